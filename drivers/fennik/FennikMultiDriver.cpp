#include "drivers/fennik/FennikMultiDriver.h"

TFennikMultiDriver::TFennikMultiDriver() : TCommonMultiDriver(FennikSpec) {}

TFennikMultiDriver::TFennikMultiDriver(const QString &ScreenName, TLogCommander *LogCommander)
    : TCommonMultiDriver(FennikSpec, ScreenName, LogCommander) {}

int32_t TFennikMultiDriver::AssignFirstPosition(const TCommonDevice &, int32_t ElementType, int32_t Running,
                                                const QString &Tag) const {
  return FirstLiveKeptForTagOne(ElementType, Running, Tag);
}

void RegisterFennikMultiDriver(TMultiDriverFactory &Factory) {
  RegisterFamilyMultiDriver<TFennikMultiDriver>(Factory, FennikScreenType);
}
