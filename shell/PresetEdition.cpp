/*
 * Turns key presses of the show screen into changes of the current screen's presets, and does
 * nothing without such a screen. Most operations go through NextPreset or NextSelectedElement,
 * which give null outside pemNext, so in another mode they only refresh the display; selecting and
 * freezing follow the edited stage instead. Changes to the selected element mostly go through the
 * screen's setters, and the code reads the element back where the screen may have refused or
 * clamped a value. Storing and recalling user memories share WithUserMemory, which does the
 * checks, the file write and the refresh.
 */
#include "shell/PresetEdition.h"

#include <cmath>

#include "core/Show.h"
#include "links/MultiDriver.h"
#include "links/UiServices.h"
#include "model/ScreenList.h"
#include "model/VEKTables.h"

namespace {

// The ratios an aspect-ratio press steps through, in TVEKElementAspectRatio order; the first (custom)
// only holds the place of a size that matches none.
constexpr int kAspectRatioCount = aear21r9 + 1;
// Heights are whole pixels, so a size can miss its own ratio a little: width 100 at 1.5 gets
// height 67, which measures 1.4925 and still counts as 1.5.
constexpr double kAspectRatioTolerance = 0.01;
// Slide directions run from aetdRight to aetdUpLeft.
constexpr int kSlideDirectionCount = aetdUpLeft;
// Crop sizes are fractions scaled to this.
constexpr double kCropScale = 65535.0;

// Any mode but pemNext maps to the current preset.
TVEKPresetType StageOf(TPresetEditionMode Mode) { return Mode == pemNext ? aptNext : aptCurrent; }

bool IsBackground(TVEKElementType Type) { return Type == aetBackgroundFrame || Type == aetBackgroundLive; }

// Follows the current rounding mode, by default halves to even: 2.5 gives 2 and 3.5 gives 4.
int32_t Nearest(double Value) { return int32_t(std::nearbyint(Value)); }

} // namespace

TobScreen *TPresetEdition::CurrentScreen() const {
  TobShow *show = fContext.Show();
  return show ? show->GetCurrentScreen() : nullptr;
}

TobPreset *TPresetEdition::EditedPreset(TobScreen &Screen) const {
  return Screen.GetPreset(StageOf(fContext.PresetEditionMode()));
}

TobPreset *TPresetEdition::NextPreset(TobScreen &Screen) const {
  return fContext.PresetEditionMode() == pemNext ? Screen.GetNextPreset() : nullptr;
}

TobElement *TPresetEdition::NextSelectedElement(TobScreen &Screen) const {
  TobPreset *next = NextPreset(Screen);
  return next ? next->GetSelectedElement() : nullptr;
}

bool TPresetEdition::JoystickEditsZoom() const {
  const TJoystickEditionMode mode = fContext.JoystickEditionMode();
  return mode == jemZoomPos || mode == jemZoomSize;
}

// --- Selection

void TPresetEdition::SelectElementType(TVEKElementType Type) {
  TobScreen *screen = CurrentScreen();
  if (!screen)
    return;
  // Only the next preset has its audio source set again, and after the type, so that it is done
  // with the new selection in place. The current preset's audio is left alone here.
  if (fContext.PresetEditionMode() == pemNext) {
    if (TobPreset *next = screen->GetNextPreset()) {
      next->SetSelectedElementType(Type);
      screen->SetPresetAudioSource(aptNext);
    }
  } else if (TobPreset *current = screen->GetCurrentPreset()) {
    current->SetSelectedElementType(Type);
  }
  fContext.UpdateDisplay();
}

void TPresetEdition::SelectElement(TVEKElementType Type, int32_t Index) {
  TobScreen *screen = CurrentScreen();
  if (!screen)
    return;
  if (TobPreset *preset = EditedPreset(*screen))
    if (TobElementList *list = preset->GetElementList(Type)) {
      // An index outside the list is ignored. Backgrounds are also limited by the display count:
      // with four in the list and two displays, only 0 and 1 are taken.
      const bool inList = Index >= 0 && Index < list->Count();
      if (inList && (!IsBackground(Type) || Index < screen->GetDisplayCount()))
        list->SetItemIndex(Index);
    }
  SelectElementType(Type);
}

// A press for the type already selected steps to its next element. A press for another type only
// switches to that type and keeps its index, except for backgrounds, where the search starts at
// the selected element's display.
void TPresetEdition::SelectNextElement(TVEKElementType Type) {
  TobScreen *screen = CurrentScreen();
  if (!screen)
    return;
  TobPreset *preset = EditedPreset(*screen);
  TobElementList *list = preset ? preset->GetElementList(Type) : nullptr;
  if (list && list->Count() > 0) {
    const int count = list->Count();
    const bool sameType = preset->SelectedElementType() == Type;
    if (IsBackground(Type)) {
      int first;
      if (sameType)
        first = list->ItemIndex() + 1;
      else if (const TobElement *selected = preset->GetSelectedElement())
        first = preset->GetFirstElementIndexByDisplay(Type, selected->screenDisplayIndex);
      else
        first = list->ItemIndex();
      // In C++ the remainder of a negative number is negative, so the count is added before the
      // second modulo: -1 in a list of four becomes 3.
      first = ((first % count) + count) % count;
      const int displays = screen->GetDisplayCount();
      // Tries each index once, from first and round the end. With four backgrounds, two displays
      // and first = 2, it passes over 2 and 3, then tries 0 and 1. If none fits, the list keeps
      // its index.
      for (int tried = 0; tried < count; ++tried) {
        const int candidate = (first + tried) % count;
        if (candidate >= displays)
          continue;
        const TobElement *element = list->GetItem(candidate);
        // A background that has a source can be chosen; an empty one only if the screen would
        // accept this type on its display.
        if (element->sourceIndex >= 0 ||
            screen->CheckPresetDisplayAddElementType(preset->pType(), element->screenDisplayIndex, Type)) {
          list->SetItemIndex(candidate);
          break;
        }
      }
    } else if (sameType) {
      // Wraps from the last element to the first; an index of -1 moves to 0.
      list->SetItemIndex((list->ItemIndex() + 1) % count);
    }
  }
  SelectElementType(Type);
}

void TPresetEdition::AddElement(TVEKElementType Type) {
  TobScreen *screen = CurrentScreen();
  if (!screen)
    return;
  TobPreset *next = NextPreset(*screen);
  // Other types, and modes other than pemNext, add nothing and go straight to selecting the type.
  if (next && (Type == aetPip || Type == aetLogo)) {
    const TobElement *selected = next->GetSelectedElement();
    // Null when every element id is taken: then only the type is selected.
    if (TobElement *added = next->AddElement(Type, selected ? selected->screenDisplayIndex : 0)) {
      // Display, position and size are asked for in this order because each query is passed the
      // element as filled in so far. A logo keeps the size it was created with.
      added->screenDisplayIndex = screen->GetPresetElementAvailableDisplay(aptNext, added, 0);
      added->position = screen->GetPresetElementAvailablePosition(aptNext, added, 0);
      if (Type == aetPip)
        added->size = screen->GetPresetElementAvailableSize(aptNext, added, 0);
      TobElementList *list = next->GetElementList(Type);
      // The list must point at the new element before SelectElementType below, or the type would
      // be selected with the earlier element still current.
      list->SetItemIndex(list->IndexOf(added));
    }
  }
  SelectElementType(Type);
}

// --- Clearing and reloading

void TPresetEdition::ClearPreset() {
  TobScreen *screen = CurrentScreen();
  if (!screen)
    return;
  if (TobPreset *next = NextPreset(*screen)) {
    next->Clear();
    // Comes after the model change; the other way round the devices would be updated from the old
    // content.
    screen->UpdatePresetOnDevices(aptNext);
  }
  fContext.UpdateDisplay();
}

void TPresetEdition::ClearPresetElements(TVEKElementType Type) {
  TobScreen *screen = CurrentScreen();
  if (!screen)
    return;
  if (TobPreset *next = NextPreset(*screen)) {
    next->ClearElements(Type);
    screen->UpdatePresetOnDevices(aptNext);
    screen->SetPresetAudioSource(aptNext);
  }
  fContext.UpdateDisplay();
}

void TPresetEdition::ClearPresetSelection() {
  TobScreen *screen = CurrentScreen();
  if (!screen)
    return;
  // The clearing call goes to the screen and not to the next preset, so this check is what keeps
  // it to pemNext and to a preset with a selection.
  if (NextSelectedElement(*screen)) {
    screen->ClearCurrentElementSelection();
    screen->UpdatePresetOnDevices(aptNext);
    screen->SetPresetAudioSource(aptNext);
  }
  fContext.UpdateDisplay();
}

void TPresetEdition::ReloadPreset(bool AllScreens, int32_t From) {
  TobScreen *screen = CurrentScreen();
  if (!screen)
    return;
  // Any value but 0 reloads from the current preset.
  const TVEKPresetType source = From == 0 ? aptPrevious : aptCurrent;
  auto reload = [source](TobScreen &Screen) {
    TobPreset *next = Screen.GetNextPreset();
    if (!next)
      return;
    next->CopyFrom(Screen.GetPreset(source), false, true);
    Screen.UpdatePresetOnDevices(aptNext);
  };
  if (fContext.PresetEditionMode() == pemNext) {
    if (!AllScreens) {
      reload(*screen);
    } else if (TobScreenList *screens = fContext.Show()->Screens()) {
      // Only screens selected on the stage are reloaded, so the current screen is left out too
      // when it is not selected.
      for (int i = 0; i < screens->Count(); ++i)
        if (TobScreen *each = screens->GetItem(i); each->StageSelected())
          reload(*each);
    }
  }
  fContext.UpdateDisplay();
}

// --- Element settings

void TPresetEdition::SetElementSwitchFreeze() {
  TobScreen *screen = CurrentScreen();
  if (!screen)
    return;
  // Unlike the element settings below, the freeze also works on the current preset.
  const TVEKPresetType stage = StageOf(fContext.PresetEditionMode());
  if (TobPreset *preset = screen->GetPreset(stage))
    if (TobElement *element = preset->GetSelectedElement())
      screen->SetPresetElementSwitchFreeze(stage, element);
  fContext.UpdateDisplay();
}

void TPresetEdition::SetPresetSwitchMask() {
  TobScreen *screen = CurrentScreen();
  if (!screen)
    return;
  if (NextPreset(*screen))
    screen->SetPresetSwitchMask(aptNext);
  fContext.UpdateDisplay();
}

void TPresetEdition::SetScreenSwitchPresetToggle() {
  TobScreen *screen = CurrentScreen();
  if (!screen)
    return;
  TobScreenList *screens = fContext.Show()->Screens();
  if (!screens)
    return;
  // The toggle belongs to the screen list, so one press changes it for all screens together.
  if (fContext.PresetEditionMode() == pemNext)
    screens->SetPresetToggle(!screens->presetToggle());
  fContext.UpdateDisplay();
}

void TPresetEdition::SetElementDepth(int32_t Delta) {
  TobScreen *screen = CurrentScreen();
  if (!screen)
    return;
  if (TobElement *element = NextSelectedElement(*screen)) {
    screen->SetPresetElementDepth(aptNext, element, Delta);
    screen->SetPresetAudioSource(aptNext);
  }
  fContext.UpdateDisplay();
}

void TPresetEdition::SetElementAspectRatio(bool Native) {
  TobScreen *screen = CurrentScreen();
  if (!screen)
    return;
  TobElement *element = NextSelectedElement(*screen);
  if (element && !Native) {
    // A short press keeps the width and changes only the height.
    const TPoint size = screen->GetElementSize(element, false);
    const int32_t w = size.x();
    int n = 0;
    if (size.y() > 0) {
      const double r = double(w) / double(size.y());
      // Finds the last ratio not above the present one, which needs the ratios in rising order.
      // With neighbours 1.33 and 1.78, a size of 1.5 stops on 1.33, so the press goes on to 1.78.
      // A height of 0 skips the search, and the division, and starts from the first place.
      for (int i = 0; i < kAspectRatioCount; ++i) {
        if (double(VEKAspectRatio(TVEKElementAspectRatio(i))) - kAspectRatioTolerance > r)
          break;
        n = i;
      }
    }
    // A ratio the screen clamps is passed over for the next one; the custom place is a spent attempt.
    for (int attempt = 0; attempt < kAspectRatioCount; ++attempt) {
      n = (n + 1) % kAspectRatioCount;
      if (n == aearCustom)
        continue;
      // Width 1920 at a ratio of 1.5 asks for height 1280.
      const TPoint wanted(w, Nearest(double(w) / double(VEKAspectRatio(TVEKElementAspectRatio(n)))));
      screen->SetCurrentElementSelectionSize(wanted);
      // The setter reports nothing, so the size is read back: only an exact match means the screen
      // took it. If no ratio is taken, the result of the last attempt stays.
      if (element->size == wanted)
        break;
    }
  } else if (element) {
    // A negative index or one past the live sources has no size to ask for, and the element stays
    // as it is.
    const int32_t source = element->sourceIndex;
    if (source >= 0 && source < screen->liveSources()->Count())
      if (IMultiDriver *driver = screen->GetIMultiDriver()) {
        driver->FilterDeviceBySource(source);
        const TPoint detected = driver->GetDevicesSourceStatusSize(true, source);
        // A zero width or height leaves the size unchanged. cropSize is the part cut away, so
        // 16384 of 65535, about a quarter, of a 1920 wide source leaves 1440.
        if (detected.x() != 0 && detected.y() != 0)
          screen->SetCurrentElementSelectionSize(
              TPoint(Nearest((1.0 - element->cropSize.x() / kCropScale) * detected.x()),
                     Nearest((1.0 - element->cropSize.y() / kCropScale) * detected.y())));
      }
  }
  fContext.UpdateDisplay();
}

void TPresetEdition::SetElementTransition(int32_t Key) {
  TobScreen *screen = CurrentScreen();
  if (!screen)
    return;
  if (TobElement *element = NextSelectedElement(*screen)) {
    const int32_t defaultDuration = TElementTransition{}.duration;
    switch (Key) {
    case kCutKey: {
      // A cut keeps the element's own durations, where fade and slide go back to the default. Both
      // are copied before the first setter can touch the element.
      const int32_t in = element->transitionIn.duration, out = element->transitionOut.duration;
      screen->SetCurrentElementSelectionSmooth(true);
      screen->SetCurrentElementSelectionTransitionIn(aeteCut, aetdNone, in);
      screen->SetCurrentElementSelectionTransitionOut(aeteCut, aetdNone, out);
      break;
    }
    case kFadeKey:
      screen->SetCurrentElementSelectionSmooth(true);
      screen->SetCurrentElementSelectionTransitionIn(aeteFade, aetdNone, defaultDuration);
      screen->SetCurrentElementSelectionTransitionOut(aeteFade, aetdNone, defaultDuration);
      break;
    case kSlideKey: {
      // An element that does not slide yet starts from 0, which the step below turns into the
      // first direction.
      int d = element->transitionIn.effect == aeteSlide ? int(element->transitionIn.direction) : 0;
      // Each press moves on to the next direction the switchers accept.
      for (int attempt = 0; attempt < kSlideDirectionCount; ++attempt) {
        // Steps 1 to 2 and so on, and from the last direction back to 1; 0 and values out of range
        // also give 1.
        d = d >= 1 && d < kSlideDirectionCount ? d + 1 : 1;
        const auto direction = TVEKElementTransitionDirection(d);
        screen->SetCurrentElementSelectionSmooth(true);
        screen->SetCurrentElementSelectionTransitionIn(aeteSlide, direction, defaultDuration);
        screen->SetCurrentElementSelectionTransitionOut(aeteSlide, direction, defaultDuration);
        // Both transitions must read back as asked. One refused direction moves on to the next,
        // for at most one full round.
        if (element->transitionIn.effect == aeteSlide && element->transitionIn.direction == direction &&
            element->transitionOut.effect == aeteSlide && element->transitionOut.direction == direction)
          break;
      }
      break;
    }
    default:
      break;
    }
  }
  fContext.UpdateDisplay();
}

// --- User memories

template <class Act>
void TPresetEdition::WithUserMemory(int32_t Key, int32_t FirstKey, bool Store, Act Apply) {
  TobScreen *screen = CurrentScreen();
  if (!screen)
    return;
  // Key 65 with first key 64 is memory 1, which the error message shows as 2. A negative index
  // never reaches GetItem.
  const int32_t i = Key - FirstKey;
  TobElement *element = NextSelectedElement(*screen);
  TobElement *memory = i >= 0 ? screen->UserMemories()->GetItem(i) : nullptr;
  if (!element || !memory) {
    fContext.UpdateDisplay();
    return;
  }
  Apply(*screen, *element, *memory);
  // A recall changes no memory, so it writes no file and counts as saved.
  const bool saved = !Store || screen->UserMemories()->SaveItemToFile(i);
  fContext.UpdateDisplay();
  if (!saved)
    fContext.Status().AddMessage(QStringLiteral("SAVE USER MEMORY %1 FAILED").arg(i + 1), sdtError);
}

void TPresetEdition::GetElementUserPosSize(int32_t Key) {
  // The mode is read once per press and picks one half of the memory: crop or placement. Storing
  // one half leaves the other as it was.
  const bool zoom = JoystickEditsZoom();
  WithUserMemory(Key, kUserPosSizeKey, true, [zoom](TobScreen &, TobElement &Element, TobElement &Memory) {
    if (zoom) {
      Memory.cropPosition = Element.cropPosition;
      Memory.cropSize = Element.cropSize;
    } else {
      Memory.screenDisplayIndex = Element.screenDisplayIndex;
      Memory.position = Element.position;
      Memory.size = Element.size;
    }
  });
}

void TPresetEdition::SetElementUserPosSize(int32_t Key) {
  // The mode at recall decides, not the one in use when the memory was stored.
  const bool zoom = JoystickEditsZoom();
  WithUserMemory(Key, kUserPosSizeKey, false, [zoom](TobScreen &Screen, TobElement &Element, TobElement &Memory) {
    if (zoom) {
      Screen.SetCurrentElementSelectionCropPosition(Memory.cropPosition);
      Screen.SetCurrentElementSelectionCropSize(Memory.cropSize);
    } else {
      // The stored values belong to the display they were taken on, so position and size are both
      // converted to the element's present display; the element does not change display.
      const int from = Memory.screenDisplayIndex, to = Element.screenDisplayIndex;
      const TPoint position = Screen.ConvertToDisplay(from, to, Memory.position);
      const TPoint size = Screen.ConvertToDisplay(from, to, Memory.size);
      Screen.SetCurrentElementSelectionPosition(position);
      Screen.SetCurrentElementSelectionSize(size);
    }
  });
}

void TPresetEdition::GetElementUserTransition(int32_t Key) {
  // Key 70 gives memory 0, the same item as key 64. The two rows share their memories but fill
  // different fields, so neither overwrites the other.
  WithUserMemory(Key, kUserTransitionKey, true, [](TobScreen &, TobElement &Element, TobElement &Memory) {
    Memory.smooth = Element.smooth;
    Memory.transitionIn = Element.transitionIn;
    Memory.transitionOut = Element.transitionOut;
  });
}

void TPresetEdition::SetElementUserTransition(int32_t Key) {
  // The setters act on the screen's current selection, so the element is not needed here;
  // WithUserMemory has already made sure there is one.
  WithUserMemory(Key, kUserTransitionKey, false, [](TobScreen &Screen, TobElement &, TobElement &Memory) {
    const TElementTransition in = Memory.transitionIn, out = Memory.transitionOut;
    Screen.SetCurrentElementSelectionSmooth(Memory.smooth);
    Screen.SetCurrentElementSelectionTransitionIn(in.effect, in.direction, in.duration);
    Screen.SetCurrentElementSelectionTransitionOut(out.effect, out.direction, out.duration);
  });
}
