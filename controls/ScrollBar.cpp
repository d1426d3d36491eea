/*
 * Builds a scroll bar from three square child images, an arrow at each end and a thumb between
 * them. Presses on the images arrive through eventFilter, and presses on the free track through
 * mousePressEvent. Both ways end in SetPosition, which limits the value to 0 up to fDeltaWidth,
 * moves the thumb and reports through OnChange. The free functions do the pixel arithmetic, with L
 * the bar's length and S its thickness.
 */
#include "controls/ScrollBar.h"

#include <cmath>

#include <QMouseEvent>
#include <QPointer>

namespace {
constexpr int kRepeatMs = 150;
} // namespace

// The thumb travels L - 3 * S pixels, as both arrows and the thumb itself take S each. With L 256,
// S 64 and DeltaWidth 10, position 5 gives 96 and position 10 gives 128, where the thumb touches
// the far arrow.
int ScrollThumbOffset(int L, int S, int DeltaWidth, int Position) {
  if (DeltaWidth == 0)
    return S;
  return S + int(std::nearbyint(double(L - 3 * S) / DeltaWidth * Position));
}

std::optional<int> ScrollBackgroundPosition(int C, int L, int S, int DeltaWidth) {
  // Without track between the arrows there is no position to answer, and the division below would
  // fail for L == 2 * S.
  if (L <= 2 * S)
    return std::nullopt;
  // With L 256, S 64 and DeltaWidth 10, a press at 128 gives position 5.
  return int(std::nearbyint(double(C - S) * DeltaWidth / double(L - 2 * S)));
}

int ScrollDragSteps(int D, int L, int S, int DeltaWidth) {
  if (DeltaWidth == 0)
    return 0;
  // Whole pixels per step. The minimum of 1 prevents a division by zero when there are more steps
  // than pixels. With 64 pixels for 10 steps p is 6, so a drag of 13 gives 2 steps and one of -5
  // none.
  const int p = std::max(1, (L - 3 * S) / DeltaWidth);
  return D / p;
}

TobScrollBar::TobScrollBar(QWidget *Parent)
    : TobCustomControl(Parent), fArrowUpLeft(new TImage(this)), fArrowDownRight(new TImage(this)),
      fCursor(new TImage(this)), fRepeatTimer(kRepeatMs) {
  SetBevel(LineBevel(bvLowered));
  SetTransparent(false);
  SetTransparentBorder(false);
  for (TImage *image : {fArrowUpLeft, fArrowDownRight, fCursor}) {
    image->SetStretch(true);
    image->SetListIndex(fIconListIndex);
    // Lets eventFilter see the images' mouse events before they do.
    image->installEventFilter(this);
  }
  TBevel edge = EdgeBevel();
  fArrowUpLeft->SetBevel(edge);
  fArrowDownRight->SetBevel(edge);
  fCursor->SetBevel(LineBevel(bvRaised));
  // While an arrow is held, each tick moves the position by that arrow's tag.
  fRepeatTimer.OnTimer = [this] {
    if (ClickedArrow)
      SetPosition(fPosition + TagOf(ClickedArrow));
  };
  resize(64, 256);
  Place();
}

int TobScrollBar::Long() const { return fDirection == asdVertical ? height() : width(); }
int TobScrollBar::Short() const { return fDirection == asdVertical ? width() : height(); }
int TobScrollBar::Along(QPoint P) const { return fDirection == asdVertical ? P.y() : P.x(); }

void TobScrollBar::SetDirection(TobScrollBarDirection Value) {
  if (Value == fDirection)
    return;
  fDirection = Value;
  // Length and thickness change places: 64 x 256 becomes 256 x 64.
  resize(height(), width());
  Place();
}

void TobScrollBar::SetDeltaWidth(int Value) {
  fDeltaWidth = Value;
  // A smaller range pulls the position back without calling OnChange, unlike SetPosition.
  if (fPosition > Value)
    fPosition = std::max(0, Value);
  Place();
}

void TobScrollBar::SetPosition(int Value) {
  fPosition = Value < 0 || fDeltaWidth < 0 ? 0 : std::min(Value, fDeltaWidth);
  // The thumb is moved before the callback, so a handler finds the bar up to date. OnChange is
  // called even when the value stays the same.
  Place();
  if (OnChange)
    OnChange(this);
}

void TobScrollBar::SetIconListIndex(int Value) {
  fIconListIndex = Value;
  for (TImage *image : {fArrowUpLeft, fArrowDownRight, fCursor})
    image->SetListIndex(Value);
  Place();
}

void TobScrollBar::SetImageList(TImageList *ImageList) {
  TobCustomControl::SetImageList(ImageList);
  for (TImage *image : {fArrowUpLeft, fArrowDownRight, fCursor})
    image->SetImageList(ImageList);
}

// Must run after each change of size, direction, range or position. Icons 0 to 2 of the list serve
// the vertical bar, 3 to 5 the horizontal one.
void TobScrollBar::Place() {
  const int L = Long(), S = Short();
  const bool vertical = fDirection == asdVertical;
  fArrowUpLeft->SetImageIndex(vertical ? 0 : 3);
  fArrowDownRight->SetImageIndex(vertical ? 1 : 4);
  fCursor->SetImageIndex(vertical ? 2 : 5);
  const int thumb = ScrollThumbOffset(L, S, fDeltaWidth, fPosition);
  fArrowUpLeft->setGeometry(0, 0, S, S);
  if (vertical) {
    fArrowDownRight->setGeometry(0, L - S, S, S);
    fCursor->setGeometry(0, thumb, S, S);
  } else {
    fArrowDownRight->setGeometry(L - S, 0, S, S);
    fCursor->setGeometry(thumb, 0, S, S);
  }
}

void TobScrollBar::mousePressEvent(QMouseEvent *Event) {
  if (Event->button() != Qt::LeftButton)
    return;
  if (const auto position = ScrollBackgroundPosition(Along(Event->position().toPoint()), Long(), Short(), fDeltaWidth))
    SetPosition(*position);
}

void TobScrollBar::hideEvent(QHideEvent *Event) {
  // A hidden bar gets no release: nothing goes on repeating.
  fRepeatTimer.Stop();
  ClickedArrow = nullptr;
  fFastScrolling = false;
  TobCustomControl::hideEvent(Event);
}

bool TobScrollBar::eventFilter(QObject *Watched, QEvent *Event) {
  auto *image = qobject_cast<TImage *>(Watched);
  const QEvent::Type type = Event->type();
  // Other events, such as painting, take the normal way. The mouse events handled below end here
  // with true.
  if (!image || (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseMove))
    return TobCustomControl::eventFilter(Watched, Event);
  const auto *mouse = static_cast<QMouseEvent *>(Event);
  const QPoint at = mouse->position().toPoint();
  if (image == fCursor) {
    if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
      fFastScrolling = true;
      FastScrollingStartX = at.x();
      FastScrollingStartY = at.y();
    } else if (type == QEvent::MouseMove && fFastScrolling && fDeltaWidth != 0) {
      // Measured from the point held within the thumb, which moves with it.
      const int d = fDirection == asdVertical ? at.y() - FastScrollingStartY : at.x() - FastScrollingStartX;
      // A move shorter than one step changes nothing, so OnChange isn't called for it.
      if (const int steps = ScrollDragSteps(d, Long(), Short(), fDeltaWidth))
        SetPosition(fPosition + steps);
    } else if (type == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton) {
      fFastScrolling = false;
    }
    return true;
  }
  if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
    ClickedArrow = image;
    fRepeatTimer.Start();
  } else if (type == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton) {
    fRepeatTimer.Stop();
    TImage *held = ClickedArrow;
    // Cleared before SetPosition, so the repeat has ended by the time OnChange runs.
    ClickedArrow = nullptr;
    // The release itself makes a step too, so a short click moves the bar. Sliding off the arrow
    // before letting go skips it.
    if (held == image && image->rect().contains(at))
      SetPosition(fPosition + TagOf(image));
  }
  return true;
}
