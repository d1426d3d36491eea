/*
 * Defines the constant tables of the Tavrin family and gathers them into TavrinSpec, which starts
 * from the common table's description and overrides what differs. Tables by model put the unknown
 * model at 0, Tavrin at 1 and Tavrin Le at 2, while tables by switcher mode have three rows, and
 * layer triples run live, frame, logo. TavrinSpec is filled by a function that runs once at
 * start-up and reads the tables, so they have to stay defined above it.
 */
#include "drivers/tavrin/TavrinConsts.h"

#include "drivers/common/CommonVariableTable.h"
#include "drivers/common/ModelCodes.h"

namespace {
constexpr bool T = true;
constexpr bool F = false;
} // namespace

// One entry shorter than the names because the unknown model has no code: entry 0 belongs to model
// 1 and entry 1 to model 2. The order must match TavrinModelNames.
const std::array<uint8_t, TavrinModelCount - 1> TavrinModelCodes = {TavrinCode, TavrinLeCode};

int ConvertDevsToTavrinGamme(uint8_t Code) { return ModelIndexOfCode(TavrinModelCodes, Code); }

const std::array<const char *, TavrinModelCount> TavrinModelNames = {"Unknown", "Tavrin", "Tavrin Le"};
const std::array<bool, TavrinModelCount> TavrinSupported = {F, T, T};

// Layer arrays by switcher mode, each {live, frame, logo}.
const TTavrinGamme TavrinTypes = {{
    {},
    {.maxInputs = 12,
     .maxAudioInputs = 12,
     .maxLogos = 8,
     .maxFrames = 8,
     .maxLayers = {{{3, 1, 2}, {4, 2, 2}, {4, 1, 2}}},
     .maxDisplayLayers = {{{3, 1, 2}, {2, 1, 1}, {4, 1, 2}}},
     .modeEnabled = {T, T, T},
     .inputEnabled = {T, T, T, T, T, T, T, T, T, T, T, T},
     .inputEDIDEnabled = {T, T, F, F, F, F, T, T, F, F, F, F},
     .audioInputEnabled = {T, T, T, T, T, T, T, T, T, T, T, T},
     .logoAnimated = {F, F, F, F, F, F, F, T},
     .smoothEnabled = T,
     .OSDEnabled = T},
    {.maxInputs = 12,
     .maxAudioInputs = 12,
     .maxLogos = 8,
     .maxFrames = 8,
     .maxLayers = {{{3, 1, 2}, {4, 2, 2}, {0, 0, 0}}},
     .maxDisplayLayers = {{{3, 1, 2}, {2, 1, 1}, {0, 0, 0}}},
     .modeEnabled = {T, T, F},
     .inputEnabled = {T, T, T, T, T, T, T, T, T, T, T, T},
     .inputEDIDEnabled = {T, T, F, F, F, F, T, T, F, F, F, F},
     .audioInputEnabled = {T, T, T, T, T, T, T, T, T, T, T, T},
     .logoAnimated = {F, F, F, F, F, F, F, T},
     .smoothEnabled = T,
     .OSDEnabled = F},
}};

const std::array<int, TavrinSwitcherModeCount> TavrinMaxScalers = {3, 4, 4};
// These limits and the display limits below repeat the Tavrin row of TavrinTypes, so a change to
// one belongs in the other too.
const std::array<std::array<int, LayerKindCount>, TavrinSwitcherModeCount> TavrinMaxLayers = {{
    {3, 1, 2},
    {4, 2, 2},
    {4, 1, 2},
}};
// In mode 1 two displays split the layers: 4 live, 2 frame and 2 logo become 2, 1 and 1 for each
// display.
const std::array<std::array<int, LayerKindCount>, TavrinSwitcherModeCount> TavrinMaxDisplayLayers = {{
    {3, 1, 2},
    {2, 1, 1},
    {4, 1, 2},
}};
const std::array<int, TavrinSwitcherModeCount> TavrinMaxPIPs = {3, 4, 4};
const std::array<int, TavrinSwitcherModeCount> TavrinDisplayCounts = {1, 2, 1};
// The largest count of each kind over the modes: live is the maximum of 3, 4 and 4.
const std::array<int, LayerKindCount> TavrinLayerCounts = {4, 2, 2};

const TElementInfo TavrinEmptyElementInfo = EmptyElementInfo();

// Members not set here keep the description's defaults.
const TFamilySpec TavrinSpec = [] {
  TFamilySpec s = CommonTableFamilySpec();
  s.ModelCodes = TavrinModelCodes;
  s.ModelNames = TavrinModelNames;
  s.Supported = TavrinSupported;
  for (int k = 0; k < LayerKindCount; ++k)
    s.LayerCounts[k] = TavrinLayerCounts[size_t(k)];
  s.DisplayCounts = TavrinDisplayCounts;
  s.FamilyWord = "Tavrin";
  s.DeviceLiteral = "TavrinDevice";
  s.LayersFreeAtCreation = false;
  s.SourceInputSkipsNoInput = true;

  // Screen modes 0, 2 and 4 map to switcher modes 0, 1 and 2. The zeros at 1 and 3 are fillers, as
  // MaxDevices allows no device there.
  s.SwitcherModes = {0, 0, 1, 0, 2};
  s.MaxDevices = {1, 0, 1, 0, 1}; // asmMixer, asmMatrix and asmTessarine
  // The Le row turns switcher mode 2 off and gives it no layers, although the family tables below
  // still list it.
  s.ModelCaps = TavrinTypes;
  s.MaxScalers = TavrinMaxScalers;
  s.MaxLayers = TavrinMaxLayers;
  s.MaxPIPs = TavrinMaxPIPs;
  s.MaxDisplayLayers = TavrinMaxDisplayLayers;
  // The rows have no PIP fields: the table answers alone, a display the live layers it may show.
  s.PIPsLoweredByDevices = false;
  s.DisplayPIPs = TDisplayPIPLimit::DisplayLiveLayers;
  s.FrameMemories = 8;
  s.LogoMemories = 8;
  s.FrameLogoModes = ValueRange(0, 2);
  s.InputFormatNames = TavrinInputFormatNames;
  s.OutputFormatNames = TavrinOutputFormatNames;
  // No input to read the clock's limit at: the widest the protocol carries.
  s.MaxClockDefault = 65535;
  // A ready Le records the first or the second output only.
  s.RecordingModes[0] = {ValueBits({0})};
  s.RecordingModes[1] = {ValueRange(0, 3), TavrinLeCode, ValueBits({0, 1})};
  s.RecordingModes[2] = {ValueBits({0})};
  // A ready Le has no shadow.
  s.Borders = {ValueBits({0, 1, 3}), TavrinLeCode, ValueBits({0, 3})};
  s.AnimatedLogos = FamilyLogoCount;
  s.FlipHorizontal = true;
  s.AudioOutputsByModel = false;
  // A ready Le has no circle or stretch.
  s.LiveEffects = ValueRange(0, 6);
  // Copies the set assigned just above, so that line must stay first.
  s.LiveEffectsMultiDevice = s.LiveEffects;
  s.ImageEffects = ValueBits({0, 2, 3, 4});
  s.EffectLimitedCode = TavrinLeCode;
  // Drops effects 5 and 6 for the Le. The image effects need no cut, since their highest is 4.
  s.LiveEffectsLimited = ValueRange(0, 4);
  s.ImageEffectsLimited = s.ImageEffects;
  s.LiveCloneModes = ValueRange(0, 7);
  s.ImageCloneModes = ValueBits({0, 1, 2, 4, 6});
  s.ScreenSize = {cv::OUTIL_H, cv::OUTIL_V, 0};
  s.PreviewIdModes = ValueBits({0, 3});
  s.WritesPreviewId = true;
  return s;
}();
