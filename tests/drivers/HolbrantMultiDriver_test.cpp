// What a Holbrant screen answers and sends, against switchers on 127.0.0.1: its capacities and checks
// with no switcher ready, with a ready "Holbrant" and with a ready "Holbrant Le", and the frames its
// initial state and its layer and source writers send.
#include "tests/drivers/FamilySwitchers.h"

#include "drivers/holbrant/HolbrantMultiDriver.h"

#include "drivers/FamilyDrivers.h"

#include "model/VEKTypes.h"
#include "tests/support/TestFiles.h"

#include <functional>

namespace {

// One frame per cell: the cell, then Rest.
void AddCells(QList<QByteArray> &Frames, std::initializer_list<int> Cells, const char *Rest) {
  for (int c : Cells)
    Frames << QByteArray::number(c) + Rest;
}

const auto kHolbrant = MakeFamily<THolbrantMultiDriver>();

} // namespace

class HolbrantAnswers : public FamilySwitchers {};

// Each row: the answer with a switcher that is not connected, with a ready 91, with a ready 92.
TEST_F(HolbrantAnswers, ByTheReadySwitchersModel) {
  struct Row {
    const char *what;
    std::function<int64_t(THolbrantMultiDriver &)> ask;
    int64_t none, h91, h92;
  };
  const std::vector<Row> rows = {
      {"video inputs", [](auto &m) { return m.GetMaxVideoInputs(); }, 12, 12, 12},
      {"audio inputs", [](auto &m) { return m.GetMaxAudioInputs(); }, 12, 12, 12},
      {"frames", [](auto &m) { return m.GetMaxFrames(asmMatrix); }, 8, 8, 0},
      {"logos", [](auto &m) { return m.GetMaxLogos(asmMatrix); }, 8, 8, 0},
      {"frames in every screen mode", [](auto &m) { return m.GetMaxFrames(asmTessarine); }, 8, 8, 0},
      {"scalers from the table", [](auto &m) { return m.GetMaxScalers(asmMixer); }, 4, 4, 4},
      {"live layers", [](auto &m) { return m.GetMaxLayers(asmMatrix, astLive); }, 4, 4, 4},
      {"frame layers", [](auto &m) { return m.GetMaxLayers(asmMatrix, astFrame); }, 2, 2, 0},
      {"logo layers", [](auto &m) { return m.GetMaxLayers(asmMatrix, astLogo); }, 2, 2, 0},
      {"PIPs", [](auto &m) { return m.GetMaxPIPs(asmMatrix); }, 4, 4, 2},
      {"display live layers", [](auto &m) { return m.GetMaxDisplayLayers(asmMatrix, 1, astLive); }, 2, 2, 2},
      {"display frame layers", [](auto &m) { return m.GetMaxDisplayLayers(asmMatrix, 0, astFrame); }, 1, 1, 0},
      {"display PIPs", [](auto &m) { return m.GetMaxDisplayPIPs(asmMatrix, 0); }, 2, 2, 1},
      {"input 10", [](auto &m) { return m.CheckDevicesInputValid(false, 10); }, 1, 1, 0},
      {"input 9", [](auto &m) { return m.CheckDevicesInputValid(false, 9); }, 1, 1, 1},
      {"audio input 4", [](auto &m) { return m.CheckDevicesAudioInputValid(false, 4); }, 1, 1, 0},
      {"reference 38", [](auto &m) { return m.CheckDevicesReferenceValid(false, 38); }, 1, 1, 0},
      {"reference 35", [](auto &m) { return m.CheckDevicesReferenceValid(false, 35); }, 1, 1, 0},
      {"reference 32", [](auto &m) { return m.CheckDevicesReferenceValid(false, 32); }, 1, 1, 1},
      {"reference 1", [](auto &m) { return m.CheckDevicesReferenceValid(false, 1); }, 0, 0, 0},
      {"live slide", [](auto &m) { return m.CheckDevicesTransitionEffectValid(false, astLive, 3); }, 1, 1, 0},
      {"live clean cut", [](auto &m) { return m.CheckDevicesTransitionEffectValid(false, astLive, 1); }, 1, 1, 1},
      {"frame wipe", [](auto &m) { return m.CheckDevicesTransitionEffectValid(false, astFrame, 4); }, 1, 1, 0},
      {"logo fade", [](auto &m) { return m.CheckDevicesTransitionEffectValid(false, astLogo, 2); }, 1, 1, 1},
      {"frame capture", [](auto &m) { return m.CheckDevicesCaptureFrameValid(false, asmMatrix); }, 1, 1, 0},
      {"animation capture", [](auto &m) { return m.CheckDevicesCaptureAnimValid(false, asmMatrix); }, 1, 1, 0},
      {"audio output 1", [](auto &m) { return m.CheckDevicesAudioOutputValid(false, 1); }, 1, 1, 1},
      {"audio output 2", [](auto &m) { return m.CheckDevicesAudioOutputValid(false, 2); }, 0, 0, 0},
      {"logo 7 animated", [](auto &m) { return m.CheckDevicesLogoAnimValid(false, 7); }, 1, 1, 0},
      {"logo 6 animated", [](auto &m) { return m.CheckDevicesLogoAnimValid(false, 6); }, 1, 0, 0},
  };
  // The switchers report another size on output 1 and on the whole screen.
  Build(kHolbrant, {HolbrantLeCode, HolbrantCode, HolbrantLeCode}, [](int, peers::CommonSwitcherPeer &p) {
    p.SetValue(cv::OUTIL_H, {1}, 1920);
    p.SetValue(cv::OSCREEN_UTIL_H, {}, 1024);
  });
  auto &h = static_cast<THolbrantMultiDriver &>(*m);
  std::vector<int64_t> none, h91;
  for (const Row &r : rows)
    none.push_back(r.ask(h));
  Ready(1);
  for (const Row &r : rows)
    h91.push_back(r.ask(h));
  // The screen's size is output 0's.
  m->FilterDeviceByIndex(1);
  EXPECT_EQ(m->GetDevicesScreenSize(true), TPoint(1600, 1200));
  Driver(1).CloseConnection();
  Ready(2);
  for (size_t k = 0; k < rows.size(); ++k) {
    EXPECT_EQ(none[k], rows[k].none) << rows[k].what;
    EXPECT_EQ(h91[k], rows[k].h91) << rows[k].what;
    EXPECT_EQ(rows[k].ask(h), rows[k].h92) << rows[k].what;
  }
}

// A switcher that has reported its values but is not ready yet counts for the stores it holds, not for
// the screen's capacities.
TEST_F(HolbrantAnswers, AConnectedSwitcherNotYetReady) {
  Build(kHolbrant, {HolbrantLeCode}, [](int, peers::CommonSwitcherPeer &p) { p.SetValue(cv::PFRAMES_VALID, {}, 0xFB); });
  QueriedNotReady(0);
  EXPECT_TRUE(m->GetFrameValid(1));
  EXPECT_FALSE(m->GetFrameValid(3));
  EXPECT_FALSE(m->GetFrameValid(9));
  EXPECT_EQ(m->GetMaxFrames(asmMatrix), 8);
  EXPECT_TRUE(m->CheckDevicesCaptureFrameValid(false, asmMatrix));
}

TEST_F(HolbrantAnswers, InitialStateFrames) {
  // Switcher 1 holds the matrix mirror on and its inputs unused.
  Build(kHolbrant, {HolbrantCode, HolbrantCode}, [](int i, peers::CommonSwitcherPeer &p) {
    if (i == 0)
      return;
    for (int k = 0; k < 10; ++k)
      p.SetValue(cv::MATRIX_MIRROR, {k}, 1);
    for (int k = 0; k < 14; ++k)
      p.SetValue(cv::IN_USED, {k}, 0);
  });
  Ready(0);
  Ready(1);
  m->GetItem(0)->SetLayerElementInfo(0, 1, TElementInfo{4, "t", 2, 1}, 0);
  m->SetDevicesInitialState(false);
  // Only what the switchers do not hold yet goes out.
  QList<QByteArray> atDefaults{"1yA", "0YL", "0YD"};
  AddCells(atDefaults, {0, 1, 2, 3, 4}, ",2ES");
  const auto received = Received();
  EXPECT_EQ(received[0], atDefaults);
  QList<QByteArray> mirrored{"1yA", "0YL", "0YD"};
  AddCells(mirrored, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, ",0Cm");
  AddCells(mirrored, {0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13}, ",1iu");
  AddCells(mirrored, {0, 1, 2, 3, 4}, ",2ES");
  EXPECT_EQ(received[1], mirrored);
  // The reset frees the layer tables.
  EXPECT_EQ(m->GetItem(0)->GetLayerElementInfo(0, 1, 0), EmptyElementInfo());
}

TEST_F(HolbrantAnswers, LayerAndSourceWrites) {
  Build(kHolbrant, {HolbrantCode, HolbrantCode}, [](int i, peers::CommonSwitcherPeer &p) {
    // Source 4 (switcher source 5) on show input 7 (switcher input 9) of switcher 0's current preset.
    if (i == 0) {
      p.SetValue(cv::PE_SOURCENUM, {0, 2}, 5);
      p.SetValue(cv::PE_INPUTNUM, {0, 2}, 10);
    }
    p.SetValue(cv::OFIELDRATE, {0}, 5005);
  });
  Ready(0);
  Ready(1);
  m->SetDevicesVarFilter(false, false, false);
  m->SetDevicesPresetLayerInput(false, aptNext, 2, astLive, 7);
  m->SetDevicesSourceSettingsBrightness(false, 4, 100);
  EXPECT_EQ(Received(), (std::vector<QList<QByteArray>>{{"1,2,9IN", "9,100Sg"}, {"1,2,9IN"}}));
  EXPECT_EQ(m->GetDevicesSourceSettingsBrightness(false, 4), 100);
  EXPECT_EQ(m->GetDevicesSourceSettingsMaxClock(true, 4), 65535);

  // A value the protocol cannot carry stops the write before the first switcher.
  m->SetDevicesPresetLayerPosition(false, aptNext, 2, TPoint(40000, 0));
  EXPECT_EQ(Received(), (std::vector<QList<QByteArray>>{{}, {}}));
  EXPECT_EQ(m->GetDevicesOutputRateStatus(false, 0), "50.05Hz - Internal");
  EXPECT_EQ(m->GetItem(2), nullptr);
}

// Start-up's registration makes the family's driver for its screen type, plain or with the screen's log
// unit, whose records name the family.
TEST(HolbrantRegistration, PlainAndLogged) {
  TMultiDriverFactory factory;
  RegisterFamilyDrivers(factory);
  ASSERT_TRUE(factory.IsRegistered(HolbrantScreenType));
  auto plain = factory.Create(HolbrantScreenType);
  auto *holbrant = dynamic_cast<THolbrantMultiDriver *>(plain.get());
  ASSERT_NE(holbrant, nullptr);
  EXPECT_EQ(holbrant->Logger(), nullptr);

  QTemporaryDir dir;
  {
    TLogCommander log(true, dir.path() + "/", int64_t(1) << 30, 1 << 20, 3600000);
    auto logged = factory.Create(HolbrantScreenType, QStringLiteral("Screen1"), &log);
    auto *m = dynamic_cast<THolbrantMultiDriver *>(logged.get());
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->Logger()->Source(), "HolbrantMultidriver_Screen1");
    m->AddDevice();
    m->AddDevice();
    m->RemoveDevice(1);
    EXPECT_EQ(m->GetDeviceName(0), "HolbrantDevice1");
  }
  const QString logs = testfiles::ReadLogs(dir.path());
  EXPECT_TRUE(logs.contains(QString::fromUtf8("[AddDevice()][Adding Holbrantdevice n°1]"))) << logs.toStdString();
  EXPECT_TRUE(logs.contains(QString::fromUtf8("[RemoveDevice()][Deleting HolbrantDevice n°1]")));
}

// A device file that cannot be read leaves the screen's switchers as they were.
TEST_F(HolbrantAnswers, ABadDeviceFileKeepsTheSwitchers) {
  Build(kHolbrant, {HolbrantCode, HolbrantLeCode});
  const QString bad = dir.filePath("Bad.xml");
  QFile f(bad);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("<?xml version=\"1.0\"?>\n<VEK>\n  <Devices>\n    <Item0><Name>S0</Na");
  f.close();
  EXPECT_FALSE(m->LoadFromFile(bad));
  EXPECT_EQ(m->GetNbDevices(), 2);
  EXPECT_EQ(m->GetDeviceName(1), "S1");
}
