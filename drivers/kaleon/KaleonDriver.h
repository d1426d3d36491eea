// The protocol driver of one Kaleon switcher: the common driver on the Kaleon description.
#pragma once
#include "drivers/common/CommonDriver.h"

class TKaleonDriver : public TCommonDriver {
public:
  explicit TKaleonDriver(TLogCommander *LogCommander = nullptr);
};
