/*
 * Defines the Wendrel tables and builds from them WendrelSpec, the description that the common
 * driver runs on. The lambda starts from the common description and overrides it field by field,
 * so a field it leaves out keeps the common value. It runs once, during static initialisation,
 * after the tables above it, since definitions in one source file are initialised in order; keep
 * it below them.
 */
#include "drivers/wendrel/WendrelConsts.h"

#include "drivers/common/CommonVariableTable.h"
#include "drivers/common/ModelCodes.h"

#include <utility>

namespace {
constexpr bool T = true;
constexpr bool F = false;
} // namespace

const std::array<uint8_t, WendrelModelCount - 1> WendrelModelCodes = {WendrelCode};

int ConvertDevsToWendrelGamme(uint8_t Code) { return ModelIndexOfCode(WendrelModelCodes, Code); }

const std::array<const char *, WendrelModelCount> WendrelModelNames = {"Unknown", "Wendrel"};
const std::array<bool, WendrelModelCount> WendrelSupported = {F, T};

// Layer arrays by switcher mode, each {live, frame, logo}.
const TWendrelGamme WendrelTypes = {{
    {},
    {.maxInputs = 12,
     .maxAudioInputs = 12,
     .maxLogos = 7,
     .maxFrames = 7,
     .maxLayers = {{{0, 0, 0}, {0, 0, 0}, {4, 1, 1}}},
     .maxPIPs = {0, 0, 4},
     .maxDisplayLayers = {{{0, 0, 0}, {0, 0, 0}, {4, 1, 1}}},
     .modeEnabled = {F, F, T},
     .inputEnabled = {T, T, T, T, T, T, T, F, T, T, T, T},
     .inputEDIDEnabled = {T, T, F, F, F, F, F, F, T, T, F, F},
     .audioInputEnabled = {T, T, T, T, T, T, T, F, T, T, T, T},
     .logoAnimated = {F, F, F, F, F, F, F},
     .smoothEnabled = T},
}};

const std::array<int, WendrelSwitcherModeCount> WendrelMaxScalers = {0, 0, 4};
// The same figures stand in maxLayers of row 1 of WendrelTypes. Neither is derived from the other,
// so a change has to be made in both.
const std::array<std::array<int, LayerKindCount>, WendrelSwitcherModeCount> WendrelMaxLayers = {{
    {0, 0, 0},
    {0, 0, 0},
    {4, 1, 1},
}};
const std::array<std::array<int, LayerKindCount>, WendrelSwitcherModeCount> WendrelMaxDisplayLayers = {{
    {0, 0, 0},
    {0, 0, 0},
    {4, 1, 1},
}};
// Equal to maxPIPs in row 1 of WendrelTypes, and written separately too.
const std::array<int, WendrelSwitcherModeCount> WendrelMaxPIPs = {0, 0, 4};
// Mode 2 has a single display, so its per-display limits equal the device's.
const std::array<int, WendrelSwitcherModeCount> WendrelDisplayCounts = {0, 0, 1};
// Frames and logos have two entries each, though mode 2 allows only one of each at a time.
const std::array<int, LayerKindCount> WendrelLayerCounts = {4, 2, 2};

const TElementInfo WendrelEmptyElementInfo = EmptyElementInfo();

namespace {
// The first numbers, 0, 1, 8 and 9, are the inputs with inputEDIDEnabled set in row 1. The second
// numbers run on without that gap: input 8 goes with 3, not 8.
const std::pair<int32_t, int32_t> kEDIDInputs[] = {{0, 0}, {1, 1}, {8, 3}, {9, 4}};
// The clone modes of device mode 1, which the family never runs: none, copy and the three mirrors.
constexpr TValueBits kCloneModes = ValueBits({0, 1, 2, 4, 6});
} // namespace

// Members not set here keep the description's defaults.
const TFamilySpec WendrelSpec = [] {
  TFamilySpec s = CommonTableFamilySpec();
  s.ModelCodes = WendrelModelCodes;
  s.ModelNames = WendrelModelNames;
  s.Supported = WendrelSupported;
  for (int k = 0; k < LayerKindCount; ++k)
    s.LayerCounts[k] = WendrelLayerCounts[size_t(k)];
  s.DisplayCounts = WendrelDisplayCounts;
  s.FamilyWord = "Wendrel";
  s.DeviceLiteral = "WendrelDevice";
  s.LayersFreeAtCreation = false;
  s.SourceInputSkipsNoInput = true;

  // Every entry is mode 2, the only one with layers, scalers and a display in the tables above.
  s.SwitcherModes.fill(2);
  // The switchers number their inputs as the show does.
  s.ConvertsInputIndexes = false;
  s.MaxDevices = {0, 0, 0, 0, 1}; // asmTessarine alone
  s.ModelCaps = WendrelTypes;
  s.MaxScalers = WendrelMaxScalers;
  s.MaxLayers = WendrelMaxLayers;
  s.MaxPIPs = WendrelMaxPIPs;
  s.MaxDisplayLayers = WendrelMaxDisplayLayers;
  s.DisplayPIPs = TDisplayPIPLimit::PlainPIPs;
  s.FrameMemories = 7;
  s.LogoMemories = 7;
  s.FrameLogoModes = ValueRange(0, 2);
  s.InputFormatNames = WendrelInputFormatNames;
  s.OutputFormatNames = WendrelOutputFormatNames;
  // No input to read the clock's limit at: the widest the protocol carries.
  s.MaxClockDefault = 65535;
  // The shared references but the last two.
  s.References.Values &= ~ValueBits({35, 38});
  s.EDIDInputMap = {kEDIDInputs, -1};
  s.RecordingModes[2] = {ValueBits({0})};
  s.AnalogInputs = 8;
  // One entry for each of the 12 inputs. Input 7 keeps its place although inputEnabled is off for
  // it, so inputs 8 to 11 stay at their own indexes.
  s.InputPlugs = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 2, 2};
  s.AnimatedLogos = WendrelLogoCount;
  s.FirstSDIEmbeddedAudioInput = 10;
  s.CaptureAnimation = false;
  s.AudioOutputsByModel = false;
  s.LiveEffects = ValueRange(0, 4);
  // Copies the set just assigned, so it must stay below that line.
  s.LiveEffectsMultiDevice = s.LiveEffects;
  // Unlike the live effects, these leave out value 1.
  s.ImageEffects = ValueBits({0, 2, 3, 4});
  s.LiveCloneModes = kCloneModes;
  s.ImageCloneModes = kCloneModes;
  s.ClonesWhateverSource = true;
  s.ScreenSize = {cv::OUTIL_H, cv::OUTIL_V, 0};
  return s;
}();
