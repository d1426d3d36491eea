// The Ryn2 writers and getters against two switchers on 127.0.0.1: the initial state, the frames of the
// setters, the status texts, the range errors, the optimiser and the screen size that follows the
// switcher's.
#include "drivers/ryn2/Ryn2MultiDriver.h"

#include "drivers/ryn2/Ryn2VariableTable.h"
#include "links/IntegerList.h"
#include "links/LogCommander.h"
#include "model/VEKTypes.h"
#include "tests/drivers/DriverTestSupport.h"
#include "tests/support/TestFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <memory>

using namespace drivertest;

namespace {

// Unlike the helper of the same name in the multi-driver tests, this one already points into the
// ryn2 directory.
QString Fixture(const char *Name) { return QStringLiteral(VEK36_FIXTURES "/ryn2/") + QLatin1String(Name); }

// The frame a switcher receives for a write: the indexes, the value, the request mnemonic.
QByteArray Frame(int32_t Var, const TIndexList &Indexes, int32_t Value) {
  // Builds the text the way the driver sends it: each index followed by a comma, then the value,
  // then the mnemonic with nothing between. Indexes {3, 1} and value 640 give "3,1,640" and the
  // request of the variable.
  QByteArray text;
  for (int32_t i : Indexes)
    text += QByteArray::number(i) + ',';
  return text + QByteArray::number(Value) + Ryn2VariableTable[Var].Request;
}

TElementInfo Entry(int32_t Id, const char *Tag, int32_t Source) { return TElementInfo{Id, QString::fromLatin1(Tag), Source, 1}; }

} // namespace

// Two switchers of a device file on 127.0.0.1, echoing, take available, ready; layer tables free.
class Ryn2Switchers : public ::testing::Test {
protected:
  static constexpr int N = 2;

  // Before the switchers report their values.
  virtual void Prepare(int, peers::CommonSwitcherPeer &) {}

  // The order matters. The switchers come first because the device file needs their ports, and
  // Prepare fills them before a driver connects, so the first full query already reads the
  // prepared values.
  void SetUp() override {
    std::vector<uint16_t> ports;
    for (int i = 0; i < N; ++i) {
      peers[size_t(i)] = std::make_unique<peers::CommonSwitcherPeer>(Ryn2VariableTable, Ryn2VariableCount, Ryn2CodeG);
      peers[size_t(i)]->SetValue(rv::TAKEAVA, {}, 1);
      Prepare(i, *peers[size_t(i)]);
      ports.push_back(peers[size_t(i)]->TcpPort());
    }
    const QByteArray xml = LoopbackDeviceFile(ports);
    const QString path = dir.filePath("Devices.xml");
    QFile f(path);
    // Comparing the written size catches a short write, and closing the file flushes it before the
    // multi driver opens it by path.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(xml) == xml.size());
    f.close();
    m = std::make_unique<TRyn2MultiDriver>(QStringLiteral("Wall"), log.get());
    ASSERT_TRUE(m->LoadFromFile(path));
    // The longest interval keeps the drivers' own timers from firing during a test and putting
    // extra frames between the expected ones.
    for (int i = 0; i < N; ++i)
      Driver(i).Timer().SetInterval(INT_MAX);
    m->SetActivated(true);
    for (int i = 0; i < N; ++i) {
      ASSERT_TRUE(AcknowledgeOpening(Driver(i), Peer(i), clock)) << i;
      FinishFullQuery(Driver(i), clock);
      // Drops the frames of the opening, so the first comparison sees only what the test caused,
      // and empties the layer tables.
      Peer(i).ClearFrames();
      Device(i).Reset();
    }
    m->SetDevicesVarFilter(false, false, false);
  }
  void TearDown() override {
    // The multi driver goes while the switchers still exist. The passes through the event loop
    // then deliver what closing the connections has queued, before the switchers are destroyed
    // with the fixture.
    m.reset();
    for (int i = 0; i < 3; ++i)
      QCoreApplication::processEvents();
  }

  TRyn2Driver &Driver(int i) { return *m->GetItem(i)->Driver(); }
  TRyn2Device &Device(int i) { return *m->GetItem(i); }
  peers::CommonSwitcherPeer &Peer(int i) { return *peers[size_t(i)]; }

  // The frames each switcher got up to now: a write of a fresh capture time follows, and all before
  // its frame is what the switcher received.
  std::array<QList<QByteArray>, N> Received() {
    // Runs from 1 to 100 and starts again at 1, so it differs from the value sent last. A repeated
    // value could be left out as already held, and the wait below would then never see it.
    fSentinel = fSentinel % 100 + 1;
    // The first argument is false, so the write reaches both switchers whatever devices a test has
    // selected.
    m->SetDevicesCaptureTime(false, fSentinel);
    const QByteArray sentinel = Frame(rv::PCAPTURE_CAPTURE_TIME, {}, fSentinel);
    std::array<QList<QByteArray>, N> frames;
    for (int i = 0; i < N; ++i) {
      EXPECT_TRUE(ProcessEventsUntil([&] { return Peer(i).FrameTexts().contains(sentinel); })) << i;
      frames[size_t(i)] = Peer(i).FrameTexts();
      // The caller gets only its own frames, and clearing the switcher makes the next call start
      // from nothing.
      frames[size_t(i)].removeAll(sentinel);
      Peer(i).ClearFrames();
    }
    // Also waits until each driver has its writes acknowledged. Without this the next write could
    // be compared with a value that is still on its way.
    for (int i = 0; i < N; ++i)
      EXPECT_TRUE(ProcessEventsUntil([&] { return !Driver(i).CheckCommandHistory(); })) << i;
    return frames;
  }
  // A value the switcher reports, as it would on its own.
  void Report(int i, int32_t Var, const TIndexList &Indexes, uint16_t Value) {
    // Sets the switcher's own value before sending the line, so a later query would read the same.
    // As the wait ends as soon as the driver holds Value, a value it already holds does not wait
    // for the line.
    Peer(i).SetValue(Var, Indexes, Value);
    Peer(i).SendToClient(Peer(i).ReplyLine(Var, Indexes, Value));
    ASSERT_TRUE(ProcessEventsUntil([&] { return Driver(i).GetVar(Var, Indexes) == Value; }));
  }
  QString Logs() {
    // The multi driver is destroyed before the log it points to, and both before the files are
    // read. No test may use m afterwards; the reset in TearDown then finds it null and does
    // nothing.
    m.reset();
    log.reset();
    return testfiles::ReadLogs(dir.path());
  }

  // Declared first and so destroyed last, after the log that writes into the directory.
  QTemporaryDir dir;
  std::unique_ptr<TLogCommander> log =
      std::make_unique<TLogCommander>(true, dir.path(), int64_t(1) << 30, 1 << 20, 3600000);
  platform::ManualClock clock;
  std::array<std::unique_ptr<peers::CommonSwitcherPeer>, N> peers;
  std::unique_ptr<TRyn2MultiDriver> m;
  int fSentinel = 0;
};

// ---- the initial state

// Switcher 0 holds another value in every cell the initial state writes; switcher 1 the defaults.
class Ryn2InitialState : public Ryn2Switchers {
protected:
  // One line of the fixture in two forms: the variable, indexes and value used to prepare a
  // switcher, and the untouched frame text used for the comparison.
  struct TWrite {
    int32_t var;
    TIndexList indexes;
    int32_t value;
    QByteArray frame;
  };
  // Each line holds a variable name and a frame. A frame such as "1,7,0oD" splits at its commas
  // into indexes 1 and 7, and the digits at the front of the last piece, "0", are the value. Blank
  // lines and lines starting with # are skipped.
  static std::vector<TWrite> Writes() {
    std::vector<TWrite> writes;
    QFile f(Fixture("initial_state.txt"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    // This switcher is never connected; it only turns the names in the file into variable numbers.
    const peers::CommonSwitcherPeer names(Ryn2VariableTable, Ryn2VariableCount, Ryn2CodeG);
    for (const QByteArray &raw : f.readAll().split('\n')) {
      const QByteArray line = raw.trimmed();
      if (line.isEmpty() || line.startsWith('#'))
        continue;
      const QList<QByteArray> parts = line.split(' ');
      TWrite w{names.Number(parts[0].constData()), {}, 0, parts[1]};
      QList<QByteArray> fields = parts[1].split(',');
      QByteArray last = fields.takeLast();
      for (const QByteArray &i : fields)
        w.indexes.push_back(i.toInt());
      // The value and the mnemonic are not separated, so the digits are counted up to the first
      // other character. The cast to uchar keeps a negative char away from isdigit, which does not
      // accept one.
      qsizetype digits = 0;
      while (digits < last.size() && std::isdigit(uchar(last[digits])))
        ++digits;
      w.value = last.left(digits).toInt();
      writes.push_back(w);
    }
    return writes;
  }
  void Prepare(int i, peers::CommonSwitcherPeer &p) override {
    // Gives every cell a value other than the one to be written: 1 where 0 is written, 0 where 1
    // is written, and 1 for the rest, so 150 is met by a 1. No write can then be dropped as
    // already held, and switcher 0 shows the full sequence.
    if (i == 0)
      for (const TWrite &w : Writes())
        p.SetValue(w.var, w.indexes, uint16_t(w.value == 0 ? 1 : w.value == 1 ? 0 : 1));
  }
};

TEST_F(Ryn2InitialState, WritesInOrderCountsTheScreenAndResets) {
  QList<QByteArray> all;
  for (const TWrite &w : Writes())
    all << w.frame;
  // Guards against a fixture that was cut short or not found, since an empty list would prepare
  // nothing.
  ASSERT_EQ(all.size(), 53);
  // Gives the devices states the initial state has to treat differently: a valid placement to
  // keep, a missing one to replace, and a T-bar start, a reference flag and a wait to clear.
  m->SetDevicePlacement(0, 2);
  Device(1).SetPlacement(-1);
  Device(0).SetTBarStartPosition(1000);
  Device(1).SetInputRefSync(3, true);
  m->SetDevicesWaiting(false, dwTakeStarted);
  m->SetDevicesInitialState(false);
  const auto frames = Received();
  // The lists are compared element by element, so the order of the 53 writes counts as well as
  // their content.
  EXPECT_EQ(frames[0], all);
  // Switcher 1 already holds the other values, so only the eight that differ from its defaults are
  // sent. The last, "2sC", is the number of switchers in the screen.
  EXPECT_EQ(frames[1], (QList<QByteArray>{"1yA", "0YL", "2tm", "1NP", "1LM", "150NL", "850NH", "2sC"}));
  // Placement 2 is kept, while the -1 of device 1 has become its index, 1.
  EXPECT_EQ(m->GetDevicePlacement(0), 2);
  EXPECT_EQ(m->GetDevicePlacement(1), 1);
  EXPECT_FALSE(m->CheckDevicesWaiting(false));
  EXPECT_EQ(Device(0).TBarStartPosition(), 0);
  EXPECT_EQ(Device(1).GetRefInSyncValue(), 0);
}

// ---- frames of the writers

class Ryn2Writers : public Ryn2Switchers {
protected:
  // These values are chosen to differ from what the tests write, because a write of a held value
  // may send nothing. Layers 2 and 5 of the next preset have opening transition 2, so a forced cut
  // has something to set to 0, and layer 3 has a border style, colour and shadow position unlike
  // those in the border cases. The switcher mode is the exception: it already equals the mode that
  // is set later.
  void Prepare(int, peers::CommonSwitcherPeer &p) override {
    p.SetValue(rv::SWITCHER_MODE, {}, 2);
    for (int32_t layer : {2, 5})
      p.SetValue(rv::PE_OPENING_TRANSITION, {1, layer}, 2);
    p.SetValue(rv::P_LINKED_INPUT, {1}, 3);
    p.SetValue(rv::PE_BORDER_STYLE, {1, 3}, 1);
    p.SetValue(rv::PE_BORDER_COLOR, {1, 3}, 5);
    p.SetValue(rv::PE_BORDER_SHADOW_POS, {1, 3}, 3);
  }
  // Show source 5 (device source 6) on live layer 1 of device preset 0 at switcher input 4 (input 3),
  // on the DVI plug, and in the current bank's live entry 3.
  void ShowSource(int i) {
    // Only the driver's copy of the values and the device's layer table change; no frame is sent
    // and the switcher knows nothing of it. The last argument is a slot counted from 0, so slot 2
    // is entry 3.
    Driver(i).SetVar(rv::PE_SOURCENUM, {0, 1}, 6);
    Driver(i).SetVar(rv::PE_INPUTNUM, {0, 1}, 4);
    Driver(i).SetVar(rv::P_PLUGNUM, {0, 3}, aipDVI);
    Device(i).SetLayerElementInfo(0, astLive, Entry(11, "s5", 6), 2);
  }
};

TEST_F(Ryn2Writers, SwitcherModeIsSentAgainAndTheWaitEndsWithTheSwitch) {
  // The switchers were prepared with mode 2, and "2CM" still goes out: this write is not dropped
  // as already held.
  m->SetDevicesSwitcherMode(false, asmSEB);
  // Read before the event loop runs, so no answer can have arrived yet and the wait must still be
  // on.
  EXPECT_TRUE(m->CheckDevicesWaiting(false));
  EXPECT_TRUE(ProcessEventsUntil([&] { return !m->CheckDevicesWaiting(false); }));
  const auto frames = Received();
  for (int i = 0; i < N; ++i)
    EXPECT_EQ(frames[size_t(i)], (QList<QByteArray>{"2CM"})) << i;
}

TEST_F(Ryn2Writers, Frames) {
  // A setup, which may be empty, brings the switchers into a state; the action is the call under
  // test, and each switcher has its own expected list because they need not get the same frames.
  struct Case {
    const char *what;
    std::function<void()> setup, action;
    QList<QByteArray> device0, device1;
  };
  // The cases share the switchers and run in order, so some build on the one before. The
  // synchronisation value keeps one bit per input: input 0 gives 1, input 3 adds 8 to make 9, and
  // taking input 0 out leaves 8. Layer positions go out with 32768 added, so -100 becomes 32668
  // and 200 becomes 32968, while mask positions go out as 65535 minus the value.
  const std::vector<Case> cases = {
      {"position on next layer 2", {}, [&] { m->SetDevicesPresetLayerPosition(false, aptNext, 2, TPoint(-100, 200)); },
       {"1,2,32668pH", "1,2,32968pV"}, {"1,2,32668pH", "1,2,32968pV"}},
      {"mask position", {}, [&] { m->SetDevicesPresetLayerMaskPosition(false, aptNext, 2, TPoint(0, 65535)); },
       {"1,2,65535CH", "1,2,0CV"}, {"1,2,65535CH", "1,2,0CV"}},
      {"frame mask on next", {}, [&] { m->SetDevicesPresetFrameMask(false, aptNext, true); },
       {"1,7,1IN", "1,7,0oD", "1,7,0cD"}, {"1,7,1IN", "1,7,0oD", "1,7,0cD"}},
      {"tally 5 on GPIO 2", {}, [&] { m->SetDevicesGPIO(false, 2, agtTally, 5); }, {"2,0GT", "2,5tt"}, {"2,0GT", "2,5tt"}},
      {"take available on GPO 2", {}, [&] { m->SetDevicesGPIO(false, 2, agtGPO, ageTakeAvailable); },
       {"2,1GT", "2,200GE"}, {"2,1GT", "2,200GE"}},
      {"sync group on input 0", {}, [&] { m->SetDevicesInputPlugSyncGroup(false, 0, 1, aisgReference); }, {"1Xi"}, {"1Xi"}},
      {"then on input 3", {}, [&] { m->SetDevicesInputPlugSyncGroup(false, 3, 2, aisgReference); }, {"9Xi"}, {"9Xi"}},
      {"group 2 is no synchronisation", {}, [&] { m->SetDevicesInputPlugSyncGroup(false, 0, 0, aisgAnalog1); }, {"8Xi"}, {"8Xi"}},
      {"frame 3 at capture mode 3 only", [&] { Report(0, rv::PMODE, {}, 3); },
       [&] { m->SetDevicesCaptureFrameStart(false, 3); }, {"11PX", "1PG"}, {}},
      {"recording cell 1", [&] { m->SetDevicesRecordingMode(false, armCurrentOut1NextOut1H); Received(); },
       [&] { m->SetDevicesBackgroundColorOnOutput(false, aoRecording, 255, 0, 0); }, {"1,1024RR"}, {"1,1024RR"}},
      {"recording cell 0",
       [&] {
         // Sets the mode on the drivers directly, so the background colour is not sent along as
         // SetDevicesRecordingMode would do. Red is then expected on cell 0 although cell 1
         // received the same colour in the previous case. Green and blue are 0 on the switcher
         // already and send nothing.
         for (int i = 0; i < N; ++i)
           Driver(i).SendVar(rv::RECORDING_MODE, {}, 4);
       },
       [&] { m->SetDevicesBackgroundColorOnOutput(false, aoRecording, 255, 0, 0); }, {"0,1024RR"}, {"0,1024RR"}},
      {"keying a source of current live entry 3", [&] { ShowSource(0); },
       [&] { m->SetDevicesSourceSettingsKeyingEnable(false, 5, true); }, {"0,1KE", "0,3KL"}, {}},
      {"force cut on next",
       [&] {
         // Live slot 1 is layer 2 and logo slot 0 is layer 5, as the four live layers come first.
         // The logo entry has id -1 and only a tag, yet it counts as occupied. Empty layers get no
         // frame.
         for (int i = 0; i < N; ++i) {
           Device(i).SetLayerElementInfo(1, astLive, Entry(5, "five", 9), 1);
           Device(i).SetLayerElementInfo(1, astLogo, TElementInfo{-1, "lone", -1, -1}, 0);
         }
       },
       [&] { m->SetDevicesPresetForceCut(false, aptNext); }, {"1,2,0oT", "1,2,0oD", "1,5,0oT", "1,5,0oD"},
       {"1,2,0oT", "1,2,0oD", "1,5,0oT", "1,5,0oD"}},
      {"focus on an id not in the next bank", [&] { Report(0, rv::CLIGN_ENABLE, {}, 1); },
       [&] { m->SetDevicesElementLayerFocus(false, 99); }, {"0NE"}, {}},
      {"focus on a live entry of the next bank", [&] { Device(1).SetLayerElementInfo(1, astLive, Entry(42, "x", 3), 3); },
       [&] { m->SetDevicesElementLayerFocus(false, 42); }, {}, {"4NC", "1NE"}},
      {"dual-head input 2 and 4, then 0", {},
       [&] {
         // The switchers start with linked input 3 on the next preset. Of these three calls only
         // the last changes anything they are sent.
         m->SetDevicesPresetDualHeadInput(false, aptNext, 2);
         m->SetDevicesPresetDualHeadInput(false, aptNext, 4);
         m->SetDevicesPresetDualHeadInput(false, aptNext, 0);
       },
       {"1,0IL"}, {"1,0IL"}},
      {"audio output 2 has no cell", {}, [&] { m->SetDevicesPresetOutputAudioSource(false, aptNext, 2, 4); }, {}, {}},
      {"audio output 1", {}, [&] { m->SetDevicesPresetOutputAudioSource(false, aptNext, 1, 4); }, {"1,3,4AS"}, {"1,3,4AS"}},
      {"EDID on the DVI plug only", {},
       [&] {
         // The analog and SDI plugs of input 1 send nothing. The one frame comes from the third
         // call, where false for extended goes out as 1.
         m->SetDevicesInputPlugEDIDFormat(false, 1, aipAnalog, 3);
         m->SetDevicesInputPlugEDIDFormat(false, 1, aipSDI, 3);
         m->SetDevicesInputPlugExtended(false, 4, 1, false);
       },
       {"4,1,1ix"}, {"4,1,1ix"}},
      {"presets updating", {}, [&] { m->SetDevicesPresetsUpdating(false, true); }, {"0IU"}, {"0IU"}},
      {"take", {}, [&] { m->SetDevicesTake(false); }, {"1TK"}, {"1TK"}},
      {"T-bar from each switcher's start, on its 0 to 1000",
       [&] {
         // Takes over each switcher's T-bar position as its start. Position 256 is then sent as
         // 250 by the one that starts at 0, and as 1000 - 250 = 750 by the one that starts at
         // 1000, which runs back from its end.
         Report(1, rv::TBAR, {}, 1000);
         m->SetDevicesTBarStartPosition(false);
       },
       [&] { m->SetDevicesTBarPosition(false, 256); }, {"250NT"}, {"750NT"}},
  };
  for (const Case &c : cases) {
    if (c.setup)
      c.setup();
    // Throws away the frames of the setup and waits for their answers, so the lists below hold the
    // action's frames and nothing else.
    Received();
    c.action();
    const auto frames = Received();
    EXPECT_EQ(frames[0], c.device0) << c.what;
    EXPECT_EQ(frames[1], c.device1) << c.what;
  }
}

TEST_F(Ryn2Writers, RecordingModeSendsTheStoredColourAgain) {
  // The stored colour is black, while both switchers now report red 5 on cell 1. The new recording
  // mode therefore sends red 0 after the mode itself; green and blue already agree and stay
  // silent.
  for (int i = 0; i < N; ++i)
    Report(i, rv::BKG_COLOR_R, {1}, 5);
  m->SetDevicesRecordingMode(false, armCurrentOut1NextOut1H);
  const auto frames = Received();
  EXPECT_EQ(frames[0], (QList<QByteArray>{"6Rm", "1,0RR"}));
  EXPECT_EQ(frames[1], (QList<QByteArray>{"6Rm", "1,0RR"}));
  // The colour is stored without a device, and not at all for another output.
  TRyn2MultiDriver none;
  // The main output is not the recording output, so the colour is ignored and stays black. The
  // next call shows that the colour is kept in the multi driver, as no device is there to hold it.
  none.SetDevicesBackgroundColorOnOutput(false, aoMain, 9, 9, 9);
  EXPECT_EQ(none.BackgroundColor(), RGBColor(0, 0, 0));
  none.SetDevicesBackgroundColorOnOutput(false, aoRecording, 128, 1, 255);
  EXPECT_EQ(none.BackgroundColor(), RGBColor(128, 1, 255));
}

TEST_F(Ryn2Writers, Borders) {
  // The style decides which of the other border values are sent: a shadow sends size,
  // transparency, colour and position, a smooth border only size and transparency, and no border
  // just the style.
  struct Case {
    int32_t style;
    QList<QByteArray> frames;
  };
  const std::vector<Case> cases = {
      {aebtShadow, {"1,3,3bS", "1,3,7bH", "1,3,8bV", "1,3,9bA", "1,3,20bC", "1,3,2bP"}},
      {aebtSmooth, {"1,3,2bS", "1,3,8bH", "1,3,9bV", "1,3,10bA"}},
      {aebtNone, {"1,3,0bS"}},
  };
  int n = 0;
  for (const Case &c : cases) {
    m->SetDevicesPresetLayerBorder(false, aptNext, 3, c.style, TPoint(7 + n, 8 + n), 9 + n, 20 + n, aebpTopLeft);
    // Raises the size, transparency and colour for the next case. A value missing from the frames
    // is then left out because of the style and not because the switcher already held it.
    ++n;
    const auto frames = Received();
    EXPECT_EQ(frames[0], c.frames) << c.style;
  }
}

TEST_F(Ryn2Writers, SoftEdge) {
  // Black sizes by the device's switcher mode: soft edge on device 0, mixer on device 1.
  Driver(1).SetVar(rv::SWITCHER_MODE, {}, 0);
  // The size names its own cell: output 0 has 11 and 12, output 1 has 21 and 22. Each frame below
  // thus shows which output and side it was read from.
  for (int i = 0; i < N; ++i)
    for (int o = 0; o < 2; ++o)
      for (int s = 0; s < 2; ++s)
        m->SetDeviceBlackSize(i, o, s, 10 * (o + 1) + s + 1);
  struct Case {
    int32_t output, side;
    QList<QByteArray> softEdge, mixer;
  };
  // In soft-edge mode the frame's index is the output, and only the side facing the other output
  // is sent: side 1 of output 0 and side 0 of output 1. In mixer mode the index is the side, and
  // only output 0 is sent. Output 2 does not exist and sends nothing.
  const std::vector<Case> cases = {
      {0, 1, {"0,12Sb"}, {"1,12Sb"}},
      {0, 0, {}, {"0,11Sb"}},
      {1, 0, {"1,21Sb"}, {}},
      {1, 1, {}, {}},
      {2, 1, {}, {}},
  };
  for (const Case &c : cases) {
    m->ApplyDevicesSoftEdgeBlackSize(false, c.output, c.side);
    const auto frames = Received();
    EXPECT_EQ(frames[0], c.softEdge) << c.output << c.side;
    EXPECT_EQ(frames[1], c.mixer) << c.output << c.side;
  }
  // A control point; control value 2 stores nothing, and the curve goes out again.
  m->SetDevicesSoftEdgeCurveCV(false, 3, 0, TPoint(-10, 40));
  auto frames = Received();
  // Both control values of the curve go out, x before y, each with 32768 added. The new point
  // (-10, 40) gives 32758 and 32808, and the untouched second point (128, 232) gives 32896 and
  // 33000.
  EXPECT_EQ(frames[0], (QList<QByteArray>{"0,0,0,32758SP", "0,0,1,32808SP", "0,1,0,32896SP", "0,1,1,33000SP"}));
  // Makes one cell on switcher 0 wrong, so the repeated curve can be seen: only that cell differs
  // and only it is sent.
  Report(0, rv::SOFTEDGE_POINT, {0, 0, 0}, 1);
  m->SetDevicesSoftEdgeCurveCV(false, 3, 2, TPoint(5, 5));
  frames = Received();
  EXPECT_EQ(frames[0], (QList<QByteArray>{"0,0,0,32758SP"}));
  // The refused control value 2 has not spilled into control value 1, which still has its default.
  EXPECT_EQ(m->GetDeviceSoftEdgeCurveCV(0, 3, 1), TPoint(128, 232));
  m->SetDeviceBlackGLevel(1, 1, 0, 30);
  // The level was stored with side 0 and is applied with side 1; as in the getters, the side makes
  // no difference to a level.
  m->ApplyDevicesSoftEdgeRGBLevels(false, 1, 1);
  frames = Received();
  EXPECT_EQ(frames[1], (QList<QByteArray>{"1,30SG"}));
  m->SetDevicePlacement(0, 0);
  m->SetDevicePlacement(1, 1);
  m->ApplyDevicesSoftEdgePlacement(false);
  frames = Received();
  EXPECT_TRUE(frames[0].isEmpty()); // placement 0 is the position the switcher holds
  // Placement 1 goes out as 2.
  EXPECT_EQ(frames[1], (QList<QByteArray>{"2sP"}));
}

// Each value out of range sends nothing to either switcher and leaves one record.
TEST_F(Ryn2Writers, RangeErrorsSendNothing) {
  // Both devices must show source 5 first. Without it the source setter would find no target and
  // send nothing for that reason, and the range check would not be reached.
  for (int i = 0; i < N; ++i)
    ShowSource(i);
  struct Case {
    const char *record;
    std::function<void()> action;
  };
  // Each value lies just outside its range after conversion. Mask position -1 becomes 65535 + 1 =
  // 65536, volume -58 becomes -1, and green is 256 where 255 is the highest.
  const std::vector<Case> cases = {
      {"[RangeError][SetDevicesSourceSettingsFormat: -1]", [&] { m->SetDevicesSourceSettingsFormat(false, 5, aifComputer_WXGA2); }},
      {"[RangeError][SetDevicesPresetLayerMaskPosition: 65536]",
       [&] { m->SetDevicesPresetLayerMaskPosition(false, aptNext, 2, TPoint(-1, 0)); }},
      {"[RangeError][SetDevicesAudioOutputVolume: -1]", [&] { m->SetDevicesAudioOutputVolume(false, 0, -58); }},
      {"[RangeError][SetDevicesBackgroundColorOnOutput: 256]",
       [&] { m->SetDevicesBackgroundColorOnOutput(false, aoRecording, 1, 256, 1); }},
  };
  for (const Case &c : cases) {
    c.action();
    // Received sends a valid write of its own, so an empty result also shows that the connection
    // still works after the refusal.
    const auto frames = Received();
    EXPECT_TRUE(frames[0].isEmpty() && frames[1].isEmpty()) << c.record;
  }
  // The refused colour was not stored in part either: red 1 and blue 1 were valid, but the whole
  // colour stays black. Read here because Logs destroys the multi driver.
  EXPECT_EQ(m->BackgroundColor(), RGBColor(0, 0, 0));
  const QString logs = Logs();
  // One record per call and not one per switcher, although there are two.
  for (const Case &c : cases)
    EXPECT_EQ(logs.count(QLatin1String(c.record)), 1) << c.record << logs.toStdString();
}

// ---- getters

TEST_F(Ryn2Writers, StatusTexts) {
  // The case runs its setup if it has one, then asks for the text.
  struct Case {
    const char *what;
    std::function<void()> setup;
    std::function<QString()> get;
    QString expected;
  };
  // The values stay from case to case: the HDCP flag is set while the format is unknown, gives no
  // text there, and gives "HDCP" once a known format is detected. The values go to device 0 only,
  // so the unfiltered texts are those of the first device. The filter cases come last because
  // their selection would remain for the others.
  const std::vector<Case> cases = {
      {"unknown format", [&] { Driver(0).SetVar(rv::SIG_DETECTED_FORMAT, {2, 1}, 2); },
       [&] { return m->GetDevicesInputPlugFormatStatus(false, 2, 1); }, "Unkown"},
      {"no rate for it", {}, [&] { return m->GetDevicesInputPlugRateStatus(false, 2, 1); }, ""},
      {"no HDCP for it", [&] { Driver(0).SetVar(rv::SIG_HDCP, {2, 1}, 1); },
       [&] { return m->GetDevicesInputPlugHDCPStatus(false, 2, 1); }, ""},
      {"NTSC rate", [&] { Driver(0).SetVar(rv::SIG_DETECTED_FORMAT, {2, 1}, 3); Driver(0).SetVar(rv::SIG_FREQ_FIELD, {2, 1}, 5994); },
       [&] { return m->GetDevicesInputPlugRateStatus(false, 2, 1); }, "59.94Hz"},
      {"its HDCP", {}, [&] { return m->GetDevicesInputPlugHDCPStatus(false, 2, 1); }, "HDCP"},
      {"hundredths", [&] { Driver(0).SetVar(rv::SIG_FREQ_FIELD, {2, 1}, 6005); },
       [&] { return m->GetDevicesInputPlugRateStatus(false, 2, 1); }, "60.05Hz"},
      {"internal reference", [&] { Driver(0).SetVar(rv::REFFREQ, {1}, 6000); },
       [&] { return m->GetDevicesOutputRateStatus(false, 1); }, "60.0Hz - Internal"},
      {"locked reference",
       [&] {
         // With the status and the lock both set, the text changes from Internal to Locked. Rates
         // are in hundredths: 5000 reads "50.0Hz" with one decimal kept, while 6005 needs two and
         // reads "60.05Hz".
         Driver(0).SetVar(rv::REFSTATUS, {1}, 2);
         Driver(0).SetVar(rv::REFFREQ, {1}, 5000);
         Driver(0).SetVar(rv::REFLOCKSTATUS, {1}, 1);
       },
       [&] { return m->GetDevicesOutputRateStatus(false, 1); }, "50.0Hz - Locked"},
      {"filtered with none selected", [&] { m->FilterDeviceAll(); },
       [&] { return m->GetDevicesInputPlugFormatStatus(true, 2, 1); }, ""},
      {"the second device selected", [&] { m->FilterDeviceByIndex(1); },
       [&] { return m->GetDevicesInputPlugFormatStatus(true, 2, 1); }, "None"},
  };
  for (const Case &c : cases) {
    if (c.setup)
      c.setup();
    EXPECT_EQ(c.get(), c.expected) << c.what;
  }
}

TEST_F(Ryn2Writers, SourceGetters) {
  // Input index 3 and plug 1 are where ShowSource will put source 5. The settings are there
  // beforehand, so the getters' first zeros come from the missing source and not from missing
  // values.
  Driver(0).SetVar(rv::SET_HPOS, {3, 1}, 17);
  Driver(0).SetVar(rv::SET_VPOS, {3, 1}, 18);
  Driver(0).SetVar(rv::SET_PULLDOWN_3_2, {3, 1}, 1);
  Driver(0).SetVar(rv::P_PLUGNUM, {1, 6}, aipSDI);
  // Not on any live layer yet: nothing, although the switcher holds settings.
  EXPECT_EQ(m->GetDevicesSourceSettingsPosition(false, 5), TPoint(0, 0));
  EXPECT_EQ(m->GetDevicesSourceSettingsPulldown(false, 5, 1), 0);
  // From here on source 5 leads to input 3 and its DVI plug, and the same getters return 17 and
  // 18.
  ShowSource(0);
  EXPECT_EQ(m->GetDevicesSourceSettingsPosition(false, 5), TPoint(17, 18));
  EXPECT_EQ(m->GetDevicesSourceSettingsPulldown(false, 5, 1), 1);
  EXPECT_EQ(m->GetDevicesSourceSettingsPulldown(false, 5, 2), 0);
  EXPECT_EQ(m->GetDevicesInputPlug(false, 6), aipSDI);
  EXPECT_EQ(m->GetDevicesCaptureKeyingType(false), 1);
  // Freezing is a live layer's: a logo layer answers False whatever the switcher holds.
  Driver(0).SetVar(rv::PE_FREEZE_INPUT, {1, 5}, 1);
  EXPECT_TRUE(m->GetDevicePresetLayerElementFreezed(0, aptNext, astLive, 5));
  EXPECT_FALSE(m->GetDevicePresetLayerElementFreezed(0, aptNext, astLogo, 5));
  // Device 2 does not exist and answers false.
  EXPECT_FALSE(m->GetDevicePresetLayerElementFreezed(2, aptNext, astLive, 5));
  // The layer shows input 4 and source 5 on device 0 only.
  EXPECT_FALSE(m->CheckDevicesPresetLayerInputSource(false, aptCurrent, 1, 0, 4, 5));
  // The question is whether every device asked shows the source. It failed on both because device
  // 1 does not, and holds once device 0 is the only one selected.
  m->FilterDeviceByIndex(0);
  EXPECT_TRUE(m->CheckDevicesPresetLayerInputSource(true, aptCurrent, 1, 0, 4, 5));
  Driver(0).SetVar(rv::AUDIO_AUX_MUTE, {1, 3}, 1);
  EXPECT_TRUE(m->CheckDevicesPresetOutputAudioAuxMute(true, aptNext, 1));
  // Output 2 has no audio cell, so there is no mute to read.
  EXPECT_FALSE(m->CheckDevicesPresetOutputAudioAuxMute(true, aptNext, 2));
  m->FilterDeviceAll();
  // With no device selected the check on all holds even for an input and source that nobody shows,
  // while the mute, which is read from a device, is false.
  EXPECT_TRUE(m->CheckDevicesPresetLayerInputSource(true, aptCurrent, 1, 0, 9, 9));
  EXPECT_FALSE(m->CheckDevicesPresetOutputAudioAuxMute(true, aptNext, 1));
  // A setting goes to the source's input and plug, only where the source is.
  Driver(0).SetVar(rv::PE_FREEZE_INPUT, {1, 5}, 0);
  // The first argument is false, so the empty selection made above plays no part. Device 1 gets
  // nothing because source 5 is not on any of its layers.
  m->SetDevicesSourceSettingsSize(false, 5, TPoint(640, 480));
  const auto frames = Received();
  EXPECT_EQ(frames[0], (QList<QByteArray>{Frame(rv::SET_HSIZE, {3, 1}, 640), Frame(rv::SET_VSIZE, {3, 1}, 480)}));
  EXPECT_TRUE(frames[1].isEmpty());
}

// ---- the optimiser

class Ryn2Optimiser : public Ryn2Switchers {
protected:
  // The two banks hold the same two tags in opposite slots. Their ids differ, 7 and 8 against 31
  // and 30, so only the tags connect the elements of one preset with those of the other.
  void Swap() {
    for (int i = 0; i < N; ++i) {
      Device(i).SetLayerElementInfo(0, astLive, Entry(7, "seven", 17), 0);
      Device(i).SetLayerElementInfo(0, astLive, Entry(8, "eight", 18), 1);
      Device(i).SetLayerElementInfo(1, astLive, Entry(30, "eight", 40), 0);
      Device(i).SetLayerElementInfo(1, astLive, Entry(31, "seven", 41), 1);
    }
  }
};

TEST_F(Ryn2Optimiser, SwappedIdsMoveWithTheSwitchersLayerCopy) {
  // Keeps the switcher's layer copy from finishing until it is released. Otherwise it could end
  // before the test has seen it running.
  Peer(0).SetLayerCopyDelay(-1);
  Swap();
  // True says that elements have moved and a copy was started.
  EXPECT_TRUE(m->SetDevicesOptimizePresetElementsAssignment(false, aptCurrent));
  EXPECT_TRUE(ProcessEventsUntil([&] { return Driver(0).GetVar(rv::COPY_LAYER_CTRL, {}) == 2; }));
  EXPECT_TRUE(m->CheckDevicesPresetLayerCopy(false));
  Peer(0).ReleaseLayerCopy();
  const auto frames = Received();
  // A full list of pairs comes before the copy command. Live layers 1 to 4 are first mapped to
  // themselves, then 1 to 2 and 2 to 3 for the two elements that move, then logo layers 5 and 6 to
  // themselves. "2LC" starts the copy and must come last, when the list is complete.
  const QList<QByteArray> expected{"0,1,1LA", "0,2,2LA", "0,3,3LA", "0,4,4LA", "0,1,2LA",
                                   "0,2,3LA", "0,5,5LA", "0,6,6LA", "2LC"};
  EXPECT_EQ(frames[0], expected);
  EXPECT_EQ(frames[1], expected);
  // The copy counts as running until each switcher has reported its end.
  EXPECT_TRUE(ProcessEventsUntil([&] { return !m->CheckDevicesPresetLayerCopy(false); }));
  for (int i = 0; i < N; ++i) {
    // Layers are counted from 1 in these getters: element 7 has gone from layer 1 to layer 2,
    // element 8 from 2 to 3, and layer 1 is left empty.
    EXPECT_EQ(m->GetDevicePresetLayerElement(i, aptCurrent, astLive, 1), -1) << i;
    EXPECT_EQ(m->GetDevicePresetElementLayer(i, aptCurrent, astLive, 7), 2) << i;
    EXPECT_EQ(m->GetDevicePresetElementLayer(i, aptCurrent, astLive, 8), 3) << i;
  }
  // Already in order: only the identity list, which the switchers hold by now.
  EXPECT_FALSE(m->SetDevicesOptimizePresetElementsAssignment(false, aptCurrent));
  // The switchers still hold 1 to 2 and 2 to 3 from the move, so only those two cells have to be
  // set back to themselves. The other pairs are unchanged and send nothing.
  EXPECT_EQ(Received()[0], (QList<QByteArray>{"0,1,1LA", "0,2,2LA"}));
  const QString logs = Logs();
  EXPECT_TRUE(logs.contains("[OptimizeLayers][D1: New Layers Live Id: -1/7/8/-1]")) << logs.toStdString();
  EXPECT_TRUE(logs.contains("[OptimizeLayers][D0: New Layers Logo Id: -1/-1]"));
  EXPECT_TRUE(logs.contains("[OptimizeLayers][D1: Current -> Live -1(/-1) 7(seven/17) 8(eight/18)"));
}

// ---- the screen size

class Ryn2ScreenSize : public Ryn2Switchers {
protected:
  void Prepare(int, peers::CommonSwitcherPeer &p) override {
    p.SetValue(rv::OSCREEN_UTIL_H, {}, 1920);
    p.SetValue(rv::OSCREEN_UTIL_V, {}, 1080);
  }
};

TEST_F(Ryn2ScreenSize, FirstLiveLayersFollowTheSwitcher) {
  EXPECT_EQ(m->GetDevicesScreenSize(false), TPoint(1920, 1080));
  // Only switcher 0 reports the new width, yet both switchers are resized, as the screen has one
  // size. Layer 1 of both presets gets the width together with the unchanged height of 1080.
  Report(0, rv::OSCREEN_UTIL_H, {}, 1280);
  const QList<QByteArray> expected{"0,1,1280pW", "0,1,1080pS", "1,1,1280pW", "1,1,1080pS"};
  auto frames = Received();
  EXPECT_EQ(frames[0], expected);
  EXPECT_EQ(frames[1], expected);
  // A covering size on its way to switcher 1: nothing.
  Peer(1).SetEcho(false);
  // Switcher 1 no longer answers, so its covering size stays pending. The wait that follows can
  // therefore look at driver 0 only.
  m->SetDevicesSoftEdgeOverlap(false, 64);
  ASSERT_TRUE(ProcessEventsUntil([&] { return Driver(0).GetVar(rv::SOFTEDGE_COVERING_SIZE, {}) == 64; }));
  Report(0, rv::OSCREEN_UTIL_V, {}, 720);
  // Received cannot be used here: it waits until each driver's history is empty, which does not
  // happen without an answer from switcher 1. A capture time of 55 sent to device 0 alone takes
  // its place and marks the end of its frames.
  m->FilterDeviceByIndex(0);
  m->SetDevicesCaptureTime(true, 55);
  ASSERT_TRUE(ProcessEventsUntil([&] { return Peer(0).FrameTexts().contains("55Pt"); }));
  // No size frame stands between the two writes, although the height changed to 720 in between:
  // the resize is held back while a covering size is pending.
  EXPECT_EQ(Peer(0).FrameTexts(), (QList<QByteArray>{"64SZ", "55Pt"}));
  EXPECT_EQ(Peer(1).FrameTexts(), (QList<QByteArray>{"64SZ"}));
}

// ---- the assignment, on the console's tables alone

namespace {

// One call of the assignment. The displays, ids, tags and, where given, dual heads run in
// parallel, one entry per element, and layers has the expected result for each id, with -1 for an
// element that was not stored.
struct TAssignCase {
  const char *what;
  int devices;
  int32_t screenMode, preset, type;
  std::vector<int32_t> displays, ids;
  QStringList tags;
  std::vector<int32_t> dualHeads;
  // The other preset's live tags by slot.
  QStringList otherTags;
  std::vector<int32_t> layers; // GetDevicePresetElementLayer of each id
};

TIntegerList List(const std::vector<int32_t> &Values) {
  TIntegerList list(true, true);
  for (int32_t v : Values)
    list.Add(v);
  return list;
}

} // namespace

TEST(Ryn2Assignment, Cases) {
  // In a sync matrix each display has its own layers, so displays 0 and 1 lead to layers 1 and 3.
  // A single device may use a layer the other preset occupies. With two devices a layer must be
  // free in both presets, so tags on the first two slots push the elements to layers 3 and 4.
  const std::vector<TAssignCase> cases = {
      {"limit", 1, asmMixer, aptCurrent, astLive, {0, 0, 0}, {1, 2, 3}, {"A", "B", "C"}, {}, {"B", "", "A", "C"}, {1, 2, 4}},
      {"sync matrix", 1, asmSyncMatrix, aptCurrent, astLive, {0, 1}, {1, 2}, {"A", "B"}, {}, {"x", "x", "x", "x"}, {1, 3}},
      {"sync matrix frame", 1, asmSyncMatrix, aptCurrent, astFrame, {0}, {1}, {"A"}, {}, {}, {-1}},
      {"one-device dual head", 1, asmMixer, aptNext, astLive, {0, 0, 0}, {1, 2, 3}, {"A", "B", "C"}, {0, 1, 0},
       {"x", "x", "x", "x"}, {1, 2, 4}},
      {"memory stores nothing", 1, asmMixer, aptMemory, astLive, {0}, {1}, {"A"}, {}, {}, {-1}},
      {"several devices: free in both banks", 2, asmMixer, aptCurrent, astLive, {0, 0}, {1, 2}, {"A", "B"}, {},
       {"x", "y", "", ""}, {3, 4}},
  };
  for (const TAssignCase &c : cases) {
    TRyn2MultiDriver m;
    for (int i = 0; i < c.devices; ++i) {
      m.AddDevice();
      // Empties the layer tables, so the only entries the assignment meets are those set below.
      m.GetItem(i)->Reset();
    }
    // The bank opposite the one assigned: 0 is the current preset's and 1 the next one's.
    const int32_t other = c.preset == aptNext ? 0 : 1;
    // Slots without a tag stay free. Ids from 100 and sources from 50 cannot meet those of the
    // assigned elements, so a connection between the presets can come only from the tag.
    for (int s = 0; s < c.otherTags.size(); ++s)
      if (!c.otherTags[s].isEmpty())
        m.GetItem(0)->SetLayerElementInfo(other, astLive, TElementInfo{100 + s, c.otherTags[s], 50 + s, 1}, s);
    std::vector<int32_t> sources, inputs;
    // Fills the two lists the table does not give: sources 20, 21, 22 and so on, and input 1 for
    // each element.
    for (size_t k = 0; k < c.ids.size(); ++k) {
      sources.push_back(int32_t(k) + 20);
      inputs.push_back(1);
    }
    m.SetDeviceAssignPresetElementsToLayers(0, c.screenMode, c.preset, c.type, List(c.displays), List(c.ids), c.tags,
                                            List(sources), List(inputs), List(c.dualHeads));
    // The layer is looked up by id in the same preset and type. A memory preset has no bank here,
    // so its element is not found and gives -1.
    for (size_t k = 0; k < c.ids.size(); ++k)
      EXPECT_EQ(m.GetDevicePresetElementLayer(0, c.preset, c.type, c.ids[k]), c.layers[k]) << c.what << " " << k;
    // A dual-head element takes two layers. Element 2 is reported on layer 2 and must also be
    // found on layer 3, which is why element 3 ends up on layer 4. Wrapping the label in a string
    // compares its text and not its address.
    if (std::string(c.what) == "one-device dual head")
      EXPECT_EQ(m.GetDevicePresetLayerElement(0, aptNext, astLive, 3), 2) << c.what;
  }
}
