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
