/*
 * Fills the program's form table with one maker per slot name. Running RegisterDialogForms creates
 * no form; a maker builds its dialog when it is called with the host and the shared services. Some
 * makers also store the new form in TUiServices, where it can be reached by type. The others only
 * return it, and a dialog such as DeviceProperties is then found by name through the host.
 */
#include "dialogs/DialogForms.h"

#include "dialogs/AudioSettings.h"
#include "dialogs/CaptureSettings.h"
#include "dialogs/ControlSettings.h"
#include "dialogs/DeviceList.h"
#include "dialogs/DeviceProperties.h"
#include "dialogs/EditLAN.h"
#include "dialogs/EditSource.h"
#include "dialogs/ImageSettings.h"
#include "dialogs/InputSettings.h"
#include "dialogs/MatrixList.h"
#include "dialogs/MatrixProperties.h"
#include "dialogs/OutputSettings.h"
#include "dialogs/ScreenProperties.h"
#include "dialogs/SoftedgeSettings.h"
#include "dialogs/SystemConfig.h"
#include "dialogs/SystemUpdate.h"
#include "shell/EditName.h"
#include "shell/Main.h"
#include "shell/ScreenHost.h"
#include "shell/Startup.h"

// The slot names must match the strings passed to FindForm: TDeviceList looks up
// "DeviceProperties", and TDeviceProperties looks up "EditLAN".
void RegisterDialogForms() {
  SetProgramFormMaker("ScreenProperties", [](TScreenHost &Host, TUiServices &S) {
    auto *f = new TScreenProperties(&Host);
    // The services get the same pointer that is returned, not a second form.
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
  SetProgramFormMaker("SystemConfig", [](TScreenHost &Host, TUiServices &) {
    auto *f = new TSystemConfig(&Host);
    // A started update program replaces this one: the main window closes at its next tick.
    f->SystemUpdate()->OnTimeToClose = [](uint64_t Tick) {
      // The main window is looked up when the update starts, not when the dialog is made, so it
      // may come into being later; without one the tick is dropped.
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
  SetProgramFormMaker("SoftedgeSettings", [](TScreenHost &Host, TUiServices &) { return new TSoftedgeSettings(&Host); });
  SetProgramFormMaker("CaptureSettings", [](TScreenHost &Host, TUiServices &S) {
    auto *f = new TCaptureSettings(&Host);
    S.CaptureSettings = f;
    return f;
  });
  SetProgramFormMaker("EditSource", [](TScreenHost &Host, TUiServices &) {
    // The name entry is looked up while EditSource is being made. qobject_cast gives null when the
    // lookup finds nothing or a form of another class, and EditSource is then built with a null
    // name entry.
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
