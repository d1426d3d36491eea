#include "drivers/fennik/FennikConsts.h"

#include "drivers/common/ModelCodes.h"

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
