// The edition modes of the show root screen, shared by the form, its key map and its light planner.
#pragma once

// Which stage preset the keys edit: the main stage (current) or the preview (next).
enum TPresetEditionMode { pemCurrent, pemNext };
// What a preset memory key does.
enum TPresetMemoryEditionMode { pmemNone, pmemSave, pmemLoad };
// Whether a remote memory load brings the sources along.
enum TPresetMemoryLoadingMode { pmlmFull, pmlmWithoutSources };
// What the joystick moves.
enum TJoystickEditionMode { jemNone, jemWindowPos, jemWindowSize, jemZoomPos, jemZoomSize };
// Which page key is held.
enum TPageSelectionMode { psmNone, psmPresetMemory, psmSourceMain, psmSourcePreview };
