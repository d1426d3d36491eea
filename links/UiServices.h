// What the show model and the application core ask of the user interface: the forms' event operations,
// the theme, the message box, the status line, the show root screen, the dialogs' refresh events and
// the log hooks of the own controls. The shell, the controls and the dialogs implement these; nothing
// below them includes a user-interface header.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>

#include <QString>

#include "links/DeviceVariable.h" // TIndexList

class TKeyboardEvent; // links/KeyboardDriver.h
class TobCoreVars;    // the hub of the application core
class TobScreen;      // the show model's screen

// The seven own controls whose user actions are logged (combo box, list box, page control, tuner coder,
// button, radio group, check box).
class ILoggedControl {
public:
  using TAddToLogEvent = std::function<void(const QString &Name, const QString &Value)>;

  virtual ~ILoggedControl() = default;
  // The control's container path ("\Form\Frame\Control"), written into its log records' values.
  virtual void SetContainersHierarchy(const QString &Path) = 0;
  // The sink of the control's log records; while it is empty the control logs nothing.
  virtual void SetOnAddToLog(TAddToLogEvent Event) = 0;
  // While set, the control's records carry "*" as their value (tag and path kept): typed secrets.
  virtual void SetLogMasked(bool Masked) = 0;
  virtual bool LogMasked() const = 0;
};

// A form as the dispatcher sees it. Sender is whatever raised the event (the keyboard driver, the hub,
// a timer); the keyboard event is valid only during the call.
class IForm {
public:
  virtual ~IForm() = default;

  // The four event operations, in this order on every form.
  virtual void OnKeyboardEvent(void *Sender, const TKeyboardEvent &Event) = 0;
  virtual void OnDisplayEvent(void *Sender) = 0;
  virtual void OnInternalTimerUpdate(void *Sender, uint32_t Interval) = 0;
  virtual void OnExternalTimerUpdate(void *Sender, uint32_t Interval) = 0;

  // Hands the hub to the form and its frames.
  virtual void SetCoreVars(TobCoreVars *Hub) = 0;
  // While True on the show root form, its periodic processing and display refresh do nothing.
  virtual bool GetDisableProcessingTimer() const = 0;
  virtual void SetDisableProcessingTimer(bool Value) = 0;
  // Gives every logged control the form owns, at any depth, its container path and Sink (done once at
  // start-up). A form without logged controls does nothing.
  virtual void BindLoggedControls(const ILoggedControl::TAddToLogEvent &Sink) {}
};

// The shared look of the application.
class ITheme {
public:
  virtual ~ITheme() = default;
  // Applies the look to every form, advancing the splash screen's progress bar per form.
  virtual void ApplyToAll() = 0;
};

enum TobMsgType { amtInformation, amtQuestion, amtWarning, amtError };
enum TobMsgCtrl { amcOk, amcCancel, amcYes, amcNo, amcProgress };

// A set of message box buttons (and amcProgress for a progress bar under the text).
class TobMsgCtrls {
public:
  TobMsgCtrls() = default;
  TobMsgCtrls(std::initializer_list<TobMsgCtrl> Ctrls) {
    for (TobMsgCtrl Ctrl : Ctrls)
      fBits |= Bit(Ctrl);
  }
  bool Contains(TobMsgCtrl Ctrl) const { return (fBits & Bit(Ctrl)) != 0; }
  bool operator==(const TobMsgCtrls &) const = default;

private:
  static uint32_t Bit(TobMsgCtrl Ctrl) { return 1u << uint32_t(Ctrl); }
  uint32_t fBits = 0;
};

// The modal results a message box answers.
enum TModalResult : int32_t { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

// The progress bar of a waiting box: the caller sets the maximum and raises the position from 0.
class IProgressBar {
public:
  virtual ~IProgressBar() = default;
  virtual int32_t GetMax() const = 0;
  virtual void SetMax(int32_t Value) = 0;
  virtual int32_t GetPosition() const = 0;
  virtual void SetPosition(int32_t Value) = 0;
};

// One message box; its creator frees it after use.
class IMessageBox {
public:
  virtual ~IMessageBox() = default;
  // Shows Text modally and answers mrOk, mrCancel, mrYes or mrNo.
  virtual int32_t ShowDialog(const QString &Text, TobMsgType MsgType, TobMsgCtrls Buttons) = 0;
  // Shows a waiting box and returns at once; the window in front stays disabled until CloseSplash.
  virtual void ShowSplash(const QString &Text, TobMsgType MsgType, TobMsgCtrls Buttons) = 0;
  // Closes the waiting box and re-enables and re-activates the window that was in front.
  virtual void CloseSplash() = 0;
  // Shown only when the box was shown with amcProgress.
  virtual IProgressBar &ProgressBar() = 0;
};

// Makes message boxes owned by the application, with the hub's look and timers.
class IMessageBoxFactory {
public:
  virtual ~IMessageBoxFactory() = default;
  virtual std::unique_ptr<IMessageBox> CreateMessageBox() = 0;
};

enum TStatusDisplayType { sdtDisable, sdtNormal, sdtWarning, sdtError };

// The bottom status line of the show root screen.
class IStatusLine {
public:
  virtual ~IStatusLine() = default;
  virtual void AddMessage(const QString &Text, TStatusDisplayType Level) = 0;
};

// The screen on which a show is worked. The show root form is a form too, so implementations derive
// from their form base and from this; IForm is a virtual base so both paths share one.
class IShowRoot : public virtual IForm {
public:
  virtual IStatusLine &Status() = 0;
  // The form is on the screen.
  virtual bool IsShowing() const { return false; }
  // For an initialised screen: a waiting box "One moment please..." while the screen waits for its
  // devices; nothing for nullptr or a screen that is not initialised.
  virtual void WaitForScreen(TobScreen *Screen) = 0;
  // A remote controller's write of a server variable (TVEKServerVariables ordinal).
  virtual void OnServerEvent(void *Sender, int32_t Variable, uint16_t Value, const TIndexList &Indexes) = 0;
  // Stores or recalls preset memory Index (0..63).
  virtual void SelectPresetMemory(int32_t Index, bool LongPress, bool FromExternal) = 0;
  // A console key as if it came from the keyboard: TKeyboardKey and TKeyState ordinals.
  virtual void MessageKeyboardEvent(int32_t Key, int32_t State) = 0;
  // The console's other actions as the main window routes them back (T-bar position 0..1024, joystick
  // axis and deflection, joystick button state, coder and signed steps); a screen may ignore them.
  virtual void MessageTBarEvent(int32_t Position) {}
  virtual void MessageJoyPosEvent(int32_t Axis, int32_t Deflection) {}
  virtual void MessageJoyBtnEvent(int32_t State) {}
  virtual void MessageCoderEvent(int32_t Coder, int32_t Steps) {}
  // Leaves the show; asks for confirmation unless Sender is the hub's demonstration robot.
  virtual void MenuBtn2Click(void *Sender) = 0;
};

// The screen properties and device list dialogs: refresh the devices' connection states.
class IConnectionChangeDialog {
public:
  virtual ~IConnectionChangeDialog() = default;
  virtual bool IsVisible() const = 0;
  virtual void OnConnectionChange() = 0;
};

// The settings dialogs that follow the switchers' reports (outputs, recording, inputs, image, live
// image, capture, control): refresh, and end a running operation's progress display when it ends.
class IMultiDriverEventDialog {
public:
  virtual ~IMultiDriverEventDialog() = default;
  virtual bool IsVisible() const = 0;
  virtual void OnMultiDriverEvent() = 0;
};

// The router list dialog: refreshes on a router's connection change and reports READY_MATRIX.
class IMatrixListDialog {
public:
  virtual ~IMatrixListDialog() = default;
  virtual void OnMatrixMultiDriverConnectionChange(void *Sender) = 0;
};

// The program's single instances of the services above, set by the shell at start-up; nullptr where a
// service does not exist (tests, or before start-up).
struct TUiServices {
  IShowRoot *ShowRoot = nullptr;
  ITheme *Theme = nullptr;
  IMessageBoxFactory *MessageBoxes = nullptr;
  IConnectionChangeDialog *ScreenProperties = nullptr;
  IConnectionChangeDialog *DeviceList = nullptr;
  IMultiDriverEventDialog *OutputSettings = nullptr;
  IMultiDriverEventDialog *RecordingSettings = nullptr;
  IMultiDriverEventDialog *InputSettings = nullptr;
  IMultiDriverEventDialog *ImageSettings = nullptr;
  IMultiDriverEventDialog *LiveImageSettings = nullptr;
  IMultiDriverEventDialog *CaptureSettings = nullptr;
  IMultiDriverEventDialog *ControlSettings = nullptr;
  IMatrixListDialog *MatrixList = nullptr;

  // The dialogs that a screen's driver event refreshes, in the order they are called.
  std::array<IMultiDriverEventDialog *, 7> MultiDriverEventDialogs() const {
    return {OutputSettings, RecordingSettings, InputSettings, ImageSettings,
            LiveImageSettings, CaptureSettings, ControlSettings};
  }
};

// The services of the running program; null until the user interface has registered them, and in
// tests that need none.
const TUiServices *GetUiServices();
void SetUiServices(const TUiServices *Services);
// A new message box of the registered factory; null without one.
std::unique_ptr<IMessageBox> CreateUiMessageBox();
// The registered show root screen, or null.
IShowRoot *UiShowRoot();

// Holds a form busy (DisableProcessingTimer) for a scope and gives it back the value it had, so nested
// busy sections never clear an outer holder's flag. Nothing for a null form.
class TBusyGuard {
public:
  explicit TBusyGuard(IForm *Form) : fForm(Form) {
    if (fForm) {
      fPrevious = fForm->GetDisableProcessingTimer();
      fForm->SetDisableProcessingTimer(true);
    }
  }
  ~TBusyGuard() {
    if (fForm)
      fForm->SetDisableProcessingTimer(fPrevious);
  }
  TBusyGuard(const TBusyGuard &) = delete;
  TBusyGuard &operator=(const TBusyGuard &) = delete;

private:
  IForm *fForm;
  bool fPrevious = false;
};
