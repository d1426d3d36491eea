// The constant tables of the Wendrel family: model code and name, the supported model, its capabilities,
// the limits by device switcher mode, the layer table sizes, the free layer entry and the display names
// of the input and output formats.
#pragma once
#include <array>
#include <cstdint>

#include "drivers/common/CommonDevice.h"
#include "drivers/common/FamilySpec.h"
#include "drivers/common/FormatNames.h"

constexpr int WendrelModelCount = 2;
constexpr int WendrelSwitcherModeCount = 3;
constexpr uint8_t WendrelCode = ']';
// Logo stores 0..6.
constexpr int WendrelLogoCount = 7;

// The code of model index 1.
extern const std::array<uint8_t, WendrelModelCount - 1> WendrelModelCodes;
// Model code to model index: ']' gives 1, anything else (']' with bit 7 set too) 0.
int ConvertDevsToWendrelGamme(uint8_t Code);

extern const std::array<const char *, WendrelModelCount> WendrelModelNames;
extern const std::array<bool, WendrelModelCount> WendrelSupported;

// By model index; row 0, the unrecognised model, is all zero. The rows have no display PIP field: a
// display's PIPs are the plain ones. Logo stores 0..6 only.
using TWendrelGamme = std::array<TFamilyModelCaps, WendrelModelCount>;
extern const TWendrelGamme WendrelTypes;

// By device switcher mode 0..2 (only mode 2 has capacity), then layer kind.
extern const std::array<int, WendrelSwitcherModeCount> WendrelMaxScalers;
extern const std::array<std::array<int, LayerKindCount>, WendrelSwitcherModeCount> WendrelMaxLayers;
// Per display.
extern const std::array<std::array<int, LayerKindCount>, WendrelSwitcherModeCount> WendrelMaxDisplayLayers;
extern const std::array<int, WendrelSwitcherModeCount> WendrelMaxPIPs;
extern const std::array<int, WendrelSwitcherModeCount> WendrelDisplayCounts;
// Entries of a device's layer tables by layer kind.
extern const std::array<int, LayerKindCount> WendrelLayerCounts;

extern const TElementInfo WendrelEmptyElementInfo;

// The core's shared format names.
inline constexpr const auto &WendrelInputFormatNames = CommonInputFormatNames;
inline constexpr const auto &WendrelOutputFormatNames = CommonOutputFormatNames;

// The family on the common core.
extern const TFamilySpec WendrelSpec;
