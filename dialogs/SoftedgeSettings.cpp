/*
 * Builds the five pages and passes each edit to the current screen and its switchers as it
 * happens. The screen keeps the values that belong to the whole wall, such as type and overlap,
 * while placements are read from and written to the driver. Changing the tab first sets curves and
 * test pattern for the new page, then has that page read its values again. The Type and Black
 * pages share one chosen switcher. Showing the form hooks the screen's take-end event, and hiding
 * it unhooks it and puts the wall's curves and pattern back to the stored choices.
 */
#include "dialogs/SoftedgeSettings.h"

#include <QLabel>

#include "controls/ListBox.h"
#include "controls/TunerCoder.h"
#include "core/CoreVars.h"
#include "dialogs/NewControls.h"
#include "dialogs/SoftedgeBlack.h"
#include "dialogs/SoftedgeBlending.h"
#include "dialogs/SoftedgeRules.h"
#include "links/KeyboardDriverHard.h"
#include "links/MultiDriver.h"
#include "model/Screen.h"
#include "shell/ScreenHost.h"

namespace {

// These values are tab indexes and also index the sheet names, captions, page widgets and fList,
// so all of them must keep the same order.
enum TSoftedgePage { spType, spCovering, spBlack, spBlending, spPatterns };

} // namespace

// --- Pages of one switcher

TSoftedgeDevicePage::TSoftedgeDevicePage(const QString &Name, QWidget *Parent, QRect Label, QRect List)
    : TLiveSettingsFrame(Name, Parent) {
  lblDeviceSelect = new QLabel(QStringLiteral("Select a device:"), this);
  lblDeviceSelect->setObjectName(QStringLiteral("lblDeviceSelect"));
  lblDeviceSelect->setGeometry(Label);
  lbDevices = new TobListBox(this);
  lbDevices->setObjectName(QStringLiteral("lbDevices"));
  lbDevices->setGeometry(List);
  lbDevices->SetItemHeight(60);
  // In the dialog this handler is replaced on the Type page's list by one that moves the Type and
  // Black pages together.
  lbDevices->OnItemIndexChange = [this](QObject *) { SetCurrentDeviceIndex(lbDevices->ItemIndex()); };
}

void TSoftedgeDevicePage::Retrieve() {
  IMultiDriver *d = Driver();
  if (!d)
    return;
  d->FilterDeviceByIndex(fCurrentDeviceIndex);
  RetrieveDevices();
  RetrieveSelected();
}

void TSoftedgeDevicePage::SetCurrentDeviceIndex(int Index) {
  // An empty list refuses every index, so a call before the rows exist changes neither the page
  // nor the driver's filter.
  if (Index < 0 || Index >= lbDevices->Count())
    return;
  lbDevices->SetItemIndex(Index);
  ApplyDeviceSelection();
}

void TSoftedgeDevicePage::ApplyDeviceSelection() {
  IMultiDriver *d = Driver();
  if (!d)
    return;
  fCurrentDeviceIndex = lbDevices->ItemIndex();
  d->FilterDeviceByIndex(fCurrentDeviceIndex);
  RetrieveSelected();
}

void TSoftedgeDevicePage::RetrieveDevices() {
  IMultiDriver *d = Driver();
  if (!d)
    return;
  lbDevices->Clear();
  AddDeviceRows(*lbDevices, *d);
  // Clearing the list drops the rows, so the selection is set again from fCurrentDeviceIndex,
  // which outlives the rebuild.
  lbDevices->SetItemIndex(fCurrentDeviceIndex);
  const bool several = d->GetNbDevices() > 1;
  lbDevices->setVisible(several);
  lblDeviceSelect->setVisible(several);
}

// --- Type page

TSoftedgeType::TSoftedgeType(QWidget *Parent)
    : TSoftedgeDevicePage(QStringLiteral("SoftedgeType"), Parent, {10, 110, 280, 30}, {10, 145, 280, 240}) {
  rdoType = NewRadio(this, "rdoType", QStringLiteral("SoftEdge type"), {}, 2, {10, 10, 576, 90});
  coderPlacement = NewCoder(this, "coderPlacement", QStringLiteral("Position"), {300, 145, 286, 90}, 1, 1, 4, 1, false);
  rdoType->SetItems({QStringLiteral("Horizontal"), QStringLiteral("Vertical")});
  rdoType->OnChangeAddon = [this](QObject *, int) { ApplySoftedgeType(); };
  coderPlacement->OnUserChange = [this](QObject *) { ApplyPlacement(); };
}

void TSoftedgeType::Retrieve() {
  // The type belongs to the screen and not to one switcher, so it is read here. The base class
  // then fills the list and reaches the placement through RetrieveSelected.
  RetrieveSoftedgeType();
  TSoftedgeDevicePage::Retrieve();
}

void TSoftedgeType::RetrieveSoftedgeType() {
  if (TobScreen *screen = Screen())
    rdoType->SetItemIndex(screen->SoftedgeType());
}

void TSoftedgeType::RetrievePlacement() {
  IMultiDriver *d = Driver();
  if (!d)
    return;
  // The coder shows positions from 1 while the driver counts from 0: the last of three switchers
  // has placement 2 and shows 3 of 3. A single switcher has nothing to swap with, so its coder is
  // hidden.
  coderPlacement->SetMaxi(d->GetNbDevices());
  coderPlacement->SetValue(d->GetDevicePlacement(fCurrentDeviceIndex) + 1);
  coderPlacement->setVisible(d->GetNbDevices() > 1);
}

void TSoftedgeType::ApplySoftedgeType() {
  TobScreen *screen = Screen();
  // A negative index means that no type is chosen, and it must not be cast to the enum.
  if (!screen || rdoType->ItemIndex() < 0)
    return;
  screen->SetSoftedgeType(TVEKSoftedgeType(rdoType->ItemIndex()));
  screen->Devices().SetDevicesSoftEdgeType(false, rdoType->ItemIndex());
}

void TSoftedgeType::ApplyPlacement() {
  IMultiDriver *d = Driver();
  if (!d)
    return;
  // All placements are read before the first one is written, because the swap is worked out from
  // the row as it stood. With switchers at 0 and 1, switcher 0 chosen and the coder at 2, switcher
  // 1 is set to 0 and then switcher 0 to 1.
  std::vector<int32_t> placements;
  for (int32_t i = 0, n = d->GetNbDevices(); i < n; ++i)
    placements.push_back(d->GetDevicePlacement(i));
  for (auto [device, placement] : SwapPlacement(placements, fCurrentDeviceIndex, coderPlacement->Value() - 1))
    d->SetDevicePlacement(device, placement);
  // Applied once after the loop, because between the two sets both switchers hold the same
  // placement.
  d->ApplyDevicesSoftEdgePlacement(false);
}

// --- Covering page

TSoftedgeCovering::TSoftedgeCovering(QWidget *Parent) : TLiveSettingsFrame(QStringLiteral("SoftedgeCovering"), Parent) {
  coderCovering = NewCoder(this, "coderCovering", QStringLiteral("Covering"), {0, 10, 596, 90}, 1, 0, 1023, 0, false);
  coderCovering->SetDisplayUnit(QStringLiteral("px"));
  coderCovering->OnUserChange = [this](QObject *) { ApplyCovering(); };
}

void TSoftedgeCovering::RetrieveCovering() {
  if (TobScreen *screen = Screen())
    coderCovering->SetValue(screen->SoftedgeCovering());
}

void TSoftedgeCovering::ApplyCovering() {
  TobScreen *screen = Screen();
  if (!screen)
    return;
  // The screen keeps the value so that RetrieveCovering can show it again; the driver call changes
  // the picture.
  screen->SetSoftedgeCovering(coderCovering->Value());
  screen->Devices().SetDevicesSoftEdgeOverlap(false, coderCovering->Value());
}

// --- The dialog

TSoftedgeSettings::TSoftedgeSettings(TScreenHost *Host) : TobFormConfig(QStringLiteral("SoftedgeSettings"), Host) {
  resize(800, 480);
  PageControl = new TobPageControl(Background());
  PageControl->setObjectName(QStringLiteral("PageControl"));
  PageControl->setGeometry(0, 0, 800, 480);
  PageControl->setTabPosition(QTabWidget::West);
  PageControl->setStyleSheet(QStringLiteral("QTabBar::tab { width: 200px; height: 60px; }"));
  const char *sheets[] = {"TabType", "TabCovering", "TabBlack", "TabBlending", "TabPatterns"};
  const QString captions[] = {QStringLiteral("Softedge Type"), QStringLiteral("Covering"), QStringLiteral("Black"),
                              QStringLiteral("Blending"), QStringLiteral("Patterns")};
  QWidget *pages[5];
  for (int i = 0; i < 5; ++i) {
    pages[i] = new QWidget;
    pages[i]->setObjectName(QLatin1String(sheets[i]));
    PageControl->addTab(pages[i], captions[i]);
  }
  SoftedgeType = new TSoftedgeType(pages[spType]);
  SoftedgeCovering = new TSoftedgeCovering(pages[spCovering]);
  SoftedgeBlack = new TSoftedgeBlack(pages[spBlack]);
  SoftedgeBlending = new TSoftedgeBlending(pages[spBlending]);
  SoftedgePattern = new TSoftedgePattern(pages[spPatterns]);
  fList = {SoftedgeType, SoftedgeCovering, SoftedgeBlack, SoftedgeBlending, SoftedgePattern};
  // The configuration steps of the form are forwarded to the pages through fSteps, in page order.
  for (TLiveSettingsFrame *frame : fList)
    fSteps.Add(frame);
  PageControl->OnTabChange = [this](QObject *) { PageControlChange(); };
  // Replaces the list handlers so that a choice made on one page also selects the same switcher on
  // the other.
  for (TobListBox *list : {SoftedgeType->lbDevices, SoftedgeBlack->lbDevices})
    list->OnItemIndexChange = [this, list](QObject *) { SoftedgeFrameCurrentDeviceIndexChange(list); };
}

bool TSoftedgeSettings::CheckSettingsChange() { return fSteps.CheckSettingsChange(); }
void TSoftedgeSettings::Apply() { fSteps.Apply(); }
void TSoftedgeSettings::Retrieve() { fSteps.Retrieve(); }
void TSoftedgeSettings::SaveOldSettings() { fSteps.SaveOldSettings(); }
void TSoftedgeSettings::RestoreOldSettings() { fSteps.RestoreOldSettings(); }

// The radio row is used directly as the pattern value, so the rows of that group must follow the
// order of the aop constants.
int TSoftedgeSettings::PatternChoice() const { return SoftedgePattern->RdoPatterns->ItemIndex(); }

void TSoftedgeSettings::FormShow() {
  TobScreen *screen = Screen();
  // Without a screen there is nothing to edit, so the configuration form's own show step is
  // skipped and only the plain form's runs.
  if (!screen) {
    TobForm::FormShow();
    return;
  }
  TobFormConfig::FormShow();
  PageControl->setCurrentIndex(spType);
  screen->OnTakeEnd = [this](TobScreen *) { OnTakerEvent(); };
  InitCtrls();
  // The form itself is neither of the two lists, so the index falls back to 0 and both pages start
  // on the first switcher.
  SoftedgeFrameCurrentDeviceIndexChange(this);
  UpdateDisplay();
}

void TSoftedgeSettings::FormHide() {
  TobFormConfig::FormHide();
  TobScreen *screen = Screen();
  if (!screen)
    return;
  // The handler captures this form, so it is removed while the form is hidden; otherwise the end
  // of a later take would still refresh the key lights from here.
  screen->OnTakeEnd = nullptr;
  IMultiDriver *d = &screen->Devices();
  // Leaving the Blending page switches the curves off on the switchers only, so the screen's
  // stored choice is sent again when the dialog closes.
  d->SetDevicesSoftEdgeEnableCurves(false, screen->SoftedgeBlending());
  if (d->GetDevicesPatternOnOutput(false, 0) != PatternChoice())
    ApplyPattern(PatternChoice());
}

void TSoftedgeSettings::PageControlChange() {
  const int page = PageControl->currentIndex();
  if (TobScreen *screen = Screen()) {
    IMultiDriver *d = &screen->Devices();
    // The curves are active only while the Blending page is displayed, and only if the screen has
    // them enabled. The stored choice is not changed here.
    d->SetDevicesSoftEdgeEnableCurves(false, page == spBlending && screen->SoftedgeBlending());
    if (page == spCovering) {
      // The Covering page borrows the covering pattern when the operator has chosen none. On the
      // move to another page the driver still reports aopCovering, which differs from the choice
      // aopNone, so the choice is applied again. A pattern the operator did choose stays on
      // throughout.
      if (PatternChoice() == aopNone)
        ApplyPattern(aopCovering);
    } else if (d->GetDevicesPatternOnOutput(false, 0) != PatternChoice()) {
      ApplyPattern(PatternChoice());
    }
  }
  // The page reads its values after the switchers have been set for it. The index is -1 when no
  // tab is current, hence the lower bound.
  if (page >= 0 && page < fList.size())
    fList[page]->Retrieve();
  for (int i = 0; i < fList.size(); ++i)
    fList[i]->SetDisplayed(i == page);
  UpdateDisplay();
}

void TSoftedgeSettings::ApplyPattern(int Pattern) {
  TobScreen *screen = Screen();
  if (!screen)
    return;
  IMultiDriver *d = &screen->Devices();
  d->SetDevicesPatternOnOutput(false, 0, Pattern);
  // Output 1 carries a picture of the row only in this mode; in the others its pattern is left
  // alone.
  if (screen->ScreenMode() == asmSEB)
    d->SetDevicesPatternOnOutput(false, 1, Pattern);
}

void TSoftedgeSettings::SoftedgeFrameCurrentDeviceIndexChange(QObject *Sender) {
  int index = 0;
  if (Sender == SoftedgeType->lbDevices)
    index = SoftedgeType->lbDevices->ItemIndex();
  else if (Sender == SoftedgeBlack->lbDevices)
    index = SoftedgeBlack->lbDevices->ItemIndex();
  // Both pages get the index, including the one it came from, because this handler has replaced
  // the one that applied the selection there.
  SoftedgeType->SetCurrentDeviceIndex(index);
  SoftedgeBlack->SetCurrentDeviceIndex(index);
}

void TSoftedgeSettings::InitCtrls() { fSourceKeys.Init(Screen()); }

void TSoftedgeSettings::UpdateDisplay() {
  TKeyboardDriverHard *keyboard = CoreVars() ? CoreVars()->Keyboard() : nullptr;
  if (!keyboard)
    return;
  const int page = PageControl->currentIndex();
  // On the Type and Covering pages only kkSettingsSet2 blinks, on Black and Blending all four do,
  // and on Patterns none.
  const bool all = page == spBlack || page == spBlending;
  const bool second = all || page == spType || page == spCovering;
  for (int k = kkSettingsSet1; k <= kkSettingsSet4; ++k)
    keyboard->SetKeyLight(TKeyboardKey(k),
                          (k == kkSettingsSet2 ? second : all) ? keylights::GreenBlink : keylights::Off, false);
  UpdateSourceDisplay();
}

void TSoftedgeSettings::UpdateSourceDisplay() {
  if (TKeyboardDriverHard *keyboard = CoreVars() ? CoreVars()->Keyboard() : nullptr)
    fSourceKeys.ShowLights(*keyboard, Screen(), true);
}

void TSoftedgeSettings::OnTakerEvent() { UpdateSourceDisplay(); }

void TSoftedgeSettings::OnKeyboardEvent(void *Sender, const TKeyboardEvent &Event) {
  TobFormConfig::OnKeyboardEvent(Sender, Event);
  // The event type is checked before the cast below, which is valid only for key events.
  if (!Host() || Host()->ActiveForm() != this || Event.EventType != evKey)
    return;
  const auto &key = static_cast<const TKeyboardEventKey &>(Event);
  KeyboardEvent(key.KeyNumber, key.KeyState);
}

void TSoftedgeSettings::KeyboardEvent(int Key, TKeyState State) {
  TobScreen *screen = Screen();
  // An unlit key does nothing, so the lights set by the two display methods also decide which keys
  // work. A running take blocks the keys until it ends.
  if (!screen || !CoreVars()->Keyboard()->CheckKeyLightOn(Key) || screen->CheckTakeRunning())
    return;
  if (Key == kkPresetEditionClearSelect) {
    // Clearing acts on release; the other states of this key stop here and never reach the pager.
    if (State != ksReleased)
      return;
    fSourceKeys.ClearOnAir(*screen);
    UpdateSourceDisplay();
    return;
  }
  const TSourceKeyPager::TKeyAction action = fSourceKeys.OnKey(Key, State);
  if (action.Kind == TSourceKeyPager::TKeyAction::None)
    return;
  // Any other action that is not None puts nothing on air and only needs the lights redrawn.
  if (action.Kind == TSourceKeyPager::TKeyAction::Choose)
    fSourceKeys.PutOnAir(*screen, action.Index);
  UpdateSourceDisplay();
}

void TSoftedgeSettings::OnInternalTimerUpdate(void *Sender, uint32_t Interval) {
  TobFormConfig::OnInternalTimerUpdate(Sender, Interval);
  // The screen is driven from here only while this dialog is the active form.
  if (!Host() || Host()->ActiveForm() != this)
    return;
  if (TobScreen *screen = Screen())
    screen->OnTimerUpdate();
}
