// A Ryn2 switcher's full query (every answered cell, one reply line each) through the transport's
// receive path and the reply matching of TRyn2Driver on the Ryn2 table, and beside it, in the same run,
// the floor that only cuts the same bytes at CR LF with memchr.
#include "drivers/ryn2/Ryn2Consts.h"
#include "drivers/ryn2/Ryn2Driver.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include "bench/FamilyDump.h"
#include "bench/SplitFloor.h"

namespace {

using namespace familydump;

void BM_Ryn2DumpThroughDriver(benchmark::State &state) {
  int lines = 0;
  const QByteArray dumps[2] = {DumpLines(Ryn2Spec, 0, lines), DumpLines(Ryn2Spec, 1, lines)};
  TRyn2Driver driver;
  Feed(driver, dumps[1]); // every cell at the value the first measured dump changes
  int64_t records = 0, changes = 0;
  driver.OnAfterVariableReceived = [&records](TDeviceDriver *, int32_t, const TIndexList &) { ++records; };
  driver.OnAfterVariableChange = [&changes](TDeviceDriver *, int32_t, const TIndexList &) { ++changes; };
  int phase = 0;
  for (auto _ : state) {
    Feed(driver, dumps[phase]);
    phase ^= 1;
  }
  if (records != int64_t(state.iterations()) * lines)
    state.SkipWithError("not every line was matched");
  else if (changes != records)
    state.SkipWithError("not every line changed its cell");
  state.SetItemsProcessed(int64_t(state.iterations()) * lines);
  state.SetBytesProcessed(int64_t(state.iterations()) * dumps[0].size());
}
BENCHMARK(BM_Ryn2DumpThroughDriver);

// The floor: the same chunks, only cut at CR LF.
void BM_Ryn2DumpSplitOnly(benchmark::State &state) {
  int lines = 0;
  const QByteArray bytes = DumpLines(Ryn2Spec, 0, lines);
  QByteArray pending;
  for (auto _ : state) {
    const int64_t cut = SplitAtCrLf(bytes, kChunk, pending);
    benchmark::DoNotOptimize(cut);
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * lines);
  state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}
BENCHMARK(BM_Ryn2DumpSplitOnly);

} // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
