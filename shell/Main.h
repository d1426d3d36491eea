// The home screen of the console: it creates the dispatcher (and with it the hub), carries the menu bar
// and the status line, runs the dispatcher's start-up, logs a user on (by the setup or through the
// log-on dialog), opens the automatic show, and owns the program's message filter: the debounce of
// taps, the demonstration robot's hold on input, and the console messages routed back to the show root.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include <QEvent>

#include "shell/Form.h"

class TobDispatch;
class TobFrmMenu;
class TStatus;
class TFormRegistry;

// The console's window messages, posted to the main window and routed by its message filter.
enum TConsoleMessageNumber : int {
  cmKeyboard = 2025,  // key number, key state
  cmTBar = 2026,      // 0, T-bar position
  cmJoyPos = 2028,    // axis, deflection
  cmJoyBtn = 2029,    // 0, button state
  cmCoder = 2030,     // coder number, signed steps
  cmMouse = 2031,     // x, y of a press
};

class TConsoleMessage : public QEvent {
public:
  TConsoleMessage(int Message, int32_t WParam, int32_t LParam)
      : QEvent(QEvent::Type(Message)), WParam(WParam), LParam(LParam) {}
  int Message() const { return int(type()); }
  static bool IsConsoleMessage(QEvent::Type Type) { return int(Type) >= cmKeyboard && int(Type) <= cmMouse; }

  const int32_t WParam;
  const int32_t LParam;
};

class TMain : public TobForm {
  Q_OBJECT
public:
  // Presses and releases closer than this to the last accepted one are dropped.
  static constexpr uint64_t TapDebounce = 200; // ms

  // The dispatcher reads IniFileName (empty: the INI beside the program).
  explicit TMain(TScreenHost *Host = nullptr, const QString &IniFileName = QString());
  ~TMain() override;

  // The main window of the running program; null while there is none.
  static TMain *Instance();

  TobDispatch *Dispatch() const { return fDispatch.get(); }
  TobFrmMenu *Menu() const { return fMenu; }
  TStatus *Status() const { return fStatus; }

  // The tick count after which the program closes; none while nobody asked.
  std::optional<uint64_t> TimeToClose;

  // The dispatcher's start-up, then "Users" and "Shows" enabled only with the keyboard link up.
  void Init();

  // "Users": the log-on dialog, then the user's name in the status line.
  void MenuBtn0Click();
  // "Shows": the show menu.
  void MenuBtn1Click();
  // "System": the system settings.
  void MenuBtn2Click();
  // A pointing device arrived (True) or went: one cursor step; on the on-board console a removal hides
  // it again.
  void OnInputDeviceChange(bool Arrival);

  // The message filter: True drops the event. Without a hub everything passes.
  bool AppMessage(QObject *Watched, QEvent *Event);

  void OnKeyboardEvent(void *Sender, const TKeyboardEvent &Event) override;
  void OnInternalTimerUpdate(void *Sender, uint32_t Interval) override;
  void OnExternalTimerUpdate(void *Sender, uint32_t Interval) override;
  // The home picture in place of the theme's fill; one that does not load leaves the fill.
  void SetFillObject(const TFillObject &Fill) override;

protected:
  bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
  bool RobotRuns() const;
  // A tap (press or release) at Now against the last accepted one of its kind.
  bool DropTap(uint64_t &LastAccepted);
  bool ConsoleMessage(const TConsoleMessage &Message);
  // Nobody is logged on while the home screen is in front: the setup's user and show, or the log-on.
  void LogOnAtTick();
  void ShowUserName();
  // The form of that name modally, then the menu button released. A slot still holding its empty
  // placeholder opens nothing: it could not be closed.
  void OpenModal(const QString &Name, TobButton *Button);
  QWidget *ShowRootForm() const;

  std::unique_ptr<TobDispatch> fDispatch;
  TobFrmMenu *fMenu;
  TStatus *fStatus;
  uint64_t fLastButtonDownEvent = 0;
  uint64_t fLastButtonUpEvent = 0;
  // A double click follows its press: dropped with it.
  bool fLastPressDropped = false;
};

// Posts a console message to the main window (to the application while there is none).
void PostConsoleMessage(int Message, int32_t WParam, int32_t LParam);
