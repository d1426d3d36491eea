// The show menu of the logged-on user: create a show, or open the show selection to use or modify a
// show, import one from the USB key or export one to it. It stays open under the selection and under
// the show screen.
#pragma once
#include "shell/Form.h"
#include "shell/ShowSelect.h"

class TShowMainMenu : public TobForm {
  Q_OBJECT
public:
  explicit TShowMainMenu(TScreenHost *Host = nullptr);

  void BtnNewClick();
  void BtnOpenClick();
  void BtnImportClick();
  void BtnExportClick();
  bool CheckShowName(const QString &Text, QString &Message) const;

  TobButton *BtnNew() const { return fBtnNew; }
  TobButton *BtnOpen() const { return fBtnOpen; }
  TobButton *BtnImport() const { return fBtnImport; }
  TobButton *BtnExport() const { return fBtnExport; }

protected:
  // Enter creates a show instead of closing the menu.
  void FormCloseQuery(bool &CanClose) override;

private:
  // The selection of that type, modally; the USB types only with the key present.
  void ShowSelection(TFormType Type);

  TobButton *fBtnNew;
  TobButton *fBtnOpen;
  TobButton *fBtnImport;
  TobButton *fBtnExport;
};
