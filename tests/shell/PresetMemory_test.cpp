// Preset memories: the memory filter dialog's proposal and one-of-four rows, storing through the dialog
// (on the console keys and by touch), loading short, long and remote, the peer's answers over UDP on
// loopback, and the faults a store used to hide.
#include "shell/PresetMemoryAction.h"
#include "shell/PresetMemoryFilter.h"

#include <algorithm>
#include <memory>

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "controls/LoggedControls.h"
#include "controls/widgets/Panels.h"
#include "core/Server.h"
#include "core/Show.h"
#include "links/KeyboardDriver.h"
#include "model/ScreenList.h"
#include "shell/PresetEdition.h"
#include "shell/Theme.h"
#include "tests/peers/RemoteControlPeer.h"
#include "tests/shell/PresetContextStandIn.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ScreenTestSupport.h"
#include "tests/support/ShellTestSupport.h"

using peers::RemoteControlPeer;
using screentest::ScreenRig;

namespace {

using TRules = TMemoryFilterRules;

// ---- The rules, row by row as the dialog's tables give them

TEST(MemoryFilterRules, ProposalOfEveryKindOfRow) {
  struct Case {
    bool devices, filled, differs, selected;
    bool nameEnabled;
    std::array<bool, 4> visible, checked; // Save, OverWrite, Reset, No Change
  };
  // clang-format off
  const Case cases[] = {
      // devices filled differs selected | name | visible S O R N         | checked S O R N
      {false, false, false, false,  false, {false, false, false, true}, {false, false, false, true}},
      {false, false, false, true,   false, {false, false, false, true}, {false, false, false, true}},
      {false, true,  true,  false,  false, {false, false, true,  true}, {false, false, false, true}},
      {false, true,  true,  true,   false, {false, false, true,  true}, {false, false, false, true}},
      {true,  false, false, false,  true,  {true,  false, false, true}, {false, false, false, true}},
      {true,  false, false, true,   true,  {true,  false, false, true}, {true,  false, false, false}},
      {true,  true,  true,  false,  true,  {false, true,  true,  true}, {false, false, false, true}},
      {true,  true,  true,  true,   true,  {false, true,  true,  true}, {false, true,  false, false}},
      {true,  true,  false, false,  true,  {false, false, true,  true}, {false, false, false, true}},
      {true,  true,  false, true,   true,  {false, false, true,  true}, {false, false, false, true}},
  };
  // clang-format on
  for (const Case &c : cases) {
    const TRules::TProposal p = TRules::Propose({c.devices, c.filled, c.differs, c.selected});
    const auto row = ::testing::Message() << c.devices << c.filled << c.differs << c.selected;
    EXPECT_EQ(p.NameEnabled, c.nameEnabled) << row;
    EXPECT_EQ(p.Visible, c.visible) << row;
    EXPECT_EQ(p.Checked, c.checked) << row;
  }
}

TEST(MemoryFilterRules, ARowStaysAChoiceOfOne) {
  struct Case {
    TRules::TChecks before; // the states with the click applied
    TMemoryFilterColumn clicked;
    TRules::TChecks after;
  };
  // clang-format off
  const Case cases[] = {
      {{true,  false, false, true},  mfcSave,      {true,  false, false, false}},
      {{true,  true,  false, false}, mfcOverWrite, {false, true,  false, false}},
      {{false, true,  true,  false}, mfcReset,     {false, false, true,  false}},
      {{true,  false, true,  true},  mfcNoChange,  {false, false, false, true}},
      {{false, false, false, false}, mfcSave,      {false, false, false, true}},
      {{false, false, false, false}, mfcOverWrite, {false, false, false, true}},
      {{false, false, false, false}, mfcReset,     {false, false, false, true}},
      // No Change unchecked by hand checks itself again when nothing else is.
      {{false, false, false, false}, mfcNoChange,  {false, false, false, true}},
      // An unchecked box leaves another choice standing.
      {{false, false, true,  false}, mfcSave,      {false, false, true,  false}},
  };
  // clang-format on
  for (const Case &c : cases)
    EXPECT_EQ(TRules::Click(c.before, c.clicked), c.after) << int(c.clicked);
}

// ---- The dialog and the store and load operations on a show of scripted switchers


// Six screens of which the first four have a switcher; every screen's files in a temporary folder; the
// server answering a UDP peer on loopback.
struct PresetMemory : shelltest::Screen {
  ScreenRig rig;
  QTemporaryDir dir;
  TobShow show{"Show", "SHOW_VEK36", 23};
  TobServer server{0, QStringLiteral("127.0.0.1"), 0, ctUDP};
  RemoteControlPeer peer;
  TTheme theme{host.get()}; // the program's look on the dialog
  TPresetMemoryFilter *filter = nullptr;
  PresetContextStandIn context;
  TPresetMemoryAction memories{context};

  void SetUp() override {
    Hub();
    SetShowHost(&rig.host); // the hub took the place as the model's host
    show.CreateLists();
    for (int i = 0; i < 6; ++i) {
      TobScreen *s = Screens().GetItem(i);
      s->SetName(QStringLiteral("Wall %1").arg(i + 1));
      if (i < 4)
        ScreenRig::Driver(*s)->AddDevice();
      ASSERT_TRUE(s->SaveScreen(dir.path(), i));
      // A picture of its own on each preview: the memories tell where they came from.
      s->GetNextPreset()->AddElement(aetPip, 0)->sourceIndex = i;
      ScreenRig::Driver(*s)->ClearLog();
    }
    Screens().SetItemIndex(0);
    server.ServerCom().SetRemotePort(peer.UdpPort());
    server.ServerCom().SetActive(true);
    peer.SetUdpServerPort(server.ServerCom().BoundPort());
    filter = new TPresetMemoryFilter(host.get());
    filter->SetCoreVars(Hub());
    theme.ApplyToForm(filter);
    context.show = &show;
    context.server = &server;
    context.filter = filter;
    ShowHost();
    Tick(); // a form starts disabled until the first tick
  }

  TobScreenList &Screens() { return *show.Screens(); }
  TobScreen &At(int I) { return *Screens().GetItem(I); }
  TobPreset &Memory(int Screen, int Index) { return *At(Screen).presetsMemory()->GetItem(Index); }
  // Memory Index of Screen holds a window with Source.
  void Fill(int Screen, int Index, int32_t Source) {
    TobPreset &m = Memory(Screen, Index);
    m.Clear();
    m.AddElement(aetPip, 0)->sourceIndex = Source;
    m.SetUserFilled(true);
  }
  int32_t NextSource(int Screen) {
    const TobElement *pip = At(Screen).GetNextPreset()->PIPList()->First();
    return pip ? pip->sourceIndex : -2;
  }
  int32_t MemorySource(int Screen, int Index) {
    const TobElement *pip = Memory(Screen, Index).PIPList()->First();
    return pip ? pip->sourceIndex : -2;
  }
  void SelectScreens(const std::vector<int> &Selected) {
    for (int i = 0; i < 6; ++i)
      At(i).SetStageSelected(false);
    for (int i : Selected)
      At(i).SetStageSelected(true);
  }
  std::vector<bool> Selection() {
    std::vector<bool> s;
    for (int i = 0; i < 6; ++i)
      s.push_back(At(i).StageSelected());
    return s;
  }
  // Runs the store, the dialog answered by Steps; fails the test when the dialog was not shown.
  void StoreThroughDialog(int32_t Index, std::vector<std::function<void()>> Steps) {
    bool shown = false;
    QTimer::singleShot(0, host.get(), [&] {
      shown = host->ModalForm() == filter;
      EXPECT_TRUE(shown) << "the filter dialog is up";
      EXPECT_TRUE(context.busy.busy) << "the show screen is busy meanwhile";
      for (auto &step : Steps)
        step();
    });
    memories.SelectPresetMemory(Index, false, false);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(context.busy.busy) << "busy given back";
  }
  void Press(int Key) {
    Light(Key, true);
    Console(Key);
  }
  bool Visible(TMemoryFilterColumn Column, int Row) const { return !filter->Box(Column, Row)->isHidden(); }
};

struct StoreCase {
  const char *name;
  int32_t index, page;
  std::vector<std::pair<int, int32_t>> holders; // screen, source of the memory's window
  bool equalOnFirst;                            // screen 1's memory equals its preview
  std::vector<int> selected;
  int answer; // the key that closes the dialog; -1: no dialog is expected
  std::function<void(PresetMemory &)> inDialog;
  std::vector<int32_t> stored; // each screen's memory afterwards: its window's source, -2 when empty
  QStringList events;
};

const QString kSave8 = "status 2|SAVE MEMORY 8 - Press again (or OK) to confirm";

void ExpectResetOffered(PresetMemory &F) {
  TPresetMemoryFilter &d = *F.filter;
  EXPECT_EQ(d.gbPresetMemory()->Caption(), "Save to Memory #8");
  EXPECT_EQ(d.gbName(2)->Caption(), "Wall 3");
  EXPECT_FALSE(d.gbName(5)->isEnabled()) << "no switcher";
  EXPECT_TRUE(F.Visible(mfcReset, 2));
  EXPECT_FALSE(d.GetResetFilter(2));
  EXPECT_TRUE(d.GetNoChangeFilter(2));
  EXPECT_TRUE(F.Visible(mfcOverWrite, 2)) << "it holds something else";
  EXPECT_FALSE(d.GetOverWriteFilter(2)) << "not selected";
  EXPECT_TRUE(d.GetSaveFilter(0));
  EXPECT_FALSE(F.Visible(mfcSave, 4));
}

// clang-format off
const StoreCase kStoreCases[] = {
    {"EmptyMemoryNeedsNoDialog", 5, 0, {}, false, {0, 1}, -1, nullptr,
     {0, 1, -2, -2, -2, -2}, {"refresh"}},
    {"ScreenWithoutSwitcherIsNeverSaved", 6, 0, {}, false, {4}, -1, nullptr,
     {-2, -2, -2, -2, -2, -2}, {"refresh"}},
    {"HeldElsewhereOffersReset", 7, 0, {{2, 42}}, false, {0}, kkSettingsOk,
     [](PresetMemory &F) {
       ExpectResetOffered(F);
       F.Screenshot("memory-filter");
       // Wall 3's memory is to be emptied, by touch.
       F.Click(F.filter->Box(mfcReset, 2));
       EXPECT_TRUE(F.filter->GetResetFilter(2));
       EXPECT_FALSE(F.filter->GetNoChangeFilter(2));
     },
     {0, -2, -2, -2, -2, -2}, {kSave8, "refresh"}},
    {"HeldElsewhereOkKeepsIt", 7, 0, {{2, 42}}, false, {0}, kkSettingsOk, ExpectResetOffered,
     {0, -2, 42, -2, -2, -2}, {kSave8, "refresh"}},
    {"CancelStoresNothing", 7, 0, {{2, 42}}, false, {0}, kkSettingsCancel, nullptr,
     {-2, -2, 42, -2, -2, -2}, {kSave8, "refresh"}},
    {"EqualMemoryIsOfferedNeitherSaveNorOverwrite", 3, 0, {}, true, {0}, kkSettingsOk,
     [](PresetMemory &F) {
       EXPECT_FALSE(F.Visible(mfcSave, 0));
       EXPECT_FALSE(F.Visible(mfcOverWrite, 0));
       EXPECT_TRUE(F.Visible(mfcReset, 0));
       EXPECT_TRUE(F.filter->GetNoChangeFilter(0));
     },
     {0, -2, -2, -2, -2, -2}, {"status 2|SAVE MEMORY 4 - Press again (or OK) to confirm", "refresh"}},
    // Memory 10 is the second key of the second page.
    {"SameMemoryKeyConfirmsLikeOk", 9, 1, {{1, 7}}, false, {1}, kkPresetMemory2,
     [](PresetMemory &F) { EXPECT_EQ(F.filter->keyExtraValidator, kkPresetMemory2); },
     {-2, 1, -2, -2, -2, -2}, {"status 2|SAVE MEMORY 10 - Press again (or OK) to confirm", "refresh"}},
};
// clang-format on

struct PresetMemoryStore : PresetMemory, ::testing::WithParamInterface<StoreCase> {};

TEST_P(PresetMemoryStore, Stores) {
  const StoreCase &c = GetParam();
  for (const auto &[screen, source] : c.holders)
    Fill(screen, c.index, source);
  if (c.equalOnFirst) {
    Memory(0, c.index).CopyFrom(At(0).GetNextPreset(), false, true);
    Memory(0, c.index).SetUserFilled(true);
  }
  SelectScreens(c.selected);
  context.page = c.page;
  for (int i = 0; i < 6; ++i)
    At(i).presetsMemory()->SetItemIndex(30);
  if (c.answer < 0) {
    memories.SelectPresetMemory(c.index, false, false);
    EXPECT_TRUE(context.busy.busyChanges.empty()) << "no dialog ran";
  } else {
    StoreThroughDialog(c.index, {[&] {
                         if (c.inDialog)
                           c.inDialog(*this);
                         Press(c.answer);
                       }});
    EXPECT_EQ(context.confirmCleared, 1);
  }
  EXPECT_EQ(context.events, c.events);
  const bool cancelled = c.answer == kkSettingsCancel;
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(Memory(i, c.index).userFilled() ? MemorySource(i, c.index) : -2, c.stored[size_t(i)]) << i;
    EXPECT_EQ(At(i).presetsMemory()->ItemIndex(), cancelled ? 30 : c.index) << i;
  }
  // A memory stored from the preview is in the screen's file too.
  for (int i = 0; i < 6; ++i) {
    const bool heldBefore = (c.equalOnFirst && i == 0) ||
                            std::any_of(c.holders.begin(), c.holders.end(), [i](const auto &h) { return h.first == i; });
    if (c.stored[size_t(i)] == -2 || heldBefore)
      continue;
    TobPresetList reread(aptMemory, VEKPresetMemoryCount);
    ASSERT_TRUE(reread.LoadFromFile(At(i).presetsMemory()->FilePathName()));
    EXPECT_TRUE(reread.GetItem(c.index)->userFilled()) << i;
    EXPECT_EQ(reread.GetItem(c.index)->PIPList()->Count(), 1) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Memories, PresetMemoryStore, ::testing::ValuesIn(kStoreCases),
                         [](const auto &Info) { return std::string(Info.param.name); });

struct LoadCase {
  const char *name;
  int32_t index;
  std::vector<std::pair<int, int32_t>> holders; // screen, source of the memory's window
  std::vector<int> selected;
  TPresetEditionMode editionMode;
  TPresetMemoryLoadingMode loadingMode;
  bool longPress, fromRemote;
  std::vector<bool> selectionAfter;
  std::vector<int32_t> nextSources; // of each screen's preview window afterwards
  std::vector<bool> sent;           // the previews sent to the switchers, screens 1 to 4
  QByteArray answer;                // what the peer is told
};

const std::vector<bool> kFirstAndFourth{true, false, false, true, false, false};
const std::vector<bool> kFirstTwo{true, true, false, false, false, false};
const std::vector<bool> kFirst{true, false, false, false, false, false};

// clang-format off
const LoadCase kLoadCases[] = {
    {"ShortSelectsTheScreensItHolds", 4, {{0, 40}, {3, 43}}, {1, 2}, pemNext, pmlmFull, false, false,
     kFirstAndFourth, {40, 1, 2, 43, 4, 5}, {true, false, false, true}, "PA5"},
    {"LongFillsOnlyTheSelected", 4, {{0, 40}, {3, 43}}, {0, 1}, pemNext, pmlmFull, true, false,
     kFirstTwo, {40, 1, 2, 3, 4, 5}, {true, true, false, false}, "PL5"},
    {"RemoteWithoutSources", 4, {{0, 40}}, {0}, pemNext, pmlmWithoutSources, true, true,
     kFirst, {-1, 1, 2, 3, 4, 5}, {true, false, false, false}, "PL5"},
    {"RemoteShortWithoutSources", 4, {{0, 40}}, {1}, pemNext, pmlmWithoutSources, false, true,
     kFirst, {-1, 1, 2, 3, 4, 5}, {true, false, false, false}, "PA5"},
    {"KeysBringTheSourcesInEveryMode", 4, {{0, 40}}, {0}, pemNext, pmlmWithoutSources, true, false,
     kFirst, {40, 1, 2, 3, 4, 5}, {true, false, false, false}, "PL5"},
    {"MainStageOnlyEchoes", 4, {{0, 40}}, {0}, pemCurrent, pmlmFull, true, true,
     kFirst, {0, 1, 2, 3, 4, 5}, {false, false, false, false}, "PL0"},
    {"HeldByNoScreenIsStillAcknowledged", 20, {}, {0}, pemNext, pmlmFull, false, true,
     kFirst, {0, 1, 2, 3, 4, 5}, {false, false, false, false}, "PA21"},
};
// clang-format on

struct PresetMemoryLoad : PresetMemory, ::testing::WithParamInterface<LoadCase> {};

TEST_P(PresetMemoryLoad, Loads) {
  const LoadCase &c = GetParam();
  for (const auto &[screen, source] : c.holders)
    Fill(screen, c.index, source);
  SelectScreens(c.selected);
  context.memoryMode = pmemLoad;
  context.editionMode = c.editionMode;
  context.loadingMode = c.loadingMode;
  memories.SelectPresetMemory(c.index, c.longPress, c.fromRemote);
  EXPECT_EQ(Selection(), c.selectionAfter);
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(NextSource(i), c.nextSources[size_t(i)]) << "screen " << i;
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(ScreenRig::Driver(At(i))->CallCount("SetDeviceAssignPresetElementsToLayers") > 0, c.sent[size_t(i)])
        << "screen " << i;
  ASSERT_TRUE(peer.WaitForLines(1));
  EXPECT_EQ(peer.Lines(), QList<QByteArray>{c.answer});
  EXPECT_EQ(context.events, QStringList{"refresh"});
}

INSTANTIATE_TEST_SUITE_P(Memories, PresetMemoryLoad, ::testing::ValuesIn(kLoadCases),
                         [](const auto &Info) { return std::string(Info.param.name); });

TEST_F(PresetMemory, OutOfRangeOrWithoutAMemoryModeOnlyRefreshes) {
  Fill(0, 3, 40);
  context.memoryMode = pmemLoad;
  memories.SelectPresetMemory(64, false, false);
  memories.SelectPresetMemory(-1, false, false);
  context.memoryMode = pmemNone;
  memories.SelectPresetMemory(3, false, false);
  EXPECT_EQ(context.events, QStringList({"refresh", "refresh", "refresh"}));
  EXPECT_EQ(NextSource(0), 0);
}

// A memory that could not be written was counted as stored without a word.
TEST_F(PresetMemory, UnwrittenMemoryIsReportedAfterTheRefresh) {
  SelectScreens({0});
  ASSERT_TRUE(QDir(dir.path() + "/Screen0").removeRecursively());
  memories.SelectPresetMemory(5, false, false);
  EXPECT_TRUE(Memory(0, 5).userFilled()) << "kept in memory all the same";
  EXPECT_EQ(context.events, (QStringList{"refresh", "status 3|SAVE MEMORY 6 FAILED"}));
}

// The dialog ran without the busy flag, so timers and remote writes reached the show meanwhile; and a
// guard gives back what an outer holder had.
TEST_F(PresetMemory, DialogRunsBusyAndGivesBackAnOuterFlag) {
  Fill(2, 7, 42);
  for (const bool outer : {false, true}) {
    context.busy.busy = outer;
    context.busy.busyChanges.clear();
    bool during = false;
    QTimer::singleShot(0, host.get(), [&] {
      during = context.busy.busy;
      Press(kkSettingsCancel);
    });
    memories.SelectPresetMemory(7, false, false);
    EXPECT_TRUE(during) << outer;
    EXPECT_EQ(context.busy.busy, outer) << "the flag is given back as it was";
    EXPECT_EQ(context.busy.busyChanges, (std::vector<bool>{true, outer}));
    Tick(); // the hidden dialog is enabled again
  }
}

TEST_F(PresetMemory, FilterWithoutAMemoryIndexOnlyRetitles) {
  filter->SetEditionContext(&context);
  filter->SetMemoryIndex(3);
  filter->SetMemoryIndex(-1);
  EXPECT_EQ(filter->gbPresetMemory()->Caption(), "Save to Memory");
  EXPECT_EQ(filter->memoryIndex(), -1);
  // Rows that do not exist: getters answer True, setters do nothing.
  EXPECT_TRUE(filter->GetResetFilter(6));
  filter->SetResetFilter(-1, false);
  EXPECT_EQ(filter->size(), QSize(700, 340));
  EXPECT_EQ(filter->objectName(), "PresetMemoryFilter");
  EXPECT_TRUE(filter->IsPopup);
}

// "No Change" over its column stays inside the column's box with the caption's margin: nothing of it is
// cut at the box's right side.
TEST_F(PresetMemory, TheNoChangeTitleKeepsInsideItsBox) {
  TGroupBox *column = filter->gbColumn(mfcNoChange);
  ASSERT_EQ(column->Caption(), "No Change");
  const QImage image = filter->grab().toImage();
  const QRect box(column->mapTo(filter, QPoint(0, 0)), column->size());
  const int h = column->fontMetrics().height();
  int inside = 0, edge = 0;
  for (int y = box.top(); y < box.top() + h; ++y)
    for (int x = box.left(); x <= box.right() + 4; ++x) {
      const bool ink = image.pixelColor(x, y).lightness() < 80;
      (x < box.right() - 8 ? inside : edge) += ink;
    }
  EXPECT_GT(inside, 20) << "the title is drawn";
  EXPECT_EQ(edge, 0) << "and keeps 8 pixels from the box's right side, font " << column->font().pixelSize();
}

} // namespace
