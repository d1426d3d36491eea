/*
 * A slider that keeps QSlider's range, value and signals but does its own painting and mouse
 * handling. ThumbSize, Span and ThumbRect hold the geometry that painting and dragging share, so a
 * change to one must suit both. A drag runs from press to release with fGrab holding the pointer's
 * distance from the thumb's near edge; a negative fGrab means no drag.
 */
#include "controls/widgets/TrackBar.h"

#include <QMouseEvent>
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

void TTrackBar::SetTrackFill(const QImage &Value) {
  fTrackFill = Value;
  update();
}

// The thumb is as large as image 0 of its list; without one it is 10 pixels along the track and 4
// less than the widget across it.
QSize TTrackBar::ThumbSize() const {
  const QPixmap thumb = fImageList ? fImageList->Image(fThumbListIndex, 0) : QPixmap();
  if (!thumb.isNull())
    return thumb.size();
  return orientation() == Qt::Horizontal ? QSize(10, height() - 4) : QSize(width() - 4, 10);
}

// The pixels the thumb can travel; zero or less when the widget is no longer than the thumb.
int TTrackBar::Span() const {
  const QSize t = ThumbSize();
  return orientation() == Qt::Horizontal ? width() - t.width() : height() - t.height();
}

QRect TTrackBar::ThumbRect() const {
  const QSize t = ThumbSize();
  const int range = maximum() - minimum();
  // Widened to 64 bits so a large range cannot overflow the product. With a span of 190 and a
  // range of 0 to 100, position 51 gives 96; an empty range keeps the thumb at the start.
  const int offset = range > 0 ? int(int64_t(Span()) * (sliderPosition() - minimum()) / range) : 0;
  // A vertical bar has its minimum at the bottom, so the offset is taken upwards from there.
  return orientation() == Qt::Horizontal ? QRect(QPoint(offset, (height() - t.height()) / 2), t)
                                         : QRect(QPoint((width() - t.width()) / 2, height() - t.height() - offset), t);
}

void TTrackBar::paintEvent(QPaintEvent *) {
  QPainter p(this);
  const bool horizontal = orientation() == Qt::Horizontal;
  const QPixmap thumb = fImageList ? fImageList->Image(fThumbListIndex, 0) : QPixmap();
  const QSize t = ThumbSize();
  // The groove is inset by half a thumb at each end, so its ends lie under the thumb's centre at
  // the extremes: 200 wide with a 10 pixel thumb gives 190 from x = 5.
  const QRect groove = horizontal ? QRect(t.width() / 2, height() / 2 - 2, width() - t.width(), 4)
                                  : QRect(width() / 2 - 2, t.height() / 2, 4, height() - t.height());
  if (fTrackFill.isNull()) {
    p.fillRect(groove, QColor(64, 64, 64));
    DrawBevel(p, groove, LineBevel(bvLowered));
  } else {
    // One pixel larger than the track picture on every side, so the bevel surrounds the picture.
    const QRect frame = horizontal ? QRect(groove.left() - 1, (height() - fTrackFill.height()) / 2 - 1,
                                           fTrackFill.width() + 2, fTrackFill.height() + 2)
                                   : QRect((width() - fTrackFill.width()) / 2 - 1, groove.top() - 1,
                                           fTrackFill.width() + 2, fTrackFill.height() + 2);
    p.drawImage(frame.topLeft() + QPoint(1, 1), fTrackFill);
    DrawBevel(p, frame, LineBevel(bvLowered));
  }
  const QRect r = ThumbRect();
  if (!thumb.isNull()) {
    p.drawPixmap(r.topLeft(), thumb);
  } else {
    p.fillRect(r, isEnabled() ? QColor(192, 192, 192) : QColor(128, 128, 128));
    DrawBevel(p, r, LineBevel(bvRaised));
  }
}

void TTrackBar::mousePressEvent(QMouseEvent *Event) {
  if (Event->button() != Qt::LeftButton || !isEnabled()) {
    Event->ignore();
    return;
  }
  Event->accept();
  const QPoint at = Event->position().toPoint();
  const QRect thumb = ThumbRect();
  const bool horizontal = orientation() == Qt::Horizontal;
  if (thumb.contains(at)) {
    // Remembering where the thumb was caught keeps it from jumping to the pointer on the first
    // move.
    fGrab = horizontal ? at.x() - thumb.left() : at.y() - thumb.top();
    setSliderDown(true);
    return;
  }
  // A touch beside the thumb steps one page towards it.
  const bool before = horizontal ? at.x() < thumb.left() : at.y() > thumb.bottom();
  // QSlider holds the result within the range. fGrab stays negative, so moving on after a page
  // step drags nothing.
  setValue(value() + (before ? -pageStep() : pageStep()));
}

void TTrackBar::mouseMoveEvent(QMouseEvent *Event) {
  if (fGrab < 0) {
    Event->ignore();
    return;
  }
  const QPoint at = Event->position().toPoint();
  const int span = Span();
  const int range = maximum() - minimum();
  // Guards the division and the clamp, which needs an upper bound not below zero.
  if (span <= 0 || range <= 0)
    return;
  const bool horizontal = orientation() == Qt::Horizontal;
  const int start = horizontal ? at.x() - fGrab : height() - ThumbSize().height() - (at.y() - fGrab);
  const int64_t offset = std::clamp(start, 0, span);
  // Reverses ThumbRect, rounding to the nearest position to make up for its truncation. Offset 96
  // of span 190 and range 100 gives 9695 / 190 = 51; without the added half it would give 50, and
  // a still pointer would shift the value.
  setSliderPosition(minimum() + int((offset * range + span / 2) / span));
}

void TTrackBar::mouseReleaseEvent(QMouseEvent *Event) {
  if (fGrab < 0) {
    Event->ignore();
    return;
  }
  fGrab = -1;
  // Ends the press for QSlider, which then takes over the dragged position as its value if
  // tracking was off.
  setSliderDown(false);
}
