// A periodic or one-shot timer on the main loop. Tests call Fire() instead of waiting for it.
#pragma once
#include <functional>
#include <memory>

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

private:
  std::unique_ptr<QTimer> fTimer;
};

} // namespace platform
