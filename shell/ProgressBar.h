// A progress bar of the splash screen and the waiting box: a gradient fill up to the position and the
// percentage in bold with a shadow.
#pragma once
#include <QWidget>

#include "links/UiServices.h"

class TGradientProgressBar : public QWidget, public IProgressBar {
  Q_OBJECT
public:
  explicit TGradientProgressBar(QWidget *Parent = nullptr);

  int32_t GetMax() const override { return fMax; }
  void SetMax(int32_t Value) override;
  int32_t GetPosition() const override { return fPosition; }
  void SetPosition(int32_t Value) override;
  // The shown share, 0 .. 100.
  int Percent() const;

protected:
  void paintEvent(QPaintEvent *) override;

private:
  int32_t fMax = 100;
  int32_t fPosition = 0;
};
