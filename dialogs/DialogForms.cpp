#include "dialogs/DialogForms.h"

#include "dialogs/EditLAN.h"
#include "shell/Startup.h"

void RegisterDialogForms() {
  SetProgramFormMaker("EditLAN", [](TScreenHost &Host, TUiServices &) { return new TEditLAN(&Host); });
}
