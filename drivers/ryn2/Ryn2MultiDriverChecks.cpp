// The capacities and checks of a Ryn2 screen that its own variables answer.
#include "drivers/ryn2/Ryn2MultiDriver.h"

#include <algorithm>
#include <initializer_list>

#include "drivers/ryn2/Ryn2Converters.h"
#include "drivers/ryn2/Ryn2VariableTable.h"
#include "links/Utils.h"
#include "model/VEKTypes.h"

namespace {

// Both ends are included.
bool Within(int32_t Value, int32_t Low, int32_t High) { return Value >= Low && Value <= High; }
bool In(int32_t Value, std::initializer_list<int32_t> Values) {
  return std::find(Values.begin(), Values.end(), Value) != Values.end();
}
// The device modes of mixer and soft edge, which have one display with keying and picture stores.
bool SingleDisplay(int32_t DeviceMode) { return DeviceMode == 0 || DeviceMode == 2; }

// Bit 8 of PFRAMES_VALID: the frame mask is stored.
constexpr uint16_t kFrameMaskBit = 256;
// Six bytes of eight flags make 48 format bits for each input and plug.
constexpr int32_t kFormatListBytes = 6;

} // namespace

// ---- capacities and stored pictures

int32_t TRyn2MultiDriver::GetMaxFrameMasks(int32_t ScreenMode) { return SingleDisplay(Mode(ScreenMode)) ? 1 : 0; }

int32_t TRyn2MultiDriver::GetMaxGPIOs() { return 4; }

// Masks count from 1 and there is one store, so 0 or 2 is refused before a device is read. The
// false passed to All leaves the caller no say in filtering.
bool TRyn2MultiDriver::GetFrameMaskValid(int32_t FrameMask) {
  if (FrameMask != 1)
    return false;
  return All(false, [this](const TCommonDevice &d) { return (Var(d, rv::PFRAMES_VALID) & kFrameMaskBit) != 0; });
}

// ---- where a source is

bool TRyn2MultiDriver::SourcePlug(const TCommonDevice &Device, int32_t Source, int32_t &Input, int32_t &Plug) {
  // Source is a show source and is translated to the device's own number before the search. The
  // cast needs a TRyn2Device, which CreateDevice supplies.
  static_cast<const TRyn2Device &>(Device).GetSourceInputPlug(ryn2::CETISourceIndex(Source), Input, Plug);
  // A source that is not shown leaves -1 in Input or Plug, which fails here. Both outputs are
  // overwritten even then, so callers may use them as indexes only after a true result.
  return Within(Input, 0, TRyn2Device::InputCount - 1) && Within(Plug, 0, 2);
}

bool TRyn2MultiDriver::FirstSourceTest(bool Filtered, int32_t Source,
                                       const std::function<bool(const TCommonDevice &, int32_t, int32_t)> &Test) const {
  const TCommonDevice *d = FirstSelected(Filtered);
  int32_t input = -1, plug = -1;
  // The order of the tests matters: a null device stops before it is dereferenced, and Test runs
  // only with an input of 0..7 and a plug of 0..2.
  return d && SourcePlug(*d, Source, input, plug) && Test(*d, input, plug);
}

// VarNumber must be a variable indexed by [input, plug]. When the source is not found, Test is not
// called and the answer is false, whatever Test would say of a zero.
bool TRyn2MultiDriver::FirstSourceVar(bool Filtered, int32_t Source, int32_t VarNumber,
                                      const std::function<bool(uint16_t)> &Test) const {
  return FirstSourceTest(Filtered, Source, [&](const TCommonDevice &d, int32_t Input, int32_t Plug) {
    return Test(Var(d, VarNumber, {Input, Plug}));
  });
}

// Unlike FirstSourceTest this asks the selected devices until one agrees, and each looks up its
// own input and plug, since the same source may sit elsewhere on another switcher. Only the value
// 1 counts, not any nonzero one.
bool TRyn2MultiDriver::SomeSourceVarIsOne(bool Filtered, int32_t Source, int32_t VarNumber) const {
  return Any(Filtered, [&](const TCommonDevice &d) {
    int32_t input = -1, plug = -1;
    return SourcePlug(d, Source, input, plug) && Var(d, VarNumber, {input, plug}) == 1;
  });
}

// ---- checks of the selected devices

bool TRyn2MultiDriver::CheckDevicesVideoOutOption(bool Filtered) {
  // The options are separate bits of OPT[0]: 2 for video out here, 4 for audio below. A value of 6
  // answers true to both, a value of 4 to audio alone.
  return Any(Filtered, [this](const TCommonDevice &d) { return (Var(d, rv::OPT, {0}) & 2) != 0; });
}

bool TRyn2MultiDriver::CheckDevicesAudioOption(bool Filtered) {
  return Any(Filtered, [this](const TCommonDevice &d) { return (Var(d, rv::OPT, {0}) & 4) != 0; });
}

bool TRyn2MultiDriver::CheckDevicesInputsAutoSetting(bool Filtered) {
  return Any(Filtered, [this](const TCommonDevice &d) { return Var(d, rv::COPKIND) == 2; });
}

bool TRyn2MultiDriver::CheckDevicesSourceSettingsCentering(bool Filtered, int32_t Source) {
  return SomeSourceVarIsOne(Filtered, Source, rv::SET_AUTOCAD);
}

bool TRyn2MultiDriver::CheckDevicesSourceSettingsZoomFinderEnabled(bool Filtered, int32_t Source) {
  return SomeSourceVarIsOne(Filtered, Source, rv::IN_CROPPING);
}

// One device with a nonzero PSTATUS is enough to make the whole selection not ready.
bool TRyn2MultiDriver::CheckDevicesCaptureReady(bool Filtered) {
  return All(Filtered, [this](const TCommonDevice &d) { return Var(d, rv::PSTATUS) == 0; });
}

bool TRyn2MultiDriver::CheckDevicesCaptureLogoFrame(bool Filtered) {
  return Any(Filtered, [this](const TCommonDevice &d) { return Var(d, rv::PEXECUTE) != 0; });
}

bool TRyn2MultiDriver::CheckDevicesControlSettingsEraseMemory(bool Filtered) {
  // Any nonzero value counts here, while the default-value check below accepts only 1.
  return Any(Filtered, [this](const TCommonDevice &d) { return Var(d, rv::POSMEMORYRESET) != 0; });
}

bool TRyn2MultiDriver::CheckDevicesControlSettingsDefaultValue(bool Filtered) {
  return Any(Filtered, [this](const TCommonDevice &d) { return Var(d, rv::FACTORYRESET) == 1; });
}

bool TRyn2MultiDriver::CheckDevicesTakeAvailable(bool Filtered) {
  // A device whose driver still waits for an answer counts as unavailable, even when the TAKEAVA
  // value held for it is nonzero.
  return All(Filtered, [this](const TCommonDevice &d) { return Var(d, rv::TAKEAVA) != 0 && !d.Driver()->waitingAnswer(); });
}

bool TRyn2MultiDriver::CheckDevicesTakeRunning(bool Filtered) {
  return Any(Filtered, [this](const TCommonDevice &d) { return Var(d, rv::TAKE) == 1; });
}

// Availability needs agreement of the selected devices, whereas CheckDevicesTBarRunning is true as
// soon as one reports status 3.
bool TRyn2MultiDriver::CheckDevicesTBarAvailable(bool Filtered) {
  return All(Filtered, [this](const TCommonDevice &d) { return Var(d, rv::TAKE_TYPE) == 0; });
}

bool TRyn2MultiDriver::CheckDevicesTBarRunning(bool Filtered) {
  return Any(Filtered, [this](const TCommonDevice &d) { return Var(d, rv::TBAR_STATUS) == 3; });
}

bool TRyn2MultiDriver::CheckDevicesSourceIsMultiFormat(bool Filtered, int32_t Source) {
  return FirstSourceTest(Filtered, Source, [this](const TCommonDevice &d, int32_t Input, int32_t Plug) {
    // Each set bit in the list is one possible format, so the source is ambiguous from two bits
    // up. Bytes 8, 1, 0, 0, 0, 0 give two bits and true; 8 followed by zeros gives one and false.
    // The cast drops the upper half of the 16-bit variable so that only the list byte is counted.
    int bits = 0;
    for (int32_t k = 0; k < kFormatListBytes; ++k)
      bits += GetBitCount(uint8_t(Var(d, rv::SIG_FORMAT_LIST, {Input, Plug, k})));
    return bits > 1;
  });
}

bool TRyn2MultiDriver::CheckDevicesSourceFormatValid(bool Filtered, int32_t Source, int32_t Format) {
  // Format is translated to the device's numbering first, and the range test must come before f is
  // used as an index and a shift.
  const int32_t f = ryn2::CETIInputFormat(Format);
  if (!Within(f, 0, int32_t(Ryn2InputFormatNames.size()) - 1))
    return false;
  return All(Filtered, [&](const TCommonDevice &d) {
    int32_t input = -1, plug = -1;
    // A device that does not show the source has no objection. Otherwise the format's bit decides:
    // f = 19 reads byte 19 / 8 = 2 and bit 19 % 8 = 3.
    return !SourcePlug(d, Source, input, plug) || ((Var(d, rv::SIG_FORMAT_LIST, {input, plug, f / 8}) >> (f % 8)) & 1);
  });
}

bool TRyn2MultiDriver::CheckDevicesSourceIsVideo(bool Filtered, int32_t Source) {
  // The signal type set for the plug decides here, not the detected format that the SDTV and NTSC
  // checks read.
  return FirstSourceVar(Filtered, Source, rv::IN_TYPE, [](uint16_t Type) {
    return In(Type, {aistSDTV_Composite, aistSDTV_YC, aistVideo_RGBs_TTL_Ana, aistVideo_RGB_SOG, aistVideo_YUV,
                     aistVideo_DVID_RGB, aistVideo_DVID_YUV, aistVideo_SDI, aistVideo_RGBs_TTL, aistVideo_RGBs_Ana});
  });
}

bool TRyn2MultiDriver::CheckDevicesSourceIsSDTV(bool Filtered, int32_t Source) {
  // These are device format numbers, compared without translation. Format 3, the one
  // CheckDevicesSourceIsNTSC looks for, lies in this range, so such a source answers true to both.
  return FirstSourceVar(Filtered, Source, rv::SIG_DETECTED_FORMAT, [](uint16_t F) { return Within(F, 3, 8); });
}

bool TRyn2MultiDriver::CheckDevicesSourceIsComposite(bool Filtered, int32_t Source) {
  return FirstSourceVar(Filtered, Source, rv::IN_TYPE, [](uint16_t Type) { return Type == aistSDTV_Composite; });
}

bool TRyn2MultiDriver::CheckDevicesSourceIsNTSC(bool Filtered, int32_t Source) {
  return FirstSourceVar(Filtered, Source, rv::SIG_DETECTED_FORMAT, [](uint16_t F) { return F == 3; });
}

bool TRyn2MultiDriver::CheckDevicesSourceIsAnalogic(bool Filtered, int32_t Source) {
  // The plug alone decides; no variable of the signal is read.
  return FirstSourceTest(Filtered, Source, [](const TCommonDevice &, int32_t, int32_t Plug) { return Plug == aipAnalog; });
}

bool TRyn2MultiDriver::CheckDevicesSourceIsInterlaced50(bool Filtered, int32_t Source) {
  return FirstSourceTest(Filtered, Source, [this](const TCommonDevice &d, int32_t Input, int32_t Plug) {
    // Scan types 1 and 2 count as interlaced, and 5500 divides the two field rates: 5000 belongs
    // here, 5994 or 6000 to the check below. Keep both limits equal, so that an interlaced source
    // matches exactly one of the two checks. A reading of 0 falls on this side.
    return In(Var(d, rv::SIG_SCANTYPE, {Input, Plug}), {1, 2}) && Var(d, rv::SIG_FREQ_FIELD, {Input, Plug}) < 5500;
  });
}

bool TRyn2MultiDriver::CheckDevicesSourceIsInterlaced60(bool Filtered, int32_t Source) {
  return FirstSourceTest(Filtered, Source, [this](const TCommonDevice &d, int32_t Input, int32_t Plug) {
    return In(Var(d, rv::SIG_SCANTYPE, {Input, Plug}), {1, 2}) && Var(d, rv::SIG_FREQ_FIELD, {Input, Plug}) >= 5500;
  });
}

// The source itself plays no part: the device mode must be mixer or soft edge, and a dual-head
// source is refused.
bool TRyn2MultiDriver::CheckDevicesSourceIsKeyable(bool, int32_t ScreenMode, int32_t, bool DualHead) {
  return SingleDisplay(Mode(ScreenMode)) && !DualHead;
}

bool TRyn2MultiDriver::CheckDevicesAllConcernedBySource(bool Filtered, int32_t Source) {
  // CheckSourceUsed takes the device's source number, hence the same translation as in SourcePlug.
  return All(Filtered, [&](const TCommonDevice &d) { return d.CheckSourceUsed(ryn2::CETISourceIndex(Source)); });
}

bool TRyn2MultiDriver::CheckDevicesAudioOutputValid(bool, int32_t AudioOutput) { return Within(AudioOutput, 0, 1); }

bool TRyn2MultiDriver::CheckDevicesReferenceValid(bool, int32_t Reference) { return Within(Reference, 0, 14); }

bool TRyn2MultiDriver::CheckDevicesRecordingModeValid(bool, int32_t ScreenMode, int32_t RecordingMode) {
  // ScreenMode is the show's numbering, and the cases are the device modes that Mode returns. Mode
  // 2 takes the choices of mode 0 except the vertical pair.
  switch (Mode(ScreenMode)) {
  case 0:
    return In(RecordingMode, {armCurrentOut1, armNextOut1, armCurrentOut1NextOut1H, armCurrentOut1NextOut1V});
  case 2:
    return In(RecordingMode, {armCurrentOut1, armNextOut1, armCurrentOut1NextOut1H});
  case 3:
    // Two ranges leave out whatever lies between them. They go by the numeric order of the
    // constants, so inserting or moving one changes what is accepted.
    return Within(RecordingMode, armCurrentOut1, armNextOutsV) ||
           Within(RecordingMode, armCurrentOutsNextOut1, armCurrentOutsNextOuts);
  // Device mode 1 ends here too: it accepts no recording mode.
  default:
    return false;
  }
}

bool TRyn2MultiDriver::CheckDevicesDualHeadValid(bool, int32_t ScreenMode) { return Mode(ScreenMode) == 2; }

// Extension needs a second switcher. Count() covers the whole list, so the selection does not
// matter.
bool TRyn2MultiDriver::CheckDevicesExtendedValid(bool, int32_t ScreenMode) { return Mode(ScreenMode) == 0 && Count() > 1; }

bool TRyn2MultiDriver::CheckDevicesInputValid(bool, int32_t Input) { return Within(Input, 0, TRyn2Device::InputCount - 1); }

// Dual-head pairs start at an even input of the first four: 0 with 1, and 2 with 3.
bool TRyn2MultiDriver::CheckDevicesInputDualHeadValid(bool, int32_t Input) { return Input == 0 || Input == 2; }

bool TRyn2MultiDriver::CheckDevicesInputDualHeadLinkValid(bool Filtered, int32_t Input, int32_t LinkedInput) {
  // For Input 2 only 3 is accepted; Input 1 has no partner, because it cannot start a pair.
  return CheckDevicesInputDualHeadValid(Filtered, Input) && LinkedInput == Input + 1;
}

bool TRyn2MultiDriver::CheckDevicesInputPlugEDID(bool, int32_t Input, int32_t Plug) {
  // Only the DVI plugs of the first four inputs qualify.
  return Within(Input, 0, 3) && Plug == aipDVI;
}

bool TRyn2MultiDriver::CheckDevicesAudioInputValid(bool, int32_t AudioInput) {
  return Within(AudioInput, 0, TRyn2Device::InputCount - 1);
}

bool TRyn2MultiDriver::CheckDevicesAudioAuxInputValid(bool, int32_t AudioAuxInput) { return AudioAuxInput == 0; }

bool TRyn2MultiDriver::CheckDevicesCaptureFrameValid(bool, int32_t ScreenMode) {
  // GetMaxFrames takes the untranslated ScreenMode, as Mode does; passing it the device mode would
  // translate twice.
  return SingleDisplay(Mode(ScreenMode)) && GetMaxFrames(ScreenMode) >= 1;
}

// The condition matches GetMaxFrameMasks, which gives one mask in these modes and none elsewhere;
// change the two together.
bool TRyn2MultiDriver::CheckDevicesCaptureFrameMaskValid(bool, int32_t ScreenMode) { return SingleDisplay(Mode(ScreenMode)); }

bool TRyn2MultiDriver::CheckDevicesCaptureLogoValid(bool, int32_t ScreenMode) {
  // Logos are narrower than frames: mixer mode only, not soft edge.
  return Mode(ScreenMode) == 0 && GetMaxLogos(ScreenMode) >= 1;
}

bool TRyn2MultiDriver::CheckDevicesKeyingValid(bool, int32_t ScreenMode) { return SingleDisplay(Mode(ScreenMode)); }

bool TRyn2MultiDriver::CheckDevicesTransitionEffectValid(bool, int32_t ElementType, int32_t Transition) {
  switch (ElementType) {
  case astLive:
  case astLogo:
    return In(Transition, {aeteCut, aeteFade, aeteSlide});
  // A frame can cut or fade but not slide, unlike live layers and logos.
  case astFrame:
    return In(Transition, {aeteCut, aeteFade});
  default:
    return false;
  }
}

// A slide needs one of the four directions, and every other transition needs aetdNone, so a cut
// with aetdLeft is refused. Whether the element can use the transition at all is not judged here;
// CheckDevicesTransitionEffectValid answers that.
bool TRyn2MultiDriver::CheckDevicesTransitionInDirectionValid(bool, int32_t, int32_t Transition, int32_t Direction) {
  if (Transition == aeteSlide)
    return In(Direction, {aetdRight, aetdLeft, aetdUp, aetdDown});
  return Direction == aetdNone;
}

bool TRyn2MultiDriver::CheckDevicesTransitionOutDirectionValid(bool Filtered, int32_t ElementType, int32_t Transition,
                                                               int32_t Direction) {
  // Closing follows the same rule as opening.
  return CheckDevicesTransitionInDirectionValid(Filtered, ElementType, Transition, Direction);
}

// The range relies on the border constants' order, from aebtNone up to aebtSmoothEdge.
bool TRyn2MultiDriver::CheckDevicesBorderValid(bool, int32_t BorderStyle) { return Within(BorderStyle, aebtNone, aebtSmoothEdge); }

bool TRyn2MultiDriver::CheckDevicesCloneValid(bool, int32_t ScreenMode, int32_t, int32_t CloneMode) {
  const int32_t m = Mode(ScreenMode);
  // Cloning is for device modes 1 and 3, neither of which passes SingleDisplay, so no mode offers
  // both cloning and keying. In those modes aecmNone is valid as well; elsewhere even that is
  // refused.
  return (m == 1 || m == 3) && In(CloneMode, {aecmNone, aecmCopy, aecmMirrorH, aecmMirrorV});
}
