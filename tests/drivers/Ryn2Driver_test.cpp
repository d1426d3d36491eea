// A Ryn2 switcher's link against a simulated one on 127.0.0.1: the handshake by model code, the full
// query, the writes that are never dropped, and what the device does with the switcher's reports.
#include "drivers/ryn2/Ryn2Device.h"

#include "drivers/ryn2/Ryn2Consts.h"
#include "drivers/ryn2/Ryn2VariableTable.h"
#include "tests/drivers/DriverTestSupport.h"

using namespace drivertest;

namespace {

std::unique_ptr<peers::CommonSwitcherPeer> Peer(uint8_t Code) {
  return std::make_unique<peers::CommonSwitcherPeer>(Ryn2VariableTable, Ryn2VariableCount, Code);
}

TEST(Ryn2Driver, FullQueryToReady) {
  platform::ManualClock clock;
  auto peer = Peer(Ryn2CodeG);
  TRyn2Device device;
  TRyn2Driver &d = *device.Driver();
  int received = 0;
  device.OnDeviceAfterVariableReceived = [&](TDeviceDriver *, int32_t, const TIndexList &) { ++received; };
  Attach(d, *peer);
  ReachReady(d, *peer, clock);
  EXPECT_EQ(peer->DumpLineCount(), 4000);
  EXPECT_EQ(received, 1 + 4000 + 2); // the probe's answer, the cells, "#1" and "#0"
  EXPECT_EQ(d.ConnectionInfo(), ciReady);
  EXPECT_EQ(Ryn2Spec.ModelName(d.DeviceType()), "Polvaryn2");
  EXPECT_EQ(peer->FrameTexts().mid(0, 2), (QList<QByteArray>{"?", "1#"}));
}

// The second model and an unknown one close for good; no answer yet, or a code outside DEV's range that
// is not stored, keep the probe going.
TEST(Ryn2Driver, ModelCodes) {
  const struct {
    uint8_t code;
    bool closedForGood;
    const char *name;
  } rows[] = {{Ryn2CodeH, true, "Polvaryn Le"}, {70, true, "Unknown"}, {0, false, "Unknown"}, {94, false, "Unknown"}};
  for (const auto &r : rows) {
    platform::ManualClock clock;
    auto peer = Peer(r.code);
    TRyn2Device device;
    TRyn2Driver &d = *device.Driver();
    Attach(d, *peer);
    d.OpenConnection();
    ASSERT_TRUE(ProcessEventsUntil([&] { return d.ComDriver()->Opened(); }));
    for (int probe = 0; probe < 3 && d.Timer().Enabled(); ++probe) {
      // A T-bar report behind the model's answer shows that the answer was read (or, out of range,
      // refused) before the acknowledgement is asked.
      peer->ClearScripts();
      peer->Script("?", peer->ReplyLine(rv::DEV, {}, r.code) + peer->ReplyLine(rv::TBAR, {}, probe + 1));
      Tick(d, clock, 1001);
      ASSERT_TRUE(ProcessEventsUntil([&] { return d.GetVar(rv::TBAR, {}) == probe + 1; })) << int(r.code);
      Tick(d, clock);
    }
    EXPECT_EQ(d.GetVar(rv::DEV, {}), r.code == 94 ? 0 : r.code);
    EXPECT_EQ(Ryn2Spec.ModelName(d.DeviceType()), r.name) << int(r.code);
    if (r.closedForGood) {
      EXPECT_EQ(d.ConnectionInfo(), ciClosing) << int(r.code);
      EXPECT_FALSE(d.Timer().Enabled()) << int(r.code);
      EXPECT_EQ(d.TimeReconnection(), 0u);
    } else {
      EXPECT_EQ(d.ConnectionInfo(), ciOpening) << int(r.code);
      EXPECT_TRUE(d.ComDriver()->Opened());
      EXPECT_EQ(peer->FrameTexts().count("?"), 3) << int(r.code);
    }
    EXPECT_FALSE(peer->FrameTexts().contains("1#")) << int(r.code);
  }
}

class Ryn2Ready : public ::testing::Test {
protected:
  void SetUp() override {
    peer->SetValue(rv::SWITCHER_MODE, {}, 2);
    peer->SetValue(rv::TBAR, {}, 500);
    peer->SetValue(rv::ORBEL, {}, 1);
    Attach(d, *peer);
    ReachReady(d, *peer, clock);
    d.setFilterSend(false);
    peer->ClearFrames();
  }
  // The frames the peer received up to a probe that ends them.
  QList<QByteArray> FramesToProbe() {
    d.SendVar(rv::DEV, {}, 0);
    EXPECT_TRUE(ProcessEventsUntil([&] { return LastFrame(*peer) == "0?"; }));
    return peer->FrameTexts();
  }
  void Report(int32_t VarNumber, int32_t Value) {
    peer->SendToClient(peer->ReplyLine(VarNumber, {}, Value));
    ASSERT_TRUE(ProcessEventsUntil([&] { return d.GetVar(VarNumber, {}) == Value; }));
  }

  platform::ManualClock clock;
  std::unique_ptr<peers::CommonSwitcherPeer> peer = Peer(Ryn2CodeG);
  TRyn2Device device;
  TRyn2Driver &d = *device.Driver();
};

TEST_F(Ryn2Ready, SwitcherModeIsSentAgainAndNothingElseHeld) {
  d.SendVar(rv::SWITCHER_MODE, {}, 2);
  d.SendVar(rv::TBAR, {}, 500);
  EXPECT_EQ(FramesToProbe(), (QList<QByteArray>{"2CM", "0?"}));
}

TEST_F(Ryn2Ready, PresenceFlagClearedIsSetAgain) {
  peer->SendToClient("yA0\r\n");
  ASSERT_TRUE(ProcessEventsUntil([&] { return peer->FrameTexts().contains("1yA"); }));
  EXPECT_EQ(peer->FrameTexts(), QList<QByteArray>{"1yA"});
}

TEST_F(Ryn2Ready, WaitingEndsOnItsOwnReport) {
  device.SetWaitingStatus(dwTakeAvailable);
  Report(rv::TAKE_W_RDY, 1);
  EXPECT_EQ(device.WaitingStatus(), dwTakeAvailable);
  Report(rv::TAKEAVA, 1);
  EXPECT_EQ(device.WaitingStatus(), dwNothing);

  device.SetWaitingStatus(dwSwitchMode);
  Report(rv::COPKIND, 1);
  EXPECT_EQ(device.WaitingStatus(), dwSwitchMode);
  Report(rv::COPKIND, 0);
  EXPECT_EQ(device.WaitingStatus(), dwNothing);
}

// The simulated switcher ends a layer copy later than its echo.
TEST_F(Ryn2Ready, LayerCopyEndsLater) {
  peer->SetLayerCopyDelay(-1);
  d.SendVar(rv::COPY_LAYER_CTRL, {}, 2);
  ASSERT_TRUE(ProcessEventsUntil([&] { return d.GetVar(rv::COPY_LAYER_CTRL, {}) == 2 && !d.waitingAnswer(); }));
  EXPECT_TRUE(peer->LayerCopyPending());
  peer->ReleaseLayerCopy();
  ASSERT_TRUE(ProcessEventsUntil([&] { return d.GetVar(rv::COPY_LAYER_CTRL, {}) == 0; }));
  EXPECT_FALSE(peer->LayerCopyPending());
  // With no delay the report follows on its own.
  peer->SetLayerCopyDelay(0);
  d.SendVar(rv::COPY_LAYER_CTRL, {}, 2);
  ASSERT_TRUE(ProcessEventsUntil([&] { return d.GetVar(rv::COPY_LAYER_CTRL, {}) == 2; }));
  EXPECT_TRUE(ProcessEventsUntil([&] { return d.GetVar(rv::COPY_LAYER_CTRL, {}) == 0; }));
  EXPECT_EQ(peer->FrameTexts(), (QList<QByteArray>{"2LC", "2LC"}));
}

} // namespace
