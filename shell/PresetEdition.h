// The preset edition operations of the show screen: choosing the selected element and its type, adding
// windows and logos, clearing and reloading the preview, freezing, masking, stacking, aspect ratios,
// transitions and the screen's three user memories. They work on the current screen of the open show
// through the show model and end with the show screen's refresh; the show screen owns one and hands it
// what it reads of its own state through IPresetEditionContext.
#pragma once
#include <cstdint>

#include "model/VEKTypes.h"
#include "shell/ShowRootModes.h"

class IForm;
class IStatusLine;
class TobElement;
class TobPreset;
class TobScreen;
class TobServer;
class TobShow;
class TPresetMemoryFilter;

// What the edition and memory operations read of the show screen and ask of it.
class IPresetEditionContext {
public:
  virtual ~IPresetEditionContext() = default;

  // The open show; null for none. Its screen list's current screen is the one edited.
  virtual TobShow *Show() const = 0;
  // The remote-control server; null without one.
  virtual TobServer *Server() const = 0;
  virtual TPresetEditionMode PresetEditionMode() const = 0;
  virtual TPresetMemoryEditionMode PresetMemoryEditionMode() const = 0;
  virtual TPresetMemoryLoadingMode PresetMemoryLoadingMode() const = 0;
  virtual TJoystickEditionMode JoystickEditionMode() const = 0;
  // The page the memory keys show (currentPageIndex of the memory page manager).
  virtual int32_t PresetMemoryPageIndex() const = 0;
  virtual IStatusLine &Status() = 0;
  // The show screen's full refresh.
  virtual void UpdateDisplay() = 0;
  // Forgets the key that waits for its second press.
  virtual void ClearKeyConfirmRequest() = 0;
  // The form held busy while a dialog of these operations runs.
  virtual IForm *BusyForm() = 0;
  // The memory filter dialog; null when the program has none.
  virtual TPresetMemoryFilter *MemoryFilter() = 0;
};

class TPresetEdition {
public:
  explicit TPresetEdition(IPresetEditionContext &Context) : fContext(Context) {}

  void SelectElementType(TVEKElementType Type);
  void SelectNextElement(TVEKElementType Type);
  // The touch preset viewer's choice; the type is selected whether or not Index was taken.
  void SelectElement(TVEKElementType Type, int32_t Index);
  // aetPip or aetLogo.
  void AddElement(TVEKElementType Type);
  void ClearPreset();
  void ClearPresetElements(TVEKElementType Type);
  void ClearPresetSelection();
  // From: 0 the previous preset, 1 the main one.
  void ReloadPreset(bool AllScreens, int32_t From);
  void SetElementSwitchFreeze();
  void SetPresetSwitchMask();
  void SetScreenSwitchPresetToggle();
  void SetElementDepth(int32_t Delta);
  // Native: the long press, the source's own size less its crop.
  void SetElementAspectRatio(bool Native);
  // Key: 67 cut, 68 fade, 69 slide.
  void SetElementTransition(int32_t Key);
  // Keys 64 to 66: store (Get) into or recall (Set) from user memory Key - 64.
  void GetElementUserPosSize(int32_t Key);
  void SetElementUserPosSize(int32_t Key);
  // Keys 70 to 72: the same for the transitions, memory Key - 70.
  void GetElementUserTransition(int32_t Key);
  void SetElementUserTransition(int32_t Key);

  // The first key of each user memory row.
  static constexpr int32_t kUserPosSizeKey = 64;
  static constexpr int32_t kUserTransitionKey = 70;
  static constexpr int32_t kCutKey = 67, kFadeKey = 68, kSlideKey = 69;

private:
  TobScreen *CurrentScreen() const;
  // The stage preset the mode edits; null for none.
  TobPreset *EditedPreset(TobScreen &Screen) const;
  // The next preset in mode pemNext; null otherwise.
  TobPreset *NextPreset(TobScreen &Screen) const;
  // The next preset's selected element in mode pemNext; null otherwise.
  TobElement *NextSelectedElement(TobScreen &Screen) const;
  bool JoystickEditsZoom() const;
  // Apply on the selected preview element and user memory Key - FirstKey, then the refresh; a store
  // writes the memory's item and reports a failed write after the refresh. Without either, the refresh.
  template <class Act> void WithUserMemory(int32_t Key, int32_t FirstKey, bool Store, Act Apply);

  IPresetEditionContext &fContext;
};
