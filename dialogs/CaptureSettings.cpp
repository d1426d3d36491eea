/*
 * Builds the capture dialog and joins its three pages to the switchers through the screen's
 * driver. A new record type goes through ApplyRecordType, which hands it to the pages and the
 * devices; UpdateCtrls then decides which pages can be used and re-reads the shown one. Store
 * starts a recording with a progress box, and driver events and timer ticks both feed fStoring
 * until EndStoring closes the box. Keys, joystick values and timer ticks arrive here first and are
 * passed on to the pages. FormHide takes back what FormShow hooks into the screen.
 */
#include "dialogs/CaptureSettings.h"

#include <QTimer>

#include "controls/ComboBox.h"
#include "core/CoreVars.h"
#include "dialogs/NewControls.h"
#include "dialogs/OfferedRows.h"
#include "links/KeyboardDriverHard.h"
#include "links/MultiDriver.h"
#include "model/Preset.h"
#include "model/Screen.h"
#include "model/Source.h"
#include "platform/Clock.h"
#include "shell/MsgBox.h"
#include "shell/ScreenHost.h"

namespace {

bool LogoRecord(TVEKPictureMode Type) { return Type == apmSaveLogo || Type == apmSaveLogoAnim; }

} // namespace

TCaptureSettings::TCaptureSettings(TScreenHost *Host) : TobFormConfig(QStringLiteral("CaptureSettings"), Host) {
  resize(800, 480);
  gbRecord = NewGroup(Background(), "gbRecord", QStringLiteral("Record"), {10, 10, 780, 460});
  cbRecordType = NewCombo(gbRecord, "cbRecordType", QStringLiteral("Type"), {10, 20, 300, 66});
  gbButtons = NewGroup(gbRecord, "gbButtons", QString(), {10, 96, 200, 354});
  btnSource = NewButton(gbButtons, "btnSource", QStringLiteral("Source"), {10, 20, 180, 60});
  btnKeying = NewButton(gbButtons, "btnKeying", QStringLiteral("Keying"), {10, 90, 180, 60});
  btnCapture = NewButton(gbButtons, "btnCapture", QStringLiteral("Capture"), {10, 160, 180, 60});
  gbRecordConfig = NewGroup(gbRecord, "gbRecordConfig", QString(), {220, 86, 550, 364});
  CaptureSettingsSource = new TCaptureSettingsSource(gbRecordConfig);
  CaptureSettingsKeying = new TCaptureSettingsKeying(gbRecordConfig);
  CaptureSettingsCapture = new TCaptureSettingsCapture(gbRecordConfig);
  fList = {CaptureSettingsSource, CaptureSettingsKeying, CaptureSettingsCapture};
  for (TCapturePage *page : fList) {
    page->move(5, 10);
    fSteps.Add(page);
  }
  for (TobButton *button : {btnSource, btnKeying, btnCapture}) {
    button->SetGroupIndex(1);
    button->OnClickAddon = [this](QObject *Sender) { btnModeClick(Sender); };
  }
  // The rows stand in the order of TVEKPictureMode, because ApplyRecordType casts the row number
  // straight to that type; a row put in between would shift the later ones.
  for (const char *row : {"Normal", "Logo", "Anim", "Frame", "Mask Frame"})
    cbRecordType->Add(QLatin1String(row));
  cbRecordType->List()->SetVisibleItem(apmNormal, false);
  // Set before the handler below is attached, so building the dialog sends nothing to the devices
  // through it.
  cbRecordType->SetItemIndex(apmSaveLogo);
  cbRecordType->OnItemIndexChange = [this](QObject *) {
    ApplyRecordType();
    UpdateCtrls();
  };
  CaptureSettingsCapture->btnStore->OnClickAddon = [this](QObject *) { btnStoreClick(); };
}

// The QPointer turns null when the box is destroyed elsewhere, so this neither deletes twice nor
// leaves a box behind if the dialog goes during a recording.
TCaptureSettings::~TCaptureSettings() { delete fStoringSplashBox.data(); }

// Each page gets the type before Retrieve runs, since the capture page picks its slot rows by it.
void TCaptureSettings::SetRecordType(TVEKPictureMode Type) {
  fRecordType = Type;
  for (TCapturePage *page : fList)
    page->fRecordType = Type;
  Retrieve();
}

void TCaptureSettings::ApplyRecordType() {
  TobScreen *screen = Screen();
  if (!screen)
    return;
  const int row = std::max(cbRecordType->GetItemIndex(), 0);
  SetRecordType(TVEKPictureMode(row));
  screen->Devices().SetDevicesCaptureMode(false, row);
}

void TCaptureSettings::SetMode(TCaptureSettingsMode Mode) {
  fMode = Mode;
  UpdateCtrls();
}

void TCaptureSettings::FormShow() {
  TobFormConfig::FormShow();
  TobScreen *screen = Screen();
  if (!screen)
    return;
  screen->OnTakeEnd = [this](TobScreen *) { OnTakerEvent(); };
  InitCtrls();
  // InitCtrls sets up the source keys after its own UpdateCtrls, so the controls are worked out
  // once more here, now by the source those keys hold.
  UpdateDisplay();
}

void TCaptureSettings::InitCtrls() {
  if (TobScreen *screen = Screen()) {
    IMultiDriver &d = screen->Devices();
    const int32_t mode = screen->ScreenMode();
    // Indexed by record type; the leading false keeps apmNormal out of the choice, as it records
    // nothing.
    const std::vector<bool> offered{false, d.CheckDevicesCaptureLogoValid(false, mode),
                                    d.CheckDevicesCaptureAnimValid(false, mode),
                                    d.CheckDevicesCaptureFrameValid(false, mode),
                                    d.CheckDevicesCaptureFrameMaskValid(false, mode)};
    ShowOfferedRows(*cbRecordType, offered);
    cbRecordType->SetItemIndex(SettledRow(offered, apmNormal, apmNormal));
    ApplyRecordType();
    CaptureSettingsSource->Reset();
    SetMode(csmCapture);
  }
  fSourceKeys.Init(Screen());
}

// Works out from the present state which pages can be used, so it can be called after any change.
// Displaying a page ends in its Retrieve, so each call also re-reads the shown page.
void TCaptureSettings::UpdateCtrls() {
  cbRecordType->SetDropped(false);
  cbRecordType->SetItemIndex(fRecordType);
  TobScreen *screen = Screen();
  const TobSource *source = fSourceKeys.CurrentSource();
  const bool sourcePage = screen && screen->sType() == astRyn2 && source && !source->DualHead();
  btnSource->setEnabled(sourcePage);
  btnSource->forceEnabled = sourcePage;
  const bool keyingPage = fRecordType == apmSaveLogo || fRecordType == apmSaveLogoAnim || fRecordType == apmSaveMaskFrame;
  btnKeying->setEnabled(keyingPage);
  btnKeying->forceEnabled = keyingPage;
  // A page that can no longer be used must not stay shown. Example: changing the type from Logo to
  // Frame on the keying page makes keyingPage false, and the mode becomes csmCapture.
  if ((fMode == csmSource && !sourcePage) || (fMode == csmKeying && !keyingPage))
    fMode = csmCapture;
  btnSource->SetPressed(fMode == csmSource);
  btnKeying->SetPressed(fMode == csmKeying);
  btnCapture->SetPressed(fMode == csmCapture);
  CaptureSettingsSource->setEnabled(sourcePage);
  CaptureSettingsKeying->setEnabled(true);
  CaptureSettingsCapture->setEnabled(true);
  // The shown page last, so that its key lights stand.
  TCapturePage *shown = fMode == csmSource   ? static_cast<TCapturePage *>(CaptureSettingsSource)
                        : fMode == csmKeying ? static_cast<TCapturePage *>(CaptureSettingsKeying)
                                             : CaptureSettingsCapture;
  for (TCapturePage *page : fList)
    if (page != shown)
      page->SetDisplayed(false);
  shown->SetDisplayed(true);
}

void TCaptureSettings::UpdateDisplay() {
  UpdateCtrls();
  UpdateSourceDisplay();
}

void TCaptureSettings::UpdateSourceDisplay() {
  if (TKeyboardDriverHard *keyboard = CoreVars() ? CoreVars()->Keyboard() : nullptr)
    fSourceKeys.ShowLights(*keyboard, Screen(), false);
}

void TCaptureSettings::btnModeClick(QObject *Sender) {
  if (Sender == btnSource)
    SetMode(csmSource);
  else if (Sender == btnKeying)
    SetMode(csmKeying);
  else if (Sender == btnCapture)
    SetMode(csmCapture);
}

void TCaptureSettings::btnStoreClick() {
  TobScreen *screen = Screen();
  const int slotRow = CaptureSettingsCapture->cbMemorySlot->GetItemIndex();
  if (!screen || fStoring.Storing() || slotRow < 0)
    return;
  const QString text = TCaptureStoring::Text(fRecordType);
  if (text.isEmpty())
    return;
  IMultiDriver &d = screen->Devices();
  // Rows count from 0 and slots from 1, so row 0 is slot 1.
  const int32_t slot = slotRow + 1;
  const int deviceRow = CaptureSettingsCapture->cbSelectDevice->GetItemIndex();
  // Row 0 of the device list is "All Devices", so row 2 means device index 1. The list is hidden
  // for frames but keeps its row, hence the test of the type as well.
  const bool one = LogoRecord(fRecordType) && deviceRow > 0;
  if (one)
    d.FilterDeviceByIndex(deviceRow - 1);
  switch (fRecordType) {
  case apmSaveLogo:
    d.SetDevicesCaptureLogoStart(one, slot);
    break;
  case apmSaveLogoAnim:
    d.SetDevicesCaptureAnimStart(one, slot);
    break;
  case apmSaveFrame:
    d.SetDevicesCaptureFrameStart(false, slot);
    break;
  case apmSaveMaskFrame:
    d.SetDevicesCaptureFrameMaskStart(false, slot);
    break;
  case apmNormal:
    break;
  }
  fStoringSplashBox = new TobMsgBox(Host(), CoreVars());
  fStoringSplashBox->ShowSplash(text, amtInformation, {amcProgress});
  fStoring.Start(platform::TickCount());
}

void TCaptureSettings::OnMultiDriverEvent() {
  TobScreen *screen = Screen();
  if (!screen)
    return;
  CaptureSettingsKeying->RetrieveGrabColor();
  CaptureSettingsCapture->RetrieveFrameCount();
  if (!fStoringSplashBox)
    return;
  IMultiDriver &d = screen->Devices();
  if (fStoringSplashBox->isVisible()) {
    const int deviceRow = CaptureSettingsCapture->cbSelectDevice->GetItemIndex();
    const bool one = LogoRecord(fRecordType) && deviceRow > 0;
    // The driver's device filter is set anew for each query, because the source page's ApplyArea
    // changes it too.
    if (one)
      d.FilterDeviceByIndex(deviceRow - 1);
    fStoringSplashBox->ProgressBar().SetPosition(d.GetDevicesOperationProgress(one));
  }
  if (fStoring.Storing())
    EndStoring(fStoring.OnEvent(d.CheckDevicesCaptureLogoFrame(false)));
}

// Reached from a driver event as well as from a timer tick, whichever ends the recording first;
// seGoing changes nothing.
void TCaptureSettings::EndStoring(TCaptureStoring::TEnd End) {
  if (End == TCaptureStoring::seGoing)
    return;
  if (TobMsgBox *box = fStoringSplashBox.data()) {
    box->CloseSplash();
    box->deleteLater();
    fStoringSplashBox = nullptr;
  }
  // Re-reads the shown page; on the capture page this rebuilds the slot rows, so they show which
  // slots are in use now.
  UpdateDisplay();
  if (!TCaptureStoring::Failed(End))
    return;
  // Not inside the tick or the driver's event: the message box waits for the operator.
  QTimer::singleShot(0, this, [this] {
    // The dialog is the timer's context object: Qt drops the call if the dialog is destroyed
    // first, so "this" is valid here.
    TobMsgBox box(Host(), CoreVars());
    box.ShowDialog(QStringLiteral("Storing failed."), amtError, {amcOk});
  });
}

void TCaptureSettings::FormClose() {
  CaptureSettingsSource->Reset();
  CaptureSettingsKeying->Reset();
  TobFormConfig::FormClose();
}

// Undoes FormShow. The hook holds a pointer to this dialog, and the screen would go on calling it
// once the dialog is hidden; the devices go back to normal mode.
void TCaptureSettings::FormHide() {
  TobFormConfig::FormHide();
  if (TobScreen *screen = Screen()) {
    screen->OnTakeEnd = nullptr;
    screen->Devices().SetDevicesCaptureMode(false, apmNormal);
  }
}

void TCaptureSettings::OnKeyboardEvent(void *Sender, const TKeyboardEvent &Event) {
  TobFormConfig::OnKeyboardEvent(Sender, Event);
  RouteKeyAndJoystick(
      *this, Event, [this](int Key, TKeyState State) { KeyboardEvent(Key, State); },
      [this](int Axis, int Value) { JoystickPositionEvent(Axis, Value); });
}

// Hidden pages get the values too, but a page moves something only in its timer update, and there
// only while displayed.
void TCaptureSettings::JoystickPositionEvent(int Axis, int Value) {
  for (TCapturePage *page : fList)
    page->UpdateJoystick(Axis, Value);
}

void TCaptureSettings::KeyboardEvent(int Key, TKeyState State) {
  TobScreen *screen = Screen();
  // A key counts only while its light is on, so setting a light also enables or disables its key.
  // While a take runs, keys are ignored here.
  if (!screen || !CoreVars()->Keyboard()->CheckKeyLightOn(Key) || screen->CheckTakeRunning())
    return;
  if (Key == kkPresetEditionFreeze) {
    TobPreset *current = screen->GetCurrentPreset();
    // Freezing acts on release. A press, or a release without a selected element, still ends here
    // and doesn't reach the source keys.
    if (TobElement *element = State == ksReleased && current ? current->GetSelectedElement() : nullptr)
      screen->SetPresetElementSwitchFreeze(aptCurrent, element);
    return;
  }
  if (Key == kkSettingsPos || Key == kkSettingsSize) {
    if (State == ksReleased)
      for (TCapturePage *page : fList)
        page->UpdateJoystickMode(Key);
    return;
  }
  const TSourceKeyPager::TKeyAction action = fSourceKeys.OnKey(Key, State);
  if (action.Kind == TSourceKeyPager::TKeyAction::None)
    return;
  if (action.Kind == TSourceKeyPager::TKeyAction::Choose) {
    // The new source starts on the whole picture.
    CaptureSettingsSource->Reset();
    fSourceKeys.PutOnAir(*screen, action.Index);
  }
  UpdateSourceDisplay();
}

void TCaptureSettings::OnInternalTimerUpdate(void *Sender, uint32_t Interval) {
  TobFormConfig::OnInternalTimerUpdate(Sender, Interval);
  TobScreen *screen = Screen();
  if (!screen)
    return;
  // The screen's timer work is driven from here only while this dialog is the active form. The
  // storing check below runs regardless, as the progress box may be in front.
  if (Host() && Host()->ActiveForm() == this)
    screen->OnTimerUpdate();
  if (!fStoring.Storing())
    return;
  IMultiDriver &d = screen->Devices();
  EndStoring(fStoring.OnTick(platform::TickCount(), d.CheckDevicesReady(false),
                             [&d] { return d.CheckDevicesCaptureLogoFrame(false); }));
}

void TCaptureSettings::OnExternalTimerUpdate(void *Sender, uint32_t Interval) {
  TobFormConfig::OnExternalTimerUpdate(Sender, Interval);
  TobScreen *screen = Screen();
  if (!Host() || Host()->ActiveForm() != this || !screen)
    return;
  TobPreset *current = screen->GetCurrentPreset();
  TobElement *element = current ? current->GetSelectedElement() : nullptr;
  TKeyLight freeze{};
  if (element && fSourceKeys.CurrentSource())
    freeze = screen->CheckPresetElementFreezed(aptCurrent, element) ? TKeyLight{0xAAAA, 0xAAAA} : TKeyLight{0x0000, 0xAAAA};
  CoreVars()->Keyboard()->SetKeyLight(kkPresetEditionFreeze, freeze, false);
  for (TCapturePage *page : fList)
    page->OnExternalTimerUpdate();
}
