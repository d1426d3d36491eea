/*
 * Builds a screen's device list on the Ryn2 description and default soft-edge curve, and routes
 * device variable changes either to layer resizing or to the base relay. The factory creates it by
 * screen type number.
 */
#include "drivers/ryn2/Ryn2MultiDriver.h"

#include "drivers/ryn2/Ryn2VariableTable.h"

TRyn2MultiDriver::TRyn2MultiDriver() : TSoftEdgeMultiDriver(Ryn2Spec, Ryn2DefaultSEBCurve) {}

TRyn2MultiDriver::TRyn2MultiDriver(const QString &ScreenName, TLogCommander *LogCommander)
    : TSoftEdgeMultiDriver(Ryn2Spec, Ryn2DefaultSEBCurve, ScreenName, LogCommander) {}

// The static casts in GetItem and SourcePlug rely on this type.
std::unique_ptr<TCommonDevice> TRyn2MultiDriver::CreateDevice(TLogCommander *LogCommander) {
  return std::make_unique<TRyn2Device>(LogCommander);
}

void TRyn2MultiDriver::OnDeviceAfterVariableChange(TDeviceDriver *Sender, int32_t VarNumber, const TIndexList &Indexes) {
  if (VarNumber == rv::OSCREEN_UTIL_H || VarNumber == rv::OSCREEN_UTIL_V || VarNumber == rv::SOFTEDGE_COVERING_SIZE) {
    OnScreenSizeChange(Sender);
    // Returning here keeps a size change from reaching the base class's relay.
    return;
  }
  TDeviceListMultiDriver::OnDeviceAfterVariableChange(Sender, VarNumber, Indexes);
}

void RegisterRyn2MultiDriver(TMultiDriverFactory &Factory) {
  Factory.Register(Ryn2ScreenType,
                   [](const QString &Name, TLogCommander *LogCommander) -> std::unique_ptr<TFamilyMultiDriver> {
                     // Without a log unit, Name is dropped too.
                     if (!LogCommander)
                       return std::make_unique<TRyn2MultiDriver>();
                     return std::make_unique<TRyn2MultiDriver>(Name, LogCommander);
                   });
}
