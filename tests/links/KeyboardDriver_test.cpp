/*
 * Drives the keyboard model in memory, without a device: calls to the setters stand for received
 * records, and the events they raise are compared in order with an expected list. The fixture
 * sizes one driver and connects its events to that list, so each test starts with an empty history
 * of its own. Time moves only when a test advances the manual clock, and a long press appears only
 * once UpdateState is called after that advance.
 */
#include "links/KeyboardDriver.h"

#include "platform/Clock.h"
#include "tests/peers/KeyboardPeer.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using peers::SeenEvent;
using Events = std::vector<SeenEvent>;

class KeyboardModel : public ::testing::Test {
protected:
  KeyboardModel() {
    kb.SetKeyCount(77);
    kb.SetCoderCount(5);
    kb.SetJoystickCount(1);
    kb.SetTBarCount(1);
    peers::RecordEvents(kb, seen);
  }
  // Declared ahead of the driver, so it exists before the driver is built and is destroyed after
  // it.
  platform::ManualClock clock;
  TKeyboardDriver kb;
  Events seen;
};

} // namespace

TEST(KeyboardKeys, SeventySevenKeysInLinkOrderWithTheirNames) {
  EXPECT_EQ(KeyboardKeyCount, 77);
  EXPECT_EQ(kkSettingsCancel, 4);
  EXPECT_EQ(kkSettingsOk, 5);
  EXPECT_EQ(kkPresetMemory1, 6);
  EXPECT_EQ(kkScreen1, 15);
  EXPECT_EQ(kkSourceMain1, 21);
  EXPECT_EQ(kkSourcePreviewPage, 38);
  EXPECT_EQ(kkPresetEditionAddLogo, 60);
  EXPECT_EQ(kkSettingsUserPosSize1, 64);
  EXPECT_EQ(kkTransitionCut, 67);
  EXPECT_EQ(kkTransitionTake, 76);
  EXPECT_EQ(KeyboardKeyName(0), "kkSettingsSet1");
  EXPECT_EQ(KeyboardKeyName(5), "kkSettingsOk");
  EXPECT_EQ(KeyboardKeyName(45), "kkPresetEditionFreeze");
  EXPECT_EQ(KeyboardKeyName(76), "kkTransitionTake");
  // Keys run from 0 to 76, and an index one past the end gives an empty name, not an error.
  EXPECT_EQ(KeyboardKeyName(77), "");
  EXPECT_EQ(KeyStateName(ksPressedLong), "ksPressedLong");
  EXPECT_EQ(JoystickAxisName(jaZ), "jaZ");
  EXPECT_EQ(JoystickButtonStateName(jbsPressed), "jbsPressed");
  EXPECT_EQ(KeyStateName(3), "");
}

TEST(KeyboardJoystick, DeadBandReadsAsTheCentreAndMovesOnFromItsEdge) {
  // With centre 128 and half-width 7, raw 121 to 135 all read 128. Outside the band the reading is
  // pulled in by 7, so 136 gives 129 and 255 gives 248: movement starts with a single step and
  // does not jump.
  struct Row {
    int Raw, Read;
  } rows[] = {{0, 7}, {120, 127}, {121, 128}, {128, 128}, {135, 128}, {136, 129}, {255, 248}};
  for (const Row &r : rows)
    EXPECT_EQ(TJoystick::ReadThroughBand(r.Raw, 128, 7), r.Read) << r.Raw;
}

TEST_F(KeyboardModel, JoystickAxisRaisesOnlyWhenTheReadPositionChanges) {
  TJoystick *j = kb.Joystick(0);
  // 130 lies in the band and reads 128. Whatever this first move raises is cleared, so the list
  // holds only later changes.
  j->SetPositionX(130);
  seen.clear();
  j->SetPositionX(125); // still in the band
  j->SetPositionX(121);
  EXPECT_TRUE(seen.empty());
  j->SetPositionX(130);
  // 136 is the first raw value above the band and reads 129, a delta of 1. The return to 130 reads
  // 128 again and raises a delta of 0.
  j->SetPositionX(136);
  j->SetPositionX(130);
  j->SetAxisPosition(jaZ, 255);
  // There is no axis 3: the call raises nothing, and its delta reads 0 below.
  j->SetAxisPosition(3, 200);
  EXPECT_EQ(seen, (Events{{evJoystickPos, 0, 1, jaX}, {evJoystickPos, 0, 0, jaX},
                                        {evJoystickPos, 0, 120, jaZ}}));
  EXPECT_EQ(kb.GetJoystickAxisDelta(0, jaZ), 120);
  EXPECT_EQ(kb.GetJoystickAxisDelta(0, jaY), -121); // raw 0 until the first record
  EXPECT_EQ(kb.GetJoystickAxisDelta(0, 3), 0);
  EXPECT_EQ(kb.GetJoystickAxisDelta(1, jaX), 0);
}

TEST_F(KeyboardModel, CalibrationTakesTheRestingPositionAsCentre) {
  TJoystick *j = kb.Joystick(0);
  j->SetPositionX(126);
  j->SetPositionY(131);
  j->SetPositionZ(128);
  TJoystickVector v;
  kb.CalibrateJoystick(0, v);
  EXPECT_EQ(v, (TJoystickVector{126, 131, 128}));
  for (int axis = jaX; axis <= jaZ; ++axis)
    EXPECT_EQ(kb.GetJoystickAxisDelta(0, axis), 0);
  j->SetPositionY(139); // 131 + 7 is the band's edge
  EXPECT_EQ(kb.GetJoystickAxisDelta(0, jaY), 1);

  // Joystick 1 does not exist, so the vector is filled with the default centre and does not keep
  // the values of joystick 0.
  kb.CalibrateJoystick(1, v);
  EXPECT_EQ(v, (TJoystickVector{128, 128, 128}));
  kb.SetJoystickNeutralPosition(0, {100, 110, 120});
  EXPECT_EQ(j->CentralX(), 100);
  EXPECT_EQ(j->CentralZ(), 120);
  // The neutral value is the half-width of the band; moving the centre leaves it at 7.
  EXPECT_EQ(j->NeutralX(), 7);
  kb.SetJoystickNeutralPosition(1, {1, 1, 1}); // out of range: nothing
  EXPECT_EQ(j->CentralY(), 110);

  // A damaged stored centre gives a saturated delta, not an overflow.
  kb.SetJoystickNeutralPosition(0, {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), 0});
  // Raw 255 reads 248, and 248 minus the smallest int32 does not fit, so the X delta stops at the
  // maximum. Raw 0 reads 7 on Y, and 7 minus the largest int32 still fits.
  j->SetPositionX(255);
  j->SetPositionY(0);
  EXPECT_EQ(kb.GetJoystickAxisDelta(0, jaX), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(kb.GetJoystickAxisDelta(0, jaY), 7 - std::numeric_limits<int32_t>::max());
}

TEST_F(KeyboardModel, ButtonRaisesEveryTimeEvenUnchanged) {
  kb.Joystick(0)->SetButtonState(jbsPressed);
  kb.Joystick(0)->SetButtonState(jbsPressed);
  EXPECT_EQ(seen, (Events{{evJoystickBtn, 0, jbsPressed}, {evJoystickBtn, 0, jbsPressed}}));
}

TEST_F(KeyboardModel, HeldKeyGivesOneLongPressAfterMoreThanASecond) {
  TKey *k = kb.Key(kkTransitionTake);
  k->SetKeyState(ksPressedShort);
  EXPECT_EQ(k->PressedTick(), clock.Now());
  // Exactly 1000 ms is still a short press; 1001 ms is the first long one. The 5000 ms that follow
  // bring no second long press.
  clock.Advance(1000);
  k->UpdateState();
  EXPECT_EQ(seen.size(), 1u);
  clock.Advance(1);
  k->UpdateState();
  clock.Advance(5000);
  k->UpdateState();
  k->SetKeyState(ksReleased);
  EXPECT_EQ(k->PressedTick(), 0u);
  EXPECT_EQ(seen, (Events{{evKey, 76, ksPressedShort}, {evKey, 76, ksPressedLong},
                                        {evKey, 76, ksReleased}}));
}

TEST_F(KeyboardModel, ShortPressReleasedInTimeGivesNoLongPressAndSameStateRaisesAgain) {
  TKey *k = kb.Key(6);
  k->SetKeyState(ksPressedShort);
  clock.Advance(999);
  k->UpdateState();
  k->SetKeyState(ksReleased);
  k->SetKeyState(ksReleased);
  clock.Advance(2000);
  k->UpdateState();
  EXPECT_EQ(seen, (Events{{evKey, 6, ksPressedShort}, {evKey, 6, ksReleased}, {evKey, 6, ksReleased}}));
}

TEST_F(KeyboardModel, FlushedKeySwallowsOneChangeButKeepsTheState) {
  TKey *k = kb.Key(5);
  // The flag is used up by the change it swallows, so the release below is raised as usual.
  k->flushNextEvent = true;
  k->SetKeyState(ksPressedShort);
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(k->State(), ksPressedShort);
  EXPECT_FALSE(k->flushNextEvent);
  k->SetKeyState(ksReleased);
  EXPECT_EQ(seen, (Events{{evKey, 5, ksReleased}}));
}

TEST_F(KeyboardModel, CoderEventConsumesTheDeltaOfItsRecord) {
  TCoder *c = kb.Coder(3);
  c->SetDelta(4);
  c->SetDelta(-2); // replaces, does not add
  // The event has already taken the delta, and reading a delta sets it back to 0.
  EXPECT_EQ(c->GetDelta(), 0);
  EXPECT_EQ(seen, (Events{{evCoder, 3, 4}, {evCoder, 3, -2}}));

  kb.OnKeyboardEvent = nullptr;
  c->SetDelta(9); // nobody listens: the delta waits
  EXPECT_EQ(c->GetDelta(), 9);
  EXPECT_EQ(c->GetDelta(), 0);
}

TEST_F(KeyboardModel, TBarRaisesOnlyOnAChange) {
  kb.TBar(0)->SetPosition(300);
  kb.TBar(0)->SetPosition(300);
  kb.TBar(0)->SetPosition(1024);
  EXPECT_EQ(seen, (Events{{evTBar, 0, 300}, {evTBar, 0, 1024}}));
  EXPECT_EQ(kb.GetTBarPosition(0), 1024);
  EXPECT_EQ(kb.GetTBarPosition(1), 0);
  EXPECT_EQ(kb.GetTBarPosition(-1), 0);
}

TEST_F(KeyboardModel, CountsAppendBoundElementsAndRemoveFromTheEnd) {
  EXPECT_EQ(kb.KeyCount(), 77);
  kb.SetJoystickCount(2);
  TJoystick *j = kb.Joystick(1);
  ASSERT_NE(j, nullptr);
  EXPECT_EQ(j->CentralY(), 128);
  EXPECT_EQ(j->NeutralZ(), 7);
  j->SetButtonState(jbsPressed);
  // Shrinking leaves keys 0 to 2. Growing to 10 then appends new keys, and the event of key 9
  // shows that they are connected to the same callback.
  kb.SetKeyCount(3);
  EXPECT_EQ(kb.KeyCount(), 3);
  EXPECT_EQ(kb.Key(3), nullptr);
  kb.SetKeyCount(10);
  kb.Key(9)->SetKeyState(ksPressedShort);
  kb.SetCoderCount(0);
  EXPECT_EQ(kb.Coder(0), nullptr);
  EXPECT_EQ(seen, (Events{{evJoystickBtn, 1, jbsPressed}, {evKey, 9, ksPressedShort}}));
}
