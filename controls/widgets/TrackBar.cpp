#include "controls/widgets/TrackBar.h"

#include <QPainter>

TTrackBar::TTrackBar(QWidget *Parent) : QSlider(Qt::Horizontal, Parent) { setFocusPolicy(Qt::NoFocus); }

void TTrackBar::SetImageList(TImageList *Value) {
  fImageList = Value;
  update();
}

void TTrackBar::SetThumbListIndex(int Value) {
  fThumbListIndex = Value;
  update();
}

void TTrackBar::paintEvent(QPaintEvent *) {
  QPainter p(this);
  const bool horizontal = orientation() == Qt::Horizontal;
  const QPixmap thumb = fImageList ? fImageList->Image(fThumbListIndex, 0) : QPixmap();
  const QSize t = thumb.isNull() ? (horizontal ? QSize(10, height() - 4) : QSize(width() - 4, 10)) : thumb.size();
  const int span = horizontal ? width() - t.width() : height() - t.height();
  const int range = maximum() - minimum();
  const int offset = range > 0 ? int(int64_t(span) * (value() - minimum()) / range) : 0;
  const QRect groove = horizontal ? QRect(t.width() / 2, height() / 2 - 2, width() - t.width(), 4)
                                  : QRect(width() / 2 - 2, t.height() / 2, 4, height() - t.height());
  p.fillRect(groove, QColor(64, 64, 64));
  DrawBevel(p, groove, LineBevel(bvLowered));
  const QPoint at = horizontal ? QPoint(offset, (height() - t.height()) / 2)
                               : QPoint((width() - t.width()) / 2, height() - t.height() - offset);
  if (!thumb.isNull()) {
    p.drawPixmap(at, thumb);
  } else {
    const QRect r(at, t);
    p.fillRect(r, isEnabled() ? QColor(192, 192, 192) : QColor(128, 128, 128));
    DrawBevel(p, r, LineBevel(bvRaised));
  }
}
