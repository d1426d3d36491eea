/*
 * Drives the main window on a fixture screen with a hand-advanced clock and checks which taps and
 * console messages get through, when the log-on or a show opens by itself, and what the menu
 * buttons do. The forms are built from the fixture's INI, then the dispatcher's timers are stopped
 * and a show root is put into the UI services. Console messages are posted, so they take effect
 * once Flush or an event loop delivers them. A modal form blocks the statement that opens it, so
 * its answer is queued beforehand with a timer that runs inside the modal loop.
 */
#include "shell/Main.h"

#include <typeinfo>

#include <QElapsedTimer>
#include <QMouseEvent>

#include "controls/ListBox.h"
#include "core/Bot.h"
#include "core/Show.h"
#include "core/User.h"
#include "platform/EventPump.h"
#include "shell/EditName.h"
#include "shell/FrmMenu.h"
#include "shell/LogOn.h"
#include "shell/MsgBox.h"
#include "shell/ShowRoot.h"
#include "shell/Startup.h"
#include "shell/Status.h"
#include "shell/Theme.h"
#include "shell/VirtualKeyboard.h"
#include "tests/peers/KeyboardPeer.h"
#include "tests/support/ShellTestSupport.h"

using namespace shelltest;

namespace {

// A show root that records what the main window routes to it.
struct RecordingRoot : TobForm, IShowRoot {
  // Status() has to return a reference, so the root carries a line of its own that swallows
  // whatever is written to it.
  struct NoStatus : IStatusLine {
    void AddMessage(const QString &, TStatusDisplayType) override {}
  } status;
  // One entry for each recorded call in order of arrival, so a comparison checks the sequence as
  // well as the content.
  QStringList calls;

  explicit RecordingRoot(TScreenHost *Host) : TobForm(QStringLiteral("RecordingRoot"), Host) {}
  IStatusLine &Status() override { return status; }
  // isHidden() reads the form's own flag, so the answer does not depend on the host window being
  // on screen.
  bool IsShowing() const override { return !isHidden(); }
  void WaitForScreen(TobScreen *) override {}
  void OnServerEvent(void *, int32_t, uint16_t, const TIndexList &) override {}
  void SelectPresetMemory(int32_t, bool, bool) override {}
  void MessageKeyboardEvent(int32_t Key, int32_t State) override { calls << QString("key %1 %2").arg(Key).arg(State); }
  void MessageTBarEvent(int32_t Position) override { calls << QString("tbar %1").arg(Position); }
  void MessageJoyPosEvent(int32_t Axis, int32_t Deflection) override {
    calls << QString("joy %1 %2").arg(Axis).arg(Deflection);
  }
  void MessageJoyBtnEvent(int32_t State) override { calls << QString("button %1").arg(State); }
  void MessageCoderEvent(int32_t Coder, int32_t Steps) override { calls << QString("coder %1 %2").arg(Coder).arg(Steps); }
  // Hides the root too, so IsShowing() is false afterwards; a test that goes on sending keys has
  // to show it again.
  void MenuBtn2Click(void *) override {
    calls << "exit show";
    hide();
  }
};

// A form of its own class in the show menu's slot.
struct MenuStandIn : TobForm {
  using TobForm::TobForm;
};

// Counts what reaches it: a press or release the filter dropped never does.
struct TapTarget : QWidget {
  using QWidget::QWidget;
  int presses = 0, releases = 0;
  void mousePressEvent(QMouseEvent *) override { ++presses; }
  void mouseReleaseEvent(QMouseEvent *) override { ++releases; }
  // Qt delivers the second press of two quick clicks as a double click. Counting it as a press
  // keeps the tally right for taps that lie close together.
  void mouseDoubleClickEvent(QMouseEvent *) override { ++presses; }
};

// Sees the console messages before the main window's filter (filters installed later run first).
struct MessageSpy : QObject {
  // Entries read "message WParam LParam" in decimal: a press at (310, 220) gives "2031 310 220".
  QStringList seen;
  // The order holds only if the spy is created after the main window, that is after Make().
  MessageSpy() { qApp->installEventFilter(this); }
  ~MessageSpy() override { qApp->removeEventFilter(this); }
  bool eventFilter(QObject *, QEvent *Event) override {
    if (TConsoleMessage::IsConsoleMessage(Event->type()))
      if (auto *m = dynamic_cast<TConsoleMessage *>(Event))
        seen << QString("%1 %2 %3").arg(m->Message()).arg(m->WParam).arg(m->LParam);
    // False passes the event on, so watching does not change what the main window's filter
    // receives.
    return false;
  }
};

// Fixture for the home screen. main and core point into the forms of program and are set by
// Start(), or by tests that need another start order. services is a member because SetUiServices
// gets its address; TearDown takes that pointer back before the fixture goes.
struct MainWindow : Screen {
  TProgramForms program;
  TMain *main = nullptr;
  TobCoreVars *core = nullptr;
  RecordingRoot *root = nullptr;
  TUiServices services;

  // The program's forms on the fixture's screen with a recording show root; the dispatcher's own timers
  // stand still, ticks come from the test.
  void Make() {
    program = CreateProgramForms(*host, folder.ini);
    Start();
  }
  // The start-up on the forms made.
  void Start() {
    main = program.Main;
    main->Dispatch()->InternalTimer().Stop();
    main->Dispatch()->ExternalTimer().Stop();
    core = main->Dispatch()->CoreVars();
    root = new RecordingRoot(host.get());
    // The recording root is in the services before InitForms() runs, so a form that asks for the
    // show root from then on meets this one.
    services.ShowRoot = root;
    SetUiServices(&services);
    main->Dispatch()->InitForms();
    // The main window is still hidden at this tick, so no log-on opens here; it comes with the
    // next tick a test makes after Make().
    Tick();
    ShowHost();
    main->show();
    ASSERT_EQ(host->ActiveForm(), main);
  }
  void TearDown() override { SetUiServices(nullptr); }
  // The keyboard port of the INI.
  void SetPort(const QString &Port, bool OnBoard = false) {
    QFile f(folder.ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Truncate has dropped the fixture's own INI, so the data path is written again along with the
    // port. Call this before the forms are created from the file.
    f.write("[RUN]\nOn_Board=" + QByteArray(OnBoard ? "True" : "False") + "\n[PATH]\nData=" + folder.data.toUtf8() +
            "\n[COM]\nPort=" + Port.toUtf8() + "\n");
  }
  // sendPostedEvents() handles what is already queued and returns without waiting, so the line
  // after Flush() sees the effect of a posted message.
  void Flush() { QCoreApplication::sendPostedEvents(); }
  TLogOn *LogOn() { return host->FindFormAs<TLogOn>("LogOn"); }
  // Answers the log-on, once it is up, by choosing Administrator and Return; notes what was modal.
  QString ModalSeen;
  void AnswerLogOnWithAdministrator() {
    ModalSeen = "none";
    // Queued before the caller's Tick(): that tick does not return while the log-on is up, so the
    // answer has to run inside the log-on's own event loop.
    QTimer::singleShot(0, host.get(), [this] {
      TobForm *modal = host->ModalForm();
      ModalSeen = modal ? modal->objectName() : "none";
      // With another form or none in front, only the name is kept and neither click nor key is
      // sent.
      if (modal != LogOn())
        return;
      TobListBox *list = LogOn()->LstUsers();
      for (int i = 0; i < list->Count(); ++i)
        if (list->GetItem(i) == "Administrator")
          Click(list->GetItemComponent(i));
      Key(Qt::Key_Return);
    });
  }
  QString StatusText() const { return main->Status()->Buffer(); }
};

TEST_F(MainWindow, TapsWithin200MsOfTheLastAcceptedOneAreDropped) {
  Make();
  auto *target = new TapTarget(main->Background());
  target->setGeometry(300, 200, 100, 100);
  target->show();
  struct Row {
    uint64_t Apart;
    int Passed; // presses and releases that reach the target of the two taps
  };
  // The limit is inclusive: a second tap 200 ms after the first is dropped and one press arrives,
  // at 201 ms both arrive.
  for (const Row &row : {Row{150, 1}, Row{200, 1}, Row{201, 2}, Row{250, 2}}) {
    SCOPED_TRACE(row.Apart);
    // Puts the first tap of each row far past the last one of the row before, so it is accepted
    // whatever the row tests.
    clock.Advance(1000);
    target->presses = target->releases = 0;
    QTest::mouseClick(Handle(), Qt::LeftButton, {}, CentreOf(target));
    clock.Advance(row.Apart);
    QTest::mouseClick(Handle(), Qt::LeftButton, {}, CentreOf(target));
    EXPECT_EQ(target->presses, row.Passed);
    // A dropped press takes its release with it, so the two counts stay equal.
    EXPECT_EQ(target->releases, row.Passed);
    EXPECT_EQ(core->LastUserEvent(), clock.Now()) << "a dropped tap still counts as presence";
  }

  // Each press tells where it was by 2031, which the filter takes for itself as presence.
  MessageSpy spy;
  clock.Advance(1000);
  QTest::mouseClick(Handle(), Qt::LeftButton, {}, QPoint(310, 220));
  Flush();
  EXPECT_EQ(spy.seen, QStringList({"2031 310 220"}));
  // Zeroed and the clock moved on, so the match below can only come from the message posted in
  // between.
  core->SetLastUserEvent(0);
  clock.Advance(5);
  PostConsoleMessage(cmMouse, 1, 2);
  Flush();
  EXPECT_EQ(core->LastUserEvent(), clock.Now());
}

TEST_F(MainWindow, WhileTheRobotRunsTapsAreDroppedAndOnlyExitAndTakeAct) {
  Make();
  auto *target = new TapTarget(main->Background());
  target->setGeometry(300, 200, 100, 100);
  target->show();
  // With the root up, keys would normally be routed to it. The empty call list further down is
  // therefore due to the running robot and not to a hidden root.
  root->show();
  TobBot *bot = core->Bot();
  bot->SetActivated(true);
  clock.Advance(1000);
  Click(target);
  clock.Advance(1000);
  Click(target);
  EXPECT_EQ(target->presses + target->releases, 0) << "every tap dropped";

  // Activated and Paused are the robot's state expected after the message.
  struct Step {
    int Message, WParam, LParam;
    bool Activated, Paused;
  };
  // The rows run in order on one robot and build on each other. The short press of Take leaves
  // Paused true, its release changes nothing, and the next press, a long one, turns it back to
  // false. The Exit row is only a release, which does not stop the robot.
  const Step steps[] = {
      {cmKeyboard, kkTransitionTake, ksPressedShort, true, true},
      {cmKeyboard, kkTransitionTake, ksReleased, true, true},
      {cmKeyboard, kkTransitionTake, ksPressedLong, true, false},
      {cmKeyboard, kkSettingsOk, ksPressedShort, true, false},
      {cmKeyboard, kkSettingsCancel, ksReleased, true, false},
      {cmTBar, 0, 512, true, false},
      {cmCoder, 1, -3, true, false},
  };
  for (const Step &s : steps) {
    SCOPED_TRACE(QString("%1 %2 %3").arg(s.Message).arg(s.WParam).arg(s.LParam).toStdString());
    PostConsoleMessage(s.Message, s.WParam, s.LParam);
    Flush();
    EXPECT_EQ(bot->Activated(), s.Activated);
    EXPECT_EQ(bot->Paused(), s.Paused);
  }
  EXPECT_EQ(root->calls, QStringList()) << "the show root hears nothing while the robot runs";

  // A busy show root holds the keys back.
  root->SetDisableProcessingTimer(true);
  PostConsoleMessage(cmKeyboard, kkSettingsCancel, ksPressedShort);
  Flush();
  EXPECT_TRUE(bot->Activated());
  root->SetDisableProcessingTimer(false);
  PostConsoleMessage(cmKeyboard, kkSettingsCancel, ksPressedLong);
  Flush();
  EXPECT_FALSE(bot->Activated()) << "Exit stops the robot";
  // A single entry: the Exit press that came while the root was busy is dropped, not made up for
  // later.
  EXPECT_EQ(root->calls, QStringList({"exit show"})) << "which leaves the show";

  // Leaving the show has hidden the root, and a hidden root gets no keys.
  root->show();
  PostConsoleMessage(cmKeyboard, kkSettingsOk, ksReleased);
  Flush();
  EXPECT_EQ(root->calls.last(), QString("key %1 %2").arg(kkSettingsOk).arg(ksReleased));
  clock.Advance(1000);
  // The root has to go again so that the main window with the target is in front for the click.
  root->hide();
  Click(target);
  EXPECT_EQ(target->presses, 1) << "taps pass again";
}

TEST_F(MainWindow, ConsoleMessagesReachTheShowRootOnlyWhileItIsUp) {
  Make();
  PostConsoleMessage(cmTBar, 0, 700);
  PostConsoleMessage(cmKeyboard, kkTransitionTake, ksPressedShort);
  Flush();
  EXPECT_EQ(root->calls, QStringList()) << "dropped while the show root is hidden";

  // The home screen in front posts its console keys; only key events.
  MessageSpy spy;
  // Calls the handler directly, as a key from the console would; the main window turns it into
  // message 2025 with the key and its state.
  main->OnKeyboardEvent(nullptr, TKeyboardEventKey(kkSettingsOk, ksPressedShort));
  main->OnKeyboardEvent(nullptr, TKeyboardEvent(evTBar));
  Flush();
  EXPECT_EQ(spy.seen, QStringList({QString("2025 %1 %2").arg(kkSettingsOk).arg(ksPressedShort)}));

  root->show();
  spy.seen.clear();
  main->OnKeyboardEvent(nullptr, TKeyboardEventKey(kkSettingsOk, ksPressedShort));
  Flush();
  EXPECT_EQ(spy.seen, QStringList()) << "not in front: nothing posted";
  PostConsoleMessage(cmKeyboard, kkTransitionTake, ksPressedLong);
  PostConsoleMessage(cmTBar, 0, 700);
  PostConsoleMessage(cmJoyPos, 2, -40);
  PostConsoleMessage(cmJoyBtn, 0, 1);
  PostConsoleMessage(cmCoder, 3, -2);
  Flush();
  // The bar and the button pass on LParam alone, the joystick and the coder WParam and then
  // LParam: (cmTBar, 0, 700) becomes "tbar 700" and (cmJoyPos, 2, -40) becomes "joy 2 -40", sign
  // included.
  EXPECT_EQ(root->calls, QStringList({QString("key %1 %2").arg(kkTransitionTake).arg(ksPressedLong), "tbar 700",
                                      "joy 2 -40", "button 1", "coder 3 -2"}));
}

TEST_F(MainWindow, TheFirstTickOpensTheLogOnAndTheUserNameFollows) {
  Make();
  EXPECT_EQ(core->GetCurrentUser(), nullptr);
  AnswerLogOnWithAdministrator();
  Tick();
  EXPECT_EQ(ModalSeen, "LogOn");
  ASSERT_NE(core->GetCurrentUser(), nullptr);
  EXPECT_EQ(StatusText(), "User : Administrator");
  EXPECT_EQ(main->Status()->DisplayType(), sdtNormal);
  for (int i = 0; i < 12; ++i)
    main->OnInternalTimerUpdate(nullptr, 25);
  Screenshot("home");

  // Logged on: the tick leaves the home screen alone; "Users" opens the log-on, Exit leaves it.
  ModalSeen = "none";
  // If the tick opened a form, this probe would run in that form's loop and note its name;
  // otherwise the Flush below runs it and it notes "none".
  QTimer::singleShot(0, host.get(), [&] { ModalSeen = host->ModalForm() ? host->ModalForm()->objectName() : "none"; });
  Tick();
  Flush();
  EXPECT_EQ(ModalSeen, "none");
  // Emptied so that the user name found at the end must have been written again after the log-on
  // closed.
  main->Status()->Reset();
  QTimer::singleShot(0, host.get(), [&] {
    ModalSeen = host->ModalForm() ? host->ModalForm()->objectName() : "none";
    Key(Qt::Key_Escape);
  });
  // Moves past the 200 ms tap filter; without it the click could be dropped. The same step stands
  // before other clicks in this file.
  clock.Advance(1000);
  // The click returns only after the queued Escape has closed the log-on, so the lines below see
  // the finished state.
  Click(main->Menu()->Btn0());
  EXPECT_EQ(ModalSeen, "LogOn");
  EXPECT_FALSE(main->Menu()->Btn0()->Pressed());
  EXPECT_EQ(StatusText(), "User : Administrator");
}

TEST_F(MainWindow, ShowsAndSystemOpenTheFormsOfTheirNames) {
  // The maker is consulted while CreateProgramForms fills the slots, so it has to be registered
  // before Make().
  SetProgramFormMaker("ShowMainMenu", [](TScreenHost &Host, TUiServices &) {
    return new MenuStandIn(QStringLiteral("ShowMainMenu"), &Host);
  });
  Make();
  // The maker is registered outside the fixture, so it is withdrawn once the forms exist and does
  // not carry over into other tests.
  SetProgramFormMaker("ShowMainMenu", {});
  // With a current user the tick leaves the home screen alone instead of opening the log-on.
  core->Users()->SetItemIndex(0);
  Tick();
  ModalSeen = "none";
  QTimer::singleShot(0, host.get(), [&] {
    TobForm *modal = host->ModalForm();
    ModalSeen = modal ? modal->objectName() : "none";
    if (modal)
      modal->CloseModal(mrCancel);
  });
  clock.Advance(1000);
  Click(main->Menu()->Btn1());
  EXPECT_EQ(ModalSeen, "ShowMainMenu");
  EXPECT_FALSE(main->Menu()->Btn1()->Pressed());

  // A slot still holding its empty placeholder opens nothing that could not be closed.
  ASSERT_TRUE(typeid(*host->FindForm("SystemConfig")) == typeid(TobForm));
  Tick();
  clock.Advance(1000);
  Click(main->Menu()->Btn2());
  // No answer is queued for this click. Were a modal form opened, the click would not return and
  // this line would not be reached.
  EXPECT_EQ(host->ModalDepth(), 0);
  EXPECT_FALSE(main->Menu()->Btn2()->Pressed());
}

TEST_F(MainWindow, TimeToCloseEndsTheProgramOnceItHasPassed) {
  Make();
  core->Users()->SetItemIndex(0);
  // The deadline itself still belongs to the waiting time: the update at +100 leaves everything
  // open, the one at +101 closes the window and empties TimeToClose.
  main->TimeToClose = clock.Now() + 100;
  clock.Advance(100);
  main->OnInternalTimerUpdate(nullptr, 25);
  EXPECT_TRUE(main->TimeToClose.has_value());
  EXPECT_TRUE(host->isVisible());
  clock.Advance(1);
  main->OnInternalTimerUpdate(nullptr, 25);
  EXPECT_FALSE(main->TimeToClose.has_value());
  EXPECT_FALSE(host->isVisible()) << "the window closes, which ends the loop";
  EXPECT_TRUE(host->Closing());
}

TEST_F(MainWindow, ADeviceArrivalShowsTheCursorAndARemovalHidesItOnlyOnBoard) {
  for (bool onBoard : {false, true}) {
    SCOPED_TRACE(onBoard);
    SetPort(folder.dir.filePath("no-tty"), onBoard);
    // A main window of its own for each round, built after the INI is rewritten so that it picks
    // up the round's On_Board value.
    TMain main(host.get(), folder.ini);
    main.Dispatch()->InternalTimer().Stop();
    main.SetCoreVars(main.Dispatch()->CoreVars());
    // The counter is static and need not start at zero, so the checks are relative to this value.
    const int start = TCursorCounter::Count();
    main.OnInputDeviceChange(true);
    EXPECT_EQ(TCursorCounter::Count(), start + 1);
    main.OnInputDeviceChange(false);
    // On board the removal counts back down, from start + 1 to start. Otherwise it counts up once
    // more, to start + 2.
    EXPECT_EQ(TCursorCounter::Count(), onBoard ? start : start + 2);
    // The counter outlives this window, so it is brought back for the next round and for other
    // tests.
    while (TCursorCounter::Count() > start)
      TCursorCounter::ShowCursor(false);
  }
}

// "Users" and "Shows" need the keyboard link, "System" does not: the state Init leaves, after the theme,
// the activation and a touch on each button.
struct MenuByLink : MainWindow, testing::WithParamInterface<bool> {};

// Builds the forms step by step instead of calling Make(), because Init() is under test here: it
// needs the services and the keyboard peer in place, and has to run before the window is shown and
// ticked.
TEST_P(MenuByLink, UsersAndShowsOnlyWithTheKeyboardLink) {
  const bool linked = GetParam();
  peers::KeyboardPeer peer;
  ASSERT_TRUE(peer.IsOpen());
  // Linked, the port is the far end of the peer's terminal. Otherwise it names a file that does
  // not exist, so the keyboard cannot be initialized.
  SetPort(linked ? peer.SlavePath() : folder.dir.filePath("no-tty"));
  // name is captured by value because the loop variable is gone by the time CreateProgramForms
  // runs the maker; the literal it points to stays.
  for (const char *name : {"ShowMainMenu", "SystemConfig"})
    SetProgramFormMaker(name, [name](TScreenHost &Host, TUiServices &) {
      return new MenuStandIn(QString::fromLatin1(name), &Host);
    });
  program = CreateProgramForms(*host, folder.ini);
  for (const char *name : {"ShowMainMenu", "SystemConfig"})
    SetProgramFormMaker(name, {});
  main = program.Main;
  main->Dispatch()->InternalTimer().Stop();
  main->Dispatch()->ExternalTimer().Stop();
  core = main->Dispatch()->CoreVars();
  root = new RecordingRoot(host.get());
  TMsgBoxFactory boxes;
  services.ShowRoot = root;
  services.Theme = program.Theme;
  services.MessageBoxes = &boxes;
  SetUiServices(&services);
  ShowHost();
  // Without the link the start says so in a box, answered here.
  QString fatal = "none";
  // Repeats rather than firing once, since the box comes up at some point inside Init().
  QTimer answer;
  answer.setInterval(0);
  QObject::connect(&answer, &QTimer::timeout, [&] {
    // A box that already has a result is on its way out; asking for mrNone keeps it from being
    // clicked twice.
    if (auto *box = dynamic_cast<TobMsgBox *>(host->ModalForm()); box && box->ModalResult() == mrNone) {
      fatal = box->Lbl()->Caption();
      clock.Advance(1000);
      Click(box->BtnYes());
    }
  });
  answer.start();
  {
    // The pump works only within this block, which keeps the peer answering while Init() waits for
    // it. scoped is declared second, so it is undone before the pump it refers to is destroyed.
    peers::KeyboardPump pump(clock, &peer, core->Keyboard());
    platform::ScopedEventPump scoped(pump);
    main->Init();
  }
  answer.stop();
  EXPECT_EQ(fatal, linked ? "none" : "Fatal Error: No keyboard communication");
  ASSERT_EQ(core->Keyboard()->Initialized(), linked);
  core->Users()->SetItemIndex(0); // no log-on at the ticks
  main->show();
  ASSERT_EQ(host->ActiveForm(), main);
  Tick();
  TobButton *users = main->Menu()->Btn0(), *shows = main->Menu()->Btn1(), *system = main->Menu()->Btn2();
  // One digit each for users, shows and system, 1 meaning enabled: "001" is only System available.
  const auto states = [&] {
    return QString("%1%2%3").arg(int(users->isEnabled())).arg(int(shows->isEnabled())).arg(int(system->isEnabled()));
  };
  const QString expected = linked ? "111" : "001";
  EXPECT_EQ(states(), expected);
  program.Theme->ApplyToAll();
  EXPECT_EQ(states(), expected) << "the theme leaves them";

  struct Touch {
    TobButton *Button;
    const char *Opens; // what a touch opens with the link
  } touches[] = {{users, "LogOn"}, {shows, "ShowMainMenu"}, {system, "SystemConfig"}};
  for (const Touch &t : touches) {
    SCOPED_TRACE(t.Opens);
    ModalSeen = "none";
    QTimer::singleShot(0, host.get(), [&] {
      TobForm *modal = host->ModalForm();
      ModalSeen = modal ? modal->objectName() : "none";
      if (modal)
        modal->CloseModal(mrCancel);
    });
    clock.Advance(1000);
    Click(t.Button);
    // When the touch opened nothing, the queued probe has not run yet. It is run here, before the
    // check and before the next row queues its own.
    QCoreApplication::processEvents();
    // Without the link the three rows expect "none", "none" and "SystemConfig"; with it, each
    // expects its own form.
    EXPECT_EQ(ModalSeen, linked || t.Button == system ? t.Opens : "none");
    EXPECT_EQ(states(), expected) << "a touch gives each button its state back";
    // The pixel check needs an enabled button with a flat fill, as a gradient has no single colour
    // to compare with.
    if (t.Button->isEnabled() && !t.Button->Look().Shape.Gradient)
      EXPECT_EQ(t.Button->grab().toImage().pixelColor(20, 5), t.Button->Look().Colors.Up)
          << "the lifted finger leaves the up colour, not the mouse-over one";
  }
}

INSTANTIATE_TEST_SUITE_P(Keyboard, MenuByLink, testing::Bool(),
                         [](const auto &Info) { return Info.param ? "Linked" : "Down"; });

// --- automatic log-on and show, by the setup's boot settings

struct AutoCase {
  const char *Name;
  bool Linked;
  bool AutoLogin;
  const char *UserName;
  bool Password; // Bob has one
  bool AutoLoad;
  const char *ShowName; // Bob has "Gala"
  const char *Modal;    // what the tick opened
  const char *Status;
  bool ShowOpen;
};

// The first four rows stop the automatic log-on, so the tick falls back to the log-on form, where
// Administrator gets chosen. The next two log Bob on but leave the show closed. The last opens
// "Gala" although the setup says "gala", so the case of a show name does not matter.
const AutoCase kAutoCases[] = {
    {"keyboard down", false, true, "Bob", false, true, "Gala", "LogOn", "User : Administrator", false},
    {"automatic log-on off", true, false, "Bob", false, true, "Gala", "LogOn", "User : Administrator", false},
    {"user missing", true, true, "Nobody", false, true, "Gala", "LogOn", "User : Administrator", false},
    {"user with a password", true, true, "Bob", true, true, "Gala", "LogOn", "User : Administrator", false},
    {"show missing", true, true, "Bob", false, true, "Gone", "none", "User : Bob", false},
    {"show loading off", true, true, "Bob", false, false, "Gala", "none", "User : Bob", false},
    {"show opened", true, true, "Bob", false, true, "gala", "none", "User : Bob", true},
};

struct AutoLogOn : MainWindow, testing::WithParamInterface<AutoCase> {};

// Users, show and setup are prepared between creating the forms and Start(), so the first tick
// with the window up finds them complete.
TEST_P(AutoLogOn, TheFirstTick) {
  const AutoCase &c = GetParam();
  peers::KeyboardPeer peer;
  ASSERT_TRUE(peer.IsOpen());
  SetPort(c.Linked ? peer.SlavePath() : folder.dir.filePath("no-tty"));
  program = CreateProgramForms(*host, folder.ini);
  TobCoreVars *hub = program.Main->Dispatch()->CoreVars();
  {
    peers::KeyboardPump pump(clock, &peer, hub->Keyboard());
    platform::ScopedEventPump scoped(pump);
    // The keyboard is initialized directly because main->Init() is not called here; for the row
    // without a link this has to fail.
    ASSERT_EQ(hub->Keyboard()->Init(), c.Linked);
  }
  TobUserList *users = hub->Users();
  TobUser *bob = users->Add(std::make_unique<TobUser>("Bob", c.Password ? "secret" : ""));
  ASSERT_NE(bob, nullptr);
  // Bob is made the current user while his show is created. Closing the show and setting the index
  // to -1 afterwards leaves nobody logged on and nothing open, the state the tick has to start
  // from.
  users->SetItemIndex(users->IndexOf(bob));
  ASSERT_TRUE(bob->Shows()->NewShow("Gala"));
  bob->Shows()->CloseShow();
  users->SetItemIndex(-1);
  TobSetup *setup = hub->Setup();
  setup->SetAutoLogin(c.AutoLogin);
  setup->SetUserName(c.UserName);
  setup->SetAutoLoad(c.AutoLoad);
  setup->SetShowName(c.ShowName);

  Start();

  // Queued for all rows; where the log-on does not open, it merely notes "none".
  AnswerLogOnWithAdministrator();
  Tick();
  Flush();
  EXPECT_EQ(ModalSeen, c.Modal);
  EXPECT_EQ(StatusText(), c.Status);
  EXPECT_EQ(root->IsShowing(), c.ShowOpen);
  EXPECT_EQ(hub->GetCurrentShow() != nullptr, c.ShowOpen);
  // The two arms need a common pointer type, so one is cast and the other converts to it.
  EXPECT_EQ(host->ActiveForm(), c.ShowOpen ? static_cast<TobForm *>(root) : main);
  // In all rows a user is logged on by now, so GetCurrent() is not null. An open show is closed
  // before the fixture is taken down.
  hub->Users()->GetCurrent()->Shows()->CloseShow();
}

INSTANTIATE_TEST_SUITE_P(Setup, AutoLogOn, testing::ValuesIn(kAutoCases), [](const auto &Info) {
  // GoogleTest allows only letters, digits and underscores in these names: "automatic log-on off"
  // becomes "automatic_log_on_off".
  QString name = Info.param.Name;
  return name.replace(' ', '_').replace('-', '_').toStdString();
});

} // namespace

namespace {

// The console's own keys through its link: a log-on with a password and a new show, each entry opened by
// console Enter and answered by console keys and touches on the entry's keyboard.
TEST_F(MainWindow, ConsoleKeysAnswerTheEntriesThatConsoleEnterOpened) {
  peers::KeyboardPeer peer;
  ASSERT_TRUE(peer.IsOpen());
  SetPort(peer.SlavePath());
  program = CreateProgramForms(*host, folder.ini);
  main = program.Main;
  main->Dispatch()->InternalTimer().Stop();
  main->Dispatch()->ExternalTimer().Stop();
  core = main->Dispatch()->CoreVars();
  TMsgBoxFactory boxes;
  // The program's own show root instead of the recording one, because the last step opens a new
  // show in it.
  services.ShowRoot = program.ShowRoot;
  services.Theme = program.Theme;
  services.MessageBoxes = &boxes;
  SetUiServices(&services);
  ShowHost();
  {
    peers::KeyboardPump pump(clock, &peer, core->Keyboard());
    platform::ScopedEventPump scoped(pump);
    main->Init();
  }
  ASSERT_TRUE(core->Keyboard()->Initialized());
  TobUserList *users = core->Users();
  ASSERT_NE(users->Add(std::make_unique<TobUser>("Bob", "abc")), nullptr);
  main->show();
  auto *entry = host->FindFormAs<TEditName>("EditName");
  ASSERT_NE(entry, nullptr);

  // Sends at the far end of the link, so a key takes the whole way through the keyboard object.
  // Nothing is handled on return; the event loop of the open form picks it up.
  const auto press = [&](int Key) {
    clock.Advance(300);
    peer.SendKey(Key, ksPressedShort);
    peer.SendKey(Key, ksReleased);
  };
  // Looks keys up by caption on the page in view. A character without a key there is skipped
  // silently, so Text has to match what that page shows.
  const auto touch = [&](const QString &Text) {
    TVirtualKeyboard *kb = entry->VirtualKeyboard();
    TVirtualKeyboardPanel *panel = kb->Layouts()[kb->PageControl()->currentIndex()];
    for (QChar c : Text)
      for (TVirtualKey *key : panel->ButtonList())
        if (key->Caption() == QString(c)) {
          clock.Advance(300); // past the main window's tap filter
          Click(key);
        }
  };
  // The data of the last light command for Key the keyboard received.
  const auto lastLight = [&](int Key) {
    // A record built with dummy data supplies the first nine bytes, which depend on the command
    // and the key; the eight characters after them are the data. The last match wins, and an empty
    // result means that no such command arrived.
    const QByteArray head = peers::KeyboardPeer::Record(59, uint16_t(Key), "00000000").left(9);
    QByteArray data;
    for (const QByteArray &r : peer.Received())
      if (r.startsWith(head))
        data = r.mid(9, 8);
    return data;
  };
  QStringList seen; // what each step met, as "<modal form>|<its title or text>|<Enter and Exit lights>"
  const auto note = [&](TobForm *Modal) {
    QString text;
    // The wait for both lights is bounded at 200 rounds of up to 5 ms, about a second. After that
    // the text records whatever lights there are and the comparison at the end fails.
    const auto lit = [&] { return lastLight(kkSettingsOk) == "0000AAAA" && lastLight(kkSettingsCancel) == "0000AAAA"; };
    // The lights go out one command at a time, each once the last is acknowledged.
    for (int i = 0; Modal == entry && i < 200 && !lit(); ++i)
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    // Forms other than the entry and the box leave the text empty, hence entries such as "LogOn|".
    if (Modal == entry)
      text = entry->GetTitle() + "|" + lastLight(kkSettingsOk) + "/" + lastLight(kkSettingsCancel);
    else if (auto *box = qobject_cast<TobMsgBox *>(Modal))
      text = box->Lbl()->Caption();
    seen << Modal->objectName() + "|" + text;
  };
  // One action for each modal level as it comes up; a level that stays up gets nothing more.
  struct Step {
    // The object name of the form that has to be modal for Act to run.
    const char *Modal;
    std::function<void()> Act;
  };
  std::vector<Step> steps;
  size_t next = 0;
  TobForm *acted = nullptr;
  QTimer driver;
  driver.setInterval(1);
  QObject::connect(&driver, &QTimer::timeout, [&] {
    TobForm *modal = host->ModalForm();
    if (!modal || modal->ModalResult() != mrNone || modal == acted || next >= steps.size())
      return;
    // An unexpected form gets no action: the sequence stalls there until the watchdog closes it.
    if (modal->objectName() != steps[next].Modal)
      return;
    // Set before note() and Act(), which can run the event loop: the timer fires again in there
    // and must not serve the same form twice.
    acted = modal;
    note(modal);
    // next has already moved on when Act runs, so a timeout inside it looks at the following step.
    steps[next++].Act();
  });
  // Open blocks as long as its modal forms are up, and the driver plays the steps from inside
  // their loops.
  const auto run = [&](std::vector<Step> Steps, const std::function<void()> &Open) {
    steps = std::move(Steps);
    next = 0;
    acted = nullptr;
    seen.clear();
    driver.start();
    // A level that never takes its key would hold the test: after 5 s every level is closed.
    QElapsedTimer since;
    since.start();
    QTimer watchdog;
    watchdog.setInterval(50);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
      if (since.elapsed() < 5000)
        return;
      if (!core->Users()->GetCurrent())
        core->Users()->SetItemIndex(0); // the log-on closes only with a user
      // Each round closes the form in front; a level below it has its turn 50 ms later.
      if (TobForm *modal = host->ModalForm())
        modal->CloseModal(mrCancel);
    });
    watchdog.start();
    Open();
    // Covers an Open that returns while steps are still outstanding; the same 5 s end this loop.
    while (next < steps.size() && since.elapsed() < 5000)
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    driver.stop();
  };
  // Leaving a level for another before coming back to it: the next action may be on the same form.
  const auto again = [&] { acted = nullptr; };

  run({{"LogOn",
        [&] {
          TLogOn *logOn = LogOn();
          for (int i = 0; i < logOn->LstUsers()->Count(); ++i)
            if (logOn->LstUsers()->GetItem(i) == "Bob") {
              clock.Advance(300);
              Click(logOn->LstUsers()->GetItemComponent(i));
            }
          press(kkSettingsOk);
        }},
       {"EditName",
        [&] {
          touch("abd");
          press(kkSettingsOk);
        }},
       {"obMsgBox",
        [&] {
          again();
          press(kkSettingsOk);
        }},
       {"EditName",
        [&] {
          // Typing "abc" alone is enough: the rejected "abd" does not have to be deleted first.
          touch("abc");
          press(kkSettingsOk);
        }}},
      [&] {
        // The first ticks after the start open the log-on.
        for (int i = 0; i < 20 && !host->ModalForm() && next == 0; ++i)
          Tick();
      });
  const QString lit = "|0000AAAA/0000AAAA";
  EXPECT_EQ(seen.join('\n').toStdString(), QStringList({"LogOn|", "EditName|Please enter password :" + lit,
                                                       "obMsgBox|Wrong password !", "EditName|Please enter password :" + lit})
                                              .join('\n')
                                              .toStdString());
  EXPECT_EQ(StatusText(), "User : Bob");
  ASSERT_NE(core->GetCurrentUser(), nullptr);
  EXPECT_EQ(core->GetCurrentUser()->Name(), "Bob");

  QString rootSeen;
  run({{"ShowMainMenu", [&] { press(kkSettingsOk); }},
       {"EditName",
        [&] {
          // The entry is still up when acted is cleared, but it is not served again, because the
          // next step names ShowMainMenu.
          again();
          press(kkSettingsCancel);
        }},
       {"ShowMainMenu", [&] { press(kkSettingsOk); }},
       {"EditName", [&] { press(kkSettingsOk); }},
       {"ShowRoot",
        [&] {
          // Read while the root is up; the name is compared after all levels have closed.
          const TobShow *show = core->GetCurrentShow();
          rootSeen = show ? show->Name() : "no show";
          // Both levels have to end, the root and the menu beneath it, or the click that opened
          // the menu would not return.
          host->ModalForm()->CloseModal(mrCancel);
          host->FindForm("ShowMainMenu")->CloseModal(mrCancel);
        }}},
      [&] {
        clock.Advance(1000);
        Click(main->Menu()->Btn1());
      });
  EXPECT_EQ(seen.join('\n').toStdString(), QStringList({"ShowMainMenu|", "EditName|Show name:" + lit, "ShowMainMenu|",
                                                       "EditName|Show name:" + lit, "ShowRoot|"})
                                              .join('\n')
                                              .toStdString());
  // No text was typed in the second entry, so this is the name it offered by itself.
  EXPECT_EQ(rootSeen, "Show");
  if (TobUser *bob = core->GetCurrentUser())
    bob->Shows()->CloseShow();
}

} // namespace
