// The T-bar lever's take phases: waits for the lever to rest at an end, notices when it leaves that
// end, follows the travel and notices when it reaches an end. No timer, nothing sent.
#pragma once
#include <cstdint>

#include "model/VEKTypes.h"

class TobTBar {
public:
  static constexpr int32_t kLow = 0;
  static constexpr int32_t kHigh = 1024;

  TobTBar() { Reset(0); }

  void Reset(int32_t Position);
  void Update(int32_t Position);

  TVEKTBarMainState MainState() const { return fMainState; }
  TVEKTBarWaitState WaitingState() const { return fWaitingState; }
  int32_t GetAbsolutePosition() const;
  int32_t GetRelativePosition() const;
  // One step off the start end: fed back as a lever position, it starts a take from a key.
  int32_t GetTrigPosition() const;
  int32_t GetCancelPosition() const { return fStartPosition; }
  int32_t StartPosition() const { return fStartPosition; }
  int32_t CurrentPosition() const { return fCurrentPosition; }

private:
  static bool AtEnd(int32_t Position) { return Position == kLow || Position == kHigh; }

  TVEKTBarMainState fMainState = atbmsIdle;
  TVEKTBarWaitState fWaitingState = atbwsStart;
  int32_t fStartPosition = 0;
  int32_t fCurrentPosition = 0;
};
