// The window sub-page of the element page: position and size of the selected window or logo on the
// coders 0 to 3, its flips, its extension over the switchers, and the three user memories of position
// and size.
#pragma once
#include <memory>

#include "shell/prog/ProgPage.h"

class TProgWindow : public TProgPage {
  Q_OBJECT
public:
  TProgWindow(QWidget *Parent, IProgPageHost &Host);

  void SetImageList(TImageList *List) override;
  void UpdateCtrls() override;
  void UpdateCoders() override;
  void UpdateWindowPosSizeExtrema(const TobElement *Element);

  void chkExtendFlyingClick(QObject *Sender);
  void chkFlipClick(QObject *Sender);
  void coderUserChange(QObject *Sender);
  void BtnSaveUserPosSizeClick(QObject *Sender);

  TobTunerCoder2 *coderWindowPosH;
  TobTunerCoder2 *coderWindowPosV;
  TobTunerCoder2 *coderWindowSizeH;
  TobTunerCoder2 *coderWindowSizeV;
  std::unique_ptr<TSaveToButtons> gbSaveUserPosSize;
  TobCheckBox *chkExtendFlying;
  TobCheckBox *chkFlipH;
  TobCheckBox *chkFlipV;
};
