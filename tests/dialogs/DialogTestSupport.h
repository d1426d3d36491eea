// What the screen dialog tests share: a screen with the hub, an open show whose screens run the scripted
// family, the name entry and the address editor on the screen, the program's message boxes, and a
// pump that moves the manual clock while the model waits.
#pragma once
#include <QTest>

#include "core/Show.h"
#include "core/User.h"
#include "dialogs/EditLAN.h"
#include "model/ScreenList.h"
#include "shell/EditName.h"
#include "shell/MsgBox.h"
#include "tests/support/ScreenTestSupport.h"
#include "tests/support/ShellTestSupport.h"

namespace dialogtest {

struct ShowScreen : shelltest::Screen {
  screentest::ScriptedFamilies families;
  testsupport::ClockPump pump{clock};
  platform::ScopedEventPump scoped{pump};
  screentest::StandInShowRoot root;
  TMsgBoxFactory boxes;
  TUiServices ui;
  TEditName *editName = nullptr;
  TEditLAN *lan = nullptr;

  void SetUp() override {
    ShowHost();
    ui.ShowRoot = &root;
    ui.MessageBoxes = &boxes;
    SetUiServices(&ui);
    editName = new TEditName(host.get());
    editName->setObjectName("EditName");
    lan = new TEditLAN(host.get());
    for (TobForm *f : {static_cast<TobForm *>(editName), static_cast<TobForm *>(lan)})
      f->SetCoreVars(Hub());
    Hub()->Users()->SetItemIndex(0);
    ASSERT_TRUE(Hub()->GetCurrentUser()->Shows()->NewShow("Gala"));
    ASSERT_NE(Show(), nullptr);
    Show()->Screens()->SetItemIndex(0);
  }
  void TearDown() override {
    SetUiServices(nullptr);
    if (Hub()->GetCurrentUser())
      Hub()->GetCurrentUser()->Shows()->CloseShow();
  }
  // A form of the test on the screen, with the hub.
  template <class F> F *Make(F *Form) {
    Form->SetCoreVars(Hub());
    return Form;
  }
  TobShow *Show() { return Hub()->GetCurrentShow(); }
  TobScreen *Screen(int Index = 0) { return Show()->Screens()->GetItem(Index); }
  TScriptedFamilyDriver *Driver(int Index = 0) { return screentest::ScreenRig::Driver(*Screen(Index)); }
  TobMsgBox *Box() { return qobject_cast<TobMsgBox *>(host->ActiveForm()); }
  QString BoxText() { return Box() ? Box()->Lbl()->Caption() : QStringLiteral("<no box>"); }
  // The screen's family and mode and its devices at these addresses, named "D0" ...; the log emptied.
  TScriptedFamilyDriver *Prepare(TVEKScreenType Type, TVEKScreenMode Mode, const QStringList &Addresses,
                                 int Index = 0) {
    Screen(Index)->SetScreenType(Type);
    Screen(Index)->SetScreenMode(Mode);
    TScriptedFamilyDriver *d = Driver(Index);
    std::vector<TScriptedDevice> devices;
    for (int i = 0; i < Addresses.size(); ++i)
      devices.push_back({QStringLiteral("D%1").arg(i), Addresses[i], i});
    d->SetDevices(devices);
    d->ClearLog();
    return d;
  }
  // The calls that change something, with the device mask: the setters, Add and Remove, the filters.
  static QStringList Writes(const TRecordingMultiDriver &D) {
    QStringList out;
    for (const QString &call : D.Log())
      if (call.startsWith("Set") || call.startsWith("Add") || call.startsWith("Remove") || call.startsWith("Filter"))
        out << call;
    return out;
  }
};

} // namespace dialogtest
