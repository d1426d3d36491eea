// Remote-control lines per second: one command parsed and answered by the server. Without a peer the
// answer is formed and dropped; with a UDP peer on 127.0.0.1 each answer is one datagram.
#include "core/Server.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QUdpSocket>

#include <benchmark/benchmark.h>

namespace {

const QString kLines[] = {QStringLiteral("2,1,5,SS"), QStringLiteral("vC"), QStringLiteral("5,SF"),
                          QStringLiteral("2,1,5,65SS")};

void Run(benchmark::State &State, TobServer &Server) {
  const QString &line = kLines[State.range(0)];
  for (auto _ : State)
    Server.OnReception(kServerUdpPeer, line);
  State.SetItemsProcessed(State.iterations());
  State.SetLabel(line.toStdString());
}

void BM_ServerLineNoPeer(benchmark::State &State) {
  TobServer server;
  Run(State, server);
}
BENCHMARK(BM_ServerLineNoPeer)->DenseRange(0, 3);

void BM_ServerLineUdp(benchmark::State &State) {
  QUdpSocket peer; // never read: the datagrams are dropped once its buffer is full
  peer.bind(QHostAddress::LocalHost, 0);
  TobServer server(peer.localPort(), QStringLiteral("127.0.0.1"), 0, ctUDP);
  server.ServerCom().SetActive(true);
  Run(State, server);
}
BENCHMARK(BM_ServerLineUdp)->DenseRange(0, 3);

} // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
