#include "drivers/kaleon/KaleonConsts.h"

#include "drivers/common/CommonConverters.h"
#include "drivers/common/CommonVariableTable.h"

namespace {
constexpr bool T = true;
constexpr bool F = false;
constexpr std::array<uint8_t, 2> kModelCodes = {KaleonCodeXX, KaleonCode};
} // namespace

int ConvertDevsToKaleonGamme(uint8_t Code) { return KaleonSpec.ModelIndex(Code); }

const std::array<const char *, KaleonModelCount> KaleonModelNames = {"Unknown", "Kaleon xx", "Kaleon"};
const std::array<bool, KaleonModelCount> KaleonSupported = {F, F, T};

const TKaleonGamme KaleonTypes = {{
    {0, 0, 0, 0, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {F, F, F, F}, {F, F}, {}, {}, {},
     F},
    {12, 12, 4, 4, {0, 0, 0, 3}, {0, 0, 0, 3}, {0, 0, 0, 1}, {0, 0, 0, 1}, {0, 0, 0, 3}, {F, F, F, T}, {T, T},
     {T, T, T, T, T, T, T, T, T, T, T, T}, {T, T, F, F, F, F, T, T, F, F, F, F}, {T, T, T, T, T, T, T, T, T, T, T, T},
     T},
    {12, 12, 0, 0, {0, 0, 0, 2}, {0, 0, 0, 2}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 2}, {F, F, F, T}, {T, F},
     {T, T, T, T, T, T, T, T, T, T, F, F}, {T, T, F, F, F, F, T, T, F, F, F, F}, {T, T, T, T, F, F, T, T, T, T, F, F},
     T},
}};

const std::array<int, KaleonSwitcherModeCount> KaleonMaxScalers = {0, 0, 0, 3};
const std::array<std::array<int, LayerKindCount>, KaleonSwitcherModeCount> KaleonMaxLayers = {{
    {0, 0, 0},
    {0, 0, 0},
    {0, 0, 0},
    {3, 1, 1},
}};
const std::array<int, KaleonSwitcherModeCount> KaleonMaxPIPs = {0, 0, 0, 3};
const std::array<int, KaleonSwitcherModeCount> KaleonDisplayCounts = {0, 0, 0, 1};
constexpr std::array<int, LayerKindCount> KaleonLayerCounts = {3, 1, 1};

const TElementInfo KaleonEmptyElementInfo = EmptyElementInfo();

const TKaleonSEBCurve KaleonDefaultSEBCurve = {TPoint(26, 129), TPoint(128, 232)};


namespace {

// The model rows as the common multi-driver reads them. A screen's display carries all its layers, so
// the display limits are the layer limits and its PIPs are its live layers.
const std::array<TFamilyModelCaps, KaleonModelCount> kModelCaps = [] {
  std::array<TFamilyModelCaps, KaleonModelCount> caps{};
  for (size_t i = 0; i < caps.size(); ++i) {
    const TKaleonType &t = KaleonTypes[i];
    TFamilyModelCaps &c = caps[i];
    c.maxInputs = t.maxInputs;
    c.maxAudioInputs = t.maxAudioInputs;
    c.maxLogos = t.maxLogos;
    c.maxFrames = t.maxFrames;
    for (size_t m = 0; m < KaleonSwitcherModeCount; ++m) {
      c.maxLayers[m] = {t.maxLayersLive[m], t.maxLayersFrame[m], t.maxLayersLogo[m]};
      c.maxDisplayLayers[m] = c.maxLayers[m];
      c.maxPIPs[m] = t.maxPIPs[m];
      c.maxDisplayPIPs[m] = t.maxLayersLive[m];
      c.modeEnabled[m] = t.modeEnabled[m];
    }
    c.audioOutputEnabled = t.audioOutputEnabled;
    c.inputEnabled = t.inputEnabled;
    c.inputEDIDEnabled = t.inputEDIDEnabled;
    c.audioInputEnabled = t.audioInputEnabled;
    c.smoothEnabled = t.smoothEnabled;
  }
  return caps;
}();

const std::array<int, KaleonSwitcherModeCount> kMaxDisplayPIPs = {KaleonMaxLayers[0][lkLive], KaleonMaxLayers[1][lkLive],
                                                                  KaleonMaxLayers[2][lkLive], KaleonMaxLayers[3][lkLive]};

} // namespace

constinit const TFamilySpec KaleonSpec = [] {
  TFamilySpec s = CommonTableFamilySpec();
  s.MinFirmware = 4 * 256;
  s.ModelCodes = kModelCodes;
  s.ModelNames = KaleonModelNames;
  s.Supported = KaleonSupported;
  for (int k = 0; k < LayerKindCount; ++k)
    s.LayerCounts[k] = KaleonLayerCounts[size_t(k)];
  s.DisplayCounts = KaleonDisplayCounts;
  s.InputFormatNames = KaleonInputFormatNames;
  s.OutputFormatNames = KaleonOutputFormatNames;
  s.FamilyWord = "Kaleon";
  s.DeviceLiteral = "KaleonDevice";
  s.LayersFreeAtCreation = true;
  s.SourceInputSkipsNoInput = false;

  s.SwitcherModes = {3, 3, 3, 3, 3};
  s.ConvertsInputIndexes = true;
  s.MaxDevices = {0, 3, 0, 0, 0}; // asmSEB alone
  s.ModelCaps = kModelCaps;
  s.MaxScalers = KaleonMaxScalers;
  s.MaxLayers = KaleonMaxLayers;
  s.MaxPIPs = KaleonMaxPIPs;
  s.MaxDisplayLayers = KaleonMaxLayers;
  s.MaxDisplayPIPs = kMaxDisplayPIPs;
  s.LayersLoweredByDevices = true;
  s.PIPsLoweredByDevices = false;
  s.DisplayPIPsLoweredByDevices = true;
  s.FrameMemories = 4;
  s.LogoMemories = 4;
  s.FrameLogoModes = ValueBits({3});
  s.HalvedFrameModes = 0;
  s.MaxInputs = KaleonInputCount;
  s.MaxClockDefault = 0;
  // The 13 references; a ready Kaleon refuses 35 and 38.
  s.References.Code = KaleonCode;
  s.References.Narrowed = s.References.Values & ~ValueBits({35, 38});
  s.OutputReferenceMap = {CommonOutputReferencePairs, 0};
  s.BorderPositionMap = {CommonBorderPositionPairs, 0};
  s.EDIDInputMap = {CommonEDIDInputPairs, -1};
  s.RecordingModes.fill({ValueBits({0})});
  s.Borders = {ValueBits({0, 3})};
  s.DirectionEffects = ValueBits({3, 4, 5, 6});
  s.ValidInputs = ValueRange(0, KaleonInputCount - 1);
  s.ValidAudioInputs = ValueRange(0, KaleonInputCount - 1);
  s.AnalogInputs = 6;
  s.InputPlugs = {0, 0, 0, 0, 0, 0, 1, 1, 2, 2, 2, 2};
  s.AnimatedLogos = 0;
  s.FirstSDIEmbeddedAudioInput = 8;
  s.CaptureAnimation = true;
  s.FlipHorizontal = false;
  s.AudioOutputsByModel = true;
  s.OutputsByModel = false;
  s.KeyingByModel = false;
  s.LiveEffects = ValueBits({0, 1, 2, 3, 4});
  // A clean cut cannot span switchers.
  s.LiveEffectsMultiDevice = ValueBits({0, 2, 3, 4});
  s.ImageEffects = ValueBits({0, 2, 3, 4});
  s.EffectLimitedCode = 0;
  // Clones need device switcher mode 1, which this family never runs.
  s.LiveCloneModes = 0;
  s.ImageCloneModes = 0;
  s.ScreenSize = {cv::OSCREEN_UTIL_H, cv::OSCREEN_UTIL_V, -1};
  s.LogDeviceWord = "";
  s.InitialMatrixMirror = true;
  s.WritesFlip = true;
  s.PreviewIdModes = 0;
  s.WritesPreviewId = true;
  s.CurveKeyPrefix = "SEBCurve";
  s.MaxPlacement = 2;
  return s;
}();
