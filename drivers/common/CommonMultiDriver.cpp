/*
 * Binds the driver and its device-list base to one family description.
 */
#include "drivers/common/CommonMultiDriver.h"

// Spec is held by reference, so it must outlive the driver.
TCommonMultiDriver::TCommonMultiDriver(const TFamilySpec &Spec) : TDeviceListMultiDriver(Spec), fSpec(Spec) {}

TCommonMultiDriver::TCommonMultiDriver(const TFamilySpec &Spec, const QString &ScreenName,
                                       TLogCommander *LogCommander)
    : TDeviceListMultiDriver(Spec, ScreenName, LogCommander), fSpec(Spec) {}
