// The constant tables of the Kaleon family: model codes and names, the supported models, each model's
// capabilities, the limits by switcher mode, the layer table sizes, the default soft-edge curve and the
// display names of the input and output formats; and the family's description for the common core.
#pragma once
#include <array>
#include <cstdint>

#include "drivers/common/CommonDevice.h"
#include "drivers/common/FamilySpec.h"
#include "drivers/common/FormatNames.h"
#include "links/MultiDriverTypes.h"

constexpr int KaleonModelCount = 3;
constexpr int KaleonSwitcherModeCount = 4;
constexpr int KaleonInputCount = 12;
constexpr uint8_t KaleonCodeXX = 94; // '^'
constexpr uint8_t KaleonCode = 95;   // '_'

// Model code to model index: 94 gives 1, 95 gives 2, anything else 0.
int ConvertDevsToKaleonGamme(uint8_t Code);

extern const std::array<const char *, KaleonModelCount> KaleonModelNames;
extern const std::array<bool, KaleonModelCount> KaleonSupported;

// The capabilities of one model; arrays by switcher mode 0..3, by audio output 0..1 or by input 0..11.
struct TKaleonType {
  uint8_t maxInputs;
  uint8_t maxAudioInputs;
  uint8_t maxLogos;
  uint8_t maxFrames;
  std::array<uint8_t, KaleonSwitcherModeCount> maxScalers;
  std::array<uint8_t, KaleonSwitcherModeCount> maxLayersLive;
  std::array<uint8_t, KaleonSwitcherModeCount> maxLayersFrame;
  std::array<uint8_t, KaleonSwitcherModeCount> maxLayersLogo;
  std::array<uint8_t, KaleonSwitcherModeCount> maxPIPs;
  std::array<bool, KaleonSwitcherModeCount> modeEnabled;
  std::array<bool, 2> audioOutputEnabled;
  std::array<bool, KaleonInputCount> inputEnabled;
  std::array<bool, KaleonInputCount> inputEDIDEnabled;
  std::array<bool, KaleonInputCount> audioInputEnabled;
  bool smoothEnabled;
};

// By model index.
using TKaleonGamme = std::array<TKaleonType, KaleonModelCount>;
extern const TKaleonGamme KaleonTypes;

// By switcher mode 0..3.
extern const std::array<int, KaleonSwitcherModeCount> KaleonMaxScalers;
// By switcher mode, then layer kind (live, frame, logo).
extern const std::array<std::array<int, LayerKindCount>, KaleonSwitcherModeCount> KaleonMaxLayers;
extern const std::array<int, KaleonSwitcherModeCount> KaleonMaxPIPs;
// Outputs that carry layers.
extern const std::array<int, KaleonSwitcherModeCount> KaleonDisplayCounts;
// Entries of a device's layer tables by layer kind (live, frame, logo).
extern const std::array<int, LayerKindCount> KaleonLayerCounts;

extern const TElementInfo KaleonEmptyElementInfo;

// A soft-edge curve: two control values.
using TKaleonSEBCurve = std::array<TPoint, 2>;
extern const TKaleonSEBCurve KaleonDefaultSEBCurve;

// The core's shared format names.
inline constexpr const auto &KaleonInputFormatNames = CommonInputFormatNames;
inline constexpr const auto &KaleonOutputFormatNames = CommonOutputFormatNames;

// The family on the common core.
extern const TFamilySpec KaleonSpec;
