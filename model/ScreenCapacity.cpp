// What the switchers of a screen can take: layers, windows and inputs used by the next preset, keyed and
// dual-head sources per switcher, whether an element may be added, moved or given a source, and where a
// new or pushed element fits.
#include "model/Screen.h"

#include "links/MultiDriverFactory.h"

#include <algorithm>
#include <limits>

#include "model/VEKTables.h"

namespace {

// Background elements are counted by whether they have a source, while windows and logos are
// counted by the switchers they touch.
bool IsBackground(TVEKElementType Type) { return Type == aetBackgroundFrame || Type == aetBackgroundLive; }

// Reduces a direction of any size to -1, 0 or 1, so the placement searches move one display or
// slot at a time.
int Sign(int Value) { return (Value > 0) - (Value < 0); }

} // namespace

// The copy keeps the type and Id of the element and belongs to the caller. The checks below change
// it freely to try a state without touching the preset.
std::unique_ptr<TobElement> TobScreen::CopyOf(const TobElement &Element) {
  auto copy = std::make_unique<TobElement>(Element.eType, Element.Id());
  copy->CopyFrom(&Element);
  return copy;
}

// Gates the stricter rules of one switcher type in two screen modes: there an input, a keyed
// source and a dual-head source are limited per switcher. Elsewhere the checks skip
// SourceRulesHold and the input tests.
bool TobScreen::SingleInputRules() const {
  return fSType == astRyn2 && (fScreenMode == asmMixer || fScreenMode == asmSEB);
}

int32_t TobScreen::StageInputNumber(TVEKPresetType Stage, int32_t SourceIndex) const {
  // Shifts the first listed input from counting at 0 to counting at 1. A stored 0 becomes input 1
  // and a stored -1 becomes 0, which LiveInputUsers treats as no input.
  return 1 + fInputs->GetSourceInputs(Stage, SourceIndex)->GetItem(0);
}

int32_t TobScreen::SourceNextInput(const TobSource &Source) const {
  if (!Source.UseMatrix())
    return Source.Value();
  // The index is looked up by address, so Source must be the object held in fLiveSources and not a
  // copy of it.
  return StageInputNumber(aptNext, fLiveSources->IndexOf(&Source));
}

int32_t TobScreen::SourceNextSecondInput(const TobSource &Source) const {
  return Source.UseMatrix() ? -1 : Source.DualHeadValue();
}

// --- Counts

int TobScreen::CheckDevicePresetSourceTypeLayerUsed(int Device, TVEKPresetType PresetType,
                                                    TVEKSourceType SourceType) {
  // Only the next preset is counted. For any other preset type the result is 0, so callers that
  // compare it with a limit are then decided by the limit alone.
  TobPreset *next = PresetType == aptNext ? GetNextPreset() : nullptr;
  if (!next)
    return 0;
  int n = 0;
  // Counts layers, not elements: a dual-head source takes two. One dual-head background and two
  // plain windows on the switcher give 2 + 1 + 1 = 4.
  auto layers = [&](const TobElement &E) {
    const TobSource *s = GetElementSource(&E);
    return s && s->DualHead() ? 2 : 1;
  };
  switch (SourceType) {
  case astLive:
    for (int i = 0; i < next->BackgroundLiveList()->Count(); ++i) {
      const TobElement &e = *next->BackgroundLiveList()->GetItem(i);
      // A background is not tested against Device, so it weighs on each switcher alike, but it
      // takes no layer until it has a source.
      if (e.sourceIndex != -1)
        n += layers(e);
    }
    for (int i = 0; i < next->PIPList()->Count(); ++i) {
      const TobElement &e = *next->PIPList()->GetItem(i);
      if (CheckDeviceConcernedByElement(Device, &e))
        n += layers(e);
    }
    return n;
  case astFrame:
    return CheckDevicePresetElementTypeUsed(Device, PresetType, aetBackgroundFrame);
  case astLogo:
    return CheckDevicePresetElementTypeUsed(Device, PresetType, aetLogo);
  default:
    return 0;
  }
}

int TobScreen::CheckDevicePresetElementTypeUsed(int Device, TVEKPresetType PresetType, TVEKElementType ElementType) {
  return CheckDevicePresetDisplayElementTypeUsed(Device, PresetType, -1, ElementType);
}

// Counts elements rather than layers, so a dual-head background adds 1 here but 2 in
// CheckDevicePresetSourceTypeLayerUsed. The display limits are compared with this count, the
// whole-screen layer limits with the other.
int TobScreen::CheckDevicePresetDisplaySourceTypeUsed(int Device, TVEKPresetType PresetType, int Display,
                                                      TVEKSourceType SourceType) {
  switch (SourceType) {
  case astLive:
    return CheckDevicePresetDisplayElementTypeUsed(Device, PresetType, Display, aetBackgroundLive) +
           CheckDevicePresetDisplayElementTypeUsed(Device, PresetType, Display, aetPip);
  case astFrame:
    return CheckDevicePresetDisplayElementTypeUsed(Device, PresetType, Display, aetBackgroundFrame);
  case astLogo:
    return CheckDevicePresetDisplayElementTypeUsed(Device, PresetType, Display, aetLogo);
  default:
    return 0;
  }
}

// Display -1 counts every display.
int TobScreen::CheckDevicePresetDisplayElementTypeUsed(int Device, TVEKPresetType PresetType, int Display,
                                                       TVEKElementType ElementType) {
  TobPreset *next = PresetType == aptNext ? GetNextPreset() : nullptr;
  const TobElementList *list = next ? next->GetElementList(ElementType) : nullptr;
  if (!list)
    return 0;
  int n = 0;
  for (int i = 0; i < list->Count(); ++i) {
    const TobElement &e = *list->GetItem(i);
    if (Display != -1 && e.screenDisplayIndex != Display)
      continue;
    // A background counts once it has a source, whatever the switcher. A window or logo counts as
    // soon as it touches the switcher, even with no source.
    n += IsBackground(ElementType) ? e.sourceIndex != -1 : CheckDeviceConcernedByElement(Device, &e);
  }
  return n;
}

// Works on whichever preset GetPreset returns, unlike the counts above, which know only the next
// one. It matches by source index, so two sources that share an input are still told apart here.
int TobScreen::CheckDevicePresetSourceUsed(int Device, TVEKPresetType PresetType, TVEKSourceType SourceType,
                                           int32_t SourceIndex) {
  TobPreset *preset = GetPreset(PresetType);
  if (!preset)
    return 0;
  auto count = [&](const TobElementList *List, bool OnDevice) {
    int n = 0;
    for (int i = 0; i < List->Count(); ++i) {
      const TobElement *e = List->GetItem(i);
      n += e->sourceIndex == SourceIndex && (!OnDevice || CheckDeviceConcernedByElement(Device, e));
    }
    return n;
  };
  switch (SourceType) {
  case astLive:
    return count(preset->BackgroundLiveList(), false) + count(preset->PIPList(), true);
  case astFrame:
    return count(preset->BackgroundFrameList(), false);
  case astLogo:
    return count(preset->LogoList(), true);
  default:
    return 0;
  }
}

// Input 0 or less is no input and meets nothing.
int TobScreen::LiveInputUsers(int Device, TobPreset &Preset, int32_t Input) {
  if (Input <= 0)
    return 0;
  int n = 0;
  for (const TobElementList *list : {Preset.BackgroundLiveList(), Preset.PIPList()})
    for (int i = 0; i < list->Count(); ++i) {
      const TobElement &e = *list->GetItem(i);
      const TobSource *s = GetElementSource(&e);
      if (!s || (e.eType == aetPip && !CheckDeviceConcernedByElement(Device, &e)))
        continue;
      // Both inputs of a dual-head source are compared, so one element adds 2 if both equal Input.
      // Through a matrix the second input reads as -1 and cannot match, since Input is above 0
      // here.
      n += SourceNextInput(*s) == Input;
      n += s->DualHead() && SourceNextSecondInput(*s) == Input;
    }
  return n;
}

// Counts users of the input behind the source, not of the source itself. If sources 2 and 5 both
// sit on input 3, an element showing 5 counts when asking about 2. An element already showing the
// source is counted too, so callers must allow for it.
int TobScreen::CheckDevicePresetSourceInputUsed(int Device, TVEKPresetType PresetType, TVEKSourceType SourceType,
                                                int32_t SourceIndex) {
  TobPreset *next = PresetType == aptNext ? GetNextPreset() : nullptr;
  if (!next)
    return 0;
  if (SourceType == astLive) {
    const TobSource *s = fLiveSources->GetItem(SourceIndex);
    return s ? LiveInputUsers(Device, *next, SourceNextInput(*s)) : 0;
  }
  if (SourceType != astFrame && SourceType != astLogo)
    return 0;
  const TobSource *source = (SourceType == astFrame ? fFrameSources : fLogoSources)->GetItem(SourceIndex);
  if (!source || source->Value() <= 0)
    return 0;
  const TobElementList *list = SourceType == astFrame ? next->BackgroundFrameList() : next->LogoList();
  int n = 0;
  for (int i = 0; i < list->Count(); ++i) {
    const TobElement &e = *list->GetItem(i);
    const TobSource *s = GetElementSource(&e);
    n += s && s->Value() == source->Value() && (SourceType == astFrame || CheckDeviceConcernedByElement(Device, &e));
  }
  return n;
}

int TobScreen::CheckDevicePresetSourceInputDualHeadUsed(int Device, TVEKPresetType PresetType,
                                                        TVEKSourceType SourceType, int32_t SourceIndex) {
  TobPreset *next = PresetType == aptNext ? GetNextPreset() : nullptr;
  const TobSource *source = SourceType == astLive ? fLiveSources->GetItem(SourceIndex) : nullptr;
  if (!next || !source || !source->DualHead())
    return 0;
  // The second input is looked for among first and second inputs alike, so a plain source on that
  // input also counts as a user.
  return LiveInputUsers(Device, *next, source->DualHeadValue());
}

// --- Keyed and dual-head sources on one switcher

namespace {

// The live sources of the backgrounds, then of the windows on the device, that pass Wanted, in order.
template <class Screen, class Wanted>
TIntegerList DeviceLiveSources(Screen &S, int Device, TobPreset &Preset, Wanted Want) {
  TIntegerList sources(true, false);
  for (const TobElementList *list : {Preset.BackgroundLiveList(), Preset.PIPList()})
    for (int i = 0; i < list->Count(); ++i) {
      const TobElement &e = *list->GetItem(i);
      const TobSource *s = S.GetElementSource(&e);
      if (s && Want(*s) && (e.eType != aetPip || S.CheckDeviceConcernedByElement(Device, &e)))
        sources.Add(e.sourceIndex);
    }
  return sources;
}

bool Keyed(const TobSource &S) { return S.KeyingType() != asktNone; }
bool DualHeaded(const TobSource &S) { return S.DualHead(); }

} // namespace

int32_t TobScreen::GetDevicePresetSourceKeyed(int Device, TVEKPresetType PresetType) {
  TobPreset *preset = GetPreset(PresetType);
  // Backgrounds come first in the list, so a keyed background source is reported ahead of a keyed
  // window source. Callers read -1 as no keyed source.
  return preset ? DeviceLiveSources(*this, Device, *preset, Keyed).GetItem(0) : -1;
}

std::unique_ptr<TIntegerList> TobScreen::GetDevicePresetSourceKeyedList(int Device, TVEKPresetType PresetType) {
  TobPreset *preset = GetPreset(PresetType);
  if (!preset)
    return std::make_unique<TIntegerList>(true, false);
  return std::make_unique<TIntegerList>(DeviceLiveSources(*this, Device, *preset, Keyed));
}

int32_t TobScreen::GetDevicePresetSourceDualHead(int Device, TVEKPresetType PresetType) {
  TobPreset *preset = GetPreset(PresetType);
  return preset ? DeviceLiveSources(*this, Device, *preset, DualHeaded).GetItem(0) : -1;
}

bool TobScreen::CheckDevicesPresetSourceKeyingChangeEnabled(TVEKPresetType PresetType, int32_t SourceIndex) {
  const TobSource *source = fLiveSources->GetItem(SourceIndex);
  if (!source)
    return false;
  IMultiDriver &devices = Devices();
  devices.FilterDeviceBySource(SourceIndex);
  if (!devices.CheckDevicesSourceIsKeyable(true, fScreenMode, SourceIndex, source->DualHead()))
    return false;
  // Other switcher types set no limit per switcher, so the keyable check alone decides for them.
  if (fSType != astRyn2)
    return true;
  if (!GetPreset(PresetType))
    return false;
  const int32_t n = GetNbDevices();
  for (int d = 0; d < n; ++d) {
    // Only switchers that show the source matter. If source 4 appears on switcher 1 and source 2
    // is keyed on switcher 0, keying 4 is not blocked by 2; it would be if both were on switcher
    // 0.
    if (CheckDevicePresetSourceUsed(d, PresetType, astLive, SourceIndex) <= 0)
      continue;
    const int32_t keyed = GetDevicePresetSourceKeyed(d, PresetType);
    if (keyed != -1 && keyed != SourceIndex)
      return false;
  }
  return true;
}

// --- Adding elements

bool TobScreen::CheckPresetAddElementType(TVEKPresetType PresetType, TVEKElementType ElementType) {
  // Backgrounds need room on every switcher, because they weigh on all of them. A window or logo
  // needs just one switcher with room, since it can be placed there.
  TobPreset *preset = GetPreset(PresetType);
  if (!preset)
    return false;
  IMultiDriver &devices = Devices();
  const int32_t n = GetNbDevices();
  switch (ElementType) {
  case aetBackgroundFrame:
  case aetBackgroundLive: {
    const TVEKSourceType type = ElementType == aetBackgroundFrame ? astFrame : astLive;
    const TobElement *first = preset->GetElementList(ElementType)->First();
    // A cloned background brings its clone along.
    const int need = first && first->cloneMode != aecmNone ? 2 : 1;
    const int32_t limit = devices.GetMaxLayers(fScreenMode, type);
    // This also refuses when there are no switchers, where the loop below would not run. With a
    // limit of 2, a cloned background fits while 0 layers are used (0 + 2) but not with 1 used (1
    // + 2 = 3).
    if (limit < need)
      return false;
    for (int d = 0; d < n; ++d)
      if (CheckDevicePresetSourceTypeLayerUsed(d, PresetType, type) + need > limit)
        return false;
    return true;
  }
  case aetPip:
    // Both limits must leave room on the same switcher. A free layer on one and a free window
    // place on another do not add up to a yes.
    for (int d = 0; d < n; ++d)
      if (devices.GetMaxLayers(fScreenMode, astLive) > CheckDevicePresetSourceTypeLayerUsed(d, PresetType, astLive) &&
          devices.GetMaxPIPs(fScreenMode) > CheckDevicePresetElementTypeUsed(d, PresetType, aetPip))
        return true;
    return false;
  case aetLogo:
    for (int d = 0; d < n; ++d)
      if (devices.GetMaxLayers(fScreenMode, astLogo) > CheckDevicePresetSourceTypeLayerUsed(d, PresetType, astLogo))
        return true;
    return false;
  }
  return false;
}

bool TobScreen::CheckPresetDisplayAddElementType(TVEKPresetType PresetType, int Display,
                                                 TVEKElementType ElementType) {
  const int displays = GetDisplayCount();
  if (Display < 0 || Display >= displays)
    return false;
  IMultiDriver &devices = Devices();
  const int32_t n = GetNbDevices();
  switch (ElementType) {
  case aetBackgroundFrame:
  case aetBackgroundLive: {
    const TVEKSourceType type = ElementType == aetBackgroundFrame ? astFrame : astLive;
    const int32_t limit = devices.GetMaxDisplayLayers(fScreenMode, Display, type);
    if (limit <= 0)
      return false;
    // The second test spans all displays: with 2 displays and 2 sourced backgrounds of this type,
    // another is refused even when the display asked for has none.
    for (int d = 0; d < n; ++d)
      if (CheckDevicePresetDisplaySourceTypeUsed(d, PresetType, Display, type) >= limit ||
          CheckDevicePresetElementTypeUsed(d, PresetType, ElementType) >= displays)
        return false;
    return true;
  }
  case aetPip:
    // As for the whole screen, one switcher with room on this display is enough, and it must pass
    // both the layer and the window limit.
    for (int d = 0; d < n; ++d)
      if (CheckDevicePresetDisplaySourceTypeUsed(d, PresetType, Display, astLive) <
              devices.GetMaxDisplayLayers(fScreenMode, Display, astLive) &&
          CheckDevicePresetDisplayElementTypeUsed(d, PresetType, Display, aetPip) <
              devices.GetMaxDisplayPIPs(fScreenMode, Display))
        return true;
    return false;
  case aetLogo:
    for (int d = 0; d < n; ++d)
      if (CheckDevicePresetDisplaySourceTypeUsed(d, PresetType, Display, astLogo) <
          devices.GetMaxDisplayLayers(fScreenMode, Display, astLogo))
        return true;
    return false;
  }
  return false;
}

// --- Changing an element

bool TobScreen::SourceRulesHold(int Device, TVEKPresetType PresetType, const TobElement &Element) {
  // Call this only for a switcher the element does not touch yet. Its own use of the input would
  // otherwise be counted below and make it clash with itself. Elements without a source, and
  // sources that are not live, have no rules to break.
  const TobSource *source = GetElementSource(&Element);
  if (!source || GetElementSourceType(&Element) != astLive)
    return true;
  // Any user refuses, including another element showing the same source, because the same source
  // means the same input.
  if (CheckDevicePresetSourceInputUsed(Device, PresetType, astLive, Element.sourceIndex) > 0)
    return false;
  if (source->KeyingType() != asktNone) {
    const int32_t keyed = GetDevicePresetSourceKeyed(Device, PresetType);
    // A second keyed source is refused, but the element may bring the one that is already keyed
    // there. The dual-head test below follows the same pattern.
    if (keyed != -1 && keyed != Element.sourceIndex)
      return false;
  }
  if (source->DualHead()) {
    const int32_t dualHead = GetDevicePresetSourceDualHead(Device, PresetType);
    if (dualHead != -1 && dualHead != Element.sourceIndex)
      return false;
  }
  return true;
}

// Judges a move, resize or transition change before it is made. The transitions must be valid for
// the source type, and then only switchers that the new state gains are checked for room.
bool TobScreen::CheckDevicesPresetElementNewStateValid(TVEKPresetType PresetType, const TobElement *Element,
                                                       const TobElement *NewState) {
  if (!Element || !NewState)
    return false;
  IMultiDriver &devices = Devices();
  const TVEKSourceType t = GetElementSourceType(Element);
  const TElementTransition &in = NewState->transitionIn;
  const TElementTransition &out = NewState->transitionOut;
  if (!devices.CheckDevicesTransitionEffectValid(false, t, in.effect) ||
      !devices.CheckDevicesTransitionInDirectionValid(false, t, in.effect, in.direction) ||
      !devices.CheckDevicesTransitionEffectValid(false, t, out.effect) ||
      !devices.CheckDevicesTransitionOutDirectionValid(false, t, out.effect, out.direction))
    return false;
  const int display = NewState->screenDisplayIndex;
  const int32_t n = GetNbDevices();
  for (int d = 0; d < n; ++d) {
    // Where the element already is, it holds its place and is skipped. A window on switcher 0 that
    // is widened onto switcher 1 is therefore tested on 1 alone.
    if (!CheckDeviceConcernedByElement(d, NewState) || CheckDeviceConcernedByElement(d, Element))
      continue;
    if (CheckDevicePresetDisplaySourceTypeUsed(d, PresetType, display, t) >=
        devices.GetMaxDisplayLayers(fScreenMode, display, t))
      return false;
    if (Element->eType == aetPip && CheckDevicePresetDisplayElementTypeUsed(d, PresetType, display, aetPip) >=
                                        devices.GetMaxDisplayPIPs(fScreenMode, display))
      return false;
    if (SingleInputRules() && t == astLive && !SourceRulesHold(d, PresetType, *Element))
      return false;
  }
  return true;
}

bool TobScreen::CheckDevicesPresetElementSourceValid(TVEKPresetType PresetType, const TobElement *Element,
                                                     int32_t NewSourceIndex) {
  TobPreset *next = PresetType == aptNext ? GetNextPreset() : nullptr;
  if (!Element || !next)
    return false;
  // Taking the source away uses nothing, so it is accepted for any element of the next preset
  // before limits are looked at.
  if (NewSourceIndex == -1)
    return true;
  switch (Element->eType) {
  case aetBackgroundFrame: {
    const TobSource *s = fFrameSources->GetItem(NewSourceIndex);
    return s && s->Enabled();
  }
  case aetLogo: {
    const TobSource *s = fLogoSources->GetItem(NewSourceIndex);
    if (!s || !s->Enabled())
      return false;
    // Only the source differs in the copy, so the logo is judged with the position, size and
    // transitions it has now.
    std::unique_ptr<TobElement> moved = CopyOf(*Element);
    moved->sourceIndex = NewSourceIndex;
    return CheckDevicesPresetElementNewStateValid(PresetType, Element, moved.get());
  }
  case aetBackgroundLive:
  case aetPip:
    break;
  }
  // The present source may be null, so each use of it below tests it first. It matters because the
  // change gives back what that source was holding.
  const TobSource *old = fLiveSources->GetItem(Element->sourceIndex);
  const TobSource *source = fLiveSources->GetItem(NewSourceIndex);
  if (!source || !source->Enabled())
    return false;
  IMultiDriver &devices = Devices();
  const int32_t n = GetNbDevices();

  bool valid = true;
  if (source->UseMatrix()) {
    const int32_t matrix = source->MatrixId();
    const TVEKSourceSignalType signal = source->SignalType();
    // A matrix source fits in three ways: it is already in use and needs no further input, an
    // input of this signal type is free, or the element is the last user of a source from the same
    // matrix and signal. With 2 inputs and 2 sources in use, replacing A by C passes only if no
    // other element shows A.
    valid = next->CheckSourceUsed(astLive, NewSourceIndex) > 0 ||
            GetPresetNbSourcesFromMatrix(aptNext, matrix, signal) < GetNbInputsToMatrixSignalType(matrix, signal) ||
            (old && old->UseMatrix() && old->MatrixId() == matrix && old->SignalType() == signal &&
             next->CheckSourceUsed(astLive, Element->sourceIndex) <= 1);
  }
  if (source->DualHead()) {
    valid = Element->eType == aetBackgroundLive && devices.CheckDevicesDualHeadValid(false, fScreenMode);
    // Layers the source needs beyond what the element's present source frees.
    const int32_t spare = !old ? 1 : old->DualHead() ? -1 : 0;
    const int32_t limit = devices.GetMaxLayers(fScreenMode, astLive);
    for (int d = 0; valid && spare >= 0 && d < n; ++d)
      valid = CheckDevicePresetSourceTypeLayerUsed(d, aptNext, astLive) < limit - spare;
  }
  if (!valid || !SingleInputRules())
    return valid;

  const int32_t input = SourceNextInput(*source);
  // An input that is in use is still accepted when the element's present source holds it, because
  // the change removes that use.
  auto oldHolds = [&](int32_t Input) {
    return old && (SourceNextInput(*old) == Input || (old->DualHead() && SourceNextSecondInput(*old) == Input));
  };
  for (int d = 0; d < n; ++d) {
    if (!CheckDeviceConcernedByElement(d, Element))
      continue;
    if (CheckDevicePresetSourceInputUsed(d, aptNext, astLive, NewSourceIndex) > 0 && !oldHolds(input))
      return false;
    if (source->DualHead() && CheckDevicePresetSourceInputDualHeadUsed(d, aptNext, astLive, NewSourceIndex) > 0 &&
        !oldHolds(source->DualHeadValue()))
      return false;
    // The keyed or dual-head source reported for the switcher may be none, the new source, or the
    // one being replaced. If source 2 is keyed in this element, it may be replaced by keyed source
    // 5; if 2 is keyed only in another element, it may not.
    auto allowed = [&](int32_t Index) { return Index == -1 || Index == NewSourceIndex || Index == Element->sourceIndex; };
    if (source->KeyingType() != asktNone && !allowed(GetDevicePresetSourceKeyed(d, aptNext)))
      return false;
    if (source->DualHead() && !allowed(GetDevicePresetSourceDualHead(d, aptNext)))
      return false;
  }
  return true;
}

// --- Other checks

bool TobScreen::CheckPresetMaskAvailable() { return Devices().GetMaxFrameMasks(fScreenMode) > 0; }

// A null preset or missing list gives false, meaning no difference was found, not that the two
// were compared. Elements are compared index by index, so the same elements in another order can
// count as different.
bool TobScreen::CheckPresetsElementsDifferent(const TobPreset *A, const TobPreset *B, TVEKElementType ElementType) {
  if (!A || !B)
    return false;
  const TobElementList *a = A->GetElementList(ElementType);
  const TobElementList *b = B->GetElementList(ElementType);
  if (!a || !b)
    return false;
  if (a->Count() != b->Count())
    return true;
  for (int i = 0; i < a->Count(); ++i)
    if (!a->GetItem(i)->Equal(b->GetItem(i)))
      return true;
  return false;
}

bool TobScreen::CheckPresetsDifferent(const TobPreset *A, const TobPreset *B) {
  if (!A || !B)
    return false;
  for (TVEKElementType type : {aetBackgroundFrame, aetBackgroundLive, aetPip, aetLogo})
    if (CheckPresetsElementsDifferent(A, B, type))
      return true;
  // Reached only when the elements match. Audio sources, mutes and the mask flag belong to the
  // preset itself, so no element list would reveal a change in them.
  return A->AudioOut1Source() != B->AudioOut1Source() || A->AudioOut2Source() != B->AudioOut2Source() ||
         A->AudioOut1AuxMute() != B->AudioOut1AuxMute() || A->AudioOut2AuxMute() != B->AudioOut2AuxMute() ||
         A->activateMask() != B->activateMask();
}

bool TobScreen::CheckPresetElementFreezed(TVEKPresetType PresetType, const TobElement *Element) {
  if (!GetPreset(PresetType) || !Element || (Element->eType != aetBackgroundLive && Element->eType != aetPip))
    return false;
  IMultiDriver &devices = Devices();
  const int32_t n = GetNbDevices();
  for (int d = 0; d < n; ++d) {
    // The first switcher that has a layer for the element answers for the whole screen; later ones
    // are not asked. With no layer anywhere, the element counts as not frozen.
    const int32_t layer = devices.GetDevicePresetElementLayer(d, PresetType, astLive, Element->Id());
    if (layer >= 0)
      return devices.GetDevicePresetLayerElementFreezed(d, PresetType, astLive, layer);
  }
  return false;
}

// --- Placement

int TobScreen::GetPresetElementAvailableDisplay(TVEKPresetType PresetType, const TobElement *Element,
                                                int Direction) {
  if (!GetPreset(PresetType) || !Element)
    return 0;
  IMultiDriver &devices = Devices();
  const int displays = GetDisplayCount();
  const int own = Element->screenDisplayIndex;
  const TVEKSourceType type = GetElementSourceType(Element);
  const int32_t n = GetNbDevices();
  // A display fits only if all switchers have room there, even those the element does not touch.
  // Lowered takes out the element's own count, so that it does not block the display it is already
  // on.
  auto fits = [&](int Display, bool Lowered) {
    for (int d = 0; d < n; ++d) {
      const int lower = Lowered && CheckDeviceConcernedByElement(d, Element) ? 1 : 0;
      if (CheckDevicePresetDisplaySourceTypeUsed(d, PresetType, Display, type) - lower >=
          devices.GetMaxDisplayLayers(fScreenMode, Display, type))
        return false;
      if (Element->eType == aetPip && CheckDevicePresetDisplayElementTypeUsed(d, PresetType, Display, aetPip) - lower >=
                                          devices.GetMaxDisplayPIPs(fScreenMode, Display))
        return false;
    }
    return true;
  };
  // Must come before any call to wrap, which divides by the number of displays.
  if (displays <= 0)
    return own;
  const int step = Sign(Direction);
  // The remainder of a negative number is negative in C++, hence the added displays. With 3
  // displays, -1 gives -1, then 2, so stepping back from display 0 lands on 2.
  auto wrap = [&](int Display) { return ((Display % displays) + displays) % displays; };
  if (step != 0) {
    // Starts at 1 and stops before a full turn, so the element's own display is never tried. When
    // no other has room, the element stays where it is.
    for (int i = 1; i < displays; ++i) {
      const int display = wrap(own + step * i);
      if (fits(display, false))
        return display;
    }
    return own;
  }
  for (int i = 0; i < displays; ++i) {
    const int display = wrap(own + i);
    // Without a direction the own display is tried first, and the element's own count is deducted
    // only there.
    if (fits(display, display == own))
      return display;
  }
  return own;
}

TPoint TobScreen::GetPresetElementAvailableSize(TVEKPresetType PresetType, const TobElement *Element,
                                                int Direction) {
  TobPreset *preset = GetPreset(PresetType);
  if (!preset || !Element)
    return TPoint(640, 480);
  // The layout decides only for a window placed without a direction. The window's index in the
  // preset picks the block, and if there is none the element keeps its size.
  // GetPresetElementAvailablePosition uses the same condition, so size and position come from the
  // same block.
  if (Sign(Direction) == 0 && Element->eType == aetPip && CheckPresetLayoutAvailable(PresetType))
    if (const TobLayoutBlock *block = fLayout->GetItem(preset->GetElementIndex(Element)))
      return block->size;
  return Element->size;
}

TPoint TobScreen::GetPresetElementAvailablePosition(TVEKPresetType PresetType, const TobElement *Element,
                                                    int Direction) {
  TobPreset *preset = GetPreset(PresetType);
  if (!preset || !Element)
    return TPoint(0, 0);
  const int step = Sign(Direction);
  if (step == 0 && Element->eType == aetPip && CheckPresetLayoutAvailable(PresetType))
    if (const TobLayoutBlock *block = fLayout->GetItem(preset->GetElementIndex(Element)))
      return block->position;

  IMultiDriver &devices = Devices();
  const int display = Element->screenDisplayIndex;
  const TVEKSourceType type = GetElementSourceType(Element);
  const bool horizontal = fSoftedgeType == astHorizontal;
  const TPoint deviceSize = GetDisplayDeviceSize(display);
  // Neighbouring switchers overlap by the covering, so their areas start one pitch apart. A size
  // of 1920 with a covering of 128 gives 1792, and slot 1 starts at 1792.
  const int64_t pitch = int64_t(horizontal ? deviceSize.x() : deviceSize.y()) - fSoftedgeCovering;
  const int32_t n = GetNbDevices();
  // Without a pitch the wall has no slots to step through.
  if (pitch <= 0 || n <= 0)
    return Element->position;

  // The search moves the bordered element; the answer is the window's own corner.
  std::unique_ptr<TobElement> copy = CopyOf(*Element);
  // The offset from the bordered corner to the window's own corner. If the window is at 100 and
  // its border starts at 90, the search moves 90 and answer() adds the 10 back.
  const TPoint border = Element->position - GetElementPosition(Element, true);
  copy->position = GetElementPosition(Element, true);
  copy->size = GetElementSize(Element, true);
  // The border is already part of the copy's position and size, so it is switched off here to keep
  // it from being counted twice.
  copy->border.bType = aebtNone;
  auto setCoordinate = [&](int64_t Value) {
    if (horizontal)
      copy->position.setX(Clamp32(Value));
    else
      copy->position.setY(Clamp32(Value));
  };
  const int64_t length = horizontal ? copy->size.x() : copy->size.y();
  // The count compared last on a switcher, lowered by one where the element already is.
  int32_t used = 0;
  auto fitsOn = [&](int Device, bool Lowered) {
    const int lower = Lowered && CheckDeviceConcernedByElement(Device, Element) ? 1 : 0;
    // The count is left in used for the placement at the end. For a window it is overwritten by
    // the window count below, so the value of the last comparison is what remains.
    used = CheckDevicePresetDisplaySourceTypeUsed(Device, PresetType, display, type) - lower;
    if (used >= devices.GetMaxDisplayLayers(fScreenMode, display, type))
      return false;
    if (Element->eType == aetPip) {
      used = CheckDevicePresetDisplayElementTypeUsed(Device, PresetType, display, aetPip) - lower;
      if (used >= devices.GetMaxDisplayPIPs(fScreenMode, display))
        return false;
    }
    // The source rules are skipped where the element already is, since its own input, counted
    // there, would refuse it.
    if (SingleInputRules() && type == astLive && !CheckDeviceConcernedByElement(Device, Element) &&
        !SourceRulesHold(Device, PresetType, *Element))
      return false;
    return true;
  };
  auto answer = [&] { return copy->position + border; };

  if (step != 0) {
    const int64_t k0 = int64_t(horizontal ? copy->position.x() : copy->position.y()) / pitch;
    // Only the wall's switchers are candidates, however far from the wall the element lies.
    const int64_t first = step > 0 ? std::max<int64_t>(k0 + 1, 0) : std::min<int64_t>(k0 - 1, n - 1);
    for (int64_t k = first; k >= 0 && k < n; k += step) {
      // Both forms keep clear of the overlap next to the slot. With pitch 1792, covering 128 and
      // length 640, going down to slot 0 gives 1792 - 640 - 1 = 1151, which ends before 1792;
      // going up to slot 1 gives 1792 + 128 = 1920, just past the overlap.
      setCoordinate(step < 0 ? (k + 1) * pitch - length - 1 : k * pitch + fSoftedgeCovering);
      bool fits = true;
      // A large element can touch several switchers from one slot, and each of them must have
      // room. Its present use is not deducted here.
      for (int d = 0; fits && d < n; ++d)
        if (CheckDeviceConcernedByElement(d, copy.get()))
          fits = fitsOn(d, false);
      if (fits)
        return answer();
    }
    return Element->position;
  }

  const int32_t layers = devices.GetMaxLayers(fScreenMode, type);
  // Besides meaning that nothing fits, a layer count of 0 would be a division by zero in the
  // offsets below.
  if (layers <= 0)
    return Element->position;
  const TPoint slot = horizontal ? TPoint(Clamp32(pitch), deviceSize.y()) : TPoint(deviceSize.x(), Clamp32(pitch));
  for (int64_t k = 0; k < n; ++k) {
    // The first slot has no switcher before it and so no overlap to skip.
    setCoordinate(k * pitch + (k > 0 ? fSoftedgeCovering : 0));
    int device = 0;
    // Only the first switcher touched by the copy is checked in this search, unlike the search
    // with a direction.
    while (device < n && !CheckDeviceConcernedByElement(device, copy.get()))
      ++device;
    if (device >= n || !fitsOn(device, true))
      continue;
    // Elements are staggered so that a new one does not cover those before it. A slot 1792 wide, a
    // window 640 wide and 4 layers give steps of 1152 / 4 = 288, so with 2 already used the window
    // moves 576 to the right. An element larger than the slot gives a negative step and moves the
    // other way.
    const int64_t dx = (int64_t(slot.x()) - copy->size.x()) / layers;
    const int64_t dy = (int64_t(slot.y()) - copy->size.y()) / layers;
    copy->position = TPoint(Clamp32(copy->position.x() + used * dx), Clamp32(copy->position.y() + used * dy));
    return answer();
  }
  return Element->position;
}
