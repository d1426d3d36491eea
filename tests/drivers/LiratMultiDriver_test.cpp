// What a Lirat screen answers against a switcher on 127.0.0.1, with the switcher not connected and once
// it is ready, for each model; and which layer each element of a preset takes on one display or two.
#include "tests/drivers/FamilySwitchers.h"

#include "drivers/lirat/LiratMultiDriver.h"

namespace {

// Source 4 on input 7 of the current preset.
void Prepare(int, peers::CommonSwitcherPeer &p) {
  p.SetValue(cv::PE_SOURCENUM, {0, 2}, 5);
  p.SetValue(cv::PE_INPUTNUM, {0, 2}, 8);
}

} // namespace

class LiratScreen : public FamilySwitchers {};

TEST_F(LiratScreen, AnswersOfTheFirstModel) {
  ExpectAnswers(MakeFamily<TLiratMultiDriver>(), LiratCode,
                {
                    {"live layers in asmSEB", [](auto &m) { return m.GetMaxLayers(asmSEB, astLive); }, 2, 2},
                    {"display live layers in asmSEB", [](auto &m) { return m.GetMaxDisplayLayers(asmSEB, 1, astLive); }, 1, 1},
                    {"logo layers", [](auto &m) { return m.GetMaxLayers(asmMixer, astLogo); }, 2, 2},
                    {"PIPs", [](auto &m) { return m.GetMaxPIPs(asmMixer); }, 3, 3},
                    {"display PIPs in asmSEB", [](auto &m) { return m.GetMaxDisplayPIPs(asmSEB, 0); }, 0, 0},
                    {"scalers in asmSEB", [](auto &m) { return m.GetMaxScalers(asmSEB); }, 2, 2},
                    {"logos", [](auto &m) { return m.GetMaxLogos(asmMixer); }, 8, 8},
                    {"logos in asmSEB", [](auto &m) { return m.GetMaxLogos(asmSEB); }, 0, 0},
                    {"frame 9", [](auto &m) { return m.GetFrameValid(9); }, 0, 0},
                    {"asmSEB supported", [](auto &m) { return m.CheckDevicesSwitcherModeSupported(false, asmSEB); }, 0, 1},
                    {"input 7", [](auto &m) { return m.CheckDevicesInputValid(false, 7); }, 1, 1},
                    {"EDID on input 7", [](auto &m) { return m.CheckDevicesInputPlugEDID(false, 7, 0); }, 1, 1},
                    {"EDID on input 6", [](auto &m) { return m.CheckDevicesInputPlugEDID(false, 6, 0); }, 1, 0},
                    {"audio output 1", [](auto &m) { return m.CheckDevicesAudioOutputValid(false, 1); }, 1, 1},
                    {"audio output 2", [](auto &m) { return m.CheckDevicesAudioOutputValid(false, 2); }, 0, 0},
                    {"reference 21", [](auto &m) { return m.CheckDevicesReferenceValid(false, 21); }, 1, 1},
                    {"reference 24", [](auto &m) { return m.CheckDevicesReferenceValid(false, 24); }, 1, 1},
                    {"reference 22", [](auto &m) { return m.CheckDevicesReferenceValid(false, 22); }, 0, 0},
                    {"source on input 7 analogue", [](auto &m) { return m.CheckDevicesSourceIsAnalogic(false, 4); }, 0, 1},
                    {"live slide", [](auto &m) { return m.CheckDevicesTransitionEffectValid(false, astLive, 3); }, 1, 1},
                    {"frame clean cut", [](auto &m) { return m.CheckDevicesTransitionEffectValid(false, astFrame, 1); }, 0, 0},
                    {"preview identification in asmSEB", [](auto &m) { return m.CheckDevicesPreviewIdValid(false, asmSEB); }, 0, 0},
                    {"preview identification in asmMatrix", [](auto &m) { return m.CheckDevicesPreviewIdValid(false, asmMatrix); }, 1, 1},
                    {"frame capture in asmSEB", [](auto &m) { return m.CheckDevicesCaptureFrameValid(false, asmSEB); }, 0, 0},
                },
                Prepare);
}

TEST_F(LiratScreen, TheSecondModelNarrows) {
  ExpectAnswers(MakeFamily<TLiratMultiDriver>(), LiratLeCode,
                {
                    {"logos", [](auto &m) { return m.GetMaxLogos(asmMixer); }, 8, 7},
                    {"frames", [](auto &m) { return m.GetMaxFrames(asmMixer); }, 8, 7},
                    {"live layers", [](auto &m) { return m.GetMaxLayers(asmMixer, astLive); }, 3, 3},
                    {"input 7", [](auto &m) { return m.CheckDevicesInputValid(false, 7); }, 1, 0},
                    {"audio input 7", [](auto &m) { return m.CheckDevicesAudioInputValid(false, 7); }, 1, 0},
                    {"EDID on input 7", [](auto &m) { return m.CheckDevicesInputPlugEDID(false, 7, 0); }, 1, 0},
                    {"asmSEB supported", [](auto &m) { return m.CheckDevicesSwitcherModeSupported(false, asmSEB); }, 0, 0},
                    {"reference 24", [](auto &m) { return m.CheckDevicesReferenceValid(false, 24); }, 1, 0},
                    {"reference 28", [](auto &m) { return m.CheckDevicesReferenceValid(false, 28); }, 1, 1},
                    {"live slide", [](auto &m) { return m.CheckDevicesTransitionEffectValid(false, astLive, 3); }, 1, 1},
                },
                Prepare);
}

// Live entries: show layers 2, 3 and 4.
TEST_F(LiratScreen, LayersByDisplay) {
  Build(MakeFamily<TLiratMultiDriver>(), {LiratCode});
  Ready(0);
  ExpectAssignments({
      {"one display, no entry kept", 0, asmMixer, astLive, {{0, "A"}, {0, "B"}, {0, "C"}}, {2, 3, 4}},
      {"a second display in asmMixer", 0, asmMixer, astLive, {{1, "A"}}, {-1}},
      {"a live on each display", 0, asmSEB, astLive, {{0, "A"}, {1, "B"}}, {2, 3}},
      {"the display's index whatever the order", 0, asmSEB, astLive, {{1, "A"}, {0, "B"}}, {3, 2}},
      {"a second on one display", 0, asmSEB, astLive, {{0, "A"}, {0, "B"}, {1, "C"}}, {2, -1, 3}},
      {"frames in asmSEB", 0, asmSEB, astFrame, {{0, "A"}}, {-1}},
      {"logos in asmSEB", 0, asmSEB, astLogo, {{0, "A"}, {1, "B"}}, {-1, -1}},
      {"logos in asmMixer", 0, asmMixer, astLogo, {{0, "A"}, {0, "B"}}, {6, 7}},
  });
}
