/*
 * Steps a four-state cycle, at most one state per OnTimerUpdate: wait for the screens, wait for a
 * running take to end, recall the next used preset memory, send the take key. A memory's duration
 * is read when it is recalled but becomes the wait only when it is taken, so it delays the take of
 * the memory after it. Activating puts the cycle back to its start, where that wait is zero and
 * the first take is not held back.
 */
#include "core/Bot.h"

#include <algorithm>

#include "links/KeyboardDriver.h"
#include "links/UiServices.h"
#include "model/ScreenList.h"
#include "platform/Clock.h"

namespace {

bool TakesPart(TobScreen *Screen) { return Screen && Screen->GetNbDevices() > 0; }

} // namespace

TobBot::TobBot() { Reset(); }

void TobBot::Reset() {
  if (fMode != bmDemo)
    return;
  fState = bsDemoWaitScreensReady;
  fPaused = false;
  fPresetMemoryIndex = -1;
  fTimeLastTakeDone = 0;
  fTimeBeforeNextPreset = 0;
  fNextPresetMaxDuration = 0;
}

void TobBot::SetActivated(bool Value) {
  if (Value == fActivated)
    return;
  fActivated = Value;
  if (Value) {
    Reset();
    return;
  }
  IShowRoot *root = UiShowRoot();
  if (root && root->IsShowing())
    root->MenuBtn2Click(this);
}

void TobBot::OnTimerUpdate() {
  if (!fActivated || fPaused || fMode != bmDemo)
    return;
  TobScreenList *list = Screens ? Screens() : nullptr;
  if (!list)
    return;
  int taking = 0;
  bool ready = true;
  bool takeRunning = false;
  for (int s = 0; s < list->Count(); ++s) {
    TobScreen *screen = list->GetItem(s);
    if (!TakesPart(screen))
      continue;
    ++taking;
    ready = ready && screen->Initialized();
    takeRunning = takeRunning || screen->CheckTakeRunning();
  }
  IShowRoot *root = UiShowRoot();
  switch (fState) {
  case bsDemoWaitScreensReady:
    if (taking > 0 && ready)
      fState = bsDemoWaitTakeReady;
    break;
  case bsDemoWaitTakeReady:
    if (ready && !takeRunning) {
      // Stamped once no take runs, so the hold in bsDemoTake counts from the end of a take, not
      // from its key press.
      fTimeLastTakeDone = platform::TickCount();
      fState = bsDemoSelectNextPreset;
    }
    break;
  case bsDemoSelectNextPreset: {
    int32_t next = -1;
    for (int32_t i = 1; i <= VEKPresetMemoryCount; ++i) {
      // From -1 the search starts at memory 0; later it starts after the last one, wraps, and
      // tries that one itself last.
      const int32_t candidate = (fPresetMemoryIndex + i + VEKPresetMemoryCount) % VEKPresetMemoryCount;
      if (list->CheckPresetMemoryUsed(candidate)) {
        next = candidate;
        break;
      }
    }
    if (next < 0 || next == fPresetMemoryIndex) {
      fState = bsDemoWaitTakeReady;
      break;
    }
    fPresetMemoryIndex = next;
    uint32_t longest = 0;
    for (int s = 0; s < list->Count(); ++s)
      if (const TobPreset *memory = list->GetItem(s)->presetsMemory()->GetItem(next))
        longest = std::max(longest, memory->Duration());
    // A longest Duration of 50 gives 5000 ms.
    fNextPresetMaxDuration = uint64_t(longest) * DurationUnit;
    if (root)
      root->SelectPresetMemory(next, false, false);
    fState = bsDemoTake;
    break;
  }
  case bsDemoTake:
    if (platform::TickCount() - fTimeLastTakeDone > fTimeBeforeNextPreset) {
      if (root)
        root->MessageKeyboardEvent(kkTransitionTake, ksPressedShort);
      fTimeBeforeNextPreset = fNextPresetMaxDuration;
      fNextPresetMaxDuration = 0;
      fState = bsDemoWaitTakeReady;
    }
    break;
  }
}
