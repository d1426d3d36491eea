#include "drivers/dorvik/DorvikMultiDriver.h"

TDorvikMultiDriver::TDorvikMultiDriver() : TCommonMultiDriver(DorvikSpec) {}

TDorvikMultiDriver::TDorvikMultiDriver(const QString &ScreenName, TLogCommander *LogCommander)
    : TCommonMultiDriver(DorvikSpec, ScreenName, LogCommander) {}

int32_t TDorvikMultiDriver::AssignFirstPosition(const TCommonDevice &Device, int32_t ElementType, int32_t Running,
                                                const QString &Tag) const {
  if (Device.Driver()->DeviceType() != DorvikLeCode)
    return Running;
  return FirstLiveKeptForTagOne(ElementType, Running, Tag);
}

void RegisterDorvikMultiDriver(TMultiDriverFactory &Factory) {
  RegisterFamilyMultiDriver<TDorvikMultiDriver>(Factory, DorvikScreenType);
}
