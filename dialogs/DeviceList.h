// The switchers of the current screen: a row each with its model, address, name and link state, and
// Add, Modify and Remove through the device properties dialog. The screen's family driver holds the
// list; the driver's links are closed while a device is edited or removed and reopened afterwards.
#pragma once
#include <array>

#include "shell/Form.h"

class TGroupBox;
class TobListBox;

// The controls of a list dialog: a group box holding Add, Modify and Remove and a list of 60-pixel rows,
// named by Names (group, the three buttons, the list) and hooked to the three handlers.
struct TListDialogControls {
  TGroupBox *Group;
  TobButton *Add, *Modify, *Remove;
  TobListBox *List;
};
TListDialogControls MakeListDialogControls(TobForm &Form, const QString &Caption,
                                           const std::array<const char *, 5> &Names,
                                           const std::array<std::function<void()>, 3> &Handlers);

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

  TobButton *BtnAdd() const { return fControls.Add; }
  TobButton *BtnSetup() const { return fControls.Modify; }
  TobButton *BtnRemove() const { return fControls.Remove; }
  TobListBox *LstDevices() const { return fControls.List; }

protected:
  void FormShow() override;
  void FormHide() override;

private:
  TListDialogControls fControls{};
  // The properties of the device of Row, the links closed by the caller and reopened here.
  void EditDevice(int Row);

};
