/*
 * Constructs the common protocol driver on the Ryn2 description.
 */
#include "drivers/ryn2/Ryn2Driver.h"

#include "drivers/ryn2/Ryn2Consts.h"

TRyn2Driver::TRyn2Driver(TLogCommander *LogCommander) : TCommonDriver(Ryn2Spec, LogCommander) {}
