// A screen of each family through the program: the factory makes its multi-driver once start-up's
// registration has run, one switcher on 127.0.0.1 reaches ready, the screen starts it, and a next preset
// with one window is sent and taken. One row a family.
#include "drivers/FamilyDrivers.h"

#include "drivers/common/CommonVariableTable.h"
#include "drivers/common/DeviceListMultiDriver.h"
#include "drivers/dorvik/DorvikMultiDriver.h"
#include "drivers/fennik/FennikMultiDriver.h"
#include "drivers/holbrant/HolbrantMultiDriver.h"
#include "drivers/kaleon/KaleonMultiDriver.h"
#include "drivers/lirat/LiratMultiDriver.h"
#include "drivers/ryn2/Ryn2Consts.h"
#include "drivers/ryn2/Ryn2VariableTable.h"
#include "drivers/tavrin/TavrinMultiDriver.h"
#include "drivers/wendrel/WendrelMultiDriver.h"
#include "links/LogCommander.h"
#include "model/ScreenList.h"
#include "tests/drivers/DriverTestSupport.h"
#include "tests/support/ScreenTestSupport.h"
#include "tests/support/TestFiles.h"

#include <QTemporaryDir>

#include <memory>

using namespace drivertest;

namespace {

// A cell the switcher holds before the console connects.
struct HeldCell {
  const char *var;
  TIndexList indexes;
  uint16_t value;
};

struct Row {
  const char *family;
  TVEKScreenType screenType;
  TVEKScreenMode screenMode;
  const TDeviceVariableDescriptor *table;
  int tableCount;
  uint8_t modelCode;
  QList<HeldCell> held;
  // The show layer the next preset's window takes.
  int32_t windowLayer;
  // Frames the start of the screen sends, in this order among the others, to a switcher that holds the
  // row's cells.
  QList<QByteArray> started;
  const char *takeEnd;
};

// Every MATRIX_MIRROR cell at 1, so that the start must clear them.
QList<HeldCell> MirrorCellsSet() {
  QList<HeldCell> cells;
  for (int32_t cell = 0; cell < 10; ++cell)
    cells.push_back({"MATRIX_MIRROR", {cell}, 1});
  return cells;
}

QList<QByteArray> MirrorCellsCleared() {
  QList<QByteArray> frames;
  for (int cell = 0; cell < 10; ++cell)
    frames << QByteArray::number(cell) + ",0Cm";
  return frames;
}

const TDeviceVariableDescriptor *const kCommon = CommonVariableTable;
constexpr int kCommonCount = CommonVariableCount;

const Row kRows[] = {
    {"Kaleon", astKaleon, asmSEB, kCommon, kCommonCount, KaleonCode, MirrorCellsSet(), 2, {"3CM", "1JE"},
     "[KaleonSimpleTake][End]"},
    {"Holbrant", astHolbrant, asmMatrix, kCommon, kCommonCount, HolbrantCode, MirrorCellsSet(), 2,
     QList<QByteArray>{"1CM"} + MirrorCellsCleared(), "[HolbrantSimpleTake][End]"},
    {"Dorvik", astDorvik, asmMixer, kCommon, kCommonCount, DorvikCode, MirrorCellsSet(), 2,
     {"1yA", "0YD", "0,2ES", "4,2ES"}, "[DorvikSimpleTake][End]"},
    {"Lirat", astLirat, asmMixer, kCommon, kCommonCount, LiratCode, MirrorCellsSet(), 2,
     {"1yA", "0YD", "0,2ES", "4,2ES"}, "[LiratSimpleTake][End]"},
    {"Fennik", astFennik, asmMixer, kCommon, kCommonCount, FennikCodeP, MirrorCellsSet(), 3,
     {"1yA", "0YD", "0,2ES", "4,2ES"}, "[FennikSimpleTake][End]"},
    {"Tavrin", astTavrin, asmMatrix, kCommon, kCommonCount, TavrinCode, MirrorCellsSet(), 2,
     QList<QByteArray>{"1CM", "0YD"} + MirrorCellsCleared(), "[TavrinSimpleTake][End]"},
    {"Wendrel", astWendrel, asmTessarine, kCommon, kCommonCount, WendrelCode, MirrorCellsSet(), 2,
     QList<QByteArray>{"2CM", "0YD"} + MirrorCellsCleared(), "[WendrelSimpleTake][End]"},
    // The mode goes out although the switcher holds it, and the initial state only once it is switched;
    // the take waits for the switcher's take to be available.
    {"Ryn2", astRyn2, asmMixer, Ryn2VariableTable, Ryn2VariableCount, Ryn2CodeG, {{"TAKEAVA", {}, 1}}, 1,
     {"0CM", "1yA", "0YL"}, "[Ryn2SimpleTake][End]"},
};

// Whether Wanted stand in Frames in their order, other frames between them.
bool InOrder(const QList<QByteArray> &Frames, const QList<QByteArray> &Wanted) {
  qsizetype at = 0;
  for (const QByteArray &w : Wanted) {
    at = Frames.indexOf(w, at);
    if (at < 0)
      return false;
    ++at;
  }
  return true;
}

} // namespace

class FamilyScreen : public ::testing::TestWithParam<Row> {
protected:
  void SetUp() override {
    RegisterFamilyDrivers(TMultiDriverFactory::Instance());
    const Row &row = GetParam();
    peer = std::make_unique<peers::CommonSwitcherPeer>(row.table, row.tableCount, row.modelCode);
    for (const HeldCell &cell : row.held) {
      ASSERT_GE(peer->Number(cell.var), 0) << cell.var;
      peer->SetValue(peer->Number(cell.var), cell.indexes, cell.value);
    }
    host.log = &log;
    list = std::make_unique<TobScreenList>(GetParam().screenType, 1);
    screen = list->Items(0);
    screen->SetScreenMode(GetParam().screenMode);
    multi = dynamic_cast<TDeviceListMultiDriver *>(screen->GetIMultiDriver());
    ASSERT_NE(multi, nullptr);
    multi->AddDevice();
    multi->SetDeviceConnectionSettings(0, ctTCP, 2, 10500, QStringLiteral("127.0.0.1"), peer->TcpPort());
    Driver().Timer().SetInterval(INT_MAX);
    multi->SetActivated(true);
    ASSERT_TRUE(AcknowledgeOpening(Driver(), *peer, clock));
    FinishFullQuery(Driver(), clock);
    // A wait of the model lets the switcher answer before the manual clock moves on.
    pump.OnProcess = [this] { AllEchoed(); };
  }
  void TearDown() override {
    list.reset();
    for (const Row &r : kRows)
      TMultiDriverFactory::Instance().Register(r.screenType, {});
    for (int i = 0; i < 3; ++i)
      QCoreApplication::processEvents();
  }

  TCommonDriver &Driver() { return *multi->GetItem(0)->Driver(); }
  bool AllEchoed() {
    return peers::ProcessEventsUntil([this] { return !Driver().CheckCommandHistory(); });
  }

  QTemporaryDir dir;
  TLogCommander log{true, dir.path() + "/", int64_t(1) << 30, 1 << 20, 3600000};
  platform::ManualClock clock;
  testsupport::ClockPump pump{clock};
  platform::ScopedEventPump scoped{pump};
  screentest::StandInHost host;
  screentest::StandInUi ui;
  std::unique_ptr<peers::CommonSwitcherPeer> peer;
  std::unique_ptr<TobScreenList> list;
  TobScreen *screen = nullptr;
  TDeviceListMultiDriver *multi = nullptr;
};

TEST_P(FamilyScreen, StartsSendsAndTakesANextPreset) {
  const Row &row = GetParam();
  screen->InitDevices();
  ASSERT_TRUE(screen->Initialized());
  ASSERT_TRUE(AllEchoed());
  EXPECT_TRUE(InOrder(peer->FrameTexts(), row.started)) << peer->FrameTexts().join(' ').toStdString();
  peer->ClearFrames();

  // The next preset shows a window on source 2; the current one shows nothing.
  TobElement &pip = *screen->GetNextPreset()->AddElement(aetPip, 0);
  pip.sourceIndex = 2;
  pip.position = TPoint(100, 100);
  pip.size = TPoint(320, 240);
  screen->UpdatePresetOnDevices(aptNext);
  ASSERT_TRUE(AllEchoed());
  const int32_t layer = multi->GetDevicePresetElementLayer(0, aptNext, astLive, pip.Id());
  EXPECT_EQ(layer, row.windowLayer);
  // Source 2 is the switcher's source 3 on the window's layer of device preset 1.
  const int inputNum = peer->Number("PE_INPUTNUM"), closingDuration = peer->Number("PE_CLOSING_DURATION");
  EXPECT_EQ(peer->Value(peer->Number("PE_SOURCENUM"), {1, layer}), 3);
  EXPECT_NE(peer->Value(inputNum, {1, layer}), 0);

  peer->SetTakeDelay(-1);
  screen->SetStageSelected(true);
  list->Take(false);
  ASSERT_TRUE(list->CheckTakeRunning());
  // The take goes out well before the screen would give up waiting for it to be available (10 s).
  for (uint64_t t = 0; t < 5000 && !peer->TakePending(); t += 25) {
    AllEchoed();
    clock.Advance(25);
    list->OnTimerUpdate();
  }
  ASSERT_TRUE(peer->TakePending());
  // Every write of the next preset's layers went before the take.
  const QList<peers::SwitcherFrame> &frames = peer->Frames();
  int take = -1, lastPresetWrite = -1;
  for (int f = 0; f < frames.size(); ++f) {
    if (frames[f].Text == "1TK" && take < 0)
      take = f;
    if (frames[f].Write && frames[f].VarNumber >= inputNum && frames[f].VarNumber <= closingDuration &&
        frames[f].Indexes.size() == 2 && frames[f].Indexes[0] == 1)
      lastPresetWrite = f;
  }
  ASSERT_GE(take, 0);
  EXPECT_GE(lastPresetWrite, 0);
  EXPECT_LT(lastPresetWrite, take);
  peer->ReleaseTake();
  for (uint64_t t = 0; t < 60000 && list->CheckTakeRunning(); t += 25) {
    AllEchoed();
    clock.Advance(25);
    list->OnTimerUpdate();
  }
  ASSERT_FALSE(list->CheckTakeRunning());
  EXPECT_EQ(multi->GetDevicePresetElementLayer(0, aptCurrent, astLive, pip.Id()), row.windowLayer);
  ASSERT_EQ(screen->GetCurrentPreset()->PIPList()->Count(), 1);
  list.reset();
  EXPECT_TRUE(testfiles::ReadLogs(dir.path()).contains(QLatin1String(row.takeEnd)));
}

INSTANTIATE_TEST_SUITE_P(Families, FamilyScreen, ::testing::ValuesIn(kRows),
                         [](const auto &info) { return std::string(info.param.family); });
