// The constant tables of the Fennik family: model codes and names, the supported models, each model's
// capabilities, the limits by device switcher mode, the layer table sizes, the free layer entry and the
// display names of the input and output formats.
#pragma once
#include <array>
#include <cstdint>

#include "drivers/common/CommonDevice.h"
#include "drivers/common/FamilySpec.h"
#include "drivers/common/FormatNames.h"

constexpr int FennikModelCount = 6;
constexpr int FennikSwitcherModeCount = 3;
// Four models named "Fennik" and the "Fennik Le".
constexpr uint8_t FennikCodeP = 'P';
constexpr uint8_t FennikCodeQ = 'Q';
constexpr uint8_t FennikCodeR = 'R';
constexpr uint8_t FennikCodeS = 'S';
constexpr uint8_t FennikLeCode = 'T';

// The codes of model indexes 1 to 5.
extern const std::array<uint8_t, FennikModelCount - 1> FennikModelCodes;
// Model code to model index over the low seven bits of the code: 'P' .. 'T' give 1 .. 5, anything else 0.
int ConvertDevsToFennikGamme(uint8_t Code);

extern const std::array<const char *, FennikModelCount> FennikModelNames;
extern const std::array<bool, FennikModelCount> FennikSupported;

// By model index; row 0, the unrecognised model, is all zero. The rows have no display layer, display
// PIP or logo animation fields: a display's limits are the plain ones.
using TFennikGamme = std::array<TFamilyModelCaps, FennikModelCount>;
extern const TFennikGamme FennikTypes;

// By device switcher mode 0..2 (only mode 0 has capacity), then layer kind.
extern const std::array<int, FennikSwitcherModeCount> FennikMaxScalers;
extern const std::array<std::array<int, LayerKindCount>, FennikSwitcherModeCount> FennikMaxLayers;
extern const std::array<int, FennikSwitcherModeCount> FennikMaxPIPs;
extern const std::array<int, FennikSwitcherModeCount> FennikDisplayCounts;
// Entries of a device's layer tables by layer kind.
extern const std::array<int, LayerKindCount> FennikLayerCounts;

extern const TElementInfo FennikEmptyElementInfo;

// The core's shared format names.
inline constexpr const auto &FennikInputFormatNames = CommonInputFormatNames;
inline constexpr const auto &FennikOutputFormatNames = CommonOutputFormatNames;

// The family on the common core. Its model lookups read the code as the switcher stores it: DEV holds
// 0..95, so a code with bit 7 set never reaches them.
extern const TFamilySpec FennikSpec;
