// The screen of the open show as the preset and layout viewers read it: a thin view of a TobScreen that
// asks the screen's switchers through its family driver.
#pragma once
#include "controls/ViewerScreen.h"

class TobScreen;

class TViewerScreen : public IViewerScreen {
public:
  explicit TViewerScreen(TobScreen *Screen = nullptr) : fScreen(Screen) {}

  TobScreen *Screen() const { return fScreen; }
  void SetScreen(TobScreen *Screen) { fScreen = Screen; }
  // For a viewer's CurrentScreen: this view of Screen, or null without a screen.
  IViewerScreen *Of(TobScreen *Screen) {
    fScreen = Screen;
    return Screen ? this : nullptr;
  }

  QString Name() const override;
  TVEKScreenMode ScreenMode() const override;
  TVEKSoftedgeType SoftedgeType() const override;
  int32_t SoftedgeCovering() const override;
  TVEKPresetType SelectedPresetType() const override;
  TobPreset *GetSelectedPreset() override;
  TobPreset *GetCurrentPreset() override;
  TobPreset *GetNextPreset() override;
  int32_t GetNbDevices() override;
  int32_t GetMaxPIPs(TVEKScreenMode Mode) override;
  int32_t GetMaxLayers(TVEKScreenMode Mode, TVEKSourceType SourceType) override;
  TPoint GetDisplaySize(int Index) override;
  TPoint GetElementPosition(const TobElement *Element, bool WithBorder) override;
  TPoint GetElementSize(const TobElement *Element, bool WithBorder) override;
  TobSource *GetElementSource(const TobElement *Element) override;
  bool CheckPresetAddElementType(TVEKPresetType PresetType, TVEKElementType ElementType) override;
  bool CheckPresetDisplayAddElementType(TVEKPresetType PresetType, int Display, TVEKElementType ElementType) override;
  bool CheckPresetLayoutAvailable(TVEKPresetType PresetType) override;
  int32_t CheckDevicePresetSourceTypeLayerUsed(int Device, TVEKPresetType PresetType,
                                               TVEKSourceType SourceType) override;
  TobLayout *GetLayout() override;

private:
  TobScreen *fScreen;
};
