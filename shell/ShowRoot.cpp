#include "shell/ShowRoot.h"

#include "core/CoreVars.h"
#include "core/Server.h"
#include "shell/Status.h"

TShowRoot::TShowRoot(TScreenHost *Host) : TobForm(QStringLiteral("ShowRoot"), Host) {
  fStatus = new TStatus(Background());
  fStatus->setGeometry(0, 450, 800, 30);
}

IStatusLine &TShowRoot::Status() { return *fStatus; }

void TShowRoot::OnServerEvent(void *, int32_t Variable, uint16_t, const TIndexList &Indexes) {
  if (TobCoreVars *hub = CoreVars() ? CoreVars() : GetCoreVars(); hub && hub->Server())
    hub->Server()->GetVar(Variable, Indexes, true);
}
