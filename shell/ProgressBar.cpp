/*
 * Keeps the position within 0 and the maximum, and paints fill and percentage from these two
 * values; each setter asks for a repaint.
 */
#include "shell/ProgressBar.h"

#include <algorithm>

#include <QLinearGradient>
#include <QPainter>

#include "controls/widgets/Graphics.h"

TGradientProgressBar::TGradientProgressBar(QWidget *Parent) : QWidget(Parent) {
  QFont f(QStringLiteral("Arial"));
  f.setBold(true);
  f.setPixelSize(16);
  setFont(f);
}

// Set the maximum before the position: 150 set under a maximum of 100 is cut to 100 and stays
// there when the maximum grows later.
void TGradientProgressBar::SetMax(int32_t Value) {
  fMax = std::max<int32_t>(Value, 0);
  fPosition = std::min(fPosition, fMax);
  update();
}

void TGradientProgressBar::SetPosition(int32_t Value) {
  fPosition = std::clamp<int32_t>(Value, 0, fMax);
  update();
}

// Rounds down, so 2 of 3 gives 66. The 64-bit product cannot overflow, and a maximum of 0 gives 0
// instead of a division by zero.
int TGradientProgressBar::Percent() const { return fMax > 0 ? int(int64_t(fPosition) * 100 / fMax) : 0; }

void TGradientProgressBar::paintEvent(QPaintEvent *) {
  QPainter p(this);
  const QRect r = rect();
  p.fillRect(r, QColor(230, 230, 230));
  const int filled = fMax > 0 ? int(int64_t(r.width()) * fPosition / fMax) : 0;
  // Spans the whole bar, not the filled part, so colours stay in place as the fill grows.
  QLinearGradient g(0, 0, r.width(), 0);
  g.setColorAt(0, ColorFromBGR(2205438));
  g.setColorAt(1, Qt::white);
  p.fillRect(QRect(0, 0, filled, r.height()), g);
  p.setPen(QColor(80, 80, 80));
  p.drawRect(r.adjusted(0, 0, -1, -1));
  TFontFX shadow;
  shadow.Style = fxShadow;
  shadow.ShadowColor = QColor(90, 90, 90);
  DrawCaption(p, r, Qt::AlignCenter, QString::number(Percent()) + QLatin1Char('%'), Qt::white, shadow);
}
