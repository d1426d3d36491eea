// The switcher of one Fennik screen: the common multi-device driver on the Fennik description, every
// model keeping its first live layer for the element tagged "1".
#pragma once
#include <cstdint>

#include "drivers/common/CommonMultiDriver.h"
#include "drivers/fennik/FennikConsts.h"

class TFennikMultiDriver : public TCommonMultiDriver {
public:
  TFennikMultiDriver();
  // With the log unit "FennikMultidriver_" + ScreenName.
  TFennikMultiDriver(const QString &ScreenName, TLogCommander *LogCommander);

protected:
  int32_t AssignFirstPosition(const TCommonDevice &Device, int32_t ElementType, int32_t Running,
                              const QString &Tag) const override;
};

// The Fennik screen type (astFennik) in the factory, plain and with a log unit.
constexpr int32_t FennikScreenType = 3;
void RegisterFennikMultiDriver(TMultiDriverFactory &Factory);
