#include "drivers/FamilyDrivers.h"

#include "drivers/dorvik/DorvikMultiDriver.h"
#include "drivers/fennik/FennikMultiDriver.h"
#include "drivers/holbrant/HolbrantMultiDriver.h"
#include "drivers/kaleon/KaleonMultiDriver.h"
#include "drivers/lirat/LiratMultiDriver.h"
#include "drivers/ryn2/Ryn2MultiDriver.h"
#include "drivers/tavrin/TavrinMultiDriver.h"
#include "drivers/wendrel/WendrelMultiDriver.h"

void RegisterFamilyDrivers(TMultiDriverFactory &Factory) {
  RegisterKaleonMultiDriver(Factory);
  RegisterRyn2MultiDriver(Factory);
  RegisterHolbrantMultiDriver(Factory);
  RegisterDorvikMultiDriver(Factory);
  RegisterLiratMultiDriver(Factory);
  RegisterFennikMultiDriver(Factory);
  RegisterTavrinMultiDriver(Factory);
  RegisterWendrelMultiDriver(Factory);
}
