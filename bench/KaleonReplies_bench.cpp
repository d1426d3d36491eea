// A Kaleon switcher's full query (every answered cell, one reply line each) through the transport's
// receive path, the common driver's acknowledgement and the reply matching of TKaleonDriver; a write
// burst through the flow control with its echoes; and beside them, in the same run, a baseline that only
// cuts the same bytes at CR LF with memchr.
#include "drivers/common/CommonVariableTable.h"
#include "drivers/kaleon/KaleonConsts.h"
#include "drivers/kaleon/KaleonDriver.h"

#include <QByteArray>
#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include "bench/FamilyDump.h"

namespace {

using namespace familydump;

void BM_KaleonDumpThroughDriver(benchmark::State &state) { RunDumpThroughDriver<TKaleonDriver>(state, KaleonSpec); }
BENCHMARK(BM_KaleonDumpThroughDriver);

// The floor: the same chunks, only cut at CR LF.
void BM_KaleonDumpSplitOnly(benchmark::State &state) { RunDumpSplitOnly(state, KaleonSpec); }
BENCHMARK(BM_KaleonDumpSplitOnly);

// 162 writes to distinct cells (41 sent, 121 buffered), then their echoes, which drain the buffer.
void BM_KaleonWriteBurst(benchmark::State &state) {
  constexpr int kWrites = 41 + 121;
  TKaleonDriver driver;
  driver.setFilterSend(false);
  // Frames go to a closed link and are dropped there; the flow control runs as on a live one.
  driver.SetConnectionInfo(ciReady);
  QByteArray echoes;
  for (int k = 0; k < kWrites; ++k)
    echoes += ReplyLine(KaleonSpec, cv::PE_POS_H + k / 110, {(k % 110) / 10, k % 10}, 0);
  uint16_t value = 1;
  for (auto _ : state) {
    for (int k = 0; k < kWrites; ++k)
      driver.SendVar(cv::PE_POS_H + k / 110, {(k % 110) / 10, k % 10}, value);
    Feed(driver, echoes);
    if (driver.waitingAnswer() || !driver.CommandSendBuffer().empty())
      state.SkipWithError("writes left unacknowledged");
    value = value == 1 ? 2 : 1;
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * kWrites);
}
BENCHMARK(BM_KaleonWriteBurst);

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
