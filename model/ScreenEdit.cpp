// Editing the elements of a stage preset: per-element setters tried against the switchers, depth and
// freeze, the selected element with its clone, and the rules by which a clone follows its element.
#include "model/Screen.h"

#include "links/MultiDriverFactory.h"

#include <algorithm>
#include <cstdint>

#include "links/UiServices.h"

namespace {

// Gate for moving and restacking: SetPresetElementPosition ignores other types, and
// SetPresetElementDepth leaves their order alone.
bool IsWindowOrLogo(TVEKElementType Type) { return Type == aetPip || Type == aetLogo; }

// --- Mirror maps; each is its own inverse.

TVEKElementTransitionDirection MirrorH(TVEKElementTransitionDirection D) {
  // Only the horizontal part is swapped, so aetdUpRight becomes aetdUpLeft, while aetdUp, aetdDown
  // and aetdNone come back unchanged.
  switch (D) {
  case aetdRight: return aetdLeft;
  case aetdLeft: return aetdRight;
  case aetdUpRight: return aetdUpLeft;
  case aetdUpLeft: return aetdUpRight;
  case aetdDownRight: return aetdDownLeft;
  case aetdDownLeft: return aetdDownRight;
  default: return D;
  }
}

TVEKElementTransitionDirection MirrorV(TVEKElementTransitionDirection D) {
  // The vertical counterpart: aetdUpRight becomes aetdDownRight, while purely horizontal
  // directions pass through the default.
  switch (D) {
  case aetdUp: return aetdDown;
  case aetdDown: return aetdUp;
  case aetdUpRight: return aetdDownRight;
  case aetdDownRight: return aetdUpRight;
  case aetdDownLeft: return aetdUpLeft;
  case aetdUpLeft: return aetdDownLeft;
  default: return D;
  }
}

TVEKElementBorderPosition MirrorH(TVEKElementBorderPosition P) {
  switch (P) {
  case aebpTopLeft: return aebpTopRight;
  case aebpTopRight: return aebpTopLeft;
  case aebpBottomRight: return aebpBottomLeft;
  case aebpBottomLeft: return aebpBottomRight;
  }
  // Reached only by a value outside the four corners, which is handed back as it came.
  return P;
}

TVEKElementBorderPosition MirrorV(TVEKElementBorderPosition P) {
  switch (P) {
  case aebpTopLeft: return aebpBottomLeft;
  case aebpBottomLeft: return aebpTopLeft;
  case aebpTopRight: return aebpBottomRight;
  case aebpBottomRight: return aebpTopRight;
  }
  return P;
}

// Toggles the horizontal half of the flip and keeps the vertical half: aeftFlipV becomes
// aeftFlipHV, and a second call brings back aeftFlipV.
TVEKElementFlipType MirrorH(TVEKElementFlipType F) {
  switch (F) {
  case aeftNone: return aeftFlipH;
  case aeftFlipH: return aeftNone;
  case aeftFlipV: return aeftFlipHV;
  case aeftFlipHV: return aeftFlipV;
  }
  return F;
}

// Toggles the vertical half only, so aeftFlipH becomes aeftFlipHV and aeftFlipHV becomes
// aeftFlipH.
TVEKElementFlipType MirrorV(TVEKElementFlipType F) {
  switch (F) {
  case aeftNone: return aeftFlipV;
  case aeftFlipV: return aeftNone;
  case aeftFlipH: return aeftFlipHV;
  case aeftFlipHV: return aeftFlipH;
  }
  return F;
}

// Which ways a clone mode mirrors, and whether it mirrors the flip too.
struct Mirroring {
  bool H = false, V = false, Full = false;
};

// A mode not listed here, aecmNone among them, gives all false, so Mirrored returns its value
// unchanged.
Mirroring MirroringOf(TVEKElementCloneMode Mode) {
  switch (Mode) {
  case aecmMirrorH: return {true, false, false};
  case aecmMirrorHFull: return {true, false, true};
  case aecmMirrorV: return {false, true, false};
  case aecmMirrorVFull: return {false, true, true};
  case aecmMirrorHV: return {true, true, false};
  case aecmMirrorHVFull: return {true, true, true};
  default: return {};
  }
}

// Works for a type that has its own MirrorH and MirrorV above; a new type needs both overloads.
// The two steps act on independent axes, so their order has no effect: with H and V set,
// aebpTopLeft goes to aebpTopRight and then to aebpBottomRight.
template <class T> T Mirrored(T Value, const Mirroring &M) {
  if (M.H)
    Value = MirrorH(Value);
  if (M.V)
    Value = MirrorV(Value);
  return Value;
}

} // namespace

void TobScreen::RefreshRequest() {
  if (OnRefreshRequest)
    OnRefreshRequest(this);
}

void TobScreen::WaitForScreen() {
  const TUiServices *services = GetUiServices();
  if (services && services->ShowRoot)
    services->ShowRoot->WaitForScreen(this);
}

// Tries the change on a copy first and touches Element only when the switchers accept it. On
// false, Element and the devices are as before. Apply runs twice on success, once on the copy and
// once on the real element, so it must do nothing but write the same values into the element it is
// given.
template <class Change> bool TobScreen::TryChange(TVEKPresetType PresetType, TobElement &Element, Change Apply) {
  // Has to be copied before Apply(Element), because the update at the end compares the state
  // before with the state after.
  std::unique_ptr<TobElement> oldState = CopyOf(Element);
  std::unique_ptr<TobElement> newState = CopyOf(Element);
  Apply(*newState);
  if (!CheckDevicesPresetElementNewStateValid(PresetType, &Element, newState.get()))
    return false;
  Apply(Element);
  UpdatePresetOnDevicesConcernedByElementNewState(PresetType, &Element, oldState.get(), newState.get());
  return true;
}

// --- Per-element setters

void TobScreen::SetPresetElementSmooth(TVEKPresetType PresetType, TobElement *Element, bool Smooth) {
  if (!Element)
    return;
  // Written without asking the switchers, unlike the setters that go through TryChange.
  Element->smooth = Smooth;
  UpdateElementOnDevices(PresetType, Element);
  RefreshRequest();
}

namespace {

// Returns a reference, so the same helper serves to read the current effect and to write a new
// transition in place.
TElementTransition &TransitionOf(TobElement &E, bool In) { return In ? E.transitionIn : E.transitionOut; }

} // namespace

// Tries the requested transition as it is. If it is refused and the effect is a new one, the
// directions are tried in enum order from aetdNone, with effect and duration kept. If the effect
// is the one already set, a refused direction or duration is simply dropped. When nothing is
// accepted, the element keeps its old transition.
void TobScreen::SetTransitionOf(TVEKPresetType PresetType, TobElement &Element, bool In,
                                const TElementTransition &Value) {
  auto tryValue = [&](const TElementTransition &T) {
    return TryChange(PresetType, Element, [&](TobElement &E) { TransitionOf(E, In) = T; });
  };
  bool applied = tryValue(Value);
  // Another effect may only take other directions: the first one accepted is taken.
  if (!applied && Value.effect != TransitionOf(Element, In).effect)
    for (int d = aetdNone; !applied && d < VEKCount<TVEKElementTransitionDirection>(); ++d)
      applied = tryValue({Value.effect, TVEKElementTransitionDirection(d), Value.duration});
  // The duration of the preset is updated only when a transition was really taken.
  if (applied)
    UpdatePresetDurationOnDevices(PresetType);
}

void TobScreen::SetPresetElementTransitionIn(TVEKPresetType PresetType, TobElement *Element,
                                             TVEKElementTransitionEffect Effect,
                                             TVEKElementTransitionDirection Direction, int32_t Duration) {
  if (!Element || !GetPreset(PresetType))
    return;
  SetTransitionOf(PresetType, *Element, true, {Effect, Direction, Duration});
  RefreshRequest();
}

void TobScreen::SetPresetElementTransitionOut(TVEKPresetType PresetType, TobElement *Element,
                                              TVEKElementTransitionEffect Effect,
                                              TVEKElementTransitionDirection Direction, int32_t Duration) {
  if (!Element || !GetPreset(PresetType))
    return;
  SetTransitionOf(PresetType, *Element, false, {Effect, Direction, Duration});
  RefreshRequest();
}

void TobScreen::SetPresetElementExtendFlying(TVEKPresetType PresetType, TobElement *Element, bool ExtendFlying) {
  if (!Element || !GetPreset(PresetType))
    return;
  // The result isn't needed: a refused value leaves the element alone, and the refresh that
  // follows lets views show what it kept.
  TryChange(PresetType, *Element, [&](TobElement &E) { E.extendFlying = ExtendFlying; });
  RefreshRequest();
}

// A refused position isn't dropped as a refused size is. The element goes to the position that
// GetPresetElementAvailablePosition finds in the direction of the move.
void TobScreen::SetPresetElementPosition(TVEKPresetType PresetType, TobElement *Element, const TPoint &Position) {
  if (!Element || !IsWindowOrLogo(Element->eType) || !GetPreset(PresetType))
    return;
  if (!TryChange(PresetType, *Element, [&](TobElement &E) { E.position = Position; })) {
    // Only the direction of the move counts; positions read from a file may lie at the ends of the range.
    const int64_t along = fSoftedgeType == astHorizontal ? int64_t(Position.x()) - Element->position.x()
                                                         : int64_t(Position.y()) - Element->position.y();
    // The refused TryChange left the element untouched, so this copy still holds the position
    // before the move.
    std::unique_ptr<TobElement> oldState = CopyOf(*Element);
    Element->position = GetPresetElementAvailablePosition(PresetType, Element, (along > 0) - (along < 0));
    std::unique_ptr<TobElement> newState = CopyOf(*Element);
    UpdatePresetOnDevicesConcernedByElementNewState(PresetType, Element, oldState.get(), newState.get());
  }
  RefreshRequest();
}

void TobScreen::SetPresetElementSize(TVEKPresetType PresetType, TobElement *Element, const TPoint &Size) {
  if (!Element || Element->eType != aetPip || !GetPreset(PresetType))
    return;
  TryChange(PresetType, *Element, [&](TobElement &E) { E.size = Size; });
  RefreshRequest();
}

void TobScreen::SetPresetElementCropPosition(TVEKPresetType PresetType, TobElement *Element,
                                             const TPoint &CropPosition) {
  // Cropping applies only to live backgrounds and windows. The value is stored and sent without a
  // validity check, as is the crop size below.
  if (!Element || (Element->eType != aetBackgroundLive && Element->eType != aetPip))
    return;
  Element->cropPosition = CropPosition;
  UpdateElementOnDevices(PresetType, Element);
  RefreshRequest();
}

void TobScreen::SetPresetElementCropSize(TVEKPresetType PresetType, TobElement *Element, const TPoint &CropSize) {
  if (!Element || (Element->eType != aetBackgroundLive && Element->eType != aetPip))
    return;
  Element->cropSize = CropSize;
  UpdateElementOnDevices(PresetType, Element);
  RefreshRequest();
}

void TobScreen::SetPresetElementBorder(TVEKPresetType PresetType, TobElement *Element,
                                       TVEKElementBorderType BorderType, const TPoint &Size, int32_t Alpha,
                                       int32_t Color, TVEKElementBorderPosition Position) {
  if (!Element || Element->eType != aetPip || !GetPreset(PresetType))
    return;
  TryChange(PresetType, *Element, [&](TobElement &E) { E.border = {BorderType, Size, Alpha, Color, Position}; });
  RefreshRequest();
}

void TobScreen::SetPresetElementSourceIndex(TVEKPresetType PresetType, TobElement *Element, int32_t SourceIndex) {
  if (!Element)
    return;
  // Only the source index is checked, so no trial copy is needed. An accepted source updates the
  // whole preset on the devices, not just this element.
  if (CheckDevicesPresetElementSourceValid(PresetType, Element, SourceIndex)) {
    Element->sourceIndex = SourceIndex;
    UpdatePresetOnDevices(PresetType);
  }
  RefreshRequest();
}

void TobScreen::SetPresetElementAlpha(TVEKPresetType PresetType, TobElement *Element, int32_t Alpha) {
  if (!Element)
    return;
  Element->alpha = Alpha;
  UpdateElementOnDevices(PresetType, Element);
  RefreshRequest();
}

void TobScreen::SetPresetElementFlip(TVEKPresetType PresetType, TobElement *Element, TVEKElementFlipType Flip) {
  if (!Element)
    return;
  Element->flipType = Flip;
  UpdateElementOnDevices(PresetType, Element);
  RefreshRequest();
}

// --- Depth and freeze

void TobScreen::SetPresetElementDepth(TVEKPresetType PresetType, TobElement *Element, int Delta) {
  TobPreset *preset = GetPreset(PresetType);
  if (!preset || !Element)
    return;
  TobElementList *list = IsWindowOrLogo(Element->eType) ? preset->GetElementList(Element->eType) : nullptr;
  const int i = list ? list->IndexOf(Element) : -1;
  if (i >= 0) {
    // The sum is made in 64 bits so that a huge Delta can't overflow, then held within the list:
    // in a list of 4, index 1 with Delta -5 ends at 0 and with +5 at 3. The list can't be empty
    // here, since the element was found in it.
    const int j = int(std::clamp<int64_t>(int64_t(i) + Delta, 0, list->Count() - 1));
    if (j != i) {
      // The current item follows the moved element.
      list->Exchange(i, j);
      // After the exchange, the old slot holds the element that was displaced.
      const TobElement *other = list->GetItem(i);
      IMultiDriver &devices = Devices();
      const bool sameDisplay = other->screenDisplayIndex == Element->screenDisplayIndex;
      // Tells whether the swap needs a wait on the switcher. For windows it does unless both
      // source indexes are -1; for logos it does only when the two sources differ.
      const bool restacked = Element->eType == aetPip ? Element->sourceIndex != -1 || other->sourceIndex != -1
                                                      : Element->sourceIndex != other->sourceIndex;
      for (int d = 0, n = GetNbDevices(); d < n; ++d) {
        // A device that shows only one of the two elements has no order between them to change.
        if (!CheckDeviceConcernedByElement(d, Element) || !CheckDeviceConcernedByElement(d, other))
          continue;
        UpdateElementsOnDevice(d, PresetType);
        if (sameDisplay && restacked) {
          // The filter must be set before the call below, whose true argument limits it to the
          // filtered device. The wait is inside the loop, so devices are handled one after
          // another.
          devices.FilterDeviceByIndex(d);
          devices.SetDevicesWaiting(true, dwTakeAvailable);
          WaitForScreen();
        }
      }
    }
  }
  // Raised even when the element was already at the end of the list or has a type without depth;
  // only a missing preset or element prevents it.
  if (OnPresetEvent)
    OnPresetEvent(this);
}

void TobScreen::SetPresetElementSwitchFreeze(TVEKPresetType PresetType, TobElement *Element) {
  if (!Element || !GetPreset(PresetType) || (Element->eType != aetBackgroundLive && Element->eType != aetPip))
    return;
  // Read once before the loop, so all devices are driven to the same new state. Asking again after
  // the first device had changed could turn the others the opposite way.
  const bool frozen = CheckPresetElementFreezed(PresetType, Element);
  IMultiDriver &devices = Devices();
  for (int d = 0, n = GetNbDevices(); d < n; ++d) {
    // A negative layer means there is nothing to freeze for this element on this device.
    const int32_t layer = devices.GetDevicePresetElementLayer(d, PresetType, astLive, Element->Id());
    if (layer < 0)
      continue;
    devices.FilterDeviceByIndex(d);
    devices.SetDevicesPresetLayerFreeze(true, PresetType, layer, !frozen);
  }
}

// --- Clone rules

bool TobScreen::GetCloneElementSmooth(const TobElement *S) const { return S ? S->smooth : true; }

// The clone keeps effect and duration, and only the direction is mirrored: with aecmMirrorH, a
// window entering with aetdLeft has a clone entering with aetdRight. A null or unlinked element
// gives the default transition.
TElementTransition TobScreen::GetCloneElementTransitionIn(const TobElement *S) const {
  if (!S || S->cloneMode == aecmNone)
    return TElementTransition();
  TElementTransition t = S->transitionIn;
  t.direction = Mirrored(t.direction, MirroringOf(S->cloneMode));
  return t;
}

TElementTransition TobScreen::GetCloneElementTransitionOut(const TobElement *S) const {
  if (!S || S->cloneMode == aecmNone)
    return TElementTransition();
  TElementTransition t = S->transitionOut;
  t.direction = Mirrored(t.direction, MirroringOf(S->cloneMode));
  return t;
}

bool TobScreen::GetCloneElementExtendFlying(const TobElement *S) const { return S ? S->extendFlying : false; }

// The result is in the coordinates of the source element's own display, so callers pass it through
// ConvertToDisplay for the clone. A null or unlinked element gives (0, 0).
TPoint TobScreen::GetCloneElementPosition(const TobElement *S) {
  if (!S || S->cloneMode == aecmNone)
    return TPoint(0, 0);
  const Mirroring m = MirroringOf(S->cloneMode);
  const TPoint p = S->position;
  const TPoint z = GetElementSize(S, false);
  const TPoint d = GetDisplaySize(S->screenDisplayIndex);
  // A mirrored axis swaps the margins on its two sides. On a display 1920 wide, a window at x =
  // 100 with width 400 gives 1920 - 100 - 400 = 1420, leaving 100 on the right. The sum is made in
  // 64 bits and clamped back, so extreme values can't wrap around. An axis that isn't mirrored is
  // copied.
  return TPoint(m.H ? Clamp32(int64_t(d.x()) - p.x() - z.x()) : p.x(),
                m.V ? Clamp32(int64_t(d.y()) - p.y() - z.y()) : p.y());
}

// Null falls back to the size of a freshly constructed element, so the default is kept in one
// place.
TPoint TobScreen::GetCloneElementSize(const TobElement *S) const { return S ? S->size : TobElement().size; }

TPoint TobScreen::GetCloneElementCropPosition(const TobElement *S) const {
  return S ? S->cropPosition : TobElement().cropPosition;
}

TPoint TobScreen::GetCloneElementCropSize(const TobElement *S) const { return S ? S->cropSize : TobElement().cropSize; }

// Only the corner is mirrored. The border size is still in the scale of the source display, and
// FillClone and SetCurrentElementSelectionBorder convert it afterwards.
TElementBorder TobScreen::GetCloneElementBorder(const TobElement *S) const {
  if (!S || S->cloneMode == aecmNone)
    return TElementBorder();
  TElementBorder b = S->border;
  b.position = Mirrored(b.position, MirroringOf(S->cloneMode));
  return b;
}

int32_t TobScreen::GetCloneElementAlpha(const TobElement *S) const { return S ? S->alpha : 0; }

int32_t TobScreen::GetCloneElementSourceIndex(const TobElement *S) const { return S ? S->sourceIndex : -1; }

// The flip follows the mirror only in the Full modes: for a source with aeftFlipV, aecmMirrorHFull
// gives aeftFlipHV, while aecmMirrorH leaves aeftFlipV.
TVEKElementFlipType TobScreen::GetCloneElementFlip(const TobElement *S) const {
  if (!S || S->cloneMode == aecmNone)
    return aeftNone;
  const Mirroring m = MirroringOf(S->cloneMode);
  return m.Full ? Mirrored(S->flipType, m) : S->flipType;
}

// Writes the clone's fields directly, with no validity check and no device update, so the caller
// must send the preset afterwards. S.cloneMode must already be set: with aecmNone, the
// transitions, position, border and flip would come out as defaults instead of mirrored values.
void TobScreen::FillClone(const TobElement &S, TobElement &C) {
  const int from = S.screenDisplayIndex;
  const int to = C.screenDisplayIndex;
  C.smooth = GetCloneElementSmooth(&S);
  C.transitionIn = GetCloneElementTransitionIn(&S);
  C.transitionOut = GetCloneElementTransitionOut(&S);
  if (C.eType == aetPip || C.eType == aetLogo) {
    C.extendFlying = GetCloneElementExtendFlying(&S);
    // Mirrored first and converted second, because the mirroring uses the size of the source
    // display.
    C.position = ConvertToDisplay(from, to, GetCloneElementPosition(&S));
  }
  if (C.eType == aetPip)
    C.size = ConvertToDisplay(from, to, GetCloneElementSize(&S));
  if (C.eType == aetBackgroundLive || C.eType == aetPip) {
    C.cropPosition = GetCloneElementCropPosition(&S);
    C.cropSize = GetCloneElementCropSize(&S);
  }
  if (C.eType == aetPip) {
    C.border = GetCloneElementBorder(&S);
    C.border.size = ConvertToDisplay(from, to, C.border.size);
  }
  C.alpha = GetCloneElementAlpha(&S);
  C.sourceIndex = GetCloneElementSourceIndex(&S);
  if (C.eType == aetBackgroundLive || C.eType == aetPip)
    C.flipType = GetCloneElementFlip(&S);
}

// --- The selected element and its clone

namespace {

// Holds borrowed pointers that are good only while the preset keeps those elements. It tests true
// when an element is selected; the clone may still be null then.
struct Selection {
  TobPreset *preset = nullptr;
  TobElement *element = nullptr;
  TobElement *clone = nullptr;
  explicit operator bool() const { return element != nullptr; }
};

// Each lookup depends on the one before, so a missing preset or selection leaves the later
// pointers null.
Selection SelectionOf(TobScreen &Screen) {
  Selection s;
  s.preset = Screen.GetSelectedPreset();
  s.element = s.preset ? s.preset->GetSelectedElement() : nullptr;
  s.clone = s.element ? s.preset->GetElementClone(s.element) : nullptr;
  return s;
}

} // namespace

void TobScreen::SetCurrentElementSelectionSmooth(bool Smooth) {
  const Selection s = SelectionOf(*this);
  if (!s)
    return;
  SetPresetElementSmooth(fSelectedPresetType, s.element, Smooth);
  if (s.clone)
    SetPresetElementSmooth(fSelectedPresetType, s.clone, GetCloneElementSmooth(s.element));
}

void TobScreen::SetCurrentElementSelectionTransitionIn(TVEKElementTransitionEffect Effect,
                                                       TVEKElementTransitionDirection Direction, int32_t Duration) {
  const Selection s = SelectionOf(*this);
  if (!s)
    return;
  SetPresetElementTransitionIn(fSelectedPresetType, s.element, Effect, Direction, Duration);
  if (s.clone) {
    // Read from the element after its setter has run, not from the arguments. SetTransitionOf may
    // have taken another direction or refused the change, and the clone has to mirror what the
    // element really holds.
    const TElementTransition t = GetCloneElementTransitionIn(s.element);
    SetPresetElementTransitionIn(fSelectedPresetType, s.clone, t.effect, t.direction, t.duration);
  }
}

void TobScreen::SetCurrentElementSelectionTransitionOut(TVEKElementTransitionEffect Effect,
                                                        TVEKElementTransitionDirection Direction,
                                                        int32_t Duration) {
  const Selection s = SelectionOf(*this);
  if (!s)
    return;
  SetPresetElementTransitionOut(fSelectedPresetType, s.element, Effect, Direction, Duration);
  if (s.clone) {
    const TElementTransition t = GetCloneElementTransitionOut(s.element);
    SetPresetElementTransitionOut(fSelectedPresetType, s.clone, t.effect, t.direction, t.duration);
  }
}

void TobScreen::SetCurrentElementSelectionExtendFlying(bool ExtendFlying) {
  const Selection s = SelectionOf(*this);
  if (!s)
    return;
  SetPresetElementExtendFlying(fSelectedPresetType, s.element, ExtendFlying);
  if (s.clone)
    SetPresetElementExtendFlying(fSelectedPresetType, s.clone, GetCloneElementExtendFlying(s.element));
}

void TobScreen::SetCurrentElementSelectionPosition(const TPoint &Position) {
  const Selection s = SelectionOf(*this);
  if (!s)
    return;
  SetPresetElementPosition(fSelectedPresetType, s.element, Position);
  // The clone follows the position the element ended up at, which differs from Position when the
  // fallback search moved it elsewhere.
  if (s.clone)
    SetPresetElementPosition(fSelectedPresetType, s.clone,
                             ConvertToDisplay(s.element->screenDisplayIndex, s.clone->screenDisplayIndex,
                                              GetCloneElementPosition(s.element)));
}

void TobScreen::SetCurrentElementSelectionSize(const TPoint &Size) {
  const Selection s = SelectionOf(*this);
  if (!s)
    return;
  SetPresetElementSize(fSelectedPresetType, s.element, Size);
  if (!s.clone)
    return;
  const int from = s.element->screenDisplayIndex;
  const int to = s.clone->screenDisplayIndex;
  // A new size also moves a mirrored clone. On a display 1920 wide with the element at x = 100,
  // growing from width 400 to 600 shifts the mirrored x from 1420 to 1920 - 100 - 600 = 1220.
  SetPresetElementPosition(fSelectedPresetType, s.clone, ConvertToDisplay(from, to, GetCloneElementPosition(s.element)));
  SetPresetElementSize(fSelectedPresetType, s.clone, ConvertToDisplay(from, to, GetCloneElementSize(s.element)));
}

void TobScreen::SetCurrentElementSelectionCropPosition(const TPoint &CropPosition) {
  const Selection s = SelectionOf(*this);
  if (!s)
    return;
  SetPresetElementCropPosition(fSelectedPresetType, s.element, CropPosition);
  if (s.clone)
    SetPresetElementCropPosition(fSelectedPresetType, s.clone, GetCloneElementCropPosition(s.element));
}

void TobScreen::SetCurrentElementSelectionCropSize(const TPoint &CropSize) {
  const Selection s = SelectionOf(*this);
  if (!s)
    return;
  SetPresetElementCropSize(fSelectedPresetType, s.element, CropSize);
  if (s.clone)
    SetPresetElementCropSize(fSelectedPresetType, s.clone, GetCloneElementCropSize(s.element));
}

void TobScreen::SetCurrentElementSelectionBorder(TVEKElementBorderType BorderType, const TPoint &Size, int32_t Alpha,
                                                 int32_t Color, TVEKElementBorderPosition Position) {
  const Selection s = SelectionOf(*this);
  if (!s)
    return;
  SetPresetElementBorder(fSelectedPresetType, s.element, BorderType, Size, Alpha, Color, Position);
  if (!s.clone)
    return;
  // Taken back from the element, so a border the switchers refused isn't passed on to the clone.
  const TElementBorder b = GetCloneElementBorder(s.element);
  SetPresetElementBorder(fSelectedPresetType, s.clone, b.bType,
                         ConvertToDisplay(s.element->screenDisplayIndex, s.clone->screenDisplayIndex, b.size),
                         b.alpha, b.color, b.position);
}

void TobScreen::SetCurrentElementSelectionAlpha(int32_t Alpha) {
  const Selection s = SelectionOf(*this);
  if (!s)
    return;
  SetPresetElementAlpha(fSelectedPresetType, s.element, Alpha);
  if (s.clone)
    SetPresetElementAlpha(fSelectedPresetType, s.clone, GetCloneElementAlpha(s.element));
}

void TobScreen::SetCurrentElementSelectionSourceIndex(int32_t SourceIndex) {
  const Selection s = SelectionOf(*this);
  if (!s)
    return;
  SetPresetElementSourceIndex(fSelectedPresetType, s.element, SourceIndex);
  // If the new source was refused, the element still has its old index and the clone is given that
  // one.
  if (s.clone)
    SetPresetElementSourceIndex(fSelectedPresetType, s.clone, GetCloneElementSourceIndex(s.element));
}

void TobScreen::SetCurrentElementSelectionFlip(TVEKElementFlipType Flip) {
  const Selection s = SelectionOf(*this);
  if (!s)
    return;
  SetPresetElementFlip(fSelectedPresetType, s.element, Flip);
  if (s.clone)
    SetPresetElementFlip(fSelectedPresetType, s.clone, GetCloneElementFlip(s.element));
}

void TobScreen::ClearCurrentElementSelection() {
  const Selection s = SelectionOf(*this);
  if (!s)
    return;
  // The clone is found before the selected element is freed.
  s.preset->ClearSelectedElement();
  if (s.clone)
    s.preset->ClearElement(s.clone);
}

// Cloning is offered only in the two matrix modes and only for the next preset. An element that
// already has a clone mode passes without a further check, since changing or removing the mode
// needs no room for a new element.
bool TobScreen::CheckCurrentElementSelectionCloneValid() {
  const Selection s = SelectionOf(*this);
  if (!s)
    return false;
  if ((fScreenMode != asmMatrix && fScreenMode != asmSyncMatrix) || fSelectedPresetType != aptNext)
    return false;
  if (s.element->cloneMode != aecmNone)
    return true;
  const int displays = GetDisplayCount();
  // A new clone goes to the following display, wrapping at the end: with 3 displays, an element on
  // display 2 would get its clone on display 0.
  return CheckPresetDisplayAddElementType(aptNext, (s.element->screenDisplayIndex + 1) % displays,
                                          s.element->eType);
}

// Covers the transitions between modes: from one mode to another the existing clone is refilled,
// from a mode to aecmNone the clone is deleted and the link removed, and from aecmNone to a mode a
// clone is created. aecmNone to aecmNone changes no element.
void TobScreen::SetCurrentElementSelectionCloneMode(TVEKElementCloneMode Mode) {
  const Selection s = SelectionOf(*this);
  if (!s)
    return;
  if (s.element->cloneMode != aecmNone) {
    if (Mode != aecmNone) {
      if (s.clone) {
        // Both ends carry the same mode, and it is stored before FillClone because the clone rules
        // read it from the source element.
        s.element->cloneMode = Mode;
        s.clone->cloneMode = Mode;
        FillClone(*s.element, *s.clone);
      }
    } else {
      if (s.clone)
        s.preset->ClearElement(s.clone);
      // Also done when no clone was found, so the element doesn't stay in a clone mode without a
      // partner.
      s.preset->ClearCloneLink(s.element);
    }
  } else if (Mode != aecmNone) {
    // At least 1, so the remainder below never divides by zero.
    const int displays = std::max(1, GetDisplayCount());
    // If the preset can't provide another element, the result is null and the selected element
    // stays unlinked.
    if (TobElement *clone = s.preset->AddElement(s.element->eType, (s.element->screenDisplayIndex + 1) % displays)) {
      // The link comes before the fill, since FillClone depends on the mode set with it.
      s.preset->AddCloneLink(s.element, clone, Mode);
      FillClone(*s.element, *clone);
    }
  }
  // FillClone and the list changes above only alter the model, so the whole preset is sent once
  // here for all the branches.
  UpdatePresetOnDevices(fSelectedPresetType);
  SetPresetAudioSource(fSelectedPresetType);
  RefreshRequest();
}
