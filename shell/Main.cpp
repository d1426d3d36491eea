#include "shell/Main.h"

#include "core/CoreVars.h"
#include "core/Dispatch.h"
#include "links/KeyboardDriverHard.h"
#include "shell/Artwork.h"
#include "shell/FrmMenu.h"
#include "shell/ScreenHost.h"
#include "shell/Status.h"

TMain::TMain(TScreenHost *Host, const QString &IniFileName) : TobForm(QStringLiteral("Main"), Host) {
  setGeometry(0, 0, 800, 480);
  fDispatch = std::make_unique<TobDispatch>(IniFileName, this->Host() ? this->Host()->Forms() : TFormRegistry::Program());
  if (this->Host())
    this->Host()->OnActiveFormChange = [this] {
      if (this->Host())
        this->Host()->OnActivePageChange(fDispatch.get());
    };
  fMenu = new TobFrmMenu(Background());
  fMenu->move(0, 0);
  fMenu->Btn0()->SetCaption(QStringLiteral("Users"));
  fMenu->Btn1()->SetCaption(QStringLiteral("Shows"));
  fMenu->Btn2()->SetCaption(QStringLiteral("System"));
  fMenu->dtConnectStatus()->hide();
  fMenu->dtTakeStatus()->hide();
  fStatus = new TStatus(Background());
  fStatus->setGeometry(0, 450, 800, 30);
}

TMain::~TMain() {
  if (Host())
    Host()->OnActiveFormChange = nullptr;
  fDispatch.reset();
}

void TMain::Init() {
  fDispatch->Init();
  const bool linked = CoreVars() && CoreVars()->Keyboard()->Initialized();
  fMenu->Btn0()->setEnabled(linked);
  fMenu->Btn1()->setEnabled(linked);
  fMenu->Btn0()->forceEnabled = linked;
  fMenu->Btn1()->forceEnabled = linked;
}

void TMain::OnInternalTimerUpdate(void *Sender, uint32_t Interval) {
  TobForm::OnInternalTimerUpdate(Sender, Interval);
  fStatus->OnTimerUpdate();
}

void TMain::OnExternalTimerUpdate(void *Sender, uint32_t Interval) {
  TobForm::OnExternalTimerUpdate(Sender, Interval);
  fMenu->UpdateClock();
}

void TMain::SetFillObject(const TFillObject &Fill) {
  TobForm::SetFillObject(Fill);
  TFillObject home = Fill;
  home.Bitmap = LoadBitmapResource(QStringLiteral("Home_Background"));
  if (!home.Bitmap.isNull())
    ApplyFill(Background(), home);
}
