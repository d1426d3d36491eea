#include "platform/Timer.h"

#include "platform/Clock.h"

#include <QTimer>

#include <algorithm>
#include <vector>

namespace platform {

namespace {
// The timers whose handler is on the stack, outermost first. Qt does not re-enter a timer whose
// handler runs, so these get their ticks from the waits instead.
std::vector<Timer *> gInHandler;
} // namespace

Timer::Timer(int intervalMs, bool singleShot) : fTimer(std::make_unique<QTimer>()) {
  fTimer->setInterval(intervalMs);
  fTimer->setSingleShot(singleShot);
  QObject::connect(fTimer.get(), &QTimer::timeout, [this] { Run(); });
}

Timer::~Timer() {
  if (fInHandler)
    gInHandler.erase(std::find(gInHandler.begin(), gInHandler.end(), this));
}

void Timer::SetInterval(int ms) { fTimer->setInterval(ms); }
int Timer::Interval() const { return fTimer->interval(); }

void Timer::SetEnabled(bool enabled) {
  if (enabled == fTimer->isActive())
    return;
  if (enabled)
    fTimer->start();
  else
    fTimer->stop();
}

bool Timer::Enabled() const { return fTimer->isActive(); }

void Timer::Start() { fTimer->start(); }

void Timer::Fire() {
  if (fTimer->isSingleShot())
    fTimer->stop();
  Run();
}

void Timer::Run() {
  if (!OnTimer)
    return;
  if (fInHandler) {
    // Fire() from inside the handler: a plain call.
    OnTimer();
    return;
  }
  const LifeGuard::Watch life(fLife);
  fInHandler = true;
  fDelivered = false;
  fNextDue = TickCount() + uint64_t(std::max(0, fTimer->interval()));
  gInHandler.push_back(this);
  OnTimer();
  if (life.Dead())
    return;
  gInHandler.erase(std::find(gInHandler.begin(), gInHandler.end(), this));
  fInHandler = false;
  // After ticks from a wait, the next one is an interval after the last, not a late one at once.
  if (fDelivered && fTimer->isActive() && !fTimer->isSingleShot())
    fTimer->start();
}

void Timer::RunNested(uint64_t now) {
  const LifeGuard::Watch life(fLife);
  fNextDue = now + uint64_t(std::max(0, fTimer->interval()));
  fNested = true;
  fDelivered = true;
  OnTimer();
  if (!life.Dead())
    fNested = false;
}

void Timer::DeliverDuringWait() {
  if (gInHandler.empty())
    return;
  // A handler may destroy any timer: each one is looked up again before it runs.
  const std::vector<Timer *> candidates = gInHandler;
  for (Timer *t : candidates) {
    if (std::find(gInHandler.begin(), gInHandler.end(), t) == gInHandler.end())
      continue;
    if (t->fNested || !t->OnTimer || !t->fTimer->isActive() || t->fTimer->isSingleShot())
      continue;
    const uint64_t now = TickCount();
    if (now >= t->fNextDue)
      t->RunNested(now);
  }
}

} // namespace platform
