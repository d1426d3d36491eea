/*
 * Translates between the show's values and the Ryn2 switcher's numbers, by switches, by one table
 * searched in both directions for input formats, and by arithmetic. The functions keep no state
 * and can be called in any order. An unlisted value gives a default, not an error, and that
 * default is often a legal number too, so the result does not tell the caller that the input was
 * unknown; CETIInputFormat answers -1 instead.
 */
#include "drivers/ryn2/Ryn2Converters.h"

#include <cmath>
#include <limits>
#include <utility>

#include "model/VEKTypes.h"

namespace ryn2 {

namespace {

// A value far outside what the show sends still gives a defined number.
int32_t Saturated(int64_t Value) {
  // The comparison is made in 64 bits, before the narrowing cast, so 2147483648 becomes 2147483647
  // and does not wrap to a negative number. This limits to the range of int32_t, not to what the
  // switcher accepts.
  constexpr int64_t low = std::numeric_limits<int32_t>::min(), high = std::numeric_limits<int32_t>::max();
  return int32_t(Value < low ? low : (Value > high ? high : Value));
}

// Numerator / Denominator to the nearest integer, a half to the even one. Exact here: the operands stay
// far below 2^53, so a true half is a representable quotient.
int32_t RoundDiv(int64_t Numerator, int64_t Denominator) {
  // nearbyint follows the current rounding mode, and the default one sends 62.5 to 62, where
  // std::round would give 63. The callers divide by the constants 100, 60 and 1024, so the
  // denominator is not zero.
  return Saturated(int64_t(std::nearbyint(double(Numerator) / double(Denominator))));
}

// Show input format and the switcher's number for it; the formats missing here the switcher lacks.
constexpr std::pair<int32_t, int32_t> kInputFormats[] = {
    {aifNone, 0},
    {aifInvalid, 1},
    {aifUnknown, 2},
    {aifSDTV_NTSC, 3},
    {aifSDTV_PAL, 4},
    {aifSDTV_SECAM, 5},
    {aifSDTV_BW, 6},
    {aifSDTV_480i, 7},
    {aifSDTV_576i, 8},
    {aifEDTV_480p, 9},
    {aifEDTV_576p, 10},
    {aifHDTV_720p, 11},
    {aifHDTV_1035i, 12},
    {aifHDTV_1080i, 13},
    {aifHDTV_1080p, 14},
    {aifHDTV_1080sF, 15},
    {aifComputer_VGA, 16},
    {aifComputer_800x480, 26},
    {aifComputer_SVGA, 17},
    {aifComputer_WVGA, 25},
    {aifComputer_XGA, 18},
    {aifComputer_1152x864, 27},
    {aifComputer_800p, 34},
    {aifComputer_1280x600, 30},
    {aifComputer_720p, 28},
    {aifComputer_WXGA, 29},
    {aifComputer_960p, 19},
    {aifComputer_SXGA, 20},
    {aifComputer_SWXGA, 31},
    {aifComputer_1360x1024, 32},
    {aifComputer_DILA43, 21},
    {aifComputer_SWXGAPB, 41},
    {aifComputer_SWXGAP, 33},
    {aifComputer_SXGAP, 22},
    {aifComputer_900p, 39},
    {aifComputer_1600x900, 23},
    {aifComputer_UXGA, 24},
    {aifComputer_WSXGAP, 35},
    {aifComputer_1080p, 36},
    {aifComputer_WUXGA, 37},
    {aifComputer_1920x1440, 38},
    {aifComputer_2K, 40},
};

} // namespace

// Live layers 1 to 4 give positions 0 to 3 and logo layers 5 and 6 give 0 and 1. The subtraction
// is done in 64 bits because the lowest int32_t minus 1 would overflow. The layer is not checked
// against its kind: live layer 0 gives -1, which must not be used as an index.
int32_t CETILayerIndex(int32_t Kind, int32_t Layer) {
  switch (Kind) {
  case astLive: return Saturated(int64_t(Layer) - 1);
  case astFrame: return Layer / 7;
  case astLogo: return Saturated(int64_t(Layer) - 5);
  default: return 0;
  }
}

// Undoes CETILayerIndex: live position 2 gives layer 3, which converts back to 2. An unknown kind
// gives 0, the same number as the frame layer.
int32_t CITELayerIndex(int32_t Kind, int32_t Position) {
  switch (Kind) {
  case astLive: return Saturated(int64_t(Position) + 1);
  case astFrame: return Saturated(int64_t(Position) * 7);
  case astLogo: return Saturated(int64_t(Position) + 5);
  default: return 0;
  }
}

int32_t CETIFrameMaskIndex(int32_t Mask) { return Mask == 1 ? 17 : 0; }

int32_t CETITransitionEffect(int32_t Effect) {
  switch (Effect) {
  case aeteCut: return 0;
  case aeteSlide: return 2;
  case aeteWipe: return 3;
  case aeteStretch: return 4;
  // Effects without a case of their own share number 1, so a new show effect lands here until it
  // is given one.
  default: return 1;
  }
}

int32_t CETITransitionWay(int32_t Direction) {
  switch (Direction) {
  case aetdLeft: return 1;
  case aetdUp: return 2;
  case aetdDown: return 3;
  case aetdVIn: return 4;
  case aetdVOut: return 5;
  case aetdHIn: return 6;
  case aetdHOut: return 7;
  case aetdCenterIn: return 8;
  case aetdCenterOut: return 9;
  default: return 0;
  }
}

int32_t CETIEDIDRate(int32_t Rate) {
  switch (Rate) {
  case aer50Hz: return 6;
  case aer72Hz: return 9;
  case aer75Hz: return 10;
  // Any rate other than 50, 72 and 75 Hz ends up as 8.
  default: return 8;
  }
}

// Swapping 1 and 2 is its own inverse, which is why CITEAspectRatioOut can call this function for
// 0 to 3. That function checks the range first because the default here is a switcher value: an
// unknown ratio gives 2, and an unknown switcher value gives 1, the show's number for the same
// ratio.
int32_t CETIAspectRatioOut(int32_t Ratio) {
  switch (Ratio) {
  case 0: return 0;
  case 1: return 2;
  case 2: return 1;
  case 3: return 3;
  default: return 2;
  }
}

// The same swap of 1 and 2 read back; only the default differs.
int32_t CITEAspectRatioOut(int32_t Value) { return Value >= 0 && Value <= 3 ? CETIAspectRatioOut(Value) : 1; }

// The scale is reversed: 0 percent gives 60, 25 gives 45 and 100 gives 0. Nothing is clamped, so
// 120 percent gives -12.
int32_t CETIMotionCorrection(int32_t Percent) { return RoundDiv((100 - int64_t(Percent)) * 60, 100); }
// There are fewer switcher steps than percents, so a round trip can move the value: 34 percent
// gives 39.6, rounded to 40, and 40 reads back as 33.
int32_t CITEMotionCorrection(int32_t Value) { return RoundDiv((60 - int64_t(Value)) * 100, 60); }

int32_t CETIKeyingType(int32_t Keying) {
  switch (Keying) {
  case asktChroma: return 3;
  case asktDSKLuma: return 0;
  case asktDSKChroma: return 1;
  default: return 2;
  }
}

int32_t CETIAudioMode(int32_t Mode) { return Mode == aamFollowLast ? 1 : 0; }
// Shifts a signed volume so that -57 becomes 0 and 0 becomes 57; the input level below does the
// same with 63.
int32_t CETIAudioOutputVolume(int32_t Volume) { return Saturated(int64_t(Volume) + 57); }
int32_t CETIAudioInputLevel(int32_t Level) { return Saturated(int64_t(Level) + 63); }
int32_t CETIAudioInputBalance(int32_t Balance) { return Saturated(int64_t(Balance) * 2); }

int32_t CETILayerAudioIndex(int32_t AudioOutput) {
  switch (AudioOutput) {
  case 0: return 1;
  case 1: return 3;
  default: return 8;
  }
}

int32_t CETIGPIOType(int32_t Type) { return Type == agtGPO ? 1 : 0; }

int32_t CETIGPIOEvent(int32_t Event) {
  switch (Event) {
  case ageDiese: return 203;
  case ageReady: return 202;
  case ageHDCPError: return 204;
  case ageReferenceLocked: return 207;
  case ageTBarReady: return 206;
  case ageTakeSequenced: return 205;
  case ageTakeAvailable: return 200;
  case ageTakeRunning: return 201;
  // The listed events use 200 to 207, so 0 cannot be mistaken for one of them.
  default: return 0;
  }
}

int32_t CETIRecordingMode(int32_t Mode) {
  // Both range tests rely on the order of the show's enumeration: an enumerator inserted inside a
  // range changes the numbers sent for those after it.
  if (Mode >= armCurrentOut1 && Mode <= armNextOut2)
    return Mode;
  // Ordinals in this range are two above the switcher's numbers.
  if (Mode >= armCurrentOut1NextOut1H && Mode <= armCurrentOutsNextOuts)
    return Mode - 2;
  return Mode == armNextOutsH ? 11 : 0;
}

// The results are indexes into Ryn2OutputFormatNames. The 1080p computer variants keep separate
// numbers, 22, 23, 27 and 28, although all four are named "1920x1080". Custom formats 31 to 38 are
// not produced here, and an unlisted format gives 12, the same as XGA.
int32_t CETIOutputFormat(int32_t Format) {
  switch (Format) {
  case aofSDTV_PAL: return 0;
  case aofSDTV_NTSC: return 1;
  case aofEDTV_480p: return 2;
  case aofEDTV_576p: return 3;
  case aofHDTV_720p: return 4;
  case aofHDTV_1035i: return 5;
  case aofHDTV_1080i: return 6;
  case aofHDTV_1080p: return 7;
  case aofHDTV_1080sF: return 8;
  case aofComputer_VGA: return 9;
  case aofComputer_SVGA: return 11;
  case aofComputer_WVGA: return 10;
  case aofComputer_XGA: return 12;
  case aofComputer_720p: return 21;
  case aofComputer_720p_HDTV: return 30;
  case aofComputer_WXGA: return 25;
  case aofComputer_WXGA2: return 14;
  case aofComputer_SXGA: return 15;
  case aofComputer_SWXGA: return 13;
  case aofComputer_SWXGAPB: return 29;
  case aofComputer_SWXGAP: return 26;
  case aofComputer_SXGAP: return 16;
  case aofComputer_900p: return 24;
  case aofComputer_UXGA: return 18;
  case aofComputer_WSXGAP: return 17;
  case aofComputer_1080p: return 22;
  case aofComputer_1080p_SHARP: return 23;
  case aofComputer_1080p_SHARP2: return 28;
  case aofComputer_1080p_HDTV: return 27;
  case aofComputer_WUXGA: return 19;
  case aofComputer_2K: return 20;
  default: return 12;
  }
}

int32_t CETIInputFormat(int32_t Format) {
  for (const auto &[show, device] : kInputFormats)
    if (show == Format)
      return device;
  // No table entry has this number, so callers can test for it before writing a format to the
  // switcher.
  return -1;
}

// Each number from 0 to 41 occurs once in the table, so the reverse search has one possible
// answer; 42 finds nothing and reads as aifNone, just like 0.
int32_t CITEInputFormat(int32_t Format) {
  for (const auto &[show, device] : kInputFormats)
    if (device == Format)
      return show;
  return aifNone;
}

// The three formats the switcher lacks and the custom one take EDID_FORMAT's default, 20.
int32_t CETIEDIDFormat(int32_t Format) {
  // EDID formats have a numbering of their own: XGA is 2 here, 18 as an input format and 12 as an
  // output format.
  switch (Format) {
  case aefComputer_VGA: return 0;
  case aefComputer_SVGA: return 1;
  case aefComputer_WVGA: return 8;
  case aefComputer_XGA: return 2;
  case aefComputer_800p: return 13;
  case aefComputer_720p: return 9;
  case aefComputer_WXGA: return 10;
  case aefComputer_960p: return 3;
  case aefComputer_SXGA: return 4;
  case aefComputer_SWXGA: return 11;
  case aefComputer_SWXGAPB: return 19;
  case aefComputer_SWXGAP: return 12;
  case aefComputer_DILA43: return 5;
  case aefComputer_SXGAP: return 6;
  case aefComputer_900p: return 16;
  case aefComputer_UXGA: return 7;
  case aefComputer_WSXGAP: return 14;
  case aefComputer_1080p: return 15;
  case aefComputer_WUXGA: return 17;
  case aefComputer_2K: return 18;
  default: return 20;
  }
}

int32_t CETITBarPosition(int32_t StartPosition, int32_t Position) {
  // Rounding comes before the mirroring, so the two directions add up to 1000: position 64 is
  // 62.5, rounded to 62, and gives 938 when the transition started at 1000.
  const int32_t p = RoundDiv(int64_t(Position) * 1000, 1024);
  if (StartPosition == 0)
    return p;
  return StartPosition == 1000 ? Saturated(1000 - int64_t(p)) : 0;
}

} // namespace ryn2
