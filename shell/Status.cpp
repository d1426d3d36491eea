#include "shell/Status.h"

#include <cstdlib>

#include <QLinearGradient>
#include <QPainter>

TStatusBackgroundGradient StatusGradientOf(TStatusDisplayType Level) {
  switch (Level) {
  case sdtNormal:
    return {12607584, 16744319};
  case sdtWarning:
    return {37582, 3522805};
  case sdtError:
    return {3487168, 5592575};
  case sdtDisable:
    break;
  }
  return {9608350, 12766414};
}

uint32_t StatusFadeStep(uint32_t Current, uint32_t Target, uint32_t Old) {
  if (Current == Target)
    return Current;
  uint32_t result = 0;
  for (int shift : {0, 8, 16}) {
    const int current = int((Current >> shift) & 0xFF);
    const int target = int((Target >> shift) & 0xFF);
    const int old = int((Old >> shift) & 0xFF);
    int step = (target - old) / 10;
    // A fade that starts less than ten away from its target would never move with a step of 0.
    if (step == 0 && current != target)
      step = target > current ? 1 : -1;
    const int next = std::abs(target - current) > std::abs(step) ? current + step : target;
    result |= uint32_t(next) << shift;
  }
  return result;
}

TStatus::TStatus(QWidget *Parent, const QString &Name) : TobFrame(Name, Parent) {
  resize(Width, Height);
  fBuffer = QString(100, QLatin1Char(' '));
  fOldBackgroundGradient = StatusGradientOf(sdtDisable);
  fGradient = fOldBackgroundGradient;
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(18);
  Background()->setFont(f);
  QPalette pal = Background()->palette();
  pal.setColor(QPalette::WindowText, Qt::white);
  Background()->setPalette(pal);
  TBevel bevel;
  bevel.Outer = bvLowered;
  bevel.Inner = bvLowered;
  Background()->SetBevel(bevel);
  Repaint();
}

void TStatus::AddMessage(const QString &Text, TStatusDisplayType Level) {
  if (Level != fDisplayType) {
    fOldBackgroundGradient = fGradient;
    fDisplayType = Level;
  }
  AddMessage(Text);
}

void TStatus::AddMessage(const QString &Text) {
  fBuffer = Text;
  Background()->SetCaption(fBuffer);
}

void TStatus::Reset() { AddMessage(QString(), sdtNormal); }

void TStatus::SetFillObject(const TFillObject &) {
  fGradient = StatusGradientOf(fDisplayType);
  Repaint();
}

void TStatus::OnTimerUpdate() { UpdateBackgroundGradient(); }

void TStatus::UpdateBackgroundGradient() {
  const TStatusBackgroundGradient target = StatusGradientOf(fDisplayType);
  const TStatusBackgroundGradient before = fGradient;
  fGradient.startColor = StatusFadeStep(fGradient.startColor, target.startColor, fOldBackgroundGradient.startColor);
  fGradient.endColor = StatusFadeStep(fGradient.endColor, target.endColor, fOldBackgroundGradient.endColor);
  if (!(fGradient == before))
    Repaint();
}

void TStatus::Repaint() {
  QImage image(Width, Height, QImage::Format_RGB32);
  QPainter p(&image);
  QLinearGradient g(0, 0, 0, Height);
  g.setColorAt(0, ColorFromBGR(fGradient.startColor));
  g.setColorAt(1, ColorFromBGR(fGradient.endColor));
  p.fillRect(image.rect(), g);
  p.end();
  Background()->SetFillBitmap(image);
}
