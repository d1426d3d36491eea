// An event pump for tests: each round of a wait handles the queued events, runs the test's OnProcess (a
// nested event) and passes 10 ms of the manual clock.
#pragma once
#include <functional>

#include <QCoreApplication>

#include "platform/Clock.h"
#include "platform/EventPump.h"

namespace testsupport {

class ClockPump : public platform::EventPump {
public:
  explicit ClockPump(platform::ManualClock &Clock) : fClock(Clock) {}
  void ProcessEvents() override {
    ++Rounds;
    QCoreApplication::processEvents();
    if (OnProcess)
      OnProcess();
  }
  void Idle() override { fClock.Advance(10); }
  std::function<void()> OnProcess;
  int Rounds = 0;

private:
  platform::ManualClock &fClock;
};

} // namespace testsupport
