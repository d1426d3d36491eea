// The description of one switcher family on the common core: its variable table, the variables the core
// watches, its models, its layer tables and the few rules in which families differ.
#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>

#include <QString>

#include "links/ConnectionTypes.h"
#include "links/DeviceVariable.h"

// Layer table kinds, as the element types number them (1 live, 2 frame, 3 logo) minus one.
enum TLayerKind : int { lkLive = 0, lkFrame = 1, lkLogo = 2, LayerKindCount = 3 };

// Device switcher modes a family's tables may hold.
constexpr int FamilyModeCount = 4;
constexpr int FamilyInputCount = 12;
constexpr int FamilyLogoCount = 8;

// The capabilities of one model, as the multi-driver reads them: arrays by device switcher mode,
// layer kind, audio output, show input or logo memory.
struct TFamilyModelCaps {
  int maxInputs = 0;
  int maxAudioInputs = 0;
  int maxLogos = 0;
  int maxFrames = 0;
  std::array<std::array<int, LayerKindCount>, FamilyModeCount> maxLayers{};
  std::array<int, FamilyModeCount> maxPIPs{};
  std::array<std::array<int, LayerKindCount>, FamilyModeCount> maxDisplayLayers{};
  std::array<int, FamilyModeCount> maxDisplayPIPs{};
  std::array<bool, FamilyModeCount> modeEnabled{};
  std::array<bool, 2> audioOutputEnabled{};
  std::array<bool, FamilyInputCount> inputEnabled{};
  std::array<bool, FamilyInputCount> inputEDIDEnabled{};
  std::array<bool, FamilyInputCount> audioInputEnabled{};
  std::array<bool, FamilyLogoCount> logoAnimated{};
  bool smoothEnabled = false;
  std::array<bool, 2> outputEnabled{};
  bool keyingEnabled = false;
  int maxAnims = 0;
  bool OSDEnabled = false;
};

// A set of small values as bits (bit n: value n in the set): transition effects, clone modes.
constexpr uint32_t ValueBits(std::initializer_list<int> Effects) {
  uint32_t bits = 0;
  for (int e : Effects)
    bits |= 1u << e;
  return bits;
}

struct TFamilySpec {
  const TDeviceVariableDescriptor *Table = nullptr;
  int32_t Count = 0;

  // The variables the driver and the device watch, by number in Table.
  int32_t VarDEV = -1;
  int32_t VarDIESE = -1;
  int32_t VarORBEL = -1;
  int32_t VarCOPKIND = -1;
  int32_t VarTAKE = -1;
  int32_t VarTAKEAVA = -1;
  int32_t VarPE_INPUTNUM = -1;
  int32_t VarPE_SOURCENUM = -1;
  // The switcher's layer number of the first live layer ([preset, layer] of the PE_ variables).
  int32_t FirstLiveLayer = 0;

  // ModelCodes[i] is the DEV code of model index i + 1; index 0 is every other code.
  std::span<const uint8_t> ModelCodes;
  // By model index, one more entry than ModelCodes.
  std::span<const char *const> ModelNames;
  std::span<const bool> Supported;

  // Entries of each layer table of a preset bank, by TLayerKind; at most 4, 2, 2.
  int LayerCounts[LayerKindCount] = {0, 0, 0};
  // Displays whose layers the assignment walks, by device switcher mode.
  std::span<const int> DisplayCounts;

  // "Kaleon": the family's word; "KaleonDevice": a device's name when none is given.
  const char *FamilyWord = "";
  const char *DeviceLiteral = "";

  // A variable whose writes are never dropped as unchanged; -1 for none.
  int32_t NeverDroppedVar = -1;
  // Layer tables of a new device: free entries (id -1), or zero-filled until Reset.
  bool LayersFreeAtCreation = true;
  // Whether a layer without an input (PE_INPUTNUM 0, or an entry's input 0) is passed over when a
  // source's input is looked up, rather than answering -1 at the first match.
  bool SourceInputSkipsNoInput = false;

  // ---- multi-driver

  // The device switcher mode of every screen mode.
  int32_t SwitcherMode = 0;
  // False: the switcher numbers its inputs as the show does, and no input index is converted.
  bool ConvertsInputIndexes = true;
  // GetMaxDevices: MaxDevices switchers in screen mode MaxDevicesScreenMode, none in the others.
  int32_t MaxDevicesScreenMode = -1;
  int32_t MaxDevices = 0;

  // By model index, as ModelNames.
  std::span<const TFamilyModelCaps> ModelCaps;
  // By device switcher mode.
  std::span<const int> MaxScalers;
  std::span<const std::array<int, LayerKindCount>> MaxLayers;
  std::span<const int> MaxPIPs;
  std::span<const std::array<int, LayerKindCount>> MaxDisplayLayers;
  std::span<const int> MaxDisplayPIPs;
  // Whether GetMaxPIPs is lowered to the ready devices' maxPIPs, or answers the table.
  bool PIPsLoweredByDevices = true;
  // Frame and logo memories: the start of GetMaxFrames and GetMaxLogos, and the range of GetFrameValid
  // and GetLogoValid.
  int FrameMemories = 0;
  int LogoMemories = 0;
  // Status names by the value of SIG_DETECTED_FORMAT and of OFORMAT.
  std::span<const char *const> InputFormatNames;
  std::span<const char *const> OutputFormatNames;
  // What a reader of SIG_HTOTAL_MAXI answers without a device or an input.
  int32_t MaxClockDefault = 0;

  // A ready switcher of this model refuses the references 35 and 38; 0 for none.
  TDeviceType ReferenceLimitedCode = 0;
  // Recording modes 0 .. RecordingModes - 1 are valid.
  int32_t RecordingModes = 1;
  int32_t FirstSDIEmbeddedAudioInput = 8;
  bool CaptureAnimation = true;
  bool LogoAnimation = false;
  bool FlipHorizontal = false;
  // Transition effects of a live element with one device or fewer, with more, and of frames and logos.
  uint32_t LiveEffects = 0;
  uint32_t LiveEffectsMultiDevice = 0;
  uint32_t ImageEffects = 0;
  // A ready switcher of this model narrows the effects to the two below; 0 for none.
  TDeviceType EffectLimitedCode = 0;
  uint32_t LiveEffectsLimited = 0;
  uint32_t ImageEffectsLimited = 0;
  // Clone modes (bits) valid in device switcher mode 1, for live elements and for frames and logos.
  uint32_t LiveCloneModes = 0;
  uint32_t ImageCloneModes = 0;

  int ModelIndex(TDeviceType Code) const {
    for (size_t i = 0; i < ModelCodes.size(); ++i)
      if (ModelCodes[i] == Code)
        return int(i) + 1;
    return 0;
  }
  QString ModelName(TDeviceType Code) const { return QString::fromLatin1(ModelNames[size_t(ModelIndex(Code))]); }
  bool IsSupported(TDeviceType Code) const { return Supported[size_t(ModelIndex(Code))]; }
  // Row 0 when the family gives no capability rows.
  const TFamilyModelCaps &Caps(TDeviceType Code) const {
    static const TFamilyModelCaps none;
    const size_t i = size_t(ModelIndex(Code));
    return i < ModelCaps.size() ? ModelCaps[i] : none;
  }
};
