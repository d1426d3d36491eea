// The writers of the family interface for a family on the common core: the switcher mode and initial
// state, screen-wide flags, outputs, source settings and keying, capture and control, inputs, recording
// and audio. Every writer plans its writes for all the selected switchers first, so that a value the
// protocol cannot carry stops the operation before any switcher of a wall is written.
#include "drivers/common/CommonMultiDriver.h"

#include <cmath>

#include "drivers/common/CommonConverters.h"
#include "drivers/common/CommonVariableTable.h"
#include "links/UtilsConvert.h"

namespace {

constexpr int64_t kMaxValue = 65535;
bool Within(int64_t Value, int64_t Low, int64_t High) { return Value >= Low && Value <= High; }
int64_t Flag(bool Value) { return Value ? 1 : 0; }

// Audio outputs 0 and 1 carry audio.
constexpr int32_t kAudioOutputs = 2;
// The plug whose inputs detect HDCP.
constexpr int32_t kHDCPPlug = 1;
// The cells of MATRIX_MIRROR.
constexpr int32_t kMatrixMirrorCells = 10;

} // namespace

// ---- the plan





// ---- switcher mode, initial state, flags


void TCommonMultiDriver::SetDevicesSwitcherMode(bool Filtered, int32_t ScreenMode) {
  const int32_t m = Mode(ScreenMode);
  SendPlanned(Filtered, "SetDevicesSwitcherMode", [&](TCommonDevice &d, int, TPlan &W) {
    // The device clears the wait itself once the switcher reports the switch done.
    if (Var(d, cv::SWITCHER_MODE) != m)
      d.SetWaitingStatus(dwSwitchMode);
    W.push_back({cv::SWITCHER_MODE, {}, m});
  });
}

void TCommonMultiDriver::ClearMatrixMirrorCells(TPlan &Writes) {
  for (int32_t cell = 0; cell < kMatrixMirrorCells; ++cell)
    Writes.push_back({cv::MATRIX_MIRROR, {cell}, 0});
}

void TCommonMultiDriver::InitialStateBeforePattern(TCommonDevice &, int, TPlan &) {}
void TCommonMultiDriver::InitialStateAfterSyncOutput(TCommonDevice &, int, TPlan &) {}
void TCommonMultiDriver::InitialStateAfterInputs(TCommonDevice &, int, TPlan &) {}

void TCommonMultiDriver::SetDevicesInitialState(bool Filtered) {
  SendPlanned(Filtered, "SetDevicesInitialState", [&](TCommonDevice &d, int Index, TPlan &W) {
    for (const auto &[var, value] : {std::pair{cv::ORBEL, 1}, {cv::AUTO_STEPBACK, 0}, {cv::AUTO_TAKE, 0},
                                     {cv::AUTO_LOCK, 0}, {cv::TBAR_ENABLE, 0}})
      W.push_back({var, {}, value});
    if (fSpec.InitialMatrixMirror)
      W.push_back({cv::MATRIX_MIRROR, {}, 0});
    InitialStateBeforePattern(d, Index, W);
    for (int32_t output = 0; output < 3; ++output)
      W.push_back({cv::OPATTERN, {output}, 0});
    for (int32_t var : {cv::FREEZE_MODE, cv::PMODE, cv::PCAPTURE_ORIGIN, cv::COPY_SPLIT, cv::IN_KEYING_GRAB_ENABLE,
                        cv::OSYNCOUTPUT})
      W.push_back({var, {}, 0});
    InitialStateAfterSyncOutput(d, Index, W);
    for (int32_t input = 0; input < FamilyInputCount; ++input)
      W.push_back({cv::IN_USED, {CETIInputIndex(fSpec, input)}, 1});
    InitialStateAfterInputs(d, Index, W);
    for (int32_t edid = 0; edid < 5; ++edid)
      W.push_back({cv::EDID_REQUEST, {edid}, 2});
    d.Reset();
  });
}

void TCommonMultiDriver::SetDevicesSyncLoss(bool Filtered, int32_t Input) {
  SendToSelected(Filtered, "SetDevicesSyncLoss", {{cv::FRAME_ALERT, {}, CETISyncLossInputIndex(fSpec, Input)}});
}

void TCommonMultiDriver::SetDevicesDynamicFit(bool Filtered, bool Enable) {
  SendToSelected(Filtered, "SetDevicesDynamicFit", {{cv::BLACK_FILL, {}, Flag(!Enable)}});
}

void TCommonMultiDriver::SetDevicesTransparentBG(bool Filtered, bool Enable) {
  SendToSelected(Filtered, "SetDevicesTransparentBG", {{cv::TRANSPARENT_BACKGROUND, {}, Flag(Enable)}});
}


void TCommonMultiDriver::SetDevicesPreviewId(bool Filtered, bool Show) {
  if (fSpec.WritesPreviewId)
    SendToSelected(Filtered, "SetDevicesPreviewId", {{cv::DISABLE_ID, {}, Flag(!Show)}});
}

// ---- outputs

void TCommonMultiDriver::SetDevicesFormatRateOnOutput(bool Filtered, int32_t Output, int32_t Format, int32_t Rate) {
  SendToSelected(Filtered, "SetDevicesFormatRateOnOutput",
                 {{cv::OFORMAT, {Output}, CETIOutputFormat(Format)}, {cv::ORATE, {Output}, Rate}});
}

void TCommonMultiDriver::SetDevicesReferenceOnOutput(bool Filtered, int32_t Output, int32_t Reference, int32_t Factor) {
  if (Reference == 0) {
    SendToSelected(Filtered, "SetDevicesReferenceOnOutput", {{cv::REFMODE, {Output}, 0}});
    return;
  }
  SendToSelected(Filtered, "SetDevicesReferenceOnOutput",
                 {{cv::REFREQUEST, {Output}, CETIOutputReference(fSpec, Reference)},
                  {cv::REFMODE, {Output}, CETIOutputReferenceFactor(Factor)}});
}

void TCommonMultiDriver::SetDevicesSignalTypeOnOutput(bool Filtered, int32_t Output, int32_t AnalogType,
                                                      int32_t DigitalType) {
  SendToSelected(Filtered, "SetDevicesSignalTypeOnOutput",
                 {{cv::OSIGTYPEANALOG, {Output}, AnalogType}, {cv::OSIGTYPEDIGITAL, {Output}, DigitalType}});
}

void TCommonMultiDriver::SetDevicesDetectHDCPOnOutput(bool Filtered, int32_t Output, bool Detect) {
  SendToSelected(Filtered, "SetDevicesDetectHDCPOnOutput", {{cv::OSETDETECTHDCP, {Output}, Flag(Detect)}});
}

void TCommonMultiDriver::SetDevicesPatternOnOutput(bool Filtered, int32_t Output, int32_t Pattern) {
  SendToSelected(Filtered, "SetDevicesPatternOnOutput", {{cv::OPATTERN, {Output}, Pattern}});
}

void TCommonMultiDriver::SetDevicesGammaOnOutput(bool Filtered, int32_t Output, int32_t Gamma) {
  SendToSelected(Filtered, "SetDevicesGammaOnOutput", {{cv::R_GAMMA, {Output}, Gamma}});
}

void TCommonMultiDriver::SetDevicesFlickerFilterOnOutput(bool Filtered, int32_t Output, int32_t Filter) {
  SendToSelected(Filtered, "SetDevicesFlickerFilterOnOutput", {{cv::R_FLICK, {Output}, Filter}});
}

void TCommonMultiDriver::SetDevicesSharpnessFilterOnOutput(bool Filtered, int32_t Output, int32_t Sharpness) {
  SendToSelected(Filtered, "SetDevicesSharpnessFilterOnOutput", {{cv::R_SHARPNESS, {Output}, Sharpness}});
}

void TCommonMultiDriver::SetDevicesOverScanOnOutput(bool Filtered, int32_t Output, bool Overscan) {
  SendToSelected(Filtered, "SetDevicesOverScanOnOutput", {{cv::OIMAGE_OVERSCAN, {Output}, Flag(Overscan)}});
}

// The recording output (2) alone has a picture adjustment; the show's 0 is the switcher's neutral 128.
void TCommonMultiDriver::SetDevicesAdjustPositionOnOutput(bool Filtered, int32_t Output, TPoint Position) {
  if (Output != 2)
    return;
  SendToSelected(Filtered, "SetDevicesAdjustPositionOnOutput",
                 {{cv::RECORDING_IMAGE_ADJUST_POS_H, {}, int64_t(Position.x()) + 128},
                  {cv::RECORDING_IMAGE_ADJUST_POS_V, {}, int64_t(Position.y()) + 128}});
}

void TCommonMultiDriver::SetDevicesAdjustSizeOnOutput(bool Filtered, int32_t Output, TPoint Size) {
  if (Output != 2)
    return;
  SendToSelected(Filtered, "SetDevicesAdjustSizeOnOutput",
                 {{cv::RECORDING_IMAGE_ADJUST_SIZE_H, {}, int64_t(Size.x()) + 128},
                  {cv::RECORDING_IMAGE_ADJUST_SIZE_V, {}, int64_t(Size.y()) + 128}});
}

void TCommonMultiDriver::SetDevicesBackgroundColorOnOutput(bool Filtered, int32_t Output, int32_t Red,
                                                           int32_t Green, int32_t Blue) {
  for (int32_t component : {Red, Green, Blue})
    if (!Within(component, 0, 255)) {
      RangeError("SetDevicesBackgroundColorOnOutput", component);
      return;
    }
  const THSLColor hsl = RGBToHSL(RGBColor(uint8_t(Red), uint8_t(Green), uint8_t(Blue)));
  SendToSelected(Filtered, "SetDevicesBackgroundColorOnOutput",
                 {{cv::OBACKCOLORHUE, {Output}, int64_t(std::nearbyint(hsl.Hue))},
                  {cv::OBACKCOLORSAT, {Output}, int64_t(std::nearbyint(hsl.Saturation))},
                  {cv::OBACKCOLORLUMA, {Output}, int64_t(std::nearbyint(hsl.Luma))}});
}

// ---- source settings and keying

void TCommonMultiDriver::SendSourceSetting(bool Filtered, const char *Operation, int32_t Source,
                                           std::initializer_list<std::pair<int32_t, int64_t>> Writes) {
  SendPlanned(Filtered, Operation, [&](TCommonDevice &d, int, TPlan &W) {
    const int32_t input = SourceDeviceInput(d, Source);
    if (input < 0)
      return;
    for (const auto &[var, value] : Writes)
      W.push_back({var, {input}, value});
  });
}

int32_t TCommonMultiDriver::LayerSourceInput(const TCommonDevice &Device, int32_t Source) const {
  const int32_t input = Device.GetLayerSourceInput(CETISourceIndex(Source));
  return Within(input, 0, FamilyInputCount - 1) ? input : -1;
}

void TCommonMultiDriver::SendKeyingSetting(bool Filtered, const char *Operation, int32_t Source, int32_t VarNumber,
                                           int64_t Value) {
  SendPlanned(Filtered, Operation, [&](TCommonDevice &d, int, TPlan &W) {
    const int32_t input = LayerSourceInput(d, Source);
    if (input >= 0 && KeyingAllowed(d))
      W.push_back({VarNumber, {CETIInputIndex(fSpec, input)}, Value});
  });
}

void TCommonMultiDriver::SendGrabberPosition(bool Filtered, const char *Operation, int32_t VarH, int32_t VarV,
                                             TPoint Position) {
  SendPlanned(Filtered, Operation, [&](TCommonDevice &d, int, TPlan &W) {
    const auto axis = [&](int32_t VarNumber, int32_t SizeVar, int32_t Pixels) {
      const int32_t size = Var(d, SizeVar);
      if (size <= 0)
        return;
      const int64_t value = int64_t(std::nearbyint(double(int64_t(Pixels) * kMaxValue) / double(size)));
      // Only this switcher's axis: its screen size puts the position off its screen.
      if (!Within(value, 0, kMaxValue)) {
        RangeError(Operation, value);
        return;
      }
      W.push_back({VarNumber, {}, value});
    };
    axis(VarH, cv::OSCREEN_UTIL_H, Position.x());
    axis(VarV, cv::OSCREEN_UTIL_V, Position.y());
  });
}

void TCommonMultiDriver::SetDevicesSourceSettingsAspectRatioIn(bool Filtered, int32_t Source, int32_t Ratio) {
  SendSourceSetting(Filtered, "SetDevicesSourceSettingsAspectRatioIn", Source,
                    {{cv::SET_ASPECT_RATIO_IN, CETIAspectRatioIn(Ratio)}});
}
void TCommonMultiDriver::SetDevicesSourceSettingsAspectRatioOut(bool Filtered, int32_t Source, int32_t Ratio) {
  SendSourceSetting(Filtered, "SetDevicesSourceSettingsAspectRatioOut", Source,
                    {{cv::SET_ASPECT_RATIO_OUT, CETIAspectRatioOut(Ratio)}});
}
void TCommonMultiDriver::SetDevicesSourceSettingsOverScan(bool Filtered, int32_t Source, int32_t Value) {
  SendSourceSetting(Filtered, "SetDevicesSourceSettingsOverScan", Source, {{cv::SET_OVER_SCAN, Value}});
}
void TCommonMultiDriver::SetDevicesSourceSettingsForce4_3(bool Filtered, int32_t Source, int32_t Value) {
  SendSourceSetting(Filtered, "SetDevicesSourceSettingsForce4_3", Source, {{cv::SET_FORCE_4_3, Value}});
}
void TCommonMultiDriver::SetDevicesSourceSettingsRedLevel(bool Filtered, int32_t Source, int32_t Level) {
  SendSourceSetting(Filtered, "SetDevicesSourceSettingsRedLevel", Source, {{cv::SET_USER_GAIN_R, Level}});
}
void TCommonMultiDriver::SetDevicesSourceSettingsGreenLevel(bool Filtered, int32_t Source, int32_t Level) {
  SendSourceSetting(Filtered, "SetDevicesSourceSettingsGreenLevel", Source, {{cv::SET_USER_GAIN_G, Level}});
}
void TCommonMultiDriver::SetDevicesSourceSettingsBlueLevel(bool Filtered, int32_t Source, int32_t Level) {
  SendSourceSetting(Filtered, "SetDevicesSourceSettingsBlueLevel", Source, {{cv::SET_USER_GAIN_B, Level}});
}
void TCommonMultiDriver::SetDevicesSourceSettingsClock(bool Filtered, int32_t Source, int32_t Clock) {
  SendSourceSetting(Filtered, "SetDevicesSourceSettingsClock", Source, {{cv::SET_HTOTAL, Clock}});
}
void TCommonMultiDriver::SetDevicesSourceSettingsPhase(bool Filtered, int32_t Source, int32_t Phase) {
  SendSourceSetting(Filtered, "SetDevicesSourceSettingsPhase", Source, {{cv::SET_PHASE, Phase}});
}
void TCommonMultiDriver::SetDevicesSourceSettingsCentering(bool Filtered, int32_t Source) {
  SendSourceSetting(Filtered, "SetDevicesSourceSettingsCentering", Source, {{cv::SET_AUTOCAD, 1}});
}
void TCommonMultiDriver::SetDevicesSourceSettingsPosition(bool Filtered, int32_t Source, TPoint Position) {
  SendSourceSetting(Filtered, "SetDevicesSourceSettingsPosition", Source,
                    {{cv::SET_HPOS, Position.x()}, {cv::SET_VPOS, Position.y()}});
}
void TCommonMultiDriver::SetDevicesSourceSettingsSize(bool Filtered, int32_t Source, TPoint Size) {
  SendSourceSetting(Filtered, "SetDevicesSourceSettingsSize", Source,
                    {{cv::SET_HSIZE, Size.x()}, {cv::SET_VSIZE, Size.y()}});
}
void TCommonMultiDriver::SetDevicesSourceSettingsBrightness(bool Filtered, int32_t Source, int32_t Value) {
  SendSourceSetting(Filtered, "SetDevicesSourceSettingsBrightness", Source, {{cv::SET_BRIGHTNESS, Value}});
}
void TCommonMultiDriver::SetDevicesSourceSettingsContrast(bool Filtered, int32_t Source, int32_t Value) {
  SendSourceSetting(Filtered, "SetDevicesSourceSettingsContrast", Source, {{cv::SET_CONTRAST, Value}});
}
void TCommonMultiDriver::SetDevicesSourceSettingsColor(bool Filtered, int32_t Source, int32_t Value) {
  SendSourceSetting(Filtered, "SetDevicesSourceSettingsColor", Source, {{cv::SET_COLOR, Value}});
}
void TCommonMultiDriver::SetDevicesSourceSettingsHue(bool Filtered, int32_t Source, int32_t Value) {
  SendSourceSetting(Filtered, "SetDevicesSourceSettingsHue", Source, {{cv::SET_HUE, Value}});
}
void TCommonMultiDriver::SetDevicesSourceSettingsZoomPosition(bool Filtered, int32_t Source, TPoint Position) {
  SendSourceSetting(Filtered, "SetDevicesSourceSettingsZoomPosition", Source,
                    {{cv::SET_CROP_WIN_POS_H, Position.x()}, {cv::SET_CROP_WIN_POS_V, Position.y()}});
}
void TCommonMultiDriver::SetDevicesSourceSettingsZoomSize(bool Filtered, int32_t Source, TPoint Size) {
  SendSourceSetting(Filtered, "SetDevicesSourceSettingsZoomSize", Source,
                    {{cv::SET_CROP_WIN_SIZE_H, Size.x()}, {cv::SET_CROP_WIN_SIZE_V, Size.y()}});
}
void TCommonMultiDriver::SetDevicesSourceSettingsPulldown(bool Filtered, int32_t Source, int32_t Kind, int32_t Value) {
  if (Kind == 0 || Kind == 1)
    SendSourceSetting(Filtered, "SetDevicesSourceSettingsPulldown", Source,
                      {{Kind == 0 ? cv::SET_PULLDOWN_2_2 : cv::SET_PULLDOWN_3_2, Value}});
}
void TCommonMultiDriver::SetDevicesSourceSettingsFormat(bool Filtered, int32_t Source, int32_t Format) {
  SendSourceSetting(Filtered, "SetDevicesSourceSettingsFormat", Source, {{cv::IN_USR_FORMAT, CETIInputFormat(Format)}});
}
void TCommonMultiDriver::SetDevicesSourceSettingsMotionCorrection(bool Filtered, int32_t Source, int32_t Correction) {
  SendSourceSetting(Filtered, "SetDevicesSourceSettingsMotionCorrection", Source,
                    {{cv::SET_MOTION_DETECT, CETIMotionCorrection(Correction)}});
}

void TCommonMultiDriver::SetDevicesSourceSettingsKeyingType(bool Filtered, int32_t Source, int32_t Type) {
  SendKeyingSetting(Filtered, "SetDevicesSourceSettingsKeyingType", Source, cv::IN_KEYING_TYPE, Type);
}
void TCommonMultiDriver::SetDevicesSourceSettingsKeyingLumaLevel(bool Filtered, int32_t Source, int32_t Kind,
                                                                 int32_t Level) {
  if (Kind == 0 || Kind == 1)
    SendKeyingSetting(Filtered, "SetDevicesSourceSettingsKeyingLumaLevel", Source,
                      Kind == 0 ? cv::IN_KEYING_LUMA_LOW_LEVEL : cv::IN_KEYING_LUMA_HIGH_LEVEL, Level);
}
void TCommonMultiDriver::SetDevicesSourceSettingsKeyingChromaRedLevel(bool Filtered, int32_t Source, int32_t Level) {
  SendKeyingSetting(Filtered, "SetDevicesSourceSettingsKeyingChromaRedLevel", Source, cv::IN_KEYING_R_LEVEL, Level);
}
void TCommonMultiDriver::SetDevicesSourceSettingsKeyingChromaGreenLevel(bool Filtered, int32_t Source, int32_t Level) {
  SendKeyingSetting(Filtered, "SetDevicesSourceSettingsKeyingChromaGreenLevel", Source, cv::IN_KEYING_G_LEVEL, Level);
}
void TCommonMultiDriver::SetDevicesSourceSettingsKeyingChromaBlueLevel(bool Filtered, int32_t Source, int32_t Level) {
  SendKeyingSetting(Filtered, "SetDevicesSourceSettingsKeyingChromaBlueLevel", Source, cv::IN_KEYING_B_LEVEL, Level);
}
void TCommonMultiDriver::SetDevicesSourceSettingsKeyingTolerance(bool Filtered, int32_t Source, int32_t Tolerance) {
  SendKeyingSetting(Filtered, "SetDevicesSourceSettingsKeyingTolerance", Source, cv::IN_KEYING_TOLER, Tolerance);
}
void TCommonMultiDriver::SetDevicesSourceSettingsKeyingInvert(bool Filtered, int32_t Source, bool Invert) {
  SendKeyingSetting(Filtered, "SetDevicesSourceSettingsKeyingInvert", Source, cv::IN_KEYING_INVERT, Flag(Invert));
}
void TCommonMultiDriver::SetDevicesSourceSettingsKeyingDSKAlpha(bool Filtered, int32_t Source, int32_t Alpha) {
  SendKeyingSetting(Filtered, "SetDevicesSourceSettingsKeyingDSKAlpha", Source, cv::IN_KEYING_DSK_ALPHA, Alpha);
}

void TCommonMultiDriver::SetDevicesSourceSettingsKeyingGrabberEnable(bool Filtered, int32_t, bool Enable) {
  SendToSelected(Filtered, "SetDevicesSourceSettingsKeyingGrabberEnable",
                 {{cv::IN_KEYING_GRAB_ENABLE, {}, Flag(Enable)}});
}
void TCommonMultiDriver::SetDevicesSourceSettingsKeyingGrabberPosition(bool Filtered, int32_t, TPoint Position) {
  SendGrabberPosition(Filtered, "SetDevicesSourceSettingsKeyingGrabberPosition", cv::IN_KEYING_GRAB_H,
                      cv::IN_KEYING_GRAB_V, Position);
}
void TCommonMultiDriver::SetDevicesSourceSettingsKeyingGrab(bool Filtered, int32_t) {
  SendToSelected(Filtered, "SetDevicesSourceSettingsKeyingGrab", {{cv::IN_KEYING_GRAB_GET, {}, 1}});
}

// ---- capture and control

void TCommonMultiDriver::SetDevicesCaptureMode(bool Filtered, int32_t Mode_) {
  SendToSelected(Filtered, "SetDevicesCaptureMode", {{cv::PMODE, {}, CETICaptureMode(Mode_)}});
}
void TCommonMultiDriver::SetDevicesCaptureLogoPosition(bool Filtered, TPoint Position) {
  SendToSelected(Filtered, "SetDevicesCaptureLogoPosition",
                 {{cv::PCAPTURE_LEFT, {}, int64_t(Position.x()) + 32768},
                  {cv::PCAPTURE_TOP, {}, int64_t(Position.y()) + 32768}});
}
void TCommonMultiDriver::SetDevicesCaptureLogoSize(bool Filtered, TPoint Size) {
  SendToSelected(Filtered, "SetDevicesCaptureLogoSize",
                 {{cv::PCAPTURE_WIDTH, {}, Size.x()}, {cv::PCAPTURE_HEIGHT, {}, Size.y()}});
}
void TCommonMultiDriver::SetDevicesCaptureKeyingType(bool Filtered, int32_t Type) {
  SendToSelected(Filtered, "SetDevicesCaptureKeyingType", {{cv::PCAPTURE_KEYING_TYPE, {}, Type}});
}
void TCommonMultiDriver::SetDevicesCaptureKeyingLumaLevel(bool Filtered, int32_t Kind, int32_t Level) {
  if (Kind == 0 || Kind == 1)
    SendToSelected(Filtered, "SetDevicesCaptureKeyingLumaLevel",
                   {{Kind == 0 ? cv::PCAPTURE_KEYING_LUMA_LOW_LEVEL : cv::PCAPTURE_KEYING_LUMA_HIGH_LEVEL, {}, Level}});
}
void TCommonMultiDriver::SetDevicesCaptureKeyingChromaRedLevel(bool Filtered, int32_t Level) {
  SendToSelected(Filtered, "SetDevicesCaptureKeyingChromaRedLevel", {{cv::PCAPTURE_KEYING_R_LEVEL, {}, Level}});
}
void TCommonMultiDriver::SetDevicesCaptureKeyingChromaGreenLevel(bool Filtered, int32_t Level) {
  SendToSelected(Filtered, "SetDevicesCaptureKeyingChromaGreenLevel", {{cv::PCAPTURE_KEYING_G_LEVEL, {}, Level}});
}
void TCommonMultiDriver::SetDevicesCaptureKeyingChromaBlueLevel(bool Filtered, int32_t Level) {
  SendToSelected(Filtered, "SetDevicesCaptureKeyingChromaBlueLevel", {{cv::PCAPTURE_KEYING_B_LEVEL, {}, Level}});
}
void TCommonMultiDriver::SetDevicesCaptureKeyingTolerance(bool Filtered, int32_t Tolerance) {
  SendToSelected(Filtered, "SetDevicesCaptureKeyingTolerance", {{cv::PCAPTURE_KEYING_TOLER, {}, Tolerance}});
}
void TCommonMultiDriver::SetDevicesCaptureKeyingInvert(bool Filtered, bool Invert) {
  SendToSelected(Filtered, "SetDevicesCaptureKeyingInvert", {{cv::PCAPTURE_KEYING_INVERT, {}, Flag(Invert)}});
}
void TCommonMultiDriver::SetDevicesCaptureKeyingGrabberEnable(bool Filtered, bool Enable) {
  SendToSelected(Filtered, "SetDevicesCaptureKeyingGrabberEnable",
                 {{cv::PCAPTURE_KEYING_GRAB_ENABLE, {}, Flag(Enable)}});
}
void TCommonMultiDriver::SetDevicesCaptureKeyingGrabberPosition(bool Filtered, TPoint Position) {
  SendGrabberPosition(Filtered, "SetDevicesCaptureKeyingGrabberPosition", cv::PCAPTURE_KEYING_GRAB_H,
                      cv::PCAPTURE_KEYING_GRAB_V, Position);
}
void TCommonMultiDriver::SetDevicesCaptureKeyingGrab(bool Filtered) {
  SendToSelected(Filtered, "SetDevicesCaptureKeyingGrab", {{cv::PCAPTURE_KEYING_GRAB_GET, {}, 1}});
}
void TCommonMultiDriver::SetDevicesCaptureBackgroundColor(bool Filtered, int32_t, int32_t Color) {
  SendToSelected(Filtered, "SetDevicesCaptureBackgroundColor", {{cv::PCAPTURE_BACK_COLOR, {}, Color}});
}
void TCommonMultiDriver::SetDevicesCaptureTime(bool Filtered, int32_t Time) {
  SendToSelected(Filtered, "SetDevicesCaptureTime", {{cv::PCAPTURE_CAPTURE_TIME, {}, Time}});
}

// The memory index goes before the start, so the switcher knows the target when the job begins.
void TCommonMultiDriver::SetDevicesCaptureLogoStart(bool Filtered, int32_t Logo) {
  SendPlanned(Filtered, "SetDevicesCaptureLogoStart", [&](TCommonDevice &d, int, TPlan &W) {
    if (Var(d, cv::PMODE) == 2)
      W = {{cv::PCAPTURE_INDEX, {}, CETILogoIndex(Logo)}, {cv::PEXECUTE, {}, 1}};
  });
}
void TCommonMultiDriver::SetDevicesCaptureFrameStart(bool Filtered, int32_t Frame) {
  SendPlanned(Filtered, "SetDevicesCaptureFrameStart", [&](TCommonDevice &d, int, TPlan &W) {
    if (Var(d, cv::PMODE) == 4)
      W = {{cv::PCAPTURE_INDEX, {}, CETIFrameIndex(Frame)}, {cv::PEXECUTE, {}, 1}};
  });
}
void TCommonMultiDriver::SetDevicesCaptureAnimStart(bool Filtered, int32_t Animation) {
  SendPlanned(Filtered, "SetDevicesCaptureAnimStart", [&](TCommonDevice &d, int, TPlan &W) {
    if (Var(d, cv::PMODE) == 3)
      W = {{cv::PCAPTURE_INDEX, {}, Animation}, {cv::PEXECUTE, {}, 1}};
  });
}

void TCommonMultiDriver::SetDevicesControlSettingsEraseMemory(bool Filtered) {
  SendToSelected(Filtered, "SetDevicesControlSettingsEraseMemory", {{cv::POSMEMORYRESET, {}, 1}});
}
void TCommonMultiDriver::SetDevicesControlSettingsDefaultValue(bool Filtered) {
  SendToSelected(Filtered, "SetDevicesControlSettingsDefaultValue", {{cv::FACTORYRESET, {}, 1}});
}

// ---- inputs, recording and audio

void TCommonMultiDriver::SetDevicesRecordingMode(bool Filtered, int32_t Mode_) {
  SendToSelected(Filtered, "SetDevicesRecordingMode", {{cv::RECORDING_MODE, {}, Mode_}});
}
void TCommonMultiDriver::SetDevicesInputsAutoSetting(bool Filtered) {
  SendToSelected(Filtered, "SetDevicesInputsAutoSetting", {{cv::IN_AUTOSET_ALL, {}, 1}});
}
void TCommonMultiDriver::SetDevicesInputPlugSignalType(bool Filtered, int32_t Input, int32_t, int32_t Type) {
  SendToSelected(Filtered, "SetDevicesInputPlugSignalType", {{cv::IN_TYPE, {CETIInputIndex(fSpec, Input)}, Type}});
}
void TCommonMultiDriver::SetDevicesInputPlugSignalStandard(bool Filtered, int32_t Input, int32_t, int32_t Standard) {
  SendToSelected(Filtered, "SetDevicesInputPlugSignalStandard",
                 {{cv::IN_SD_STD, {CETIInputIndex(fSpec, Input)}, CETISignalStandard(Standard)}});
}
void TCommonMultiDriver::SetDevicesInputPlugSyncGroup(bool Filtered, int32_t Input, int32_t, int32_t Group) {
  SendToSelected(Filtered, "SetDevicesInputPlugSyncGroup",
                 {{cv::IN_SYNCHRONIZED, {CETIInputIndex(fSpec, Input)}, CETISyncGroup(Group)}});
}
void TCommonMultiDriver::SetDevicesInputPlugLoadHSync(bool Filtered, int32_t Input, int32_t, bool Load) {
  SendToSelected(Filtered, "SetDevicesInputPlugLoadHSync",
                 {{cv::IN_SYNC_LOAD, {CETIInputIndex(fSpec, Input)}, Flag(Load)}});
}
void TCommonMultiDriver::SetDevicesInputPlugDetectHDCP(bool Filtered, int32_t Input, int32_t Plug, bool Detect) {
  if (Plug == kHDCPPlug)
    SendToSelected(Filtered, "SetDevicesInputPlugDetectHDCP",
                   {{cv::IN_HDCP_ENABLE, {CETIInputIndex(fSpec, Input)}, Flag(Detect)}});
}
void TCommonMultiDriver::SetDevicesInputPlugEDIDFormat(bool Filtered, int32_t Input, int32_t, int32_t Format) {
  const int32_t edid = CETIEDIDInputIndex(fSpec, Input);
  if (edid != -1)
    SendToSelected(Filtered, "SetDevicesInputPlugEDIDFormat", {{cv::EDID_FORMAT, {edid}, CETIEDIDFormat(Format)}});
}
void TCommonMultiDriver::SetDevicesInputPlugEDIDRate(bool Filtered, int32_t Input, int32_t, int32_t Rate) {
  const int32_t edid = CETIEDIDInputIndex(fSpec, Input);
  if (edid != -1)
    SendToSelected(Filtered, "SetDevicesInputPlugEDIDRate", {{cv::EDID_RATE, {edid}, CETIEDIDRate(Rate)}});
}
void TCommonMultiDriver::SetDevicesInputPlugAudioMapping(bool Filtered, int32_t Input, int32_t, int32_t AudioInput) {
  SendToSelected(Filtered, "SetDevicesInputPlugAudioMapping",
                 {{cv::AUDIO_INPUT_MAP, {CETIInputIndex(fSpec, Input)}, CETILayerAudioInputIndex(fSpec, AudioInput)}});
}

void TCommonMultiDriver::SetDevicesAudioOutputMode(bool Filtered, int32_t, int32_t Mode_) {
  SendToSelected(Filtered, "SetDevicesAudioOutputMode", {{cv::AUDIO_INPUT_MODE, {}, CETIAudioMode(Mode_)}});
}
void TCommonMultiDriver::SetDevicesAudioOutputType(bool Filtered, int32_t AudioOutput, int32_t Type) {
  if (Within(AudioOutput, 0, kAudioOutputs - 1))
    SendToSelected(Filtered, "SetDevicesAudioOutputType", {{cv::AUDIO_MODE, {AudioOutput}, Type}});
}
void TCommonMultiDriver::SetDevicesAudioOutputMute(bool Filtered, int32_t AudioOutput, bool Mute) {
  if (Within(AudioOutput, 0, kAudioOutputs - 1))
    SendToSelected(Filtered, "SetDevicesAudioOutputMute", {{cv::AUDIO_MUTE, {AudioOutput}, Flag(Mute)}});
}
void TCommonMultiDriver::SetDevicesAudioOutputVolume(bool Filtered, int32_t AudioOutput, int32_t Volume) {
  if (Within(AudioOutput, 0, kAudioOutputs - 1))
    SendToSelected(Filtered, "SetDevicesAudioOutputVolume",
                   {{cv::AUDIO_MASTER_VOLUME, {AudioOutput}, CETIAudioOutputVolume(Volume)}});
}
void TCommonMultiDriver::SetDevicesAudioOutputAutoDelay(bool Filtered, int32_t, bool Auto) {
  SendToSelected(Filtered, "SetDevicesAudioOutputAutoDelay", {{cv::AUDIO_AUTO_DELAY, {}, Flag(Auto)}});
}
void TCommonMultiDriver::SetDevicesAudioOutputDelay(bool Filtered, int32_t AudioOutput, int32_t Delay) {
  if (Within(AudioOutput, 0, kAudioOutputs - 1))
    SendToSelected(Filtered, "SetDevicesAudioOutputDelay", {{cv::AUDIO_DELAY, {AudioOutput}, Delay}});
}
void TCommonMultiDriver::SetDevicesAudioInputLevel(bool Filtered, int32_t AudioInput, int32_t Level) {
  SendToSelected(Filtered, "SetDevicesAudioInputLevel",
                 {{cv::AUDIO_LEVEL, {CETIAudioInputIndex(fSpec, AudioInput)}, CETIAudioInputLevel(Level)}});
}
void TCommonMultiDriver::SetDevicesAudioInputBalance(bool Filtered, int32_t AudioInput, int32_t Balance) {
  SendToSelected(Filtered, "SetDevicesAudioInputBalance",
                 {{cv::AUDIO_BALANCE, {CETIAudioInputIndex(fSpec, AudioInput)}, CETIAudioInputBalance(Balance)}});
}
void TCommonMultiDriver::SetDevicesAudioInputChannelSDI(bool Filtered, int32_t AudioInput, int32_t Left, int32_t Right) {
  const TIndexList input{CETIAudioInputIndex(fSpec, AudioInput)};
  SendToSelected(Filtered, "SetDevicesAudioInputChannelSDI",
                 {{cv::AUDIO_SDI_CHAN_LEFT, input, Left}, {cv::AUDIO_SDI_CHAN_RIGHT, input, Right}});
}
void TCommonMultiDriver::SetDevicesAudioAuxInputLevel(bool Filtered, int32_t, int32_t Level) {
  SendToSelected(Filtered, "SetDevicesAudioAuxInputLevel", {{cv::AUDIO_AUX_LEVEL, {}, CETIAudioInputLevel(Level)}});
}
void TCommonMultiDriver::SetDevicesAudioAuxInputBalance(bool Filtered, int32_t, int32_t Balance) {
  SendToSelected(Filtered, "SetDevicesAudioAuxInputBalance",
                 {{cv::AUDIO_AUX_BALANCE, {}, CETIAudioInputBalance(Balance)}});
}
