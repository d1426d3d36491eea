/*
 * Carries a form from registration through showing to its close. Released keys end in CloseModal,
 * which asks FormCloseQuery and then quits the event loop that ShowModal keeps on its own stack.
 * setVisible wraps Qt's show and hide with FormShow, FormHide and the notices to the host. The
 * look setters keep a value and, except for shadow and bevel, hand it on through looks to what the
 * form owns.
 */
#include "shell/Form.h"

#include <QEventLoop>
#include <QPointer>

#include "core/CoreVars.h"
#include "links/KeyboardDriverHard.h"
#include "shell/Frame.h"
#include "shell/ScreenHost.h"
#include "shell/Theme.h"

TobForm::TobForm(const QString &Name, TScreenHost *Host)
    : QWidget(Host ? Host : TScreenHost::Instance()), fHost(Host ? Host : TScreenHost::Instance()) {
  setObjectName(Name);
  // An explicit hide keeps Qt from showing the form together with its parent.
  QWidget::setVisible(false);
  // Qt holds back the resize event of a hidden widget until it is shown, so resizeEvent does not
  // run before fBackground exists.
  setGeometry(0, 0, TScreenHost::ScreenWidth, TScreenHost::ScreenHeight);
  fBackground = new TPanelFill(this);
  fBackground->setObjectName(QStringLiteral("Background"));
  fBackground->SetBevel(TBevel{});
  fBackground->setGeometry(rect());
  setEnabled(false);
  if (fHost)
    fHost->Register(this);
}

TobForm::~TobForm() {
  // Deleting a form during its modal show lets ShowModal return; its QPointer is null by then, so
  // it answers Cancel without touching members.
  if (fModalLoop)
    fModalLoop->quit();
  if (fHost)
    fHost->Unregister(this);
}

void TobForm::SetCoreVars(TobCoreVars *Hub) {
  fCoreVars = Hub;
  looks::CoreVars(this, Hub);
}

void TobForm::SetOnOffLight(int Key, bool On) {
  if (fCoreVars && fCoreVars->Keyboard())
    fCoreVars->Keyboard()->SetKeyLight(TKeyboardKey(Key), On ? keylights::GreenBlink : keylights::Off, true);
}

void TobForm::SetEnableEnter(bool Value) {
  fEnableEnter = Value;
  SetOnOffLight(kkSettingsOk, Value);
}

void TobForm::SetEnableExit(bool Value) {
  fEnableExit = Value;
  SetOnOffLight(kkSettingsCancel, Value);
}

// The leading :: is needed: inside the class the plain name finds this one-argument method instead
// of the free function.
void TobForm::BindLoggedControls(const ILoggedControl::TAddToLogEvent &Sink) { ::BindLoggedControls(this, Sink); }

void TobForm::OnKeyboardEvent(void *Sender, const TKeyboardEvent &Event) {
  if (!fHost || fHost->ActiveForm() != this)
    return;
  looks::KeyboardEvent(this, Sender, Event);
  if (Event.EventType != evKey || !fCoreVars)
    return;
  const auto &key = static_cast<const TKeyboardEventKey &>(Event);
  if (key.KeyState != ksReleased)
    return;
  // A key counts only while its light is on, unless EnableExitAll turns every released key into
  // Exit.
  if (!EnableExitAll && !fCoreVars->Keyboard()->CheckKeyLightOn(key.KeyNumber))
    return;
  bool exit = false;
  bool enter = false;
  if (EnableExitAll) {
    exit = true;
  } else {
    exit = key.KeyNumber == kkSettingsCancel;
    enter = key.KeyNumber == kkSettingsOk;
    if (keyExtraValidator >= 0 && key.KeyNumber == keyExtraValidator) {
      enter = true;
      // Spent on its first use, even if Enter is disabled and nothing closes.
      keyExtraValidator = -1;
    }
  }
  try {
    if (exit && fEnableExit)
      CloseModal(mrCancel);
    else if (enter && fEnableEnter)
      CloseModal(mrOk);
  } catch (...) {
    // A close that fails leaves the form as it is; the key is spent.
  }
}

void TobForm::OnInternalTimerUpdate(void *, uint32_t) {
  // A form hidden a moment ago becomes usable again here; one in the middle of setVisible waits
  // for a later tick.
  if (!isEnabled() && !fShowing)
    setEnabled(true);
}

bool TobForm::FormKeyDown(int Key, Qt::KeyboardModifiers Modifiers) {
  if (Modifiers != Qt::NoModifier || (Key != Qt::Key_Return && Key != Qt::Key_Escape))
    return false;
  // Sent as a console key, so the active-form, light and enable checks apply here too.
  const TKeyboardEventKey event(Key == Qt::Key_Return ? kkSettingsOk : kkSettingsCancel, ksReleased);
  OnKeyboardEvent(this, event);
  return true;
}

void TobForm::FormActivate(void *) {
  if (fImageForm)
    fImageForm->Attach(this);
  else if (TTheme *theme = TTheme::Current())
    theme->ApplyToForm(this);
  // A 600 by 250 pop-up starts 300 left of and 125 above the screen's centre.
  if (IsPopup)
    move(TScreenHost::ScreenWidth / 2 - width() / 2, TScreenHost::ScreenHeight / 2 - height() / 2);
  else
    move(0, y());
  if (fCoreVars) {
    // SetEnableEnter and SetEnableExit light nothing before the hub is set, so activation sends
    // both states again.
    SetOnOffLight(kkSettingsOk, fEnableEnter);
    SetOnOffLight(kkSettingsCancel, fEnableExit);
  }
}

void TobForm::FormShow() { DisableProcessingTimer = false; }

void TobForm::FormHide() { setEnabled(false); }

void TobForm::setVisible(bool Visible) {
  // No change of state: the hooks and the host are left out, so FormShow and FormHide run once per
  // real change.
  if (Visible == !isHidden()) {
    QWidget::setVisible(Visible);
    return;
  }
  if (Visible) {
    // While this is set, ShowModal refuses a nested call made from FormShow.
    fShowing = true;
    FormShow();
    QWidget::setVisible(true);
    raise();
    fShowing = false;
    if (fHost)
      fHost->FormShown(this);
  } else {
    QWidget::setVisible(false);
    FormHide();
    if (fHost)
      fHost->FormHidden(this);
  }
}

int32_t TobForm::ShowModal() {
  if (!isHidden() || !isEnabled() || fModalLoop || fShowing || (fHost && fHost->Closing()))
    return mrCancel;
  fModalResult = mrNone;
  QEventLoop loop;
  fModalLoop = &loop;
  if (fHost)
    fHost->PushModal(this);
  QPointer<TobForm> self(this);
  setVisible(true);
  // FormShow may already have called CloseModal. Quitting a loop that is not yet running has no
  // effect, so entering it then would wait for a second close.
  if (self && fModalResult == mrNone)
    loop.exec();
  if (!self)
    return mrCancel;
  // Cleared before FormClose, so a CloseModal from there just replaces the result.
  fModalLoop = nullptr;
  // A loop ended by the program's end closes with Cancel.
  if (fModalResult == mrNone)
    fModalResult = mrCancel;
  FormClose();
  if (!self)
    return mrCancel;
  setVisible(false);
  if (fHost)
    fHost->PopModal(this);
  return fModalResult;
}

void TobForm::CloseModal(int32_t Result) {
  // Set before the query, because FormCloseQuery reads ModalResult and may change it. A refusal
  // puts mrNone back and the loop runs on.
  fModalResult = Result;
  if (!fModalLoop)
    return;
  bool canClose = true;
  FormCloseQuery(canClose);
  if (canClose)
    fModalLoop->quit();
  else
    fModalResult = mrNone;
}

void TobForm::SetImageList(TImageList *List) {
  fImageList = List;
  looks::ImageList(this, List);
}

void TobForm::SetShadow(const TFormShadow &Shadow) {
  fShadow.Color = Shadow.Color;
  fShadow.Depth = Shadow.Depth;
  fShadow.Style = Shadow.Style;
  // The stored shadow is disabled whatever the caller passes.
  fShadow.Enabled = false;
}

void TobForm::SetFont(const QFont &Font) {
  setFont(Font);
  looks::Font(this, Font);
}

void TobForm::SetParentFont(bool Value) {
  fParentFont = Value;
  // A default QFont has no attributes set, so Qt takes the font from the parent again.
  if (Value)
    setFont(QFont());
  looks::ParentFont(this, Value);
}

void TobForm::SetFont3D(const TFontFX &Style) {
  fFont3D = Style;
  fHasFont3D = true;
  looks::Font3D(this, Style);
}

void TobForm::SetFontFX(const TFontFX &Effect) {
  fFontFX = Effect;
  fHasFontFX = true;
  looks::FontFX(this, Effect);
}

void TobForm::SetBevel(const TBevel &Bevel) {
  // On other forms the call is dropped and Bevel() stays null.
  if (!IsPopup)
    return;
  fBevel = Bevel;
  fHasBevel = true;
  fBackground->SetBevel(Bevel);
}

void TobForm::SetFillObject(const TFillObject &Fill) {
  fFill = Fill;
  fHasFill = true;
  looks::FillObject(this, Fill);
}

void TobForm::SetImageForm(TImageForm *ImageForm) {
  fImageForm = ImageForm;
  looks::ImageForm(this, ImageForm);
}

void TobForm::SetButtonLook(const TShapeButton *Button) {
  fButtonLook = Button;
  looks::ButtonLook(this, Button);
}
