/*
 * Hands WendrelSpec to the common driver in both constructors; the one overridden step only adds
 * to the plan it is given, whatever the device or index.
 */
#include "drivers/wendrel/WendrelMultiDriver.h"

TWendrelMultiDriver::TWendrelMultiDriver() : TCommonMultiDriver(WendrelSpec) {}

TWendrelMultiDriver::TWendrelMultiDriver(const QString &ScreenName, TLogCommander *LogCommander)
    : TCommonMultiDriver(WendrelSpec, ScreenName, LogCommander) {}

void TWendrelMultiDriver::InitialStateAfterSyncOutput(TCommonDevice &, int, TPlan &Writes) {
  ClearMatrixMirrorCells(Writes);
}

void RegisterWendrelMultiDriver(TMultiDriverFactory &Factory) {
  RegisterFamilyMultiDriver<TWendrelMultiDriver>(Factory, WendrelScreenType);
}
