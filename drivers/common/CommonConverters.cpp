#include "drivers/common/CommonConverters.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <initializer_list>
#include <utility>

namespace {

using TPairs = std::initializer_list<std::pair<int32_t, int32_t>>;

int32_t Map(int32_t Value, TPairs Pairs, int32_t Other) {
  for (const auto &[from, to] : Pairs)
    if (from == Value)
      return to;
  return Other;
}

bool Within(int32_t Value, int32_t Low, int32_t High) { return Value >= Low && Value <= High; }

// Numerator / Denominator to the nearest integer, a half to the even one. Exact for the small integers
// here: a true half is a representable quotient, and anything else lies far from one.
int32_t RoundDiv(int64_t Numerator, int64_t Denominator) {
  return int32_t(std::nearbyint(double(Numerator) / double(Denominator)));
}

// A level far outside what the show sends still gives a defined number.
int32_t Nearest(double Value) {
  constexpr double low = std::numeric_limits<int32_t>::min(), high = std::numeric_limits<int32_t>::max();
  const double r = std::nearbyint(Value);
  return r <= low ? int32_t(low) : (r >= high ? int32_t(high) : int32_t(r));
}

// Show inputs 0..11 with the switcher's gap of two after input 5.
int32_t Spread(int32_t Input) {
  if (Within(Input, 0, 5))
    return Input;
  if (Within(Input, 6, 11))
    return Input + 2;
  return 0;
}

// 1-based show input numbers, 0 for none, with the same gap.
int32_t SpreadNumber(int32_t Input) {
  if (Within(Input, 0, 6))
    return Input;
  if (Within(Input, 7, 12))
    return Input + 2;
  return 0;
}

} // namespace

int32_t CETISwitcherMode(const TFamilySpec &Spec, int32_t Mode) {
  return Spec.SwitcherModes[Within(Mode, 0, FamilyScreenModeCount - 1) ? size_t(Mode) : 0];
}

int32_t CETIOutputFormat(int32_t Format) {
  if (Within(Format, 0, 9))
    return Format;
  return Map(Format,
             {{10, 11}, {11, 10}, {13, 21}, {15, 27}, {16, 14}, {17, 15}, {18, 13}, {19, 29}, {20, 28}, {21, 16},
              {22, 26}, {23, 18}, {24, 17}, {25, 22}, {26, 24}, {27, 25}, {28, 23}, {29, 19}, {30, 20}},
             12);
}

int32_t CETIOutputReference(const TFamilySpec &Spec, int32_t Reference) { return Spec.OutputReferenceMap(Reference); }

int32_t CETIOutputReferenceFactor(int32_t Factor) { return Map(Factor, {{0, 1}, {2, 3}, {3, 4}}, 2); }

int32_t CETIInputFormat(int32_t Format) {
  if (Within(Format, 0, 17))
    return Format;
  return Map(Format,
             {{18, 19}, {19, 18}, {20, 22}, {21, 27}, {23, 20}, {24, 21}, {25, 23}, {26, 25}, {27, 30},
              {28, 31}, {29, 24}, {30, 32}, {31, 33}, {32, 42}, {33, 26}, {34, 34}, {35, 28}, {36, 29},
              {37, 38}, {38, 35}, {39, 36}, {40, 39}, {41, 40}, {42, 37}, {43, 41}},
             -1);
}

int32_t CITEInputFormat(int32_t Format) {
  if (Within(Format, 1, 17))
    return Format;
  return Map(Format,
             {{18, 19}, {19, 18}, {20, 23}, {21, 24}, {22, 20}, {23, 25}, {24, 29}, {25, 26}, {26, 33},
              {27, 21}, {28, 35}, {29, 36}, {30, 27}, {31, 28}, {32, 30}, {33, 31}, {34, 34}, {35, 38},
              {36, 39}, {37, 42}, {38, 37}, {39, 40}, {40, 41}, {41, 43}, {42, 32}},
             0);
}

int32_t CETISignalStandard(int32_t Standard) { return Map(Standard, {{1, 1}, {2, 7}, {3, 6}}, 0); }
int32_t CITESignalStandard(int32_t Value) { return Map(Value, {{1, 1}, {6, 3}, {7, 2}}, 0); }
int32_t CETISyncGroup(int32_t Group) { return Within(Group, 2, 5) ? Group - 1 : 0; }
int32_t CETIPresetIndex(int32_t Preset) { return Map(Preset, {{1, 0}, {2, 1}}, 3); }

int32_t CETICaptureMode(int32_t Mode) {
  return Map(Mode, {{1, 2}, {2, 3}, {3, 4}, {5, 5}, {6, 5}, {7, 5}, {9, 6}}, 0);
}

int32_t CETIFrameIndex(int32_t Frame) { return Within(Frame, 1, 8) ? Frame + 8 : 0; }
int32_t CETILogoIndex(int32_t Logo) { return Within(Logo, 1, 8) ? Logo : 0; }
int32_t CETIInputType(int32_t ElementType) { return Within(ElementType, 1, 3) ? ElementType - 1 : 0; }

int32_t CETITransitionWay(int32_t Direction) {
  return Map(Direction,
             {{2, 1}, {3, 2}, {4, 3}, {5, 5}, {6, 5}, {7, 4}, {8, 4}, {9, 6}, {10, 6}, {11, 7}, {12, 9},
              {13, 10}, {14, 8}},
             0);
}

int32_t CETIBorderStyle(int32_t Border) { return Map(Border, {{1, 3}, {2, 2}, {3, 1}, {4, 4}}, 0); }
int32_t CETIBorderPosition(const TFamilySpec &Spec, int32_t Position) { return Spec.BorderPositionMap(Position); }
int32_t CETIBorderPosition(int32_t Position) { return TValueMap{CommonBorderPositionPairs, 0}(Position); }
int32_t CETIEDIDInputIndex(const TFamilySpec &Spec, int32_t Input) { return Spec.EDIDInputMap(Input); }

int32_t CETIEDIDFormat(int32_t Format) {
  return Map(Format,
             {{0, 0}, {1, 1}, {2, 3}, {3, 2}, {4, 5}, {5, 9}, {6, 8}, {7, 4}, {8, 6}, {9, 12}, {10, 13},
              {11, 7}, {14, 14}, {15, 15}, {16, 10}, {17, 11}, {18, 19}, {19, 16}, {20, 17}, {21, 20}, {22, 18}},
             21);
}

int32_t CETIEDIDRate(int32_t Rate) { return Within(Rate, 0, 4) ? Rate : 1; }
int32_t CETIAspectRatioIn(int32_t Ratio) { return Map(Ratio, {{1, 1}, {2, 2}, {3, 4}, {4, 3}}, 0); }
int32_t CITEAspectRatioIn(int32_t Value) { return CETIAspectRatioIn(Value); }
int32_t CETIAspectRatioOut(int32_t Ratio) { return Map(Ratio, {{0, 3}, {2, 1}, {3, 2}}, 0); }
int32_t CITEAspectRatioOut(int32_t Value) { return Map(Value, {{1, 2}, {2, 3}, {3, 0}}, 1); }
int32_t CETIAudioMode(int32_t Mode) { return Mode == 2 ? 1 : 0; }

int32_t CETISourceIndex(int32_t Source) { return Source + 1; }

int32_t CETIInputIndex(const TFamilySpec &Spec, int32_t Input) {
  return Spec.ConvertsInputIndexes ? Spread(Input) : Input;
}

int32_t CETIAudioInputIndex(const TFamilySpec &Spec, int32_t Input) { return CETIInputIndex(Spec, Input); }

int32_t CITEInputIndex(const TFamilySpec &Spec, int32_t Input) {
  if (!Spec.ConvertsInputIndexes)
    return Input;
  if (Within(Input, 0, 5))
    return Input;
  if (Within(Input, 8, 13))
    return Input - 2;
  return 0;
}

int32_t CETILayerAudioInputIndex(const TFamilySpec &Spec, int32_t Input) {
  return Spec.ConvertsInputIndexes ? SpreadNumber(Input) : Input;
}

int32_t CETISyncLossInputIndex(const TFamilySpec &Spec, int32_t Input) {
  return CETILayerAudioInputIndex(Spec, Input);
}

int32_t CETILayerInputIndex(const TFamilySpec &Spec, int32_t ElementType, int32_t Input) {
  if (ElementType == 1)
    return CETILayerAudioInputIndex(Spec, Input);
  return ElementType == 2 || ElementType == 3 ? Input : 0;
}

int32_t CETILayerAudioIndex(int32_t AudioOutput) { return AudioOutput == 1 ? 9 : 8; }

int32_t CETILayerIndex(int32_t ElementType, int32_t Layer) {
  return Map(ElementType, {{1, Layer - 2}, {2, Layer}, {3, Layer - 6}}, 0);
}

int32_t CITELayerIndex(int32_t ElementType, int32_t Position) {
  return Map(ElementType, {{1, Position + 2}, {2, Position}, {3, Position + 6}}, 0);
}

int32_t CETIMotionCorrection(int32_t Value) { return RoundDiv(15 * (100 - int64_t(Value)), 100); }
int32_t CITEMotionCorrection(int32_t Value) { return RoundDiv(100 * (15 - int64_t(Value)), 15); }
int32_t CETIAudioOutputVolume(int32_t Value) { return Nearest(255.0 * std::exp(Value / 8.67)); }
int32_t CETIAudioInputLevel(int32_t Value) { return Nearest(45.0 * std::exp(Value / 10.38)); }
int32_t CETIAudioInputBalance(int32_t Value) { return RoundDiv(9 * int64_t(Value), 10); }

int32_t CETITBarPosition(int32_t StartPosition, int32_t Reading) {
  int32_t p;
  if (Reading == 0 || Reading == 1024) {
    p = RoundDiv(int64_t(Reading) * 10000, 1024);
  } else {
    const int32_t r = Reading < 151 ? 151 : (Reading > 873 ? 873 : Reading);
    p = RoundDiv(int64_t(r - 150) * 10000, 724);
  }
  if (StartPosition == 0)
    return p;
  return StartPosition == 10000 ? 10000 - p : 0;
}
