// The page host under the show root screen's menu bar: five pages that edit the current screen's
// selected preset (layout, preset, element, source, audio), one shown at a time, chosen on the thumb
// wheel under them or with coder 4.
#pragma once
#include <array>
#include <functional>

#include "controls/ViewerScreen.h"
#include "shell/Frame.h"

class TobThumbWheel;

// The page shown, equal to its position in the host's page list.
enum TProgPresetEditionMode { ppemLayout, ppemPreset, ppemElement, ppemSource, ppemAudio };

class TProgPresetEdition : public TobFrame {
  Q_OBJECT
public:
  static constexpr int Width = 800;
  static constexpr int Height = 390;
  static constexpr int PageCount = 5;

  explicit TProgPresetEdition(QWidget *Parent, const QString &Name = QStringLiteral("ProgPresetEdition"));

  TProgPresetEditionMode Mode() const { return fMode; }
  int CurrentFrameIndex() const { return fCurrentFrameIndex; }
  TobThumbWheel *twPageSelect() const { return fPageSelect; }
  // The pages in mode order.
  TobFrame *Frame(int Index) const { return Index >= 0 && Index < PageCount ? fFrameList[size_t(Index)] : nullptr; }

  void SetDisplayed(bool Value) override;
  void SetMode(TProgPresetEditionMode Mode);
  // The wheel on the page shown; every page told whether it is the one shown.
  void UpdateDisplay();
  void OnKeyboardEvent(void *Sender, const TKeyboardEvent &Event) override;

  // What the pages' viewers draw and where their touches go; the show root sets both.
  TViewerCurrentScreen ViewerCurrentScreen;
  TViewerSelectElement ViewerSelectElement;

  // The element page on one of its sub-pages; the live image settings of the source page. The show root
  // reaches the pages through these; nothing happens until a page answers them.
  std::function<void(int32_t Mode)> OnElementPageMode;
  std::function<void()> OnSourceImageSettings;
  void SetElementPageMode(int32_t Mode);
  void SourceImageSettings();

private:
  void twPageSelectItemIndexChange(QObject *Sender);

  std::array<TobFrame *, PageCount> fFrameList{};
  int fCurrentFrameIndex = ppemPreset;
  TProgPresetEditionMode fMode = ppemPreset;
  TobThumbWheel *fPageSelect;
};
