// The console joystick's deflection on its three axes, and the step a deflection gives a value on
// each call of its owner's timer.
#pragma once
#include <cstdint>

#include "model/VEKTypes.h"

class TKeyboardDriver;

class TobJoystick {
public:
  TobJoystick() { Reset(); }

  void Reset() { DeltaVector = TVEK3DVector(); }
  // Reads the deflections of joystick 0; nothing without a keyboard (nullptr).
  void Refresh(const TKeyboardDriver *Keyboard);
  // Value after one tick on Axis, kept within Min .. Max; Value itself while the axis is at rest.
  int32_t TransformOnAxis(TVEKJoystickAxis Axis, int32_t Min, int32_t Max, int32_t Step, int32_t Value) const;

  // Steps per tick for a value range and a deflection size, before any cap: the speed grows with the
  // square root of the range and by e for every 20 of deflection. At least 1.
  static double SpeedSteps(double Range, double Deflection);

  TVEK3DVector DeltaVector;
};
