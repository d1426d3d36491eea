// The screens of a show: creation, Screens.xml and the screen folders, the remote-control writes of the
// screens' events, the questions about all screens, takes of the selected screens and T-bar takes.
#include "model/ScreenList.h"

#include "tests/model/TakeTestSupport.h"
#include "tests/support/QtPrinters.h"

#include <QDir>
#include <QDirIterator>

#include <gtest/gtest.h>

using namespace taketest;

namespace {

// Main stage: a window on source 1; preview: the window on source 2 on another input. Sequenced, the
// window's input goes to source 2 as well.
void FillStages(TobScreen &S, bool Sequenced) {
  S.GetCurrentPreset()->AddElement(aetPip, 0)->sourceIndex = 1;
  S.GetNextPreset()->AddElement(aetPip, 0)->sourceIndex = 2;
  S.Inputs()->GetItem(1)->sourceIndex[aptCurrent] = 1;
  // Unsequenced, each stage has its own input: input 1 carries source 1 for the main stage and
  // input 2 carries source 2 for the preview. Sequenced, input 1 would have to carry both at once,
  // which rules out a single-step take and a lever take.
  S.Inputs()->GetItem(Sequenced ? 1 : 2)->sourceIndex[aptNext] = 2;
}

// Reads the first window of the stage, so the preset must hold at least one. FillStages adds one
// to each stage, source 1 on main and source 2 in the preview, so the answer tells which picture a
// stage holds after a take.
int32_t PipSource(TobPreset *P) { return P->PIPList()->GetItem(0)->sourceIndex; }

// A list of Count Ryn2 screens of one switcher each, taking on the manual clock, all selected.
struct ListRig {
  // Declared before the list, so the rig and its host are built first and destroyed last; the
  // screens can reach the host for their whole life.
  TakeRig rig;
  TobScreenList list;
  explicit ListRig(int Count, bool Sequenced = false) : list(astRyn2, Count) {
    for (int i = 0; i < Count; ++i) {
      // Must come before SetStageSelected below, because a screen without a switcher refuses the
      // selection.
      rig.Prepare(*list.GetItem(i), 1);
      FillStages(*list.GetItem(i), Sequenced);
      list.GetItem(i)->SetStageSelected(true);
    }
    // Selecting the screens has already written to the server. Clearing here lets a test compare
    // the whole log with its own writes.
    rig.host.server.clear();
  }
  TScriptedFamilyDriver &Driver(int I) { return *ScreenRig::Driver(*list.GetItem(I)); }
};

// Paths are relative and sorted, because QDirIterator promises no order; two folders with the same
// files then give equal lists.
QStringList FilesUnder(const QString &Folder) {
  QStringList files;
  QDirIterator it(Folder, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext())
    files << QDir(Folder).relativeFilePath(it.next());
  files.sort();
  return files;
}

// A file that can't be opened answers a fixed text instead of an empty array, so it can't be
// mistaken for an empty file.
QByteArray Contents(const QString &Path) {
  QFile f(Path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("missing");
}

} // namespace

TEST(TobScreenList, CreatedScreensAreNamedTypedAndReportToTheList) {
  TakeRig rig;
  TobScreenList empty;
  EXPECT_EQ(empty.Count(), 0);
  EXPECT_EQ(empty.SectionName(), "Screens");
  EXPECT_FALSE(empty.presetToggle());
  const std::unique_ptr<TobScreenList> list = TobScreenList::Create(astKaleon, 3);
  ASSERT_EQ(list->Count(), 3);
  EXPECT_EQ(list->GetItem(2)->Name(), "Screen 3");
  EXPECT_EQ(list->GetItem(0)->sType(), astKaleon);
  // Index 3 is one past the last of three screens: Items answers null there.
  EXPECT_EQ(list->Items(3), nullptr);
  list->GetItem(1)->SetInitialized(true);
  // Names count from 1 but server indexes from 0, so "Screen 2" reports as 1. The comparison
  // covers the whole log, which also shows that creating the lists wrote nothing.
  EXPECT_EQ(rig.host.server, QStringList{"READY_SCREEN[1]=1"});
}

TEST(TobScreenList, ServerWritesOfTheScreensEvents) {
  ListRig r(2);
  TobScreen &s = *r.list.GetItem(1);
  // Every call writes, changed or not; the server decides what reaches the peer.
  s.SetInitialized(true);
  s.SetInitialized(true);
  // One change of selection makes two writes, the screen filter and the preset loading filter,
  // both with the screen's index.
  s.SetStageSelected(false);
  EXPECT_EQ(r.rig.host.server, (QStringList{"READY_SCREEN[1]=1", "READY_SCREEN[1]=1", "SCREEN_FILTER[1]=0",
                                            "PRESET_LOADING_FILTER[1]=0"}));
  r.rig.host.server.clear();
  s.SetStageSelected(true);
  r.list.Take(false);
  // Reselecting screen 1 has also written its filters to this log, hence the filter on TAKE below.
  ASSERT_TRUE(r.rig.RunTakes(r.list));
  // Both start, then both end on one tick: screen 0's end still sees screen 1 take.
  EXPECT_EQ(r.rig.host.server.filter("TAKE"), (QStringList{"TAKE[]=1", "TAKE[]=1", "TAKE[]=1", "TAKE[]=0"}));

  // Windows on sources 0, 5 and 7, and indexes no list holds.
  r.rig.host.server.clear();
  TobPreset &next = *s.GetNextPreset();
  next.ClearElements(aetPip);
  for (int32_t source : {0, 5, 7})
    next.AddElement(aetPip, 0)->sourceIndex = source;
  // Both backgrounds get an index outside their lists, one too high and one negative. They must be
  // written as 0, like an empty slot, so v stays 0 for t 0 and 1.
  next.BackgroundFrameList()->GetItem(0)->sourceIndex = 999;
  next.BackgroundLiveList()->GetItem(0)->sourceIndex = -7;
  next.AddElement(aetLogo, 0)->sourceIndex = 3;
  r.list.OnScreenPresetChange(&s);
  // Four kinds of element with 16 slots each are written in full, empty slots included: 4 * 16 =
  // 64.
  ASSERT_EQ(r.rig.host.server.size(), 64);
  QStringList expected;
  for (int t = 0; t < 4; ++t)
    for (int k = 0; k < 16; ++k) {
      // A slot carries the source index plus one, which keeps 0 free for "no source". Sources 0, 5
      // and 7 become 1, 6 and 8 in the window row, and logo source 3 becomes 4.
      int v = 0;
      if (t == 2 && k < 3)
        v = QList<int>{1, 6, 8}[k];
      if (t == 3 && k == 0)
        v = 4;
      expected << QStringLiteral("PRESET_SWITCH_SOURCE[1,%1,%2]=%3").arg(t).arg(k).arg(v);
    }
  EXPECT_EQ(r.rig.host.server, expected);

  // Nothing for a screen of another list.
  r.rig.host.server.clear();
  TobScreen stranger("Stranger");
  r.list.OnScreenInitialized(&stranger);
  r.list.OnScreenStageSelected(&stranger);
  r.list.OnScreenPresetChange(&stranger);
  r.list.OnScreenTake(&stranger);
  EXPECT_TRUE(r.rig.host.server.isEmpty());
}

TEST(TobScreenList, QuestionsAboutAllScreens) {
  TakeRig rig;
  // Seven screens: a fixed walk of six would miss the last one.
  TobScreenList list(astRyn2, 7);
  EXPECT_TRUE(list.CheckAllInitialized()); // no screen has a switcher
  rig.Prepare(*list.GetItem(4), 1);
  // Adds a switcher without the rest of Prepare, so screen 5 has a device but isn't initialized.
  // It alone turns the answer to false: screen 4 was initialized by Prepare, and screens without a
  // switcher don't count.
  ScreenRig::Driver(*list.GetItem(5))->AddDevice();
  EXPECT_FALSE(list.CheckAllInitialized());
  list.GetItem(5)->SetInitialized(true);
  EXPECT_TRUE(list.CheckAllInitialized());

  EXPECT_FALSE(list.CheckMatrixOutputUsed(3, 2));
  // The last screen and a high input are used, so a search that stops early would miss them.
  // Router and output must both match: (3, 2) is used, (3, 1) is not.
  list.GetItem(6)->Inputs()->GetItem(11)->SetMatrixId(3);
  list.GetItem(6)->Inputs()->GetItem(11)->SetMatrixOutput(2);
  EXPECT_TRUE(list.CheckMatrixOutputUsed(3, 2));
  EXPECT_FALSE(list.CheckMatrixOutputUsed(3, 1));
  TobScreenList two(astRyn2, 2);
  EXPECT_FALSE(two.CheckMatrixOutputUsed(3, 2));

  EXPECT_FALSE(list.CheckPresetMemoryUsed(10));
  list.GetItem(3)->presetsMemory()->GetItem(10)->SetUserFilled(true);
  EXPECT_TRUE(list.CheckPresetMemoryUsed(10));
  // The two indexes just outside the valid range, -1 and the count itself, answer false like an
  // unused memory.
  EXPECT_FALSE(list.CheckPresetMemoryUsed(-1));
  EXPECT_FALSE(list.CheckPresetMemoryUsed(VEKPresetMemoryCount));

  EXPECT_EQ(list.CheckStageSelected(), 0);
  list.GetItem(0)->SetStageSelected(true); // no switcher: refused
  list.GetItem(4)->SetStageSelected(true);
  list.GetItem(5)->SetStageSelected(true);
  // The answer is a count, not a flag: screens 4 and 5 are selected, while screen 0 stayed out.
  EXPECT_EQ(list.CheckStageSelected(), 2);

  // Reaches every screen of the list, including those that are not selected or have no switcher.
  list.SetSelectedPresetType(aptCurrent);
  for (int i = 0; i < list.Count(); ++i)
    EXPECT_EQ(list.GetItem(i)->SelectedPresetType(), aptCurrent);
}

TEST(TobScreenList, TBarAvailability) {
  ListRig r(2);
  EXPECT_TRUE(r.list.CheckTBarAvailable());
  // One selected screen whose switcher can't follow the lever blocks it for the whole list; once
  // that screen is deselected it no longer counts.
  r.Driver(1).Switchers->Timing.TBarAvailable = false;
  EXPECT_FALSE(r.list.CheckTBarAvailable());
  r.list.GetItem(1)->SetStageSelected(false);
  EXPECT_TRUE(r.list.CheckTBarAvailable());
  // The lever also needs the preview as the selected stage, so choosing the main stage on a
  // selected screen blocks it.
  r.list.GetItem(0)->SetSelectedPresetType(aptCurrent);
  EXPECT_FALSE(r.list.CheckTBarAvailable());
  r.list.GetItem(0)->SetStageSelected(false);
  EXPECT_TRUE(r.list.CheckTBarAvailable()); // none selected
  ListRig sequenced(1, true);
  EXPECT_FALSE(sequenced.list.CheckTBarAvailable());
}

TEST(TobScreenList, TakeComputesTheChangeOverAllSelectedScreens) {
  ListRig r(3);
  // Screen 1 shows the same in both stages; screen 2 is not selected.
  TobScreen &same = *r.list.GetItem(1);
  same.GetNextPreset()->CopyFrom(same.GetCurrentPreset(), false, true);
  r.list.GetItem(2)->SetStageSelected(false);
  r.list.SetPresetToggle(true);
  r.list.Take(true);
  for (int i : {0, 1}) {
    const TVEKTakeManager &m = r.list.GetItem(i)->TakeManager();
    // Screen 1 has nothing to change by itself, yet it runs with the same flags as screen 0,
    // because the list decides them for the selected screens together. They are read before
    // RunTakes, while the takes are still running.
    EXPECT_TRUE(m.Running && m.forceCut && m.updatePrevious && m.presetToggle) << i;
  }
  EXPECT_FALSE(r.list.GetItem(2)->CheckTakeRunning());
  EXPECT_TRUE(r.list.TakeRunning());
  EXPECT_FALSE(r.list.TakeByTBar());
  int refreshes = 0;
  // Connected after Take, so refreshes asked for while the takes start are not counted.
  r.list.OnRefreshRequest = [&](TobScreenList *Sender) { refreshes += Sender == &r.list; };
  ASSERT_TRUE(r.rig.RunTakes(r.list));
  EXPECT_EQ(refreshes, 2);                                     // one end each
  EXPECT_EQ(PipSource(r.list.GetItem(0)->GetNextPreset()), 1); // toggled
}

TEST(TobScreenList, TBarTakeCompletedOrBroughtBack) {
  // 1024 is the far end of the lever's travel and completes the take; 0 brings the lever back and
  // cancels it.
  for (int32_t end : {1024, 0}) {
    ListRig r(1);
    r.rig.host.logSetting = true;
    TobScreen &s = *r.list.GetItem(0);
    TScriptedFamilyDriver &d = r.Driver(0);
    r.list.OnTBarUpdate(atbmsNeutralStartArea, 3);
    EXPECT_TRUE(r.list.TakeByTBar());
    r.list.OnTBarUpdate(atbmsActiveArea, 500);
    EXPECT_FALSE(r.rig.log.GetActivated()); // silent while the lever moves
    r.list.OnTBarUpdate(atbmsActiveArea, end ? 900 : 100);
    r.list.OnTBarUpdate(atbmsNeutralEndArea, end);
    EXPECT_TRUE(r.rig.log.GetActivated());
    ASSERT_TRUE(r.rig.RunTakes(r.list));
    // Every lever position reaches the switcher, the first one right after the start call. The
    // copy of the assignments from stage 2 to 1 follows just for a completed take.
    EXPECT_EQ(TakeCalls(d),
              (QStringList{"SetDevicesTBarStartPosition(False)", "SetDevicesTBarPosition(False, 3)",
                           "SetDevicesTBarPosition(False, 500)",
                           QStringLiteral("SetDevicesTBarPosition(False, %1)").arg(end ? 900 : 100),
                           QStringLiteral("SetDevicesTBarPosition(False, %1)").arg(end)}) +
                  (end ? QStringList{"SetDevicesCopyPresetElementsAssignment(False, 2, 1)"} : QStringList{}));
    EXPECT_EQ(PipSource(s.GetCurrentPreset()), end ? 2 : 1) << end;
    // Input 2 had no source in the main stage. A completed take gives it source 2 there; a
    // cancelled one must leave it at -1.
    EXPECT_EQ(s.Inputs()->GetItem(2)->sourceIndex[aptCurrent], end ? 2 : -1) << end;
    // A lever back at its start on idle screens starts nothing.
    r.list.OnTBarUpdate(atbmsNeutralEndArea, 0);
    EXPECT_FALSE(r.list.TakeRunning());
  }
}

TEST(TobScreenList, ARefusedTBarStartLeavesTheMoveToStartPreparedPlainTakes) {
  ListRig r(2, true);
  r.list.SetPresetToggle(true);
  r.list.OnTBarUpdate(atbmsNeutralStartArea, 3);
  EXPECT_FALSE(r.list.TakeRunning());
  // The start area could not begin a lever take on sequenced screens, so this first move into the
  // active area starts ordinary takes instead. They still carry the preset toggle set above.
  r.list.OnTBarUpdate(atbmsActiveArea, 40);
  for (int i : {0, 1}) {
    const TVEKTakeManager &m = r.list.GetItem(i)->TakeManager();
    EXPECT_TRUE(m.Running && !m.TBarActivated && m.updatePrevious && m.presetToggle && !m.forceCut) << i;
  }
  ASSERT_TRUE(r.rig.RunTakes(r.list));
  for (int i : {0, 1}) {
    // Source 1 has to leave input 1 before source 2 can use it, so each screen takes twice and no
    // lever position is sent.
    EXPECT_EQ(r.Driver(i).CallCount("SetDevicesTake"), 2) << i; // sequenced
    EXPECT_EQ(r.Driver(i).CallCount("SetDevicesTBarPosition"), 0) << i;
    EXPECT_EQ(PipSource(r.list.GetItem(i)->GetCurrentPreset()), 2) << i;
  }
}

TEST(TobScreenList, ScreensRoundTripThroughTheirFiles) {
  TakeRig rig;
  QTemporaryDir first, second;
  TobScreenList saved(astRyn2, 6);
  // Differs from the type given to the list that loads the files, so the check on screen 2 proves
  // that the type comes from the file.
  saved.GetItem(2)->SetScreenType(astKaleon);
  for (int i = 0; i < 6; ++i) {
    TobScreen &s = *saved.GetItem(i);
    // Gives 1, 2, 3, 1, 2, 3 switchers over the six screens. These and the values below depend on
    // i, so folders read into the wrong screen would show.
    for (int k = 0; k <= i % 3; ++k)
      ScreenRig::Driver(s)->AddDevice();
    s.SetSoftedgeCovering(10 * i);
    s.liveSources()->GetItem(i)->SetValue(i + 2);
    s.presetsMemory()->GetItem(i)->SetUserFilled(true);
  }
  ASSERT_TRUE(saved.SaveScreens(first.path() + "/"));
  const QStringList files = FilesUnder(first.path());
  EXPECT_TRUE(files.contains("Screens.xml"));
  EXPECT_TRUE(files.contains("Screen5/Devices.xml"));

  TobScreenList loaded(astRyn2, 6);
  ASSERT_TRUE(loaded.LoadScreens(first.path() + "/"));
  EXPECT_EQ(loaded.ItemIndex(), -1);
  EXPECT_EQ(loaded.GetItem(2)->sType(), astKaleon);
  EXPECT_EQ(loaded.GetItem(5)->GetNbDevices(), 3);
  ASSERT_TRUE(loaded.SaveScreens(second.path() + "/"));
  // Must hold before the loop: it guarantees that every file compared exists in both folders.
  // Comparing the bytes of a second save then covers all saved settings without naming them.
  ASSERT_EQ(FilesUnder(second.path()), files);
  for (const QString &f : files)
    EXPECT_EQ(Contents(second.path() + "/" + f), Contents(first.path() + "/" + f)) << f.toStdString();

  // A screen folder gone: the load says so, yet every screen is read and reports to the list.
  ASSERT_TRUE(QDir(first.path() + "/Screen3").removeRecursively());
  TobScreenList partial(astRyn2, 6);
  EXPECT_FALSE(partial.LoadScreens(first.path() + "/"));
  // Screens 4 and 5 come after the missing folder, so their values show that the load went on past
  // it: source 4 of screen 4 was saved as 4 + 2 = 6.
  EXPECT_EQ(partial.GetItem(4)->liveSources()->GetItem(4)->Value(), 6);
  EXPECT_EQ(partial.GetItem(5)->GetNbDevices(), 3);
  rig.host.server.clear();
  for (int i = 0; i < 6; ++i)
    partial.GetItem(i)->SetInitialized(false);
  EXPECT_EQ(rig.host.server.size(), 6);
  // value() answers an empty string when the index is out of range, so a short log fails the check
  // instead of crashing the test.
  EXPECT_EQ(rig.host.server.value(3), "READY_SCREEN[3]=0");
  EXPECT_FALSE(partial.LoadScreens(first.path() + "/missing/"));
}
