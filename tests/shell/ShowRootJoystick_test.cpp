// What the joystick moves on the show root screen: the Pos, Zoom and Size keys' tables, and one step of
// the joystick on the selected element (limits, proportions, a write only on change).
#include "shell/ShowRootJoystick.h"

#include <gtest/gtest.h>

#include "controls/Joystick.h"
#include "links/KeyboardDriver.h"
#include "model/Screen.h"
#include "tests/support/ScreenTestSupport.h"

using namespace screentest;

// Checks the joystick logic in two layers: which edition mode a key press leads to, and what one
// step of the stick then does to the selected element. The mode choice is a pure function of
// element type, present mode and key, so it is checked by table and by a chained walk. The step
// tests first select a PIP in the next preset, then call JoystickStep repeatedly, since its result
// says whether anything changed and each step starts from the size or position the last one left.
TEST(ShowRootJoystick, PosZoomSizeByElementTypeAndPresentMode) {
  // Columns: the present mode jemNone .. jemZoomSize; rows: keys 61, 62, 63.
  const TJoystickEditionMode N = jemNone, WP = jemWindowPos, WS = jemWindowSize, ZP = jemZoomPos, ZS = jemZoomSize;
  struct Table {
    TVEKElementType Type;
    TJoystickEditionMode Rows[3][5];
  } tables[] = {
      {aetPip, {{WP, N, WP, N, ZP}, {ZS, ZP, ZS, WP, WS}, {WS, WS, N, ZS, N}}},
      {aetBackgroundLive, {{ZP, ZP, ZP, N, ZP}, {ZS, ZS, ZS, N, N}, {ZS, ZS, ZS, ZS, N}}},
      {aetLogo, {{WP, N, WP, WP, WP}, {N, N, N, N, N}, {N, N, N, N, N}}},
      {aetBackgroundFrame, {{N, N, N, N, N}, {N, N, N, N, N}, {N, N, N, N, N}}},
  };
  for (const Table &t : tables)
    for (int key = 0; key < 3; ++key)
      for (int m = 0; m < 5; ++m)
        EXPECT_EQ(SelectJoystickEditionMode(t.Type, TJoystickEditionMode(m), kkSettingsPos + key), t.Rows[key][m])
            << "type " << t.Type << " key " << 61 + key << " mode " << m;
  // A key outside the three leaves the present mode as it is instead of switching the joystick
  // off.
  EXPECT_EQ(SelectJoystickEditionMode(aetPip, jemZoomPos, kkSettingsUserPosSize1), jemZoomPos);
  // Zoom on a PIP with the joystick off, then Pos, Zoom, Pos: crop size, crop position, window, off.
  TJoystickEditionMode m = jemNone;
  // Each result is fed into the next call, so the order matters: the same key 62 gives ZS from
  // jemNone but WP from ZP.
  for (auto [key, after] : {std::pair{62, ZS}, {61, ZP}, {62, WP}, {61, N}}) {
    m = SelectJoystickEditionMode(aetPip, m, key);
    EXPECT_EQ(m, after) << key;
  }
}

namespace {
struct JoystickRig : testing::Test {
  RoomyRig r;
  TobJoystick joystick;
  TobElement *pip = nullptr;
  JoystickRig() {
    r.screen.GetNextPreset()->SetSelectedElementType(aetPip);
    pip = &r.Pip({100, 100}, {400, 300}, 1);
    r.screen.GetNextPreset()->PIPList()->SetItemIndex(0);
    // Comes last, so that Writes() counts what the joystick steps send and not the setup of the
    // PIP.
    r.driver->ClearLog();
  }
  int Writes() const { return int(Sent(*r.driver).size()); }
};
} // namespace

TEST_F(JoystickRig, PositionStopsAtTheLimitAndWritesNoMore) {
  joystick.DeltaVector.X = 60;
  int steps = 0;
  // A false return ends the loop; the cap of 1000 keeps a step that never reports the limit from
  // hanging the test.
  while (JoystickStep(r.screen, jemWindowPos, joystick) && steps < 1000)
    ++steps;
  const TMinMaxStep limits = r.screen.GetElementPositionMinMaxStep(pip);
  EXPECT_EQ(pip->position.x(), limits.Max.x());
  EXPECT_EQ(pip->position.y(), 100) << "Y at rest";
  const int writes = Writes();
  EXPECT_FALSE(JoystickStep(r.screen, jemWindowPos, joystick));
  EXPECT_EQ(Writes(), writes) << "nothing more is sent at the limit";
  joystick.Reset();
  EXPECT_FALSE(JoystickStep(r.screen, jemWindowPos, joystick));
}

TEST_F(JoystickRig, ZKeepsTheProportionsWhileXAndYAreIgnored) {
  // With Z deflected, X and Y drop out and the size lock is switched on: the height follows the
  // new width at 300 / 400 = 0.75.
  joystick.DeltaVector = {40, -40, 30};
  ASSERT_TRUE(JoystickStep(r.screen, jemWindowSize, joystick));
  EXPECT_TRUE(pip->LockSizeRatio());
  EXPECT_GT(pip->size.x(), 400);
  EXPECT_EQ(pip->size.y(), int(std::nearbyint(0.75 * pip->size.x())));
  // With Z back at rest, X alone releases the lock, so the width grows and the height stays.
  joystick.DeltaVector = {40, 0, 0};
  const TPoint before = pip->size;
  ASSERT_TRUE(JoystickStep(r.screen, jemWindowSize, joystick));
  EXPECT_FALSE(pip->LockSizeRatio());
  EXPECT_GT(pip->size.x(), before.x());
  EXPECT_EQ(pip->size.y(), before.y());
}

TEST(ShowRootJoystick, ProportionalHeightRoundsHalvesToEven) {
  RoomyRig r;
  r.screen.GetNextPreset()->SetSelectedElementType(aetPip);
  TobElement &pip = r.Pip({0, 0}, {2, 1}, 1);
  r.screen.GetNextPreset()->PIPList()->SetItemIndex(0);
  // The ratio is taken here from 2 x 1 and kept. Worked out afresh from the rounded 3 x 2, the
  // next step would give 4 x 3, not 4 x 2.
  pip.SetLockSizeRatio(true); // ratio 0.5
  TobJoystick j;
  j.DeltaVector.Z = 1; // the smallest deflection: one step of 1
  ASSERT_TRUE(JoystickStep(r.screen, jemWindowSize, j));
  EXPECT_EQ(pip.size, TPoint(3, 2)) << "0.5 x 3 = 1.5 goes to 2";
  ASSERT_TRUE(JoystickStep(r.screen, jemWindowSize, j));
  EXPECT_EQ(pip.size, TPoint(4, 2));
  ASSERT_TRUE(JoystickStep(r.screen, jemWindowSize, j));
  EXPECT_EQ(pip.size, TPoint(5, 2)) << "2.5 goes to 2";
}
