// The layout page of the preset edition host: the screen's layout template, its mirroring and gaps,
// the picture of the layout, and the button that rebuilds the edited preset's windows from it.
#pragma once
#include "shell/prog/ProgPage.h"
#include "shell/ViewerScreen.h"

class TobScreenLayoutViewer;

class TProgLayout : public TProgPage {
  Q_OBJECT
public:
  TProgLayout(QWidget *Parent, IProgPageHost &Host);

  void UpdateCtrls() override;
  void UpdateCoders() override;

  void pbTemplatePanelItemMouseUp(QObject *Sender);
  void chkMirrorClick(QObject *Sender);
  void coderGapUserChange(QObject *Sender);
  void btnApplyClick(QObject *Sender);

  TGroupBox *gbLayout;
  TobPanelBox *pbTemplate;
  TPanelFill *gbViewer;
  TobCheckBox *chkMirrorH;
  TobCheckBox *chkMirrorV;
  TobTunerCoder2 *coderGapH;
  TobTunerCoder2 *coderGapV;
  TobButton *btnApply;
  TobScreenLayoutViewer *fLayoutViewer;

private:
  TViewerScreen fViewerScreen;
};
