// The Kaleon writers against switchers on 127.0.0.1, the layer tables, and the status texts.
#include "drivers/kaleon/KaleonMultiDriver.h"

#include "drivers/common/CommonConverters.h"
#include "drivers/common/CommonVariableTable.h"
#include "links/IntegerList.h"
#include "links/LogCommander.h"
#include "tests/drivers/DriverTestSupport.h"
#include "tests/support/TestFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <map>
#include <memory>

using namespace drivertest;

namespace {

QString Fixture(const char *Name) { return QStringLiteral(VEK36_FIXTURES "/kaleon/") + QLatin1String(Name); }

// "[n]" opens the frames of switcher n; "#" lines are comments.
std::map<int, QList<QByteArray>> ReadFramesFixture(const QString &Path) {
  std::map<int, QList<QByteArray>> frames;
  QFile f(Path);
  if (!f.open(QIODevice::ReadOnly))
    return frames;
  int peer = -1;
  for (QByteArray line : f.readAll().split('\n')) {
    line = line.trimmed();
    if (line.isEmpty() || line.startsWith('#'))
      continue;
    if (line.startsWith('[') && line.endsWith(']'))
      peer = line.mid(1, line.size() - 2).toInt();
    else
      frames[peer] << line;
  }
  return frames;
}

void DrainPostedEvents() {
  for (int i = 0; i < 3; ++i)
    QCoreApplication::processEvents();
}

} // namespace

// N switchers on 127.0.0.1 of a device file that places none of them, all ready and sending.
class KaleonSwitchers : public ::testing::Test {
protected:
  static constexpr int N = 2;

  // Before the switchers report their values.
  virtual void Prepare(int, peers::CommonSwitcherPeer &) {}

  void SetUp() override {
    std::vector<uint16_t> ports;
    for (int i = 0; i < N; ++i) {
      peers[size_t(i)] = std::make_unique<peers::CommonSwitcherPeer>(CommonVariableTable, CommonVariableCount, KaleonCode);
      Prepare(i, *peers[size_t(i)]);
      ports.push_back(peers[size_t(i)]->TcpPort());
    }
    const QByteArray xml = LoopbackDeviceFile(ports);
    const QString path = dir.filePath("Devices.xml");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(xml) == xml.size());
    f.close();
    m = std::make_unique<TKaleonMultiDriver>(QStringLiteral("Wall"), log.get());
    ASSERT_TRUE(m->LoadFromFile(path));
    for (int i = 0; i < N; ++i)
      Driver(i).Timer().SetInterval(INT_MAX);
    m->SetActivated(true);
    for (int i = 0; i < N; ++i) {
      ASSERT_TRUE(AcknowledgeOpening(Driver(i), Peer(i), clock)) << i;
      FinishFullQuery(Driver(i), clock);
      Peer(i).ClearFrames();
    }
    m->SetDevicesVarFilter(false, false, false);
  }
  void TearDown() override {
    m.reset();
    DrainPostedEvents();
  }

  TCommonDriver &Driver(int i) { return *m->GetItem(i)->Driver(); }
  TKaleonDevice &Device(int i) { return *m->GetItem(i); }
  peers::CommonSwitcherPeer &Peer(int i) { return *peers[size_t(i)]; }

  // The frames each switcher got up to now: a write of a fresh capture time follows, and all before
  // its frame is what the switcher received.
  std::array<QList<QByteArray>, N> Received() {
    ++fSentinel;
    m->SetDevicesCaptureTime(false, fSentinel);
    const QByteArray sentinel = QByteArray::number(fSentinel) + "Pt";
    std::array<QList<QByteArray>, N> frames;
    for (int i = 0; i < N; ++i) {
      EXPECT_TRUE(ProcessEventsUntil([&] { return Peer(i).FrameTexts().contains(sentinel); })) << i;
      frames[size_t(i)] = Peer(i).FrameTexts();
      frames[size_t(i)].removeAll(sentinel);
      Peer(i).ClearFrames();
    }
    // The echoes are in before the next case reads the switchers' values.
    for (int i = 0; i < N; ++i)
      EXPECT_TRUE(ProcessEventsUntil([&] { return !Driver(i).CheckCommandHistory(); })) << i;
    return frames;
  }

  // A value the switcher reports, as it would on its own.
  void Report(int i, int32_t Var, const TIndexList &Indexes, uint16_t Value) {
    Peer(i).SetValue(Var, Indexes, Value);
    Peer(i).SendToClient(Peer(i).ReplyLine(Var, Indexes, Value));
    ASSERT_TRUE(ProcessEventsUntil([&] { return Driver(i).GetVar(Var, Indexes) == Value; }));
  }

  QTemporaryDir dir;
  std::unique_ptr<TLogCommander> log =
      std::make_unique<TLogCommander>(true, dir.path(), int64_t(1) << 30, 1 << 20, 3600000);
  platform::ManualClock clock;
  std::array<std::unique_ptr<peers::CommonSwitcherPeer>, N> peers;
  std::unique_ptr<TKaleonMultiDriver> m;
  int fSentinel = 0;
};

// Switcher 0 holds another value in every cell the initial state writes; switcher 1 the defaults.
class InitialState : public KaleonSwitchers {
protected:
  void Prepare(int i, peers::CommonSwitcherPeer &p) override {
    if (i != 0)
      return;
    for (int32_t var : {cv::AUTO_STEPBACK, cv::AUTO_TAKE, cv::FREEZE_MODE, cv::PMODE, cv::PCAPTURE_ORIGIN,
                        cv::COPY_SPLIT, cv::IN_KEYING_GRAB_ENABLE, cv::OSYNCOUTPUT})
      p.SetValue(var, {}, 1);
    for (int32_t o = 0; o < 3; ++o)
      p.SetValue(cv::OPATTERN, {o}, 1);
    for (int32_t in = 0; in < 14; ++in)
      p.SetValue(cv::IN_USED, {in}, 0);
  }
};

TEST_F(InitialState, FramesPerSwitcher) {
  EXPECT_EQ(m->GetDevicePlacement(0), -1);
  EXPECT_EQ(m->GetDevicePlacement(1), -1);
  Device(0).SetWaitingStatus(dwTakeStarted);
  Device(1).SetLayerElementInfo(1, 1, TElementInfo{7, "A", 2, 3}, 0);
  m->SetDevicesInitialState(false);
  const auto frames = Received();
  const auto expected = ReadFramesFixture(Fixture("initial_state.txt"));
  ASSERT_EQ(expected.size(), 2u);
  EXPECT_EQ(frames[0], expected.at(0));
  EXPECT_EQ(frames[1], expected.at(1));
  EXPECT_EQ(m->GetDevicePlacement(0), 0);
  EXPECT_EQ(m->GetDevicePlacement(1), 1);
  // Each device was reset.
  EXPECT_EQ(Device(0).WaitingStatus(), dwNothing);
  EXPECT_EQ(Device(1).GetLayerElementInfo(1, 1, 0), EmptyElementInfo());
}

TEST_F(InitialState, OneSelectedStillCountsAll) {
  m->FilterDeviceByIndex(1);
  m->SetDevicesInitialState(true);
  const auto frames = Received();
  EXPECT_TRUE(frames[0].isEmpty()) << frames[0].join(' ').toStdString();
  EXPECT_TRUE(frames[1].contains("2JC")) << frames[1].join(' ').toStdString();
  // The selected device takes its position in the list; the other stays unplaced.
  EXPECT_EQ(m->GetDevicePlacement(0), -1);
  EXPECT_EQ(m->GetDevicePlacement(1), 1);
}

// ---- the writer table

class Writers : public KaleonSwitchers {
protected:
  void Prepare(int, peers::CommonSwitcherPeer &p) override {
    // Cells whose defaults equal what the cases write: the switchers hold something else, so the
    // write is not dropped as unchanged.
    p.SetValue(cv::BLACK_FILL, {}, 1);
    p.SetValue(cv::RECORDING_IMAGE_ADJUST_POS_H, {}, 100);
    p.SetValue(cv::RECORDING_IMAGE_ADJUST_POS_V, {}, 100);
    p.SetValue(cv::REFMODE, {0}, 2);
    p.SetValue(cv::PCAPTURE_TOP, {}, 40000);
    p.SetValue(cv::IN_KEYING_GRAB_H, {}, 0);
    p.SetValue(cv::IN_KEYING_GRAB_V, {}, 0);
    p.SetValue(cv::OSCREEN_UTIL_H, {}, 1920);
    p.SetValue(cv::OSCREEN_UTIL_V, {}, 1080);
    p.SetValue(cv::PE_OPENING_TRANSITION, {1, 3}, 0);
    p.SetValue(cv::PE_BORDER_STYLE, {0, 2}, 1);
  }
};

struct WriterCase {
  const char *name;
  std::function<void(TKaleonMultiDriver &, TKaleonDevice &Device0, TKaleonDevice &Device1)> act;
  QList<QByteArray> frames0;
  QList<QByteArray> frames1; // the same as frames0 when both switchers get the same
  bool differ = false;
};

const std::vector<WriterCase> &WriterCases() {
  static const std::vector<WriterCase> cases = {
      {"position on next preset layer 3", [](auto &m, auto &, auto &) {
         m.SetDevicesPresetLayerPosition(false, 2, 3, TPoint(-100, 50));
       }, {"1,3,32668pH", "1,3,32818pV"}},
      {"mask position (0, 0)", [](auto &m, auto &, auto &) {
         m.SetDevicesPresetLayerMaskPosition(false, 2, 3, TPoint(0, 0));
       }, {"1,3,65535CH", "1,3,65535CV"}},
      {"fade opens without a way", [](auto &m, auto &, auto &) {
         m.SetDevicesPresetLayerTransition(false, 2, 3, 2, 1, 20, 0, 1, 5);
       }, {"1,3,2oT", "1,3,20oD", "1,3,0cT", "1,3,5cD"}},
      {"slide sends its way between transition and duration", [](auto &m, auto &, auto &) {
         m.SetDevicesPresetLayerTransition(false, 2, 4, 3, 2, 30, 4, 7, 12);
       }, {"1,4,3oT", "1,4,1oW", "1,4,30oD", "1,4,4cT", "1,4,4cW", "1,4,12cD"}},
      {"border style giving 0: the style only", [](auto &m, auto &, auto &) {
         m.SetDevicesPresetLayerBorder(false, 1, 2, 0, TPoint(5, 6), 10, 100, 1);
       }, {"0,2,0bS"}},
      {"border style 2: style, sizes, alpha", [](auto &m, auto &, auto &) {
         m.SetDevicesPresetLayerBorder(false, 1, 2, 2, TPoint(5, 6), 10, 100, 1);
       }, {"0,2,2bS", "0,2,5bH", "0,2,6bV", "0,2,245bA"}},
      {"border style 1: the colour and the shadow last", [](auto &m, auto &, auto &) {
         m.SetDevicesPresetLayerBorder(false, 1, 3, 1, TPoint(5, 6), 0, 100, 1);
       }, {"0,3,3bS", "0,3,5bH", "0,3,6bV", "0,3,100bC", "0,3,3bP"}},
      {"freeze of the next preset", [](auto &m, auto &d0, auto &) {
         d0.Driver()->SetVar(cv::PE_INPUTNUM, {1, 2}, 10);
         m.SetDevicesPresetLayerFreeze(false, 2, 2, true);
       }, {}},
      {"freeze of the current preset freezes the input shown", [](auto &m, auto &d0, auto &) {
         d0.Driver()->SetVar(cv::PE_INPUTNUM, {0, 2}, 10);
         m.SetDevicesPresetLayerFreeze(false, 1, 2, true);
       }, {"9,1Sf"}, {}, true},
      {"dynamic fit", [](auto &m, auto &, auto &) { m.SetDevicesDynamicFit(false, true); }, {"0bF"}},
      {"preview identification off", [](auto &m, auto &, auto &) { m.SetDevicesPreviewId(false, false); }, {"1bI"}},
      {"adjust position of output 2", [](auto &m, auto &, auto &) {
         m.SetDevicesAdjustPositionOnOutput(false, 2, TPoint(0, 0));
       }, {"128Rl", "128Rt"}},
      {"adjust position of output 0", [](auto &m, auto &, auto &) {
         m.SetDevicesAdjustPositionOnOutput(false, 0, TPoint(3, 4));
       }, {}},
      {"reference 0", [](auto &m, auto &, auto &) { m.SetDevicesReferenceOnOutput(false, 0, 0, 3); }, {"0,0Xm"}},
      {"reference 6", [](auto &m, auto &, auto &) { m.SetDevicesReferenceOnOutput(false, 1, 6, 3); },
       {"1,1Xr", "1,4Xm"}},
      {"frame capture at PMODE 4 and 2", [](auto &m, auto &d0, auto &d1) {
         d0.Driver()->SetVar(cv::PMODE, {}, 4);
         d1.Driver()->SetVar(cv::PMODE, {}, 2);
         m.SetDevicesCaptureFrameStart(false, 1);
       }, {"9PX", "1PG"}, {}, true},
      {"capture position", [](auto &m, auto &, auto &) {
         m.SetDevicesCaptureLogoPosition(false, TPoint(-32768, 0));
       }, {"0PL", "32768PT"}},
      {"grabber on 1920 x 1080", [](auto &m, auto &, auto &) {
         m.SetDevicesSourceSettingsKeyingGrabberPosition(false, 0, TPoint(960, 540));
       }, {"32768Kh", "32768Kv"}},
      {"pulldown kind 2", [](auto &m, auto &d0, auto &) {
         d0.Driver()->SetVar(cv::PE_SOURCENUM, {0, 2}, 1);
         d0.Driver()->SetVar(cv::PE_INPUTNUM, {0, 2}, 1);
         m.SetDevicesSourceSettingsPulldown(false, 0, 2, 0);
       }, {}},
      {"EDID of show input 2", [](auto &m, auto &, auto &) { m.SetDevicesInputPlugEDIDFormat(false, 2, 0, 3); }, {}},
      {"EDID of show input 6", [](auto &m, auto &, auto &) { m.SetDevicesInputPlugEDIDFormat(false, 6, 1, 3); },
       {"3,2EF"}},
      {"mute of audio output 2", [](auto &m, auto &, auto &) { m.SetDevicesAudioOutputMute(false, 2, true); }, {}},
      {"a position x off the protocol", [](auto &m, auto &, auto &) {
         m.SetDevicesPresetLayerPosition(false, 2, 3, TPoint(-40000, 0));
       }, {}},
      {"an input format the switcher lacks", [](auto &m, auto &d0, auto &d1) {
         for (TKaleonDevice *d : {&d0, &d1}) {
           d->Driver()->SetVar(cv::PE_SOURCENUM, {0, 2}, 1);
           d->Driver()->SetVar(cv::PE_INPUTNUM, {0, 2}, 1);
         }
         m.SetDevicesSourceSettingsFormat(false, 0, 22);
       }, {}},
      {"an output format the switcher lacks gives its default", [](auto &m, auto &, auto &) {
         m.SetDevicesFormatRateOnOutput(false, 0, 31, 3);
       }, {"0,12OF", "0,3OR"}},
      // One switcher's curve point is off the protocol: neither switcher of the wall gets the curve.
      {"a soft-edge point of one switcher off the protocol", [](auto &m, auto &, auto &d1) {
         d1.SEBCurves[1][1] = TPoint(40000, 0);
         m.ApplyDevicesSoftEdgeCurve(false, 1);
       }, {}},
      {"a soft-edge curve", [](auto &m, auto &, auto &) {
         m.SetDevicesSoftEdgeCurveCV(false, 2, 1, TPoint(-8, 9));
       }, {"0,0,0,32794Jp", "0,0,1,32897Jp", "0,1,0,32760Jp", "0,1,1,32777Jp"}},
      {"a fifth curve", [](auto &m, auto &, auto &) { m.SetDevicesSoftEdgeCurveCV(false, 4, 1, TPoint(1, 1)); }, {}},
      {"the placements", [](auto &m, auto &, auto &) {
         m.SetDevicePlacement(0, 0);
         m.SetDevicePlacement(1, 1);
         m.ApplyDevicesSoftEdgePlacement(false);
       }, {}, {"2JP"}, true},
      {"a background colour", [](auto &m, auto &, auto &) {
         m.SetDevicesBackgroundColorOnOutput(false, 1, 255, 0, 0);
       }, {"1,0OG", "1,240OJ", "1,120OI"}},
      {"a colour component off its range", [](auto &m, auto &, auto &) {
         m.SetDevicesBackgroundColorOnOutput(false, 1, 0, 256, 0);
       }, {}},
      {"a copy", [](auto &m, auto &, auto &) { m.SetDevicesPresetCopy(false, 2, 1); }, {"1Nf", "1Nc"}},
      {"the take", [](auto &m, auto &, auto &) { m.SetDevicesTake(false); }, {"1TK"}},
  };
  return cases;
}

TEST_F(Writers, Table) {
  for (const WriterCase &c : WriterCases()) {
    c.act(*m, Device(0), Device(1));
    const auto frames = Received();
    EXPECT_EQ(frames[0], c.frames0) << c.name << ": " << frames[0].join(' ').toStdString();
    const QList<QByteArray> &second = c.differ ? c.frames1 : c.frames0;
    EXPECT_EQ(frames[1], second) << c.name << ": " << frames[1].join(' ').toStdString();
  }
}

TEST_F(Writers, RangeErrorsAreLoggedAndNothingThrows) {
  m->SetDevicesPresetLayerPosition(false, 2, 3, TPoint(-40000, 0));
  m->SetDevicesSourceSettingsKeyingGrabberPosition(false, 0, TPoint(4000, 540));
  const auto frames = Received();
  // The grabber skips the axis that leaves the screen, on each switcher, and writes the other.
  EXPECT_EQ(frames[0], (QList<QByteArray>{"32768Kv"}));
  EXPECT_EQ(frames[1], (QList<QByteArray>{"32768Kv"}));
  m.reset();
  log.reset();
  const QString logs = testfiles::ReadLogs(dir.path());
  EXPECT_TRUE(logs.contains("[RangeError][SetDevicesPresetLayerPosition: -7232]")) << logs.toStdString();
  EXPECT_TRUE(logs.contains("[RangeError][SetDevicesSourceSettingsKeyingGrabberPosition: 136531]"))
      << logs.toStdString();
}

// ---- abort take over TAKE x TAKEINFO x TBAR

TEST_F(Writers, AbortTake) {
  struct Case {
    uint16_t take, info, tbar;
    QList<QByteArray> frames;
  };
  const std::vector<Case> cases = {
      {1, 0, 0, {}},          {1, 0, 5000, {"0NT"}},  {1, 0, 10000, {}},
      {1, 1, 0, {"5000NT", "10000NT"}}, {1, 1, 5000, {"0NT"}}, {1, 1, 10000, {"5000NT", "0NT"}},
      {1, 2, 0, {}},          {1, 2, 5000, {"0NT"}},  {1, 2, 10000, {}},
      {0, 0, 0, {}},          {0, 1, 5000, {"0NT"}},  {0, 1, 10000, {}},
      {0, 2, 0, {}},          {0, 1, 0, {}},          {0, 0, 5000, {"0NT"}},
  };
  for (const Case &c : cases) {
    const std::string name = "TAKE " + std::to_string(c.take) + ", TAKEINFO " + std::to_string(c.info) +
                             ", TBAR " + std::to_string(c.tbar);
    Report(0, cv::TAKE, {}, c.take);
    Report(0, cv::TAKEINFO, {}, c.info);
    Report(0, cv::TBAR, {}, c.tbar);
    Device(0).SetWaitingStatus(dwNothing);
    m->FilterDeviceByIndex(0);
    m->SetDevicesAbortTake(true);
    EXPECT_EQ(Device(0).WaitingStatus(), c.take == 1 ? dwTakeAvailable : dwNothing) << name;
    const auto frames = Received();
    EXPECT_EQ(frames[0], c.frames) << name << ": " << frames[0].join(' ').toStdString();
    EXPECT_TRUE(frames[1].isEmpty()) << name;
  }
}

// ---- the layer tables

class Layers : public ::testing::Test {
protected:
  void SetUp() override { m.AddDevice(); }
  // The show layers of the elements after an assignment of Tags (ids 10, 11, ...) on display 0.
  std::vector<int32_t> Assign(int32_t Preset, const QStringList &Tags, int32_t Type = 1) {
    TIntegerList displays(true, true), ids(true, true), sources(true, true), inputs(true, true), dual(true, true);
    for (int i = 0; i < Tags.size(); ++i) {
      displays.Add(0);
      ids.Add(10 + i);
      sources.Add(i);
      inputs.Add(i + 1);
    }
    m.SetDeviceAssignPresetElementsToLayers(0, 0, Preset, Type, displays, ids, Tags, sources, inputs, dual);
    std::vector<int32_t> layers;
    for (int i = 0; i < Tags.size(); ++i)
      layers.push_back(m.GetDevicePresetElementLayer(0, Preset, Type, 10 + i));
    return layers;
  }
  void Place(int32_t Bank, int32_t Layer, const QString &Tag, int32_t Id = 90) {
    m.GetItem(0)->SetLayerElementInfo(Bank, 1, TElementInfo{Id, Tag, 1, 1}, Layer);
  }
  TKaleonMultiDriver m;
};

TEST_F(Layers, Assignment) {
  struct Case {
    const char *name;
    std::vector<std::pair<int, QString>> current; // live layer and tag held by the current bank
    QStringList tags;                             // assigned to the next bank
    std::vector<int32_t> layers;
  };
  const std::vector<Case> cases = {
      {"three lives and a fourth", {}, {"a", "b", "c", "d"}, {2, 3, 4, -1}},
      {"A kept would leave B no layer under the limit", {{2, "A"}}, {"A", "B"}, {2, 3}},
      {"A after B keeps its layer", {{2, "A"}}, {"B", "A"}, {2, 4}},
      {"A kept where it stands", {{1, "A"}}, {"A"}, {3}},
      {"empty tags match the free layers", {}, {"", ""}, {2, 3}},
      {"an empty tag keeps the layer of an empty tag", {{0, "X"}}, {""}, {3}},
      {"no elements", {{0, "A"}}, {}, {}},
  };
  for (const Case &c : cases) {
    m.GetItem(0)->Reset();
    for (const auto &[layer, tag] : c.current)
      Place(0, layer, tag);
    EXPECT_EQ(Assign(2, c.tags), c.layers) << c.name;
  }
  // The limit comes from the ready switchers (none here: 3 live layers).
  EXPECT_EQ(m.GetMaxDisplayLayers(0, 0, 1), 3);
}

TEST_F(Layers, InvalidPresetsAndDevices) {
  EXPECT_EQ(Assign(3, {"a"}), std::vector<int32_t>{-1});
  Assign(1, {"a", "b"});
  EXPECT_EQ(m.GetDevicePresetElementLayer(0, 3, 1, 10), -1);
  EXPECT_EQ(m.GetDevicePresetElementLayer(1, 1, 1, 10), -1);
  EXPECT_EQ(m.GetDevicePresetElementLayer(0, 1, 4, 10), -1);
  EXPECT_EQ(m.GetDevicePresetLayerElement(0, 1, 1, 3), 11);
  EXPECT_EQ(m.GetDevicePresetLayerElement(0, 1, 1, 1), -1);
  EXPECT_EQ(m.GetDevicePresetLayerElement(0, 1, 1, 5), -1);
  EXPECT_EQ(m.GetDevicePresetLayerElement(0, 3, 1, 2), -1);
  // Copying from an invalid preset frees the target; to an invalid one changes nothing.
  m.SetDevicesCopyPresetElementsAssignment(false, 1, 7);
  EXPECT_EQ(m.GetDevicePresetElementLayer(0, 1, 1, 11), 3);
  m.SetDevicesCopyPresetElementsAssignment(false, 1, 2);
  EXPECT_EQ(m.GetDevicePresetElementLayer(0, 2, 1, 11), 3);
  m.SetDevicesCopyPresetElementsAssignment(false, 7, 1);
  EXPECT_EQ(m.GetDevicePresetElementLayer(0, 1, 1, 10), -1);
  EXPECT_EQ(m.GetDevicePresetLayerElement(0, 1, 1, 2), -1);
}

TEST_F(Layers, UpdateResetAndFrames) {
  Assign(2, {"a", "b"});
  // Sources are the switcher's numbers; the input passes as given.
  EXPECT_EQ(m.GetItem(0)->GetLayerElementInfo(1, 1, 1), (TElementInfo{11, "b", 2, 2}));
  m.SetDeviceUpdatePresetElementInfo(0, 2, 1, 11, "B", 6, 9);
  EXPECT_EQ(m.GetItem(0)->GetLayerElementInfo(1, 1, 1), (TElementInfo{11, "B", 7, 9}));
  m.SetDeviceUpdatePresetElementInfo(0, 2, 1, 55, "C", 6, 9); // no such element
  m.SetDeviceResetPresetElementAssignment(0, 2, 1, 10);
  EXPECT_EQ(m.GetDevicePresetElementLayer(0, 2, 1, 10), -1);
  EXPECT_EQ(m.GetDevicePresetElementLayer(0, 2, 1, 11), 3);
  // A frame on show layer 0, a logo on show layer 6.
  EXPECT_EQ(Assign(2, {"f"}, 2), std::vector<int32_t>{0});
  EXPECT_EQ(Assign(2, {"l"}, 3), std::vector<int32_t>{6});
  EXPECT_EQ(Assign(2, {"f", "g"}, 2), (std::vector<int32_t>{0, -1}));
  m.SetDevicesResetPresetElementsAssignment(false, 2);
  for (int32_t type = 1; type <= 3; ++type)
    for (int32_t layer = 0; layer < 7; ++layer)
      EXPECT_EQ(m.GetDevicePresetLayerElement(0, 2, type, layer), -1) << type << " " << layer;
}

TEST_F(Layers, LogRecords) {
  QTemporaryDir dir;
  {
    TLogCommander log(true, dir.path(), int64_t(1) << 30, 1 << 20, 3600000);
    TKaleonMultiDriver logged("Wall", &log);
    logged.AddDevice();
    TIntegerList displays(true, true), ids(true, true), sources(true, true), inputs(true, true), dual(true, true);
    displays.Add(0);
    ids.Add(5);
    sources.Add(2);
    inputs.Add(4);
    logged.SetDeviceAssignPresetElementsToLayers(0, 0, 1, 1, displays, ids, {"T"}, sources, inputs, dual);
    logged.SetDevicesCopyPresetElementsAssignment(false, 1, 2);
    logged.SetDeviceUpdatePresetElementInfo(0, 1, 1, 5, "U", 2, 4);
    logged.SetDeviceResetPresetElementAssignment(0, 1, 1, 5);
    logged.SetDeviceResetPresetElementsAssignment(7, 1, 1); // no device: nothing
  }
  const QString logs = testfiles::ReadLogs(dir.path());
  const QString empty = " -1(/-1) -1(/-1) -1(/-1)) Frame( -1(/-1)) Logo( -1(/-1))]";
  const QStringList records = {
       "[ResetLayers][D0: [C: Live(" + empty + "[N: Live(" + empty,
        "[AssignLayers][D0: [C: Live( 5(T/3) -1(/-1) -1(/-1)) Frame( -1(/-1)) Logo( -1(/-1))][N: Live(" + empty,
        "[CopyLayers][D0: [C: Live( 5(T/3) -1(/-1) -1(/-1)) Frame( -1(/-1)) Logo( -1(/-1))]"
        "[N: Live( 5(T/3) -1(/-1) -1(/-1)) Frame( -1(/-1)) Logo( -1(/-1))]]",
        "[UpdateLayers][D0: [C: Live( 5(U/3)", "[ResetAssignment][D0: [C: Live( -1(/-1)"};
  for (const QString &record : records)
    EXPECT_TRUE(logs.contains(record)) << record.toStdString() << "\n" << logs.toStdString();
  EXPECT_EQ(logs.count("[ResetLayers]"), 1);
}

// Freezing belongs to the input: a layer answers for the input it shows.
TEST(KaleonFreeze, Query) {
  TKaleonMultiDriver m;
  m.AddDevice();
  TCommonDriver &d = *m.GetItem(0)->Driver();
  d.SetVar(cv::SET_FREEZE, {9}, 1);
  d.SetVar(cv::SET_FREEZE, {6}, 1);
  struct Case {
    const char *name;
    int32_t preset, type, layer;
    uint16_t inputNumber; // PE_INPUTNUM of the layer
    bool frozen;
  } cases[] = {
      {"current layer on device input 9", 1, 1, 2, 10, true},
      {"next layer on device input 9", 2, 1, 3, 10, true},
      {"a layer without input", 1, 1, 4, 0, false},
      {"an input not frozen", 1, 1, 2, 3, false},
      {"device input 6 reads as show input 0", 1, 1, 2, 7, false},
      {"a frame layer", 1, 2, 0, 10, false},
  };
  for (const Case &c : cases) {
    d.SetVar(cv::PE_INPUTNUM, {CETIPresetIndex(c.preset), c.layer}, c.inputNumber);
    EXPECT_EQ(m.GetDevicePresetLayerElementFreezed(0, c.preset, c.type, c.layer), c.frozen) << c.name;
  }
  EXPECT_FALSE(m.GetDevicePresetLayerElementFreezed(1, 1, 1, 2));
  d.SetVar(cv::SET_FREEZE, {0}, 1);
  d.SetVar(cv::PE_INPUTNUM, {0, 2}, 7);
  EXPECT_TRUE(m.GetDevicePresetLayerElementFreezed(0, 1, 1, 2)); // converted to show input 0, device input 0
}

// ---- status texts

TEST(KaleonStatus, RateTexts) {
  TKaleonMultiDriver m;
  EXPECT_EQ(m.GetDevicesOutputRateStatus(false, 0), "");
  EXPECT_EQ(m.GetDevicesInputPlugRateStatus(false, 0, 0), "");
  m.AddDevice();
  TCommonDriver &d = *m.GetItem(0)->Driver();
  struct Case {
    uint16_t refMode, lock, rate;
    const char *text;
  } outputs[] = {
      {0, 0, 5994, "59.94Hz - Internal"}, {1, 1, 5000, "50.0Hz - Locked"}, {2, 0, 5005, "50.05Hz - UnLocked"},
      {0, 1, 5010, "50.10Hz - Internal"}, {3, 1, 6000, "60.0Hz - Locked"},  {0, 0, 100, "1.0Hz - Internal"},
  };
  for (const Case &c : outputs) {
    d.SetVar(cv::REFCURRENTMODE, {1}, c.refMode);
    d.SetVar(cv::REFLOCKSTATUS, {1}, c.lock);
    d.SetVar(cv::REFFREQ, {1}, c.rate);
    d.SetVar(cv::OFIELDRATE, {1}, c.rate);
    EXPECT_EQ(m.GetDevicesOutputRateStatus(false, 1), c.text) << c.text;
  }
  // Show input 7 is device input 9; below format 3 there is no signal to tell.
  d.SetVar(cv::SIG_FREQ_FIELD, {9}, 5994);
  d.SetVar(cv::SIG_DETECTED_FORMAT, {9}, 2);
  d.SetVar(cv::SIG_HDCP, {9}, 1);
  EXPECT_EQ(m.GetDevicesInputPlugRateStatus(false, 7, 1), "");
  EXPECT_EQ(m.GetDevicesInputPlugHDCPStatus(false, 7, 1), "");
  EXPECT_EQ(m.GetDevicesInputPlugFormatStatus(false, 7, 1), "Unkown");
  d.SetVar(cv::SIG_DETECTED_FORMAT, {9}, 11);
  EXPECT_EQ(m.GetDevicesInputPlugRateStatus(false, 7, 1), "59.94Hz");
  EXPECT_EQ(m.GetDevicesInputPlugHDCPStatus(false, 7, 1), "HDCP");
  EXPECT_EQ(m.GetDevicesInputPlugFormatStatus(false, 7, 1), "HDTV 720p");
  d.SetVar(cv::SIG_FREQ_FIELD, {9}, 6000);
  EXPECT_EQ(m.GetDevicesInputPlugRateStatus(false, 7, 1), "60.0Hz");
}

// The names are the family's: a value its table does not hold, whatever the variable's limits allow,
// gives an empty text, not a read past the table.
const char *const kTwoNames[] = {"First", "Second"};
const TFamilySpec kShortNamesSpec = [] {
  TFamilySpec s = KaleonSpec;
  s.InputFormatNames = kTwoNames;
  s.OutputFormatNames = kTwoNames;
  return s;
}();

TEST(KaleonStatus, NamesAreBoundsChecked) {
  TCommonMultiDriver m(kShortNamesSpec);
  m.AddDevice();
  TCommonDriver &d = *m.GetItem(0)->Driver();
  d.SetVar(cv::OFORMAT, {0}, 1);
  EXPECT_EQ(m.GetDevicesOutputFormatStatus(false, 0), "Second");
  d.SetVar(cv::OFORMAT, {0}, 2);
  EXPECT_EQ(m.GetDevicesOutputFormatStatus(false, 0), "");
  d.SetVar(cv::SIG_DETECTED_FORMAT, {0}, 42);
  EXPECT_EQ(m.GetDevicesInputPlugFormatStatus(false, 0, 0), "");
  TKaleonMultiDriver kaleon;
  kaleon.AddDevice();
  kaleon.GetItem(0)->Driver()->SetVar(cv::OFORMAT, {0}, 37);
  EXPECT_EQ(kaleon.GetDevicesOutputFormatStatus(false, 0), "Computer Custom8");
}

TEST(KaleonStatus, PlugsAndChecks) {
  TKaleonMultiDriver m;
  EXPECT_FALSE(m.CheckDevicesPresetCopy(false));
  EXPECT_EQ(m.GetDevicesScreenSize(false), TPoint(0, 0));
  const std::pair<int32_t, int32_t> plugs[] = {{0, 0}, {5, 0}, {6, 1}, {7, 1}, {8, 2}, {11, 2}, {12, 0}, {-1, 0}};
  for (const auto &[input, plug] : plugs)
    EXPECT_EQ(m.GetDevicesInputPlug(true, input), plug) << input;
  m.AddDevice();
  m.AddDevice();
  TCommonDriver &d1 = *m.GetItem(1)->Driver();
  d1.SetVar(cv::COPY_CTRL, {}, 1);
  d1.SetVar(cv::PE_AUDIO_AUX_MUTE, {1, 9}, 1);
  d1.SetVar(cv::PSTATUS_WIDTH, {3}, 320);
  d1.SetVar(cv::PSTATUS_HEIGHT, {3}, 240);
  EXPECT_TRUE(m.CheckDevicesPresetCopy(false));
  EXPECT_TRUE(m.CheckDevicesPresetOutputAudioAuxMute(false, 2, 1));
  EXPECT_FALSE(m.CheckDevicesPresetOutputAudioAuxMute(false, 2, 0));
  m.FilterDeviceByIndex(0);
  EXPECT_FALSE(m.CheckDevicesPresetCopy(true));
  m.FilterDeviceByIndex(1);
  EXPECT_EQ(m.GetDevicesLogoSize(true, 3), TPoint(320, 240));
  EXPECT_EQ(m.GetDevicesLogoSize(true, 9), TPoint(0, 0));
}
