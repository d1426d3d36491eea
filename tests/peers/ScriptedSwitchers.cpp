/*
 * Orders store a time stamp or a flag, and queries compare these with the present clock and Timing
 * at the moment they are asked. Nothing is scheduled, so a change to Timing also alters the
 * answers about orders already given. Spans include their start and exclude their end.
 */
#include "tests/peers/ScriptedSwitchers.h"

#include "platform/Clock.h"

namespace {

// The T-bar's two ends as the screen hands its position on.
constexpr int32_t kTBarStart = 0;
constexpr int32_t kTBarEnd = 1024;

} // namespace

uint64_t TScriptedSwitchers::Now() { return platform::TickCount(); }

void TScriptedSwitchers::Take() {
  fTake = Now();
  ++fTakes;
}

void TScriptedSwitchers::TBarStart() {
  fTBarMoving = true;
  fTBarEnd.reset();
}

void TScriptedSwitchers::TBarPosition(int32_t Position) {
  fTBarMoving = true;
  // Each report at an end restarts the countdown, and a position in between cancels it.
  if (Position == kTBarStart || Position == kTBarEnd)
    fTBarEnd = Now() + Timing.TBarEndMs;
  else
    fTBarEnd.reset();
}

bool TScriptedSwitchers::Copying(const std::optional<uint64_t> &Since) const {
  if (!Since || Timing.Silent)
    return false;
  const uint64_t start = *Since + Timing.CopyStartMs;
  return Now() >= start && Now() < start + Timing.CopyRunMs;
}

bool TScriptedSwitchers::TakePending() const { return fTake && Now() < *fTake + Timing.TakeStartMs + Timing.TakeRunMs; }

bool TScriptedSwitchers::TakeRunning() const {
  if (!fTake)
    return false;
  if (Timing.Silent)
    return true;
  // With the default timing, a take sent at 1000 runs from 1040 to 1539, while TakePending already
  // holds from 1000.
  const uint64_t start = *fTake + Timing.TakeStartMs;
  return Now() >= start && Now() < start + Timing.TakeRunMs;
}

bool TScriptedSwitchers::IsWaiting() const {
  if (Timing.Silent)
    return fWaiting != dwNothing;
  switch (fWaiting) {
  case dwTakeStarted:
    return !fTake || Now() < *fTake + Timing.TakeStartMs;
  case dwTakeAvailable:
    return !TakeAvailable();
  default:
    return false;
  }
}

bool TScriptedSwitchers::TBarRunning() const {
  if (!fTBarMoving)
    return false;
  return Timing.Silent || !fTBarEnd || Now() < *fTBarEnd;
}

bool TScriptedSwitchers::TakeAvailable() const {
  if (Timing.Silent)
    return false;
  // Counts from the order itself, so a copy blocks takes during its start delay too, when Copying
  // still says false.
  const bool copying = (fPresetCopy && Now() < *fPresetCopy + Timing.CopyStartMs + Timing.CopyRunMs) ||
                       (fLayerCopy && Now() < *fLayerCopy + Timing.CopyStartMs + Timing.CopyRunMs);
  return !TakePending() && !copying && !TBarRunning();
}
