/*
 * Follows a lever take as a small state machine: Update first waits for the lever to reach an end,
 * then for it to leave that end, then follows the travel. Once travelling it stays in that phase,
 * even when the lever comes back to the end it left; Reset alone makes it wait again.
 */
#include "controls/TBar.h"

#include <algorithm>
#include <cstdlib>

namespace {
int32_t ClampLever(int64_t Position) { return int32_t(std::clamp<int64_t>(Position, TobTBar::kLow, TobTBar::kHigh)); }
} // namespace

void TobTBar::Reset(int32_t Position) {
  fMainState = atbmsIdle;
  fWaitingState = AtEnd(Position) ? atbwsStart : atbwsReady;
  fStartPosition = Position;
  fCurrentPosition = Position;
}

void TobTBar::Update(int32_t Position) {
  switch (fWaitingState) {
  case atbwsReady:
    if (AtEnd(Position)) {
      fStartPosition = Position;
      fMainState = atbmsIdle;
      fWaitingState = atbwsStart;
    }
    break;
  case atbwsStart:
    fCurrentPosition = Position;
    if (Position == fStartPosition)
      break;
    if (Position == kHigh - fStartPosition) {
      // The lever jumped to the other end: that end is the start now, no take.
      fStartPosition = Position;
      break;
    }
    fMainState = atbmsNeutralStartArea;
    fWaitingState = atbwsNone;
    break;
  case atbwsNone:
    fCurrentPosition = Position;
    fMainState = AtEnd(Position) ? atbmsNeutralEndArea : atbmsActiveArea;
    break;
  }
}

int32_t TobTBar::GetAbsolutePosition() const { return ClampLever(fCurrentPosition); }

int32_t TobTBar::GetRelativePosition() const {
  return ClampLever(std::llabs(int64_t(fCurrentPosition) - int64_t(fStartPosition)));
}

int32_t TobTBar::GetTrigPosition() const {
  // At rest at 0 this gives 1, at rest at 1024 it gives 1023; neither is an end, so Update,
  // waiting there, begins a take.
  const int64_t step = fStartPosition < 512 ? 1 : fStartPosition > 512 ? -1 : 0;
  return ClampLever(int64_t(fCurrentPosition) + step);
}
