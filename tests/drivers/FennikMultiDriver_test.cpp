// What a Fennik screen answers against switchers on 127.0.0.1, with the switcher not connected and once
// it is ready, for each kind of model; the keying writes a ready model without keying never receives; a
// model code the switcher cannot hold; and which layer each element of a preset takes.
#include "tests/drivers/FamilySwitchers.h"

#include "drivers/common/CommonDevice.h"
#include "drivers/fennik/FennikMultiDriver.h"

namespace {

// Source 4 on input 7 and source 2 on input 3 of the current preset; every frame store valid.
void Prepare(int, peers::CommonSwitcherPeer &p) {
  p.SetValue(cv::PE_SOURCENUM, {0, 2}, 5);
  p.SetValue(cv::PE_INPUTNUM, {0, 2}, 8);
  p.SetValue(cv::PE_SOURCENUM, {0, 3}, 3);
  p.SetValue(cv::PE_INPUTNUM, {0, 3}, 4);
  p.SetValue(cv::PFRAMES_VALID, {}, 0xFF);
}

const FamilySwitchers::TMake kFennik = MakeFamily<TFennikMultiDriver>();

} // namespace

class FennikScreen : public FamilySwitchers {};

TEST_F(FennikScreen, AnswersByModel) {
  struct Group {
    uint8_t code;
    std::vector<TAnswer> rows;
  };
  const std::vector<Group> groups = {
      {FennikCodeP,
       {
           {"frames", [](auto &m) { return m.GetMaxFrames(asmMixer); }, 4, 0},
           {"logos", [](auto &m) { return m.GetMaxLogos(asmMixer); }, 4, 0},
           {"logos in asmSEB", [](auto &m) { return m.GetMaxLogos(asmSEB); }, 0, 0},
           {"frame layers", [](auto &m) { return m.GetMaxLayers(asmMixer, astFrame); }, 1, 0},
           {"display frame layers", [](auto &m) { return m.GetMaxDisplayLayers(asmMixer, 0, astFrame); }, 1, 0},
           {"live layers", [](auto &m) { return m.GetMaxLayers(asmMixer, astLive); }, 2, 2},
           {"PIPs", [](auto &m) { return m.GetMaxPIPs(asmMixer); }, 1, 1},
           {"display PIPs", [](auto &m) { return m.GetMaxDisplayPIPs(asmMixer, 0); }, 1, 1},
           {"frame 4", [](auto &m) { return m.GetFrameValid(4); }, 0, 1},
           {"frame 5", [](auto &m) { return m.GetFrameValid(5); }, 0, 0},
           {"output 1", [](auto &m) { return m.CheckDevicesOutputValid(false, 1); }, 1, 0},
           {"output 2", [](auto &m) { return m.CheckDevicesOutputValid(false, 2); }, 0, 0},
           {"audio output 1", [](auto &m) { return m.CheckDevicesAudioOutputValid(false, 1); }, 1, 0},
           {"input 4", [](auto &m) { return m.CheckDevicesInputValid(false, 4); }, 0, 0},
           {"input 9", [](auto &m) { return m.CheckDevicesInputValid(false, 9); }, 0, 0},
           {"input 10", [](auto &m) { return m.CheckDevicesInputValid(false, 10); }, 1, 1},
           {"EDID on input 10", [](auto &m) { return m.CheckDevicesInputPlugEDID(false, 10, 0); }, 1, 0},
           {"EDID on input 9", [](auto &m) { return m.CheckDevicesInputPlugEDID(false, 9, 0); }, 0, 0},
           {"audio input 11", [](auto &m) { return m.CheckDevicesAudioInputValid(false, 11); }, 1, 1},
           {"keying", [](auto &m) { return m.CheckDevicesKeyingValid(false, asmMixer); }, 1, 1},
           {"source on input 7 keyable", [](auto &m) { return m.CheckDevicesSourceIsKeyable(false, 0, 4, false); }, 0, 1},
           {"source on input 3 analogue", [](auto &m) { return m.CheckDevicesSourceIsAnalogic(false, 2); }, 0, 1},
           {"source on input 7 analogue", [](auto &m) { return m.CheckDevicesSourceIsAnalogic(false, 4); }, 0, 0},
           {"reference 20", [](auto &m) { return m.CheckDevicesReferenceValid(false, 20); }, 1, 1},
           {"reference 15", [](auto &m) { return m.CheckDevicesReferenceValid(false, 15); }, 0, 0},
           {"reference 16", [](auto &m) { return m.CheckDevicesReferenceValid(false, 16); }, 1, 1},
           {"live clean cut", [](auto &m) { return m.CheckDevicesTransitionEffectValid(false, astLive, 1); }, 1, 1},
           {"smooth", [](auto &m) { return m.CheckDevicesSmoothValid(false); }, 1, 1},
       }},
      {FennikCodeQ, {{"output 1", [](auto &m) { return m.CheckDevicesOutputValid(false, 1); }, 1, 1}}},
      {FennikCodeS,
       {
           {"output 1", [](auto &m) { return m.CheckDevicesOutputValid(false, 1); }, 1, 1},
           {"frames", [](auto &m) { return m.GetMaxFrames(asmMixer); }, 4, 4},
           {"logo layers", [](auto &m) { return m.GetMaxLayers(asmMixer, astLogo); }, 1, 1},
       }},
      {FennikLeCode,
       {
           {"live layers", [](auto &m) { return m.GetMaxLayers(asmMixer, astLive); }, 2, 1},
           {"display live layers", [](auto &m) { return m.GetMaxDisplayLayers(asmMixer, 0, astLive); }, 2, 1},
           {"PIPs", [](auto &m) { return m.GetMaxPIPs(asmMixer); }, 1, 0},
           {"display PIPs", [](auto &m) { return m.GetMaxDisplayPIPs(asmMixer, 0); }, 1, 0},
           {"keying", [](auto &m) { return m.CheckDevicesKeyingValid(false, asmMixer); }, 1, 0},
           {"source on input 7 keyable", [](auto &m) { return m.CheckDevicesSourceIsKeyable(false, 0, 4, false); }, 0, 0},
           {"smooth", [](auto &m) { return m.CheckDevicesSmoothValid(false); }, 1, 0},
           {"input 10", [](auto &m) { return m.CheckDevicesInputValid(false, 10); }, 1, 0},
           {"reference 20", [](auto &m) { return m.CheckDevicesReferenceValid(false, 20); }, 1, 0},
           {"reference 23", [](auto &m) { return m.CheckDevicesReferenceValid(false, 23); }, 1, 0},
           {"reference 16", [](auto &m) { return m.CheckDevicesReferenceValid(false, 16); }, 1, 1},
           {"live cut", [](auto &m) { return m.CheckDevicesTransitionEffectValid(false, astLive, 0); }, 1, 1},
           {"live clean cut", [](auto &m) { return m.CheckDevicesTransitionEffectValid(false, astLive, 1); }, 1, 0},
           {"live slide", [](auto &m) { return m.CheckDevicesTransitionEffectValid(false, astLive, 3); }, 1, 0},
           {"logo fade", [](auto &m) { return m.CheckDevicesTransitionEffectValid(false, astLogo, 2); }, 1, 1},
           {"frame wipe", [](auto &m) { return m.CheckDevicesTransitionEffectValid(false, astFrame, 4); }, 1, 0},
           {"black cut", [](auto &m) { return m.CheckDevicesTransitionEffectValid(false, astBlack, 0); }, 0, 0},
       }},
  };
  for (const Group &g : groups)
    ExpectAnswers(kFennik, g.code, g.rows, Prepare);
}

// Keying is asked of the first switcher: none refuses it, one still connecting allows it, whatever its
// model.
TEST_F(FennikScreen, KeyingWithoutAReadySwitcher) {
  TFennikMultiDriver none;
  EXPECT_FALSE(none.CheckDevicesKeyingValid(false, asmMixer));
  EXPECT_FALSE(none.CheckDevicesSourceIsKeyable(false, 0, 2, false));
  Build(kFennik, {FennikLeCode});
  ASSERT_TRUE(drivertest::OpenAndAcknowledge(Driver(0), Peer(0), clock));
  ASSERT_EQ(Driver(0).ConnectionInfo(), ciInitializing);
  EXPECT_TRUE(m->CheckDevicesKeyingValid(false, asmMixer));
}

// Source 6 on input 3 in both switchers' layer tables: a ready "Fennik Le" is left out of every keying
// write, a switcher of another model is not.
TEST_F(FennikScreen, KeyingWritesSkipAModelWithoutKeying) {
  Build(kFennik, {FennikCodeP, FennikLeCode});
  Ready(0);
  Ready(1);
  for (int i = 0; i < 2; ++i)
    m->GetItem(i)->SetLayerElementInfo(0, astLive, TElementInfo{1, "k", 7, 4}, 0);
  m->SetDevicesVarFilter(false, false, false);
  m->SetDevicesSourceSettingsKeyingType(false, 6, 2);
  m->SetDevicesSourceSettingsKeyingTolerance(false, 6, 40);
  EXPECT_EQ(Received(), (std::vector<QList<QByteArray>>{{"3,2KT", "3,40KH"}, {}}));
  // Keying off for the next preset at the inputs the current preset does not show; the others hold it
  // off already.
  m->SetDevicesPresetKeyingEnable(false, aptNext, false);
  EXPECT_EQ(Received(), (std::vector<QList<QByteArray>>{{"3,0KT"}, {}}));
}

// DEV holds 0..95: an answer with bit 7 set is not stored, so the link keeps probing as it does for a
// switcher that has not answered, though the family's converter reads the low seven bits.
TEST(FennikModelCode, BeyondWhatDEVHolds) {
  EXPECT_EQ(ConvertDevsToFennikGamme(FennikCodeP | 0x80), 1);
  peers::CommonSwitcherPeer peer(CommonVariableTable, CommonVariableCount, FennikCodeP | 0x80);
  platform::ManualClock clock;
  TCommonDevice device(FennikSpec);
  TCommonDriver &d = *device.Driver();
  int devAnswers = 0;
  device.OnDeviceAfterVariableReceived = [&](TDeviceDriver *, int32_t Var, const TIndexList &) {
    devAnswers += Var == cv::DEV;
  };
  drivertest::Attach(d, peer);
  d.OpenConnection();
  ASSERT_TRUE(peers::ProcessEventsUntil([&] { return d.ComDriver()->Opened(); }));
  for (int probe = 1; probe <= 3; ++probe) {
    drivertest::Tick(d, clock, 1001);
    ASSERT_TRUE(peers::ProcessEventsUntil([&] { return devAnswers == probe; })) << probe;
    EXPECT_EQ(d.GetVar(cv::DEV, {}), 0) << probe;
    drivertest::Tick(d, clock); // acknowledgement
    EXPECT_EQ(d.ConnectionInfo(), ciOpening) << probe;
  }
  EXPECT_EQ(peer.FrameTexts().count("?"), 3);
  EXPECT_TRUE(d.ComDriver()->Opened());
  EXPECT_FALSE(peer.FrameTexts().contains("1#"));
}

// Live entries: show layers 2 and 3; every model keeps entry 0 for the element tagged "1".
TEST_F(FennikScreen, LayersByTag) {
  Build(kFennik, {FennikCodeP});
  Ready(0);
  ExpectAssignments({
      {"two without the tag 1", 0, asmMixer, astLive, {{0, "2"}, {0, "3"}}, {3, -1}},
      {"the tag 1 alone", 0, asmMixer, astLive, {{0, "1"}}, {2}},
      {"the tag 1 after another", 0, asmMixer, astLive, {{0, "2"}, {0, "1"}}, {3, -1}},
      {"a logo on its one entry", 0, asmMixer, astLogo, {{0, "2"}}, {6}},
      {"asmSEB", 0, asmSEB, astLive, {{0, "1"}}, {-1}},
  });
}
