// The routers of the open show: a row each with its model, address, name and link state; Add, Modify
// and Remove through the router properties dialog. It also turns every router's connection change into
// the remote-control variable READY_MATRIX, shown or not.
#pragma once
#include "dialogs/DeviceList.h"
#include "shell/Form.h"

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

  TobButton *BtnAddMatrix() const { return fControls.Add; }
  TobButton *BtnSetupMatrix() const { return fControls.Modify; }
  TobButton *BtnRemoveMatrix() const { return fControls.Remove; }
  TobListBox *LstMatrices() const { return fControls.List; }

protected:
  void FormShow() override;

private:
  TListDialogControls fControls{};
  // Sources and inputs of every screen that named the router by OldId name it by NewId; each screen
  // changed is saved.
  void FollowMatrixId(TobShow &Show, int OldId, int NewId);

};
