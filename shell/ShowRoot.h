// The screen on which an open show is operated: the menu bar with the screens' dots, the preset edition
// host and the status line, and the console turned into the show's control surface (keys, T-bar, take
// keys, joystick). Created once at start-up and shown whenever a show is opened; its console work and
// timers act only in the show state, which the setup dialogs of its menu bar leave for their time.
//
// The source is split by concern: ShowRoot.cpp (life cycle, refresh, ticks, menu, switcher start),
// ShowRootKeys.cpp (console keys and the selections they make), ShowRootTake.cpp (T-bar, takes,
// joystick), ShowRootRemote.cpp (the remote-control writes and the wait for a screen's switchers).
#pragma once
#include <cstdint>
#include <memory>


#include "controls/Joystick.h"
#include "controls/TBar.h"
#include "shell/Form.h"
#include "shell/PresetEdition.h"
#include "shell/PresetMemoryAction.h"
#include "shell/ProgPresetEdition.h"
#include "shell/ShowRootKeyMap.h"
#include "shell/ShowRootLightPlanner.h"
#include "shell/ShowRootModes.h"
#include "shell/prog/ProgPageHost.h"

class TStatus;
class TobFrmMenu;
class TobPreset;
class TobScreenList;
class TobShow;

class TShowRoot : public TobForm,
                  public IShowRoot,
                  public IShowRootKeyHost,
                  public IProgPageHost,
                  public IPresetEditionContext {
  Q_OBJECT
public:
  static constexpr uint32_t RefreshDelay = 100; // ms from the last refresh request to the full refresh
  static constexpr int ScreenCount = 6;

  explicit TShowRoot(TScreenHost *Host = nullptr);
  ~TShowRoot() override;

  TobFrmMenu *Menu() const { return fMenu; }
  TStatus *StatusLine() const { return fStatus; }
  TProgPresetEdition *ProgPresetEdition() const { return fProgPresetEdition; }
  const TobTBar &TBar() const { return fTBar; }
  const TobJoystick &Joystick() const { return fJoystick; }
  TShowRootKeyMap &KeyMap() { return fKeyMap; }
  TPresetEdition &PresetEdition() { return fPresetEdition; }

  // --- Properties
  bool InShow() const { return fInShow; }
  void SetInShow(bool Value);
  int32_t keyConfirmRequest() const { return fKeyConfirmRequest; }
  TPresetEditionMode PresetEditionMode() const override { return fPresetEditionMode; }
  void SetPresetEditionMode(TPresetEditionMode Mode) override;
  TPresetMemoryEditionMode PresetMemoryEditionMode() const override { return fPresetMemoryEditionMode; }
  void SetPresetMemoryEditionMode(TPresetMemoryEditionMode Mode) override;
  TPresetMemoryLoadingMode PresetMemoryLoadingMode() const override { return fPresetMemoryLoadingMode; }
  void SetPresetMemoryLoadingMode(TPresetMemoryLoadingMode Mode);
  TJoystickEditionMode JoystickEditionMode() const override { return fJoystickEditionMode; }
  void SetJoystickEditionMode(TJoystickEditionMode Mode);
  TPageSelectionMode PageSelectionMode() const { return fPageSelectionMode; }
  void SetPageSelectionMode(TPageSelectionMode Mode) override;
  const TVEKPageManager &PresetMemoryPageManager() const { return fPresetMemoryPageManager; }
  // Tick at which the delayed refresh is due; 0 for none.
  uint64_t TimeToRefresh() const { return fTimeToRefresh; }
  bool Taking() const override { return CheckTakeRunning(); }
  bool TakingByTBar() const { return CheckTakeByTBar(); }
  // False without a show or outside the show state.
  bool CheckTakeRunning() const;
  bool CheckTakeByTBar() const;

  // --- IShowRoot
  IStatusLine &Status() override;
  bool IsShowing() const override { return !isHidden(); }
  // "One moment please..." while an initialised screen waits for its switchers, the show held busy;
  // the console records that came meanwhile are dropped.
  void WaitForScreen(TobScreen *Screen) override;
  // A remote write, carried out like the matching keys; refused with an echo outside the show state,
  // with the robot on, while busy or during a take.
  void OnServerEvent(void *Sender, int32_t Variable, uint16_t Value, const TIndexList &Indexes) override;
  void SelectPresetMemory(int32_t Index, bool LongPress, bool FromExternal) override;
  void MessageKeyboardEvent(int32_t Key, int32_t State) override;
  void MenuBtn2Click(void *Sender) override;

  // --- The remote actions; each echoes its variables when refused.
  void SetStageSelectedFromExternal(int32_t Screen, bool Selected);
  void SetElementSourceFromExternal(int32_t Screen, int32_t ElementType, int32_t Element, int32_t Source);
  // The automatic centering of an analog computer source; its dialog runs from a posted event.
  void SetAutoCadSourceFromExternal(int32_t Screen, int32_t ElementType, int32_t Element);
  void SetTakeFromExternal();

  // --- IProgPageHost and IPresetEditionContext
  TobCoreVars *Hub() const override;
  TobScreen *CurrentScreen() const override;
  IForm *BusyForm() override { return this; }
  void SelectElement(TVEKElementType Type, int32_t Index) override;
  TobShow *Show() const override;
  TobServer *Server() const override;
  int32_t PresetMemoryPageIndex() const override { return fPresetMemoryPageManager.currentPageIndex; }
  void ClearKeyConfirmRequest() override { SetKeyConfirmRequest(-1); }
  // The program's memory filter dialog, found by name; null without one.
  TPresetMemoryFilter *MemoryFilter() override;

  // --- IForm
  void OnKeyboardEvent(void *Sender, const TKeyboardEvent &Event) override;
  void OnInternalTimerUpdate(void *Sender, uint32_t Interval) override;
  void OnExternalTimerUpdate(void *Sender, uint32_t Interval) override;
  void SetFillObject(const TFillObject &Fill) override;

  // --- Refresh and switchers
  void UpdateDisplay() override;
  void InitScreen(int32_t Index);
  void DisplayProgPreset(TProgPresetEditionMode Mode);
  void DisplayProgElement(int32_t Mode) override;
  void DisplayProgSource(bool Keying) override;
  void OnRefreshRequest(void *Sender);
  void OnSelectionChange(TobPreset *Sender);

  // --- Console keys
  void SetKeyConfirmRequest(int32_t Key);
  void SelectScreen(int32_t Index, bool Exclusive) override;
  void SelectPageIndex(int32_t Index) override;
  void SelectSource(int32_t Index, bool Long) override;
  void MessageJoyBtnEvent(int32_t State) override;
  void MessageCoderEvent(int32_t Coder, int32_t Steps) override;

  // --- T-bar, take, joystick
  void MessageTBarEvent(int32_t Position) override;
  void MessageJoyPosEvent(int32_t Axis, int32_t Deflection) override;
  void TakeScreens(bool ForceCut) override;
  void TakeTBarFromKey() override;
  void SelectJoystickEditionMode(int32_t Key) override;

  // --- Menu buttons
  void MenuBtn0Click(void *Sender);
  void MenuBtn1Click(void *Sender);

  // --- IShowRootKeyHost
  TPresetEditionMode GetPresetEditionMode() const override { return fPresetEditionMode; }
  TPageSelectionMode GetPageSelectionMode() const override { return fPageSelectionMode; }
  TVEKPageManager GetPresetMemoryPageManager() const override { return fPresetMemoryPageManager; }
  bool GetPresetToggle() const override;

protected:
  void FormShow() override;
  void FormHide() override;

private:
  class TKeyLightSink;

  TobScreenList *Screens() const;
  // Screen Index of the show; null for none.
  TobScreen *ScreenAt(int32_t Index) const;
  bool BotRunning() const;
  // A remote write may act: a show, the show state, the robot off, not busy, no take.
  bool AcceptsRemote() const;
  bool Busy() const { return DisableProcessingTimer; }
  TShowRootLightState LightState() const;
  void UpdateScreenStatusDisplay();
  void UpdateStatusDisplay();
  void SetServerVar(int32_t Variable, int32_t Value, const TIndexList &Indexes = {});
  // The stored value sent back to the peer.
  void EchoServerVar(int32_t Variable, const TIndexList &Indexes = {});
  // The element of the automatic centering and its source, when the centering can run on it.
  bool CheckAutoCadSource(int32_t Screen, int32_t ElementType, int32_t Element, int32_t &Source);
  void RunAutoCadSource(int32_t Screen, int32_t ElementType, int32_t Element);
  // A program dialog found by name, when it is one of its own kind rather than the start-up's plain
  // placeholder; null otherwise.
  TobForm *ProgramDialog(const char *Name) const;
  int32_t LeverPosition() const;
  void SetKeyLight(int32_t Key, const TKeyLight &Light);
  // The joystick's step on the current screen, the page host refreshed when it shows the value.
  void JoystickStep();
  // A modal dialog of another library, found by its form name; mrCancel when there is none.
  int32_t ShowFormModal(const char *Name);
  // Yes or No to Text in a message box of this screen.
  int32_t Ask(const QString &Text, TobMsgType Type);

  TobFrmMenu *fMenu;
  TStatus *fStatus;
  TProgPresetEdition *fProgPresetEdition;
  bool fInShow = false;
  int32_t fKeyConfirmRequest = -1;
  TPresetEditionMode fPresetEditionMode = pemNext;
  TPresetMemoryEditionMode fPresetMemoryEditionMode = pmemNone;
  TPresetMemoryLoadingMode fPresetMemoryLoadingMode = pmlmFull;
  TJoystickEditionMode fJoystickEditionMode = jemNone;
  TobJoystick fJoystick;
  TobTBar fTBar;
  TPageSelectionMode fPageSelectionMode = psmNone;
  TVEKPageManager fPresetMemoryPageManager;
  uint64_t fTimeToRefresh = 0;

  std::unique_ptr<IKeyLightSink> fLightSink;
  TShowRootLightPlanner fLights;
  TPresetEdition fPresetEdition;
  TPresetMemoryAction fPresetMemoryAction;
  TShowRootKeyMap fKeyMap;
};
