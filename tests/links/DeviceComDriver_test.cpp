/*
 * Checks TDeviceComDriver in three layers. The parser tests hand single lines to its static
 * functions, the line tests push bytes into ReceiveData with no channel open, and the channel
 * tests talk over TCP, UDP or a pseudo-terminal to a peer. Received text leaves the driver as a
 * parsed record or as a debug line, and the tests compare the order in which these events were
 * collected. Channel input moves through the Qt event loop, so a test waits with
 * ProcessEventsUntil before it looks at a result that depends on the other end.
 */
#include "links/DeviceComDriver.h"

#include "links/Utils.h"
#include "tests/links/LinkTestSupport.h"
#include "tests/peers/PseudoTerminal.h"
#include "tests/peers/SwitcherPeer.h"
#include "tests/support/QtPrinters.h"

#include <QUdpSocket>

#include <gtest/gtest.h>

using namespace linktest;
using peers::ProcessEventsUntil;

namespace {

// The variables the peer serves. A row gives the name, the lowest and highest value, the initial
// value, the index sizes, the mnemonic of requests and the one of replies. SIGNAL has 8 cells, so
// the index 3 of "3,140Sg" lies inside it.
const TDeviceVariableDescriptor kTable[] = {
    {"DEV", 0, 95, 0, "", "?", "DEV"},
    {"SIGNAL", 0, 1000, 0, "8", "Sg", "Sg"},
};

// ---- the parser ----

struct ParseCase {
  const char *line;
  // When false, the line is refused and the fields after this one are not compared.
  bool record;
  const char *mnemonic;
  TIndexList indexes;
  int32_t value;
};

// The last number of a line is its value and the numbers before it are indexes: "AB12,3,45" is cut
// into AB, 12, 3 and 45, which gives the indexes 12 and 3 and the value 45. One piece that is no
// number refuses the whole line, be it a letter, an empty piece in the middle or a number with a
// space before it.
const ParseCase kParseCases[] = {
    {"AB12,3,45", true, "AB", {12, 3}, 45},
    {"AB45", true, "AB", {}, 45},
    {"XYZ", false, "", {}, 0},   // the comma goes before Z, which is no number
    {"12,5", true, "", {12}, 5}, // a digit first: the empty mnemonic
    {"AB-3", true, "AB-", {}, 3},
    {"AB1,x", false, "", {}, 0},
    {"", false, "", {}, 0},
    {"A", false, "", {}, 0},
    {"5", true, "", {}, 5},
    {"AB5,", true, "AB", {}, 5}, // an empty last piece is no token
    {"AB1,,5", false, "", {}, 0},
    {"AB1,-2", true, "AB", {1}, -2},
    {"AB+7", true, "AB+", {}, 7},
    {"AB2147483647", true, "AB", {}, 2147483647},
    {"AB1,-2147483648", true, "AB", {1}, INT32_MIN},
    {"AB2147483648", false, "", {}, 0}, // beyond 32 bits: no number
    {"AB65546", true, "AB", {}, 65546}, // 32-bit here; the driver range-checks it
    {"A,B5", false, "", {}, 0},
    {"Sg3, 140", false, "", {}, 0},
    {"AB0000000000000000000012", true, "AB", {}, 12}, // leading zeros count for nothing
    {"AB3,-000000000000000000002147483648", true, "AB", {3}, INT32_MIN},
    {"AB99999999999999999999", false, "", {}, 0},
};

TEST(DeviceComDriverParser, ReplyLinesOfTheTable) {
  for (const ParseCase &c : kParseCases) {
    SCOPED_TRACE(c.line);
    QString mnemonic;
    int32_t value = 0;
    TIndexList indexes;
    ASSERT_EQ(TDeviceComDriver::ParseReplyLine(QByteArrayView(c.line), mnemonic, value, indexes), c.record);
    if (c.record) {
      EXPECT_EQ(mnemonic, QString(c.mnemonic));
      EXPECT_EQ(indexes, c.indexes);
      EXPECT_EQ(value, c.value);
    }
    // The one-pass parser is the three steps InsertToken, split, FormatCmd.
    QString m2;
    int32_t v2 = 0;
    TIndexList i2;
    const QStringList tokens = SplitString(TDeviceComDriver::InsertToken(QString(c.line)), ",", true);
    ASSERT_EQ(TDeviceComDriver::FormatCmd(tokens, m2, v2, i2), c.record);
    if (c.record) {
      EXPECT_EQ(m2, mnemonic);
      EXPECT_EQ(i2, indexes);
      EXPECT_EQ(v2, value);
    }
  }
}

TEST(DeviceComDriverParser, InsertTokenMarksTheMnemonicEnd) {
  // The comma goes in front of the first digit; a line without a digit gets it in front of its
  // last character. A comma already there is not reused, so "X,13" becomes "X,,13" with an empty
  // piece in between, and a minus sign stays with the mnemonic.
  const std::pair<const char *, const char *> cases[] = {
      {"AB12,3,45", "AB,12,3,45"}, {"XYZ", "XY,Z"}, {"", ","},       {"12,5", ",12,5"},
      {"AB-3", "AB-,3"},           {"A", ",A"},     {"AB5", "AB,5"}, {"X,13", "X,,13"},
  };
  for (const auto &[line, marked] : cases)
    EXPECT_EQ(TDeviceComDriver::InsertToken(line), QString(marked)) << line;
}

// ---- the line cutter ----

TEST(DeviceComDriverLines, EveryLineOfTheTableIsParsedAsTheParserDoes) {
  std::vector<QByteArray> lines;
  for (const ParseCase &c : kParseCases)
    lines.emplace_back(c.line);
  // The length is given because a QByteArray made from the bare pointer would end at the NUL and
  // hold just "AB".
  lines.push_back(QByteArray("AB\0C5", 5)); // a NUL is one more mnemonic character
  lines.push_back(QByteArray("AB1,\0", 5));
  for (const QByteArray &line : lines) {
    SCOPED_TRACE(line.toStdString());
    QString mnemonic;
    int32_t value = 0;
    TIndexList indexes;
    // The parser's own answer serves as the expectation: a line it takes must come out of
    // ReceiveData as that record, and a line it refuses as a debug line with its text unchanged.
    const bool record = TDeviceComDriver::ParseReplyLine(line, mnemonic, value, indexes);
    TDeviceComDriver t;
    std::vector<Event> events;
    Collect(t, events);
    t.ReceiveData(line + "\r\n");
    EXPECT_EQ(events, std::vector<Event>{record ? Record(mnemonic, indexes, value) : Debug(QString::fromLatin1(line))});
  }
}

TEST(DeviceComDriverLines, ALineSplitAcrossReadsIsOneRecord) {
  TDeviceComDriver t;
  std::vector<Event> events;
  Collect(t, events);
  // This text would already parse as index 1 and value 2. Without a line end it must wait, because
  // the next read turns the value into 20.
  t.ReceiveData("AB1,2");
  EXPECT_TRUE(events.empty());
  t.ReceiveData("0\r\n");
  EXPECT_EQ(events, std::vector<Event>{Record("AB", {1}, 20)});
}

TEST(DeviceComDriverLines, CompleteLinesGoOutAndTheHalfLineWaits) {
  TDeviceComDriver t;
  std::vector<Event> events;
  Collect(t, events);
  t.ReceiveData("AB1\r\nXYZ\r\nCD");
  EXPECT_EQ(events, (std::vector<Event>{Record("AB", {}, 1), Debug("XYZ")}));
  EXPECT_EQ(t.ReceptionBuffer(), QByteArray("CD"));
  // Finishes the waiting CD as "CD4" and adds a bare line end, so two events follow the first two.
  t.ReceiveData("4\r\n\r\n");
  EXPECT_EQ(events.size(), 4u);
  EXPECT_EQ(events[2], Record("CD", {}, 4));
  EXPECT_EQ(events[3], Debug("")); // an empty line is no record
  EXPECT_TRUE(t.ReceptionBuffer().isEmpty());
}

TEST(DeviceComDriverLines, AHandlerThatReceivesMoreSeesEveryLineOnceInOrder) {
  TDeviceComDriver t;
  std::vector<QString> seen;
  t.OnCommandReceived = [&](TDeviceComDriver *, const QString &m, int32_t, const TIndexList &) {
    seen.push_back(m);
    if (m == "AB")
      t.ReceiveData("CD2\r\nGH"); // as a handler that runs the message loop would
  };
  t.ReceiveData("AB1\r\nEF3\r\n");
  // The nested call arrives while EF3 is still to be reported. Its text queues up behind: CD2 goes
  // out after EF3, and the unfinished GH stays in the buffer.
  EXPECT_EQ(seen, (std::vector<QString>{"AB", "EF", "CD"}));
  EXPECT_EQ(t.ReceptionBuffer(), QByteArray("GH"));
}

TEST(DeviceComDriverLines, TextWithoutLineEndIsCappedAndHandedUpAsADebugLine) {
  TDeviceComDriver t;
  std::vector<Event> events;
  Collect(t, events);
  const QByteArray atCap(TDeviceComDriver::MaxPendingText, 'x');
  t.ReceiveData(atCap);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(t.ReceptionBuffer().size(), TDeviceComDriver::MaxPendingText);
  // A buffer filled exactly to the cap is still kept. One byte more hands up the whole text, cap
  // plus one characters, as a single debug line and empties the buffer.
  t.ReceiveData("y");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_TRUE(events[0].Debug);
  EXPECT_EQ(events[0].Mnemonic, QString::fromLatin1(atCap + "y"));
  EXPECT_TRUE(t.ReceptionBuffer().isEmpty());
  t.ReceiveData("AB7\r\n");
  EXPECT_EQ(events.back(), Record("AB", {}, 7));
}

TEST(DeviceComDriverLines, AClosedLinkDropsTheHalfLineOfTheOldConnection) {
  TDeviceComDriver t;
  std::vector<Event> events;
  Collect(t, events);
  t.ReceiveData("AB1,2");
  t.Close();
  EXPECT_TRUE(t.ReceptionBuffer().isEmpty());
  // If the old half line survived, the buffer would read "AB1,2CD3". Its last piece is no number,
  // so CD3 would end up in a debug line.
  t.ReceiveData("CD3\r\n");
  EXPECT_EQ(events, std::vector<Event>{Record("CD", {}, 3)});

  // Closed by a handler in the middle of a parse: the lines after it are gone too.
  events.clear();
  t.OnCommandReceived = [&](TDeviceComDriver *, const QString &m, int32_t v, const TIndexList &i) {
    events.push_back(Record(m, i, v));
    if (m == "AB")
      t.Close();
  };
  t.ReceiveData("AB1\r\nEF2\r\nGH");
  EXPECT_EQ(events, std::vector<Event>{Record("AB", {}, 1)});
  EXPECT_TRUE(t.ReceptionBuffer().isEmpty());
  // The discarding ends with the call in which Close ran; text that comes later is parsed as
  // usual.
  t.ReceiveData("IJ4\r\n");
  EXPECT_EQ(events.back(), Record("IJ", {}, 4));
}

// ---- the channels, against the switcher peer ----

struct Link {
  TDeviceComDriver t;
  std::vector<Event> events;
  int errors = 0;
  Link() {
    Collect(t, events);
    // The handler captures this, so a Link has to stay where it was constructed.
    t.OnConnectionError = [this](TDeviceComDriver *) { ++errors; };
  }
  // Here n is the total since the list was last empty, not a number of further events.
  bool WaitEvents(size_t n) {
    return ProcessEventsUntil([&] { return events.size() >= n; });
  }
};

// Sets the address and the ports before the type, and leaves opening to the caller. Local port 0
// lets the system pick a free port, so a UDP test does not depend on a fixed one.
void PointAt(TDeviceComDriver &t, TConnectionType type, const peers::SwitcherPeer &peer) {
  t.SetIPRemoteAddress("127.0.0.1");
  t.SetIPLocalPort(0);
  t.SetIPRemotePort(type == ctTCP ? peer.TcpPort() : peer.UdpPort());
  t.SetConType(type);
}

TEST(DeviceComDriverTcp, ConnectsOnceSendsFramesAsTheyAreAndParsesReplies) {
  peers::SwitcherPeer peer(kTable, 2);
  Link l;
  PointAt(l.t, ctTCP, peer);
  // For TCP a true result means that the connect has begun. Opened turns true later, once the
  // event loop has completed it.
  ASSERT_TRUE(l.t.Open());
  EXPECT_TRUE(l.t.Open()); // during the connect: no second one
  EXPECT_FALSE(l.t.Opened());
  l.t.Send("?"); // still connecting: dropped
  ASSERT_TRUE(ProcessEventsUntil([&] { return l.t.Opened(); }));
  EXPECT_TRUE(l.t.Open());
  l.t.Send("3,140Sg");
  ASSERT_TRUE(peer.WaitForFrames(1));
  // A list of exactly one frame also shows that the "?" sent during the connect was not queued for
  // later.
  EXPECT_EQ(peer.FrameTexts(), QList<QByteArray>{"3,140Sg"});
  ASSERT_TRUE(l.WaitEvents(1));
  EXPECT_EQ(l.events[0], Record("Sg", {3}, 140));
  EXPECT_EQ(peer.TcpConnectionCount(), 1);
  EXPECT_EQ(l.errors, 0);
}

TEST(DeviceComDriverTcp, ANewRemotePortClosesRaisesItsEventAndConnectsAgain) {
  peers::SwitcherPeer first(kTable, 2), second(kTable, 2);
  Link l;
  PointAt(l.t, ctTCP, first);
  ASSERT_TRUE(l.t.Open());
  // Waits for both ends. If the first peer had not yet accepted, the later wait for its zero open
  // connections could succeed before there was anything to close.
  ASSERT_TRUE(ProcessEventsUntil([&] { return l.t.Opened() && first.OpenTcpConnections() == 1; }));
  int portEvents = 0;
  l.t.OnIPRemotePortChange = [&](TDeviceComDriver *) {
    ++portEvents;
    EXPECT_FALSE(l.t.Opened()); // closed before the event, reopened after it
  };
  // The setter closes, raises the event and starts the new connect within this one call, so
  // TCPConnecting is already true when it returns.
  l.t.SetIPRemotePort(second.TcpPort());
  EXPECT_EQ(portEvents, 1);
  EXPECT_TRUE(l.t.TCPConnecting());
  ASSERT_TRUE(ProcessEventsUntil([&] { return l.t.Opened() && second.TcpConnectionCount() == 1; }));
  EXPECT_TRUE(ProcessEventsUntil([&] { return first.OpenTcpConnections() == 0; }));
  EXPECT_EQ(first.TcpConnectionCount(), 1);
}

TEST(DeviceComDriverTcp, ARefusedConnectAndAPeerCloseAreConnectionErrors) {
  peers::SwitcherPeer peer(kTable, 2);
  Link l;
  PointAt(l.t, ctTCP, peer);
  ASSERT_TRUE(l.t.Open());
  ASSERT_TRUE(ProcessEventsUntil([&] { return l.t.Opened() && peer.OpenTcpConnections() == 1; }));
  peer.CloseClients();
  ASSERT_TRUE(ProcessEventsUntil([&] { return l.errors == 1; }));
  EXPECT_FALSE(l.t.Opened());
  // After an error the driver is neither open nor connecting, which lets the next Open start a new
  // connect.
  EXPECT_FALSE(l.t.TCPConnecting());

  peer.StopListening();
  l.t.Open();
  // The counter is not reset between the two failures, so the refused connect is the second error.
  ASSERT_TRUE(ProcessEventsUntil([&] { return l.errors == 2; }));
  EXPECT_FALSE(l.t.Opened());
  EXPECT_FALSE(l.t.TCPConnecting());
  // The fresh socket connects as the first did.
  ASSERT_TRUE(peer.Listen());
  ASSERT_TRUE(l.t.Open());
  EXPECT_TRUE(ProcessEventsUntil([&] { return l.t.Opened(); }));
}

TEST(DeviceComDriverUdp, AcceptsOnlyTheRemoteAddressAndPortAndCutsLongDatagrams) {
  peers::SwitcherPeer peer(kTable, 2);
  Link l;
  PointAt(l.t, ctUDP, peer);
  ASSERT_TRUE(l.t.Open());
  EXPECT_TRUE(l.t.Opened());
  EXPECT_NE(l.t.UdpBoundPort(), 0);
  l.t.Send("2Sg");
  ASSERT_TRUE(peer.WaitForFrames(1));
  EXPECT_EQ(peer.FrameTexts(), QList<QByteArray>{"2Sg"});
  ASSERT_TRUE(l.WaitEvents(1));
  EXPECT_EQ(l.events[0], Record("Sg", {2}, 0));

  // Sent ahead of the accepted datagram: if the driver took it, it would become event 1 and the
  // comparison below would fail.
  peer.SendUdpFromOtherPort("Sg2,9\r\n");
  peer.SendToClient(QByteArray("Sg\0x\r\n", 6));
  ASSERT_TRUE(l.WaitEvents(2));
  EXPECT_EQ(l.events[1], Debug("Sg.x")); // the other port's datagram never arrived; NUL became "."

  // The sender is compared as an IPv4 value, not as text.
  l.t.SetIPRemoteAddress("127.000.000.001");
  l.t.Send("5Sg");
  ASSERT_TRUE(l.WaitEvents(3));
  EXPECT_EQ(l.events[2], Record("Sg", {5}, 0));

  // There is no line end in these 9000 bytes, so the part the driver keeps stays in the buffer
  // where its length can be read: 8192 bytes, with the other 808 gone.
  peer.SendToClient(QByteArray(9000, 'z'));
  ASSERT_TRUE(ProcessEventsUntil([&] { return !l.t.ReceptionBuffer().isEmpty(); }));
  EXPECT_EQ(l.t.ReceptionBuffer(), QByteArray(8192, 'z'));
}

TEST(DeviceComDriverUdp, ABindConflictFailsTheOpenAndAFailedReopenOrSendKillsTheLink) {
  peers::SwitcherPeer peer(kTable, 2);
  QUdpSocket holder;
  // Keeps one port occupied until the test ends, which makes a bind to that number fail whenever
  // the driver tries it.
  ASSERT_TRUE(holder.bind(QHostAddress::AnyIPv4, 0));
  Link l;
  PointAt(l.t, ctUDP, peer);
  l.t.SetIPLocalPort(holder.localPort());
  EXPECT_FALSE(l.t.Open());
  EXPECT_FALSE(l.t.Opened());

  EXPECT_EQ(l.errors, 0); // a plain failed open is the caller's answer

  l.t.SetIPLocalPort(0);
  ASSERT_TRUE(l.t.Open());
  // Here the bind fails inside a setter and not in a call to Open, so the failure is raised as a
  // connection error.
  l.t.SetIPLocalPort(holder.localPort()); // the reopen fails: the link is dead
  EXPECT_FALSE(l.t.Opened());
  EXPECT_EQ(l.errors, 1);

  l.t.SetIPLocalPort(0);
  ASSERT_TRUE(l.t.Open());
  l.t.SetIPRemoteAddress("no.such.address"); // reopened; nothing can be sent there
  ASSERT_TRUE(l.t.Opened());
  // Opening UDP toward an unusable address succeeds, and the trouble shows at the first send. The
  // link is closed and the error raised before Send returns.
  l.t.Send("?");
  EXPECT_FALSE(l.t.Opened());
  EXPECT_EQ(l.errors, 2);
}

TEST(DeviceComDriverSerial, SendsAndReceivesThroughAPseudoTerminal) {
  peers::PseudoTerminal pty;
  ASSERT_TRUE(pty.IsOpen());
  Link l;
  l.t.SetComPort(pty.SlavePath());
  l.t.SetConType(ctRS232);
  ASSERT_TRUE(l.t.Open());
  ASSERT_TRUE(l.t.Opened());
  l.t.Send("3,140Sg");
  EXPECT_EQ(pty.ReadBytes(7), QByteArray("3,140Sg"));
  // The reply is cut in the middle of its line, and the second write also carries the start of
  // another line. One event may result, for the finished line.
  pty.Write("Sg3,");
  pty.Write("140\r\nSg");
  ASSERT_TRUE(l.WaitEvents(1));
  EXPECT_EQ(l.events, std::vector<Event>{Record("Sg", {3}, 140)});
  // A close asked for by the caller raises no error, unlike the hang-up below, and the same port
  // can be opened again.
  l.t.Close();
  EXPECT_FALSE(l.t.Opened());
  EXPECT_EQ(l.errors, 0);
  ASSERT_TRUE(l.t.Open());
  pty.HangUp(); // a pulled adapter
  ASSERT_TRUE(ProcessEventsUntil([&] { return l.errors == 1; }));
  EXPECT_FALSE(l.t.Opened());
}

TEST(DeviceComDriverSerial, OpenResults) {
  TDeviceComDriver t;
  // These are the values of a driver that nobody has configured. The setter test below passes the
  // same ones as its equal values.
  EXPECT_EQ(t.ComPort(), QString("1"));
  EXPECT_EQ(t.BaudRate(), 9600u);
  EXPECT_EQ(t.IPRemoteAddress(), QString("192.168.0.10"));
  EXPECT_EQ(t.IPRemotePort(), 10500);
  EXPECT_EQ(t.IPLocalPort(), 10500);
  EXPECT_FALSE(t.Open()); // ctNONE
  t.SetConType(ctRS232);
  t.SetComPort("/dev/vek36-no-such-port");
  EXPECT_FALSE(t.Open());
  t.SetComPort("");
  EXPECT_TRUE(t.Open()); // nothing to open, and no failure
  EXPECT_FALSE(t.Opened());
}

TEST(DeviceComDriverSetters, EverySetterRaisesItsEventEvenForAnEqualValue) {
  TDeviceComDriver t;
  int type = 0, local = 0, address = 0, remote = 0;
  t.OnConTypeChange = [&](TDeviceComDriver *) { ++type; };
  t.OnIPLocalPortChange = [&](TDeviceComDriver *) { ++local; };
  t.OnIPRemoteAddressChange = [&](TDeviceComDriver *) { ++address; };
  t.OnIPRemotePortChange = [&](TDeviceComDriver *) { ++remote; };
  // The four values are those a new driver already holds. A setter that skipped equal values would
  // leave its counter at 0.
  t.SetConType(ctNONE);
  t.SetIPLocalPort(10500);
  t.SetIPRemoteAddress("192.168.0.10");
  t.SetIPRemotePort(10500);
  EXPECT_EQ(std::vector<int>({type, local, address, remote}), std::vector<int>({1, 1, 1, 1}));
}

} // namespace
