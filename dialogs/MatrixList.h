// The routers of the open show: a row each with its model, address, name and link state; Add, Modify
// and Remove through the router properties dialog. It also turns every router's connection change into
// the remote-control variable READY_MATRIX, shown or not.
#pragma once
#include "shell/Form.h"

class TGroupBox;
class TobListBox;
class TobShow;

class TMatrixList : public TobForm, public IMatrixListDialog {
  Q_OBJECT
public:
  static constexpr int MaxMatrices = 16;

  explicit TMatrixList(TScreenHost *Host = nullptr);

  // --- IMatrixListDialog
  void OnMatrixMultiDriverConnectionChange(void *Sender) override;

  void UpdateDisplay();
  void BtnAddMatrixClick();
  void BtnSetupMatrixClick();
  void BtnRemoveMatrixClick();
  void LstMatricesItemIndexChange();
  // The show's router selection lies within its list; otherwise "Please select a Matrix." and False.
  bool IsSelectionValid();

  TobButton *BtnAddMatrix() const { return fBtnAddMatrix; }
  TobButton *BtnSetupMatrix() const { return fBtnSetupMatrix; }
  TobButton *BtnRemoveMatrix() const { return fBtnRemoveMatrix; }
  TobListBox *LstMatrices() const { return fLstMatrices; }

protected:
  void FormShow() override;

private:
  // Sources and inputs of every screen that named the router by OldId name it by NewId; each screen
  // changed is saved.
  void FollowMatrixId(TobShow &Show, int OldId, int NewId);

  TGroupBox *fGbMatrices;
  TobButton *fBtnAddMatrix;
  TobButton *fBtnSetupMatrix;
  TobButton *fBtnRemoveMatrix;
  TobListBox *fLstMatrices;
};
