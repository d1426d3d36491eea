#include "dialogs/DialogForms.h"

#include "dialogs/EditSource.h"
#include "dialogs/ImageSettings.h"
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
  SetProgramFormMaker("ImageSettings", [](TScreenHost &Host, TUiServices &S) {
    auto *f = new TImageSettings(&Host);
    S.ImageSettings = f;
    return f;
  });
  SetProgramFormMaker("LiveImageSettings", [](TScreenHost &Host, TUiServices &S) {
    auto *f = new TLiveImageSettings(&Host);
    S.LiveImageSettings = f;
    return f;
  });
  SetProgramFormMaker("EditSource", [](TScreenHost &Host, TUiServices &) {
    return new TEditSource(&Host, qobject_cast<TEditName *>(Host.FindForm(QStringLiteral("EditName"))));
  });
}
