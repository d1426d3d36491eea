#include "platform/Clock.h"
#include "platform/EventPump.h"
#include "platform/SerialPortName.h"
#include "platform/Timer.h"

#include "tests/support/QtPrinters.h"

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

TEST(Timer, FireRunsTheHandlerAndStopsAOneShot) {
  Timer periodic(1000);
  Timer once(100, true);
  int runs = 0;
  periodic.OnTimer = once.OnTimer = [&] { ++runs; };
  periodic.Start();
  once.Start();
  periodic.Fire();
  once.Fire();
  EXPECT_EQ(runs, 2);
  EXPECT_TRUE(periodic.Enabled());
  EXPECT_FALSE(once.Enabled());
}

namespace {
struct ClockPump : EventPump {
  ManualClock &clock;
  explicit ClockPump(ManualClock &c) : clock(c) {}
  void Idle() override { clock.Advance(10); }
};
} // namespace

TEST(EventPump, WaitsOnTheInstalledPumpsClock) {
  ManualClock clock(0);
  ClockPump pump(clock);
  ScopedEventPump use(pump);
  EventPump::Current().Sleep(100);
  EXPECT_EQ(clock.Now(), 100u);
  EXPECT_TRUE(EventPump::Current().WaitUntil([&] { return clock.Now() >= 150; }, 1000));
  EXPECT_FALSE(EventPump::Current().WaitUntil([] { return false; }, 30));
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
