#include "dialogs/NewControls.h"

#include "controls/ComboBox.h"
#include "controls/ListBox.h"
#include "controls/LoggedControls.h"
#include "controls/TunerCoder.h"
#include "links/MultiDriver.h"

TobComboBox2 *NewCombo(QWidget *Parent, const char *Name, const QString &Caption, QRect Geometry) {
  auto *combo = new TobComboBox2(Parent);
  combo->setObjectName(QLatin1String(Name));
  combo->SetLabelCaption(Caption);
  combo->setGeometry(Geometry);
  return combo;
}

TobCheckBox *NewCheck(QWidget *Parent, const char *Name, const QString &Caption, QRect Geometry) {
  auto *check = new TobCheckBox(Parent);
  check->setObjectName(QLatin1String(Name));
  check->SetCaption(Caption);
  check->setGeometry(Geometry);
  return check;
}

TobButton *NewButton(QWidget *Parent, const char *Name, const QString &Caption, QRect Geometry) {
  auto *button = new TobButton(Parent);
  button->setObjectName(QLatin1String(Name));
  button->SetCaption(Caption);
  button->setGeometry(Geometry);
  return button;
}

TGroupBox *NewGroup(QWidget *Parent, const QString &Name, const QString &Caption, QRect Geometry) {
  auto *group = new TGroupBox(Parent);
  group->setObjectName(Name);
  group->SetCaption(Caption);
  group->setGeometry(Geometry);
  return group;
}

TobRadioGroup *NewRadio(QWidget *Parent, const QString &Name, const QString &Caption, const QStringList &Items,
                        int Columns, QRect Geometry) {
  auto *radio = new TobRadioGroup(Parent);
  radio->setObjectName(Name);
  radio->SetCaption(Caption);
  radio->SetItems(Items);
  radio->SetColumns(Columns);
  radio->setGeometry(Geometry);
  return radio;
}

TobTunerCoder2 *NewCoder(QWidget *Parent, const char *Name, const QString &Caption, QRect Geometry, int Coder,
                         int Mini, int Maxi, int Default, bool Relative) {
  auto *coder = new TobTunerCoder2(Parent);
  coder->setObjectName(QLatin1String(Name));
  coder->SetLabelCaption(Caption);
  coder->setGeometry(Geometry);
  coder->SetCoderNumber(Coder);
  coder->SetMini(Mini);
  coder->SetMaxi(Maxi);
  coder->SetDefaultValue(Default);
  coder->SetStep(1);
  coder->SetDisplayRelative(Relative);
  return coder;
}

int CheckedValue(const TobCheckBox *Check) { return Check->isChecked() ? 1 : 0; }

void AddDeviceRows(TobListBox &List, IMultiDriver &Driver) {
  for (int32_t i = 0, n = Driver.GetNbDevices(); i < n; ++i)
    List.Add(Driver.GetDeviceName(i), Driver.GetDeviceConnectionStatus(i));
}

void AddDeviceRows(TobComboBox2 &Combo, IMultiDriver &Driver) {
  for (int32_t i = 0, n = Driver.GetNbDevices(); i < n; ++i)
    Combo.Add(Driver.GetDeviceName(i), Driver.GetDeviceConnectionStatus(i));
}
