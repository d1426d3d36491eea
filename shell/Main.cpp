/*
 * Carries the home screen and filters input for the whole program. TMain installs itself on the
 * application, so left-button taps pass AppMessage before a widget gets them, while console input
 * arrives as posted TConsoleMessage events that ConsoleMessage routes to the show root. While the
 * demonstration robot runs, both ways swallow the input, except for two keys that stop or pause
 * it. The internal timer tick starts the log-on and closes the program at TimeToClose; the
 * external one refreshes the clock. Init must run after construction, as the state of the menu
 * buttons depends on the dispatcher's start-up.
 */
#include "shell/Main.h"

#include <QApplication>
#include <QMouseEvent>

#include "core/Bot.h"
#include "core/CoreVars.h"
#include "core/Dispatch.h"
#include "core/User.h"
#include "links/KeyboardDriverHard.h"
#include "platform/Clock.h"
#include "shell/Artwork.h"
#include "shell/FrmMenu.h"
#include "shell/ScreenHost.h"
#include "shell/Status.h"
#include "shell/Theme.h"

namespace {
TMain *gMain = nullptr;

bool PressedShortOrLong(int32_t State) { return State == ksPressedShort || State == ksPressedLong; }
} // namespace

TMain::TMain(TScreenHost *Host, const QString &IniFileName) : TobForm(QStringLiteral("Main"), Host) {
  setGeometry(0, 0, 800, 480);
  fDispatch = std::make_unique<TobDispatch>(IniFileName, this->Host() ? this->Host()->Forms() : TFormRegistry::Program());
  if (this->Host())
    this->Host()->OnActiveFormChange = [this] {
      if (this->Host())
        this->Host()->OnActivePageChange(fDispatch.get());
    };
  fMenu = new TobFrmMenu(Background());
  fMenu->move(0, 0);
  fMenu->Btn0()->SetCaption(QStringLiteral("Users"));
  fMenu->Btn1()->SetCaption(QStringLiteral("Shows"));
  fMenu->Btn2()->SetCaption(QStringLiteral("System"));
  fMenu->Btn0()->OnClickAddon = [this](QObject *) { MenuBtn0Click(); };
  fMenu->Btn1()->OnClickAddon = [this](QObject *) { MenuBtn1Click(); };
  fMenu->Btn2()->OnClickAddon = [this](QObject *) { MenuBtn2Click(); };
  fMenu->dtConnectStatus()->hide();
  fMenu->dtTakeStatus()->hide();
  fStatus = new TStatus(Background());
  fStatus->setGeometry(0, 450, 800, 30);
  gMain = this;
  // Installed last, when the menu, the status line and the dispatcher exist for the events that
  // now come in.
  qApp->installEventFilter(this);
}

TMain::~TMain() {
  // The filter goes first, so that no event reaches a window that is being taken down.
  qApp->removeEventFilter(this);
  if (gMain == this)
    gMain = nullptr;
  // The callback uses this and fDispatch, so it must be gone before the dispatcher is.
  if (Host())
    Host()->OnActiveFormChange = nullptr;
  // Destroyed here while the rest of the form still stands; left to the member destructors, it
  // would go only after this body.
  fDispatch.reset();
}

TMain *TMain::Instance() { return gMain; }

void PostConsoleMessage(int Message, int32_t WParam, int32_t LParam) {
  QObject *receiver = TMain::Instance();
  if (!receiver)
    receiver = QCoreApplication::instance();
  // postEvent takes ownership of the event and returns at once; the message is handled later by
  // the receiver's event loop. Without an application the message is dropped.
  if (receiver)
    QCoreApplication::postEvent(receiver, new TConsoleMessage(Message, WParam, LParam));
}

void TMain::Init() {
  fDispatch->Init();
  // Read after the dispatcher's Init, which has to run before the link can be judged.
  const bool linked = CoreVars() && CoreVars()->Keyboard()->Initialized();
  fMenu->Btn0()->setEnabled(linked);
  fMenu->Btn1()->setEnabled(linked);
  fMenu->Btn0()->forceEnabled = linked;
  fMenu->Btn1()->forceEnabled = linked;
}

// --- the message filter

bool TMain::eventFilter(QObject *Watched, QEvent *Event) { return AppMessage(Watched, Event); }

bool TMain::RobotRuns() const {
  const TobBot *bot = CoreVars() ? CoreVars()->Bot() : nullptr;
  return bot && bot->Activated() && bot->Mode() == bmDemo;
}

bool TMain::DropTap(uint64_t &LastAccepted) {
  const uint64_t now = platform::TickCount();
  // Noted before the tests, so a tap that is dropped still counts as a sign of the operator.
  CoreVars()->SetLastUserEvent(now);
  if (RobotRuns())
    return true;
  // A dropped tap does not move LastAccepted, so quick tapping cannot block input for good. After
  // a tap accepted at 1000, those at 1150 and 1200 are dropped and one at 1201 passes.
  if (now - LastAccepted <= TapDebounce)
    return true;
  LastAccepted = now;
  return false;
}

bool TMain::AppMessage(QObject *Watched, QEvent *Event) {
  const QEvent::Type type = Event->type();
  if (!CoreVars())
    return false;
  if (TConsoleMessage::IsConsoleMessage(type)) {
    // The number alone is no proof, as another event class could use the same type; the cast makes
    // sure before the fields are read.
    if (const auto *message = dynamic_cast<const TConsoleMessage *>(Event))
      return ConsoleMessage(*message);
    return false;
  }
  // A tap reaches the window first and then each widget it is handed on to: it counts once, at the window.
  if (!Watched->isWindowType())
    return false;
  switch (type) {
  case QEvent::MouseButtonPress:
  case QEvent::MouseButtonRelease:
  case QEvent::MouseButtonDblClick: {
    const auto *mouse = static_cast<const QMouseEvent *>(Event);
    if (mouse->button() != Qt::LeftButton)
      return false;
    // It shares the fate of its press. Timed on its own, it would fall within the debounce of the
    // press just accepted.
    if (type == QEvent::MouseButtonDblClick)
      return fLastPressDropped;
    // Releases have their own time stamp: measured against the press, the release of a quick tap
    // would be dropped and the button would stay down.
    if (type == QEvent::MouseButtonRelease)
      return DropTap(fLastButtonUpEvent);
    // Every press, dropped or not, tells of the operator's presence.
    const QPoint at = mouse->position().toPoint();
    PostConsoleMessage(cmMouse, at.x(), at.y());
    fLastPressDropped = DropTap(fLastButtonDownEvent);
    return fLastPressDropped;
  }
  default:
    return false;
  }
}

bool TMain::ConsoleMessage(const TConsoleMessage &Message) {
  TobCoreVars *hub = CoreVars();
  // Handled before the show root and the robot are looked at: a press counts as presence in every
  // state.
  if (Message.Message() == cmMouse) {
    hub->SetLastUserEvent(platform::TickCount());
    return true;
  }
  IShowRoot *root = UiShowRoot();
  const auto *rootForm = dynamic_cast<const TobForm *>(root);
  // A root form that is still in the middle of being shown counts as not ready. A root that is no
  // TobForm is judged by IsShowing alone.
  const bool beingShown = rootForm && rootForm->Showing();
  const bool ready = root && root->IsShowing() && !beingShown;
  if (Message.Message() == cmKeyboard) {
    if (!RobotRuns()) {
      if (ready)
        root->MessageKeyboardEvent(Message.WParam, Message.LParam);
      return true;
    }
    // From here on the robot has the console, and input is ignored while the show root is being
    // shown or has its timer processing disabled.
    if (beingShown || (root && root->GetDisableProcessingTimer()))
      return true;
    if (!PressedShortOrLong(Message.LParam))
      return true;
    // Not null here, because RobotRuns has just found an active robot.
    TobBot *bot = hub->Bot();
    if (Message.WParam == kkSettingsCancel)
      bot->SetActivated(false);
    else if (Message.WParam == kkTransitionTake)
      bot->SetPaused(!bot->Paused());
    return true;
  }
  // The T-bar, joystick and coder have no say over the robot; what they send meanwhile is dropped,
  // not kept for later.
  if (RobotRuns() || !ready)
    return true;
  switch (Message.Message()) {
  case cmTBar:
    root->MessageTBarEvent(Message.LParam);
    break;
  case cmJoyPos:
    root->MessageJoyPosEvent(Message.WParam, Message.LParam);
    break;
  case cmJoyBtn:
    root->MessageJoyBtnEvent(Message.LParam);
    break;
  case cmCoder:
    root->MessageCoderEvent(Message.WParam, Message.LParam);
    break;
  default:
    break;
  }
  return true;
}

void TMain::OnKeyboardEvent(void *Sender, const TKeyboardEvent &Event) {
  if (Event.EventType == evKey && Host() && Host()->ActiveForm() == this) {
    const auto &key = static_cast<const TKeyboardEventKey &>(Event);
    // Posted, not handled here, so that a key pressed on the home screen takes the same way
    // through the robot test to the show root.
    PostConsoleMessage(cmKeyboard, key.KeyNumber, int32_t(key.KeyState));
  }
  TobForm::OnKeyboardEvent(Sender, Event);
}

// --- timers

void TMain::OnInternalTimerUpdate(void *Sender, uint32_t Interval) {
  TobForm::OnInternalTimerUpdate(Sender, Interval);
  fStatus->OnTimerUpdate();
  // Tested on every tick, so a user list left without a current user is noticed without a signal.
  if (CoreVars() && Host() && Host()->ActiveForm() == this && !CoreVars()->GetCurrentUser())
    LogOnAtTick();
  if (TimeToClose && platform::TickCount() > *TimeToClose) {
    // Cleared first, so that a tick arriving during the closing does not start it again.
    TimeToClose.reset();
    if (Host()) {
      // Open dialogs are ended before the host window closes.
      Host()->EndModalLevels();
      Host()->close();
    }
  }
}

void TMain::OnExternalTimerUpdate(void *Sender, uint32_t Interval) {
  TobForm::OnExternalTimerUpdate(Sender, Interval);
  fMenu->UpdateClock();
}

void TMain::LogOnAtTick() {
  TobCoreVars *hub = CoreVars();
  const TobSetup *setup = hub->Setup();
  TobUserList *users = hub->Users();
  const bool linked = hub->Keyboard() && hub->Keyboard()->Initialized();
  const int index = users->IndexOf(setup->UserName());
  const TobUser *user = users->GetItem(index);
  // Automatic log-on needs the keyboard link, the setting, a known user and no password on that
  // user. A saved name that is no longer in the list gives a null user and opens the dialog like
  // the other cases.
  if (!linked || !setup->AutoLogin() || !user || user->HasPassword()) {
    MenuBtn0Click();
    return;
  }
  users->SetItemIndex(index);
  ShowUserName();
  if (!setup->AutoLoad())
    return;
  TobShowList *shows = user->Shows();
  const int show = shows->IndexOf(setup->ShowName());
  if (show < 0)
    return;
  shows->OpenShow(show);
  // Whether the show opened is read from the hub; without a current show the home screen stays in
  // front.
  if (hub->GetCurrentShow())
    if (QWidget *root = ShowRootForm())
      root->show();
}

// --- the menu

void TMain::ShowUserName() {
  if (const TobUser *user = CoreVars() ? CoreVars()->GetCurrentUser() : nullptr)
    fStatus->AddMessage(QStringLiteral("User : %1").arg(user->Name()), sdtNormal);
}

void TMain::OpenModal(const QString &Name, TobButton *Button) {
  if (TobForm *form = Host() ? Host()->FindDialog(Name) : nullptr)
    form->ShowModal();
  // Also reached when no dialog was found, so the menu button does not stay down.
  Button->SetPressed(false);
}

void TMain::MenuBtn0Click() {
  OpenModal(QStringLiteral("LogOn"), fMenu->Btn0());
  // Runs after a cancelled dialog too and then repeats the name of the unchanged user.
  ShowUserName();
}

void TMain::MenuBtn1Click() { OpenModal(QStringLiteral("ShowMainMenu"), fMenu->Btn1()); }

void TMain::MenuBtn2Click() { OpenModal(QStringLiteral("SystemConfig"), fMenu->Btn2()); }

QWidget *TMain::ShowRootForm() const {
  // A cross-cast from the show root interface to its widget. It gives null when no root is set,
  // and the form is then looked up by name.
  if (auto *root = dynamic_cast<QWidget *>(UiShowRoot()))
    return root;
  return Host() ? Host()->FindForm(QStringLiteral("ShowRoot")) : nullptr;
}

void TMain::OnInputDeviceChange(bool Arrival) {
  const TobCoreVars *hub = CoreVars();
  // False only for a removal, on the on-board console or without a hub; a removal elsewhere still
  // gives True.
  TCursorCounter::ShowCursor(Arrival || (hub && !hub->OnBoard()));
}

void TMain::SetFillObject(const TFillObject &Fill) {
  // The theme's fill goes on first, so it stays if the picture fails to load. The copy keeps the
  // theme's colour and changes the bitmap alone.
  TobForm::SetFillObject(Fill);
  TFillObject home = Fill;
  home.Bitmap = LoadBitmapResource(QStringLiteral("Home_Background"));
  if (!home.Bitmap.isNull())
    ApplyFill(Background(), home);
}
