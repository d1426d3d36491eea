#include "dialogs/DialogForms.h"

#include "dialogs/DeviceList.h"
#include "dialogs/DeviceProperties.h"
#include "dialogs/EditLAN.h"
#include "dialogs/MatrixList.h"
#include "dialogs/MatrixProperties.h"
#include "dialogs/ScreenProperties.h"
#include "shell/Startup.h"

void RegisterDialogForms() {
  SetProgramFormMaker("ScreenProperties", [](TScreenHost &Host, TUiServices &S) {
    auto *f = new TScreenProperties(&Host);
    S.ScreenProperties = f;
    return f;
  });
  SetProgramFormMaker("MatrixList", [](TScreenHost &Host, TUiServices &S) {
    auto *f = new TMatrixList(&Host);
    S.MatrixList = f;
    return f;
  });
  SetProgramFormMaker("MatrixProperties", [](TScreenHost &Host, TUiServices &) { return new TMatrixProperties(&Host); });
  SetProgramFormMaker("DeviceList", [](TScreenHost &Host, TUiServices &S) {
    auto *f = new TDeviceList(&Host);
    S.DeviceList = f;
    return f;
  });
  SetProgramFormMaker("DeviceProperties", [](TScreenHost &Host, TUiServices &) { return new TDeviceProperties(&Host); });
  SetProgramFormMaker("EditLAN", [](TScreenHost &Host, TUiServices &) { return new TEditLAN(&Host); });
}
