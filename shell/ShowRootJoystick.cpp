#include "shell/ShowRootJoystick.h"

#include <algorithm>
#include <cmath>

#include "controls/Joystick.h"
#include "links/KeyboardDriver.h"
#include "model/Screen.h"

TJoystickEditionMode SelectJoystickEditionMode(TVEKElementType Type, TJoystickEditionMode m, int32_t Key) {
  if (Key < kkSettingsPos || Key > kkSettingsSize)
    return m;
  const bool zoom = m == jemZoomPos || m == jemZoomSize;
  switch (Type) {
  case aetBackgroundFrame:
    return jemNone;
  case aetBackgroundLive:
    if (Key == kkSettingsPos)
      return m == jemZoomPos ? jemNone : jemZoomPos;
    if (Key == kkSettingsZoom)
      return zoom ? jemNone : jemZoomSize;
    return m == jemZoomSize ? jemNone : jemZoomSize;
  case aetLogo:
    if (Key == kkSettingsPos)
      return m == jemWindowPos ? jemNone : jemWindowPos;
    return jemNone;
  case aetPip: {
    // Rows Pos, Zoom, Size; columns by the present mode in its enumeration order.
    static constexpr TJoystickEditionMode table[3][5] = {
        {jemWindowPos, jemNone, jemWindowPos, jemNone, jemZoomPos},
        {jemZoomSize, jemZoomPos, jemZoomSize, jemWindowPos, jemWindowSize},
        {jemWindowSize, jemWindowSize, jemNone, jemZoomSize, jemNone},
    };
    return table[Key - kkSettingsPos][m];
  }
  }
  return m;
}

TJoystickPage JoystickPageOf(TJoystickEditionMode Mode) {
  switch (Mode) {
  case jemWindowPos:
  case jemWindowSize:
    return TJoystickPage::Window;
  case jemZoomPos:
  case jemZoomSize:
    return TJoystickPage::Zoom;
  default:
    return TJoystickPage::None;
  }
}

namespace {

// X moves the first coordinate, Y the second, each only while its axis is deflected.
TPoint Planar(const TobJoystick &J, const TMinMaxStep &L, const TPoint &Value) {
  return TPoint(J.TransformOnAxis(ajaX, L.Min.x(), L.Max.x(), L.Step.x(), Value.x()),
                J.TransformOnAxis(ajaY, L.Min.y(), L.Max.y(), L.Step.y(), Value.y()));
}

// Z moves the width by Step; the height follows at Ratio, within its limits.
TPoint Proportional(const TobJoystick &J, const TMinMaxStep &L, int32_t Step, double Ratio, const TPoint &Value) {
  const int32_t w = J.TransformOnAxis(ajaZ, L.Min.x(), L.Max.x(), Step, Value.x());
  const double h = std::clamp(std::nearbyint(Ratio * double(w)), double(L.Min.y()), double(L.Max.y()));
  return TPoint(w, int32_t(h));
}

} // namespace

bool JoystickStep(TobScreen &Screen, TJoystickEditionMode Mode, const TobJoystick &J) {
  TobPreset *preset = Screen.GetSelectedPreset();
  TobElement *e = preset ? preset->GetSelectedElement() : nullptr;
  if (!e)
    return false;
  const bool z = J.DeltaVector.Z != 0;
  TPoint value;
  switch (Mode) {
  case jemWindowPos:
    value = Planar(J, Screen.GetElementPositionMinMaxStep(e), e->position);
    if (value == e->position)
      return false;
    Screen.SetCurrentElementSelectionPosition(value);
    return true;
  case jemWindowSize: {
    const TMinMaxStep limits = Screen.GetElementSizeMinMaxStep(e);
    e->SetLockSizeRatio(z);
    value = z ? Proportional(J, limits, limits.Step.x(), e->SizeRatio(), e->size) : Planar(J, limits, e->size);
    if (value == e->size)
      return false;
    Screen.SetCurrentElementSelectionSize(value);
    return true;
  }
  case jemZoomPos:
    value = Planar(J, Screen.GetElementCropPositionMinMaxStep(e), e->cropPosition);
    if (value == e->cropPosition)
      return false;
    Screen.SetCurrentElementSelectionCropPosition(value);
    return true;
  case jemZoomSize: {
    const TMinMaxStep limits = Screen.GetElementCropSizeMinMaxStep(e);
    e->SetLockCropSizeRatio(z);
    const int32_t step = std::min(limits.Step.x(), limits.Step.y());
    value = z ? Proportional(J, limits, step, e->CropSizeRatio(), e->cropSize) : Planar(J, limits, e->cropSize);
    if (value == e->cropSize)
      return false;
    Screen.SetCurrentElementSelectionCropSize(value);
    return true;
  }
  default:
    return false;
  }
}
