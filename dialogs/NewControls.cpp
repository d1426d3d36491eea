/*
 * Builds named, captioned and placed controls, mostly by handing the arguments to MakeControl, and
 * fills device choices from a driver. The radio group and the coder need further settings, which
 * their functions apply before returning the control.
 */
#include "dialogs/NewControls.h"

#include "controls/ComboBox.h"
#include "controls/ListBox.h"
#include "controls/LoggedControls.h"
#include "controls/MakeControl.h"
#include "controls/TunerCoder.h"
#include "links/MultiDriver.h"

TobComboBox2 *NewCombo(QWidget *Parent, const char *Name, const QString &Caption, QRect Geometry) {
  return MakeControl<TobComboBox2>(Parent, QLatin1String(Name), Caption, Geometry);
}

TobCheckBox *NewCheck(QWidget *Parent, const char *Name, const QString &Caption, QRect Geometry) {
  return MakeControl<TobCheckBox>(Parent, QLatin1String(Name), Caption, Geometry);
}

TobButton *NewButton(QWidget *Parent, const char *Name, const QString &Caption, QRect Geometry) {
  return MakeControl<TobButton>(Parent, QLatin1String(Name), Caption, Geometry);
}

TGroupBox *NewGroup(QWidget *Parent, const QString &Name, const QString &Caption, QRect Geometry) {
  return MakeControl<TGroupBox>(Parent, Name, Caption, Geometry);
}

TobRadioGroup *NewRadio(QWidget *Parent, const QString &Name, const QString &Caption, const QStringList &Items,
                        int Columns, QRect Geometry) {
  // No row is selected here; the caller sets the first selection once its handlers and values are
  // ready.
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
  auto *coder = MakeControl<TobTunerCoder2>(Parent, QLatin1String(Name), Caption, Geometry);
  coder->SetCoderNumber(Coder);
  // The limits go in before the default value, so a range check made while setting the default
  // would meet the final range.
  coder->SetMini(Mini);
  coder->SetMaxi(Maxi);
  coder->SetDefaultValue(Default);
  coder->SetStep(1);
  coder->SetDisplayRelative(Relative);
  return coder;
}

int CheckedValue(const TobCheckBox *Check) { return Check->isChecked() ? 1 : 0; }

// Rows are appended in device order and nothing is cleared, so a repeated call doubles them unless
// the caller empties the list first.
void AddDeviceRows(TobListBox &List, IMultiDriver &Driver) {
  for (int32_t i = 0, n = Driver.GetNbDevices(); i < n; ++i)
    List.Add(Driver.GetDeviceName(i), Driver.GetDeviceConnectionStatus(i));
}

// Row i is device i only if the combo was empty before; with one row already there, device 0 lands
// on row 1.
void AddDeviceRows(TobComboBox2 &Combo, IMultiDriver &Driver) {
  for (int32_t i = 0, n = Driver.GetNbDevices(); i < n; ++i)
    Combo.Add(Driver.GetDeviceName(i), Driver.GetDeviceConnectionStatus(i));
}
