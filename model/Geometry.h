// Integer points and rectangles of the show model: pixels of a display, origin top left, y down.
#pragma once
#include <algorithm>
#include <cstdint>
#include <limits>

#include <QPoint>
#include <QRect>

// The same declaration as the switcher interface's point, so that both headers can meet.
using TPoint = QPoint;

// A coordinate worked out in 64 bits, brought back into the range of a point's.
inline int32_t Clamp32(int64_t Value) {
  return int32_t(std::clamp<int64_t>(Value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Right and Bottom lie just outside the rectangle: its width is Right - Left.
struct TRect {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;
  int32_t Width() const { return Right - Left; }
  int32_t Height() const { return Bottom - Top; }
  QRect ToQRect() const { return QRect(Left, Top, Right - Left, Bottom - Top); }
  static TRect FromQRect(const QRect &R) { return {R.left(), R.top(), R.left() + R.width(), R.top() + R.height()}; }
  friend bool operator==(const TRect &, const TRect &) = default;
};

// A box of whole pixels with every edge inside it: its width is Right - Left + 1. The screen's
// geometry answers these, with the unbounded box standing for edges open to infinity.
struct TBox {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;
  friend bool operator==(const TBox &, const TBox &) = default;
};

inline constexpr int32_t VEKUnboundedEdge = 2147483647;
inline constexpr TBox VEKUnboundedBox{-VEKUnboundedEdge, -VEKUnboundedEdge, VEKUnboundedEdge, VEKUnboundedEdge};

// The limits offered for editing a point value: lowest, highest and the step between two values.
struct TMinMaxStep {
  TPoint Min;
  TPoint Max;
  TPoint Step;
  friend bool operator==(const TMinMaxStep &, const TMinMaxStep &) = default;
};
