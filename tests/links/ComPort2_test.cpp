/*
 * Checks the serial component TComPort2 against a pseudo-terminal: the settings that reach the
 * line, how received bytes are cut into messages, and the open and close events. The fixture gives
 * the slave end to the component and plays the device on the master end, collecting deliveries in
 * got and counting events in opens and closes. Reception needs the event loop, so a test either
 * writes through Device, which waits until the bytes are consumed, or runs the loop itself. The
 * tests at the end need no line; they cover the defaults and the terminator texts.
 */
#include "links/ComPort2.h"

#include "tests/peers/PseudoTerminal.h"
#include "tests/support/QtPrinters.h"

#include <QtGlobal>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <termios.h>
#include <vector>

using ::testing::ElementsAre;
using ::testing::StartsWith;

namespace {

// The component on the slave end of a pseudo-terminal; the test plays the device on the master end.
class ComPortOnPty : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(pty.IsOpen());
    port.SetPort(pty.SlavePath());
    port.ReceiveCallBack = [this](const QByteArray &data) { got.push_back(data); };
    port.OnPortOpen = [this] { ++opens; };
    port.OnPortClose = [this] { ++closes; };
  }

  // Writes as the device and waits until the component has read it.
  void Device(const QByteArray &bytes) {
    ASSERT_TRUE(pty.Write(bytes));
    ASSERT_TRUE(pty.WaitConsumed());
  }

  // Reads the line settings through the master end. On Linux this returns those of the slave, so
  // the port can be inspected without opening it a second time.
  termios Line() {
    termios t{};
    tcgetattr(pty.MasterFd(), &t);
    return t;
  }

  peers::PseudoTerminal pty;
  // Declared after the pseudo-terminal, so the port is destroyed before the terminal it is
  // connected to.
  TComPort2 port;
  std::vector<QByteArray> got;
  int opens = 0;
  int closes = 0;
};

// In raw mode the system decides how a stream is split into receptions, so only the joined bytes
// can be compared.
QByteArray Joined(const std::vector<QByteArray> &parts) {
  QByteArray all;
  for (const auto &p : parts)
    all += p;
  return all;
}

// All 256 values, including zero, CR, LF and the flow control characters, which a terminal not in
// raw mode would change or swallow.
QByteArray EveryByte() {
  QByteArray bytes;
  for (int i = 0; i < 256; ++i)
    bytes.append(char(i));
  return bytes;
}

struct Speed {
  uint32_t baud;
  speed_t code;
};

class ComPortSpeed : public ComPortOnPty, public ::testing::WithParamInterface<Speed> {};

TEST_P(ComPortSpeed, CarriesEveryByteBothWays) {
  port.SetBaud(GetParam().baud);
  port.SetReceiveMode(rmRAW);
  port.Open();
  ASSERT_TRUE(port.Opened());
  const termios line = Line();
  EXPECT_EQ(cfgetospeed(&line), GetParam().code);

  const QByteArray out = EveryByte().repeated(8);
  port.Send(out);
  EXPECT_EQ(pty.ReadBytes(int(out.size())), out);

  const QByteArray in = EveryByte();
  ASSERT_TRUE(pty.Write(in));
  // Waits on the total size, as the bytes may come in several parts; a surplus byte then fails the
  // comparison.
  ASSERT_TRUE(peers::ProcessEventsUntil([&] { return Joined(got).size() >= in.size(); }));
  EXPECT_EQ(Joined(got), in);
}

INSTANTIATE_TEST_SUITE_P(Speeds, ComPortSpeed, ::testing::Values(Speed{115200, B115200}, Speed{9600, B9600}),
                         [](const auto &info) { return "Baud" + std::to_string(info.param.baud); });

// A pseudo-terminal keeps 8 data bits and clears the parity enable bit, so the line shows the speed, the
// stop bits and which parity was asked for.
TEST_F(ComPortOnPty, OpensWithItsSettingsAndSetBaudAppliesAllFourOnAnOpenPort) {
  port.Open();
  termios t = Line();
  EXPECT_EQ(cfgetospeed(&t), speed_t(B9600));
  EXPECT_EQ(t.c_cflag & (PARODD | CMSPAR | CSTOPB | CRTSCTS), tcflag_t(0));

  // Only the speed is applied at once, and it brings the other three with it.
  port.SetDataBits(7);
  port.SetParity(ptODD);
  port.SetStopBits(snTWO);
  // The new parity and stop bits are stored but have not reached the line yet.
  EXPECT_EQ(Line().c_cflag & (PARODD | CSTOPB), tcflag_t(0));
  port.SetBaud(19200);
  t = Line();
  EXPECT_EQ(cfgetospeed(&t), speed_t(B19200));
  EXPECT_EQ(t.c_cflag & (PARODD | CMSPAR | CSTOPB), tcflag_t(PARODD | CSTOPB));

  port.SetParity(ptSPACE);
  port.SetStopBits(sbONE);
  // The speed is the same as before, yet the call still applies the parity and stop bits set
  // since.
  port.SetBaud(19200);
  // CMSPAR without PARODD is space parity on Linux; with PARODD it would be mark parity.
  EXPECT_EQ(Line().c_cflag & (PARODD | CMSPAR | CSTOPB), tcflag_t(CMSPAR));
}

TEST_F(ComPortOnPty, TerminatedModeDeliversEveryCompleteMessageInOrder) {
  port.Open();
  Device("A\r\nB\r\nC");
  EXPECT_THAT(got, ElementsAre("A\r\n", "B\r\n"));

  // The unfinished rest waits for its end, however the device splits it.
  Device("C");
  // The terminator itself is split here: \r ends one reception and \n begins the next, and CC\r\n
  // must still come out whole.
  Device("\r");
  EXPECT_EQ(got.size(), 2u);
  Device("\nD\r\n");
  EXPECT_THAT(got, ElementsAre("A\r\n", "B\r\n", "CC\r\n", "D\r\n"));
}

TEST_F(ComPortOnPty, TerminatedModeUsesTheTerminatorSet) {
  port.SetTerminator("#3");
  port.Open();
  // With byte 3 as the terminator, \r\n is ordinary data and stays inside the first message.
  Device(QByteArray("x\r\ny\x03z\x03", 7));
  EXPECT_THAT(got, ElementsAre("x\r\ny\x03", "z\x03"));
}

TEST_F(ComPortOnPty, RawModeDeliversEachReceptionAsItCame) {
  port.SetReceiveMode(rmRAW);
  port.Open();
  // Device waits until the bytes are consumed, so the two writes cannot merge into one reception.
  Device(QByteArray("A\r\n\0B", 5));
  Device("\r\n");
  EXPECT_THAT(got, ElementsAre(QByteArray("A\r\n\0B", 5), "\r\n"));
}

TEST_F(ComPortOnPty, NothingIsDeliveredOnceCloseReturns) {
  // Both messages arrive together, and the callback closes the port on the first. The second is
  // already read by then and must be dropped.
  port.ReceiveCallBack = [this](const QByteArray &data) {
    got.push_back(data);
    port.Close();
  };
  port.Open();
  Device("A\r\nB\r\n");
  EXPECT_THAT(got, ElementsAre("A\r\n"));
  EXPECT_FALSE(port.Opened());
  EXPECT_EQ(closes, 1);
  ASSERT_TRUE(pty.Write("C\r\n"));
  // The condition is never true, so this just runs the loop for 50 ms to give a wrong delivery the
  // chance to show up.
  peers::ProcessEventsUntil([] { return false; }, 50);
  EXPECT_EQ(got.size(), 1u);
}

TEST_F(ComPortOnPty, ComponentDestroyedInItsCallbackStopsDelivering) {
  auto owned = std::make_unique<TComPort2>();
  owned->SetPort(pty.SlavePath());
  owned->ReceiveCallBack = [&](const QByteArray &data) {
    got.push_back(data);
    // Destroys the component while it is delivering. It must not touch its members after the
    // callback returns, nor go on to B\r\n.
    owned.reset();
  };
  owned->Open();
  Device("A\r\nB\r\n");
  EXPECT_THAT(got, ElementsAre("A\r\n"));
  EXPECT_EQ(owned, nullptr);
}

// A handler that runs the event loop (a wait for a reply) gets no nested delivery; what arrived meanwhile
// follows once it returns, in order.
TEST_F(ComPortOnPty, ACallbackThatRunsTheLoopGetsTheRestAfterItReturns) {
  size_t seenDuringWait = 0;
  port.ReceiveCallBack = [&](const QByteArray &data) {
    got.push_back(data);
    if (data == "A\r\n") {
      pty.Write("C\r\n");
      peers::ProcessEventsUntil([] { return false; }, 50);
      // Measured inside the callback: still 1, although B was already read and C was written
      // during the wait.
      seenDuringWait = got.size();
    }
  };
  port.Open();
  Device("A\r\nB\r\n");
  ASSERT_TRUE(peers::ProcessEventsUntil([&] { return got.size() >= 3; }));
  EXPECT_EQ(seenDuringWait, 1u);
  EXPECT_THAT(got, ElementsAre("A\r\n", "B\r\n", "C\r\n"));
}

TEST_F(ComPortOnPty, ADeviceThatHangsUpClosesThePort) {
  port.Open();
  pty.HangUp();
  ASSERT_TRUE(peers::ProcessEventsUntil([&] { return !port.Opened(); }));
  EXPECT_EQ(closes, 1);
  // Once the hang-up has closed the port, Send and Close have no effect and no second close event
  // follows.
  port.Send("nobody");
  port.Close();
  EXPECT_EQ(closes, 1);
}

// Bytes still queued when the line goes fail again at the close's flush; that must not close once more.
TEST_F(ComPortOnPty, AHangUpWithUnsentBytesClosesOnce) {
  port.Open();
  pty.HangUp();
  port.Send(QByteArray(100000, 'x'));
  ASSERT_TRUE(peers::ProcessEventsUntil([&] { return !port.Opened(); }));
  EXPECT_EQ(closes, 1);
}

// An event marks a real change of state: closing a closed port or opening an open one raises none.
TEST_F(ComPortOnPty, OpenAndCloseEventsFollowTheState) {
  port.Close();
  EXPECT_EQ(closes, 0);
  port.Open();
  port.Open();
  EXPECT_EQ(opens, 1);
  port.Close();
  port.Close();
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(port.Opened());

  // Reopens on the same object and carries data again.
  port.Open();
  EXPECT_EQ(opens, 2);
  port.Send("again");
  EXPECT_EQ(pty.ReadBytes(5), "again");
}

TEST_F(ComPortOnPty, ModemLinesAPseudoTerminalLacksAreNeitherErrorsNorNoise) {
  // Static because the message handler is a plain function pointer and its lambda can capture
  // nothing. It is reset below as it would keep its count if the test were repeated.
  static int messages;
  messages = 0;
  const QtMessageHandler previous =
      qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) { ++messages; });
  port.Open();
  port.SetDTR(true);
  port.SetDTR(false);
  port.ClearComm();
  // The previous handler goes back before the checks, so later messages are neither counted nor
  // swallowed.
  qInstallMessageHandler(previous);
  EXPECT_EQ(messages, 0);
  EXPECT_TRUE(port.Opened());
  port.Send("ok\r\n");
  EXPECT_EQ(pty.ReadBytes(4), "ok\r\n");
  Device("in\r\n");
  EXPECT_THAT(got, ElementsAre("in\r\n"));
}

TEST_F(ComPortOnPty, ClearCommDropsWhatWaitsInTheInputQueue) {
  port.SetReceiveMode(rmRAW);
  port.Open();
  // Written without Device, which would wait for the component to read the bytes; here they have
  // to stay in the queue.
  ASSERT_TRUE(pty.Write("stale"));
  // Still on its way from the master, it could land after the flush.
  ASSERT_TRUE(pty.WaitQueued());
  port.ClearComm();
  Device("fresh");
  EXPECT_EQ(Joined(got), "fresh");
}

TEST_F(ComPortOnPty, AClosedPortDoesNothing) {
  port.Send("lost");
  port.ClearComm();
  port.SetDTR(true);
  // On a closed port the setter only stores the speed; the other calls leave no trace on the line.
  port.SetBaud(115200);
  EXPECT_FALSE(port.Opened());
  EXPECT_EQ(port.Baud(), 115200u);
  EXPECT_EQ(pty.ReadAvailable(), QByteArray());
  EXPECT_EQ(opens + closes, 0);
}

TEST_F(ComPortOnPty, AMissingPortRaisesTheOpenErrorAndStaysClosed) {
  for (const QString &name : {QStringLiteral("COM250"), QStringLiteral("/dev/vek36-no-such-port"), QString(),
                             QStringLiteral("COM0")}) {
    SCOPED_TRACE(name.toStdString());
    port.SetPort(name);
    try {
      port.Open();
      ADD_FAILURE() << "opened";
    } catch (const EComError &e) {
      // The message names the port as it was given, even when empty, followed by the system's own
      // error text.
      const QString head = QStringLiteral("TCOMPORT : cannot open ") + name + QStringLiteral("\r\n");
      EXPECT_THAT(e.Message().toStdString(), StartsWith(head.toStdString()));
      EXPECT_EQ(e.Message().mid(head.size()), "No such file or directory");
    }
    EXPECT_FALSE(port.Opened());
  }
  EXPECT_EQ(opens, 0);
  port.Send("x");
  // The failed attempts must leave the object usable, so the same one now opens a port that
  // exists.
  port.SetPort(pty.SlavePath());
  port.Open();
  EXPECT_TRUE(port.Opened());
}

TEST(ComPort2, DefaultsAreThoseOfTheSerialLinks) {
  TComPort2 port;
  EXPECT_EQ(port.Baud(), 9600u);
  EXPECT_EQ(port.DataBits(), 8);
  EXPECT_EQ(port.Parity(), ptNONE);
  EXPECT_EQ(port.StopBits(), sbONE);
  EXPECT_EQ(port.ReceiveMode(), rmTERM);
  EXPECT_EQ(port.WinQSizeIn(), 8192u);
  EXPECT_EQ(port.WinQSizeOut(), 8192u);
  EXPECT_EQ(port.GetTerminator(), "#13#10");
  EXPECT_FALSE(port.Opened());
}

TEST(ComPort2, TerminatorTextsReadBackAsCodes) {
  // Codes are kept as bytes: 300 becomes 300 - 256 = 44. A # at the very end adds no code.
  struct Case {
    QString text, readBack;
  } cases[] = {
      {"#13", "#13"},         {"#13#10", "#13#10"}, {"#0#255", "#0#255"},
      {"#300", "#44"},        {"#13#", "#13"},
      {"x65#66", "#65#66"}, // the first character is dropped whatever it is
  };
  for (const auto &c : cases) {
    TComPort2 port;
    port.SetTerminator(c.text);
    EXPECT_EQ(port.GetTerminator(), c.readBack) << c.text.toStdString();
  }
}

TEST(ComPort2, BadTerminatorTextsRaiseAndLeaveCrLf) {
  const QString illegal =
      "Illegal terminator String.\rformat : #<asciicode>#<asciicode>#<...>\rexample: #13#10";
  const QString empty = "Terminator String cannot be empty!";
  // An empty code between two others is illegal, whereas a lone # leaves nothing and counts as
  // empty.
  struct Case {
    QString text, message;
  } cases[] = {{"#13#a", illegal}, {"#13##10", illegal}, {"#0x0D", illegal}, {"#", empty}, {"", empty}};
  for (const auto &c : cases) {
    TComPort2 port;
    // Sets another terminator first, which shows that a rejected text brings back #13#10 and does
    // not keep #3.
    port.SetTerminator("#3");
    try {
      port.SetTerminator(c.text);
      ADD_FAILURE() << "accepted " << c.text.toStdString();
    } catch (const EComError &e) {
      EXPECT_EQ(e.Message(), c.message) << c.text.toStdString();
    }
    EXPECT_EQ(port.GetTerminator(), "#13#10") << c.text.toStdString();
  }
}

TEST(ComPort2, NextTokenCutsAtTheFirstSeparator) {
  struct Case {
    QString text, separator, token, rest;
  } cases[] = {
      {"13#10", "#", "13", "10"}, {"13", "#", "13", ""}, {"#10", "#", "", "10"},
      {"a--b--c", "--", "a", "b--c"}, {"", "#", "", ""}, {"abc", "", "abc", ""},
  };
  for (const auto &c : cases) {
    // NextToken shortens the text it is given, so it works on a copy. If the separator is empty or
    // not found, the whole text is the token and the rest is empty.
    QString text = c.text;
    EXPECT_EQ(TComPort2::NextToken(text, c.separator), c.token) << c.text.toStdString();
    EXPECT_EQ(text, c.rest) << c.text.toStdString();
  }
}

} // namespace
