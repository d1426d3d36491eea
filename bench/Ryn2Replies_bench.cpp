// A Ryn2 switcher's full query (every answered cell, one reply line each) through the transport's
// receive path and the reply matching of TRyn2Driver on the Ryn2 table, and beside it, in the same run,
// the floor that only cuts the same bytes at CR LF with memchr.
#include "drivers/ryn2/Ryn2Consts.h"
#include "drivers/ryn2/Ryn2Driver.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include "bench/FamilyDump.h"

namespace {

using namespace familydump;

void BM_Ryn2DumpThroughDriver(benchmark::State &state) { RunDumpThroughDriver<TRyn2Driver>(state, Ryn2Spec); }
BENCHMARK(BM_Ryn2DumpThroughDriver);

// The floor: the same chunks, only cut at CR LF.
void BM_Ryn2DumpSplitOnly(benchmark::State &state) { RunDumpSplitOnly(state, Ryn2Spec); }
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
