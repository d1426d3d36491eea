// Whether a take can run as one transition of the switchers or must be sequenced: elements taken out,
// routers switched, new elements loaded, second take. Nothing here changes the model or the switchers.
#include "model/Screen.h"

#include "links/MultiDriverFactory.h"

#include <limits>

namespace {

// The largest value, so that elements that can't be compared count as different in tests for at
// least one difference and for more than one.
constexpr int32_t kNotComparable = std::numeric_limits<int32_t>::max();

// Layer stages as the switchers number them.
constexpr int32_t kMain = aptCurrent;
constexpr int32_t kPreview = aptNext;

// Gives -1 for a missing preset and an empty list as well as for an element without a source, so
// callers treat all three as "nothing shown".
int32_t FirstSource(const TobPreset *Preset, TVEKElementType Type) {
  const TobElement *e = Preset ? Preset->GetElementList(Type)->First() : nullptr;
  return e ? e->sourceIndex : -1;
}

bool UsedByList(const TobElementList &List, int32_t SourceIndex) {
  for (int i = 0; i < List.Count(); ++i)
    if (List.GetItem(i)->sourceIndex == SourceIndex)
      return true;
  return false;
}

// Live backgrounds and windows share the live kind, so their layers are looked up in the same
// numbering. astBlack stands for a type with no layer kind.
TVEKSourceType KindOf(TVEKElementType Type) {
  switch (Type) {
  case aetBackgroundFrame:
    return astFrame;
  case aetBackgroundLive:
  case aetPip:
    return astLive;
  case aetLogo:
    return astLogo;
  }
  return astBlack;
}

// Gives 1 at most, however many fields differ, and compares just the fields the border type uses.
// Two smooth borders that differ only in color therefore count as equal.
int32_t BorderDifference(const TElementBorder &A, const TElementBorder &B) {
  if (A.bType != B.bType)
    return 1;
  const bool size = A.size != B.size, alpha = A.alpha != B.alpha, color = A.color != B.color;
  switch (A.bType) {
  case aebtShadow:
    return size || alpha || color || A.position != B.position;
  case aebtSmooth:
    return size || alpha;
  case aebtEdge:
  case aebtSmoothEdge:
    return size || alpha || color;
  default:
    return 0;
  }
}

} // namespace

// --- Element comparisons

int32_t TobScreen::CheckRyn2ElementsDifferences(const TobElement *A, const TobElement *B) {
  // The result counts groups of properties, not single fields: a crop that changes in both
  // position and size adds 1. A window that moves and is resized gives 2, one that only moves
  // gives 1.
  if (!A || !B || A->eType != B->eType)
    return kNotComparable;
  const int32_t position = A->position != B->position;
  const int32_t size = A->size != B->size;
  const int32_t crop = A->cropPosition != B->cropPosition || A->cropSize != B->cropSize;
  const int32_t border = BorderDifference(A->border, B->border);
  const int32_t alpha = A->alpha != B->alpha;
  // Properties outside the element's own case are ignored; a frame, for instance, differs by its
  // alpha alone.
  switch (A->eType) {
  case aetBackgroundFrame:
    return alpha;
  case aetBackgroundLive:
    return crop + alpha;
  case aetPip:
    return position + size + crop + border + alpha;
  case aetLogo:
    return position + alpha;
  }
  return kNotComparable;
}

int32_t TobScreen::CheckKaleonElementsDifferences(const TobElement *A, const TobElement *B) {
  return CheckRyn2ElementsDifferences(A, B);
}

bool TobScreen::CheckRyn2ElementsSequenced(const TobElement *A, const TobElement *B) {
  // Without a comparable pair, the cautious answer is to sequence.
  if (!A || !B || A->eType != B->eType)
    return true;
  switch (A->eType) {
  case aetBackgroundLive:
  case aetPip:
    // One changed property still fits in a single transition, two don't. A window that only fades
    // passes; one that fades and moves is sequenced.
    return CheckRyn2ElementsDifferences(A, B) > 1;
  case aetBackgroundFrame:
  case aetLogo:
    return false;
  }
  return true;
}

bool TobScreen::CheckKaleonElementsSequenced(const TobElement *A, const TobElement *B) {
  if (!A || !B || A->eType != B->eType)
    return true;
  // Here only a change of size counts. A window may change position, border and alpha together and
  // still pass, which the Ryn2 rule would refuse.
  switch (A->eType) {
  case aetBackgroundLive:
    return A->cropSize != B->cropSize;
  case aetPip:
    return A->size != B->size || A->cropSize != B->cropSize;
  case aetBackgroundFrame:
  case aetLogo:
    return false;
  }
  return true;
}

bool TobScreen::CheckRyn2ElementsAssignmentMixed(const TobElement *A, const TobElement *B) {
  if (!A || !B || A->eType != B->eType)
    return false;
  const TVEKSourceType kind = KindOf(A->eType);
  if (kind == astBlack)
    return false;
  IMultiDriver &D = Devices();
  for (int d = 0, n = GetNbDevices(); d < n; ++d) {
    const int32_t layer = D.GetDevicePresetElementLayer(d, kMain, kind, A->Id());
    // True as soon as one device pairs A's layer with anything other than B, an empty layer
    // included. Devices that don't show A on the main stage have no say.
    if (layer >= 0 && D.GetDevicePresetLayerElement(d, kPreview, kind, layer) != B->Id())
      return true;
  }
  return false;
}

// --- Layer and source terms shared with the engines

bool TobScreen::HasMainLayer(int Device, TVEKSourceType Kind, const TobElement &Element) {
  return Devices().GetDevicePresetElementLayer(Device, kMain, Kind, Element.Id()) >= 0;
}

// The element that the take will put on the layer where Element is now. Null has several causes:
// Element isn't on this device, its layer becomes empty, or the id isn't in the next preset. Test
// HasMainLayer first where an emptied layer must be told from an absent element.
TobElement *TobScreen::TakePartner(int Device, TVEKSourceType Kind, const TobElement &Element) {
  IMultiDriver &D = Devices();
  const int32_t layer = D.GetDevicePresetElementLayer(Device, kMain, Kind, Element.Id());
  if (layer < 0)
    return nullptr;
  const int32_t id = D.GetDevicePresetLayerElement(Device, kPreview, Kind, layer);
  TobPreset *next = GetNextPreset();
  return id == -1 || !next ? nullptr : next->GetElementById(id);
}

bool TobScreen::SourceMovesOnTake(int32_t SourceIndex) const {
  // -1 means no source, which never counts as moving.
  return SourceIndex != -1 && fInputs->CheckSourceInputsSequenced(aptCurrent, SourceIndex, aptNext);
}

bool TobScreen::SourceKeyedAwayOn(int Device, int32_t SourceIndex) {
  const TobSource *source = fLiveSources->GetItem(SourceIndex);
  if (!source || source->KeyingType() == asktNone)
    return false;
  const int32_t keyed = GetDevicePresetSourceKeyed(Device, aptNext);
  // The device will key another source in the next stage, so this one would lose its key during
  // the transition. No keyed source at all, -1, doesn't count.
  return keyed != -1 && keyed != SourceIndex;
}

bool TobScreen::SourceUsedOnDevice(int Device, int32_t SourceIndex, const TobElement *Except) {
  TobPreset *next = GetNextPreset();
  if (!next)
    return false;
  // Backgrounds count for every device, while windows count only if they touch this one. Except
  // lets a caller leave out the window that takes over the layer, which is matched by id.
  if (UsedByList(*next->BackgroundLiveList(), SourceIndex))
    return true;
  const TobElementList &pips = *next->PIPList();
  for (int i = 0; i < pips.Count(); ++i) {
    const TobElement *q = pips.GetItem(i);
    if (q->sourceIndex == SourceIndex && (!Except || q->Id() != Except->Id()) &&
        CheckDeviceConcernedByElement(Device, q))
      return true;
  }
  return false;
}

int32_t TobScreen::NeededScalers(int Device) {
  TobPreset *current = GetCurrentPreset();
  TobPreset *next = GetNextPreset();
  if (!current || !next)
    return 0;
  IMultiDriver &D = Devices();
  // Counts what the device must scale while both stages are visible: each live element on the main
  // stage, plus the incoming ones that can't share a scaler with what they replace. With a
  // background and two windows showing, and one window changing source, the result is 4.
  int32_t n = 0;
  for (const TobElementList *list : {current->BackgroundLiveList(), current->PIPList()})
    for (int i = 0; i < list->Count(); ++i)
      n += HasMainLayer(Device, astLive, *list->GetItem(i));
  const TobElementList &nextLive = *next->BackgroundLiveList();
  for (int k = 0; k < nextLive.Count(); ++k) {
    const TobElement *e = nextLive.GetItem(k);
    // Backgrounds are paired by their place in the list, whereas the windows below are paired by
    // layer.
    const TobElement *old = current->BackgroundLiveList()->GetItem(k);
    if (D.GetDevicePresetElementLayer(Device, kPreview, astLive, e->Id()) >= 0 &&
        (!old || old->sourceIndex != e->sourceIndex))
      ++n;
  }
  const TobElementList &nextPips = *next->PIPList();
  for (int i = 0; i < nextPips.Count(); ++i) {
    const TobElement *q = nextPips.GetItem(i);
    const int32_t layer = D.GetDevicePresetElementLayer(Device, kPreview, astLive, q->Id());
    if (layer < 0)
      continue;
    const int32_t id = D.GetDevicePresetLayerElement(Device, kMain, astLive, layer);
    const TobElement *was = id == -1 ? nullptr : current->GetElementById(id);
    // An incoming window needs its own scaler if its layer is empty on the main stage or shows
    // another source. With the same source it shares the one already counted.
    if (id == -1 || (was && was->sourceIndex != q->sourceIndex))
      ++n;
  }
  return n;
}

// --- The screen's answers

bool TobScreen::CheckTakeSequenced() {
  // Splits by device count exactly as Take does, so the answer given here matches the check that
  // TakeInitialize runs. Keep the two in step when a type is added.
  switch (fSType) {
  case astRyn2:
    return GetNbDevices() >= 2 ? CheckRyn2MultiTakeSequenced() : CheckSimpleTakeSequenced();
  case astKaleon:
    return GetNbDevices() >= 2 ? CheckKaleonMultiTakeSequenced() : CheckSimpleTakeSequenced();
  case astLirat:
  case astDorvik:
  case astFennik:
  case astTavrin:
  case astHolbrant:
  case astWendrel:
    return CheckSimpleTakeSequenced();
  }
  return false;
}

bool TobScreen::CheckSimpleTakeSequenced() {
  const TobPreset *current = GetCurrentPreset();
  if (!current)
    return false;
  // For the simple engines, a source that changes input is the only reason to sequence.
  for (const TobElementList *list : {current->BackgroundLiveList(), current->PIPList()})
    for (int i = 0; i < list->Count(); ++i)
      if (SourceMovesOnTake(list->GetItem(i)->sourceIndex))
        return true;
  return false;
}

bool TobScreen::CheckKaleonMultiTakeSequenced() {
  TobPreset *current = GetCurrentPreset();
  TobPreset *next = GetNextPreset();
  if (!current || !next)
    return false;
  const TobElementList &live = *current->BackgroundLiveList();
  for (int i = 0; i < live.Count(); ++i)
    if (SourceMovesOnTake(live.GetItem(i)->sourceIndex))
      return true;
  const int32_t n = GetNbDevices();
  const TobElementList &pips = *current->PIPList();
  for (int i = 0; i < pips.Count(); ++i) {
    const TobElement &p = *pips.GetItem(i);
    if (SourceMovesOnTake(p.sourceIndex))
      return true;
    for (int d = 0; d < n; ++d) {
      const TobElement *q = HasMainLayer(d, astLive, p) ? TakePartner(d, astLive, p) : nullptr;
      // With the same source, only a change of size forces a sequence. With a new source, a single
      // difference is enough: a window that changes both source and position is sequenced, one
      // that only moves isn't.
      if (q && (q->sourceIndex == p.sourceIndex ? CheckKaleonElementsSequenced(&p, q)
                                                : CheckKaleonElementsDifferences(&p, q) >= 1))
        return true;
    }
  }
  const int32_t scalers = Devices().GetMaxScalers(fScreenMode);
  // The limit applies per device, so one overloaded switcher sequences the whole screen.
  for (int d = 0; d < n; ++d)
    if (scalers < NeededScalers(d))
      return true;
  return false;
}

bool TobScreen::CheckRyn2MultiTakeSequenced() {
  TobPreset *current = GetCurrentPreset();
  TobPreset *next = GetNextPreset();
  if (!current || !next)
    return false;
  const int32_t n = GetNbDevices();

  // 1. The backgrounds change kind while windows or logos change.
  if (CheckPresetsElementsDifferent(current, next, aetPip) || CheckPresetsElementsDifferent(current, next, aetLogo)) {
    const int32_t cf = FirstSource(current, aetBackgroundFrame), cl = FirstSource(current, aetBackgroundLive);
    const int32_t nf = FirstSource(next, aetBackgroundFrame), nl = FirstSource(next, aetBackgroundLive);
    // Matches a swap from frame only to live only, or the reverse. Current frame 3 without live
    // and next live 2 without frame qualifies, but a next preset holding both kinds doesn't.
    if ((cf == -1 && cl != -1 && nf != -1 && nl == -1) || (cl == -1 && cf != -1 && nl != -1 && nf == -1))
      return true;
  }

  // 2. Live backgrounds.
  const TobElementList &live = *current->BackgroundLiveList();
  for (int i = 0; i < live.Count(); ++i) {
    const int32_t s = live.GetItem(i)->sourceIndex;
    if (s == -1)
      continue;
    // A background source that the next preset shows in a window would be needed in both places
    // during the transition.
    if (SourceMovesOnTake(s) || UsedByList(*next->PIPList(), s))
      return true;
    for (int d = 0; d < n; ++d)
      if (SourceKeyedAwayOn(d, s))
        return true;
  }

  // 3. Windows.
  const TobElementList &pips = *current->PIPList();
  for (int i = 0; i < pips.Count(); ++i) {
    const TobElement &p = *pips.GetItem(i);
    const int32_t s = p.sourceIndex;
    if (SourceMovesOnTake(s))
      return true;
    for (int d = 0; d < n; ++d) {
      if (!HasMainLayer(d, astLive, p))
        continue;
      const TobElement *q = TakePartner(d, astLive, p);
      // The window leaves and nothing takes its layer. That fits in one transition unless its
      // source is still needed on this device or loses its key there.
      if (!q) {
        if (SourceUsedOnDevice(d, s, nullptr) || SourceKeyedAwayOn(d, s))
          return true;
      } else if (!CheckSameDevicesConcernedByElements(&p, q)) {
        // Both windows must cover the same devices; otherwise the change would differ from one
        // part of the wall to another.
        return true;
      } else if (q->sourceIndex == s) {
        if (CheckRyn2ElementsSequenced(&p, q) || SourceUsedOnDevice(d, s, q))
          return true;
      } else {
        // A window sliding in needs the outgoing one to slide the same way, unless the outgoing
        // one covers all devices. A fade out against a slide in, on one device of two, is
        // sequenced.
        const bool crossSlide = q->transitionIn.effect == aeteSlide &&
                                (p.transitionOut.effect != q->transitionIn.effect ||
                                 p.transitionOut.direction != q->transitionIn.direction) &&
                                !CheckAllDevicesConcernedByElement(&p);
        // A new source allows no other difference, whereas the same source above allows one.
        if (CheckRyn2ElementsDifferences(&p, q) >= 1 || SourceUsedOnDevice(d, s, q) || SourceKeyedAwayOn(d, s) ||
            crossSlide)
          return true;
      }
    }
  }

  // 4. Scalers.
  const int32_t scalers = Devices().GetMaxScalers(fScreenMode);
  for (int d = 0; d < n; ++d)
    if (scalers < NeededScalers(d))
      return true;

  // 5. Logos.
  const TobElementList &logos = *current->LogoList();
  for (int i = 0; i < logos.Count(); ++i) {
    const TobElement &p = *logos.GetItem(i);
    for (int d = 0; d < n; ++d) {
      const TobElement *q = HasMainLayer(d, astLogo, p) ? TakePartner(d, astLogo, p) : nullptr;
      // A logo passes only if it keeps its source and its devices, and if each device showing it
      // pairs it with the same next logo.
      if (q && (!CheckSameDevicesConcernedByElements(&p, q) || q->sourceIndex != p.sourceIndex ||
                CheckRyn2ElementsSequenced(&p, q) || CheckRyn2ElementsAssignmentMixed(&p, q)))
        return true;
    }
  }

  // 6. Frames and logos going out and coming in together.
  bool in = false, out = false;
  const int32_t cf = FirstSource(current, aetBackgroundFrame), nf = FirstSource(next, aetBackgroundFrame);
  if (cf != nf) {
    if (cf == -1)
      in = true;
    else if (nf == -1)
      out = true;
    else
      in = out = true;
  }
  // Replacing one frame by another already sets both flags, so it is sequenced only if the logos
  // change as well; a lone frame change goes on.
  if (in && out && CheckPresetsElementsDifferent(current, next, aetLogo))
    return true;
  for (int i = 0; i < logos.Count(); ++i) {
    const TobElement &p = *logos.GetItem(i);
    for (int d = 0; d < n; ++d) {
      if (!HasMainLayer(d, astLogo, p))
        continue;
      const TobElement *q = TakePartner(d, astLogo, p);
      if (!q)
        out = true;
      else if (q->sourceIndex != p.sourceIndex)
        in = out = true;
      else if (CheckRyn2ElementsDifferences(&p, q) > 0)
        in = true;
    }
  }
  if (in && out)
    return true;
  IMultiDriver &D = Devices();
  const TobElementList &nextLogos = *next->LogoList();
  for (int i = 0; i < nextLogos.Count(); ++i) {
    const TobElement &q = *nextLogos.GetItem(i);
    for (int d = 0; d < n; ++d) {
      const int32_t layer = D.GetDevicePresetElementLayer(d, kPreview, astLogo, q.Id());
      // Finds the arrivals the loop over current logos can't see: a next logo whose layer holds no
      // element of the current preset.
      if (layer >= 0 && !current->GetElementById(D.GetDevicePresetLayerElement(d, kMain, astLogo, layer)))
        in = true;
    }
  }
  // A frame that goes while a logo appears gives true; a logo that appears on its own gives false.
  return in && out;
}
