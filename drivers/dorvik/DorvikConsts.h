// The constant tables of the Dorvik family: model codes and names, the supported models, each model's
// capabilities, the limits by device switcher mode, the layer table sizes, the free layer entry and the
// display names of the input and output formats.
#pragma once
#include <array>
#include <cstdint>

#include "drivers/common/CommonDevice.h"
#include "drivers/common/FamilySpec.h"
#include "drivers/common/FormatNames.h"

constexpr int DorvikModelCount = 3;
constexpr int DorvikSwitcherModeCount = 3;
constexpr uint8_t DorvikCode = 'N';
constexpr uint8_t DorvikLeCode = 'O';

// The codes of model indexes 1 and 2.
extern const std::array<uint8_t, DorvikModelCount - 1> DorvikModelCodes;
// Model code to model index: 'N' gives 1, 'O' gives 2, anything else 0.
int ConvertDevsToDorvikGamme(uint8_t Code);

extern const std::array<const char *, DorvikModelCount> DorvikModelNames;
extern const std::array<bool, DorvikModelCount> DorvikSupported;

// By model index; row 0, the unrecognised model, is all zero. The rows have no display layer, display
// PIP or logo animation fields: a display's limits are the plain ones.
using TDorvikGamme = std::array<TFamilyModelCaps, DorvikModelCount>;
extern const TDorvikGamme DorvikTypes;

// By device switcher mode 0..2 (only mode 0 has capacity), then layer kind.
extern const std::array<int, DorvikSwitcherModeCount> DorvikMaxScalers;
extern const std::array<std::array<int, LayerKindCount>, DorvikSwitcherModeCount> DorvikMaxLayers;
extern const std::array<int, DorvikSwitcherModeCount> DorvikMaxPIPs;
extern const std::array<int, DorvikSwitcherModeCount> DorvikDisplayCounts;
// Entries of a device's layer tables by layer kind.
extern const std::array<int, LayerKindCount> DorvikLayerCounts;

extern const TElementInfo DorvikEmptyElementInfo;

// The core's shared format names.
inline constexpr const auto &DorvikInputFormatNames = CommonInputFormatNames;
inline constexpr const auto &DorvikOutputFormatNames = CommonOutputFormatNames;

// The family on the common core, and the description it is built from, where the families sharing its
// rules start.
TFamilySpec DorvikFamilySpec();
extern const TFamilySpec DorvikSpec;
