#include "drivers/fennik/FennikConsts.h"

#include "drivers/common/ModelCodes.h"
#include "drivers/dorvik/DorvikConsts.h"

#include <utility>

namespace {
constexpr bool T = true;
constexpr bool F = false;

// The video and audio inputs of every model but the "Fennik Le", and the EDID inputs of all.
constexpr std::array<bool, FamilyInputCount> kInputs = {T, T, T, T, F, F, F, F, T, F, T, T};
constexpr std::array<bool, FamilyInputCount> kLeInputs = {T, T, T, T, F, F, F, F, T, F, F, F};
constexpr std::array<bool, FamilyInputCount> kEDIDInputs = {T, T, F, F, F, F, F, F, T, F, F, F};
} // namespace

const std::array<uint8_t, FennikModelCount - 1> FennikModelCodes = {FennikCodeP, FennikCodeQ, FennikCodeR,
                                                                    FennikCodeS, FennikLeCode};

// A code with bit 7 set names the same model.
int ConvertDevsToFennikGamme(uint8_t Code) { return ModelIndexOfCode(FennikModelCodes, uint8_t(Code & 0x7F)); }

const std::array<const char *, FennikModelCount> FennikModelNames = {"Unknown", "Fennik", "Fennik",
                                                                     "Fennik",  "Fennik", "Fennik Le"};
const std::array<bool, FennikModelCount> FennikSupported = {F, T, T, T, T, T};

namespace {
// The four models named "Fennik": with or without the four frame and logo stores (and their layers),
// with or without output 1. Layer arrays by switcher mode, each {live, frame, logo}.
constexpr TFamilyModelCaps FennikModel(bool Stores, bool Output1) {
  const int stores = Stores ? 4 : 0;
  const int layers = Stores ? 1 : 0;
  return {.maxInputs = 12,
          .maxAudioInputs = 12,
          .maxLogos = stores,
          .maxFrames = stores,
          .maxLayers = {{{2, layers, layers}, {0, 0, 0}, {0, 0, 0}}},
          .maxPIPs = {1, 0, 0},
          .modeEnabled = {T, F, F},
          .audioOutputEnabled = {T, F},
          .inputEnabled = kInputs,
          .inputEDIDEnabled = kEDIDInputs,
          .audioInputEnabled = kInputs,
          .smoothEnabled = T,
          .outputEnabled = {T, Output1},
          .keyingEnabled = T,
          .maxAnims = 0};
}
} // namespace

const TFennikGamme FennikTypes = {{
    {},
    FennikModel(F, F),
    FennikModel(F, T),
    FennikModel(T, F),
    FennikModel(T, T),
    {.maxInputs = 12,
     .maxAudioInputs = 12,
     .maxLogos = 0,
     .maxFrames = 0,
     .maxLayers = {{{1, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
     .maxPIPs = {0, 0, 0},
     .modeEnabled = {T, F, F},
     .audioOutputEnabled = {T, F},
     .inputEnabled = kLeInputs,
     .inputEDIDEnabled = kEDIDInputs,
     .audioInputEnabled = kLeInputs,
     .smoothEnabled = F,
     .outputEnabled = {T, F},
     .keyingEnabled = F,
     .maxAnims = 0},
}};

const std::array<int, FennikSwitcherModeCount> FennikMaxScalers = {2, 0, 0};
const std::array<std::array<int, LayerKindCount>, FennikSwitcherModeCount> FennikMaxLayers = {{
    {2, 1, 1},
    {0, 0, 0},
    {0, 0, 0},
}};
const std::array<int, FennikSwitcherModeCount> FennikMaxPIPs = {1, 0, 0};
const std::array<int, FennikSwitcherModeCount> FennikDisplayCounts = {1, 0, 0};
const std::array<int, LayerKindCount> FennikLayerCounts = {2, 1, 1};

const TElementInfo FennikEmptyElementInfo = EmptyElementInfo();

namespace {
const std::pair<int32_t, int32_t> kOutputReferences[] = {{6, 1}, {9, 2}, {12, 3}, {16, 8}, {20, 10}, {23, 11}};
constexpr TValueBits kValidInputs = ValueBits({0, 1, 2, 3, 8, 10, 11});
} // namespace

// The Dorvik rules, over this family's tables.
const TFamilySpec FennikSpec = [] {
  TFamilySpec s = DorvikFamilySpec();
  s.ModelCodes = FennikModelCodes;
  s.ModelNames = FennikModelNames;
  s.Supported = FennikSupported;
  for (int k = 0; k < LayerKindCount; ++k)
    s.LayerCounts[k] = FennikLayerCounts[size_t(k)];
  s.DisplayCounts = FennikDisplayCounts;
  s.FamilyWord = "Fennik";
  s.DeviceLiteral = "FennikDevice";

  s.ModelCaps = FennikTypes;
  s.MaxScalers = FennikMaxScalers;
  s.MaxLayers = FennikMaxLayers;
  s.MaxPIPs = FennikMaxPIPs;
  s.FrameMemories = 4;
  s.LogoMemories = 4;
  s.InputFormatNames = FennikInputFormatNames;
  s.OutputFormatNames = FennikOutputFormatNames;
  // A ready "Fennik Le" refuses the two SDI references.
  s.References = {ValueBits({0, 3, 6, 9, 12, 16, 20, 23}), FennikLeCode};
  s.References.Narrowed = s.References.Values & ~ValueBits({20, 23});
  s.OutputReferenceMap = {kOutputReferences, 0};
  s.ValidInputs = kValidInputs;
  s.ValidAudioInputs = kValidInputs;
  s.OutputsByModel = true;
  s.KeyingByModel = true;
  // A ready "Fennik Le" cuts and fades only, whatever the source.
  s.EffectLimitedCode = FennikLeCode;
  s.LiveEffectsLimited = ValueBits({0, 2});
  s.ImageEffectsLimited = ValueBits({0, 2});
  return s;
}();
