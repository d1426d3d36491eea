/*
 * Runs TDeviceDriver, through a small family of its own, against a switcher peer on TCP, UDP or a
 * pseudo-terminal. Two kinds of time are kept apart: Tick moves a manual clock and runs the
 * connection machine, while ProcessEventsUntil lets real bytes travel through the Qt event loop.
 * The usual path is Attach, OpenAndWait and ReachReady, in which the link opens, a probe is
 * acknowledged and a full query fills the variables. From there the tests break the link, lead it
 * elsewhere or feed it replies, and compare the recorded connection states and variable events. A
 * reply has to be waited for before the Tick that is meant to act on it.
 */
#include "links/DeviceDriver.h"

#include "links/LogCommander.h"
#include "platform/Clock.h"
#include "tests/links/LinkTestSupport.h"
#include "tests/peers/PseudoTerminal.h"
#include "tests/peers/SwitcherPeer.h"
#include "tests/support/QtPrinters.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QUdpSocket>

#include <gtest/gtest.h>

#include <climits>
#include <memory>

using peers::ProcessEventsUntil;

namespace {

// The values are positions in kTable and in the driver's variable list, so both must keep this
// order. They also appear in the recorded events: "received 2 [3]" is cell 3 of SIGNAL. VAR_COUNT
// is one past the end and doubles as a number that has no variable.
enum Var { DEV, DIESE, SIGNAL, CELL, LEVEL, TWIN_A, TWIN_B, VAR_COUNT };

// A row gives name, lowest, highest and initial value, index sizes, request mnemonic and reply
// mnemonic. SIGNAL has 8 cells and CELL has 4 x 16 = 64, which ReachReady counts on. The twins ask
// with Ta and Tb but are both answered with Tw.
const TDeviceVariableDescriptor kTable[VAR_COUNT] = {
    {"DEV", 0, 95, 0, "", "?", "DEV"},       {"DIESE", 0, 1, 0, "", "#", "#"},
    {"SIGNAL", 0, 1000, 0, "8", "Sg", "Sg"}, {"CELL", 0, 1000, 5, "4,16", "Cl", "Cl"},
    {"LEVEL", 10, 20, 10, "", "Lv", "Lv"},   {"TWIN_A", 0, 100, 0, "", "Ta", "Tw"},
    {"TWIN_B", 0, 100, 0, "", "Tb", "Tw"},
};

// A family in miniature: the probe reads DEV, model 95 is the supported one, the full query is the raw
// write "1#" and ends when DIESE reads 0 again.
class TTestDriver : public TDeviceDriver {
public:
  explicit TTestDriver(TLogCommander *LogCommander = nullptr) : TDeviceDriver(LogCommander) {
    for (const TDeviceVariableDescriptor &row : kTable) {
      // The driver's list holds bare pointers, so each variable is also kept in fOwned, which owns
      // it.
      fOwned.push_back(std::make_unique<TDeviceVariable>(row));
      flistVariables.push_back(fOwned.back().get());
    }
    // The tests run the machine themselves, on a manual clock.
    fTimer.SetInterval(INT_MAX);
  }
  // The answer is read from the variable, not from a reply. SendConnectionRequest has set DEV to
  // 0, so 95 here means that a device has answered since.
  bool CheckConnectionAcknowledged() override {
    fDeviceType = TDeviceType(GetVar(DEV, {}));
    return ComDriver()->Opened() && CheckDeviceSupported(fDeviceType);
  }
  // DIESE also starts at 0, so this holds before the "#1" of the reply has come in. A test lets
  // the reply arrive before it runs the machine again.
  bool CheckQueryAllVarsDone() override { return GetVar(DIESE, {}) == 0; }
  void SendConnectionRequest() override {
    // Wipes the previous answer. Without this, the 95 of an earlier probe would acknowledge a
    // device that has since gone silent.
    SetVar(DEV, {}, 0);
    QueryVar(DEV, {});
  }
  void SendQueryAllVars() override {
    // Runs before the write, so a test can spoil the link at the very moment the full query is
    // due.
    if (onQueryAll)
      onQueryAll();
    // Written straight to the channel because SendVar drops writes until the driver is ready, and
    // it becomes ready only after this query.
    ComDriver()->Send("1#");
  }
  bool CheckDeviceSupported(TDeviceType DeviceType) override { return DeviceType == 95; }
  void OnDeviceComDriverAfterDebugReceived(TDeviceComDriver *Sender, const QString &Line) override {
    // Gives the tests something to wait for, since a debug line raises no variable event.
    ++debugLines;
    TDeviceDriver::OnDeviceComDriverAfterDebugReceived(Sender, Line);
  }
  // Places the machine in a state without running it. Whether a reply also becomes the last
  // request depends on that state.
  void SetState(TConnectionState State) { fConnectionState = State; }
  // The list again, with a new variable of Row at Number.
  TDeviceVariable *Replace(int Number, const TDeviceVariableDescriptor &Row) {
    fOwned.push_back(std::make_unique<TDeviceVariable>(Row));
    // The list is emptied and filled again in the same order, with one entry exchanged, so the
    // other variables keep their numbers.
    std::vector<TDeviceVariable *> list(flistVariables.begin(), flistVariables.end());
    list[size_t(Number)] = fOwned.back().get();
    flistVariables.clear();
    for (TDeviceVariable *v : list)
      flistVariables.push_back(v);
    return fOwned.back().get();
  }
  int debugLines = 0;
  std::function<void()> onQueryAll;

private:
  // A replaced variable stays here until the driver goes. Pointers to it remain valid, even when
  // the exchange happens in the middle of a reply.
  std::vector<std::unique_ptr<TDeviceVariable>> fOwned;
};

enum class Transport { Tcp, Udp, Serial };

class DriverTest : public ::testing::Test {
protected:
  DriverTest() {
    // The model CheckDeviceSupported accepts. With the table's initial 0 no probe would be
    // acknowledged.
    peer.SetValue(DEV, {}, 95);
    // The full query: the echo of "1#", every cell, then DIESE back at 0.
    peer.OnFrame = [this](const peers::SwitcherFrame &f) -> std::optional<QByteArray> {
      if (f.Text == "1#" && answerFullQuery)
        return QByteArray("#1\r\n") + peer.AllVariablesReply() + "#0\r\n";
      if (f.Text == "1#")
        return QByteArray();
      return std::nullopt;
    };
  }
  // May be called again to get a new driver. The lists infos and events and the count in received
  // are not reset here, so a test that loops clears what it compares.
  void Make(TLogCommander *log = nullptr) {
    d = std::make_unique<TTestDriver>(log);
    d->OnConnectionChange = [this](TDeviceDriver *) { infos.push_back(d->ConnectionInfo()); };
    d->OnAfterVariableReceived = [this](TDeviceDriver *, int32_t n, const TIndexList &i) {
      ++received;
      events.push_back("received " + std::to_string(n) + Text(i));
    };
    d->OnAfterVariableChange = [this](TDeviceDriver *, int32_t n, const TIndexList &i) {
      events.push_back("changed " + std::to_string(n) + Text(i));
    };
  }
  // Yields the ending of an event string with its leading space: " [1,2]" for two indexes, " []"
  // for none.
  static std::string Text(const TIndexList &i) {
    return " [" + TDeviceDriver::ConvertListIndexToString(i, false).toStdString() + "]";
  }
  // Makes a driver without a log if there is none yet, so MakeLogged has to come first where a log
  // is wanted. The link stays closed; OpenAndWait opens it.
  void Attach(Transport t) {
    if (!d)
      Make();
    TDeviceComDriver *c = d->ComDriver();
    switch (t) {
    case Transport::Tcp:
      c->SetIPRemoteAddress("127.0.0.1");
      c->SetIPRemotePort(peer.TcpPort());
      c->SetConType(ctTCP);
      break;
    case Transport::Udp:
      c->SetIPRemoteAddress("127.0.0.1");
      c->SetIPRemotePort(peer.UdpPort());
      c->SetIPLocalPort(0);
      c->SetConType(ctUDP);
      break;
    case Transport::Serial:
      peer.ServeSerial(pty);
      c->SetComPort(pty.SlavePath());
      c->SetConType(ctRS232);
      break;
    }
  }
  void OpenAndWait() {
    d->OpenConnection();
    ASSERT_TRUE(ProcessEventsUntil([&] { return d->ComDriver()->Opened(); }));
  }
  // One run of the timer, ms after the last.
  void Tick(uint64_t ms = 1000) {
    clock.Advance(ms);
    // A stopped timer would not fire, so the machine is not run either. Tick(0) runs it without
    // letting time pass.
    if (d->Timer().Enabled())
      d->OnTimerUpdate();
  }
  // The count runs through the whole test; received + 1 waits for one more reply.
  bool WaitReceived(int n) {
    return ProcessEventsUntil([&] { return received >= n; });
  }
  // From open to ready: probe, acknowledgement, full query.
  void ReachReady() {
    Tick();
    // The frame is seen at the peer and the value at the driver. Once DEV reads 95 the answer is
    // stored, and the next Tick will find it.
    ASSERT_TRUE(ProcessEventsUntil([&] { return LastFrame() == "?" && d->GetVar(DEV, {}) == 95; }));
    // This adds 79 replies: DEV 1, DIESE 1, SIGNAL 8, CELL 64, LEVEL 1 and the twins 2 make 77,
    // and the opening "#1" and closing "#0" add 2. The sum has to follow a change of kTable. It is
    // taken before the Tick that sends the query, so none of those replies is already counted.
    const int expected = received + 2 + 1 + 1 + 8 + 64 + 1 + 2; // #1, the cells, #0
    Tick();
    EXPECT_EQ(d->ConnectionInfo(), ciInitializing);
    ASSERT_TRUE(ProcessEventsUntil([&] { return LastFrame() == "1#"; }));
    ASSERT_TRUE(WaitReceived(expected)) << received << " of " << expected;
    // The closing "#0" has been stored by now, so this run finds the query done.
    Tick();
    ASSERT_EQ(d->ConnectionInfo(), ciReady);
  }
  QByteArray LastFrame() const { return peer.Frames().isEmpty() ? QByteArray() : peer.Frames().back().Text; }

  // Made with a log manager; the manager outlives the driver.
  void MakeLogged() {
    log = std::make_unique<TLogCommander>(true, folder.path(), 25000000, 200000, 60000);
    Make(log.get());
  }

  platform::ManualClock clock;
  QTemporaryDir folder;
  std::unique_ptr<TLogCommander> log;
  peers::PseudoTerminal pty; // outlives the peer that serves it
  peers::SwitcherPeer peer{kTable, VAR_COUNT};
  // Members are destroyed in reverse order, so the driver goes before the peer, the terminal, the
  // log and the clock declared above it.
  std::unique_ptr<TTestDriver> d;
  std::vector<TConnectionInfo> infos;
  std::vector<std::string> events;
  // Counts replies whose mnemonic is known, including those whose value was refused. Debug lines
  // and unknown mnemonics do not count.
  int received = 0;
  bool answerFullQuery = true;
};

// ---- over the three transports ----

class DriverOverTransport : public DriverTest, public ::testing::WithParamInterface<Transport> {};

TEST_P(DriverOverTransport, ReachesReadyWritesACellAndFollowsItsEcho) {
  MakeLogged();
  Attach(GetParam());
  OpenAndWait();
  ReachReady();
  EXPECT_EQ(infos, (std::vector<TConnectionInfo>{ciOpening, ciInitializing, ciReady}));
  EXPECT_EQ(d->ConnectionState(), csSEND);

  events.clear();
  d->SendVar(SIGNAL, {3}, 140);
  ASSERT_TRUE(ProcessEventsUntil([&] { return d->GetVar(SIGNAL, {3}) == 140; }));
  EXPECT_EQ(peer.Frames().back().Text, QByteArray("3,140Sg"));
  // SendVar raises no event of its own. Both of these come from the peer's echo, which is also
  // what changes the stored value.
  EXPECT_EQ(events, (std::vector<std::string>{"received 2 [3]", "changed 2 [3]"}));
  EXPECT_EQ(d->GetLastRequest(SIGNAL, {3}), 140);

  log->DumpAllUnit("test");
  const QString records = linktest::ReadLogs(folder.path());
  // A sent frame is logged under S with its raw text, a reply under R with the variable's name,
  // the cell and the old and new value.
  EXPECT_TRUE(records.contains("][S][3,140Sg]\r\n")) << records.toStdString();
  EXPECT_TRUE(records.contains("][R][SIGNAL [3] 0 -> 140]\r\n")) << records.toStdString();
  EXPECT_TRUE(records.contains("][SetConnectionInfo][Status: ciReady]\r\n"));
}

// An owner may release the driver from an event of its own reception: the rest of the reply and the
// channel's notification must not touch it afterwards (the sanitizer build catches a slip).
TEST_P(DriverOverTransport, AnOwnerMayReleaseTheDriverFromItsOwnReception) {
  Attach(GetParam());
  OpenAndWait();
  // One answer with three lines. The driver is released at the first, while Lv12 and Sg1,4 are
  // still to be handled.
  peer.Script("Lv", "Lv11\r\nLv12\r\nSg1,4\r\n");
  bool released = false;
  d->OnAfterVariableReceived = [this, &released](TDeviceDriver *, int32_t, const TIndexList &) {
    // Set before the reset: this handler is a member of the driver, so its captures may be gone
    // once the driver is.
    released = true;
    d.reset();
  };
  d->QueryVar(LEVEL, {});
  ASSERT_TRUE(ProcessEventsUntil([&] { return released; }));
  EXPECT_EQ(d, nullptr);
  // Processing events outside a running event loop need not deliver deferred deletes, so they are
  // delivered explicitly.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // The condition never holds, so the loop runs to its time limit and late notifications get their
  // chance to arrive.
  ProcessEventsUntil([] { return false; }, 50);
}

INSTANTIATE_TEST_SUITE_P(Links, DriverOverTransport,
                         ::testing::Values(Transport::Tcp, Transport::Udp, Transport::Serial), [](const auto &info) {
                           // Names the runs, so a failure reads "/Udp" and not "/1".
                           return std::string(info.param == Transport::Tcp   ? "Tcp"
                                              : info.param == Transport::Udp ? "Udp"
                                                                             : "Serial");
                         });

// ---- framing ----

TEST_F(DriverTest, ReadsAndWritesAreFramedWithoutLineEnd) {
  Attach(Transport::Udp);
  OpenAndWait();
  // The peer goes on recording frames but answers nothing, so what the driver holds afterwards
  // comes from its own bookkeeping.
  peer.SetSilent(true);
  d->QueryVar(LEVEL, {});
  d->QueryVar(CELL, {2, 7});
  d->QueryVar(VAR_COUNT, {}); // no such variable
  d->SendVar(LEVEL, {}, 15);  // not ready: dropped
  d->SetConnectionInfo(ciInitializing);
  d->SendVar(LEVEL, {}, 15);
  // Still the initial value: a write dropped before the driver is ready is not remembered as a
  // request.
  EXPECT_EQ(d->GetLastRequest(LEVEL, {}), 10);
  // Set by hand, since framing needs no probe and no full query.
  d->SetConnectionInfo(ciReady);
  d->SendVar(LEVEL, {}, 300); // outside the limits: sent, not remembered
  d->SendVar(CELL, {2, 7}, 300);
  d->SendVar(SIGNAL, {0}, 0);
  // Three queries and five writes leave five frames. The unknown variable and the two writes
  // before ciReady produced none. Indexes come first, then the value of a write, then the
  // mnemonic, and zeros are written out, as in "0,0Sg".
  ASSERT_TRUE(peer.WaitForFrames(5));
  EXPECT_EQ(peer.FrameTexts(), (QList<QByteArray>{"Lv", "2,7Cl", "300Lv", "2,7,300Cl", "0,0Sg"}));
  EXPECT_EQ(d->GetLastRequest(LEVEL, {}), 10);
  EXPECT_EQ(d->GetLastRequest(CELL, {2, 7}), 300);
  EXPECT_EQ(TDeviceDriver::ConvertListIndexToString({}, true), QString());
  // With the flag set, a non-empty list ends in a comma so that a value can follow directly:
  // "2,7," and 300 make up "2,7,300Cl". An empty list stays empty.
  EXPECT_EQ(TDeviceDriver::ConvertListIndexToString({2, 7}, true), QString("2,7,"));
  EXPECT_EQ(TDeviceDriver::ConvertListIndexToString({-1}, false), QString("-1"));
}

// ---- replies ----

struct ReplyCase {
  const char *name;
  const char *line;
  // Picks the state in which the line arrives, csRETREIVING or csSEND.
  bool retrieving;
  std::vector<std::string> events;
  int var;
  TIndexList cell;
  uint16_t value;
  // While retrieving, the received value becomes the last request too; while sending, the last
  // request stays. Hence CELL shows 9 in one case and its initial 5 in the other.
  uint16_t lastRequest;
};

TEST_F(DriverTest, RepliesAreMatchedByAnswerMnemonic) {
  // A known mnemonic raises "received" even if the value is refused; "changed" follows when the
  // stored value has moved. Both twins answer to Tw, and number 5 takes the reply, so TWIN_B still
  // reads 0. The value 65546 is 65536 + 10: cut to 16 bits it would pass as 10, so the limits have
  // to be checked before narrowing. Index 9 lies outside SIGNAL's 8 cells.
  const ReplyCase cases[] = {
      {"the lower of two numbers", "Tw5\r\n", false, {"received 5 []", "changed 5 []"}, TWIN_B, {}, 0, 0},
      {"an equal value", "Lv10\r\n", false, {"received 4 []"}, LEVEL, {}, 10, 10},
      // Refused: the cell keeps its value, so nothing changed.
      {"outside the limits", "Lv25\r\n", false, {"received 4 []"}, LEVEL, {}, 10, 10},
      {"beyond 16 bits", "Sg1,65546\r\n", false, {"received 2 [1]"}, SIGNAL, {1}, 0, 0},
      {"a bad index list", "Sg9,4\r\n", false, {"received 2 [9]"}, SIGNAL, {0}, 0, 0},
      {"refused again and again, then taken",
       "Lv25\r\nLv25\r\nLv25\r\nSg9,4\r\nLv15\r\n",
       false,
       {"received 4 []", "received 4 []", "received 4 []", "received 2 [9]", "received 4 []", "changed 4 []"},
       LEVEL,
       {},
       15,
       10},
      {"an unknown mnemonic", "Zz4\r\n", false, {}, SIGNAL, {0}, 0, 0},
      {"a debug line", "Sg1,x\r\n", false, {}, SIGNAL, {1}, 0, 0},
      {"while sending", "Cl1,2,9\r\n", false, {"received 3 [1,2]", "changed 3 [1,2]"}, CELL, {1, 2}, 9, 5},
      {"while retrieving", "Cl1,2,9\r\n", true, {"received 3 [1,2]", "changed 3 [1,2]"}, CELL, {1, 2}, 9, 9},
  };
  for (const ReplyCase &c : cases) {
    SCOPED_TRACE(c.name);
    // A new driver for each case, so that no value or last request carries over from the one
    // before.
    Make();
    events.clear();
    d->SetState(c.retrieving ? csRETREIVING : csSEND);
    d->ComDriver()->ReceiveData(c.line);
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(d->GetVar(c.var, c.cell), c.value);
    EXPECT_EQ(d->GetLastRequest(c.var, c.cell), c.lastRequest);
  }
  // The twins' case seen from the other side: TWIN_A is the one that took the 5.
  Make();
  d->ComDriver()->ReceiveData("Tw5\r\n");
  EXPECT_EQ(d->GetVar(TWIN_A, {}), 5);
  EXPECT_EQ(d->GetVar(TWIN_B, {}), 0);
}

// A list changed between two replies, or by a handler of the first event, is the one the reply goes to.
TEST_F(DriverTest, RepliesFollowAChangeOfTheVariableList) {
  const TDeviceVariableDescriptor wide{"SIGNAL", 0, 1000, 0, "3,16", "Sg", "Sg"};
  const TDeviceVariableDescriptor twin{"TWIN_C", 0, 100, 0, "", "Tc", "Tw"};
  Make();
  TDeviceVariable *old = d->Variable(SIGNAL);
  d->ComDriver()->ReceiveData("Sg3,7\r\n");
  // The number and the mnemonic stay, but the new variable has 3 x 16 cells. "Sg3,8" brings one
  // index where two are needed and is refused, while "Sg2,9,6" lands in [2,9]. The old variable
  // keeps its 7.
  TDeviceVariable *now = d->Replace(SIGNAL, wide);
  d->ComDriver()->ReceiveData("Sg3,8\r\nSg2,9,6\r\n");
  EXPECT_EQ(old->GetValue({3}), 7);
  EXPECT_EQ(now->GetValue({3}), 0);
  EXPECT_EQ(now->GetValue({2, 9}), 6);
  // Same size, another answer mnemonic at a lower number: the index is made again.
  d->Replace(DEV, twin);
  d->ComDriver()->ReceiveData("Tw4\r\n");
  EXPECT_EQ(d->GetVar(DEV, {}), 4);
  EXPECT_EQ(d->GetVar(TWIN_A, {}), 0);

  Make();
  old = d->Variable(LEVEL);
  now = nullptr;
  d->OnAfterVariableReceived = [&](TDeviceDriver *, int32_t n, const TIndexList &) {
    // The exchange takes place in the event of Lv15, yet the old variable stays at 10. The value
    // is therefore stored after this event, and not through a pointer taken before it.
    if (n == LEVEL && !now)
      now = d->Replace(LEVEL, {"LEVEL", 0, 50, 3, "", "Lv", "Lv"});
  };
  d->ComDriver()->ReceiveData("Lv15\r\nLv40\r\n");
  EXPECT_EQ(old->GetValue({}), 10);
  ASSERT_NE(now, nullptr);
  // 40 fits the new limits of 0 to 50 but not the old 10 to 20, so it could only be stored in the
  // new variable.
  EXPECT_EQ(now->GetValue({}), 40);
}

TEST_F(DriverTest, EveryReplyRecordIsLoggedAndTheLogFollowsTheAddress) {
  MakeLogged();
  ASSERT_NE(d->Logger(), nullptr);
  EXPECT_EQ(d->Logger()->Source(), QString("DeviceDriver_192.168.0.10"));
  // One line of each kind: an unknown mnemonic, an unchanged value, a changed one and a line that
  // does not parse.
  d->ComDriver()->ReceiveData("Zz4\r\nLv10\r\nLv12\r\nSg1,x\r\n");
  d->SetConnectionInfo(ciOpening);
  // The state is already ciOpening, so this second call adds neither a log record nor an event;
  // both are counted once below.
  d->SetConnectionInfo(ciOpening);
  d->ComDriver()->SetIPRemoteAddress("127.0.0.1");
  EXPECT_EQ(d->Logger()->Source(), QString("DeviceDriver_127.0.0.1"));
  const QString records = linktest::ReadLogs(folder.path());
  for (const char *r : {"[R][Unknown: Zz]", "[R][LEVEL [] 10]", "[R][LEVEL [] 10 -> 12]", "[DebugReceived][Sg1,x]",
                        "[SetConnectionInfo][Status: ciOpening]"})
    EXPECT_TRUE(records.contains(r)) << r << "\n" << records.toStdString();
  EXPECT_EQ(records.count("[SetConnectionInfo]"), 1);
  EXPECT_EQ(infos, std::vector<TConnectionInfo>{ciOpening});
}

// ---- the connection machine, on the manual clock ----

TEST_F(DriverTest, ProbesOnlyAfterMoreThan1000MsWithoutAReply) {
  Attach(Transport::Udp);
  OpenAndWait();
  EXPECT_TRUE(d->Timer().Enabled());
  // With this flag set, a run of the machine sends no probe. ReachReady can start with one because
  // the flag is cleared before it.
  d->SetForceConnection(true);
  Tick();
  EXPECT_TRUE(peer.Frames().isEmpty());
  d->SetForceConnection(false);
  ReachReady();
  const qsizetype frames = peer.Frames().size();
  for (int i = 0; i < 4; ++i) {
    // Four rounds take 3600 ms, yet no probe falls due: each reply restarts the count, and Tick(0)
    // runs the machine right after it.
    clock.Advance(900);
    peer.SendToClient("Lv10\r\n");
    ASSERT_TRUE(WaitReceived(received + 1));
    Tick(0);
  }
  // Exactly 1000 ms after the last reply is still within the limit; the single millisecond that
  // follows makes the probe due.
  Tick(1000);
  EXPECT_EQ(peer.Frames().size(), frames);
  EXPECT_EQ(d->ConnectionState(), csSEND);
  Tick(1);
  ASSERT_TRUE(peer.WaitForFrames(int(frames) + 1));
  EXPECT_EQ(peer.Frames().back().Text, QByteArray("?"));
  EXPECT_EQ(d->ConnectionState(), csWAIT);
  ASSERT_TRUE(ProcessEventsUntil([&] { return d->GetVar(DEV, {}) == 95; }));
  Tick();
  EXPECT_EQ(d->ConnectionState(), csSEND); // acknowledged as before: nothing to do
  // A debug line is no reply; an unknown mnemonic is one.
  clock.Advance(500);
  peer.SendToClient("Sg1,x\r\n");
  ASSERT_TRUE(ProcessEventsUntil([&] { return d->debugLines == 1; }));
  // If the debug line counted as a reply, just 501 ms would have passed since it and no probe
  // would be due.
  Tick(501);
  EXPECT_EQ(d->ConnectionState(), csWAIT);
  Tick();
  ASSERT_EQ(d->ConnectionState(), csSEND);
  clock.Advance(500);
  d->ComDriver()->ReceiveData("Zz1\r\n");
  // The unknown Zz1 did restart the count 501 ms ago, so the machine stays in csSEND.
  Tick(501);
  EXPECT_EQ(d->ConnectionState(), csSEND);
}

TEST_F(DriverTest, ALostAcknowledgementClosesAndTheReturnRestartsTheFullQuery) {
  Attach(Transport::Udp);
  OpenAndWait();
  ReachReady();
  peer.SetSilent(true);
  Tick(1001);
  EXPECT_EQ(d->ConnectionState(), csWAIT);
  // DEV is still 0 from the probe, so the acknowledgement fails. The shown state becomes ciClosed,
  // but the machine returns to csSEND and will probe again.
  Tick();
  EXPECT_EQ(d->ConnectionInfo(), ciClosed);
  EXPECT_EQ(d->ConnectionState(), csSEND);
  EXPECT_FALSE(d->Connected());
  Tick(); // probes again while the transport stays open
  EXPECT_EQ(d->ConnectionState(), csWAIT);
  Tick();
  EXPECT_EQ(d->ConnectionState(), csSEND);
  EXPECT_EQ(d->ConnectionInfo(), ciClosed);
  peer.SetSilent(false);
  ReachReady();
  // There is one ciClosed although two probes went unanswered: the second found the state already
  // closed and raised no event.
  EXPECT_EQ(infos,
            (std::vector<TConnectionInfo>{ciOpening, ciInitializing, ciReady, ciClosed, ciInitializing, ciReady}));
}

TEST_F(DriverTest, SilenceWhileRetrievingClosesOnlyAfterMoreThan1000Ms) {
  Attach(Transport::Udp);
  OpenAndWait();
  // Leaves "1#" unanswered, so the driver stays in csRETREIVING and the test supplies the replies
  // itself.
  answerFullQuery = false;
  Tick();
  ASSERT_TRUE(ProcessEventsUntil([&] { return d->GetVar(DEV, {}) == 95; }));
  Tick();
  ASSERT_EQ(d->ConnectionState(), csRETREIVING);
  // The query lasts as long as replies keep coming less than 1000 ms apart.
  for (int i = 0; i < 3; ++i) {
    clock.Advance(600);
    // Keeps DIESE at 1, so the query does not count as done. The machine then runs 400 ms after
    // this reply, although a round takes 1000 ms.
    peer.SendToClient("#1\r\n");
    ASSERT_TRUE(WaitReceived(received + 1));
    Tick(400);
    EXPECT_EQ(d->ConnectionState(), csRETREIVING);
  }
  // 400 + 600 ms since the last reply, which is not yet more than 1000.
  Tick(600);
  EXPECT_EQ(d->ConnectionState(), csRETREIVING); // exactly 1000 ms
  Tick(1);
  EXPECT_EQ(d->ConnectionInfo(), ciClosed);
  EXPECT_EQ(d->ConnectionState(), csSEND);
  answerFullQuery = true;
  ReachReady();
}

TEST_F(DriverTest, ASocketErrorAtTReopensAtTPlus10000) {
  Attach(Transport::Tcp);
  peer.StopListening();
  d->OpenConnection();
  ASSERT_TRUE(ProcessEventsUntil([&] { return d->ConnectionInfo() == ciClosed; }));
  // The manual clock stands still while events are processed, so this is also the time at which
  // the error was reported.
  const uint64_t t = clock.Now();
  EXPECT_EQ(d->TimeReconnection(), t + 10000);
  EXPECT_TRUE(d->Timer().Enabled());
  ASSERT_TRUE(peer.Listen());
  Tick(9999);
  EXPECT_EQ(d->ConnectionInfo(), ciClosed);
  // Gives a connect started too early the chance to reach the peer before the count is checked.
  QCoreApplication::processEvents();
  EXPECT_EQ(peer.TcpConnectionCount(), 0);
  Tick(1);
  EXPECT_EQ(d->ConnectionInfo(), ciOpening);
  // The due time is cleared when the reopening begins, so one error leads to one attempt.
  EXPECT_EQ(d->TimeReconnection(), 0u);
  ASSERT_TRUE(ProcessEventsUntil([&] { return d->ComDriver()->Opened(); }));
  ReachReady();
  EXPECT_EQ(peer.TcpConnectionCount(), 1);
}

TEST_F(DriverTest, APeerCloseIsADeadLinkThatIsReconnected) {
  Attach(Transport::Tcp);
  OpenAndWait();
  ReachReady();
  peer.CloseClients();
  ASSERT_TRUE(ProcessEventsUntil([&] { return d->ConnectionInfo() == ciClosed; }));
  EXPECT_EQ(d->TimeReconnection(), clock.Now() + 10000);
  Tick(10000);
  ASSERT_TRUE(ProcessEventsUntil([&] { return d->ComDriver()->Opened(); }));
  ReachReady();
  // The first connection and the reconnection.
  EXPECT_EQ(peer.TcpConnectionCount(), 2);
}

TEST_F(DriverTest, CloseConnectionCancelsAPendingReconnection) {
  Attach(Transport::Tcp);
  peer.StopListening();
  d->OpenConnection();
  ASSERT_TRUE(ProcessEventsUntil([&] { return d->ConnectionInfo() == ciClosed; }));
  // The caller's own close ends in ciClosing, whereas a lost link shows ciClosed. It stops the
  // timer and clears the due time.
  d->CloseConnection();
  EXPECT_EQ(d->ConnectionInfo(), ciClosing);
  EXPECT_FALSE(d->Timer().Enabled());
  EXPECT_EQ(d->TimeReconnection(), 0u);
  clock.Advance(10000);
  d->OnTimerUpdate(); // even a stray run reopens nothing
  EXPECT_EQ(d->ConnectionInfo(), ciClosing);
}

TEST_F(DriverTest, AFailedOpenIsADeadLinkThatIsRetried) {
  struct Case {
    const char *name;
    std::function<void(TDeviceComDriver &)> setup;
    // False for the case with no link type: its open fails like the others, but no due time is set
    // and the timer stays off.
    bool retried;
  };
  QUdpSocket holder;
  ASSERT_TRUE(holder.bind(QHostAddress::AnyIPv4, 0));
  const Case cases[] = {
      {"serial port missing",
       [](TDeviceComDriver &c) {
         c.SetComPort("/dev/vek36-no-such-port");
         c.SetConType(ctRS232);
       },
       true},
      {"UDP port taken",
       [&](TDeviceComDriver &c) {
         c.SetIPLocalPort(holder.localPort());
         c.SetConType(ctUDP);
       },
       true},
      {"TCP address unusable",
       [](TDeviceComDriver &c) {
         c.SetIPRemoteAddress("no.such.address");
         c.SetConType(ctTCP);
       },
       true},
      {"no link type", [](TDeviceComDriver &c) { c.SetConType(ctNONE); }, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Make();
    infos.clear();
    c.setup(*d->ComDriver());
    d->OpenConnection();
    // No event loop runs in between, so these failures are reported before OpenConnection returns.
    EXPECT_EQ(infos, (std::vector<TConnectionInfo>{ciOpening, ciClosed}));
    EXPECT_EQ(d->TimeReconnection(), c.retried ? clock.Now() + 10000 : 0u);
    EXPECT_EQ(d->Timer().Enabled(), c.retried);
  }
}

TEST_F(DriverTest, AHalfLineWaitsForItsRestAndGarbageIsOnlyDebug) {
  Attach(Transport::Tcp);
  OpenAndWait();
  ReachReady();
  peer.SetHalfLines(true);
  d->SendVar(SIGNAL, {3}, 140);
  // The echo of the write stops after the comma. The value may not change until SendRest delivers
  // the remainder.
  ASSERT_TRUE(ProcessEventsUntil([&] { return d->ComDriver()->ReceptionBuffer() == "Sg3,"; }));
  EXPECT_EQ(d->GetVar(SIGNAL, {3}), 0);
  peer.SendRest();
  ASSERT_TRUE(ProcessEventsUntil([&] { return d->GetVar(SIGNAL, {3}) == 140; }));
  peer.SetHalfLines(false);
  // The length counts past the NUL: 3 odd bytes, 7 letters, 3 percent signs and 2 line ends of 2
  // bytes make 17. The two lines give two debug lines, and the link stays ready.
  peer.SendToClient(QByteArray("\x01\xff\0garbage\r\n%%%\r\n", 17));
  ASSERT_TRUE(ProcessEventsUntil([&] { return d->debugLines == 2; }));
  EXPECT_EQ(d->ConnectionInfo(), ciReady);
}

TEST_F(DriverTest, ASerialDeviceThatHangsUpIsADeadLinkThatIsRetried) {
  Make();
  d->ComDriver()->SetComPort(pty.SlavePath());
  d->ComDriver()->SetConType(ctRS232);
  OpenAndWait();
  pty.HangUp();
  ASSERT_TRUE(ProcessEventsUntil([&] { return d->ConnectionInfo() == ciClosed; }));
  EXPECT_EQ(d->TimeReconnection(), clock.Now() + 10000);
  // The device is still gone (its pseudo-terminal number may already serve another test).
  d->ComDriver()->SetComPort("/dev/vek36-gone");
  infos.clear();
  // The retry fails as well, which runs through opening and closed once more and sets the next
  // attempt another 10000 ms ahead.
  Tick(10000);
  EXPECT_EQ(infos, (std::vector<TConnectionInfo>{ciOpening, ciClosed}));
  EXPECT_EQ(d->TimeReconnection(), clock.Now() + 10000);
}

TEST_F(DriverTest, AFailedSendIsADeadLinkThatIsRetried) {
  Attach(Transport::Udp);
  OpenAndWait();
  ReachReady();
  d->ComDriver()->SetIPRemoteAddress("no.such.address"); // reopened: the driver starts over
  EXPECT_EQ(d->ConnectionInfo(), ciOpening);
  // The reopened UDP link accepts the unusable address. The first send uncovers it, and the loss
  // is reported inside this call.
  d->QueryVar(SIGNAL, {1});
  EXPECT_EQ(d->ConnectionInfo(), ciClosed);
  EXPECT_FALSE(d->ComDriver()->Opened());
  EXPECT_EQ(d->TimeReconnection(), clock.Now() + 10000);
  // Set before the retry is due, so the attempt 10000 ms later goes to a usable address.
  d->ComDriver()->SetIPRemoteAddress("127.0.0.1");
  Tick(10000);
  EXPECT_EQ(d->ConnectionInfo(), ciOpening);
  EXPECT_TRUE(d->ComDriver()->Opened());
  ReachReady();
}

TEST_F(DriverTest, AnOwnerThatClosesALostLinkOnItsEventCancelsTheReconnection) {
  // Replaces the handler set by Make once the link is up. CloseConnection then runs inside the
  // ciClosed event, while the driver is still busy reporting the loss.
  auto closeOnLoss = [this] {
    d->OnConnectionChange = [this](TDeviceDriver *) {
      infos.push_back(d->ConnectionInfo());
      if (d->ConnectionInfo() == ciClosed)
        d->CloseConnection();
    };
  };
  // The peer ends the connection.
  Attach(Transport::Tcp);
  OpenAndWait();
  ReachReady();
  closeOnLoss();
  peer.CloseClients();
  ASSERT_TRUE(ProcessEventsUntil([&] { return d->ConnectionInfo() == ciClosing; }));
  // A due time set after the event was raised would outlive the close made inside it and reopen a
  // link its owner had given up.
  EXPECT_EQ(d->TimeReconnection(), 0u);
  EXPECT_FALSE(d->Timer().Enabled());

  // The full query cannot be sent: the machine leaves the closed link alone.
  Make();
  Attach(Transport::Udp);
  OpenAndWait();
  closeOnLoss();
  // Called from SendQueryAllVars: the setter reopens the link toward an unusable address, and the
  // write of "1#" right after it fails.
  d->onQueryAll = [this] { d->ComDriver()->SetIPRemoteAddress("no.such.address"); };
  Tick();
  ASSERT_TRUE(ProcessEventsUntil([&] { return d->GetVar(DEV, {}) == 95; }));
  // This run accepts the acknowledgement, starts the query, loses the link and sees the owner
  // close it, all in one call. On its way back the machine must not replace ciClosing with a state
  // of its own.
  Tick();
  EXPECT_EQ(d->ConnectionInfo(), ciClosing);
  EXPECT_EQ(d->TimeReconnection(), 0u);
  EXPECT_FALSE(d->Timer().Enabled());
}

TEST_F(DriverTest, AnOwnerThatReopensALostLinkGetsItReadyAgain) {
  Attach(Transport::Tcp);
  OpenAndWait();
  ReachReady();
  peer.CloseClients();
  ASSERT_TRUE(ProcessEventsUntil([&] { return d->ConnectionInfo() == ciClosed; }));
  OpenAndWait(); // before the reconnection is due
  ReachReady();
  // The original connection and the one the owner opened; the reconnection that was pending has
  // added no third.
  EXPECT_EQ(peer.TcpConnectionCount(), 2);
}

// A setter that reopens a ready link may lead it to another switcher: the driver starts over, and what it
// holds, and the state it shows, follow the new one.
TEST_F(DriverTest, ASetterThatReopensAReadyLinkStartsOverWithWhatAnswersNow) {
  struct Case {
    const char *name;
    Transport transport;
    std::function<void(TDeviceComDriver &, peers::SwitcherPeer &)> readdress;
  };
  peers::PseudoTerminal ptyB;
  peers::SwitcherPeer b{kTable, VAR_COUNT};
  b.SetValue(DEV, {}, 95);
  // Gives the same kind of full query answer as the fixture's peer, built from B's own values.
  b.OnFrame = [&b](const peers::SwitcherFrame &f) -> std::optional<QByteArray> {
    if (f.Text == "1#")
      return QByteArray("#1\r\n") + b.AllVariablesReply() + "#0\r\n";
    return std::nullopt;
  };
  b.ServeSerial(ptyB);
  const Case cases[] = {
      {"TCP port", Transport::Tcp, [](TDeviceComDriver &c, peers::SwitcherPeer &to) { c.SetIPRemotePort(to.TcpPort()); }},
      {"UDP port", Transport::Udp, [](TDeviceComDriver &c, peers::SwitcherPeer &to) { c.SetIPRemotePort(to.UdpPort()); }},
      {"serial port", Transport::Serial, [&](TDeviceComDriver &c, peers::SwitcherPeer &) { c.SetComPort(ptyB.SlavePath()); }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // The two peers hold different values, 12 against 17 and 300 against 40, which tell whose
    // replies filled the driver. They are set again in each round because the write at the end
    // leaves B's LEVEL at 19.
    peer.SetValue(LEVEL, {}, 12);
    peer.SetValue(SIGNAL, {3}, 300);
    b.SetValue(LEVEL, {}, 17);
    b.SetValue(SIGNAL, {3}, 40);
    Make();
    Attach(c.transport);
    OpenAndWait();
    ReachReady();
    ASSERT_EQ(d->GetVar(LEVEL, {}), 12);
    // A "?" left over from the previous round would satisfy the wait for B's probe too early.
    b.ClearFrames();
    infos.clear();

    c.readdress(*d->ComDriver(), b);
    EXPECT_EQ(infos, (std::vector<TConnectionInfo>{ciOpening}));
    // A write now would go nowhere: refused, and not remembered as asked for.
    d->SendVar(LEVEL, {}, 15);
    // 12 is the value the full query of the first peer left as last request.
    EXPECT_EQ(d->GetLastRequest(LEVEL, {}), 12);
    ASSERT_TRUE(ProcessEventsUntil([&] { return d->ComDriver()->Opened(); }));

    // Probe, acknowledgement and the full query, all from B.
    Tick();
    ASSERT_TRUE(ProcessEventsUntil([&] { return !b.Frames().isEmpty() && b.Frames().back().Text == "?"; }));
    ASSERT_TRUE(ProcessEventsUntil([&] { return d->GetVar(DEV, {}) == 95; }));
    Tick();
    EXPECT_EQ(d->ConnectionInfo(), ciInitializing);
    // SIGNAL [3] read 300 from the first peer, so 40 shows that B's reply has arrived.
    ASSERT_TRUE(ProcessEventsUntil([&] { return d->GetVar(SIGNAL, {3}) == 40 && d->GetVar(DIESE, {}) == 0; }));
    Tick();
    EXPECT_EQ(d->ConnectionInfo(), ciReady);
    EXPECT_EQ(infos, (std::vector<TConnectionInfo>{ciOpening, ciInitializing, ciReady}));
    EXPECT_EQ(d->GetVar(LEVEL, {}), 17);
    EXPECT_EQ(d->GetLastRequest(LEVEL, {}), 17);
    // The write refused during the reopening was not kept back and sent later either.
    EXPECT_FALSE(b.FrameTexts().contains("15Lv"));

    // Writes go to B from now on.
    d->SendVar(LEVEL, {}, 19);
    // Waits for both halves of the write: B has stored it, and its echo has reached the driver.
    ASSERT_TRUE(ProcessEventsUntil([&] { return b.Value(LEVEL) == 19 && d->GetVar(LEVEL, {}) == 19; }));
    EXPECT_EQ(peer.Value(LEVEL), 12);
    // B and its terminal are locals and are destroyed before the fixture's members, so the driver
    // linked to them is released here while they still exist.
    d.reset();
  }
}

} // namespace
