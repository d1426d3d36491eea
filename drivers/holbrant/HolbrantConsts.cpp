#include "drivers/holbrant/HolbrantConsts.h"

#include "drivers/common/CommonVariableTable.h"
#include "drivers/common/ModelCodes.h"

namespace {
constexpr bool T = true;
constexpr bool F = false;
} // namespace

const std::array<uint8_t, HolbrantModelCount - 1> HolbrantModelCodes = {HolbrantCode, HolbrantLeCode};

int ConvertDevsToHolbrantGamme(uint8_t Code) { return ModelIndexOfCode(HolbrantModelCodes, Code); }

const std::array<const char *, HolbrantModelCount> HolbrantModelNames = {"Unknown", "Holbrant", "Holbrant Le"};
const std::array<bool, HolbrantModelCount> HolbrantSupported = {F, T, T};

// Layer arrays by switcher mode, each {live, frame, logo}.
const THolbrantGamme HolbrantTypes = {{
    {},
    {.maxInputs = 12,
     .maxAudioInputs = 12,
     .maxLogos = 8,
     .maxFrames = 8,
     .maxLayers = {{{0, 0, 0}, {4, 2, 2}, {0, 0, 0}}},
     .maxPIPs = {0, 4, 0},
     .maxDisplayLayers = {{{0, 0, 0}, {2, 1, 1}, {0, 0, 0}}},
     .maxDisplayPIPs = {0, 2, 0},
     .modeEnabled = {F, T, F},
     .inputEnabled = {T, T, T, T, T, T, T, T, T, T, T, T},
     .inputEDIDEnabled = {T, T, F, F, F, F, T, T, F, F, F, F},
     .audioInputEnabled = {T, T, T, T, T, T, T, T, T, T, T, T},
     .logoAnimated = {F, F, F, F, F, F, F, T},
     .smoothEnabled = T},
    {.maxInputs = 12,
     .maxAudioInputs = 12,
     .maxLogos = 0,
     .maxFrames = 0,
     .maxLayers = {{{0, 0, 0}, {4, 0, 0}, {0, 0, 0}}},
     .maxPIPs = {0, 2, 0},
     .maxDisplayLayers = {{{0, 0, 0}, {2, 0, 0}, {0, 0, 0}}},
     .maxDisplayPIPs = {0, 1, 0},
     .modeEnabled = {F, T, F},
     .inputEnabled = {T, T, T, T, T, T, T, T, T, T, F, F},
     .inputEDIDEnabled = {T, T, F, F, F, F, T, T, F, F, F, F},
     .audioInputEnabled = {T, T, T, T, F, F, T, T, T, T, F, F},
     .logoAnimated = {},
     .smoothEnabled = T},
}};

const std::array<int, HolbrantSwitcherModeCount> HolbrantMaxScalers = {0, 4, 0};
const std::array<std::array<int, LayerKindCount>, HolbrantSwitcherModeCount> HolbrantMaxLayers = {{
    {0, 0, 0},
    {4, 2, 2},
    {0, 0, 0},
}};
const std::array<std::array<int, LayerKindCount>, HolbrantSwitcherModeCount> HolbrantMaxDisplayLayers = {{
    {0, 0, 0},
    {2, 1, 1},
    {0, 0, 0},
}};
const std::array<int, HolbrantSwitcherModeCount> HolbrantMaxPIPs = {0, 4, 0};
const std::array<int, HolbrantSwitcherModeCount> HolbrantMaxDisplayPIPs = {0, 2, 0};
const std::array<int, HolbrantSwitcherModeCount> HolbrantDisplayCounts = {0, 2, 0};
const std::array<int, LayerKindCount> HolbrantLayerCounts = {4, 2, 2};

const TElementInfo HolbrantEmptyElementInfo = EmptyElementInfo();

// Members not set here keep the description's defaults.
const TFamilySpec HolbrantSpec = [] {
  TFamilySpec s = CommonTableFamilySpec();
  s.ModelCodes = HolbrantModelCodes;
  s.ModelNames = HolbrantModelNames;
  s.Supported = HolbrantSupported;
  for (int k = 0; k < LayerKindCount; ++k)
    s.LayerCounts[k] = HolbrantLayerCounts[size_t(k)];
  s.DisplayCounts = HolbrantDisplayCounts;
  s.FamilyWord = "Holbrant";
  s.DeviceLiteral = "HolbrantDevice";
  s.LayersFreeAtCreation = false;
  s.SourceInputSkipsNoInput = true;

  s.SwitcherModes.fill(1);
  s.MaxDevices = {0, 0, 1, 0, 0}; // asmMatrix alone
  s.ModelCaps = HolbrantTypes;
  s.MaxScalers = HolbrantMaxScalers;
  s.MaxLayers = HolbrantMaxLayers;
  s.MaxPIPs = HolbrantMaxPIPs;
  s.MaxDisplayLayers = HolbrantMaxDisplayLayers;
  s.MaxDisplayPIPs = HolbrantMaxDisplayPIPs;
  s.FrameMemories = 8;
  s.LogoMemories = 8;
  s.FrameLogoModes = ValueBits({0, 1});
  s.InputFormatNames = HolbrantInputFormatNames;
  s.OutputFormatNames = HolbrantOutputFormatNames;
  // No input to read the clock's limit at: the widest the protocol carries.
  s.MaxClockDefault = 65535;
  // A ready Le refuses the last two references.
  s.References.Code = HolbrantLeCode;
  s.References.Narrowed = s.References.Values & ~ValueBits({35, 38});
  s.RecordingModes[1] = {ValueRange(0, 3)};
  s.AnimatedLogos = FamilyLogoCount;
  s.FlipHorizontal = true;
  s.AudioOutputsByModel = false;
  s.LiveEffects = ValueRange(0, 4);
  s.LiveEffectsMultiDevice = s.LiveEffects;
  s.ImageEffects = ValueBits({0, 2, 3, 4});
  s.EffectLimitedCode = HolbrantLeCode;
  s.LiveEffectsLimited = ValueRange(0, 2);
  s.ImageEffectsLimited = ValueBits({0, 2});
  s.LiveCloneModes = ValueRange(0, 7);
  s.ImageCloneModes = ValueBits({0, 1, 2, 4, 6});
  s.ScreenSize = {cv::OUTIL_H, cv::OUTIL_V, 0};
  return s;
}();
