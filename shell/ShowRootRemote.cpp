// The show root screen's remote-control entry points: the peer's writes carried out like the matching
// keys, each refused one echoed; and the wait for a screen's switchers behind a waiting box.
#include "shell/ShowRoot.h"

#include <QPointer>

#include "core/Bot.h"
#include "core/CoreVars.h"
#include "core/Server.h"
#include "core/Show.h"
#include "links/KeyboardDriverHard.h"
#include "links/MultiDriver.h"
#include "model/ScreenList.h"
#include "shell/MsgBox.h"
#include "shell/ScreenHost.h"

// A missing hub or bot counts as no robot, so only a robot that is really activated blocks the
// peer. The busy mark and a running take refuse writes too, as they do for the joystick.
bool TShowRoot::AcceptsRemote() const {
  TobCoreVars *hub = Hub();
  const bool robot = hub && hub->Bot() && hub->Bot()->Activated();
  return Show() && fInShow && !robot && !Busy() && !CheckTakeRunning();
}

// The conditions are tested once here for all variables, so the handlers below rely on them
// without asking again. RunAutoCadSource is the exception, because it runs later from the event
// queue.
void TShowRoot::OnServerEvent(void *, int32_t Variable, uint16_t Value, const TIndexList &Indexes) {
  TobServer *server = Server();
  if (!Hub() || !server)
    return;
  if (!AcceptsRemote()) {
    EchoServerVar(Variable, Indexes);
    return;
  }
  // Every remote action edits the preview.
  SetPresetEditionMode(pemNext);
  // An index list that is too short gives -1 instead of a read past its end. The element handlers
  // then refuse it by their range checks.
  const auto index = [&Indexes](size_t I) { return I < Indexes.size() ? Indexes[I] : -1; };
  switch (Variable) {
  case asvDIESE:
    if (Value == 0) {
      EchoServerVar(Variable, Indexes);
      break;
    }
    // The variable stands at 1 while all the others are sent and drops to 0 after them, so the
    // three calls must keep this order.
    SetServerVar(asvDIESE, 1);
    server->SendAllVar();
    SetServerVar(asvDIESE, 0);
    break;
  case asvPRESET_LOADING_MODE:
    SetPresetMemoryLoadingMode(TPresetMemoryLoadingMode(Value));
    break;
  case asvPRESET_FILTER_LOAD:
  case asvPRESET_LOAD:
    // The mode changes before the value is looked at, so a write of 0 also leaves the memory keys
    // in load mode. Memories count from 1 here: a value of 3 selects index 2, and 0 selects none.
    SetPresetMemoryEditionMode(pmemLoad);
    if (Value == 0)
      SetServerVar(Variable, 0);
    else
      SelectPresetMemory(Value - 1, Variable == asvPRESET_LOAD, true);
    break;
  case asvPRESET_SWITCH_SOURCE:
    // Sources count from 1 in the variable: 5 becomes index 4, and 0 becomes -1, the index of an
    // element without a source.
    SetElementSourceFromExternal(index(0), index(1), index(2), int32_t(Value) - 1);
    break;
  case asvPRESET_AUTOCAD_SOURCE:
    if (Value == 0)
      EchoServerVar(Variable, Indexes);
    else
      SetAutoCadSourceFromExternal(index(0), index(1), index(2));
    break;
  case asvSCREEN_FILTER:
  case asvPRESET_LOADING_FILTER:
    // Only 1 selects the screen; every other value unselects it.
    SetStageSelectedFromExternal(index(0), Value == 1);
    break;
  case asvTAKE:
    if (Value == 0)
      EchoServerVar(Variable, Indexes);
    else
      SetTakeFromExternal();
    break;
  default:
    break;
  }
}

// The state is read back after the write, so a screen that did not take the selection is treated
// like one that does not exist. Both filter variables are echoed, since either one may have
// brought the write here.
void TShowRoot::SetStageSelectedFromExternal(int32_t Screen, bool Selected) {
  bool done = false;
  if (TobScreen *screen = ScreenAt(Screen)) {
    screen->SetStageSelected(Selected);
    UpdateDisplay();
    done = screen->StageSelected() == Selected;
  }
  if (!done) {
    EchoServerVar(asvSCREEN_FILTER, {Screen});
    EchoServerVar(asvPRESET_LOADING_FILTER, {Screen});
  }
}

void TShowRoot::SetElementSourceFromExternal(int32_t Screen, int32_t ElementType, int32_t Element, int32_t Source) {
  TobScreen *screen = ScreenAt(Screen);
  // Outside preview mode this stays null, and the null passes through the list and the element
  // down to the single refusal below.
  TobPreset *next = screen && fPresetEditionMode == pemNext ? screen->GetNextPreset() : nullptr;
  const TVEKElementType type = TVEKElementType(ElementType);
  // The raw number is range-checked before the cast value is used to fetch a list.
  TobElementList *list =
      next && ElementType >= aetBackgroundFrame && ElementType <= aetLogo ? next->GetElementList(type) : nullptr;
  TobElement *element = list && Element >= 0 && Element < list->Count() ? list->GetItem(Element) : nullptr;
  if (element && (type == aetBackgroundFrame || type == aetBackgroundLive)) {
    // One background of each kind per display; an empty one only where the screen takes one.
    if (Element >= screen->GetDisplayCount())
      element = nullptr;
    else if (element->sourceIndex == -1 && !(screen->CheckPresetAddElementType(aptNext, type) &&
                                             screen->CheckPresetDisplayAddElementType(aptNext, Element, type)))
      element = nullptr;
  }
  // Each refusal above arrives as a null element, so the echo goes out before anything in the
  // preset has been changed.
  if (!element || !screen->CheckDevicesPresetElementSourceValid(aptNext, element, Source)) {
    EchoServerVar(asvPRESET_SWITCH_SOURCE, {Screen, ElementType, Element});
    return;
  }
  // The setter of the source is given no element, only the source. The element and its type must
  // therefore be made the selection first, or the source would go to whatever was selected before.
  list->SetItemIndex(Element);
  next->SetSelectedElementType(type);
  screen->SetCurrentElementSelectionSourceIndex(Source);
  screen->SetPresetAudioSource(aptNext);
  if (IMultiDriver *devices = screen->GetIMultiDriver())
    devices->SetDevicesElementLayerFocus(false, element->Id());
  if (screen == CurrentScreen())
    UpdateDisplay();
}

// Called twice for one write: when it arrives and again when the queued call runs. Source may
// already be filled in when the answer is false, so callers use it only after true.
bool TShowRoot::CheckAutoCadSource(int32_t Screen, int32_t ElementType, int32_t Element, int32_t &Source) {
  TobScreen *screen = ScreenAt(Screen);
  const auto hidden = [this](const char *Name) {
    TobForm *form = Host() ? Host()->FindForm(QString::fromLatin1(Name)) : nullptr;
    // A form that is not found counts as hidden.
    return !form || form->isHidden();
  };
  // The centering needs a dialog that runs it and closes itself.
  if (!screen || !dynamic_cast<ILiveImageSettingsTarget *>(ProgramDialog("LiveImageSettings")) ||
      !hidden("LiveImageSettings") || !hidden("AudioSettings") || !screen->Initialized() ||
      fPresetEditionMode != pemNext)
    return false;
  TobPreset *next = screen->GetNextPreset();
  if (!next || (ElementType != aetBackgroundLive && ElementType != aetPip))
    return false;
  const TobElementList *list = next->GetElementList(TVEKElementType(ElementType));
  const TobElement *element = Element >= 0 && Element < list->Count() ? list->GetItem(Element) : nullptr;
  IMultiDriver *devices = screen->GetIMultiDriver();
  if (!element || element->sourceIndex < 0 || !devices)
    return false;
  Source = element->sourceIndex;
  devices->FilterDeviceBySource(Source);
  // An analog computer input: analog, and not a video input.
  return devices->CheckDevicesSourceIsAnalogic(true, Source) && !devices->CheckDevicesSourceIsVideo(true, Source);
}

void TShowRoot::SetAutoCadSourceFromExternal(int32_t Screen, int32_t ElementType, int32_t Element) {
  int32_t source = -1;
  if (!CheckAutoCadSource(Screen, ElementType, Element, source)) {
    EchoServerVar(asvPRESET_AUTOCAD_SOURCE, {Screen, ElementType, Element});
    return;
  }
  // The dialog's loop must not run inside the server's reception, whose parse the text arriving meanwhile
  // would re-enter: it starts once the reception has returned.
  QMetaObject::invokeMethod(
      this, [this, Screen, ElementType, Element] { RunAutoCadSource(Screen, ElementType, Element); },
      Qt::QueuedConnection);
}

void TShowRoot::RunAutoCadSource(int32_t Screen, int32_t ElementType, int32_t Element) {
  const TIndexList at{Screen, ElementType, Element};
  int32_t source = -1;
  // Anything may have changed since the write was taken.
  if (!AcceptsRemote() || !CheckAutoCadSource(Screen, ElementType, Element, source)) {
    EchoServerVar(asvPRESET_AUTOCAD_SOURCE, at);
    return;
  }
  TobForm *dialog = ProgramDialog("LiveImageSettings");
  auto *target = dynamic_cast<ILiveImageSettingsTarget *>(dialog);
  QPointer<TShowRoot> self(this);
  {
    TBusyGuard busy(this);
    // The peer's variable holds 1 for as long as the dialog runs and returns to 0 once it has
    // closed.
    SetServerVar(asvPRESET_AUTOCAD_SOURCE, 1, at);
    TobScreenList *screens = Screens();
    // The write may name another screen than the current one, so the list is switched for the
    // dialog and put back afterwards.
    const int32_t remembered = screens->ItemIndex();
    screens->SetItemIndex(Screen);
    target->SetCurrentSourceIndex(source);
    target->SetEnableKeyingChange(false);
    target->SetRequest(lisrAutoCentering);
    dialog->ShowModal();
    // The modal loop handles events, and this form may be deleted by one of them. The pointer then
    // reads null, and the restoring steps below are skipped.
    if (!self)
      return;
    // Fetched again, as the show and its list may be gone after the dialog.
    if (TobScreenList *after = Screens())
      after->SetItemIndex(remembered);
    SetServerVar(asvPRESET_AUTOCAD_SOURCE, 0, at);
  }
  UpdateDisplay();
}

// TakeScreens merely refreshes the display when no screen is selected, so the selection is tested
// here first to give the peer its echo.
void TShowRoot::SetTakeFromExternal() {
  TobScreenList *screens = Screens();
  if (screens && screens->CheckStageSelected() > 0)
    TakeScreens(false);
  else
    EchoServerVar(asvTAKE);
}

void TShowRoot::WaitForScreen(TobScreen *Screen) {
  if (!Screen || !Screen->Initialized())
    return;
  TobMsgBox splash(Host(), Hub());
  splash.ShowSplash(QStringLiteral("One moment please..."), amtInformation, {});
  {
    // While this guard lives, the joystick and T-bar handlers return early on Busy(), which is why
    // the deflections have to be read again below.
    TBusyGuard busy(this);
    Screen->WaitDevices(10000);
    if (TobCoreVars *hub = Hub(); hub && hub->Keyboard()) {
      // The deflections and keys that came during the wait were not handled: read the first again,
      // drop the others.
      fJoystick.Refresh(hub->Keyboard());
      hub->Keyboard()->SetFlushEventRequest(true);
    }
  }
  splash.CloseSplash();
}
