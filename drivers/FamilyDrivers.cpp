#include "drivers/FamilyDrivers.h"

#include "drivers/dorvik/DorvikMultiDriver.h"
#include "drivers/holbrant/HolbrantMultiDriver.h"
#include "drivers/kaleon/KaleonMultiDriver.h"

void RegisterFamilyDrivers(TMultiDriverFactory &Factory) {
  RegisterKaleonMultiDriver(Factory);
  RegisterHolbrantMultiDriver(Factory);
  RegisterDorvikMultiDriver(Factory);
}
