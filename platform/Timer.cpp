#include "platform/Timer.h"

#include <QTimer>

namespace platform {

Timer::Timer(int intervalMs, bool singleShot) : fTimer(std::make_unique<QTimer>()) {
  fTimer->setInterval(intervalMs);
  fTimer->setSingleShot(singleShot);
  QObject::connect(fTimer.get(), &QTimer::timeout, [this] {
    if (OnTimer)
      OnTimer();
  });
}

Timer::~Timer() = default;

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
  if (OnTimer)
    OnTimer();
}

} // namespace platform
