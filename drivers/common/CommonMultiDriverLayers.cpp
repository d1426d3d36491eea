// The preset side of the family interface for a family on the common core: the console's tables of
// which show element sits on which switcher layer in the two preset banks, the writers of preset
// layers, preset-level actions on the switchers, and the take.
#include "drivers/common/CommonMultiDriver.h"

#include "drivers/common/CommonConverters.h"
#include "drivers/common/CommonVariableTable.h"
#include "links/IntegerList.h"

namespace {

bool Within(int64_t Value, int64_t Low, int64_t High) { return Value >= Low && Value <= High; }
bool ValidType(int32_t ElementType) { return Within(ElementType, 1, LayerKindCount); }
int64_t Flag(bool Value) { return Value ? 1 : 0; }
// The tag doesn't matter here: an entry without an element can be given a new one even if a tag is
// still on it.
bool Free(const TElementInfo &Entry) { return Entry.id == -1; }
// Stricter than Free: an entry that still carries a tag is not treated as empty, so the preset
// actions below neither blank its layer nor skip it when forcing a cut.
bool FreeAndUntagged(const TElementInfo &Entry) { return Entry.id == -1 && Entry.tag.isEmpty(); }

// Current and next are each other's other preset.
int32_t OtherPreset(int32_t Preset) { return Preset % 2 + 1; }

} // namespace

// ---- the layer tables

int32_t TCommonMultiDriver::AssignDisplayCount(int32_t ScreenMode) const {
  const int32_t m = Mode(ScreenMode);
  // The size is made signed before 1 is taken off, so an empty table gives -1 and not a huge
  // number. A mode outside the table has 0 displays, and the assignment then places nothing.
  return Within(m, 0, int64_t(fSpec.DisplayCounts.size()) - 1) ? fSpec.DisplayCounts[size_t(m)] : 0;
}

// Position and table entry are the same whatever the display, so with this mapping all displays
// draw on one run of layers.
int32_t TCommonMultiDriver::AssignLayerEntry(int32_t, int32_t, int32_t, int32_t Position) const { return Position; }

// Two displays share the table by turns. Live elements, type 1, have two positions per display:
// display 0 gets entries 0 and 2, display 1 gets 1 and 1 + 2 * 1 = 3. Other types have one
// position, equal to the display.
int32_t TCommonMultiDriver::AlternatingDisplayEntry(int32_t Display, int32_t ElementType, int32_t Position) {
  if (!Within(Display, 0, 1) || !ValidType(ElementType) || !Within(Position, 0, ElementType == 1 ? 1 : 0))
    return AssignNoEntry;
  return ElementType == 1 ? Display + 2 * Position : Display;
}

int32_t TCommonMultiDriver::AssignFirstPosition(const TCommonDevice &, int32_t, int32_t Running, const QString &) const {
  return Running;
}

// Keeps the first live position for the element tagged "1". If tag "2" comes first, with Running
// at 0, it starts at 1; tag "1" starts at 0. Later positions and other element types are left as
// they are.
int32_t TCommonMultiDriver::FirstLiveKeptForTagOne(int32_t ElementType, int32_t Running, const QString &Tag) {
  return ElementType == 1 && Running == 0 && Tag != QLatin1String("1") ? 1 : Running;
}

// Fills one bank of the device's table for one element type. The lists run in parallel, one
// element per index, and each display takes its elements in list order. The running position only
// moves up, so elements of a display keep their order on the layers. An element that finds no
// entry is left out without a message.
void TCommonMultiDriver::SetDeviceAssignPresetElementsToLayers(int32_t Index, int32_t ScreenMode, int32_t Preset,
                                                               int32_t ElementType, const TIntegerList &Displays,
                                                               const TIntegerList &Ids, const QStringList &Tags,
                                                               const TIntegerList &Sources, const TIntegerList &Inputs,
                                                               const TIntegerList &) {
  TCommonDevice *d = Device(Index);
  if (!d || !ValidType(ElementType))
    return;
  // Must come before the placement: only entries with id -1 are taken below, so elements of an
  // earlier assignment would block their layers.
  SetDeviceResetPresetElementsAssignment(Index, Preset, ElementType);
  const int32_t bank = CETIPresetIndex(Preset);
  // Preset 1 gives 2 and preset 2 gives 1. The other bank is only read, to find the layer a tag
  // already has there.
  const int32_t other = CETIPresetIndex(OtherPreset(Preset));
  const int32_t layers = fSpec.LayerCounts[ElementType - 1];
  const int32_t count = Ids.Count();
  for (int32_t display = 0; display < AssignDisplayCount(ScreenMode); ++display) {
    // The limit is for this display, while layers is the length of the whole table for the type;
    // the two searches below don't use them alike.
    const int32_t limit = GetMaxDisplayLayers(ScreenMode, display, ElementType);
    const auto entryOf = [&](int32_t Position) { return AssignLayerEntry(ScreenMode, display, ElementType, Position); };
    int32_t running = 0;
    for (int32_t k = 0; k < count; ++k) {
      if (k >= Displays.Count() || Displays.Items(k) != display)
        continue;
      TElementInfo info = EmptyElementInfo();
      info.id = Ids.Items(k);
      // The optional lists may be shorter than Ids; what they lack keeps the value from
      // EmptyElementInfo.
      if (k < Tags.size())
        info.tag = Tags[k];
      // The source is stored converted, the input below as it was given.
      if (k < Sources.Count())
        info.source = CETISourceIndex(Sources.Items(k));
      if (k < Inputs.Count())
        info.input = Inputs.Items(k);
      running = AssignFirstPosition(*d, ElementType, running, info.tag);

      // Keep the layer the tag has in the other bank, when the later elements still find layers above it.
      int32_t p = running;
      // The search ends at a matching tag or at an entry not below layers, so AssignLayerEntry has
      // to reach such an entry as the position grows.
      while (entryOf(p) < layers && d->GetLayerElementInfo(other, ElementType, entryOf(p)).tag != info.tag)
        ++p;
      // The last condition leaves room for what follows: with limit 4 and three elements, the
      // first may be kept at position 0 or 1, since 1 + 2 = 3 still fits but 2 + 2 doesn't. The
      // elements still to come are counted over the whole list, including those for other
      // displays.
      if (entryOf(p) < layers && Free(d->GetLayerElementInfo(bank, ElementType, entryOf(p))) && p >= running &&
          int64_t(p) + (count - 1 - k) <= int64_t(limit) - 1) {
        d->SetLayerElementInfo(bank, ElementType, info, entryOf(p));
        running = p + 1;
        continue;
      }
      // Without a layer to keep, the element takes the first free entry from the running position
      // on. Here only the table's length ends the search, not the display's limit.
      int32_t q = running;
      while (entryOf(q) < layers && !Free(d->GetLayerElementInfo(bank, ElementType, entryOf(q))))
        ++q;
      if (entryOf(q) < layers) {
        d->SetLayerElementInfo(bank, ElementType, info, entryOf(q));
        running = q + 1;
      }
    }
  }
  LogLayers("AssignLayers", Index);
}

bool TCommonMultiDriver::GetDevicePresetLayerElementFreezed(int32_t Index, int32_t Preset, int32_t ElementType,
                                                            int32_t Layer) {
  const TCommonDevice *d = Device(Index);
  if (!d || ElementType != 1)
    return false;
  // Layer input numbers start at 1, and 0 means the layer shows no input. A number of 5 is
  // therefore converted as index 4.
  const int32_t number = Var(*d, cv::PE_INPUTNUM, {CETIPresetIndex(Preset), Layer});
  if (number == 0)
    return false;
  const int32_t show = CITEInputIndex(fSpec, number - 1);
  // Freeze is kept per input and not per layer, so the layer's input has to be found first. An
  // input outside the show numbering counts as not frozen.
  return Within(show, 0, FamilyInputCount - 1) && Var(*d, cv::SET_FREEZE, {CETIInputIndex(fSpec, show)}) == 1;
}

// ---- preset layers

namespace {
// The cell of a preset layer's variables.
TIndexList Cell(int32_t Preset, int32_t Layer) { return {CETIPresetIndex(Preset), Layer}; }
} // namespace

void TCommonMultiDriver::SetDevicesPresetLayerSmooth(bool Filtered, int32_t Preset, int32_t Layer, bool Smooth) {
  SendToSelected(Filtered, "SetDevicesPresetLayerSmooth", {{cv::PE_SMOOTH_MOVE, Cell(Preset, Layer), Flag(Smooth)}});
}

void TCommonMultiDriver::SetDevicesPresetLayerPosition(bool Filtered, int32_t Preset, int32_t Layer, TPoint Position) {
  // The offset moves negative coordinates into the positive range: -100 becomes 32668 and 0
  // becomes 32768. The sum is made in 64 bits so that it can't overflow.
  SendToSelected(Filtered, "SetDevicesPresetLayerPosition",
                 {{cv::PE_POS_H, Cell(Preset, Layer), int64_t(Position.x()) + 32768},
                  {cv::PE_POS_V, Cell(Preset, Layer), int64_t(Position.y()) + 32768}});
}

void TCommonMultiDriver::SetDevicesPresetLayerSize(bool Filtered, int32_t Preset, int32_t Layer, TPoint Size) {
  SendToSelected(Filtered, "SetDevicesPresetLayerSize",
                 {{cv::PE_SIZE_H, Cell(Preset, Layer), Size.x()}, {cv::PE_SIZE_V, Cell(Preset, Layer), Size.y()}});
}

void TCommonMultiDriver::SetDevicesPresetLayerMaskPosition(bool Filtered, int32_t Preset, int32_t Layer,
                                                           TPoint Position) {
  // The mask position is sent mirrored, so 0 becomes 65535 and 65535 becomes 0; the mask size
  // below goes out unchanged.
  SendToSelected(Filtered, "SetDevicesPresetLayerMaskPosition",
                 {{cv::PE_CROP_WIN_POS_H, Cell(Preset, Layer), 65535 - int64_t(Position.x())},
                  {cv::PE_CROP_WIN_POS_V, Cell(Preset, Layer), 65535 - int64_t(Position.y())}});
}

void TCommonMultiDriver::SetDevicesPresetLayerMaskSize(bool Filtered, int32_t Preset, int32_t Layer, TPoint Size) {
  SendToSelected(Filtered, "SetDevicesPresetLayerMaskSize",
                 {{cv::PE_CROP_WIN_SIZE_H, Cell(Preset, Layer), Size.x()},
                  {cv::PE_CROP_WIN_SIZE_V, Cell(Preset, Layer), Size.y()}});
}

void TCommonMultiDriver::SetDevicesPresetLayerTransition(bool Filtered, int32_t Preset, int32_t Layer,
                                                         int32_t OpeningTransition, int32_t OpeningWay,
                                                         int32_t OpeningDuration, int32_t ClosingTransition,
                                                         int32_t ClosingWay, int32_t ClosingDuration) {
  const TIndexList cell = Cell(Preset, Layer);
  // The new-element mark is cleared in the same plan as the transition; SetDevicesPresetForceCut
  // sets it to 1 instead.
  TPlan writes{{cv::PE_NEW_ID, cell, 0}, {cv::PE_OPENING_TRANSITION, cell, OpeningTransition}};
  // Only a moving effect has a way.
  if (OpeningTransition > 2)
    writes.push_back({cv::PE_OPENING_TRANSITION_WAY, cell, CETITransitionWay(OpeningWay)});
  // The duration is written for every effect, even one for which no way is sent.
  writes.push_back({cv::PE_OPENING_DURATION, cell, OpeningDuration});
  writes.push_back({cv::PE_CLOSING_TRANSITION, cell, ClosingTransition});
  if (ClosingTransition > 2)
    writes.push_back({cv::PE_CLOSING_TRANSITION_WAY, cell, CETITransitionWay(ClosingWay)});
  writes.push_back({cv::PE_CLOSING_DURATION, cell, ClosingDuration});
  SendToSelected(Filtered, "SetDevicesPresetLayerTransition", writes);
}

void TCommonMultiDriver::SetDevicesPresetLayerBorder(bool Filtered, int32_t Preset, int32_t Layer, int32_t Style,
                                                     TPoint Size, int32_t Transparency, int32_t Color,
                                                     int32_t ShadowPosition) {
  const TIndexList cell = Cell(Preset, Layer);
  const int32_t style = CETIBorderStyle(Style);
  TPlan writes{{cv::PE_BORDER_STYLE, cell, style}};
  // The tests use the converted style, not the caller's. Style 0 sends only itself, so the size,
  // alpha and colour written earlier are not touched.
  if (style > 0) {
    writes.push_back({cv::PE_BORDER_SIZE_H, cell, Size.x()});
    writes.push_back({cv::PE_BORDER_SIZE_V, cell, Size.y()});
    // The interface gives transparency and the variable takes opacity: 0 becomes 255 and 255
    // becomes 0.
    writes.push_back({cv::PE_BORDER_ALPHA, cell, 255 - int64_t(Transparency)});
    // Style 2 gets no colour, and only style 3 gets a shadow position; the other styles above 0
    // get size, alpha and colour.
    if (style != 2)
      writes.push_back({cv::PE_BORDER_COLOR, cell, Color});
    if (style == 3)
      writes.push_back({cv::PE_BORDER_SHADOW_POS, cell, CETIBorderPosition(fSpec, ShadowPosition)});
  }
  SendToSelected(Filtered, "SetDevicesPresetLayerBorder", writes);
}

void TCommonMultiDriver::SetDevicesPresetLayerAlpha(bool Filtered, int32_t Preset, int32_t Layer, int32_t Transparency) {
  SendToSelected(Filtered, "SetDevicesPresetLayerAlpha",
                 {{cv::PE_ALPHA, Cell(Preset, Layer), 255 - int64_t(Transparency)}});
}

void TCommonMultiDriver::SetDevicesPresetLayerFlip(bool Filtered, int32_t Preset, int32_t Layer, int32_t Flip) {
  // For a family that doesn't write flips, the call does nothing and gives no notice.
  if (fSpec.WritesFlip)
    SendToSelected(Filtered, "SetDevicesPresetLayerFlip", {{cv::PE_FLIP, Cell(Preset, Layer), Flip}});
}

void TCommonMultiDriver::SetDevicesPresetLayerInput(bool Filtered, int32_t Preset, int32_t Layer, int32_t SourceKind,
                                                    int32_t Input) {
  SendToSelected(Filtered, "SetDevicesPresetLayerInput",
                 {{cv::PE_INPUTNUM, Cell(Preset, Layer), CETILayerInputIndex(fSpec, SourceKind, Input)}});
}

void TCommonMultiDriver::SetDevicesPresetLayerSource(bool Filtered, int32_t Preset, int32_t Layer, int32_t Source) {
  SendToSelected(Filtered, "SetDevicesPresetLayerSource",
                 {{cv::PE_SOURCENUM, Cell(Preset, Layer), CETISourceIndex(Source)}});
}

void TCommonMultiDriver::SetDevicesPresetOutputAudioSource(bool Filtered, int32_t Preset, int32_t AudioOutput,
                                                           int32_t AudioInput) {
  // An audio output is addressed as one more layer of the preset, so its input goes through the
  // same variable as a picture layer's, with a converted layer number.
  SendToSelected(Filtered, "SetDevicesPresetOutputAudioSource",
                 {{cv::PE_INPUTNUM, Cell(Preset, CETILayerAudioIndex(AudioOutput)),
                   CETILayerAudioInputIndex(fSpec, AudioInput)}});
}

void TCommonMultiDriver::SetDevicesPresetOutputAudioAuxMute(bool Filtered, int32_t Preset, int32_t AudioOutput,
                                                            bool Mute) {
  SendToSelected(Filtered, "SetDevicesPresetOutputAudioAuxMute",
                 {{cv::PE_AUDIO_AUX_MUTE, Cell(Preset, CETILayerAudioIndex(AudioOutput)), Flag(Mute)}});
}

void TCommonMultiDriver::SetDevicesPresetLayerFreeze(bool Filtered, int32_t Preset, int32_t Layer, bool Freeze) {
  // Only the preset in bank 0 can freeze; a call for another preset is dropped.
  if (CETIPresetIndex(Preset) != 0)
    return;
  SendPlanned(Filtered, "SetDevicesPresetLayerFreeze", [&](TCommonDevice &d, int, TPlan &W) {
    // Each switcher is asked which input its layer shows, so one call may freeze different inputs
    // on different switchers. The flag belongs to the input, so other layers showing that input
    // share it.
    const int32_t number = Var(d, cv::PE_INPUTNUM, {0, Layer});
    if (number == 0)
      return;
    const int32_t show = CITEInputIndex(fSpec, number - 1);
    if (Within(show, 0, FamilyInputCount - 1))
      W.push_back({cv::SET_FREEZE, {CETIInputIndex(fSpec, show)}, Flag(Freeze)});
  });
}

// ---- presets

bool TCommonMultiDriver::TakesLayerFocus(const TCommonDevice &) const { return true; }

void TCommonMultiDriver::SetDevicesElementLayerFocus(bool Filtered, int32_t ElementId) {
  SendPlanned(Filtered, "SetDevicesElementLayerFocus", [&](TCommonDevice &d, int i, TPlan &W) {
    if (!TakesLayerFocus(d))
      return;
    // The types are tried in ascending order in preset 2, and the first layer holding the element
    // ends the search, so a switcher gets at most one write. Without a match nothing is sent.
    for (int32_t type = 1; type <= LayerKindCount; ++type) {
      const int32_t layer = GetDevicePresetElementLayer(i, 2, type, ElementId);
      if (layer != -1) {
        W.push_back({cv::PREVIEWED_LAYER, {}, layer});
        return;
      }
    }
  });
}

// The two presets have separate roles: TablePreset picks the console table that tells which layers
// are empty, DevicePreset the bank on the switcher that is cleared. They may differ.
void TCommonMultiDriver::SetDevicesPresetLayerTypeEmpty(bool Filtered, int32_t ElementType, int32_t TablePreset,
                                                        int32_t DevicePreset) {
  if (!ValidType(ElementType))
    return;
  SendPlanned(Filtered, "SetDevicesPresetLayerTypeEmpty", [&](TCommonDevice &d, int, TPlan &W) {
    for (int p = 0; p < fSpec.LayerCounts[ElementType - 1]; ++p)
      if (FreeAndUntagged(d.GetLayerElementInfo(CETIPresetIndex(TablePreset), ElementType, p))) {
        // The table counts positions within each element type, but the switcher has one layer
        // number for them all, hence the conversion.
        const TIndexList cell = Cell(DevicePreset, CITELayerIndex(ElementType, p));
        W.push_back({cv::PE_SOURCENUM, cell, 0});
        W.push_back({cv::PE_INPUTNUM, cell, 0});
      }
  });
}

void TCommonMultiDriver::SetDevicesPresetEmpty(bool Filtered, int32_t TablePreset, int32_t DevicePreset) {
  for (int32_t type = 1; type <= LayerKindCount; ++type)
    SetDevicesPresetLayerTypeEmpty(Filtered, type, TablePreset, DevicePreset);
}

void TCommonMultiDriver::SetDevicesPresetForceCut(bool Filtered, int32_t Preset) {
  const int32_t bank = CETIPresetIndex(Preset);
  // Any other bank is refused before it is used as an index into the tables and variables.
  if (bank != 0 && bank != 1)
    return;
  SendPlanned(Filtered, "SetDevicesPresetForceCut", [&](TCommonDevice &d, int, TPlan &W) {
    for (int32_t type = 1; type <= LayerKindCount; ++type)
      for (int p = 0; p < fSpec.LayerCounts[type - 1]; ++p) {
        if (FreeAndUntagged(d.GetLayerElementInfo(bank, type, p)))
          continue;
        const TIndexList cell{bank, CITELayerIndex(type, p)};
        // A fade or a moving effect becomes a cut; a cut and a clean cut stay.
        if (bank == 0 && Var(d, cv::PE_CLOSING_TRANSITION, cell) >= 2) {
          // The duration goes to 0 along with the transition. Bank 0 has only its closing side
          // changed, bank 1 only its opening side.
          W.push_back({cv::PE_CLOSING_TRANSITION, cell, 0});
          W.push_back({cv::PE_CLOSING_DURATION, cell, 0});
        }
        if (bank == 1) {
          if (Var(d, cv::PE_OPENING_TRANSITION, cell) >= 2) {
            W.push_back({cv::PE_OPENING_TRANSITION, cell, 0});
            W.push_back({cv::PE_OPENING_DURATION, cell, 0});
          }
          // The mark is set for every occupied or tagged layer of bank 1, whether or not its
          // transition changed: opening effect 4 gives three writes, effect 1 only this one.
          W.push_back({cv::PE_NEW_ID, cell, 1});
        }
      }
  });
}

void TCommonMultiDriver::SetDevicesPresetCopy(bool Filtered, int32_t FromPreset, int32_t ToPreset) {
  // The control is written last, so both banks are already set when it goes out.
  SendToSelected(Filtered, "SetDevicesPresetCopy",
                 {{cv::COPY_FROM, {}, CETIPresetIndex(FromPreset)},
                  {cv::COPY_TO, {}, CETIPresetIndex(ToPreset)},
                  {cv::COPY_CTRL, {}, 1}});
}

void TCommonMultiDriver::SetDevicesPresetKeyingEnable(bool Filtered, int32_t Preset, bool Enable) {
  // Only switching off does anything; a call to enable leaves the inputs as they are.
  if (Enable)
    return;
  const int32_t other = CETIPresetIndex(OtherPreset(Preset));
  SendPlanned(Filtered, "SetDevicesPresetKeyingEnable", [&](TCommonDevice &d, int, TPlan &W) {
    if (!KeyingAllowed(d))
      return;
    // Inputs the other preset still shows keep their keying.
    for (int32_t input = 0; input < FamilyInputCount; ++input)
      if (!d.CheckPresetInputUsed(other, CETILayerInputIndex(fSpec, 1, input + 1)))
        W.push_back({cv::IN_KEYING_TYPE, {CETIInputIndex(fSpec, input)}, 0});
  });
}

// ---- take

void TCommonMultiDriver::SetDevicesTBarStartPosition(bool Filtered) {
  // Each device stores its own T-bar reading, so the start positions may differ within a
  // selection.
  ForEachSelected(Filtered, [&](TCommonDevice &d, int) { d.SetTBarStartPosition(Var(d, cv::TBAR)); });
}

void TCommonMultiDriver::SetDevicesTBarPosition(bool Filtered, int32_t Reading) {
  SendPlanned(Filtered, "SetDevicesTBarPosition", [&](TCommonDevice &, int i, TPlan &W) {
    // The device index goes into the conversion, so one reading of the console's bar can become a
    // different position for each switcher.
    W.push_back({cv::TBAR, {}, CETITBarPosition(i, Reading)});
  });
}

void TCommonMultiDriver::SetDevicesTake(bool Filtered) {
  SendToSelected(Filtered, "SetDevicesTake", {{cv::TAKE, {}, 1}});
}

void TCommonMultiDriver::SetDevicesAbortTake(bool Filtered) {
  SendPlanned(Filtered, "SetDevicesAbortTake", [&](TCommonDevice &d, int, TPlan &W) {
    const int32_t tbar = Var(d, cv::TBAR);
    // 0 and 10000 are the two ends of the bar's travel; anything else means it was left part way.
    const bool atAnEnd = tbar == 0 || tbar == 10000;
    // With no take running there is nothing to abort, and only a bar left part way is sent back to
    // 0.
    if (Var(d, cv::TAKE) != 1) {
      if (!atAnEnd)
        W.push_back({cv::TBAR, {}, 0});
      return;
    }
    // Set only when a take is running, and for every TAKEINFO value, even where the switch below
    // plans no write.
    d.SetWaitingStatus(dwTakeAvailable);
    switch (Var(d, cv::TAKEINFO)) {
    case 0:
    case 2:
      if (!atAnEnd)
        W.push_back({cv::TBAR, {}, 0});
      break;
    // From 10000 the plan is 5000 then 0, from 0 it is 5000 then 10000, and from a position such
    // as 3000 it is just 0. The order of the two writes matters, since the middle has to come
    // before the far end.
    case 1:
      // The T-bar goes through its middle to the other end, or back from it.
      if (tbar == 10000)
        W = {{cv::TBAR, {}, 5000}, {cv::TBAR, {}, 0}};
      else if (tbar == 0)
        W = {{cv::TBAR, {}, 5000}, {cv::TBAR, {}, 10000}};
      else
        W.push_back({cv::TBAR, {}, 0});
      break;
    default:
      break;
    }
  });
}
