// The current screen as the preset and layout viewers read it: a thin view of a TobScreen and its
// switchers, so the viewers need neither the hub nor the show model's classes.
#pragma once
#include "controls/ViewerScreen.h"

class TobScreen;

class TScreenViewer : public IViewerScreen {
public:
  // Null: the viewer's current-screen answer is null as well.
  TobScreen *Screen = nullptr;
  // For a viewer's CurrentScreen: this view of Value, or null without a screen.
  IViewerScreen *Of(TobScreen *Value) {
    Screen = Value;
    return Value ? this : nullptr;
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
};
