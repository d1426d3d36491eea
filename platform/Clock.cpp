/*
 * Answers ticks from the newest live ManualClock, otherwise from CLOCK_MONOTONIC; clocks chain
 * through fPrevious, so they must be destroyed in reverse order.
 */
#include "platform/Clock.h"

#include <ctime>

namespace platform {

namespace {
ManualClock *gManual = nullptr;
}

uint64_t TickCount() {
  if (gManual)
    return gManual->Now();
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return uint64_t(ts.tv_sec) * 1000u + uint64_t(ts.tv_nsec) / 1000000u;
}

ManualClock::ManualClock(uint64_t start) : fNow(start), fPrevious(gManual) { gManual = this; }

ManualClock::~ManualClock() { gManual = fPrevious; }

} // namespace platform
