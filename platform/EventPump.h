// Waits that keep the message loop running. Tests install their own pump, which can advance a manual clock.
#pragma once
#include <cstdint>
#include <functional>

namespace platform {

class EventPump {
public:
  virtual ~EventPump() = default;
  // Handles the events that are waiting, and the ticks of a timer whose handler is in this wait, then
  // returns.
  virtual void ProcessEvents();
  // Lets time pass between two rounds of a wait: the real pump naps 1 ms, a test pump advances its clock.
  virtual void Idle();
  // Handles events until `ms` milliseconds of TickCount() have passed.
  virtual void Sleep(uint64_t ms);
  // Handles events until `done` answers true or `ms` milliseconds have passed; answers `done()`.
  bool WaitUntil(const std::function<bool()> &done, uint64_t ms);

  static EventPump &Current();
  // Counts the rounds of every wait (ProcessEvents and Idle of this base): a caller that cached a
  // reading of the clock knows whether a handler has let time pass since.
  static uint64_t Rounds() { return sRounds; }

private:
  static inline uint64_t sRounds = 0;
};

// Installs a pump for its lifetime (tests), restoring the previous one after.
class ScopedEventPump {
public:
  explicit ScopedEventPump(EventPump &pump);
  ~ScopedEventPump();
  ScopedEventPump(const ScopedEventPump &) = delete;
  ScopedEventPump &operator=(const ScopedEventPump &) = delete;

private:
  EventPump *fPrevious;
};

} // namespace platform
