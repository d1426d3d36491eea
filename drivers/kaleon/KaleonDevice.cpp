#include "drivers/kaleon/KaleonDevice.h"

TKaleonDevice::TKaleonDevice(const QString &Name, TLogCommander *LogCommander)
    : TSoftEdgeDevice(KaleonSpec, KaleonDefaultSEBCurve, Name, LogCommander, std::make_unique<TKaleonDriver>(LogCommander)) {}
