// The switchers of one Holbrant screen: the common multi-device driver on the Holbrant description,
// with the family's own steps: the matrix mirror cells cleared in the initial state, two displays that
// share a switcher's layers alternately, and the second model's first live layer kept for the element
// tagged "1".
#pragma once
#include <cstdint>

#include "drivers/common/CommonMultiDriver.h"
#include "drivers/holbrant/HolbrantConsts.h"

class THolbrantMultiDriver : public TCommonMultiDriver {
public:
  THolbrantMultiDriver();
  // With the log unit "HolbrantMultidriver_" + ScreenName.
  THolbrantMultiDriver(const QString &ScreenName, TLogCommander *LogCommander);

protected:
  void InitialStateAfterSyncOutput(TCommonDevice &Device, int Index, TPlan &Writes) override;
  // Device mode 0: the position itself; mode 1: the two displays' alternate entries; other modes: none.
  int32_t AssignLayerEntry(int32_t ScreenMode, int32_t Display, int32_t ElementType, int32_t Position) const override;
  // On a "Holbrant Le", a display's first live position waits for the element tagged "1".
  int32_t AssignFirstPosition(const TCommonDevice &Device, int32_t ElementType, int32_t Running,
                              const QString &Tag) const override;
};

// The Holbrant screen type (astHolbrant) in the factory, plain and with a log unit.
constexpr int32_t HolbrantScreenType = 5;
void RegisterHolbrantMultiDriver(TMultiDriverFactory &Factory);
