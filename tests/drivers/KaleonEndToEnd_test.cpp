// A Kaleon screen of two switchers on 127.0.0.1 through the show model: the screen starts its
// switchers, sends a next preset and takes it through the screen list.
#include "drivers/kaleon/KaleonMultiDriver.h"

#include "drivers/common/CommonVariableTable.h"
#include "links/LogCommander.h"
#include "model/ScreenList.h"
#include "tests/drivers/DriverTestSupport.h"
#include "tests/support/ScreenTestSupport.h"
#include "tests/support/TestFiles.h"

#include <QTemporaryDir>

#include <memory>

using namespace drivertest;

namespace {

// The Kaleon family in the program's factory for the life of the test.
struct KaleonRegistered {
  KaleonRegistered() { RegisterKaleonMultiDriver(TMultiDriverFactory::Instance()); }
  ~KaleonRegistered() { TMultiDriverFactory::Instance().Register(KaleonScreenType, {}); }
};

// Every layer entry of one bank of a device.
std::vector<TElementInfo> Bank(const TKaleonDevice &Device, int BankIndex) {
  std::vector<TElementInfo> entries;
  for (int type = 1; type <= 3; ++type)
    for (int p = 0; p < KaleonLayerCounts[size_t(type - 1)]; ++p)
      entries.push_back(Device.GetLayerElementInfo(BankIndex, type, p));
  return entries;
}

// A write of a preset-element variable (PE_INPUTNUM .. PE_CLOSING_DURATION) at device preset Preset.
bool PresetElementWrite(const peers::SwitcherFrame &Frame, int Preset) {
  return Frame.Write && Frame.VarNumber >= cv::PE_INPUTNUM && Frame.VarNumber <= cv::PE_CLOSING_DURATION &&
         Frame.Indexes.size() == 2 && Frame.Indexes[0] == Preset;
}

} // namespace

class KaleonScreen : public ::testing::Test {
protected:
  static constexpr int N = 2;

  void SetUp() override {
    for (auto &p : peers)
      p = std::make_unique<peers::CommonSwitcherPeer>(CommonVariableTable, CommonVariableCount, KaleonCode);
    host.log = &log;
    list = std::make_unique<TobScreenList>(astKaleon, 1);
    screen = list->Items(0);
    screen->SetScreenMode(asmSEB);
    kaleon = dynamic_cast<TKaleonMultiDriver *>(screen->GetKaleonMultiDriver());
    ASSERT_NE(kaleon, nullptr);
    for (int i = 0; i < N; ++i) {
      kaleon->AddDevice();
      kaleon->SetDeviceConnectionSettings(i, ctTCP, 2, 10500, QStringLiteral("127.0.0.1"), Peer(i).TcpPort());
      Driver(i).Timer().SetInterval(INT_MAX);
    }
    kaleon->SetActivated(true);
    for (int i = 0; i < N; ++i) {
      ASSERT_TRUE(AcknowledgeOpening(Driver(i), Peer(i), clock)) << i;
      FinishFullQuery(Driver(i), clock);
    }
    // A wait of the model lets the switchers answer before the manual clock moves on.
    pump.OnProcess = [this] {
      peers::ProcessEventsUntil([this] {
        for (int i = 0; i < N; ++i)
          if (Driver(i).CheckCommandHistory())
            return false;
        return true;
      });
    };
  }
  void TearDown() override {
    list.reset();
    for (int i = 0; i < 3; ++i)
      QCoreApplication::processEvents();
  }

  TCommonDriver &Driver(int i) { return *kaleon->GetItem(i)->Driver(); }
  peers::CommonSwitcherPeer &Peer(int i) { return *peers[size_t(i)]; }
  bool AllEchoed() {
    return peers::ProcessEventsUntil([this] {
      for (int i = 0; i < N; ++i)
        if (Driver(i).CheckCommandHistory())
          return false;
      return true;
    });
  }
  // The screen list's ticks every 25 ms of manual time, the switchers answering between them.
  bool RunTake(uint64_t Ms = 60000) {
    for (uint64_t t = 0; t < Ms && list->CheckTakeRunning(); t += 25) {
      AllEchoed();
      clock.Advance(25);
      list->OnTimerUpdate();
    }
    return !list->CheckTakeRunning();
  }

  KaleonRegistered registered;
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
  TKaleonMultiDriver *kaleon = nullptr;
};

TEST_F(KaleonScreen, StartsSendsAndTakesANextPreset) {
  screen->InitDevices();
  ASSERT_TRUE(screen->Initialized());
  ASSERT_TRUE(AllEchoed());
  for (int i = 0; i < N; ++i) {
    const QList<QByteArray> frames = Peer(i).FrameTexts();
    EXPECT_TRUE(frames.contains("3CM")) << i; // the switcher mode
    EXPECT_TRUE(frames.contains("2JC")) << i; // two switchers in the screen
    EXPECT_EQ(Peer(i).Value(cv::SWITCHER_MODE), 3) << i;
    EXPECT_EQ(kaleon->GetDevicePlacement(i), i);
    Peer(i).ClearFrames();
  }

  // The next preset shows a window on source 2; the current one shows nothing.
  TobElement &pip = *screen->GetNextPreset()->AddElement(aetPip, 0);
  pip.sourceIndex = 2;
  pip.position = TPoint(100, 100);
  pip.size = TPoint(320, 240);
  screen->UpdatePresetOnDevices(aptNext);
  ASSERT_TRUE(AllEchoed());
  std::vector<std::vector<TElementInfo>> formerNext;
  for (int i = 0; i < N; ++i) {
    formerNext.push_back(Bank(*kaleon->GetItem(i), 1));
    const int32_t layer = kaleon->GetDevicePresetElementLayer(i, aptNext, 1, pip.Id());
    EXPECT_EQ(layer, 2) << i;
    // Source 2 is the switcher's source 3 on the window's layer of device preset 1.
    EXPECT_EQ(Peer(i).Value(cv::PE_SOURCENUM, {1, layer}), 3) << i;
    EXPECT_NE(Peer(i).Value(cv::PE_INPUTNUM, {1, layer}), 0) << i;
  }

  TobPreset *current = screen->GetCurrentPreset();
  TobPreset *next = screen->GetNextPreset();
  for (int i = 0; i < N; ++i)
    Peer(i).SetTakeDelay(-1);
  screen->SetStageSelected(true);
  list->Take(false);
  ASSERT_TRUE(list->CheckTakeRunning());
  // The take starts on both switchers; each ends its take when it is done.
  for (uint64_t t = 0; t < 60000 && !(Peer(0).TakePending() && Peer(1).TakePending()); t += 25) {
    AllEchoed();
    clock.Advance(25);
    list->OnTimerUpdate();
  }
  ASSERT_TRUE(Peer(0).TakePending() && Peer(1).TakePending());
  for (int i = 0; i < N; ++i) {
    const QList<peers::SwitcherFrame> &frames = Peer(i).Frames();
    int take = -1, lastPresetWrite = -1, presetWrites = 0;
    for (int f = 0; f < frames.size(); ++f) {
      if (frames[f].Text == "1TK" && take < 0)
        take = f;
      if (PresetElementWrite(frames[f], 1)) {
        lastPresetWrite = f;
        ++presetWrites;
      }
    }
    ASSERT_GE(take, 0) << i;
    EXPECT_GT(presetWrites, 0) << i;
    EXPECT_LT(lastPresetWrite, take) << i;
    const QList<QByteArray> texts = Peer(i).FrameTexts();
    EXPECT_LT(texts.indexOf("1,2,3IS"), take) << i;
    EXPECT_GE(texts.indexOf("1,2,3IS"), 0) << i;
    Peer(i).ReleaseTake();
  }
  ASSERT_TRUE(RunTake());

  EXPECT_FALSE(kaleon->CheckDevicesWaiting(false));
  for (int i = 0; i < N; ++i)
    EXPECT_EQ(Bank(*kaleon->GetItem(i), 0), formerNext[size_t(i)]) << i;
  // The former current preset is the previous one; the current one shows what was next.
  EXPECT_EQ(screen->GetPreviousPreset(), current);
  EXPECT_EQ(screen->GetNextPreset(), next);
  ASSERT_EQ(screen->GetCurrentPreset()->PIPList()->Count(), 1);
  EXPECT_EQ(screen->GetCurrentPreset()->PIPList()->GetItem(0)->sourceIndex, 2);
  EXPECT_EQ(current->PIPList()->Count(), 0);
  list.reset();
  EXPECT_TRUE(testfiles::ReadLogs(dir.path()).contains("[KaleonMultiTake][End]"));
}
