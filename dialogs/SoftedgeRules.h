// The soft-edge dialog's rules without pixels: swapping positions in the row of blended pictures, the
// border a black-level band belongs to, linked colour levels, and the geometry of the blending curve
// drawing (its pixels, the drag, the hit test and the cubic curve).
#pragma once
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include <QPointF>

#include "links/MultiDriverTypes.h"

// The placements to set, in order, when Device moves to NewPlacement in a row where switcher i stands
// at Placements[i]: the first switcher at NewPlacement takes Device's old place, then Device its new
// one. Positions are swapped, never duplicated; the same position still gives both sets.
std::vector<std::pair<int32_t, int32_t>> SwapPlacement(const std::vector<int32_t> &Placements, int32_t Device,
                                                       int32_t NewPlacement);

// Where an output stands in the blended row: P from 1 (first picture) to N (last). In the dual-output
// mode each switcher drives two neighbouring pictures.
struct TSoftedgeRowPosition {
  int32_t P = 1;
  int32_t N = 1;
};
TSoftedgeRowPosition SoftedgeRowPosition(int32_t Placement, int32_t Devices, bool DualOutputs, int32_t Output);

// The border edited at position P of N, and whether the operator chooses it: the first picture has
// only its right (bottom) border, the last only its left (top) one, the others keep Remembered (0 or 1,
// else 0). A row of one picture uses the right border.
struct TSoftedgeBorderChoice {
  int32_t Border = 1;
  bool Shown = false;
  bool operator==(const TSoftedgeBorderChoice &) const = default;
};
TSoftedgeBorderChoice SoftedgeBorderChoice(int32_t P, int32_t N, int32_t Remembered);

// Linked black levels (R, G, B, each 0 .. 63): the changed colour took Value, the others move by as
// much as it moved from Last, each clamped on its own.
std::array<int32_t, 3> LinkBlackLevels(const std::array<int32_t, 3> &Levels, int Changed, int32_t Value,
                                       int32_t Last);

// The blending curve drawing: a curve point (blend b, luma l) sits at pixel (b + Margin, H - l); the
// curve runs from pixel (Margin, H) to (W, Margin) through the cubic of its two control points.
struct TBlendingCurveGeometry {
  static constexpr int Margin = 50;
  static constexpr int HitRadius = 20;
  int W = 307;
  int H = 307;

  QPoint ToPixel(TPoint Curve) const { return {Curve.x() + Margin, H - Curve.y()}; }
  // The curve point a drag to Mouse gives, the mouse clamped to the drawing: blend -50 .. W - 50,
  // luma 0 .. H.
  TPoint DragPoint(QPoint Mouse) const;
  // The first control point whose pixel lies strictly within HitRadius on both axes of Mouse; -1 for
  // none. The lower index wins where two overlap.
  int HitPoint(const std::vector<TPoint> &Points, QPoint Mouse) const;
  QPointF Start() const { return QPointF(Margin, H); }
  QPointF End() const { return QPointF(W, Margin); }
  // B(t) of the pixels of the two control points, 0 <= t <= 1.
  QPointF Bezier(TPoint P1, TPoint P2, double T) const;
};
