// The families whose switchers number their inputs as the show does, against a switcher on 127.0.0.1:
// the frames their writers send at unconverted inputs, their initial state and preview identification,
// the flip they never write, and their registration at start-up.
#include "tests/drivers/FamilySwitchers.h"

#include "drivers/FamilyDrivers.h"
#include "drivers/dorvik/DorvikMultiDriver.h"
#include "drivers/fennik/FennikMultiDriver.h"
#include "drivers/lirat/LiratMultiDriver.h"
#include "tests/support/TestFiles.h"

#include <functional>

namespace {

struct Family {
  const char *name;
  FamilySwitchers::TMake make;
  int32_t screenType;
  uint8_t code;
  // The first device's name, the word of the "Adding" and of the "Deleting" log texts.
  const char *firstName, *addingWord, *deletingWord;
};
void PrintTo(const Family &f, std::ostream *os) { *os << f.name; }

const Family kFamilies[] = {
    {"Dorvik", MakeFamily<TDorvikMultiDriver>(), DorvikScreenType, DorvikCode, "DorvikDevice1", "Dorvikdevice",
     "DorvikDevice"},
    {"Lirat", MakeFamily<TLiratMultiDriver>(), LiratScreenType, LiratCode, "LRTDevice1", "Liratdevice", "LiratDevice"},
    {"Fennik", MakeFamily<TFennikMultiDriver>(), FennikScreenType, FennikCodeP, "FennikDevice1", "Fennikdevice",
     "FennikDevice"},
};

// One frame per cell: the cell, then Rest.
void AddCells(QList<QByteArray> &Frames, int First, int Last, const char *Rest) {
  for (int c = First; c <= Last; ++c)
    Frames << QByteArray::number(c) + Rest;
}

} // namespace

class ShowNumberedInputs : public FamilySwitchers, public ::testing::WithParamInterface<Family> {};

TEST_P(ShowNumberedInputs, FramesAtTheShowsInputs) {
  // The switcher holds the matrix mirror on and its inputs unused; source 4 (switcher source 5) is on
  // input 7 of its current preset's first live layer.
  Build(GetParam().make, {GetParam().code}, [](int, peers::CommonSwitcherPeer &p) {
    for (int k = 0; k < 10; ++k)
      p.SetValue(cv::MATRIX_MIRROR, {k}, 1);
    for (int k = 0; k < 14; ++k)
      p.SetValue(cv::IN_USED, {k}, 0);
    p.SetValue(cv::PE_SOURCENUM, {0, 2}, 5);
    p.SetValue(cv::PE_INPUTNUM, {0, 2}, 8);
  });
  Ready(0);
  m->GetItem(0)->SetLayerElementInfo(0, astLive, TElementInfo{4, "t", 2, 1}, 0);
  m->SetDevicesInitialState(false);
  // No matrix mirror, every input used at its own number.
  QList<QByteArray> initial{"1yA", "0YL", "0YD"};
  AddCells(initial, 0, 11, ",1iu");
  AddCells(initial, 0, 4, ",2ES");
  EXPECT_EQ(Received()[0], initial);
  EXPECT_EQ(m->GetItem(0)->GetLayerElementInfo(0, astLive, 0), EmptyElementInfo());

  struct Case {
    const char *what;
    std::function<void(TCommonMultiDriver &)> write;
    QList<QByteArray> frames;
  };
  const std::vector<Case> cases = {
      {"a layer's input", [](auto &w) { w.SetDevicesPresetLayerInput(false, aptNext, 2, astLive, 7); }, {"1,2,7IN"}},
      {"a source setting", [](auto &w) { w.SetDevicesSourceSettingsBrightness(false, 4, 100); }, {"7,100Sg"}},
      {"an audio mapping", [](auto &w) { w.SetDevicesInputPlugAudioMapping(false, 3, 0, 9); }, {"3,9Ai"}},
      {"a sync loss", [](auto &w) { w.SetDevicesSyncLoss(false, 11); }, {"11Yf"}},
      {"the preview identification off", [](auto &w) { w.SetDevicesPreviewId(false, false); }, {"1bI"}},
      {"a flip", [](auto &w) { w.SetDevicesPresetLayerFlip(false, aptNext, 2, 1); }, {}},
  };
  m->SetDevicesVarFilter(false, false, false);
  for (const Case &c : cases) {
    c.write(*m);
    EXPECT_EQ(Received()[0], c.frames) << c.what;
  }

  // Keying at the input the layer tables give the source: source 6 on input 3.
  m->GetItem(0)->SetLayerElementInfo(aptCurrent - 1, astLive, TElementInfo{1, "k", 7, 4}, 0);
  m->SetDevicesSourceSettingsKeyingType(false, 6, 2);
  EXPECT_EQ(Received()[0], QList<QByteArray>{"3,2KT"});
}

// Start-up's registration makes the family's driver for its screen type, whose texts name the family.
TEST_P(ShowNumberedInputs, Registration) {
  TMultiDriverFactory factory;
  RegisterFamilyDrivers(factory);
  ASSERT_TRUE(factory.IsRegistered(GetParam().screenType));
  auto plainMade = factory.Create(GetParam().screenType);
  auto *plain = dynamic_cast<TCommonMultiDriver *>(plainMade.get());
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->Logger(), nullptr);
  {
    auto loggedMade = factory.Create(GetParam().screenType, QStringLiteral("Screen1"), &log);
    auto *logged = dynamic_cast<TCommonMultiDriver *>(loggedMade.get());
    ASSERT_NE(logged, nullptr);
    EXPECT_EQ(typeid(*logged), typeid(*plain));
    EXPECT_EQ(logged->Logger()->Source(), QString::fromLatin1(GetParam().name) + "Multidriver_Screen1");
    logged->AddDevice();
    logged->AddDevice();
    logged->RemoveDevice(1);
    EXPECT_EQ(logged->GetDeviceName(0), GetParam().firstName);
  }
  const QString logs = testfiles::ReadLogs(dir.path());
  EXPECT_TRUE(logs.contains(QStringLiteral("[AddDevice()][Adding %1 n°1]").arg(GetParam().addingWord)))
      << logs.toStdString();
  EXPECT_TRUE(logs.contains(QStringLiteral("[RemoveDevice()][Deleting %1 n°1]").arg(GetParam().deletingWord)));
}

INSTANTIATE_TEST_SUITE_P(Families, ShowNumberedInputs, ::testing::ValuesIn(kFamilies),
                         [](const auto &info) { return std::string(info.param.name); });
