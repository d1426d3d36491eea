// The show root screen's console keys: the re-posting of console events, the press rules and the
// selections of screens, pages and sources that the keys make.
#include "shell/ShowRoot.h"

#include <QPointer>

#include "core/CoreVars.h"
#include "core/Show.h"
#include "links/KeyboardDriverHard.h"
#include "model/ScreenList.h"
#include "shell/Main.h"
#include "shell/MsgBox.h"
#include "shell/ScreenHost.h"
#include "shell/Status.h"

// Flattens each event into a message number and two integers, so nothing refers to Event once the
// call has returned.
void TShowRoot::OnKeyboardEvent(void *Sender, const TKeyboardEvent &Event) {
  // While the bot runs the base form does not get the event, but it is still posted below for this
  // screen.
  if (!BotRunning())
    TobForm::OnKeyboardEvent(Sender, Event);
  // A form shown over this one takes the keys: unless this screen is the active form, the event
  // ends here.
  if (!Host() || Host()->ActiveForm() != this)
    return;
  int32_t msg = 0, wParam = 0, lParam = 0;
  // The casts below are unchecked, so EventType must name the concrete class of the event.
  switch (Event.EventType) {
  case evKey: {
    const auto &e = static_cast<const TKeyboardEventKey &>(Event);
    msg = cmKeyboard, wParam = e.KeyNumber, lParam = e.KeyState;
    break;
  }
  case evTBar:
    msg = cmTBar, lParam = static_cast<const TKeyboardEventTBar &>(Event).Position;
    break;
  case evJoystickPos: {
    const auto &e = static_cast<const TKeyboardEventJoystickPos &>(Event);
    msg = cmJoyPos, wParam = e.AxisNumber, lParam = e.Delta;
    break;
  }
  case evJoystickBtn:
    msg = cmJoyBtn, lParam = static_cast<const TKeyboardEventJoystickBtn &>(Event).State;
    break;
  case evCoder: {
    const auto &e = static_cast<const TKeyboardEventCoder &>(Event);
    msg = cmCoder, wParam = e.CoderNumber, lParam = e.Delta;
    break;
  }
  }
  // Handled from the message loop, after the dispatcher's call returned, by the main window's filter.
  PostConsoleMessage(msg, wParam, lParam);
}

void TShowRoot::SetKeyLight(int32_t Key, const TKeyLight &Light) { fLightSink->SetKeyLight(Key, Light, false); }

// Applies the press rules before the key map acts: an ordinary key acts on its release, a press
// key on its press, a long-press key when the long press is reported, and a confirmed key on its
// second release. Keys are dropped outside a running show, while a question holds the screen busy,
// and during a take.
void TShowRoot::MessageKeyboardEvent(int32_t Key, int32_t State) {
  if (!Show() || !fInShow || Busy() || CheckTakeRunning())
    return;
  if (Key < 0 || Key >= KeyboardKeyCount || State < ksReleased || State > ksPressedLong)
    return;
  // Lights double as permissions: a key that the light planner has set to Off does nothing here,
  // whatever row it has.
  if (!fLightSink->CheckKeyLightOn(Key))
    return;
  switch (State) {
  case ksReleased:
    if (TShowRootKeyMap::IsConfirmKey(Key)) {
      // The first release only records the request. CLEAR ALL followed by CLEAR PIPS clears
      // nothing: the second key takes over the request and waits for its own second release.
      if (Key != fKeyConfirmRequest) {
        SetKeyConfirmRequest(Key);
        return;
      }
      // Cleared before acting, so that the next release of the same key asks again.
      SetKeyConfirmRequest(-1);
      fKeyMap.Act(Key, false, false);
      return;
    }
    // The take keys have already acted on the press; letting the release through would act a
    // second time.
    if (Key >= kkTransitionTakeTBar && Key <= kkTransitionTake)
      return;
    // Any other key cancels a waiting confirmation, so a clear cannot be confirmed after unrelated
    // work in between.
    SetKeyConfirmRequest(-1);
    fKeyMap.Act(Key, false, false);
    return;
  case ksPressedShort:
    SetKeyLight(Key, keylights::Pressed);
    if (!TShowRootKeyMap::IsPressKey(Key))
      return;
    SetKeyConfirmRequest(-1);
    fKeyMap.Act(Key, true, false);
    return;
  case ksPressedLong:
    // For other keys the long press is ignored and the release still acts as a short press.
    if (!TShowRootKeyMap::IsLongPressKey(Key))
      return;
    SetKeyConfirmRequest(-1);
    // The flush is asked for before Act, because a long press on a source key opens a question
    // with its own loop, and the release may arrive while that is open.
    if (TobCoreVars *hub = Hub(); hub && hub->Keyboard())
      hub->Keyboard()->SetKeyFlushNextEvent(Key);
    fKeyMap.Act(Key, false, true);
    return;
  }
}

// Key -1 means no request. The key that was waiting goes back to GreenBlink, the light the planner
// gives a usable confirmed key, since its press had changed it to Pressed.
void TShowRoot::SetKeyConfirmRequest(int32_t Key) {
  if (fKeyConfirmRequest != -1)
    SetKeyLight(fKeyConfirmRequest, keylights::GreenBlink);
  fKeyConfirmRequest = Key;
  const QString text = TShowRootKeyMap::ConfirmText(Key);
  if (!text.isEmpty())
    fStatus->AddMessage(text, sdtWarning);
}

void TShowRoot::MessageJoyBtnEvent(int32_t) {}

void TShowRoot::MessageCoderEvent(int32_t, int32_t) {}

void TShowRoot::SelectScreen(int32_t Index, bool Exclusive) {
  TobScreenList *screens = Screens();
  if (!screens || Index < 0 || Index >= screens->Count())
    return;
  if (Exclusive) {
    // The exclusive choice visits all the slots, so screens selected earlier are dropped and only
    // Index stays selected.
    for (int i = 0; i < ScreenCount; ++i)
      if (TobScreen *s = screens->GetItem(i))
        s->SetStageSelected(i == Index);
  } else {
    TobScreen *s = screens->GetItem(Index);
    // Compared with ItemIndex before SetItemIndex below moves it; the other way round each press
    // would toggle. Pressing screen 2 while 1 is current selects 2 and makes it current; pressing
    // 2 again unselects it, though it stays current.
    s->SetStageSelected(Index == screens->ItemIndex() ? !s->StageSelected() : true);
  }
  screens->SetItemIndex(Index);
  UpdateDisplay();
}

void TShowRoot::SelectPageIndex(int32_t Index) {
  switch (fPageSelectionMode) {
  case psmNone:
    return;
  case psmPresetMemory:
    // A page beyond maxPage leaves the present page as it is.
    if (Index >= 0 && Index < fPresetMemoryPageManager.maxPage)
      fPresetMemoryPageManager.currentPageIndex = Index;
    UpdateDisplay();
    return;
  case psmSourceMain:
  case psmSourcePreview: {
    TobScreen *screen = CurrentScreen();
    TobPreset *next = screen ? screen->GetNextPreset() : nullptr;
    if (fPresetEditionMode != pemNext || !next)
      return;
    // The type comes from the next preset's selection for both source rows, so the main row pages
    // through the same kind of source as the preview row. PIPs and live backgrounds share the live
    // sources.
    const TVEKElementType type = next->SelectedElementType();
    const TVEKSourceType t =
        type == aetBackgroundFrame ? astFrame : type == aetLogo ? astLogo : astLive;
    TVEKPageManager &pm =
        screen->presetSourcePageManager[fPageSelectionMode == psmSourceMain ? aptCurrent : aptNext][t];
    if (Index >= 0 && Index < pm.maxPage)
      pm.currentPageIndex = Index;
    UpdateDisplay();
    return;
  }
  }
}

void TShowRoot::SelectSource(int32_t Index, bool Long) {
  TobScreen *screen = CurrentScreen();
  if (!screen)
    return;
  TobPreset *next = screen->GetNextPreset();
  TobElement *element = next ? next->GetSelectedElement() : nullptr;
  if (fPresetEditionMode != pemNext || !element) {
    UpdateDisplay();
    return;
  }
  const TVEKSourceType t = screen->GetElementSourceType(element);
  const TVEKPageManager &pm = screen->presetSourcePageManager[aptNext][t];
  // With 8 items a page, key index 3 on page index 1 gives source 3 + 1 * 8 = 11.
  const int32_t s = Index + pm.currentPageIndex * pm.maxPageItem;
  // A long press has a meaning of its own for live sources only; on a frame or logo it selects
  // like a short press.
  if (!(Long && t == astLive)) {
    screen->SetCurrentElementSelectionSourceIndex(s);
    screen->SetPresetAudioSource(aptNext);
    UpdateDisplay();
    return;
  }
  // The question runs an event loop in which this form may be destroyed; the guarded pointer then
  // turns null.
  QPointer<TShowRoot> self(this);
  int32_t answer = mrNo;
  {
    // The question's own loop must not let the show's timers and keys act meanwhile.
    TBusyGuard busy(this);
    TobMsgBox box(Host(), Hub());
    // Lets the source key that opened the question answer it too, as the message tells the
    // operator.
    box.keyExtraValidator = kkSourcePreview1 + Index;
    SetKeyConfirmRequest(-1);
    fStatus->AddMessage(QStringLiteral("MULTI SELECT - Press again (or OK) to confirm"), sdtWarning);
    answer = box.ShowDialog(QStringLiteral("It will clear PIPs and switch the Background Live\r\non all selected screens. ") +
                                QStringLiteral("Are you sure ?"),
                            amtQuestion, {amcYes, amcNo});
  }
  if (!self)
    return;
  TobScreenList *screens = Screens();
  if (answer == mrYes && screens) {
    for (int i = 0; i < ScreenCount; ++i) {
      TobScreen *target = screens->GetItem(i);
      // Only stage-selected screens with a next preset take part; for the others preset is null
      // and the loop moves on.
      TobPreset *preset = target && target->StageSelected() ? target->GetNextPreset() : nullptr;
      TobSource *source = preset ? target->liveSources()->GetItem(s) : nullptr;
      // Tested before the PIPs are cleared, so a screen where source s is absent or disabled keeps
      // its preset as it was.
      if (!source || !source->Enabled())
        continue;
      preset->ClearElements(aetPip);
      preset->SetSelectedElementType(aetBackgroundLive);
      TobElementList *lives = preset->BackgroundLiveList();
      // Bounded by both counts: three live elements on a screen with two displays get two
      // assignments.
      for (int d = 0; d < lives->Count() && d < target->GetDisplayCount(); ++d)
        target->SetPresetElementSourceIndex(aptNext, lives->GetItem(d), s);
      target->SetPresetAudioSource(aptNext);
      // The removed windows reach the switchers also where the source was refused.
      target->UpdatePresetOnDevices(aptNext);
    }
  }
  UpdateDisplay();
}
