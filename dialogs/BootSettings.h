// The "AutoLaunch" page of the system settings: the user the console logs on by itself at start and the
// show it then opens. Only users without a password are offered.
#pragma once
#include "shell/Frame.h"

class TobCheckBox;
class TobListBox;
class TobSetup;
class TPanelFill;

class TBootSettings : public TobFrame {
  Q_OBJECT
public:
  explicit TBootSettings(QWidget *Parent, const QString &Name = QStringLiteral("BootSettings"));

  // The dialog's copy of the settings: the flags and the two names are read and written there.
  void SetEdited(TobSetup *Edited) { fEdited = Edited; }
  // The check boxes from the copy.
  void Load();

  void SetDisplayed(bool Value) override;
  void UpdateDisplay();
  void UpdateUsers();
  void UpdateShows();
  void UpdateCtrls();
  void chkAutoLoginClick();
  void chkAutoLoadClick();
  void LstUsersItemIndexChange();
  void LstShowsItemIndexChange();

  TobCheckBox *chkAutoLogin() const { return fChkAutoLogin; }
  TobCheckBox *chkAutoLoad() const { return fChkAutoLoad; }
  TobListBox *LstUsers() const { return fLstUsers; }
  TobListBox *LstShows() const { return fLstShows; }
  TPanelFill *panAutoLoad() const { return fPanAutoLoad; }

private:
  TobSetup *fEdited = nullptr;
  TPanelFill *fPanAutoLog;
  TobCheckBox *fChkAutoLogin;
  TobListBox *fLstUsers;
  TPanelFill *fPanAutoLoad;
  TobCheckBox *fChkAutoLoad;
  TobListBox *fLstShows;
};
