// Storing and recalling the show's 64 preset memories: a memory is one slot in every screen's memory list.
// Storing copies the edited stage preset of the screens the memory filter dialog names; recalling fills
// the preview presets from the memory and tells the remote peer which memory was loaded.
#pragma once
#include <cstdint>

class IPresetEditionContext;

class TPresetMemoryAction {
public:
  explicit TPresetMemoryAction(IPresetEditionContext &Context) : fContext(Context) {}

  // Stores or loads memory Index (0 .. 63) as the memory edition mode says. Long: a long press (a load
  // keeps the screen selection); FromRemote: a load asked by the remote peer.
  void SelectPresetMemory(int32_t Index, bool Long, bool FromRemote);

private:
  void Store(int32_t Index);
  void Load(int32_t Index, bool Long, bool FromRemote);

  IPresetEditionContext &fContext;
};
