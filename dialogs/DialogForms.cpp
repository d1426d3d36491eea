#include "dialogs/DialogForms.h"

#include "dialogs/CaptureSettings.h"
#include "dialogs/EditSource.h"
#include "dialogs/OutputSettings.h"
#include "dialogs/SoftedgeSettings.h"
#include "dialogs/SystemConfig.h"
#include "dialogs/SystemUpdate.h"
#include "shell/EditName.h"
#include "shell/Main.h"
#include "shell/ScreenHost.h"
#include "shell/Startup.h"

void RegisterDialogForms() {
  SetProgramFormMaker("SystemConfig", [](TScreenHost &Host, TUiServices &) {
    auto *f = new TSystemConfig(&Host);
    // A started update program replaces this one: the main window closes at its next tick.
    f->SystemUpdate()->OnTimeToClose = [](uint64_t Tick) {
      if (TMain *main = TMain::Instance())
        main->TimeToClose = Tick;
    };
    return f;
  });
  SetProgramFormMaker("OutputSettings", [](TScreenHost &Host, TUiServices &S) {
    auto *f = new TOutputSettings(&Host);
    S.OutputSettings = f;
    return f;
  });
  SetProgramFormMaker("RecordingSettings", [](TScreenHost &Host, TUiServices &S) {
    auto *f = new TRecordingSettings(&Host);
    S.RecordingSettings = f;
    return f;
  });
  SetProgramFormMaker("SoftedgeSettings", [](TScreenHost &Host, TUiServices &) { return new TSoftedgeSettings(&Host); });
  SetProgramFormMaker("CaptureSettings", [](TScreenHost &Host, TUiServices &S) {
    auto *f = new TCaptureSettings(&Host);
    S.CaptureSettings = f;
    return f;
  });
  SetProgramFormMaker("EditSource", [](TScreenHost &Host, TUiServices &) {
    return new TEditSource(&Host, qobject_cast<TEditName *>(Host.FindForm(QStringLiteral("EditName"))));
  });
}
