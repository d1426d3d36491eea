#include "shell/ViewerScreen.h"

#include "links/MultiDriver.h"
#include "model/Screen.h"

QString TViewerScreen::Name() const { return fScreen ? fScreen->Name() : QString(); }
TVEKScreenMode TViewerScreen::ScreenMode() const { return fScreen ? fScreen->ScreenMode() : asmMixer; }
TVEKSoftedgeType TViewerScreen::SoftedgeType() const { return fScreen ? fScreen->SoftedgeType() : astHorizontal; }
int32_t TViewerScreen::SoftedgeCovering() const { return fScreen ? fScreen->SoftedgeCovering() : 0; }
TVEKPresetType TViewerScreen::SelectedPresetType() const {
  return fScreen ? fScreen->SelectedPresetType() : aptNext;
}
TobPreset *TViewerScreen::GetSelectedPreset() { return fScreen ? fScreen->GetSelectedPreset() : nullptr; }
TobPreset *TViewerScreen::GetCurrentPreset() { return fScreen ? fScreen->GetCurrentPreset() : nullptr; }
TobPreset *TViewerScreen::GetNextPreset() { return fScreen ? fScreen->GetNextPreset() : nullptr; }
int32_t TViewerScreen::GetNbDevices() { return fScreen ? fScreen->GetNbDevices() : 0; }

int32_t TViewerScreen::GetMaxPIPs(TVEKScreenMode Mode) {
  IMultiDriver *driver = fScreen ? fScreen->GetIMultiDriver() : nullptr;
  return driver ? driver->GetMaxPIPs(Mode) : 0;
}

int32_t TViewerScreen::GetMaxLayers(TVEKScreenMode Mode, TVEKSourceType SourceType) {
  IMultiDriver *driver = fScreen ? fScreen->GetIMultiDriver() : nullptr;
  return driver ? driver->GetMaxLayers(Mode, SourceType) : 0;
}

TPoint TViewerScreen::GetDisplaySize(int Index) { return fScreen ? fScreen->GetDisplaySize(Index) : TPoint(0, 0); }
TPoint TViewerScreen::GetElementPosition(const TobElement *Element, bool WithBorder) {
  return fScreen ? fScreen->GetElementPosition(Element, WithBorder) : TPoint(0, 0);
}
TPoint TViewerScreen::GetElementSize(const TobElement *Element, bool WithBorder) {
  return fScreen ? fScreen->GetElementSize(Element, WithBorder) : TPoint(0, 0);
}
TobSource *TViewerScreen::GetElementSource(const TobElement *Element) {
  return fScreen ? fScreen->GetElementSource(Element) : nullptr;
}
bool TViewerScreen::CheckPresetAddElementType(TVEKPresetType PresetType, TVEKElementType ElementType) {
  return fScreen && fScreen->CheckPresetAddElementType(PresetType, ElementType);
}
bool TViewerScreen::CheckPresetDisplayAddElementType(TVEKPresetType PresetType, int Display,
                                                     TVEKElementType ElementType) {
  return fScreen && fScreen->CheckPresetDisplayAddElementType(PresetType, Display, ElementType);
}
bool TViewerScreen::CheckPresetLayoutAvailable(TVEKPresetType PresetType) {
  return fScreen && fScreen->CheckPresetLayoutAvailable(PresetType);
}
int32_t TViewerScreen::CheckDevicePresetSourceTypeLayerUsed(int Device, TVEKPresetType PresetType,
                                                            TVEKSourceType SourceType) {
  return fScreen ? fScreen->CheckDevicePresetSourceTypeLayerUsed(Device, PresetType, SourceType) : 0;
}
TobLayout *TViewerScreen::GetLayout() { return fScreen ? fScreen->layout() : nullptr; }
