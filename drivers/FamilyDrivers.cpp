#include "drivers/FamilyDrivers.h"

#include "drivers/kaleon/KaleonMultiDriver.h"

void RegisterFamilyDrivers(TMultiDriverFactory &Factory) {
  RegisterKaleonMultiDriver(Factory);
}
