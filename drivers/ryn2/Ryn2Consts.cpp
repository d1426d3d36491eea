/*
 * Holds the Ryn2 tables and gathers them, with the switcher's variable numbers, into Ryn2Spec,
 * which the device passes to the common core. Model tables are indexed by what
 * ConvertDevsToRyn2Gamme returns, limit tables by device switcher mode, and text tables by the raw
 * value of a switcher variable. An entry's position is therefore its meaning, and inserting one in
 * the middle shifts those after it.
 */
#include "drivers/ryn2/Ryn2Consts.h"

#include "drivers/common/CommonConverters.h"
#include "drivers/ryn2/Ryn2VariableTable.h"

namespace {
constexpr bool T = true;
constexpr bool F = false;
} // namespace

// Position plus one is the model index: 'H' is at position 1 and gives 2, "Polvaryn Le", whose
// support flag is false and whose capability row is empty.
const std::array<uint8_t, Ryn2ModelCount - 1> Ryn2ModelCodes = {Ryn2CodeG, Ryn2CodeH};

int ConvertDevsToRyn2Gamme(uint8_t Code) {
  for (size_t i = 0; i < Ryn2ModelCodes.size(); ++i)
    if (Ryn2ModelCodes[i] == Code)
      return int(i) + 1;
  // Index 0 selects the "Unknown" name, an unsupported flag and an empty capability row, so the
  // result can index the model tables without a check.
  return 0;
}

const std::array<const char *, Ryn2ModelCount> Ryn2ModelNames = {"Unknown", "Polvaryn2", "Polvaryn Le"};
// The second model is recognised by name only.
const std::array<bool, Ryn2ModelCount> Ryn2Supported = {F, T, F};

// The limits by mode are the family's, not the model's: a row holds only its inputs, memories and modes.
const TRyn2Gamme Ryn2Types = {{
    {},
    {.maxInputs = 8, .maxAudioInputs = 8, .maxLogos = 8, .maxFrames = 8, .modeEnabled = {T, F, T, T}},
    {},
}};

// Modes 0 and 2 allow as many layers as these tables have entries; raising a mode limit above them
// would leave layers without an entry.
const std::array<int, LayerKindCount> Ryn2LayerCounts = {4, 1, 2};
// Modes 1 and 3 have two displays. Mode 1 has its limits in the tables although the supported
// model's modeEnabled leaves it off.
const std::array<int, Ryn2SwitcherModeCount> Ryn2DisplayCounts = {1, 2, 1, 2};
const std::array<int, Ryn2SwitcherModeCount> Ryn2MaxScalers = {4, 2, 4, 2};
// With two displays a device has one live layer on each.
const std::array<std::array<int, LayerKindCount>, Ryn2SwitcherModeCount> Ryn2MaxLayers = {{
    {4, 1, 2},
    {2, 0, 0},
    {4, 1, 2},
    {2, 0, 0},
}};
// Limits for one display: in modes 1 and 3 two displays with 1 live layer each make up the device
// limit of 2 above.
const std::array<std::array<int, LayerKindCount>, Ryn2SwitcherModeCount> Ryn2MaxDisplayLayers = {{
    {4, 1, 2},
    {1, 0, 0},
    {4, 1, 2},
    {1, 0, 0},
}};
// Zero in the two-display modes, where a display has a single live layer.
const std::array<int, Ryn2SwitcherModeCount> Ryn2MaxPIPs = {4, 0, 4, 0};
const std::array<int, Ryn2SwitcherModeCount> Ryn2MaxDisplayPIPs = {4, 0, 4, 0};

const TElementInfo Ryn2EmptyElementInfo = EmptyElementInfo();

const TRyn2SEBCurve Ryn2DefaultSEBCurve = {TPoint(26, 129), TPoint(128, 232)};
const TRGBColor Ryn2DefaultBackgroundColor = {0, 0, 0};

// "Unkown" is the text the console has always shown.
const std::array<const char *, 42> Ryn2InputFormatNames = {
    "None", "Invalid", "Unkown", "SDTV NTSC", "SDTV PAL", "SDTV SECAM", "SDTV BW", "SDTV 480i", "SDTV 576i",
    "EDTV 480p", "EDTV 576p", "HDTV 720p", "HDTV 1035i", "HDTV 1080i", "HDTV 1080p", "HDTV 1080sF", "640x480",
    "800x600", "1024x768", "1280x960", "1280x1024", "1364x1024", "1400x1050", "1600x900", "1600x1200", "848x480",
    "800x480", "1152x864", "1280x720", "1280x768", "1280x600", "1360x768", "1360x1024", "1366x800", "1200x800",
    "1680x1050", "1920x1080", "1920x1200", "1920x1440", "1440x900", "2048x1080", "1366x768",
};

// Distinct switcher formats may share a name: only the number reaches the switcher.
const std::array<const char *, 39> Ryn2OutputFormatNames = {
    "SDTV PAL", "SDTV NTSC", "EDTV 480p", "EDTV 576p", "HDTV 720p", "HDTV 1035i", "HDTV 1080i", "HDTV 1080p",
    "HDTV 1080sF", "640x480", "848x480", "800x600", "1024x768", "1360x768", "1280x800", "1280x1024", "1400x1050",
    "1680x1050", "1600x1200", "1920x1200", "2048x1080", "1280x720", "1920x1080", "1920x1080", "1440x900", "1280x768",
    "1366x800", "1920x1080", "1920x1080", "1366x768", "1280x720", "Computer Custom1", "Computer Custom2",
    "Computer Custom3", "Computer Custom4", "Computer Custom5", "Computer Custom6", "Computer Custom7",
    "Computer Custom8",
};

// The position of a side here is its index, so the order matters as much as the text.
const std::array<const char *, 2> Ryn2SideNames = {"LT", "RB"};
const std::array<const char *, 2> Ryn2HDCPNames = {"", "HDCP"};
const std::array<const char *, 2> Ryn2LockNames = {"UnLocked", "Locked"};

// The size is written out here and in the header. If an entry is removed without lowering it, the
// array is padded with 0, and variable number 0 joins the list; an entry too many does not
// compile.
const std::array<int32_t, 21> Ryn2WatchedVars = {
    rv::FACTORYRESET, rv::POSMEMORYRESET, rv::COPKIND,        rv::COPPROGRESS,    rv::IN_TYPE,
    rv::SIG_FREQ_FIELD, rv::SIG_DETECTED_FORMAT, rv::SIG_CURRENT_FORMAT, rv::SIG_SCANTYPE, rv::SIG_HDCP,
    rv::SET_AUTOCAD, rv::P_PLUGNUM,   rv::P_KEYING_ENABLE, rv::P_KEYING_TYPE,  rv::OFORMAT,
    rv::OISHDCP,     rv::REFSTATUS,   rv::REFFREQ,         rv::REFLOCKSTATUS,  rv::PSTATUS,
    rv::PCAPTURE_FRAME_COUNT,
};

// The mapping is the identity, but the description takes it as pairs, so a further reference needs
// its own pair and a larger size in both declarations.
const std::array<std::pair<int32_t, int32_t>, 15> Ryn2OutputReferencePairs = {{
    {0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7},
    {8, 8}, {9, 9}, {10, 10}, {11, 11}, {12, 12}, {13, 13}, {14, 14},
}};

const TFamilySpec Ryn2Spec = [] {
  // Starts from the defaults of TFamilySpec, not from another family's description, so a field
  // left out below keeps the core's default.
  TFamilySpec s;
  s.Table = Ryn2VariableTable;
  s.Count = Ryn2VariableCount;
  s.VarDEV = rv::DEV;
  s.VarDIESE = rv::DIESE;
  s.VarORBEL = rv::ORBEL;
  s.VarCOPKIND = rv::COPKIND;
  s.VarTAKE = rv::TAKE;
  s.VarTAKEAVA = rv::TAKEAVA;
  s.VarPE_INPUTNUM = rv::PE_INPUTNUM;
  s.VarPE_SOURCENUM = rv::PE_SOURCENUM;
  s.VarPFRAMES_VALID = rv::PFRAMES_VALID;
  s.VarPLOGOS_VALID = rv::PLOGOS_VALID;
  // The protocol version is the first of six.
  s.VarVERV = rv::VERV;
  s.VersionIndex = 0;
  s.VarVERUPD = rv::VERUPD;
  // This is 1310, with 5 in the high byte and 30 in the low one. Numbers packed this way compare
  // by the high byte first: 5 * 256 + 31 is above it and 4 * 256 + 99 below.
  s.MinFirmware = 5 * 256 + 30;
  // Device layer 0 is the frame, so the four live layers are 1 to 4. ryn2::CETILayerIndex
  // subtracts the same 1, and the two must change together.
  s.FirstLiveLayer = 1;
  s.ModelCodes = Ryn2ModelCodes;
  s.ModelNames = Ryn2ModelNames;
  s.Supported = Ryn2Supported;
  for (int k = 0; k < LayerKindCount; ++k)
    s.LayerCounts[k] = Ryn2LayerCounts[size_t(k)];
  s.DisplayCounts = Ryn2DisplayCounts;
  s.InputFormatNames = Ryn2InputFormatNames;
  s.OutputFormatNames = Ryn2OutputFormatNames;
  s.FamilyWord = "Ryn2";
  s.DeviceLiteral = "Ryn2Device";
  s.NeverDroppedVar = rv::SWITCHER_MODE;
  s.LayersFreeAtCreation = false;
  s.SourceInputSkipsNoInput = true;

  s.SwitcherModes = {0, 2, 1, 3, 0};
  s.MaxDevices = {16, 1, 0, 1, 0};
  s.ModelCaps = Ryn2Types;
  s.MaxScalers = Ryn2MaxScalers;
  s.MaxLayers = Ryn2MaxLayers;
  s.MaxPIPs = Ryn2MaxPIPs;
  s.MaxDisplayLayers = Ryn2MaxDisplayLayers;
  s.MaxDisplayPIPs = Ryn2MaxDisplayPIPs;
  // The model rows hold no layer limits: the mode tables alone answer.
  s.LayersLoweredByDevices = false;
  s.PIPsLoweredByDevices = false;
  s.DisplayPIPsLoweredByDevices = false;
  s.FrameMemories = 8;
  s.LogoMemories = 8;
  // These are the modes whose rows in Ryn2MaxLayers have frame and logo layers; in modes 1 and 3
  // both limits are 0.
  s.FrameLogoModes = ValueBits({0, 2});
  s.HalvedFrameModes = ValueBits({2});
  s.MaxInputs = 8;
  s.OutputReferenceMap = {Ryn2OutputReferencePairs, 0};
  s.BorderPositionMap = {CommonBorderPositionPairs, 0};
  s.WatchedVars = Ryn2WatchedVars;
  s.CurveKeyPrefix = "Ryn2SEBCurve";
  s.MaxPlacement = 15;
  s.ScreenSize = {rv::OSCREEN_UTIL_H, rv::OSCREEN_UTIL_V, -1};
  // The variables are bound by position. Swapping two of them, such as the red and green levels,
  // still compiles and sends values to the wrong variable.
  s.SoftEdge = {rv::SOFTEDGE_MODE,          rv::SOFTEDGE_COVERING_SIZE, rv::SOFTEDGE_ENABLE_CURVES,
                rv::OSCREEN_DEVICE_POSITION, rv::SOFTEDGE_BLACK_SIZE,   rv::SOFTEDGE_BLACK_R_LEVEL,
                rv::SOFTEDGE_BLACK_G_LEVEL, rv::SOFTEDGE_BLACK_B_LEVEL, rv::SOFTEDGE_POINT};
  // The one-device assignment puts a dual-head element on two layers.
  s.UpdatesEveryEntry = true;
  return s;
}();
