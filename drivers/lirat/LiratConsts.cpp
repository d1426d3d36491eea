/*
 * Holds the Lirat tables and assembles them into LiratSpec, the description the common driver
 * works from. Three indexes run through the tables: the model index, with 0 for an unrecognised
 * code, the device switcher mode 0 to 2, and the layer kind. Tables that share an index must keep
 * the same order, since nothing but position ties their entries together.
 */
#include "drivers/lirat/LiratConsts.h"

#include "drivers/common/ModelCodes.h"
#include "drivers/dorvik/DorvikConsts.h"

#include <utility>

namespace {
constexpr bool T = true;
constexpr bool F = false;
} // namespace

// Position plus one is the model index: 'K' is at position 1, so it is model 2, "LRT Le", with the
// third row of LiratTypes. A new code needs an entry at the matching index of the name, support
// and capability tables.
const std::array<uint8_t, LiratModelCount - 1> LiratModelCodes = {LiratCode, LiratLeCode};

int ConvertDevsToLiratGamme(uint8_t Code) { return ModelIndexOfCode(LiratModelCodes, Code); }

const std::array<const char *, LiratModelCount> LiratModelNames = {"Unknown", "LRT", "LRT Le"};
const std::array<bool, LiratModelCount> LiratSupported = {F, T, T};

// maxInputs is the width of the input rows, not the number usable: in the last row position 7 is
// off, which leaves 11 of 12.
const TLiratGamme LiratTypes = {{
    {},
    {.maxInputs = 12,
     .maxAudioInputs = 12,
     .maxLogos = 8,
     .maxFrames = 8,
     .modeEnabled = {T, T, F},
     .inputEnabled = {T, T, T, T, T, T, T, T, T, T, T, T},
     .inputEDIDEnabled = {T, T, F, F, F, F, F, T, T, T, F, F},
     .audioInputEnabled = {T, T, T, T, T, T, T, T, T, T, T, T},
     .smoothEnabled = T},
    {.maxInputs = 12,
     .maxAudioInputs = 12,
     .maxLogos = 7,
     .maxFrames = 7,
     .modeEnabled = {T, F, F},
     .inputEnabled = {T, T, T, T, T, T, T, F, T, T, T, T},
     .inputEDIDEnabled = {T, T, F, F, F, F, F, F, T, T, F, F},
     .audioInputEnabled = {T, T, T, T, T, T, T, F, T, T, T, T},
     .smoothEnabled = T},
}};

// Mode 2 is zero in this and the other mode tables, and neither model row enables it.
const std::array<int, LiratSwitcherModeCount> LiratMaxScalers = {3, 2, 0};
const std::array<std::array<int, LayerKindCount>, LiratSwitcherModeCount> LiratMaxLayers = {{
    {3, 1, 2},
    {2, 0, 0},
    {0, 0, 0},
}};
// Displays times this limit gives the device limit above: in mode 1, two displays with 1 live
// layer make 2.
const std::array<std::array<int, LayerKindCount>, LiratSwitcherModeCount> LiratMaxDisplayLayers = {{
    {3, 1, 2},
    {1, 0, 0},
    {0, 0, 0},
}};
const std::array<int, LiratSwitcherModeCount> LiratMaxPIPs = {3, 0, 0};
const std::array<int, LiratSwitcherModeCount> LiratMaxDisplayPIPs = {3, 0, 0};
const std::array<int, LiratSwitcherModeCount> LiratDisplayCounts = {1, 2, 0};
const std::array<int, LayerKindCount> LiratLayerCounts = {3, 1, 2};

const TElementInfo LiratEmptyElementInfo = EmptyElementInfo();

namespace {
// The accepted references 0 and 3 have no pair here.
const std::pair<int32_t, int32_t> kOutputReferences[] = {{6, 1},  {9, 2},  {12, 3}, {15, 4},  {18, 5}, {21, 6},
                                                         {24, 7}, {28, 8}, {31, 9}, {35, 10}, {38, 11}};
} // namespace

// The Dorvik rules, over this family's tables.
const TFamilySpec LiratSpec = [] {
  // Fields not assigned below keep their Dorvik values, so a change to that description reaches
  // this family too.
  TFamilySpec s = DorvikFamilySpec();
  s.ModelCodes = LiratModelCodes;
  s.ModelNames = LiratModelNames;
  s.Supported = LiratSupported;
  for (int k = 0; k < LayerKindCount; ++k)
    s.LayerCounts[k] = LiratLayerCounts[size_t(k)];
  s.DisplayCounts = LiratDisplayCounts;
  s.FamilyWord = "Lirat";
  s.DeviceLiteral = "LRTDevice";
  s.LogDeviceWord = "LiratDevice";

  s.MaxDevices = {1, 1, 0, 0, 0}; // asmMixer and asmSEB
  s.ModelCaps = LiratTypes;
  s.MaxScalers = LiratMaxScalers;
  // The rows have no layer fields: the tables answer alone, a display's from its own.
  s.MaxLayers = LiratMaxLayers;
  s.MaxPIPs = LiratMaxPIPs;
  s.MaxDisplayLayers = LiratMaxDisplayLayers;
  s.MaxDisplayPIPs = LiratMaxDisplayPIPs;
  s.LayersLoweredByDevices = false;
  s.PIPsLoweredByDevices = false;
  s.DisplayPIPsLoweredByDevices = false;
  s.DisplayLayersFromPlain = false;
  s.DisplayPIPs = TDisplayPIPLimit::Tables;
  s.FrameMemories = 8;
  s.LogoMemories = 8;
  s.InputFormatNames = LiratInputFormatNames;
  s.OutputFormatNames = LiratOutputFormatNames;
  // A ready "LRT Le" refuses 24.
  s.References = {ValueBits({0, 3, 6, 9, 12, 15, 18, 21, 24, 28, 31, 35, 38}), LiratLeCode};
  // Clears the bit of 24, so twelve of the thirteen references remain.
  s.References.Narrowed = s.References.Values & ~ValueBits({24});
  s.OutputReferenceMap = {kOutputReferences, 0};
  s.ValidInputs = ValueRange(0, FamilyInputCount - 1);
  s.ValidAudioInputs = ValueRange(0, FamilyInputCount - 1);
  s.AnalogInputs = 8;
  // No audio output fields: outputs 0 and 1 by range.
  s.AudioOutputsByModel = false;
  s.EffectLimitedCode = 0;
  return s;
}();
