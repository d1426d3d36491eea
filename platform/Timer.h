// A periodic or one-shot timer on the main loop. Tests call Fire() instead of waiting for it.
//
// A wait inside the handler (EventPump::Sleep, WaitUntil) does not stop the timer: the wait delivers its
// next intervals itself, re-entering the handler. Only from such a wait, and one level deep: a handler
// that runs from a wait and waits in turn gets no further ticks until it returns.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/LifeGuard.h"

class QTimer;

namespace platform {

class Timer {
public:
  explicit Timer(int intervalMs = 1000, bool singleShot = false);
  ~Timer();
  Timer(const Timer &) = delete;
  Timer &operator=(const Timer &) = delete;

  void SetInterval(int ms);
  int Interval() const;
  void SetEnabled(bool enabled);
  bool Enabled() const;
  // Restarts the interval from now.
  void Start();
  void Stop() { SetEnabled(false); }

  // Runs the handler as the timer would (a one-shot timer stops first).
  void Fire();

  std::function<void()> OnTimer;

  // The wait's part: runs the handler of every enabled periodic timer that is inside a wait in its own
  // handler and whose next interval has come. EventPump calls it on every round.
  static void DeliverDuringWait();

private:
  void Run();
  void RunNested(uint64_t now);

  std::unique_ptr<QTimer> fTimer;
  // While the handler runs: when the next interval is due, and whether a tick from a wait runs.
  uint64_t fNextDue = 0;
  bool fInHandler = false;
  bool fNested = false;
  bool fDelivered = false;
  LifeGuard fLife;
};

} // namespace platform
