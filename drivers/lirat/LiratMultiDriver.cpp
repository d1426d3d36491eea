/*
 * Runs the common multi-device driver on LiratSpec and chooses the layer table entry an element
 * takes on a display.
 */
#include "drivers/lirat/LiratMultiDriver.h"

TLiratMultiDriver::TLiratMultiDriver() : TCommonMultiDriver(LiratSpec) {}

TLiratMultiDriver::TLiratMultiDriver(const QString &ScreenName, TLogCommander *LogCommander)
    : TCommonMultiDriver(LiratSpec, ScreenName, LogCommander) {}

int32_t TLiratMultiDriver::AssignLayerEntry(int32_t ScreenMode, int32_t Display, int32_t ElementType,
                                            int32_t Position) const {
  switch (Mode(ScreenMode)) {
  case 0:
    return Position;
  case 1:
    // Display 0 takes entry 0 and display 1 entry 1, so the mode's two live layers do not collide.
    return ElementType == 1 && Position == 0 ? Display : AssignNoEntry;
  default:
    return AssignNoEntry;
  }
}

void RegisterLiratMultiDriver(TMultiDriverFactory &Factory) {
  RegisterFamilyMultiDriver<TLiratMultiDriver>(Factory, LiratScreenType);
}
