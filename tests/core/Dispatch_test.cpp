/*
 * Tests the dispatcher that creates the hub, runs a 25 ms and a 75 ms timer, and hands console,
 * display and timer events to the registered forms. The fixture writes an INI file and Make builds
 * the dispatcher from it, so a test that needs another port or saved settings must write them
 * before Make. The tests fire the timers by hand on a manual clock, while keyboard events are
 * posted and reach the forms only when the Qt event loop runs. What the forms get is gathered in
 * calls, and what was logged is read back from the files.
 */
#include "core/Dispatch.h"

#include "core/CoreVars.h"
#include "core/Server.h"
#include "links/KeyboardDriverHard.h"
#include "links/LogCommander.h"
#include "tests/core/CoreStandIns.h"
#include "tests/core/ShowRootStandIn.h"
#include "tests/peers/KeyboardPeer.h"
#include "tests/peers/RemoteControlPeer.h"
#include "tests/support/ClockPump.h"
#include "tests/support/TestFiles.h"

#include <QTcpServer>

#include <gtest/gtest.h>

using namespace coretest;

namespace {

// A logged control as the dispatcher sees one: it writes "<path> -> <value>" to its sink.
struct StandInControl : ILoggedControl {
  QString path;
  TAddToLogEvent sink;
  bool masked = false;
  void SetContainersHierarchy(const QString &Path) override { path = Path; }
  void SetOnAddToLog(TAddToLogEvent Event) override { sink = std::move(Event); }
  void SetLogMasked(bool Masked) override { masked = Masked; }
  bool LogMasked() const override { return masked; }
  // Plays an operator's action on the control; until a sink has been bound it does nothing.
  void Click(const QString &Value) const {
    if (sink)
      sink("OnClickEvent", path + " -> " + Value);
  }
};

// A form that records the events it gets as "<name>.<event>" into a shared list, with one logged control
// C on its frame F.
struct StandInForm : IForm {
  // The form enters the registry on construction and leaves it on destruction, so forms stand
  // there in the order they were made and a destroyed one gets no more events.
  StandInForm(QString Name, QStringList &Log, TFormRegistry &Forms) : name(std::move(Name)), log(Log), forms(Forms) {
    forms.Add(this);
  }
  ~StandInForm() override { forms.Remove(this); }
  void OnKeyboardEvent(void *, const TKeyboardEvent &Event) override {
    log << name + ".Keyboard" + QString::number(Event.EventType);
  }
  void OnDisplayEvent(void *Sender) override {
    log << name + ".Display";
    displaySender = Sender;
  }
  void OnInternalTimerUpdate(void *, uint32_t Interval) override {
    // Logged before OnTick runs, so a form created by OnTick appears after its maker in the list.
    log << name + ".Internal" + QString::number(Interval);
    if (OnTick)
      OnTick();
  }
  void OnExternalTimerUpdate(void *, uint32_t Interval) override { log << name + ".External" + QString::number(Interval); }
  void SetCoreVars(TobCoreVars *Hub) override { hub = Hub; }
  bool GetDisableProcessingTimer() const override { return false; }
  void SetDisableProcessingTimer(bool) override {}
  void BindLoggedControls(const ILoggedControl::TAddToLogEvent &Sink) override {
    control.SetContainersHierarchy("\\" + name + "\\F\\C");
    control.SetOnAddToLog(Sink);
  }
  QString name;
  QStringList &log;
  TFormRegistry &forms;
  TobCoreVars *hub = nullptr;
  void *displaySender = nullptr;
  StandInControl control;
  std::function<void()> OnTick;
};

struct StandInTheme : ITheme {
  int applied = 0;
  void ApplyToAll() override { ++applied; }
};

struct Dispatcher : testing::Test {
  Dispatcher() { folder.WriteIni(); }
  // The dispatcher owns the hub and hub only points to it, so the pointer must not be used after
  // dispatch.reset().
  void Make() {
    dispatch = std::make_unique<TobDispatch>(folder.ini, forms);
    hub = dispatch->CoreVars();
  }
  QString Logs() {
    // Log files are written in the background; reading them without this wait could miss the
    // latest records.
    hub->LogCommander()->WaitForPendingWrites();
    return testfiles::ReadLogs(folder.data);
  }
  // Dumps of the probe unit with the idle reason: one file each.
  int IdleDumps() {
    hub->LogCommander()->WaitForPendingWrites();
    int n = 0;
    // The filter keeps to the probe's files, as a round of dumps covers other units too. Counting
    // the reason text leaves out dumps made for another reason.
    for (const QFileInfo &file : QDir(folder.data).entryInfoList({"Log_Probe*.txt"}, QDir::Files)) {
      QFile f(file.absoluteFilePath());
      f.open(QIODevice::ReadOnly);
      n += int(f.readAll().count("Commander : User AFK"));
    }
    return n;
  }

  platform::ManualClock clock;
  ProgramFolder folder;
  TFormRegistry forms;
  QStringList calls;
  // Declared after the clock, the folder and the forms, so the dispatcher is destroyed while they
  // still exist.
  std::unique_ptr<TobDispatch> dispatch;
  TobCoreVars *hub = nullptr;
};

TEST_F(Dispatcher, CreatesTheHubAndTwoRunningTimers) {
  Make();
  EXPECT_EQ(GetCoreVars(), hub);
  EXPECT_EQ(dispatch->InternalTimer().Interval(), 25);
  EXPECT_EQ(dispatch->ExternalTimer().Interval(), 75);
  EXPECT_TRUE(dispatch->InternalTimer().Enabled());
  EXPECT_TRUE(dispatch->ExternalTimer().Enabled());
  ASSERT_NE(dispatch->Logger(), nullptr);
  EXPECT_EQ(dispatch->Logger()->Source(), "Dispatch");
  EXPECT_FALSE(dispatch->Logger()->Activated()) << "the unit waits for the log switch";
  dispatch.reset();
  EXPECT_EQ(GetCoreVars(), nullptr);
}

TEST_F(Dispatcher, ConsoleEventsAreLoggedAndHandedToEveryForm) {
  Make();
  StandInForm a("A", calls, forms), b("B", calls, forms);
  // The dispatcher's log unit starts inactive, so without this no event would be recorded.
  hub->LogCommander()->SetActivated(true);
  const TKeyboardEventKey take(kkTransitionTake, ksPressedShort);
  const TKeyboardEventCoder coder(2, -3);
  const TKeyboardEventJoystickPos axis(0, -17, jaY);
  const TKeyboardEventJoystickBtn button(0, jbsPressed);
  const TKeyboardEventTBar tbar(0, 512);
  struct Case {
    const TKeyboardEvent *Event;
    const char *Record; // null: not logged
  };
  const Case cases[] = {
      {&take, "kkTransitionTake -> ksPressedShort"},
      {&coder, nullptr},
      {&axis, "jaY -> -17"},
      {&button, "JBtn -> jbsPressed"},
      {&tbar, "TBar -> 512"},
  };
  for (const Case &c : cases) {
    clock.Advance(100);
    calls.clear();
    dispatch->OnReceiveKeyboardEvent(hub->Keyboard(), *c.Event);
    // The time of the last operator event is set on receipt, before any form is told, and also for
    // the coder event that is not logged.
    EXPECT_EQ(hub->LastUserEvent(), clock.Now());
    EXPECT_TRUE(calls.isEmpty()) << "handed on from the event loop";
    QCoreApplication::sendPostedEvents();
    const QString kind = QString::number(c.Event->EventType);
    EXPECT_EQ(calls, QStringList({"A.Keyboard" + kind, "B.Keyboard" + kind}));
  }
  // Records are held by their units until a dump, so the files are complete only after this.
  hub->LogCommander()->DumpAllUnit("test");
  const QString logs = Logs();
  // Five events were sent and the coder's is left out, which gives four records; its value -3 must
  // not turn up either.
  EXPECT_EQ(logs.count("OnReceiveKeyboardEvent"), 4) << logs.toStdString();
  for (const Case &c : cases) {
    if (c.Record) {
      EXPECT_TRUE(logs.contains(c.Record)) << c.Record;
    }
  }
  EXPECT_FALSE(logs.contains("-3"));
}

// Every unit is dumped after 30 s without a "Dispatch" record, then again after each 30 s of silence;
// a record of the unit puts the dump off.
TEST_F(Dispatcher, AnIdleOperatorDumpsTheLogsEveryThirtySeconds) {
  Make();
  hub->LogCommander()->SetActivated(true);
  TLogUnit *probe = hub->LogCommander()->CreateLogUnit("Probe", true);
  const auto dumps = [&] { return IdleDumps(); };
  // Jumps the clock and fires once, so a long idle time costs a single tick.
  const auto tickAfter = [&](uint64_t Ms) {
    clock.Advance(Ms);
    dispatch->InternalTimer().Fire();
  };
  // Each round gets a fresh record, so the probe has something to write.
  probe->AddToLog("x", "1");
  // Exactly 30000 ms is not yet idle; the next tick, at 30025 ms, dumps.
  tickAfter(30000);
  EXPECT_EQ(dumps(), 0);
  tickAfter(25);
  EXPECT_EQ(dumps(), 1);
  probe->AddToLog("x", "2");
  tickAfter(30000);
  EXPECT_EQ(dumps(), 1);
  tickAfter(25);
  EXPECT_EQ(dumps(), 2);
  probe->AddToLog("x", "3");
  // After 20 s idle a key is logged. The tick 20 s later is 40 s after the last dump but only 20 s
  // after the key, so nothing is written; 10025 ms more makes 30025 ms since the key and brings
  // the third dump.
  tickAfter(20000);
  dispatch->OnReceiveKeyboardEvent(hub->Keyboard(), TKeyboardEventKey(kkScreen1, ksReleased));
  tickAfter(20000);
  EXPECT_EQ(dumps(), 2) << "the key's record renewed the unit";
  tickAfter(10025);
  EXPECT_EQ(dumps(), 3);
  hub->LogCommander()->DeleteLogUnit(probe);
}

// At start the "Dispatch" unit is inactive and so never renews its own time: the dump must still wait
// 30 s between rounds instead of writing every unit on every tick.
TEST_F(Dispatcher, AnInactiveDispatchUnitStillDumpsOnlyEveryThirtySeconds) {
  Make();
  TLogUnit *probe = hub->LogCommander()->CreateLogUnit("Probe", true);
  ASSERT_TRUE(probe->Activated());
  ASSERT_FALSE(dispatch->Logger()->Activated());
  const auto dumps = [&] { return IdleDumps(); };
  probe->AddToLog("x", "1");
  clock.Advance(30025);
  dispatch->InternalTimer().Fire();
  EXPECT_EQ(dumps(), 1);
  // Ten ticks with a new record each cover only 250 ms. If the dispatcher did not remember its own
  // last round, each of them would write another file.
  for (int i = 0; i < 10; ++i) {
    probe->AddToLog("x", QString::number(i));
    clock.Advance(25);
    dispatch->InternalTimer().Fire();
  }
  EXPECT_EQ(dumps(), 1);
  // Now 30250 ms have passed since the first round, so the second is due.
  clock.Advance(30000);
  dispatch->InternalTimer().Fire();
  EXPECT_EQ(dumps(), 2);
  hub->LogCommander()->DeleteLogUnit(probe);
}

TEST_F(Dispatcher, TheScreenSaverFollowsIdlenessAndTheTestRequest) {
  Make();
  ASSERT_EQ(hub->Setup()->ScreenSaverDelay(), 60);
  const uint64_t start = hub->LastUserEvent();
  // The delay is in minutes: 60 make 3600000 ms. At exactly that time the saver is still off, and
  // one millisecond later it comes on.
  clock.Set(start + 3600000);
  dispatch->InternalTimer().Fire();
  EXPECT_FALSE(hub->ScreenSaverActive());
  clock.Advance(1);
  dispatch->InternalTimer().Fire();
  EXPECT_TRUE(hub->ScreenSaverActive());
  // A coder event is not logged but still counts as operator activity, so it wakes the screens at
  // the next tick.
  dispatch->OnReceiveKeyboardEvent(hub->Keyboard(), TKeyboardEventCoder(0, 1));
  dispatch->InternalTimer().Fire();
  EXPECT_FALSE(hub->ScreenSaverActive()) << "the next event ends it";

  clock.Advance(1000);
  // A test request shows the saver for two seconds despite the recent event: it is still on after
  // 1999 ms and off at 2000 ms.
  hub->SetLastScreenSaverTestEvent(clock.Now());
  dispatch->InternalTimer().Fire();
  EXPECT_TRUE(hub->ScreenSaverActive());
  clock.Advance(1999);
  dispatch->InternalTimer().Fire();
  EXPECT_TRUE(hub->ScreenSaverActive());
  clock.Advance(1);
  dispatch->InternalTimer().Fire();
  EXPECT_FALSE(hub->ScreenSaverActive());
}

TEST_F(Dispatcher, FormsGetEveryEventInCreationOrderAndALaterFormToo) {
  Make();
  StandInForm a("A", calls, forms), b("B", calls, forms);
  std::unique_ptr<StandInForm> box;
  // A creates another form from inside the timer walk. The registry grows while it is being read,
  // so the walk must not rely on a count or iterators taken at its start.
  a.OnTick = [&] {
    if (!box)
      box = std::make_unique<StandInForm>("Box", calls, forms);
  };
  dispatch->InternalTimer().Fire();
  EXPECT_EQ(calls, QStringList({"A.Internal25", "B.Internal25", "Box.Internal25"}))
      << "a form made during the walk is met in it";
  calls.clear();
  dispatch->ExternalTimer().Fire();
  // Called as the hub would call it after a display change; the dispatcher has hooked itself in,
  // and the forms are given the hub as sender.
  hub->OnMultipleDisplayEvent(hub);
  EXPECT_EQ(calls, QStringList({"A.External75", "B.External75", "Box.External75", "A.Display", "B.Display",
                                "Box.Display"}));
  EXPECT_EQ(b.displaySender, hub);
  calls.clear();
  // Leaves the registry before the key is sent, so only A and B may be told.
  box.reset();
  dispatch->OnReceiveKeyboardEvent(hub->Keyboard(), TKeyboardEventKey(kkSettingsOk, ksReleased));
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(calls, QStringList({"A.Keyboard3", "B.Keyboard3"}));
}

// A form whose handler waits in a loop of its own (a modal form opened by a key) gets the later events
// during that wait, in the order they came; events pending at a flush request, or when the dispatcher
// goes, reach no form.
TEST_F(Dispatcher, EventsReachAFormWaitingInItsHandlerInArrivalOrder) {
  Make();
  struct Waiting : StandInForm {
    using StandInForm::StandInForm;
    int waits = 0;
    void OnKeyboardEvent(void *Sender, const TKeyboardEvent &Event) override {
      StandInForm::OnKeyboardEvent(Sender, Event);
      const auto &key = static_cast<const TKeyboardEventKey &>(Event);
      log.last() += "." + QString::number(key.KeyNumber);
      // Only the first Ok key waits, and for at most 100 rounds, so a cancel key that never comes
      // fails the test instead of hanging it.
      if (key.KeyNumber == kkSettingsOk && waits++ == 0)
        for (int i = 0; i < 100 && !log.contains("W.Keyboard3." + QString::number(kkSettingsCancel)); ++i)
          QCoreApplication::processEvents();
      log << "W.done" + QString::number(key.KeyNumber);
    }
  } w("W", calls, forms);
  // The event objects are temporaries, gone before sendPostedEvents runs, yet the form reads
  // KeyNumber from what it gets. The dispatcher must therefore keep a full copy of each event.
  for (int key : {kkSettingsOk, kkScreen1, kkSettingsCancel})
    dispatch->OnReceiveKeyboardEvent(hub->Keyboard(), TKeyboardEventKey(key, ksReleased));
  QCoreApplication::sendPostedEvents();
  const QString ok = QString::number(kkSettingsOk), s1 = QString::number(kkScreen1),
                exit = QString::number(kkSettingsCancel);
  // The Ok handler starts first and waits; inside that wait Screen1 and then Cancel are delivered
  // and finished, so the end of Ok comes last.
  EXPECT_EQ(calls, QStringList({"W.Keyboard3." + ok, "W.Keyboard3." + s1, "W.done" + s1, "W.Keyboard3." + exit,
                                "W.done" + exit, "W.done" + ok}));

  calls.clear();
  dispatch->OnReceiveKeyboardEvent(hub->Keyboard(), TKeyboardEventKey(kkScreen2, ksReleased));
  hub->Keyboard()->SetFlushEventRequest(true);
  QCoreApplication::sendPostedEvents();
  EXPECT_TRUE(calls.isEmpty()) << "pending at the flush request";
  // After an internal tick new events pass again. The key that was pending at the request does not
  // come back, and the list is cleared of the tick's own entry.
  dispatch->InternalTimer().Fire();
  calls.clear();
  dispatch->OnReceiveKeyboardEvent(hub->Keyboard(), TKeyboardEventKey(kkScreen2, ksReleased));
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(calls, QStringList({"W.Keyboard3." + QString::number(kkScreen2), "W.done" + QString::number(kkScreen2)}));

  calls.clear();
  dispatch->OnReceiveKeyboardEvent(hub->Keyboard(), TKeyboardEventKey(kkScreen3, ksReleased));
  // The key is posted but not yet delivered when the dispatcher goes; the form is still alive, so
  // only dropping the event keeps it from arriving.
  dispatch.reset();
  QCoreApplication::sendPostedEvents();
  EXPECT_TRUE(calls.isEmpty());
}

// Through the console's own link: while a form's handler waits for a later key, that key arrives and the
// light the handler set is acknowledged, so the link's queue empties during the wait.
TEST_F(Dispatcher, KeysAndAcknowledgementsArriveWhileAHandlerWaits) {
  peers::KeyboardPeer peer;
  ASSERT_TRUE(peer.IsOpen());
  // The constructor has already written an INI file with a port that does not exist, so it is
  // written again with the peer's port before Make reads it.
  folder.port = peer.SlavePath();
  folder.WriteIni();
  Make();
  peers::KeyboardPump pump(clock, &peer, hub->Keyboard());
  platform::ScopedEventPump scopedPump(pump);
  ASSERT_TRUE(hub->Keyboard()->Init());
  struct Waiting : StandInForm {
    using StandInForm::StandInForm;
    peers::KeyboardPump *pump = nullptr;
    std::function<void()> whileWaiting;
    // Stays at -1 until the Ok handler has finished its wait, which is the sign the test waits
    // for.
    int queueSeen = -1;
    bool exitSeen = false;
    void OnKeyboardEvent(void *Sender, const TKeyboardEvent &Event) override {
      const auto &key = static_cast<const TKeyboardEventKey &>(Event);
      if (Event.EventType != evKey || key.KeyState != ksReleased)
        return;
      // Reached by a second call of this handler while the first is still inside RunUntil below;
      // the flag is what ends that wait.
      if (key.KeyNumber == kkSettingsCancel) {
        exitSeen = true;
        return;
      }
      if (key.KeyNumber != kkSettingsOk)
        return;
      hub->Keyboard()->SetKeyLight(kkSettingsCancel, TKeyLight{0, 0xAAAA}, false);
      pump->RunUntil(
          [&] {
            whileWaiting();
            return exitSeen;
          },
          2000);
      // Read before the handler returns, so 0 means the light was acknowledged during the wait and
      // not after it.
      queueSeen = hub->Keyboard()->QueueCount();
    }
  } w("W", calls, forms);
  w.hub = hub;
  w.pump = &pump;
  const QByteArray light = peers::KeyboardPeer::Record(59, kkSettingsCancel, "0000AAAA");
  bool exitSent = false;
  // The peer sends Cancel only once it has seen the light record, which ties the key to the time
  // when the handler is already waiting. exitSent keeps it from being sent again on later rounds.
  w.whileWaiting = [&] {
    if (!exitSent && peer.Count(light) > 0) {
      exitSent = true;
      peer.SendKey(kkSettingsCancel, ksPressedShort);
      peer.SendKey(kkSettingsCancel, ksReleased);
    }
  };
  // Drops what Init sent, so that the count at the end covers this light alone; a count of 1 also
  // shows that it was not repeated.
  peer.ClearReceived();
  peer.SendKey(kkSettingsOk, ksPressedShort);
  peer.SendKey(kkSettingsOk, ksReleased);
  // The limit is longer than the 2000 ms inside the handler, so a wait that fails there can still
  // end and report.
  pump.RunUntil([&] { return w.queueSeen >= 0; }, 3000);
  EXPECT_TRUE(w.exitSeen) << "the key came during the wait";
  EXPECT_EQ(w.queueSeen, 0) << "the light was acknowledged during the wait";
  EXPECT_EQ(peer.Count(peers::KeyboardPeer::Record(59, kkSettingsCancel, "0000AAAA")), 1);
}

TEST_F(Dispatcher, InitFormsBindsTheControlsToTheDispatchLogAndHandsOutTheHub) {
  Make();
  StandInForm m("M", calls, forms);
  // Must come before the click, because an inactive unit would not keep its record.
  hub->LogCommander()->SetActivated(true);
  dispatch->InitForms();
  EXPECT_EQ(m.hub, hub);
  EXPECT_EQ(m.control.path, "\\M\\F\\C");
  m.control.Click("Ok");
  dispatch->Logger()->DumpLog("test");
  EXPECT_TRUE(Logs().contains("\\M\\F\\C -> Ok"));
  const ILoggedControl::TAddToLogEvent sink = m.control.sink;
  dispatch.reset();
  sink("OnClickEvent", "after the dispatcher"); // forms outlive it: the hook then writes nowhere
}

TEST_F(Dispatcher, WithoutAKeyboardInitReportsTheFatalErrorAndStartsTheRest) {
  FakeNetwork network;
  RecordingBoxes boxes;
  StandInTheme theme;
  TUiServices services;
  services.MessageBoxes = &boxes;
  services.Theme = &theme;
  SetUiServices(&services);
  testsupport::ClockPump pump(clock);
  platform::ScopedEventPump scopedPump(pump);
  // Finds a free port by listening on port 0 and closes it again, so the saved settings can name a
  // definite number that the server can then bind.
  QTcpServer probe;
  ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
  const uint16_t port = probe.serverPort();
  probe.close();
  TobSetup setup;
  setup.SetConnectionType(ctTCP);
  setup.SetPort(port);
  setup.SetIPAddress("10.9.8.60");
  setup.SetSubNetMask("255.255.255.0");
  setup.SetGatewayAddress("10.9.8.1");
  QDir().mkpath(folder.data);
  // Saved before Make, as the hub loads the settings when it is constructed.
  ASSERT_TRUE(setup.SaveToFile(folder.data + "Setup.xml"));
  Make();
  StandInForm m("M", calls, forms);
  dispatch->Init();
  ASSERT_FALSE(boxes.shown.isEmpty());
  EXPECT_EQ(boxes.shown.first(), "Dialog 3: Fatal Error: No keyboard communication");
  EXPECT_EQ(boxes.buttons.front(), TobMsgCtrls({amcOk}));
  EXPECT_FALSE(hub->Keyboard()->Initialized());
  EXPECT_EQ(m.hub, hub);
  EXPECT_EQ(theme.applied, 1);
  EXPECT_EQ(network.applied, QStringList{"10.9.8.60/255.255.255.0/10.9.8.1"});
  EXPECT_TRUE(hub->RefreshClock());
  // The missing keyboard must not stop the start: the server listens on the port from the settings
  // and, below, answers a real TCP client.
  ASSERT_TRUE(hub->Server()->ServerCom().Active());
  EXPECT_EQ(hub->Server()->ServerCom().BoundPort(), port);

  peers::RemoteControlPeer peer;
  ASSERT_TRUE(peer.ConnectTcp(port));
  peer.SendTcp("?");
  ASSERT_TRUE(peer.WaitForLines(1));
  EXPECT_EQ(peer.Lines().first(), "DEV77");
  SetUiServices(nullptr);
}

// No Setup.xml is written here, so the settings hold their defaults, and Init must leave the
// console's network alone.
TEST_F(Dispatcher, FactoryNetworkSettingsAreNotApplied) {
  FakeNetwork network;
  testsupport::ClockPump pump(clock);
  platform::ScopedEventPump scopedPump(pump);
  Make();
  hub->Server()->ServerCom().SetLocalPort(0);
  dispatch->Init();
  EXPECT_TRUE(network.applied.isEmpty());
}

TEST_F(Dispatcher, WithTheKeyboardInitSetsItsLightsAndCentre) {
  peers::KeyboardPeer peer;
  ASSERT_TRUE(peer.IsOpen());
  folder.port = peer.SlavePath();
  folder.WriteIni();
  RecordingBoxes boxes;
  TUiServices services;
  services.MessageBoxes = &boxes;
  SetUiServices(&services);
  Make();
  peers::KeyboardPump pump(clock, &peer, hub->Keyboard());
  platform::ScopedEventPump scopedPump(pump);
  hub->Server()->ServerCom().SetLocalPort(0);
  // Set on the hub between Make and Init, since Init is what passes the light level and the
  // joystick centre to the keyboard.
  hub->Setup()->SetLightIntensity(5);
  hub->Setup()->SetJoystickNeutralPosition({120, 130, 140});
  dispatch->Init();
  EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.shown.join("|").toStdString();
  EXPECT_TRUE(hub->Keyboard()->Initialized());
  // Gives the link 200 ms to send what Init queued and to receive the peer's acknowledgements, so
  // the queue can be expected empty.
  pump.Run(200);
  EXPECT_EQ(hub->Keyboard()->ColorIntensity(ccALL), 5);
  EXPECT_EQ(hub->Keyboard()->QueueCount(), 0);
  SetUiServices(nullptr);
}

} // namespace
