// The take engine of one screen: a plain take's calls and log, force cuts, the family table, silent
// switchers, router waits, the three forms of the end of a take, and takes that cannot run.
#include "model/Screen.h"

#include "tests/model/TakeTestSupport.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace taketest;

namespace {

// Main stage: live background on source 0 (input 1) and a window on source 1 (input 2). Preview: the
// same background and the window on source 2 (input 3). Sequenced, input 2 goes to source 2 as well,
// so that source 1 must leave it.
void FillStages(TobScreen &S, bool Sequenced) {
  TobPreset &current = *S.GetCurrentPreset();
  TobPreset &next = *S.GetNextPreset();
  current.BackgroundLiveList()->GetItem(0)->sourceIndex = 0;
  next.BackgroundLiveList()->GetItem(0)->sourceIndex = 0;
  TobElement &was = *current.AddElement(aetPip, 0);
  was.sourceIndex = 1;
  TobElement &will = *next.AddElement(aetPip, 0);
  will.sourceIndex = 2;
  TobInputList &in = *S.Inputs();
  in.GetItem(0)->sourceIndex[aptCurrent] = 0;
  in.GetItem(0)->sourceIndex[aptNext] = 0;
  in.GetItem(1)->sourceIndex[aptCurrent] = 1;
  in.GetItem(Sequenced ? 1 : 2)->sourceIndex[aptNext] = 2;
}

struct Events {
  QStringList log;
  void Bind(TobScreen &S, platform::ManualClock &Clock) {
    S.OnTakeEvent = [&](TobScreen *) { log << QStringLiteral("TakeEvent@%1").arg(Clock.Now()); };
    S.OnTakeEnd = [&](TobScreen *) { log << QStringLiteral("TakeEnd@%1").arg(Clock.Now()); };
  }
};

int32_t PipSource(TobPreset *P) { return P->PIPList()->GetItem(0)->sourceIndex; }

} // namespace

TEST(TobScreenTake, PlainTakeGolden) {
  TakeRig rig;
  TobScreen screen("Plain");
  screen.SetScreenType(astKaleon);
  TScriptedFamilyDriver &d = rig.Prepare(screen, 1);
  FillStages(screen, false);
  Events events;
  events.Bind(screen, rig.clock);
  const uint64_t t0 = rig.clock.Now();
  screen.TakeManager().updatePrevious = true;
  screen.Take();
  EXPECT_TRUE(screen.CheckTakeRunning());
  ASSERT_TRUE(rig.RunTake(screen));
  EXPECT_EQ(Sent(d), Golden("TakePlainCalls.txt"));
  EXPECT_EQ(rig.TakeLog(screen), Golden("TakePlainLog.txt"));
  // Sent at the first tick, started 40 ms later (seen at the tick after), 500 ms of transition.
  EXPECT_EQ(events.log,
            (QStringList{QStringLiteral("TakeEvent@%1").arg(t0), QStringLiteral("TakeEvent@%1").arg(t0 + 575),
                         QStringLiteral("TakeEnd@%1").arg(t0 + 575)}));
  EXPECT_EQ(screen.TakeManager().MainState, atmsInitialize);
  EXPECT_EQ(screen.Inputs()->GetItem(2)->sourceIndex[aptCurrent], 2);
  EXPECT_EQ(screen.Inputs()->GetItem(1)->sourceIndex[aptCurrent], -1);
}

TEST(TobScreenTake, ForceCutsOfPlainAndSequencedTakes) {
  struct Case {
    bool sequenced;
    int cutsBeforeFirstWait; // sent by the pass that starts the take
    QStringList cuts;
  } cases[] = {
      {false, 2, {"SetDevicesPresetForceCut(False, 1)", "SetDevicesPresetForceCut(False, 2)"}},
      // Once in the window removal, then before each of the two takes.
      {true,
       0,
       {"SetDevicesPresetForceCut(False, 1)", "SetDevicesPresetForceCut(False, 1)",
        "SetDevicesPresetForceCut(False, 2)", "SetDevicesPresetForceCut(False, 1)",
        "SetDevicesPresetForceCut(False, 2)"}},
  };
  for (const Case &c : cases) {
    TakeRig rig;
    TobScreen screen("Cut");
    screen.SetScreenType(astKaleon);
    TScriptedFamilyDriver &d = rig.Prepare(screen, 1);
    FillStages(screen, c.sequenced);
    screen.TakeManager().forceCut = true;
    screen.Take();
    EXPECT_EQ(d.CallCount("SetDevicesPresetForceCut"), c.cutsBeforeFirstWait) << c.sequenced;
    ASSERT_TRUE(rig.RunTake(screen));
    EXPECT_EQ(d.Log("SetDevicesPresetForceCut"), c.cuts) << c.sequenced;
    EXPECT_EQ(d.CallCount("SetDevicesTake"), c.sequenced ? 2 : 1);
  }
}

TEST(TobScreenTake, EachFamilyLogsUnderItsSourceAndWaitsItsWays) {
  struct Case {
    TVEKScreenType type;
    const char *source;
    TVEKTakeWaitState takeEnd, tbarEnd;
  } cases[] = {
      {astRyn2, "Ryn2SimpleTake", atwsTakeAvailable, atwsTBarEnded},
      {astLirat, "LiratSimpleTake", atwsTakeEnded, atwsTakeEnded},
      {astDorvik, "DorvikSimpleTake", atwsTakeEnded, atwsTakeEnded},
      {astFennik, "FennikSimpleTake", atwsTakeEnded, atwsTakeEnded},
      {astTavrin, "TavrinSimpleTake", atwsTakeEnded, atwsTakeEnded},
      {astHolbrant, "HolbrantSimpleTake", atwsTakeEnded, atwsTakeEnded},
      {astWendrel, "WendrelSimpleTake", atwsTakeEnded, atwsTakeEnded},
      {astKaleon, "KaleonSimpleTake", atwsTakeEnded, atwsTakeEnded},
  };
  for (const Case &c : cases) {
    for (bool tbar : {false, true}) {
      TakeRig rig;
      TobScreen screen("Family");
      screen.SetScreenType(c.type);
      rig.Prepare(screen, 1);
      FillStages(screen, false);
      TVEKTakeManager &m = screen.TakeManager();
      m.TBarActivated = tbar;
      m.TBarMainState = atbmsNeutralStartArea;
      screen.Take();
      if (tbar) {
        m.TBarMainState = atbmsNeutralEndArea;
        m.TBarPosition = 1024;
        screen.Take();
      } else {
        rig.Run([&] { screen.OnTimerUpdate(); }, [&] { return m.SubState == atssIdle; }, 5000);
      }
      EXPECT_EQ(m.WaitingState, tbar ? c.tbarEnd : c.takeEnd) << c.source << tbar;
      const QStringList log = rig.TakeLog(screen);
      ASSERT_FALSE(log.isEmpty());
      EXPECT_EQ(log.first(), QString(c.source) + "|Begin");
      ASSERT_TRUE(rig.RunTake(screen)) << c.source;
    }
  }
}

TEST(TobScreenTake, Ryn2SimpleEngineEndsWhenTheTakeIsAvailableAgain) {
  TakeRig rig;
  TobScreen screen("Ryn2");
  TScriptedFamilyDriver &d = rig.Prepare(screen, 1, {.TakeStartMs = 40, .TakeRunMs = 1000});
  FillStages(screen, false);
  // The switcher reports its take ended at once, but is not ready for another until the end.
  d.Script("CheckDevicesTakeRunning", false);
  Events events;
  events.Bind(screen, rig.clock);
  const uint64_t t0 = rig.clock.Now();
  screen.Take();
  ASSERT_TRUE(rig.RunTake(screen));
  // Sent at t0 + 25, available again 1040 ms later, seen on the tick at t0 + 1075.
  EXPECT_EQ(events.log.last(), QStringLiteral("TakeEnd@%1").arg(t0 + 1075));
}

TEST(TobScreenTake, SilentSwitchersTimeOutThreeTimesAndTheTakeEnds) {
  // Each deadline is passed on the first tick beyond it, so each of the three waits costs at most one
  // tick period more.
  for (uint64_t start : {uint64_t(1000000), (uint64_t(1) << 32) - 20000}) {
    TakeRig rig;
    rig.clock.Set(start + 10); // between two ticks
    TobScreen screen("Silent");
    TScriptedFamilyDriver &d = rig.Prepare(screen, 1, {.Silent = true});
    FillStages(screen, false);
    uint64_t ended = 0;
    screen.OnTakeEnd = [&](TobScreen *) { ended = rig.clock.Now(); };
    screen.Take();
    ASSERT_TRUE(rig.RunTake(screen, 50000));
    const uint64_t took = ended - (start + 10);
    EXPECT_GT(took, 10000u + 10000u + 26000u) << start;
    EXPECT_LE(took, 10000u + 10000u + 26000u + 3 * 25u) << start;
    const QStringList log = rig.TakeLog(screen);
    EXPECT_EQ(Matching(log, "TimeOut"),
              (QStringList{"Take|TimeOut : atwsTakeAvailable", "Take|TimeOut : atwsTakeStarted",
                           "Take|TimeOut : atwsTakeAvailable"}));
    // The take is sent anyway, and every expired wait clears the devices' waiting status.
    EXPECT_EQ(d.CallCount("SetDevicesTake"), 1);
    EXPECT_EQ(d.Log("SetDevicesWaiting"),
              (QStringList{"SetDevicesWaiting(False, dwNothing)", "SetDevicesWaiting(False, dwTakeStarted)",
                           "SetDevicesWaiting(False, dwNothing)", "SetDevicesWaiting(False, dwNothing)"}));
  }
}

namespace {

// A sequenced take whose background and window come through routers 1 and 2: each source moves to the
// other's input, cabled to outputs 1 and 2 of its router.
struct RoutedTake {
  TakeRig rig;
  TobScreen screen{"Routed"};
  TScriptedFamilyDriver *d = nullptr;
  QList<uint64_t> routedAt;

  RoutedTake(int32_t Settle1, int32_t Settle2) {
    rig.host.matrices[1] = {"R1", 8, 4, Settle1};
    rig.host.matrices[2] = {"R2", 8, 4, Settle2};
    rig.host.Route = [this](int32_t, int32_t, int32_t) {
      rig.clock.Advance(100);
      routedAt << rig.clock.Now();
    };
    screen.SetScreenType(astKaleon);
    d = &rig.Prepare(screen, 1);
    for (int s : {0, 1}) {
      screen.liveSources()->GetItem(s)->SetMatrixId(s + 1);
      screen.liveSources()->GetItem(s)->SetValue(3);
      screen.Inputs()->GetItem(s)->SetMatrixId(s + 1);
      screen.Inputs()->GetItem(s)->SetMatrixOutput(s + 1);
    }
    TobPreset &current = *screen.GetCurrentPreset();
    TobPreset &next = *screen.GetNextPreset();
    current.BackgroundLiveList()->GetItem(0)->sourceIndex = 0;
    current.AddElement(aetPip, 0)->sourceIndex = 1;
    next.BackgroundLiveList()->GetItem(0)->sourceIndex = 0;
    next.AddElement(aetPip, 0)->sourceIndex = 1;
    TobInputList &in = *screen.Inputs();
    in.GetItem(0)->sourceIndex[aptCurrent] = 0;
    in.GetItem(1)->sourceIndex[aptCurrent] = 1;
    in.GetItem(0)->sourceIndex[aptNext] = 1;
    in.GetItem(1)->sourceIndex[aptNext] = 0;
  }
  // Runs until the engine has routed, and answers what it waits for then.
  TVEKTakeWaitState RunToRoutes() {
    screen.Take();
    rig.Run([&] { screen.OnTimerUpdate(); }, [&] { return routedAt.size() == 2; }, 20000);
    return screen.TakeManager().WaitingState;
  }
};

} // namespace

TEST(TobScreenTake, TwoRoutersGiveOneWaitForTheLaterSettle) {
  RoutedTake t(500, 2000);
  EXPECT_EQ(t.RunToRoutes(), atwsSwitchMatrix);
  EXPECT_EQ(t.rig.host.routes, (QStringList{"1:3>2", "2:3>1"}));
  EXPECT_EQ(t.screen.TakeManager().WaitingTimeOut, t.routedAt[1] + 2000);
  const uint64_t routed = t.routedAt[1];
  const int takes = t.d->CallCount("SetDevicesTake");
  t.rig.Run([&] { t.screen.OnTimerUpdate(); }, [&] { return t.screen.TakeManager().WaitingState != atwsSwitchMatrix; },
            5000);
  EXPECT_GT(t.rig.clock.Now(), routed + 2000);
  EXPECT_LE(t.rig.clock.Now(), routed + 2000 + 25);
  // The new elements are loaded and, the switchers being ready, the second take goes out on that tick.
  EXPECT_EQ(t.d->CallCount("SetDevicesTake"), takes + 1);
  ASSERT_TRUE(t.rig.RunTake(t.screen));
  EXPECT_TRUE(Matching(t.rig.TakeLog(t.screen), "TimeOut : atwsSwitchMatrix").size() == 1);
}

TEST(TobScreenTake, RoutersWithoutSettleTimeAreNotAwaited) {
  RoutedTake t(0, 0);
  EXPECT_EQ(t.RunToRoutes(), atwsTakeAvailable); // of the second take
  EXPECT_EQ(t.rig.host.routes.size(), 2);
  // The routing pass went on into loading the new elements and the second take.
  const QStringList log = t.rig.TakeLog(t.screen);
  const int pip = log.indexOf("KaleonSimpleTake|MainState -> atmsPIPSwitchMatrix");
  ASSERT_GE(pip, 0);
  EXPECT_EQ(log.value(pip + 1), "KaleonSimpleTake|MainState -> atmsBGFrameSwapTransitionIn");
  ASSERT_TRUE(t.rig.RunTake(t.screen));
  EXPECT_TRUE(Matching(t.rig.TakeLog(t.screen), "atwsSwitchMatrix").isEmpty());
}

TEST(TobScreenTake, EndOfATakeRotatesTheStagesAsAsked) {
  struct Case {
    bool updatePrevious, presetToggle;
    int32_t previous, current, next; // the window's source in each stage after the take
    bool previewSent;
  } cases[] = {
      {true, false, 1, 2, 2, false},
      {true, true, 1, 2, 1, true},
      {false, false, -2, 1, 2, false}, // -2: the previous preset keeps its (empty) content
      {false, true, -2, 1, 2, false},
  };
  for (const Case &c : cases) {
    TakeRig rig;
    TobScreen screen("Rotate");
    screen.SetScreenType(astKaleon);
    TScriptedFamilyDriver &d = rig.Prepare(screen, 1);
    FillStages(screen, false);
    TobPreset *oldCurrent = screen.GetCurrentPreset();
    TobPreset *oldNext = screen.GetNextPreset();
    screen.TakeManager().updatePrevious = c.updatePrevious;
    screen.TakeManager().presetToggle = c.presetToggle;
    screen.Take();
    ASSERT_TRUE(rig.RunTake(screen));
    const TobPreset *previous = screen.GetPreviousPreset();
    EXPECT_EQ(previous->PIPList()->Count() ? PipSource(screen.GetPreviousPreset()) : -2, c.previous);
    EXPECT_EQ(PipSource(screen.GetCurrentPreset()), c.current);
    EXPECT_EQ(PipSource(screen.GetNextPreset()), c.next);
    if (c.updatePrevious) {
      EXPECT_EQ(c.presetToggle ? screen.GetCurrentPreset() : screen.GetPreviousPreset(),
                c.presetToggle ? oldNext : oldCurrent);
    }
    // The assignment is copied whatever the rotation.
    EXPECT_EQ(screen.Inputs()->GetItem(2)->sourceIndex[aptCurrent], 2);
    EXPECT_EQ(d.CallCount("SetDevicesCopyPresetElementsAssignment"), 1);
    EXPECT_EQ(d.CallCount("SetDevicesPresetEmpty"), c.previewSent ? 1 : 0);
  }
}

TEST(TobScreenTake, TakesThatCannotRunEndCancelledOnTheNextTick) {
  enum What { NotInitialised, InitialisedBeforeTheTick, LostMidTake };
  for (What what : {NotInitialised, InitialisedBeforeTheTick, LostMidTake}) {
    TakeRig rig;
    TobScreen screen("Lost");
    screen.SetScreenType(astKaleon);
    TScriptedFamilyDriver &d = rig.Prepare(screen, 1);
    FillStages(screen, false);
    if (what != LostMidTake)
      screen.SetInitialized(false);
    Events events;
    events.Bind(screen, rig.clock);
    const uint64_t t0 = rig.clock.Now();
    screen.TakeManager().updatePrevious = true;
    screen.Take();
    EXPECT_EQ(events.log, QStringList{QStringLiteral("TakeEvent@%1").arg(t0)});
    if (what == InitialisedBeforeTheTick)
      screen.SetInitialized(true);
    if (what == LostMidTake) {
      rig.clock.Advance(25);
      screen.OnTimerUpdate(); // the take is sent
      screen.SetInitialized(false);
    }
    rig.clock.Advance(25);
    screen.OnTimerUpdate();
    const uint64_t t1 = rig.clock.Now();
    EXPECT_FALSE(screen.CheckTakeRunning()) << what;
    EXPECT_EQ(events.log, (QStringList{QStringLiteral("TakeEvent@%1").arg(t0), QStringLiteral("TakeEvent@%1").arg(t1),
                                       QStringLiteral("TakeEnd@%1").arg(t1)}))
        << what;
    // A screen that lost its switchers mid-take still moves its stages on; one never taken does not.
    const bool rotated = what == LostMidTake;
    EXPECT_EQ(d.CallCount("SetDevicesCopyPresetElementsAssignment"), rotated ? 1 : 0) << what;
    EXPECT_EQ(PipSource(screen.GetCurrentPreset()), rotated ? 2 : 1) << what;
    EXPECT_EQ(screen.Inputs()->GetItem(2)->sourceIndex[aptCurrent], rotated ? 2 : -1) << what;
  }
}

TEST(TobScreenTake, AStateTheEngineNeverSetsEndsTheTake) {
  for (TVEKTakeMainState state : {atmsIdle, atmsReorderMain, atmsLogoTransitionOut, atmsBGFrameTransitionOut}) {
    TakeRig rig;
    TobScreen screen("Odd");
    screen.SetScreenType(astLirat);
    rig.Prepare(screen, 1);
    int ends = 0;
    screen.OnTakeEnd = [&](TobScreen *) { ++ends; };
    screen.TakeManager().Running = true;
    screen.TakeManager().MainState = state;
    screen.Take();
    EXPECT_EQ(ends, 1) << VEKName(state).toStdString();
    EXPECT_EQ(screen.TakeManager().MainState, atmsInitialize);
    EXPECT_FALSE(screen.CheckTakeRunning());
  }
}
