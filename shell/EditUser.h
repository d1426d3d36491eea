// The pop-up that asks a new user's name and password, each typed in the name entry.
#pragma once
#include "shell/Form.h"

class TEditName;
class TGroupBox;
class TobLabelEditor;

class TEditUser : public TobForm {
  Q_OBJECT
public:
  // A null name entry is looked up by its form name when first needed (it is made after the editor).
  TEditUser(TScreenHost *Host, TEditName *EditName);

  QString UserName;
  QString UserPassword;

  void BtnEditNameClick();
  void BtnEditPasswordClick();
  bool CheckUserName(const QString &Text, QString &Message) const;
  void DisplayUserProperties();
  void FormActivate(void *Sender) override;

  TobLabelEditor *LblName() const { return fLblName; }
  TobLabelEditor *LblPassword() const { return fLblPassword; }

protected:
  void FormShow() override;
  void FormCloseQuery(bool &CanClose) override;

private:
  bool FindEditName();
  bool NameTaken(const QString &Name) const;
  void ShowError(const QString &Text);

  TEditName *fEditName;
  TGroupBox *fGrp;
  TobLabelEditor *fLblName;
  TobLabelEditor *fLblPassword;
};
