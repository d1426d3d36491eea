#include "core/Server.h"

#include "core/CoreVars.h"
#include "core/Setup.h"
#include "links/LogCommander.h"
#include "platform/Clock.h"
#include "tests/core/CoreStandIns.h"
#include "tests/core/ShowRootStandIn.h"
#include "tests/peers/PseudoTerminal.h" // ProcessEventsUntil
#include "tests/peers/RemoteControlPeer.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TestFiles.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUdpSocket>

#include <algorithm>

#include <gtest/gtest.h>

using coretest::ShowRootStandIn;
using peers::ProcessEventsUntil;
using peers::RemoteControlPeer;

namespace {

// One row of the fixture typed from the protocol's table.
struct Row {
  int Number;
  QString Name;
  int Min, Max, Default;
  QList<int> Dims;
  QString Request, Answer;
  bool Writable;
};

std::vector<Row> FixtureRows() {
  QFile f(QStringLiteral(VEK36_FIXTURES "/server/variables.txt"));
  EXPECT_TRUE(f.open(QIODevice::ReadOnly));
  std::vector<Row> rows;
  for (const QByteArray &raw : f.readAll().split('\n')) {
    const QString line = QString::fromLatin1(raw);
    if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
      continue;
    const QStringList c = line.split(QLatin1Char('|'));
    EXPECT_EQ(c.size(), 9) << line.toStdString();
    Row r{c[0].toInt(), c[1], c[2].toInt(), c[3].toInt(), c[4].toInt(), {}, c[6], c[7], c[8] == "W"};
    for (const QString &d : c[5].split(QLatin1Char(','), Qt::SkipEmptyParts))
      r.Dims.append(d.toInt());
    rows.push_back(r);
  }
  return rows;
}

TEST(ServerVariables, TableMatchesTheProtocolRowByRow) {
  const std::vector<Row> rows = FixtureRows();
  TobServerVariableList list;
  ASSERT_EQ(int(rows.size()), 15);
  ASSERT_EQ(list.Count(), 15);
  EXPECT_EQ(list.GetItem(15), nullptr);
  EXPECT_EQ(list.GetItem(-1), nullptr);
  int cells = 0;
  for (const Row &r : rows) {
    SCOPED_TRACE(r.Name.toStdString());
    const TobServerVariable *v = list.GetItem(r.Number);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->Name(), r.Name);
    EXPECT_EQ(v->Min(), r.Min);
    EXPECT_EQ(v->Max(), r.Max);
    EXPECT_EQ(v->DefaultValue(), r.Default);
    ASSERT_EQ(v->GetLengthListIndex(), r.Dims.size());
    for (int d = 0; d < r.Dims.size(); ++d)
      EXPECT_EQ(v->GetIndexDimensionSize(d), r.Dims[d]);
    EXPECT_EQ(v->Request(), r.Request);
    EXPECT_EQ(v->Answer(), r.Answer);
    EXPECT_TRUE(v->ExternalRead());
    EXPECT_EQ(v->ExternalWrite(), r.Writable);
    cells += v->GetMaxLinearIndex() + 1;
  }
  EXPECT_EQ(cells, 811);
  EXPECT_EQ(list.GetItem(asvPRESET_LOADING_FILTER)->Name(), "PRESET_LOADING_FILTER");
}

TEST(ServerVariables, CellsAreRowMajorAndGuarded) {
  TobServerVariableList list;
  TobServerVariable &ss = *list.GetItem(asvPRESET_SWITCH_SOURCE);
  EXPECT_EQ(ss.GetLinearIndex({2, 1, 5}), 2 * 64 + 1 * 16 + 5);
  EXPECT_EQ(ss.GetMaxLinearIndex(), 383);
  EXPECT_EQ(ss.GetIndexDimensionSize(3), 0);
  EXPECT_EQ(ss.GetIndexDimensionSize(-1), 0);
  EXPECT_FALSE(ss.CheckListIndexValid({6, 0, 0}));
  EXPECT_FALSE(ss.CheckListIndexValid({2, 1}));
  EXPECT_FALSE(ss.CheckListIndexValid({0, 4, 0}));
  EXPECT_TRUE(ss.CheckListIndexValid({5, 3, 15}));
  ss.SetValue({2, 1, 5}, 12);
  ss.SetValue({2, 1, 6}, 65); // beyond Max: not stored
  EXPECT_EQ(ss.GetValue({2, 1, 5}), 12);
  EXPECT_EQ(ss.GetValue({2, 1, 6}), 0);
  EXPECT_EQ(ss.GetValue({2, 1}), 0);
  const TobServerVariable &take = *list.GetItem(asvTAKE);
  EXPECT_EQ(take.GetMaxLinearIndex(), 0);
  EXPECT_TRUE(take.CheckListIndexValid({}));
  EXPECT_FALSE(take.CheckListIndexValid({0}));
  EXPECT_FALSE(take.CheckValueValid(2));
  EXPECT_FALSE(take.CheckValueValid(-1));
}

// The answer to "1#" from the typed table: "#1", every cell of every variable at its default with the
// last index fastest (DIESE at 1 meanwhile), then "#0".
QList<QByteArray> ExpectedDump() {
  QList<QByteArray> expected{"#1"};
  for (const Row &r : FixtureRows()) {
    int cells = 1;
    for (int d : r.Dims)
      cells *= d;
    for (int c = 0; c < cells; ++c) {
      QByteArray line = r.Answer.toLatin1();
      int rest = c, stride = cells;
      for (int d : r.Dims) {
        stride /= d;
        line += QByteArray::number(rest / stride) + ',';
        rest %= stride;
      }
      line += QByteArray::number(r.Number == asvDIESE ? 1 : r.Default);
      expected.append(line);
    }
  }
  expected.append("#0");
  return expected;
}

// ---- the protocol over the real transports

// A local port free for UDP and TCP alike at the moment of asking.
uint16_t FreePort() {
  for (int attempt = 0; attempt < 20; ++attempt) {
    QUdpSocket udp;
    if (!udp.bind(QHostAddress(QHostAddress::AnyIPv4), 0))
      continue;
    QTcpServer tcp;
    if (tcp.listen(QHostAddress(QHostAddress::AnyIPv4), udp.localPort()))
      return udp.localPort();
  }
  return 0;
}

// Counts the server's readings, so a test knows when the text it sent has been read.
void CountReceptions(TobServerCom &Com, int &Count) {
  const TobServerCom::TClientEvent read = Com.OnReadable;
  Com.OnReadable = [&Count, read](TobServerCom *Sender, TServerClient Client) {
    read(Sender, Client);
    ++Count;
  };
}

// A server on a loopback peer, UDP or TCP, and a stand-in show root. Every reception is counted.
class ServerLink : public ::testing::TestWithParam<TConnectionType> {
protected:
  void SetUp() override {
    TobServerCom &com = server.ServerCom();
    com.SetRemoteIP(QStringLiteral("127.0.0.1"));
    com.SetRemotePort(peer.UdpPort());
    com.SetLocalPort(0);
    com.SetConnectionType(GetParam());
    CountReceptions(com, receptions);
    com.SetActive(true);
    ASSERT_TRUE(com.Listening());
    peer.SetUdpServerPort(com.BoundPort());
    if (GetParam() == ctTCP) {
      ASSERT_TRUE(peer.ConnectTcp(com.BoundPort()));
      ASSERT_TRUE(ProcessEventsUntil([&] { return com.ClientCount() == 1; }));
    }
  }

  void Send(const QByteArray &Data) {
    if (GetParam() == ctTCP)
      peer.SendTcp(Data);
    else
      peer.SendUdp(Data);
  }
  // Sends Data and waits until the server has read it.
  void SendAndWait(const QByteArray &Data) {
    const int before = receptions;
    Send(Data);
    ASSERT_TRUE(ProcessEventsUntil([&] { return receptions > before; }));
  }
  // Sends Data (when any), then a query no case sends as a fence, and answers every line received
  // before the fence's answer.
  QList<QByteArray> Exchange(const QByteArray &Data) {
    peer.ClearReceived();
    if (!Data.isEmpty())
      SendAndWait(Data);
    Send("15,rM");
    EXPECT_TRUE(ProcessEventsUntil([&] { return peer.Lines().contains("rM15,0"); }));
    QList<QByteArray> lines = peer.Lines();
    EXPECT_EQ(lines.isEmpty() ? QByteArray() : lines.takeLast(), "rM15,0");
    return lines;
  }

  TobServer server;
  ShowRootStandIn showRoot{&server};
  RemoteControlPeer peer;
  int receptions = 0;
};

struct ProtocolCase {
  const char *Sent;
  QList<QByteArray> Answers;
  int HandOffs; // remote writes handed to the show root (each a take request)
};

const ProtocolCase kProtocolCases[] = {
    {"?", {"DEV77"}, 0},
    {"vC", {"vC4"}, 0},
    {"2,1,5,SS", {"SS2,1,5,0"}, 0},
    {"2,1,SS", {"E12"}, 0},
    {"6,0,0,SS", {"E12"}, 0},
    {"2,1,5,65SS", {"E13"}, 0},
    {"3TK", {"E13"}, 0},
    {"X1TK", {"E10"}, 1},
    {"1TK\r\n", {"E10", "E10"}, 1},
    {"12X3TK", {"E10", "E13"}, 0},
    {"0#", {"#0"}, 0},
    {",TK", {"E12"}, 0},
    {"TK2,X", {"TK0", "E10"}, 0},
};

TEST_P(ServerLink, AnswersEveryCommandOfTheProtocol) {
  for (const ProtocolCase &c : kProtocolCases) {
    SCOPED_TRACE(c.Sent);
    showRoot.Events.clear();
    EXPECT_EQ(Exchange(c.Sent), c.Answers);
    ASSERT_EQ(int(showRoot.Events.size()), c.HandOffs);
    for (const coretest::ServerEvent &e : showRoot.Events) {
      EXPECT_EQ(e.Sender, &server);
      EXPECT_EQ(e.Variable, asvTAKE);
      EXPECT_EQ(e.Value, 1);
      EXPECT_TRUE(e.Indexes.empty());
    }
  }
}

TEST_P(ServerLink, AWriteOfTheStoredValueIsEchoedWithoutHandOff) {
  peer.ClearReceived();
  server.SetVar(asvPRESET_LOAD, {}, false, 5); // an internal change reaches the peer
  ASSERT_TRUE(peer.WaitForLines(1));
  EXPECT_EQ(peer.Lines(), QList<QByteArray>{"PL5"});
  EXPECT_EQ(Exchange("5PL"), QList<QByteArray>{"PL5"});
  EXPECT_TRUE(showRoot.Events.empty());
  EXPECT_EQ(Exchange("2,1,5,12SS"), QList<QByteArray>{});
  ASSERT_EQ(showRoot.Events.size(), 1u);
  EXPECT_EQ(showRoot.Events[0].Variable, asvPRESET_SWITCH_SOURCE);
  EXPECT_EQ(showRoot.Events[0].Value, 12);
  EXPECT_EQ(showRoot.Events[0].Indexes, (TIndexList{2, 1, 5}));
  EXPECT_EQ(server.GetVar(asvPRESET_SWITCH_SOURCE, {2, 1, 5}, false), 0); // not stored by the server
  // A variable the peer may not write is answered with its value.
  EXPECT_EQ(Exchange("1rO"), QList<QByteArray>{"rO0"});
  EXPECT_EQ(showRoot.Events.size(), 1u);
}

TEST_P(ServerLink, ACommandSplitAcrossReceptionsIsOne) {
  peer.ClearReceived();
  SendAndWait("T");
  EXPECT_TRUE(peer.Received().isEmpty());
  SendAndWait("K");
  ASSERT_TRUE(peer.WaitForLines(1));
  EXPECT_EQ(peer.Lines(), QList<QByteArray>{"TK0"});
  EXPECT_EQ(Exchange(""), QList<QByteArray>{}); // and nothing else
}

TEST_P(ServerLink, DigitsWaitingPastTheBoundAreDroppedWithOneError) {
  EXPECT_EQ(Exchange(QByteArray(1025, '1')), QList<QByteArray>{"E10"});
  EXPECT_EQ(Exchange("TK"), QList<QByteArray>{"TK0"}); // nothing of the digits was left
  // Up to the bound the digits wait: they become the value of the command that ends them.
  peer.ClearReceived();
  SendAndWait(QByteArray(1024, '1'));
  EXPECT_EQ(Exchange("TK"), QList<QByteArray>{"E13"});
}

TEST_P(ServerLink, ResetAnswersOnlyTheCellsThatChange) {
  server.SetVarDefault(asvVERSION_FIRMWARE, 788);
  server.SetVar(asvVERSION_FIRMWARE, {}, false, 788);
  server.SetVar(asvPRESET_SWITCH_SOURCE, {2, 1, 5}, false, 12);
  server.SetVar(asvTAKE, {}, false, 1);
  server.SetVar(asvTAKE, {}, false, 1); // unchanged: not answered
  ASSERT_TRUE(peer.WaitForLines(3));
  EXPECT_EQ(peer.Lines(), (QList<QByteArray>{"vF788", "SS2,1,5,12", "TK1"}));
  EXPECT_EQ(Exchange(""), QList<QByteArray>{});
  peer.ClearReceived();
  server.ResetAllVar();
  ASSERT_TRUE(peer.WaitForLines(2));
  EXPECT_EQ(peer.Lines(), (QList<QByteArray>{"SS2,1,5,0", "TK0"}));
  EXPECT_EQ(Exchange(""), QList<QByteArray>{});
  EXPECT_EQ(server.GetVar(asvVERSION_FIRMWARE, {}, false), 788);
}

INSTANTIATE_TEST_SUITE_P(Transports, ServerLink, ::testing::Values(ctUDP, ctTCP),
                         [](const auto &Info) { return ConnectionTypeName(Info.param).toStdString(); });

// ---- UDP only

TEST(ServerUdp, DatagramsFromAnotherAddressAreIgnored) {
  TobServer server(0, QString(), 0, ctUDP);
  ShowRootStandIn showRoot;
  RemoteControlPeer peer;
  server.ServerCom().SetRemoteIP(QStringLiteral("127.000.000.001")); // compared as an IPv4 value
  server.ServerCom().SetRemotePort(peer.UdpPort());
  server.ServerCom().SetActive(true);
  peer.SetUdpServerPort(server.ServerCom().BoundPort());
  peer.SendUdpFromOtherAddress("1TK");
  peer.SendUdpFromOtherAddress("?");
  peer.SendUdp("vC");
  ASSERT_TRUE(peer.WaitForLines(1));
  EXPECT_EQ(peer.Lines(), QList<QByteArray>{"vC4"});
  EXPECT_TRUE(showRoot.Events.empty());
}

TEST(ServerUdp, ANulByteEndsTheTextOfItsPiece) {
  TobServer server(0, QStringLiteral("127.0.0.1"), 0, ctUDP);
  RemoteControlPeer peer;
  server.ServerCom().SetRemotePort(peer.UdpPort());
  server.ServerCom().SetActive(true);
  peer.SetUdpServerPort(server.ServerCom().BoundPort());
  peer.SendUdp(QByteArray("?\0garbage", 9));
  peer.SendUdp("vC");
  ASSERT_TRUE(peer.WaitForLines(2));
  EXPECT_EQ(peer.Lines(), (QList<QByteArray>{"DEV77", "vC4"}));
}

// ---- TCP only: every client has its own text and its own answers

class ServerTcpClients : public ::testing::Test {
protected:
  void SetUp() override {
    TobServerCom &com = server.ServerCom();
    com.SetLocalPort(0);
    com.SetConnectionType(ctTCP);
    CountReceptions(com, receptions);
    com.SetActive(true);
    ASSERT_TRUE(a.ConnectTcp(com.BoundPort()));
    ASSERT_TRUE(b.ConnectTcp(com.BoundPort()));
    ASSERT_TRUE(ProcessEventsUntil([&] { return com.ClientCount() == 2; }));
  }
  // Sends "vC" from Peer and waits for its answer: everything meant for Peer before it has arrived.
  void Fence(RemoteControlPeer &Peer) {
    const int n = int(Peer.Lines().size());
    Peer.SendTcp("vC");
    ASSERT_TRUE(Peer.WaitForLines(n + 1));
    ASSERT_EQ(Peer.Lines().last(), "vC4");
  }

  TobServer server;
  ShowRootStandIn showRoot{&server};
  RemoteControlPeer a, b;
  int receptions = 0;
};

TEST_F(ServerTcpClients, TwoClientsCannotSpliceACommand) {
  a.SendTcp("1");
  ASSERT_TRUE(ProcessEventsUntil([&] { return receptions == 1; })); // "1" has been read first
  b.SendTcp("TK");
  ASSERT_TRUE(b.WaitForLines(1));
  EXPECT_EQ(b.Lines(), QList<QByteArray>{"TK0"}); // a query of its own, not a take
  EXPECT_TRUE(showRoot.Events.empty());
  a.SendTcp("TK"); // ends a's own "1TK"
  Fence(a);
  ASSERT_EQ(showRoot.Events.size(), 1u);
  EXPECT_EQ(showRoot.Events[0].Variable, asvTAKE);
  EXPECT_EQ(showRoot.Events[0].Value, 1);
  EXPECT_EQ(a.Lines(), QList<QByteArray>{"vC4"});
  Fence(b);
  EXPECT_EQ(b.Lines(), (QList<QByteArray>{"TK0", "vC4"}));
}

TEST_F(ServerTcpClients, AnswersGoToTheAskerAndChangesToEveryClient) {
  const QList<QByteArray> expected = ExpectedDump();
  ASSERT_EQ(expected.size(), 813);
  EXPECT_EQ(expected[9], "rS5,0");
  EXPECT_EQ(expected[10], "rM0,0");
  a.SendTcp("1#");
  ASSERT_TRUE(a.WaitForLines(813));
  EXPECT_EQ(a.Lines(), expected);
  Fence(b);
  // The dump is the asker's; the change of DIESE around it is everyone's.
  EXPECT_EQ(b.Lines(), (QList<QByteArray>{"#1", "#0", "vC4"}));
  a.ClearReceived();
  b.ClearReceived();
  b.SendTcp("?");
  ASSERT_TRUE(b.WaitForLines(1));
  server.SetVar(asvTAKE, {}, false, 1);
  ASSERT_TRUE(a.WaitForLines(1));
  ASSERT_TRUE(b.WaitForLines(2));
  EXPECT_EQ(b.Lines(), (QList<QByteArray>{"DEV77", "TK1"}));
  Fence(a);
  EXPECT_EQ(a.Lines(), (QList<QByteArray>{"TK1", "vC4"}));
}

TEST_F(ServerTcpClients, AClientThatLeavesTakesItsTextAlong) {
  a.SendTcp("1");
  Fence(b);
  a.DisconnectTcp();
  ASSERT_TRUE(ProcessEventsUntil([&] { return server.ServerCom().ClientCount() == 1; }));
  RemoteControlPeer c;
  ASSERT_TRUE(c.ConnectTcp(server.ServerCom().BoundPort()));
  c.SendTcp("TK");
  ASSERT_TRUE(c.WaitForLines(1));
  EXPECT_EQ(c.Lines(), QList<QByteArray>{"TK0"});
  EXPECT_TRUE(showRoot.Events.empty());
}

// A command then the client's half-close: every command it sent is answered, then the server closes.
TEST_F(ServerTcpClients, AHalfCloseIsAnsweredThenClosed) {
  a.SendTcp("?vC2,1,5,SS");
  a.HalfCloseTcp();
  ASSERT_TRUE(ProcessEventsUntil([&] { return !a.TcpConnected(); }));
  EXPECT_EQ(a.Lines(), (QList<QByteArray>{"DEV77", "vC4", "SS2,1,5,0"}));
  EXPECT_EQ(server.ServerCom().ClientCount(), 1);
  Fence(b);
}

// A peer that vanishes with a reset costs the console no SIGPIPE: its client goes, the others stay.
TEST_F(ServerTcpClients, APeerGoneWithAResetIsDroppedQuietly) {
  Fence(a);
  a.ResetTcp();
  for (int i = 0; i < 20 && server.ServerCom().ClientCount() == 2; ++i) {
    server.SetVar(asvTAKE, {}, false, i % 2 == 0 ? 1 : 0); // written to the gone peer too
    ProcessEventsUntil([] { return false; }, 10);
  }
  EXPECT_EQ(server.ServerCom().ClientCount(), 1);
  b.ClearReceived();
  Fence(b);
}

// One client's pending dumps let another's query through within a few slices: counted in the "#0"
// lines (one per dump carried out) that reach the other before its answer.
TEST_F(ServerTcpClients, AFloodingClientLetsAnotherThroughWithinAFewSlices) {
  QByteArray flood;
  for (int i = 0; i < 5000; ++i)
    flood += "1#";
  // One pass of the loop at a time, so what runs before the answer is a count of slices.
  const auto passesUntil = [](const std::function<bool()> &Done) {
    QElapsedTimer timer;
    timer.start();
    while (!Done() && timer.elapsed() < 5000)
      QCoreApplication::processEvents();
    return Done();
  };
  a.SendTcp(flood);
  ASSERT_TRUE(passesUntil([&] { return a.Lines().contains("#0"); }));
  b.SendTcp("?");
  ASSERT_TRUE(passesUntil([&] { return b.Lines().contains("DEV77"); }));
  const QList<QByteArray> lines = b.Lines();
  const qsizetype dumps = std::count(lines.begin(), lines.begin() + lines.indexOf("DEV77"), QByteArray("#0"));
  EXPECT_GE(dumps, 1);
  EXPECT_LE(dumps, 4) << "carried out all at once, the 5000 dumps would come first";
}

// A client that sends on and never reads is paused once its answers pile up, then dropped after 10 s
// paused; the client that reads is served all along.
TEST_F(ServerTcpClients, AWriterThatNeverReadsIsDropped) {
  platform::ManualClock clock;
  a.SetReading(false);
  a.SendTcp(QByteArray(10 * 1024 * 1024, '?'));
  ASSERT_TRUE(ProcessEventsUntil([&] { return server.PauseTimer().Enabled(); }, 20000)) << "paused";
  Fence(b);
  clock.Advance(TobServer::PauseMax - 1);
  server.PauseTimer().Fire();
  EXPECT_EQ(server.ServerCom().ClientCount(), 2) << "not yet";
  clock.Advance(1);
  server.PauseTimer().Fire();
  EXPECT_EQ(server.ServerCom().ClientCount(), 1);
  Fence(b);
}

// Answers that pile up past 1 MiB unsent drop the client that does not read them, even without a
// command of its own.
TEST_F(ServerTcpClients, ClientPastTheUnsentBoundIsDropped) {
  platform::ManualClock clock; // no pause runs out meanwhile
  a.SetReading(false);
  for (int i = 0; i < 5000000 && server.ServerCom().ClientCount() == 2; ++i) {
    server.SetVar(asvTAKE, {}, false, i % 2 == 0 ? 1 : 0);
    if (i % 4096 == 0)
      ProcessEventsUntil([] { return false; }, 1);
  }
  EXPECT_EQ(server.ServerCom().ClientCount(), 1);
  b.SendTcp("vC");
  EXPECT_TRUE(ProcessEventsUntil([&] { return b.Lines().contains("vC4"); }));
}

TEST(ServerTcp, AtMost64ClientsAreServed) {
  TobServer server(0, QString(), 0, ctTCP);
  server.ServerCom().SetActive(true);
  std::vector<std::unique_ptr<RemoteControlPeer>> peers;
  for (int i = 0; i < TobServerCom::ClientsMax; ++i) {
    peers.push_back(std::make_unique<RemoteControlPeer>());
    ASSERT_TRUE(peers.back()->ConnectTcp(server.ServerCom().BoundPort()));
  }
  ASSERT_TRUE(ProcessEventsUntil([&] { return server.ServerCom().ClientCount() == 64; }));
  // The system accepts the 65th, then the server closes it.
  QTcpSocket late;
  bool connected = false, closed = false;
  QObject::connect(&late, &QTcpSocket::connected, [&] { connected = true; });
  QObject::connect(&late, &QTcpSocket::disconnected, [&] { closed = true; });
  late.connectToHost(QHostAddress::LocalHost, server.ServerCom().BoundPort());
  EXPECT_TRUE(ProcessEventsUntil([&] { return closed; }));
  EXPECT_TRUE(connected);
  EXPECT_EQ(server.ServerCom().ClientCount(), 64);
  peers.back()->SendTcp("?");
  ASSERT_TRUE(peers.back()->WaitForLines(1));
  EXPECT_EQ(peers.back()->Lines(), QList<QByteArray>{"DEV77"});
}

// A port held by another program: told once on standard error and in the "Server" log unit, tried
// again every 5 s, and served from the first retry after it frees.
TEST(ServerCom, AHeldPortIsTriedAgainUntilItFrees) {
  for (const TConnectionType type : {ctTCP, ctUDP}) {
    SCOPED_TRACE(ConnectionTypeName(type).toStdString());
    const uint16_t port = FreePort();
    ASSERT_NE(port, 0);
    QTemporaryDir dir;
    QString logs;
    {
      TLogCommander log(true, dir.path(), 25000000, 200000, 60000);
      TobServer server(&log, 0, QStringLiteral("127.0.0.1"), port, type);
      log.SetActivated(false);
      log.SetActivated(true);
      RemoteControlPeer peer;
      server.ServerCom().SetRemotePort(peer.UdpPort());
      auto holder = std::make_unique<QTcpServer>();
      auto udpHolder = std::make_unique<QUdpSocket>();
      ASSERT_TRUE(type == ctTCP ? holder->listen(QHostAddress(QHostAddress::AnyIPv4), port)
                                : udpHolder->bind(QHostAddress(QHostAddress::AnyIPv4), port));
      testing::internal::CaptureStderr();
      server.ServerCom().SetActive(true);
      server.ServerCom().RetryTimer().Fire();
      server.ServerCom().RetryTimer().Fire();
      const std::string held = testing::internal::GetCapturedStderr();
      EXPECT_FALSE(server.ServerCom().Listening());
      EXPECT_EQ(std::count(held.begin(), held.end(), '\n'), 1) << held;
      EXPECT_NE(held.find("cannot listen on " + std::string(type == ctTCP ? "TCP" : "UDP") + " port " +
                          std::to_string(port)),
                std::string::npos)
          << held;
      EXPECT_TRUE(server.ServerCom().RetryTimer().Enabled());
      EXPECT_EQ(server.ServerCom().RetryTimer().Interval(), 5000);

      holder.reset();
      udpHolder.reset();
      testing::internal::CaptureStderr();
      server.ServerCom().RetryTimer().Fire();
      const std::string freed = testing::internal::GetCapturedStderr();
      ASSERT_TRUE(server.ServerCom().Listening());
      EXPECT_EQ(server.ServerCom().BoundPort(), port);
      EXPECT_NE(freed.find("listens on"), std::string::npos) << freed;
      EXPECT_FALSE(server.ServerCom().RetryTimer().Enabled());
      peer.SetUdpServerPort(port);
      if (type == ctTCP) {
        ASSERT_TRUE(peer.ConnectTcp(port));
        peer.SendTcp("?");
      } else {
        peer.SendUdp("?");
      }
      ASSERT_TRUE(peer.WaitForLines(1));
      EXPECT_EQ(peer.Lines(), QList<QByteArray>{"DEV77"});
    }
    logs = testfiles::ReadLogs(dir.path());
    EXPECT_TRUE(logs.contains("cannot listen on")) << logs.toStdString();
    EXPECT_TRUE(logs.contains("listens on"));
  }
}

// Setup.xml's port 0 would put the server where no controller finds it: it loads as 10000, told as a
// held port is.
TEST(ServerCom, PortZeroInTheSettingsFileLoadsAs10000) {
  coretest::ProgramFolder folder;
  folder.WriteIni();
  TobSetup setup;
  setup.SetPort(0);
  QDir().mkpath(folder.data);
  ASSERT_TRUE(setup.SaveToFile(folder.data + "Setup.xml"));
  testing::internal::CaptureStderr();
  TobCoreVars hub(folder.ini);
  const std::string told = testing::internal::GetCapturedStderr();
  EXPECT_EQ(hub.Setup()->Port(), 10000);
  EXPECT_EQ(hub.Server()->ServerCom().LocalPort(), 10000);
  EXPECT_NE(told.find("Setup.xml gives the remote-control server port 0; it listens on 10000"), std::string::npos)
      << told;
  setup.SetPort(10001);
  ASSERT_TRUE(setup.SaveToFile(folder.data + "Setup.xml"));
  TobSetup again;
  ASSERT_TRUE(again.LoadFromFile(folder.data + "Setup.xml"));
  EXPECT_EQ(again.Port(), 10001);
  EXPECT_FALSE(again.PortZeroReplaced());
}

// ---- the transport's settings

TEST(ServerCom, ConnectionTypeChangeWhileActiveMovesToTheSamePort) {
  const uint16_t port = FreePort();
  ASSERT_NE(port, 0);
  TobServer server(0, QStringLiteral("127.0.0.1"), port, ctTCP);
  TobServerCom &com = server.ServerCom();
  RemoteControlPeer peer;
  com.SetRemotePort(peer.UdpPort());
  com.SetActive(true);
  ASSERT_TRUE(peer.ConnectTcp(port));
  ASSERT_TRUE(ProcessEventsUntil([&] { return com.ClientCount() == 1; }));

  com.SetConnectionType(ctUDP);
  EXPECT_TRUE(com.Active());
  EXPECT_EQ(com.BoundPort(), port);
  EXPECT_EQ(com.ClientCount(), 0);
  EXPECT_TRUE(ProcessEventsUntil([&] { return !peer.TcpConnected(); }));
  RemoteControlPeer late;
  EXPECT_FALSE(late.ConnectTcp(port, 300)); // no TCP server any more
  peer.SetUdpServerPort(port);
  peer.SendUdp("?");
  ASSERT_TRUE(peer.WaitForLines(1));
  EXPECT_EQ(peer.Lines(), QList<QByteArray>{"DEV77"});

  // Inactive, a change of type or port starts nothing.
  com.SetActive(false);
  EXPECT_FALSE(com.Listening());
  com.SetConnectionType(ctTCP);
  com.SetLocalPort(0);
  EXPECT_FALSE(com.Listening());
  // A type the server does not speak changes neither side.
  com.SetActive(true);
  ASSERT_TRUE(com.Listening());
  com.SetConnectionType(ctRS232);
  EXPECT_FALSE(com.Listening());
  EXPECT_TRUE(com.Active());
}

TEST(ServerCom, NothingIsSentWithoutAPeer) {
  TobServer server;
  server.SetVar(asvTAKE, {}, false, 1); // inactive transport: stored, sent nowhere
  EXPECT_EQ(server.GetVar(asvTAKE, {}, true), 1);
  EXPECT_EQ(server.ServerCom().ConnectionType(), ctTCP);
  EXPECT_EQ(server.ServerCom().LocalPort(), 10000);
  EXPECT_EQ(server.ServerCom().RemoteIP(), "192.168.0.11");
  EXPECT_EQ(server.ServerCom().RemotePort(), 11000);
  EXPECT_FALSE(server.ServerCom().Active());
}

// ---- the variable operations without a peer

TEST(Server, OperationsIgnoreWhatIsOutsideTheTable) {
  TobServer server;
  EXPECT_EQ(server.GetVar(15, {}, false), 0);
  EXPECT_EQ(server.GetVar(-1, {}, false), 0);
  EXPECT_EQ(server.GetVarDefault(15), 0);
  EXPECT_EQ(server.GetVarDefault(asvVERSION_COMMAND), 4);
  server.SetVar(15, {}, false, 1);
  server.SetVar(asvTAKE, {0}, false, 1);
  server.SetVar(asvTAKE, {}, false, 2);
  EXPECT_EQ(server.GetVar(asvTAKE, {}, false), 0);
  EXPECT_EQ(server.GetVar(asvREADY_SCREEN, {6}, false), 0);
  server.SetVarDefault(asvTAKE, 2); // outside Min .. Max
  EXPECT_EQ(server.GetVarDefault(asvTAKE), 0);
  server.SetVarDefault(asvREADY_SCREEN, 1);
  EXPECT_EQ(server.GetVar(asvREADY_SCREEN, {6}, false), 1); // an invalid index list reads the default
}

TEST(Server, WithoutAShowRootAWriteIsAnsweredWithTheStoredValue) {
  // No user interface registered: nothing to hand the write to.
  TobServer server(0, QStringLiteral("127.0.0.1"), 0, ctUDP);
  RemoteControlPeer peer;
  server.ServerCom().SetRemotePort(peer.UdpPort());
  server.ServerCom().SetActive(true);
  peer.SetUdpServerPort(server.ServerCom().BoundPort());
  peer.SendUdp("1TK");
  ASSERT_TRUE(peer.WaitForLines(1));
  EXPECT_EQ(peer.Lines(), QList<QByteArray>{"TK0"});
}

TEST(Server, LogsItsRecordsOnceTheLogIsSwitchedOn) {
  QTemporaryDir dir;
  TLogCommander log(true, dir.path(), 25000000, 200000, 60000);
  {
    TobServer server(&log, 11000, QStringLiteral("127.0.0.1"), 10000, ctTCP);
    server.SetVar(asvTAKE, {}, false, 1);
    log.DumpAllUnit(QStringLiteral("test"));
    EXPECT_FALSE(testfiles::ReadLogs(dir.path()).contains("SetVar-Internal")); // asked inactive
    log.SetActivated(false);
    log.SetActivated(true);
    server.SetVar(asvPRESET_SWITCH_SOURCE, {2, 1, 5}, false, 12);
    server.OnReception(kServerAllClients, QStringLiteral("2,1,5,SS0TK"));
    server.SendAllVar();
    server.ResetAllVar();
  }
  const QString logs = testfiles::ReadLogs(dir.path());
  EXPECT_TRUE(logs.contains("[SetVar-Internal][2,1,5,12SS]")) << logs.toStdString();
  EXPECT_TRUE(logs.contains("[GetVar-External][SS2,1,5,12]"));
  EXPECT_TRUE(logs.contains("[SetVar-External][0TK]"));
  EXPECT_TRUE(logs.contains("[SendAllVar]"));
  EXPECT_TRUE(logs.contains("[ResetAllVar]"));
}

} // namespace
