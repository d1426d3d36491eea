#include "drivers/tavrin/TavrinConsts.h"

#include "drivers/common/ModelCodes.h"

namespace {
constexpr bool T = true;
constexpr bool F = false;
} // namespace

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
const std::array<std::array<int, LayerKindCount>, TavrinSwitcherModeCount> TavrinMaxLayers = {{
    {3, 1, 2},
    {4, 2, 2},
    {4, 1, 2},
}};
const std::array<std::array<int, LayerKindCount>, TavrinSwitcherModeCount> TavrinMaxDisplayLayers = {{
    {3, 1, 2},
    {2, 1, 1},
    {4, 1, 2},
}};
const std::array<int, TavrinSwitcherModeCount> TavrinMaxPIPs = {3, 4, 4};
const std::array<int, TavrinSwitcherModeCount> TavrinDisplayCounts = {1, 2, 1};
const std::array<int, LayerKindCount> TavrinLayerCounts = {4, 2, 2};

const TElementInfo TavrinEmptyElementInfo = EmptyElementInfo();
