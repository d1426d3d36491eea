#include "dialogs/DialogForms.h"

#include "dialogs/EditSource.h"
#include "shell/EditName.h"
#include "shell/ScreenHost.h"
#include "shell/Startup.h"

void RegisterDialogForms() {
  SetProgramFormMaker("EditSource", [](TScreenHost &Host, TUiServices &) {
    return new TEditSource(&Host, qobject_cast<TEditName *>(Host.FindForm(QStringLiteral("EditName"))));
  });
}
