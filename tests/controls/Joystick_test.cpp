/*
 * Checks how a joystick deflection becomes a new value on an axis. Deflection and range give a
 * number of steps, the steps times the step size move the value, and the result is held to the
 * range. The tables and loops put deflections straight into DeltaVector, while the last test lets
 * Refresh fill it from a keyboard driver.
 */
#include "controls/Joystick.h"

#include <limits>

#include <gtest/gtest.h>

#include "links/KeyboardDriver.h"

namespace {

constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

TobJoystick WithX(int32_t X) {
  TobJoystick j;
  j.DeltaVector.X = X;
  return j;
}

TEST(JoystickSpeed, WorkedValues) {
  EXPECT_EQ(TobJoystick::SpeedSteps(100, 20), 1);
  // The steps grow more slowly than the range: 4096 is about 41 times 100, yet 1210 is 6.4 times
  // 189. As 189 steps overrun a range of 100, the result has to be limited afterwards.
  EXPECT_EQ(TobJoystick::SpeedSteps(100, 128), 189);
  EXPECT_EQ(TobJoystick::SpeedSteps(4096, 128), 1210);
  EXPECT_EQ(TobJoystick::SpeedSteps(65535, 1), 1);
  EXPECT_EQ(TobJoystick::SpeedSteps(16e6, 1), 2);
  EXPECT_EQ(TobJoystick::SpeedSteps(14e6, 1), 1);
}

TEST(JoystickTransform, Table) {
  // The expected value is Value plus or minus steps times Step, cut at the bounds: one step of 3
  // takes 50 to 53. The first row is at rest because the axis asked for is X, whose delta is 0; at
  // rest nothing is cut, so 500 stays outside 0 to 100.
  const struct {
    const char *What;
    TVEKJoystickAxis Axis;
    TVEK3DVector Delta;
    int32_t Min, Max, Step, Value, Expected;
  } rows[] = {
      {"at rest: Value, even outside the range", ajaX, {0, 9, 9}, 0, 100, 1, 500, 500},
      {"the worked range 4096 at 128", ajaY, {0, 128, 0}, 0, 4096, 1, 0, 1210},
      {"the same downwards", ajaY, {0, -128, 0}, 0, 4096, 1, 4096, 4096 - 1210},
      {"range 100 at 20: one step", ajaZ, {0, 0, 20}, 0, 100, 3, 50, 53},
      {"range 100 at -20: one step down", ajaZ, {0, 0, -20}, 0, 100, 3, 50, 47},
      {"deflection 1, range 65535", ajaX, {1, 0, 0}, 0, 65535, 7, 100, 107},
      {"a big step lands on the bound", ajaX, {128, 0, 0}, -50, 50, 1000, 0, 50},
      {"and downwards on the other", ajaX, {-128, 0, 0}, -50, 50, 1000, 0, -50},
      {"Min equal to Max gives Min", ajaX, {90, 0, 0}, 7, 7, 5, 7, 7},
      {"a value below the range is raised", ajaX, {1, 0, 0}, 10, 20, 1, -100, 10},
      {"step 0 leaves the value", ajaX, {50, 0, 0}, 0, 100, 0, 40, 40},
  };
  for (const auto &row : rows) {
    TobJoystick j;
    j.DeltaVector = row.Delta;
    EXPECT_EQ(j.TransformOnAxis(row.Axis, row.Min, row.Max, row.Step, row.Value), row.Expected) << row.What;
  }
}

TEST(JoystickTransform, SameDeflectionMovesAsFarBothWays) {
  for (const int32_t d : {1, 19, 20, 55, 100, 128}) {
    // Starting midway leaves the same room both ways, so a bound does not cut one side before the
    // other.
    const int32_t up = WithX(d).TransformOnAxis(ajaX, 0, 1000000, 1, 500000) - 500000;
    const int32_t down = 500000 - WithX(-d).TransformOnAxis(ajaX, 0, 1000000, 1, 500000);
    EXPECT_EQ(up, down) << d;
    EXPECT_GE(up, 1) << d;
  }
}

TEST(JoystickTransform, NeverLeavesTheRange) {
  for (const int32_t d : {1, -1, 40, -40, 128, -128, 1000, -1000})
    for (const int32_t step : {1, 13, 1000000, -3})
      for (const int32_t value : {0, 10, 99, 100}) {
        const int32_t r = WithX(d).TransformOnAxis(ajaX, 0, 100, step, value);
        EXPECT_GE(r, 0) << d << " " << step << " " << value;
        EXPECT_LE(r, 100) << d << " " << step << " " << value;
      }
}

// Wild inputs: huge ranges, steps and deflections, and Min above Max. Before the mend these ran into
// an infinite step count converted to an integer and into 64-bit overflow.
TEST(JoystickTransform, WildInputsStayDefined) {
  // The last row shows the cap: 51 is -50 plus 101, one more than the span of 100, where 189 steps
  // would have reached the bound. The negative step turns an upward deflection downwards, to the
  // lower end.
  const struct {
    const char *What;
    int32_t Delta, Min, Max, Step, Value, Expected;
  } rows[] = {
      {"full range, full deflection up", kMax, kMin, kMax, kMax, 0, kMax},
      {"full range, full deflection down", kMin, kMin, kMax, kMax, 0, kMin},
      {"huge deflection, small range", 100000, 0, 10, 1, 0, 10},
      {"huge deflection, empty range", 100000, 5, 5, kMax, 5, 5},
      {"Min above Max counts as no range", 128, 10, 0, 1, 3, 0},
      {"Min above Max downwards", -128, 10, 0, 1, 3, 0},
      {"a most negative step", 128, kMin, kMax, kMin, 0, kMin},
      {"value below, moving up a capped amount", 128, 0, 100, 1, -50, 51},
  };
  for (const auto &row : rows)
    EXPECT_EQ(WithX(row.Delta).TransformOnAxis(ajaX, row.Min, row.Max, row.Step, row.Value), row.Expected) << row.What;
}

TEST(Joystick, ResetAndRefresh) {
  TobJoystick j;
  EXPECT_EQ(j.DeltaVector.X, 0);
  j.DeltaVector = {3, -4, 5};
  // Without a keyboard the deltas stay as they were; a keyboard without a joystick, below, sets
  // them to 0.
  j.Refresh(nullptr);
  EXPECT_EQ(j.DeltaVector.X, 3);
  EXPECT_EQ(j.DeltaVector.Y, -4);
  EXPECT_EQ(j.DeltaVector.Z, 5);

  TKeyboardDriver keyboard;
  j.Refresh(&keyboard); // no joystick: every delta 0
  EXPECT_EQ(j.DeltaVector.X, 0);
  EXPECT_EQ(j.DeltaVector.Z, 0);
  keyboard.SetJoystickCount(1);
  // Centre 128, dead band 7: 200 reads 193, 50 reads 57, 130 lies in the band.
  keyboard.Joystick(0)->SetPositionX(200);
  keyboard.Joystick(0)->SetPositionY(50);
  keyboard.Joystick(0)->SetPositionZ(130);
  j.Refresh(&keyboard);
  // The band is taken off towards the centre, then the centre itself: 200 - 7 - 128 = 65 and 50 +
  // 7 - 128 = -71.
  EXPECT_EQ(j.DeltaVector.X, 65);
  EXPECT_EQ(j.DeltaVector.Y, -71);
  EXPECT_EQ(j.DeltaVector.Z, 0);
  j.Reset();
  EXPECT_EQ(j.DeltaVector.Y, 0);
}

} // namespace
