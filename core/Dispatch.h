// The engine of the main loop: it creates the hub, owns the program's two timers (25 and 75 ms), hands
// every console keyboard event, display event and timer tick to every form, runs the idle dump of the
// logs and the screen saver from its 25 ms tick, and runs the start-up sequence (Init).
#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include <QString>

#include "platform/Timer.h"

class IForm;
class QObject;
class TKeyboardEvent;
class TLogUnit;
class TobCoreVars;

// The program's forms in creation order. The dispatcher walks it by index and re-reads the count at each
// step, so a form added or removed during an event (the message box made on demand) is met or left out
// from then on.
class TFormRegistry {
public:
  TFormRegistry() = default;
  TFormRegistry(const TFormRegistry &) = delete;
  TFormRegistry &operator=(const TFormRegistry &) = delete;

  // The program's forms; each registers on creation and leaves when freed.
  static TFormRegistry &Program();

  // Appended; nothing for null or a form already there.
  void Add(IForm *Form);
  void Remove(IForm *Form);
  int Count() const { return int(fForms.size()); }
  // Null out of range.
  IForm *Item(int Index) const;

private:
  std::vector<IForm *> fForms;
};

class TobDispatch {
public:
  static constexpr uint32_t InternalInterval = 25; // ms
  static constexpr uint32_t ExternalInterval = 75; // ms
  // Silence of the "Dispatch" log after which every log unit is dumped.
  static constexpr uint64_t IdleDumpTime = 30000; // ms
  // How long the keyboard settings page's screen-saver test lasts.
  static constexpr uint64_t ScreenSaverTestTime = 2000; // ms

  // Creates the hub (IniFileName as TobCoreVars takes it) and makes it the program's, binds the keyboard
  // link's events and opens its port, creates the "Dispatch" log unit and starts both timers.
  explicit TobDispatch(const QString &IniFileName = QString(), TFormRegistry &Forms = TFormRegistry::Program());
  // Hands the log unit back, stops the timers, then frees the hub.
  ~TobDispatch();
  TobDispatch(const TobDispatch &) = delete;
  TobDispatch &operator=(const TobDispatch &) = delete;

  TobCoreVars *CoreVars() const { return fCoreVars.get(); }
  TLogUnit *Logger() const { return fLogger; }
  platform::Timer &InternalTimer() { return *fInternalTimer; }
  platform::Timer &ExternalTimer() { return *fExternalTimer; }

  // The start-up sequence: keyboard handshake (on failure "Fatal Error: No keyboard communication" and
  // on), light chaser on the console, InitForms, displays, theme, network, server, joystick centre,
  // lights and backlight, and the clock's refresh.
  void Init();
  // Binds every form's logged controls to the "Dispatch" log and gives every form the hub.
  void InitForms();

  // Logs the event and queues a copy for the forms, handed on from the event loop: the keyboard link
  // delivers from inside its port's read, and a form's handler that opens a modal form would hold that
  // read (and with it every later key and acknowledgement) until it closed.
  void OnReceiveKeyboardEvent(void *Sender, const TKeyboardEvent &Event);
  void OnReceiveDisplayEvent(void *Sender);
  void OnInternalTimerUpdate(void *Sender);
  void OnExternalTimerUpdate(void *Sender);

private:
  template <typename F> void ForEachForm(F &&Call);
  // Hands the oldest queued console event to every form.
  void DeliverKeyboardEvent();

  struct TQueuedEvent {
    void *Sender;
    std::unique_ptr<TKeyboardEvent> Event;
  };

  TFormRegistry &fForms;
  std::unique_ptr<TobCoreVars> fCoreVars;
  std::unique_ptr<platform::Timer> fInternalTimer;
  std::unique_ptr<platform::Timer> fExternalTimer;
  TLogUnit *fLogger = nullptr;
  // What the controls' log hooks write to; emptied when the dispatcher goes, as the forms may outlive it.
  std::shared_ptr<TLogUnit *> fControlLog;
  // The last idle dump: an inactive "Dispatch" unit never renews its own activity time.
  uint64_t fLastIdleDump = 0;
  // Console events not yet handed on, oldest first; each has one posted call on fPoster, which goes
  // with the dispatcher and takes its pending calls along.
  std::deque<TQueuedEvent> fKeyboardEvents;
  std::unique_ptr<QObject> fPoster;
};
