// The protocol driver of one Ryn2 switcher: the common driver on the Ryn2 description and its table.
#pragma once
#include "drivers/common/CommonDriver.h"

class TRyn2Driver : public TCommonDriver {
public:
  explicit TRyn2Driver(TLogCommander *LogCommander = nullptr);
};
