// The capacities and checks of the family interface for a family on the common core.
#include "drivers/common/CommonMultiDriver.h"

#include <algorithm>
#include <bit>
#include <initializer_list>

#include "drivers/common/CommonConverters.h"
#include "drivers/common/CommonVariableTable.h"

namespace {

// Both ends count as inside, and a range whose High is below its Low holds nothing;
// CheckDevicesLogoAnimValid relies on that for a family with no animated logos.
bool Within(int32_t Value, int32_t Low, int32_t High) { return Value >= Low && Value <= High; }
bool In(int32_t Value, std::initializer_list<int32_t> Values) {
  return std::find(Values.begin(), Values.end(), Value) != Values.end();
}
bool Has(TValueBits Bits, int32_t Value) { return HasValue(Bits, Value); }


} // namespace

// ---- helpers

int32_t TCommonMultiDriver::SourceDeviceInput(const TCommonDevice &Device, int32_t Source) const {
  // The result is -1 or an input in the device's own numbering. The device's number is taken to
  // the show numbering, held against FamilyInputCount, and taken back, so an input the family
  // interface can't express also ends as -1.
  const int32_t input = Device.GetSourceInput(CETISourceIndex(Source));
  // Tested before converting: the conversion answers 0, a real input, for -1 too.
  if (input == -1)
    return -1;
  const int32_t show = CITEInputIndex(fSpec, input);
  return Within(show, 0, FamilyInputCount - 1) ? CETIInputIndex(fSpec, show) : -1;
}

// Only the first selected device answers for the whole selection. With nothing selected, or no
// input behind the source, the answer is false and Test isn't called, so Test may use its input as
// an index without checking for -1.
bool TCommonMultiDriver::SourceCheck(bool Filtered, int32_t Source,
                                     const std::function<bool(const TCommonDevice &, int32_t)> &Test) const {
  const TCommonDevice *device = FirstSelected(Filtered);
  if (!device)
    return false;
  const int32_t input = SourceDeviceInput(*device, Source);
  return input >= 0 && Test(*device, input);
}

// ---- state of the devices



bool TCommonMultiDriver::CheckDevicesVideoOutOption(bool Filtered) {
  // Only bit 2 of the option word matters: a value of 6 counts, a value of 3 doesn't. One such
  // device is enough.
  return Any(Filtered, [this](const TCommonDevice &d) { return (Var(d, cv::OPT) & 4) != 0; });
}

bool TCommonMultiDriver::CheckDevicesInputsAutoSetting(bool Filtered) {
  return Any(Filtered, [this](const TCommonDevice &d) { return Var(d, cv::IN_AUTOSET_ALL) == 1; });
}

// The input is tested before the variable is read, because -1 must not become a cell index. A
// device without an input for the source simply doesn't count.
bool TCommonMultiDriver::CheckDevicesSourceSettingsCentering(bool Filtered, int32_t Source) {
  return Any(Filtered, [&](const TCommonDevice &d) {
    const int32_t input = SourceDeviceInput(d, Source);
    return input >= 0 && Var(d, cv::SET_AUTOCAD, {input}) == 1;
  });
}

// The source is ignored: the variable is read without an index, so the answer is the same
// whichever source is asked about.
bool TCommonMultiDriver::CheckDevicesSourceSettingsKeyingGrab(bool Filtered, int32_t) {
  return Any(Filtered, [this](const TCommonDevice &d) { return Var(d, cv::IN_KEYING_GRAB_GET) == 1; });
}

bool TCommonMultiDriver::CheckDevicesCaptureReady(bool Filtered) {
  return All(Filtered, [this](const TCommonDevice &d) { return Var(d, cv::PSTATUS) == 0; });
}

bool TCommonMultiDriver::CheckDevicesCaptureLogoFrame(bool Filtered) {
  return Any(Filtered, [this](const TCommonDevice &d) { return Var(d, cv::PEXECUTE) != 0; });
}

bool TCommonMultiDriver::CheckDevicesControlSettingsEraseMemory(bool Filtered) {
  return Any(Filtered, [this](const TCommonDevice &d) { return Var(d, cv::POSMEMORYRESET) != 0; });
}

bool TCommonMultiDriver::CheckDevicesControlSettingsDefaultValue(bool Filtered) {
  return Any(Filtered, [this](const TCommonDevice &d) { return Var(d, cv::FACTORYRESET) != 0; });
}


// A device must report the take as available and also have CheckCommandHistory answer false. One
// device that misses either condition holds back the take for the selection.
bool TCommonMultiDriver::CheckDevicesTakeAvailable(bool Filtered) {
  return All(Filtered, [this](const TCommonDevice &d) {
    return Var(d, cv::TAKEAVA) != 0 && !d.Driver()->CheckCommandHistory();
  });
}

bool TCommonMultiDriver::CheckDevicesTakeRunning(bool Filtered) {
  return Any(Filtered, [this](const TCommonDevice &d) { return Var(d, cv::TAKE) == 1; });
}

// Every selected device must report 0 here; SetDevicesAbortTake tells the values 0, 1 and 2 of the
// same variable apart.
bool TCommonMultiDriver::CheckDevicesTBarAvailable(bool Filtered) {
  return All(Filtered, [this](const TCommonDevice &d) { return Var(d, cv::TAKEINFO) == 0; });
}

bool TCommonMultiDriver::CheckDevicesAllConcernedBySource(bool Filtered, int32_t Source) {
  return All(Filtered, [&](const TCommonDevice &d) { return d.CheckSourceUsed(CETISourceIndex(Source)); });
}

// ---- a source on the first selected device

bool TCommonMultiDriver::CheckDevicesSourceIsMultiFormat(bool Filtered, int32_t Source) {
  return SourceCheck(Filtered, Source, [this](const TCommonDevice &d, int32_t Input) {
    // The formats are spread as bits over six cells, so the bits are added up over all of them.
    // One bit in cell 0 and one in cell 3 give 2, which is multi-format; a single bit in total
    // isn't.
    int bits = 0;
    for (int32_t k = 0; k < 6; ++k)
      bits += std::popcount(unsigned(Var(d, cv::SIG_FORMAT_LIST, {Input, k})));
    return bits > 1;
  });
}

bool TCommonMultiDriver::CheckDevicesSourceFormatValid(bool Filtered, int32_t Source, int32_t Format) {
  // The range keeps f / 8 between 0 and 5, the same six cells that CheckDevicesSourceIsMultiFormat
  // counts, and keeps the shift below from being negative.
  const int32_t f = CETIInputFormat(Format);
  if (!Within(f, 0, 42))
    return false;
  return All(Filtered, [&](const TCommonDevice &d) {
    const int32_t input = SourceDeviceInput(d, Source);
    // Format 19 is bit 3 of cell 2. A device without an input for the source raises no objection
    // here, whereas the checks that go through SourceCheck answer false in that case.
    return input < 0 || ((Var(d, cv::SIG_FORMAT_LIST, {input, f / 8}) >> (f % 8)) & 1);
  });
}

bool TCommonMultiDriver::CheckDevicesSourceIsVideo(bool Filtered, int32_t Source) {
  return SourceCheck(Filtered, Source, [this](const TCommonDevice &d, int32_t Input) {
    // Type 0, the one CheckDevicesSourceIsComposite looks for, is also a video type. A type
    // missing from this list, such as 5 or 10, is not video.
    return In(Var(d, cv::IN_TYPE, {Input}), {0, 1, 2, 3, 4, 8, 9, 12, 16, 17});
  });
}

bool TCommonMultiDriver::CheckDevicesSourceIsSDTV(bool Filtered, int32_t Source) {
  return SourceCheck(Filtered, Source, [this](const TCommonDevice &d, int32_t Input) {
    // Format 3, the one CheckDevicesSourceIsNTSC tests for, lies in this range, so a source that
    // passes that check passes this one too.
    return Within(Var(d, cv::SIG_CURRENT_FORMAT, {Input}), 3, 8);
  });
}

bool TCommonMultiDriver::CheckDevicesSourceIsComposite(bool Filtered, int32_t Source) {
  return SourceCheck(Filtered, Source,
                     [this](const TCommonDevice &d, int32_t Input) { return Var(d, cv::IN_TYPE, {Input}) == 0; });
}

bool TCommonMultiDriver::CheckDevicesSourceIsNTSC(bool Filtered, int32_t Source) {
  return SourceCheck(Filtered, Source, [this](const TCommonDevice &d, int32_t Input) {
    return Var(d, cv::SIG_CURRENT_FORMAT, {Input}) == 3;
  });
}

bool TCommonMultiDriver::CheckDevicesSourceIsAnalogic(bool Filtered, int32_t Source) {
  // Nothing is read from the device: analog inputs come first in its numbering. With AnalogInputs
  // at 4, inputs 0 to 3 are analog and 4 is not.
  return SourceCheck(Filtered, Source, [this](const TCommonDevice &, int32_t Input) { return Input < fSpec.AnalogInputs; });
}

bool TCommonMultiDriver::CheckDevicesSourceIsInterlaced50(bool Filtered, int32_t Source) {
  return SourceCheck(Filtered, Source, [this](const TCommonDevice &d, int32_t Input) {
    // This check and the next split the field frequency without a gap, so a source with scan type
    // 1 or 2 meets exactly one of them: 5000 falls here, 5994 in the other. A reading of 0 falls
    // here as well.
    return Within(Var(d, cv::SIG_SCANTYPE, {Input}), 1, 2) && Var(d, cv::SIG_FREQ_FIELD, {Input}) <= 5499;
  });
}

bool TCommonMultiDriver::CheckDevicesSourceIsInterlaced60(bool Filtered, int32_t Source) {
  return SourceCheck(Filtered, Source, [this](const TCommonDevice &d, int32_t Input) {
    return Within(Var(d, cv::SIG_SCANTYPE, {Input}), 1, 2) && Var(d, cv::SIG_FREQ_FIELD, {Input}) >= 5500;
  });
}

// The source only has to have an input on the device; beyond that the answer depends on the device
// alone, through KeyingAllowed.
bool TCommonMultiDriver::CheckDevicesSourceIsKeyable(bool Filtered, int32_t, int32_t Source, bool) {
  return SourceCheck(Filtered, Source, [this](const TCommonDevice &d, int32_t) { return KeyingAllowed(d); });
}

// A device that isn't ready counts as allowed, and its capabilities are consulted only once it is
// ready. The other capability checks here follow the same rule, so a switcher that isn't ready
// never narrows the choice.
bool TCommonMultiDriver::KeyingAllowed(const TCommonDevice &Device) const {
  return !fSpec.KeyingByModel || !IsReady(Device) || Caps(Device).keyingEnabled;
}

// Where keying doesn't depend on the model, the answer is true even with nothing selected.
// Otherwise a device is needed, and the first selected one decides.
bool TCommonMultiDriver::CheckDevicesKeyingValid(bool Filtered, int32_t) {
  if (!fSpec.KeyingByModel)
    return true;
  const TCommonDevice *device = FirstSelected(Filtered);
  return device && KeyingAllowed(*device);
}

// Where outputs don't depend on the model, any number passes, even one outside 0 to 1. Otherwise
// the range is tested first, because Output indexes the capability array.
bool TCommonMultiDriver::CheckDevicesOutputValid(bool Filtered, int32_t Output) {
  if (!fSpec.OutputsByModel)
    return true;
  return Within(Output, 0, 1) &&
         All(Filtered, [&](const TCommonDevice &d) { return !IsReady(d) || Caps(d).outputEnabled[size_t(Output)]; });
}

// ---- validity of values

bool TCommonMultiDriver::CheckDevicesAudioOutputValid(bool Filtered, int32_t AudioOutput) {
  // Unlike in CheckDevicesOutputValid, the range 0 to 1 holds even when the family's audio outputs
  // don't depend on the model.
  return Within(AudioOutput, 0, 1) && (!fSpec.AudioOutputsByModel || All(Filtered, [&](const TCommonDevice &d) {
                                         return !IsReady(d) || Caps(d).audioOutputEnabled[size_t(AudioOutput)];
                                       }));
}

// Values holds for the family, and Narrowed is what remains once a ready device of type Code is
// selected. With Values {0, 1, 2}, Narrowed {0, 1} and Code 7, value 1 passes without asking a
// device, while 2 fails as soon as one ready device of type 7 is there. Code 0 means no model
// narrows the set.
bool TCommonMultiDriver::InNarrowedSet(bool Filtered, const TNarrowedSet &Set, int32_t Value) const {
  if (!Has(Set.Values, Value))
    return false;
  if (Set.Code == 0 || Has(Set.Narrowed, Value))
    return true;
  return All(Filtered, [&](const TCommonDevice &d) { return !IsReady(d) || d.Driver()->DeviceType() != Set.Code; });
}

bool TCommonMultiDriver::CheckDevicesReferenceValid(bool Filtered, int32_t Reference) {
  return InNarrowedSet(Filtered, fSpec.References, Reference);
}

bool TCommonMultiDriver::CheckDevicesRecordingModeValid(bool Filtered, int32_t ScreenMode, int32_t RecordingMode) {
  // The converted mode indexes the table of recording modes, so it is tested before the table is
  // touched; a mode outside it has no valid recording mode.
  const int32_t m = Mode(ScreenMode);
  return Within(m, 0, FamilyModeCount - 1) &&
         InNarrowedSet(Filtered, fSpec.RecordingModes[size_t(m)], RecordingMode);
}

bool TCommonMultiDriver::CheckDevicesInputValid(bool Filtered, int32_t Input) {
  // Being in the family's set is not enough: the second test guards the index into inputEnabled,
  // whatever the set holds.
  return Has(fSpec.ValidInputs, Input) && Within(Input, 0, FamilyInputCount - 1) &&
         All(Filtered, [&](const TCommonDevice &d) { return !IsReady(d) || Caps(d).inputEnabled[size_t(Input)]; });
}

bool TCommonMultiDriver::CheckDevicesInputPlugEDID(bool Filtered, int32_t Input, int32_t) {
  return Has(fSpec.ValidInputs, Input) && Within(Input, 0, FamilyInputCount - 1) &&
         All(Filtered, [&](const TCommonDevice &d) { return !IsReady(d) || Caps(d).inputEDIDEnabled[size_t(Input)]; });
}

bool TCommonMultiDriver::CheckDevicesAudioInputValid(bool Filtered, int32_t AudioInput) {
  return Has(fSpec.ValidAudioInputs, AudioInput) && Within(AudioInput, 0, FamilyInputCount - 1) && All(Filtered, [&](const TCommonDevice &d) {
           return !IsReady(d) || Caps(d).audioInputEnabled[size_t(AudioInput)];
         });
}

bool TCommonMultiDriver::CheckDevicesAudioInputSDIEmbedded(bool, int32_t AudioInput) {
  // Only the number decides: the embedded inputs run from the family's first one to the end of the
  // input numbering, and no device is asked.
  return Within(AudioInput, fSpec.FirstSDIEmbeddedAudioInput, FamilyInputCount - 1);
}

bool TCommonMultiDriver::CheckDevicesAudioAuxInputValid(bool, int32_t AudioAuxInput) { return AudioAuxInput == 0; }

bool TCommonMultiDriver::CheckDevicesLogoAnimValid(bool Filtered, int32_t Logo) {
  // The smaller of the two limits counts, so the index stays inside logoAnimated. With
  // AnimatedLogos at 0 the range is 0 to -1 and no logo is valid.
  return Within(Logo, 0, std::min(fSpec.AnimatedLogos, FamilyLogoCount) - 1) &&
         All(Filtered, [&](const TCommonDevice &d) { return !IsReady(d) || Caps(d).logoAnimated[size_t(Logo)]; });
}

bool TCommonMultiDriver::CheckDevicesCaptureFrameValid(bool, int32_t ScreenMode) { return GetMaxFrames(ScreenMode) >= 1; }
bool TCommonMultiDriver::CheckDevicesCaptureLogoValid(bool, int32_t ScreenMode) { return GetMaxLogos(ScreenMode) >= 1; }

bool TCommonMultiDriver::CheckDevicesCaptureAnimValid(bool Filtered, int32_t ScreenMode) {
  return fSpec.CaptureAnimation && CheckDevicesCaptureLogoValid(Filtered, ScreenMode);
}

bool TCommonMultiDriver::CheckDevicesSmoothValid(bool Filtered) {
  return All(Filtered, [this](const TCommonDevice &d) { return !IsReady(d) || Caps(d).smoothEnabled; });
}

// The family's set for the element type comes first, then the limit of the narrower model. The
// limited set can only take effects away, since an effect missing from the first set has already
// been refused.
bool TCommonMultiDriver::CheckDevicesTransitionEffectValid(bool Filtered, int32_t ElementType, int32_t Transition) {
  uint32_t effects, limited;
  if (ElementType == 1) {
    // Count() is called without Filtered, so the choice between the two live sets doesn't follow
    // the filter.
    effects = Count() <= 1 ? fSpec.LiveEffects : fSpec.LiveEffectsMultiDevice;
    limited = fSpec.LiveEffectsLimited;
  } else if (ElementType == 2 || ElementType == 3) {
    effects = fSpec.ImageEffects;
    limited = fSpec.ImageEffectsLimited;
  } else {
    return false;
  }
  if (!Has(effects, Transition))
    return false;
  // One switcher of the narrower model narrows the whole screen.
  return fSpec.EffectLimitedCode == 0 || All(Filtered, [&](const TCommonDevice &d) {
           return !IsReady(d) || d.Driver()->DeviceType() != fSpec.EffectLimitedCode || Has(limited, Transition);
         });
}

bool TCommonMultiDriver::CheckDevicesTransitionInDirectionValid(bool, int32_t, int32_t Transition, int32_t Direction) {
  // An effect without directions is turned into -1 and reaches the default, where 0 is the only
  // direction allowed. An effect in DirectionEffects that has no case of its own ends there too.
  switch (Has(fSpec.DirectionEffects, Transition) ? Transition : -1) {
  case 3:
    return Within(Direction, 1, 4) || Within(Direction, 11, 14);
  case 4:
    return Within(Direction, 1, 4) || In(Direction, {6, 8}) || Within(Direction, 10, 14);
  case 5:
    return Within(Direction, 10, 14);
  case 6:
    return Within(Direction, 1, 4) || In(Direction, {6, 8, 10});
  default:
    return Direction == 0;
  }
}

bool TCommonMultiDriver::CheckDevicesTransitionOutDirectionValid(bool, int32_t, int32_t Transition, int32_t Direction) {
  switch (Has(fSpec.DirectionEffects, Transition) ? Transition : -1) {
  case 3:
    return Within(Direction, 1, 4) || Within(Direction, 11, 14);
  // For effect 4 the way out takes 5, 7 and 9 where the way in takes 6, 8 and 10; directions 1 to
  // 4 and 11 to 14 are shared. Change the two switches together.
  case 4:
    return Within(Direction, 1, 5) || In(Direction, {7, 9}) || Within(Direction, 11, 14);
  case 5:
    return Direction == 9 || Within(Direction, 11, 14);
  case 6:
    // Effect 6 allows 10 in both directions, unlike effects 4 and 5, which allow it only on the
    // way in.
    return Within(Direction, 1, 5) || In(Direction, {7, 10});
  default:
    return Direction == 0;
  }
}

bool TCommonMultiDriver::CheckDevicesBorderValid(bool Filtered, int32_t BorderStyle) {
  return InNarrowedSet(Filtered, fSpec.Borders, BorderStyle);
}

bool TCommonMultiDriver::CheckDevicesPreviewIdValid(bool, int32_t ScreenMode) {
  return Has(fSpec.PreviewIdModes, Mode(ScreenMode));
}

bool TCommonMultiDriver::CheckDevicesFlipValid(bool, int32_t SourceType) {
  return fSpec.FlipHorizontal && SourceType == 1;
}

bool TCommonMultiDriver::CheckDevicesCloneValid(bool, int32_t ScreenMode, int32_t SourceType, int32_t CloneMode) {
  if (Mode(ScreenMode) != 1)
    return false;
  // With ClonesWhateverSource the live set applies to every source type, even one outside 1 to 3;
  // otherwise types 2 and 3 have the image set and other types can't be cloned.
  if (SourceType == 1 || fSpec.ClonesWhateverSource)
    return Has(fSpec.LiveCloneModes, CloneMode);
  return (SourceType == 2 || SourceType == 3) && Has(fSpec.ImageCloneModes, CloneMode);
}
