#include "drivers/kaleon/KaleonConsts.h"

#include <gtest/gtest.h>

namespace {

TEST(KaleonConsts, ModelCodes) {
  const struct {
    int code, index;
    const char *name;
    bool supported;
  } rows[] = {{0, 0, "Unknown", false},  {93, 0, "Unknown", false}, {94, 1, "Kaleon xx", false},
              {95, 2, "Kaleon", true},   {96, 0, "Unknown", false}, {255, 0, "Unknown", false}};
  for (const auto &r : rows) {
    EXPECT_EQ(ConvertDevsToKaleonGamme(uint8_t(r.code)), r.index) << r.code;
    EXPECT_STREQ(KaleonModelNames[size_t(r.index)], r.name);
    EXPECT_EQ(KaleonSupported[size_t(r.index)], r.supported) << r.code;
    EXPECT_EQ(KaleonSpec.ModelName(uint8_t(r.code)), QString::fromLatin1(r.name));
    EXPECT_EQ(KaleonSpec.IsSupported(uint8_t(r.code)), r.supported);
  }
}

TEST(KaleonConsts, CapabilityRows) {
  const TKaleonType &none = KaleonTypes[0], &xx = KaleonTypes[1], &k = KaleonTypes[2];
  EXPECT_EQ(none.maxInputs + none.maxAudioInputs + none.maxLogos + none.maxFrames, 0);
  EXPECT_EQ(none.maxScalers, (std::array<uint8_t, 4>{0, 0, 0, 0}));
  EXPECT_FALSE(none.smoothEnabled);
  for (bool b : none.inputEnabled)
    EXPECT_FALSE(b);

  EXPECT_EQ(xx.maxInputs, 12);
  EXPECT_EQ(xx.maxLogos, 4);
  EXPECT_EQ(xx.maxFrames, 4);
  EXPECT_EQ(xx.maxScalers, (std::array<uint8_t, 4>{0, 0, 0, 3}));
  EXPECT_EQ(xx.maxLayersFrame, (std::array<uint8_t, 4>{0, 0, 0, 1}));
  EXPECT_EQ(xx.audioOutputEnabled, (std::array<bool, 2>{true, true}));

  EXPECT_EQ(k.maxAudioInputs, 12);
  EXPECT_EQ(k.maxLogos, 0);
  EXPECT_EQ(k.maxFrames, 0);
  EXPECT_EQ(k.maxLayersLive, (std::array<uint8_t, 4>{0, 0, 0, 2}));
  EXPECT_EQ(k.maxPIPs, (std::array<uint8_t, 4>{0, 0, 0, 2}));
  EXPECT_EQ(k.modeEnabled, (std::array<bool, 4>{false, false, false, true}));
  EXPECT_EQ(k.audioOutputEnabled, (std::array<bool, 2>{true, false}));
  const std::array<bool, 12> inputs = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0};
  const std::array<bool, 12> edid = {1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0};
  const std::array<bool, 12> audio = {1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 0, 0};
  EXPECT_EQ(k.inputEnabled, inputs);
  EXPECT_EQ(k.inputEDIDEnabled, edid);
  EXPECT_EQ(xx.inputEDIDEnabled, edid);
  EXPECT_EQ(k.audioInputEnabled, audio);
  EXPECT_TRUE(k.smoothEnabled);
}

TEST(KaleonConsts, ModeTablesCurveAndEmptyEntry) {
  EXPECT_EQ(KaleonMaxScalers, (std::array<int, 4>{0, 0, 0, 3}));
  EXPECT_EQ(KaleonMaxLayers[3], (std::array<int, 3>{3, 1, 1}));
  EXPECT_EQ(KaleonMaxLayers[1], (std::array<int, 3>{0, 0, 0}));
  EXPECT_EQ(KaleonMaxPIPs, (std::array<int, 4>{0, 0, 0, 3}));
  EXPECT_EQ(KaleonDisplayCounts, (std::array<int, 4>{0, 0, 0, 1}));
  EXPECT_EQ(KaleonLayerCounts, (std::array<int, 3>{3, 1, 1}));
  EXPECT_EQ(KaleonDefaultSEBCurve[0], TPoint(26, 129));
  EXPECT_EQ(KaleonDefaultSEBCurve[1], TPoint(128, 232));
  EXPECT_EQ(KaleonEmptyElementInfo, (TElementInfo{-1, QString(), -1, -1}));
}

TEST(KaleonConsts, FormatNames) {
  EXPECT_STREQ(KaleonInputFormatNames[0], "None");
  EXPECT_STREQ(KaleonInputFormatNames[2], "Unkown");
  EXPECT_STREQ(KaleonInputFormatNames[15], "HDTV 1080sF");
  EXPECT_STREQ(KaleonInputFormatNames[36], "1920x1080");
  EXPECT_STREQ(KaleonInputFormatNames[42], "1366x768");
  EXPECT_STREQ(KaleonOutputFormatNames[0], "SDTV PAL");
  EXPECT_STREQ(KaleonOutputFormatNames[21], "1280x720");
  for (int i = 22; i <= 25; ++i)
    EXPECT_STREQ(KaleonOutputFormatNames[size_t(i)], "1920x1080") << i;
  EXPECT_STREQ(KaleonOutputFormatNames[29], "1366x768");
  for (int i = 30; i <= 37; ++i)
    EXPECT_EQ(QString::fromLatin1(KaleonOutputFormatNames[size_t(i)]), QStringLiteral("Computer Custom%1").arg(i - 29));
}

} // namespace
