// The border sub-page of the element page: the border type and shadow position of the selected window
// in panel boxes, its size, transparency and colour on the coders 0 to 3.
#pragma once
#include "shell/prog/ProgPage.h"

class TProgBorder : public TProgPage {
  Q_OBJECT
public:
  TProgBorder(QWidget *Parent, IProgPageHost &Host);

  void UpdateCtrls() override;
  // Shows the controls the chosen border type uses and lights their coder keys.
  void UpdateCoders() override;

  void pbBorderItemIndexUserChange(QObject *Sender);
  void coderUserChange(QObject *Sender);

  TobPanelBox *pbBorderType;
  TobPanelBox *pbBorderPosition;
  TobTunerCoder2 *coderSizeH;
  TobTunerCoder2 *coderSizeV;
  TobTunerCoder2 *coderAlpha;
  TobTunerCoder2 *coderColor;

private:
  void SendBorder();
};
