// The transparency sub-page of the element page: the selected element's transparency on coder 0.
#pragma once
#include "shell/prog/ProgPage.h"

class TProgAlpha : public TProgPage {
  Q_OBJECT
public:
  TProgAlpha(QWidget *Parent, IProgPageHost &Host);

  void UpdateCtrls() override;
  void UpdateCoders() override;
  void coderUserChange(QObject *Sender);

  TobTunerCoder2 *coderAlpha;
};
