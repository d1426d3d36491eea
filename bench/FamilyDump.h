// A family switcher's full query as bytes: one reply line per answered cell of its table, in socket-sized
// chunks, and the feeding of those bytes to a driver's receive path.
#pragma once
#include <QByteArray>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "drivers/common/CommonDriver.h"
#include "drivers/common/FamilySpec.h"

#include "bench/SplitFloor.h"

namespace familydump {

constexpr int kChunk = 8192; // one socket read

// Row-major cells of a variable.
inline std::vector<TIndexList> Cells(const TDeviceVariable &V) {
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

inline QByteArray ReplyLine(const TFamilySpec &Spec, int32_t Var, const TIndexList &Cell, uint16_t Value) {
  QByteArray line(Spec.Table[Var].Answer);
  for (int32_t i : Cell)
    line += QByteArray::number(i) + ',';
  return line + QByteArray::number(Value) + "\r\n";
}

// What the switcher reports between "#1" and "#0": one line per cell, the marker and the rows it never
// answers left out. Phase 0 and phase 1 give every cell its two limits in turn, so a driver fed the two
// alternately sees every line change its cell.
inline QByteArray DumpLines(const TFamilySpec &Spec, int Phase, int &Lines) {
  QByteArray all;
  Lines = 0;
  for (int32_t n = 0; n < Spec.Count; ++n) {
    const TDeviceVariable v(Spec.Table[n]);
    if (n == Spec.VarDIESE || v.Answer() == QLatin1String("NULL"))
      continue;
    int k = 0;
    for (const TIndexList &cell : Cells(v)) {
      all += ReplyLine(Spec, n, cell, uint16_t((k++ + Phase) % 2 ? v.Min() : v.Max()));
      ++Lines;
    }
  }
  return all;
}

inline void Feed(TCommonDriver &Driver, const QByteArray &Bytes) {
  for (qsizetype at = 0; at < Bytes.size(); at += kChunk)
    Driver.ComDriver()->ReceiveData(Bytes.mid(at, kChunk));
}

// The full query through a fresh TDriver of Spec's family, the two phases alternating; the run fails
// when a line is not matched or changes nothing.
template <class TDriver> void RunDumpThroughDriver(benchmark::State &State, const TFamilySpec &Spec) {
  int lines = 0;
  const QByteArray dumps[2] = {DumpLines(Spec, 0, lines), DumpLines(Spec, 1, lines)};
  TDriver driver;
  Feed(driver, dumps[1]); // every cell at the value the first measured dump changes
  int64_t records = 0, changes = 0;
  driver.OnAfterVariableReceived = [&records](TDeviceDriver *, int32_t, const TIndexList &) { ++records; };
  driver.OnAfterVariableChange = [&changes](TDeviceDriver *, int32_t, const TIndexList &) { ++changes; };
  int phase = 0;
  for (auto _ : State) {
    Feed(driver, dumps[phase]);
    phase ^= 1;
  }
  if (records != int64_t(State.iterations()) * lines)
    State.SkipWithError("not every line was matched");
  else if (changes != records)
    State.SkipWithError("not every line changed its cell");
  State.SetItemsProcessed(int64_t(State.iterations()) * lines);
  State.SetBytesProcessed(int64_t(State.iterations()) * dumps[0].size());
}

// The floor beside it: the first phase's bytes only cut at CR LF.
inline void RunDumpSplitOnly(benchmark::State &State, const TFamilySpec &Spec) {
  int lines = 0;
  const QByteArray bytes = DumpLines(Spec, 0, lines);
  RunSplitFloor(State, bytes, kChunk, lines);
}

} // namespace familydump
