// Next sources: routing a live source for the preview stage, the three sweeps that assign the next
// preset's sources to inputs, and the counts of router-fed inputs and sources.
#include "model/Screen.h"

#include "links/LogCommander.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ScreenTestSupport.h"
#include "tests/support/TestFiles.h"

#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

using namespace screentest;

namespace {

// Router 1 of the show: 8 inputs, 4 outputs, 500 ms to settle.
const TShowMatrixInfo kRouter{"Router", 8, 4, 500};

// Live source 10 comes through router 1, input 6; inputs 3 and 5 (indexes 2 and 4) are fed by its outputs
// 2 and 3.
struct RoutedRig {
  // Declared before the log, which takes its path from it when it is built. Members are destroyed
  // in reverse order, so the log is gone before the directory is removed.
  QTemporaryDir dir;
  TLogCommander log{true, dir.path() + "/", int64_t(1) << 30, 1 << 20, 3600000};
  ScreenRig rig;
  std::unique_ptr<TobScreen> screen;
  TScriptedFamilyDriver *driver = nullptr;
  TobSource *source = nullptr;

  // The host has its log and router before the screen is created. The driver's log is cleared
  // last, so that a test sees just the calls it causes itself and none from this set-up.
  RoutedRig() {
    rig.host.log = &log;
    rig.host.matrices[1] = kRouter;
    screen = std::make_unique<TobScreen>("Routed");
    driver = ScreenRig::Driver(*screen);
    source = screen->liveSources()->GetItem(10);
    source->SetMatrixId(1);
    // For a routed source the value is the router's input number. With input index 4 cabled to
    // output 3, the route reads "1:6>3": router 1, input 6 to output 3.
    source->SetValue(6);
    source->SetExtended(false);
    Input(2).SetMatrixId(1);
    Input(2).SetMatrixOutput(2);
    Input(2).SetPlug(aipSDI);
    Input(4).SetMatrixId(1);
    Input(4).SetMatrixOutput(3);
    driver->ClearLog();
  }
  TobInput &Input(int Index) { return *screen->Inputs()->GetItem(Index); }
  // DumpLog has to run first, because the text is read back from the files in the rig's directory.
  QString Logs() {
    screen->Logger()->DumpLog("probe");
    return testfiles::ReadLogs(dir.path());
  }
};

// Joins the next stage's source of each input in index order, with -1 for an input that has none.
// The position in the text is the zero-based input index, so "-1 -1 5" puts source 5 on index 2.
QString NextAssignment(TobScreen &S) {
  QStringList a;
  for (int i = 0; i < S.Inputs()->Count(); ++i)
    a << QString::number(S.Inputs()->GetItem(i)->sourceIndex[aptNext]);
  return a.join(' ');
}

} // namespace

TEST(TobScreenNextSource, StayingOnItsInputRoutesNothing) {
  RoutedRig r;
  r.Input(2).sourceIndex[aptCurrent] = 10;
  r.Input(2).sourceIndex[aptNext] = 10;
  EXPECT_EQ(r.screen->SetNextSource(10), 0u);
  // The plug call goes out even though nothing is routed: input index 2, then the SDI plug the rig
  // gave it.
  EXPECT_EQ(r.driver->Log(), QStringList{"SetDevicesInputPlugExtended(False, 2, 2, False)"});
  EXPECT_TRUE(r.rig.host.routes.isEmpty());
}

TEST(TobScreenNextSource, MovingToAnotherInputRoutesOnceAndAnswersTheSettleTime) {
  RoutedRig r;
  r.Input(2).sourceIndex[aptCurrent] = 10;
  // The source is on index 2 in the main stage and on index 4 in the next one, so the router has
  // to feed output 3 as well. The answer is the settle time held in kRouter, 500 ms.
  r.Input(4).sourceIndex[aptNext] = 10;
  EXPECT_EQ(r.screen->SetNextSource(10), 500u);
  EXPECT_EQ(r.driver->Log(), QStringList{"SetDevicesInputPlugExtended(False, 4, 0, False)"});
  EXPECT_EQ(r.rig.host.routes, QStringList{"1:6>3"});
  // Not on the main stage at all: routed as well.
  r.Input(2).sourceIndex[aptCurrent] = -1;
  // The next assignment is the same as before, yet a second route is sent: a route made earlier
  // does not count as already done.
  EXPECT_EQ(r.screen->SetNextSource(10), 500u);
  EXPECT_EQ(r.rig.host.routes.size(), 2);
}

TEST(TobScreenNextSource, RefusedRoutesSendNothingToTheRouter) {
  struct Case {
    const char *Label;
    int32_t RouterInput;
    int32_t RouterOutput;
    const char *Logged; // empty: no log line
  };
  // Router numbers count from 1, so kRouter accepts inputs 1 to 8 and outputs 1 to 4. The rows
  // step just outside each end, and the last one takes both upper limits, 8 -> 4, which must pass.
  const Case cases[] = {
      {"router input 0", 0, 3, "[SetNextSource][Invalid route 0 -> 3 on router 1]"},
      {"router input beyond the router", 9, 3, "[SetNextSource][Invalid route 9 -> 3 on router 1]"},
      {"input without a router output", 6, -1, "[SetNextSource][Invalid route 6 -> -1 on router 1]"},
      {"router output beyond the router", 6, 5, "[SetNextSource][Invalid route 6 -> 5 on router 1]"},
      {"last input to last output", 8, 4, ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Label);
    // A fresh rig for each row, so that routes, driver calls and log files start empty and the
    // counts below belong to one call.
    RoutedRig r;
    r.source->SetValue(c.RouterInput);
    r.Input(4).SetMatrixOutput(c.RouterOutput);
    r.Input(4).sourceIndex[aptNext] = 10;
    const bool refused = *c.Logged != 0;
    EXPECT_EQ(r.screen->SetNextSource(10), refused ? 0u : 500u);
    EXPECT_EQ(r.rig.host.routes.isEmpty(), refused);
    // The input's plug and extended state go out in every case.
    EXPECT_EQ(r.driver->CallCount("SetDevicesInputPlugExtended"), 1);
    const QString logs = r.Logs();
    if (refused)
      EXPECT_TRUE(logs.contains(c.Logged)) << logs.toStdString();
    else
      EXPECT_FALSE(logs.contains("Invalid route"));
  }
}

TEST(TobScreenNextSource, NothingWithoutShowSourceInputOrKnownRouter) {
  struct Case {
    const char *Label;
    std::function<void(RoutedRig &)> Setup;
    // Counted over the three calls in the loop. Only source 10 can add one, as 64 and -1 must be
    // turned away before a plug is sent. An unknown router or a direct source still sends the
    // plug, but no route.
    int Plugs; // SetDevicesInputPlugExtended calls
  };
  const Case cases[] = {
      {"no show open", [](RoutedRig &r) { r.rig.host.open = false; }, 0},
      {"no host", [](RoutedRig &) { SetShowHost(nullptr); }, 0},
      {"no next input", [](RoutedRig &r) { r.Input(4).sourceIndex[aptNext] = -1; }, 0},
      {"router unknown to the show", [](RoutedRig &r) { r.source->SetMatrixId(7); }, 1},
      {"direct source", [](RoutedRig &r) { r.source->SetMatrixId(-1); }, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Label);
    RoutedRig r;
    r.Input(4).sourceIndex[aptNext] = 10;
    // Runs after the next input is assigned, so that the "no next input" row can take it away
    // again.
    c.Setup(r);
    EXPECT_EQ(r.screen->SetNextSource(10), 0u);
    EXPECT_EQ(r.screen->SetNextSource(64), 0u);
    EXPECT_EQ(r.screen->SetNextSource(-1), 0u);
    EXPECT_EQ(r.driver->CallCount("SetDevicesInputPlugExtended"), c.Plugs);
    EXPECT_TRUE(r.rig.host.routes.isEmpty());
    // Puts back the host that the "no host" row removed, while the rig is still alive.
    SetShowHost(&r.rig.host);
  }
}

TEST(TobScreenNextSource, ThreeSweepsOfTheNextPresetsSources) {
  struct Case {
    const char *Label;
    std::function<void(TobScreen &, TobPreset &)> Setup;
    const char *Next; // the next stage's source per input after the assignment
  };
  auto routerInputs = [](TobScreen &S) {
    for (int i : {8, 9})
      S.Inputs()->GetItem(i)->SetMatrixId(1); // analog inputs: asstComputer_HV
  };
  auto pip = [](TobPreset &P, int32_t Source) { P.AddElement(aetPip, 0)->sourceIndex = Source; };
  const Case cases[] = {
      // Source 5 held input 3 on the main stage; source 1 wants input 3 too but comes after it.
      {"sources that can keep their inputs first",
       [&](TobScreen &S, TobPreset &P) {
         // A direct source's value is an input number counted from 1, so both sources want index
         // 2. Source 1 comes first in the preset, but source 5 holds that input on the main stage
         // and keeps it. Source 1 ends without an input.
         S.liveSources()->GetItem(5)->SetValue(3);
         S.liveSources()->GetItem(1)->SetValue(3);
         S.Inputs()->GetItem(2)->sourceIndex[aptCurrent] = 5;
         P.BackgroundLiveList()->GetItem(0)->sourceIndex = 1;
         pip(P, 5);
       },
       "-1 -1 5 -1 -1 -1 -1 -1 -1 -1 -1 -1"},
      // Direct source 2 is cabled to input 9, which routed source 7 takes first.
      {"routed sources before direct ones",
       [&](TobScreen &S, TobPreset &P) {
         // Value 9 is index 8, the first router-fed input. Source 7 takes it although source 2 is
         // on the background. Source 2 is then left out rather than moved to index 9, which stays
         // free.
         routerInputs(S);
         S.liveSources()->GetItem(7)->SetMatrixId(1);
         S.liveSources()->GetItem(7)->SetSignalType(asstComputer_HV);
         S.liveSources()->GetItem(2)->SetValue(9);
         P.BackgroundLiveList()->GetItem(0)->sourceIndex = 2;
         pip(P, 7);
       },
       "-1 -1 -1 -1 -1 -1 -1 -1 7 -1 -1 -1"},
      {"a source on a background and a window is assigned once",
       [&](TobScreen &S, TobPreset &P) {
         // Two router-fed inputs for two sources. Were source 4 assigned once for the background
         // and again for the window, it would fill indexes 8 and 9 and leave none for source 6.
         routerInputs(S);
         for (int s : {4, 6}) {
           S.liveSources()->GetItem(s)->SetMatrixId(1);
           S.liveSources()->GetItem(s)->SetSignalType(asstComputer_HV);
         }
         P.BackgroundLiveList()->GetItem(0)->sourceIndex = 4;
         pip(P, 4);
         pip(P, 6);
       },
       "-1 -1 -1 -1 -1 -1 -1 -1 4 6 -1 -1"},
      {"dual head, direct, and indexes that are no source",
       [&](TobScreen &S, TobPreset &P) {
         // A dual head source takes two inputs: values 5 and 6 give indexes 4 and 5, both holding
         // source 3. Index 64 is passed over, and source 0 is a real source that gets index 0.
         S.liveSources()->GetItem(3)->SetDualHead(true);
         S.liveSources()->GetItem(3)->SetValue(5);
         S.liveSources()->GetItem(3)->SetDualHeadValue(6);
         S.liveSources()->GetItem(0)->SetValue(1);
         pip(P, 3);
         pip(P, 64);
         pip(P, 0);
       },
       "0 -1 -1 -1 3 3 -1 -1 -1 -1 -1 -1"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Label);
    ScreenRig rig;
    TobScreen screen;
    c.Setup(screen, *screen.GetNextPreset());
    screen.AssignNextSourcesToInputs();
    EXPECT_EQ(NextAssignment(screen), c.Next);
  }
}

TEST(TobScreenNextSource, AlreadyAssignedOrKeptSourcesStay) {
  ScreenRig rig;
  TobScreen screen;
  screen.liveSources()->GetItem(2)->SetValue(4);
  // Index 6 is not the input source 2 is cabled to, which is index 3. The existing assignment
  // wins, so index 3 must stay at -1.
  screen.Inputs()->GetItem(6)->sourceIndex[aptNext] = 2;
  screen.AssignNextSourceToFirstFreeInput(2); // has its input in the next stage already
  EXPECT_EQ(NextAssignment(screen), "-1 -1 -1 -1 -1 -1 2 -1 -1 -1 -1 -1");
  // Kept from the main stage while its input is free in the next stage.
  screen.Inputs()->GetItem(10)->sourceIndex[aptCurrent] = 8;
  screen.AssignNextSourceToFirstFreeInput(8);
  EXPECT_EQ(screen.Inputs()->GetItem(10)->sourceIndex[aptNext], 8);
  // Neither number is a source, so the assignment must come out unchanged.
  screen.AssignNextSourceToFirstFreeInput(-1);
  screen.AssignNextSourceToFirstFreeInput(64);
  EXPECT_EQ(NextAssignment(screen), "-1 -1 -1 -1 -1 -1 2 -1 -1 -1 8 -1");
}

TEST(TobScreenNextSource, CountsOfRouterFedInputsAndSources) {
  ScreenRig rig;
  TobScreen screen;
  // Inputs 1 to 4 are DVI (asstComputer_DVI), the others analog (asstComputer_HV).
  for (int i : {0, 5, 6})
    screen.Inputs()->GetItem(i)->SetMatrixId(2);
  // Three inputs on router 2 and one on router 3 leave 8 of the 12 with -1, the number for no
  // router.
  screen.Inputs()->GetItem(7)->SetMatrixId(3);
  EXPECT_EQ(screen.GetNbInputsToMatrix(2), 3);
  EXPECT_EQ(screen.GetNbInputsToMatrix(-1), 8);
  // Of indexes 0, 5 and 6 on router 2, the last two are analog and index 0 is DVI, hence 2 and 1.
  EXPECT_EQ(screen.GetNbInputsToMatrixSignalType(2, asstComputer_HV), 2);
  EXPECT_EQ(screen.GetNbInputsToMatrixSignalType(2, asstComputer_DVI), 1);
  EXPECT_EQ(screen.GetNbInputsToMatrixSignalType(4, asstComputer_HV), 0);

  TobPreset &next = *screen.GetNextPreset();
  for (int s : {1, 2, 3}) {
    screen.liveSources()->GetItem(s)->SetMatrixId(2);
    screen.liveSources()->GetItem(s)->SetSignalType(s == 3 ? asstVideo_SDI : asstComputer_HV);
  }
  next.BackgroundLiveList()->GetItem(0)->sourceIndex = 1;
  next.BackgroundLiveList()->GetItem(1)->sourceIndex = 2;
  next.AddElement(aetPip, 0)->sourceIndex = 1; // counted once
  next.AddElement(aetPip, 0)->sourceIndex = 3;
  next.AddElement(aetPip, 0)->sourceIndex = 99;
  next.BackgroundFrameList()->GetItem(0)->sourceIndex = 2; // a frame, not a live source
  // Sources are counted, not the elements that show them: source 1 is on a background and a window
  // but counts once, which with source 2 makes 2. Source 3 has another signal type and is found by
  // the SDI count.
  EXPECT_EQ(screen.GetPresetNbSourcesFromMatrix(aptNext, 2, asstComputer_HV), 2);
  EXPECT_EQ(screen.GetPresetNbSourcesFromMatrix(aptNext, 2, asstVideo_SDI), 1);
  EXPECT_EQ(screen.GetPresetNbSourcesFromMatrix(aptCurrent, 2, asstComputer_HV), 0);
  EXPECT_EQ(screen.GetPresetNbSourcesFromMatrix(aptMemory, 2, asstComputer_HV), 0);
}
