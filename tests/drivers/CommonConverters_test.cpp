/*
 * Checks integer conversion functions in two ways: against a fixture file of expected rows, and
 * against tables written out in the tests. The fixture test finds its function by name in a shared
 * read-only map, while the other tests call the functions directly. Functions that take a family
 * description get KaleonSpec, and the index test also uses a copy with the conversion switched
 * off. No test changes shared state, so their order does not matter.
 */
#include "drivers/common/CommonConverters.h"
#include "drivers/kaleon/KaleonConsts.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMap>

#include <functional>

namespace {

using TConverter = std::function<int32_t(int32_t)>;

// Gives every converter the same one-argument form, so a fixture row can call it by name; lambdas
// bind KaleonSpec where a description is needed. An entry added here without a fixture row fails
// the key comparison at the end of the next test.
const QMap<QString, TConverter> &Converters() {
  static const QMap<QString, TConverter> m = {
      {"CETISwitcherMode", [](int32_t v) { return CETISwitcherMode(KaleonSpec, v); }},
      {"CETIOutputFormat", CETIOutputFormat},
      {"CETIOutputReference", [](int32_t v) { return CETIOutputReference(KaleonSpec, v); }},
      {"CETIOutputReferenceFactor", CETIOutputReferenceFactor},
      {"CETIInputFormat", CETIInputFormat},
      {"CITEInputFormat", CITEInputFormat},
      {"CETISignalStandard", CETISignalStandard},
      {"CITESignalStandard", CITESignalStandard},
      {"CETISyncGroup", CETISyncGroup},
      {"CETIPresetIndex", CETIPresetIndex},
      {"CETICaptureMode", CETICaptureMode},
      {"CETIFrameIndex", CETIFrameIndex},
      {"CETILogoIndex", CETILogoIndex},
      {"CETIInputType", CETIInputType},
      {"CETITransitionWay", CETITransitionWay},
      {"CETIBorderStyle", CETIBorderStyle},
      {"CETIBorderPosition", [](int32_t v) { return CETIBorderPosition(KaleonSpec, v); }},
      {"CETIEDIDInputIndex", [](int32_t v) { return CETIEDIDInputIndex(KaleonSpec, v); }},
      {"CETIEDIDFormat", CETIEDIDFormat},
      {"CETIEDIDRate", CETIEDIDRate},
      {"CETIAspectRatioIn", CETIAspectRatioIn},
      {"CITEAspectRatioIn", CITEAspectRatioIn},
      {"CETIAspectRatioOut", CETIAspectRatioOut},
      {"CITEAspectRatioOut", CITEAspectRatioOut},
      {"CETIAudioMode", CETIAudioMode},
  };
  return m;
}

// Every row of every enumeration map, and each map's answer for what it does not list.
TEST(CommonConverters, EveryMapRowOfTheFixture) {
  QFile file(QStringLiteral(VEK36_FIXTURES "/kaleon/converters.txt"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
  // QMap keeps its keys sorted, so the final comparison does not depend on the order of rows in
  // the file.
  QMap<QString, int> rows;
  while (!file.atEnd()) {
    const QString line = QString::fromUtf8(file.readLine()).trimmed();
    if (line.isEmpty() || line.startsWith('#'))
      continue;
    // A row is name, input and expected result with exactly one space between them; a doubled
    // space yields an empty fourth field and stops the test.
    const QStringList f = line.split(' ');
    ASSERT_EQ(f.size(), 3) << line.toStdString();
    // Must come before the call: looking up an absent name in a const QMap yields an empty
    // function, and calling that throws.
    ASSERT_TRUE(Converters().contains(f[0])) << line.toStdString();
    EXPECT_EQ(Converters()[f[0]](f[1].toInt()), f[2].toInt()) << line.toStdString();
    ++rows[f[0]];
  }
  // Every converter of the table has rows.
  EXPECT_EQ(rows.keys(), Converters().keys());
}

TEST(CommonConverters, EdgeCases) {
  EXPECT_EQ(CETIOutputFormat(12), 12);
  EXPECT_EQ(CETIOutputFormat(14), 12);
  EXPECT_EQ(CETIOutputFormat(31), 12);
  EXPECT_EQ(CETIInputFormat(22), -1);
  EXPECT_EQ(CITEInputFormat(0), 0);
  // Every format the switcher has comes back.
  for (int32_t f = 0; f <= 43; ++f) {
    // Formats that convert to a negative result, such as 22, have nothing to convert back and are
    // skipped.
    if (CETIInputFormat(f) >= 0) {
      EXPECT_EQ(CITEInputFormat(CETIInputFormat(f)), f) << f;
    }
  }
}

// The motion rows fit 15 * (100 - v) / 100 with ties going to the even number: 50 gives 7.5 and so
// 8, 70 gives 4.5 and so 4. The way back is lossy, since 8 returns 47, not 50. The balance rows
// fit 0.9 * v with the same ties: 5 gives 4, 15 gives 14. The last row requires a huge volume to
// saturate instead of overflowing.
TEST(CommonConverters, Formulas) {
  const struct {
    const char *name;
    TConverter f;
    int32_t v, expected;
  } rows[] = {
      {"volume", CETIAudioOutputVolume, -10, 80},     {"volume", CETIAudioOutputVolume, 0, 255},
      {"level", CETIAudioInputLevel, -10, 17},        {"level", CETIAudioInputLevel, 0, 45},
      {"motion", CETIMotionCorrection, 50, 8},        {"motion", CETIMotionCorrection, 70, 4},
      {"motion", CETIMotionCorrection, 0, 15},        {"motion", CETIMotionCorrection, 100, 0},
      {"motion back", CITEMotionCorrection, 8, 47},   {"motion back", CITEMotionCorrection, 15, 0},
      {"motion back", CITEMotionCorrection, 0, 100},  {"balance", CETIAudioInputBalance, 100, 90},
      {"balance", CETIAudioInputBalance, 5, 4},       {"balance", CETIAudioInputBalance, 15, 14},
      {"volume", CETIAudioOutputVolume, 1000000, INT32_MAX},
  };
  for (const auto &r : rows)
    EXPECT_EQ(r.f(r.v), r.expected) << r.name << " " << r.v;
}

// Starting at 10000 mirrors starting at 0: reading 100 gives 14 from one end and 10000 - 14 = 9986
// from the other. A start at neither end, 5000, gives 0.
TEST(CommonConverters, TBar) {
  const struct {
    int32_t start, reading, expected;
  } rows[] = {{0, 512, 5000},     {0, 100, 14},       {0, 1024, 10000},  {0, 0, 0},       {0, 873, 9986},
              {0, 1023, 9986},    {0, 151, 14},       {10000, 512, 5000}, {10000, 100, 9986}, {10000, 1024, 0},
              {10000, 0, 10000},  {5000, 512, 0}};
  for (const auto &r : rows)
    EXPECT_EQ(CETITBarPosition(r.start, r.reading), r.expected) << r.start << " " << r.reading;
}

// Inputs, layers and sources, with the switcher's gap after input 5 and without it.
TEST(CommonConverters, Indexes) {
  TFamilySpec identity = KaleonSpec;
  identity.ConvertsInputIndexes = false;
  // Both directions are applied to v itself, so back does not undo in: for v = 8, in is 10 and
  // back is 6. Inputs 6 and 7 fall in the gap and come back as 0.
  const struct {
    int32_t v, in, back, number;
  } rows[] = {{0, 0, 0, 0},   {5, 5, 5, 5},  {6, 8, 0, 6},    {7, 9, 0, 9},    {8, 10, 6, 10}, {11, 13, 9, 13},
              {12, 0, 10, 14}, {13, 0, 11, 0}, {-1, 0, 0, 0}, {14, 0, 0, 0}};
  for (const auto &r : rows) {
    EXPECT_EQ(CETIInputIndex(KaleonSpec, r.v), r.in) << r.v;
    EXPECT_EQ(CETIAudioInputIndex(KaleonSpec, r.v), r.in) << r.v;
    EXPECT_EQ(CITEInputIndex(KaleonSpec, r.v), r.back) << r.v;
    EXPECT_EQ(CETILayerAudioInputIndex(KaleonSpec, r.v), r.number) << r.v;
    EXPECT_EQ(CETISyncLossInputIndex(KaleonSpec, r.v), r.number) << r.v;
    EXPECT_EQ(CETILayerInputIndex(KaleonSpec, 1, r.v), r.number) << r.v;
    for (auto f : {CETIInputIndex, CITEInputIndex, CETILayerAudioInputIndex, CETISyncLossInputIndex})
      EXPECT_EQ(f(identity, r.v), r.v);
  }
  // The second argument selects the rule: 7 becomes 9 under 1 but stays 7 under 2, and 4 yields 0.
  EXPECT_EQ(CETILayerInputIndex(KaleonSpec, 2, 7), 7);
  EXPECT_EQ(CETILayerInputIndex(KaleonSpec, 3, 12), 12);
  EXPECT_EQ(CETILayerInputIndex(KaleonSpec, 4, 3), 0);
  EXPECT_EQ(CETILayerAudioIndex(1), 9);
  EXPECT_EQ(CETILayerAudioIndex(0), 8);
  EXPECT_EQ(CETILayerAudioIndex(2), 8);
  EXPECT_EQ(CETISourceIndex(0), 1);
  // Frame layer 0, live layers 2..4, logo layer 6, in the device's tables 0, 0..2, 0.
  const struct {
    int32_t type, layer, position;
  } layers[] = {{1, 2, 0}, {1, 4, 2}, {2, 0, 0}, {2, 1, 1}, {3, 6, 0}};
  for (const auto &l : layers) {
    EXPECT_EQ(CETILayerIndex(l.type, l.layer), l.position);
    EXPECT_EQ(CITELayerIndex(l.type, l.position), l.layer);
  }
  // Types outside 1 to 3 yield 0 in both directions.
  EXPECT_EQ(CETILayerIndex(0, 5), 0);
  EXPECT_EQ(CITELayerIndex(4, 5), 0);
}

} // namespace
