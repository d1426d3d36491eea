/*
 * Runs the setup dialog of the current screen, which edits the screen model directly and saves the
 * screen on hiding if fChanged was set. FormShow merely arms the work and the timers do it: the
 * internal tick brings the screen to a single source by a take and waits for its end behind a
 * splash box, while the external tick initialises the devices and tries again later after a
 * failure. UpdateDisplay redraws the controls from the model, also to undo a choice the user did
 * not confirm. The current screen can go while a box or sub-dialog is up, so it is fetched again
 * afterwards.
 */
#include "dialogs/ScreenProperties.h"

#include "controls/ComboBox.h"
#include "controls/LabelEditor.h"
#include "core/CoreVars.h"
#include "core/Show.h"
#include "dialogs/ConfigBase.h"
#include "dialogs/ScreenModeTable.h"
#include "links/KeyboardDriverHard.h"
#include "links/MultiDriver.h"
#include "model/Screen.h"
#include "model/ScreenList.h"
#include "platform/Clock.h"
#include "shell/EditName.h"
#include "shell/MsgBox.h"
#include "shell/ScreenHost.h"

namespace {

const QColor kGrey(0xCE, 0xCC, 0xC2);
const QColor kRed(0xFF, 0x55, 0x55);
const QColor kBlue(0x7F, 0x7F, 0xFF);
const QString kInitialization = QStringLiteral(">> Device(s) initialization");
const QString kNotEnoughDevices = QStringLiteral("Not enough devices in screen.");

struct TButtonRow {
  const char *Name;
  const char *Caption;
};
// In TButton order: the constructor casts the row's index to TButton, so a row moved here would
// put its caption on another button's action.
const TButtonRow kButtons[TScreenProperties::ButtonCount] = {
    {"BtnEditDevices", "Edit Devices"},     {"BtnEditOutputs", "Edit Outputs"},
    {"BtnEditRecording", "Edit Video Out"}, {"BtnEditInputs", "Edit Inputs"},
    {"BtnEditAudio", "Edit Audio"},         {"BtnEditSources", "Edit Sources"},
    {"BtnEditSoftedge", "Edit Softedge"},   {"BtnImageSettings", "Image Settings"},
    {"BtnEditLogoFrames", "Logos / Frames"}, {"BtnEditControls", "Controls"},
};

// A button's click ends by giving it its forceEnabled state: both follow the rule.
void EnableButton(TobButton *Button, bool Value) {
  Button->forceEnabled = Value;
  Button->setEnabled(Value);
}

} // namespace

// Serves as the name editor's validator, see BtnEditNameClick. Message is written just when the
// text is refused.
bool CheckScreenName(const QString &Text, QString &Message) {
  if (!Text.isEmpty())
    return true;
  Message = QStringLiteral("Please input a name.");
  return false;
}

// Initialized matters for asdsValid alone: valid and initialised gives blue with " : Ok", valid
// but not initialised gives red with " : Failed". A state without a case of its own gives grey and
// no text.
TDevicesStatusLook DevicesStatusLook(TVEKScreenDevicesStatus State, bool Initialized) {
  switch (State) {
  case asdsNotConnected:
    return {kGrey, QStringLiteral(">> Device(s) not ready")};
  case asdsIncompatibility:
    return {kRed, QStringLiteral(">> Device(s) not compatible with current Setup")};
  case asdsValid:
    return Initialized ? TDevicesStatusLook{kBlue, kInitialization + QStringLiteral(" : Ok")}
                       : TDevicesStatusLook{kRed, kInitialization + QStringLiteral(" : Failed")};
  default:
    return {kGrey, QString()};
  }
}

TScreenProperties::TScreenProperties(TScreenHost *Host) : TobForm(QStringLiteral("ScreenProperties"), Host) {
  IsPopup = true;
  resize(790, 450);
  fGrpProperties = new TGroupBox(Background());
  fGrpProperties->setObjectName(QStringLiteral("GrpProperties"));
  fGrpProperties->SetCaption(QStringLiteral("Screen Setup"));
  fGrpProperties->setGeometry(10, 10, 370, 430);
  fLblName = new TobLabelEditor(fGrpProperties);
  fLblName->setObjectName(QStringLiteral("LblName"));
  fLblName->SetLabelCaption(QStringLiteral("Name"));
  fLblName->setGeometry(10, 30, 350, 66);
  const auto combo = [this](const char *Name, const char *Caption, int Y) {
    auto *c = new TobComboBox2(fGrpProperties);
    c->setObjectName(QLatin1String(Name));
    c->SetLabelCaption(QLatin1String(Caption));
    c->setGeometry(10, Y, 350, 66);
    return c;
  };
  fCbScreenType = combo("cbScreenType", "Type", 104);
  fCbScreenMode = combo("cbScreenMode", "Mode", 178);
  fLblDevicesStatus = new TPanelFill(fGrpProperties);
  fLblDevicesStatus->setObjectName(QStringLiteral("LblDevicesStatus"));
  fLblDevicesStatus->setGeometry(10, 256, 350, 40);
  QFont bold = fLblDevicesStatus->font();
  bold.setBold(true);
  bold.setPixelSize(14);
  fLblDevicesStatus->setFont(bold);
  QPalette white = fLblDevicesStatus->palette();
  white.setColor(QPalette::WindowText, Qt::white);
  fLblDevicesStatus->setPalette(white);
  fCbDeviceStatus = combo("cbDeviceStatus", "Device(s) Status", 304);
  for (int i = 0; i < ButtonCount; ++i) {
    auto *b = new TobButton(Background());
    b->setObjectName(QLatin1String(kButtons[i].Name));
    b->SetCaption(QLatin1String(kButtons[i].Caption));
    // Two columns, filled row by row. Button 5 lands in column 1 and row 2, at x 590 and y 186;
    // button 9 ends at y 434, within the form's height of 450.
    b->setGeometry(390 + (i % 2) * 200, 14 + (i / 2) * 86, 190, 76);
    b->OnClickAddon = [this, i](QObject *) { ButtonClick(TButton(i)); };
    fButtons[size_t(i)] = b;
  }
  fLblName->buttonZone->OnClickAddon = [this](QObject *) { BtnEditNameClick(); };
  fCbScreenType->OnItemIndexChange = [this](QObject *) { cbScreenTypeChange(); };
  fCbScreenMode->OnItemIndexChange = [this](QObject *) { cbScreenModeChange(); };
  // One row per family in enum order, so that cbScreenTypeChange can cast the row back to a
  // TVEKScreenType.
  for (int t = 0; t < TScreenModeTable::FamilyCount; ++t)
    fCbScreenType->Add(VEKSeriesName(TVEKScreenType(t)));
  // The rows are added once, under the names of the first family. UpdateControls later renames and
  // hides them in place, so the row number stays the TVEKScreenMode value.
  for (int m = 0; m < TScreenModeTable::ModeCount; ++m)
    fCbScreenMode->Add(TScreenModeTable::Name(astRyn2, TVEKScreenMode(m)));
  fCbScreenType->SetItemIndex(0);
  fCbScreenMode->SetItemIndex(0);
  SetEnableEnter(true);
  SetEnableExit(true);
}

// The splash box may still be up when the dialog is destroyed. Deleting a null pointer does
// nothing, so no test is needed.
TScreenProperties::~TScreenProperties() { delete fWaitingSplashBox.data(); }

TobScreen *TScreenProperties::CurrentScreen() const { return DialogCurrentScreen(*this); }

void TScreenProperties::Message(const QString &Text, TobMsgType MsgType) { DialogMessage(*this, Text, MsgType); }

void TScreenProperties::SetStatus(const QColor &Fill, const QString &Text) {
  fLblDevicesStatus->SetColor(Fill);
  fLblDevicesStatus->SetCaption(Text);
}

// Starts a new session: nothing changed yet, no wait before the first initialisation, and version
// warnings may appear again. The take is left to the next internal tick, which acts on fState.
void TScreenProperties::FormShow() {
  TobForm::FormShow();
  fChanged = false;
  fInitNotBefore = 0;
  fWarningsShown.clear();
  SetConfigDialogLights(*this, false);
  fState = sssSimplifyStart;
}

void TScreenProperties::FormActivate(void *Sender) {
  TobForm::FormActivate(Sender);
  // Coming back in front is no change of the devices: a failed initialisation keeps its wait.
  UpdateDisplay();
  for (TobComboBox2 *c : {fCbScreenType, fCbScreenMode, fCbDeviceStatus})
    c->SetDropped(false);
  UpdateDisplay();
}

// May be called with no box up. The other tests of fWaitingSplashBox rely on it reading null once
// the box is deleted here.
void TScreenProperties::CloseWaitingSplashBox() {
  if (!fWaitingSplashBox)
    return;
  fWaitingSplashBox->CloseSplash();
  delete fWaitingSplashBox.data();
}

void TScreenProperties::FormHide() {
  TobForm::FormHide();
  CloseWaitingSplashBox();
  // Stops a simplification still waiting for its take, whether or not there is anything to save.
  fState = sssIdle;
  TobShow *show = DialogCurrentShow(*this);
  TobScreen *screen = CurrentScreen();
  if (!fChanged || !show || !screen)
    return;
  TobMsgBox box(Host(), CoreVars());
  box.ShowSplash(QStringLiteral("One moment please..."), amtInformation, {});
  // The layout is brought up to date before the save, so that the saved screen contains it.
  screen->SetLayoutNewSize();
  const bool saved = show->SaveScreen(show->Screens()->IndexOf(screen));
  box.CloseSplash();
  if (!saved)
    Message(QStringLiteral("The show could not be saved."), amtError);
}

void TScreenProperties::OnConnectionChange() {
  // The devices changed: a failed initialisation may now succeed.
  fInitNotBefore = 0;
  UpdateDisplay();
}

// Applies the rules for what can be chosen now. Besides setting controls it can change the model:
// a mode that is no longer offered is replaced by the first one that is.
void TScreenProperties::UpdateControls() {
  TobScreen *screen = CoreVars() ? CurrentScreen() : nullptr;
  IMultiDriver *driver = screen ? screen->GetIMultiDriver() : nullptr;
  if (!driver) {
    // A family this build has no driver for: only another family can be chosen.
    if (screen) {
      fCbScreenType->SetEnabled(true);
      fCbScreenType->SetItemIndex(screen->sType());
    }
    for (TobButton *b : fButtons)
      EnableButton(b, false);
    return;
  }
  const int devices = driver->GetNbDevices();
  const TVEKScreenType family = screen->sType();
  // The family can be changed only while the screen holds no devices.
  fCbScreenType->SetEnabled(devices == 0);
  fCbScreenType->SetItemIndex(family);
  int firstShown = -1;
  for (int m = 0; m < TScreenModeTable::ModeCount; ++m) {
    fCbScreenMode->SetItem(m, TScreenModeTable::Name(family, TVEKScreenMode(m)));
    const bool offered = TScreenModeTable::Offered(family, TVEKScreenMode(m), devices);
    fCbScreenMode->List()->SetVisibleItem(m, offered);
    if (offered && firstShown < 0)
      firstShown = m;
  }
  // Example: an astTavrin screen in mode 2 gets a second device. Rows 2 and 4 are then hidden,
  // firstShown is 0, and both the selector and the screen go to mode 0.
  if (TScreenModeTable::Offered(family, screen->ScreenMode(), devices)) {
    fCbScreenMode->SetItemIndex(screen->ScreenMode());
  } else if (firstShown >= 0) {
    fCbScreenMode->SetItemIndex(firstShown);
    screen->SetScreenMode(TVEKScreenMode(firstShown));
  } else {
    // No row is offered, as for astHolbrant or astWendrel with two devices: the selector shows
    // nothing and the screen keeps its mode.
    fCbScreenMode->SetItemIndex(-1);
  }

  // Devices must be present, report ready and have been initialised. Apart from Edit Devices,
  // every button depends on this.
  const bool ready = devices > 0 && driver->CheckDevicesReady(false) && screen->Initialized();
  // Read after the block above, which may have just replaced the mode; the capture and softedge
  // rules need the new one.
  const TVEKScreenMode mode = screen->ScreenMode();
  // One kind of capture that is valid in this mode is enough to open the logo and frame dialog.
  const bool capture = driver->CheckDevicesCaptureFrameValid(false, mode) ||
                       driver->CheckDevicesCaptureLogoValid(false, mode) ||
                       driver->CheckDevicesCaptureAnimValid(false, mode) ||
                       driver->CheckDevicesCaptureFrameMaskValid(false, mode);
  // Stays enabled with no devices at all, since the first one is added from there.
  EnableButton(fButtons[btDevices], true);
  for (TButton b : {btOutputs, btInputs, btSources, btImage, btControls})
    EnableButton(fButtons[b], ready);
  EnableButton(fButtons[btRecording], ready && driver->CheckDevicesVideoOutOption(false));
  EnableButton(fButtons[btAudio], ready && driver->CheckDevicesAudioOption(false));
  // Softedge takes two devices, or a single one in asmSEB. ButtonClick applies the same count.
  EnableButton(fButtons[btSoftedge], ready && (devices >= 2 || mode == asmSEB));
  EnableButton(fButtons[btLogoFrames], ready && capture);
}

void TScreenProperties::UpdateDisplay() {
  TobShow *show = DialogCurrentShow(*this);
  TobScreen *screen = CurrentScreen();
  if (!screen)
    return;
  // CoreVars() is not null here, because CurrentScreen() would have returned null without it. The
  // whole screen section is set first and the current screen's key after it; the other order would
  // overwrite that key.
  if (TKeyboardDriverHard *keyboard = CoreVars()->Keyboard()) {
    keyboard->SetSectionLight(ksScreen, 0xFFFF, false);
    const int index = show->Screens()->IndexOf(screen);
    // An index of -1 means that the screen is not in the show's list, and no key is lit. Index 2
    // lights the key two after kkScreen1.
    if (index >= 0)
      keyboard->SetKeyLight(TKeyboardKey(kkScreen1 + index), TKeyLight{0xFFFF, 0xFFFF}, false);
  }
  // Runs before the driver test below, because it has its own handling for a family without a
  // driver.
  UpdateControls();
  fLblName->SetEditCaption(screen->Name());
  IMultiDriver *driver = screen->GetIMultiDriver();
  if (!driver) {
    fCbDeviceStatus->Clear();
    SetStatus(kGrey, VEKSeriesName(screen->sType()) + QStringLiteral(" not available in this version"));
    return;
  }
  fCbDeviceStatus->Clear();
  for (int i = 0; i < driver->GetNbDevices(); ++i)
    fCbDeviceStatus->Add(QStringLiteral("%1 - %2").arg(driver->GetDeviceTypeStatus(i), driver->GetDeviceIP(i)),
                         driver->GetDeviceConnectionStatus(i));
  // The first device is selected, or nothing when the list is empty.
  fCbDeviceStatus->SetItemIndex(fCbDeviceStatus->GetCount() > 0 ? 0 : -1);
  const TDevicesStatusLook look = DevicesStatusLook(screen->CheckDevicesState(), screen->Initialized());
  SetStatus(look.Fill, look.Text);
}

// Drives the simplification one step per tick: show the splash and start the take, then wait until
// the take has ended. It works while this dialog is in front or its splash box is up, and needs a
// current screen.
void TScreenProperties::OnInternalTimerUpdate(void *Sender, uint32_t Interval) {
  TobForm::OnInternalTimerUpdate(Sender, Interval);
  const bool active = Host() && Host()->ActiveForm() == this;
  // The splash box may be the active form instead of this dialog. Without this test the ticks
  // would stop there, and with them the take that the box is waiting for.
  const bool waiting = fWaitingSplashBox && fWaitingSplashBox->isVisible();
  TobScreen *screen = CoreVars() ? CurrentScreen() : nullptr;
  if ((!active && !waiting) || !screen)
    return;
  switch (fState) {
  case sssSimplifyStart: {
    if (!fWaitingSplashBox)
      fWaitingSplashBox = new TobMsgBox(Host(), CoreVars());
    if (!fWaitingSplashBox->isVisible())
      fWaitingSplashBox->ShowSplash(QStringLiteral("One moment please..."), amtInformation, {});
    // The state moves on before the take starts, so a later tick can only wait for it and not
    // start a second one.
    fState = sssSimplifyWaitEnd;
    // The next preset is reduced to one source, whose index is then selected in the live list
    // before the take brings the preset on air.
    const int32_t source = screen->SetPresetSimplifyToSingleSource(aptNext);
    screen->liveSources()->SetItemIndex(source);
    screen->Take();
    break;
  }
  // The take advances through OnTimerUpdate at the end of this method, so this state lasts as many
  // ticks as the take needs.
  case sssSimplifyWaitEnd:
    if (!screen->CheckTakeRunning()) {
      fState = sssIdle;
      CloseWaitingSplashBox();
    }
    break;
  default:
    break;
  }
  // The take engine runs on this tick while the show root screen is not in front.
  if (TobScreen *s = CurrentScreen())
    s->OnTimerUpdate();
}

// Tries to initialise the devices while the dialog is in front, the show root has not disabled
// processing and the screen is still uninitialised. An fInitNotBefore of 0 means no wait.
void TScreenProperties::OnExternalTimerUpdate(void *Sender, uint32_t Interval) {
  TobForm::OnExternalTimerUpdate(Sender, Interval);
  TobScreen *screen = CoreVars() ? CurrentScreen() : nullptr;
  IShowRoot *root = UiShowRoot();
  if (!screen || !Host() || Host()->ActiveForm() != this || (root && root->GetDisableProcessingTimer()) ||
      screen->Initialized() || platform::TickCount() < fInitNotBefore)
    return;
  InitScreen();
}

// Does nothing until the device state is asdsValid. In that case no wait is set either, so the
// next tick looks again.
void TScreenProperties::InitScreen() {
  TobScreen *screen = CurrentScreen();
  IMultiDriver *driver = screen ? screen->GetIMultiDriver() : nullptr;
  if (!driver || screen->CheckDevicesState() != asdsValid)
    return;
  {
    // Held for the warning, the splash box and the initialisation, and released at the closing
    // brace, before the wait is worked out.
    TBusyGuard busy(UiShowRoot());
    SetStatus(kGrey, kInitialization);
    const QString version = driver->CheckDevicesVersion(false, QStringLiteral("The Cantorel"));
    // insert().second is true just the first time a text is added, so a retry that meets the same
    // warning does not stop the user again. FormShow empties the set.
    if (!version.isEmpty() && fWarningsShown.insert(version).second)
      Message(version, amtWarning);
    TobMsgBox box(Host(), CoreVars());
    box.ShowSplash(QStringLiteral("%1 : device(s) initialization\r\nOne moment please...").arg(screen->Name()),
                   amtInformation, {});
    screen->InitDevices();
    box.CloseSplash();
    UpdateDisplay();
  }
  // The screen may have gone with its show while the boxes were up.
  TobScreen *after = CurrentScreen();
  // The wait counts from the end of the attempt, not its start; an attempt slower than
  // InitScreenRetryMs would otherwise be repeated at once.
  if (after && !after->Initialized())
    fInitNotBefore = platform::TickCount() + InitScreenRetryMs;
}

// Asks in every case, unlike a change of mode, because the whole setup is reset and not just the
// presets.
void TScreenProperties::cbScreenTypeChange() {
  TobScreen *screen = CurrentScreen();
  if (!screen)
    return;
  // Read first: the dialog refreshes its rows as it comes back in front after the question.
  const int chosen = fCbScreenType->GetItemIndex();
  TobMsgBox box(Host(), CoreVars());
  if (box.ShowDialog(QStringLiteral("It will reset this Screen Setup and its Preset Memories.\r\nAre you sure ?"),
                     amtWarning, {amcYes, amcNo}) != mrYes) {
    // Puts the selector back on the family that the model still has.
    UpdateDisplay();
    return;
  }
  // The screen is fetched again, as it may have gone while the question was up.
  if (TobScreen *s = CurrentScreen()) {
    s->SetScreenType(TVEKScreenType(chosen));
    fChanged = true;
  }
  UpdateDisplay();
}

void TScreenProperties::cbScreenModeChange() {
  TobScreen *screen = CurrentScreen();
  if (!screen)
    return;
  const int chosen = fCbScreenMode->GetItemIndex();
  // With no preset stored there is nothing to lose, so the mode changes without a question.
  if (!screen->presetsMemory()->CheckAllEmpty()) {
    TobMsgBox box(Host(), CoreVars());
    if (box.ShowDialog(QStringLiteral("It will reset this Screen Preset Memories.\r\nAre you sure ?"), amtWarning,
                       {amcYes, amcNo}) != mrYes) {
      // The model still has the old mode, so this returns the selector to it.
      UpdateDisplay();
      return;
    }
  }
  if (TobScreen *s = CurrentScreen()) {
    s->SetScreenMode(TVEKScreenMode(chosen));
    fChanged = true;
  }
  UpdateDisplay();
}

// Borrows the form registered as EditName. Title, text, password flag and validator are set on
// each use, because the form may hold another caller's values.
void TScreenProperties::BtnEditNameClick() {
  auto *editName = qobject_cast<TEditName *>(Host() ? Host()->FindForm(QStringLiteral("EditName")) : nullptr);
  TobScreen *screen = CurrentScreen();
  if (!editName || !screen)
    return;
  editName->SetTitle(QStringLiteral("Screen name:"));
  editName->SetText(screen->Name());
  editName->SetIsPassword(false);
  editName->fValidator = CheckScreenName;
  const bool ok = ShowSubDialog(editName) == mrOk;
  // Cleared before the result is looked at, so that a cancel does not leave the screen name rule
  // on the form either.
  editName->fValidator = nullptr;
  if (!ok)
    return;
  if (TobScreen *s = CurrentScreen()) {
    fChanged = true;
    s->SetName(editName->GetText());
  }
  UpdateDisplay();
}

// A name with no form gives mrCancel through ShowSubDialog, so callers treat it like a dialog the
// user cancelled.
int32_t TScreenProperties::OpenDialog(const char *Name) {
  return ShowSubDialog(Host() ? Host()->FindForm(QLatin1String(Name)) : nullptr);
}

// UpdateControls enabled the buttons from what it read at the last refresh, so the device count
// and options are asked again here and a refusal is explained in a message.
void TScreenProperties::ButtonClick(TButton Button) {
  TobScreen *screen = CurrentScreen();
  IMultiDriver *driver = screen ? screen->GetIMultiDriver() : nullptr;
  if (!driver)
    return;
  const int devices = driver->GetNbDevices();
  // Needs at least Count devices; otherwise says so.
  const auto enough = [&](int Count) {
    if (devices >= Count)
      return true;
    Message(kNotEnoughDevices, amtInformation);
    return false;
  };
  // The dialog of that slot; then, on OK only where the caller says so, the screen counts as changed.
  const auto open = [&](const char *Name, bool OnOkOnly) {
    if (OpenDialog(Name) == mrOk || !OnOkOnly) {
      fChanged = true;
      UpdateDisplay();
    }
  };
  switch (Button) {
  case btDevices:
    // The device list counts as a change however it was closed. Dropping the wait lets the next
    // external tick try an initialisation with the new devices.
    OpenDialog("DeviceList");
    fChanged = true;
    fInitNotBefore = 0;
    break;
  case btOutputs:
    if (enough(1))
      open("OutputSettings", true);
    break;
  case btRecording:
    if (!enough(1))
      break;
    if (!driver->CheckDevicesVideoOutOption(false))
      Message(QStringLiteral("Video Out not detected on those devices"), amtInformation);
    else
      open("RecordingSettings", true);
    break;
  case btInputs:
    if (enough(1))
      open("InputSettings", true);
    break;
  case btAudio:
    if (!enough(1))
      break;
    if (!driver->CheckDevicesAudioOption(false))
      Message(QStringLiteral("Audio not detected on those devices"), amtInformation);
    else
      open("AudioSettings", true);
    break;
  case btSources:
    // The result is not read: the source assignments are reset below even if the editor was
    // cancelled.
    OpenDialog("EditSource");
    if (TobScreen *s = CurrentScreen()) {
      // The ordinals of the live and frame source kinds, as the input list takes them.
      s->Inputs()->ResetSourcesAssignment(TVEKPresetType(astLive));
      s->Inputs()->ResetSourcesAssignment(TVEKPresetType(astFrame));
    }
    UpdateDisplay();
    break;
  case btSoftedge:
    // A single device is enough in asmSEB, otherwise two are needed, matching the rule that
    // enables the button. Closing the dialog counts as a change whatever its result.
    if (enough(screen->ScreenMode() == asmSEB ? 1 : 2))
      open("SoftedgeSettings", false);
    break;
  case btImage:
    if (enough(1))
      open("ImageSettings", false);
    break;
  case btLogoFrames:
    if (!enough(1))
      break;
    // UpdateControls checks which captures the mode permits but not whether the devices are ready
    // for one, so this message can appear although the button was enabled.
    if (!driver->CheckDevicesCaptureReady(false))
      Message(QStringLiteral("Devices not ready for recording"), amtInformation);
    else
      open("CaptureSettings", false);
    break;
  case btControls:
    if (enough(1))
      open("ControlSettings", true);
    break;
  }
}
