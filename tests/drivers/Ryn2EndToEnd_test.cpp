// A Ryn2 screen of two switchers on 127.0.0.1 through the show model: the screen starts its switchers,
// sends a next preset and takes it through the screen list with the Ryn2 multi-device take.
#include "drivers/ryn2/Ryn2MultiDriver.h"

#include "drivers/ryn2/Ryn2VariableTable.h"
#include "links/LogCommander.h"
#include "model/ScreenList.h"
#include "tests/drivers/DriverTestSupport.h"
#include "tests/support/ScreenTestSupport.h"
#include "tests/support/TestFiles.h"

#include <QTemporaryDir>

#include <memory>

using namespace drivertest;

namespace {

// The Ryn2 family in the program's factory for the life of the test.
struct Ryn2Registered {
  Ryn2Registered() { RegisterRyn2MultiDriver(TMultiDriverFactory::Instance()); }
  ~Ryn2Registered() { TMultiDriverFactory::Instance().Register(Ryn2ScreenType, {}); }
};

std::vector<TElementInfo> Bank(const TRyn2Device &Device, int BankIndex) {
  std::vector<TElementInfo> entries;
  for (int type = 1; type <= 3; ++type)
    for (int p = 0; p < Ryn2LayerCounts[size_t(type - 1)]; ++p)
      entries.push_back(Device.GetLayerElementInfo(BankIndex, type, p));
  return entries;
}

} // namespace

class Ryn2Screen : public ::testing::Test {
protected:
  static constexpr int N = 2;

  void SetUp() override {
    for (auto &p : peers) {
      p = std::make_unique<peers::CommonSwitcherPeer>(Ryn2VariableTable, Ryn2VariableCount, Ryn2CodeG);
      p->SetValue(rv::TAKEAVA, {}, 1);
    }
    host.log = &log;
    list = std::make_unique<TobScreenList>(astRyn2, 1);
    screen = list->Items(0);
    screen->SetScreenMode(asmMixer);
    ryn2 = dynamic_cast<TRyn2MultiDriver *>(screen->GetRyn2MultiDriver());
    ASSERT_NE(ryn2, nullptr);
    for (int i = 0; i < N; ++i) {
      ryn2->AddDevice();
      ryn2->SetDeviceConnectionSettings(i, ctTCP, 2, 10500, QStringLiteral("127.0.0.1"), Peer(i).TcpPort());
      Driver(i).Timer().SetInterval(INT_MAX);
    }
    ryn2->SetActivated(true);
    for (int i = 0; i < N; ++i) {
      ASSERT_TRUE(AcknowledgeOpening(Driver(i), Peer(i), clock)) << i;
      FinishFullQuery(Driver(i), clock);
    }
    pump.OnProcess = [this] { AllEchoed(); };
  }
  void TearDown() override {
    list.reset();
    for (int i = 0; i < 3; ++i)
      QCoreApplication::processEvents();
  }

  TCommonDriver &Driver(int i) { return *ryn2->GetItem(i)->Driver(); }
  peers::CommonSwitcherPeer &Peer(int i) { return *peers[size_t(i)]; }
  bool AllEchoed() {
    return peers::ProcessEventsUntil([this] {
      for (int i = 0; i < N; ++i)
        if (Driver(i).CheckCommandHistory())
          return false;
      return true;
    });
  }
  // The screen list's ticks every 25 ms of manual time, the switchers answering between them, until
  // Done holds.
  bool Tick(const std::function<bool()> &Done, uint64_t Ms = 60000) {
    for (uint64_t t = 0; t < Ms && !Done(); t += 25) {
      AllEchoed();
      clock.Advance(25);
      list->OnTimerUpdate();
    }
    return Done();
  }

  // Runs a take of the screen list; each switcher holds its take's end until the test saw the
  // updating switch, the take sent once and nothing of the take before it.
  bool Take(bool Sequenced) {
    for (int i = 0; i < N; ++i) {
      Peer(i).ClearFrames();
      Peer(i).SetTakeDelay(-1);
    }
    screen->SetStageSelected(true);
    list->Take(false);
    if (!list->CheckTakeRunning() || !Tick([&] { return Peer(0).TakePending() && Peer(1).TakePending(); }))
      return false;
    for (int i = 0; i < N; ++i) {
      const QList<QByteArray> texts = Peer(i).FrameTexts();
      const qsizetype updating = texts.indexOf("0IU"), updated = texts.indexOf("1IU"), take = texts.indexOf("1TK");
      EXPECT_EQ(texts.count("1TK"), 1) << i;
      if (Sequenced) {
        EXPECT_GE(updating, 0) << i;
        EXPECT_LT(updating, updated) << i;
        EXPECT_LT(updated, take) << i;
      } else {
        EXPECT_EQ(updating, -1) << i;
      }
      Peer(i).ReleaseTake();
    }
    return Tick([&] { return !list->CheckTakeRunning(); });
  }
  QString Logs() {
    list.reset();
    return testfiles::ReadLogs(dir.path());
  }

  Ryn2Registered registered;
  QTemporaryDir dir;
  TLogCommander log{true, dir.path() + "/", int64_t(1) << 30, 1 << 20, 3600000};
  platform::ManualClock clock;
  testsupport::ClockPump pump{clock};
  platform::ScopedEventPump scoped{pump};
  screentest::StandInHost host;
  screentest::StandInUi ui;
  std::array<std::unique_ptr<peers::CommonSwitcherPeer>, N> peers;
  std::unique_ptr<TobScreenList> list;
  TobScreen *screen = nullptr;
  TRyn2MultiDriver *ryn2 = nullptr;
};

TEST_F(Ryn2Screen, StartsSendsAndTakesANextPreset) {
  screen->InitDevices();
  ASSERT_TRUE(screen->Initialized());
  ASSERT_TRUE(AllEchoed());
  for (int i = 0; i < N; ++i) {
    const QList<QByteArray> frames = Peer(i).FrameTexts();
    EXPECT_TRUE(frames.contains("0CM")) << i;
    EXPECT_TRUE(frames.contains("1yA")) << i;
    EXPECT_TRUE(frames.contains("2sC")) << i; // two switchers in the screen
    EXPECT_EQ(ryn2->GetDevicePlacement(i), i);
    Peer(i).ClearFrames();
  }

  // A live background on source 2, taken in one go.
  TobPreset &first = *screen->GetNextPreset();
  TobElement &live = first.BackgroundLiveList()->Count() > 0 ? *first.BackgroundLiveList()->GetItem(0)
                                                             : *first.AddElement(aetBackgroundLive, 0);
  live.sourceIndex = 2;
  screen->UpdatePresetOnDevices(aptNext);
  ASSERT_TRUE(AllEchoed());
  std::vector<std::vector<TElementInfo>> formerNext;
  for (int i = 0; i < N; ++i) {
    formerNext.push_back(Bank(*ryn2->GetItem(i), 1));
    const int32_t layer = ryn2->GetDevicePresetElementLayer(i, aptNext, astLive, live.Id());
    EXPECT_EQ(layer, 1) << i;
    EXPECT_EQ(Peer(i).Value(rv::PE_SOURCENUM, {1, layer}), 3) << i;
  }
  TobPreset *current = screen->GetCurrentPreset();
  TobPreset *next = screen->GetNextPreset();
  ASSERT_TRUE(Take(false));
  EXPECT_FALSE(ryn2->CheckDevicesWaiting(false));
  for (int i = 0; i < N; ++i)
    EXPECT_EQ(Bank(*ryn2->GetItem(i), 0), formerNext[size_t(i)]) << i;
  EXPECT_EQ(screen->GetPreviousPreset(), current);
  EXPECT_EQ(screen->GetNextPreset(), next);
  ASSERT_GE(screen->GetCurrentPreset()->BackgroundLiveList()->Count(), 1);
  EXPECT_EQ(screen->GetCurrentPreset()->BackgroundLiveList()->GetItem(0)->sourceIndex, 2);

  // The source goes into a window: the take is sequenced, the switchers' presets stop updating while
  // it prepares them and update again before the take.
  TobElement &pip = *screen->GetNextPreset()->AddElement(aetPip, 0);
  pip.sourceIndex = 2;
  pip.position = TPoint(100, 100);
  pip.size = TPoint(320, 240);
  screen->UpdatePresetOnDevices(aptNext);
  ASSERT_TRUE(AllEchoed());
  ASSERT_TRUE(Take(true));
  const QString logs = Logs();
  EXPECT_TRUE(logs.contains("[Ryn2MultiTake][MainState -> atmsReorderMain]")) << logs.toStdString();
}
