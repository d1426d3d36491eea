/*
 * Answers the viewers' questions by forwarding them to the TobScreen last given to Of, keeping no
 * copy of its data, so each answer reflects the screen at the time of the call. The two capacity
 * questions go one step further, to the screen's multi-driver. Screen is dereferenced unchecked,
 * so a viewer may call these methods only after Of has returned non-null.
 */
#include "shell/prog/ScreenViewer.h"

#include "links/MultiDriver.h"
#include "model/Screen.h"

QString TScreenViewer::Name() const { return Screen->Name(); }
TVEKScreenMode TScreenViewer::ScreenMode() const { return Screen->ScreenMode(); }
TVEKSoftedgeType TScreenViewer::SoftedgeType() const { return Screen->SoftedgeType(); }
int32_t TScreenViewer::SoftedgeCovering() const { return Screen->SoftedgeCovering(); }
TVEKPresetType TScreenViewer::SelectedPresetType() const { return Screen->SelectedPresetType(); }
// Preset pointers are handed on as the screen returns them; a null one reaches the viewer
// unchanged.
TobPreset *TScreenViewer::GetSelectedPreset() { return Screen->GetSelectedPreset(); }
TobPreset *TScreenViewer::GetCurrentPreset() { return Screen->GetCurrentPreset(); }
TobPreset *TScreenViewer::GetNextPreset() { return Screen->GetNextPreset(); }
int32_t TScreenViewer::GetNbDevices() { return Screen->GetNbDevices(); }

int32_t TScreenViewer::GetMaxPIPs(TVEKScreenMode Mode) {
  IMultiDriver *driver = Screen->GetIMultiDriver();
  // A screen without a driver answers 0, so the viewer sees no capacity instead of a null pointer
  // being followed.
  return driver ? driver->GetMaxPIPs(Mode) : 0;
}

int32_t TScreenViewer::GetMaxLayers(TVEKScreenMode Mode, TVEKSourceType SourceType) {
  IMultiDriver *driver = Screen->GetIMultiDriver();
  // Same fallback as GetMaxPIPs: 0 for any mode and source type while there is no driver.
  return driver ? driver->GetMaxLayers(Mode, SourceType) : 0;
}

// The index is passed on without a range check here.
TPoint TScreenViewer::GetDisplaySize(int Index) { return Screen->GetDisplaySize(Index); }
TPoint TScreenViewer::GetElementPosition(const TobElement *Element, bool WithBorder) {
  return Screen->GetElementPosition(Element, WithBorder);
}
TPoint TScreenViewer::GetElementSize(const TobElement *Element, bool WithBorder) {
  return Screen->GetElementSize(Element, WithBorder);
}
TobSource *TScreenViewer::GetElementSource(const TobElement *Element) { return Screen->GetElementSource(Element); }
bool TScreenViewer::CheckPresetAddElementType(TVEKPresetType PresetType, TVEKElementType ElementType) {
  return Screen->CheckPresetAddElementType(PresetType, ElementType);
}
bool TScreenViewer::CheckPresetDisplayAddElementType(TVEKPresetType PresetType, int Display,
                                                     TVEKElementType ElementType) {
  return Screen->CheckPresetDisplayAddElementType(PresetType, Display, ElementType);
}
bool TScreenViewer::CheckPresetLayoutAvailable(TVEKPresetType PresetType) {
  return Screen->CheckPresetLayoutAvailable(PresetType);
}
int32_t TScreenViewer::CheckDevicePresetSourceTypeLayerUsed(int Device, TVEKPresetType PresetType,
                                                            TVEKSourceType SourceType) {
  return Screen->CheckDevicePresetSourceTypeLayerUsed(Device, PresetType, SourceType);
}
TobLayout *TScreenViewer::GetLayout() { return Screen->layout(); }
