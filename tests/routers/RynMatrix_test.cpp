// The maker's two series: the pause inside their initial sequence, where other events run, and routers
// removed from inside that pause or from inside their own event.
#include "tests/routers/RouterTestSupport.h"

#include <QTemporaryDir>

#include <memory>

using namespace routertest;

TEST(RynMatrix, PauseLetsOtherEventsRunBetweenTheTwoHalves) {
  struct Case {
    TMatrixSupported Model;
    QByteArray Expected;
  };
  // A route asked for during the pause goes out between the two halves of the sequence.
  const Case cases[] = {
      {Zerand_Ryn, "?0et0N0G3CN0yA1MM1yQ1yG0yd0Z0z0eV0PC0eC"},
      {Zerand_Ryn2, "?0NT0yA1,3,0oT1,3,3IN0YA1YT3CM"},
  };
  for (const Case &c : cases) {
    RouterRig rig;
    TMatrixDevice *router = rig.Add(c.Model);
    ASSERT_TRUE(rig.Open(router));
    uint64_t pauseStart = 0;
    rig.pump.OnProcess = [&] {
      if (rig.pump.Rounds == 1) {
        pauseStart = rig.clock.Now();
        router->SetInputToOutput({3, c.Model == Zerand_Ryn ? 1 : 2});
      }
    };
    rig.clock.Advance(1000);
    router->Driver().ConnectionProcess();
    router->Driver().ConnectionProcess();
    router->Driver().ConnectionProcess(); // ready: the sequence with its pause
    EXPECT_EQ(router->Driver().ConnectionInfo(), ciReady);
    EXPECT_GE(rig.clock.Now() - pauseStart, 100u);
    EXPECT_GE(rig.pump.Rounds, 1);
    ASSERT_TRUE(rig.WaitBytes(c.Expected.size()));
    EXPECT_EQ(rig.peer.Received(), c.Expected);
  }
}

TEST(RynMatrix, RemovedDuringItsPauseIsFreedAfterTheSequence) {
  QTemporaryDir dir;
  TLogCommander log(true, dir.path(), int64_t(1) << 30, 1 << 20, 3600000);
  RouterRig rig(&log);
  TMatrixDevice *router = rig.Add(Zerand_Ryn);
  TMatrixDevice *other = rig.Add(Extron_Matrix_Switcher_1616, 2);
  ASSERT_TRUE(rig.Open(router));
  std::vector<TConnectionInfo> events;
  rig.multi.OnMultiDriverConnectionChange = [&](TMatrixDevice *Sender) {
    events.push_back(Sender->Driver().ConnectionInfo());
  };
  rig.pump.OnProcess = [&] {
    if (rig.pump.Rounds == 1) {
      // Once the first half has arrived, a nested event: the router dialog removes the router.
      ASSERT_TRUE(rig.WaitBytes(8));
      rig.multi.RemoveMatrix(0);
    }
  };
  rig.TicksToReady(router); // runs the sequence; the router stays alive until it has ended
  EXPECT_EQ(rig.multi.Count(), 1);
  EXPECT_EQ(rig.multi.GetItem(0), other);
  EXPECT_EQ(rig.multi.ItemIndex(), -1);
  // Its ready is never reported: the router was gone before the sequence ended.
  EXPECT_EQ(events, (std::vector<TConnectionInfo>{ciInitializing, ciClosing}));
  ASSERT_TRUE(peers::ProcessEventsUntil([&] { return rig.peer.OpenTcpConnections() == 0; }));
  // The link was closed inside the pause: the second half never left.
  EXPECT_EQ(rig.peer.Received(), "?0et0N0G");

  // Freed from the event loop: its link's log unit is handed back and written out.
  const QString destroyed = "LogUnit : Destroyed";
  EXPECT_FALSE(ReadLogs(dir.path()).contains(destroyed));
  DrainPostedEvents();
  EXPECT_TRUE(ReadLogs(dir.path()).contains(destroyed));
  EXPECT_TRUE(ReadLogs(dir.path()).contains("[Sent][0G]"));
}

TEST(RynMatrix, ListDestroyedDuringAPauseLeavesNoDanglingRouter) {
  RouterRig rig;
  auto multi = std::make_unique<TMatrixMultiDriver>(QString(), nullptr);
  multi->AddMatrix("R", Zerand_Ryn2, 1, ctTCP, "127.0.0.1", rig.peer.TcpPort(), 10500);
  TMatrixDevice *router = multi->GetItem(0);
  ASSERT_TRUE(rig.Open(router));
  bool called = false;
  multi->OnMultiDriverConnectionChange = [&](TMatrixDevice *) { called = true; };
  rig.pump.OnProcess = [&] {
    if (rig.pump.Rounds == 1) {
      ASSERT_TRUE(rig.WaitBytes(7));
      called = false;
      multi.reset(); // the show closes inside the pause
    }
  };
  rig.TicksToReady(router);
  EXPECT_FALSE(called);
  EXPECT_EQ(multi, nullptr);
  DrainPostedEvents();
  EXPECT_EQ(rig.peer.Received(), "?0NT0yA");
}

TEST(MatrixDevice, RemovedFromTheShowsHandlerOfItsOwnEvent) {
  RouterRig rig;
  TMatrixDevice *router = rig.Add(Extron_Matrix_Switcher_1616);
  std::vector<TConnectionInfo> seen;
  rig.multi.OnMultiDriverConnectionChange = [&](TMatrixDevice *Sender) {
    seen.push_back(Sender->Driver().ConnectionInfo());
    if (Sender->Driver().ConnectionInfo() == ciReady)
      rig.multi.RemoveMatrix(rig.multi.GetMatrixIndexById(Sender->Id()));
  };
  ASSERT_TRUE(rig.Open(router));
  rig.TicksToReady(router);
  EXPECT_EQ(rig.multi.Count(), 0);
  EXPECT_EQ(seen, (std::vector<TConnectionInfo>{ciOpening, ciInitializing, ciReady, ciClosing}));
  DrainPostedEvents();
  ASSERT_TRUE(peers::ProcessEventsUntil([&] { return rig.peer.OpenTcpConnections() == 0; }));
}
