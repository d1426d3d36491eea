/*
 * Paints the wheel into a cached face image and turns finger presses, moves and releases into a
 * new focus item. Setters that change the look end in Redraw, which draws the visible items on one
 * long strip and copies the window around the focus slot to the face. A drag only shifts the drawn
 * focus by a temporary offset; the release commits it to the item index and calls the handler.
 * Redraw also records where the focus slot shows, which the next tap is measured against.
 */
#include "controls/ThumbWheel.h"

#include <algorithm>
#include <cstdlib>

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {
const QColor kBackground(192, 192, 192);
const QColor kFocus(127, 127, 255);
const QColor kFocusCaption(255, 255, 255);
const QColor kOtherCaption(128, 128, 128);
const QColor kLightEdge(207, 207, 255);
const QColor kDarkEdge(107, 107, 158);
const QColor kMarkerArrows(192, 192, 192);

// Rounds down where plain division rounds toward zero: -10 / 30 gives 0, this gives -1. Without it
// a touch just before the focus slot would count as on it.
int FloorDiv(int A, int B) {
  const int q = A / B;
  return (A % B != 0 && (A < 0) != (B < 0)) ? q - 1 : q;
}
} // namespace

void TobThumbWheelList::Add(const QString &Caption) {
  fItems.push_back(std::make_unique<TobThumbWheelItem>(Caption));
  RebuildVisible();
}

void TobThumbWheelList::Clear() {
  fItems.clear();
  RebuildVisible();
}

TobThumbWheelItem *TobThumbWheelList::GetItem(int Index) const {
  return Index >= 0 && Index < Count() ? fItems[size_t(Index)].get() : nullptr;
}

// An item's visible flag is read here alone, so a changed flag counts from the next Add or Clear.
void TobThumbWheelList::RebuildVisible() {
  fVisible.Clear();
  for (int i = 0; i < Count(); ++i)
    if (fItems[size_t(i)]->visible)
      fVisible.Add(i);
}

int NextVisibleIndex(const TIntegerList &Visible, int Index, int Offset, bool Loop) {
  const int n = Visible.Count();
  if (n == 0)
    return Index;
  const int c = Visible.IndexOf(Index);
  int position;
  if (Loop) {
    const int sign = Offset > 0 ? 1 : Offset < 0 ? -1 : 0;
    // Adding n keeps the sum from going negative before the last modulo, even for c = -1. With 5
    // visible items, c = 0 and Offset = -7 the sum is 0 + 5 - 2 = 3. For c = -1 and Offset 0 the
    // result is the last visible item; without Loop the clamp makes it the first.
    position = (c + n + sign * (std::abs(Offset) % n)) % n;
  } else {
    position = std::clamp(c + Offset, 0, n - 1);
  }
  return Visible.GetItem(position);
}

int ThumbWheelWindowStart(int FocusStart, int ItemSize, int ControlSize) {
  // Puts the slot's centre on the window's centre. A slot of 30 at 60 on a control of 90 gives 60
  // - 30 = 30, so the slot shows at 30 .. 60 of the face. Near the strip's ends the result may be
  // negative or reach past the end.
  return FocusStart + (ItemSize - ControlSize) / 2;
}

std::vector<TThumbWheelPiece> ThumbWheelPieces(int WindowStart, int ControlSize, int StripSize, bool Loop) {
  if (StripSize <= ControlSize)
    return {{0, (ControlSize - StripSize) / 2, StripSize}};
  // Without Loop the window may hang over an end of the strip; the background already filled into
  // the face shows there.
  if (!Loop)
    return {{WindowStart, 0, ControlSize}};
  // The strip is longer than the control here, so the window can hang over one end at a time.
  // Control 90, strip 150, start -30: the strip's last 30 pixels go to 0, its first 60 to 30.
  // Start 90: the last 60 go to 0, the first 30 to 60.
  if (WindowStart < 0)
    return {{StripSize + WindowStart, 0, -WindowStart}, {0, -WindowStart, ControlSize + WindowStart}};
  if (WindowStart + ControlSize > StripSize)
    return {{WindowStart, 0, StripSize - WindowStart}, {0, StripSize - WindowStart, WindowStart + ControlSize - StripSize}};
  return {{WindowStart, 0, ControlSize}};
}

std::optional<int> ThumbWheelTapOffset(int Touch, int FocusShown, int ItemSize) {
  if (ItemSize <= 0)
    return std::nullopt;
  return FloorDiv(Touch - FocusShown, ItemSize);
}

std::optional<int> ThumbWheelDragOffset(int Delta, int Trigger) {
  if (Trigger <= 0)
    return std::nullopt;
  // With a trigger of 15, a drag of 14 pixels either way gives 0 and one of 31 gives 2. A 0
  // matters on release, where it makes the touch a tap.
  return Delta / Trigger;
}

TobThumbWheel::TobThumbWheel(QWidget *Parent) : TobCustomControl(Parent) {
  SetBevel(EdgeBevel());
  SetTransparent(false);
  SetTransparentBorder(false);
  resize(90, 90);
  // The marker has to exist before Resize, whose Redraw paints it into the focus slot.
  BuildScrollMarker();
  Resize();
}

void TobThumbWheel::Add(const QString &Text) {
  fList.Add(Text);
  Redraw();
}

void TobThumbWheel::SetItemIndex(int Value) {
  if (Value < 0 || Value >= fList.Count() || Value == fList.ItemIndex)
    return;
  fList.ItemIndex = Value;
  Redraw();
}

void TobThumbWheel::SetTitle(const QString &Value) {
  if (Value == fTitle)
    return;
  fTitle = Value;
  Redraw();
}

void TobThumbWheel::SetDirection(TThumbWheelDirection Value) {
  if (Value == fDirection)
    return;
  fDirection = Value;
  BuildScrollMarker();
  Redraw();
}

// A size of 0 is accepted: along the wheel's axis it leaves the strip empty, so only the
// background is drawn and taps find no slot.
void TobThumbWheel::SetItemWidth(int Value) {
  if (Value == fItemWidth || Value < 0)
    return;
  fItemWidth = Value;
  BuildScrollMarker();
  Redraw();
}

void TobThumbWheel::SetItemHeight(int Value) {
  if (Value == fItemHeight || Value < 0)
    return;
  fItemHeight = Value;
  BuildScrollMarker();
  Redraw();
}

void TobThumbWheel::SetLoop(bool Value) {
  fLoop = Value;
  Redraw();
}

int TobThumbWheel::GetNextVisibleIndex(int Index, int Offset, bool Loop) const {
  return NextVisibleIndex(fList.VisibleList(), Index, Offset, Loop);
}

void TobThumbWheel::Assign(const QObject *Source) {
  if (const auto *other = qobject_cast<const TobThumbWheel *>(Source)) {
    fDirection = other->fDirection;
    BuildScrollMarker();
    Redraw();
  }
  TobCustomControl::Assign(Source);
}

void TobThumbWheel::BuildScrollMarker() {
  const bool horizontal = fDirection == twdHorizontal;
  // The 8 and 4 pixels taken off match the offset of (4, 2) at which DrawFocusSlot places the
  // marker, leaving an equal margin on both sides. Across the axis the size is capped at 30, since
  // the slot spans the whole control there; items of 30 x 30 give a marker of 22 x 26.
  const int w = horizontal ? fItemWidth - 8 : std::min(fItemWidth, 30) - 8;
  const int h = horizontal ? std::min(fItemHeight, 30) - 4 : fItemHeight - 4;
  if (w <= 0 || h <= 0) {
    fScrollMarker = QImage();
    return;
  }
  fScrollMarker = QImage(w, h, QImage::Format_RGB32);
  fScrollMarker.fill(kFocus);
  TCanvas canvas(fScrollMarker);
  canvas.Brush.Style = bsClear;
  canvas.FontColor = kMarkerArrows;
  canvas.Font = QFont(QStringLiteral("Arial"));
  SetFontPointSize(canvas.Font, 8);
  if (horizontal) {
    canvas.TextOut(0, h / 2 - 7, QStringLiteral("<"));
    canvas.TextOut(w - 7, h / 2 - 7, QStringLiteral(">"));
  } else {
    canvas.TextOut(0, -1, QStringLiteral("^"));
    SetFontPointSize(canvas.Font, 7);
    canvas.TextOut(0, h - 12, QStringLiteral("v"));
  }
}

void TobThumbWheel::DrawFocusSlot(QImage &Strip, const QRect &Slot, bool Marker) const {
  QPainter p(&Strip);
  p.fillRect(Slot, kFocus);
  if (Marker && !fScrollMarker.isNull())
    p.drawImage(Slot.topLeft() + QPoint(4, 2), fScrollMarker);
  if (fDirection == twdVertical) {
    p.fillRect(QRect(Slot.left(), Slot.top(), Slot.width(), 1), kLightEdge);
    p.fillRect(QRect(Slot.left(), Slot.top() + Slot.height() - 2, Slot.width(), 1), kDarkEdge);
  } else {
    p.fillRect(QRect(Slot.left(), Slot.top(), 1, Slot.height()), kLightEdge);
    p.fillRect(QRect(Slot.left() + Slot.width() - 2, Slot.top(), 1, Slot.height()), kDarkEdge);
  }
}

void TobThumbWheel::Redraw() {
  // A hidden wheel gets its resize event only when shown; the face follows the size now.
  if (fFace.size() != size())
    fFace = size().isEmpty() ? QImage() : QImage(size(), QImage::Format_RGB32);
  if (fFace.isNull())
    return;
  fFace.fill(kBackground);
  const bool vertical = fDirection == twdVertical;
  const int n = fList.GetVisibleCount();
  if (n == 0) {
    const QRect slot = vertical ? QRect(0, (height() - fItemHeight) / 2, width(), fItemHeight)
                                : QRect((width() - fItemWidth) / 2, 0, fItemWidth, height());
    DrawFocusSlot(fFace, slot, false);
    QPainter p(&fFace);
    p.setFont(font());
    p.setPen(kFocusCaption);
    p.drawText(slot, Qt::AlignCenter, fTitle + QStringLiteral("Empty"));
    SetFillBitmap(fFace);
    return;
  }
  const int item = ItemSize();
  const QSize stripSize = vertical ? QSize(width(), n * fItemHeight) : QSize(n * fItemWidth, height());
  // The drag offset is added for drawing only, so the item index stays as it was until the finger
  // lifts. The result is a visible item, so the loop below meets it once and sets the focus
  // position.
  const int focus = GetNextVisibleIndex(fList.ItemIndex, fScrollItemIndexOffset, fLoop);
  if (!stripSize.isEmpty()) {
    QImage strip(stripSize, QImage::Format_RGB32);
    strip.fill(kBackground);
    const TImageList *images = GetImageList();
    for (int k = 0; k < n; ++k) {
      const int index = fList.VisibleList().GetItem(k);
      const TobThumbWheelItem *it = fList.GetItem(index);
      const QRect slot = vertical ? QRect(0, k * fItemHeight, width(), fItemHeight)
                                  : QRect(k * fItemWidth, 0, fItemWidth, height());
      const bool isFocus = index == focus;
      if (isFocus) {
        fLastFocusPosition = k * item;
        DrawFocusSlot(strip, slot, true);
      }
      // Opened only after DrawFocusSlot has returned, as an image takes one active painter at a
      // time.
      QPainter p(&strip);
      if (!it->caption.isEmpty()) {
        p.setFont(font());
        p.setPen(isFocus ? kFocusCaption : kOtherCaption);
        p.drawText(slot, Qt::AlignCenter, isFocus ? fTitle + it->caption : it->caption);
      }
      const int list = isFocus ? ListIndex : ListIndexGrayed;
      if (images && images->Exists(list, it->iconIndex)) {
        const QPixmap icon = images->Image(list, it->iconIndex);
        p.drawPixmap(slot.left() + (slot.width() - icon.width()) / 2, slot.top() + (slot.height() - icon.height()) / 2,
                     icon);
      }
    }
    const int control = ControlSize();
    const int length = vertical ? stripSize.height() : stripSize.width();
    const int start = ThumbWheelWindowStart(fLastFocusPosition, item, control);
    QPainter face(&fFace);
    for (const TThumbWheelPiece &piece : ThumbWheelPieces(start, control, length, fLoop)) {
      if (vertical)
        face.drawImage(QRect(0, piece.Dest, width(), piece.Length), strip, QRect(0, piece.Source, width(), piece.Length));
      else
        face.drawImage(QRect(piece.Dest, 0, piece.Length, height()), strip, QRect(piece.Source, 0, piece.Length, height()));
    }
    // Must mirror the way the pieces were placed, or taps would pick the wrong item. Two items of
    // 30 on a control of 90 with the second in focus give 15 + 30 = 45; on a longer strip with the
    // focus at 60 and the window from 30 it is 30.
    fFocusShown = length <= control ? (control - length) / 2 + fLastFocusPosition : fLastFocusPosition - start;
  }
  SetFillBitmap(fFace);
}

void TobThumbWheel::Resize() { Redraw(); }

void TobThumbWheel::changeEvent(QEvent *Event) {
  // The captions are baked into the face, so a new font needs a new drawing.
  if (Event->type() == QEvent::FontChange)
    Redraw();
  TobCustomControl::changeEvent(Event);
}

void TobThumbWheel::mousePressEvent(QMouseEvent *Event) {
  if (Event->button() != Qt::LeftButton)
    return;
  fPressed = true;
  fDragStart = Event->position().toPoint();
  fScrollItemIndexOffset = 0;
}

void TobThumbWheel::mouseMoveEvent(QMouseEvent *Event) {
  if (!fPressed || Event->buttons() != Qt::LeftButton || Event->modifiers() != Qt::NoModifier)
    return;
  const int delta = Along(Event->position().toPoint()) - Along(fDragStart);
  const auto offset =
      ThumbWheelDragOffset(delta, fDirection == twdVertical ? scrollTriggerHeight : scrollTriggerWidth);
  if (!offset)
    return;
  fScrollItemIndexOffset = *offset;
  Redraw();
}

void TobThumbWheel::mouseReleaseEvent(QMouseEvent *Event) {
  if (Event->button() != Qt::LeftButton || !fPressed)
    return;
  fPressed = false;
  int offset = fScrollItemIndexOffset;
  // No offset means a tap, which includes a drag shorter than one trigger and one brought back to
  // its start. With the focus shown at 30 and items of 30, a touch at 20 gives -1, at 45 gives 0
  // and at 95 gives 2.
  if (offset == 0)
    offset = ThumbWheelTapOffset(Along(Event->position().toPoint()), fFocusShown, ItemSize()).value_or(0);
  fList.ItemIndex = GetNextVisibleIndex(fList.ItemIndex, offset, fLoop);
  // Cleared before Redraw, which would otherwise add the offset to the committed index a second
  // time: from item 2 a drag of 3 would show item 8 instead of 5. The handler comes last and finds
  // the wheel settled.
  fScrollItemIndexOffset = 0;
  Redraw();
  if (OnItemIndexChange)
    OnItemIndexChange(this);
}
