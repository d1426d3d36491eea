// One router of the open show as the router list adds or modifies it: name, model, identifier, link
// type and network settings. It edits only its own controls; the list reads them back on OK.
#pragma once
#include <array>
#include <vector>

#include "links/ConnectionTypes.h"
#include "shell/Form.h"

class TGroupBox;
class TSimpleLabel;
class TobComboBox2;
class TobLabelEditor;
class TobRadioGroup;

// The identifiers 1 to 16 that no router in Used holds, in order, with Current (a router being edited,
// 0 for none) among them.
std::vector<int> FreeMatrixIds(const std::vector<int> &Used, int Current);

class TMatrixProperties : public TobForm {
  Q_OBJECT
public:
  static constexpr int MaxMatrixId = 16;

  explicit TMatrixProperties(TScreenHost *Host = nullptr);

  void UpdateControls();
  void BtnEditNameClick();
  void BtnEditLANClick();
  void cbMatrixSupportedItemIndexChange();

  // What the list reads back on OK.
  QString MatrixName() const;
  int MatrixModel() const;
  // The number of the chosen identifier row; 0 for none.
  int MatrixId() const;
  TConnectionType ConnectionType() const;
  QString MatrixAddress() const;
  int MatrixPort() const;
  int LocalPort() const;

  TobLabelEditor *LblName() const { return fLblName; }
  TobComboBox2 *CbMatrixSupported() const { return fCbMatrixSupported; }
  TobComboBox2 *CbMatrixId() const { return fCbMatrixId; }
  TobRadioGroup *RdoConnection() const { return fRdoConnection; }
  TobButton *BtnEditLAN() const { return fBtnEditLAN; }
  TSimpleLabel *LblMatrixIpValue() const { return fLine[0][2]; }
  TSimpleLabel *LblMatrixPortValue() const { return fLine[1][2]; }
  TSimpleLabel *LblLocalPortValue() const { return fLine[2][2]; }
  bool LocalPortShown() const;

protected:
  void FormShow() override;

private:
  int ChosenModelPort() const;

  TGroupBox *fGrpMatrix;
  TobLabelEditor *fLblName;
  TobComboBox2 *fCbMatrixSupported;
  TobComboBox2 *fCbMatrixId;
  TobRadioGroup *fRdoConnection;
  TobButton *fBtnEditLAN;
  TPanelFill *fPnlLAN;
  std::array<std::array<TSimpleLabel *, 3>, 3> fLine{};
};
