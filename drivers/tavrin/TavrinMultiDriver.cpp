/*
 * Turns mosaic and on-screen display requests into plans of variable writes, which SendToSelected
 * passes on for the selected devices, and fills in the family's own steps of the common driver.
 * The mosaic state is kept twice: GetDevicesPreviewMosaic reads the PREVIEWED_MOSAIC variable,
 * TakesLayerFocus the flag in TTavrinDevice. The static casts to that class rely on CreateDevice
 * making nothing else.
 */
#include "drivers/tavrin/TavrinMultiDriver.h"

#include "drivers/common/CommonVariableTable.h"

namespace {
// Bits 0 to 6: every field the display has.
constexpr int32_t kAllOSDFields = 127;
} // namespace

TTavrinDevice::TTavrinDevice(TLogCommander *LogCommander) : TCommonDevice(TavrinSpec, QString(), LogCommander) {}

void TTavrinDevice::Reset() {
  TCommonDevice::Reset();
  fPreviewMosaic = false;
}

TTavrinMultiDriver::TTavrinMultiDriver() : TCommonMultiDriver(TavrinSpec) {}

TTavrinMultiDriver::TTavrinMultiDriver(const QString &ScreenName, TLogCommander *LogCommander)
    : TCommonMultiDriver(TavrinSpec, ScreenName, LogCommander) {}

std::unique_ptr<TCommonDevice> TTavrinMultiDriver::CreateDevice(TLogCommander *LogCommander) {
  return std::make_unique<TTavrinDevice>(LogCommander);
}

bool TTavrinMultiDriver::CheckDevicesPreviewMosaicValid(bool, int32_t ScreenMode) { return Mode(ScreenMode) == 0; }

bool TTavrinMultiDriver::GetDevicesPreviewMosaic(bool Filtered) {
  const TCommonDevice *d = FirstSelected(Filtered);
  // With no device selected the answer is false.
  return d && Var(*d, cv::PREVIEWED_MOSAIC) == 1;
}

void TTavrinMultiDriver::SetDevicesPreviewMosaic(bool Filtered, bool Enable) {
  // The flag is set along with the variable, as TakesLayerFocus looks at the flag alone.
  ForEachSelected(Filtered, [&](TCommonDevice &d, int) { static_cast<TTavrinDevice &>(d).SetPreviewMosaic(Enable); });
  TPlan writes{{cv::PREVIEWED_MOSAIC, {}, Enable ? 1 : 0}};
  // Switching off leaves PREVIEWED_LAYER as it is.
  if (Enable)
    writes.push_back({cv::PREVIEWED_LAYER, {}, 0});
  SendToSelected(Filtered, "SetDevicesPreviewMosaic", writes);
}

bool TTavrinMultiDriver::CheckDevicesPreviewOSDValid(bool Filtered, int32_t ScreenMode) {
  const int32_t m = Mode(ScreenMode);
  // Mode 1 fails before a device is asked. A device that is not ready does not veto, so only a
  // ready one without OSDEnabled makes this false.
  return (m == 0 || m == 2) && All(Filtered, [this](const TCommonDevice &d) { return !IsReady(d) || Caps(d).OSDEnabled; });
}

void TTavrinMultiDriver::SetDevicesPreviewOSD(bool Filtered, bool Enable) {
  TPlan writes{{cv::OSD_ENABLE, {}, Enable ? 1 : 0}};
  if (Enable)
    writes.push_back({cv::OSD_DISPLAYED_FIELDS, {}, kAllOSDFields});
  SendToSelected(Filtered, "SetDevicesPreviewOSD", writes);
}

bool TTavrinMultiDriver::TakesLayerFocus(const TCommonDevice &Device) const {
  return !static_cast<const TTavrinDevice &>(Device).previewMosaic();
}

void TTavrinMultiDriver::InitialStateBeforePattern(TCommonDevice &, int, TPlan &Writes) {
  Writes.push_back({cv::PREVIEWED_MOSAIC, {}, 0});
}

void TTavrinMultiDriver::InitialStateAfterSyncOutput(TCommonDevice &, int, TPlan &Writes) {
  ClearMatrixMirrorCells(Writes);
}

int32_t TTavrinMultiDriver::AssignLayerEntry(int32_t ScreenMode, int32_t Display, int32_t ElementType,
                                             int32_t Position) const {
  // In modes 0 and 2, position 3 gives entry 3 whatever the display and element type.
  if (Mode(ScreenMode) == 1)
    return AlternatingDisplayEntry(Display, ElementType, Position);
  return Position;
}

void RegisterTavrinMultiDriver(TMultiDriverFactory &Factory) {
  RegisterFamilyMultiDriver<TTavrinMultiDriver>(Factory, TavrinScreenType);
}
