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

TobRadioGroup *NewRadio(QWidget *Parent, const char *Name, const QString &Caption, const QStringList &Items,
                        int Columns, QRect Geometry) {
  auto *radio = new TobRadioGroup(Parent);
  radio->setObjectName(QLatin1String(Name));
  radio->SetCaption(Caption);
  radio->SetColumns(Columns);
  radio->SetItems(Items);
  radio->setGeometry(Geometry);
  return radio;
}

void AddDeviceRows(TobListBox &List, IMultiDriver &Driver) {
  for (int32_t i = 0, n = Driver.GetNbDevices(); i < n; ++i)
    List.Add(Driver.GetDeviceName(i), Driver.GetDeviceConnectionStatus(i));
}

void AddDeviceRows(TobComboBox2 &Combo, IMultiDriver &Driver) {
  for (int32_t i = 0, n = Driver.GetNbDevices(); i < n; ++i)
    Combo.Add(Driver.GetDeviceName(i), Driver.GetDeviceConnectionStatus(i));
}
