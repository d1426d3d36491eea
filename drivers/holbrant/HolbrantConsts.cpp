#include "drivers/holbrant/HolbrantConsts.h"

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
