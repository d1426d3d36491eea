#include "dialogs/DialogForms.h"

#include "shell/Startup.h"

void RegisterDialogForms() {}
