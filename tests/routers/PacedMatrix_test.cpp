// Paced links: the interval between commands, what releases a waiting command, the queue's bound.
#include "routers/MatrixCommands.h"
#include "tests/routers/RouterTestSupport.h"

using namespace routertest;

namespace {

TPacedMatrix *Paced(TMatrixDevice *Router) { return dynamic_cast<TPacedMatrix *>(Router); }

} // namespace

TEST(PacedMatrix, AltinexHoldsASecondRouteUntilTheIntervalHasPassed) {
  RouterRig rig;
  TPacedMatrix *router = Paced(rig.Add(Altinex_Max_44));
  ASSERT_TRUE(router);
  ASSERT_TRUE(rig.OpenAndReady(router));
  const QByteArray start = "[VERN][UID1][SEL0]";
  ASSERT_TRUE(rig.WaitBytes(start.size()));

  rig.clock.Advance(51);
  router->SetInputToOutput({1, 2}); // more than 50 ms after the initial commands: at once
  EXPECT_TRUE(router->CommandSendBuffer().empty());
  EXPECT_FALSE(router->ReleaseTimer().Enabled());
  rig.clock.Advance(10);
  router->SetInputToOutput({3, 4});
  ASSERT_EQ(router->CommandSendBuffer().size(), 1u);
  ASSERT_TRUE(router->ReleaseTimer().Enabled());
  EXPECT_LE(router->ReleaseTimer().Interval(), 41);

  // A timer that fires before the interval is over releases nothing and waits again.
  rig.clock.Advance(30);
  router->ReleaseTimer().Fire();
  EXPECT_EQ(router->CommandSendBuffer().size(), 1u);
  EXPECT_TRUE(router->ReleaseTimer().Enabled());
  // Exactly 50 ms after the first is not enough; the first tick after it is.
  rig.clock.Advance(10);
  router->ReleaseTimer().Fire();
  EXPECT_EQ(router->CommandSendBuffer().size(), 1u);
  rig.clock.Advance(1);
  router->ReleaseTimer().Fire();
  EXPECT_TRUE(router->CommandSendBuffer().empty());
  EXPECT_FALSE(router->ReleaseTimer().Enabled());

  const QByteArray expected = start + "[I01O02][I03O04]";
  ASSERT_TRUE(rig.WaitBytes(expected.size()));
  EXPECT_EQ(rig.peer.Received(), expected);
}

TEST(PacedMatrix, ReceptionReleasesTheQueue) {
  // Altinex: a reception releases a waiting command only once the interval has passed.
  {
    RouterRig rig;
    TPacedMatrix *router = Paced(rig.Add(Altinex_Max_42));
    ASSERT_TRUE(rig.OpenAndReady(router));
    ASSERT_TRUE(rig.WaitBytes(18)); // the peer answers a client that has spoken
    router->SetInputToOutput({1, 1}); // within 50 ms of the initial commands: waits
    ASSERT_EQ(router->CommandSendBuffer().size(), 1u);
    router->OnReceive();
    EXPECT_EQ(router->CommandSendBuffer().size(), 1u);
    rig.clock.Advance(51);
    // Only the reception may release it: the one-shot timer would do so too.
    router->ReleaseTimer().Stop();
    rig.peer.SendToClient("OK");
    ASSERT_TRUE(peers::ProcessEventsUntil([&] { return router->CommandSendBuffer().empty(); }));
    ASSERT_TRUE(rig.peer.WaitForCount("[I01O01]", 1));
  }
  // BlackMagic: every answer releases the next command at once, whatever the interval; the clock stands.
  {
    RouterRig rig;
    rig.peer.ServeBlocks();
    TPacedMatrix *router = Paced(rig.Add(BlackMagic_VideoHUB_4040));
    ASSERT_TRUE(rig.OpenAndReady(router));
    ASSERT_TRUE(peers::ProcessEventsUntil([&] { return rig.peer.Blocks().size() == 1; })); // the keep-alive
    for (int output = 1; output <= 3; ++output)
      router->SetInputToOutput({1, output});
    EXPECT_EQ(router->CommandSendBuffer().size(), 2u);
    ASSERT_TRUE(peers::ProcessEventsUntil([&] { return rig.peer.Routes().size() == 3; }));
    EXPECT_TRUE(router->CommandSendBuffer().empty());
    EXPECT_EQ(rig.peer.Blocks(), (QList<QByteArray>{"PING:", "VIDEO OUTPUT ROUTING:\n0 0", "VIDEO OUTPUT ROUTING:\n1 0",
                                                    "VIDEO OUTPUT ROUTING:\n2 0"}));
  }
}

TEST(PacedMatrix, BlackMagicRoutesTakeEffectOnARouterThatEndsBlocksAtAnEmptyLine) {
  RouterRig rig;
  rig.peer.ServeBlocks();
  QByteArray replies;
  TPacedMatrix *router = Paced(rig.Add(BlackMagic_VideoHUB_1632));
  ASSERT_TRUE(rig.OpenAndReady(router));
  router->Driver().OnRecString = [&](TComDriver *link) {
    replies += link->RecBuf();
    router->OnReceive();
  };
  ASSERT_TRUE(peers::ProcessEventsUntil([&] { return rig.peer.Blocks().size() == 1; }));
  router->SetInputToOutput({3, 12});
  router->SetInputToOutput({16, 32});
  ASSERT_TRUE(peers::ProcessEventsUntil([&] { return rig.peer.Routes().size() == 2; }));
  EXPECT_EQ(rig.peer.Routes(), (std::map<int, int>{{11, 2}, {31, 15}}));
  // Keep-alive and routes alike: no block was refused.
  ASSERT_TRUE(peers::ProcessEventsUntil([&] { return replies.count("ACK\n\n") == 3; }));
  EXPECT_FALSE(replies.contains("NAK"));
}

TEST(PacedMatrix, BurstToASilentRouterKeepsTheLast64) {
  RouterRig rig;
  TPacedMatrix *router = Paced(rig.Add(NVision_CR3232_SD));
  ASSERT_TRUE(rig.OpenAndReady(router));
  ASSERT_TRUE(rig.WaitBytes(20)); // the keep-alive
  rig.peer.ClearReceived();
  for (int i = 1; i <= 66; ++i)
    router->SetInputToOutput({i, 1});
  ASSERT_EQ(router->CommandSendBuffer().size(), 64u);
  EXPECT_EQ(router->CommandSendBuffer().front(), MatrixCommands::NVisionRoute(3, 1));
  EXPECT_EQ(router->CommandSendBuffer().back(), MatrixCommands::NVisionRoute(66, 1));

  // The release timer alone drains it, one command per interval.
  int fired = 0;
  while (!router->CommandSendBuffer().empty() && fired < 200) {
    ASSERT_TRUE(router->ReleaseTimer().Enabled());
    rig.clock.Advance(uint64_t(router->ReleaseTimer().Interval()));
    router->ReleaseTimer().Fire();
    ++fired;
  }
  EXPECT_EQ(fired, 64);
  ASSERT_TRUE(rig.WaitBytes(65 * 36));
  const QByteArray got = rig.peer.Received();
  ASSERT_EQ(got.size(), 65 * 36);
  QList<int> inputs;
  for (int k = 0; k < 65; ++k)
    inputs.append(uint8_t(got[k * 36 + 31]));
  QList<int> expected{1};
  for (int i = 3; i <= 66; ++i)
    expected.append(i);
  EXPECT_EQ(inputs, expected);
}

TEST(PacedMatrix, ClosedLinkLosesReleasedCommandsAndReadyDiscardsWaitingOnes) {
  RouterRig rig;
  TPacedMatrix *router = Paced(rig.Add(BlackMagic_VideoHUB_1616));
  // Not open: the route is taken from the queue and dropped by the link (it still counts as sent).
  router->SetInputToOutput({1, 1});
  EXPECT_TRUE(router->CommandSendBuffer().empty());

  ASSERT_TRUE(rig.Open(router));
  rig.clock.Advance(16);
  router->SetInputToOutput({2, 2});
  router->SetInputToOutput({3, 3}); // within the interval: waits
  ASSERT_EQ(router->CommandSendBuffer().size(), 1u);
  rig.TicksToReady(router);
  ASSERT_EQ(router->Driver().ConnectionInfo(), ciReady);
  EXPECT_TRUE(router->CommandSendBuffer().empty());
  EXPECT_FALSE(router->ReleaseTimer().Enabled());
  EXPECT_EQ(router->TimeLastCommand(), 0u);

  router->SetInputToOutput({4, 4});
  const QByteArray expected =
      QByteArray("VIDEO OUTPUT ROUTING:\n1 1\n\n") + "PING:\n\n" + "VIDEO OUTPUT ROUTING:\n3 3\n\n";
  ASSERT_TRUE(rig.WaitBytes(expected.size()));
  EXPECT_EQ(rig.peer.Received(), expected);
}
