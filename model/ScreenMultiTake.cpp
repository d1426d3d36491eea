// The take engines of a wall or multi-unit mixer of two or more switchers: window by window and
// switcher by switcher they decide which elements leave before the first take and which stay and fly,
// and keep the live layers each switcher needs within its scalers.
#include "model/Screen.h"

#include "links/MultiDriverFactory.h"

#include <algorithm>
#include <vector>

#include "links/IntegerList.h"

namespace {

constexpr int32_t kMain = aptCurrent;
constexpr int32_t kPreview = aptNext;

const TobElement *First(const TobPreset *Preset, TVEKElementType Type) {
  return Preset ? Preset->GetElementList(Type)->First() : nullptr;
}

int32_t FirstSource(const TobPreset *Preset, TVEKElementType Type) {
  const TobElement *e = First(Preset, Type);
  return e ? e->sourceIndex : -1;
}

} // namespace

void TobScreen::KaleonMultiTake() {
  RunTakePass({TTakeEngine::KaleonMulti, "KaleonMultiTake", atwsTakeEnded, atwsTakeEnded});
}

void TobScreen::Ryn2MultiTake() {
  RunTakePass({TTakeEngine::Ryn2Multi, "Ryn2MultiTake", atwsTakeAvailable, atwsTBarEnded});
}

// --- Windows that leave

QString TobScreen::PipRemovalReason(int Device, const TobElement &Pip, TTakeEngine Engine) {
  const TobElement *q = TakePartner(Device, astLive, Pip);
  if (!q)
    return QStringLiteral("empty or depth change in Next");
  if (!CheckSameDevicesConcernedByElements(&Pip, q))
    return QStringLiteral("different devices concerned");
  const int32_t s = Pip.sourceIndex;
  const bool sameSource = q->sourceIndex == s;
  if (Engine == TTakeEngine::KaleonMulti) {
    if (sameSource ? CheckKaleonElementsSequenced(&Pip, q) : CheckKaleonElementsDifferences(&Pip, q) > 0)
      return sameSource ? QStringLiteral("I believe I can't fly") : QStringLiteral("(element + source) <>");
    return {};
  }
  if (sameSource && CheckRyn2ElementsSequenced(&Pip, q))
    return QStringLiteral("I believe I can't fly");
  if (!sameSource && CheckRyn2ElementsDifferences(&Pip, q) >= 1)
    return QStringLiteral("(element + source) <>");
  if (SourceUsedOnDevice(Device, s, q))
    return QStringLiteral("source used by another layer on same device");
  if (sameSource)
    return {};
  if (SourceKeyedAwayOn(Device, s))
    return QStringLiteral("Keyer used by another layer on same device");
  const TElementTransition &in = q->transitionIn, &out = Pip.transitionOut;
  if (in.effect == aeteSlide && (out.effect != in.effect || out.direction != in.direction) &&
      !CheckAllDevicesConcernedByElement(&Pip))
    return QStringLiteral("avoid wrong CrossSlide effect");
  return {};
}

bool TobScreen::RemovePipsThatCannotFly(const char *Source, TTakeEngine Engine) {
  TobPreset *current = GetCurrentPreset();
  if (!current)
    return false;
  bool removed = false;
  const TobElementList &pips = *current->PIPList();
  for (int i = 0; i < pips.Count(); ++i) {
    const TobElement &p = *pips.GetItem(i);
    QString why;
    if (SourceMovesOnTake(p.sourceIndex))
      why = QStringLiteral("Matrix Switch");
    for (int d = 0, n = GetNbDevices(); d < n && why.isEmpty(); ++d)
      if (HasMainLayer(d, astLive, p))
        why = PipRemovalReason(d, p, Engine);
    if (why.isEmpty())
      continue;
    Log(QLatin1String(Source), QStringLiteral("atmsPIPTransitionOut: Removing PIP%1 - %2").arg(p.Id()).arg(why));
    RemoveMainElement(p, astLive);
    removed = true;
  }
  return removed | ApplyScalerBudget(Source);
}

bool TobScreen::ApplyScalerBudget(const char *Source) {
  TobPreset *current = GetCurrentPreset();
  TobPreset *next = GetNextPreset();
  if (!current)
    return false;
  IMultiDriver &D = Devices();
  const int32_t n = GetNbDevices();
  // Per switcher, the windows that may leave (those whose partner shows another source first) and the
  // live layers the picture needs.
  std::vector<TIntegerList> candidates(size_t(std::max(n, 0)), TIntegerList(false, false));
  std::vector<int32_t> needed(size_t(std::max(n, 0)), 0);
  const TobElement *live = First(current, aetBackgroundLive);
  const TobElement *nextLive = First(next, aetBackgroundLive);
  const TobElementList &pips = *current->PIPList();
  for (int i = 0; i < n; ++i) {
    TIntegerList &L = candidates[size_t(i)];
    int32_t &count = needed[size_t(i)];
    if (live && HasMainLayer(i, astLive, *live))
      ++count;
    for (int k = pips.Count() - 1; k >= 0; --k) {
      const TobElement &p = *pips.GetItem(k);
      if (!HasMainLayer(i, astLive, p))
        continue;
      ++count;
      if (const TobElement *q = TakePartner(i, astLive, p)) {
        if (q->sourceIndex == p.sourceIndex)
          L.Add(p.Id());
        else
          L.Insert(0, p.Id());
      }
    }
    if (nextLive && D.GetDevicePresetElementLayer(i, kPreview, astLive, nextLive->Id()) >= 0 &&
        nextLive->sourceIndex != (live ? live->sourceIndex : -1))
      ++count;
    const TobElementList *nextPips = next ? next->PIPList() : nullptr;
    for (int k = 0; nextPips && k < nextPips->Count(); ++k) {
      const TobElement &q = *nextPips->GetItem(k);
      const int32_t layer = D.GetDevicePresetElementLayer(i, kPreview, astLive, q.Id());
      if (layer < 0)
        continue;
      const int32_t id = D.GetDevicePresetLayerElement(i, kMain, astLive, layer);
      const TobElement *was = id == -1 ? nullptr : current->GetElementById(id);
      if (id == -1 || (was && was->sourceIndex != q.sourceIndex))
        ++count;
    }
  }
  const int32_t scalers = D.GetMaxScalers(fScreenMode);
  bool removed = false;
  for (int i = 0; i < n; ++i) {
    TIntegerList &L = candidates[size_t(i)];
    while (L.Count() > 0 && scalers < needed[size_t(i)]) {
      const int32_t g = L.GetItem(0);
      for (int j = 0; j < n; ++j) {
        if (D.GetDevicePresetElementLayer(j, kMain, astLive, g) < 0)
          continue;
        candidates[size_t(j)].Delete(g);
        --needed[size_t(j)];
        D.SetDeviceResetPresetElementAssignment(j, kMain, astLive, g);
      }
      // Whatever the switchers answer, g leaves this switcher's list, so the loop ends.
      L.Delete(g);
      Log(QLatin1String(Source), QStringLiteral("atmsPIPTransitionOut: Removing PIP%1 - not enough scaler").arg(g));
      removed = true;
    }
  }
  return removed;
}

// --- Backgrounds

TobScreen::TTakeStep TobScreen::RouteNextLiveBackground() {
  const uint32_t settle = SetNextSource(FirstSource(GetNextPreset(), aetBackgroundLive));
  if (settle == 0)
    return TTakeStep::GoOn;
  SetTakeWait(atwsSwitchMatrix, settle);
  return TTakeStep::Return;
}

bool TobScreen::SwapInBackground(const TTakePass &Pass, TVEKElementType Type, const char *State, const char *Kind) {
  TobPreset *next = GetNextPreset();
  const int32_t n = FirstSource(next, Type);
  const int32_t c = FirstSource(GetCurrentPreset(), Type);
  if (n == -1 || c == n)
    return false;
  UpdateElementOnDevices(aptNext, First(next, Type));
  Log(QLatin1String(Pass.Source), QStringLiteral("%1: %2 - %3")
                                      .arg(QLatin1String(State), QLatin1String(Kind),
                                           c == -1 ? QStringLiteral("Transition In") : QStringLiteral("Swap")));
  return true;
}

// --- Kaleon

TobScreen::TTakeStep TobScreen::KaleonMultiTakeState(TTakePass &Pass) {
  TVEKTakeManager &m = fTakeManager;
  IMultiDriver &D = Devices();
  const QString source = QLatin1String(Pass.Source);
  TobPreset *current = GetCurrentPreset();
  TobPreset *next = GetNextPreset();
  switch (m.MainState) {
  case atmsReloadMain:
    return SimpleTakeState(Pass);
  case atmsPIPTransitionOut:
    m.SubState = atssIdle;
    m.MainState = atmsBGLiveTransitionOut;
    if (m.forceCut)
      D.SetDevicesPresetForceCut(false, kMain);
    RemovePipsThatCannotFly(Pass.Source, Pass.Engine);
    return TTakeStep::GoOn;
  case atmsBGLiveTransitionOut: {
    m.SubState = atssWaitTakeReady;
    m.MainState = atmsBGLiveSwitchMatrix;
    const TobElement *live = First(current, aetBackgroundLive);
    if (live && live->sourceIndex != -1) {
      QString line;
      if (FirstSource(next, aetBackgroundLive) == -1)
        line = QStringLiteral("atmsBGLiveTransitionOut: BGLive - Transition Out");
      else if (SourceMovesOnTake(live->sourceIndex))
        line = QStringLiteral("atmsBGLiveTransitionOut: Removing BGLive - Matrix Switch");
      if (!line.isEmpty()) {
        Log(source, line);
        RemoveMainElement(*live, astLive);
      }
    }
    D.SetDevicesPresetLayerTypeEmpty(false, astLive, kMain, kPreview);
    return TTakeStep::GoOn;
  }
  case atmsBGLiveSwitchMatrix:
    m.SubState = atssIdle;
    m.MainState = atmsBGLiveSwapTransitionIn;
    UpdatePreviewSettingsOnDevices(false);
    return RouteNextLiveBackground();
  case atmsBGLiveSwapTransitionIn:
    m.SubState = atssIdle;
    m.MainState = atmsPIPSwitchMatrix;
    if (SwapInBackground(Pass, aetBackgroundLive, "atmsBGLiveSwapTransitionIn", "BGLive"))
      m.SubState = atssWaitTakeReady;
    return TTakeStep::GoOn;
  case atmsPIPSwitchMatrix:
    m.SubState = atssIdle;
    m.MainState = atmsPIPSwapTransitionIn;
    RouteNextSources(aetPip);
    return m.WaitingState != atwsNone ? TTakeStep::Return : TTakeStep::GoOn;
  case atmsPIPSwapTransitionIn:
    m.SubState = atssWaitTakeReady;
    m.MainState = atmsEnd;
    UpdateNextElementsOnDevices(aetPip);
    return TTakeStep::GoOn;
  default:
    m.MainState = atmsEnd;
    return TTakeStep::GoOn;
  }
}

// --- Ryn2

TobScreen::TTakeStep TobScreen::Ryn2MultiTakeState(TTakePass &Pass) {
  TVEKTakeManager &m = fTakeManager;
  IMultiDriver &D = Devices();
  const QString source = QLatin1String(Pass.Source);
  TobPreset *current = GetCurrentPreset();
  TobPreset *next = GetNextPreset();
  auto keyed = [&](int32_t Index) {
    const TobSource *s = fLiveSources->GetItem(Index);
    return s && s->KeyingType() != asktNone;
  };
  switch (m.MainState) {
  case atmsReorderMain:
    m.SubState = atssIdle;
    m.MainState = atmsReloadMain;
    D.SetDevicesPresetsUpdating(false, true);
    if (D.SetDevicesOptimizePresetElementsAssignment(false, kMain))
      m.SubState = atssWaitLayerCopyStart;
    return TTakeStep::GoOn;
  case atmsReloadMain:
    if (CheckRyn2MultiTakeSequenced()) {
      m.SubState = atssWaitPresetCopyStart;
      m.MainState = atmsPIPTransitionOut;
      D.SetDevicesPresetCopy(false, kMain, kPreview);
    } else {
      // The reordered main stage takes to the preview in one go.
      m.SubState = atssWaitTakeReady;
      m.MainState = atmsEnd;
    }
    return TTakeStep::GoOn;
  case atmsPIPTransitionOut:
    m.SubState = atssIdle;
    m.MainState = atmsLogoTransitionOut;
    if (m.forceCut)
      D.SetDevicesPresetForceCut(false, kMain);
    Pass.pipOut = RemovePipsThatCannotFly(Pass.Source, Pass.Engine);
    if (Pass.pipOut)
      D.SetDevicesPresetLayerTypeEmpty(false, astLive, kMain, kPreview);
    return TTakeStep::GoOn;
  case atmsLogoTransitionOut: {
    m.SubState = Pass.pipOut ? atssWaitTakeReady : atssIdle;
    m.MainState = atmsBGFrameSwapTransitionIn;
    const TobElementList *logos = current ? current->LogoList() : nullptr;
    for (int i = 0; logos && i < logos->Count(); ++i) {
      const TobElement &p = *logos->GetItem(i);
      QString why;
      for (int d = 0, n = GetNbDevices(); d < n && why.isEmpty(); ++d) {
        if (!HasMainLayer(d, astLogo, p))
          continue;
        const TobElement *q = TakePartner(d, astLogo, p);
        if (!q)
          why = QStringLiteral("empty or depth change in Next");
        else if (!CheckSameDevicesConcernedByElements(&p, q))
          why = QStringLiteral("different devices concerned");
        else if (q->sourceIndex != p.sourceIndex)
          why = QStringLiteral("source <>");
        else if (CheckRyn2ElementsSequenced(&p, q))
          why = QStringLiteral("I believe I can't fly");
        else if (CheckRyn2ElementsAssignmentMixed(&p, q))
          why = QStringLiteral("mixed layer assignment");
      }
      if (why.isEmpty())
        continue;
      Log(source, QStringLiteral("atmsLogoTransitionOut: Removing Logo%1 - %2").arg(p.Id()).arg(why));
      RemoveMainElement(p, astLogo);
      Pass.logoOut = true;
    }
    if (Pass.logoOut) {
      D.SetDevicesPresetLayerTypeEmpty(false, astLogo, kMain, kPreview);
      m.SubState = atssWaitTakeReady;
    }
    return TTakeStep::GoOn;
  }
  case atmsBGFrameSwapTransitionIn:
    m.SubState = atssIdle;
    Pass.frameIn = SwapInBackground(Pass, aetBackgroundFrame, "atmsBGFrameSwapTransitionIn", "BGFrame");
    // The logos come in with the frame when no live background covers it.
    m.MainState = Pass.frameIn && FirstSource(next, aetBackgroundLive) == -1 ? atmsLogoSwapTransitionInWithBGFrame
                                                                             : atmsBGLiveTransitionOut;
    return TTakeStep::GoOn;
  case atmsLogoSwapTransitionInWithBGFrame:
    m.SubState = atssIdle;
    m.MainState = atmsBGLiveTransitionOut;
    UpdateNextElementsOnDevices(aetLogo);
    return TTakeStep::GoOn;
  case atmsBGLiveTransitionOut: {
    m.SubState = Pass.frameIn ? atssWaitTakeReady : atssIdle;
    m.MainState = atmsBGLiveSwitchMatrix;
    if (m.forceCut)
      D.SetDevicesPresetForceCut(false, kMain);
    const TobElement *live = First(current, aetBackgroundLive);
    const int32_t c = live ? live->sourceIndex : -1;
    if (c == -1)
      return TTakeStep::GoOn;
    const int32_t nl = FirstSource(next, aetBackgroundLive);
    QString line;
    if (nl == -1)
      line = QStringLiteral("atmsBGLiveTransitionOut: BGLive - Transition Out");
    else if (SourceMovesOnTake(c))
      line = QStringLiteral("atmsBGLiveTransitionOut: Removing BGLive - Matrix Switch");
    else if (keyed(c) && keyed(nl) && nl != c)
      line =
          QStringLiteral("atmsBGLiveTransitionOut: Removing BGLive - Keyer used for different source on same device");
    if (line.isEmpty())
      return TTakeStep::GoOn;
    Pass.liveOut = true;
    Log(source, line);
    RemoveMainElement(*live, astLive);
    D.SetDevicesPresetLayerTypeEmpty(false, astLive, kMain, kPreview);
    m.SubState = atssWaitTakeReady;
    return TTakeStep::GoOn;
  }
  case atmsBGLiveSwitchMatrix: {
    m.SubState = atssIdle;
    m.MainState = atmsBGLiveSwapTransitionIn;
    const int32_t c = FirstSource(current, aetBackgroundLive);
    bool shared = false;
    if (keyed(c) && next)
      for (int i = 0; i < next->PIPList()->Count() && !shared; ++i)
        shared = next->PIPList()->GetItem(i)->sourceIndex == c;
    UpdatePreviewSettingsOnDevices(shared);
    return RouteNextLiveBackground();
  }
  case atmsBGLiveSwapTransitionIn:
    m.SubState = atssIdle;
    m.MainState = atmsBGFrameTransitionOut;
    Pass.liveIn = SwapInBackground(Pass, aetBackgroundLive, "atmsBGLiveSwapTransitionIn", "BGLive");
    if (Pass.liveIn)
      m.MainState = atmsLogoSwapTransitionInWithBGLive;
    return TTakeStep::GoOn;
  case atmsLogoSwapTransitionInWithBGLive:
    m.SubState = atssIdle;
    m.MainState = atmsBGFrameTransitionOut;
    UpdateNextElementsOnDevices(aetLogo);
    return TTakeStep::GoOn;
  case atmsBGFrameTransitionOut: {
    m.SubState = Pass.liveIn ? atssWaitTakeReady : atssIdle;
    m.MainState = atmsPIPSwitchMatrix;
    if (m.forceCut)
      D.SetDevicesPresetForceCut(false, kMain);
    const TobElement *frame = First(current, aetBackgroundFrame);
    if (!frame || frame->sourceIndex == -1 || FirstSource(next, aetBackgroundFrame) != -1)
      return TTakeStep::GoOn;
    Pass.frameOut = true;
    Log(source, QStringLiteral("atmsBGFrameTransitionOut: BGFrame - Transition Out"));
    for (int i = 0, n = GetNbDevices(); i < n; ++i)
      if (HasMainLayer(i, astFrame, *frame)) {
        D.FilterDeviceByIndex(i);
        D.SetDeviceResetPresetElementAssignment(i, kMain, astFrame, frame->Id());
      }
    D.SetDevicesPresetLayerTypeEmpty(false, astFrame, kMain, kPreview);
    m.SubState = atssWaitTakeReady;
    return TTakeStep::GoOn;
  }
  case atmsPIPSwitchMatrix:
    m.SubState = atssIdle;
    m.MainState = atmsPIPSwapTransitionIn;
    UpdateKeyingOnDevices(aptNext);
    RouteNextSources(aetPip);
    return m.WaitingState != atwsNone ? TTakeStep::Return : TTakeStep::GoOn;
  case atmsPIPSwapTransitionIn:
  case atmsLogoSwapTransitionInWithPIP:
    return SimpleTakeState(Pass);
  default:
    m.MainState = atmsEnd;
    return TTakeStep::GoOn;
  }
}
