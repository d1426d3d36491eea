#include "drivers/kaleon/KaleonConsts.h"

#include "drivers/common/CommonVariableTable.h"
#include "drivers/kaleon/KaleonMultiDriver.h"
#include "tests/drivers/DriverTestSupport.h"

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

// The model row of a ready Kaleon as the multi-driver answers it; with no switcher ready every input
// and mode is offered.
TEST(KaleonConsts, AReadySwitcherAnswersItsRow) {
  platform::ManualClock clock;
  peers::CommonSwitcherPeer peer(CommonVariableTable, CommonVariableCount, KaleonCode);
  TKaleonMultiDriver m;
  m.AddDevice();
  TCommonDriver &d = *m.GetItem(0)->Driver();
  drivertest::Attach(d, peer);
  const bool inputs[12] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0};
  const bool edid[12] = {1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0};
  const bool audio[12] = {1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 0, 0};
  for (bool ready : {false, true}) {
    if (ready)
      drivertest::ReachReady(d, peer, clock);
    ASSERT_EQ(d.ConnectionInfo() == ciReady, ready);
    for (int32_t input = 0; input < 12; ++input) {
      EXPECT_EQ(m.CheckDevicesInputValid(false, input), !ready || inputs[input]) << ready << input;
      EXPECT_EQ(m.CheckDevicesInputPlugEDID(false, input, 0), !ready || edid[input]) << ready << input;
      EXPECT_EQ(m.CheckDevicesAudioInputValid(false, input), !ready || audio[input]) << ready << input;
    }
    EXPECT_TRUE(m.CheckDevicesSmoothValid(false));
    EXPECT_EQ(m.GetMaxVideoInputs(), 12);
    EXPECT_EQ(m.GetMaxAudioInputs(), 12);
    EXPECT_EQ(m.GetMaxScalers(1), ready ? 2 : 3);
    EXPECT_EQ(m.GetMaxFrames(1), ready ? 0 : 4);
    EXPECT_EQ(m.GetMaxLogos(1), ready ? 0 : 4);
    EXPECT_EQ(m.GetMaxLayers(1, 1), ready ? 2 : 3);
    EXPECT_EQ(m.GetMaxLayers(1, 3), ready ? 0 : 1);
    EXPECT_EQ(m.CheckDevicesAudioOutputValid(false, 1), !ready);
    for (int32_t mode = 0; mode < 5; ++mode)
      EXPECT_EQ(m.CheckDevicesSwitcherModeSupported(false, mode), ready) << mode; // unknown until ready
  }
  EXPECT_EQ(m.GetDeviceSoftEdgeCurveCV(0, 0, 0), TPoint(26, 129));
  EXPECT_EQ(m.GetDeviceSoftEdgeCurveCV(0, 3, 1), TPoint(128, 232));
  EXPECT_EQ(m.GetDevicePresetLayerElement(0, 1, 1, 0), -1);
  m.SetActivated(false);
}

// The names the status readers give a switcher's format values.
TEST(KaleonConsts, FormatStatusTexts) {
  TKaleonMultiDriver m;
  m.AddDevice();
  TCommonDriver &d = *m.GetItem(0)->Driver();
  const struct {
    uint16_t value;
    const char *name;
  } inputs[] = {{0, "None"}, {2, "Unkown"}, {15, "HDTV 1080sF"}, {36, "1920x1080"}, {42, "1366x768"}},
    outputs[] = {{0, "SDTV PAL"},  {21, "1280x720"}, {22, "1920x1080"}, {25, "1920x1080"},
                 {29, "1366x768"}, {30, "Computer Custom1"}, {37, "Computer Custom8"}};
  for (const auto &c : inputs) {
    d.SetVar(cv::SIG_DETECTED_FORMAT, {9}, c.value); // show input 7
    EXPECT_EQ(m.GetDevicesInputPlugFormatStatus(false, 7, 1), c.name) << c.value;
  }
  for (const auto &c : outputs) {
    d.SetVar(cv::OFORMAT, {1}, c.value);
    EXPECT_EQ(m.GetDevicesOutputFormatStatus(false, 1), c.name) << c.value;
  }
}

} // namespace
