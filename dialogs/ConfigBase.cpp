/*
 * Drives the life of a settings dialog on screen and holds helpers for its lights and console
 * events. TobFormConfig ties the IConfigSteps calls to the form's show, close query and close, and
 * TConfigFrameList hands the same calls on to a list of frames, so a dialog built from frames goes
 * through the same cycle. The light functions reach the keyboard through the hub and return when
 * either is absent.
 */
#include "dialogs/ConfigBase.h"

#include "core/CoreVars.h"
#include "core/Show.h"
#include "links/KeyboardDriverHard.h"
#include "links/UiServices.h"
#include "model/ScreenList.h"
#include "shell/MsgBox.h"
#include "shell/ScreenHost.h"

namespace {

constexpr uint16_t kSteady = 0xFFFF;

} // namespace

TobScreen *CurrentScreenOf(const TobCoreVars *Hub) {
  TobShow *show = Hub ? Hub->GetCurrentShow() : nullptr;
  return show ? show->GetCurrentScreen() : nullptr;
}

void SetCoderLights(const TobCoreVars *Hub, const std::array<bool, 4> &Lit) {
  TKeyboardDriverHard *keyboard = Hub ? Hub->Keyboard() : nullptr;
  if (!keyboard)
    return;
  for (int k = 0; k < 4; ++k)
    keyboard->SetKeyLight(TKeyboardKey(kkSettingsSet1 + k), Lit[size_t(k)] ? TKeyLight{0x0000, 0xAAAA} : TKeyLight{},
                          false);
}

void SetConfigDialogLights(TobForm &Form, bool ShowScreenKey) {
  TobCoreVars *hub = Form.CoreVars();
  TKeyboardDriverHard *keyboard = hub ? hub->Keyboard() : nullptr;
  if (!keyboard)
    return;
  for (int key = 0; key < KeyboardKeyCount; ++key)
    if (key != kkSettingsOk && key != kkSettingsCancel)
      keyboard->SetKeyLight(TKeyboardKey(key), TKeyLight{}, false);
  for (TKeyboardSection section : {ksPresetMemory, ksScreen, ksSourceMain, ksSourcePreview})
    keyboard->SetSectionLight(section, 0, false);
  if (!ShowScreenKey)
    return;
  // hub needs no null test here, since a keyboard could only come from a hub that exists.
  TobShow *show = hub->GetCurrentShow();
  TobScreen *screen = show ? show->GetCurrentScreen() : nullptr;
  if (!screen)
    return;
  const int index = show->Screens()->IndexOf(screen);
  keyboard->SetSectionLight(ksScreen, kSteady, false);
  // A screen at index 2 lights kkScreen1 + 2; a negative index leaves just the section lit.
  if (index >= 0)
    keyboard->SetKeyLight(TKeyboardKey(kkScreen1 + index), TKeyLight{kSteady, kSteady}, false);
}

TobFormConfig::TobFormConfig(const QString &Name, TScreenHost *Host) : TobForm(Name, Host) {
  SetEnableEnter(true);
  SetEnableExit(true);
}

void TobFormConfig::FormShow() {
  TobForm::FormShow();
  SetConfigDialogLights(*this, true);
  // Retrieve comes first because a dialog may keep its old values from the controls, which must
  // already show the model.
  Retrieve();
  SaveOldSettings();
}

void TobFormConfig::FormHide() {
  TobForm::FormHide();
  SetConfigDialogLights(*this, false);
}

void TobFormConfig::FormCloseQuery(bool &CanClose) {
  // CanClose stays as the caller set it when OK was pressed or nothing changed.
  if (ModalResult() == mrOk || !CheckSettingsChange())
    return;
  TobMsgBox box(Host(), CoreVars());
  CanClose = box.ShowDialog(QStringLiteral("Changes will be canceled.\r\nAre you sure ?"), amtQuestion,
                            {amcYes, amcNo}) == mrYes;
}

void TobFormConfig::FormClose() {
  // The restore must precede Apply, which would otherwise make the refused edits effective.
  if (ModalResult() != mrOk)
    RestoreOldSettings();
  Apply();
}

TobFrameConfig::TobFrameConfig(const QString &Name, QWidget *Parent) : TobFrame(Name, Parent) {}

bool TConfigFrameList::CheckSettingsChange() {
  for (IConfigSteps *frame : fFrames)
    if (frame->CheckSettingsChange())
      return true;
  return false;
}

void TConfigFrameList::Apply() {
  for (IConfigSteps *frame : fFrames)
    frame->Apply();
}

void TConfigFrameList::Retrieve() {
  for (IConfigSteps *frame : fFrames)
    frame->Retrieve();
}

void TConfigFrameList::SaveOldSettings() {
  for (IConfigSteps *frame : fFrames)
    frame->SaveOldSettings();
}

void TConfigFrameList::RestoreOldSettings() {
  for (IConfigSteps *frame : fFrames)
    frame->RestoreOldSettings();
}

void RouteKeyAndJoystick(const TobForm &Form, const TKeyboardEvent &Event,
                         const std::function<void(int Key, TKeyState State)> &Key,
                         const std::function<void(int Axis, int Value)> &Joystick) {
  // An event is dropped when the form has no host or another form is in front. The casts below
  // rely on EventType matching the event's class.
  if (!Form.Host() || Form.Host()->ActiveForm() != &Form)
    return;
  if (Event.EventType == evJoystickPos) {
    const auto &joystick = static_cast<const TKeyboardEventJoystickPos &>(Event);
    Joystick(joystick.AxisNumber, joystick.Delta);
  } else if (Event.EventType == evKey) {
    const auto &key = static_cast<const TKeyboardEventKey &>(Event);
    Key(key.KeyNumber, key.KeyState);
  }
}
