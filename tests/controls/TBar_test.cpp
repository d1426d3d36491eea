/*
 * Checks how a lever position from 0 to 1024 becomes a main state, a waiting state and a start and
 * current position. Reset places the lever and Update feeds the next position, so an expected
 * result depends on what was fed before it. One test runs a single transition per table row, one
 * walks through longer sequences, and one feeds random values from just outside the range.
 */
#include "controls/TBar.h"

#include <random>

#include <gtest/gtest.h>

namespace {

struct State {
  TVEKTBarMainState Main;
  TVEKTBarWaitState Waiting;
  int32_t Start, Current;
};

void ExpectState(const TobTBar &t, const State &s, const std::string &what) {
  EXPECT_EQ(t.MainState(), s.Main) << what;
  EXPECT_EQ(t.WaitingState(), s.Waiting) << what;
  EXPECT_EQ(t.StartPosition(), s.Start) << what;
  EXPECT_EQ(t.CurrentPosition(), s.Current) << what;
}

TEST(TBar, EachRowOfTheUpdateTable) {
  // Setup: a Reset position, then the positions fed before the row's one.
  const struct {
    const char *Row;
    int32_t ResetTo;
    std::vector<int32_t> Fed;
    State Before;
    int32_t Position;
    State After;
  } rows[] = {
      {"ready, an end", 300, {}, {atbmsIdle, atbwsReady, 300, 300}, 1024, {atbmsIdle, atbwsStart, 1024, 300}},
      {"ready, another", 300, {}, {atbmsIdle, atbwsReady, 300, 300}, 500, {atbmsIdle, atbwsReady, 300, 300}},
      {"start, the start end", 0, {}, {atbmsIdle, atbwsStart, 0, 0}, 0, {atbmsIdle, atbwsStart, 0, 0}},
      {"start, the opposite end", 0, {}, {atbmsIdle, atbwsStart, 0, 0}, 1024, {atbmsIdle, atbwsStart, 1024, 1024}},
      {"start, another", 1024, {}, {atbmsIdle, atbwsStart, 1024, 1024}, 1000, {atbmsNeutralStartArea, atbwsNone, 1024, 1000}},
      {"none, an end", 0, {5, 700}, {atbmsActiveArea, atbwsNone, 0, 700}, 1024, {atbmsNeutralEndArea, atbwsNone, 0, 1024}},
      {"none, another", 0, {5}, {atbmsNeutralStartArea, atbwsNone, 0, 5}, 600, {atbmsActiveArea, atbwsNone, 0, 600}},
  };
  // A fresh bar per row keeps the rows independent. The check before the row's own Update shows
  // that the setup reached the intended state, so a failed setup is not mistaken for a failed
  // transition.
  for (const auto &row : rows) {
    TobTBar t;
    t.Reset(row.ResetTo);
    for (const int32_t p : row.Fed)
      t.Update(p);
    ExpectState(t, row.Before, std::string(row.Row) + " (before)");
    t.Update(row.Position);
    ExpectState(t, row.After, row.Row);
  }
}

TEST(TBar, EdgeCases) {
  TobTBar t;
  ExpectState(t, {atbmsIdle, atbwsStart, 0, 0}, "created");
  t.Update(0);
  ExpectState(t, {atbmsIdle, atbwsStart, 0, 0}, "at rest");
  t.Update(5);
  ExpectState(t, {atbmsNeutralStartArea, atbwsNone, 0, 5}, "off the end");
  EXPECT_EQ(t.GetRelativePosition(), 5);

  t.Reset(300);
  EXPECT_EQ(t.WaitingState(), atbwsReady);
  t.Update(500);
  EXPECT_EQ(t.GetAbsolutePosition(), 300);
  t.Update(1024);
  // Reaching an end from the ready state only records it as the start; the current position stays
  // 300.
  ExpectState(t, {atbmsIdle, atbwsStart, 1024, 300}, "ready reaches the top");
  t.Update(1020);
  EXPECT_EQ(t.MainState(), atbmsNeutralStartArea);
  EXPECT_EQ(t.GetRelativePosition(), 4);

  t.Reset(0);
  t.Update(1024);
  EXPECT_EQ(t.StartPosition(), 1024);
  EXPECT_EQ(t.WaitingState(), atbwsStart);
  t.Update(1000);
  EXPECT_EQ(t.MainState(), atbmsNeutralStartArea);
  EXPECT_EQ(t.GetRelativePosition(), 24);

  for (const int32_t end : {1024, 0}) {
    t.Reset(0);
    t.Update(10);
    t.Update(512);
    // Either end finishes the take that began at 0. Going back to 0 gives a relative position of 0
    // but still reports the end area.
    t.Update(end);
    EXPECT_EQ(t.MainState(), atbmsNeutralEndArea) << end;
    EXPECT_EQ(t.GetRelativePosition(), end) << end;
    EXPECT_EQ(t.GetCancelPosition(), 0);
  }

  t.Reset(0);
  EXPECT_EQ(t.GetTrigPosition(), 1);
  t.Reset(1024);
  EXPECT_EQ(t.GetTrigPosition(), 1023);
  t.Reset(512);
  EXPECT_EQ(t.GetTrigPosition(), 512);
  // Fed back, the trigger position starts a take.
  t.Reset(1024);
  t.Update(t.GetTrigPosition());
  EXPECT_EQ(t.MainState(), atbmsNeutralStartArea);
  EXPECT_EQ(t.GetRelativePosition(), 1);
}

TEST(TBar, PositionsOutsideTheLeverRangeAreReadWithinIt) {
  std::mt19937 random(21);
  std::uniform_int_distribution<int32_t> position(-5, 1030);
  std::uniform_int_distribution<int> reset(0, 20);
  TobTBar t;
  for (int i = 0; i < 20000; ++i) {
    if (reset(random) == 0)
      t.Reset(position(random));
    else
      t.Update(position(random));
    ASSERT_GE(t.GetAbsolutePosition(), 0);
    ASSERT_LE(t.GetAbsolutePosition(), 1024);
    ASSERT_GE(t.GetRelativePosition(), 0);
    ASSERT_LE(t.GetRelativePosition(), 1024);
    ASSERT_GE(t.GetTrigPosition(), 0);
    ASSERT_LE(t.GetTrigPosition(), 1024);
    if (t.WaitingState() == atbwsStart) {
      ASSERT_TRUE(t.StartPosition() == 0 || t.StartPosition() == 1024) << t.StartPosition();
    }
  }
  // -5 reads as 0 but does not count as the end itself, so the bar waits as ready. Likewise the
  // trigger after Reset(1030) is 1024, where Reset(1024) gives 1023.
  t.Reset(-5);
  EXPECT_EQ(t.GetAbsolutePosition(), 0);
  EXPECT_EQ(t.WaitingState(), atbwsReady);
  t.Reset(1030);
  EXPECT_EQ(t.GetAbsolutePosition(), 1024);
  EXPECT_EQ(t.GetTrigPosition(), 1024);
  t.Reset(0);
  // 1030 does not match the opposite end, so it starts a take where 1024 would move the start; the
  // distance still reads 1024.
  t.Update(1030);
  EXPECT_EQ(t.GetRelativePosition(), 1024);
  EXPECT_EQ(t.MainState(), atbmsNeutralStartArea);
}

} // namespace
