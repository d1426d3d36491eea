// Integer points and rectangles of the show model: pixels of a display, origin top left, y down.
#pragma once
#include <cstdint>

struct TPoint {
  int32_t X = 0;
  int32_t Y = 0;
  friend bool operator==(const TPoint &, const TPoint &) = default;
};

// Right and Bottom lie just outside the rectangle: its width is Right - Left.
struct TRect {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;
  friend bool operator==(const TRect &, const TRect &) = default;
};
