// The floor every reply benchmark is measured against: the same bytes in socket-sized chunks, only cut
// at CR LF with memchr, as any line reader must at least do.
#pragma once
#include <QByteArray>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include <benchmark/benchmark.h>

// Counts the lines of Bytes read in chunks of Chunk bytes.
inline int64_t SplitAtCrLf(const QByteArray &Bytes, qsizetype Chunk, QByteArray &Pending) {
  int64_t lines = 0;
  for (qsizetype at = 0; at < Bytes.size(); at += Chunk) {
    Pending.append(Bytes.constData() + at, std::min<qsizetype>(Chunk, Bytes.size() - at));
    const char *p = Pending.constData();
    const char *end = p + Pending.size();
    const char *start = p;
    while (const char *cr = static_cast<const char *>(std::memchr(p, '\r', size_t(end - p)))) {
      if (cr + 1 >= end)
        break;
      p = cr + 1;
      if (*p == '\n') {
        benchmark::DoNotOptimize(start);
        ++lines;
        start = ++p;
      }
    }
    Pending.remove(0, start - Pending.constData());
  }
  return lines;
}

// The floor's benchmark body: Bytes, holding Lines reply lines, cut in chunks of Chunk bytes.
inline void RunSplitFloor(benchmark::State &State, const QByteArray &Bytes, qsizetype Chunk, int64_t Lines) {
  QByteArray pending;
  for (auto _ : State) {
    const int64_t cut = SplitAtCrLf(Bytes, Chunk, pending);
    benchmark::DoNotOptimize(cut);
  }
  State.SetItemsProcessed(int64_t(State.iterations()) * Lines);
  State.SetBytesProcessed(int64_t(State.iterations()) * Bytes.size());
}
