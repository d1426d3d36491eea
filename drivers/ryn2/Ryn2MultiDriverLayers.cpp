// Which show element sits on which Ryn2 device layer, the optimiser that re-orders a preset's layers
// after the other preset's before a take, and the writers of the preset layers, the presets and the
// take.
#include "drivers/ryn2/Ryn2MultiDriver.h"

#include <optional>
#include <vector>

#include "drivers/ryn2/Ryn2Converters.h"
#include "drivers/ryn2/Ryn2VariableTable.h"
#include "links/IntegerList.h"
#include "model/VEKTypes.h"

namespace {

int64_t Flag(bool Value) { return Value ? 1 : 0; }
bool Within(int64_t Value, int64_t Low, int64_t High) { return Value >= Low && Value <= High; }
bool ValidType(int32_t ElementType) { return Within(ElementType, astLive, astLogo); }
// An id of -1 marks an empty slot. A free entry may still carry a tag, which is why the methods
// that empty a preset or cut its transitions test the tag as well.
bool Free(const TElementInfo &Entry) { return Entry.id == -1; }
// Current and next are each other's other preset.
int32_t OtherPreset(int32_t Preset) { return Preset % 2 + 1; }
// The cast is unchecked, so it holds only for a device that really is a TRyn2Device.
TRyn2Device &Ryn2(TCommonDevice &Device) { return static_cast<TRyn2Device &>(Device); }
// The frame-mask layer of a device preset.
constexpr int32_t kFrameMaskLayer = 7;

} // namespace

// The element table is indexed by kind and by slot within the kind, from 0, while the PE_
// variables are indexed by device layer. This turns a slot into a layer and PositionOfLayer goes
// the other way; mixing up the two numberings would address the wrong layer.
int32_t TRyn2MultiDriver::LayerOfPosition(int32_t ElementType, int32_t Position) const {
  return ryn2::CITELayerIndex(ElementType, Position);
}

int32_t TRyn2MultiDriver::PositionOfLayer(int32_t ElementType, int32_t Layer) const {
  return ryn2::CETILayerIndex(ElementType, Layer);
}

// ---- the assignment

void TRyn2MultiDriver::SetDeviceAssignPresetElementsToLayers(int32_t Index, int32_t ScreenMode, int32_t Preset,
                                                             int32_t ElementType, const TIntegerList &Displays,
                                                             const TIntegerList &Ids, const QStringList &Tags,
                                                             const TIntegerList &Sources, const TIntegerList &Inputs,
                                                             const TIntegerList &DualHeads) {
  TCommonDevice *d = Device(Index);
  if (!d)
    return;
  // The reset has to precede the search, which looks for slots of this preset that are free. It
  // also precedes the type check, so a call with an invalid type still gets the reset and a log
  // line.
  SetDeviceResetPresetElementsAssignment(Index, Preset, ElementType);
  if (!ValidType(ElementType)) {
    LogLayers("AssignLayers", Index);
    return;
  }
  // OtherPreset turns 1 into 2 and 2 into 1. The other preset's table is only read, as the model
  // for the order; the writes below go to this preset's table.
  const int32_t bank = ryn2::CETIPresetIndex(Preset), other = ryn2::CETIPresetIndex(OtherPreset(Preset));
  const int32_t mode = Mode(ScreenMode), count = Spec().LayerCounts[ElementType - 1];
  // A mode outside the table gives no displays, so the loop below does not run and the preset
  // stays as the reset left it.
  const int32_t displays = Within(mode, 0, int32_t(Spec().DisplayCounts.size()) - 1) ? Spec().DisplayCounts[size_t(mode)] : 0;
  const bool oneDevice = Count() < 2;
  // A display position's slot in the kind's table; none past the table or where the mode has none.
  const auto slotOf = [&](int32_t Display, int32_t X) -> std::optional<int32_t> {
    // Outside modes 1 and 3 a position is its own slot, whatever the display. In those two modes a
    // display has a single position, for a live element only: display 0 uses slot 0, the others
    // slot 2.
    int32_t slot = X;
    if (mode == 1 || mode == 3) {
      if (ElementType != astLive || X != 0)
        return std::nullopt;
      slot = Display == 0 ? 0 : 2;
    }
    return slot < count ? std::optional<int32_t>(slot) : std::nullopt;
  };
  // Reads the table afresh on each call, so an element placed earlier in the loop already occupies
  // its slot for those that follow.
  const auto at = [&](int32_t B, int32_t Slot) { return d->GetLayerElementInfo(B, ElementType, Slot); };

  for (int32_t display = 0; display < displays; ++display) {
    std::vector<int32_t> elements;
    // Starts as the number of positions the display's elements ask for: two plain ones and a
    // dual-head one give 4.
    int32_t need = 0;
    // An id without an entry in Displays belongs to no display and is not placed.
    for (int32_t k = 0; k < Ids.Count(); ++k)
      if (k < Displays.Count() && Displays.Items(k) == display) {
        elements.push_back(k);
        need += 1 + (k < DualHeads.Count() && DualHeads.Items(k) != 0 ? 1 : 0);
      }
    const int32_t limit = GetMaxDisplayLayers(ScreenMode, display, ElementType);
    int32_t next = 0;
    for (int32_t k : elements) {
      // The lists may be shorter than Ids: a missing entry becomes an empty tag or -1. The source
      // is held in device numbering, the form in which it is compared with the other preset's
      // entries below.
      const TElementInfo info{Ids.Items(k), k < Tags.size() ? Tags[k] : QString(),
                              k < Sources.Count() ? ryn2::CETISourceIndex(Sources.Items(k)) : -1,
                              k < Inputs.Count() ? Inputs.Items(k) : -1};
      // With one device a dual-head element takes two neighbouring positions; with more devices h
      // stays 0 and it takes one.
      const int32_t h = oneDevice && k < DualHeads.Count() && DualHeads.Items(k) != 0 ? 1 : 0;
      // The first position from next up whose slot Test accepts; the scan ends where a position (and,
      // with one device, its second half) has no slot.
      const auto find = [&](const std::function<bool(int32_t)> &Test) -> std::optional<int32_t> {
        // With six slots in a plain mode and h at 1, the last x tried is 4, since x + 1 must have
        // a slot too. In modes 1 and 3 position 1 has none, so a dual-head element on one device
        // finds nothing there.
        for (int32_t x = next; slotOf(display, x + h); ++x)
          if (const auto s = slotOf(display, x); s && Test(*s))
            return x;
        return std::nullopt;
      };
      // A slot where the other preset holds the same tag is preferred; the same source is looked
      // for only when no tag matches.
      std::optional<int32_t> x = find([&](int32_t s) { return at(other, s).tag == info.tag; });
      if (!x)
        x = find([&](int32_t s) { return at(other, s).source == info.source; });
      // A match counts only if its slot is free in this preset and leaves room for the elements
      // still to come. With a limit of 4 and three plain elements, position 1 passes, as 1 + 3 =
      // 4, and position 2 is refused, as 2 + 3 = 5.
      if (!(x && Free(at(bank, *slotOf(display, *x))) && *x + need <= limit)) {
        x.reset();
        // With several devices a slot free in both presets comes next, under the same limit. With
        // one device this step is left out.
        if (!oneDevice) {
          x = find([&](int32_t s) { return Free(at(bank, s)) && Free(at(other, s)); });
          if (x && *x + need > limit)
            x.reset();
        }
        // The last choice is the first slot from next up that is free in this preset, whatever the
        // other preset holds there. The limit is not tested again.
        if (!x)
          x = find([&](int32_t s) { return Free(at(bank, s)); });
      }
      // An element that finds no slot stays out of the table; the ones after it still get their
      // own search.
      if (!x)
        continue;
      d->SetLayerElementInfo(bank, ElementType, info, *slotOf(display, *x));
      if (h)
        d->SetLayerElementInfo(bank, ElementType, info, *slotOf(display, *x + h));
      // The next search starts behind this element, so within a display the positions rise in the
      // order of Ids. A dual-head element placed at position 1 sets next to 3.
      next = *x + h + 1;
      need -= 1 + h;
    }
  }
  LogLayers("AssignLayers", Index);
}

bool TRyn2MultiDriver::GetDevicePresetLayerElementFreezed(int32_t Index, int32_t Preset, int32_t ElementType,
                                                          int32_t Layer) {
  // Layer is a device layer here, not a slot within the kind. An unknown device or a kind other
  // than live answers false.
  const TCommonDevice *d = Device(Index);
  return d && ElementType == astLive && Var(*d, rv::PE_FREEZE_INPUT, {ryn2::CETIPresetIndex(Preset), Layer}) == 1;
}

// ---- the optimiser

bool TRyn2MultiDriver::SetDevicesOptimizePresetElementsAssignment(bool Filtered, int32_t Preset) {
  static const char *const kOperation = "OptimizeLayers";
  const int32_t bank = ryn2::CETIPresetIndex(Preset), other = ryn2::CETIPresetIndex(OtherPreset(Preset));
  // Set inside the planner and returned at the end, so the result depends on SendPlanned running
  // the planner before it returns. True means that at least one device was given a copy to carry
  // out.
  bool answer = false;
  SendPlanned(Filtered, "SetDevicesOptimizePresetElementsAssignment", [&](TCommonDevice &d, int Index, TPlan &W) {
    bool changed = false;
    for (int32_t type = astLive; type <= astLogo; ++type) {
      const int32_t n = Spec().LayerCounts[type - 1];
      // The slots of moved that receive no element keep their default entry. That default must
      // count as free, because the write-back below recognises empty slots by their id.
      std::vector<TElementInfo> old(static_cast<size_t>(n)), moved(static_cast<size_t>(n));
      std::vector<int32_t> list;
      for (int32_t s = 0; s < n; ++s) {
        // COPY_LAYER_LIST is indexed by the old layer and holds the new one. Each layer is first
        // mapped to itself; a moved element adds another entry for its old layer later in the
        // plan, so the order of the entries matters.
        W.push_back({rv::COPY_LAYER_LIST, {bank, LayerOfPosition(type, s)}, LayerOfPosition(type, s)});
        old[size_t(s)] = d.GetLayerElementInfo(bank, type, s);
        if (!Free(old[size_t(s)]))
          list.push_back(s);
      }
      // The lowest slot still open to the next element. It only rises, so the elements keep their
      // relative order and no slot of moved is filled twice.
      int32_t j = 0;
      for (size_t first = 0; first < list.size() && j < n; ++first) {
        const TElementInfo &e = old[size_t(list[first])];
        const int32_t remaining = int32_t(list.size() - first);
        std::optional<int32_t> a;
        for (int32_t s = j; s < n && !a; ++s)
          if (d.GetLayerElementInfo(other, type, s).tag == e.tag)
            a = s;
        for (int32_t s = j; s < n && !a; ++s)
          if (d.GetLayerElementInfo(other, type, s).source == e.source)
            a = s;
        // The matching slot is taken only if this element and those after it still fit under the
        // limit; otherwise the element goes to j. With a limit of 4 and two elements, the first
        // may take slot 2, as 2 + 2 = 4, but a match at slot 3 gives 5 and sends it to slot 0.
        const int32_t to = a && *a + remaining <= Ryn2MaxDisplayLayers[0][size_t(type - 1)] ? *a : j;
        moved[size_t(to)] = e;
        j = to + 1;
      }
      QStringList ids;
      for (const TElementInfo &e : moved)
        ids << QString::number(e.id);
      const char *const kinds[] = {"Live", "Frame", "Logo"};
      Log(QLatin1String(kOperation), QStringLiteral("D%1: New Layers %2 Id: %3")
                                         .arg(Index)
                                         .arg(QLatin1String(kinds[type - 1]))
                                         .arg(ids.join(QLatin1Char('/'))));
      // Empty slots are written back too, so that an element's former place is cleared. The loop
      // works from the copies in old and moved, so overwriting the table loses nothing it still
      // needs.
      for (int32_t s = 0; s < n; ++s) {
        d.SetLayerElementInfo(bank, type, moved[size_t(s)], s);
        if (Free(moved[size_t(s)]))
          continue;
        for (int32_t k = 0; k < n; ++k)
          if (old[size_t(k)].id == moved[size_t(s)].id) {
            // An element found at its own slot needs nothing beyond the identity entry already in
            // the plan.
            if (k != s) {
              changed = true;
              W.push_back({rv::COPY_LAYER_LIST, {bank, LayerOfPosition(type, k)}, LayerOfPosition(type, s)});
            }
            break;
          }
      }
    }
    // Without a move the identity entries stay in the plan but no copy is asked for. The control
    // write follows the entries of all three kinds, so that the map is complete before the copy is
    // requested.
    if (changed) {
      answer = true;
      W.push_back({rv::COPY_LAYER_CTRL, {}, 2});
    }
    LogLayers(kOperation, Index);
  });
  return answer;
}

// Reads back the control variable the optimiser writes last; one selected device with a non-zero
// value is enough for true.
bool TRyn2MultiDriver::CheckDevicesPresetLayerCopy(bool Filtered) {
  return Any(Filtered, [this](const TCommonDevice &d) { return Var(d, rv::COPY_LAYER_CTRL) != 0; });
}

// ---- preset layers

void TRyn2MultiDriver::SendLayer(bool Filtered, const char *Operation, int32_t Preset, int32_t Layer,
                                 std::initializer_list<std::pair<int32_t, int64_t>> Writes) {
  // One index pair serves all the writes of a call. Layer goes through unconverted, so callers
  // must give a device layer, not a slot within a kind.
  Send(Filtered, Operation, Writes, {ryn2::CETIPresetIndex(Preset), Layer});
}

// The variables hold an unsigned position with 32768 as zero: -100 is sent as 32668, and -32768 to
// 32767 covers 0 to 65535. Widening to 64 bits first keeps the addition from overflowing.
void TRyn2MultiDriver::SetDevicesPresetLayerPosition(bool Filtered, int32_t Preset, int32_t Layer, TPoint Position) {
  SendLayer(Filtered, "SetDevicesPresetLayerPosition", Preset, Layer,
            {{rv::PE_POS_H, int64_t(Position.x()) + 32768}, {rv::PE_POS_V, int64_t(Position.y()) + 32768}});
}
void TRyn2MultiDriver::SetDevicesPresetLayerSize(bool Filtered, int32_t Preset, int32_t Layer, TPoint Size) {
  SendLayer(Filtered, "SetDevicesPresetLayerSize", Preset, Layer, {{rv::PE_SIZE_H, Size.x()}, {rv::PE_SIZE_V, Size.y()}});
}
// Unlike the layer's own position, the mask's is counted down from 65535: 0 is sent as 65535 and
// 10 as 65525.
void TRyn2MultiDriver::SetDevicesPresetLayerMaskPosition(bool Filtered, int32_t Preset, int32_t Layer, TPoint Position) {
  SendLayer(Filtered, "SetDevicesPresetLayerMaskPosition", Preset, Layer,
            {{rv::PE_CROP_WIN_POS_H, 65535 - int64_t(Position.x())},
             {rv::PE_CROP_WIN_POS_V, 65535 - int64_t(Position.y())}});
}
void TRyn2MultiDriver::SetDevicesPresetLayerMaskSize(bool Filtered, int32_t Preset, int32_t Layer, TPoint Size) {
  SendLayer(Filtered, "SetDevicesPresetLayerMaskSize", Preset, Layer,
            {{rv::PE_CROP_WIN_SIZE_H, Size.x()}, {rv::PE_CROP_WIN_SIZE_V, Size.y()}});
}
void TRyn2MultiDriver::SetDevicesPresetLayerTransition(bool Filtered, int32_t Preset, int32_t Layer,
                                                       int32_t OpeningTransition, int32_t OpeningWay,
                                                       int32_t OpeningDuration, int32_t ClosingTransition,
                                                       int32_t ClosingWay, int32_t ClosingDuration) {
  SendLayer(Filtered, "SetDevicesPresetLayerTransition", Preset, Layer,
            {{rv::PE_NEW_ID, 0},
             {rv::PE_OPENING_TRANSITION, ryn2::CETITransitionEffect(OpeningTransition)},
             {rv::PE_OPENING_TRANSITION_WAY, ryn2::CETITransitionWay(OpeningWay)},
             {rv::PE_OPENING_DURATION, OpeningDuration},
             {rv::PE_CLOSING_TRANSITION, ryn2::CETITransitionEffect(ClosingTransition)},
             {rv::PE_CLOSING_TRANSITION_WAY, ryn2::CETITransitionWay(ClosingWay)},
             {rv::PE_CLOSING_DURATION, ClosingDuration}});
}
// The number of writes depends on the converted style, hence a plan instead of SendLayer. A style
// of 0 or less sends the style alone, style 2 leaves out the colour, and style 3 adds the shadow
// position, which makes six writes.
void TRyn2MultiDriver::SetDevicesPresetLayerBorder(bool Filtered, int32_t Preset, int32_t Layer, int32_t Style,
                                                   TPoint Size, int32_t Transparency, int32_t Color,
                                                   int32_t ShadowPosition) {
  const int32_t style = ryn2::CETIBorderStyle(Style);
  const TIndexList cell{ryn2::CETIPresetIndex(Preset), Layer};
  TPlan writes{{rv::PE_BORDER_STYLE, cell, style}};
  if (style > 0) {
    writes.push_back({rv::PE_BORDER_SIZE_H, cell, Size.x()});
    writes.push_back({rv::PE_BORDER_SIZE_V, cell, Size.y()});
    writes.push_back({rv::PE_BORDER_ALPHA, cell, Transparency});
    if (style != 2)
      writes.push_back({rv::PE_BORDER_COLOR, cell, Color});
    if (style == 3)
      writes.push_back({rv::PE_BORDER_SHADOW_POS, cell, ryn2::CETIBorderPosition(Spec(), ShadowPosition)});
  }
  SendToSelected(Filtered, "SetDevicesPresetLayerBorder", writes);
}
void TRyn2MultiDriver::SetDevicesPresetLayerAlpha(bool Filtered, int32_t Preset, int32_t Layer, int32_t Transparency) {
  SendLayer(Filtered, "SetDevicesPresetLayerAlpha", Preset, Layer, {{rv::PE_ALPHA, Transparency}});
}
// The unnamed parameter is ignored; the input number is sent as given, whereas a source goes
// through a conversion.
void TRyn2MultiDriver::SetDevicesPresetLayerInput(bool Filtered, int32_t Preset, int32_t Layer, int32_t, int32_t Input) {
  SendLayer(Filtered, "SetDevicesPresetLayerInput", Preset, Layer, {{rv::PE_INPUTNUM, Input}});
}
void TRyn2MultiDriver::SetDevicesPresetLayerSource(bool Filtered, int32_t Preset, int32_t Layer, int32_t Source) {
  SendLayer(Filtered, "SetDevicesPresetLayerSource", Preset, Layer, {{rv::PE_SOURCENUM, ryn2::CETISourceIndex(Source)}});
}
// Fills two neighbouring layers, so Layer must have a successor. The offset is added before the
// conversion: source 3 with offset 1 puts source 3 on Layer and source 4 on the layer after it.
void TRyn2MultiDriver::SetDevicesPresetLayerSourceDualHead(bool Filtered, int32_t Preset, int32_t Layer, int32_t Source,
                                                           int32_t Offset) {
  const int32_t bank = ryn2::CETIPresetIndex(Preset);
  SendToSelected(Filtered, "SetDevicesPresetLayerSourceDualHead",
                 {{rv::PE_SOURCENUM, {bank, Layer}, ryn2::CETISourceIndex(Source)},
                  {rv::PE_SOURCENUM, {bank, Layer + 1}, ryn2::CETISourceIndex(Source + Offset)}});
}
void TRyn2MultiDriver::SetDevicesPresetLayerFreeze(bool Filtered, int32_t Preset, int32_t Layer, bool Freeze) {
  SendLayer(Filtered, "SetDevicesPresetLayerFreeze", Preset, Layer, {{rv::PE_FREEZE_INPUT, Flag(Freeze)}});
}

void TRyn2MultiDriver::SetDevicesElementLayerFocus(bool Filtered, int32_t ElementId) {
  SendPlanned(Filtered, "SetDevicesElementLayerFocus", [&](TCommonDevice &, int Index, TPlan &W) {
    // The layer is looked up on each device separately, in its next preset. Where the element is
    // absent, only the enable flag is sent, as 0, and the layer variable keeps its value.
    const int32_t layer = GetDevicePresetElementLayer(Index, aptNext, astLive, ElementId);
    if (layer != -1)
      W.push_back({rv::CLIGN_LAYER, {}, layer});
    W.push_back({rv::CLIGN_ENABLE, {}, Flag(layer != -1)});
  });
}

// ---- presets

void TRyn2MultiDriver::SetDevicesPresetLayerTypeEmpty(bool Filtered, int32_t ElementType, int32_t TablePreset,
                                                      int32_t DevicePreset) {
  if (!ValidType(ElementType))
    return;
  // The two presets may differ: the table of one decides which slots are empty, and the layers of
  // the other are written.
  const int32_t check = ryn2::CETIPresetIndex(TablePreset), target = ryn2::CETIPresetIndex(DevicePreset);
  SendPlanned(Filtered, "SetDevicesPresetLayerTypeEmpty", [&](TCommonDevice &d, int, TPlan &W) {
    for (int32_t i = 0; i < Spec().LayerCounts[ElementType - 1]; ++i) {
      const TElementInfo e = d.GetLayerElementInfo(check, ElementType, i);
      // A slot that is free but still tagged is left alone, just like an occupied one.
      if (!Free(e) || !e.tag.isEmpty())
        continue;
      const TIndexList cell{target, LayerOfPosition(ElementType, i)};
      W.push_back({rv::PE_SOURCENUM, cell, 0});
      W.push_back({rv::PE_INPUTNUM, cell, 0});
    }
  });
}

void TRyn2MultiDriver::SetDevicesPresetEmpty(bool Filtered, int32_t TablePreset, int32_t DevicePreset) {
  for (int32_t type : {astLive, astFrame, astLogo})
    SetDevicesPresetLayerTypeEmpty(Filtered, type, TablePreset, DevicePreset);
}

void TRyn2MultiDriver::SetDevicesPresetForceCut(bool Filtered, int32_t Preset) {
  const int32_t bank = ryn2::CETIPresetIndex(Preset);
  if (bank != 0 && bank != 1)
    return;
  // The current preset's layers close with a cut, the next one's open with one.
  const int32_t transition = bank == 0 ? rv::PE_CLOSING_TRANSITION : rv::PE_OPENING_TRANSITION;
  const int32_t duration = bank == 0 ? rv::PE_CLOSING_DURATION : rv::PE_OPENING_DURATION;
  SendPlanned(Filtered, "SetDevicesPresetForceCut", [&](TCommonDevice &d, int, TPlan &W) {
    for (int32_t type = astLive; type <= astLogo; ++type)
      for (int32_t i = 0; i < Spec().LayerCounts[type - 1]; ++i) {
        const TElementInfo e = d.GetLayerElementInfo(bank, type, i);
        // The same test as for emptying, used the other way round: occupied or tagged slots get
        // the cut, and the rest are not written.
        if (Free(e) && e.tag.isEmpty())
          continue;
        const TIndexList cell{bank, LayerOfPosition(type, i)};
        W.push_back({transition, cell, 0});
        W.push_back({duration, cell, 0});
      }
  });
}

// COPY_CTRL is listed after both ends of the copy; CheckDevicesPresetCopy reads the same variable
// back.
void TRyn2MultiDriver::SetDevicesPresetCopy(bool Filtered, int32_t FromPreset, int32_t ToPreset) {
  Send(Filtered, "SetDevicesPresetCopy",
       {{rv::COPY_FROM, ryn2::CETIPresetIndex(FromPreset)}, {rv::COPY_TO, ryn2::CETIPresetIndex(ToPreset)}, {rv::COPY_CTRL, 1}});
}

bool TRyn2MultiDriver::CheckDevicesPresetCopy(bool Filtered) {
  return Any(Filtered, [this](const TCommonDevice &d) { return Var(d, rv::COPY_CTRL) != 0; });
}

void TRyn2MultiDriver::SetDevicesPresetsUpdating(bool Filtered, bool Updating) {
  // The flag is inverted: Updating true writes 0 and false writes 1.
  Send(Filtered, "SetDevicesPresetsUpdating", {{rv::P_UPDATE, Flag(!Updating)}});
}

void TRyn2MultiDriver::SetDevicesPresetKeyingEnable(bool Filtered, int32_t Preset, bool Enable) {
  Send(Filtered, "SetDevicesPresetKeyingEnable", {{rv::P_KEYING_ENABLE, Flag(Enable)}}, {ryn2::CETIPresetIndex(Preset)});
}

void TRyn2MultiDriver::SetDevicesPresetKeyingSource(bool Filtered, int32_t Preset, int32_t Source) {
  const int32_t bank = ryn2::CETIPresetIndex(Preset);
  SendPlanned(Filtered, "SetDevicesPresetKeyingSource", [&](TCommonDevice &d, int, TPlan &W) {
    // The keying layer is the one that shows the source in this preset, found per device. Where
    // there is none, nothing is written and the previous layer remains.
    const int32_t layer = Ryn2(d).GetSourcePresetLayer(ryn2::CETISourceIndex(Source), bank);
    if (layer != -1)
      W.push_back({rv::P_KEYING_LAYER, {bank}, layer});
  });
}

void TRyn2MultiDriver::SetDevicesPresetDualHeadInput(bool Filtered, int32_t Preset, int32_t Input) {
  // An input other than 0, 1 or 3 is dropped without a write.
  if (Input == 0 || Input == 1 || Input == 3)
    Send(Filtered, "SetDevicesPresetDualHeadInput", {{rv::P_LINKED_INPUT, Input}}, {ryn2::CETIPresetIndex(Preset)});
}

// The mask is switched through the input number of its fixed layer, 1 for on and 0 for off. Both
// durations are set to 0 in the same call.
void TRyn2MultiDriver::SetDevicesPresetFrameMask(bool Filtered, int32_t Preset, bool Enable) {
  SendLayer(Filtered, "SetDevicesPresetFrameMask", Preset, kFrameMaskLayer,
            {{rv::PE_INPUTNUM, Flag(Enable)}, {rv::PE_OPENING_DURATION, 0}, {rv::PE_CLOSING_DURATION, 0}});
}

void TRyn2MultiDriver::SetDevicesPresetDuration(bool Filtered, int32_t Preset, int32_t Duration) {
  Send(Filtered, "SetDevicesPresetDuration", {{rv::P_FORCE_DURATION, Duration}}, {ryn2::CETIPresetIndex(Preset)});
}

void TRyn2MultiDriver::SetDevicesPresetOutputAudioSource(bool Filtered, int32_t Preset, int32_t AudioOutput,
                                                         int32_t AudioInput) {
  // Only audio outputs 0 and 1 are accepted; for another number nothing is sent. The mute methods
  // below keep the same range, and the check answers false outside it.
  if (Within(AudioOutput, 0, 1))
    Send(Filtered, "SetDevicesPresetOutputAudioSource", {{rv::AUDIO_SOURCE, AudioInput}},
         {ryn2::CETIPresetIndex(Preset), ryn2::CETILayerAudioIndex(AudioOutput)});
}

void TRyn2MultiDriver::SetDevicesPresetOutputAudioAuxMute(bool Filtered, int32_t Preset, int32_t AudioOutput, bool Mute) {
  if (Within(AudioOutput, 0, 1))
    Send(Filtered, "SetDevicesPresetOutputAudioAuxMute", {{rv::AUDIO_AUX_MUTE, Flag(Mute)}},
         {ryn2::CETIPresetIndex(Preset), ryn2::CETILayerAudioIndex(AudioOutput)});
}

bool TRyn2MultiDriver::CheckDevicesPresetOutputAudioAuxMute(bool Filtered, int32_t Preset, int32_t AudioOutput) {
  if (!Within(AudioOutput, 0, 1))
    return false;
  const TIndexList cell{ryn2::CETIPresetIndex(Preset), ryn2::CETILayerAudioIndex(AudioOutput)};
  return Any(Filtered, [&](const TCommonDevice &d) { return Var(d, rv::AUDIO_AUX_MUTE, cell) != 0; });
}

bool TRyn2MultiDriver::CheckDevicesPresetLayerInputSource(bool Filtered, int32_t Preset, int32_t Layer, int32_t,
                                                          int32_t Input, int32_t Source) {
  const TIndexList cell{ryn2::CETIPresetIndex(Preset), Layer};
  // Input and source must both match on each selected device, whereas the mute check above is
  // content with one device.
  return All(Filtered, [&](const TCommonDevice &d) {
    return Var(d, rv::PE_INPUTNUM, cell) == Input && Var(d, rv::PE_SOURCENUM, cell) == ryn2::CETISourceIndex(Source);
  });
}

void TRyn2MultiDriver::SetDevicesTake(bool Filtered) { Send(Filtered, "SetDevicesTake", {{rv::TAKE, 1}}); }

// ---- the screen size

void TRyn2MultiDriver::OnScreenSizeChange(TDeviceDriver *) {
  if (!CheckDevicesReady(false))
    return;
  // A covering size the console asked for and the switcher has not reported yet: the screen size that
  // came with it is not the final one.
  for (int i = 0; i < Count(); ++i) {
    // One device with an outstanding request holds back the whole update, so the method has to run
    // again once the sizes agree.
    const TCommonDriver &driver = *Device(i)->Driver();
    if (driver.GetVar(rv::SOFTEDGE_COVERING_SIZE, {}) != driver.GetLastRequest(rv::SOFTEDGE_COVERING_SIZE, {}))
      return;
  }
  // Device layer 1 gets the screen size in both presets, so that neither is left with the old one.
  SetDevicesPresetLayerSize(false, aptCurrent, 1, GetDevicesScreenSize(false));
  SetDevicesPresetLayerSize(false, aptNext, 1, GetDevicesScreenSize(false));
}
