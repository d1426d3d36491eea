// The page host under the show root screen's menu bar: five pages that edit the current screen's
// selected preset (layout, preset, element, source, audio), one shown at a time, chosen on the thumb
// wheel under them or with coder 4.
#pragma once
#include <array>

#include "shell/Frame.h"

class IProgPageHost;
class TobThumbWheel;
class TProgAudio;
class TProgElement;
class TProgLayout;
class TProgPage;
class TProgPreset;
class TProgSource;

// The page shown, equal to its position in the host's page list.
enum TProgPresetEditionMode { ppemLayout, ppemPreset, ppemElement, ppemSource, ppemAudio };

class TProgPresetEdition : public TobFrame {
  Q_OBJECT
public:
  static constexpr int Width = 800;
  static constexpr int Height = 390;
  static constexpr int PageCount = 5;

  // Host: the show root, which the pages reach for the current screen, the busy mark and the status line.
  TProgPresetEdition(QWidget *Parent, IProgPageHost &Host, const QString &Name = QStringLiteral("ProgPresetEdition"));

  TProgPresetEditionMode Mode() const { return fMode; }
  int CurrentFrameIndex() const { return fCurrentFrameIndex; }
  TobThumbWheel *twPageSelect() const { return fPageSelect; }
  // The pages in mode order.
  TProgPage *Frame(int Index) const { return Index >= 0 && Index < PageCount ? fFrameList[size_t(Index)] : nullptr; }
  TProgLayout *ProgLayout() const { return fLayout; }
  TProgPreset *ProgPreset() const { return fPreset; }
  TProgElement *ProgElement() const { return fElement; }
  TProgSource *ProgSource() const { return fSource; }
  TProgAudio *ProgAudio() const { return fAudio; }

  void SetDisplayed(bool Value) override;
  void SetMode(TProgPresetEditionMode Mode);
  // The wheel on the page shown; every page told whether it is the one shown.
  void UpdateDisplay();
  void OnKeyboardEvent(void *Sender, const TKeyboardEvent &Event) override;

private:
  void twPageSelectItemIndexChange(QObject *Sender);

  TProgLayout *fLayout;
  TProgPreset *fPreset;
  TProgElement *fElement;
  TProgSource *fSource;
  TProgAudio *fAudio;
  std::array<TProgPage *, PageCount> fFrameList{};
  int fCurrentFrameIndex = ppemPreset;
  TProgPresetEditionMode fMode = ppemPreset;
  TobThumbWheel *fPageSelect;
};
