// The key lights of the show root screen: for every key and section of the console, the light that the
// state of the open show gives it. A dark key is a dead key, so these rules are part of the control
// logic. The planner writes through a sink, never forced but for the screen keys of ScreenKeysSetUsable.
#pragma once
#include <cstdint>

#include "links/KeyboardDriver.h"
#include "links/KeyboardDriverHard.h" // TKeyLight
#include "model/VEKTypes.h"
#include "shell/ShowRootModes.h"

class TobScreenList;

// Where the planner's lights go: the console keyboard, or a test's record.
class IKeyLightSink {
public:
  virtual ~IKeyLightSink() = default;
  virtual void SetKeyLight(int Key, const TKeyLight &Light, bool Force) = 0;
  virtual void SetSectionLight(TKeyboardSection Section, uint16_t Rythm) = 0;
  virtual bool CheckKeyLightOn(int Key) const = 0;
};

// The show screen's own named lights, beside the console's.
namespace keylights {
inline constexpr TKeyLight CurrentSelectedDiffering{0x00FF, 0x0000};
inline constexpr TKeyLight CurrentSelected{0x00FF, 0x00FF};
inline constexpr TKeyLight CurrentUnselected{0x0000, 0x00AA};
inline constexpr TKeyLight TakeRunning{0xEEEE, 0x0000};
} // namespace keylights

// What the lights depend on besides the show model.
struct TShowRootLightState {
  // The open show's screens; null without a show.
  TobScreenList *Screens = nullptr;
  TPresetEditionMode PresetEditionMode = pemNext;
  TPresetMemoryEditionMode PresetMemoryEditionMode = pmemNone;
  TJoystickEditionMode JoystickEditionMode = jemNone;
  TPageSelectionMode PageSelectionMode = psmNone;
  TVEKPageManager PresetMemoryPageManager;
  // The demonstration robot plays the show.
  bool BotRunning = false;
};

class TShowRootLightPlanner {
public:
  explicit TShowRootLightPlanner(IKeyLightSink &Sink) : fSink(Sink) {}

  // Keys 15-20 (forced), 6-14, 21-29, 30-38, 67-76: green blink when usable, else off.
  void ScreenKeysSetUsable(bool Usable);
  void PresetKeysSetUsable(bool Usable);
  void SourceMainKeysSetUsable(bool Usable);
  void SourcePreviewKeysSetUsable(bool Usable);
  void TransitionKeysSetUsable(bool Usable);

  // The refresh's writers, in the refresh's order; all but UpdateScreenDisplay do nothing without a
  // current screen.
  void UpdateSettingsDisplay(const TShowRootLightState &S);
  void UpdatePresetDisplay(const TShowRootLightState &S);
  void UpdateScreenDisplay(const TShowRootLightState &S);
  void UpdateSourceMainDisplay(const TShowRootLightState &S);
  void UpdateSourcePreviewDisplay(const TShowRootLightState &S);
  void UpdatePresetEditionDisplay(const TShowRootLightState &S);
  void UpdateTransitionDisplay(const TShowRootLightState &S);
  // The three keys that follow the switchers between refreshes: T-bar take, freeze and keyer.
  void UpdateTimedKeys(const TShowRootLightState &S);

private:
  void Set(int Key, const TKeyLight &Light) { fSink.SetKeyLight(Key, Light, false); }
  void SetRange(int First, int Last, const TKeyLight &Light, bool Force = false);

  IKeyLightSink &fSink;
};
