#include "platform/Clock.h"
#include "platform/EventPump.h"
#include "platform/SerialPortName.h"
#include "platform/Timer.h"

#include "tests/support/QtPrinters.h"

#include <QCoreApplication>

#include <algorithm>

#include <gtest/gtest.h>

using namespace platform;

TEST(Clock, ManualClockReplacesTheMonotonicOneWhileAlive) {
  const uint64_t before = TickCount();
  {
    ManualClock clock(5000);
    EXPECT_EQ(TickCount(), 5000u);
    clock.Advance(250);
    EXPECT_EQ(TickCount(), 5250u);
  }
  EXPECT_GE(TickCount(), before);
}

namespace {
struct ClockPump : EventPump {
  ManualClock &clock;
  explicit ClockPump(ManualClock &c) : clock(c) {}
  void Idle() override { clock.Advance(10); }
};
} // namespace

TEST(EventPump, WaitsHandleEventsOnTheInstalledPumpsClock) {
  ManualClock clock(0);
  ClockPump pump(clock);
  ScopedEventPump use(pump);
  // Events that arrive during a wait are handled in it; the done test ends it early.
  bool posted = false;
  QMetaObject::invokeMethod(QCoreApplication::instance(), [&] { posted = true; }, Qt::QueuedConnection);
  EventPump::Current().Sleep(100);
  EXPECT_TRUE(posted);
  EXPECT_EQ(clock.Now(), 100u);
  posted = false;
  QMetaObject::invokeMethod(QCoreApplication::instance(), [&] { posted = true; }, Qt::QueuedConnection);
  EXPECT_TRUE(EventPump::Current().WaitUntil([&] { return posted; }, 1000));
  EXPECT_EQ(clock.Now(), 110u); // one round: handled, then idled
  EXPECT_TRUE(EventPump::Current().WaitUntil([&] { return clock.Now() >= 150; }, 1000));
  EXPECT_FALSE(EventPump::Current().WaitUntil([] { return false; }, 30));
  EXPECT_EQ(clock.Now(), 180u);
}

// ---- real timers and the real pump: the only tests that let real time pass, with wide margins ----

TEST(RealTimer, KeepsTickingWhileItsHandlerWaitsButNeverTwiceInAWait) {
  Timer t(25);
  int depth = 0, maxDepth = 0, outer = 0, nested = 0;
  bool waited = false, nestedWaited = false;
  t.OnTimer = [&] {
    maxDepth = std::max(maxDepth, ++depth);
    if (depth == 1) {
      ++outer;
      if (!waited) {
        waited = true;
        EventPump::Current().Sleep(300);
      }
    } else {
      ++nested;
      // A tick from the wait that waits in turn is not re-entered.
      if (!nestedWaited) {
        nestedWaited = true;
        EventPump::Current().Sleep(60);
      }
    }
    --depth;
  };
  t.Start();
  ASSERT_TRUE(EventPump::Current().WaitUntil([&] { return waited && depth == 0 && outer >= 3; }, 5000));
  EXPECT_GE(nested, 5);
  EXPECT_EQ(maxDepth, 2);
  EXPECT_TRUE(t.Enabled());
}

TEST(RealTimer, FireRunsTheHandlerAsTheTimerWould) {
  // A one-shot stops before its handler: a wait inside it gets no ticks.
  Timer once(25, true);
  int onceRuns = 0;
  once.OnTimer = [&] {
    ++onceRuns;
    EventPump::Current().Sleep(100);
  };
  once.Start();
  ASSERT_TRUE(EventPump::Current().WaitUntil([&] { return onceRuns > 0; }, 5000));
  EXPECT_EQ(onceRuns, 1);
  EXPECT_FALSE(once.Enabled());

  // Fire() of a running periodic timer: a wait in the handler gets the timer's ticks.
  Timer periodic(25);
  int depth = 0, nested = 0;
  periodic.OnTimer = [&] {
    if (++depth == 1 && nested == 0)
      EventPump::Current().Sleep(200);
    else if (depth > 1)
      ++nested;
    --depth;
  };
  periodic.Start();
  periodic.Fire();
  EXPECT_GE(nested, 3);
  EXPECT_TRUE(periodic.Enabled());
  // A stopped timer gets none.
  periodic.Stop();
  nested = 0;
  periodic.OnTimer = [&] {
    if (++depth == 1)
      EventPump::Current().Sleep(100);
    else
      ++nested;
    --depth;
  };
  periodic.Fire();
  EXPECT_EQ(nested, 0);
}

TEST(SerialPortName, MapsSettingsNamesToDevices) {
  const struct {
    const char *name, *path;
  } cases[] = {
      {"COM2", "/dev/ttyS1"}, {"com1", "/dev/ttyS0"},   {"3", "/dev/ttyS2"},
      {"\\\\.\\COM4", "/dev/ttyS3"}, {"/dev/pts/7", "/dev/pts/7"}, {"ttyUSB0", "/dev/ttyUSB0"},
      {"", ""},               {"COM0", ""},            {"..", ""},
  };
  for (const auto &c : cases)
    EXPECT_EQ(SerialPortPath(c.name), QString(c.path)) << c.name;
}
