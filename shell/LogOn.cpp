/*
 * Runs the log-on dialog. Closing it with mrOk goes through FormCloseQuery, which logs the
 * selected row on by LogOnSelected and refuses to close while that fails. The recovery button goes
 * the other way round: it logs on first, sets fLoggedOn and then closes, so the query lets it
 * pass. The current user is kept in the hub's user list, and the rows are filled from that list in
 * its order, so a row number serves as an index into it.
 */
#include "shell/LogOn.h"

#include "controls/ListBox.h"
#include "core/CoreVars.h"
#include "core/User.h"
#include "links/KeyboardDriverHard.h"
#include "shell/EditName.h"
#include "shell/EditUser.h"
#include "shell/MsgBox.h"
#include "shell/SaveFailure.h"
#include "shell/ScreenHost.h"

namespace {
const QString kEnterPassword = QStringLiteral("Please enter password :");
const QString kWrongPassword = QStringLiteral("Wrong password !");
} // namespace

TLogOn::TLogOn(TScreenHost *Host, TEditName *EditName, TEditUser *EditUser)
    : TobForm(QStringLiteral("LogOn"), Host), fEditName(EditName), fEditUser(EditUser) {
  IsPopup = true;
  resize(440, 445);
  fLstUsers = new TobListBox(Background());
  fLstUsers->setObjectName(QStringLiteral("LstUsers"));
  fLstUsers->SetItemHeight(60);
  fLstUsers->SetVisibleItemsCount(5);
  fLstUsers->setGeometry(30, 100, 380, 302);
  fLstUsers->OnItemIndexChange = [this](QObject *) { LstUsersItemIndexChange(); };
  fBtnNew = new TobButton(Background());
  fBtnNew->setObjectName(QStringLiteral("BtnNew"));
  fBtnNew->SetCaption(QStringLiteral("New User"));
  fBtnNew->setGeometry(130, 20, 180, 60);
  fBtnNew->OnClickAddon = [this](QObject *) { btnNewClick(); };
  fBtnRecovery = new TobButton(Background());
  fBtnRecovery->setObjectName(QStringLiteral("btnRecovery"));
  fBtnRecovery->SetCaption(QStringLiteral("Recovery Mode"));
  fBtnRecovery->setGeometry(130, 20, 180, 60);
  fBtnRecovery->OnClickAddon = [this](QObject *) { btnRecoveryClick(); };
  SetEnableEnter(false);
  SetEnableExit(true);
}

void TLogOn::FormActivate(void *Sender) {
  TobForm::FormActivate(Sender);
  RefreshUserList();
}

void TLogOn::FormShow() {
  TobForm::FormShow();
  // A flag left from the previous log-on would let FormCloseQuery close the dialog at once, with
  // no user picked and no password asked.
  fLoggedOn = false;
  SetEnableEnter(fLstUsers->ItemIndex() >= 0);
  const bool linked = CoreVars() && CoreVars()->Keyboard() && CoreVars()->Keyboard()->Initialized();
  // Both buttons lie on the same rectangle, so exactly one of them may be visible.
  fBtnNew->setVisible(linked);
  fBtnRecovery->setVisible(!linked);
}

void TLogOn::LstUsersItemIndexChange() { SetEnableEnter(fLstUsers->ItemIndex() >= 0); }

void TLogOn::RefreshUserList() {
  fLstUsers->Clear();
  if (TobUserList *users = CoreVars() ? CoreVars()->Users() : nullptr) {
    for (int i = 0; i < users->Count(); ++i)
      fLstUsers->Add(users->GetItem(i)->Name());
    fLstUsers->SetItemIndex(users->ItemIndex());
  }
  // Called directly because without a hub no row is selected above, yet Enter still has to follow
  // the emptied list.
  LstUsersItemIndexChange();
}

void TLogOn::Information(const QString &Text) {
  TobMsgBox box(Host(), CoreVars());
  box.ShowDialog(Text, amtInformation, {amcOk});
}

void TLogOn::DropRecoveryUser() {
  TobUserList *users = CoreVars()->Users();
  // The entry is looked up by pointer, as its index may have changed since it was added. Callers
  // have already made sure that there is a hub.
  const int index = fRecoveryUser ? users->IndexOf(fRecoveryUser) : -1;
  fRecoveryUser = nullptr;
  if (index >= 0)
    users->Delete(index);
}

void TLogOn::btnNewClick() {
  TobUserList *users = CoreVars() ? CoreVars()->Users() : nullptr;
  if (!fEditUser && Host())
    fEditUser = Host()->FindFormAs<TEditUser>(QStringLiteral("EditUser"));
  if (!users || !fEditUser)
    return;
  if (fEditUser->UserName.isEmpty())
    fEditUser->UserName = QStringLiteral("User");
  // The name is kept from the last time as a proposal, the password is not.
  fEditUser->UserPassword.clear();
  fEditUser->setEnabled(true);
  const int32_t result = fEditUser->ShowModal();
  const QString password = fEditUser->UserPassword;
  // Wiped from the editor as soon as it is copied, also when the dialog was cancelled.
  fEditUser->UserPassword.clear();
  if (result != mrOk)
    return;
  // The list is written now: the in-memory recovery account must not reach the file with it.
  const TobUser *current = users->GetCurrent();
  // The recovery account is about to be deleted; kept in current, it would be a dangling pointer
  // in the IndexOf call below.
  if (current == fRecoveryUser)
    current = nullptr;
  DropRecoveryUser();
  // The deletion may have moved the current user to another index, so it is found again by
  // pointer; -1 leaves nobody logged on.
  users->SetItemIndex(current ? users->IndexOf(current) : -1);
  // A null result means that the user was not added, and the file is then left unwritten.
  if (!users->Add(std::make_unique<TobUser>(fEditUser->UserName, password)))
    return;
  const QString path = users->DataFolder() + QLatin1String(VEKUsersFile);
  ReportSaved(users->SaveToFile(path), this, CoreVars(), path);
  RefreshUserList();
  // This marks the new row in the list box only. The current user does not change until the dialog
  // is confirmed.
  fLstUsers->SetItemIndex(fLstUsers->Count() - 1);
  LstUsersItemIndexChange();
}

bool TLogOn::AskPassword(const TobUser *User) {
  if (!fEditName && Host())
    fEditName = Host()->FindFormAs<TEditName>(QStringLiteral("EditName"));
  if (!fEditName)
    return false;
  // A form hidden less than a tick ago refuses a modal show: the entry may just have been used.
  fEditName->setEnabled(true);
  fEditName->SetTitle(kEnterPassword);
  fEditName->SetText(QString());
  fEditName->SetIsPassword(true);
  // Called while the entry is open. A wrong password empties the entry and sets the message; the
  // lambda holds User and this, so it is removed as soon as ShowModal returns.
  fEditName->fValidator = [this, User](const QString &Text, QString &Message) {
    if (User->CheckPassword(Text))
      return true;
    fEditName->OnKeyPress(TEditName::kCodeClear);
    Message = kWrongPassword;
    return false;
  };
  const bool ok = fEditName->ShowModal() == mrOk;
  fEditName->fValidator = nullptr;
  // The entry form outlives this call: the typed password and the masking must not be left for its
  // next use.
  fEditName->OnKeyPress(TEditName::kCodeClear);
  fEditName->SetIsPassword(false);
  return ok;
}

bool TLogOn::LogOnSelected(int Index) {
  TobUserList *users = CoreVars()->Users();
  // The pointer is taken before DropRecoveryUser, which can shift the list under Index.
  const TobUser *user = users->GetItem(Index);
  if (!user || (user->HasPassword() && !AskPassword(user)))
    return false;
  if (user != fRecoveryUser)
    DropRecoveryUser();
  // With the recovery account at 1 and the chosen user at 2, the drop moves that user to 1; Index
  // itself would now name the wrong entry or none.
  users->SetItemIndex(users->IndexOf(user));
  RefreshUserList();
  return true;
}

void TLogOn::btnRecoveryClick() {
  TobUserList *users = CoreVars() ? CoreVars()->Users() : nullptr;
  if (!users)
    return;
  const int admin = users->IndexOf(QString::fromLatin1(VEKAdministratorName));
  const TobUser *administrator = users->GetItem(admin);
  if (!administrator)
    return;
  if (!AskPassword(administrator))
    return;
  // An entry that already has this name is used again. fRecoveryUser is set only for one added
  // here, so DropRecoveryUser removes no other.
  int index = users->IndexOf(QString::fromLatin1(VEKRecoveryUserName));
  if (index < 0) {
    fRecoveryUser = users->Add(std::make_unique<TobUser>(QString::fromLatin1(VEKRecoveryUserName), QString()));
    index = users->IndexOf(fRecoveryUser);
  }
  if (index < 0 || !LogOnSelected(index))
    return;
  // Set before CloseModal, or the close query would go through the log-on a second time.
  fLoggedOn = true;
  CloseModal(mrOk);
}

void TLogOn::FormCloseQuery(bool &CanClose) {
  if (fLoggedOn)
    return;
  TobUserList *users = CoreVars() ? CoreVars()->Users() : nullptr;
  // Leaving without OK is allowed only if somebody is already logged on, so that cancelling cannot
  // leave the console without a user.
  if (ModalResult() != mrOk) {
    CanClose = users && users->GetCurrent();
    return;
  }
  // Refused by default; only a completed log-on below turns it round.
  CanClose = false;
  if (fLstUsers->ItemIndex() < 0) {
    Information(QStringLiteral("Please select a user."));
    return;
  }
  if (users && LogOnSelected(fLstUsers->ItemIndex())) {
    fLoggedOn = true;
    CanClose = true;
  }
}
