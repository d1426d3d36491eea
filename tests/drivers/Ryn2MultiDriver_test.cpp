// The switchers of a Ryn2 screen: the device list, placements and soft-edge settings, the events the
// screen hears, the device file's faults, and the capacities and checks of the family.
#include "drivers/ryn2/Ryn2MultiDriver.h"

#include "drivers/FamilyDrivers.h"

#include "drivers/ryn2/Ryn2VariableTable.h"
#include "links/LogCommander.h"
#include "model/VEKTypes.h"
#include "tests/drivers/DriverTestSupport.h"
#include "tests/support/TestFiles.h"

#include <QFile>
#include <QTemporaryDir>

using namespace drivertest;

namespace {

// VEK36_FIXTURES has to expand to a string literal: the compiler joins it to the "/" inside
// QStringLiteral, which does not accept a run-time string.
QString Fixture(const char *Name) { return QStringLiteral(VEK36_FIXTURES "/") + QLatin1String(Name); }

// Element i is the placement of device i, so one comparison checks both the number of devices and
// the value each one holds.
std::vector<int32_t> Placements(TRyn2MultiDriver &m) {
  std::vector<int32_t> p;
  for (int i = 0; i < m.GetNbDevices(); ++i)
    p.push_back(m.GetDevicePlacement(i));
  return p;
}

// The names in device order; a device lost, added or moved shows as a different list.
QStringList Names(TRyn2MultiDriver &m) {
  QStringList names;
  for (int i = 0; i < m.GetNbDevices(); ++i)
    names << m.GetDeviceName(i);
  return names;
}

// Follows one list through adding, removing and adding again, then reads back the records those
// calls left in the log.
TEST(Ryn2MultiDriver, DeviceListPlacementsAndRecords) {
  QTemporaryDir dir;
  {
    // The inner block ends before the log is read. The multi driver is declared after the log and
    // so is destroyed first, while the log it writes to still exists; then the log goes, and the
    // records are read from the directory.
    TLogCommander log(true, dir.path(), int64_t(1) << 30, 1 << 20, 3600000);
    TRyn2MultiDriver m(QStringLiteral("Wall"), &log);
    EXPECT_EQ(m.Logger()->Source(), "Ryn2Multidriver_Wall");
    for (int i = 0; i < 3; ++i)
      m.AddDevice();
    // A new device is placed at its own index: three adds give 0, 1, 2.
    EXPECT_EQ(Placements(m), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(Names(m), (QStringList{"Ryn2Device1", "Ryn2Device2", "Ryn2Device3"}));
    // Taking out the middle device closes the gap: the last one held placement 2 and now answers
    // 1, so the list reads 0, 1 and not 0, 2.
    m.RemoveDevice(1);
    EXPECT_EQ(Placements(m), (std::vector<int32_t>{0, 1}));
    m.AddDevice();
    EXPECT_EQ(Placements(m), (std::vector<int32_t>{0, 1, 2}));
    // The name comes from the position the device was added at, 2 + 1, not from a count of all
    // adds, which would give Ryn2Device4 here.
    EXPECT_EQ(m.GetDeviceName(2), "Ryn2Device3");
    // One mask entry per device, and a device just added is not selected.
    EXPECT_EQ(m.Mask(), (std::vector<bool>{false, false, false}));
    // 15 is the highest placement accepted. 16 is refused without clamping, so the device keeps
    // the 0 it had; the next call stores 15.
    m.SetDevicePlacement(0, 16);
    EXPECT_EQ(m.GetDevicePlacement(0), 0);
    m.SetDevicePlacement(0, 15);
    EXPECT_EQ(m.GetDevicePlacement(0), 15);
    // Three devices have indexes 0 to 2. Beyond them a placement reads as -1 and an item as null,
    // so callers must test the answer rather than expect an exception.
    EXPECT_EQ(m.GetDevicePlacement(3), -1);
    ASSERT_NE(m.GetItem(2), nullptr);
    EXPECT_EQ(m.GetItem(3), nullptr);
    EXPECT_EQ(m.GetItem(-1), nullptr);
  }
  const QString logs = testfiles::ReadLogs(dir.path());
  // The degree sign takes two bytes in UTF-8. Read as Latin-1 it would become two characters and
  // the record would not be found.
  for (const char *record : {"[Adding Ryn2device n°0]", "[Deleting Ryn2Device n°1]", "[Getting Ryn2Device n°3]"})
    EXPECT_TRUE(logs.contains(QString::fromUtf8(record))) << record;
}

// Writes one cell of each kind and then reads all eight combinations of device, output and side,
// so a setter or getter that mixes up its indexes shows as a wrong cell.
TEST(Ryn2MultiDriver, BlackLevelsAndCurves) {
  TRyn2MultiDriver m;
  m.AddDevice();
  m.AddDevice();
  m.SetDeviceBlackGLevel(1, 1, 0, 77);
  m.SetDeviceBlackSize(1, 0, 1, 5);
  for (int d = 0; d < 2; ++d)
    for (int o = 0; o < 2; ++o)
      for (int s = 0; s < 2; ++s) {
        // The level was written with side 0 and is expected on both sides of device 1, output 1:
        // black levels do not depend on the side.
        EXPECT_EQ(m.GetDeviceBlackGLevel(d, o, s), d == 1 && o == 1 ? 77 : 0) << d << o << s;
        EXPECT_EQ(m.GetDeviceBlackRLevel(d, o, s) + m.GetDeviceBlackBLevel(d, o, s), 0);
        // Sizes do depend on the side: the 5 written to device 1, output 0, side 1 must not show
        // on side 0.
        EXPECT_EQ(m.GetDeviceBlackSize(d, o, s), d == 1 && o == 0 && s == 1 ? 5 : 0) << d << o << s;
      }
  // Device 2 does not exist, and its level reads as 0.
  EXPECT_EQ(m.GetDeviceBlackGLevel(2, 1, 0), 0);
  // Puts a point straight into curve 2 of device 0, so that the rows below can tell a stored point
  // from a default one.
  m.GetItem(0)->SEBCurves[2][1] = TPoint(40, 41);
  // An unknown device (-1 or 5), an unknown curve (4) or control value 2 gets a default point:
  // (128, 232) for control value 1 and (26, 129) for the other control values asked here. Only the
  // row {0, 2, 1} reaches the stored (40, 41).
  const struct {
    int32_t device, curve, cv;
    TPoint point;
  } rows[] = {{-1, 0, 1, TPoint(128, 232)}, {0, 2, 1, TPoint(40, 41)}, {0, 4, 1, TPoint(128, 232)},
              {0, 2, 2, TPoint(26, 129)},   {5, 2, 0, TPoint(26, 129)}};
  for (const auto &r : rows)
    EXPECT_EQ(m.GetDeviceSoftEdgeCurveCV(r.device, r.curve, r.cv), r.point) << r.device << r.curve << r.cv;
  EXPECT_EQ(m.GetMaxSEBCurveCV(), 2);
  EXPECT_EQ(m.BackgroundColor().Red + m.BackgroundColor().Green + m.BackgroundColor().Blue, 0);
}

// A file of another shape leaves the list as it was.
TEST(Ryn2MultiDriver, AFileOfAnotherShapeChangesNothing) {
  // Selects the second device before the bad loads, so that a load which clears the mask and then
  // fails is caught as well as one that touches the names.
  TRyn2MultiDriver m;
  ASSERT_TRUE(m.LoadFromFile(Fixture("ryn2/devices.xml")));
  m.FilterDeviceByIndex(1);
  for (const char *name : {"kaleon/foreign_root.xml", "kaleon/empty_root.xml", "kaleon/truncated.xml"}) {
    EXPECT_FALSE(m.LoadFromFile(Fixture(name))) << name;
    EXPECT_EQ(Names(m), (QStringList{"Stage left", "Ryn2Device2"})) << name;
    EXPECT_EQ(m.Mask(), (std::vector<bool>{false, true})) << name;
  }
  // A load that goes ahead empties the mask.
  ASSERT_TRUE(m.LoadFromFile(Fixture("ryn2/devices.xml")));
  // The mask was {false, true} after the failed loads. A successful load of the same file gives
  // two fresh entries, both false, so a selection has to be made again after loading.
  EXPECT_EQ(m.Mask(), (std::vector<bool>{false, false}));
}

// Counts the size changes the multi driver notices on its devices. The override does not call the
// base method, so the usual reaction to a new size does not run in these tests.
class TSizeWatchingMultiDriver : public TRyn2MultiDriver {
public:
  int sizeChanges = 0;

protected:
  void OnScreenSizeChange(TDeviceDriver *) override { ++sizeChanges; }
};

// One device connected to one switcher and brought to the ready state; tests then change its
// variables through Report or directly with SetVar.
class Ryn2ReadyScreen : public ::testing::Test {
protected:
  // The event handler is set last: whatever the opening and the first query raise is not counted,
  // and each test starts with events at 0.
  void SetUp() override {
    m.AddDevice();
    Attach(*m.GetItem(0)->Driver(), *peer);
    ReachReady(*m.GetItem(0)->Driver(), *peer, clock);
    m.OnMultiDriverEvent = [this](void *) { ++events; };
  }
  // Sends a reply line the driver did not ask for and waits until the driver has stored it. Value
  // must differ from what the driver holds, or the wait ends before the line is read and a count
  // checked next may be too low.
  void Report(int32_t VarNumber, const TIndexList &Indexes, int32_t Value) {
    peer->SendToClient(peer->ReplyLine(VarNumber, Indexes, Value));
    ASSERT_TRUE(ProcessEventsUntil([&] { return m.GetItem(0)->Driver()->GetVar(VarNumber, Indexes) == Value; }));
  }
  // The reference belongs to device 0 and is fetched anew on each call, so it is good only while
  // that device is in the list.
  TRyn2Driver &d() { return *m.GetItem(0)->Driver(); }

  platform::ManualClock clock;
  // Declared before the multi driver and therefore destroyed after it, so the driver's connection
  // closes while the switcher still exists.
  std::unique_ptr<peers::CommonSwitcherPeer> peer =
      std::make_unique<peers::CommonSwitcherPeer>(Ryn2VariableTable, Ryn2VariableCount, Ryn2CodeG);
  TSizeWatchingMultiDriver m;
  int events = 0;
};

TEST_F(Ryn2ReadyScreen, WatchedVariablesRaiseTheEventAndTheScreenSizeResizes) {
  // The lock status raises the event once. The screen width and the covering size each call
  // OnScreenSizeChange instead, which makes two, and the T-bar does neither, so events is still 1
  // after all four reports.
  Report(rv::REFLOCKSTATUS, {0}, 1);
  EXPECT_EQ(events, 1);
  Report(rv::OSCREEN_UTIL_H, {}, 1024);
  Report(rv::SOFTEDGE_COVERING_SIZE, {}, 64);
  Report(rv::TBAR, {}, 300);
  EXPECT_EQ(events, 1);
  EXPECT_EQ(m.sizeChanges, 2);
}

// The mode tables answer the layers whatever the ready models hold; frames and inputs follow the models.
TEST_F(Ryn2ReadyScreen, Capacities) {
  // The calls run while the array is built, so the rows all describe the same state of the device.
  // A sync matrix, for instance, has two live layers in all but one per display.
  const struct {
    const char *what;
    int32_t got, expected;
  } rows[] = {
      {"inputs", m.GetMaxVideoInputs(), 8},
      {"audio inputs", m.GetMaxAudioInputs(), 8},
      {"frames mixer", m.GetMaxFrames(asmMixer), 8},
      {"frames SEB", m.GetMaxFrames(asmSEB), 4},
      {"frames sync matrix", m.GetMaxFrames(asmSyncMatrix), 0},
      {"logos SEB", m.GetMaxLogos(asmSEB), 8},
      {"logos matrix", m.GetMaxLogos(asmMatrix), 0},
      {"live sync matrix", m.GetMaxLayers(asmSyncMatrix, astLive), 2},
      {"live per display", m.GetMaxDisplayLayers(asmSyncMatrix, 1, astLive), 1},
      {"frame sync matrix", m.GetMaxLayers(asmSyncMatrix, astFrame), 0},
      {"black mixer", m.GetMaxLayers(asmMixer, astBlack), 4},
      {"logo tessarine", m.GetMaxLayers(asmTessarine, astLogo), 2},
      {"PIPs SEB", m.GetMaxPIPs(asmSEB), 4},
      {"display PIPs matrix", m.GetMaxDisplayPIPs(asmMatrix, 0), 0},
      {"scalers sync matrix", m.GetMaxScalers(asmSyncMatrix), 2},
      {"frame masks SEB", m.GetMaxFrameMasks(asmSEB), 1},
      {"frame masks matrix", m.GetMaxFrameMasks(asmMatrix), 0},
      {"GPIOs", m.GetMaxGPIOs(), 4},
  };
  // EXPECT and not ASSERT: a wrong row is named by its label and the remaining rows are still
  // compared.
  for (const auto &r : rows)
    EXPECT_EQ(r.got, r.expected) << r.what;
}

TEST_F(Ryn2ReadyScreen, StoredPicturesAndVersions) {
  EXPECT_FALSE(m.GetFrameMaskValid(2));
  // One variable holds nine flags. 255 sets bits 0 to 7, so frame 8 is valid and frame mask 1 is
  // not; 256 sets bit 8 alone, which turns both answers round. Frame 9 is refused although bit 8
  // exists, because that bit belongs to the mask.
  d().SetVar(rv::PFRAMES_VALID, {}, 255);
  EXPECT_FALSE(m.GetFrameMaskValid(1));
  EXPECT_TRUE(m.GetFrameValid(8));
  EXPECT_FALSE(m.GetFrameValid(9));
  d().SetVar(rv::PFRAMES_VALID, {}, 256);
  EXPECT_TRUE(m.GetFrameMaskValid(1));
  EXPECT_FALSE(m.GetFrameValid(1));

  // The expected protocol version everywhere: only the firmware decides.
  d().SetVar(rv::VERV, {0}, 15);
  d().SetVar(rv::VERV, {1}, 99);
  const struct {
    int32_t major, minor;
    bool listed;
  } rows[] = {{5, 30, false}, {5, 29, true}, {4, 99, true}, {6, 0, false}, {128 + 5, 30, false}};
  for (const auto &r : rows) {
    // The major number sits in the high byte: 5.30 is 5 * 256 + 30 = 1310 and passes, 5.29 is 1309
    // and is listed. 4.99 gives 1123, so its larger minor number does not help.
    d().SetVar(rv::VERUPD, {}, uint16_t(r.major * 256 + r.minor));
    EXPECT_EQ(m.CheckDevicesVersion(false, "x").contains("Polvaryn2 - 127.0.0.1"), r.listed) << r.major << "." << r.minor;
  }
  // The last firmware tried above, 133.30, was accepted. With 14 instead of 15 in cell 0 the same
  // device is listed, so the protocol version is enough by itself.
  d().SetVar(rv::VERV, {0}, 14);
  EXPECT_TRUE(m.CheckDevicesVersion(false, "x").contains("Polvaryn2 - 127.0.0.1"));
}

// Predicates on the source a live layer shows: input 3 (switcher input 4) on the DVI plug.
TEST_F(Ryn2ReadyScreen, SourcePredicates) {
  // Sources and inputs are stored one higher than they are counted here: 6 is show source 5, and
  // input number 4 is index 3 in the plug and signal variables below.
  d().SetVar(rv::PE_SOURCENUM, {0, 1}, 6); // show source 5
  d().SetVar(rv::PE_INPUTNUM, {0, 1}, 4);
  d().SetVar(rv::P_PLUGNUM, {0, 3}, aipDVI);
  d().SetVar(rv::IN_TYPE, {3, 1}, aistVideo_DVID_RGB);
  d().SetVar(rv::SIG_DETECTED_FORMAT, {3, 1}, 3);
  d().SetVar(rv::SIG_SCANTYPE, {3, 1}, 1);
  d().SetVar(rv::SIG_FREQ_FIELD, {3, 1}, 5994);
  // Each cell of the list carries eight formats, so cell 2 with bit 2 set is format 2 * 8 + 2 =
  // 18. That makes XGA valid, while SVGA and WXGA2 are not.
  d().SetVar(rv::SIG_FORMAT_LIST, {3, 1, 2}, 0x04); // format 18, "1024x768"
  EXPECT_TRUE(m.CheckDevicesSourceIsVideo(false, 5));
  EXPECT_FALSE(m.CheckDevicesSourceIsComposite(false, 5));
  EXPECT_TRUE(m.CheckDevicesSourceIsNTSC(false, 5));
  EXPECT_TRUE(m.CheckDevicesSourceIsSDTV(false, 5));
  EXPECT_FALSE(m.CheckDevicesSourceIsAnalogic(false, 5));
  // Field frequencies are in hundredths of a hertz: 5994 is 59.94 Hz, which counts as 60 and not
  // as 50.
  EXPECT_TRUE(m.CheckDevicesSourceIsInterlaced60(false, 5));
  EXPECT_FALSE(m.CheckDevicesSourceIsInterlaced50(false, 5));
  EXPECT_FALSE(m.CheckDevicesSourceIsMultiFormat(false, 5));
  EXPECT_TRUE(m.CheckDevicesSourceFormatValid(false, 5, aifComputer_XGA));
  EXPECT_FALSE(m.CheckDevicesSourceFormatValid(false, 5, aifComputer_SVGA));
  EXPECT_FALSE(m.CheckDevicesSourceFormatValid(false, 5, aifComputer_WXGA2));
  // A device without the source passes the format check and answers no source predicate.
  EXPECT_TRUE(m.CheckDevicesSourceFormatValid(false, 6, aifComputer_SVGA));
  EXPECT_FALSE(m.CheckDevicesSourceIsVideo(false, 6));
  EXPECT_TRUE(m.CheckDevicesAllConcernedBySource(false, 5));
  EXPECT_FALSE(m.CheckDevicesAllConcernedBySource(false, 6));
  // Cell 0, bit 0 adds format 0 to format 18. Two formats in the list make the source
  // multi-format, which it was not with one.
  d().SetVar(rv::SIG_FORMAT_LIST, {3, 1, 0}, 0x01);
  EXPECT_TRUE(m.CheckDevicesSourceIsMultiFormat(false, 5));
  // Filtered with nothing selected: no first device.
  m.FilterDeviceAll();
  // A first argument of true limits a call to the selected devices, and FilterDeviceAll leaves
  // none selected. The predicate then has nothing to look at and answers false, while the format
  // check finds no device that objects and answers true.
  EXPECT_FALSE(m.CheckDevicesSourceIsVideo(true, 5));
  EXPECT_TRUE(m.CheckDevicesSourceFormatValid(true, 5, aifComputer_SVGA));
}

// Changes one variable at a time and asks before and after, so each answer is tied to the variable
// that turns it.
TEST_F(Ryn2ReadyScreen, DevicePredicates) {
  EXPECT_TRUE(m.CheckDevicesTakeAvailable(false) == false);
  d().SetVar(rv::TAKEAVA, {}, 1);
  EXPECT_TRUE(m.CheckDevicesTakeAvailable(false));
  EXPECT_TRUE(m.CheckDevicesTBarAvailable(false));
  // The take is still available here; the take type alone takes the T-bar away.
  d().SetVar(rv::TAKE_TYPE, {}, 2);
  EXPECT_FALSE(m.CheckDevicesTBarAvailable(false));
  EXPECT_FALSE(m.CheckDevicesTBarRunning(false));
  d().SetVar(rv::TBAR_STATUS, {}, 3);
  EXPECT_TRUE(m.CheckDevicesTBarRunning(false));
  EXPECT_FALSE(m.CheckDevicesAudioOption(false));
  // 4 in the first option cell gives the audio option and leaves the video output option off.
  d().SetVar(rv::OPT, {0}, 4);
  EXPECT_TRUE(m.CheckDevicesAudioOption(false));
  EXPECT_FALSE(m.CheckDevicesVideoOutOption(false));
  EXPECT_TRUE(m.CheckDevicesSwitcherModeSupported(false, asmSEB));
  EXPECT_FALSE(m.CheckDevicesSwitcherModeSupported(false, asmMatrix));
  EXPECT_FALSE(m.CheckDevicesInputsAutoSetting(false));
  d().SetVar(rv::COPKIND, {}, 2);
  EXPECT_TRUE(m.CheckDevicesInputsAutoSetting(false));
  // Filtered with nothing selected: "every" holds, "some" does not.
  m.FilterDeviceAll();
  EXPECT_TRUE(m.CheckDevicesTBarAvailable(true));
  EXPECT_FALSE(m.CheckDevicesAudioOption(true));
  // The same mode was refused above when the device was asked; with no device selected there is
  // none to refuse it.
  EXPECT_TRUE(m.CheckDevicesSwitcherModeSupported(true, asmMatrix));
}

// A ready switcher whose model has an all-zero row, on a description that accepts every model.
TEST(Ryn2Capacities, ZeroRowsOfReadyModels) {
  // Both the array and the description are static, so they outlive the multi drivers built on
  // them, whatever those keep of them.
  static const bool kAll[] = {true, true, true};
  static const TFamilySpec accepting = [] {
    TFamilySpec s = Ryn2Spec;
    s.Supported = kAll;
    return s;
  }();
  for (uint8_t code : {Ryn2CodeH, uint8_t(70), Ryn2CodeG}) {
    platform::ManualClock clock;
    peers::CommonSwitcherPeer peer(Ryn2VariableTable, Ryn2VariableCount, code);
    TDeviceListMultiDriver m(accepting);
    // Before a device is added the family's own capacities answer. Once a ready switcher reports
    // its model, that model's row decides, and a row of zeros gives 0 rather than falling back to
    // the 8 and 4 seen here.
    EXPECT_EQ(m.GetMaxVideoInputs(), 8);
    EXPECT_EQ(m.GetMaxFrames(asmSEB), 4);
    m.AddDevice();
    Attach(*m.GetItem(0)->Driver(), peer);
    ReachReady(*m.GetItem(0)->Driver(), peer, clock);
    const bool g = code == Ryn2CodeG;
    EXPECT_EQ(m.GetMaxVideoInputs(), g ? 8 : 0) << int(code);
    EXPECT_EQ(m.GetMaxFrames(asmSEB), g ? 4 : 0) << int(code);
    // A model without capacities also refuses the mixer mode, although the description accepts the
    // model.
    EXPECT_EQ(m.CheckDevicesSwitcherModeSupported(false, asmMixer), g) << int(code);
  }
}

// Start-up's registration: screen type 0, plain and with a log unit.
TEST(Ryn2MultiDriver, Registration) {
  // A factory of its own, so the registration does not reach the one the rest of the program
  // shares.
  TMultiDriverFactory factory;
  RegisterFamilyDrivers(factory);
  std::unique_ptr<TFamilyMultiDriver> plain = factory.Create(Ryn2ScreenType);
  // The factory hands out the base type; the cast proves that the Ryn2 class was built and gives
  // access to its logger.
  auto *ryn2 = dynamic_cast<TRyn2MultiDriver *>(plain.get());
  ASSERT_NE(ryn2, nullptr);
  EXPECT_EQ(ryn2->Logger(), nullptr);
  QTemporaryDir dir;
  TLogCommander log(true, dir.path(), int64_t(1) << 30, 1 << 20, 3600000);
  std::unique_ptr<TFamilyMultiDriver> logged = factory.Create(Ryn2ScreenType, "Main", &log);
  ASSERT_NE(dynamic_cast<TRyn2MultiDriver *>(logged.get()), nullptr);
  // The static cast is sound because the dynamic cast just before it was asserted. The name passed
  // to Create ends up in the log source, after the family's prefix.
  EXPECT_EQ(static_cast<TRyn2MultiDriver *>(logged.get())->Logger()->Source(), "Ryn2Multidriver_Main");
}

// Answers of arguments alone.
TEST(Ryn2Capacities, ArgumentChecks) {
  // The list stays empty until the rows are compared, so the answers can only come from the
  // arguments. The limits appear as pairs on either side: input 7 and 8, reference 14 and 15.
  TRyn2MultiDriver m;
  const struct {
    const char *what;
    bool got, expected;
  } rows[] = {
      {"clone sync matrix mirror HV", m.CheckDevicesCloneValid(false, asmSyncMatrix, astLive, aecmMirrorHV), false},
      {"clone sync matrix mirror V", m.CheckDevicesCloneValid(false, asmSyncMatrix, astFrame, aecmMirrorV), true},
      {"clone mixer", m.CheckDevicesCloneValid(false, asmMixer, astLive, aecmNone), false},
      {"recording matrix", m.CheckDevicesRecordingModeValid(false, asmMatrix, armCurrentOut1), false},
      {"recording SEB 1V", m.CheckDevicesRecordingModeValid(false, asmSEB, armCurrentOut1NextOut1V), false},
      {"recording mixer 1V", m.CheckDevicesRecordingModeValid(false, asmMixer, armCurrentOut1NextOut1V), true},
      {"recording sync outs V", m.CheckDevicesRecordingModeValid(false, asmSyncMatrix, armNextOutsV), true},
      {"recording sync 1H", m.CheckDevicesRecordingModeValid(false, asmSyncMatrix, armCurrentOut1NextOut1H), false},
      {"fade on frame", m.CheckDevicesTransitionEffectValid(false, astFrame, aeteFade), true},
      {"slide on frame", m.CheckDevicesTransitionEffectValid(false, astFrame, aeteSlide), false},
      {"slide on logo", m.CheckDevicesTransitionEffectValid(false, astLogo, aeteSlide), true},
      {"wipe on live", m.CheckDevicesTransitionEffectValid(false, astLive, aeteWipe), false},
      {"slide up", m.CheckDevicesTransitionOutDirectionValid(false, astLive, aeteSlide, aetdUp), true},
      {"slide none", m.CheckDevicesTransitionInDirectionValid(false, astLive, aeteSlide, aetdNone), false},
      {"fade none", m.CheckDevicesTransitionInDirectionValid(false, astLive, aeteFade, aetdNone), true},
      {"reference 14", m.CheckDevicesReferenceValid(false, 14), true},
      {"reference 15", m.CheckDevicesReferenceValid(false, 15), false},
      {"input 7", m.CheckDevicesInputValid(false, 7), true},
      {"input 8", m.CheckDevicesInputValid(false, 8), false},
      {"dual head input 2", m.CheckDevicesInputDualHeadLinkValid(false, 2, 3), true},
      {"dual head input 1", m.CheckDevicesInputDualHeadValid(false, 1), false},
      {"EDID input 3 DVI", m.CheckDevicesInputPlugEDID(false, 3, aipDVI), true},
      {"EDID input 4 DVI", m.CheckDevicesInputPlugEDID(false, 4, aipDVI), false},
      {"keyable SEB dual head", m.CheckDevicesSourceIsKeyable(false, asmSEB, 0, true), false},
      {"keying sync matrix", m.CheckDevicesKeyingValid(false, asmSyncMatrix), false},
      {"dual head SEB", m.CheckDevicesDualHeadValid(false, asmSEB), true},
      {"extended with no device", m.CheckDevicesExtendedValid(false, asmMixer), false},
      {"capture logo SEB", m.CheckDevicesCaptureLogoValid(false, asmSEB), false},
      {"capture frame SEB", m.CheckDevicesCaptureFrameValid(false, asmSEB), true},
      {"border 4", m.CheckDevicesBorderValid(false, aebtSmoothEdge), true},
      {"aux input 1", m.CheckDevicesAudioAuxInputValid(false, 1), false},
      {"flip", m.CheckDevicesFlipValid(false, astLive), false},
  };
  for (const auto &r : rows)
    EXPECT_EQ(r.got, r.expected) << r.what;
  // The extended check is the exception that needs devices: it is false with an empty list and
  // true with two.
  m.AddDevice();
  m.AddDevice();
  EXPECT_TRUE(m.CheckDevicesExtendedValid(false, asmMixer));
}

} // namespace
