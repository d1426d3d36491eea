// The constant tables of the Tavrin family: model codes and names, the supported models, each model's
// capabilities, the limits by device switcher mode, the layer table sizes, the free layer entry and the
// display names of the input and output formats.
#pragma once
#include <array>
#include <cstdint>

#include "drivers/common/CommonDevice.h"
#include "drivers/common/FamilySpec.h"
#include "drivers/common/FormatNames.h"

constexpr int TavrinModelCount = 3;
constexpr int TavrinSwitcherModeCount = 3;
constexpr uint8_t TavrinCode = 'U';
constexpr uint8_t TavrinLeCode = 'V';

// The codes of model indexes 1 and 2.
extern const std::array<uint8_t, TavrinModelCount - 1> TavrinModelCodes;
// Model code to model index: 'U' gives 1, 'V' gives 2, anything else 0.
int ConvertDevsToTavrinGamme(uint8_t Code);

extern const std::array<const char *, TavrinModelCount> TavrinModelNames;
extern const std::array<bool, TavrinModelCount> TavrinSupported;

// By model index; row 0, the unrecognised model, is all zero. The rows have no PIP or display PIP
// fields: the PIP table alone answers those.
using TTavrinGamme = std::array<TFamilyModelCaps, TavrinModelCount>;
extern const TTavrinGamme TavrinTypes;

// By device switcher mode 0..2, then layer kind.
extern const std::array<int, TavrinSwitcherModeCount> TavrinMaxScalers;
extern const std::array<std::array<int, LayerKindCount>, TavrinSwitcherModeCount> TavrinMaxLayers;
// Per display.
extern const std::array<std::array<int, LayerKindCount>, TavrinSwitcherModeCount> TavrinMaxDisplayLayers;
extern const std::array<int, TavrinSwitcherModeCount> TavrinMaxPIPs;
extern const std::array<int, TavrinSwitcherModeCount> TavrinDisplayCounts;
// Entries of a device's layer tables by layer kind.
extern const std::array<int, LayerKindCount> TavrinLayerCounts;

extern const TElementInfo TavrinEmptyElementInfo;

// The core's shared format names.
inline constexpr const auto &TavrinInputFormatNames = CommonInputFormatNames;
inline constexpr const auto &TavrinOutputFormatNames = CommonOutputFormatNames;

// The family on the common core.
extern const TFamilySpec TavrinSpec;
