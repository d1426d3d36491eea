#include "drivers/dorvik/DorvikConsts.h"

#include "drivers/common/ModelCodes.h"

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
