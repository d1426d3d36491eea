// The take engine: a state machine that moves the preview to the main stage on the screen's switchers,
// re-entered from the timer tick and the T-bar. Each pass runs states until it has to wait for the
// switchers, records the wait and its deadline in the take manager, and returns; nothing else survives
// from one pass to the next.
#include "model/Screen.h"

#include "links/MultiDriverFactory.h"

#include <algorithm>

#include "platform/Clock.h"

namespace {

// Deadlines of the waits, in ms.
constexpr uint32_t kCopyWaitMs = 2500;
// Used twice in a take: until the switchers accept one, and until they report that it has started.
constexpr uint32_t kTakeWaitMs = 10000;
// Has to outlast the whole transition, since the pass is resumed on expiry even if the switchers
// are still running.
constexpr uint32_t kTakeEndWaitMs = 26000;
constexpr uint32_t kTBarEndWaitMs = 2500;

constexpr int32_t kMain = aptCurrent;
constexpr int32_t kPreview = aptNext;

} // namespace

// Called to start a take and again to resume it, so the engine is chosen anew on each pass from
// the type and the device count. Ryn2 and Kaleon have a separate engine for two devices or more.
void TobScreen::Take() {
  const bool multi = GetNbDevices() >= 2;
  switch (fSType) {
  case astRyn2:
    return multi ? Ryn2MultiTake() : Ryn2SimpleTake();
  case astLirat:
    return LiratSimpleTake();
  case astDorvik:
    return DorvikSimpleTake();
  case astFennik:
    return FennikSimpleTake();
  case astTavrin:
    return TavrinSimpleTake();
  case astHolbrant:
    return HolbrantSimpleTake();
  case astWendrel:
    return WendrelSimpleTake();
  case astKaleon:
    return multi ? KaleonMultiTake() : KaleonSimpleTake();
  }
}

// The simple engines differ only in their log source and in what ends a take and a T-bar move.
void TobScreen::Ryn2SimpleTake() {
  // Ryn2 regards a take as over when the switchers can accept another one, and a T-bar move when
  // the bar stops running. The other simple engines wait for the take to end in both cases.
  RunTakePass({TTakeEngine::Simple, "Ryn2SimpleTake", atwsTakeAvailable, atwsTBarEnded});
}
void TobScreen::LiratSimpleTake() {
  RunTakePass({TTakeEngine::Simple, "LiratSimpleTake", atwsTakeEnded, atwsTakeEnded});
}
void TobScreen::DorvikSimpleTake() {
  RunTakePass({TTakeEngine::Simple, "DorvikSimpleTake", atwsTakeEnded, atwsTakeEnded});
}
void TobScreen::FennikSimpleTake() {
  RunTakePass({TTakeEngine::Simple, "FennikSimpleTake", atwsTakeEnded, atwsTakeEnded});
}
void TobScreen::TavrinSimpleTake() {
  RunTakePass({TTakeEngine::Simple, "TavrinSimpleTake", atwsTakeEnded, atwsTakeEnded});
}
void TobScreen::HolbrantSimpleTake() {
  RunTakePass({TTakeEngine::Simple, "HolbrantSimpleTake", atwsTakeEnded, atwsTakeEnded});
}
void TobScreen::WendrelSimpleTake() {
  RunTakePass({TTakeEngine::Simple, "WendrelSimpleTake", atwsTakeEnded, atwsTakeEnded});
}
void TobScreen::KaleonSimpleTake() {
  RunTakePass({TTakeEngine::Simple, "KaleonSimpleTake", atwsTakeEnded, atwsTakeEnded});
}

void TobScreen::RunTakePass(TTakePass Pass) {
  const QString source = QLatin1String(Pass.Source);
  Log(source, QStringLiteral("Begin"));
  TVEKTakeManager &m = fTakeManager;
  for (;;) {
    TTakeStep step;
    // A pending sub-state runs before the main state. A main state can therefore set its successor
    // and a sub-state together, and the successor starts only once the sub-state chain is back to
    // idle.
    if (m.SubState != atssIdle) {
      Log(source, QStringLiteral("SubState -> ") + VEKName(m.SubState));
      step = TakeSubState(Pass);
    } else {
      Log(source, QStringLiteral("MainState -> ") + VEKName(m.MainState));
      // Initialize and End are handled before the preset test. If End came after it, a screen
      // without a next preset would set End again and again and the loop would not finish.
      if (m.MainState == atmsInitialize) {
        step = TakeInitialize(Pass);
      } else if (m.MainState == atmsEnd) {
        step = TakeEnd(Pass);
      } else if (!fInitialized || !GetNextPreset()) {
        m.MainState = atmsEnd;
        step = TTakeStep::GoOn;
      } else {
        switch (Pass.Engine) {
        case TTakeEngine::Simple:
          step = SimpleTakeState(Pass);
          break;
        case TTakeEngine::KaleonMulti:
          step = KaleonMultiTakeState(Pass);
          break;
        case TTakeEngine::Ryn2Multi:
          step = Ryn2MultiTakeState(Pass);
          break;
        }
      }
    }
    // Ended leaves without this line, as TakeEnd has already written its own.
    if (step == TTakeStep::Return)
      Log(source, QStringLiteral("End"));
    if (step != TTakeStep::GoOn)
      return;
  }
}

void TobScreen::SetTakeWait(TVEKTakeWaitState State, uint32_t Ms) {
  // Replaces any earlier wait. The deadline is an absolute tick count, which OnTimerUpdate
  // compares with the clock.
  fTakeManager.WaitingState = State;
  fTakeManager.WaitingTimeOut = platform::TickCount() + Ms;
}

TobScreen::TTakeStep TobScreen::TakeSubState(TTakePass &Pass) {
  TVEKTakeManager &m = fTakeManager;
  IMultiDriver &D = Devices();
  // Each waiting step does its work, names the sub-state to resume in and records what to wait
  // for. A copy takes two steps, one until it is seen running and one until it has stopped; going
  // back to idle hands control to MainState.
  switch (m.SubState) {
  case atssWaitPresetCopyStart:
    m.SubState = atssWaitPresetCopyEnd;
    SetTakeWait(atwsPresetCopyStarted, kCopyWaitMs);
    break;
  case atssWaitPresetCopyEnd:
    m.SubState = atssIdle;
    SetTakeWait(atwsPresetCopyEnded, kCopyWaitMs);
    break;
  case atssWaitLayerCopyStart:
    m.SubState = atssWaitLayerCopyEnd;
    SetTakeWait(atwsLayerCopyStarted, kCopyWaitMs);
    break;
  case atssWaitLayerCopyEnd:
    m.SubState = atssIdle;
    SetTakeWait(atwsLayerCopyEnded, kCopyWaitMs);
    break;
  case atssWaitTakeReady:
    // The cut has to be set on both stages before the take is sent two steps later.
    if (m.forceCut) {
      D.SetDevicesPresetForceCut(false, kMain);
      D.SetDevicesPresetForceCut(false, kPreview);
    }
    // The Ryn2 wall stops updating its presets before any take is sent.
    if (Pass.Engine == TTakeEngine::Ryn2Multi)
      D.SetDevicesPresetsUpdating(false, false);
    m.SubState = atssWaitTakeStart;
    SetTakeWait(atwsTakeAvailable, kTakeWaitMs);
    break;
  case atssWaitTakeStart:
    // The wait is armed before the take goes out. OnTimerUpdate regards the take as started once
    // CheckDevicesWaiting turns false.
    D.SetDevicesWaiting(false, dwTakeStarted);
    D.SetDevicesTake(false);
    m.SubState = atssWaitTakeEnd;
    SetTakeWait(atwsTakeStarted, kTakeWaitMs);
    break;
  case atssWaitTakeEnd:
    m.SubState = atssIdle;
    SetTakeWait(Pass.TakeEndWait, kTakeEndWaitMs);
    break;
  // The start and active areas keep this sub-state and record no wait, so further passes come from
  // the T-bar. Only the end area goes back to idle, with a wait for the switchers to finish the
  // move.
  case atssWaitTBar:
    switch (m.TBarMainState) {
    case atbmsNeutralStartArea:
      D.SetDevicesTBarStartPosition(false);
      D.SetDevicesTBarPosition(false, m.TBarPosition);
      break;
    case atbmsActiveArea:
      D.SetDevicesTBarPosition(false, m.TBarPosition);
      break;
    case atbmsNeutralEndArea:
      m.SubState = atssIdle;
      SetTakeWait(Pass.TBarEndWait, kTBarEndWaitMs);
      D.SetDevicesTBarPosition(false, m.TBarPosition);
      break;
    case atbmsIdle:
      break;
    }
    break;
  case atssIdle:
    break;
  }
  return TTakeStep::Return;
}

TobScreen::TTakeStep TobScreen::TakeInitialize(TTakePass &Pass) {
  TVEKTakeManager &m = fTakeManager;
  m.Canceled = false;
  // Set before the event, so that a handler finds the take already running.
  m.Running = true;
  if (OnTakeEvent)
    OnTakeEvent(this);
  if (!fInitialized || !GetNextPreset()) {
    // Its switchers filter every write, so the end must not rotate what they never showed.
    m.Canceled = true;
    m.SubState = atssIdle;
    m.MainState = atmsEnd;
    m.WaitingState = atwsNone;
    m.WaitingTimeOut = 0;
    // Running stays true here. The next OnTimerUpdate finds End, idle and no wait and calls Take,
    // and TakeEnd then resets the manager without copying assignments or swapping presets.
    return TTakeStep::Ended;
  }
  const QString source = QLatin1String(Pass.Source);
  Log(source, GetInputsInfo(aptCurrent));
  Log(source, GetInputsInfo(aptNext));
  bool sequenced = false;
  TVEKTakeMainState first = atmsReloadMain;
  switch (Pass.Engine) {
  case TTakeEngine::Simple:
    sequenced = CheckSimpleTakeSequenced();
    break;
  case TTakeEngine::KaleonMulti:
    sequenced = CheckKaleonMultiTakeSequenced();
    break;
  case TTakeEngine::Ryn2Multi:
    sequenced = CheckRyn2MultiTakeSequenced();
    first = atmsReorderMain;
    break;
  }
  if (!sequenced) {
    // One transition is enough, so the pass goes straight to the take or follows the T-bar.
    // MainState is already End, which makes the presets change over once that transition is
    // finished.
    m.SubState = m.TBarActivated ? atssWaitTBar : atssWaitTakeReady;
    m.MainState = atmsEnd;
    return TTakeStep::GoOn;
  }
  m.SubState = atssIdle;
  m.MainState = first;
  // A sequenced take changes the stages, so it first waits until the switchers can accept a take.
  // The engine's first main state runs on the pass after that.
  SetTakeWait(atwsTakeAvailable, kTakeWaitMs);
  return TTakeStep::Return;
}

TobScreen::TTakeStep TobScreen::TakeEnd(TTakePass &Pass) {
  // A copy, not a reference: the flags tested below keep their values from entry whatever the
  // calls in between do to the manager.
  const TVEKTakeManager m = fTakeManager;
  if (!m.Canceled) {
    fInputs->CopySourcesAssignment(aptNext, aptCurrent);
    Devices().SetDevicesCopyPresetElementsAssignment(false, kPreview, kMain);
    if (m.updatePrevious) {
      // Take previous P, current A and next B. With presetToggle, previous becomes a copy of A,
      // then A and B change places and A is loaded as the new preview. Without it, P and A change
      // places and P is overwritten from B, so current and next both hold B's content.
      if (m.presetToggle) {
        if (TobPreset *previous = GetPreviousPreset())
          previous->CopyFrom(GetCurrentPreset(), false, true);
        SwapPresets(aptNext, aptCurrent);
        UpdatePresetOnDevices(aptNext);
      } else {
        SwapPresets(aptPrevious, aptCurrent);
        if (TobPreset *current = GetCurrentPreset())
          current->CopyFrom(GetNextPreset(), false, true);
      }
    }
  }
  // Comes before the events, so their handlers see a manager that has been reset.
  ResetTakeManager();
  Log(QLatin1String(Pass.Source), QStringLiteral("End"));
  if (OnTakeEvent)
    OnTakeEvent(this);
  if (OnTakeEnd)
    OnTakeEnd(this);
  return TTakeStep::Ended;
}

// --- Steps the engines share

void TobScreen::RouteNextSources(TVEKElementType Type) {
  TobPreset *next = GetNextPreset();
  if (!next)
    return;
  const TobElementList &list = *next->GetElementList(Type);
  TVEKTakeManager &m = fTakeManager;
  for (int i = 0; i < list.Count(); ++i) {
    const uint32_t settle = SetNextSource(list.GetItem(i)->sourceIndex);
    if (settle == 0)
      continue;
    m.WaitingState = atwsSwitchMatrix;
    // The latest deadline wins, across elements and across the calls for backgrounds and windows.
    // If a background sets 1500 and a window then needs 200 ms at tick 1010, the result stays 1500
    // rather than 1210. This relies on the deadline having been cleared before the pass.
    m.WaitingTimeOut = std::max(m.WaitingTimeOut, platform::TickCount() + settle);
  }
}

void TobScreen::UpdateNextElementsOnDevices(TVEKElementType Type) {
  TobPreset *next = GetNextPreset();
  if (!next)
    return;
  const TobElementList &list = *next->GetElementList(Type);
  for (int i = 0; i < list.Count(); ++i)
    UpdateElementOnDevices(aptNext, list.GetItem(i));
}

void TobScreen::UpdatePreviewSettingsOnDevices(bool KeyerShared) {
  UpdateDualHeadOnDevices(aptNext);
  // With a shared keyer, keying is switched off on the preview instead of being loaded from the
  // next preset. The simple engine passes false.
  if (KeyerShared)
    Devices().SetDevicesPresetKeyingEnable(false, kPreview, false);
  else
    UpdateKeyingOnDevices(aptNext);
  UpdateAudioOnDevices(aptNext);
  UpdateMaskOnDevices(aptNext);
}

void TobScreen::RemoveMainElement(const TobElement &Element, TVEKSourceType Kind) {
  IMultiDriver &D = Devices();
  // A negative layer means the device doesn't show the element on the main stage, so it gets no
  // reset.
  for (int d = 0, n = GetNbDevices(); d < n; ++d)
    if (D.GetDevicePresetElementLayer(d, kMain, Kind, Element.Id()) >= 0)
      D.SetDeviceResetPresetElementAssignment(d, kMain, Kind, Element.Id());
}

// --- The simple engine's main states

TobScreen::TTakeStep TobScreen::SimpleTakeState(TTakePass &Pass) {
  // Reached for sequenced takes, which need two transitions. The first removes the sources that
  // change input, the routers are switched while those are out of the picture, and the second
  // brings in the next preset. Each state names its successor before the pass goes on.
  TVEKTakeManager &m = fTakeManager;
  IMultiDriver &D = Devices();
  const QString source = QLatin1String(Pass.Source);
  // Takes out of the main stage the elements whose input carries another source next.
  auto removeMoving = [&](const TobElementList &List, bool SkipNone, const QString &Line, bool WithId) {
    for (int i = 0; i < List.Count(); ++i) {
      const TobElement &e = *List.GetItem(i);
      if ((SkipNone && e.sourceIndex == -1) || !SourceMovesOnTake(e.sourceIndex))
        continue;
      Log(source, WithId ? Line.arg(e.Id()) : Line);
      RemoveMainElement(e, astLive);
    }
  };
  switch (m.MainState) {
  case atmsReloadMain:
    D.SetDevicesPresetCopy(false, kMain, kPreview);
    // The copy runs on the switchers, so both copy sub-states must pass before the windows are
    // touched.
    m.SubState = atssWaitPresetCopyStart;
    m.MainState = atmsPIPTransitionOut;
    return TTakeStep::GoOn;
  case atmsPIPTransitionOut:
    m.SubState = atssIdle;
    m.MainState = atmsBGLiveTransitionOut;
    if (m.forceCut)
      D.SetDevicesPresetForceCut(false, kMain);
    if (TobPreset *current = GetCurrentPreset())
      removeMoving(*current->PIPList(), false, QStringLiteral("atmsPIPTransitionOut: Removing PIP%1 - Matrix Switch"),
                   true);
    return TTakeStep::GoOn;
  case atmsBGLiveTransitionOut:
    // This starts the first of the two takes. BGLiveSwitchMatrix is entered only after it has
    // ended or timed out, so the routers don't switch under a picture that is still showing.
    m.SubState = atssWaitTakeReady;
    m.MainState = atmsBGLiveSwitchMatrix;
    if (TobPreset *current = GetCurrentPreset())
      removeMoving(*current->BackgroundLiveList(), true,
                   QStringLiteral("atmsBGLiveTransitionOut: Removing BGLive - Matrix Switch"), false);
    D.SetDevicesPresetLayerTypeEmpty(false, astLive, kMain, kPreview);
    return TTakeStep::GoOn;
  case atmsBGLiveSwitchMatrix:
    m.SubState = atssIdle;
    m.MainState = atmsPIPSwitchMatrix;
    UpdatePreviewSettingsOnDevices(false);
    // GoOn is returned even if a settle time was recorded, so that the windows are routed in the
    // same pass and all routers share one wait.
    RouteNextSources(aetBackgroundLive);
    return TTakeStep::GoOn;
  case atmsPIPSwitchMatrix:
    m.SubState = atssIdle;
    m.MainState = atmsBGFrameSwapTransitionIn;
    RouteNextSources(aetPip);
    // Returns only if a router needs time to settle; otherwise the loading starts in this same
    // pass.
    return m.WaitingState != atwsNone ? TTakeStep::Return : TTakeStep::GoOn;
  case atmsBGFrameSwapTransitionIn:
    m.SubState = atssIdle;
    m.MainState = atmsBGLiveSwapTransitionIn;
    // The preview is emptied before the next preset is loaded, one element type per state: frames,
    // live backgrounds, windows, then logos.
    D.SetDevicesPresetEmpty(false, kPreview, kPreview);
    UpdateNextElementsOnDevices(aetBackgroundFrame);
    return TTakeStep::GoOn;
  case atmsBGLiveSwapTransitionIn:
    m.SubState = atssIdle;
    m.MainState = atmsPIPSwapTransitionIn;
    UpdateNextElementsOnDevices(aetBackgroundLive);
    return TTakeStep::GoOn;
  case atmsPIPSwapTransitionIn:
    m.SubState = atssIdle;
    m.MainState = atmsLogoSwapTransitionInWithPIP;
    UpdateNextElementsOnDevices(aetPip);
    return TTakeStep::GoOn;
  case atmsLogoSwapTransitionInWithPIP:
    // The second take, now with the next preset loaded. End follows it and changes the presets
    // over.
    m.SubState = atssWaitTakeReady;
    m.MainState = atmsEnd;
    UpdateNextElementsOnDevices(aetLogo);
    return TTakeStep::GoOn;
  default:
    // A state this engine never sets ends the take rather than loop.
    m.MainState = atmsEnd;
    return TTakeStep::GoOn;
  }
}

// --- The timer tick

void TobScreen::OnTimerUpdate() {
  TVEKTakeManager &m = fTakeManager;
  if (!m.Running)
    return;
  // A pass that left nothing to wait for and no T-bar to follow would never be resumed.
  const bool stranded = m.MainState == atmsEnd && m.SubState == atssIdle && m.WaitingState == atwsNone;
  // Forcing End with no sub-state makes Take go directly to TakeEnd, without another wait on the
  // switchers.
  if (GetNbDevices() <= 0 || !fInitialized || stranded) {
    m.SubState = atssIdle;
    m.MainState = atmsEnd;
    m.WaitingState = atwsNone;
    m.WaitingTimeOut = 0;
    Take();
    return;
  }
  IMultiDriver &D = Devices();
  // An expired wait resumes the take as if it had been met. For a router this is the normal way
  // on, since its deadline is the settle time; for the other waits it keeps a silent switcher from
  // blocking the take.
  if (m.WaitingState != atwsNone && m.WaitingTimeOut != 0 && platform::TickCount() > m.WaitingTimeOut) {
    Log(QStringLiteral("Take"), QStringLiteral("TimeOut : %1").arg(VEKName(m.WaitingState)));
    D.SetDevicesWaiting(false, dwNothing);
    m.WaitingState = atwsNone;
    m.WaitingTimeOut = 0;
    Take();
    // Take may have ended the whole sequence. If it hasn't, the wait it has just recorded is
    // checked within this same tick.
    if (!m.Running)
      return;
  }
  bool over = false;
  // Started and ended waits on a copy read the same device state with opposite sense.
  switch (m.WaitingState) {
  case atwsPresetCopyStarted:
    over = D.CheckDevicesPresetCopy(false);
    break;
  case atwsPresetCopyEnded:
    over = !D.CheckDevicesPresetCopy(false);
    break;
  case atwsLayerCopyStarted:
    over = D.CheckDevicesPresetLayerCopy(false);
    break;
  case atwsLayerCopyEnded:
    over = !D.CheckDevicesPresetLayerCopy(false);
    break;
  case atwsTakeAvailable:
    over = D.CheckDevicesTakeAvailable(false);
    break;
  case atwsTakeStarted:
    over = !D.CheckDevicesWaiting(false);
    break;
  case atwsTakeEnded:
    over = !D.CheckDevicesTakeRunning(false);
    break;
  case atwsTBarEnded:
    over = !D.CheckDevicesTBarRunning(false);
    break;
  case atwsNone:
  // No device can report that a router has settled, so this wait ends only through its deadline
  // above.
  case atwsSwitchMatrix:
    break;
  }
  if (!over)
    return;
  // Must be cleared before Take: RouteNextSources keeps the later of the old and new deadlines,
  // and the window routing state takes any leftover wait as a reason to return.
  m.WaitingState = atwsNone;
  m.WaitingTimeOut = 0;
  Take();
}
