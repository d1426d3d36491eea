#include "dialogs/DialogForms.h"

#include "dialogs/AudioSettings.h"
#include "dialogs/ControlSettings.h"
#include "dialogs/EditSource.h"
#include "dialogs/InputSettings.h"
#include "dialogs/OutputSettings.h"
#include "shell/EditName.h"
#include "shell/ScreenHost.h"
#include "shell/Startup.h"

void RegisterDialogForms() {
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
  SetProgramFormMaker("EditSource", [](TScreenHost &Host, TUiServices &) {
    return new TEditSource(&Host, qobject_cast<TEditName *>(Host.FindForm(QStringLiteral("EditName"))));
  });
  SetProgramFormMaker("ControlSettings", [](TScreenHost &Host, TUiServices &S) {
    auto *f = new TControlSettings(&Host);
    S.ControlSettings = f;
    return f;
  });
  SetProgramFormMaker("InputSettings", [](TScreenHost &Host, TUiServices &S) {
    auto *f = new TInputSettings(&Host);
    S.InputSettings = f;
    return f;
  });
  SetProgramFormMaker("AudioSettings", [](TScreenHost &Host, TUiServices &) { return new TAudioSettings(&Host); });
}
