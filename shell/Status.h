// The status line across the bottom of the full screens: one line of text on a gradient whose colours
// tell the level of the message and fade from one level to the next on the owner's 25 ms tick.
#pragma once
#include <cstdint>

#include "links/UiServices.h"
#include "shell/Frame.h"

// The colours a fade started from ($00BBGGRR values).
struct TStatusBackgroundGradient {
  uint32_t startColor = 0;
  uint32_t endColor = 0;
  bool operator==(const TStatusBackgroundGradient &) const = default;
};

// The pair of a level.
TStatusBackgroundGradient StatusGradientOf(TStatusDisplayType Level);
// One fade step of one colour from Current towards Target, the fade having started at Old: a tenth of
// each byte's whole distance (at least 1 while the byte is not there), the target once within a step.
uint32_t StatusFadeStep(uint32_t Current, uint32_t Target, uint32_t Old);

class TStatus : public TobFrame, public IStatusLine {
  Q_OBJECT
public:
  static constexpr int Width = 800;
  static constexpr int Height = 30;

  explicit TStatus(QWidget *Parent, const QString &Name = QStringLiteral("Status"));

  void AddMessage(const QString &Text, TStatusDisplayType Level) override;
  void AddMessage(const QString &Text);
  void Reset();
  bool CheckEmpty() const { return fBuffer.isEmpty(); }
  // Ignores the fill: the gradient takes the present level's pair at once.
  void SetFillObject(const TFillObject &Fill) override;
  // One fade step.
  void OnTimerUpdate();

  const QString &Buffer() const { return fBuffer; }
  TStatusDisplayType DisplayType() const { return fDisplayType; }
  const TStatusBackgroundGradient &Gradient() const { return fGradient; }
  const TStatusBackgroundGradient &OldBackgroundGradient() const { return fOldBackgroundGradient; }

private:
  void UpdateBackgroundGradient();
  void Repaint();

  QString fBuffer;
  TStatusDisplayType fDisplayType = sdtDisable;
  TStatusBackgroundGradient fOldBackgroundGradient;
  TStatusBackgroundGradient fGradient;
};
