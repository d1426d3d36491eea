/*
 * Lays out and paints the text lines that the viewers write in their blocks. Each line has a
 * priority and a height in units; a level selects the lines up to that priority, and the level is
 * lowered until the line height is large enough. Font fitting measures through a function passed
 * in, so the search itself needs no painter.
 */
#include "controls/ViewerInfo.h"

#include <algorithm>

#include <QFontMetrics>
#include <QPainter>

#include "controls/widgets/Graphics.h"

const TobViewerInfo *TobViewerInfoList::GetItem(int Index) const {
  return Index >= 0 && Index < Count() ? &fItems[size_t(Index)] : nullptr;
}

int32_t TobViewerInfoList::LineUnits(int32_t Level) const {
  int32_t units = 0;
  for (const TobViewerInfo &info : fItems)
    if (info.priority <= Level)
      units += info.lineSize;
  return units;
}

int32_t TobViewerInfoList::HighestPriority() const {
  int32_t level = 0;
  for (const TobViewerInfo &info : fItems)
    level = std::max(level, info.priority);
  return level;
}

int32_t FloorDiv(int32_t A, int32_t B) {
  const int32_t q = A / B;
  // C++ division rounds towards zero, so a negative quotient with a remainder needs one less: -7 /
  // 2 gives -3 and becomes -4.
  return (A % B != 0 && A < 0) ? q - 1 : q;
}

int32_t TobViewerInfoList::GetLineHeight(const TRect &R, int32_t Level) const {
  const int32_t units = LineUnits(Level);
  return units > 0 ? FloorDiv(R.Height(), units) : 0;
}

int32_t TobViewerInfoList::HighestLevelFitting(const std::function<int32_t(int32_t Level)> &LineHeight,
                                               int32_t MinLineHeight) const {
  int32_t level = HighestPriority();
  // Level 0 is accepted untested, so the answer doesn't promise that its lines reach
  // MinLineHeight.
  while (level > 0 && LineHeight(level) < MinLineHeight)
    --level;
  return level;
}

int32_t TobViewerInfoList::GetMaxPriority(const TRect &R, int32_t MinLineHeight) const {
  return HighestLevelFitting([&](int32_t Level) { return GetLineHeight(R, Level); }, MinLineHeight);
}

TobViewerStatusColors ViewerStatusColors(TobViewerStatus Status) {
  constexpr uint32_t silver = 0x00C0C0C0;
  switch (Status) {
  case avsDisabled: return {0x00707070, 0x00707070};
  case avsNormal: return {0x00FF7F7F, silver};
  case avsFocus: return {0x0000D0D0, silver};
  case avsGuide: return {0x00FF00FF, silver};
  }
  // Reached only by a value outside the enumeration, which looks disabled.
  return {0x00707070, 0x00707070};
}

QSize DefaultTextExtent(const QFont &Font, const QString &Text) {
  const QFontMetrics fm(Font);
  return QSize(fm.horizontalAdvance(Text), fm.height());
}

QFont ViewerFont(int PointSize, bool Bold) {
  QFont font(QString::fromLatin1(kViewerFontName));
  font.setBold(Bold);
  SetFontPointSize(font, PointSize);
  return font;
}

int FitMaxFontSize(QFont &Font, const TTextMeasurer &Measure, const QString &Text, int MaxWidth, int MaxHeight) {
  // lo is the largest size known to fit, or the untested minimum, and hi the smallest known not
  // to, or the untested maximum. If 30 is the largest that fits, the sizes tried are 25, 36, 30,
  // 33 and 31; the last is too large, so lo = 30 is restored below.
  int lo = kViewerMinFontSize, hi = kViewerMaxFontSize, v = (lo + hi) / 2;
  int size = v;
  QSize extent;
  while (hi - lo > 1) {
    size = v;
    SetFontPointSize(Font, size);
    extent = Measure(Font, Text);
    if (extent.width() < MaxWidth && extent.height() < MaxHeight)
      lo = v;
    else
      hi = v;
    v = (lo + hi) / 2;
  }
  // A last size exactly as wide or as high as allowed stays: only a size beyond the room falls back.
  if (extent.width() > MaxWidth || extent.height() > MaxHeight) {
    size = lo;
    SetFontPointSize(Font, size);
  }
  return size;
}

void ViewerRectangle(QPainter &Painter, const TRect &R, const QColor &PenColor, Qt::PenStyle PenStyle,
                     const QColor &BrushColor, Qt::BrushStyle BrushStyle) {
  if (R.Width() < 1 || R.Height() < 1)
    return;
  Painter.setRenderHint(QPainter::Antialiasing, false);
  QPen pen(PenColor, 0, PenStyle);
  Painter.setPen(pen);
  Painter.setBrush(QBrush(BrushColor, BrushStyle));
  if (PenStyle == Qt::NoPen)
    Painter.drawRect(QRect(R.Left, R.Top, R.Width(), R.Height()));
  else
    Painter.drawRect(QRect(R.Left, R.Top, R.Width() - 1, R.Height() - 1));
}

void ViewerTextOut(QPainter &Painter, int X, int Y, const QString &Text, const QFont &Font, const QColor &Color,
                   const QSize &Extent, const QColor &Background) {
  if (Background.isValid())
    Painter.fillRect(QRect(QPoint(X, Y), Extent), Background);
  Painter.setFont(Font);
  Painter.setPen(Color);
  // drawText places the baseline, so the ascent moves it down from the top.
  Painter.drawText(X, Y + QFontMetrics(Font).ascent(), Text);
}
