// The preset page of the preset edition host: the picture of the edited preset, on which a touch
// selects an element, and the clone mode of the selected element.
#pragma once
#include "shell/prog/ProgPage.h"
#include "shell/ViewerScreen.h"

class TobScreenPresetViewer;

class TProgPreset : public TProgPage {
  Q_OBJECT
public:
  TProgPreset(QWidget *Parent, IProgPageHost &Host);

  void UpdateCtrls() override;
  void UpdateCoders() override;

  void pbCloneModePanelItemMouseUp(QObject *Sender);

  // The group box's caption by the edited stage.
  static QString PresetCaption(TVEKPresetType Type);

  TGroupBox *gbPreset;
  TPanelFill *gbViewer;
  TobPanelBox *pbCloneMode;
  TobScreenPresetViewer *fPresetViewer;

private:
  TViewerScreen fViewerScreen;
};
