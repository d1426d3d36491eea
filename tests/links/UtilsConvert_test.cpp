/*
 * Checks the conversions between hex text and integers or bytes, and between RGB, HSV and HSL
 * colours. Most tests walk a table of inputs and expected results, and print the failing input.
 * Conversions from RGB are compared as unrounded doubles, those back to RGB as exact bytes, and a
 * final round trip joins the two directions.
 */
#include "links/UtilsConvert.h"

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

TEST(Hex2Int, ReadsBareHexDigitsOf32Bits) {
  // Anything that is not purely hex digits answers 0, the same as a real "0". The limit is the
  // value, not the length: "000000001F" has ten digits and gives 31, while "100000000" needs 33
  // bits and gives 0. The top bit is the sign, so "FFFFFFFF" is -1.
  const std::pair<const char *, int32_t> cases[] = {
      {"1F", 31},        {"1f", 31},          {"0", 0},          {"G", 0},          {"", 0},
      {"7FFFFFFF", INT32_MAX}, {"FFFFFFFF", -1}, {"80000000", INT32_MIN}, {"000000001F", 31},
      {"100000000", 0},  {"$1F", 0},          {"0x1F", 0},       {"-1", 0},         {" 1F", 0},
      {"1F ", 0},
  };
  for (const auto &[text, value] : cases)
    EXPECT_EQ(Hex2Int(text), value) << text;
}

TEST(Bytes2HexString, TwoUpperCaseDigitsPerByte) {
  // The explicit length is needed because the first byte is zero, where a C string would end.
  const QByteArray bytes("\x00\xAB\xFF", 3);
  // The count is clamped to the array: -1 gives no text and 9 gives the three bytes there are.
  const std::pair<qsizetype, const char *> cases[] = {{3, "00ABFF"}, {2, "00AB"}, {0, ""}, {-1, ""}, {9, "00ABFF"}};
  for (const auto &[count, text] : cases)
    EXPECT_EQ(Bytes2HexString(bytes, count), QString(text)) << count;
  const uint8_t raw[] = {0x12, 0x9C};
  EXPECT_EQ(Bytes2HexString(raw, 2), "129C");
}

struct Colour {
  TRGBColor rgb;
  THSVColor hsv;
  THSLColor hsl;
};

TEST(RGBToHSV, AndRGBToHSL) {
  // HSV uses 0 to 360 and percentages; HSL uses 0 to 240 throughout. For {200, 100, 50} the spread
  // is 150, so the hue is 60 * (100 - 50) / 150 = 20, or 13.33 on the 240 scale, and HSV
  // saturation is 150 / 200 = 75. Greys have no spread and report hue and saturation 0.
  const Colour cases[] = {
      {{255, 0, 0}, {0, 100, 100}, {0, 240, 120}},
      {{0, 255, 0}, {120, 100, 100}, {80, 240, 120}},
      {{0, 0, 255}, {240, 100, 100}, {160, 240, 120}},
      {{255, 255, 255}, {0, 0, 100}, {0, 0, 240}},
      {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
      {{51, 51, 51}, {0, 0, 20}, {0, 0, 48}},
      {{255, 255, 0}, {60, 100, 100}, {40, 240, 120}}, // red wins the tie with green
      {{255, 0, 255}, {300, 100, 100}, {200, 240, 120}},
      {{0, 128, 128}, {180, 100, 128 / 2.55}, {120, 240, 128 / 2.55 * 1.2}},
      {{200, 100, 50}, {20, 75, 200 / 2.55}, {13 + 1.0 / 3, 0.6 * 240, 0.5 * 240 * 250 / 255}},
  };
  for (const Colour &c : cases) {
    const THSVColor hsv = RGBToHSV(c.rgb);
    const THSLColor hsl = RGBToHSL(c.rgb);
    const std::string name = std::to_string(c.rgb.Red) + "," + std::to_string(c.rgb.Green) + "," +
                             std::to_string(c.rgb.Blue);
    EXPECT_NEAR(hsv.Hue, c.hsv.Hue, 1e-9) << name;
    EXPECT_NEAR(hsv.Saturation, c.hsv.Saturation, 1e-9) << name;
    EXPECT_NEAR(hsv.Value, c.hsv.Value, 1e-9) << name;
    EXPECT_NEAR(hsl.Hue, c.hsl.Hue, 1e-9) << name;
    EXPECT_NEAR(hsl.Saturation, c.hsl.Saturation, 1e-9) << name;
    EXPECT_NEAR(hsl.Luma, c.hsl.Luma, 1e-9) << name;
  }
}

TEST(HSVToRGB, RoundsHalfToEvenAndClamps) {
  const std::pair<THSVColor, TRGBColor> cases[] = {
      {{120, 100, 100}, {0, 255, 0}},
      {{0, 100, 100}, {255, 0, 0}},
      {{240, 100, 100}, {0, 0, 255}},
      {{0, 0, 50}, {128, 128, 128}},  // 127.5 goes to the even 128
      {{0, 0, 50.2}, {128, 128, 128}},
      {{0, 0, 150}, {255, 255, 255}}, // a value above 100 saturates
      {{30, 100, 100}, {255, 128, 0}}, // 127.5 again
      {{300, 50, 100}, {255, 128, 255}},
      {{360, 100, 100}, {255, 0, 0}}, // the hue is an angle
      {{-60, 100, 100}, {255, 0, 255}},
      {{420, 100, 100}, {255, 255, 0}},
      {{359.9999999999, 100, 100}, {255, 0, 0}},
      {{180, 200, 100}, {0, 255, 255}}, // a saturation above 100 clamps below 0
  };
  for (const auto &[hsv, rgb] : cases)
    EXPECT_EQ(HSVToRGB(hsv), rgb) << hsv.Hue << "," << hsv.Saturation << "," << hsv.Value;
  // The extra parentheses keep the macro from splitting the braces at their commas.
  EXPECT_EQ(RGBColor(1, 2, 3), (TRGBColor{1, 2, 3}));
}

TEST(HSVToRGB, RoundTripsEveryPrimaryAndSecondary) {
  // The last colour needs the fractions: its saturation is 1 / 251, about 0.4 percent, and
  // rounding that to 0 would return a pure grey.
  for (const TRGBColor c : {TRGBColor{255, 0, 0}, TRGBColor{0, 255, 255}, TRGBColor{12, 200, 99},
                            TRGBColor{250, 250, 251}})
    EXPECT_EQ(HSVToRGB(RGBToHSV(c)), c) << int(c.Red) << "," << int(c.Green) << "," << int(c.Blue);
}

} // namespace
