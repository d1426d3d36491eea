// The write flow control and the handshake of the common driver against a simulated switcher, on the
// Kaleon description.
#include "drivers/common/CommonVariableTable.h"
#include "drivers/kaleon/KaleonConsts.h"
#include "drivers/kaleon/KaleonDriver.h"
#include "drivers/kaleon/KaleonMultiDriver.h"
#include "links/LogCommander.h"
#include "tests/drivers/DriverTestSupport.h"
#include "tests/support/TestFiles.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <memory>

using namespace drivertest;

namespace {

// Write k goes to a cell of its own: 110 cells of PE_POS_H, then 110 of PE_POS_V.
struct Write {
  int32_t var;
  TIndexList cell;
  uint16_t value;
  QByteArray frame() const {
    return QByteArray::number(cell[0]) + ',' + QByteArray::number(cell[1]) + ',' + QByteArray::number(value) +
           CommonVariableTable[var].Request;
  }
};
Write Nth(int k) {
  const int32_t var = k < 110 ? cv::PE_POS_H : cv::PE_POS_V;
  return Write{var, {(k % 110) / 10, k % 10}, uint16_t(1000 + k)};
}

class FlowControl : public ::testing::Test {
protected:
  void SetUp() override {
    log = std::make_unique<TLogCommander>(true, folder.path(), 25000000, 200000, 60000);
    d = std::make_unique<TKaleonDriver>(log.get());
    Attach(*d, peer);
    ReachReady(*d, peer, clock);
    d->setFilterSend(false);
    peer.ClearFrames();
  }
  void TearDown() override {
    d.reset();
    log.reset();
  }
  void Send(const Write &w) { d->SendVar(w.var, w.cell, w.value); }
  // The DEV write goes out at once whatever waits, and the peer answers it: the frames that came before
  // it (answered here, the fence left out) are all the link sent until then.
  QList<QByteArray> Fence() {
    d->SetVar(cv::DEV, {}, 0); // the answer sets it back
    d->SendVar(cv::DEV, {}, 0);
    const bool fenced = ProcessEventsUntil([&] { return LastFrame(peer) == "0?"; }) &&
                        ProcessEventsUntil([&] { return d->GetVar(cv::DEV, {}) == KaleonCode; });
    EXPECT_TRUE(fenced);
    QList<QByteArray> before = Frames();
    if (!before.isEmpty())
      before.removeLast();
    peer.ClearFrames();
    return before;
  }
  QList<QByteArray> Frames() const { return peer.FrameTexts(); }
  QString Logs() {
    log->DumpAllUnit("test");
    return testfiles::ReadLogs(folder.path());
  }

  platform::ManualClock clock;
  QTemporaryDir folder;
  std::unique_ptr<TLogCommander> log;
  peers::CommonSwitcherPeer peer{CommonVariableTable, CommonVariableCount, KaleonCode};
  std::unique_ptr<TKaleonDriver> d;
};

// ---- the limits, with echo off (nothing acknowledged) and on (everything flows)

struct LimitCase {
  const char *name;
  int writes;
  int sentAtOnce;
  int buffered;
  int firstBuffered; // the write at the head of the buffer; -1 for none
};

const LimitCase kLimitCases[] = {
    {"Forty", 40, 40, 0, -1},
    {"FortyFirstGoesOut", 41, 41, 0, -1},
    {"FortySecondIsBuffered", 42, 41, 1, 41},
    {"BufferHolds121", 41 + 121, 41, 121, 41},
    {"The122ndDropsTheOldest", 41 + 122, 41, 121, 42},
};

class FlowLimits : public FlowControl, public ::testing::WithParamInterface<std::tuple<LimitCase, bool>> {};

TEST_P(FlowLimits, HistoryAndBuffer) {
  const auto [c, echo] = GetParam();
  peer.SetEcho(echo);
  for (int k = 0; k < c.writes; ++k)
    Send(Nth(k));
  EXPECT_EQ(int(d->CommandHistory().size()), c.sentAtOnce);
  EXPECT_EQ(int(d->CommandSendBuffer().size()), c.buffered);
  if (c.firstBuffered >= 0) {
    EXPECT_EQ(d->CommandSendBuffer().front().value, Nth(c.firstBuffered).value);
  }
  if (!echo) {
    QList<QByteArray> expected;
    for (int k = 0; k < c.sentAtOnce; ++k)
      expected << Nth(k).frame();
    // DEV goes out with 41 waiting, behind exactly the direct sends.
    EXPECT_EQ(Fence(), expected);
    EXPECT_EQ(int(d->CommandHistory().size()), c.sentAtOnce);
    EXPECT_EQ(int(d->CommandSendBuffer().size()), c.buffered);
    return;
  }
  // Every echo acknowledges the oldest write and lets the next buffered one out.
  QList<QByteArray> expected;
  for (int k = 0; k < c.writes; ++k)
    if (!(c.writes > 41 + 121 && k == 41))
      expected << Nth(k).frame();
  ASSERT_TRUE(ProcessEventsUntil([&] { return peer.Frames().size() >= expected.size() && !d->waitingAnswer(); }));
  EXPECT_EQ(Frames(), expected);
  EXPECT_TRUE(d->CommandSendBuffer().empty());
  EXPECT_EQ(d->GetVar(Nth(c.writes - 1).var, Nth(c.writes - 1).cell), Nth(c.writes - 1).value);
}

INSTANTIATE_TEST_SUITE_P(Drivers, FlowLimits, ::testing::Combine(::testing::ValuesIn(kLimitCases), ::testing::Bool()),
                         [](const auto &info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "_EchoOn" : "_EchoOff");
                         });

TEST_F(FlowControl, EchoOffSendsNothingBeyondTheDirectSends) {
  peer.SetEcho(false);
  for (int k = 0; k < 50; ++k)
    Send(Nth(k));
  ASSERT_TRUE(peer.WaitForFrames(41));
  EXPECT_EQ(Fence().size(), 41);
  EXPECT_EQ(int(d->CommandHistory().size()), 41);
  EXPECT_EQ(int(d->CommandSendBuffer().size()), 9);
}

// A full buffer drops first a write that a newer one to the same cell replaces, and says so.
TEST_F(FlowControl, FullBufferDropsTheSupersededWriteFirst) {
  peer.SetEcho(false);
  for (int k = 0; k < 41 + 121; ++k) {
    Write w = Nth(k);
    if (k == 41 + 60)
      w = Write{Nth(41 + 5).var, Nth(41 + 5).cell, 7}; // replaces buffered write 5
    Send(w);
  }
  ASSERT_EQ(int(d->CommandSendBuffer().size()), 121);
  Send(Nth(200));
  ASSERT_EQ(int(d->CommandSendBuffer().size()), 121);
  // Buffered write 5 went, the oldest stayed.
  EXPECT_EQ(d->CommandSendBuffer().front().value, Nth(41).value);
  EXPECT_EQ(d->CommandSendBuffer()[5].value, Nth(41 + 6).value);
  EXPECT_TRUE(Logs().contains("][SendVar][Buffer full, dropped " + QString::fromLatin1(Nth(41 + 5).frame()) + "]"));

  // The incoming write replaces a buffered one to its own cell.
  const Write again{Nth(41 + 10).var, Nth(41 + 10).cell, 9};
  Send(again);
  EXPECT_EQ(d->CommandSendBuffer().front().value, Nth(41).value);
  EXPECT_EQ(d->CommandSendBuffer().back().value, 9);
  for (const TCommandRecord &r : d->CommandSendBuffer())
    EXPECT_NE(r.value, Nth(41 + 10).value);
  EXPECT_TRUE(Logs().contains("][SendVar][Buffer full, dropped " + QString::fromLatin1(Nth(41 + 10).frame()) + "]"));
  EXPECT_TRUE(Logs().contains("][SendVar][Buffering]"));
}

TEST_F(FlowControl, FiveThenZeroBothGoOut) {
  peer.SetEcho(false);
  d->SendVar(cv::PE_INPUTNUM, {0, 2}, 5);
  d->SendVar(cv::PE_INPUTNUM, {0, 2}, 0);
  d->SendVar(cv::PE_INPUTNUM, {0, 3}, 0); // unchanged, nothing pending: dropped
  EXPECT_EQ(Fence(), (QList<QByteArray>{"0,2,5IN", "0,2,0IN"}));
  EXPECT_EQ(int(d->CommandHistory().size()), 2);
}

TEST_F(FlowControl, OnlyTheOldestWriteIsAcknowledged) {
  peer.SetEcho(false);
  d->SendVar(cv::PE_POS_H, {0, 0}, 7);
  d->SendVar(cv::TBAR, {}, 5);
  ASSERT_TRUE(peer.WaitForFrames(2));
  peer.SendToClient("NT5\r\n");
  ASSERT_TRUE(ProcessEventsUntil([&] { return d->GetVar(cv::TBAR, {}) == 5; }));
  EXPECT_EQ(int(d->CommandHistory().size()), 2);
  peer.SendToClient("pH0,0,7\r\n");
  ASSERT_TRUE(ProcessEventsUntil([&] { return d->CommandHistory().size() == 1; }));
  EXPECT_EQ(d->CommandHistory().front().varNumber, cv::TBAR);
}

TEST_F(FlowControl, HistoryExpiresAfter5000ms) {
  peer.SetEcho(false);
  for (int k = 0; k < 41 + 10; ++k)
    Send(Nth(k));
  ASSERT_TRUE(peer.WaitForFrames(41));
  // The silence makes the machine probe; its answer must be in before the acknowledgement is checked.
  Tick(*d, clock, 5000);
  ASSERT_TRUE(ProcessEventsUntil([&] { return d->GetVar(cv::DEV, {}) == KaleonCode; }));
  EXPECT_EQ(int(d->CommandHistory().size()), 41);
  Tick(*d, clock, 1);
  EXPECT_EQ(d->ConnectionInfo(), ciReady);
  EXPECT_TRUE(d->CommandHistory().empty());
  EXPECT_EQ(int(d->CommandSendBuffer().size()), 10);
  peer.ClearFrames();
  // The next write (or reception) lets the buffer out first.
  Send(Nth(100));
  ASSERT_TRUE(peer.WaitForFrames(11));
  EXPECT_EQ(peer.Frames().front().Text, Nth(41).frame());
  EXPECT_EQ(peer.Frames().back().Text, Nth(100).frame());
}

TEST_F(FlowControl, FilterSendStopsEvenDEV) {
  d->setFilterSend(true);
  d->SendVar(cv::DEV, {}, 0);
  d->SendVar(cv::TBAR, {}, 5);
  EXPECT_TRUE(d->CommandHistory().empty());
  EXPECT_EQ(d->GetLastRequest(cv::TBAR, {}), 0);
  d->setFilterSend(false);
  d->SendVar(cv::TBAR, {}, 6);
  ASSERT_TRUE(peer.WaitForFrames(1));
  EXPECT_EQ(peer.FrameTexts(), QList<QByteArray>{"6NT"});
}

TEST_F(FlowControl, FilterReceiveOnlyAcknowledges) {
  int events = 0;
  d->OnAfterVariableReceived = [&](TDeviceDriver *, int32_t, const TIndexList &) { ++events; };
  d->OnAfterVariableChange = [&](TDeviceDriver *, int32_t, const TIndexList &) { ++events; };
  d->setFilterReceive(true);
  d->SendVar(cv::TBAR, {}, 77);
  ASSERT_TRUE(ProcessEventsUntil([&] { return !d->waitingAnswer(); }));
  EXPECT_EQ(d->GetVar(cv::TBAR, {}), 0);
  EXPECT_EQ(events, 0);
}

// Rows the switcher never answers go out at once: they would hold every later echo for 5000 ms.
TEST_F(FlowControl, NeverAnsweredRowsAwaitNoEcho) {
  d->SendVar(cv::AMX, {}, 3);
  d->SendVar(cv::TBAR, {}, 5);
  ASSERT_TRUE(ProcessEventsUntil([&] { return d->GetVar(cv::TBAR, {}) == 5; }));
  EXPECT_FALSE(d->waitingAnswer());
  EXPECT_EQ(peer.FrameTexts(), (QList<QByteArray>{"3AM", "5NT"}));
}

// ---- the handshake: probe, full query and reconnection of one switcher of a screen

class Handshake : public ::testing::Test {
protected:
  void SetUp() override {
    m.AddDevice();
    m.SetDeviceConnectionSettings(0, ctTCP, 2, 10500, QStringLiteral("127.0.0.1"), peer.TcpPort());
    d().Timer().SetInterval(INT_MAX); // the test runs the connection machine
    m.OnMultiDriverConnectionChange = [this](void *) { infos.push_back(d().ConnectionInfo()); };
    m.OnMultiDriverEvent = [this](void *) { ++events; };
    m.SetActivated(true);
    ASSERT_TRUE(ProcessEventsUntil([&] { return d().ComDriver()->Opened(); }));
  }
  void TearDown() override {
    for (int i = 0; i < 3; ++i)
      QCoreApplication::processEvents();
  }
  TCommonDriver &d() { return *m.GetItem(0)->Driver(); }
  // One tick; what it sends (the probe, the full query) has reached the peer, and the probe's answer
  // the driver, when it returns.
  void Step() {
    const qsizetype sent = peer.Frames().size();
    const TConnectionState before = d().ConnectionState();
    Tick(d(), clock);
    const TConnectionState after = d().ConnectionState();
    if (before == csSEND && after == csWAIT)
      ASSERT_TRUE(ProcessEventsUntil([&] { return peer.Frames().size() > sent && d().GetVar(cv::DEV, {}) != 0; }));
    else if (before == csWAIT && after == csRETREIVING)
      ASSERT_TRUE(ProcessEventsUntil([&] { return peer.Frames().size() > sent; }));
  }
  // From the probe to ciReady, the whole full query received.
  void ProbeAndQuery() {
    Step();
    Step();
    ASSERT_EQ(d().ConnectionInfo(), ciInitializing);
    FinishFullQuery(d(), clock);
  }
  // The reconnection that the link has scheduled, as far as the open.
  void Reconnect() {
    ASSERT_NE(d().TimeReconnection(), 0u);
    clock.Set(d().TimeReconnection() - 1);
    Tick(d(), clock, 0);
    EXPECT_FALSE(d().ComDriver()->Opened()); // not yet
    Tick(d(), clock, 1);
    ASSERT_TRUE(ProcessEventsUntil([&] { return d().ComDriver()->Opened(); }));
  }

  platform::ManualClock clock;
  peers::CommonSwitcherPeer peer{CommonVariableTable, CommonVariableCount, KaleonCode};
  TKaleonMultiDriver m;
  std::vector<TConnectionInfo> infos;
  int events = 0;
};

// The probe answered, the full query never: the link is never ready and nothing is written to it; each
// full query that falls silent for more than 1000 ms closes it, and the next probe asks again.
TEST_F(Handshake, ASwitcherThatNeverReportsItsVariablesIsNeverReady) {
  peer.Script("1#", "");
  d().setFilterSend(false);
  for (int tick = 0; tick < 12; ++tick) {
    Step();
    ASSERT_NE(d().ConnectionInfo(), ciReady) << tick;
    EXPECT_FALSE(m.CheckDevicesReady(false)) << tick;
    d().SendVar(cv::OFORMAT, {0}, uint16_t(1 + tick));
  }
  d().QueryVar(cv::DEV, {}); // goes out in any state: every frame before it has arrived with it
  ASSERT_TRUE(peer.WaitForFrames(9));
  EXPECT_EQ(peer.FrameTexts(), (QList<QByteArray>{"?", "1#", "?", "1#", "?", "1#", "?", "1#", "?"}));
  EXPECT_EQ(infos, (std::vector<TConnectionInfo>{ciOpening, ciInitializing, ciClosed, ciInitializing, ciClosed,
                                                 ciInitializing, ciClosed, ciInitializing, ciClosed}));
}

// A link that died and came back is asked for everything again: until the new full query has ended it
// is not ready, and only what that query reports is taken as the switcher's values.
TEST_F(Handshake, AReconnectionAsksForEverythingAgain) {
  peer.SetValue(cv::OFORMAT, {0}, 22);
  ProbeAndQuery();
  ASSERT_EQ(d().GetVar(cv::OFORMAT, {0}), 22);
  // Writes that wait for an echo, and more behind them, when the link dies.
  d().setFilterSend(false);
  peer.SetEcho(false);
  for (int k = 0; k < 45; ++k)
    d().SendVar(Nth(k).var, Nth(k).cell, Nth(k).value);
  ASSERT_TRUE(peer.WaitForFrames(int(peer.Frames().size()) + 41));
  ASSERT_FALSE(d().CommandSendBuffer().empty());
  peer.SetEcho(true);
  peer.Script("1#", "");
  peer.DropSocket();
  ASSERT_TRUE(ProcessEventsUntil([&] { return d().TimeReconnection() != 0; }));
  EXPECT_EQ(d().ConnectionInfo(), ciClosed);
  peer.SetValue(cv::OFORMAT, {0}, 0); // changed while the link was down
  peer.ClearFrames();

  Reconnect();
  Step();
  Step();
  EXPECT_EQ(peer.FrameTexts(), (QList<QByteArray>{"?", "1#"}));
  EXPECT_EQ(d().ConnectionInfo(), ciInitializing);
  EXPECT_TRUE(d().CommandHistory().empty());
  EXPECT_TRUE(d().CommandSendBuffer().empty());
  Step();
  EXPECT_EQ(d().ConnectionInfo(), ciClosed);
  EXPECT_EQ(d().GetVar(cv::OFORMAT, {0}), 22);

  peer.ClearScripts();
  ProbeAndQuery();
  EXPECT_EQ(d().GetVar(cv::OFORMAT, {0}), 0);
  peer.ClearFrames();
  d().SendVar(Nth(0).var, Nth(0).cell, Nth(0).value); // the switcher holds it: dropped
  d().SendVar(cv::OFORMAT, {0}, 22);
  ASSERT_TRUE(peer.WaitForFrames(1));
  EXPECT_EQ(peer.FrameTexts(), (QList<QByteArray>{"0,22OF"}));
}

// Once the link has answered a model, another code on it is a stray or damaged line: the link starts
// over, and the switcher is ready again after a new probe and full query.
TEST_F(Handshake, AnotherModelOnAReadyLinkReconnects) {
  const struct {
    const char *name;
    QByteArray answer;
    uint16_t model;
  } cases[] = {
      {"a stray line", "DEV95\r\nDEV7\r\n", 7},
      {"a byte lost", "DEV9\r\n", 9},
  };
  ProbeAndQuery();
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    infos.clear();
    peer.Script("?", c.answer);
    Step(); // the heartbeat
    ASSERT_TRUE(ProcessEventsUntil([&] { return d().GetVar(cv::DEV, {}) == c.model; }));
    Step();
    EXPECT_EQ(infos, (std::vector<TConnectionInfo>{ciClosed}));
    EXPECT_FALSE(d().ComDriver()->Opened());
    peer.ClearScripts();
    peer.ClearFrames();
    Reconnect();
    ProbeAndQuery();
    EXPECT_EQ(infos, (std::vector<TConnectionInfo>{ciClosed, ciOpening, ciInitializing, ciReady}));
    EXPECT_EQ(peer.FrameTexts().mid(0, 2), (QList<QByteArray>{"?", "1#"}));
    EXPECT_EQ(int(d().DeviceType()), int(KaleonCode));
  }
}

// A model this family does not drive, at the first acknowledgement, closes the link for good.
TEST_F(Handshake, AnUnsupportedModelAtTheFirstAcknowledgementCloses) {
  peer.SetModel(94);
  Step();
  Step();
  EXPECT_EQ(d().ConnectionInfo(), ciClosing);
  EXPECT_EQ(d().TimeReconnection(), 0u);
  EXPECT_FALSE(d().Timer().Enabled());
}

// A reply the driver refuses (a value outside the limits, no such cell) changes nothing and so raises no
// event of the screen; a valid one raises one.
TEST_F(Handshake, RefusedRepliesRaiseNoEvent) {
  ProbeAndQuery();
  events = 0;
  // The model's line behind them (a variable the screen does not watch) tells when they have arrived.
  d().SetVar(cv::DEV, {}, 0);
  peer.SendToClient("OF0,200\r\nOF0,200\r\nOF0,200\r\nOF7,1\r\nDEV95\r\n");
  ASSERT_TRUE(ProcessEventsUntil([&] { return d().GetVar(cv::DEV, {}) == KaleonCode; }));
  EXPECT_EQ(d().GetVar(cv::OFORMAT, {0}), 0);
  EXPECT_EQ(events, 0);
  peer.SendToClient("OF0,5\r\n");
  ASSERT_TRUE(ProcessEventsUntil([&] { return d().GetVar(cv::OFORMAT, {0}) == 5; }));
  EXPECT_EQ(events, 1);
}

} // namespace
