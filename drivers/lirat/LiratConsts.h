// The constant tables of the Lirat family: model codes and names, the supported models, each model's
// capabilities, the limits by device switcher mode, the layer table sizes, the free layer entry and the
// display names of the input and output formats.
#pragma once
#include <array>
#include <cstdint>

#include "drivers/common/CommonDevice.h"
#include "drivers/common/FamilySpec.h"
#include "drivers/common/FormatNames.h"

constexpr int LiratModelCount = 3;
constexpr int LiratSwitcherModeCount = 3;
constexpr uint8_t LiratCode = 'J';
constexpr uint8_t LiratLeCode = 'K';

// The codes of model indexes 1 and 2.
extern const std::array<uint8_t, LiratModelCount - 1> LiratModelCodes;
// Model code to model index: 'J' gives 1, 'K' gives 2, anything else 0.
int ConvertDevsToLiratGamme(uint8_t Code);

extern const std::array<const char *, LiratModelCount> LiratModelNames;
extern const std::array<bool, LiratModelCount> LiratSupported;

// By model index; row 0, the unrecognised model, is all zero. The rows have no layer, PIP, audio output
// or logo animation fields: the limit tables alone answer those.
using TLiratGamme = std::array<TFamilyModelCaps, LiratModelCount>;
extern const TLiratGamme LiratTypes;

// By device switcher mode 0..2, then layer kind.
extern const std::array<int, LiratSwitcherModeCount> LiratMaxScalers;
extern const std::array<std::array<int, LayerKindCount>, LiratSwitcherModeCount> LiratMaxLayers;
// Per display.
extern const std::array<std::array<int, LayerKindCount>, LiratSwitcherModeCount> LiratMaxDisplayLayers;
extern const std::array<int, LiratSwitcherModeCount> LiratMaxPIPs;
extern const std::array<int, LiratSwitcherModeCount> LiratMaxDisplayPIPs;
extern const std::array<int, LiratSwitcherModeCount> LiratDisplayCounts;
// Entries of a device's layer tables by layer kind.
extern const std::array<int, LayerKindCount> LiratLayerCounts;

extern const TElementInfo LiratEmptyElementInfo;

// The core's shared format names.
inline constexpr const auto &LiratInputFormatNames = CommonInputFormatNames;
inline constexpr const auto &LiratOutputFormatNames = CommonOutputFormatNames;

// The family on the common core.
extern const TFamilySpec LiratSpec;
