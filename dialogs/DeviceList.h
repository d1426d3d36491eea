// The switchers of the current screen: a row each with its model, address, name and link state, and
// Add, Modify and Remove through the device properties dialog. The screen's family driver holds the
// list; the driver's links are closed while a device is edited or removed and reopened afterwards.
#pragma once
#include "shell/Form.h"

class TGroupBox;
class TobListBox;

class TDeviceList : public TobForm, public IConnectionChangeDialog {
  Q_OBJECT
public:
  explicit TDeviceList(TScreenHost *Host = nullptr);

  // --- IConnectionChangeDialog
  bool IsVisible() const override { return isVisible(); }
  void OnConnectionChange() override { UpdateDisplay(); }

  void UpdateDisplay();
  void BtnAddClick();
  void BtnSetupClick();
  void BtnRemoveClick();
  void LstDevicesItemIndexChange();
  // A row is selected; otherwise "Please select a device." and False.
  bool IsSelectionValid();

  TobButton *BtnAdd() const { return fBtnAdd; }
  TobButton *BtnSetup() const { return fBtnSetup; }
  TobButton *BtnRemove() const { return fBtnRemove; }
  TobListBox *LstDevices() const { return fLstDevices; }

protected:
  void FormShow() override;
  void FormHide() override;

private:
  // The properties of the device of Row, the links closed by the caller and reopened here.
  void EditDevice(int Row);

  TGroupBox *fGbDevices;
  TobButton *fBtnAdd;
  TobButton *fBtnSetup;
  TobButton *fBtnRemove;
  TobListBox *fLstDevices;
};
