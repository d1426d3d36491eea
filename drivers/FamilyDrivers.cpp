#include "drivers/FamilyDrivers.h"

#include "drivers/dorvik/DorvikMultiDriver.h"
#include "drivers/fennik/FennikMultiDriver.h"
#include "drivers/holbrant/HolbrantMultiDriver.h"
#include "drivers/kaleon/KaleonMultiDriver.h"
#include "drivers/lirat/LiratMultiDriver.h"
#include "drivers/ryn2/Ryn2MultiDriver.h"

void RegisterFamilyDrivers(TMultiDriverFactory &Factory) {
  RegisterKaleonMultiDriver(Factory);
  RegisterHolbrantMultiDriver(Factory);
  RegisterDorvikMultiDriver(Factory);
  RegisterLiratMultiDriver(Factory);
  RegisterFennikMultiDriver(Factory);
  RegisterRyn2MultiDriver(Factory);
}
