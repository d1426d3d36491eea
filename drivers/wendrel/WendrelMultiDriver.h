// The switcher of one Wendrel screen: the common multi-device driver on the Wendrel description, with the
// matrix mirror cells cleared in the initial state.
#pragma once
#include <cstdint>

#include "drivers/common/CommonMultiDriver.h"
#include "drivers/wendrel/WendrelConsts.h"

class TWendrelMultiDriver : public TCommonMultiDriver {
public:
  TWendrelMultiDriver();
  // With the log unit "WendrelMultidriver_" + ScreenName.
  TWendrelMultiDriver(const QString &ScreenName, TLogCommander *LogCommander);

protected:
  void InitialStateAfterSyncOutput(TCommonDevice &Device, int Index, TPlan &Writes) override;
};

// The Wendrel screen type (astWendrel) in the factory, plain and with a log unit.
constexpr int32_t WendrelScreenType = 6;
void RegisterWendrelMultiDriver(TMultiDriverFactory &Factory);
