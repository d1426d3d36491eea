// The show root screen's takes: the T-bar lever and the T-bar take key through the T-bar machine, the
// cut take and take keys, and the joystick on the selected element.
#include "shell/ShowRoot.h"

#include "core/CoreVars.h"
#include "core/Show.h"
#include "model/ScreenList.h"
#include "shell/ShowRootJoystick.h"

void TShowRoot::MessageTBarEvent(int32_t Position) {
  TobScreenList *screens = Screens();
  if (!screens || !fInShow || Busy() || (CheckTakeRunning() && !CheckTakeByTBar()))
    return;
  fTBar.Update(Position);
  if (fTBar.WaitingState() != atbwsNone)
    return;
  // A new travel started during a take restarts the machine here.
  if (CheckTakeRunning() && fTBar.MainState() == atbmsNeutralStartArea)
    fTBar.Reset(Position);
  const TVEKTBarMainState state = fTBar.MainState();
  screens->OnTBarUpdate(state, fTBar.GetRelativePosition());
  if (!CheckTakeRunning() || state == atbmsNeutralEndArea)
    fTBar.Reset(Position);
}

void TShowRoot::TakeTBarFromKey() {
  fTBar.Reset(LeverPosition());
  // Only from a lever resting at an end: one step off it starts the take as the lever would.
  if (fTBar.WaitingState() == atbwsStart)
    MessageTBarEvent(fTBar.GetTrigPosition());
}

void TShowRoot::TakeScreens(bool ForceCut) {
  fJoystick.Reset();
  TobScreenList *screens = Screens();
  if (screens && screens->CheckStageSelected() > 0)
    screens->Take(ForceCut);
  else
    UpdateDisplay();
}

void TShowRoot::MessageJoyPosEvent(int32_t Axis, int32_t Deflection) {
  if (!Show() || !fInShow || Busy() || CheckTakeRunning())
    return;
  switch (Axis) {
  case ajaX:
    fJoystick.DeltaVector.X = Deflection;
    break;
  case ajaY:
    fJoystick.DeltaVector.Y = Deflection;
    break;
  case ajaZ:
    fJoystick.DeltaVector.Z = Deflection;
    break;
  default:
    break;
  }
}

void TShowRoot::SelectJoystickEditionMode(int32_t Key) {
  TobScreen *screen = CurrentScreen();
  TobPreset *next = screen ? screen->GetNextPreset() : nullptr;
  if (!next || fPresetEditionMode != pemNext || Key < kkSettingsPos || Key > kkSettingsSize)
    return;
  SetJoystickEditionMode(::SelectJoystickEditionMode(next->SelectedElementType(), fJoystickEditionMode, Key));
}

void TShowRoot::JoystickStep() {
  TobScreen *screen = CurrentScreen();
  if (!screen || !::JoystickStep(*screen, fJoystickEditionMode, fJoystick))
    return;
  // The element page shows the value on its window or zoom sub-page; the host refreshes the page shown.
  if (fProgPresetEdition->Mode() == ppemElement)
    fProgPresetEdition->UpdateDisplay();
}
