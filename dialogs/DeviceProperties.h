// One switcher of the current screen: its name, link type (UDP or TCP) and network settings. Every
// change goes to the screen's family driver at once; Cancel undoes nothing.
#pragma once
#include <array>

#include "shell/Form.h"

class TGroupBox;
class TSimpleLabel;
class TobLabelEditor;
class TobRadioGroup;

// The name entry's check of a device or router name.
bool CheckDeviceName(const QString &Text, QString &Message);

class TDeviceProperties : public TobForm {
  Q_OBJECT
public:
  explicit TDeviceProperties(TScreenHost *Host = nullptr);

  // The edited device's index in the driver's list; set by the caller before showing.
  int deviceIndex() const { return fDeviceIndex; }
  void SetDeviceIndex(int Value) { fDeviceIndex = Value; }

  void UpdateDisplay();
  void BtnEditNameClick();
  void RdoConnectionChange();
  void BtnEditLANClick();

  TobLabelEditor *LblName() const { return fLblName; }
  TobRadioGroup *RdoConnection() const { return fRdoConnection; }
  TobButton *BtnEditLAN() const { return fBtnEditLAN; }
  TSimpleLabel *LblDeviceIPValue() const { return fLblDeviceIPValue; }
  TSimpleLabel *LblDevicePortValue() const { return fLblDevicePortValue; }
  TSimpleLabel *LblLocalPortValue() const { return fLblLocalPortValue; }
  // The "Local Port" line is shown.
  bool LocalPortShown() const;

protected:
  void FormShow() override;

private:
  TGroupBox *fGrpDevice;
  TobLabelEditor *fLblName;
  TobRadioGroup *fRdoConnection;
  TobButton *fBtnEditLAN;
  TPanelFill *fPnlLAN;
  TSimpleLabel *fLblDeviceIPValue;
  TSimpleLabel *fLblDevicePortValue;
  TSimpleLabel *fLblLocalPortValue;
  // The "Local Port" caption, its ":" and its value.
  std::array<TSimpleLabel *, 3> fLocalPortLine{};
  int fDeviceIndex = 0;
};

// The three read-only lines of a link (address, remote port, local port), each a caption, ":" and a
// value, made on Panel from Top; Line gets the three labels of each line.
void MakeLANLines(TPanelFill *Panel, const std::array<QString, 3> &Captions, const std::array<QString, 3> &Names,
                  std::array<std::array<TSimpleLabel *, 3>, 3> &Line);
