// A Kaleon switcher's full query (every answered cell, one reply line each) through the transport's
// receive path, the common driver's acknowledgement and the reply matching of TKaleonDriver; a write
// burst through the flow control with its echoes; and beside them, in the same run, a baseline that only
// cuts the same bytes at CR LF with memchr.
#include "drivers/common/CommonVariableTable.h"
#include "drivers/kaleon/KaleonDriver.h"

#include <QByteArray>
#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include "bench/SplitFloor.h"

#include <cstring>
#include <vector>

namespace {

constexpr int kChunk = 8192; // one socket read

// Row-major cells of a variable.
std::vector<TIndexList> Cells(const TDeviceVariable &V) {
  std::vector<TIndexList> cells;
  const std::vector<int32_t> &dims = V.ArrayDimensionSize();
  for (int32_t c = 0; c < V.CellCount(); ++c) {
    TIndexList cell(dims.size(), 0);
    for (int32_t rest = c, d = int32_t(dims.size()) - 1; d >= 0; --d) {
      cell[size_t(d)] = rest % dims[size_t(d)];
      rest /= dims[size_t(d)];
    }
    cells.push_back(cell);
  }
  return cells;
}

QByteArray ReplyLine(int32_t Var, const TIndexList &Cell, uint16_t Value) {
  QByteArray line(CommonVariableTable[Var].Answer);
  for (int32_t i : Cell)
    line += QByteArray::number(i) + ',';
  return line + QByteArray::number(Value) + "\r\n";
}

// What the switcher reports between "#1" and "#0": one line per cell, the marker and the rows it never
// answers left out. Phase 0 and phase 1 give every cell its two limits in turn, so a driver fed the two
// alternately sees every line change its cell.
QByteArray DumpLines(int Phase, int &Lines) {
  QByteArray all;
  Lines = 0;
  for (int32_t n = 0; n < CommonVariableCount; ++n) {
    const TDeviceVariable v(CommonVariableTable[n]);
    if (n == cv::DIESE || v.Answer() == QLatin1String("NULL"))
      continue;
    int k = 0;
    for (const TIndexList &cell : Cells(v)) {
      all += ReplyLine(n, cell, uint16_t((k++ + Phase) % 2 ? v.Min() : v.Max()));
      ++Lines;
    }
  }
  return all;
}

void Feed(TKaleonDriver &Driver, const QByteArray &Bytes) {
  for (qsizetype at = 0; at < Bytes.size(); at += kChunk)
    Driver.ComDriver()->ReceiveData(Bytes.mid(at, kChunk));
}

void BM_KaleonDumpThroughDriver(benchmark::State &state) {
  int lines = 0;
  const QByteArray dumps[2] = {DumpLines(0, lines), DumpLines(1, lines)};
  TKaleonDriver driver;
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
BENCHMARK(BM_KaleonDumpThroughDriver);

// The floor: the same chunks, only cut at CR LF.
void BM_KaleonDumpSplitOnly(benchmark::State &state) {
  int lines = 0;
  const QByteArray bytes = DumpLines(0, lines);
  QByteArray pending;
  for (auto _ : state) {
    const int64_t cut = SplitAtCrLf(bytes, kChunk, pending);
    benchmark::DoNotOptimize(cut);
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * lines);
  state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}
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
    echoes += ReplyLine(cv::PE_POS_H + k / 110, {(k % 110) / 10, k % 10}, 0);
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
