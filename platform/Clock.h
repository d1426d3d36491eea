// The system tick count: monotonic milliseconds, 64 bits so nothing wraps. Tests install a manual clock.
#pragma once
#include <cstdint>

namespace platform {

uint64_t TickCount();

// While alive, TickCount() answers this clock instead of the monotonic one.
class ManualClock {
public:
  explicit ManualClock(uint64_t start = 1000000);
  ~ManualClock();
  ManualClock(const ManualClock &) = delete;
  ManualClock &operator=(const ManualClock &) = delete;

  uint64_t Now() const { return fNow; }
  void Set(uint64_t now) { fNow = now; }
  void Advance(uint64_t ms) { fNow += ms; }

private:
  uint64_t fNow;
  ManualClock *fPrevious;
};

} // namespace platform
