#include "drivers/dorvik/DorvikConsts.h"

#include "drivers/common/CommonVariableTable.h"
#include "drivers/common/ModelCodes.h"

#include <span>
#include <utility>

namespace {
constexpr bool T = true;
constexpr bool F = false;
} // namespace

const std::array<uint8_t, DorvikModelCount - 1> DorvikModelCodes = {DorvikCode, DorvikLeCode};

int ConvertDevsToDorvikGamme(uint8_t Code) { return ModelIndexOfCode(DorvikModelCodes, Code); }

const std::array<const char *, DorvikModelCount> DorvikModelNames = {"Unknown", "Dorvik", "Dorvik Le"};
const std::array<bool, DorvikModelCount> DorvikSupported = {F, T, T};

// Layer arrays by switcher mode, each {live, frame, logo}.
const TDorvikGamme DorvikTypes = {{
    {},
    {.maxInputs = 12,
     .maxAudioInputs = 12,
     .maxLogos = 6,
     .maxFrames = 6,
     .maxLayers = {{{2, 1, 1}, {0, 0, 0}, {0, 0, 0}}},
     .maxPIPs = {2, 0, 0},
     .modeEnabled = {T, F, F},
     .audioOutputEnabled = {T, F},
     .inputEnabled = {T, T, T, T, T, T, F, F, T, T, T, T},
     .inputEDIDEnabled = {T, T, F, F, F, F, F, F, T, T, F, F},
     .audioInputEnabled = {T, T, T, T, F, F, F, F, T, T, T, T},
     .smoothEnabled = T},
    {.maxInputs = 12,
     .maxAudioInputs = 12,
     .maxLogos = 0,
     .maxFrames = 0,
     .maxLayers = {{{2, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
     .maxPIPs = {1, 0, 0},
     .modeEnabled = {T, F, F},
     .audioOutputEnabled = {T, F},
     .inputEnabled = {T, T, T, T, T, T, F, F, T, T, T, T},
     .inputEDIDEnabled = {T, T, F, F, F, F, F, F, T, T, F, F},
     .audioInputEnabled = {T, T, T, T, F, F, F, F, T, T, T, T},
     .smoothEnabled = T},
}};

const std::array<int, DorvikSwitcherModeCount> DorvikMaxScalers = {2, 0, 0};
const std::array<std::array<int, LayerKindCount>, DorvikSwitcherModeCount> DorvikMaxLayers = {{
    {2, 1, 1},
    {0, 0, 0},
    {0, 0, 0},
}};
const std::array<int, DorvikSwitcherModeCount> DorvikMaxPIPs = {2, 0, 0};
const std::array<int, DorvikSwitcherModeCount> DorvikDisplayCounts = {1, 0, 0};
const std::array<int, LayerKindCount> DorvikLayerCounts = {2, 1, 1};

const TElementInfo DorvikEmptyElementInfo = EmptyElementInfo();

namespace {
const std::pair<int32_t, int32_t> kBorderPositions[] = {{0, 3}, {1, 2}, {2, 1}, {3, 0}};
const std::pair<int32_t, int32_t> kEDIDInputs[] = {{0, 0}, {1, 1}, {7, 2}, {8, 3}, {9, 4}};
// The clone modes of device mode 1: none, copy and the three mirrors.
constexpr TValueBits kCloneModes = ValueBits({0, 1, 2, 4, 6});
} // namespace

TFamilySpec DorvikFamilySpec() {
  TFamilySpec s = CommonTableFamilySpec();
  s.ModelCodes = DorvikModelCodes;
  s.ModelNames = DorvikModelNames;
  s.Supported = DorvikSupported;
  for (int k = 0; k < LayerKindCount; ++k)
    s.LayerCounts[k] = DorvikLayerCounts[size_t(k)];
  s.DisplayCounts = DorvikDisplayCounts;
  s.FamilyWord = "Dorvik";
  s.DeviceLiteral = "DorvikDevice";
  s.LayersFreeAtCreation = false;
  s.SourceInputSkipsNoInput = true;

  s.SwitcherModes = {0, 1, 0, 0, 0};
  // The switchers number their inputs as the show does.
  s.ConvertsInputIndexes = false;
  s.MaxDevices = {1, 0, 0, 0, 0}; // asmMixer alone
  s.ModelCaps = DorvikTypes;
  s.MaxScalers = DorvikMaxScalers;
  s.MaxLayers = DorvikMaxLayers;
  s.MaxPIPs = DorvikMaxPIPs;
  s.DisplayLayersFromPlain = true;
  s.DisplayPIPs = TDisplayPIPLimit::PlainPIPs;
  s.FrameMemories = 6;
  s.LogoMemories = 6;
  s.FrameLogoModes = ValueBits({0});
  s.InputFormatNames = DorvikInputFormatNames;
  s.OutputFormatNames = DorvikOutputFormatNames;
  // No input to read the clock's limit at: the widest the protocol carries.
  s.MaxClockDefault = 65535;
  // The shared references but the last two, which the switchers do not take.
  s.References.Values &= ~ValueBits({35, 38});
  s.OutputReferenceMap = {std::span(CommonOutputReferencePairs).first(9), 0};
  s.BorderPositionMap = {kBorderPositions, 0};
  s.EDIDInputMap = {kEDIDInputs, -1};
  s.RecordingModes[0] = {ValueBits({0})};
  s.RecordingModes[1] = {ValueBits({0, 1})};
  // Slides and wipes.
  s.DirectionEffects = ValueBits({3, 4});
  s.ValidInputs = ValueRange(0, 5) | ValueRange(8, 11);
  s.ValidAudioInputs = ValueRange(0, 3) | ValueRange(8, 11);
  s.InputPlugs = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 2, 2};
  s.FirstSDIEmbeddedAudioInput = 10;
  s.CaptureAnimation = false;
  s.LiveEffects = ValueRange(0, 4);
  s.LiveEffectsMultiDevice = s.LiveEffects;
  s.ImageEffects = ValueBits({0, 2, 3, 4});
  s.EffectLimitedCode = DorvikLeCode;
  s.LiveEffectsLimited = ValueRange(0, 2);
  s.ImageEffectsLimited = ValueBits({0, 2});
  s.LiveCloneModes = kCloneModes;
  s.ImageCloneModes = kCloneModes;
  s.ClonesWhateverSource = true;
  s.ScreenSize = {cv::OUTIL_H, cv::OUTIL_V, 0};
  s.InitialMatrixMirror = false;
  s.WritesFlip = false;
  s.PreviewIdModes = ValueBits({0, 3});
  s.WritesPreviewId = true;
  return s;
}

const TFamilySpec DorvikSpec = DorvikFamilySpec();
