// The transition sub-page of the element page: how the selected element enters and leaves the picture
// at a take (effect, direction, duration on coders 1 and 2), its smoothing, and the three user memories
// of these settings.
#pragma once
#include <memory>

#include "shell/prog/ProgPage.h"

class TProgTransition : public TProgPage {
  Q_OBJECT
public:
  TProgTransition(QWidget *Parent, IProgPageHost &Host);

  void SetImageList(TImageList *List) override;
  void UpdateCtrls() override;
  // Shows the duration coders the chosen effects use and lights their keys.
  void UpdateCoders() override;

  void chkSmoothClick(QObject *Sender);
  void pbEffectItemIndexUserChange(QObject *Sender);
  void pbDirectionItemIndexUserChange(QObject *Sender);
  void coderDurationUserChange(QObject *Sender);
  void BtnSaveUserEffectClick(QObject *Sender);

  TobCheckBox *chkSmooth;
  TobTunerCoder2 *coderDurationIn;
  TobTunerCoder2 *coderDurationOut;
  TobPanelBox *pbEffectIn;
  TobPanelBox *pbDirectionIn;
  TobPanelBox *pbEffectOut;
  TobPanelBox *pbDirectionOut;
  std::unique_ptr<TSaveToButtons> gbSaveUserEffect;

private:
  // The transition in (In) or out as the page's controls hold it, written to the selected element.
  void SendSide(bool In);
};
