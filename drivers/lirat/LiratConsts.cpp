#include "drivers/lirat/LiratConsts.h"

#include "drivers/common/ModelCodes.h"

namespace {
constexpr bool T = true;
constexpr bool F = false;
} // namespace

const std::array<uint8_t, LiratModelCount - 1> LiratModelCodes = {LiratCode, LiratLeCode};

int ConvertDevsToLiratGamme(uint8_t Code) { return ModelIndexOfCode(LiratModelCodes, Code); }

const std::array<const char *, LiratModelCount> LiratModelNames = {"Unknown", "LRT", "LRT Le"};
const std::array<bool, LiratModelCount> LiratSupported = {F, T, T};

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

const std::array<int, LiratSwitcherModeCount> LiratMaxScalers = {3, 2, 0};
const std::array<std::array<int, LayerKindCount>, LiratSwitcherModeCount> LiratMaxLayers = {{
    {3, 1, 2},
    {2, 0, 0},
    {0, 0, 0},
}};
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
