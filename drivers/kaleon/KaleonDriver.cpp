#include "drivers/kaleon/KaleonDriver.h"

#include "drivers/kaleon/KaleonConsts.h"

TKaleonDriver::TKaleonDriver(TLogCommander *LogCommander) : TCommonDriver(KaleonSpec, LogCommander) {}
