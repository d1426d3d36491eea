#include "drivers/ryn2/Ryn2Consts.h"

#include <QFile>
#include <QList>

#include <gtest/gtest.h>

namespace {

TEST(Ryn2Consts, ModelCodes) {
  const struct {
    int code, index;
    const char *name;
    bool supported;
  } rows[] = {{0, 0, "Unknown", false},  {70, 0, "Unknown", false}, {'G', 1, "Polvaryn2", true},
              {'H', 2, "Polvaryn Le", false}, {73, 0, "Unknown", false}, {'^', 0, "Unknown", false},
              {255, 0, "Unknown", false}};
  for (const auto &r : rows) {
    EXPECT_EQ(ConvertDevsToRyn2Gamme(uint8_t(r.code)), r.index) << r.code;
    EXPECT_STREQ(Ryn2ModelNames[size_t(r.index)], r.name);
    EXPECT_EQ(Ryn2Supported[size_t(r.index)], r.supported) << r.code;
  }
}

// Only the first model has inputs, memories and modes; it lacks the matrix mode.
TEST(Ryn2Consts, CapabilityRows) {
  const struct {
    int index, inputs, audioInputs, logos, frames;
    std::array<bool, 4> modes;
  } rows[] = {{0, 0, 0, 0, 0, {false, false, false, false}},
              {1, 8, 8, 8, 8, {true, false, true, true}},
              {2, 0, 0, 0, 0, {false, false, false, false}}};
  for (const auto &r : rows) {
    const TFamilyModelCaps &c = Ryn2Types[size_t(r.index)];
    EXPECT_EQ(c.maxInputs, r.inputs) << r.index;
    EXPECT_EQ(c.maxAudioInputs, r.audioInputs) << r.index;
    EXPECT_EQ(c.maxLogos, r.logos) << r.index;
    EXPECT_EQ(c.maxFrames, r.frames) << r.index;
    EXPECT_EQ(c.modeEnabled, r.modes) << r.index;
  }
}

TEST(Ryn2Consts, ModeTables) {
  using TKinds = std::array<int, 3>;
  using TModes = std::array<int, 4>;
  EXPECT_EQ(Ryn2LayerCounts, (TKinds{4, 1, 2}));
  EXPECT_EQ(Ryn2DisplayCounts, (TModes{1, 2, 1, 2}));
  EXPECT_EQ(Ryn2MaxScalers, (TModes{4, 2, 4, 2}));
  EXPECT_EQ(Ryn2MaxPIPs, (TModes{4, 0, 4, 0}));
  EXPECT_EQ(Ryn2MaxDisplayPIPs, (TModes{4, 0, 4, 0}));
  const struct {
    int mode;
    TKinds layers, displayLayers;
  } rows[] = {{0, {4, 1, 2}, {4, 1, 2}}, {1, {2, 0, 0}, {1, 0, 0}}, {2, {4, 1, 2}, {4, 1, 2}}, {3, {2, 0, 0}, {1, 0, 0}}};
  for (const auto &r : rows) {
    EXPECT_EQ(Ryn2MaxLayers[size_t(r.mode)], r.layers) << r.mode;
    EXPECT_EQ(Ryn2MaxDisplayLayers[size_t(r.mode)], r.displayLayers) << r.mode;
  }
}

TEST(Ryn2Consts, EntryCurveColourAndTexts) {
  EXPECT_EQ(Ryn2EmptyElementInfo, (TElementInfo{-1, QString(), -1, -1}));
  EXPECT_EQ(Ryn2DefaultSEBCurve[0], TPoint(26, 129));
  EXPECT_EQ(Ryn2DefaultSEBCurve[1], TPoint(128, 232));
  EXPECT_EQ(Ryn2DefaultBackgroundColor, (TRGBColor{0, 0, 0}));
  EXPECT_STREQ(Ryn2SideNames[0], "LT");
  EXPECT_STREQ(Ryn2SideNames[1], "RB");
  EXPECT_STREQ(Ryn2HDCPNames[0], "");
  EXPECT_STREQ(Ryn2HDCPNames[1], "HDCP");
  EXPECT_STREQ(Ryn2LockNames[0], "UnLocked");
  EXPECT_STREQ(Ryn2LockNames[1], "Locked");
}

// Every name of both format tables against the fixture, and no name left over.
TEST(Ryn2Consts, FormatNamesMatchTheFixture) {
  QFile file(QStringLiteral(VEK36_FIXTURES "/ryn2/format_names.tsv"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  size_t inputs = 0, outputs = 0;
  for (const QByteArray &raw : file.readAll().split('\n')) {
    if (raw.isEmpty() || raw.startsWith('#'))
      continue;
    const QList<QByteArray> f = raw.split('\t');
    ASSERT_EQ(f.size(), 3) << raw.constData();
    const bool input = f[0] == "input";
    ASSERT_TRUE(input || f[0] == "output") << raw.constData();
    size_t &next = input ? inputs : outputs;
    ASSERT_EQ(f[1].toULongLong(), next) << raw.constData();
    const auto &names = input ? std::span<const char *const>(Ryn2InputFormatNames)
                              : std::span<const char *const>(Ryn2OutputFormatNames);
    ASSERT_LT(next, names.size()) << raw.constData();
    EXPECT_EQ(std::string(names[next]), f[2].toStdString()) << raw.constData();
    ++next;
  }
  EXPECT_EQ(inputs, Ryn2InputFormatNames.size());
  EXPECT_EQ(outputs, Ryn2OutputFormatNames.size());
}

} // namespace
