// What the joystick moves on the show root screen: the mode its Pos, Zoom and Size keys choose for the
// selected element's type, and one step of the joystick on that element.
#pragma once
#include <cstdint>

#include "model/VEKTypes.h"
#include "shell/ShowRootModes.h"

class TobJoystick;
class TobScreen;

// The mode after key 61 (Pos), 62 (Zoom) or 63 (Size) on an element of Type, from the present mode;
// Present for any other key.
TJoystickEditionMode SelectJoystickEditionMode(TVEKElementType Type, TJoystickEditionMode Present, int32_t Key);

// Which sub-page of the element page shows what the joystick changes.
enum class TJoystickPage { None, Window, Zoom };
TJoystickPage JoystickPageOf(TJoystickEditionMode Mode);

// One step of the joystick on the selected element of the screen's selected preset; the value is
// written only when it changes. Answers whether it wrote.
bool JoystickStep(TobScreen &Screen, TJoystickEditionMode Mode, const TobJoystick &Joystick);
