// Switcher reply lines per second through the transport's receive path (CR LF cutter, parser) and the
// driver's reply matching, for a table of 311 variables; beside it, in the same run, a baseline that only
// splits the same bytes at CR LF with memchr. Bytes go straight into the receive path, no sockets. The
// logged case has the driver's log unit active with the console's limits, dumping into a temporary folder.
#include "links/DeviceDriver.h"
#include "links/LogCommander.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "bench/SplitFloor.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kVariables = 311;
constexpr int kLines = 20000;
constexpr int kChunk = 8192; // one socket read

// A table shaped like a family's: scalars, inputs, presets by layers, outputs; two-letter mnemonics.
struct Table {
  std::vector<std::string> names, mnemonics;
  std::vector<TDeviceVariableDescriptor> rows;
  Table() {
    static const char *dims[] = {"", "14", "11,10", "3"};
    names.reserve(kVariables);
    mnemonics.reserve(kVariables);
    for (int i = 0; i < kVariables; ++i) {
      names.push_back("VAR" + std::to_string(i));
      mnemonics.push_back(std::string{char('A' + i / 26), char('a' + i % 26)});
    }
    for (int i = 0; i < kVariables; ++i)
      rows.push_back({names[size_t(i)].c_str(), 0, 65535, 0, dims[i % 4], mnemonics[size_t(i)].c_str(),
                      mnemonics[size_t(i)].c_str()});
  }
};

const Table &TheTable() {
  static const Table table;
  return table;
}

class TBenchDriver : public TDeviceDriver {
public:
  explicit TBenchDriver(TLogCommander *Log = nullptr) : TDeviceDriver(Log) {
    for (const TDeviceVariableDescriptor &row : TheTable().rows) {
      fOwned.push_back(std::make_unique<TDeviceVariable>(row));
      flistVariables.push_back(fOwned.back().get());
    }
  }
  bool CheckConnectionAcknowledged() override { return true; }
  bool CheckQueryAllVarsDone() override { return true; }
  void SendConnectionRequest() override {}
  void SendQueryAllVars() override {}
  bool CheckDeviceSupported(TDeviceType) override { return true; }

private:
  std::vector<std::unique_ptr<TDeviceVariable>> fOwned;
};

// kLines reply lines spread over the whole table, every cell index in range.
QByteArray Replies() {
  QByteArray all;
  for (int k = 0; k < kLines; ++k) {
    const int n = (k * 37) % kVariables;
    QByteArray line = QByteArray::fromStdString(TheTable().mnemonics[size_t(n)]);
    switch (n % 4) {
    case 1:
      line += QByteArray::number(k % 14) + ',';
      break;
    case 2:
      line += QByteArray::number(k % 11) + ',' + QByteArray::number(k % 10) + ',';
      break;
    case 3:
      line += QByteArray::number(k % 3) + ',';
      break;
    default:
      break;
    }
    all += line + QByteArray::number(k % 1000) + "\r\n";
  }
  return all;
}

void RunReplyLines(benchmark::State &state, TLogCommander *Log) {
  const QByteArray bytes = Replies();
  TBenchDriver driver(Log);
  int64_t records = 0;
  driver.OnAfterVariableReceived = [&records](TDeviceDriver *, int32_t, const TIndexList &) { ++records; };
  for (auto _ : state) {
    for (qsizetype at = 0; at < bytes.size(); at += kChunk)
      driver.ComDriver()->ReceiveData(bytes.mid(at, kChunk));
  }
  if (records != int64_t(state.iterations()) * kLines)
    state.SkipWithError("not every line was matched");
  state.SetItemsProcessed(int64_t(state.iterations()) * kLines);
  state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}

void BM_ReplyLinesThroughDriver(benchmark::State &state) { RunReplyLines(state, nullptr); }
BENCHMARK(BM_ReplyLinesThroughDriver);

// Every reply line also becomes a record of the driver's log unit.
void BM_ReplyLinesThroughDriverLogged(benchmark::State &state) {
  QTemporaryDir dir;
  TLogCommander log(true, dir.path(), 25000000, 200000, 60000);
  RunReplyLines(state, &log);
}
BENCHMARK(BM_ReplyLinesThroughDriverLogged);

// The floor: the same chunks, only cut at CR LF.
void BM_ReplyLinesSplitOnly(benchmark::State &state) {
  RunSplitFloor(state, Replies(), kChunk, kLines);
}
BENCHMARK(BM_ReplyLinesSplitOnly);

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
