// The cases every family on the common core answers, run over each family's description with the
// answers expected of it: the real families, then a description that turns the knobs of the common-table
// families no real family turns, so the core is seen to follow the description and not one family; Ryn2,
// on a table of its own, turns the rest.
#include "drivers/common/CommonConverters.h"
#include "drivers/common/CommonDevice.h"
#include "drivers/common/SoftEdgeDevice.h"
#include "drivers/common/CommonVariableTable.h"
#include "drivers/dorvik/DorvikMultiDriver.h"
#include "drivers/fennik/FennikMultiDriver.h"
#include "drivers/holbrant/HolbrantMultiDriver.h"
#include "drivers/kaleon/KaleonConsts.h"
#include "drivers/kaleon/KaleonDevice.h"
#include "drivers/kaleon/KaleonMultiDriver.h"
#include "drivers/lirat/LiratMultiDriver.h"
#include "drivers/ryn2/Ryn2Consts.h"
#include "drivers/ryn2/Ryn2Device.h"
#include "drivers/ryn2/Ryn2MultiDriver.h"
#include "drivers/ryn2/Ryn2VariableTable.h"
#include "drivers/tavrin/TavrinMultiDriver.h"
#include "drivers/wendrel/WendrelMultiDriver.h"
#include "links/LogCommander.h"
#include "model/VEKTypes.h"
#include "tests/drivers/DriverTestSupport.h"
#include "tests/support/TestFiles.h"

#include <QTemporaryDir>

#include <functional>
#include <memory>

using namespace drivertest;

namespace {

// A model code the simulated switcher reports, and the state the connection machine must be in
// after at most three probes.
struct ModelCase {
  uint8_t code;
  TConnectionInfo after; // ciReady, ciClosing (closed for good) or ciOpening (asked again)
};

// Each cell of MATRIX_MIRROR written back to 0.
QList<QByteArray> MirrorCellsCleared() {
  // Frames 0,0Cm to 9,0Cm in cell order. The order counts, as the list is compared whole; the ten
  // cells are those ReadyMultiDriver first sets to 1, so that each of these writes is a change.
  QList<QByteArray> frames;
  for (int cell = 0; cell < 10; ++cell)
    frames << QByteArray::number(cell) + ",0Cm";
  return frames;
}

// The answers expected of one family, filled in once by the function named after it. The members
// down to curveKey that describe connection, layers, device list and screen modes serve the tests
// run on every family; the rest are read by the tests of the common table. A member left out of an
// initializer is zero, false or empty, so a new member needs a value in each family whose tests
// read it.
struct Expected {
  const char *family;
  const TFamilySpec *spec;
  std::function<std::unique_ptr<TCommonDevice>()> make;
  uint8_t supportedCode;
  std::vector<ModelCase> models;
  const char *defaultName;
  // Live, frame and logo layers in that order. The element kinds passed to the device count from
  // 1, so kind k has layers[k - 1] entries.
  int layers[3];
  // What a layer entry holds in a new device. It differs from the state after Reset: most families
  // start from zeros, yet the text after Reset shows -1.
  TElementInfo initialEntry;
  // GetSourceInput of a source whose first layer has no input and whose second shows input 4.
  int32_t sourceInputPastNoInput;
  // Whether writing the switcher mode the device already has still sends a frame; other variables
  // drop such a write.
  bool switcherModeResent;
  const char *layersInfoAfterReset;
  // Where the table has it.
  int32_t varSWITCHER_MODE;
  // Cell lines of the full query.
  int dumpLines;

  // The multi-driver.
  std::function<std::unique_ptr<TDeviceListMultiDriver>(const QString &ScreenName, TLogCommander *)> makeMulti;
  // Start of the log source; the screen name follows it, as in KaleonMultidriver_Screen1.
  const char *logUnit;
  // The word of the "Getting" log text.
  const char *logDeviceWord;
  // By screen mode 0 to 4; a mode outside that range must answer 0.
  std::array<int32_t, FamilyScreenModeCount> maxDevices;
  // CheckDevicesSwitcherModeSupported by screen mode with one switcher of the supported model ready.
  std::array<bool, FamilyScreenModeCount> modeSupport;
  // A variable whose change the screen hears of, and one it does not.
  int32_t watched, unwatched;
  // A live clone in mirror mode 3, recording mode 3, SDI audio on input 8, a horizontal flip, an
  // animation capture, all without devices.
  bool liveClone, recordingMode3, sdiOn8, flip, captureAnim;
  int32_t maxClockDefault;
  // A source whose layer shows device input 12 reads there, or has no show input.
  bool readsDeviceInput12;
  // A load leaves the mask to AddDevice, which cuts it to the first entry and adds unselected ones.
  bool maskKeptOnLoad;

  // Without devices: GetMaxFrames in screen modes 0 and 4; references 22 and 38; REFREQUEST of
  // reference 6; the shadow position of border position 0; the EDID index of inputs 6 and 8; border
  // style 1; a circle opening with direction 10; input 6, audio input 4; the plugs of inputs 6 and 8;
  // logo 0 animated; output 2 and keying valid; the preview identification offered in screen mode 0;
  // OFORMAT and TBAR watched.
  int32_t frames0, frames4;
  // Reference 22 and 38 are accepted by some families and refused by others, which shows whose
  // list of references is in use.
  bool reference22, reference38;
  // An EDID index of -1 means that the input has none.
  int32_t outputReference6, borderPosition0, edid6, edid8;
  bool border1, circleDirection, liveCircle, input6, audioInput4;
  int32_t plug6, plug7, plug8;
  bool logoAnim0, output2, keying, previewId;
  // A source on device input 2 is analogue.
  bool analogInput2;
  // The first device's placement after SetDevicePlacement 5; a curve key of the device file.
  int32_t placementAfter5;
  const char *curveKey;

  // With one switcher of the supported model ready, on a peer holding OSCREEN_UTIL 1024 x 768 and
  // OUTIL 1920 x 1080: audio output 1, output 1, keying and the source's keyability valid; live layers
  // and display PIPs of screen mode 0; the screen size; the initial state's frames between TBAR_ENABLE
  // and the first OPATTERN; whether a flip and the preview identification are written.
  bool readyAudioOutput1, readyOutput1, readyKeying;
  // These can be lower than the counts without a device, since the model and the device mode that
  // screen mode 0 runs now limit them.
  int32_t readyLiveLayers, readyDisplayPIPs;
  TPoint screenSize;
  QList<QByteArray> beforePattern;
  // On a peer holding every IN_USED cell at 0: the initial state's frames between OSYNCOUTPUT and the
  // first IN_USED, and the IN_USED cell of show input 7 (one frame for each of the twelve inputs).
  QList<QByteArray> afterSyncOutput;
  // Where the family's devices number their inputs differently from the show, this is not 7: show
  // input 7 is device cell 9 for Kaleon and Holbrant.
  int32_t inUsedCellOf7;
  // SetDevicesPresetLayerInput(next preset, layer 2, live, input 7 counted from 1).
  QByteArray layerInputFrame;
  bool writesFlip, writesPreviewId;
  // The frame that sets the switcher mode of each screen mode.
  std::array<const char *, FamilyScreenModeCount> switcherModeFrames;
  // In screen mode capacityMode, with no device (code 0) or one switcher of the code ready: live and
  // frame layers, PIPs, display 0's PIPs and frames.
  struct TCapacities {
    // Code 0 adds no device at all, so the row shows the limits of the description alone.
    uint8_t code;
    int32_t live, frame, PIPs, displayPIPs, frames;
  };
  int32_t capacityMode;
  // A family that leaves this empty has no capacities checked; CapacitiesByModel then loops over
  // nothing.
  std::vector<TCapacities> capacities;
};

// A description with the knobs no real family turns the other way; the others keep Kaleon's values.
const std::pair<int32_t, int32_t> kVariantReferences[] = {{6, 7}};
// Differs from the curve of a real family, so that the soft-edge device is seen to take the curve
// it is handed.
const TSEBCurve kVariantCurve = {TPoint(1, 2), TPoint(3, 4)};
// Starts as a copy of Kaleon's description, so whatever is not set here follows Kaleon. The map
// turns reference 6 into 7, where Kaleon gives 1. With two analogue inputs, 0 and 1, device input
// 2 is the first that is not analogue, where Kaleon answers that it is.
const TFamilySpec kVariantSpec = [] {
  TFamilySpec s = KaleonSpec;
  s.OutputReferenceMap = {kVariantReferences, 0};
  s.AnalogInputs = 2;
  return s;
}();

// A family's hook subclass: soft-edge devices of another curve.
class TVariantMultiDriver : public TCommonMultiDriver {
public:
  // MultiMaker needs both constructors: this one for a driver without a log, the next for one with
  // a name and a log.
  TVariantMultiDriver() : TCommonMultiDriver(kVariantSpec) {}
  TVariantMultiDriver(const QString &Name, TLogCommander *Log) : TCommonMultiDriver(kVariantSpec, Name, Log) {}
  int32_t GetDevicePlacement(int32_t Index) override { return Placement(Index); }

protected:
  // Replaces the device the base would make by one with a soft edge. The device list test needs
  // it, because the curve key expected in the saved file is taken over from Kaleon.
  std::unique_ptr<TCommonDevice> CreateDevice(TLogCommander *Log) override {
    return std::make_unique<TSoftEdgeDevice>(kVariantSpec, kVariantCurve, QString(), Log);
  }
};

// The maker of TDriver, plain or with a log unit.
template <class TDriver>
std::function<std::unique_ptr<TDeviceListMultiDriver>(const QString &, TLogCommander *)> MultiMaker() {
  return [](const QString &Name, TLogCommander *Log) -> std::unique_ptr<TDeviceListMultiDriver> {
    // Without a log the screen name is dropped and the default constructor is used; the driver
    // then has no logger, which DeviceList checks.
    if (!Log)
      return std::make_unique<TDriver>();
    return std::make_unique<TDriver>(Name, Log);
  };
}

// The base for Variant, which copies it: a value changed here changes there too unless Variant
// sets its own. Of the codes, 95 is run, 94 and 93 are known or unknown models that are refused,
// and 0 is no answer yet, so the machine asks again.
const Expected &Kaleon() {
  // Built on the first call and kept until the program ends, so the pointers given to the test
  // parameters stay valid, and one family's function can call another's whatever the order. The
  // designated initializers must follow the order of the members.
  static const Expected e{
      .family = "Kaleon",
      .spec = &KaleonSpec,
      .make = [] { return std::make_unique<TKaleonDevice>(); },
      .supportedCode = 95,
      .models = {{95, ciReady}, {94, ciClosing}, {93, ciClosing}, {0, ciOpening}},
      .defaultName = "KaleonDevice",
      .layers = {3, 1, 1},
      .initialEntry = TElementInfo{-1, QString(), -1, -1},
      .sourceInputPastNoInput = -1,
      .switcherModeResent = false,
      .layersInfoAfterReset = "[C: Live( -1(/-1) -1(/-1) -1(/-1)) Frame( -1(/-1)) Logo( -1(/-1))]"
                              "[N: Live( -1(/-1) -1(/-1) -1(/-1)) Frame( -1(/-1)) Logo( -1(/-1))]",
      .varSWITCHER_MODE = cv::SWITCHER_MODE,
      .dumpLines = 4585,
      .makeMulti = [](const QString &Name, TLogCommander *Log) -> std::unique_ptr<TDeviceListMultiDriver> {
        if (!Log)
          return std::make_unique<TKaleonMultiDriver>();
        return std::make_unique<TKaleonMultiDriver>(Name, Log);
      },
      .logUnit = "KaleonMultidriver_",
      .logDeviceWord = "KaleonDevice",
      .maxDevices = {0, 3, 0, 0, 0},
      .modeSupport = {true, true, true, true, true},
      .watched = cv::OFORMAT,
      .unwatched = cv::TBAR,
      .liveClone = false,
      .recordingMode3 = false,
      .sdiOn8 = true,
      .flip = false,
      .captureAnim = true,
      .maxClockDefault = 0,
      .readsDeviceInput12 = true,
      .maskKeptOnLoad = true,
      .frames0 = 4,
      .frames4 = 4,
      .reference22 = true,
      .reference38 = true,
      .outputReference6 = 1,
      .borderPosition0 = 2,
      .edid6 = 3,
      .edid8 = -1,
      .border1 = false,
      .circleDirection = true,
      .liveCircle = false,
      .input6 = true,
      .audioInput4 = true,
      .plug6 = 1,
      .plug7 = 1,
      .plug8 = 2,
      .logoAnim0 = false,
      .output2 = true,
      .keying = true,
      .previewId = false,
      .analogInput2 = true,
      .placementAfter5 = 0,
      .curveKey = "SEBCurve3_CV1_Y",
      .readyAudioOutput1 = false,
      .readyOutput1 = true,
      .readyKeying = true,
      .readyLiveLayers = 2,
      .readyDisplayPIPs = 2,
      .screenSize = TPoint(1024, 768),
      .beforePattern = {}, // the index-less MATRIX_MIRROR write names no cell and goes nowhere
      .afterSyncOutput = {},
      .inUsedCellOf7 = 9,
      .layerInputFrame = "1,2,9IN",
      .writesFlip = true,
      .writesPreviewId = true,
      .switcherModeFrames = {"3CM", "3CM", "3CM", "3CM", "3CM"}};
  return e;
}

// The base for Tavrin and Wendrel, which copy it and override what differs; a value changed here
// reaches both. The smaller model has no frame layer and no frames and half the PIPs, but keeps
// the four live layers.
const Expected &Holbrant() {
  // Device inputs are numbered apart from the show's: show input 7 is cell 9 of IN_USED. The
  // initial state clears the ten mirror cells between OSYNCOUTPUT and the first IN_USED, so they
  // are expected in afterSyncOutput and not before the output patterns.
  static const Expected e{
      .family = "Holbrant",
      .spec = &HolbrantSpec,
      .make = [] { return std::make_unique<TCommonDevice>(HolbrantSpec); },
      .supportedCode = HolbrantCode,
      .models = {{HolbrantCode, ciReady}, {HolbrantLeCode, ciReady}, {93, ciClosing}, {0, ciOpening}},
      .defaultName = "HolbrantDevice",
      .layers = {4, 2, 2},
      .initialEntry = TElementInfo{0, QString(), 0, 0},
      .sourceInputPastNoInput = 3,
      .switcherModeResent = false,
      .layersInfoAfterReset =
          "[C: Live( -1(/-1) -1(/-1) -1(/-1) -1(/-1)) Frame( -1(/-1) -1(/-1)) Logo( -1(/-1) -1(/-1))]"
          "[N: Live( -1(/-1) -1(/-1) -1(/-1) -1(/-1)) Frame( -1(/-1) -1(/-1)) Logo( -1(/-1) -1(/-1))]",
      .varSWITCHER_MODE = cv::SWITCHER_MODE,
      .dumpLines = 4585,
      .makeMulti = [](const QString &Name, TLogCommander *Log) -> std::unique_ptr<TDeviceListMultiDriver> {
        if (!Log)
          return std::make_unique<THolbrantMultiDriver>();
        return std::make_unique<THolbrantMultiDriver>(Name, Log);
      },
      .logUnit = "HolbrantMultidriver_",
      .logDeviceWord = "HolbrantDevice",
      .maxDevices = {0, 0, 1, 0, 0},
      .modeSupport = {true, true, true, true, true},
      .watched = cv::OFORMAT,
      .unwatched = cv::TBAR,
      .liveClone = true,
      .recordingMode3 = true,
      .sdiOn8 = true,
      .flip = true,
      .captureAnim = true,
      .maxClockDefault = 65535,
      .readsDeviceInput12 = true,
      .maskKeptOnLoad = false,
      .frames0 = 8,
      .frames4 = 8,
      .reference22 = true,
      .reference38 = true,
      .outputReference6 = 1,
      .borderPosition0 = 2,
      .edid6 = 3,
      .edid8 = -1,
      .border1 = false,
      .circleDirection = true,
      .liveCircle = false,
      .input6 = true,
      .audioInput4 = true,
      .plug6 = 1,
      .plug7 = 1,
      .plug8 = 2,
      .logoAnim0 = true,
      .output2 = true,
      .keying = true,
      .previewId = false,
      .analogInput2 = true,
      .placementAfter5 = 0,
      .curveKey = "",
      .readyAudioOutput1 = true,
      .readyOutput1 = true,
      .readyKeying = true,
      .readyLiveLayers = 4,
      .readyDisplayPIPs = 2,
      .screenSize = TPoint(1920, 1080),
      .beforePattern = {}, // the matrix mirror cells are cleared after the output patterns
      .afterSyncOutput = MirrorCellsCleared(),
      .inUsedCellOf7 = 9,
      .layerInputFrame = "1,2,9IN",
      .writesFlip = true,
      .writesPreviewId = false,
      .switcherModeFrames = {"1CM", "1CM", "1CM", "1CM", "1CM"},
      .capacityMode = asmMatrix,
      .capacities = {{0, 4, 2, 4, 2, 8}, {HolbrantCode, 4, 2, 4, 2, 8}, {HolbrantLeCode, 4, 0, 2, 1, 0}}};
  return e;
}

// Inputs are numbered as the show numbers them, so a source on device input 12 cannot be read
// back. Screen mode 1 is not supported by a ready switcher, yet its frame 1CM is still expected:
// setting the mode does not ask whether the switcher supports it.
const Expected &Dorvik() {
  // The row for code 0 equals that of the larger model. The smaller one keeps two live layers and
  // loses the frame layer, the frames and one PIP.
  static const Expected e{
      .family = "Dorvik",
      .spec = &DorvikSpec,
      .make = [] { return std::make_unique<TCommonDevice>(DorvikSpec); },
      .supportedCode = DorvikCode,
      .models = {{DorvikCode, ciReady}, {DorvikLeCode, ciReady}, {'M', ciClosing}, {0, ciOpening}},
      .defaultName = "DorvikDevice",
      .layers = {2, 1, 1},
      .initialEntry = TElementInfo{0, QString(), 0, 0},
      .sourceInputPastNoInput = 3,
      .switcherModeResent = false,
      .layersInfoAfterReset = "[C: Live( -1(/-1) -1(/-1)) Frame( -1(/-1)) Logo( -1(/-1))]"
                              "[N: Live( -1(/-1) -1(/-1)) Frame( -1(/-1)) Logo( -1(/-1))]",
      .varSWITCHER_MODE = cv::SWITCHER_MODE,
      .dumpLines = 4585,
      .makeMulti = [](const QString &Name, TLogCommander *Log) -> std::unique_ptr<TDeviceListMultiDriver> {
        if (!Log)
          return std::make_unique<TDorvikMultiDriver>();
        return std::make_unique<TDorvikMultiDriver>(Name, Log);
      },
      .logUnit = "DorvikMultidriver_",
      .logDeviceWord = "DorvikDevice",
      .maxDevices = {1, 0, 0, 0, 0},
      .modeSupport = {true, false, true, true, true},
      .watched = cv::OFORMAT,
      .unwatched = cv::TBAR,
      .liveClone = false,
      .recordingMode3 = false,
      .sdiOn8 = false,
      .flip = false,
      .captureAnim = false,
      .maxClockDefault = 65535,
      .readsDeviceInput12 = false,
      .maskKeptOnLoad = false,
      .frames0 = 6,
      .frames4 = 6,
      .reference22 = true,
      .reference38 = false,
      .outputReference6 = 1,
      .borderPosition0 = 3,
      .edid6 = -1,
      .edid8 = 3,
      .border1 = false,
      .circleDirection = false,
      .liveCircle = false,
      .input6 = false,
      .audioInput4 = false,
      .plug6 = 0,
      .plug7 = 0,
      .plug8 = 1,
      .logoAnim0 = false,
      .output2 = true,
      .keying = true,
      .previewId = true,
      .analogInput2 = true,
      .placementAfter5 = 0,
      .curveKey = "",
      .readyAudioOutput1 = false,
      .readyOutput1 = true,
      .readyKeying = true,
      .readyLiveLayers = 2,
      .readyDisplayPIPs = 2,
      .screenSize = TPoint(1920, 1080),
      .beforePattern = {},
      .afterSyncOutput = {},
      .inUsedCellOf7 = 7,
      .layerInputFrame = "1,2,7IN",
      .writesFlip = false,
      .writesPreviewId = true,
      .switcherModeFrames = {"0CM", "1CM", "0CM", "0CM", "0CM"},
      .capacityMode = asmMixer,
      .capacities = {{0, 2, 1, 2, 2, 6}, {DorvikCode, 2, 1, 2, 2, 6}, {DorvikLeCode, 2, 0, 1, 1, 0}}};
  return e;
}

// The default name and the word in the log differ here, LRTDevice against LiratDevice, so a mix-up
// of the two texts of the description shows up in this family. Another family's code, Dorvik's,
// must be refused.
const Expected &Lirat() {
  // The two models have the same layers and PIPs; the smaller one differs in these capacities by
  // its frames alone, 7 instead of 8.
  static const Expected e{
      .family = "Lirat",
      .spec = &LiratSpec,
      .make = [] { return std::make_unique<TCommonDevice>(LiratSpec); },
      .supportedCode = LiratCode,
      .models = {{LiratCode, ciReady}, {LiratLeCode, ciReady}, {DorvikCode, ciClosing}, {0, ciOpening}},
      .defaultName = "LRTDevice",
      .layers = {3, 1, 2},
      .initialEntry = TElementInfo{0, QString(), 0, 0},
      .sourceInputPastNoInput = 3,
      .switcherModeResent = false,
      .layersInfoAfterReset = "[C: Live( -1(/-1) -1(/-1) -1(/-1)) Frame( -1(/-1)) Logo( -1(/-1) -1(/-1))]"
                              "[N: Live( -1(/-1) -1(/-1) -1(/-1)) Frame( -1(/-1)) Logo( -1(/-1) -1(/-1))]",
      .varSWITCHER_MODE = cv::SWITCHER_MODE,
      .dumpLines = 4585,
      .makeMulti = [](const QString &Name, TLogCommander *Log) -> std::unique_ptr<TDeviceListMultiDriver> {
        if (!Log)
          return std::make_unique<TLiratMultiDriver>();
        return std::make_unique<TLiratMultiDriver>(Name, Log);
      },
      .logUnit = "LiratMultidriver_",
      .logDeviceWord = "LiratDevice",
      .maxDevices = {1, 1, 0, 0, 0},
      .modeSupport = {true, true, true, true, true},
      .watched = cv::OFORMAT,
      .unwatched = cv::TBAR,
      .liveClone = false,
      .recordingMode3 = false,
      .sdiOn8 = false,
      .flip = false,
      .captureAnim = false,
      .maxClockDefault = 65535,
      .readsDeviceInput12 = false,
      .maskKeptOnLoad = false,
      .frames0 = 8,
      .frames4 = 8,
      .reference22 = false,
      .reference38 = true,
      .outputReference6 = 1,
      .borderPosition0 = 3,
      .edid6 = -1,
      .edid8 = 3,
      .border1 = false,
      .circleDirection = false,
      .liveCircle = false,
      .input6 = true,
      .audioInput4 = true,
      .plug6 = 0,
      .plug7 = 0,
      .plug8 = 1,
      .logoAnim0 = false,
      .output2 = true,
      .keying = true,
      .previewId = true,
      .analogInput2 = true,
      .placementAfter5 = 0,
      .curveKey = "",
      .readyAudioOutput1 = true,
      .readyOutput1 = true,
      .readyKeying = true,
      .readyLiveLayers = 3,
      .readyDisplayPIPs = 3,
      .screenSize = TPoint(1920, 1080),
      .beforePattern = {},
      .afterSyncOutput = {},
      .inUsedCellOf7 = 7,
      .layerInputFrame = "1,2,7IN",
      .writesFlip = false,
      .writesPreviewId = true,
      .switcherModeFrames = {"0CM", "1CM", "0CM", "0CM", "0CM"},
      .capacityMode = asmMixer,
      .capacities = {{0, 3, 1, 3, 3, 8}, {LiratCode, 3, 1, 3, 3, 8}, {LiratLeCode, 3, 1, 3, 3, 7}}};
  return e;
}

// The family with the most models. Models P and Q have no frame layer and no frames, R and S have
// one layer and four frames, and the smallest has one live layer and no PIP. The row for code 0
// therefore promises frames that P, the supported code used by the other tests, does not have.
const Expected &Fennik() {
  // Keying is the answer that widens: refused without a device, valid once P is ready. Output 2 is
  // refused without a device and output 1 with P ready.
  static const Expected e{
      .family = "Fennik",
      .spec = &FennikSpec,
      .make = [] { return std::make_unique<TCommonDevice>(FennikSpec); },
      .supportedCode = FennikCodeP,
      .models = {{FennikCodeP, ciReady}, {FennikCodeS, ciReady}, {FennikLeCode, ciReady}, {DorvikCode, ciClosing},
                 {0, ciOpening}},
      .defaultName = "FennikDevice",
      .layers = {2, 1, 1},
      .initialEntry = TElementInfo{0, QString(), 0, 0},
      .sourceInputPastNoInput = 3,
      .switcherModeResent = false,
      .layersInfoAfterReset = "[C: Live( -1(/-1) -1(/-1)) Frame( -1(/-1)) Logo( -1(/-1))]"
                              "[N: Live( -1(/-1) -1(/-1)) Frame( -1(/-1)) Logo( -1(/-1))]",
      .varSWITCHER_MODE = cv::SWITCHER_MODE,
      .dumpLines = 4585,
      .makeMulti = [](const QString &Name, TLogCommander *Log) -> std::unique_ptr<TDeviceListMultiDriver> {
        if (!Log)
          return std::make_unique<TFennikMultiDriver>();
        return std::make_unique<TFennikMultiDriver>(Name, Log);
      },
      .logUnit = "FennikMultidriver_",
      .logDeviceWord = "FennikDevice",
      .maxDevices = {1, 0, 0, 0, 0},
      .modeSupport = {true, false, true, true, true},
      .watched = cv::OFORMAT,
      .unwatched = cv::TBAR,
      .liveClone = false,
      .recordingMode3 = false,
      .sdiOn8 = false,
      .flip = false,
      .captureAnim = false,
      .maxClockDefault = 65535,
      .readsDeviceInput12 = false,
      .maskKeptOnLoad = false,
      .frames0 = 4,
      .frames4 = 4,
      .reference22 = false,
      .reference38 = false,
      .outputReference6 = 1,
      .borderPosition0 = 3,
      .edid6 = -1,
      .edid8 = 3,
      .border1 = false,
      .circleDirection = false,
      .liveCircle = false,
      .input6 = false,
      .audioInput4 = false,
      .plug6 = 0,
      .plug7 = 0,
      .plug8 = 1,
      .logoAnim0 = false,
      .output2 = false,
      .keying = false,
      .previewId = true,
      .analogInput2 = true,
      .placementAfter5 = 0,
      .curveKey = "",
      .readyAudioOutput1 = false,
      .readyOutput1 = false,
      .readyKeying = true,
      .readyLiveLayers = 2,
      .readyDisplayPIPs = 1,
      .screenSize = TPoint(1920, 1080),
      .beforePattern = {},
      .afterSyncOutput = {},
      .inUsedCellOf7 = 7,
      .layerInputFrame = "1,2,7IN",
      .writesFlip = false,
      .writesPreviewId = true,
      .switcherModeFrames = {"0CM", "1CM", "0CM", "0CM", "0CM"},
      .capacityMode = asmMixer,
      .capacities = {{0, 2, 1, 1, 1, 4}, {FennikCodeP, 2, 0, 1, 1, 0}, {FennikCodeQ, 2, 0, 1, 1, 0},
                     {FennikCodeR, 2, 1, 1, 1, 4}, {FennikCodeS, 2, 1, 1, 1, 4}, {FennikLeCode, 1, 0, 0, 0, 0}}};
  return e;
}

// The template's answers, but where the family differs.
const Expected &Tavrin() {
  // Builds on a copy, so Holbrant's own answers stay as they are and the order of the assignments
  // does not matter.
  static const Expected e = [] {
    Expected x = Holbrant();
    x.family = "Tavrin";
    x.spec = &TavrinSpec;
    x.make = [] { return std::make_unique<TTavrinDevice>(); };
    x.supportedCode = TavrinCode;
    // The code of the family copied from is put among the refused ones, so a model list left over
    // from the copy would fail.
    x.models = {{TavrinCode, ciReady}, {TavrinLeCode, ciReady}, {HolbrantCode, ciClosing}, {0, ciOpening}};
    x.defaultName = "TavrinDevice";
    x.makeMulti = MultiMaker<TTavrinMultiDriver>();
    x.logUnit = "TavrinMultidriver_";
    x.logDeviceWord = "TavrinDevice";
    // One device in screen modes 0, 2 and 4, none in 1 and 3.
    x.maxDevices = {1, 0, 1, 0, 1};
    // Screen mode 0 runs device mode 0.
    x.liveClone = false;
    x.recordingMode3 = false;
    x.previewId = true;
    // Three live layers here, although the device has four entries: the limit is that of the
    // device mode run in screen mode 0. The capacities below are asked in asmTessarine and give
    // four.
    x.readyLiveLayers = 3;
    x.readyDisplayPIPs = 3;
    x.writesPreviewId = true;
    x.border1 = true;
    x.liveCircle = true;
    // One more write between TBAR_ENABLE and the first OPATTERN; the mirror cells taken over from
    // the copy still follow OSYNCOUTPUT.
    x.beforePattern = {"0NM"};
    // Screen mode 2 runs device mode 1 and screen mode 4 device mode 2; the other three run device
    // mode 0.
    x.switcherModeFrames = {"0CM", "0CM", "1CM", "0CM", "2CM"};
    x.capacityMode = asmTessarine;
    // The smaller model has no live or frame layer in this mode and no PIP on display 0, yet still
    // counts four PIPs and eight frames.
    x.capacities = {{0, 4, 1, 4, 4, 8}, {TavrinCode, 4, 1, 4, 4, 8}, {TavrinLeCode, 0, 0, 4, 0, 8}};
    return x;
  }();
  return e;
}

// Like Tavrin, a changed copy of Holbrant, but for a family with one model and with its inputs
// numbered as the show numbers them.
const Expected &Wendrel() {
  static const Expected e = [] {
    Expected x = Holbrant();
    x.family = "Wendrel";
    x.spec = &WendrelSpec;
    x.make = [] { return std::make_unique<TCommonDevice>(WendrelSpec); };
    x.supportedCode = WendrelCode;
    // With the top bit set, the code is beyond what DEV holds, so it is not stored. DEV stays 0,
    // which the machine takes for no answer: it goes on asking instead of closing the link, as it
    // does for code 0.
    x.models = {{WendrelCode, ciReady}, {WendrelCode | 0x80, ciOpening}, {TavrinCode, ciClosing}, {0, ciOpening}};
    x.defaultName = "WendrelDevice";
    x.makeMulti = MultiMaker<TWendrelMultiDriver>();
    x.logUnit = "WendrelMultidriver_";
    x.logDeviceWord = "WendrelDevice";
    x.maxDevices = {0, 0, 0, 0, 1};
    // Every screen mode runs device mode 2.
    x.liveClone = false;
    x.recordingMode3 = false;
    x.sdiOn8 = false;
    x.flip = false;
    x.captureAnim = false;
    // Inputs as the show numbers them.
    x.readsDeviceInput12 = false;
    x.plug6 = 0;
    x.plug7 = 0;
    x.plug8 = 1;
    // The cell, the layer frame and the plugs go together: all follow from the numbering of the
    // inputs. The copied values, 9 and 1,2,9IN, belong to the other numbering.
    x.inUsedCellOf7 = 7;
    x.layerInputFrame = "1,2,7IN";
    x.frames0 = 7;
    x.frames4 = 7;
    x.reference38 = false;
    x.edid6 = -1;
    x.edid8 = 3;
    x.readyDisplayPIPs = 4;
    // The same frame for all five screen modes, so a mode mapped in any other way shows at once.
    x.switcherModeFrames = {"2CM", "2CM", "2CM", "2CM", "2CM"};
    x.capacityMode = asmTessarine;
    x.capacities = {{0, 4, 1, 4, 4, 7}, {WendrelCode, 4, 1, 4, 4, 7}};
    return x;
  }();
  return e;
}

// Kaleon's answers with the three that the changed description and the core's own load turn round.
// If the core followed Kaleon instead of the description it is given, these would fail here while
// Kaleon itself still passed.
const Expected &Variant() {
  static const Expected e = [] {
    Expected x = Kaleon();
    x.family = "Variant";
    x.spec = &kVariantSpec;
    x.make = [] { return std::make_unique<TCommonDevice>(kVariantSpec); };
    // The supported code is Kaleon's, taken over by the copy; a device of the common class must
    // treat the codes just as Kaleon's own device does.
    x.models = {{KaleonCode, ciReady}, {KaleonCodeXX, ciClosing}, {0, ciOpening}};
    x.makeMulti = MultiMaker<TVariantMultiDriver>();
    // The core's own load, not Kaleon's.
    x.maskKeptOnLoad = false;
    x.outputReference6 = 7;
    x.analogInput2 = false;
    return x;
  }();
  return e;
}

// The family with a table of its own, hence the rv numbers and 4000 cell lines. It is kept out of
// the common-table tests, so the members they read are left out and stay zero or empty. It is also
// the family that stores a placement, sends an unchanged switcher mode again and writes its layers
// text in another form.
const Expected &Ryn2() {
  static const Expected e{
      .family = "Ryn2",
      .spec = &Ryn2Spec,
      .make = [] { return std::make_unique<TRyn2Device>(); },
      .supportedCode = Ryn2CodeG,
      .models = {{Ryn2CodeG, ciReady}, {Ryn2CodeH, ciClosing}, {70, ciClosing}, {0, ciOpening}},
      .defaultName = "Ryn2Device",
      .layers = {4, 1, 2},
      .initialEntry = TElementInfo{0, QString(), 0, 0},
      .sourceInputPastNoInput = 3,
      .switcherModeResent = true,
      .layersInfoAfterReset = "Current -> Live -1(/-1) -1(/-1) -1(/-1) -1(/-1) Frame -1(/-1) Logo -1(/-1) -1(/-1)"
                              " / Next -> Live -1(/-1) -1(/-1) -1(/-1) -1(/-1) Frame -1(/-1) Logo -1(/-1) -1(/-1)",
      .varSWITCHER_MODE = rv::SWITCHER_MODE,
      .dumpLines = 4000,
      .makeMulti = [](const QString &Name, TLogCommander *Log) -> std::unique_ptr<TDeviceListMultiDriver> {
        if (!Log)
          return std::make_unique<TRyn2MultiDriver>();
        return std::make_unique<TRyn2MultiDriver>(Name, Log);
      },
      .logUnit = "Ryn2Multidriver_",
      .logDeviceWord = "Ryn2Device",
      .maxDevices = {16, 1, 0, 1, 0},
      .modeSupport = {true, true, false, true, true},
      .watched = rv::REFLOCKSTATUS,
      .unwatched = rv::OSCREEN_UTIL_H,
      .maskKeptOnLoad = false,
      .placementAfter5 = 5,
      .curveKey = "Ryn2SEBCurve3_CV1_Y"};
  return e;
}

// The parameter points to a family's Expected, which lives as long as the program. gtest makes a
// new fixture for each test, so each starts with a clock of its own; within a test the clock runs
// on from one device to the next.
class FamilyConformance : public ::testing::TestWithParam<const Expected *> {
protected:
  const Expected &e() const { return *GetParam(); }
  std::unique_ptr<peers::CommonSwitcherPeer> Peer(uint8_t Code) const {
    // The simulated switcher speaks the family's own table, so its numbers and mnemonics match
    // those of the device under test.
    return std::make_unique<peers::CommonSwitcherPeer>(e().spec->Table, e().spec->Count, Code);
  }
  platform::ManualClock clock;
};

// Runs the opening by hand instead of through AcknowledgeOpening, because that helper expects a
// supported model, and here the refused and the silent ones matter as well.
TEST_P(FamilyConformance, ModelCodes) {
  for (const ModelCase &m : e().models) {
    auto peer = Peer(m.code);
    auto device = e().make();
    TCommonDriver &d = *device->Driver();
    std::vector<TConnectionInfo> infos;
    device->OnDeviceConnectionChange = [&](TDeviceDriver *) { infos.push_back(d.ConnectionInfo()); };
    // Counts the answers to the probe. For a code that is not stored, DEV reads 0 before and after
    // the answer, so its value alone cannot show that the answer has come.
    int devAnswers = 0;
    device->OnDeviceAfterVariableReceived = [&](TDeviceDriver *, int32_t Var, const TIndexList &) {
      devAnswers += Var == e().spec->VarDEV;
    };
    // A code beyond what DEV holds is never stored.
    const int stored = m.code <= TDeviceVariable(e().spec->Table[e().spec->VarDEV]).Max() ? m.code : 0;
    Attach(d, *peer);
    d.OpenConnection();
    ASSERT_TRUE(ProcessEventsUntil([&] { return d.ComDriver()->Opened(); }));
    // One round settles a code that is supported or refused. A code of 0 goes through all three,
    // which gives the three question marks counted below.
    for (int probe = 0; probe < 3; ++probe) {
      // Taken before the tick, so the wait below is for a frame sent by this probe and not by an
      // earlier one.
      const int frames = int(peer->Frames().size());
      Tick(d, clock, 1001); // probe
      // With the timer off, Tick no longer fires it, and waiting for an answer would only run into
      // the time limit.
      if (!d.Timer().Enabled())
        break;
      ASSERT_TRUE(ProcessEventsUntil([&] {
        return peer->Frames().size() > frames && devAnswers == probe + 1 && d.GetVar(e().spec->VarDEV, {}) == stored;
      })) << int(m.code);
      // The second tick acts on the stored code: a supported one starts the full query, a refused
      // one closes the link, and 0 leaves the machine opening for the next round.
      Tick(d, clock); // acknowledgement
      if (d.ConnectionInfo() == ciInitializing) {
        // DIESE goes back to 0 when the full query ends; the tick after that makes the device
        // ready.
        ASSERT_TRUE(ProcessEventsUntil([&] { return d.GetVar(e().spec->VarDIESE, {}) == 0; }));
        Tick(d, clock);
        break;
      }
      if (d.ConnectionInfo() == ciClosing)
        break;
    }
    EXPECT_EQ(d.ConnectionInfo(), m.after) << int(m.code);
    // The device type follows the stored code even when the model is refused.
    EXPECT_EQ(int(d.DeviceType()), stored);
    if (m.after == ciReady) {
      // Compared whole, so a state reported twice or skipped fails too.
      EXPECT_EQ(infos, (std::vector<TConnectionInfo>{ciOpening, ciInitializing, ciReady}));
      EXPECT_EQ(peer->FrameTexts().mid(0, 2), (QList<QByteArray>{"?", "1#"}));
    } else if (m.after == ciClosing) {
      // Closed for good: no timer, no reconnection.
      EXPECT_FALSE(d.Timer().Enabled()) << int(m.code);
      EXPECT_EQ(d.TimeReconnection(), 0u);
    } else {
      // No answer yet: the link stays open and the machine asks again.
      EXPECT_TRUE(d.ComDriver()->Opened());
      EXPECT_EQ(peer->FrameTexts().count("?"), 3);
      EXPECT_FALSE(peer->FrameTexts().contains("1#"));
    }
  }
}

// After the full query every cell holds the peer's value, and writing them all back sends nothing.
TEST_P(FamilyConformance, FullQueryCopiesEveryCell) {
  auto peer = Peer(e().supportedCode);
  const TFamilySpec &s = *e().spec;
  std::vector<std::unique_ptr<TDeviceVariable>> table;
  for (int n = 0; n < s.Count; ++n) {
    table.push_back(std::make_unique<TDeviceVariable>(s.Table[n]));
    // The model, the full query's marker and the rows never answered keep their values.
    if (n == s.VarDEV || n == s.VarDIESE || QByteArray(s.Table[n].Answer) == "NULL")
      continue;
    const TDeviceVariable &v = *table.back();
    // Each cell gets Min plus (row * 7 + k) modulo the size of the range, so the value is always
    // allowed while neighbouring cells differ wherever the range has more than one value. In row
    // 100 with limits 0 and 65535, the first cells get 700, 701 and 702; in row 5 with limits 0
    // and 1, they get 35 % 2 = 1, then 0, then 1. Cells swapped or rows shifted on the way are
    // then seen.
    int k = 0;
    for (const TIndexList &cell : Cells(v))
      peer->SetValue(n, cell, uint16_t(v.Min() + (n * 7 + k++) % (v.Max() - v.Min() + 1)));
  }
  // Fixes the length of the full query, on which the count of received variables below is built.
  EXPECT_EQ(peer->DumpLineCount(), e().dumpLines);
  auto device = e().make();
  TCommonDriver &d = *device->Driver();
  int received = 0;
  device->OnDeviceAfterVariableReceived = [&](TDeviceDriver *, int32_t, const TIndexList &) { ++received; };
  Attach(d, *peer);
  ReachReady(d, *peer, clock);
  EXPECT_EQ(received, 1 + peer->DumpLineCount() + 2); // the probe's answer, the cells, "#1" and "#0"
  for (int n = 0; n < s.Count; ++n)
    for (const TIndexList &cell : Cells(*table[size_t(n)]))
      ASSERT_EQ(d.GetVar(n, cell), peer->Value(n, cell)) << s.Table[n].Name;

  d.setFilterSend(false);
  // Drops the frames of the opening, so what follows is what the write-back sends.
  peer->ClearFrames();
  // The row left out is one that is sent even when unchanged, so it would put a frame here;
  // SwitcherModeRewrite looks at that case. All the other cells are written with the value the
  // device already has and must be dropped.
  for (int n = 0; n < s.Count; ++n)
    if (n != s.NeverDroppedVar)
      for (const TIndexList &cell : Cells(*table[size_t(n)]))
        d.SendVar(n, cell, peer->Value(n, cell));
  // The stored model code is not 0, so this write is a change and gets through.
  d.SendVar(s.VarDEV, {}, 0); // goes out at once: the first frame the peer sees, if nothing went before
  ASSERT_TRUE(peer->WaitForFrames(1));
  EXPECT_EQ(peer->FrameTexts(), QList<QByteArray>{"0?"});
}

// A full query that stops for more than 1000 ms loses the link.
TEST_P(FamilyConformance, PausedFullQueryCloses) {
  auto peer = Peer(e().supportedCode);
  // The peer stops after 100 cell lines, which leaves the full query unfinished with the link
  // still open.
  peer->SetDumpPause(100);
  auto device = e().make();
  TCommonDriver &d = *device->Driver();
  int received = 0;
  device->OnDeviceAfterVariableReceived = [&](TDeviceDriver *, int32_t, const TIndexList &) { ++received; };
  Attach(d, *peer);
  ASSERT_TRUE(OpenAndAcknowledge(d, *peer, clock));
  // The probe's answer, "#1" and the 100 lines before the pause.
  ASSERT_TRUE(ProcessEventsUntil([&] { return received == 1 + 1 + 100; }));
  // Makes sure that the silence comes from the pause and not from lines still on their way, which
  // would count as progress.
  ASSERT_TRUE(peer->DumpPaused());
  // A tick 1000 ms later is still within the limit; the next, 1001 ms after it, is over it and
  // closes the link.
  Tick(d, clock, 1000);
  EXPECT_EQ(d.ConnectionInfo(), ciInitializing);
  Tick(d, clock, 1001);
  EXPECT_EQ(d.ConnectionInfo(), ciClosed);
}

// Writes back the switcher mode the device already has. The DEV write after it marks the end: once
// 0? has arrived, a mode frame sent before it has arrived too, so its absence means that the write
// was dropped. The frame looked for is that of mode 0, the value the switcher holds here.
TEST_P(FamilyConformance, SwitcherModeRewrite) {
  auto peer = Peer(e().supportedCode);
  auto device = e().make();
  TCommonDriver &d = *device->Driver();
  Attach(d, *peer);
  ReachReady(d, *peer, clock);
  d.setFilterSend(false);
  peer->ClearFrames();
  d.SendVar(e().varSWITCHER_MODE, {}, d.GetVar(e().varSWITCHER_MODE, {}));
  d.SendVar(e().spec->VarDEV, {}, 0);
  ASSERT_TRUE(ProcessEventsUntil([&] { return LastFrame(*peer) == "0?"; }));
  EXPECT_EQ(peer->FrameTexts().contains("0CM"), e().switcherModeResent);
}

// Looks at a device that was never connected: its name, its link settings, its filters, and then
// its layer tables, first as built, then filled, then after Reset.
TEST_P(FamilyConformance, DeviceShape) {
  auto device = e().make();
  EXPECT_EQ(device->Name(), QString::fromLatin1(e().defaultName));
  EXPECT_EQ(e().spec->ModelName(0), "Unknown");
  EXPECT_TRUE(e().spec->IsSupported(e().supportedCode));
  EXPECT_FALSE(e().spec->IsSupported(0));
  const TDeviceComDriver *link = device->Driver()->ComDriver();
  EXPECT_EQ(link->ConType(), ctTCP);
  EXPECT_EQ(link->IPRemoteAddress(), "192.168.0.10");
  EXPECT_EQ(device->WaitingStatus(), dwNothing);
  EXPECT_TRUE(device->Driver()->filterSend());
  EXPECT_FALSE(device->Driver()->filterReceive());

  // Layer tables: the family's counts, then the free entry out of range.
  for (int bank = 0; bank < 3; ++bank)
    for (int kind = 0; kind <= 4; ++kind)
      for (int layer = -1; layer <= 4; ++layer) {
        // The loops go one step past both ends: bank 2, kinds 0 and 4, and layers -1 and 4 do not
        // exist in any family, since the largest count is 4. For Dorvik, with two live layers,
        // layers 2 and 3 of kind 1 are outside as well.
        const bool inside = bank < 2 && kind >= 1 && kind <= 3 && layer >= 0 && layer < e().layers[kind - 1];
        EXPECT_EQ(device->GetLayerElementInfo(bank, kind, layer), inside ? e().initialEntry : EmptyElementInfo())
            << bank << kind << layer;
        const TElementInfo info{7, "t", 3, 2};
        // Outside the tables this must change nothing, so the read after it still gives the empty
        // entry. Inside, it leaves every entry filled, which is what Reset has to clear further
        // down.
        device->SetLayerElementInfo(bank, kind, info, layer);
        EXPECT_EQ(device->GetLayerElementInfo(bank, kind, layer) == info, inside) << bank << kind << layer;
      }
  // Both are moved off their resting values first, as Reset could not be seen to work on values
  // already at rest.
  device->SetWaitingStatus(dwTakeStarted);
  device->SetTBarStartPosition(10000);
  device->Reset();
  EXPECT_EQ(device->WaitingStatus(), dwNothing);
  EXPECT_EQ(device->TBarStartPosition(), 0);
  EXPECT_EQ(device->GetLayersInfo(), QString::fromLatin1(e().layersInfoAfterReset));
  // Entry 0 of live in the second bank. The text shows the first member, then the tag and the
  // third member in brackets, so it reads 12(pip/4), followed by the untouched entry next to it.
  device->SetLayerElementInfo(1, 1, TElementInfo{12, "pip", 4, 3}, 0);
  EXPECT_NE(device->GetLayersInfo(), QString::fromLatin1(e().layersInfoAfterReset));
  EXPECT_TRUE(device->GetLayersInfo().contains(QStringLiteral(" 12(pip/4) -1(/-1)")));
}

// Where a source is used, from the switcher's preset variables of the live layers.
TEST_P(FamilyConformance, SourcesAndInputs) {
  auto device = e().make();
  TCommonDriver &d = *device->Driver();
  const TFamilySpec &s = *e().spec;
  // The live layers do not start at 0 in the switcher's variables. Dorvik's two are show layers 2
  // and 3, so there first is 2 and last is 2 + 2 - 1 = 3.
  const int first = e().spec->FirstLiveLayer;
  const int last = first + e().layers[lkLive] - 1;
  // Source 5: bank 0 first live layer without input, bank 1 first live layer on input 4.
  d.SetVar(s.VarPE_SOURCENUM, {0, first}, 5);
  d.SetVar(s.VarPE_INPUTNUM, {0, first}, 0);
  d.SetVar(s.VarPE_SOURCENUM, {1, first}, 5);
  d.SetVar(s.VarPE_INPUTNUM, {1, first}, 4);
  // Bank 0 is searched first and has the source without an input. Kaleon stops there and answers
  // -1; the other families go on to bank 1, find input 4 and answer 3, as the result counts from 0
  // and the variable from 1.
  EXPECT_EQ(device->GetSourceInput(5), e().sourceInputPastNoInput);
  EXPECT_TRUE(device->CheckSourceUsed(5));
  // Source 6 in bank 0 on the last live layer, input 2, and in bank 1 too: bank 0 answers.
  d.SetVar(s.VarPE_SOURCENUM, {0, last}, 6);
  d.SetVar(s.VarPE_INPUTNUM, {0, last}, 2);
  d.SetVar(s.VarPE_SOURCENUM, {1, last}, 6);
  d.SetVar(s.VarPE_INPUTNUM, {1, last}, 7);
  // Bank 0 has input 2 and bank 1 input 7; the first bank wins, and 2 counted from 0 is 1.
  EXPECT_EQ(device->GetSourceInput(6), 1);
  // Here the input is given as the variable stores it, counted from 1, unlike the result of
  // GetSourceInput. A bank that does not exist answers false, as the check with bank 2 shows.
  EXPECT_TRUE(device->CheckPresetInputUsed(0, 2));
  EXPECT_FALSE(device->CheckPresetInputUsed(0, 7));
  EXPECT_TRUE(device->CheckPresetInputUsed(1, 7));
  EXPECT_FALSE(device->CheckPresetInputUsed(2, 7));
  // Outside the live layers nothing counts.
  d.SetVar(s.VarPE_SOURCENUM, {0, last + 1}, 8);
  d.SetVar(s.VarPE_INPUTNUM, {0, last + 1}, 3);
  EXPECT_EQ(device->GetSourceInput(8), -1);
  EXPECT_FALSE(device->CheckSourceUsed(8));
  EXPECT_FALSE(device->CheckPresetInputUsed(0, 3));

  // From the layer tables.
  device->Reset();
  // In a layer entry the third member is the source and the fourth the input, counted from 1 with
  // 0 for none. Source 5 stands first without an input and then on input 4, so the answer again
  // depends on whether the family searches on after the first.
  device->SetLayerElementInfo(0, 1, TElementInfo{1, "a", 5, 0}, 0);
  device->SetLayerElementInfo(0, 1, TElementInfo{2, "b", 5, 4}, 1);
  EXPECT_EQ(device->GetLayerSourceInput(5), e().sourceInputPastNoInput);
  // Next may take an input that Current leaves free or shows the same source on.
  device->SetLayerElementInfo(0, 1, TElementInfo{3, "c", 9, 7}, e().layers[lkLive] - 1);
  device->SetLayerElementInfo(1, 1, TElementInfo{4, "d", 11, 7}, 0);
  device->SetLayerElementInfo(1, 1, TElementInfo{5, "e", 11, 8}, 1);
  // Source 11 stands on input 7 first, but Current uses that input for source 9, so the entry is
  // passed over. The next one, input 8, is free in Current and gives 7 counted from 0.
  EXPECT_EQ(device->GetLayerSourceInput(11), 7);
  EXPECT_EQ(device->GetLayerSourceInput(12), -1);
}

// The device list's texts, limits and rules come from the description.
TEST_P(FamilyConformance, DeviceList) {
  QTemporaryDir dir;
  TLogCommander log(true, dir.path(), int64_t(1) << 30, 1 << 20, 3600000);
  // Made with the log as a bare pointer, so the log has to outlive it; it is declared before.
  auto m = e().makeMulti("Screen1", &log);
  EXPECT_EQ(m->Logger()->Source(), QString::fromLatin1(e().logUnit) + "Screen1");
  EXPECT_EQ(e().makeMulti(QString(), nullptr)->Logger(), nullptr);
  // Goes from -1 to one past the last mode, so both ends outside the array are asked and must give
  // 0.
  for (int32_t mode = -1; mode <= FamilyScreenModeCount; ++mode)
    EXPECT_EQ(m->GetMaxDevices(mode), mode >= 0 && mode < FamilyScreenModeCount ? e().maxDevices[size_t(mode)] : 0)
        << mode;
  EXPECT_TRUE(m->IsWatched(e().watched));
  EXPECT_FALSE(m->IsWatched(e().unwatched));

  m->AddDevice();
  m->AddDevice();
  EXPECT_EQ(m->GetDeviceName(0), QString::fromLatin1(e().defaultName) + "1");
  // There is no device 5, so the plain default name comes back without a number.
  EXPECT_EQ(m->GetDeviceName(5), QString::fromLatin1(e().defaultName));
  // Ryn2 keeps the 5. The other families answer 0 after the same call, and the check after the
  // load expects the same again.
  m->SetDevicePlacement(0, 5);
  EXPECT_EQ(m->GetDevicePlacement(0), e().placementAfter5);

  // Selects the first of the two devices, which gives the load below a mask that it can either
  // keep or lose.
  m->FilterDeviceByIndex(0);
  const QString path = dir.filePath("Devices.xml");
  ASSERT_TRUE(m->SaveToFile(path));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // A family without soft edge stores no curve.
  const QByteArray saved = file.readAll();
  if (*e().curveKey)
    EXPECT_TRUE(saved.contains(QByteArray("<") + e().curveKey + ">")) << e().curveKey;
  else
    EXPECT_FALSE(saved.contains("Curve"));
  ASSERT_TRUE(m->LoadFromFile(path));
  // Kaleon comes back with its first device still selected; in the other families nothing is
  // selected after a load.
  EXPECT_EQ(m->Mask(), e().maskKeptOnLoad ? (std::vector<bool>{true, false}) : (std::vector<bool>{false, false}));
  EXPECT_EQ(m->GetDeviceName(1), QString::fromLatin1(e().defaultName) + "2");
  EXPECT_EQ(m->GetDevicePlacement(0), e().placementAfter5);
  // The list is destroyed before its log is read, while the log it points to is still alive.
  m.reset();
  EXPECT_TRUE(testfiles::ReadLogs(dir.path()).contains(QStringLiteral("Getting %1 n°0").arg(QLatin1String(e().logDeviceWord))));
}

// The screen modes a ready switcher of the supported model runs.
TEST_P(FamilyConformance, ModeSupport) {
  // The peer is declared before the multi-driver, so it outlives the link to it.
  auto peer = Peer(e().supportedCode);
  auto m = e().makeMulti(QString(), nullptr);
  m->AddDevice();
  TCommonDriver &d = *m->GetItem(0)->Driver();
  Attach(d, *peer);
  ReachReady(d, *peer, clock);
  for (int32_t mode = 0; mode < FamilyScreenModeCount; ++mode)
    EXPECT_EQ(m->CheckDevicesSwitcherModeSupported(false, mode), e().modeSupport[size_t(mode)]) << mode;
  // Closes the link while the peer is still there.
  m->SetActivated(false);
}

// The families on the common table.
class CommonTableConformance : public FamilyConformance {};

// The multi-driver's limits and rules come from the description.
TEST_P(CommonTableConformance, MultiDriver) {
  // No device yet, so down to the two AddDevice calls the answers rest on the description alone.
  auto m = e().makeMulti(QString(), nullptr);
  EXPECT_EQ(m->CheckDevicesCloneValid(false, 0, 1, 3), e().liveClone);
  EXPECT_EQ(m->CheckDevicesRecordingModeValid(false, 0, 3), e().recordingMode3);
  EXPECT_EQ(m->CheckDevicesAudioInputSDIEmbedded(false, 8), e().sdiOn8);
  EXPECT_TRUE(m->CheckDevicesAudioInputSDIEmbedded(false, 11));
  EXPECT_EQ(m->CheckDevicesFlipValid(false, 1), e().flip);
  EXPECT_EQ(m->CheckDevicesCaptureAnimValid(false, 0), e().captureAnim);
  EXPECT_EQ(m->GetDevicesSourceSettingsMaxClock(false, 0), e().maxClockDefault);
  EXPECT_EQ(m->GetMaxFrames(0), e().frames0);
  // Logos are counted like frames, so the one expected value serves both.
  EXPECT_EQ(m->GetMaxLogos(4), e().frames4);
  EXPECT_EQ(m->CheckDevicesCaptureFrameValid(false, 4), e().frames4 > 0);
  EXPECT_EQ(m->CheckDevicesReferenceValid(false, 22), e().reference22);
  EXPECT_EQ(m->CheckDevicesReferenceValid(false, 38), e().reference38);
  EXPECT_FALSE(m->CheckDevicesReferenceValid(false, 1));
  // The CETI functions take the description itself, without a driver. Reference 6 gives 1 in the
  // real families and 7 in the variant, through its own map.
  EXPECT_EQ(CETIOutputReference(*e().spec, 6), e().outputReference6);
  EXPECT_EQ(CETIBorderPosition(*e().spec, 0), e().borderPosition0);
  EXPECT_EQ(CETIEDIDInputIndex(*e().spec, 6), e().edid6);
  EXPECT_EQ(CETIEDIDInputIndex(*e().spec, 8), e().edid8);
  EXPECT_EQ(m->CheckDevicesBorderValid(false, 1), e().border1);
  EXPECT_TRUE(m->CheckDevicesBorderValid(false, 3));
  EXPECT_EQ(m->CheckDevicesTransitionInDirectionValid(false, 1, 5, 10), e().circleDirection);
  // A circle takes either direction 10 or direction 0, not both, so the two answers must differ in
  // every family.
  EXPECT_NE(m->CheckDevicesTransitionInDirectionValid(false, 1, 5, 0), e().circleDirection);
  EXPECT_EQ(m->CheckDevicesTransitionEffectValid(false, 1, 5), e().liveCircle);
  EXPECT_FALSE(m->CheckDevicesTransitionEffectValid(false, 2, 1)); // a frame's clean cut
  EXPECT_EQ(m->CheckDevicesInputValid(false, 6), e().input6);
  EXPECT_EQ(m->CheckDevicesAudioInputValid(false, 4), e().audioInput4);
  EXPECT_EQ(m->GetDevicesInputPlug(false, 6), e().plug6);
  EXPECT_EQ(m->GetDevicesInputPlug(false, 7), e().plug7);
  EXPECT_EQ(m->GetDevicesInputPlug(false, 8), e().plug8);
  EXPECT_EQ(m->CheckDevicesLogoAnimValid(false, 0), e().logoAnim0);
  EXPECT_EQ(m->CheckDevicesOutputValid(false, 2), e().output2);
  EXPECT_EQ(m->CheckDevicesKeyingValid(false, 0), e().keying);
  EXPECT_EQ(m->CheckDevicesPreviewIdValid(false, 0), e().previewId);

  // The devices are not connected; the values below are set in the first one's local copy, and the
  // answers are read from there.
  m->AddDevice();
  m->AddDevice();
  TCommonDriver &d = *m->GetItem(0)->Driver();
  // Source 2 is stored as 3 and device input 12 as 13, both counted from 1. The contrast is
  // indexed from 0, so the same input is cell 12. A family that has a show input for it finds the
  // 99; the others find no input and give 0, and the source is not keyable.
  d.SetVar(cv::PE_SOURCENUM, {0, e().spec->FirstLiveLayer}, 3);
  d.SetVar(cv::PE_INPUTNUM, {0, e().spec->FirstLiveLayer}, 13);
  d.SetVar(cv::SET_CONTRAST, {12}, 99);
  EXPECT_EQ(m->GetDevicesSourceSettingsContrast(false, 2), e().readsDeviceInput12 ? 99 : 0);
  EXPECT_EQ(m->CheckDevicesSourceIsKeyable(false, 0, 2, false), e().readsDeviceInput12);
  // Source 4, stored as 5, on device input 2, stored as 3.
  d.SetVar(cv::PE_SOURCENUM, {0, e().spec->FirstLiveLayer + 1}, 5);
  d.SetVar(cv::PE_INPUTNUM, {0, e().spec->FirstLiveLayer + 1}, 3);
  EXPECT_EQ(m->CheckDevicesSourceIsAnalogic(false, 4), e().analogInput2);
}

// One switcher of the supported model ready: what its row and the description's rules answer, and
// what the writers the description governs send.
TEST_P(CommonTableConformance, ReadyMultiDriver) {
  // What the peer holds is set before the connection, since the full query is what brings it into
  // the device.
  auto peer = Peer(e().supportedCode);
  // The two sizes differ, so the answer tells which pair of variables the family reads: Kaleon
  // gives 1024 x 768, the others 1920 x 1080.
  peer->SetValue(cv::OSCREEN_UTIL_H, {}, 1024);
  peer->SetValue(cv::OSCREEN_UTIL_V, {}, 768);
  peer->SetValue(cv::OUTIL_H, {0}, 1920);
  peer->SetValue(cv::OUTIL_V, {0}, 1080);
  // Values the initial state changes, so that none of its writes is dropped as unchanged.
  for (int32_t cell = 0; cell < 10; ++cell)
    peer->SetValue(cv::MATRIX_MIRROR, {cell}, 1);
  // All fourteen cells are 0, although twelve are written, because which twelve depends on how the
  // family numbers its inputs.
  for (int32_t cell = 0; cell < 14; ++cell)
    peer->SetValue(cv::IN_USED, {cell}, 0);
  peer->SetValue(cv::OSYNCOUTPUT, {}, 1);
  peer->SetValue(cv::PREVIEWED_MOSAIC, {}, 1);
  peer->SetValue(cv::OPATTERN, {0}, 1);
  auto m = e().makeMulti(QString(), nullptr);
  m->AddDevice();
  TCommonDriver &d = *m->GetItem(0)->Driver();
  Attach(d, *peer);
  ReachReady(d, *peer, clock);

  EXPECT_EQ(m->CheckDevicesAudioOutputValid(false, 1), e().readyAudioOutput1);
  EXPECT_EQ(m->CheckDevicesOutputValid(false, 1), e().readyOutput1);
  EXPECT_EQ(m->CheckDevicesKeyingValid(false, 0), e().readyKeying);
  // Set locally after the full query: source 2, stored as 3, on input 0, stored as 1.
  d.SetVar(cv::PE_SOURCENUM, {0, e().spec->FirstLiveLayer}, 3);
  d.SetVar(cv::PE_INPUTNUM, {0, e().spec->FirstLiveLayer}, 1);
  EXPECT_EQ(m->CheckDevicesSourceIsKeyable(false, 0, 2, false), e().readyKeying);
  EXPECT_EQ(m->GetMaxLayers(0, 1), e().readyLiveLayers);
  EXPECT_EQ(m->GetMaxDisplayPIPs(0, 0), e().readyDisplayPIPs);
  EXPECT_EQ(m->GetDevicesScreenSize(false), e().screenSize);

  m->SetDevicesVarFilter(false, false, false);
  // What was sent to become ready must not be found among the frames examined below.
  peer->ClearFrames();
  m->SetDevicesInitialState(false);
  // Preset 1 is bank 0 on the wire, so where the family allows a flip the frame is 0,2,1pf: bank
  // 0, layer 2, value 1.
  m->SetDevicesPresetLayerFlip(false, 1, 2, 1);
  // The value is turned round on the wire: false goes out as 1bI.
  m->SetDevicesPreviewId(false, false);
  // Preset 2 is bank 1. Input 7 counted from 1 stays 7 where the device numbers its inputs as the
  // show does, giving 1,2,7IN, and becomes 9 for Kaleon and Holbrant, giving 1,2,9IN.
  m->SetDevicesPresetLayerInput(false, 2, 2, 1, 7); // next preset, live
  m->SetDevicesCaptureTime(false, 77); // all before it is what the switcher received
  ASSERT_TRUE(ProcessEventsUntil([&] { return peer->FrameTexts().contains("77Pt"); }));
  const QList<QByteArray> frames = peer->FrameTexts();
  // The two frames that bound the first stretch. A frame that is missing gives -1, so the
  // positions are checked before they are used to cut the list.
  const qsizetype tbar = frames.indexOf("0YD"), pattern = frames.indexOf("0,0OP");
  ASSERT_GE(tbar, 0);
  ASSERT_GT(pattern, tbar);
  // The frames strictly between the two: with positions 3 and 5 that is one frame, the one at 4.
  EXPECT_EQ(frames.mid(tbar + 1, pattern - tbar - 1), e().beforePattern) << frames.join(" ").toStdString();
  const qsizetype sync = frames.indexOf("0Om");
  // Gathered in the order sent, so entry 7 is the write for show input 7, whatever cell it goes
  // to.
  QList<QByteArray> inUsed;
  for (const QByteArray &f : frames)
    if (f.endsWith("iu"))
      inUsed << f;
  ASSERT_EQ(inUsed.size(), 12) << frames.join(' ').toStdString();
  const qsizetype firstInUsed = frames.indexOf(inUsed[0]);
  ASSERT_GE(sync, 0);
  ASSERT_GT(firstInUsed, sync);
  EXPECT_EQ(frames.mid(sync + 1, firstInUsed - sync - 1), e().afterSyncOutput) << frames.join(' ').toStdString();
  EXPECT_EQ(inUsed[7], QByteArray::number(e().inUsedCellOf7) + ",1iu");
  EXPECT_TRUE(frames.contains(e().layerInputFrame)) << frames.join(' ').toStdString();
  EXPECT_EQ(frames.contains(QByteArray("0,2,1pf")), e().writesFlip) << frames.join(' ').toStdString();
  EXPECT_EQ(frames.contains(QByteArray("1bI")), e().writesPreviewId);

  // Each screen mode's switcher mode, to a switcher that holds another one.
  for (int32_t mode = 0; mode < FamilyScreenModeCount; ++mode) {
    // The mode is changed locally below, so the commands sent before it have to be done with
    // first.
    ASSERT_TRUE(ProcessEventsUntil([&] { return !d.CheckCommandHistory(); }));
    // One more than the wanted mode, modulo 4, so the two are never equal and the write is not
    // dropped as unchanged: for a wanted 3 the device is told it has 0, for a wanted 1 it has 2.
    d.SetVar(cv::SWITCHER_MODE, {}, (CETISwitcherMode(*e().spec, mode) + 1) % 4);
    peer->ClearFrames();
    m->SetDevicesSwitcherMode(false, mode);
    // A different number for each mode, 80Pt to 84Pt, so the marker is itself a change each time
    // and cannot be mistaken for the one before.
    const QByteArray sentinel = QByteArray::number(80 + mode) + "Pt";
    m->SetDevicesCaptureTime(false, 80 + mode);
    ASSERT_TRUE(ProcessEventsUntil([&] { return peer->FrameTexts().contains(sentinel); }));
    // The mode frame and the marker and nothing else. This holds for screen modes that the
    // switcher does not support too.
    EXPECT_EQ(peer->FrameTexts(), (QList<QByteArray>{e().switcherModeFrames[size_t(mode)], sentinel})) << mode;
  }
  m->SetActivated(false);
}

// The capacities with no device and with each model ready.
TEST_P(CommonTableConformance, CapacitiesByModel) {
  for (const Expected::TCapacities &c : e().capacities) {
    auto m = e().makeMulti(QString(), nullptr);
    // Declared after the multi-driver and so destroyed before it, which is why the link is closed
    // explicitly at the end of each round.
    std::unique_ptr<peers::CommonSwitcherPeer> peer;
    if (c.code != 0) {
      peer = Peer(c.code);
      // With every frame store valid, a low frame count comes from the model and not from missing
      // frames.
      peer->SetValue(cv::PFRAMES_VALID, {}, 0xFF);
      m->AddDevice();
      Attach(*m->GetItem(0)->Driver(), *peer);
      ReachReady(*m->GetItem(0)->Driver(), *peer, clock);
    }
    const int32_t mode = e().capacityMode;
    EXPECT_EQ(m->GetMaxLayers(mode, 1), c.live) << char(c.code);
    EXPECT_EQ(m->GetMaxLayers(mode, 2), c.frame) << char(c.code);
    EXPECT_EQ(m->GetMaxPIPs(mode), c.PIPs) << char(c.code);
    EXPECT_EQ(m->GetMaxDisplayPIPs(mode, 0), c.displayPIPs) << char(c.code);
    EXPECT_EQ(m->GetMaxFrames(mode), c.frames) << char(c.code);
    m->SetActivated(false);
  }
}

// gtest takes letters, digits and underscores in these names, so the family texts have to keep to
// that.
const auto kFamilyName = [](const auto &info) { return std::string(info.param->family); };
// Each function builds its answers when it is called here, so the addresses point to finished
// objects.
INSTANTIATE_TEST_SUITE_P(Families, FamilyConformance,
                         ::testing::Values(&Kaleon(), &Holbrant(), &Lirat(), &Dorvik(), &Fennik(), &Tavrin(), &Wendrel(),
                                           &Variant(), &Ryn2()),
                         kFamilyName);
// Tests declared on the base class are not repeated for this suite; it runs the common-table ones
// alone. Ryn2 is left out, as they use the row numbers of the common table.
INSTANTIATE_TEST_SUITE_P(Families, CommonTableConformance,
                         ::testing::Values(&Kaleon(), &Holbrant(), &Lirat(), &Dorvik(), &Fennik(), &Tavrin(),
                                           &Wendrel(), &Variant()),
                         kFamilyName);

} // namespace
