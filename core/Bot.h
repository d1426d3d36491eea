// The demonstration robot: plays the open show by itself, walking through the preset memories the show
// uses, recalling each into the screens, taking it to the main stage and leaving it there for the longest
// duration the recalled presets ask for. The show root screen steps it from its 25 ms tick.
#pragma once
#include <cstdint>
#include <functional>

class TobScreenList;

enum TBotMode { bmDemo };
enum TBotState { bsDemoWaitScreensReady, bsDemoWaitTakeReady, bsDemoSelectNextPreset, bsDemoTake };

class TobBot {
public:
  // Each memory's Duration counts in tenths of a second.
  static constexpr uint32_t DurationUnit = 100; // ms

  TobBot();

  TBotMode Mode() const { return fMode; }
  TBotState State() const { return fState; }
  bool Activated() const { return fActivated; }
  // Activating starts from the first state; deactivating while the show root screen shows closes the
  // show there without asking, the robot as sender.
  void SetActivated(bool Value);
  bool Paused() const { return fPaused; }
  void SetPaused(bool Value) { fPaused = Value; }
  // The preset memory last recalled, -1 before the first.
  int32_t PresetMemoryIndex() const { return fPresetMemoryIndex; }

  void Reset();
  // One step; nothing unless active and not paused.
  void OnTimerUpdate();

  // The screens of the open show; null while none is open. The hub sets it.
  std::function<TobScreenList *()> Screens;

private:
  TBotMode fMode = bmDemo;
  TBotState fState = bsDemoWaitScreensReady;
  bool fActivated = false;
  bool fPaused = false;
  int32_t fPresetMemoryIndex = -1;
  uint64_t fTimeLastTakeDone = 0;
  uint64_t fTimeBeforeNextPreset = 0;
  uint64_t fNextPresetMaxDuration = 0;
};
