// Number and colour conversions: hexadecimal texts, byte dumps, RGB, HSV and HSL colours.
#pragma once
#include <cstdint>
#include <span>

#include <QByteArray>
#include <QString>

struct TRGBColor {
  uint8_t Red;
  uint8_t Green;
  uint8_t Blue;
  bool operator==(const TRGBColor &) const = default;
};

// Hue in degrees 0..360, Saturation and Value 0..100.
struct THSVColor {
  double Hue;
  double Saturation;
  double Value;
};

// Each on a 0..240 scale.
struct THSLColor {
  double Hue;
  double Saturation;
  double Luma;
};

// Text of bare hexadecimal digits (either letter case) as a 32-bit number: up to FFFFFFFF, which reads as
// -1. 0 when the text is not such a number or needs more than 32 bits.
int32_t Hex2Int(const QString &Text);

// The first Count bytes as two upper-case hexadecimal digits each, no separator. A Count beyond the
// buffer stops at its end.
QString Bytes2HexString(std::span<const uint8_t> Buffer, qsizetype Count);
QString Bytes2HexString(const QByteArray &Buffer, qsizetype Count);

TRGBColor RGBColor(uint8_t Red, uint8_t Green, uint8_t Blue);
THSVColor RGBToHSV(const TRGBColor &Color);
// Components are rounded half to even and clamped to 0..255; the hue is taken modulo 360 (360 is red).
TRGBColor HSVToRGB(const THSVColor &Color);
THSLColor RGBToHSL(const TRGBColor &Color);
