// The screens of a show (Screens.xml in the show folder, one folder per screen): takes on every screen
// selected for takes at once, T-bar takes, the screens' events as remote-control variables, and the
// questions that concern all screens.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include <QString>

#include "model/List.h"
#include "model/Screen.h"
#include "model/VEKTypes.h"

inline constexpr char VEKScreensFile[] = "Screens.xml";

class TobScreenList : public TobListOf<TobScreen> {
public:
  using TNotifyEvent = std::function<void(TobScreenList *Sender)>;

  // An empty list named "Screens".
  TobScreenList();
  // Count screens "Screen 1" .. "Screen <Count>" of the family, their events bound to the list.
  TobScreenList(TVEKScreenType ScreenType, int Count);
  ~TobScreenList() override;
  static std::unique_ptr<TobScreenList> Create() { return std::make_unique<TobScreenList>(); }
  static std::unique_ptr<TobScreenList> Create(TVEKScreenType ScreenType, int Count) {
    return std::make_unique<TobScreenList>(ScreenType, Count);
  }

  // Fired after every take event of a screen.
  TNotifyEvent OnRefreshRequest;
  // Rotation form handed to every take: main and preview exchange.
  bool presetToggle() const { return fPresetToggle; }
  void SetPresetToggle(bool Value) { fPresetToggle = Value; }

  TobScreen *Current() const { return GetCurrent(); }
  TobScreen *Items(int Index) const { return GetItem(Index); }
  bool TakeRunning() const { return CheckTakeRunning(); }
  bool TakeByTBar() const { return CheckTakeByTBar(); }

  // Path: the show folder with a trailing separator. False when the list file or a screen folder
  // failed; every screen is still tried and its events bound again.
  bool LoadScreens(const QString &Path);
  // False when a file could not be written; every screen is still written.
  bool SaveScreens(const QString &Path);

  bool CheckTakeRunning() const;
  bool CheckTakeByTBar() const;
  // Screens without a switcher do not count.
  bool CheckAllInitialized() const;
  // The number of screens selected for takes.
  int CheckStageSelected() const;
  bool CheckMatrixOutputUsed(int32_t MatrixId, int32_t MatrixOutput) const;
  bool CheckPresetMemoryUsed(int32_t MemoryIndex) const;
  void SetSelectedPresetType(TVEKPresetType PresetType);
  // True with no screen selected.
  bool CheckTBarAvailable() const;
  // A T-bar event: its main state and the travel from its start end (0 .. 1024).
  void OnTBarUpdate(TVEKTBarMainState State, int32_t Position);
  // Starts the take of every selected screen that has a next preset.
  void Take(bool ForceCut);
  // Every screen's timer tick, in order; every 25 ms while a show is open.
  void OnTimerUpdate();

  void OnScreenInitialized(TobScreen *Sender);
  void OnScreenStageSelected(TobScreen *Sender);
  void OnScreenPresetChange(TobScreen *Sender);
  void OnScreenTake(TobScreen *Sender);

private:
  void Bind(TobScreen &Screen);
  // Whether some selected screen's main and preview presets differ.
  bool SelectedPresetsChanged() const;
  // What Take hands a screen's take manager before its first pass.
  void PrepareTake(TobScreen &Screen, bool ForceCut, bool Changed) const;

  bool fPresetToggle = false;
};
