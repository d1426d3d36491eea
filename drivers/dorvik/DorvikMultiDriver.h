// The switcher of one Dorvik screen: the common multi-device driver on the Dorvik description, with the
// "Dorvik Le" keeping its first live layer for the element tagged "1".
#pragma once
#include <cstdint>

#include "drivers/common/CommonMultiDriver.h"
#include "drivers/dorvik/DorvikConsts.h"

class TDorvikMultiDriver : public TCommonMultiDriver {
public:
  TDorvikMultiDriver();
  // With the log unit "DorvikMultidriver_" + ScreenName.
  TDorvikMultiDriver(const QString &ScreenName, TLogCommander *LogCommander);

protected:
  int32_t AssignFirstPosition(const TCommonDevice &Device, int32_t ElementType, int32_t Running,
                              const QString &Tag) const override;
};

// The Dorvik screen type (astDorvik) in the factory, plain and with a log unit.
constexpr int32_t DorvikScreenType = 2;
void RegisterDorvikMultiDriver(TMultiDriverFactory &Factory);
