// Records per second that a log unit takes in: repeats (one counter step each) and varying records.
#include "links/LogCommander.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace {

constexpr int64_t kQuota = 25000000;

// Identical records only count a repeat after the first.
void BM_AddToLogRepeated(benchmark::State &state) {
  QTemporaryDir dir;
  TLogCommander log(true, dir.path(), kQuota, 200000, 60000);
  TLogUnit *unit = log.CreateLogUnit("DeviceDriver_127.0.0.1", true);
  const QString name = QStringLiteral("Var"), value = QStringLiteral("0,0,1234r");
  for (auto _ : state)
    unit->AddToLog(name, value);
  state.SetItemsProcessed(state.iterations());
  log.DeleteLogUnit(unit);
}
BENCHMARK(BM_AddToLogRepeated);

// Varying records in memory only: limits too large to dump, the unit renewed now and then off the clock.
void BM_AddToLogVaryingInMemory(benchmark::State &state) {
  QTemporaryDir dir;
  TLogCommander log(true, dir.path(), kQuota, std::numeric_limits<int32_t>::max(),
                    std::numeric_limits<uint32_t>::max());
  auto *unit = new TLogUnit(&log, std::numeric_limits<uint32_t>::max(), std::numeric_limits<int32_t>::max(),
                            QStringLiteral("Screen1"), true);
  const QString name = QStringLiteral("Var");
  QStringList values;
  for (int i = 0; i < 1000; ++i)
    values << QStringLiteral("0,%1,%2r").arg(i % 16).arg(i);
  int64_t n = 0;
  for (auto _ : state) {
    unit->AddToLog(name, values[n % values.size()]);
    if (++n % 100000 == 0) {
      state.PauseTiming();
      delete unit; // frees the records without writing them
      unit = new TLogUnit(&log, std::numeric_limits<uint32_t>::max(), std::numeric_limits<int32_t>::max(),
                          QStringLiteral("Screen1"), true);
      state.ResumeTiming();
    }
  }
  state.SetItemsProcessed(state.iterations());
  delete unit;
}
BENCHMARK(BM_AddToLogVaryingInMemory);

// Varying records with the console's limits: every ~200000 bytes a dump is written to a temporary folder.
void BM_AddToLogVaryingWithDumps(benchmark::State &state) {
  QTemporaryDir dir;
  TLogCommander log(true, dir.path(), kQuota, 200000, 60000);
  TLogUnit *unit = log.CreateLogUnit("Screen1", true);
  const QString name = QStringLiteral("Var");
  QStringList values;
  for (int i = 0; i < 1000; ++i)
    values << QStringLiteral("0,%1,%2r").arg(i % 16).arg(i);
  int64_t n = 0;
  for (auto _ : state)
    unit->AddToLog(name, values[n++ % values.size()]);
  state.SetItemsProcessed(state.iterations());
  log.DeleteLogUnit(unit);
}
BENCHMARK(BM_AddToLogVaryingWithDumps);

// What the tick pays when every unit dumps: 20 units of 200 records each, filled off the clock.
void BM_DumpAllUnitMainThread(benchmark::State &state) {
  QTemporaryDir dir;
  TLogCommander log(true, dir.path(), kQuota, 200000, 60000);
  std::vector<TLogUnit *> units;
  for (int u = 0; u < 20; ++u)
    units.push_back(log.CreateLogUnit(QStringLiteral("DeviceDriver_127.0.0.%1").arg(u + 1), true));
  const QString name = QStringLiteral("R");
  QStringList values;
  for (int i = 0; i < 200; ++i)
    values << QStringLiteral("VAR%1 [%2] %3 -> %4").arg(i).arg(i % 16).arg(i).arg(i + 1);
  for (auto _ : state) {
    state.PauseTiming();
    for (TLogUnit *unit : units)
      for (const QString &value : values)
        unit->AddToLog(name, value);
    log.WaitForPendingWrites(); // the writer starts each round idle
    state.ResumeTiming();
    log.DumpAllUnit(QStringLiteral("User AFK"));
  }
  state.SetItemsProcessed(state.iterations() * 20 * 200);
  for (TLogUnit *unit : units)
    log.DeleteLogUnit(unit);
}
BENCHMARK(BM_DumpAllUnitMainThread)->Iterations(200); // the filling and the writes, off the clock, dominate the run

} // namespace

BENCHMARK_MAIN();
