/*
 * Collects a name and a password through one shared TEditName, which each button method fills,
 * shows modally and reads back on OK. A cancelled entry leaves UserName and UserPassword as they
 * were, and DisplayUserProperties copies both to the labels. The name is checked by CheckUserName
 * while the entry closes, and again for duplicates when this pop-up closes with OK. Validator and
 * password mask belong to the shared entry, so they are reset after use.
 */
#include "shell/EditUser.h"

#include <QTimer>

#include "controls/LabelEditor.h"
#include "core/CoreVars.h"
#include "core/User.h"
#include "platform/PathNames.h"
#include "shell/EditName.h"
#include "shell/MsgBox.h"
#include "shell/ScreenHost.h"

TEditUser::TEditUser(TScreenHost *Host, TEditName *EditName)
    : TobForm(QStringLiteral("EditUser"), Host), fEditName(EditName) {
  // IsPopup makes FormActivate centre the form and lets SetBevel take effect.
  IsPopup = true;
  resize(600, 250);
  fGrp = new TGroupBox(Background());
  fGrp->setObjectName(QStringLiteral("Grp"));
  fGrp->SetCaption(QStringLiteral("New User"));
  fGrp->setGeometry(20, 20, 560, 210);
  fLblName = new TobLabelEditor(fGrp);
  fLblName->setObjectName(QStringLiteral("LblName"));
  fLblName->SetLabelCaption(QStringLiteral("Name"));
  fLblName->setGeometry(20, 40, 520, 66);
  fLblPassword = new TobLabelEditor(fGrp);
  fLblPassword->setObjectName(QStringLiteral("LblPassword"));
  fLblPassword->SetLabelCaption(QStringLiteral("Password"));
  fLblPassword->setGeometry(20, 120, 520, 66);
  fLblName->buttonZone->OnClickAddon = [this](QObject *) { BtnEditNameClick(); };
  fLblPassword->buttonZone->OnClickAddon = [this](QObject *) { BtnEditPasswordClick(); };
  SetEnableEnter(true);
  SetEnableExit(true);
}

void TEditUser::FormActivate(void *Sender) {
  TobForm::FormActivate(Sender);
  DisplayUserProperties();
}

void TEditUser::FormShow() {
  TobForm::FormShow();
  // The name entry opens as soon as the editor is up, from the editor's own modal level.
  QTimer::singleShot(0, this, [this] {
    // The form may have been closed again before the event loop reached this call.
    if (!isHidden())
      BtnEditNameClick();
  });
}

// Without a hub or a user list no name counts as taken.
bool TEditUser::NameTaken(const QString &Name) const {
  return CoreVars() && CoreVars()->Users() && CoreVars()->Users()->IndexOf(Name) >= 0;
}

// Serves as the entry's validator. The entry trims first, so a name made of spaces arrives empty
// and gets the first message.
bool TEditUser::CheckUserName(const QString &Text, QString &Message) const {
  if (Text.isEmpty()) {
    Message = QStringLiteral("Please input a name.");
    return false;
  }
  // The name becomes the user's folder, which Delete User removes again.
  if (!platform::CheckFolderName(Text).isEmpty()) {
    Message = QStringLiteral("Invalid user name.");
    return false;
  }
  if (NameTaken(Text)) {
    Message = QStringLiteral("A user with the same name already exists.");
    return false;
  }
  return true;
}

// A found entry is kept, so the host is searched only until the first success.
bool TEditUser::FindEditName() {
  if (!fEditName && Host())
    fEditName = Host()->FindFormAs<TEditName>(QStringLiteral("EditName"));
  return fEditName != nullptr;
}

void TEditUser::BtnEditNameClick() {
  if (!FindEditName())
    return;
  // Hiding leaves the entry disabled until a tick, and ShowModal answers Cancel for a disabled
  // form.
  fEditName->setEnabled(true);
  fEditName->SetTitle(QStringLiteral("Please input new user's name :"));
  fEditName->SetText(UserName);
  fEditName->SetIsPassword(false);
  fEditName->fValidator = [this](const QString &Text, QString &Message) { return CheckUserName(Text, Message); };
  if (fEditName->ShowModal() == mrOk)
    UserName = fEditName->GetText();
  // The lambda holds a pointer to this editor, so it must not stay behind in an entry the editor
  // does not own.
  fEditName->fValidator = nullptr;
  DisplayUserProperties();
}

// Asks until two entries agree. Typing "abcd" and then "abce" shows the error and returns to the
// first prompt, filled from UserPassword and not from the failed try. Cancel at either prompt ends
// the loop.
void TEditUser::BtnEditPasswordClick() {
  if (!FindEditName())
    return;
  for (;;) {
    fEditName->setEnabled(true);
    fEditName->SetTitle(QStringLiteral("Please input new user's password :"));
    fEditName->SetText(UserPassword);
    fEditName->SetIsPassword(true);
    fEditName->fValidator = nullptr;
    if (fEditName->ShowModal() != mrOk)
      break;
    const QString first = fEditName->GetText();
    // Hidden an instant ago: without this the second show would answer Cancel at once.
    fEditName->setEnabled(true);
    fEditName->SetTitle(QStringLiteral("Please input new user's password again :"));
    fEditName->SetText(QString());
    if (fEditName->ShowModal() != mrOk)
      break;
    if (fEditName->GetText() == first) {
      UserPassword = first;
      break;
    }
    ShowError(QStringLiteral("Passwords do not match."));
  }
  fEditName->SetIsPassword(false);
  DisplayUserProperties();
}

void TEditUser::DisplayUserProperties() {
  fLblName->SetEditCaption(UserName);
  fLblPassword->SetEditCaption(QString(UserPassword.size(), QLatin1Char('*')));
}

void TEditUser::ShowError(const QString &Text) {
  TobMsgBox box(Host(), CoreVars());
  box.ShowDialog(Text, amtError, {amcOk});
}

// UserName is public and can be set without CheckUserName, so a taken name is caught here too.
// Cancel passes unchecked.
void TEditUser::FormCloseQuery(bool &CanClose) {
  if (ModalResult() == mrOk && NameTaken(UserName)) {
    CanClose = false;
    ShowError(QStringLiteral("A user with the same name already exists."));
  }
}
