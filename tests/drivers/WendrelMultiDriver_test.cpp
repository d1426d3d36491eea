// What a Wendrel screen answers against a switcher on 127.0.0.1, with the switcher not connected and once
// it is ready; the EDID cells it writes; and which layer each element of a preset takes.
#include "tests/drivers/FamilySwitchers.h"

#include "drivers/wendrel/WendrelMultiDriver.h"

namespace {

const FamilySwitchers::TMake kWendrel = MakeFamily<TWendrelMultiDriver>();

// Every frame store valid, eight of them reported.
void Prepare(int, peers::CommonSwitcherPeer &p) { p.SetValue(cv::PFRAMES_VALID, {}, 0xFF); }

} // namespace

// Adds nothing to FamilySwitchers; it only gives these tests a suite name of their own.
class WendrelScreen : public FamilySwitchers {};

TEST_F(WendrelScreen, Answers) {
  // A row holds a label, the call, the answer expected while the switcher is not connected and the
  // answer once it is ready. Frame 7 goes from 0 to 1 because Prepare reports 0xFF, which sets
  // bits 0 to 7; frame 8 has no bit there and stays 0. Input 7 goes the other way, accepted until
  // the switcher is ready and refused afterwards.
  std::vector<TAnswer> rows = {
      {"logo layers", [](auto &m) { return m.GetMaxLayers(asmTessarine, astLogo); }, 1, 1},
      {"display logo layers", [](auto &m) { return m.GetMaxDisplayLayers(asmTessarine, 0, astLogo); }, 1, 1},
      {"input 7", [](auto &m) { return m.CheckDevicesInputValid(false, 7); }, 1, 0},
      {"audio input 7", [](auto &m) { return m.CheckDevicesAudioInputValid(false, 7); }, 1, 0},
      {"logo 6 animated", [](auto &m) { return m.CheckDevicesLogoAnimValid(false, 6); }, 1, 0},
      {"logo 7 animated", [](auto &m) { return m.CheckDevicesLogoAnimValid(false, 7); }, 0, 0},
      {"frame 7", [](auto &m) { return m.GetFrameValid(7); }, 0, 1},
      {"frame 8", [](auto &m) { return m.GetFrameValid(8); }, 0, 0},
      {"frame capture", [](auto &m) { return m.CheckDevicesCaptureFrameValid(false, asmMixer); }, 1, 1},
      {"animation capture", [](auto &m) { return m.CheckDevicesCaptureAnimValid(false, asmTessarine); }, 0, 0},
      {"clone", [](auto &m) { return m.CheckDevicesCloneValid(false, asmMatrix, astLive, aecmCopy); }, 0, 0},
      {"SDI audio 9", [](auto &m) { return m.CheckDevicesAudioInputSDIEmbedded(false, 9); }, 0, 0},
      {"reference 32", [](auto &m) { return m.CheckDevicesReferenceValid(false, 32); }, 1, 1},
      {"reference 35", [](auto &m) { return m.CheckDevicesReferenceValid(false, 35); }, 0, 0},
      {"live stretch", [](auto &m) { return m.CheckDevicesTransitionEffectValid(false, astLive, aeteStretch); }, 0, 0},
      {"live wipe", [](auto &m) { return m.CheckDevicesTransitionEffectValid(false, astLive, aeteWipe); }, 1, 1},
      {"frame clean cut", [](auto &m) { return m.CheckDevicesTransitionEffectValid(false, astFrame, aeteCleanCut); }, 0, 0},
      {"circle opening in direction 10",
       [](auto &m) { return m.CheckDevicesTransitionInDirectionValid(false, astLive, aeteCircle, 10); }, 1, 1},
      {"tessarine mode supported",
       [](auto &m) { return m.CheckDevicesSwitcherModeSupported(false, asmTessarine); }, 0, 1},
      {"preview identification", [](auto &m) { return m.CheckDevicesPreviewIdValid(false, asmMixer); }, 0, 0},
  };
  // These answers must not depend on the mode. The loop steps through the enumerators as numbers,
  // so it covers whatever lies between asmMixer and asmTessarine. The lambdas take the mode by
  // value because they run after the loop variable is gone.
  for (int32_t mode = asmMixer; mode <= asmTessarine; ++mode) {
    rows.push_back({"frames", [mode](auto &m) { return m.GetMaxFrames(mode); }, 7, 7});
    rows.push_back({"logos", [mode](auto &m) { return m.GetMaxLogos(mode); }, 7, 7});
    rows.push_back({"PIPs", [mode](auto &m) { return m.GetMaxPIPs(mode); }, 4, 4});
    rows.push_back({"display PIPs", [mode](auto &m) { return m.GetMaxDisplayPIPs(mode, 0); }, 4, 4});
    rows.push_back({"first output recorded", [mode](auto &m) { return m.CheckDevicesRecordingModeValid(false, mode, armCurrentOut1); }, 1, 1});
    rows.push_back({"second output recorded", [mode](auto &m) { return m.CheckDevicesRecordingModeValid(false, mode, armCurrentOut2); }, 0, 0});
  }
  for (int32_t input = 0; input < 12; ++input) {
    // Once ready, only inputs 0, 1, 8 and 9 of the twelve accept an EDID; before that all twelve
    // answer 1. The bool becomes the 0 or 1 of the last column.
    const bool edid = input == 0 || input == 1 || input == 8 || input == 9;
    rows.push_back({"EDID", [input](auto &m) { return m.CheckDevicesInputPlugEDID(false, input, 0); }, 1, edid});
  }
  // None of the lambdas has run before this call, so the table has to be complete here.
  ExpectAnswers(kWendrel, WendrelCode, rows, Prepare);
}

TEST_F(WendrelScreen, EDIDCellsAndLayers) {
  Build(kWendrel, {WendrelCode});
  Ready(0);
  // Input 6 is outside the four EDID inputs, so the request must be dropped without a frame
  // reaching the switcher.
  m->SetDevicesInputPlugEDIDFormat(false, 6, 0, 3);
  EXPECT_EQ(Received()[0], QList<QByteArray>{});
  m->SetDevicesInputPlugEDIDFormat(false, 8, 0, 3);
  const QList<QByteArray> frames = Received()[0];
  // Stops the test on an empty list, since frames[0] is read next.
  ASSERT_EQ(frames.size(), 1);
  // Only the beginning and the end of the frame are pinned; its middle is left open.
  EXPECT_TRUE(frames[0].startsWith("3,") && frames[0].endsWith("EF")) << frames[0].toStdString();

  // Live entries: show layers 2 to 5; the tag "1" waits for nothing.
  struct Case {
    const char *name;
    std::vector<std::pair<int, QString>> elements;
    // One expected layer for each element, in the order of the elements.
    std::vector<int32_t> layers;
  };
  const std::vector<Case> cases = {
      {"three in order", {{0, "a"}, {0, "b"}, {0, "c"}}, {2, 3, 4}},
      {"no entry kept for the tag 1", {{0, "A"}, {0, "1"}}, {2, 3}},
  };
  for (const Case &c : cases) {
    // Each case starts from an emptied item, so layers taken by the case before cannot shift its
    // result.
    m->GetItem(0)->Reset();
    EXPECT_EQ(Assign(0, asmTessarine, astLive, c.elements), c.layers) << c.name;
  }
  // An assignment that gets no layer is reported as -1, not left out of the list.
  EXPECT_EQ(Assign(0, asmMixer, astLive, {{1, "a"}}), std::vector<int32_t>{-1});
}
