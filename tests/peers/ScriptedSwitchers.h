// Switchers that take on the manual clock, as a screen's take engine sees them through the multi-device
// driver: a take starts some time after it is sent and runs for a while, preset and layer copies run,
// the T-bar's transition runs out after the lever reaches an end, or the switchers stay silent. Answers
// follow platform::TickCount() alone, so a test steps them by advancing the clock.
#pragma once
#include <cstdint>
#include <optional>

#include "links/MultiDriverTypes.h"

struct TScriptedSwitcherTiming {
  uint64_t TakeStartMs = 40; // from SetDevicesTake to the take's start
  uint64_t TakeRunMs = 500;  // from its start to its end
  uint64_t CopyStartMs = 0;  // from a copy order to the copy's start
  uint64_t CopyRunMs = 100;  // from its start to its end
  uint64_t TBarEndMs = 100;  // from the lever's last position at an end to the transition's end
  bool TBarAvailable = true;
  // Nothing the switchers report ever changes: no take available, no take started or ended, no copy.
  bool Silent = false;
};

class TScriptedSwitchers {
public:
  TScriptedSwitcherTiming Timing;

  // Orders, at the clock's present time.
  void Take();
  void Waiting(TDeviceWaiting Status) { fWaiting = Status; }
  void PresetCopy() { fPresetCopy = Now(); }
  void LayerCopy() { fLayerCopy = Now(); }
  void TBarStart();
  void TBarPosition(int32_t Position);

  bool TakeAvailable() const;
  bool IsWaiting() const;
  bool TakeRunning() const;
  bool PresetCopyRunning() const { return Copying(fPresetCopy); }
  bool LayerCopyRunning() const { return Copying(fLayerCopy); }
  bool TBarRunning() const;
  bool TBarAvailable() const { return Timing.TBarAvailable && TakeAvailable(); }
  // Takes sent so far.
  int Takes() const { return fTakes; }

private:
  static uint64_t Now();
  bool Copying(const std::optional<uint64_t> &Since) const;
  // The take sent last has not ended yet.
  bool TakePending() const;

  std::optional<uint64_t> fTake, fPresetCopy, fLayerCopy, fTBarEnd;
  bool fTBarMoving = false;
  TDeviceWaiting fWaiting = dwNothing;
  int fTakes = 0;
};
