/*
 * Reads and writes hexadecimal text and converts colours between RGB, HSV and HSL. Both
 * conversions from RGB scale the channels to 0..1, take their spread and share one hue
 * calculation, then stretch the results to their own ranges. The way back from HSV picks one of
 * six hue sectors and rounds each channel to a byte.
 */
#include "links/UtilsConvert.h"

#include <algorithm>
#include <cmath>

namespace {

struct Spread {
  double r, g, b, max, min, delta;
};

Spread SpreadOf(const TRGBColor &Color) {
  Spread s;
  s.r = Color.Red / 255.0;
  s.g = Color.Green / 255.0;
  s.b = Color.Blue / 255.0;
  s.max = std::max({s.r, s.g, s.b});
  s.min = std::min({s.r, s.g, s.b});
  s.delta = s.max - s.min;
  return s;
}

// Hue on 0..1; only for a delta above 0. Red wins a tie for the maximum, then green.
double HueOf(const Spread &s) {
  // Each term is a channel's distance from the maximum, as a share of the circle, plus a half that
  // cancels in the differences below. Pure green gives dR = dB = 2/3, so the hue is 1/3, or 120
  // degrees.
  const double dR = ((s.max - s.r) / 6 + s.delta / 2) / s.delta;
  const double dG = ((s.max - s.g) / 6 + s.delta / 2) / s.delta;
  const double dB = ((s.max - s.b) / 6 + s.delta / 2) / s.delta;
  double hue;
  if (s.r == s.max)
    hue = dB - dG;
  else if (s.g == s.max)
    hue = 1.0 / 3 + dR - dB;
  else
    hue = 2.0 / 3 + dG - dR;
  // Red as maximum with more blue than green lands below 0: magenta gives 1/2 - 2/3 = -1/6, which
  // becomes 5/6.
  if (hue < 0)
    hue += 1;
  if (hue > 1)
    hue -= 1;
  return hue;
}

uint8_t ToByte(double fraction) {
  const double v = std::nearbyint(fraction * 255);
  if (!(v > 0)) // also NaN
    return 0;
  return v >= 255 ? 255 : uint8_t(v);
}

} // namespace

int32_t Hex2Int(const QString &Text) {
  if (Text.isEmpty())
    return 0;
  uint64_t value = 0;
  for (const QChar ch : Text) {
    const char16_t c = ch.unicode();
    int digit;
    if (c >= '0' && c <= '9')
      digit = c - '0';
    else if (c >= 'A' && c <= 'F')
      digit = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f')
      digit = c - 'a' + 10;
    else
      return 0;
    value = value * 16 + uint64_t(digit);
    // Checking at each digit keeps the 64-bit value from overflowing however long the text is;
    // leading zeros do no harm.
    if (value > 0xFFFFFFFFu)
      return 0;
  }
  return int32_t(uint32_t(value));
}

QString Bytes2HexString(std::span<const uint8_t> Buffer, qsizetype Count) {
  static const char kDigits[] = "0123456789ABCDEF";
  // The sign is tested before the cast, since a negative Count would turn into a huge size_t; it
  // gives an empty text.
  const size_t n = Count > 0 ? std::min(size_t(Count), Buffer.size()) : 0;
  QString text;
  text.reserve(qsizetype(n * 2));
  for (size_t i = 0; i < n; ++i) {
    text += QLatin1Char(kDigits[Buffer[i] >> 4]);
    text += QLatin1Char(kDigits[Buffer[i] & 0x0F]);
  }
  return text;
}

QString Bytes2HexString(const QByteArray &Buffer, qsizetype Count) {
  return Bytes2HexString(
      std::span<const uint8_t>(reinterpret_cast<const uint8_t *>(Buffer.constData()), size_t(Buffer.size())),
      Count);
}

TRGBColor RGBColor(uint8_t Red, uint8_t Green, uint8_t Blue) { return TRGBColor{Red, Green, Blue}; }

THSVColor RGBToHSV(const TRGBColor &Color) {
  const Spread s = SpreadOf(Color);
  THSVColor hsv{0, 0, s.max};
  // A spread above 0 also means a maximum above 0, so neither division meets a zero. Greys keep
  // hue and saturation 0.
  if (s.delta != 0) {
    hsv.Saturation = s.delta / s.max;
    hsv.Hue = HueOf(s);
  }
  hsv.Hue *= 360;
  hsv.Saturation *= 100;
  hsv.Value *= 100;
  return hsv;
}

TRGBColor HSVToRGB(const THSVColor &Color) {
  const double s = Color.Saturation / 100;
  const double v = Color.Value / 100;
  if (s == 0) {
    const uint8_t grey = ToByte(v);
    return TRGBColor{grey, grey, grey};
  }
  // The hue is an angle: 360 is red again, as are -360 and 720.
  double hue = std::isfinite(Color.Hue) ? std::fmod(Color.Hue, 360.0) : 0;
  if (hue < 0)
    hue += 360;
  const double h = hue / 360 * 6;
  const int i = std::min(int(std::floor(h)), 5); // h reaches 6 only through rounding, the end of sector 5
  const double f = h - i;
  // p is the lowest channel, q falls and t rises across the sector. Hue 90 at full saturation and
  // value gives h = 1.5, sector 1, q = 0.5 and so 128, 255, 0.
  const double p = v * (1 - s);
  const double q = v * (1 - s * f);
  const double t = v * (1 - s * (1 - f));
  double r, g, b;
  switch (i) {
  case 0: r = v, g = t, b = p; break;
  case 1: r = q, g = v, b = p; break;
  case 2: r = p, g = v, b = t; break;
  case 3: r = p, g = q, b = v; break;
  case 4: r = t, g = p, b = v; break;
  default: r = v, g = p, b = q; break;
  }
  return TRGBColor{ToByte(r), ToByte(g), ToByte(b)};
}

THSLColor RGBToHSL(const TRGBColor &Color) {
  const Spread s = SpreadOf(Color);
  THSLColor hsl{0, 0, (s.max + s.min) / 2};
  if (s.delta != 0) {
    // The divisor is the widest spread possible at this luma. It is 0 only for black or white,
    // which the test above keeps out.
    hsl.Saturation = hsl.Luma < 0.5 ? s.delta / (s.max + s.min) : s.delta / (2 - s.max - s.min);
    hsl.Hue = HueOf(s);
  }
  hsl.Hue *= 240;
  hsl.Saturation *= 240;
  hsl.Luma *= 240;
  return hsl;
}
