// The constant tables of the Holbrant family: model codes and names, the supported models, each model's
// capabilities, the limits by device switcher mode, the layer table sizes, the free layer entry and the
// display names of the input and output formats.
#pragma once
#include <array>
#include <cstdint>

#include "drivers/common/CommonDevice.h"
#include "drivers/common/FamilySpec.h"
#include "drivers/common/FormatNames.h"

constexpr int HolbrantModelCount = 3;
constexpr int HolbrantSwitcherModeCount = 3;
constexpr uint8_t HolbrantCode = 91;   // '['
constexpr uint8_t HolbrantLeCode = 92; // '\'

// The codes of model indexes 1 and 2.
extern const std::array<uint8_t, HolbrantModelCount - 1> HolbrantModelCodes;
// Model code to model index: 91 gives 1, 92 gives 2, anything else 0.
int ConvertDevsToHolbrantGamme(uint8_t Code);

extern const std::array<const char *, HolbrantModelCount> HolbrantModelNames;
extern const std::array<bool, HolbrantModelCount> HolbrantSupported;

// By model index; row 0, the unrecognised model, is all zero.
using THolbrantGamme = std::array<TFamilyModelCaps, HolbrantModelCount>;
extern const THolbrantGamme HolbrantTypes;

// By device switcher mode 0..2 (the family runs mode 1 only), then layer kind.
extern const std::array<int, HolbrantSwitcherModeCount> HolbrantMaxScalers;
extern const std::array<std::array<int, LayerKindCount>, HolbrantSwitcherModeCount> HolbrantMaxLayers;
// Per display.
extern const std::array<std::array<int, LayerKindCount>, HolbrantSwitcherModeCount> HolbrantMaxDisplayLayers;
extern const std::array<int, HolbrantSwitcherModeCount> HolbrantMaxPIPs;
extern const std::array<int, HolbrantSwitcherModeCount> HolbrantMaxDisplayPIPs;
extern const std::array<int, HolbrantSwitcherModeCount> HolbrantDisplayCounts;
// Entries of a device's layer tables by layer kind.
extern const std::array<int, LayerKindCount> HolbrantLayerCounts;

extern const TElementInfo HolbrantEmptyElementInfo;

// The core's shared format names.
inline constexpr const auto &HolbrantInputFormatNames = CommonInputFormatNames;
inline constexpr const auto &HolbrantOutputFormatNames = CommonOutputFormatNames;
