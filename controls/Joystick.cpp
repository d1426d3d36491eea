#include "controls/Joystick.h"

#include <algorithm>
#include <cmath>

#include "links/KeyboardDriver.h"

void TobJoystick::Refresh(const TKeyboardDriver *Keyboard) {
  if (!Keyboard)
    return;
  DeltaVector.X = Keyboard->GetJoystickAxisDelta(0, jaX);
  DeltaVector.Y = Keyboard->GetJoystickAxisDelta(0, jaY);
  DeltaVector.Z = Keyboard->GetJoystickAxisDelta(0, jaZ);
}

double TobJoystick::SpeedSteps(double Range, double Deflection) {
  return std::trunc(std::sqrt(Range) * Deflection / 1500.0 * std::exp((Deflection - 20.0) / 20.0)) + 1.0;
}

int32_t TobJoystick::TransformOnAxis(TVEKJoystickAxis Axis, int32_t Min, int32_t Max, int32_t Step,
                                     int32_t Value) const {
  const int32_t d = Axis == ajaX ? DeltaVector.X : Axis == ajaY ? DeltaVector.Y : DeltaVector.Z;
  if (d == 0)
    return Value;
  const int64_t range = Min > Max ? 0 : int64_t(Max) - int64_t(Min);
  const double a = std::fabs(double(d));
  // More steps than the range holds only overshoot; the cap keeps Step x n within 64 bits, and a NaN
  // (an empty range times an infinite growth) lands on the cap too.
  const double cap = Step == 0 ? 1.0 : std::floor(double(range) / std::fabs(double(Step))) + 1.0;
  double n = range == 0 ? 1.0 : SpeedSteps(double(range), a);
  if (!(n <= cap))
    n = cap;
  int64_t result = int64_t(Value) + (d > 0 ? 1 : -1) * int64_t(Step) * int64_t(n);
  result = std::max<int64_t>(result, Min);
  result = std::min<int64_t>(result, Max);
  return int32_t(result);
}
