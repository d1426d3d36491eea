// What a Dorvik screen answers against a switcher on 127.0.0.1, with the switcher not connected and
// once it is ready, for each model; and which layer each element of a preset takes.
#include "tests/drivers/FamilySwitchers.h"

#include "drivers/dorvik/DorvikMultiDriver.h"

namespace {

// Source 4 on input 7 and source 2 on input 5 of the current preset; every frame store valid.
void Prepare(int, peers::CommonSwitcherPeer &p) {
  // The cells are indexed by preset bank and show layer; bank 0 is the current preset and the live
  // layers start at 2. Both variables hold numbers counted from 1, with 0 for no input, while the
  // questions count from 0: source 2 is stored as 5 in no cell but as 3, in layer 3 below, and the
  // 5 here is source 4. Its input 7 is stored as 8.
  p.SetValue(cv::PE_SOURCENUM, {0, 2}, 5);
  p.SetValue(cv::PE_INPUTNUM, {0, 2}, 8);
  p.SetValue(cv::PE_SOURCENUM, {0, 3}, 3);
  p.SetValue(cv::PE_INPUTNUM, {0, 3}, 6);
  // With all eight bits set, no frame is refused for an empty store. That frame 7 still answers 0
  // once the switcher is ready therefore comes from the model's limit of six frames.
  p.SetValue(cv::PFRAMES_VALID, {}, 0xFF);
}

} // namespace

// Adds nothing to the shared fixture; the class of its own gives these tests their suite name.
class DorvikScreen : public FamilySwitchers {};

// The model with the family's full capacities: the counts asked here are the same before the
// connection and after it, so what changes between the two columns is down to the switcher's
// values and its model's own rules.
TEST_F(DorvikScreen, AnswersOfTheFirstModel) {
  // Each row is a label, a question put to the multi-driver, the answer before the switcher is
  // connected and the answer once it is ready. Answers that rest on the switcher's values go from
  // 0 to 1, since Prepare's cells are known here only after the full query: source 2 on input 5 is
  // then found and is analogue. Others go from 1 to 0, such as EDID on input 2 and audio output 1,
  // so a screen without a ready switcher can offer more than the switcher has.
  ExpectAnswers(MakeFamily<TDorvikMultiDriver>(), DorvikCode,
                {
                    {"logos", [](auto &m) { return m.GetMaxLogos(asmMixer); }, 6, 6},
                    {"logos in asmSEB", [](auto &m) { return m.GetMaxLogos(asmSEB); }, 0, 0},
                    {"live layers", [](auto &m) { return m.GetMaxLayers(asmMixer, astLive); }, 2, 2},
                    {"live layers in asmSEB", [](auto &m) { return m.GetMaxLayers(asmSEB, astLive); }, 0, 0},
                    {"PIPs", [](auto &m) { return m.GetMaxPIPs(asmMixer); }, 2, 2},
                    {"scalers", [](auto &m) { return m.GetMaxScalers(asmMixer); }, 2, 2},
                    {"mixer mode supported", [](auto &m) { return m.CheckDevicesSwitcherModeSupported(false, asmMixer); }, 0, 1},
                    {"input 6", [](auto &m) { return m.CheckDevicesInputValid(false, 6); }, 0, 0},
                    {"input 9", [](auto &m) { return m.CheckDevicesInputValid(false, 9); }, 1, 1},
                    {"EDID on input 2", [](auto &m) { return m.CheckDevicesInputPlugEDID(false, 2, 0); }, 1, 0},
                    {"EDID on input 6", [](auto &m) { return m.CheckDevicesInputPlugEDID(false, 6, 0); }, 0, 0},
                    {"audio input 4", [](auto &m) { return m.CheckDevicesAudioInputValid(false, 4); }, 0, 0},
                    {"audio input 9", [](auto &m) { return m.CheckDevicesAudioInputValid(false, 9); }, 1, 1},
                    {"SDI audio 8", [](auto &m) { return m.CheckDevicesAudioInputSDIEmbedded(false, 8); }, 0, 0},
                    {"SDI audio 9", [](auto &m) { return m.CheckDevicesAudioInputSDIEmbedded(false, 9); }, 0, 0},
                    {"SDI audio 10", [](auto &m) { return m.CheckDevicesAudioInputSDIEmbedded(false, 10); }, 1, 1},
                    {"SDI audio 11", [](auto &m) { return m.CheckDevicesAudioInputSDIEmbedded(false, 11); }, 1, 1},
                    {"plug of input 6", [](auto &m) { return m.GetDevicesInputPlug(false, 6); }, 0, 0},
                    {"plug of input 7", [](auto &m) { return m.GetDevicesInputPlug(false, 7); }, 0, 0},
                    {"plug of input 9", [](auto &m) { return m.GetDevicesInputPlug(false, 9); }, 1, 1},
                    {"plug of input 10", [](auto &m) { return m.GetDevicesInputPlug(false, 10); }, 2, 2},
                    {"audio output 1", [](auto &m) { return m.CheckDevicesAudioOutputValid(false, 1); }, 1, 0},
                    {"reference 32", [](auto &m) { return m.CheckDevicesReferenceValid(false, 32); }, 1, 1},
                    {"reference 35", [](auto &m) { return m.CheckDevicesReferenceValid(false, 35); }, 0, 0},
                    {"live circle in direction 10",
                     [](auto &m) { return m.CheckDevicesTransitionInDirectionValid(false, astLive, 5, 10); }, 0, 0},
                    {"live circle in direction 0",
                     [](auto &m) { return m.CheckDevicesTransitionInDirectionValid(false, astLive, 5, 0); }, 1, 1},
                    {"wipe in from direction 5",
                     [](auto &m) { return m.CheckDevicesTransitionInDirectionValid(false, astLive, 4, 5); }, 0, 0},
                    {"wipe out to direction 5",
                     [](auto &m) { return m.CheckDevicesTransitionOutDirectionValid(false, astLive, 4, 5); }, 1, 1},
                    {"frame 6", [](auto &m) { return m.GetFrameValid(6); }, 0, 1},
                    {"frame 7", [](auto &m) { return m.GetFrameValid(7); }, 0, 0},
                    {"source on input 5 analogue", [](auto &m) { return m.CheckDevicesSourceIsAnalogic(false, 2); }, 0, 1},
                    {"source on input 7 analogue", [](auto &m) { return m.CheckDevicesSourceIsAnalogic(false, 4); }, 0, 0},
                    {"source on input 7 keyable", [](auto &m) { return m.CheckDevicesSourceIsKeyable(false, 0, 4, false); }, 0, 1},
                    {"black clone in asmSEB", [](auto &m) { return m.CheckDevicesCloneValid(false, asmSEB, astBlack, aecmMirrorV); }, 1, 1},
                    {"full mirror in asmSEB", [](auto &m) { return m.CheckDevicesCloneValid(false, asmSEB, astLive, aecmMirrorHFull); }, 0, 0},
                    {"clone in asmMixer", [](auto &m) { return m.CheckDevicesCloneValid(false, asmMixer, astLive, aecmCopy); }, 0, 0},
                    {"flip", [](auto &m) { return m.CheckDevicesFlipValid(false, astLive); }, 0, 0},
                    {"animation capture", [](auto &m) { return m.CheckDevicesCaptureAnimValid(false, asmMixer); }, 0, 0},
                    {"logo 0 animated", [](auto &m) { return m.CheckDevicesLogoAnimValid(false, 0); }, 0, 0},
                    {"preview identification", [](auto &m) { return m.CheckDevicesPreviewIdValid(false, asmMixer); }, 1, 1},
                    {"preview identification in asmSEB", [](auto &m) { return m.CheckDevicesPreviewIdValid(false, asmSEB); }, 0, 0},
                    {"recording mode 1", [](auto &m) { return m.CheckDevicesRecordingModeValid(false, asmMixer, 1); }, 0, 0},
                    {"recording mode 1 in asmSEB", [](auto &m) { return m.CheckDevicesRecordingModeValid(false, asmSEB, 1); }, 1, 1},
                },
                Prepare);
}

// Before the connection the smaller model cannot be told from the larger one, so the first column
// gives the family's widest answers, the same six logos and two PIPs as in the test above. The
// second column is what remains once the model code is known.
TEST_F(DorvikScreen, TheSecondModelNarrows) {
  // Prepare marks every frame store valid here too, so the zeros for frames and frame layers come
  // from the model and not from empty stores. The effects do not simply follow the layer counts: a
  // logo fade stays valid although no logo layer is left, while a frame slide goes from 1 to 0. A
  // live clean cut stays valid, but the live slide and wipe do not.
  ExpectAnswers(MakeFamily<TDorvikMultiDriver>(), DorvikLeCode,
                {
                    {"logos", [](auto &m) { return m.GetMaxLogos(asmMixer); }, 6, 0},
                    {"frames", [](auto &m) { return m.GetMaxFrames(asmMixer); }, 6, 0},
                    {"frame capture", [](auto &m) { return m.CheckDevicesCaptureFrameValid(false, asmMixer); }, 1, 0},
                    {"frame layers", [](auto &m) { return m.GetMaxLayers(asmMixer, astFrame); }, 1, 0},
                    {"logo layers", [](auto &m) { return m.GetMaxLayers(asmMixer, astLogo); }, 1, 0},
                    {"PIPs", [](auto &m) { return m.GetMaxPIPs(asmMixer); }, 2, 1},
                    {"display live layers", [](auto &m) { return m.GetMaxDisplayLayers(asmMixer, 0, astLive); }, 2, 2},
                    {"display logo layers", [](auto &m) { return m.GetMaxDisplayLayers(asmMixer, 0, astLogo); }, 1, 0},
                    {"display PIPs", [](auto &m) { return m.GetMaxDisplayPIPs(asmMixer, 0); }, 2, 1},
                    {"live slide", [](auto &m) { return m.CheckDevicesTransitionEffectValid(false, astLive, 3); }, 1, 0},
                    {"live wipe", [](auto &m) { return m.CheckDevicesTransitionEffectValid(false, astLive, 4); }, 1, 0},
                    {"live clean cut", [](auto &m) { return m.CheckDevicesTransitionEffectValid(false, astLive, 1); }, 1, 1},
                    {"frame clean cut", [](auto &m) { return m.CheckDevicesTransitionEffectValid(false, astFrame, 1); }, 0, 0},
                    {"frame slide", [](auto &m) { return m.CheckDevicesTransitionEffectValid(false, astFrame, 3); }, 1, 0},
                    {"logo fade", [](auto &m) { return m.CheckDevicesTransitionEffectValid(false, astLogo, 2); }, 1, 1},
                    {"black cut", [](auto &m) { return m.CheckDevicesTransitionEffectValid(false, astBlack, 0); }, 0, 0},
                    {"reference 22", [](auto &m) { return m.CheckDevicesReferenceValid(false, 22); }, 1, 1},
                },
                Prepare);
}

// Live entries: show layers 2 and 3.
TEST_F(DorvikScreen, LayersByModelAndTag) {
  // Two switchers of one family, one of each model: index 0 is the first model and index 1 the
  // second, and the rows below choose between them by that index.
  Build(MakeFamily<TDorvikMultiDriver>(), {DorvikCode, DorvikLeCode});
  // Both are brought to ready before anything is assigned, because a switcher's model, and with it
  // its narrower rules, is known only after the connection.
  Ready(0);
  Ready(1);
  // A row gives the switcher, the screen mode, the layer type, the elements as display and tag,
  // and the show layer expected for each element, -1 for none. On the first model a lone A takes
  // entry 0, which is show layer 2. On the second, entry 0 is held for the tag 1, so the same A
  // goes to layer 3; with the elements 1 and A the answer is 2 and 3; with A and B, A takes 3 and
  // B finds nothing left. An element on display 1 gets -1, as does a live element in asmSEB.
  ExpectAssignments({
      {"the first model from entry 0", 0, asmMixer, astLive, {{0, "A"}}, {2}},
      {"the second keeps entry 0 for the tag 1", 1, asmMixer, astLive, {{0, "A"}}, {3}},
      {"the tag 1 takes it", 1, asmMixer, astLive, {{0, "1"}, {0, "A"}}, {2, 3}},
      {"no room left after entry 1", 1, asmMixer, astLive, {{0, "A"}, {0, "B"}}, {3, -1}},
      {"frames start at their one entry", 1, asmMixer, astFrame, {{0, "A"}}, {0}},
      {"no display but 0", 0, asmMixer, astLive, {{1, "A"}}, {-1}},
      {"asmSEB", 0, asmSEB, astLive, {{0, "A"}}, {-1}},
  });
}
