// What the take tests share: a rig with a log manager in a folder of its own, a host that records the
// remote-control writes, screens whose switchers take on the manual clock, and readers of the take log.
#pragma once
#include <QRegularExpression>
#include <QTemporaryDir>

#include "links/LogCommander.h"
#include "model/ScreenList.h"
#include "tests/support/ScreenTestSupport.h"
#include "tests/support/TestFiles.h"

namespace taketest {

using namespace screentest;

// Records the server writes as "NAME[i,j]=v" (the name without its "asv").
struct RecordingHost : StandInHost {
  QStringList server;
  bool logSetting = true;
  void SetServerVar(TVEKServerVariables Variable, const TIndexList &Indexes, uint16_t Value) override {
    QStringList at;
    for (int32_t i : Indexes)
      at << QString::number(i);
    server << QStringLiteral("%1[%2]=%3").arg(VEKName(Variable).mid(3), at.join(',')).arg(Value);
  }
  bool LogActivatedSetting() const override { return logSetting; }
};

struct TakeRig {
  QTemporaryDir dir;
  TLogCommander log{true, dir.path() + "/", int64_t(1) << 30, 1 << 20, 3600000};
  platform::ManualClock clock;
  ClockPump pump{clock};
  platform::ScopedEventPump scoped{pump};
  ScriptedFamilies families;
  RecordingHost host;
  StandInUi ui;

  TakeRig() { host.log = &log; }

  // The screen's switchers (Devices of them) take on the manual clock; the screen is initialised.
  TScriptedFamilyDriver &Prepare(TobScreen &Screen, int Devices, TScriptedSwitcherTiming Timing = {}) {
    TScriptedFamilyDriver &d = *ScreenRig::Driver(Screen);
    for (int i = 0; i < Devices; ++i)
      d.AddDevice();
    d.Switchers.emplace();
    d.Switchers->Timing = Timing;
    Screen.SetInitialized(true);
    d.ClearLog();
    return d;
  }
  // Ticks every 25 ms of manual time until Done holds or Ms have passed; true when Done held.
  template <class Tick, class Done> bool Run(Tick &&OnTick, Done &&IsDone, uint64_t Ms) {
    for (uint64_t t = 0; t < Ms; t += 25) {
      if (IsDone())
        return true;
      clock.Advance(25);
      OnTick();
    }
    return IsDone();
  }
  bool RunTake(TobScreen &Screen, uint64_t Ms = 60000) {
    return Run([&] { Screen.OnTimerUpdate(); }, [&] { return !Screen.CheckTakeRunning(); }, Ms);
  }
  bool RunTakes(TobScreenList &List, uint64_t Ms = 60000) {
    return Run([&] { List.OnTimerUpdate(); }, [&] { return !List.CheckTakeRunning(); }, Ms);
  }

  // The screen's log records as "Tag|Text", those of the take sources only, in order.
  QStringList TakeLog(TobScreen &Screen) {
    Screen.Logger()->DumpLog(QStringLiteral("probe"));
    static const QRegularExpression record(QStringLiteral(R"(^\[[^\]]*\]\[([^\]]*)\]\[(.*)\]\r?$)"));
    QStringList lines;
    for (const QString &line : testfiles::ReadLogs(dir.path()).split('\n')) {
      const QRegularExpressionMatch m = record.match(line);
      if (m.hasMatch() && (m.captured(1).endsWith(QLatin1String("Take")) || m.captured(1) == QLatin1String("Take")))
        lines << m.captured(1) + '|' + m.captured(2);
    }
    return lines;
  }
};

// The calls that act on the switchers, without the ones the updates of a preset send.
inline QStringList TakeCalls(const TRecordingMultiDriver &Driver) {
  static const QStringList kept = {"SetDevicesWaiting",
                                   "SetDevicesTake",
                                   "SetDevicesPresetForceCut",
                                   "SetDevicesPresetCopy",
                                   "SetDevicesCopyPresetElementsAssignment",
                                   "SetDevicesPresetLayerTypeEmpty",
                                   "SetDeviceResetPresetElementAssignment",
                                   "SetDevicesPresetEmpty",
                                   "SetDevicesTBarStartPosition",
                                   "SetDevicesTBarPosition",
                                   "SetDevicesPresetsUpdating",
                                   "SetDevicesOptimizePresetElementsAssignment",
                                   "SetDevicesPresetKeyingEnable"};
  QStringList calls;
  for (const TRecordedCall &c : Driver.Calls())
    if (kept.contains(c.Name))
      calls << c.Text();
  return calls;
}

// Lines of the log holding Text.
inline QStringList Matching(const QStringList &Log, const QString &Text) { return Log.filter(Text); }

} // namespace taketest
