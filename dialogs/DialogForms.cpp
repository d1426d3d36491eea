#include "dialogs/DialogForms.h"

#include "dialogs/SystemConfig.h"
#include "shell/Startup.h"

void RegisterDialogForms() {
  SetProgramFormMaker("SystemConfig", [](TScreenHost &Host, TUiServices &) { return new TSystemConfig(&Host); });
}
