// The live-editing life cycle of every settings dialog and settings frame: each change goes to the model
// and the switchers at once; a showing begins by reading the model and keeping the old values, and ends
// by keeping the changes (OK) or, once a change is confirmed away, by putting the old values back.
#pragma once
#include <array>
#include <functional>
#include <vector>

#include "links/KeyboardDriver.h"
#include "shell/Form.h"
#include "shell/Frame.h"

// The five steps a settings dialog or frame implements.
class IConfigSteps {
public:
  virtual ~IConfigSteps() = default;
  // True when an edited value differs from the one SaveOldSettings kept.
  virtual bool CheckSettingsChange() = 0;
  // Makes what the model now holds effective: stores and sends.
  virtual void Apply() = 0;
  // Reads the model (and the switchers' answers shown) into the controls.
  virtual void Retrieve() = 0;
  virtual void SaveOldSettings() = 0;
  // Writes the kept values back into the model and sends them.
  virtual void RestoreOldSettings() = 0;
};

class TobFormConfig : public TobForm, public IConfigSteps {
  Q_OBJECT
public:
  // Closes with the console's Enter (OK) and Exit (Cancel) keys.
  explicit TobFormConfig(const QString &Name, TScreenHost *Host = nullptr);

protected:
  void FormShow() override;
  void FormHide() override;
  // Not OK after a change: closes only when the operator confirms the loss.
  void FormCloseQuery(bool &CanClose) override;
  // Not OK: the old values back; then, always, Apply.
  void FormClose() override;
};

class TobFrameConfig : public TobFrame, public IConfigSteps {
  Q_OBJECT
public:
  TobFrameConfig(const QString &Name, QWidget *Parent);
};

// The frames of a dialog made of settings frames: each step over every frame in order; the change check
// stops at the first frame that answers True.
class TConfigFrameList : public IConfigSteps {
public:
  void Add(IConfigSteps *Frame) { fFrames.push_back(Frame); }
  const std::vector<IConfigSteps *> &Frames() const { return fFrames; }

  bool CheckSettingsChange() override;
  void Apply() override;
  void Retrieve() override;
  void SaveOldSettings() override;
  void RestoreOldSettings() override;

private:
  std::vector<IConfigSteps *> fFrames;
};

// A settings dialog or frame made of settings frames: each step over its frame list.
template <class Base> class TConfigFramesOf : public Base {
public:
  using Base::Base;
  bool CheckSettingsChange() override { return list.CheckSettingsChange(); }
  void Apply() override { list.Apply(); }
  void Retrieve() override { list.Retrieve(); }
  void SaveOldSettings() override { list.SaveOldSettings(); }
  void RestoreOldSettings() override { list.RestoreOldSettings(); }

  TConfigFrameList list;
};
using TobFormConfigFrames = TConfigFramesOf<TobFormConfig>;
using TobFrameConfigFrames = TConfigFramesOf<TobFrameConfig>;

// The lights of a settings dialog: every key and section dark but Enter and Exit; with a show that has a
// current screen, the screen section steady and that screen's key lit.
void SetConfigDialogLights(TobForm &Form, bool ShowScreenKey);

class TobCoreVars;
class TobScreen;
// The open show's current screen; null without a hub, a show or a current screen.
TobScreen *CurrentScreenOf(const TobCoreVars *Hub);
// The settings keys above coders 0 to 3: lit (green blink) or off, not forced; nothing without a keyboard.
void SetCoderLights(const TobCoreVars *Hub, const std::array<bool, 4> &Lit);
// A console key or joystick deflection that reached Form while it is in front, handed to Key or Joystick.
void RouteKeyAndJoystick(const TobForm &Form, const TKeyboardEvent &Event,
                         const std::function<void(int Key, TKeyState State)> &Key,
                         const std::function<void(int Axis, int Value)> &Joystick);
