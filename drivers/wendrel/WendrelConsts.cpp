#include "drivers/wendrel/WendrelConsts.h"

#include "drivers/common/ModelCodes.h"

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
const std::array<int, WendrelSwitcherModeCount> WendrelMaxPIPs = {0, 0, 4};
const std::array<int, WendrelSwitcherModeCount> WendrelDisplayCounts = {0, 0, 1};
const std::array<int, LayerKindCount> WendrelLayerCounts = {4, 2, 2};

const TElementInfo WendrelEmptyElementInfo = EmptyElementInfo();
