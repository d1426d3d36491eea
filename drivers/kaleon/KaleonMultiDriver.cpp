/*
 * Builds the multi-device driver on KaleonSpec, with TKaleonDevice as its device type and a scaler
 * limit that follows the ready devices. CreateDevice fixes the concrete type, which is what makes
 * the static casts to TKaleonDevice valid.
 */
#include "drivers/kaleon/KaleonMultiDriver.h"

#include <algorithm>

#include "drivers/common/CommonConverters.h"
#include "drivers/common/CommonVariableTable.h"

TKaleonMultiDriver::TKaleonMultiDriver() : TSoftEdgeMultiDriver(KaleonSpec, KaleonDefaultSEBCurve) {}

TKaleonMultiDriver::TKaleonMultiDriver(const QString &ScreenName, TLogCommander *LogCommander)
    : TSoftEdgeMultiDriver(KaleonSpec, KaleonDefaultSEBCurve, ScreenName, LogCommander) {}

std::unique_ptr<TCommonDevice> TKaleonMultiDriver::CreateDevice(TLogCommander *LogCommander) {
  return std::make_unique<TKaleonDevice>(LogCommander);
}

int32_t TKaleonMultiDriver::GetMaxScalers(int32_t ScreenMode) {
  const int32_t m = CETISwitcherMode(Spec(), ScreenMode);
  // Must return before m is used as a table index.
  if (m < 0 || m >= KaleonSwitcherModeCount)
    return 0;
  int32_t scalers = KaleonMaxScalers[size_t(m)];
  // The lowest limit wins: a family limit of 4 with ready models allowing 4 and 2 gives 2.
  for (int i = 0; i < Count(); ++i)
    if (IsReady(*Kaleon(i)))
      scalers = std::min<int32_t>(
          scalers, KaleonTypes[size_t(ConvertDevsToKaleonGamme(Kaleon(i)->Driver()->DeviceType()))].maxScalers[size_t(m)]);
  return scalers;
}

void RegisterKaleonMultiDriver(TMultiDriverFactory &Factory) {
  RegisterFamilyMultiDriver<TKaleonMultiDriver>(Factory, KaleonScreenType);
}

// ---- writers of this family

void TKaleonMultiDriver::InitialStateAfterInputs(TCommonDevice &Device, int Index, TPlan &Writes) {
  Writes.push_back({cv::OSCREEN_DEVICE_COUNT, {}, Count()});
  auto &kaleon = static_cast<TKaleonDevice &>(Device);
  // A place already set is kept.
  if (kaleon.Placement() <= -1)
    kaleon.SetPlacement(Index);
}
