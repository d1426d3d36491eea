/*
 * Edits the sync-loss, fit, background and preview switches of the current screen, and starts two
 * long operations on its devices. The controls hold the edited values: Retrieve fills them, the
 * old values are copied from them, and each Apply method writes its control to the screen, the
 * driver or both. UpdateCtrls then decides which controls the screen type and the driver allow. A
 * long operation runs beside this cycle: StartOperation opens its progress box, driver events move
 * and close it, and the timer ticks it. The screen and driver are looked up anew on each call, so
 * either may be null.
 */
#include "dialogs/ControlSettings.h"

#include "controls/ComboBox.h"
#include "controls/LoggedControls.h"
#include "dialogs/NewControls.h"
#include "dialogs/OfferedRows.h"
#include "links/MultiDriver.h"
#include "model/Screen.h"
#include "shell/MsgBox.h"

namespace {

const QString kWaiting = QStringLiteral("One moment please...");

} // namespace

TControlSettings::TControlSettings(TScreenHost *Host) : TobFormConfig(QStringLiteral("ControlSettings"), Host) {
  // Layout: the group box; the sync-loss list and the four switches on the left, the preview switches
  // and the two operations on the right; the GPIO frame below.
  gbControls = NewGroup(Background(), QStringLiteral("gbControls"), QStringLiteral("Controls"), {10, 10, 780, 460});
  cbSyncLoss = NewCombo(gbControls, "cbSyncLoss", QStringLiteral("Sync. Loss"), {10, 20, 300, 66});
  chkDynamicFit = NewCheck(gbControls, "chkDynamicFit", QStringLiteral("Dynamic Fit"), {10, 100, 250, 32});
  chkTransparentBG = NewCheck(gbControls, "chkTransparentBG", QStringLiteral("Transp. Background"), {10, 140, 250, 32});
  chkPreviewId = NewCheck(gbControls, "chkPreviewId", QStringLiteral("Preview ID"), {330, 30, 220, 32});
  chkPreviewOSD = NewCheck(gbControls, "chkPreviewOSD", QStringLiteral("Preview OSD"), {330, 70, 220, 32});
  chkPreviewMosaic = NewCheck(gbControls, "chkPreviewMosaic", QStringLiteral("Preview Mosaic"), {330, 110, 220, 32});
  BtnEraseMemory = NewButton(gbControls, "BtnEraseMemory", QStringLiteral("Erase Memories"), {570, 20, 200, 60});
  BtnDefaultValue = NewButton(gbControls, "BtnDefaultValue", QStringLiteral("Default Values"), {570, 90, 200, 60});
  GPIOConfig = new TGPIOConfig(QStringLiteral("GPIOConfig"), gbControls);
  GPIOConfig->move(10, 240);
  // Qt stacks later siblings above earlier ones, so without this the GPIO frame would lie over the
  // combo.
  cbSyncLoss->raise();

  cbSyncLoss->Add(QStringLiteral("None"));
  // Row 0 is None and row i stands for input i, which the screen's list and the driver count from
  // 0: row 3 is their input 2. UpdateCtrls replaces these first texts with the input names.
  for (int i = 1; i <= VEKInputCount; ++i)
    cbSyncLoss->Add(QStringLiteral("%1 %2").arg(QStringLiteral("Input")).arg(i));
  cbSyncLoss->SetItemIndex(0);

  // The handlers are set after the rows are filled, so filling the list cannot reach
  // ApplySyncLoss.
  cbSyncLoss->OnItemIndexChange = [this](QObject *) { ApplySyncLoss(); };
  chkDynamicFit->OnClickAddon = [this](QObject *) {
    ApplyDynamicFit();
    // The Transparent Background switch is hidden while Dynamic Fit is checked, so this click must
    // refresh the visibility too.
    UpdateCtrls();
  };
  chkTransparentBG->OnClickAddon = [this](QObject *) { ApplyTransparentBG(); };
  chkPreviewId->OnClickAddon = [this](QObject *) { ApplyPreviewId(); };
  chkPreviewOSD->OnClickAddon = [this](QObject *) { ApplyPreviewOSD(); };
  chkPreviewMosaic->OnClickAddon = [this](QObject *) { ApplyPreviewMosaic(); };
  BtnEraseMemory->OnClickAddon = [this](QObject *) { BtnEraseMemoryClick(); };
  BtnDefaultValue->OnClickAddon = [this](QObject *) { BtnDefaultValueClick(); };
}

IMultiDriver *TControlSettings::Driver() const {
  TobScreen *screen = CurrentScreenOf(CoreVars());
  return screen ? screen->GetIMultiDriver() : nullptr;
}

void TControlSettings::Retrieve() {
  TobScreen *screen = CurrentScreenOf(CoreVars());
  IMultiDriver *driver = Driver();
  // Without a screen or driver the controls keep what they showed before; the GPIO frame is still
  // read.
  if (screen && driver) {
    cbSyncLoss->SetItemIndex(screen->syncLoss());
    chkDynamicFit->setChecked(screen->DynamicFit());
    chkTransparentBG->setChecked(screen->TransparentBG());
    chkPreviewId->setChecked(screen->previewId());
    chkPreviewOSD->setChecked(screen->previewOSD());
    // The mosaic state is read from the driver, while the other values here come from the screen.
    chkPreviewMosaic->setChecked(driver->GetDevicesPreviewMosaic(false));
  }
  GPIOConfig->Retrieve();
  // Runs last because it settles the sync-loss row and reads the Dynamic Fit box, both filled
  // above.
  UpdateCtrls();
}

// Copies the controls, not the model, so it relies on Retrieve having run. The sync-loss row kept
// is the one UpdateCtrls settled on, so that adjustment does not count as a change by the
// operator.
void TControlSettings::SaveOldSettings() {
  fOldSyncLoss = cbSyncLoss->GetItemIndex();
  fOldDynamicFit = CheckedValue(chkDynamicFit);
  fOldTransparentBG = CheckedValue(chkTransparentBG);
  fOldPreviewId = CheckedValue(chkPreviewId);
  fOldPreviewOSD = CheckedValue(chkPreviewOSD);
  fOldPreviewMosaic = CheckedValue(chkPreviewMosaic);
  GPIOConfig->SaveOldSettings();
}

// Puts the kept values into the controls; the Apply that FormClose calls next carries them to the
// screen and the driver. A kept value of 1 means checked, and any other value unchecks the box.
void TControlSettings::RestoreOldSettings() {
  cbSyncLoss->SetItemIndex(fOldSyncLoss);
  chkDynamicFit->setChecked(fOldDynamicFit == 1);
  chkTransparentBG->setChecked(fOldTransparentBG == 1);
  chkPreviewId->setChecked(fOldPreviewId == 1);
  chkPreviewOSD->setChecked(fOldPreviewOSD == 1);
  chkPreviewMosaic->setChecked(fOldPreviewMosaic == 1);
  GPIOConfig->RestoreOldSettings();
}

bool TControlSettings::CheckSettingsChange() {
  return cbSyncLoss->GetItemIndex() != fOldSyncLoss || CheckedValue(chkDynamicFit) != fOldDynamicFit ||
         CheckedValue(chkTransparentBG) != fOldTransparentBG || CheckedValue(chkPreviewId) != fOldPreviewId ||
         CheckedValue(chkPreviewOSD) != fOldPreviewOSD || CheckedValue(chkPreviewMosaic) != fOldPreviewMosaic ||
         GPIOConfig->CheckSettingsChange();
}

// Each step returns by itself when there is no screen or driver, so no common test is needed here.
void TControlSettings::Apply() {
  ApplySyncLoss();
  ApplyDynamicFit();
  ApplyTransparentBG();
  ApplyPreviewId();
  ApplyPreviewOSD();
  ApplyPreviewMosaic();
  GPIOConfig->Apply();
}

void TControlSettings::ApplySyncLoss() {
  TobScreen *screen = CurrentScreenOf(CoreVars());
  IMultiDriver *driver = Driver();
  // A negative row means nothing is selected and must not reach the screen or the driver.
  const int row = cbSyncLoss->GetItemIndex();
  if (!screen || !driver || row < 0)
    return;
  screen->SetSyncLoss(row);
  driver->SetDevicesSyncLoss(false, row);
}

void TControlSettings::ApplyDynamicFit() {
  TobScreen *screen = CurrentScreenOf(CoreVars());
  IMultiDriver *driver = Driver();
  if (!screen || !driver)
    return;
  screen->SetDynamicFit(chkDynamicFit->isChecked());
  driver->SetDevicesDynamicFit(false, chkDynamicFit->isChecked());
}

void TControlSettings::ApplyTransparentBG() {
  TobScreen *screen = CurrentScreenOf(CoreVars());
  IMultiDriver *driver = Driver();
  if (!screen || !driver)
    return;
  screen->SetTransparentBG(chkTransparentBG->isChecked());
  driver->SetDevicesTransparentBG(false, chkTransparentBG->isChecked());
}

void TControlSettings::ApplyPreviewId() {
  TobScreen *screen = CurrentScreenOf(CoreVars());
  IMultiDriver *driver = Driver();
  if (!screen || !driver)
    return;
  screen->SetPreviewId(chkPreviewId->isChecked());
  driver->SetDevicesPreviewId(false, chkPreviewId->isChecked());
}

void TControlSettings::ApplyPreviewOSD() {
  TobScreen *screen = CurrentScreenOf(CoreVars());
  IMultiDriver *driver = Driver();
  if (!screen || !driver)
    return;
  screen->SetPreviewOSD(chkPreviewOSD->isChecked());
  driver->SetDevicesPreviewOSD(false, chkPreviewOSD->isChecked());
}

void TControlSettings::ApplyPreviewMosaic() {
  TobScreen *screen = CurrentScreenOf(CoreVars());
  IMultiDriver *driver = Driver();
  if (!screen || !driver)
    return;
  // Only the driver is told; this method stores nothing in the screen.
  driver->SetDevicesPreviewMosaic(false, chkPreviewMosaic->isChecked());
  if (chkPreviewMosaic->isChecked())
    return;
  // Without the mosaic the preview shows one layer: the selected element's.
  const TobPreset *next = screen->GetNextPreset();
  if (const TobElement *selected = next ? next->GetSelectedElement() : nullptr)
    driver->SetDevicesElementLayerFocus(false, selected->Id());
}

void TControlSettings::UpdateCtrls() {
  // The list is closed before its rows are renamed and filtered.
  cbSyncLoss->SetDropped(false);
  TobScreen *screen = CurrentScreenOf(CoreVars());
  IMultiDriver *driver = Driver();
  if (!screen || !driver)
    return;
  // The flags run parallel to the rows, with None offered in every case. If the driver accepts
  // inputs 0 and 2 of the first three, the list starts true, true, false, true.
  std::vector<bool> offered{true};
  for (int i = 1; i < cbSyncLoss->GetCount(); ++i) {
    if (const TobInput *input = screen->Inputs()->GetItem(i - 1))
      cbSyncLoss->SetItem(i, input->Name());
    // Pushed even when the input is null, which keeps the flags aligned with the rows.
    offered.push_back(driver->CheckDevicesInputValid(false, i - 1));
  }
  ShowOfferedRows(*cbSyncLoss, offered);
  cbSyncLoss->SetItemIndex(SettledRow(offered, cbSyncLoss->GetItemIndex(), 0));
  // An astRyn2 screen shows the GPIO frame in place of the sync-loss list and the fit and
  // background switches.
  const bool ryn2 = screen->sType() == astRyn2;
  cbSyncLoss->setVisible(!ryn2);
  chkDynamicFit->setVisible(!ryn2);
  chkTransparentBG->setVisible(!ryn2 && !chkDynamicFit->isChecked());
  const int mode = screen->ScreenMode();
  // Each preview switch needs a valid preview output as well as the driver's consent for the
  // current screen mode.
  const bool preview = driver->CheckDevicesOutputValid(false, aoPreview);
  chkPreviewId->setVisible(preview && driver->CheckDevicesPreviewIdValid(false, mode));
  chkPreviewOSD->setVisible(preview && driver->CheckDevicesPreviewOSDValid(false, mode));
  chkPreviewMosaic->setVisible(preview && driver->CheckDevicesPreviewMosaicValid(false, mode));
  GPIOConfig->setVisible(ryn2);
}

// Shared by both buttons: Start is a pointer to the driver method that launches the operation, and
// Box is the progress box belonging to it. Nothing is started without a driver or without a Yes.
void TControlSettings::StartOperation(const QString &Question, TOperationSplash &Box,
                                      void (IMultiDriver::*Start)(bool)) {
  IMultiDriver *driver = Driver();
  if (!driver)
    return;
  {
    // The inner block destroys the question box before the progress box opens.
    TobMsgBox question(Host(), CoreVars());
    if (question.ShowDialog(Question, amtWarning, {amcYes, amcNo}) != mrYes)
      return;
  }
  // The box is started before the command goes out, because OnMultiDriverEvent skips a box that is
  // not running.
  Box.Start(*this, kWaiting, amtInformation, driver->GetDevicesOperationProgress(false));
  (driver->*Start)(false);
}

void TControlSettings::BtnEraseMemoryClick() {
  StartOperation(QStringLiteral("All Image Settings will be erased.\r\n(Source Pos/Size/Zoom/Aspect Ratio...)\r\n"
                                "Are you sure ?"),
                 EraseMemorySplashBox, &IMultiDriver::SetDevicesControlSettingsEraseMemory);
}

void TControlSettings::BtnDefaultValueClick() {
  StartOperation(QStringLiteral("Devices will be reseted to factory settings.\r\n(Image Settings will NOT be "
                                "affected)\r\nAre you sure ?"),
                 DefaultValueSplashBox, &IMultiDriver::SetDevicesControlSettingsDefaultValue);
}

void TControlSettings::OnMultiDriverEvent() {
  IMultiDriver *driver = Driver();
  if (!driver)
    return;
  // Pairs each box with the driver check that tells whether its operation still runs, so one loop
  // serves both.
  const std::pair<TOperationSplash *, bool (IMultiDriver::*)(bool)> operations[] = {
      {&EraseMemorySplashBox, &IMultiDriver::CheckDevicesControlSettingsEraseMemory},
      {&DefaultValueSplashBox, &IMultiDriver::CheckDevicesControlSettingsDefaultValue}};
  for (const auto &[box, running] : operations) {
    if (!box->Running())
      continue;
    // The progress is set before the check, so the last value reaches the box before it closes.
    box->SetProgress(driver->GetDevicesOperationProgress(false));
    if (!(driver->*running)(false))
      box->Close();
  }
}

void TControlSettings::OnExternalTimerUpdate(void *, uint32_t) {
  // Unlike the event handler, the tick also runs without a driver and passes that null on to the
  // box.
  EraseMemorySplashBox.Tick(*this, Driver());
  DefaultValueSplashBox.Tick(*this, Driver());
}
