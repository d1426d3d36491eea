#include "shell/ShowRoot.h"

#include <QCoreApplication>
#include <QPointer>

#include "core/Bot.h"
#include "core/CoreVars.h"
#include "core/Server.h"
#include "core/User.h"
#include "links/KeyboardDriverHard.h"
#include "links/MultiDriver.h"
#include "model/ScreenList.h"
#include "platform/Clock.h"
#include "routers/MatrixMultiDriver.h"
#include "shell/Artwork.h"
#include "shell/FrmMenu.h"
#include "shell/MsgBox.h"
#include "shell/PresetMemoryFilter.h"
#include "shell/SaveFailure.h"
#include "shell/ScreenHost.h"
#include "shell/Status.h"
#include "shell/prog/ProgElement.h"
#include "shell/prog/ProgSource.h"

namespace {
const QColor kGray(0x80, 0x80, 0x80);
const QColor kLime(0x00, 0xFF, 0x00);
const QColor kSilver(0xC0, 0xC0, 0xC0);
const QColor kRed(0xFF, 0x00, 0x00);
const QColor kYellow(0xFF, 0xFF, 0x00);
} // namespace

// The planner's lights on the hub's console keyboard; nothing without one.
class TShowRoot::TKeyLightSink : public IKeyLightSink {
public:
  explicit TKeyLightSink(const TShowRoot &Root) : fRoot(Root) {}
  void SetKeyLight(int Key, const TKeyLight &Light, bool Force) override {
    if (TKeyboardDriverHard *k = Keyboard())
      k->SetKeyLight(TKeyboardKey(Key), Light, Force);
  }
  void SetSectionLight(TKeyboardSection Section, uint16_t Rythm) override {
    if (TKeyboardDriverHard *k = Keyboard())
      k->SetSectionLight(Section, Rythm, false);
  }
  bool CheckKeyLightOn(int Key) const override {
    TKeyboardDriverHard *k = Keyboard();
    return k && k->CheckKeyLightOn(Key);
  }

private:
  TKeyboardDriverHard *Keyboard() const {
    TobCoreVars *hub = fRoot.Hub();
    return hub ? hub->Keyboard() : nullptr;
  }
  const TShowRoot &fRoot;
};

TShowRoot::TShowRoot(TScreenHost *Host)
    : TobForm(QStringLiteral("ShowRoot"), Host), fLightSink(std::make_unique<TKeyLightSink>(*this)),
      fLights(*fLightSink), fPresetEdition(*this), fPresetMemoryAction(*this), fKeyMap(*this, fPresetEdition) {
  setWindowTitle(QStringLiteral("ShowRoot"));
  resize(800, 480);
  fMenu = new TobFrmMenu(Background());
  fMenu->setGeometry(0, 0, TobFrmMenu::Width, TobFrmMenu::Height);
  fMenu->Btn0()->SetCaption(QStringLiteral("Matrix Setup"));
  fMenu->Btn1()->SetCaption(QStringLiteral("Screen Setup"));
  fMenu->Btn2()->SetCaption(QStringLiteral("Exit Show"));
  fStatus = new TStatus(Background());
  fStatus->setGeometry(0, 450, TStatus::Width, TStatus::Height);
  fProgPresetEdition = new TProgPresetEdition(Background(), *this);
  fProgPresetEdition->setGeometry(0, fMenu->height(), 800, 480 - fMenu->height() - fStatus->height());
  fProgPresetEdition->SetDisplayed(true);
  fMenu->Btn0()->OnClickAddon = [this](QObject *Sender) { MenuBtn0Click(Sender); };
  fMenu->Btn1()->OnClickAddon = [this](QObject *Sender) { MenuBtn1Click(Sender); };
  fMenu->Btn2()->OnClickAddon = [this](QObject *Sender) { MenuBtn2Click(Sender); };
}

TShowRoot::~TShowRoot() {
  // The screens of a show that outlives the form report to it no more.
  if (TobScreenList *screens = Screens()) {
    if (screens->OnRefreshRequest)
      screens->OnRefreshRequest = nullptr;
    for (int i = 0; i < screens->Count(); ++i)
      if (TobScreen *s = screens->GetItem(i)) {
        s->OnRefreshRequest = nullptr;
        for (TVEKPresetType t : {aptPrevious, aptCurrent, aptNext})
          if (TobPreset *p = s->GetPreset(t))
            p->OnSelectedElementTypeChange = nullptr;
      }
  }
}

// --- Hub and show

TobCoreVars *TShowRoot::Hub() const { return CoreVars() ? CoreVars() : GetCoreVars(); }

TobShow *TShowRoot::Show() const {
  TobCoreVars *hub = Hub();
  return hub ? hub->GetCurrentShow() : nullptr;
}

TobScreenList *TShowRoot::Screens() const {
  TobShow *show = Show();
  return show ? show->Screens() : nullptr;
}

TobScreen *TShowRoot::CurrentScreen() const {
  TobScreenList *screens = Screens();
  return screens ? screens->GetCurrent() : nullptr;
}

bool TShowRoot::BotRunning() const {
  TobCoreVars *hub = Hub();
  return hub && hub->Bot() && hub->Bot()->Mode() == bmDemo && hub->Bot()->Activated();
}

TobScreen *TShowRoot::ScreenAt(int32_t Index) const {
  TobScreenList *screens = Screens();
  return screens && Index >= 0 && Index < screens->Count() ? screens->GetItem(Index) : nullptr;
}

TobServer *TShowRoot::Server() const {
  TobCoreVars *hub = Hub();
  return hub ? hub->Server() : nullptr;
}

IStatusLine &TShowRoot::Status() { return *fStatus; }

void TShowRoot::SetServerVar(int32_t Variable, int32_t Value, const TIndexList &Indexes) {
  if (TobServer *server = Server())
    server->SetVar(Variable, Indexes, false, Value);
}

void TShowRoot::EchoServerVar(int32_t Variable, const TIndexList &Indexes) {
  if (TobServer *server = Server())
    server->GetVar(Variable, Indexes, true);
}

TPresetMemoryFilter *TShowRoot::MemoryFilter() {
  return Host() ? qobject_cast<TPresetMemoryFilter *>(Host()->FindForm(QStringLiteral("PresetMemoryFilter"))) : nullptr;
}

TobForm *TShowRoot::ProgramDialog(const char *Name) const {
  return Host() ? Host()->FindDialog(QString::fromLatin1(Name)) : nullptr;
}

void TShowRoot::SelectElement(TVEKElementType Type, int32_t Index) { fPresetEdition.SelectElement(Type, Index); }

int32_t TShowRoot::LeverPosition() const {
  TobCoreVars *hub = Hub();
  return hub && hub->Keyboard() ? hub->Keyboard()->GetTBarPosition(0) : 0;
}

bool TShowRoot::CheckTakeRunning() const {
  TobScreenList *screens = Screens();
  return fInShow && screens && screens->CheckTakeRunning();
}

bool TShowRoot::CheckTakeByTBar() const {
  TobScreenList *screens = Screens();
  return fInShow && screens && screens->CheckTakeByTBar();
}

bool TShowRoot::GetPresetToggle() const {
  TobScreenList *screens = Screens();
  return screens && screens->presetToggle();
}

// --- Life cycle

void TShowRoot::SetFillObject(const TFillObject &Fill) {
  TobForm::SetFillObject(Fill);
  TFillObject home = Fill;
  home.Bitmap = LoadBitmapResource(QStringLiteral("Home_Background"));
  if (!home.Bitmap.isNull())
    ApplyFill(Background(), home);
}

void TShowRoot::FormShow() {
  TobForm::FormShow();
  if (TobShow *show = Show()) {
    fTimeToRefresh = 0;
    SetPresetEditionMode(pemNext);
    SetPresetMemoryEditionMode(pmemLoad);
    SetPresetMemoryLoadingMode(pmlmFull);
    SetJoystickEditionMode(jemNone);
    SetPageSelectionMode(psmNone);
    fProgPresetEdition->SetMode(ppemPreset);
    // 64 memories in pages of 8.
    fPresetMemoryPageManager.maxPageItem = 8;
    fPresetMemoryPageManager.maxPage = std::min(8, (VEKPresetMemoryCount + 7) / 8);
    fPresetMemoryPageManager.currentPageIndex = 0;
    fKeyConfirmRequest = -1;
    if (show->Matrices())
      show->Matrices()->SetActivated(true);
    if (TobScreenList *screens = show->Screens()) {
      screens->OnRefreshRequest = [this](TobScreenList *Sender) { OnRefreshRequest(Sender); };
      screens->SetPresetToggle(false);
      for (int i = 0; i < ScreenCount; ++i) {
        TobScreen *s = screens->GetItem(i);
        if (!s)
          continue;
        s->SetInitialized(false);
        s->SetStageSelected(false);
        s->Presets()->Reset(s->sType());
        for (TVEKPresetType t : {aptPrevious, aptCurrent, aptNext})
          if (TobPreset *p = s->GetPreset(t))
            p->OnSelectedElementTypeChange = [this](TobPreset *Sender) { OnSelectionChange(Sender); };
        s->OnRefreshRequest = [this](TobScreen *Sender) { OnRefreshRequest(Sender); };
        if (IMultiDriver *driver = s->GetIMultiDriver())
          driver->SetActivated(true);
      }
    }
    fLights.ScreenKeysSetUsable(true);
  }
  SetInShow(true);
  int first = 0;
  if (TobScreenList *screens = Screens())
    for (int i = ScreenCount - 1; i >= 0; --i)
      if (TobScreen *s = screens->GetItem(i); s && s->GetNbDevices() > 0)
        first = i;
  SelectScreen(first, true);
}

void TShowRoot::FormHide() {
  if (TobCoreVars *hub = Hub(); hub && hub->Keyboard())
    hub->Keyboard()->SetAllLights(keylights::Off, 0x0000, false);
  TobForm::FormHide();
  SetInShow(false);
  if (TobCoreVars *hub = Hub(); hub && hub->Server())
    hub->Server()->ResetAllVar();
}

void TShowRoot::SetInShow(bool Value) {
  if (Value) {
    fJoystickEditionMode = jemNone;
    fJoystick.Reset();
    fTBar.Reset(LeverPosition());
  } else if (fTBar.MainState() != atbmsIdle) {
    // A travel under way ends as if the lever had gone back, also when the position is refused.
    MessageTBarEvent(fTBar.GetCancelPosition());
    if (TobScreenList *screens = Screens())
      screens->OnTBarUpdate(atbmsNeutralEndArea, 0);
    fTBar.Reset(LeverPosition());
  }
  fInShow = Value;
  SetServerVar(asvREADY_QLV, fInShow && !(Hub() && Hub()->Bot() && Hub()->Bot()->Activated()) ? 1 : 0);
}

// --- Property writers

void TShowRoot::SetPresetEditionMode(TPresetEditionMode Mode) {
  if (Mode == fPresetEditionMode)
    return;
  fPresetEditionMode = Mode;
  if (TobScreenList *screens = Screens())
    screens->SetSelectedPresetType(Mode == pemCurrent ? aptCurrent : aptNext);
  UpdateDisplay();
}

void TShowRoot::SetPresetMemoryEditionMode(TPresetMemoryEditionMode Mode) {
  fPresetMemoryEditionMode = Mode;
  UpdateDisplay();
}

void TShowRoot::SetPresetMemoryLoadingMode(TPresetMemoryLoadingMode Mode) {
  fPresetMemoryLoadingMode = Mode;
  SetServerVar(asvPRESET_LOADING_MODE, int32_t(Mode));
}

void TShowRoot::SetJoystickEditionMode(TJoystickEditionMode Mode) {
  if (Mode == fJoystickEditionMode)
    return;
  fJoystickEditionMode = Mode;
  UpdateDisplay();
}

void TShowRoot::SetPageSelectionMode(TPageSelectionMode Mode) {
  fPageSelectionMode = Mode;
  UpdateDisplay();
}

// --- Refresh

TShowRootLightState TShowRoot::LightState() const {
  TShowRootLightState s;
  s.Screens = Screens();
  s.PresetEditionMode = fPresetEditionMode;
  s.PresetMemoryEditionMode = fPresetMemoryEditionMode;
  s.JoystickEditionMode = fJoystickEditionMode;
  s.PageSelectionMode = fPageSelectionMode;
  s.PresetMemoryPageManager = fPresetMemoryPageManager;
  s.BotRunning = BotRunning();
  return s;
}

void TShowRoot::UpdateDisplay() {
  if (!Show() || !fInShow || Busy())
    return;
  const TShowRootLightState s = LightState();
  fStatus->Reset();
  fProgPresetEdition->UpdateDisplay();
  fLights.UpdateSettingsDisplay(s);
  fLights.UpdatePresetDisplay(s);
  fLights.UpdateScreenDisplay(s);
  UpdateScreenStatusDisplay();
  fLights.UpdateSourceMainDisplay(s);
  fLights.UpdateSourcePreviewDisplay(s);
  fLights.UpdatePresetEditionDisplay(s);
  fLights.UpdateTransitionDisplay(s);
  UpdateStatusDisplay();
}

void TShowRoot::UpdateScreenStatusDisplay() {
  TobScreenList *screens = Screens();
  if (!screens)
    return;
  for (int i = 0; i < ScreenCount; ++i) {
    TobScreen *s = screens->GetItem(i);
    if (!s)
      continue;
    if (s->GetNbDevices() <= 0) {
      fMenu->dtConnectStatus()->SetDotColor(i, kGray);
      fMenu->dtTakeStatus()->SetDotColor(i, kGray);
      continue;
    }
    fMenu->dtConnectStatus()->SetDotColor(i, s->Initialized() ? kLime : kSilver);
    const bool differ =
        s->StageSelected() && TobScreen::CheckPresetsDifferent(s->GetCurrentPreset(), s->GetNextPreset());
    fMenu->dtTakeStatus()->SetDotColor(i, differ ? kRed : kSilver);
  }
}

void TShowRoot::UpdateStatusDisplay() {
  TobShow *show = Show();
  if (!show)
    return;
  if (BotRunning()) {
    QString text = QStringLiteral("Press \"Cancel\" to exit show");
    if (Hub()->Bot()->Paused())
      text += QStringLiteral(" (pause)");
    fStatus->AddMessage(text);
    return;
  }
  if (!fStatus->CheckEmpty())
    return;
  if (TobScreen *screen = CurrentScreen())
    fStatus->AddMessage(QStringLiteral("%1 - %2").arg(show->Name(), screen->Name()), sdtNormal);
  else
    fStatus->AddMessage(show->Name(), sdtNormal);
}

void TShowRoot::OnRefreshRequest(void *) {
  fTimeToRefresh = platform::TickCount() + RefreshDelay;
  if (fInShow && fProgPresetEdition->Displayed())
    fProgPresetEdition->UpdateDisplay();
}

void TShowRoot::OnSelectionChange(TobPreset *Sender) {
  TobScreen *screen = CurrentScreen();
  if (screen && fPresetEditionMode == pemNext && Sender && Sender == screen->GetNextPreset())
    fJoystickEditionMode = jemNone;
}

void TShowRoot::DisplayProgPreset(TProgPresetEditionMode Mode) { fProgPresetEdition->SetMode(Mode); }

void TShowRoot::DisplayProgElement(int32_t Mode) {
  DisplayProgPreset(ppemElement);
  fProgPresetEdition->ProgElement()->SetMode(TProgElementMode(Mode));
}

void TShowRoot::DisplayProgSource(bool Keying) {
  if (!Keying) {
    DisplayProgPreset(ppemSource);
    return;
  }
  auto *target = dynamic_cast<ILiveImageSettingsTarget *>(ProgramDialog("LiveImageSettings"));
  if (!target)
    return;
  target->SetRequest(lisrKeying);
  QPointer<TShowRoot> self(this);
  fProgPresetEdition->ProgSource()->BtnImageSettingsClick(nullptr);
  // A page that did not open the dialog leaves no request for its next opening.
  if (self)
    target->SetRequest(lisrNone);
}

// --- Switchers

void TShowRoot::InitScreen(int32_t Index) {
  TobScreenList *screens = Screens();
  TobScreen *screen = screens && Index >= 0 && Index < ScreenCount ? screens->GetItem(Index) : nullptr;
  if (!screen)
    return;
  TobDotStatus *dot = fMenu->dtConnectStatus();
  switch (screen->CheckDevicesState()) {
  case asdsNone:
    dot->SetDotColor(Index, kGray);
    return;
  case asdsNotConnected:
    dot->SetDotColor(Index, kSilver);
    return;
  case asdsIncompatibility:
    dot->SetDotColor(Index, kRed);
    return;
  case asdsValid:
    break;
  }
  {
    TBusyGuard busy(this);
    dot->SetDotColor(Index, kYellow);
    if (IMultiDriver *driver = screen->GetIMultiDriver()) {
      const QString mismatch = driver->CheckDevicesVersion(false, QStringLiteral("The Cantorel"));
      if (!mismatch.isEmpty()) {
        TobMsgBox box(Host(), Hub());
        box.ShowDialog(mismatch, amtWarning, {amcOk});
      }
    }
    TobMsgBox splash(Host(), Hub());
    splash.ShowSplash(QStringLiteral("%1 : device(s) initialization\r\nOne moment please...").arg(screen->Name()),
                      amtInformation, {});
    screen->InitDevices();
    splash.CloseSplash();
  }
  // Out of the busy section, which the refresh would skip.
  UpdateDisplay();
  if (TobScreenList *after = Screens(); after && after->CheckAllInitialized())
    fStatus->AddMessage(QStringLiteral("All devices connected and initialized"), sdtNormal);
}

// --- Ticks

void TShowRoot::OnInternalTimerUpdate(void *Sender, uint32_t Interval) {
  fStatus->OnTimerUpdate();
  TobScreenList *screens = Screens();
  if (!Hub() || !screens || !fInShow || Busy())
    return;
  if (BotRunning())
    Hub()->Bot()->OnTimerUpdate();
  else
    TobForm::OnInternalTimerUpdate(Sender, Interval);
  if (fTimeToRefresh != 0 && fTimeToRefresh < platform::TickCount()) {
    fTimeToRefresh = 0;
    UpdateDisplay();
  }
  for (int i = 0; i < ScreenCount; ++i)
    if (TobScreen *s = screens->GetItem(i); s && !s->Initialized())
      InitScreen(i);
  // A modal box of the start may have closed the show meanwhile.
  if (TobScreenList *still = Screens())
    still->OnTimerUpdate();
}

void TShowRoot::OnExternalTimerUpdate(void *Sender, uint32_t Interval) {
  if (!Hub() || !Show() || !fInShow || Busy())
    return;
  fMenu->UpdateClock();
  TobForm::OnExternalTimerUpdate(Sender, Interval);
  if (!Host() || Host()->ActiveForm() != this || CheckTakeRunning())
    return;
  fLights.UpdateTimedKeys(LightState());
  if (fJoystickEditionMode != jemNone)
    JoystickStep();
}

// --- Menu buttons

int32_t TShowRoot::ShowFormModal(const char *Name) {
  TobForm *form = Host() ? Host()->FindForm(QString::fromLatin1(Name)) : nullptr;
  return form ? form->ShowModal() : int32_t(mrCancel);
}

int32_t TShowRoot::Ask(const QString &Text, TobMsgType Type) {
  TobMsgBox box(Host(), Hub());
  return box.ShowDialog(Text, Type, {amcYes, amcNo});
}

void TShowRoot::MenuBtn0Click(void *) {
  QPointer<TShowRoot> self(this);
  // Leaving the show state during a take would halt the take engines.
  if (!Busy() && !CheckTakeRunning()) {
    SetInShow(false);
    ShowFormModal("MatrixList");
    if (!self)
      return;
    if (TobShow *show = Show())
      ReportSaved(show->SaveMatrices(), this, Hub(), show->FullPath() + QStringLiteral("/") + QLatin1String(VEKMatricesFile));
    SetInShow(true);
    UpdateDisplay();
  }
  fMenu->Btn0()->SetPressed(false);
}

void TShowRoot::MenuBtn1Click(void *) {
  QPointer<TShowRoot> self(this);
  TobScreenList *screens = Screens();
  if (!Busy() && !CheckTakeRunning()) {
    if (screens && !screens->GetCurrent())
      screens->SetItemIndex(0);
    SetInShow(false);
    TobScreen *screen = CurrentScreen();
    bool go = true;
    if (screen && screen->Initialized())
      go = Ask(QStringLiteral("Going into Screen Setup might change\r\nMain/Preview Outputs/Presets.") +
                   QStringLiteral("\r\n") + QStringLiteral("Are you sure ?"),
               amtWarning) == mrYes;
    if (!self)
      return;
    if (go) {
      ShowFormModal("ScreenProperties");
      if (!self)
        return;
      if (TobScreen *after = CurrentScreen()) {
        after->SetStageSelected(true);
        after->UpdatePresetOnDevices(aptNext);
      }
    }
    SetInShow(true);
    UpdateDisplay();
  }
  fMenu->Btn1()->SetPressed(false);
}

void TShowRoot::MenuBtn2Click(void *Sender) {
  QPointer<TShowRoot> self(this);
  TobCoreVars *hub = Hub();
  const bool fromBot = hub && Sender == hub->Bot();
  // The operator leaves no take halfway; the robot's stop ends the show whatever runs.
  if (!Busy() && (fromBot || !CheckTakeRunning())) {
    SetInShow(false);
    const bool yes = fromBot || Ask(QStringLiteral("Are you sure ?"), amtQuestion) == mrYes;
    if (!self)
      return;
    if (!yes) {
      SetInShow(true);
      UpdateDisplay();
    } else {
      if (TobUser *user = hub ? hub->GetCurrentUser() : nullptr; user && user->Shows())
        user->Shows()->CloseShow();
      if (Modal())
        CloseModal(mrOk);
      else
        setVisible(false);
    }
  }
  fMenu->Btn2()->SetPressed(false);
}

void TShowRoot::SelectPresetMemory(int32_t Index, bool LongPress, bool FromExternal) {
  fPresetMemoryAction.SelectPresetMemory(Index, LongPress, FromExternal);
}
