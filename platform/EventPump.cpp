/*
 * Runs timed waits by alternating event handling with short naps until a condition holds or the
 * tick count reaches a deadline. Both steps are virtual calls, so an installed pump can replace
 * them. Handlers run inside the wait and may start waits of their own.
 */
#include "platform/EventPump.h"

#include "platform/Clock.h"
#include "platform/Timer.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <unistd.h>

namespace platform {

namespace {
EventPump gDefault;
EventPump *gCurrent = &gDefault;
} // namespace

void EventPump::ProcessEvents() {
  ++sRounds;
  if (QCoreApplication::instance())
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  // Qt skips a timer whose handler is running; a wait inside that handler keeps it ticking.
  Timer::DeliverDuringWait();
}

void EventPump::Idle() {
  ++sRounds;
  usleep(1000);
}


void EventPump::Sleep(uint64_t ms) {
  WaitUntil([] { return false; }, ms);
}

bool EventPump::WaitUntil(const std::function<bool()> &done, uint64_t ms) {
  const uint64_t end = TickCount() + ms;
  for (;;) {
    if (done())
      return true;
    // The last done() catches a condition met since the check above. With ms = 0 no events are
    // handled.
    if (TickCount() >= end)
      return done();
    ProcessEvents();
    Idle();
  }
}

EventPump &EventPump::Current() { return *gCurrent; }

ScopedEventPump::ScopedEventPump(EventPump &pump) : fPrevious(gCurrent) { gCurrent = &pump; }

ScopedEventPump::~ScopedEventPump() { gCurrent = fPrevious; }

} // namespace platform
