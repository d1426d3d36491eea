/*
 * Edits the type, event and source of each GPIO of the current screen. A change in a control is
 * stored in the TobGPIO first and then sent by SendGPIO, which reads the stored values and not the
 * controls. Retrieve rebuilds the source lists and then loads the controls from the model. Saving,
 * restoring and comparing old settings work on the rows of the controls alone.
 */
#include "dialogs/GPIOConfig.h"

#include "controls/LoggedControls.h"
#include "dialogs/NewControls.h"
#include "links/MultiDriver.h"
#include "model/Screen.h"

// The boxes fill the frame exactly: 4 * 184 + 3 * 8 = 760. The event and source lists lie on the
// same spot, and UpdateOnGPIOType shows the one that fits the type.
TGPIOConfig::TGPIOConfig(const QString &Name, QWidget *Parent) : TobFrameConfig(Name, Parent) {
  // Layout: four group boxes side by side, each the type above its event or source list.
  resize(760, 200);
  const int groupWidth = 184, groupGap = 8;
  for (int i = 0; i < VEKGPIOCount; ++i) {
    const QString n = QString::number(i + 1);
    fGroups[size_t(i)] = NewGroup(this, "gbGPIO" + n, "GPIO" + n, {i * (groupWidth + groupGap), 0, groupWidth, 200});
    auto *type = NewRadio(fGroups[size_t(i)], "rdoGPIO" + n + "Type", QString(),
                          {QStringLiteral("GPO"), QStringLiteral("Tally")}, 2, {8, 24, groupWidth - 16, 50});
    auto *event = NewCombo(fGroups[size_t(i)], "", QStringLiteral("Event"), {8, 90, groupWidth - 16, 66});
    event->setObjectName("cbGPIO" + n + "Event");
    auto *source = NewCombo(fGroups[size_t(i)], "", QStringLiteral("Source"), {8, 90, groupWidth - 16, 66});
    source->setObjectName("cbGPIO" + n + "Source");
    AddDisplayNames<TVEKGPIOEvent>(event);
    event->SetItemIndex(0);
    rdoList.push_back(type);
    cbEventList.push_back(event);
    cbSourceList.push_back(source);
    // The index is captured by value, so each control keeps its own GPIO number after the loop.
    // The type is stored before the lists are switched, because UpdateOnGPIOType reads it from the
    // model.
    type->OnChangeAddon = [this, i](QObject *, int) {
      ApplyGPIOType(i);
      UpdateOnGPIOType(i);
    };
    event->OnItemIndexChange = [this, i](QObject *) { ApplyGPIOEvent(i); };
    source->OnItemIndexChange = [this, i](QObject *) { ApplyGPIOSource(i); };
  }
}

// Null without a current screen; the methods using it test for that and do nothing.
TobGPIO *TGPIOConfig::GPIO(int i) const {
  TobScreen *screen = CurrentScreenOf(CoreVars());
  return screen ? screen->GPIOs()->GetItem(i) : nullptr;
}

void TGPIOConfig::UpdateCtrls() {
  for (int i = 0; i < VEKGPIOCount; ++i) {
    cbEventList[size_t(i)]->SetDropped(false);
    TobComboBox2 *source = cbSourceList[size_t(i)];
    source->SetDropped(false);
    // Read before Clear, which empties the list. The row is kept if it still exists: with two live
    // sources there are three rows, so row 2 stays while row 5 or -1 becomes 0, "None".
    const int row = source->GetItemIndex();
    source->Clear();
    source->Add(QStringLiteral("None"));
    if (TobScreen *screen = CurrentScreenOf(CoreVars()))
      for (int s = 0; s < screen->liveSources()->Count(); ++s)
        source->Add(screen->liveSources()->GetItem(s)->Name());
    source->SetItemIndex(row < source->GetCount() ? std::max(row, 0) : 0);
  }
}

void TGPIOConfig::UpdateOnGPIOType(int i) {
  const TobGPIO *gpio = GPIO(i);
  if (!gpio)
    return;
  cbEventList[size_t(i)]->setVisible(gpio->GPIOType() == agtGPO);
  cbSourceList[size_t(i)]->setVisible(gpio->GPIOType() == agtTally);
}

void TGPIOConfig::RetrieveGPIOType(int i) {
  if (const TobGPIO *gpio = GPIO(i))
    rdoList[size_t(i)]->SetItemIndex(gpio->GPIOType());
}

void TGPIOConfig::RetrieveGPIOEvent(int i) {
  if (const TobGPIO *gpio = GPIO(i))
    cbEventList[size_t(i)]->SetItemIndex(gpio->TrigEvent());
}

void TGPIOConfig::RetrieveGPIOSource(int i) {
  if (const TobGPIO *gpio = GPIO(i))
    cbSourceList[size_t(i)]->SetItemIndex(gpio->TrigSource());
}

// Sends type and value together. Without a driver the change stays in the model and nothing goes
// out.
void TGPIOConfig::SendGPIO(int i) {
  TobScreen *screen = CurrentScreenOf(CoreVars());
  IMultiDriver *driver = screen ? screen->GetIMultiDriver() : nullptr;
  const TobGPIO *gpio = GPIO(i);
  if (!driver || !gpio)
    return;
  // The one number means an event for a GPO and otherwise a source row.
  const int32_t value = gpio->GPIOType() == agtGPO ? gpio->TrigEvent() : gpio->TrigSource();
  driver->SetDevicesGPIO(false, i, gpio->GPIOType(), value);
}

void TGPIOConfig::ApplyGPIOType(int i) {
  TobGPIO *gpio = GPIO(i);
  const auto type = VEKFromOrdinal<TVEKGPIOType>(rdoList[size_t(i)]->ItemIndex());
  // A row that is no valid type, such as -1, is neither stored nor sent.
  if (!gpio || !type)
    return;
  gpio->SetGPIOType(*type);
  SendGPIO(i);
}

void TGPIOConfig::ApplyGPIOEvent(int i) {
  TobGPIO *gpio = GPIO(i);
  const auto event = VEKFromOrdinal<TVEKGPIOEvent>(cbEventList[size_t(i)]->GetItemIndex());
  if (!gpio || !event)
    return;
  // Stored for a tally too, though SendGPIO then sends the source, so the event is there if the
  // type goes back to GPO.
  gpio->SetTrigEvent(*event);
  SendGPIO(i);
}

void TGPIOConfig::ApplyGPIOSource(int i) {
  TobGPIO *gpio = GPIO(i);
  const int row = cbSourceList[size_t(i)]->GetItemIndex();
  if (!gpio || row < 0)
    return;
  // The row is stored as it is: 0 is "None" and 2 the second live source. RetrieveGPIOSource
  // relies on the same numbering.
  gpio->SetTrigSource(row);
  SendGPIO(i);
}

void TGPIOConfig::Retrieve() {
  // Must come first, since a source row can be selected only once the list holds it.
  UpdateCtrls();
  for (int i = 0; i < VEKGPIOCount; ++i) {
    RetrieveGPIOType(i);
    UpdateOnGPIOType(i);
    RetrieveGPIOEvent(i);
    RetrieveGPIOSource(i);
  }
}

// Each step sends, so the type goes out with the previously stored event or source, and the
// complete setting follows with the later steps.
void TGPIOConfig::Apply() {
  for (int i = 0; i < VEKGPIOCount; ++i) {
    ApplyGPIOType(i);
    ApplyGPIOEvent(i);
    ApplyGPIOSource(i);
  }
}

// Takes the rows of the controls, so they must be loaded by Retrieve beforehand for a later
// comparison to mean anything.
void TGPIOConfig::SaveOldSettings() {
  for (size_t i = 0; i < VEKGPIOCount; ++i) {
    oldGPIOType[i] = rdoList[i]->ItemIndex();
    oldGPIOEvent[i] = cbEventList[i]->GetItemIndex();
    oldGPIOSource[i] = cbSourceList[i]->GetItemIndex();
  }
}

void TGPIOConfig::RestoreOldSettings() {
  for (size_t i = 0; i < VEKGPIOCount; ++i) {
    rdoList[i]->SetItemIndex(oldGPIOType[i]);
    cbEventList[i]->SetItemIndex(oldGPIOEvent[i]);
    cbSourceList[i]->SetItemIndex(oldGPIOSource[i]);
  }
}

// The hidden list counts as well: a changed event row is a change even while the type is Tally.
bool TGPIOConfig::CheckSettingsChange() {
  for (size_t i = 0; i < VEKGPIOCount; ++i)
    if (rdoList[i]->ItemIndex() != oldGPIOType[i] || cbEventList[i]->GetItemIndex() != oldGPIOEvent[i] ||
        cbSourceList[i]->GetItemIndex() != oldGPIOSource[i])
      return true;
  return false;
}
