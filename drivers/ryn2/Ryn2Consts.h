// The constant tables of the Ryn2 family: model codes and names, the supported models, each model's
// capabilities, the limits by device switcher mode, the layer table sizes, the free layer entry, the
// default soft-edge curve and background colour, and the texts of formats, soft-edge sides, HDCP and
// reference lock in status lines and device files.
#pragma once
#include <array>
#include <cstdint>
#include <utility>

#include "drivers/common/CommonDevice.h"
#include "drivers/common/FamilySpec.h"
#include "links/MultiDriverTypes.h"
#include "links/UtilsConvert.h"

constexpr int Ryn2ModelCount = 3;
// Device switcher modes: 0 mixer, 1 matrix, 2 soft edge, 3 synchronised matrix.
constexpr int Ryn2SwitcherModeCount = 4;
static_assert(Ryn2SwitcherModeCount == FamilyModeCount);
constexpr uint8_t Ryn2CodeG = 71; // 'G'
constexpr uint8_t Ryn2CodeH = 72; // 'H'

// The DEV codes of model indexes 1 and 2.
extern const std::array<uint8_t, Ryn2ModelCount - 1> Ryn2ModelCodes;
// Model code to model index: 'G' gives 1, 'H' 2, anything else (0 before the switcher answers) 0.
int ConvertDevsToRyn2Gamme(uint8_t Code);

// By model index.
extern const std::array<const char *, Ryn2ModelCount> Ryn2ModelNames;
extern const std::array<bool, Ryn2ModelCount> Ryn2Supported;
using TRyn2Gamme = std::array<TFamilyModelCaps, Ryn2ModelCount>;
extern const TRyn2Gamme Ryn2Types;

// By layer kind (live, frame, logo): the entries of a preset bank.
extern const std::array<int, LayerKindCount> Ryn2LayerCounts;
// By device switcher mode.
extern const std::array<int, Ryn2SwitcherModeCount> Ryn2DisplayCounts;
extern const std::array<int, Ryn2SwitcherModeCount> Ryn2MaxScalers;
// By device switcher mode, then layer kind.
extern const std::array<std::array<int, LayerKindCount>, Ryn2SwitcherModeCount> Ryn2MaxLayers;
extern const std::array<std::array<int, LayerKindCount>, Ryn2SwitcherModeCount> Ryn2MaxDisplayLayers;
extern const std::array<int, Ryn2SwitcherModeCount> Ryn2MaxPIPs;
extern const std::array<int, Ryn2SwitcherModeCount> Ryn2MaxDisplayPIPs;

extern const TElementInfo Ryn2EmptyElementInfo;

// A soft-edge curve: two control points.
using TRyn2SEBCurve = std::array<TPoint, 2>;
extern const TRyn2SEBCurve Ryn2DefaultSEBCurve;
extern const TRGBColor Ryn2DefaultBackgroundColor;

// By the value of SIG_DETECTED_FORMAT, SIG_CURRENT_FORMAT or IN_USR_FORMAT.
extern const std::array<const char *, 42> Ryn2InputFormatNames;
// By the value of OFORMAT.
extern const std::array<const char *, 39> Ryn2OutputFormatNames;

// The side part of the black-level keys of the device file: left or top, right or bottom.
extern const std::array<const char *, 2> Ryn2SideNames;
// Status texts by the value of SIG_HDCP or OISHDCP, and of REFLOCKSTATUS.
extern const std::array<const char *, 2> Ryn2HDCPNames;
extern const std::array<const char *, 2> Ryn2LockNames;

// The variables whose change the screen hears of.
extern const std::array<int32_t, 21> Ryn2WatchedVars;
// References 0 to 14 (internal, the two genlocks, the three plugs of inputs 1 to 4) go to REFREQUEST
// as they are.
extern const std::array<std::pair<int32_t, int32_t>, 15> Ryn2OutputReferencePairs;

// The family on the common core.
extern const TFamilySpec Ryn2Spec;
