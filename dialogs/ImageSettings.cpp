/*
 * Runs two dialogs over the pages and centering logic of TImageSettingsHost. In TImageSettings a
 * source-preview key makes a source current and starts a take; the internal timer steps that take,
 * and its end calls OnTakerEvent, which reads the new source and saves it as the state to restore.
 * TLiveImageSettings keeps to the source index it is given, and its request must be set before the
 * show, as FormShow acts on it and FormHide clears it. In both, fCurrentSourceIndex and the
 * dual-head offset decide which source is read and written.
 */
#include "dialogs/ImageSettings.h"

#include "core/CoreVars.h"
#include "dialogs/SourcePreviewLights.h"
#include "links/KeyboardDriver.h"
#include "links/MultiDriver.h"
#include "model/Screen.h"
#include "model/Source.h"
#include "shell/MsgBox.h"
#include "shell/ScreenHost.h"

namespace {

// The section light goes first and the single keys after it, so the keys override it; when KeysSet
// is false, the section light alone stands. Entry k belongs to the k-th key after
// kkSourcePreview1, so the order of Keys must follow the key codes.
void ShowLights(TKeyboardDriverHard *Keyboard, const TSourcePreviewLights &Lights) {
  if (!Keyboard)
    return;
  Keyboard->SetSectionLight(ksSourcePreview, Lights.Section, false);
  if (!Lights.KeysSet)
    return;
  for (size_t k = 0; k < Lights.Keys.size(); ++k)
    Keyboard->SetKeyLight(TKeyboardKey(kkSourcePreview1 + int(k)), Lights.Keys[k], false);
}

} // namespace

// --- Image settings

TImageSettings::TImageSettings(TScreenHost *Host) : TImageSettingsHost(QStringLiteral("ImageSettings"), Host, 460) {}

TImageSettings::~TImageSettings() {
  if (takingSplashBox)
    takingSplashBox->CloseSplash();
}

void TImageSettings::InitCtrls() {
  fSourceLivePageManager.Init(Screen());
  ImageSettingsKeying->enableKeyingChange = true;
  ImageSettingsKeyingLevel->enableKeyingChange = true;
}

void TImageSettings::CheckCurrentSource() {
  TobScreen *screen = Screen();
  if (!screen)
    return;
  TobSourceList *live = screen->liveSources();
  // A current source is kept even if it is not enabled; the search runs only when there is none.
  // If no source is enabled, the index becomes -1 and nothing is taken.
  if (!live->GetCurrent())
    for (int i = 0; i < live->Count(); ++i)
      if (live->GetItem(i)->Enabled()) {
        live->SetItemIndex(i);
        break;
      }
  const TobSource *current = live->GetCurrent();
  if (!current) {
    SetCurrentSourceIndex(-1);
    SetCurrentSourceDualHeadOffset(0);
    return;
  }
  SetCurrentSourceIndex(live->ItemIndex());
  // A dual-head source keeps the head chosen before. For a single-head source the offset must go,
  // or index 3 with a leftover 64 would be addressed as 67.
  if (!current->DualHead())
    SetCurrentSourceDualHeadOffset(0);
  screen->SetPresetSingleSource(aptNext, fCurrentSourceIndex);
  screen->Take();
}

void TImageSettings::FormShow() {
  TobScreen *screen = Screen();
  if (!screen)
    return;
  // Set before CheckCurrentSource, which starts a take whose end has to arrive here. The handler
  // holds this dialog's pointer, so FormHide must remove it.
  screen->OnTakeEnd = [this](void *) { OnTakerEvent(); };
  InitCtrls();
  CheckCurrentSource();
  ShowOnAdjust();
}

void TImageSettings::FormHide() {
  TImageSettingsHost::FormHide();
  if (TobScreen *screen = Screen()) {
    screen->OnTakeEnd = nullptr;
    ZoomFinderOff();
  }
}

void TImageSettings::UpdateSourceDisplay() {
  TSourcePreviewState state;
  const TVEKPageManager &page = fSourceLivePageManager.Page(astLive);
  state.Page = page;
  state.PageSelection = fSourceLivePageManager.PageSelection();
  if (TobScreen *screen = Screen()) {
    const TobSourceList *live = screen->liveSources();
    state.Current = fCurrentSourceIndex;
    state.Count = live->Count();
    state.Taking = screen->CheckTakeRunning();
    // The callback holds a pointer to the screen's live list and is meant for the planning call
    // below, not for keeping.
    state.Enabled = [live](int32_t i) { return live->GetItem(i)->Enabled(); };
  }
  ShowLights(CoreVars() ? CoreVars()->Keyboard() : nullptr, PlanSourcePreviewLights(state));
}

void TImageSettings::KeyboardEvent(int Key, TKeyState State) {
  TobScreen *screen = Screen();
  if (!screen || !Link().Valid() || Key < kkSourcePreview1 || Key > kkSourcePreviewPage)
    return;
  TKeyboardDriverHard *keyboard = CoreVars()->Keyboard();
  // The key lights double as the permission to act: a key that UpdateSourceDisplay left dark does
  // nothing. Keys are also ignored during a take, so a second one cannot be started over it.
  if (!keyboard || !keyboard->CheckKeyLightOn(TKeyboardKey(Key)) || screen->CheckTakeRunning())
    return;
  const TSourceKeyPager::TKeyAction action = fSourceLivePageManager.OnKey(Key, State, astLive);
  TobSourceList *live = screen->liveSources();
  if (action.Kind == TSourceKeyPager::TKeyAction::Choose && action.Index >= 0 && action.Index < live->Count()) {
    // Must come before the index changes, because ZoomFinderOff addresses the source through the
    // current index and would otherwise reach the new one.
    ZoomFinderOff();
    SetCurrentSourceIndex(action.Index);
    if (!live->GetItem(action.Index)->DualHead())
      SetCurrentSourceDualHeadOffset(0);
    live->SetItemIndex(action.Index);
    screen->SetPresetSingleSource(aptNext, action.Index);
    screen->Take();
  }
  // The page key changes the lights on press and on release; the other keys refresh them on
  // release only.
  if (Key == kkSourcePreviewPage || State == ksReleased)
    UpdateSourceDisplay();
}

void TImageSettings::JoystickPositionEvent(int Axis, int Delta) {
  ImageSettingsKeyingLevel->UpdateJoystick(Axis, Delta);
}

void TImageSettings::OnTakerEvent() {
  // Reading comes before saving; the other way round, the previous source's values would be saved
  // as the new source's old settings.
  PageControlChange();
  SaveOldSettings();
}

void TImageSettings::OnKeyboardEvent(void *Sender, const TKeyboardEvent &Event) {
  TImageSettingsHost::OnKeyboardEvent(Sender, Event);
  RouteKeyAndJoystick(
      *this, Event, [this](int Key, TKeyState State) { KeyboardEvent(Key, State); },
      [this](int Axis, int Value) { JoystickPositionEvent(Axis, Value); });
}

void TImageSettings::OnInternalTimerUpdate(void *Sender, uint32_t Interval) {
  TImageSettingsHost::OnInternalTimerUpdate(Sender, Interval);
  // Runs before the activity test, so the centering time-out still counts while the waiting box is
  // in front of the dialog.
  WatchCentering();
  const bool active = Host() && Host()->ActiveForm() == this;
  if (!active && !(takingSplashBox && takingSplashBox->isVisible()))
    return;
  TobScreen *screen = Screen();
  if (DisableProcessingTimer || !screen)
    return;
  if (screen->CheckTakeRunning() && !takingSplashBox) {
    takingSplashBox = std::make_unique<TobMsgBox>(Host(), CoreVars());
    takingSplashBox->ShowSplash(QStringLiteral("One moment please..."), amtInformation, {});
  }
  // While this dialog is open it alone drives the screen's takes.
  screen->OnTimerUpdate();
  // Tested after the step above, so a take that ends in this tick also loses its box in this tick.
  // Resetting the pointer lets the next take raise a new one.
  if (takingSplashBox && !screen->CheckTakeRunning()) {
    takingSplashBox->CloseSplash();
    takingSplashBox.reset();
  }
}

void TImageSettings::OnExternalTimerUpdate(void *Sender, uint32_t Interval) {
  TImageSettingsHost::OnExternalTimerUpdate(Sender, Interval);
  ImageSettingsKeyingLevel->OnExternalTimerUpdate();
}

void TImageSettings::ImageSettingsBtnCenteringClick() {
  // Set before the base call, which may report a failure at once through CenteringEnded; set
  // afterwards, the flag would stay true and takes would no longer be stepped.
  DisableProcessingTimer = true;
  TImageSettingsHost::ImageSettingsBtnCenteringClick();
}

void TImageSettings::CenteringEnded(bool Ended) {
  DisableProcessingTimer = false;
  TImageSettingsHost::CenteringEnded(Ended);
}

// --- Live image settings

TLiveImageSettings::TLiveImageSettings(TScreenHost *Host)
    : TImageSettingsHost(QStringLiteral("LiveImageSettings"), Host, 596) {}

// The tabs do not change here: UpdateCtrls asks KeyingAllowed at its next run and then shows or
// hides the keying pages.
void TLiveImageSettings::SetEnableKeyingChange(bool Value) {
  fEnableKeyingChange = Value;
  ImageSettingsKeying->enableKeyingChange = Value;
  ImageSettingsKeyingLevel->enableKeyingChange = Value;
}

void TLiveImageSettings::FormShow() {
  fCenteringPending = false;
  if (!Screen())
    return;
  SetCurrentSourceDualHeadOffset(0);
  // Comes before the request is handled, since it settles which tabs are visible and PageShown
  // below relies on that.
  ShowOnAdjust();
  switch (fRequest) {
  case lisrAutoCentering:
    if (PageShown(ispOptimizeComputer))
      SetActivePage(ispOptimizeComputer);
    fCenteringPending = true;
    break;
  case lisrKeying:
    if (PageShown(ispKeying))
      SetActivePage(ispKeying);
    break;
  case lisrNone: break;
  }
}

void TLiveImageSettings::FormActivate(void *Sender) {
  TImageSettingsHost::FormActivate(Sender);
  if (!fCenteringPending)
    return;
  // Cleared before the start, so that a later activation, such as after the waiting box closes,
  // does not centre again.
  fCenteringPending = false;
  ImageSettingsBtnCenteringClick();
}

void TLiveImageSettings::FormHide() {
  TImageSettingsHost::FormHide();
  fRequest = lisrNone;
  fCenteringPending = false;
  if (Screen())
    ZoomFinderOff();
}

void TLiveImageSettings::UpdateSourceDisplay() {
  ShowLights(CoreVars() ? CoreVars()->Keyboard() : nullptr,
             PlanAdjustedSourceLights(Link().Valid() ? fCurrentSourceIndex : -1));
}

void TLiveImageSettings::OnKeyboardEvent(void *Sender, const TKeyboardEvent &Event) {
  TImageSettingsHost::OnKeyboardEvent(Sender, Event);
  // The event type is tested before the cast below, as static_cast makes no check of its own.
  if (Event.EventType != evJoystickPos || !Host() || Host()->ActiveForm() != this)
    return;
  const auto &joystick = static_cast<const TKeyboardEventJoystickPos &>(Event);
  ImageSettingsKeyingLevel->UpdateJoystick(joystick.AxisNumber, joystick.Delta);
}

void TLiveImageSettings::OnInternalTimerUpdate(void *Sender, uint32_t Interval) {
  // Has to precede the early return, or a requested centering would never time out.
  WatchCentering();
  if (fRequest == lisrAutoCentering) {
    setEnabled(false);
    return;
  }
  TImageSettingsHost::OnInternalTimerUpdate(Sender, Interval);
}

void TLiveImageSettings::OnExternalTimerUpdate(void *Sender, uint32_t Interval) {
  TImageSettingsHost::OnExternalTimerUpdate(Sender, Interval);
  ImageSettingsKeyingLevel->OnExternalTimerUpdate();
}

void TLiveImageSettings::CenteringEnded(bool Ended) {
  TImageSettingsHost::CenteringEnded(Ended);
  if (fRequest != lisrAutoCentering)
    return;
  // Only a requested centering closes the dialog: success gives mrOk, while failure gives mrCancel
  // and skips the cancel question. One started by the operator leaves it open.
  if (Ended)
    CloseModal(mrOk);
  else
    CloseUnasked(mrCancel);
}
