/*
 * Each function computes its result from its arguments (the curve geometry also from its W and H)
 * and keeps nothing between calls. Placements count from 0, while row positions count from 1.
 */
#include "dialogs/SoftedgeRules.h"

#include <algorithm>

std::vector<std::pair<int32_t, int32_t>> SwapPlacement(const std::vector<int32_t> &Placements, int32_t Device,
                                                       int32_t NewPlacement) {
  std::vector<std::pair<int32_t, int32_t>> sets;
  if (Device < 0 || size_t(Device) >= Placements.size())
    return sets;
  const int32_t old = Placements[size_t(Device)];
  // With placements 0, 1, 2, moving switcher 0 to place 2 yields (2, 0), then (0, 2). A place
  // nobody holds yields only the last set.
  for (size_t i = 0; i < Placements.size(); ++i)
    if (Placements[i] == NewPlacement) {
      sets.emplace_back(int32_t(i), old);
      break;
    }
  sets.emplace_back(Device, NewPlacement);
  return sets;
}

TSoftedgeRowPosition SoftedgeRowPosition(int32_t Placement, int32_t Devices, bool DualOutputs, int32_t Output) {
  // Switcher at placement 1 of 2, output 0: position 3 of 4.
  if (DualOutputs)
    return {Placement * 2 + Output + 1, 2 * Devices};
  return {Placement + 1, Devices};
}

TSoftedgeBorderChoice SoftedgeBorderChoice(int32_t P, int32_t N, int32_t Remembered) {
  if (P == 1)
    return {1, false};
  if (P == N)
    return {0, false};
  return {Remembered == 0 || Remembered == 1 ? Remembered : 0, true};
}

std::array<int32_t, 3> LinkBlackLevels(const std::array<int32_t, 3> &Levels, int Changed, int32_t Value,
                                       int32_t Last) {
  std::array<int32_t, 3> levels = Levels;
  if (Changed < 0 || Changed > 2)
    return levels;
  // Levels 10, 60, 0 with the first going from Last 10 to 15 become 15, 63, 5. The changed
  // colour's entry in Levels is not read.
  const int32_t d = Value - Last;
  for (int c = 0; c < 3; ++c)
    levels[size_t(c)] = std::clamp(c == Changed ? Value : Levels[size_t(c)] + d, 0, 63);
  return levels;
}

TPoint TBlendingCurveGeometry::DragPoint(QPoint Mouse) const {
  // Luma grows upwards while pixels grow downwards, so at the default size a mouse at (400, -5)
  // gives (257, 307).
  return {std::clamp(Mouse.x(), 0, W) - Margin, H - std::clamp(Mouse.y(), 0, H)};
}

int TBlendingCurveGeometry::HitPoint(const std::vector<TPoint> &Points, QPoint Mouse) const {
  for (size_t i = 0; i < Points.size(); ++i) {
    const QPoint c = ToPixel(Points[i]);
    if (c.x() - HitRadius < Mouse.x() && Mouse.x() < c.x() + HitRadius && c.y() - HitRadius < Mouse.y() &&
        Mouse.y() < c.y() + HitRadius)
      return int(i);
  }
  return -1;
}

QPointF TBlendingCurveGeometry::Bezier(TPoint P1, TPoint P2, double T) const {
  const double u = 1 - T;
  const QPointF p1 = ToPixel(P1), p2 = ToPixel(P2);
  return u * u * u * Start() + 3 * u * u * T * p1 + 3 * u * T * T * p2 + T * T * T * End();
}
