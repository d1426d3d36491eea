// The pop-up in which the operator picks the user to work as, types that user's password, creates a
// user, or, with the keyboard link down, opens the recovery account with the administrator's password.
#pragma once
#include "shell/Form.h"

class TEditName;
class TEditUser;
class TobListBox;
class TobUser;

inline constexpr char VEKRecoveryUserName[] = "RecoveryMode";

class TLogOn : public TobForm {
  Q_OBJECT
public:
  // A null entry or editor is looked up by its form name when first needed (they are made after it).
  TLogOn(TScreenHost *Host, TEditName *EditName, TEditUser *EditUser);

  void FormActivate(void *Sender) override;
  void RefreshUserList();
  void LstUsersItemIndexChange();
  void btnNewClick();
  void btnRecoveryClick();

  TobListBox *LstUsers() const { return fLstUsers; }
  TobButton *BtnNew() const { return fBtnNew; }
  TobButton *BtnRecovery() const { return fBtnRecovery; }

protected:
  void FormShow() override;
  void FormCloseQuery(bool &CanClose) override;

private:
  // The password of User through the name entry; True once it was typed right.
  bool AskPassword(const TobUser *User);
  // Makes list row Index the current user once its password is given; False leaves the current user.
  bool LogOnSelected(int Index);
  // The recovery account added here lives only in memory: gone once another user logs on or is added.
  void DropRecoveryUser();
  void Information(const QString &Text);

  TEditName *fEditName;
  TEditUser *fEditUser;
  TobListBox *fLstUsers;
  TobButton *fBtnNew;
  TobButton *fBtnRecovery;
  const TobUser *fRecoveryUser = nullptr;
  bool fLoggedOn = false;
};
