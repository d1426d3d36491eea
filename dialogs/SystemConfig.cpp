#include "dialogs/SystemConfig.h"

#include "controls/LoggedControls.h"
#include "core/CoreVars.h"
#include "core/User.h"
#include "dialogs/BootSettings.h"
#include "dialogs/KeyboardSettings.h"
#include "dialogs/LogSettings.h"
#include "dialogs/NetworkSettings.h"
#include "dialogs/SystemUpdate.h"
#include "dialogs/TimeSettings.h"
#include "dialogs/UsersAccount.h"
#include "links/KeyboardDriverHard.h"
#include "shell/SaveFailure.h"
#include "shell/ScreenHost.h"

namespace {

// The hub's targets, but the network only in a console build.
class TTargetsOfBuild : public ISetupTargets {
public:
  TTargetsOfBuild(ISetupTargets &Targets, bool ConsoleBuild) : fTargets(Targets), fConsoleBuild(ConsoleBuild) {}
  void SetServerConnectionType(TConnectionType Value) override { fTargets.SetServerConnectionType(Value); }
  void SetServerLocalPort(int32_t Value) override { fTargets.SetServerLocalPort(Value); }
  void SetServerRemoteIP(const QString &Value) override { fTargets.SetServerRemoteIP(Value); }
  void SetServerRemotePort(int32_t Value) override { fTargets.SetServerRemotePort(Value); }
  void SetLocalIPConfig(const QString &Address, const QString &Mask, const QString &Gateway) override {
    if (fConsoleBuild)
      fTargets.SetLocalIPConfig(Address, Mask, Gateway);
  }
  void SetLogActivated(bool Value) override { fTargets.SetLogActivated(Value); }

private:
  ISetupTargets &fTargets;
  bool fConsoleBuild;
};

} // namespace

TScreenHost *ScreenOf(const QWidget *Widget) {
  for (const QObject *o = Widget; o; o = o->parent())
    if (const auto *form = qobject_cast<const TobForm *>(o))
      if (form->Host())
        return form->Host();
  return TScreenHost::Instance();
}

TSimpleLabel *NewPageLabel(QWidget *Parent, const char *Name, const QString &Caption, const QRect &Geometry,
                           int Alignment) {
  auto *l = new TSimpleLabel(Parent);
  if (Name)
    l->setObjectName(QString::fromLatin1(Name));
  l->SetCaption(Caption);
  l->SetAlignment(Alignment);
  l->setGeometry(Geometry);
  return l;
}

TobSetup::TApplyResult ApplySystemSettings(TobSetup &Stored, const TobSetup &Edited, ISetupTargets &Targets,
                                           bool ConsoleBuild, const QString &Path) {
  TTargetsOfBuild targets(Targets, ConsoleBuild);
  return Stored.ApplyChanges(Edited, targets, Path);
}

TSystemConfig::TSystemConfig(TScreenHost *Host) : TobForm(QStringLiteral("SystemConfig"), Host) {
  setGeometry(0, 0, 800, 480);
  fPageControl = new TobPageControl(Background());
  fPageControl->setObjectName(QStringLiteral("PageControl"));
  fPageControl->setGeometry(0, 0, 800, 480);
  fPageControl->setTabPosition(QTabWidget::West);
  fPageControl->setStyleSheet(
      QStringLiteral("QTabBar::tab { width: 200px; height: 60px; } QTabWidget::pane { border: 0px; }"));
  static const char *const kTabs[pgCount][2] = {{"TabNetwork", "Network"},
                                                {"TabAutoLaunch", "AutoLaunch"},
                                                {"TabUsersAccount", "Users Account"},
                                                {"TabKeyboard", "Keyboard"},
                                                {"TabTime", "Time"},
                                                {"TabLog", "Log"},
                                                {"TabUpdate", "Update"}};
  QWidget *pages[pgCount];
  for (int i = 0; i < pgCount; ++i) {
    pages[i] = new QWidget;
    pages[i]->setObjectName(QString::fromLatin1(kTabs[i][0]));
    fPageControl->addTab(pages[i], QString::fromLatin1(kTabs[i][1]));
  }
  fNetwork = new TNetworkSettings(pages[pgNetwork]);
  fBoot = new TBootSettings(pages[pgAutoLaunch]);
  fUsers = new TUsersAccount(pages[pgUsersAccount]);
  fKeyboard = new TKeyboardSettings(pages[pgKeyboard]);
  fTime = new TTimeSettings(pages[pgTime]);
  fLog = new TLogSettings(pages[pgLog]);
  fUpdate = new TSystemUpdate(pages[pgUpdate]);
  fNetwork->SetEdited(&fEdited);
  fBoot->SetEdited(&fEdited);
  fKeyboard->SetEdited(&fEdited);
  SetEnableEnter(true);
  SetEnableExit(true);
  fPageControl->OnTabChange = [this](QObject *) { PageControlChange(); };
}

void TSystemConfig::FormShow() {
  TobForm::FormShow();
  fPageControl->setCurrentIndex(pgNetwork);
  TobCoreVars *hub = CoreVars();
  if (!hub || !hub->Setup())
    return;
  fEdited = *hub->Setup();
  fKeyboard->Load();
  const bool first = hub->Users() && hub->Users()->ItemIndex() == 0;
  fPageControl->setTabVisible(pgUsersAccount, first);
  fPageControl->setTabVisible(pgLog, first);
  fLog->ChkActivate()->setChecked(fEdited.LogActivated());
  fTime->Offset = fEdited.TimeOffset();
  fBoot->Load();
  PageControlChange();
}

void TSystemConfig::PageControlChange() {
  TobFrame *const frames[pgCount] = {fNetwork, fBoot, fUsers, fKeyboard, fTime, fLog, fUpdate};
  const int current = fPageControl->currentIndex();
  for (int i = 0; i < pgCount; ++i)
    frames[i]->SetDisplayed(i == current);
  TKeyboardDriverHard *keyboard = CoreVars() ? CoreVars()->Keyboard() : nullptr;
  if (!keyboard)
    return;
  const TKeyLight coder = current == pgKeyboard ? keylights::GreenBlink : keylights::Off;
  keyboard->SetKeyLight(kkSettingsSet1, coder, false);
  keyboard->SetKeyLight(kkSettingsSet4, coder, false);
  keyboard->SetKeyLight(kkSettingsSet2, keylights::Off, false);
  keyboard->SetKeyLight(kkSettingsSet3, keylights::Off, false);
}

void TSystemConfig::OnInternalTimerUpdate(void *Sender, uint32_t Interval) {
  TobForm::OnInternalTimerUpdate(Sender, Interval);
  if (!Host() || Host()->ActiveForm() != this)
    return;
  if (fNetwork->Displayed())
    fNetwork->UpdateDisplay();
  if (fTime->Displayed())
    fTime->UpdateDisplay();
}

void TSystemConfig::FormCloseQuery(bool &CanClose) {
  TobCoreVars *hub = CoreVars();
  if (!hub)
    return;
  if (TKeyboardDriverHard *keyboard = hub->Keyboard())
    keyboard->SetAllLights(keylights::Off, 0x0000, false);
  if (ModalResult() != mrOk || !hub->Setup())
    return;
  fEdited.SetLogActivated(fLog->ChkActivate()->isChecked());
  fEdited.SetTimeOffset(fTime->Offset);
  // Automatic log-on needs a user who can log on by itself, as the start-up asks.
  const TobUser *user = hub->Users() ? hub->Users()->GetItem(hub->Users()->IndexOf(fEdited.UserName())) : nullptr;
  if (fEdited.AutoLogin() && (!user || user->HasPassword())) {
    fEdited.SetAutoLogin(false);
    fEdited.SetAutoLoad(false);
  }
  const QString path = hub->DataPath() + QLatin1String(VEKSetupFile);
  const TobSetup::TApplyResult result = ApplySystemSettings(*hub->Setup(), fEdited, *hub, VEKConsoleBuild, path);
  if (result.Changed)
    ReportSaved(result.Saved, this, hub, path);
}
