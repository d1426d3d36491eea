// The switchers of one Kaleon screen: the common multi-device driver on the Kaleon description, plus
// what only this family has: each switcher's place in a soft-edge blended screen, its stored black
// sizes, levels and curves, and scalers limited by the models that are ready.
#pragma once
#include <cstdint>

#include "drivers/common/CommonMultiDriver.h"
#include "drivers/common/SoftEdgeMultiDriver.h"
#include "drivers/kaleon/KaleonDevice.h"

class TKaleonMultiDriver : public TSoftEdgeMultiDriver<TCommonMultiDriver> {
public:
  TKaleonMultiDriver();
  // With the log unit "KaleonMultidriver_" + ScreenName.
  TKaleonMultiDriver(const QString &ScreenName, TLogCommander *LogCommander);

  // Null outside the list.
  TKaleonDevice *GetItem(int Index) const { return static_cast<TKaleonDevice *>(TCommonMultiDriver::GetItem(Index)); }
  int32_t GetMaxScalers(int32_t Mode) override;
  // Soft-edge blending of a screen made of several switchers.
  void SetDevicesSoftEdgeType(bool Filtered, int32_t Mode) override;
  void SetDevicesSoftEdgeOverlap(bool Filtered, int32_t Overlap) override;
  void SetDevicesSoftEdgeEnableCurves(bool Filtered, bool Enable) override;
  // Stores the control value of a curve 0..3 in each selected switcher, then applies that curve.
  void SetDevicesSoftEdgeCurveCV(bool Filtered, int32_t Curve, int32_t ControlValue, TPoint Value) override;
  void ApplyDevicesSoftEdgePlacement(bool Filtered) override;
  void ApplyDevicesSoftEdgeBlackSize(bool Filtered, int32_t Output, int32_t Side) override;
  // The switcher keeps one level per output: Side only chooses the stored copy.
  void ApplyDevicesSoftEdgeRGBLevels(bool Filtered, int32_t Output, int32_t Side) override;
  // Whichever stored curve is applied becomes the switcher's one curve.
  void ApplyDevicesSoftEdgeCurve(bool Filtered, int32_t Curve) override;

protected:
  std::unique_ptr<TCommonDevice> CreateDevice(TLogCommander *LogCommander) override;
  // A load leaves the mask to AddDevice: the first device loaded keeps the first entry there was.
  void ClearMaskForLoad() override {}
  // Every switcher learns how many the screen has, and an unplaced one takes its position in the list.
  void InitialStateAfterInputs(TCommonDevice &Device, int Index, TPlan &Writes) override;

private:
  TKaleonDevice *Kaleon(int Index) const { return static_cast<TKaleonDevice *>(Device(Index)); }
};

// The Kaleon screen type (astKaleon) in the factory, plain and with a log unit.
constexpr int32_t KaleonScreenType = 7;
void RegisterKaleonMultiDriver(TMultiDriverFactory &Factory);
