// One 25 ms tick of the screen list's take engines with the six screens of a show taking at once, each
// on a switcher that takes on the manual clock: mostly polls of what the takes wait for, now and then a
// pass that sends the take or ends it and sends the new preview. Without and with the log.
#include "links/LogCommander.h"
#include "links/MultiDriverFactory.h"
#include "model/ScreenList.h"
#include "model/ShowHost.h"
#include "platform/Clock.h"
#include "tests/peers/ScriptedSwitchers.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// One switcher per screen, answering the take engine from the switcher model and nothing else.
class TBenchSwitchers : public TFamilyMultiDriver {
public:
  TScriptedSwitchers switchers;
  bool LoadFromFile(const QString &) override { return true; }
  bool SaveToFile(const QString &) override { return true; }
  int32_t GetNbDevices() override { return 1; }
  bool CheckDevicesTakeAvailable(bool) override { return switchers.TakeAvailable(); }
  bool CheckDevicesWaiting(bool) override { return switchers.IsWaiting(); }
  bool CheckDevicesTakeRunning(bool) override { return switchers.TakeRunning(); }
  bool CheckDevicesTBarRunning(bool) override { return switchers.TBarRunning(); }
  bool CheckDevicesPresetCopy(bool) override { return switchers.PresetCopyRunning(); }
  bool CheckDevicesPresetLayerCopy(bool) override { return switchers.LayerCopyRunning(); }
  void SetDevicesTake(bool) override { switchers.Take(); }
  void SetDevicesWaiting(bool, TDeviceWaiting Status) override { switchers.Waiting(Status); }
};

struct BenchHost : IShowHost {
  TLogCommander *log = nullptr;
  bool HasCurrentShow() const override { return true; }
  TLogCommander *LogCommander() const override { return log; }
};

void TakeTick(benchmark::State &State, bool Logged) {
  platform::ManualClock clock;
  QTemporaryDir dir;
  // The hub's limits: 60000 ms or 200000 bytes of records per unit.
  TLogCommander log(true, dir.path() + "/", 25000000, 200000, 60000);
  BenchHost host;
  host.log = Logged ? &log : nullptr;
  SetShowHost(&host);
  TMultiDriverFactory::Instance().Register(
      astRyn2, [](const QString &, TLogCommander *) { return std::make_unique<TBenchSwitchers>(); });
  {
    TobScreenList list(astRyn2, 6);
    list.SetPresetToggle(true); // every end sends the new preview
    for (int i = 0; i < list.Count(); ++i) {
      TobScreen &s = *list.GetItem(i);
      s.SetInitialized(true);
      s.SetStageSelected(true);
      s.GetCurrentPreset()->BackgroundLiveList()->GetItem(0)->sourceIndex = 0;
      s.GetNextPreset()->BackgroundLiveList()->GetItem(0)->sourceIndex = 0;
      for (int k = 0; k < 4; ++k) {
        s.GetCurrentPreset()->AddElement(aetPip, 0)->sourceIndex = k + 1;
        s.GetNextPreset()->AddElement(aetPip, 0)->sourceIndex = k + 5;
      }
      s.Inputs()->GetItem(0)->sourceIndex[aptCurrent] = s.Inputs()->GetItem(0)->sourceIndex[aptNext] = 0;
    }
    int64_t takes = 0;
    for (auto _ : State) {
      if (!list.CheckTakeRunning()) {
        list.Take(false);
        ++takes;
      }
      clock.Advance(25);
      list.OnTimerUpdate();
    }
    State.counters["takes"] = double(takes);
  }
  TMultiDriverFactory::Instance().Register(astRyn2, {});
  SetShowHost(nullptr);
}

void BM_TakeTick(benchmark::State &State) { TakeTick(State, false); }
void BM_TakeTickLogged(benchmark::State &State) { TakeTick(State, true); }

BENCHMARK(BM_TakeTick);
BENCHMARK(BM_TakeTickLogged);

} // namespace

BENCHMARK_MAIN();
