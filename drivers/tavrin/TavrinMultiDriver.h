// The switcher of one Tavrin screen: the common multi-device driver on the Tavrin description, with the
// family's preview mosaic, on-screen display and its own steps: the mosaic switched off and the matrix
// mirror cells cleared in the initial state, the layer focus leaving a switcher showing its mosaic alone,
// and the entries of device modes 0 and 2 taken in order, those of mode 1 shared by its two displays.
#pragma once
#include <cstdint>
#include <memory>

#include "drivers/common/CommonDevice.h"
#include "drivers/common/CommonMultiDriver.h"
#include "drivers/tavrin/TavrinConsts.h"

// A Tavrin switcher, which also remembers whether its preview shows the mosaic; the device file does not.
class TTavrinDevice : public TCommonDevice {
public:
  explicit TTavrinDevice(TLogCommander *LogCommander = nullptr);
  bool previewMosaic() const { return fPreviewMosaic; }
  void SetPreviewMosaic(bool Value) { fPreviewMosaic = Value; }
  // The common reset, and the mosaic off.
  void Reset() override;

private:
  bool fPreviewMosaic = false;
};

class TTavrinMultiDriver : public TCommonMultiDriver {
public:
  TTavrinMultiDriver();
  // With the log unit "TavrinMultidriver_" + ScreenName.
  TTavrinMultiDriver(const QString &ScreenName, TLogCommander *LogCommander);

  // Device mode 0 only; no device is asked.
  bool CheckDevicesPreviewMosaicValid(bool Filtered, int32_t Mode) override;
  // PREVIEWED_MOSAIC of the first selected device is 1.
  bool GetDevicesPreviewMosaic(bool Filtered) override;
  // The device's flag, PREVIEWED_MOSAIC, and the previewed layer back to 0 when on.
  void SetDevicesPreviewMosaic(bool Filtered, bool Enable) override;
  // Device modes 0 and 2, on models whose rows have the display.
  bool CheckDevicesPreviewOSDValid(bool Filtered, int32_t Mode) override;
  // OSD_ENABLE, and every field shown when on.
  void SetDevicesPreviewOSD(bool Filtered, bool Enable) override;

protected:
  std::unique_ptr<TCommonDevice> CreateDevice(TLogCommander *LogCommander) override;
  bool TakesLayerFocus(const TCommonDevice &Device) const override;
  void InitialStateBeforePattern(TCommonDevice &Device, int Index, TPlan &Writes) override;
  void InitialStateAfterSyncOutput(TCommonDevice &Device, int Index, TPlan &Writes) override;
  // Device mode 1: the two displays' alternate entries; modes 0 and 2: the position itself.
  int32_t AssignLayerEntry(int32_t ScreenMode, int32_t Display, int32_t ElementType, int32_t Position) const override;
};

// The Tavrin screen type (astTavrin) in the factory, plain and with a log unit.
constexpr int32_t TavrinScreenType = 4;
void RegisterTavrinMultiDriver(TMultiDriverFactory &Factory);
