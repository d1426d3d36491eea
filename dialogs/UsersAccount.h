// The "Users Account" page of the system settings: deletes a user with all of its shows, or a user's
// password, at once and saved at once (cancelling the dialog undoes neither). The account named
// "Administrator" is neither deleted nor stripped of its password, nor is the user logged on.
#pragma once
#include "shell/Frame.h"

class TobButton;
class TobListBox;
class TScreenHost;

class TUsersAccount : public TobFrame {
  Q_OBJECT
public:
  explicit TUsersAccount(QWidget *Parent, const QString &Name = QStringLiteral("SystemUsersAccount"));

  void SetDisplayed(bool Value) override;
  void UpdateList();
  void BtnDeleteClick();
  void BtnDeletePasswordClick();

  TobListBox *LstUsers() const { return fLstUsers; }
  TobButton *BtnDelete() const { return fBtnDelete; }
  TobButton *BtnDeletePassword() const { return fBtnDeletePassword; }

private:
  // The selected user's index after the refusals every action shares; -1 when refused.
  int SelectedForChange();
  int32_t Ask(const QString &Text, TobMsgType Type, TobMsgCtrls Buttons);
  // The user's folder, its shows and its show list, never more than what lies inside the data folder.
  void DeleteUserFiles(const QString &Folder);
  QString UsersPath() const;
  // Saves the user list; a failure is told. False then.
  bool SaveUsers();
  // Automatic log-on and show loading off, stored and saved, when they named the deleted user.
  void ForgetAutoLogin(const QString &UserName);

  TobListBox *fLstUsers;
  TobButton *fBtnDelete;
  TobButton *fBtnDeletePassword;
};
