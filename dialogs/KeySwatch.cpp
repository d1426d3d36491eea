/*
 * Turns a key's type and levels into two end colours, and two end colours into one colour per
 * painted line. KeySwatchColors picks the ends: greys for the luma types, shades of the key colour
 * for the chroma types, and a fixed neutral colour for the rest. KeySwatchGradient then steps
 * linearly from one end to the other. Both work on their arguments alone and keep no state.
 */
#include "dialogs/KeySwatch.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr TRGBColor kNoKey{222, 220, 210};

bool IsLuma(TVEKSourceKeyingType Type) { return Type == asktLuma || Type == asktDSKLuma; }
bool IsChroma(TVEKSourceKeyingType Type) { return Type == asktChroma || Type == asktDSKChroma; }

// Clamped before the cast, which would otherwise wrap: 300 gives 255 here, not 44.
TRGBColor Grey(int32_t Level) {
  const auto l = uint8_t(std::clamp(Level, 0, 255));
  return {l, l, l};
}

// Repeated float additions can drift just past 0 or 255, hence the clamp before the cast.
uint8_t Component(float Value) { return uint8_t(std::clamp(std::nearbyint(Value), 0.0f, 255.0f)); }

} // namespace

TKeySwatchColors KeySwatchColors(TVEKScreenType Family, const TKeySwatchLevels &Levels) {
  TKeySwatchColors colors{kNoKey, kNoKey};
  const bool luma = IsLuma(Levels.Type);
  if (!luma && !IsChroma(Levels.Type))
    return colors;
  if (luma) {
    colors.Top = Grey(Levels.White);
    colors.Bottom = Family == astRyn2 ? colors.Top : Grey(Levels.Black);
    return colors;
  }
  THSVColor key = RGBToHSV(RGBColor(uint8_t(std::clamp(Levels.Red, 0, 255)), uint8_t(std::clamp(Levels.Green, 0, 255)),
                                    uint8_t(std::clamp(Levels.Blue, 0, 255))));
  // A dark key colour still shows its hue.
  key.Saturation = std::max(key.Value, 64.0);
  if (Family == astRyn2) {
    key.Value = std::max(key.Value, 128.0);
    colors.Top = colors.Bottom = HSVToRGB(key);
    return colors;
  }
  key.Value = Levels.White * 100.0 / 255.0;
  colors.Top = HSVToRGB(key);
  key.Value = Levels.Black * 100.0 / 255.0;
  colors.Bottom = HSVToRGB(key);
  return colors;
}

std::vector<TRGBColor> KeySwatchGradient(TRGBColor Top, TRGBColor Bottom, int Height) {
  std::vector<TRGBColor> lines;
  if (Height <= 0)
    return lines;
  float r = Top.Red, g = Top.Green, b = Top.Blue;
  // Height steps give Height + 1 lines, so the last one lands on Bottom: red from 200 to 100 over
  // a Height of 4 steps by -25 through 200, 175, 150, 125 and 100.
  const float dr = (float(Bottom.Red) - float(Top.Red)) / float(Height);
  const float dg = (float(Bottom.Green) - float(Top.Green)) / float(Height);
  const float db = (float(Bottom.Blue) - float(Top.Blue)) / float(Height);
  lines.reserve(size_t(Height) + 1);
  for (int i = 0; i <= Height; ++i) {
    lines.push_back({Component(r), Component(g), Component(b)});
    r += dr;
    g += dg;
    b += db;
  }
  return lines;
}
