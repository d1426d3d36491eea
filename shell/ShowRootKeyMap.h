// What each of the console's 77 keys does on the show root screen, in each preset edition mode, and
// the key classes of the press rules (confirmed keys, long-press keys, keys that act on the press). The
// operations of the preset memories and of preset edition have one method each here, so that each row
// has a single place to be routed from: the memories through the host, the edition through
// TPresetEdition.
#pragma once
#include <cstdint>

#include <QString>

#include "model/VEKTypes.h"
#include "shell/ShowRootModes.h"

class TPresetEdition;

// What the key map calls on the show root screen.
class IShowRootKeyHost {
public:
  virtual ~IShowRootKeyHost() = default;
  virtual TPresetEditionMode GetPresetEditionMode() const = 0;
  virtual TPageSelectionMode GetPageSelectionMode() const = 0;
  virtual TVEKPageManager GetPresetMemoryPageManager() const = 0;
  // The screen list's preset toggle; False without a show.
  virtual bool GetPresetToggle() const = 0;

  virtual void UpdateDisplay() = 0;
  virtual void SelectPageIndex(int32_t Index) = 0;
  virtual void SetPageSelectionMode(TPageSelectionMode Mode) = 0;
  virtual void SelectScreen(int32_t Index, bool Exclusive) = 0;
  virtual void SelectSource(int32_t Index, bool Long) = 0;
  virtual void SetPresetMemoryEditionMode(TPresetMemoryEditionMode Mode) = 0;
  virtual void SetPresetEditionMode(TPresetEditionMode Mode) = 0;
  // Mode: the element page's sub-page, as the element page numbers them.
  virtual void DisplayProgElement(int32_t Mode) = 0;
  virtual void DisplayProgSource(bool Keying) = 0;
  virtual void SelectJoystickEditionMode(int32_t Key) = 0;
  virtual void TakeScreens(bool ForceCut) = 0;
  // The T-bar take key: a T-bar take started from the lever's resting end.
  virtual void TakeTBarFromKey() = 0;
  virtual void SelectPresetMemory(int32_t Index, bool LongPress, bool FromExternal) = 0;
};

class TShowRootKeyMap {
public:
  // The element page's border sub-page, which the Border key opens.
  static constexpr int32_t ElementPageBorder = 4;

  // Edition: the preset edition operations the rows reach.
  TShowRootKeyMap(IShowRootKeyHost &Host, TPresetEdition &Edition) : fHost(Host), fEdition(Edition) {}
  virtual ~TShowRootKeyMap() = default;

  // Keys whose release needs a second release to act.
  static bool IsConfirmKey(int32_t Key);
  // "CLEAR ALL - Press again to confirm" and the like; empty for any other key.
  static QString ConfirmText(int32_t Key);
  // Keys that act on a long press (their release is then swallowed).
  static bool IsLongPressKey(int32_t Key);
  // Keys that act on the press rather than on the release.
  static bool IsPressKey(int32_t Key);

  // The action of Key in the present mode. Pressed: the press of a key that acts on it (a page key's
  // press sets its page mode, its release clears it); Long: a long press.
  void Act(int32_t Key, bool Pressed, bool Long);

  // --- The preset memory and preset edition operations of the keys, each the one place its rows reach.
  virtual void SelectPresetMemory(int32_t Index, bool Long);
  virtual void ReloadPreset(bool FromPrevious);
  virtual void ClearPresetSelection();
  virtual void ClearPresetElements(TVEKElementType Type);
  virtual void ClearPreset();
  virtual void SetElementSwitchFreeze();
  virtual void SetElementAspectRatio(bool Long);
  virtual void SetPresetSwitchMask();
  virtual void SetElementDepth(int32_t Delta);
  virtual void SelectNextElement(TVEKElementType Type);
  virtual void AddElement(TVEKElementType Type);
  virtual void GetElementUserPosSize(int32_t Key);
  virtual void SetElementUserPosSize(int32_t Key);
  virtual void SetElementTransition(int32_t Key);
  virtual void GetElementUserTransition(int32_t Key);
  virtual void SetElementUserTransition(int32_t Key);
  virtual void SetScreenSwitchPresetToggle();

private:
  void ActNext(int32_t Key, bool Pressed, bool Long);
  void ActCurrent(int32_t Key, bool Pressed, bool Long);
  // Rows both modes share; false when the key has none.
  bool ActShared(int32_t Key, bool Pressed, bool Long);

  IShowRootKeyHost &fHost;
  TPresetEdition &fEdition;
};
