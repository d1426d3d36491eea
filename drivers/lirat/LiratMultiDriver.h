// The switcher of one Lirat screen: the common multi-device driver on the Lirat description, whose
// second device mode gives each of two displays one live layer of its own.
#pragma once
#include <cstdint>

#include "drivers/common/CommonMultiDriver.h"
#include "drivers/lirat/LiratConsts.h"

class TLiratMultiDriver : public TCommonMultiDriver {
public:
  TLiratMultiDriver();
  // With the log unit "LiratMultidriver_" + ScreenName.
  TLiratMultiDriver(const QString &ScreenName, TLogCommander *LogCommander);

protected:
  // Device mode 0: the position itself; mode 1: a live element at position 0 takes the display's entry;
  // otherwise none.
  int32_t AssignLayerEntry(int32_t ScreenMode, int32_t Display, int32_t ElementType, int32_t Position) const override;
};

// The Lirat screen type (astLirat) in the factory, plain and with a log unit.
constexpr int32_t LiratScreenType = 1;
void RegisterLiratMultiDriver(TMultiDriverFactory &Factory);
