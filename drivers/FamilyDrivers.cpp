#include "drivers/FamilyDrivers.h"

#include "drivers/kaleon/KaleonMultiDriver.h"
#include "drivers/ryn2/Ryn2MultiDriver.h"

void RegisterFamilyDrivers(TMultiDriverFactory &Factory) {
  RegisterKaleonMultiDriver(Factory);
  RegisterRyn2MultiDriver(Factory);
}
