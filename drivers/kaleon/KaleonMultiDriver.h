// The switchers of one Kaleon screen: the common multi-device driver on the Kaleon description, plus
// what only this family has: each switcher's place in a soft-edge blended screen, its stored black
// sizes, levels and curves, and scalers limited by the models that are ready.
#pragma once
#include <cstdint>

#include "drivers/common/CommonMultiDriver.h"
#include "drivers/kaleon/KaleonDevice.h"

class TKaleonMultiDriver : public TCommonMultiDriver {
public:
  TKaleonMultiDriver();
  // With the log unit "KaleonMultidriver_" + ScreenName.
  TKaleonMultiDriver(const QString &ScreenName, TLogCommander *LogCommander);

  // Null outside the list.
  TKaleonDevice *GetItem(int Index) const { return static_cast<TKaleonDevice *>(TCommonMultiDriver::GetItem(Index)); }
  int32_t GetMaxScalers(int32_t Mode) override;
  int32_t GetMaxSEBCurveCV() override;
  int32_t GetDevicePlacement(int32_t Index) override;
  int32_t GetDeviceBlackSize(int32_t Index, int32_t Output, int32_t Side) override;
  int32_t GetDeviceBlackRLevel(int32_t Index, int32_t Output, int32_t Side) override;
  int32_t GetDeviceBlackGLevel(int32_t Index, int32_t Output, int32_t Side) override;
  int32_t GetDeviceBlackBLevel(int32_t Index, int32_t Output, int32_t Side) override;
  TPoint GetDeviceSoftEdgeCurveCV(int32_t Index, int32_t Curve, int32_t ControlValue) override;
  // 0..2; nothing else is stored, and no other device moves.
  void SetDevicePlacement(int32_t Index, int32_t Placement) override;
  void SetDeviceBlackSize(int32_t Index, int32_t Output, int32_t Side, int32_t Value) override;
  // The switcher has one level per output: both sides take it, whatever Side.
  void SetDeviceBlackRLevel(int32_t Index, int32_t Output, int32_t Side, int32_t Value) override;
  void SetDeviceBlackGLevel(int32_t Index, int32_t Output, int32_t Side, int32_t Value) override;
  void SetDeviceBlackBLevel(int32_t Index, int32_t Output, int32_t Side, int32_t Value) override;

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
  using TBlackGetter = int32_t (TSoftEdgeDevice::*)(int, int) const;
  using TBlackSetter = void (TSoftEdgeDevice::*)(int, int, int32_t);
  int32_t Black(int32_t Index, TBlackGetter Get, int32_t Output, int32_t Side) const;
  // Both sides of Output.
  void SetBlackLevel(int32_t Index, TBlackSetter Set, int32_t Output, int32_t Value);
  TKaleonDevice *Kaleon(int Index) const { return static_cast<TKaleonDevice *>(Device(Index)); }
};

// The Kaleon screen type (astKaleon) in the factory, plain and with a log unit.
constexpr int32_t KaleonScreenType = 7;
void RegisterKaleonMultiDriver(TMultiDriverFactory &Factory);
