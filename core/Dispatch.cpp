/*
 * Moves events and ticks from the hub to the forms. A console event is copied and queued, then
 * delivered from the message loop by its own posted call, so the link's callback returns before a
 * form acts; display events go to the forms directly. Two timers tick the forms, and the internal
 * one also steps the idle dump of the logs, the screen saver and the keyboard link. The
 * constructor creates the hub and starts the timers; Init must come once the forms are registered,
 * since it hands the hub to those it finds.
 */
#include "core/Dispatch.h"

#include <algorithm>

#include <QObject>

#include "core/CoreVars.h"
#include "core/Server.h"
#include "links/KeyboardDriverHard.h"
#include "links/LogCommander.h"
#include "links/UiServices.h"
#include "platform/Clock.h"

namespace {

const QString kDispatchUnit = QStringLiteral("Dispatch");
const QString kArrow = QStringLiteral(" -> ");
constexpr uint8_t kLightChaser = 1;
constexpr uint64_t kMinute = 60000;

// The record of a console event; empty for a coder, which is not logged.
QString EventRecord(const TKeyboardEvent &Event) {
  switch (Event.EventType) {
  case evJoystickPos: {
    const auto &e = static_cast<const TKeyboardEventJoystickPos &>(Event);
    return JoystickAxisName(e.AxisNumber) + kArrow + QString::number(e.Delta);
  }
  case evJoystickBtn:
    return QStringLiteral("JBtn") + kArrow +
           JoystickButtonStateName(static_cast<const TKeyboardEventJoystickBtn &>(Event).State);
  case evKey: {
    const auto &e = static_cast<const TKeyboardEventKey &>(Event);
    return KeyboardKeyName(e.KeyNumber) + kArrow + KeyStateName(e.KeyState);
  }
  case evTBar:
    return QStringLiteral("TBar") + kArrow + QString::number(static_cast<const TKeyboardEventTBar &>(Event).Position);
  case evCoder:
    break;
  }
  return QString();
}

// Copied as its concrete type, since a copy through the base would lose the derived fields.
// EventType must match the object's real type; an unknown one gives null and the event goes no
// further.
std::unique_ptr<TKeyboardEvent> CopyEvent(const TKeyboardEvent &Event) {
  switch (Event.EventType) {
  case evCoder:
    return std::make_unique<TKeyboardEventCoder>(static_cast<const TKeyboardEventCoder &>(Event));
  case evJoystickPos:
    return std::make_unique<TKeyboardEventJoystickPos>(static_cast<const TKeyboardEventJoystickPos &>(Event));
  case evJoystickBtn:
    return std::make_unique<TKeyboardEventJoystickBtn>(static_cast<const TKeyboardEventJoystickBtn &>(Event));
  case evKey:
    return std::make_unique<TKeyboardEventKey>(static_cast<const TKeyboardEventKey &>(Event));
  case evTBar:
    return std::make_unique<TKeyboardEventTBar>(static_cast<const TKeyboardEventTBar &>(Event));
  }
  return nullptr;
}

} // namespace

// --- TFormRegistry

TFormRegistry &TFormRegistry::Program() {
  static TFormRegistry forms;
  return forms;
}

void TFormRegistry::Add(IForm *Form) {
  // A form added twice would get each event twice.
  if (Form && std::find(fForms.begin(), fForms.end(), Form) == fForms.end())
    fForms.push_back(Form);
}

void TFormRegistry::Remove(IForm *Form) { fForms.erase(std::remove(fForms.begin(), fForms.end(), Form), fForms.end()); }

IForm *TFormRegistry::Item(int Index) const {
  return Index >= 0 && Index < Count() ? fForms[size_t(Index)] : nullptr;
}

// --- TobDispatch

TobDispatch::TobDispatch(const QString &IniFileName, TFormRegistry &Forms)
    : fForms(Forms), fPoster(std::make_unique<QObject>()) {
  fCoreVars = std::make_unique<TobCoreVars>(IniFileName);
  SetProgramCoreVars(fCoreVars.get());
  fCoreVars->OnMultipleDisplayEvent = [this](TobCoreVars *Sender) { OnReceiveDisplayEvent(Sender); };
  TKeyboardDriverHard *keyboard = fCoreVars->Keyboard();
  keyboard->OnKeyboardEvent = [this](TKeyboardDriver *Sender, const TKeyboardEvent &Event) {
    OnReceiveKeyboardEvent(Sender, Event);
  };
  keyboard->Connect();
  fLogger = fCoreVars->LogCommander()->CreateLogUnit(kDispatchUnit, false);
  // The forms' controls share this cell and not the dispatcher, so they may outlive it: the
  // destructor nulls the log unit in it and their later records go nowhere.
  fControlLog = std::make_shared<TLogUnit *>(fLogger);
  fLastIdleDump = platform::TickCount();
  fInternalTimer = std::make_unique<platform::Timer>(int(InternalInterval));
  fInternalTimer->OnTimer = [this] { OnInternalTimerUpdate(fInternalTimer.get()); };
  fInternalTimer->SetEnabled(true);
  fExternalTimer = std::make_unique<platform::Timer>(int(ExternalInterval));
  fExternalTimer->OnTimer = [this] { OnExternalTimerUpdate(fExternalTimer.get()); };
  fExternalTimer->SetEnabled(true);
}

TobDispatch::~TobDispatch() {
  // Goes first: destroying the QObject drops the calls still posted to it, which would use this
  // object.
  fPoster.reset();
  fKeyboardEvents.clear();
  *fControlLog = nullptr;
  fCoreVars->LogCommander()->DeleteLogUnit(fLogger);
  fLogger = nullptr;
  fInternalTimer.reset();
  fExternalTimer.reset();
  if (TKeyboardDriverHard *keyboard = fCoreVars->Keyboard())
    keyboard->OnKeyboardEvent = nullptr;
  if (GetCoreVars() == fCoreVars.get())
    SetProgramCoreVars(nullptr);
  // Forms outlive the hub at the program's end: none may reach it once it is gone.
  ForEachForm([](IForm &Form) { Form.SetCoreVars(nullptr); });
  // Last, since the steps above still use its log manager and keyboard link.
  fCoreVars.reset();
}

template <typename F> void TobDispatch::ForEachForm(F &&Call) {
  // Count is read anew at each step and Item gives null out of range, so the index cannot run past
  // the end when a handler removes a form.
  for (int i = 0; i < fForms.Count(); ++i)
    if (IForm *form = fForms.Item(i))
      Call(*form);
}

void TobDispatch::OnReceiveKeyboardEvent(void *Sender, const TKeyboardEvent &Event) {
  fCoreVars->SetLastUserEvent(platform::TickCount());
  const QString record = EventRecord(Event);
  if (!record.isEmpty())
    fLogger->AddToLog(QStringLiteral("OnReceiveKeyboardEvent"), record);
  std::unique_ptr<TKeyboardEvent> copy = CopyEvent(Event);
  if (!copy)
    return;
  fKeyboardEvents.push_back({Sender, std::move(copy)});
  QMetaObject::invokeMethod(fPoster.get(), [this] { DeliverKeyboardEvent(); }, Qt::QueuedConnection);
}

// Runs on its own for each event, so an event that comes while a form's handler waits in a modal form
// reaches that modal form, still after every event that came before it.
void TobDispatch::DeliverKeyboardEvent() {
  if (fKeyboardEvents.empty())
    return;
  // Taken off the queue before the forms see it: a modal form's loop may run this method again,
  // and that call must find the next event. The local keeps this one alive until the last form is
  // done.
  TQueuedEvent next = std::move(fKeyboardEvents.front());
  fKeyboardEvents.pop_front();
  // Set after a long wait: what came during it and has not reached the forms yet is dropped too, as the
  // link drops what comes until its next tick.
  if (TKeyboardDriverHard *keyboard = fCoreVars->Keyboard(); keyboard && keyboard->flushEventRequest())
    return;
  ForEachForm([&](IForm &Form) { Form.OnKeyboardEvent(next.Sender, *next.Event); });
}

void TobDispatch::OnReceiveDisplayEvent(void *Sender) {
  ForEachForm([&](IForm &Form) { Form.OnDisplayEvent(Sender); });
}

void TobDispatch::OnInternalTimerUpdate(void *Sender) {
  const uint64_t now = platform::TickCount();
  // Counts from the later of the log unit's last task and the last idle dump, so a quiet spell
  // dumps once per IdleDumpTime and not at every tick.
  if (now - std::max(fLogger->GetlastTaskTick(), fLastIdleDump) > IdleDumpTime) {
    fLastIdleDump = now;
    fCoreVars->LogCommander()->DumpAllUnit(QStringLiteral("User AFK"));
  }
  const uint64_t lastUser = fCoreVars->LastUserEvent();
  // The subtraction is unsigned: without the test, a last event stamped after now would give a
  // huge idle time and start the saver.
  const uint64_t idle = now > lastUser ? now - lastUser : 0;
  // A delay of 5 gives 300,000 ms. The second test holds the saver on for ScreenSaverTestTime
  // after a test request, whatever the activity.
  const bool saver = idle > uint64_t(fCoreVars->Setup()->ScreenSaverDelay()) * kMinute ||
                     now < fCoreVars->LastScreenSaverTestEvent() + ScreenSaverTestTime;
  fCoreVars->SetScreenSaver(saver);
  fCoreVars->Keyboard()->OnTimerUpdate();
  ForEachForm([&](IForm &Form) { Form.OnInternalTimerUpdate(Sender, InternalInterval); });
}

void TobDispatch::OnExternalTimerUpdate(void *Sender) {
  ForEachForm([&](IForm &Form) { Form.OnExternalTimerUpdate(Sender, ExternalInterval); });
}

void TobDispatch::InitForms() {
  const std::shared_ptr<TLogUnit *> log = fControlLog;
  const ILoggedControl::TAddToLogEvent sink = [log](const QString &Name, const QString &Value) {
    if (*log)
      (*log)->AddToLog(Name, Value);
  };
  ForEachForm([&](IForm &Form) {
    if (fLogger)
      Form.BindLoggedControls(sink);
    Form.SetCoreVars(fCoreVars.get());
  });
}

void TobDispatch::Init() {
  TKeyboardDriverHard *keyboard = fCoreVars->Keyboard();
  TobSetup *setup = fCoreVars->Setup();
  // A failed link is told in a box and the start goes on.
  if (!keyboard->Init())
    if (std::unique_ptr<IMessageBox> box = CreateUiMessageBox())
      box->ShowDialog(QStringLiteral("Fatal Error: No keyboard communication"), amtError, {amcOk});
  if (fCoreVars->OnBoard())
    keyboard->StartChenillard(kLightChaser);
  InitForms();
  // After InitForms, because it can raise a display event that goes to the forms, and they have
  // the hub by then. Where it waits, the message loop runs and both timers already tick.
  fCoreVars->ConfigureMultipleDisplay(setup->DisplayMode(), setup->DisplayResolution());
  if (const TUiServices *ui = GetUiServices(); ui && ui->Theme)
    ui->Theme->ApplyToAll();
  // Factory values never go to the network: they would move the console off the one it is on.
  if (setup->NetworkGiven())
    fCoreVars->SetLocalIPConfig(setup->IPAddress(), setup->SubNetMask(), setup->GatewayAddress());
  // After the network setup, which stops an active server around a change and then restores it;
  // activated earlier, the server could be stopped again at once.
  fCoreVars->Server()->ServerCom().SetActive(true);
  keyboard->SetJoystickNeutralPosition(0, setup->JoystickNeutralPosition());
  keyboard->SetColorIntensity(ccALL, uint8_t(setup->LightIntensity()), true);
  keyboard->SetScreenBacklight(true, true);
  keyboard->SetAllLights(TKeyLight{}, 0, false);
  fCoreVars->SetRefreshClock(true);
}
