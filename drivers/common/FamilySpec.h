// The description of one switcher family on the common core: its variable table, the variables the core
// watches, its models, its layer tables and the few rules in which families differ.
#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <utility>

#include <QString>

#include "drivers/common/CommonVariableTable.h"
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

// A set of small values as bits (bit n: value n in the set): transition effects, clone modes, inputs,
// references, device modes.
using TValueBits = uint64_t;
constexpr TValueBits ValueBits(std::initializer_list<int> Values) {
  TValueBits bits = 0;
  for (int v : Values)
    bits |= TValueBits(1) << v;
  return bits;
}
// Values Low..High.
constexpr TValueBits ValueRange(int Low, int High) {
  TValueBits bits = 0;
  for (int v = Low; v <= High; ++v)
    bits |= TValueBits(1) << v;
  return bits;
}
constexpr bool HasValue(TValueBits Bits, int64_t Value) { return Value >= 0 && Value < 64 && ((Bits >> Value) & 1u); }

// Values, and the fewer a selected ready switcher of model Code still allows (Code 0: no model narrows).
struct TNarrowedSet {
  TValueBits Values = 0;
  TDeviceType Code = 0;
  TValueBits Narrowed = 0;
};

// A show value to the switcher's: the pairs, Other for any value they do not list.
struct TValueMap {
  std::span<const std::pair<int32_t, int32_t>> Pairs;
  int32_t Other = 0;
  int32_t operator()(int32_t Value) const {
    for (const auto &[from, to] : Pairs)
      if (from == Value)
        return to;
    return Other;
  }
};

// The maps most families share: show reference to REFREQUEST (other 0), border shadow position (other
// 0), show input to EDID index (other -1).
inline constexpr std::array<std::pair<int32_t, int32_t>, 11> CommonOutputReferencePairs = {
    {{6, 1}, {9, 2}, {12, 3}, {15, 4}, {18, 5}, {22, 8}, {25, 9}, {29, 10}, {32, 11}, {35, 12}, {38, 13}}};
inline constexpr std::array<std::pair<int32_t, int32_t>, 3> CommonBorderPositionPairs = {{{0, 2}, {1, 3}, {3, 1}}};
inline constexpr std::array<std::pair<int32_t, int32_t>, 4> CommonEDIDInputPairs = {{{0, 0}, {1, 1}, {6, 3}, {7, 4}}};

// Screen modes of the show (asmMixer .. asmTessarine).
constexpr int FamilyScreenModeCount = 5;

// A display's PIP limit: the display PIP table and rows, the screen's plain PIP limit, or the display's
// live layer limit.
enum class TDisplayPIPLimit { Tables, PlainPIPs, DisplayLiveLayers };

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
  // What the capacity and version checks read: the stored pictures' bits, the protocol version (at
  // VersionIndex; -1 for a variable without index) and the firmware version.
  int32_t VarPFRAMES_VALID = -1;
  int32_t VarPLOGOS_VALID = -1;
  int32_t VarVERV = -1;
  int32_t VersionIndex = -1;
  int32_t VarVERUPD = -1;
  // The oldest firmware that needs no update, as major * 256 + minor.
  int32_t MinFirmware = 4 * 256;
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

  // The family's word ("<word>Multidriver_"), and a device's name when none is given.
  const char *FamilyWord = "";
  const char *DeviceLiteral = "";

  // A variable whose writes are never dropped as unchanged; -1 for none.
  int32_t NeverDroppedVar = -1;
  // Layer tables of a new device: free entries (id -1), or zero-filled until Reset.
  bool LayersFreeAtCreation = true;
  // Whether a layer without an input (PE_INPUTNUM 0, or an entry's input 0) is passed over when a
  // source's input is looked up, rather than answering -1 at the first match.
  bool SourceInputSkipsNoInput = false;
  // Whether an element's update reaches every entry holding its id (an element on two layers), or only
  // the first.
  bool UpdatesEveryEntry = false;

  // ---- multi-driver

  // The device switcher mode of each screen mode; an unknown screen mode runs as screen mode 0.
  std::array<int32_t, FamilyScreenModeCount> SwitcherModes{};
  // False: the switcher numbers its inputs as the show does, and no input index is converted.
  bool ConvertsInputIndexes = true;
  // Switchers a screen of each screen mode may hold; 0 outside.
  std::array<int32_t, FamilyScreenModeCount> MaxDevices{};

  // By model index, as ModelNames.
  std::span<const TFamilyModelCaps> ModelCaps;
  // By device switcher mode.
  std::span<const int> MaxScalers;
  std::span<const std::array<int, LayerKindCount>> MaxLayers;
  std::span<const int> MaxPIPs;
  std::span<const std::array<int, LayerKindCount>> MaxDisplayLayers;
  std::span<const int> MaxDisplayPIPs;
  // Whether the layer, PIP and display PIP limits are lowered to the ready devices' rows, or answer the
  // tables. The display layers follow the layers.
  bool LayersLoweredByDevices = true;
  bool PIPsLoweredByDevices = true;
  bool DisplayPIPsLoweredByDevices = true;
  // Whether a display's layer limits are the screen's plain ones rather than the display tables and row
  // fields; and where a display's PIP limit comes from.
  bool DisplayLayersFromPlain = false;
  TDisplayPIPLimit DisplayPIPs = TDisplayPIPLimit::Tables;
  // Frame and logo memories: the start of GetMaxFrames and GetMaxLogos, and the range of GetFrameValid
  // and GetLogoValid. Device modes (bits) that have the stores; elsewhere there are none.
  int FrameMemories = 0;
  int LogoMemories = 0;
  TValueBits FrameLogoModes = 0;
  // Device modes (bits) in which two outputs share each frame store: the start and every model's frames
  // are halved.
  TValueBits HalvedFrameModes = 0;
  // The start of GetMaxVideoInputs and GetMaxAudioInputs.
  int32_t MaxInputs = FamilyInputCount;
  // Status names by the value of SIG_DETECTED_FORMAT and of OFORMAT.
  std::span<const char *const> InputFormatNames;
  std::span<const char *const> OutputFormatNames;
  // What a reader of SIG_HTOTAL_MAXI answers without a device or an input.
  int32_t MaxClockDefault = 0;

  // The members below start as most families have them; a family sets those it has otherwise.

  // Output references the screen offers.
  TNarrowedSet References{ValueBits({0, 3, 6, 9, 12, 15, 18, 22, 25, 29, 32, 35, 38})};
  // Show reference to REFREQUEST, border shadow position to PE_BORDER_SHADOW_POS, show input to the
  // EDID index (Other -1: no EDID plug).
  TValueMap OutputReferenceMap{CommonOutputReferencePairs, 0};
  TValueMap BorderPositionMap{CommonBorderPositionPairs, 0};
  TValueMap EDIDInputMap{CommonEDIDInputPairs, -1};
  // Recording modes by device switcher mode.
  std::array<TNarrowedSet, FamilyModeCount> RecordingModes{};
  // Border styles.
  TNarrowedSet Borders{ValueBits({0, 3})};
  // Transition effects that take a direction; any other effect takes direction 0 only.
  TValueBits DirectionEffects = ValueBits({3, 4, 5, 6});
  // Show inputs and audio inputs valid before any device is asked.
  TValueBits ValidInputs = ValueRange(0, FamilyInputCount - 1);
  TValueBits ValidAudioInputs = ValueRange(0, FamilyInputCount - 1);
  // Show inputs below this are analogue.
  int32_t AnalogInputs = 6;
  // The plug (TVEKInputPlug) of each show input.
  std::array<int32_t, FamilyInputCount> InputPlugs{0, 0, 0, 0, 0, 0, 1, 1, 2, 2, 2, 2};
  // Logo stores 0 .. AnimatedLogos - 1 may hold an animation (then by the rows' logoAnimated).
  int32_t AnimatedLogos = 0;
  int32_t FirstSDIEmbeddedAudioInput = 8;
  bool CaptureAnimation = true;
  bool FlipHorizontal = false;
  // Whether the rows of the selected ready switchers decide the audio outputs, the outputs and keying;
  // False: audio outputs 0 and 1 by range, every output and keying valid.
  bool AudioOutputsByModel = true;
  bool OutputsByModel = false;
  bool KeyingByModel = false;
  // Transition effects of a live element with one device or fewer, with more, and of frames and logos.
  TValueBits LiveEffects = 0;
  TValueBits LiveEffectsMultiDevice = 0;
  TValueBits ImageEffects = 0;
  // A ready switcher of this model narrows the effects to the two below; 0 for none.
  TDeviceType EffectLimitedCode = 0;
  TValueBits LiveEffectsLimited = 0;
  TValueBits ImageEffectsLimited = 0;
  // Clone modes (bits) valid in device switcher mode 1, for live elements and for frames and logos.
  TValueBits LiveCloneModes = 0;
  TValueBits ImageCloneModes = 0;
  // Whether the live clone modes hold for every source type, black included.
  bool ClonesWhateverSource = false;

  // What GetDevicesScreenSize reads: two variables at one cell (no index when Index is -1).
  struct TScreenSizeVars {
    int32_t VarH = -1;
    int32_t VarV = -1;
    int32_t Index = -1;
  } ScreenSize;
  // The device word of the "Getting" and "Deleting" log texts; empty: DeviceLiteral.
  const char *LogDeviceWord = "";
  // Whether the initial state writes MATRIX_MIRROR without an index.
  bool InitialMatrixMirror = true;
  // Whether SetDevicesPresetLayerFlip writes PE_FLIP.
  bool WritesFlip = true;
  // Device modes (bits) in which the preview identification is offered, and whether
  // SetDevicesPreviewId writes DISABLE_ID.
  TValueBits PreviewIdModes = 0;
  bool WritesPreviewId = false;

  // The variables whose change raises OnMultiDriverEvent.
  std::span<const int32_t> WatchedVars;
  // The device file keys of the soft-edge curves: <prefix><curve>_CV<n>_X.
  const char *CurveKeyPrefix = "SEBCurve";
  // The highest placement of a switcher in a soft-edge screen.
  int32_t MaxPlacement = 0;
  // What the soft-edge writers write: the common table's rows unless the family's table numbers them
  // otherwise. BlackSize is [side, output]; the levels [output]; Point [0, control value, axis].
  struct TSoftEdgeVars {
    int32_t Mode = cv::SOFTEDGE_MODE;
    int32_t CoveringSize = cv::SOFTEDGE_COVERING_SIZE;
    int32_t EnableCurves = cv::SOFTEDGE_ENABLE_CURVES;
    int32_t DevicePosition = cv::OSCREEN_DEVICE_POSITION;
    int32_t BlackSize = cv::SOFTEDGE_BLACK_SIZE;
    int32_t BlackRLevel = cv::SOFTEDGE_BLACK_R_LEVEL;
    int32_t BlackGLevel = cv::SOFTEDGE_BLACK_G_LEVEL;
    int32_t BlackBLevel = cv::SOFTEDGE_BLACK_B_LEVEL;
    int32_t Point = cv::SOFTEDGE_POINT;
  } SoftEdge;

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

// A family description on the common table, to be completed with the family's own members: the table, the
// variables the driver and the device watch, the first live layer of the preset variables (frames sit
// below it) and the variables whose change raises the event. Constant, so that a description built from
// it is ready before any other file's static data copies it.
constexpr TFamilySpec CommonTableFamilySpec() {
  TFamilySpec s;
  s.Table = CommonVariableTable;
  s.Count = CommonVariableCount;
  s.VarDEV = cv::DEV;
  s.VarDIESE = cv::DIESE;
  s.VarORBEL = cv::ORBEL;
  s.VarCOPKIND = cv::COPKIND;
  s.VarTAKE = cv::TAKE;
  s.VarTAKEAVA = cv::TAKEAVA;
  s.VarPE_INPUTNUM = cv::PE_INPUTNUM;
  s.VarPE_SOURCENUM = cv::PE_SOURCENUM;
  s.VarPFRAMES_VALID = cv::PFRAMES_VALID;
  s.VarPLOGOS_VALID = cv::PLOGOS_VALID;
  s.VarVERV = cv::VERV;
  s.VarVERUPD = cv::VERUPD;
  s.FirstLiveLayer = 2;
  s.WatchedVars = CommonWatchedVars;
  return s;
}
