// The console program with a test's hook, chosen by VEK36_TEST_HOOK: "answer" presses Return through
// the window on every modal box as an operator would; "show" does so too and opens a new show on the show
// screen as the Administrator (to measure the remote-control server from outside); "log" turns the dispatcher's log unit on with a
// record; "throw:N" throws while form N is made.
#include <stdexcept>
#include <string>

#include <QTest>
#include <QTimer>

#include "core/CoreVars.h"
#include "core/Dispatch.h"
#include "core/Show.h"
#include "core/User.h"
#include "links/LogCommander.h"
#include "dialogs/DialogForms.h"
#include "shell/Main.h"
#include "shell/ScreenHost.h"
#include "shell/ShowSelect.h"
#include "shell/Startup.h"

int main(int argc, char **argv) {
  const QByteArray hook = qgetenv("VEK36_TEST_HOOK");
  TStartHooks hooks;
  if (hook == "answer" || hook == "show") {
    hooks.OnHost = [&](TScreenHost &Host) {
      auto *operatorTimer = new QTimer(&Host);
      QObject::connect(operatorTimer, &QTimer::timeout, [&Host] {
        const TobForm *active = Host.ActiveForm();
        if (Host.ModalDepth() > 0 && Host.windowHandle() &&
            !(active && active->objectName() == QLatin1String("ShowRoot")))
          QTest::keyClick(Host.windowHandle(), Qt::Key_Return);
      });
      operatorTimer->start(100);
    };
    if (hook == "show")
      hooks.OnStarted = [](TScreenHost &Host) {
        TobCoreVars *hub = GetCoreVars();
        hub->Users()->SetItemIndex(0);
        if (hub->GetCurrentUser()->Shows()->NewShow("Flood"))
          showforms::ShowShowRoot(&Host);
      };
  } else if (hook == "log") {
    // The dispatcher's unit on with a record, so a stop has something to write.
    hooks.OnFormCreated = [](int, QWidget *Form) {
      if (auto *main = qobject_cast<TMain *>(Form)) {
        TLogUnit *dispatch = main->Dispatch()->Logger();
        dispatch->SetActivated(true);
        dispatch->AddToLog("Hook", "running");
      }
    };
  } else if (hook.startsWith("throw:")) {
    const int at = hook.mid(6).toInt();
    hooks.OnFormCreated = [at](int Index, QWidget *Form) {
      // Two units with a record each, as a running console has: the dispatcher's and one of the hook's.
      if (auto *main = qobject_cast<TMain *>(Form)) {
        TLogUnit *dispatch = main->Dispatch()->Logger();
        dispatch->SetActivated(true);
        dispatch->AddToLog("Hook", "before the failure");
        TLogUnit *own = GetCoreVars()->LogCommander()->CreateLogUnit("Hook", true);
        own->AddToLog("Hook", "before the failure");
      }
      if (Index == at)
        throw std::runtime_error("hook at form " + std::to_string(Index));
    };
  }
  RegisterDialogForms();
  return RunVek36(argc, argv, hooks);
}
