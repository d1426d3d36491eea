// One Kaleon switcher of a screen: the soft-edge device on the Kaleon description, with its own driver.
#pragma once
#include "drivers/common/SoftEdgeDevice.h"
#include "drivers/kaleon/KaleonConsts.h"
#include "drivers/kaleon/KaleonDriver.h"

class TKaleonDevice : public TSoftEdgeDevice {
public:
  explicit TKaleonDevice(const QString &Name = QString(), TLogCommander *LogCommander = nullptr);
  explicit TKaleonDevice(TLogCommander *LogCommander) : TKaleonDevice(QString(), LogCommander) {}

  TKaleonDriver *Driver() const { return static_cast<TKaleonDriver *>(TCommonDevice::Driver()); }
};
