// What a Ryn2 screen writes to its switchers for the mode, the initial state, the outputs, the soft
// edge, a source's settings and keying, the capture, GPIOs, control, recording, T-bar, input plugs and
// audio. Every operation plans all its writes before one goes out.
#include "drivers/ryn2/Ryn2MultiDriver.h"

#include <algorithm>
#include <cmath>

#include "drivers/ryn2/Ryn2Converters.h"
#include "drivers/ryn2/Ryn2VariableTable.h"
#include "model/VEKTypes.h"

namespace {

int64_t Flag(bool Value) { return Value ? 1 : 0; }
// Both bounds are inclusive: Within(255, 0, 255) holds and Within(256, 0, 255) does not.
bool Within(int64_t Value, int64_t Low, int64_t High) { return Value >= Low && Value <= High; }
// The cast is unchecked, so the device passed in must really be a TRyn2Device; with another kind
// the behaviour is undefined.
TRyn2Device &Ryn2(TCommonDevice &Device) { return static_cast<TRyn2Device &>(Device); }
// Audio outputs 0 and 1; another has no cell.
bool AudioOutput(int32_t Output) { return Within(Output, 0, 1); }
// Recording modes whose background colour sits in cell 1.
bool SecondColourCell(uint16_t RecordingMode) {
  // Modes 2, 3 and 6 to 11 answer true. Modes 0, 1, 4, 5 and anything from 12 up answer false,
  // which callers turn into cell 0.
  return RecordingMode == 2 || RecordingMode == 3 || Within(RecordingMode, 6, 11);
}
// A colour component 0..255 on the switcher's 0..1024.
int64_t ColourLevel(int32_t Component) {
  // The product is rounded to the nearest whole number rather than cut: 128 gives 514.008, so 514,
  // and 255 gives exactly 1024. The clamp keeps a component outside 0..255 from leaving the target
  // scale.
  return std::clamp<int64_t>(int64_t(std::nearbyint(Component * 1024.0 / 255.0)), 0, 1024);
}

} // namespace

// ---- planners

void TRyn2MultiDriver::Send(bool Filtered, const char *Operation,
                            std::initializer_list<std::pair<int32_t, int64_t>> Writes, const TIndexList &Index) {
  // One plan is built here for all the selected devices, and its writes share the single Index and
  // keep the order of the list. Use this for values that don't depend on the device; when cell or
  // value must be worked out per device, use SendPlanned instead.
  TPlan plan;
  for (const auto &[var, value] : Writes)
    plan.push_back({var, Index, value});
  SendToSelected(Filtered, Operation, plan);
}

// The same source can sit on a different input and plug on each device, so the cell is looked up
// per device through SourcePlug. A device where the lookup fails adds no writes, and the -1
// starting values never reach a plan. All the writes of one call address the same {input, plug}
// cell. The lambda captures by reference, so it must not outlive this call.
void TRyn2MultiDriver::SendSourceSetting(bool Filtered, const char *Operation, int32_t Source,
                                         std::initializer_list<std::pair<int32_t, int64_t>> Writes) {
  SendPlanned(Filtered, Operation, [&](TCommonDevice &d, int, TPlan &W) {
    int32_t input = -1, plug = -1;
    if (SourcePlug(d, Source, input, plug))
      for (const auto &[var, value] : Writes)
        W.push_back({var, {input, plug}, value});
  });
}

// Keying is stored per bank, not per source, so the write goes to whichever of banks 0 and 1
// currently holds the source on that device. A source found in both banks gets the value twice,
// and a source in neither gets nothing. Say it is on layer 3 of bank 1 only: VarNumber cell 1 gets
// Value, and with Layer set P_KEYING_LAYER cell 1 then gets 3.
void TRyn2MultiDriver::SendKeying(bool Filtered, const char *Operation, int32_t Source, int32_t VarNumber,
                                  int64_t Value, bool Layer) {
  SendPlanned(Filtered, Operation, [&](TCommonDevice &d, int, TPlan &W) {
    for (int32_t bank = 0; bank < 2; ++bank) {
      const int32_t layer = Ryn2(d).GetSourcePresetLayer(ryn2::CETISourceIndex(Source), bank);
      // -1 means the source is not in this bank. Writing anyway would change the keying of
      // whatever the bank does show.
      if (layer == -1)
        continue;
      W.push_back({VarNumber, {bank}, Value});
      if (Layer)
        W.push_back({rv::P_KEYING_LAYER, {bank}, layer});
    }
  });
}

// ---- mode and initial state

void TRyn2MultiDriver::SetDevicesSwitcherMode(bool Filtered, int32_t ScreenMode) {
  const int64_t mode = Mode(ScreenMode);
  SendPlanned(Filtered, "SetDevicesSwitcherMode", [&](TCommonDevice &d, int, TPlan &W) {
    // The waiting status is set while the plan is built, before the mode write goes out, so the
    // device is already marked as waiting when the switcher starts to answer.
    d.SetWaitingStatus(dwSwitchMode);
    W.push_back({rv::SWITCHER_MODE, {}, mode});
  });
}

// Works in two passes over the same selection. The first sends the starting values; the second,
// run only if the send succeeded, brings the local device objects in line with them.
void TRyn2MultiDriver::SetDevicesInitialState(bool Filtered) {
  const bool sent = SendPlanned(Filtered, "SetDevicesInitialState", [this](TCommonDevice &, int, TPlan &W) {
    // This assignment replaces the whole plan, so it has to stay ahead of the push_back calls
    // below. PMODE 0 matches none of the capture modes 1 to 4 that SendCaptureStart tests, so a
    // device reading 0 there plans no capture start.
    W = {{rv::ORBEL, {}, 1},           {rv::AUTO_STEPBACK, {}, 0},   {rv::AUTO_TAKE, {}, 0},
         {rv::AUTO_LOCK, {}, 0},       {rv::OPATTERN, {0}, 0},       {rv::OPATTERN, {1}, 0},
         {rv::OPATTERN, {2}, 0},       {rv::PMODE, {}, 0},           {rv::PCAPTURE_ORIG, {}, 0},
         {rv::PCAPTURE_STYLE, {}, 0},  {rv::GPIO_MODE, {}, 0},       {rv::TALLY_MODE, {}, 2},
         {rv::CLIGN_PRESET, {}, 1},    {rv::COPY_LAYER_MODE, {}, 1}, {rv::TBAR_OFFSET_LOW, {}, 150},
         {rv::TBAR_OFFSET_HIGH, {}, 850}, {rv::IN_CROP_MODE, {}, 1}, {rv::P_KEYING_GRAB_ENABLE, {0}, 0},
         {rv::P_KEYING_GRAB_ENABLE, {1}, 0}};
    for (int32_t i = 0; i < 8; ++i)
      W.push_back({rv::P_CLONE, {i}, 0});
    // Marks all three plugs of every input as used, which adds InputCount times 3 writes to the
    // plan.
    for (int32_t input = 0; input < TRyn2Device::InputCount; ++input)
      for (int32_t plug = 0; plug < 3; ++plug)
        W.push_back({rv::IN_USED, {input, plug}, 1});
    W.push_back({rv::OSCREEN_DEVICE_COUNT, {}, Count()});
    W.push_back({rv::SOFTEDGE_ADVANCED, {}, 0});
  });
  // After a failed send the placements and the local state stay as they were, instead of
  // describing a reset that did not go out.
  if (!sent)
    return;
  ForEachSelected(Filtered, [](TCommonDevice &d, int Index) {
    TRyn2Device &device = Ryn2(d);
    // A negative placement means none has been given yet, and the device then takes its index. A
    // placement already set is not overwritten by this step, so repeating the operation does not
    // reorder devices here.
    if (device.Placement() < 0)
      device.SetPlacement(Index);
    device.Reset();
  });
}

// ---- outputs

void TRyn2MultiDriver::SetDevicesFormatRateOnOutput(bool Filtered, int32_t Output, int32_t Format, int32_t Rate) {
  // Format and rate go out in one plan. The format is converted to the switcher's code, whereas
  // the rate is written as given and must already be in the switcher's terms.
  Send(Filtered, "SetDevicesFormatRateOnOutput", {{rv::OFORMAT, ryn2::CETIOutputFormat(Format)}, {rv::ORATE, Rate}},
       {Output});
}
void TRyn2MultiDriver::SetDevicesReferenceOnOutput(bool Filtered, int32_t Output, int32_t Reference, int32_t Factor) {
  // The converter needs Spec() because the code for a reference depends on the family description,
  // unlike the other output conversions here.
  Send(Filtered, "SetDevicesReferenceOnOutput",
       {{rv::REFREQUEST, ryn2::CETIOutputReference(Spec(), Reference)}, {rv::REFFACTOR, Factor}}, {Output});
}
void TRyn2MultiDriver::SetDevicesSignalTypeOnOutput(bool Filtered, int32_t Output, int32_t AnalogType,
                                                    int32_t DigitalType) {
  Send(Filtered, "SetDevicesSignalTypeOnOutput", {{rv::OSIGTYPEANALOG, AnalogType}, {rv::OSIGTYPEDIGITAL, DigitalType}},
       {Output});
}
void TRyn2MultiDriver::SetDevicesDetectHDCPOnOutput(bool Filtered, int32_t Output, bool Detect) {
  Send(Filtered, "SetDevicesDetectHDCPOnOutput", {{rv::ODETECT_HDCP, Flag(Detect)}}, {Output});
}
void TRyn2MultiDriver::SetDevicesPatternOnOutput(bool Filtered, int32_t Output, int32_t Pattern) {
  Send(Filtered, "SetDevicesPatternOnOutput", {{rv::OPATTERN, Pattern}}, {Output});
}
void TRyn2MultiDriver::SetDevicesGammaOnOutput(bool Filtered, int32_t Output, int32_t Gamma) {
  Send(Filtered, "SetDevicesGammaOnOutput", {{rv::R_GAMMA, Gamma}}, {Output});
}
void TRyn2MultiDriver::SetDevicesFlickerFilterOnOutput(bool Filtered, int32_t Output, int32_t Filter) {
  Send(Filtered, "SetDevicesFlickerFilterOnOutput", {{rv::R_FLICK, Filter}}, {Output});
}

// Acts on the recording output and ignores the others silently. The colour is checked, remembered
// in fBackgroundColor and then sent; SetDevicesRecordingMode later calls back in here with the
// remembered colour.
void TRyn2MultiDriver::SetDevicesBackgroundColorOnOutput(bool Filtered, int32_t Output, int32_t Red, int32_t Green,
                                                         int32_t Blue) {
  static const char *const kOperation = "SetDevicesBackgroundColorOnOutput";
  if (Output != aoRecording)
    return;
  // The check has to come before the uint8_t casts below, which would wrap 256 to 0 and store a
  // wrong colour.
  for (int32_t c : {Red, Green, Blue})
    if (!Within(c, 0, 255)) {
      // Reports the first bad component and stops: for 300, -1, 0 the error carries 300, and
      // nothing is stored or sent.
      RangeError(kOperation, c);
      return;
    }
  // Stored ahead of the send and whatever its outcome, so a later change of recording mode repeats
  // the latest valid colour.
  fBackgroundColor = RGBColor(uint8_t(Red), uint8_t(Green), uint8_t(Blue));
  SendPlanned(Filtered, kOperation, [&](TCommonDevice &d, int, TPlan &W) {
    // The cell follows the last recording mode requested, not the value that Var reads, so a
    // colour sent right after a mode change goes to the new mode's cell. With mode 7 last
    // requested the colour goes to cell 1, with mode 4 to cell 0. Each device is asked separately,
    // so the cell can differ between devices.
    const int32_t cell = SecondColourCell(d.Driver()->GetLastRequest(rv::RECORDING_MODE, {})) ? 1 : 0;
    W = {{rv::BKG_COLOR_R, {cell}, ColourLevel(Red)},
         {rv::BKG_COLOR_G, {cell}, ColourLevel(Green)},
         {rv::BKG_COLOR_B, {cell}, ColourLevel(Blue)}};
  });
}

// ---- soft edge

void TRyn2MultiDriver::ApplyDevicesSoftEdgeBlackSize(bool Filtered, int32_t Output, int32_t Side) {
  // The range test guards the GetBlackSize calls below. An output or side outside the range ends
  // the operation without an error.
  if (!TSoftEdgeDevice::InRange(Output, Side))
    return;
  SendPlanned(Filtered, "ApplyDevicesSoftEdgeBlackSize", [&](TCommonDevice &d, int, TPlan &W) {
    const TRyn2Device &device = Ryn2(d);
    // The size comes from the device object, so it must be stored there before this call. The
    // switcher mode decides what the cell index means: in mode 0 it is a side of output 0, in mode
    // 2 it is the output. In mode 2, output 1 with side 0 writes cell 1, while output 1 with side
    // 1 writes nothing.
    switch (Var(d, rv::SWITCHER_MODE)) {
    case 0:
      if (Output == 0)
        W.push_back({rv::SOFTEDGE_BLACK_SIZE, {Side}, device.GetBlackSize(0, Side)});
      break;
    case 2:
      // The two inner edges: output 0's right side and output 1's left side.
      if ((Output == 1) != (Side == 1))
        W.push_back({rv::SOFTEDGE_BLACK_SIZE, {Output}, device.GetBlackSize(Output, Side)});
      break;
    // In other modes the device is left without a black size write.
    default:
      break;
    }
  });
}

// ---- a source's settings

void TRyn2MultiDriver::SetDevicesSourceSettingsAspectRatioIn(bool Filtered, int32_t Source, int32_t Ratio) {
  SendSourceSetting(Filtered, "SetDevicesSourceSettingsAspectRatioIn", Source, {{rv::SET_ASPECT_RATIO_IN, Ratio}});
}
// The outgoing ratio is converted to the switcher's code, while the incoming ratio above is
// written as given.
void TRyn2MultiDriver::SetDevicesSourceSettingsAspectRatioOut(bool Filtered, int32_t Source, int32_t Ratio) {
  SendSourceSetting(Filtered, "SetDevicesSourceSettingsAspectRatioOut", Source,
                    {{rv::SET_ASPECT_RATIO_OUT, ryn2::CETIAspectRatioOut(Ratio)}});
}
void TRyn2MultiDriver::SetDevicesSourceSettingsOverScan(bool Filtered, int32_t Source, int32_t Value) {
  SendSourceSetting(Filtered, "SetDevicesSourceSettingsOverScan", Source, {{rv::SET_OVER_SCAN, Value}});
}
void TRyn2MultiDriver::SetDevicesSourceSettingsForce4_3(bool Filtered, int32_t Source, int32_t Value) {
  SendSourceSetting(Filtered, "SetDevicesSourceSettingsForce4_3", Source, {{rv::SET_FORCE_TO_4_3, Value}});
}
void TRyn2MultiDriver::SetDevicesSourceSettingsRedLevel(bool Filtered, int32_t Source, int32_t Level) {
  SendSourceSetting(Filtered, "SetDevicesSourceSettingsRedLevel", Source, {{rv::SET_USER_GAIN_R, Level}});
}
void TRyn2MultiDriver::SetDevicesSourceSettingsGreenLevel(bool Filtered, int32_t Source, int32_t Level) {
  SendSourceSetting(Filtered, "SetDevicesSourceSettingsGreenLevel", Source, {{rv::SET_USER_GAIN_G, Level}});
}
void TRyn2MultiDriver::SetDevicesSourceSettingsBlueLevel(bool Filtered, int32_t Source, int32_t Level) {
  SendSourceSetting(Filtered, "SetDevicesSourceSettingsBlueLevel", Source, {{rv::SET_USER_GAIN_B, Level}});
}
void TRyn2MultiDriver::SetDevicesSourceSettingsClock(bool Filtered, int32_t Source, int32_t Clock) {
  SendSourceSetting(Filtered, "SetDevicesSourceSettingsClock", Source, {{rv::SET_HTOTAL, Clock}});
}
void TRyn2MultiDriver::SetDevicesSourceSettingsPhase(bool Filtered, int32_t Source, int32_t Phase) {
  SendSourceSetting(Filtered, "SetDevicesSourceSettingsPhase", Source, {{rv::SET_PHASE, Phase}});
}
// There is no value to pass on: a fixed 1 is written to the source's plug.
void TRyn2MultiDriver::SetDevicesSourceSettingsCentering(bool Filtered, int32_t Source) {
  SendSourceSetting(Filtered, "SetDevicesSourceSettingsCentering", Source, {{rv::SET_AUTOCAD, 1}});
}
// Both coordinates go out in one plan for the same plug, x first.
void TRyn2MultiDriver::SetDevicesSourceSettingsPosition(bool Filtered, int32_t Source, TPoint Position) {
  SendSourceSetting(Filtered, "SetDevicesSourceSettingsPosition", Source,
                    {{rv::SET_HPOS, Position.x()}, {rv::SET_VPOS, Position.y()}});
}
void TRyn2MultiDriver::SetDevicesSourceSettingsSize(bool Filtered, int32_t Source, TPoint Size) {
  SendSourceSetting(Filtered, "SetDevicesSourceSettingsSize", Source,
                    {{rv::SET_HSIZE, Size.x()}, {rv::SET_VSIZE, Size.y()}});
}
void TRyn2MultiDriver::SetDevicesSourceSettingsBrightness(bool Filtered, int32_t Source, int32_t Value) {
  SendSourceSetting(Filtered, "SetDevicesSourceSettingsBrightness", Source, {{rv::SET_BRIGHTNESS, Value}});
}
void TRyn2MultiDriver::SetDevicesSourceSettingsContrast(bool Filtered, int32_t Source, int32_t Value) {
  SendSourceSetting(Filtered, "SetDevicesSourceSettingsContrast", Source, {{rv::SET_CONTRAST, Value}});
}
void TRyn2MultiDriver::SetDevicesSourceSettingsColor(bool Filtered, int32_t Source, int32_t Value) {
  SendSourceSetting(Filtered, "SetDevicesSourceSettingsColor", Source, {{rv::SET_COLOR, Value}});
}
void TRyn2MultiDriver::SetDevicesSourceSettingsHue(bool Filtered, int32_t Source, int32_t Value) {
  SendSourceSetting(Filtered, "SetDevicesSourceSettingsHue", Source, {{rv::SET_HUE, Value}});
}
void TRyn2MultiDriver::SetDevicesSourceSettingsPulldown(bool Filtered, int32_t Source, int32_t Kind, int32_t Value) {
  // Kind picks the variable, 0 for 2:2 and 1 for 3:2. Another kind is ignored, with no write and
  // no error.
  if (Kind == 0 || Kind == 1)
    SendSourceSetting(Filtered, "SetDevicesSourceSettingsPulldown", Source,
                      {{Kind == 0 ? rv::SET_PULLDOWN_2_2 : rv::SET_PULLDOWN_3_2, Value}});
}
void TRyn2MultiDriver::SetDevicesSourceSettingsFormat(bool Filtered, int32_t Source, int32_t Format) {
  SendSourceSetting(Filtered, "SetDevicesSourceSettingsFormat", Source,
                    {{rv::IN_USR_FORMAT, ryn2::CETIInputFormat(Format)}});
}
void TRyn2MultiDriver::SetDevicesSourceSettingsMotionCorrection(bool Filtered, int32_t Source, int32_t Correction) {
  SendSourceSetting(Filtered, "SetDevicesSourceSettingsMotionCorrection", Source,
                    {{rv::SET_MOTION_DETECT, ryn2::CETIMotionCorrection(Correction)}});
}
void TRyn2MultiDriver::SetDevicesSourceSettingsZoomFinderEnable(bool Filtered, int32_t Source, bool Enable) {
  SendSourceSetting(Filtered, "SetDevicesSourceSettingsZoomFinderEnable", Source, {{rv::IN_CROPPING, Flag(Enable)}});
}
// The start and end corners are written by separate operations, and neither rewrites the other nor
// touches IN_CROPPING, which the enable operation above controls.
void TRyn2MultiDriver::SetDevicesSourceSettingsZoomPositionStart(bool Filtered, int32_t Source, TPoint Position) {
  SendSourceSetting(Filtered, "SetDevicesSourceSettingsZoomPositionStart", Source,
                    {{rv::SET_CROP_HSTART, Position.x()}, {rv::SET_CROP_VSTART, Position.y()}});
}
void TRyn2MultiDriver::SetDevicesSourceSettingsZoomPositionEnd(bool Filtered, int32_t Source, TPoint Position) {
  SendSourceSetting(Filtered, "SetDevicesSourceSettingsZoomPositionEnd", Source,
                    {{rv::SET_CROP_HEND, Position.x()}, {rv::SET_CROP_VEND, Position.y()}});
}

// ---- keying

void TRyn2MultiDriver::SetDevicesSourceSettingsKeyingEnable(bool Filtered, int32_t Source, bool Enable) {
  // Enable is passed twice, as the value and as the Layer argument. Turning keying on therefore
  // also points the bank's keying at the layer that holds the source, while turning it off writes
  // the enable cell alone and leaves the layer cell as it is.
  SendKeying(Filtered, "SetDevicesSourceSettingsKeyingEnable", Source, rv::P_KEYING_ENABLE, Flag(Enable), Enable);
}
void TRyn2MultiDriver::SetDevicesSourceSettingsKeyingType(bool Filtered, int32_t Source, int32_t Type) {
  SendKeying(Filtered, "SetDevicesSourceSettingsKeyingType", Source, rv::P_KEYING_TYPE, ryn2::CETIKeyingType(Type));
}
// The luma level shares P_KEYING_G_LEVEL with the chroma green level, so in a given bank whichever
// is set last replaces the other. The unnamed parameter is ignored.
void TRyn2MultiDriver::SetDevicesSourceSettingsKeyingLumaLevel(bool Filtered, int32_t Source, int32_t, int32_t Level) {
  SendKeying(Filtered, "SetDevicesSourceSettingsKeyingLumaLevel", Source, rv::P_KEYING_G_LEVEL, Level);
}
void TRyn2MultiDriver::SetDevicesSourceSettingsKeyingChromaRedLevel(bool Filtered, int32_t Source, int32_t Level) {
  SendKeying(Filtered, "SetDevicesSourceSettingsKeyingChromaRedLevel", Source, rv::P_KEYING_R_LEVEL, Level);
}
void TRyn2MultiDriver::SetDevicesSourceSettingsKeyingChromaGreenLevel(bool Filtered, int32_t Source, int32_t Level) {
  SendKeying(Filtered, "SetDevicesSourceSettingsKeyingChromaGreenLevel", Source, rv::P_KEYING_G_LEVEL, Level);
}
void TRyn2MultiDriver::SetDevicesSourceSettingsKeyingChromaBlueLevel(bool Filtered, int32_t Source, int32_t Level) {
  SendKeying(Filtered, "SetDevicesSourceSettingsKeyingChromaBlueLevel", Source, rv::P_KEYING_B_LEVEL, Level);
}
void TRyn2MultiDriver::SetDevicesSourceSettingsKeyingTolerance(bool Filtered, int32_t Source, int32_t Tolerance) {
  SendKeying(Filtered, "SetDevicesSourceSettingsKeyingTolerance", Source, rv::P_KEYING_TOLER, Tolerance);
}
void TRyn2MultiDriver::SetDevicesSourceSettingsKeyingInvert(bool Filtered, int32_t Source, bool Invert) {
  SendKeying(Filtered, "SetDevicesSourceSettingsKeyingInvert", Source, rv::P_KEYING_INV, Flag(Invert));
}
// The alpha is written to the shadow variable, which is the cell to look at when tracing this
// setting.
void TRyn2MultiDriver::SetDevicesSourceSettingsKeyingDSKAlpha(bool Filtered, int32_t Source, int32_t Alpha) {
  SendKeying(Filtered, "SetDevicesSourceSettingsKeyingDSKAlpha", Source, rv::P_KEYING_SHADOW, Alpha);
}

// ---- capture

void TRyn2MultiDriver::SetDevicesCaptureMode(bool Filtered, int32_t Mode_) {
  // The mode goes out unconverted, so it must already use the switcher's numbering;
  // SendCaptureStart compares the same variable with 1 to 4.
  Send(Filtered, "SetDevicesCaptureMode", {{rv::PMODE, Mode_}});
}
void TRyn2MultiDriver::SetDevicesCaptureLogoPosition(bool Filtered, TPoint Position) {
  Send(Filtered, "SetDevicesCaptureLogoPosition", {{rv::PCAPTURE_LEFT, Position.x()}, {rv::PCAPTURE_TOP, Position.y()}});
}
void TRyn2MultiDriver::SetDevicesCaptureLogoSize(bool Filtered, TPoint Size) {
  Send(Filtered, "SetDevicesCaptureLogoSize", {{rv::PCAPTURE_WIDTH, Size.x()}, {rv::PCAPTURE_HEIGHT, Size.y()}});
}
void TRyn2MultiDriver::SetDevicesCaptureKeyingLumaLevel(bool Filtered, int32_t Index, int32_t Level) {
  // The first index of the cell is fixed at 0, and Index selects only the second. The background
  // colour below is addressed the same way.
  Send(Filtered, "SetDevicesCaptureKeyingLumaLevel", {{rv::PCAPTURE_LUMAKEY_LEVEL, Level}}, {0, Index});
}
void TRyn2MultiDriver::SetDevicesCaptureBackgroundColor(bool Filtered, int32_t Index, int32_t Color) {
  Send(Filtered, "SetDevicesCaptureBackgroundColor", {{rv::PCAPTURE_BACK_COLOR, Color}}, {0, Index});
}
void TRyn2MultiDriver::SetDevicesCaptureTime(bool Filtered, int32_t Time) {
  Send(Filtered, "SetDevicesCaptureTime", {{rv::PCAPTURE_CAPTURE_TIME, Time}});
}

// Starts a capture only on devices whose PMODE already equals CaptureMode, so the capture mode
// must be set beforehand; the others get no writes. The slot is written ahead of the execute so
// that the start finds the right slot. For animation 5, a device in mode 2 gets PCAPTURE_INDEX 5
// and then PEXECUTE 1, while a device in mode 1 gets nothing.
void TRyn2MultiDriver::SendCaptureStart(bool Filtered, const char *Operation, int32_t CaptureMode, int64_t Slot) {
  SendPlanned(Filtered, Operation, [&](TCommonDevice &d, int, TPlan &W) {
    if (Var(d, rv::PMODE) == CaptureMode)
      W = {{rv::PCAPTURE_INDEX, {}, Slot}, {rv::PEXECUTE, {}, 1}};
  });
}
void TRyn2MultiDriver::SetDevicesCaptureLogoStart(bool Filtered, int32_t Logo) {
  SendCaptureStart(Filtered, "SetDevicesCaptureLogoStart", 1, ryn2::CETILogoIndex(Logo));
}
// The animation number is used as the slot directly, whereas logos, frames and masks go through a
// converter first.
void TRyn2MultiDriver::SetDevicesCaptureAnimStart(bool Filtered, int32_t Animation) {
  SendCaptureStart(Filtered, "SetDevicesCaptureAnimStart", 2, Animation);
}
void TRyn2MultiDriver::SetDevicesCaptureFrameStart(bool Filtered, int32_t Frame) {
  SendCaptureStart(Filtered, "SetDevicesCaptureFrameStart", 3, ryn2::CETIFrameIndex(Frame));
}
void TRyn2MultiDriver::SetDevicesCaptureFrameMaskStart(bool Filtered, int32_t FrameMask) {
  SendCaptureStart(Filtered, "SetDevicesCaptureFrameMaskStart", 4, ryn2::CETIFrameMaskIndex(FrameMask));
}

// ---- GPIO, control, recording, T-bar

void TRyn2MultiDriver::SetDevicesGPIO(bool Filtered, int32_t GPIO, int32_t Type, int32_t Event) {
  // The event's destination depends on the converted type, not on the caller's number. Type 0
  // sends the event unconverted to TALLY_TRIG; another type sends it through CETIGPIOEvent to
  // GPIO_TRIG_EVENT. The type is listed ahead of its event in both cases.
  const int32_t type = ryn2::CETIGPIOType(Type);
  if (type == 0)
    Send(Filtered, "SetDevicesGPIO", {{rv::GPIO_TYPE, type}, {rv::TALLY_TRIG, Event}}, {GPIO});
  else
    Send(Filtered, "SetDevicesGPIO", {{rv::GPIO_TYPE, type}, {rv::GPIO_TRIG_EVENT, ryn2::CETIGPIOEvent(Event)}}, {GPIO});
}
void TRyn2MultiDriver::SetDevicesControlSettingsEraseMemory(bool Filtered) {
  Send(Filtered, "SetDevicesControlSettingsEraseMemory", {{rv::POSMEMORYRESET, 7}});
}
void TRyn2MultiDriver::SetDevicesControlSettingsDefaultValue(bool Filtered) {
  Send(Filtered, "SetDevicesControlSettingsDefaultValue", {{rv::FACTORYRESET, 1}});
}
void TRyn2MultiDriver::SetDevicesInputsAutoSetting(bool Filtered) {
  Send(Filtered, "SetDevicesInputsAutoSetting", {{rv::AUTO_SET, 1}});
}

void TRyn2MultiDriver::SetDevicesRecordingMode(bool Filtered, int32_t Mode_) {
  // If the mode does not go out, the colour is not repeated either, since the cell it belongs in
  // has not changed.
  if (!SendToSelected(Filtered, "SetDevicesRecordingMode", {{rv::RECORDING_MODE, {}, ryn2::CETIRecordingMode(Mode_)}}))
    return;
  const TRGBColor colour = fBackgroundColor;
  // The colour has to be sent again because the new mode may take it from the other cell. Going
  // from mode 1 to mode 2 moves it from cell 0 to cell 1, which may still hold an older colour.
  // This must follow the mode write, because the cell is chosen from the last mode requested.
  SetDevicesBackgroundColorOnOutput(Filtered, aoRecording, colour.Red, colour.Green, colour.Blue);
}

// Sends nothing: it records each device's current T-bar value as the starting point for
// SetDevicesTBarPosition. Call it when a movement begins, before the first reading is passed on.
void TRyn2MultiDriver::SetDevicesTBarStartPosition(bool Filtered) {
  ForEachSelected(Filtered, [this](TCommonDevice &d, int) { d.SetTBarStartPosition(Var(d, rv::TBAR)); });
}

void TRyn2MultiDriver::SetDevicesTBarPosition(bool Filtered, int32_t Reading) {
  // The switcher's T-bar runs 0 to 1000.
  SendPlanned(Filtered, "SetDevicesTBarPosition", [&](TCommonDevice &d, int, TPlan &W) {
    // The position is worked out from the device's own recorded start and the shared reading, so
    // one reading can give different positions on devices that started apart.
    W.push_back({rv::TBAR, {}, ryn2::CETITBarPosition(d.TBarStartPosition(), Reading)});
  });
}

// ---- input plugs

void TRyn2MultiDriver::SetDevicesInputPlug(bool Filtered, int32_t Input, int32_t Plug) {
  // The plug is written under first index 0 and again under 1, in one plan, so that both hold the
  // same choice for this input.
  SendToSelected(Filtered, "SetDevicesInputPlug", {{rv::P_PLUGNUM, {0, Input}, Plug}, {rv::P_PLUGNUM, {1, Input}, Plug}});
}
void TRyn2MultiDriver::SetDevicesInputPlugSignalType(bool Filtered, int32_t Input, int32_t Plug, int32_t Type) {
  Send(Filtered, "SetDevicesInputPlugSignalType", {{rv::IN_TYPE, Type}}, {Input, Plug});
}
void TRyn2MultiDriver::SetDevicesInputPlugSignalStandard(bool Filtered, int32_t Input, int32_t Plug, int32_t Standard) {
  Send(Filtered, "SetDevicesInputPlugSignalStandard", {{rv::IN_SD_STD, ryn2::CETISignalStandard(Standard)}},
       {Input, Plug});
}
// REFINSYNC has no index: one value per device covers its inputs. The input's flag is therefore
// updated in the device object first, and the combined value is read back from there; in the other
// order the write would carry the old state. The flag changes during planning, before the write
// goes out. The plug parameter is unused.
void TRyn2MultiDriver::SetDevicesInputPlugSyncGroup(bool Filtered, int32_t Input, int32_t, int32_t Group) {
  SendPlanned(Filtered, "SetDevicesInputPlugSyncGroup", [&](TCommonDevice &d, int, TPlan &W) {
    Ryn2(d).SetInputRefSync(Input, Group == aisgReference);
    W.push_back({rv::REFINSYNC, {}, Ryn2(d).GetRefInSyncValue()});
  });
}
void TRyn2MultiDriver::SetDevicesInputPlugLoadHSync(bool Filtered, int32_t Input, int32_t Plug, bool Load) {
  Send(Filtered, "SetDevicesInputPlugLoadHSync", {{rv::IN_SYNC_LOAD, Flag(Load)}}, {Input, Plug});
}
void TRyn2MultiDriver::SetDevicesInputPlugDetectHDCP(bool Filtered, int32_t Input, int32_t Plug, bool Detect) {
  // Applies to the DVI plug alone; a request for another plug is dropped silently. The cell is
  // indexed by input only, unlike the EDID cells below, which also name the plug.
  if (Plug == aipDVI)
    Send(Filtered, "SetDevicesInputPlugDetectHDCP", {{rv::IN_HDCP_ENABLE, Flag(Detect)}}, {Input});
}
void TRyn2MultiDriver::SetDevicesInputPlugEDIDFormat(bool Filtered, int32_t Input, int32_t Plug, int32_t Format) {
  if (Plug == aipDVI)
    Send(Filtered, "SetDevicesInputPlugEDIDFormat", {{rv::EDID_FORMAT, ryn2::CETIEDIDFormat(Format)}}, {Input, aipDVI});
}
void TRyn2MultiDriver::SetDevicesInputPlugEDIDRate(bool Filtered, int32_t Input, int32_t Plug, int32_t Rate) {
  if (Plug == aipDVI)
    Send(Filtered, "SetDevicesInputPlugEDIDRate", {{rv::EDID_RATE, ryn2::CETIEDIDRate(Rate)}}, {Input, aipDVI});
}
void TRyn2MultiDriver::SetDevicesInputPlugExtended(bool Filtered, int32_t Input, int32_t Plug, bool Extended) {
  // The variable has the opposite sense, so the flag is inverted: Extended true writes 0 and false
  // writes 1.
  Send(Filtered, "SetDevicesInputPlugExtended", {{rv::IN_NOT_EXTENDED, Flag(!Extended)}}, {Input, Plug});
}

// ---- audio

void TRyn2MultiDriver::SetDevicesAudioOutputMode(bool Filtered, int32_t, int32_t Mode_) {
  // The output is ignored, as one cell serves the whole device. The mode goes to AUDIO_TYPE while
  // the type in the next operation goes to AUDIO_MODE, so don't match these by name.
  Send(Filtered, "SetDevicesAudioOutputMode", {{rv::AUDIO_TYPE, ryn2::CETIAudioMode(Mode_)}});
}
void TRyn2MultiDriver::SetDevicesAudioOutputType(bool Filtered, int32_t Output, int32_t Type) {
  if (AudioOutput(Output))
    Send(Filtered, "SetDevicesAudioOutputType", {{rv::AUDIO_MODE, Type}}, {Output});
}
void TRyn2MultiDriver::SetDevicesAudioOutputMute(bool Filtered, int32_t Output, bool Mute) {
  if (AudioOutput(Output))
    Send(Filtered, "SetDevicesAudioOutputMute", {{rv::AUDIO_MUTE, Flag(Mute)}}, {Output});
}
void TRyn2MultiDriver::SetDevicesAudioOutputVolume(bool Filtered, int32_t Output, int32_t Volume) {
  // An output other than 0 or 1 is ignored without an error, as for the type and the mute. The
  // volume is converted to the switcher's scale before it is planned.
  if (AudioOutput(Output))
    Send(Filtered, "SetDevicesAudioOutputVolume", {{rv::AUDIO_MASTER_VOLUME, ryn2::CETIAudioOutputVolume(Volume)}},
         {Output});
}
void TRyn2MultiDriver::SetDevicesAudioInputLevel(bool Filtered, int32_t Input, int32_t Level) {
  Send(Filtered, "SetDevicesAudioInputLevel", {{rv::AUDIO_LEVEL, ryn2::CETIAudioInputLevel(Level)}}, {Input});
}
void TRyn2MultiDriver::SetDevicesAudioInputBalance(bool Filtered, int32_t Input, int32_t Balance) {
  Send(Filtered, "SetDevicesAudioInputBalance", {{rv::AUDIO_BALANCE, ryn2::CETIAudioInputBalance(Balance)}}, {Input});
}
// The input number is ignored because the auxiliary input has a single cell. Level and balance use
// the same converters as the ordinary inputs, so a given setting converts alike on both.
void TRyn2MultiDriver::SetDevicesAudioAuxInputLevel(bool Filtered, int32_t, int32_t Level) {
  Send(Filtered, "SetDevicesAudioAuxInputLevel", {{rv::AUDIO_AUX_LEVEL, ryn2::CETIAudioInputLevel(Level)}});
}
void TRyn2MultiDriver::SetDevicesAudioAuxInputBalance(bool Filtered, int32_t, int32_t Balance) {
  Send(Filtered, "SetDevicesAudioAuxInputBalance", {{rv::AUDIO_AUX_BALANCE, ryn2::CETIAudioInputBalance(Balance)}});
}
