// The swatch of a key's colour or luma range that the keying pages show: its top and bottom colours by
// the screen's family and the key's levels, and the vertical gradient between them.
#pragma once
#include <cstdint>
#include <vector>

#include "links/UtilsConvert.h"
#include "model/VEKTypes.h"

struct TKeySwatchLevels {
  TVEKSourceKeyingType Type = asktNone;
  int32_t White = 255, Black = 0;
  int32_t Red = 0, Green = 255, Blue = 0;
};

struct TKeySwatchColors {
  TRGBColor Top;
  TRGBColor Bottom;
  bool operator==(const TKeySwatchColors &) const = default;
};

// A family with one level per key (astRyn2) paints a flat colour; the others the range from the high
// to the low level.
TKeySwatchColors KeySwatchColors(TVEKScreenType Family, const TKeySwatchLevels &Levels);
// The pen colour of lines 0 .. Height (inclusive) from Top to Bottom; none for a Height of 0 or less.
std::vector<TRGBColor> KeySwatchGradient(TRGBColor Top, TRGBColor Bottom, int Height);
