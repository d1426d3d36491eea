/*
 * Works out the light of the console's keys from a snapshot of the show root's state and hands it
 * to the light sink, one method for each section of the keyboard. Because the key handler ignores
 * a dark key, choosing Off here also forbids the key, so these conditions must agree with the rows
 * of the key map. Without a current screen the methods leave their lights alone, except the screen
 * section, which stays usable so that a screen can be picked. UpdateTimedKeys refines the freeze
 * light set by UpdatePresetEditionDisplay and so depends on it having run before.
 */
#include "shell/ShowRootLightPlanner.h"

#include "links/MultiDriver.h"
#include "model/ScreenList.h"

using namespace keylights;

namespace {

// [A, B][Condition]: A when the condition is false, B when it is true.
const TKeyLight &Pick(bool Condition, const TKeyLight &A, const TKeyLight &B) { return Condition ? B : A; }

// A non-null answer also proves that S.Screens is set, which is why callers use the list
// afterwards without a test.
TobScreen *CurrentScreen(const TShowRootLightState &S) { return S.Screens ? S.Screens->GetCurrent() : nullptr; }

// Both ends are included, so a page of n items from b is tested as b to b + n - 1. An index of -1
// falls outside every page.
bool Within(int32_t Value, int32_t First, int32_t Last) { return Value >= First && Value <= Last; }

// Null for any other type, so the caller must test the list before asking it for a source.
TobSourceList *SourcesOf(TobScreen &Screen, TVEKSourceType Type) {
  switch (Type) {
  case astLive:
    return Screen.liveSources();
  case astFrame:
    return Screen.frameSources();
  case astLogo:
    return Screen.logoSources();
  default:
    return nullptr;
  }
}

bool ListNotEmpty(const TobPreset &Preset, TVEKElementType Type) { return !Preset.CheckElementTypeListEmpty(Type); }

// A negative index stands for an element without a source.
bool HasSource(const TobElement &Element) { return Element.sourceIndex >= 0; }

} // namespace

// Last is included, and the keys of a range must have consecutive numbers.
void TShowRootLightPlanner::SetRange(int First, int Last, const TKeyLight &Light, bool Force) {
  for (int k = First; k <= Last; ++k)
    fSink.SetKeyLight(k, Light, Force);
}

void TShowRootLightPlanner::ScreenKeysSetUsable(bool Usable) {
  SetRange(kkScreen1, kkScreen6, Pick(Usable, Off, GreenBlink), true);
}
// The range ends on the page key, so it goes dark or usable together with the eight numbered keys.
// The two source rows do the same.
void TShowRootLightPlanner::PresetKeysSetUsable(bool Usable) {
  SetRange(kkPresetMemory1, kkPresetMemoryPage, Pick(Usable, Off, GreenBlink));
}
void TShowRootLightPlanner::SourceMainKeysSetUsable(bool Usable) {
  SetRange(kkSourceMain1, kkSourceMainPage, Pick(Usable, Off, GreenBlink));
}
void TShowRootLightPlanner::SourcePreviewKeysSetUsable(bool Usable) {
  SetRange(kkSourcePreview1, kkSourcePreviewPage, Pick(Usable, Off, GreenBlink));
}
void TShowRootLightPlanner::TransitionKeysSetUsable(bool Usable) {
  SetRange(kkTransitionCut, kkTransitionTake, Pick(Usable, Off, GreenBlink));
}

void TShowRootLightPlanner::UpdateScreenDisplay(const TShowRootLightState &S) {
  TobScreen *current = CurrentScreen(S);
  // With nothing current, all six keys are lit as usable; dark keys would leave no way to choose a
  // screen from the console.
  if (!current) {
    fSink.SetSectionLight(ksScreen, 0x55FF);
    ScreenKeysSetUsable(true);
    return;
  }
  fSink.SetSectionLight(ksScreen, 0xFFFF);
  for (int i = 0; i < 6; ++i) {
    TobScreen *screen = S.Screens->GetItem(i);
    // An empty slot is skipped and its key keeps the light it had.
    if (!screen)
      continue;
    const bool isCurrent = screen == current;
    TKeyLight light = isCurrent ? CurrentUnselected : GreenBlink;
    // The presets are compared for selected screens only. A selected screen that is not current
    // shows Red when its current and next presets differ, and Both when they match.
    if (screen->StageSelected()) {
      const bool differ = TobScreen::CheckPresetsDifferent(screen->GetCurrentPreset(), screen->GetNextPreset());
      light = isCurrent ? Pick(differ, CurrentSelected, CurrentSelectedDiffering) : Pick(differ, Both, Red);
    }
    Set(kkScreen1 + i, light);
  }
}

void TShowRootLightPlanner::UpdatePresetDisplay(const TShowRootLightState &S) {
  TobScreen *screen = CurrentScreen(S);
  if (!screen)
    return;
  // Saving is open in both edition modes, loading only while the next preset is edited, just as
  // the Load key has a row in that mode alone. Otherwise the whole section goes dark and its keys
  // stop acting.
  const bool lit = S.PresetMemoryEditionMode == pmemSave ||
                   (S.PresetEditionMode == pemNext && S.PresetMemoryEditionMode == pmemLoad);
  if (!lit) {
    fSink.SetSectionLight(ksPresetMemory, 0x0000);
    PresetKeysSetUsable(false);
    return;
  }
  fSink.SetSectionLight(ksPresetMemory, 0xFFFF);
  const TVEKPageManager &pm = S.PresetMemoryPageManager;
  const int32_t n = pm.maxPageItem, p = pm.currentPageIndex;
  const int32_t c = screen->presetsMemory()->ItemIndex();
  // While the page key is held the eight keys stand for pages. With 8 memories a page and memory
  // 18 selected, key index 2 covers 16 to 23 and gets PageMark, unless it is the open page, which
  // shows Both.
  if (S.PageSelectionMode == psmPresetMemory) {
    Set(kkPresetMemoryPage, Both);
    for (int k = 0; k < 8; ++k) {
      TKeyLight light = Pick(k < pm.maxPage, Off, GreenBlink);
      if (k == p)
        light = Both;
      else if (Within(c, k * n, (k + 1) * n - 1))
        light = PageMark;
      Set(kkPresetMemory1 + k, light);
    }
    return;
  }
  const int32_t b = p * n;
  // Tells the operator that the selected memory is on another page: on page 0 with 8 a page,
  // memory 18 is outside 0 to 7, so the page key shows Both. With no memory selected (-1) the
  // first test fails.
  const bool elsewhere = Within(c, 0, 63) && !Within(c, b, b + n - 1);
  Set(kkPresetMemoryPage, elsewhere ? Both : Pick(pm.maxPage > 1, Off, GreenBlink));
  for (int j = 0; j < 8; ++j) {
    const int32_t m = b + j;
    // Memories run from 0 to 63; keys that would reach past the end go dark and cannot be pressed.
    if (!Within(m, 0, 63)) {
      Set(kkPresetMemory1 + j, Off);
      continue;
    }
    const bool used = S.Screens->CheckPresetMemoryUsed(m);
    // The selected memory is steady, Both when used and Green when not; the others blink in the
    // same two colours. None is dark, so an unused memory can still be pressed.
    Set(kkPresetMemory1 + j, m == c ? Pick(used, Green, Both) : Pick(used, GreenBlink, BothBlink));
  }
}

// Shows which sources the current preset uses, for the type of element selected in the next
// preset. The lights are for reading and paging, since the key map lets no main source key choose
// a source.
void TShowRootLightPlanner::UpdateSourceMainDisplay(const TShowRootLightState &S) {
  TobScreen *screen = CurrentScreen(S);
  if (!screen)
    return;
  fSink.SetSectionLight(ksSourceMain, 0x0000);
  if (S.PresetEditionMode == pemCurrent) {
    SourceMainKeysSetUsable(false);
    return;
  }
  TobPreset *next = screen->GetNextPreset();
  // Without a selected element there is no source type to list, so the keys keep their former
  // lights.
  TobElement *element = next ? next->GetSelectedElement() : nullptr;
  if (!element)
    return;
  const TVEKSourceType t = screen->GetElementSourceType(element);
  const TVEKPageManager &pm = screen->presetSourcePageManager[aptCurrent][t];
  const int32_t n = pm.maxPageItem, p = pm.currentPageIndex;
  if (S.PageSelectionMode == psmSourceMain) {
    Set(kkSourceMainPage, Both);
    for (int k = 0; k < 8; ++k)
      Set(kkSourceMain1 + k, k == p ? Both : Pick(k < pm.maxPage, Off, RedBlink));
    return;
  }
  Set(kkSourceMainPage, Pick(pm.maxPage > 1, Off, RedBlink));
  TobPreset *current = screen->GetCurrentPreset();
  if (!current)
    return;
  const TobElementList *used = current->GetElementList(element->eType);
  TobSourceList *sources = SourcesOf(*screen, t);
  // A source counts as shown when any element of that type in the current preset uses it. With 8 a
  // page, key index 2 on page index 1 stands for source 10.
  for (int j = 0; j < 8; ++j) {
    const int32_t s = p * n + j;
    bool shown = false;
    for (int e = 0; used && e < used->Count(); ++e)
      shown = shown || used->GetItem(e)->sourceIndex == s;
    TKeyLight light = Off;
    // A shown source is lit even if it is disabled; otherwise a missing or disabled source leaves
    // the key dark.
    if (shown)
      light = Both;
    else if (TobSource *source = sources ? sources->GetItem(s) : nullptr)
      light = Pick(source->Enabled(), Off, RedBlink);
    Set(kkSourceMain1 + j, light);
  }
}

void TShowRootLightPlanner::UpdateSourcePreviewDisplay(const TShowRootLightState &S) {
  TobScreen *screen = CurrentScreen(S);
  if (!screen)
    return;
  if (S.PresetEditionMode == pemCurrent) {
    fSink.SetSectionLight(ksSourcePreview, 0x0000);
    SourcePreviewKeysSetUsable(false);
    return;
  }
  TobPreset *next = screen->GetNextPreset();
  TobElement *element = next ? next->GetSelectedElement() : nullptr;
  if (!element)
    return;
  // -1 when the element has no source; the section light and the page key below both depend on
  // that.
  const int32_t s0 = element->sourceIndex;
  const TVEKSourceType t = screen->GetElementSourceType(element);
  const TVEKPageManager &pm = screen->presetSourcePageManager[aptNext][t];
  const int32_t n = pm.maxPageItem, p = pm.currentPageIndex;
  if (S.PageSelectionMode == psmSourcePreview) {
    fSink.SetSectionLight(ksSourcePreview, 0x55FF);
    Set(kkSourcePreviewPage, Both);
    for (int k = 0; k < 8; ++k) {
      TKeyLight light = Pick(k < pm.maxPage, Off, GreenBlink);
      // The open page wins over the mark, so PageMark appears only when the element's source lies
      // on another page.
      if (k == p)
        light = Both;
      else if (Within(s0, k * n, (k + 1) * n - 1))
        light = PageMark;
      Set(kkSourcePreview1 + k, light);
    }
    return;
  }
  fSink.SetSectionLight(ksSourcePreview, s0 != -1 ? 0xFFFF : 0x55FF);
  const int32_t b = p * n;
  // The page key shows Both when the element's source is out of sight: source 10 with page 0 open
  // and 8 items a page, for example.
  Set(kkSourcePreviewPage,
      s0 != -1 && !Within(s0, b, b + n - 1) ? Both : Pick(pm.maxPage > 1, Off, GreenBlink));
  for (int j = 0; j < 8; ++j) {
    // The element's own source is shown without a check. Any other must be accepted by the devices
    // for the next preset, or its key stays dark and SelectSource is not reached.
    const int32_t s = b + j;
    Set(kkSourcePreview1 + j,
        s == s0 ? Both : Pick(screen->CheckDevicesPresetElementSourceValid(aptNext, element, s), Off, GreenBlink));
  }
}

void TShowRootLightPlanner::UpdateSettingsDisplay(const TShowRootLightState &S) {
  TobScreen *screen = CurrentScreen(S);
  if (!screen)
    return;
  if (S.PresetEditionMode == pemCurrent) {
    SetRange(kkSettingsPos, kkSettingsUserPosSize3, Off);
    return;
  }
  if (TobPreset *next = screen->GetNextPreset()) {
    const TJoystickEditionMode j = S.JoystickEditionMode;
    // The Zoom key stays lit as chosen in both zoom modes, while Pos or Size tells which of the
    // two is active; jemZoomPos lights Pos and Zoom together.
    const bool zoom = j == jemZoomPos || j == jemZoomSize;
    switch (next->SelectedElementType()) {
    case aetBackgroundFrame:
      SetRange(kkSettingsPos, kkSettingsUserPosSize3, Off);
      break;
    case aetBackgroundLive:
      // On this screen type the two matrix modes leave a live background nothing to set with these
      // keys, so the whole row goes dark.
      if (screen->sType() == astRyn2 && (screen->ScreenMode() == asmMatrix || screen->ScreenMode() == asmSyncMatrix)) {
        SetRange(kkSettingsPos, kkSettingsUserPosSize3, Off);
        break;
      }
      // A live background lights Pos and Size for the zoom modes alone; its user keys are usable
      // only while one of these is on.
      Set(kkSettingsPos, Pick(j == jemZoomPos, GreenBlink, Both));
      Set(kkSettingsZoom, Pick(zoom, GreenBlink, Both));
      Set(kkSettingsSize, Pick(j == jemZoomSize, GreenBlink, Both));
      SetRange(kkSettingsUserPosSize1, kkSettingsUserPosSize3, Pick(zoom, Off, GreenBlink));
      break;
    case aetPip:
      // A PIP can be moved and sized both as a window and within its zoom, so Pos and Size each
      // light for two modes. Its user keys are always usable.
      Set(kkSettingsPos, Pick(j == jemWindowPos || j == jemZoomPos, GreenBlink, Both));
      Set(kkSettingsZoom, Pick(zoom, GreenBlink, Both));
      Set(kkSettingsSize, Pick(j == jemWindowSize || j == jemZoomSize, GreenBlink, Both));
      SetRange(kkSettingsUserPosSize1, kkSettingsUserPosSize3, GreenBlink);
      break;
    case aetLogo:
      // A logo has only a window position to change, hence the dark Zoom and Size keys.
      Set(kkSettingsPos, Pick(j == jemWindowPos, GreenBlink, Both));
      Set(kkSettingsZoom, Off);
      Set(kkSettingsSize, Off);
      SetRange(kkSettingsUserPosSize1, kkSettingsUserPosSize3, GreenBlink);
      break;
    }
  }
  Set(kkSettingsCancel, Pick(S.BotRunning, Off, GreenBlink));
}

void TShowRootLightPlanner::UpdatePresetEditionDisplay(const TShowRootLightState &S) {
  TobScreen *screen = CurrentScreen(S);
  if (!screen)
    return;
  if (S.PresetEditionMode == pemCurrent) {
    Set(kkPresetEditionMainPreview, Red);
    Set(kkPresetEditionSaveTo, Pick(S.PresetMemoryEditionMode == pmemSave, GreenBlink, Both));
    // Plain key numbers, so a change of the key constants does not reach this list; 41 is Reload
    // main, for instance. Dark, they cannot act while the current preset is shown.
    for (int k : {40, 41, 42, 43, 44, 46, 48, 49, 50, 51, 53, 57, 60})
      Set(k, Off);
    TobPreset *current = screen->GetCurrentPreset();
    TobElement *element = current ? current->GetSelectedElement() : nullptr;
    if (!element)
      return;
    // Pick returns one of its arguments by reference, so the lights passed to it here must be
    // lasting constants and not temporaries.
    const TKeyLight &live = Pick(ListNotEmpty(*current, aetBackgroundLive), Off, BothBlink);
    const TKeyLight &frame = Pick(ListNotEmpty(*current, aetBackgroundFrame), Off, BothBlink);
    const TKeyLight &pips = Pick(ListNotEmpty(*current, aetPip), Off, GreenBlink);
    const TKeyLight &logos = Pick(ListNotEmpty(*current, aetLogo), Off, GreenBlink);
    const TVEKElementType type = element->eType;
    const bool freezable = type == aetBackgroundLive || type == aetPip;
    // Freezing needs a live picture, so frames and logos keep the key dark, as does an element
    // without a source.
    Set(kkPresetEditionFreeze, freezable ? Pick(HasSource(*element), Off, GreenBlink) : Off);
    Set(kkPresetEditionBGLive, type == aetBackgroundLive ? Both : live);
    Set(kkPresetEditionBGFrame, type == aetBackgroundFrame ? Both : frame);
    Set(kkPresetEditionSelectPIP, type == aetPip ? Both : pips);
    Set(kkPresetEditionSelectLogo, type == aetLogo ? Both : logos);
    return;
  }
  Set(kkPresetEditionMainPreview, Green);
  TobPreset *next = screen->GetNextPreset();
  if (!next)
    return;
  // Asks the screen whether the next preset can take one more element of the type; a refusal
  // darkens the matching Add key.
  auto canAdd = [&](TVEKElementType Type) { return screen->CheckPresetAddElementType(aptNext, Type); };
  Set(kkPresetEditionSaveTo, Pick(S.PresetMemoryEditionMode == pmemSave, GreenBlink, Both));
  Set(kkPresetEditionLoadFrom, Pick(S.PresetMemoryEditionMode == pmemLoad, GreenBlink, Both));
  Set(kkPresetEditionReload, GreenBlink);
  Set(kkPresetEditionClearAll, GreenBlink);
  Set(kkPresetEditionClearPIPs, Pick(ListNotEmpty(*next, aetPip), Off, GreenBlink));
  Set(kkPresetEditionClearLogos, Pick(ListNotEmpty(*next, aetLogo), Off, GreenBlink));
  Set(kkPresetEditionPIPMask, screen->CheckPresetMaskAvailable() ? Pick(next->activateMask(), GreenBlink, Both) : Off);
  Set(kkPresetEditionAddPIP, Pick(canAdd(aetPip), Off, GreenBlink));
  Set(kkPresetEditionAddLogo, Pick(canAdd(aetLogo), Off, GreenBlink));
  TobElement *element = next->GetSelectedElement();
  if (!element)
    return;
  // Goes beyond lights: each refresh with an element selected in the next preset also gives that
  // element's layer the focus on the devices.
  if (IMultiDriver *driver = screen->GetIMultiDriver())
    driver->SetDevicesElementLayerFocus(false, element->Id());
  Set(kkPresetEditionClearSelect, GreenBlink);
  // Three outcomes: BothBlink when the preset already holds a live background, GreenBlink when it
  // holds none but one could be added, Off when neither is true. The frame key follows the same
  // rule.
  const TKeyLight liveKey =
      ListNotEmpty(*next, aetBackgroundLive) ? BothBlink : Pick(canAdd(aetBackgroundLive), Off, GreenBlink);
  const TKeyLight frameKey =
      ListNotEmpty(*next, aetBackgroundFrame) ? BothBlink : Pick(canAdd(aetBackgroundFrame), Off, GreenBlink);
  const TKeyLight &pips = Pick(ListNotEmpty(*next, aetPip), Off, GreenBlink);
  const TKeyLight &logos = Pick(ListNotEmpty(*next, aetLogo), Off, GreenBlink);
  const TVEKElementType type = element->eType;
  // Stricter than for the current preset: here the screen must also be of type astRyn2.
  const bool freezable = (type == aetBackgroundLive || type == aetPip) && screen->sType() == astRyn2;
  Set(kkPresetEditionFreeze, freezable ? Pick(HasSource(*element), Off, GreenBlink) : Off);
  Set(kkPresetEditionBGLive, type == aetBackgroundLive ? Both : liveKey);
  Set(kkPresetEditionBGFrame, type == aetBackgroundFrame ? Both : frameKey);
  Set(kkPresetEditionSelectPIP, type == aetPip ? Both : pips);
  Set(kkPresetEditionSelectLogo, type == aetLogo ? Both : logos);
  Set(kkPresetEditionAspectRatio, type == aetPip ? GreenBlink : Off);
  // Border applies to PIPs alone; GreenBlink means no border yet, BothBlink that one is set.
  Set(kkPresetEditionBorder, type == aetPip ? Pick(element->border.bType != aebtNone, GreenBlink, BothBlink) : Off);
  if (type == aetPip || type == aetLogo) {
    const TobElementList &list = *next->GetElementList(type);
    const int i = list.ItemIndex();
    // With three PIPs and the last one (index 2) selected, Raise is dark and Lower usable. A
    // single element darkens both, having nothing to trade places with.
    const bool several = list.Count() >= 2;
    Set(kkPresetEditionRaise, Pick(several && i != list.Count() - 1, Off, GreenBlink));
    Set(kkPresetEditionLower, Pick(several && i != 0, Off, GreenBlink));
  } else {
    Set(kkPresetEditionRaise, Off);
    Set(kkPresetEditionLower, Off);
  }
}

void TShowRootLightPlanner::UpdateTransitionDisplay(const TShowRootLightState &S) {
  TobScreen *screen = CurrentScreen(S);
  if (!screen)
    return;
  if (S.PresetEditionMode == pemCurrent) {
    TransitionKeysSetUsable(false);
    return;
  }
  TobPreset *next = screen->GetNextPreset();
  if (!next)
    return;
  // Without a selected element the effect and user keys keep their last lights; the step back and
  // take keys below are still updated.
  if (TobElement *element = next->GetSelectedElement()) {
    const TVEKElementTransitionEffect effect = element->transitionIn.effect;
    Set(kkTransitionCut, Pick(effect == aeteCut, GreenBlink, Both));
    Set(kkTransitionFade, Pick(effect == aeteFade, GreenBlink, Both));
    Set(kkTransitionSlide, Pick(effect == aeteSlide, GreenBlink, Both));
    // Each user memory is compared on its own, so several keys can show Both when their memories
    // hold equal transitions.
    for (int i = 0; i < 3; ++i)
      Set(kkTransitionUser1 + i, Pick(element->EqualTransitions(screen->UserMemories()->GetItem(i)), GreenBlink, Both));
  }
  Set(kkTransitionStepBack, Pick(S.Screens->presetToggle(), GreenBlink, Both));
  // During a take the T-bar key is lit only if the T-bar drives it. With no take running its light
  // is left to UpdateTimedKeys, which knows whether the lever is available.
  if (S.Screens->CheckTakeRunning()) {
    Set(kkTransitionTakeTBar, S.Screens->CheckTakeByTBar() ? TakeRunning : Off);
    Set(kkTransitionTakeCut, TakeRunning);
    Set(kkTransitionTake, TakeRunning);
  } else {
    Set(kkTransitionTakeCut, Red);
    Set(kkTransitionTake, Red);
  }
}

// Updates the three lights that depend on device or lever state: T-bar take, freeze and keyer.
void TShowRootLightPlanner::UpdateTimedKeys(const TShowRootLightState &S) {
  TobScreen *screen = CurrentScreen(S);
  if (!screen)
    return;
  // The screen list answers True with no screen selected; the key stays dark then.
  const bool tbar = S.PresetEditionMode == pemNext && S.Screens->CheckStageSelected() > 0 &&
                    S.Screens->CheckTBarAvailable();
  Set(kkTransitionTakeTBar, Pick(tbar, Off, Red));
  // Taken from the preset being edited, current or next, so freeze and keyer follow the edition
  // mode.
  TobPreset *selected = screen->GetSelectedPreset();
  TobElement *element = selected ? selected->GetSelectedElement() : nullptr;
  // Reads back the light from UpdatePresetEditionDisplay as the answer to whether the element can
  // be frozen, and then refines it to show whether it is frozen. Once set to Off here, it stays
  // dark until that method lights it again.
  if (fSink.CheckKeyLightOn(kkPresetEditionFreeze) && element && HasSource(*element))
    Set(kkPresetEditionFreeze,
        Pick(screen->CheckPresetElementFreezed(screen->SelectedPresetType(), element), GreenBlink, BothBlink));
  else
    Set(kkPresetEditionFreeze, Off);
  TobSource *source = element ? screen->GetElementSource(element) : nullptr;
  // A non-null source implies a non-null element, so the index can be read. Keying must be open to
  // change on the devices for both presets; if either refuses, the key goes dark and cannot open
  // the source page.
  if (source && source->SType() == astLive &&
      screen->CheckDevicesPresetSourceKeyingChangeEnabled(aptCurrent, element->sourceIndex) &&
      screen->CheckDevicesPresetSourceKeyingChangeEnabled(aptNext, element->sourceIndex))
    Set(kkPresetEditionKeyer, Pick(source->KeyingType() != asktNone, GreenBlink, Both));
  else
    Set(kkPresetEditionKeyer, Off);
}
