/*
 * Checks how a TComDriver turns received bytes into variable changes and how it opens, keeps
 * alive, loses and recovers its connection. The reception tests hand bytes straight to ReceiveData
 * and compare the order of the callbacks, with no transport open. The router tests connect the
 * driver to a RouterPeer over TCP, UDP or a pseudo-terminal, let the event loop carry the traffic
 * and step the state machine through Tick on a manual clock. The link has to be open with its
 * timer enabled before a Tick has any effect. Each change of the connection state is recorded in
 * infos, so the tests compare whole sequences and not just the last state.
 */
#include "links/ComDriver.h"

#include "links/LogCommander.h"
#include "platform/Clock.h"
#include "tests/links/LinkTestSupport.h"
#include "tests/peers/PseudoTerminal.h"
#include "tests/peers/RouterPeer.h"
#include "tests/support/QtPrinters.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QUdpSocket>

#include <gtest/gtest.h>

#include <climits>

using peers::ProcessEventsUntil;

namespace {

// ---- TVariable ----

TEST(Variable, ValuesLimitsAndSlots) {
  // The limits are 10 to 20 and the default is 15. Both 21 and 9 are ignored, not clamped, so 15
  // stays; the limit 20 itself is accepted.
  TVariable level("LEVEL", 10, 20, 15, "l", "L");
  level.SetValue(21);
  level.SetValue(9);
  EXPECT_EQ(level.GetValue(), 15);
  level.SetValue(20);
  EXPECT_EQ(level.GetValue(), 20);
  level.SetIndexValue(7, 3); // a scalar: slot 0 whatever the index, no limits here
  EXPECT_EQ(level.GetIndexValue(0), 3);

  TVariable selector("SEL", 0, 10, 0, "s", "S");
  // The last argument gives this variable four slots, and a slot nobody has written holds the
  // default 50.
  TVariable gains("GAIN", 0, 100, 50, "g", "G", 4);
  gains.SetArrayIndex(1);
  try {
    // With no index variable attached there is no way to choose a slot, so the read throws instead
    // of falling back to slot 0.
    gains.GetValue();
    ADD_FAILURE() << "no exception";
  } catch (const std::runtime_error &e) {
    EXPECT_STREQ(e.what(), "Variable not initialized !");
  }
  gains.SetArrayIndexVar(&selector);
  // The selector's value picks the slot: with 2, the plain SetValue(70) lands in slot 2 and slot 0
  // keeps 50.
  selector.SetValue(2);
  gains.SetValue(70);
  EXPECT_EQ(gains.GetIndexValue(2), 70);
  EXPECT_EQ(gains.GetIndexValue(0), 50);
  gains.SetValue(101); // outside the limits: ignored before any slot is chosen
  EXPECT_EQ(gains.GetValue(), 70);
  try {
    // Four slots are numbered 0 to 3, so 4 is the first index outside. Unlike a value outside the
    // limits, it raises an exception.
    gains.SetIndexValue(4, 1);
    ADD_FAILURE() << "no exception";
  } catch (const std::runtime_error &e) {
    EXPECT_STREQ(e.what(), "Variable index out of bounds.");
  }
  // 9 is within the selector's own limits of 0 to 10, so it is stored; the exception comes only
  // when gains uses it as a slot number.
  selector.SetValue(9);
  EXPECT_THROW(gains.GetValue(), std::runtime_error);
}

// ---- reception ----

class TTestComDriver : public TComDriver {
public:
  explicit TTestComDriver(TLogCommander *Log = nullptr) : TComDriver(Log) {
    // The tests run the machine themselves, on a manual clock.
    fTimer.SetInterval(INT_MAX);
  }
  // Runs the test's hook in place of the driver's own query, which lets a test act in the middle
  // of a step of the state machine.
  void QueryAllVars() override {
    if (onQueryAll)
      onQueryAll();
  }
  std::function<void()> onQueryAll;
};

// A link with two variables whose callbacks write one line each into events. The link holds
// pointers to the variables, so they are declared before it and destroyed after it. The callbacks
// capture this, so an instance must stay where it was built.
struct VarLink {
  TVariable volume{"VOLUME", 0, 100, 0, "v", "V"};
  // Its answer Vx begins with the V of volume, so the line Vx5 also passes volume's prefix test;
  // only the digit test after it tells the two apart.
  TVariable extra{"EXTRA", 0, 1000, 0, "x", "Vx"};
  TTestComDriver link;
  std::vector<std::string> events;
  VarLink(TLogCommander *Log = nullptr) : link(Log) {
    link.Vars() = {&volume, &extra};
    link.OnRecString = [this](TComDriver *l) { events.push_back("rec " + l->ReceivedString().toStdString()); };
    // The value passed here is the number as received, before the limits apply: V200 is reported
    // as 200 although volume ends at 100.
    link.OnBeforeVarChange = [this](TComDriver *, int32_t n, uint16_t v) {
      events.push_back("before " + std::to_string(n) + " " + std::to_string(v));
    };
    link.OnVarReceived = [this](TComDriver *, int32_t n) { events.push_back("received " + std::to_string(n)); };
    link.OnAfterVarChange = [this](TComDriver *, int32_t n) { events.push_back("after " + std::to_string(n)); };
  }
};

// A line that fails the match raises no event at all, not even "rec". V0 gives no "after", as
// volume already holds 0, whereas V200 gives one although the limits keep the value at 0. 65546 is
// 65536 + 10, so cutting it to 16 bits would wrongly store 10. In the last row W3 is skipped, V7
// is handled and V8 has no line end yet.
TEST(ComDriverReception, LinesAreMatchedByAnswerThenADigitThenOnlyDigits) {
  struct Case {
    const char *data;
    std::vector<std::string> events;
    uint16_t volume, extra;
  };
  const Case cases[] = {
      {"V12\r\n", {"rec V12", "before 0 12", "received 0", "after 0"}, 12, 0},
      {"V0\r\n", {"rec V0", "before 0 0", "received 0"}, 0, 0},
      {"V12x\r\n", {}, 0, 0},
      {"V\r\n", {}, 0, 0},
      {"V-3\r\n", {}, 0, 0},
      {"Vx5\r\n", {"rec Vx5", "before 1 5", "received 1", "after 1"}, 0, 5},     // the next variable is tried
      {"V200\r\n", {"rec V200", "before 0 200", "received 0", "after 0"}, 0, 0}, // outside the limits
      {"V65546\r\n", {"rec V65546"}, 0, 0},                                      // not 10: beyond 16 bits
      {"V99999999999\r\n", {}, 0, 0},
      {"W3\r\nV7\r\nV8", {"rec V7", "before 0 7", "received 0", "after 0"}, 7, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.data);
    // A new link for each case, so both variables start at 0 and no unfinished text is carried
    // over.
    VarLink l;
    l.link.ReceiveData(c.data);
    EXPECT_EQ(l.events, c.events);
    EXPECT_EQ(l.volume.GetValue(), c.volume);
    EXPECT_EQ(l.extra.GetValue(), c.extra);
  }
}

TEST(ComDriverReception, TextWithoutLineEndKeepsOnlyItsLastTenCharacters) {
  VarLink l;
  // Twelve characters without a line end: the first two are dropped and ten remain. One more
  // character then pushes out the 2.
  l.link.ReceiveData("0123456789AB");
  EXPECT_EQ(l.link.RecBuf(), QByteArray("23456789AB"));
  l.link.ReceiveData("V");
  EXPECT_EQ(l.link.RecBuf(), QByteArray("3456789ABV"));
  // The line end completes the ten kept characters plus the 4 as one line, and only V5 stays
  // behind. The V is not at the start of that line, so volume does not take it.
  l.link.ReceiveData("4\r\nV5");
  EXPECT_EQ(l.link.RecBuf(), QByteArray("V5"));
  EXPECT_TRUE(l.events.empty()); // "3456789ABV4" matches nothing
}

TEST(ComDriverReception, RawModeHandsOverEveryChunkAndEmptiesTheBuffer) {
  VarLink l;
  l.link.SetConMode(cmRAW);
  std::vector<QByteArray> chunks;
  // The chunk has to be read inside the callback, because the buffer is empty again once
  // ReceiveData returns.
  l.link.OnRecString = [&](TComDriver *c) { chunks.push_back(c->RecBuf()); };
  l.link.ReceiveData("V12\r\n");
  // The explicit length keeps the zero byte at the end, which a plain C string would lose.
  l.link.ReceiveData(QByteArray("no end\0", 7));
  EXPECT_EQ(chunks, (std::vector<QByteArray>{"V12\r\n", QByteArray("no end\0", 7)}));
  EXPECT_TRUE(l.link.RecBuf().isEmpty());
  EXPECT_EQ(l.volume.GetValue(), 0);
  EXPECT_TRUE(l.link.ReceivedString().isEmpty());
}

TEST(ComDriverReception, LogsWhatWasReceivedSentAndChanged) {
  QTemporaryDir folder;
  TLogCommander log(true, folder.path(), 25000000, 200000, 60000);
  {
    // The link lives in an inner block, so it is destroyed before the log files are read.
    VarLink l(&log);
    ASSERT_NE(l.link.Logger(), nullptr);
    EXPECT_EQ(l.link.Logger()->Source(), QString("ComDriver_192.168.0.10"));
    l.link.ReceiveData("V12\r\nV1");
    l.link.SetIPRemoteAddress("10.0.0.5");
    EXPECT_EQ(l.link.Logger()->Source(), QString("Comdriver_10.0.0.5"));
  }
  const QString records = linktest::ReadLogs(folder.path());
  // The line end inside the chunk appears as a blank, so one reception stays on one record.
  for (const char *r : {"[Received][V12 V1]", "[UpdateVariable][VOLUME -> 12]"})
    EXPECT_TRUE(records.contains(r)) << r << "\n" << records.toStdString();
}

// ---- against the router peer ----

enum class Transport { Tcp, Udp, Serial };

class RouterLinkTest : public ::testing::Test {
protected:
  RouterLinkTest() {
    link.OnConnectionChange = [this](TComDriver *) { infos.push_back(link.ConnectionInfo()); };
    link.OnConnectedChange = [this](TComDriver *) { ++connectedChanges; };
    link.SetQueryPingInformation("PING\r");
  }
  // Points the link at the peer over the given transport without opening it. The local UDP port 0
  // lets the system pick a free one, which avoids a clash with the default 10500.
  void Attach(Transport t) {
    switch (t) {
    case Transport::Tcp:
      link.SetIPRemoteAddress("127.0.0.1");
      link.SetIPRemotePort(peer.TcpPort());
      link.SetConType(ctTCP);
      break;
    case Transport::Udp:
      link.SetIPRemoteAddress("127.0.0.1");
      link.SetIPRemotePort(peer.UdpPort());
      link.SetIPLocalPort(0);
      link.SetConType(ctUDP);
      break;
    case Transport::Serial:
      peer.ServeSerial(pty);
      link.SetComPort(pty.SlavePath());
      link.SetConType(ctRS232);
      break;
    }
  }
  // Open only starts the connection; the event loop completes it. Waiting for the timer as well
  // matters because Tick does nothing while it is disabled.
  void OpenAndWait() {
    ASSERT_TRUE(link.Open());
    ASSERT_TRUE(ProcessEventsUntil([&] { return link.Opened() && link.Timer().Enabled(); }));
  }
  // Plays one timer period: the clock moves first, so the step sees the new time. With the timer
  // disabled only the clock moves, as no step would run then.
  void Tick(uint64_t ms = 1000) {
    clock.Advance(ms);
    if (link.Timer().Enabled())
      link.ConnectionProcess();
  }
  // Counts over everything received since the peer was created, so the expected numbers are
  // running totals.
  int Pings() const { return int(peer.Received().count("PING\r")); }
  bool WaitPings(int n) { return peer.WaitForCount("PING\r", n); }

  platform::ManualClock clock;
  peers::PseudoTerminal pty; // outlives the peer that serves it
  peers::RouterPeer peer;
  // Declared after the peer and the pseudo-terminal, so it is destroyed while both still exist.
  TTestComDriver link;
  std::vector<TConnectionInfo> infos;
  int connectedChanges = 0;
};

class RouterLinkOverTransport : public RouterLinkTest, public ::testing::WithParamInterface<Transport> {};

TEST_P(RouterLinkOverTransport, ASilentRouterIsReadyOnTheThirdTickAndKeptAliveEverySecondTick) {
  Attach(GetParam());
  OpenAndWait();
  // An open transport alone is not a connection; the state leaves ciOpening only through the
  // ticks.
  EXPECT_EQ(infos, std::vector<TConnectionInfo>{ciOpening});
  Tick();
  ASSERT_TRUE(WaitPings(1));
  EXPECT_EQ(link.ConnectionState(), csWAIT);
  Tick();
  EXPECT_EQ(link.ConnectionInfo(), ciInitializing);
  EXPECT_EQ(connectedChanges, 1);
  EXPECT_TRUE(link.Connected());
  Tick();
  EXPECT_EQ(link.ConnectionInfo(), ciReady);
  EXPECT_EQ(infos, (std::vector<TConnectionInfo>{ciOpening, ciInitializing, ciReady}));
  // The first tick sent ping 1. Ticks 4, 6 and 8 send pings 2, 3 and 4, which is tick / 2, and the
  // odd ticks send none.
  for (int tick = 4; tick <= 9; ++tick) {
    Tick();
    if (tick % 2 == 0) {
      ASSERT_TRUE(WaitPings(tick / 2)) << tick;
    }
  }
  QCoreApplication::processEvents();
  EXPECT_EQ(Pings(), 4);
  EXPECT_EQ(link.ConnectionInfo(), ciReady);
  EXPECT_EQ(connectedChanges, 1);
}

TEST_P(RouterLinkOverTransport, SendsTextsAndValuesUnchangedAndReceivesRawChunks) {
  Attach(GetParam());
  TVariable preset("PRESET", 0, 1000, 0, "P", "p");
  link.Vars() = {&preset};
  OpenAndWait();
  // The value goes before the variable's command text, so 7 and P give "7P"; answers have the
  // other order, as in p12.
  link.SendVar(0, 7);
  EXPECT_EQ(link.SentString(), QString("7P"));
  // A zero byte and a control byte show that the text is not cut or translated. These 7 bytes and
  // the 2 of "7P" make the 9 awaited below.
  link.Send(QString::fromLatin1(QByteArray("\0\x01route", 7)));
  ASSERT_TRUE(peer.WaitForReceived([](const QByteArray &r) { return r.size() >= 9; }));
  EXPECT_EQ(peer.Received(), QByteArray("7P\0\x01route", 9));
  peer.SendToClient("p12\r\n");
  ASSERT_TRUE(ProcessEventsUntil([&] { return preset.GetValue() == 12; }));

  std::vector<QByteArray> chunks;
  link.OnRecString = [&](TComDriver *c) { chunks.push_back(c->RecBuf()); };
  const int connections = peer.TcpConnectionCount();
  link.SetConMode(cmRAW); // no reopen
  EXPECT_EQ(infos, std::vector<TConnectionInfo>{ciOpening});
  link.SendVar(0, 8); // variables are for cmVAR only
  peer.SendToClient("p13\r\n");
  ASSERT_TRUE(ProcessEventsUntil([&] { return !chunks.empty(); }));
  EXPECT_EQ(chunks.front(), QByteArray("p13\r\n"));
  EXPECT_EQ(preset.GetValue(), 12);
  EXPECT_EQ(peer.TcpConnectionCount(), connections);
  QCoreApplication::processEvents();
  // Still the same nine bytes: the SendVar made in raw mode sent nothing.
  EXPECT_EQ(peer.Received().size(), 9);
}

INSTANTIATE_TEST_SUITE_P(Links, RouterLinkOverTransport,
                         ::testing::Values(Transport::Tcp, Transport::Udp, Transport::Serial), [](const auto &info) {
                           return std::string(info.param == Transport::Tcp   ? "Tcp"
                                              : info.param == Transport::Udp ? "Udp"
                                                                             : "Serial");
                         });

TEST_F(RouterLinkTest, AnUnreachableRouterIsRetriedEvery10000Ms) {
  Attach(Transport::Tcp);
  peer.StopListening();
  link.Open();
  ASSERT_TRUE(ProcessEventsUntil([&] { return link.ConnectionInfo() == ciClosed; }));
  EXPECT_EQ(link.TimeToReconnect(), clock.Now() + 10000);
  // One millisecond short of the retry, so infos still holds only the first ciOpening and
  // ciClosed.
  Tick(9999);
  EXPECT_EQ(infos.size(), 2u); // not yet
  Tick(1); // reopens, fails again
  ASSERT_TRUE(ProcessEventsUntil([&] { return infos.size() == 4; }));
  EXPECT_EQ(infos, (std::vector<TConnectionInfo>{ciOpening, ciClosed, ciOpening, ciClosed}));
  EXPECT_EQ(link.TimeToReconnect(), clock.Now() + 10000);
  // The link keeps the port set by Attach, so the peer has to listen on that same port again.
  ASSERT_TRUE(peer.Listen());
  Tick(10000);
  ASSERT_TRUE(ProcessEventsUntil([&] { return link.Opened(); }));
  // Zero means that no retry is planned.
  EXPECT_EQ(link.TimeToReconnect(), 0u);
  link.Close();
  EXPECT_EQ(link.ConnectionInfo(), ciClosing);
  EXPECT_FALSE(link.Timer().Enabled());
}

TEST_F(RouterLinkTest, APeerCloseIsADeadLinkThatIsReconnected) {
  Attach(Transport::Tcp);
  OpenAndWait();
  Tick();
  Tick();
  Tick();
  ASSERT_EQ(link.ConnectionInfo(), ciReady);
  peer.CloseClients();
  ASSERT_TRUE(ProcessEventsUntil([&] { return link.ConnectionInfo() == ciClosed; }));
  EXPECT_EQ(link.TimeToReconnect(), clock.Now() + 10000);
  Tick(10000);
  ASSERT_TRUE(ProcessEventsUntil([&] { return link.Opened(); }));
  // The count includes the first connection, so 2 means exactly one reconnection.
  EXPECT_EQ(peer.TcpConnectionCount(), 2);
}

TEST_F(RouterLinkTest, CloseCancelsAPendingReconnection) {
  Attach(Transport::Tcp);
  peer.StopListening();
  link.Open();
  ASSERT_TRUE(ProcessEventsUntil([&] { return link.ConnectionInfo() == ciClosed; }));
  link.Close();
  EXPECT_EQ(link.TimeToReconnect(), 0u);
  clock.Advance(10000);
  // Called directly because Tick would skip the step with the timer disabled. Even a step at the
  // time of the old retry must not reopen the link.
  link.ConnectionProcess();
  EXPECT_EQ(link.ConnectionInfo(), ciClosing);
}

TEST_F(RouterLinkTest, AFailedOpenOrSendIsADeadLinkThatIsRetried) {
  // Occupies a UDP port, so binding the link to the same one fails inside Open.
  QUdpSocket holder;
  ASSERT_TRUE(holder.bind(QHostAddress::AnyIPv4, 0));
  Attach(Transport::Udp);
  link.SetIPLocalPort(holder.localPort());
  EXPECT_FALSE(link.Open());
  EXPECT_EQ(infos, (std::vector<TConnectionInfo>{ciOpening, ciClosed}));
  EXPECT_EQ(link.TimeToReconnect(), clock.Now() + 10000);
  link.Close(); // no retry after that
  EXPECT_EQ(link.TimeToReconnect(), 0u);
  link.SetIPLocalPort(0);

  ASSERT_TRUE(link.Open());
  // Changing the address leaves the UDP link open. The name that cannot be resolved only matters
  // at the next Send, which then counts as a lost link.
  link.SetIPRemoteAddress("no.such.address");
  ASSERT_TRUE(link.Opened());
  infos.clear();
  link.Send("X");
  EXPECT_FALSE(link.Opened());
  EXPECT_EQ(infos, std::vector<TConnectionInfo>{ciClosed});
  EXPECT_EQ(link.TimeToReconnect(), clock.Now() + 10000);

  infos.clear();
  // With no transport chosen, Open also returns false but ends in ciClosing without a retry, as
  // waiting could not help.
  link.SetConType(ctNONE);
  EXPECT_FALSE(link.Open());
  EXPECT_EQ(infos, (std::vector<TConnectionInfo>{ciOpening, ciClosing}));
  EXPECT_EQ(link.TimeToReconnect(), 0u);
}

TEST_F(RouterLinkTest, DefaultsSettersAndForceConnection) {
  TComDriver fresh;
  EXPECT_EQ(fresh.ConType(), ctNONE);
  EXPECT_EQ(fresh.ConMode(), cmVAR);
  EXPECT_TRUE(fresh.ComPort().isEmpty());
  EXPECT_EQ(fresh.BaudRate(), 9600u);
  EXPECT_EQ(fresh.IPRemoteAddress(), QString("192.168.0.10"));
  EXPECT_EQ(fresh.IPRemotePort(), 10500);
  EXPECT_EQ(fresh.IPLocalPort(), 10500);
  EXPECT_EQ(fresh.ConnectionInfo(), ciClosed);
  EXPECT_FALSE(fresh.Timer().Enabled());

  int events = 0;
  auto count = [&](TComDriver *) { ++events; };
  link.OnConTypeChange = link.OnConModeChange = link.OnIPLocalPortChange = link.OnIPRemotePortChange =
      link.OnIPRemoteAddressChange = count;
  // Each setter gets the value it already holds, and each still raises its event, which makes
  // five.
  link.SetConType(ctNONE);
  link.SetConMode(cmVAR);
  link.SetIPLocalPort(10500);
  link.SetIPRemotePort(10500);
  link.SetIPRemoteAddress("192.168.0.10");
  EXPECT_EQ(events, 5);

  // Open TCP link: a new port closes it, raises the event and connects again.
  Attach(Transport::Tcp);
  OpenAndWait();
  infos.clear();
  peers::RouterPeer other;
  link.SetIPRemotePort(other.TcpPort());
  EXPECT_EQ(infos, (std::vector<TConnectionInfo>{ciClosing, ciOpening}));
  ASSERT_TRUE(ProcessEventsUntil([&] { return link.Opened() && other.TcpConnectionCount() == 1; }));

  link.SetForceConnection(true);
  EXPECT_TRUE(link.Connected());
  // An ordinary first tick would send a ping and move to csWAIT. With the connection forced the
  // state stays at csSEND and the peer receives nothing.
  Tick();
  EXPECT_EQ(link.ConnectionState(), csSEND); // the machine rests
  QCoreApplication::processEvents();
  EXPECT_TRUE(other.Received().isEmpty());
}

TEST_F(RouterLinkTest, AnOwnerThatClosesTheLinkOnItsLossOrDuringTheQueryStopsIt) {
  Attach(Transport::Tcp);
  OpenAndWait();
  // Replaces the recording callback with one that closes the link while its loss is still being
  // reported. The retry must not survive that Close.
  link.OnConnectionChange = [this](TComDriver *) {
    infos.push_back(link.ConnectionInfo());
    if (link.ConnectionInfo() == ciClosed)
      link.Close();
  };
  peer.CloseClients();
  ASSERT_TRUE(ProcessEventsUntil([&] { return link.ConnectionInfo() == ciClosing; }));
  EXPECT_EQ(link.TimeToReconnect(), 0u);
  EXPECT_FALSE(link.Timer().Enabled());

  // Closed while the machine asks for every variable: it stays closed.
  link.onQueryAll = [this] { link.Close(); };
  OpenAndWait();
  // The query falls within these two ticks, and its hook closes the link. The step that called it
  // must not carry on to a later state afterwards.
  Tick();
  Tick();
  EXPECT_EQ(link.ConnectionInfo(), ciClosing);
  EXPECT_FALSE(link.Timer().Enabled());
}

TEST_F(RouterLinkTest, AnOwnerThatReopensALostLinkGetsItReadyAgain) {
  Attach(Transport::Tcp);
  OpenAndWait();
  Tick();
  Tick();
  Tick();
  ASSERT_EQ(link.ConnectionInfo(), ciReady);
  peer.CloseClients();
  ASSERT_TRUE(ProcessEventsUntil([&] { return link.ConnectionInfo() == ciClosed; }));
  OpenAndWait(); // before the reconnection is due
  Tick();
  Tick();
  Tick();
  EXPECT_EQ(link.ConnectionInfo(), ciReady);
  // The first connection and the owner's own reopening; the retry that was pending must not add a
  // third.
  EXPECT_EQ(peer.TcpConnectionCount(), 2);
}

} // namespace
