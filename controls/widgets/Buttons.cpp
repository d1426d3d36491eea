/*
 * Paints the buttons, check boxes and item groups and keeps their pressed and selected states in
 * step with clicks. QAbstractButton turns mouse input into clicked; the handlers connected in the
 * constructors settle the state first and then call the owner's std::function, so the owner reads
 * the new state. paintEvent works out colours and positions afresh from the stored fields, so a
 * changed look needs just update(). TItemGroup builds its TGroupItem children from the item list,
 * hands its glyph and font settings down to them and lays them out; the radio and check groups add
 * what a click means through QButtonGroup ids, which equal the item indexes.
 */
#include "controls/widgets/Buttons.h"

#include <algorithm>

#include <QBitmap>
#include <QHoverEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

namespace {

// A sh3D face has the same outline as a plain rectangle; paintEvent adds its bevel afterwards.
QPainterPath ShapePath(const QRectF &R, const TButtonShape &Shape) {
  QPainterPath path;
  switch (Shape.Style) {
  case shRoundRect: path.addRoundedRect(R, Shape.CornerRadius, Shape.CornerRadius); break;
  case shEllipse: path.addEllipse(R); break;
  case shRectangle:
  case sh3D: path.addRect(R); break;
  }
  return path;
}

// Bands of one colour each along the diagonal from the top left, as many as the shape's steps.
QLinearGradient SteppedGradient(const QRectF &R, const TButtonShape &Shape) {
  QLinearGradient g(R.topLeft(), R.bottomRight());
  const int steps = std::max(1, Shape.GradientSteps);
  const auto mix = [&](int i) {
    // The first band gets Brush and the last GradientTo: with 4 steps t is 0, 1/3, 2/3 and 1. A
    // single step would divide by zero, so it stays at Brush.
    const qreal t = steps == 1 ? 0 : qreal(i) / (steps - 1);
    const QColor &a = Shape.Brush, &b = Shape.GradientTo;
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
  };
  // Two stops of the same colour hold a band flat. With 4 steps, band 1 runs from 0.25 to 0.499999
  // and band 2 starts at 0.5, so the jump is too narrow to show as a blend.
  for (int i = 0; i < steps; ++i) {
    g.setColorAt(qreal(i) / steps, mix(i));
    g.setColorAt(std::min<qreal>(1, qreal(i + 1) / steps - 1e-6), mix(i));
  }
  return g;
}

// Pixels that match Color become see-through. Glyph is a copy, and QPixmap detaches on setMask, so
// the image held in the list keeps its pixels.
QPixmap Masked(QPixmap Glyph, bool Transparent, const QColor &Color) {
  if (Transparent && !Glyph.isNull())
    Glyph.setMask(Glyph.createMaskFromColor(Color, Qt::MaskInColor));
  return Glyph;
}

// Glyph and text of a button or item inside Rect, the text placed beside the glyph as Position says.
void DrawGlyphAndText(QPainter &P, const QRect &Rect, const QPixmap &Glyph, const QString &Text,
                      TTextPosition Position, int Spacing, const QColor &Color, const TFontFX &FX) {
  // Without a glyph, Position and Spacing play no part: the caption is centred in the whole
  // rectangle and fitted to its width.
  if (Glyph.isNull()) {
    DrawCaption(P, Rect, Qt::AlignCenter, Text, Color, FX);
    return;
  }
  const QSize g = Glyph.size();
  // Measured through CaptionText because DrawCaption shows "&&" as one "&"; the raw text would
  // come out too wide. An empty text counts as 0 x 0 and drops the gap, so the glyph alone is
  // centred.
  const QSize t = Text.isEmpty() ? QSize(0, 0)
                                 : QSize(P.fontMetrics().horizontalAdvance(CaptionText(Text)), P.fontMetrics().height());
  const bool horizontal = Position == tpLeft || Position == tpRight;
  const int gap = Text.isEmpty() ? 0 : Spacing;
  // Glyph and text form one block that is centred as a whole. With a 24 x 24 glyph, a 30 x 16 text
  // to its right and a gap of 4 in a 100 x 40 rectangle at the origin, w is 58 and h is 24; the
  // block and its glyph start at (21, 8) and the text at (49, 12).
  const int w = horizontal ? g.width() + gap + t.width() : std::max(g.width(), t.width());
  const int h = horizontal ? std::max(g.height(), t.height()) : g.height() + gap + t.height();
  const int x = Rect.left() + (Rect.width() - w) / 2;
  const int y = Rect.top() + (Rect.height() - h) / 2;
  QPoint gp, tp;
  switch (Position) {
  case tpRight:
    gp = QPoint(x, y + (h - g.height()) / 2);
    tp = QPoint(x + g.width() + gap, y + (h - t.height()) / 2);
    break;
  case tpLeft:
    tp = QPoint(x, y + (h - t.height()) / 2);
    gp = QPoint(x + t.width() + gap, y + (h - g.height()) / 2);
    break;
  case tpBelow:
    gp = QPoint(x + (w - g.width()) / 2, y);
    tp = QPoint(x + (w - t.width()) / 2, y + g.height() + gap);
    break;
  case tpAbove:
    tp = QPoint(x + (w - t.width()) / 2, y);
    gp = QPoint(x + (w - g.width()) / 2, y + t.height() + gap);
    break;
  }
  P.drawPixmap(gp, Glyph);
  if (!Text.isEmpty())
    DrawCaption(P, QRect(tp, t), Qt::AlignCenter, Text, Color, FX);
}

} // namespace

TShapeButton::TShapeButton(QWidget *Parent) : QAbstractButton(Parent) {
  // Qt sends the hover events that event() needs for its repaints and for ending the hold on the
  // mouse-over colour.
  setAttribute(Qt::WA_Hover);
  setFocusPolicy(Qt::NoFocus);
  connect(this, &QAbstractButton::clicked, this, [this] { Clicked(); });
}

void TShapeButton::SetGlyph(const QPixmap &Value) {
  fGlyph = Value;
  update();
}

void TShapeButton::SetPressed(bool Value) {
  // The group is looked up among the direct children of the parent, so equal indexes under
  // different parents do not affect one another. The others are released without their OnClick,
  // and setting false leaves them alone.
  if (Value && fGroupIndex != 0 && parentWidget()) {
    for (QObject *o : parentWidget()->children()) {
      auto *other = qobject_cast<TShapeButton *>(o);
      if (other && other != this && other->fGroupIndex == fGroupIndex && other->fPressed) {
        other->fPressed = false;
        other->update();
      }
    }
  }
  fPressed = Value;
  update();
}

void TShapeButton::SetLook(const TButtonLook &Value) {
  fLook = Value;
  update();
}

void TShapeButton::AssignLook(const TButtonLook &Theme) {
  const TTextPosition own = fLook.Layout.TextPosition;
  fLook = Theme;
  fLook.Layout.TextPosition = own;
  update();
}

// The first matching state wins: a disabled button shows Disabled even if it is pressed, and a
// pressed one shows OptionSet even under the pointer.
QColor TShapeButton::StateColor() const {
  if (!isEnabled())
    return fLook.Colors.Disabled;
  if (isDown())
    return fLook.Colors.Down;
  if (fPressed)
    return fLook.Colors.OptionSet;
  if (fLook.MouseOverEffect && underMouse() && !fHoverHeld)
    return fLook.Colors.MouseOver;
  return fLook.Colors.Up;
}

void TShapeButton::Clicked() {
  // Without AllowAllUp the new value is true whatever the old one was, so a second click leaves
  // the button pressed. With it, a click on a pressed button gives !(true && true), which is
  // false. Index 0 leaves fPressed as SetPressed last set it.
  if (fGroupIndex != 0)
    SetPressed(!(fPressed && fAllowAllUp));
  if (OnClick)
    OnClick(this);
}

bool TShapeButton::event(QEvent *Event) {
  // StateColor reads underMouse(), so its answer can change when the pointer enters or leaves.
  if (Event->type() == QEvent::HoverEnter || Event->type() == QEvent::HoverLeave)
    update();
  // Only a move clears it: the pointer also leaves and comes back while a form the click opened is up.
  if (fHoverHeld && Event->type() == QEvent::HoverMove &&
      static_cast<QHoverEvent *>(Event)->globalPosition() != fReleasedAt) {
    fHoverHeld = false;
    update();
  }
  return QAbstractButton::event(Event);
}

void TShapeButton::mousePressEvent(QMouseEvent *Event) {
  // The base call emits signals whose handlers may delete this button. The guard is null then, and
  // OnMouseDown, itself a member, is not touched.
  QPointer<TShapeButton> self(this);
  QAbstractButton::mousePressEvent(Event);
  if (self && OnMouseDown)
    OnMouseDown(this, Event->button(), Event->position().toPoint());
}

void TShapeButton::mouseReleaseEvent(QMouseEvent *Event) {
  QPointer<TShapeButton> self(this);
  // Set before the base call, because that call emits clicked and so runs OnClick: a repaint while
  // the handler is still busy must already find the hold in place.
  fHoverHeld = true;
  fReleasedAt = Event->globalPosition();
  QAbstractButton::mouseReleaseEvent(Event);
  if (self && OnMouseUp)
    OnMouseUp(this, Event->button(), Event->position().toPoint());
}

void TShapeButton::paintEvent(QPaintEvent *) {
  QPainter p(this);
  const TButtonShape &shape = fLook.Shape;
  // Half a pixel in, a one-pixel outline runs through the pixel centres: the face of a 100 pixel
  // wide button spans 0.5 to 99.5.
  QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  // Makes room for the shadow inside the widget: at width 100 and depth 2 the face ends at 97.5
  // and its shifted copy at 99.5.
  if (shape.Shadow)
    r.adjust(0, 0, -shape.ShadowDepth, -shape.ShadowDepth);
  // Both flags must be set to drop the face; glyph and text are then drawn alone.
  const bool drawFace = !(fLook.Transparent && shape.Transparent);
  if (drawFace) {
    p.setRenderHint(QPainter::Antialiasing, shape.Style == shRoundRect || shape.Style == shEllipse);
    const QPainterPath path = ShapePath(r, shape);
    if (shape.Shadow)
      p.fillPath(path.translated(shape.ShadowDepth, shape.ShadowDepth), shape.ShadowColor);
    const bool sunk = isDown() || fPressed;
    // A gradient stands in for the mouse-over colour as well as for Up, since StateColor is not
    // asked on this branch.
    if (shape.Fill && shape.Gradient && isEnabled() && !sunk)
      p.fillPath(path, SteppedGradient(r, shape));
    else if (shape.Fill)
      p.fillPath(path, StateColor());
    if (shape.Outline && fLook.Mode != bmFlat) {
      p.setPen(shape.OutlineColor);
      p.drawPath(path);
    }
    if (shape.Style == shRoundRect && shape.Bevel.Outer != bvNone) {
      // The offset bevel of a round face: one edge a pixel up and left, the other down and right.
      p.setBrush(Qt::NoBrush);
      // Swapping light and shadow turns the edge over, both while the button is held and while a
      // group button stays pressed.
      p.setPen(sunk ? shape.Bevel.Light : shape.Bevel.Shadow);
      p.drawPath(ShapePath(r.adjusted(1, 1, 0, 0), shape));
      p.setPen(sunk ? shape.Bevel.Shadow : shape.Bevel.Light);
      p.drawPath(ShapePath(r.adjusted(0, 0, -1, -1), shape));
    }
    p.setRenderHint(QPainter::Antialiasing, false);
    if (shape.Style == sh3D) {
      // A copy, so that turning the bevel over for the sunk state leaves the stored look alone. An
      // outer style other than bvRaised stays as it is.
      TBevel bevel = shape.Bevel;
      if (sunk)
        bevel.Outer = bevel.Outer == bvRaised ? bvLowered : bevel.Outer;
      DrawBevel(p, r.toRect().adjusted(1, 1, 0, 0), bevel);
    }
  }
  p.setFont(font());
  // The nudge follows isDown() and not fPressed, so a group button that stays pressed shows its
  // caption back in place after the release.
  const QPoint shift = isDown() ? QPoint(1, 1) : QPoint(0, 0);
  DrawGlyphAndText(p, rect().translated(shift), fGlyph, ShownText(), fLook.Layout.TextPosition, fLook.Layout.Spacing,
                   palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText),
                   TFontFX());
}

TPlatformCheckBox::TPlatformCheckBox(QWidget *Parent) : QAbstractButton(Parent) {
  setCheckable(true);
  setFocusPolicy(Qt::NoFocus);
  connect(this, &QAbstractButton::clicked, this, [this] {
    if (OnClick)
      OnClick(this);
  });
}

void TPlatformCheckBox::SetImageList(TImageList *Value) {
  fImageList = Value;
  update();
}

void TPlatformCheckBox::SetGlyphListIndex(int Value) {
  fGlyphListIndex = Value;
  update();
}

void TPlatformCheckBox::SetGlyphTransparent(bool Value, const QColor &TransparentColor) {
  fGlyphTransparent = Value;
  fTransparentColor = TransparentColor;
  update();
}

void TPlatformCheckBox::SetTransparent(bool Value) {
  fTransparent = Value;
  update();
}

void TPlatformCheckBox::SetFont3D(const TFontFX &Value) {
  fFont3D = Value;
  update();
}

void TPlatformCheckBox::paintEvent(QPaintEvent *) {
  QPainter p(this);
  if (!fTransparent)
    p.fillRect(rect(), palette().color(QPalette::Window));
  // Leaves a pixel above and below: a height of 16 gives a box of 14, and from 22 upwards it stays
  // at 20.
  const int box = std::min(height() - 2, 20);
  // A missing list or image gives a null pixmap, and the box is then drawn by hand. This is
  // decided for the current state, so a list with image 0 alone falls back to the drawn box when
  // checked.
  const QPixmap glyph = fImageList ? Masked(fImageList->Image(fGlyphListIndex, isChecked() ? 1 : 0),
                                            fGlyphTransparent, fTransparentColor)
                                   : QPixmap();
  int textLeft;
  if (!glyph.isNull()) {
    p.drawPixmap(0, (height() - glyph.height()) / 2, glyph);
    textLeft = glyph.width() + 4;
  } else {
    const QRect frame(1, (height() - box) / 2, box, box);
    p.fillRect(frame, Qt::white);
    DrawBevel(p, frame, LineBevel(bvLowered));
    if (isChecked()) {
      p.setPen(QPen(Qt::black, 2));
      p.drawLine(frame.left() + 4, frame.center().y(), frame.center().x(), frame.bottom() - 4);
      p.drawLine(frame.center().x(), frame.bottom() - 4, frame.right() - 3, frame.top() + 4);
    }
    textLeft = box + 6;
  }
  p.setFont(font());
  DrawCaption(p, rect().adjusted(textLeft, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text(),
              palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText), fFont3D);
}

TGroupItem::TGroupItem(bool Round, QWidget *Parent) : QAbstractButton(Parent), fRound(Round) {
  setCheckable(true);
  setFocusPolicy(Qt::NoFocus);
}

void TGroupItem::paintEvent(QPaintEvent *) {
  QPainter p(this);
  const int box = std::min(height() - 2, 18);
  const QRect mark(1, (height() - box) / 2, box, box);
  const QPixmap glyph = GlyphList ? GlyphList->Image(GlyphListIndex, isChecked() ? 1 : 0) : QPixmap();
  int textLeft = box + 6;
  if (!glyph.isNull()) {
    p.drawPixmap(0, (height() - glyph.height()) / 2, glyph);
    textLeft = glyph.width() + 4;
  } else if (fRound) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(128, 128, 128));
    p.setBrush(Qt::white);
    p.drawEllipse(mark);
    if (isChecked()) {
      p.setBrush(Qt::black);
      // The dot is inset by a quarter of the box: for 18 pixels that is 18 / 4 = 4 on each side,
      // which leaves about 10.
      p.drawEllipse(mark.adjusted(box / 4, box / 4, -box / 4, -box / 4));
    }
    p.setRenderHint(QPainter::Antialiasing, false);
  } else {
    p.fillRect(mark, Qt::white);
    DrawBevel(p, mark, LineBevel(bvLowered));
    if (isChecked())
      p.fillRect(mark.adjusted(4, 4, -4, -4), Qt::black);
  }
  p.setFont(font());
  DrawCaption(p, rect().adjusted(textLeft, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text(),
              palette().color(QPalette::WindowText), Font3D);
}

TItemGroup::TItemGroup(bool Round, QWidget *Parent) : QWidget(Parent), fRound(Round) {
  // QButtonGroup is exclusive by default and would uncheck the other items itself. TCheckGroup
  // needs several checked at once, and TPlatformRadioGroup keeps its own selection, which may also
  // be none.
  fGroup.setExclusive(false);
}

void TItemGroup::SetCaption(const QString &Value) {
  fCaption = Value;
  // The caption takes a text line above the items, so setting or clearing it moves them.
  PlaceItems();
  update();
}

void TItemGroup::SetItems(const QStringList &Value) {
  // The old buttons are children of this widget and would stay on screen if they were merely
  // forgotten. Their pointers dangle until clear(), so nothing may use fButtons in between.
  for (TGroupItem *b : fButtons) {
    fGroup.removeButton(b);
    delete b;
  }
  fButtons.clear();
  fItems = Value;
  for (int i = 0; i < fItems.size(); ++i) {
    auto *b = new TGroupItem(fRound, this);
    b->setText(fItems[i]);
    b->GlyphList = fGlyphList;
    b->GlyphListIndex = fGlyphListIndex;
    b->Font3D = fButtonFont3D;
    fGroup.addButton(b, i);
    fButtons.push_back(b);
    // A child added to a parent that is already visible stays hidden until it is shown.
    b->show();
  }
  PlaceItems();
  // Called last, when the new items exist and are placed, so that an override can work on them.
  ItemsRebuilt();
}

void TItemGroup::SetColumns(int Value) {
  // PlaceItems divides by fColumns, so a value below 1 is refused and the old one stays.
  if (Value < 1)
    return;
  fColumns = Value;
  PlaceItems();
}

void TItemGroup::SetBevel(const TBevel &Value) {
  fBevel = Value;
  PlaceItems();
  update();
}

void TItemGroup::SetGlyphImageList(TImageList *Value) {
  // The group and its items hold plain pointers to the list and do not delete it, so it must live
  // as long as they may paint with it.
  fGlyphList = Value;
  for (TGroupItem *b : fButtons) {
    b->GlyphList = Value;
    b->update();
  }
}

void TItemGroup::SetGlyphListIndex(int Value) {
  fGlyphListIndex = Value;
  for (TGroupItem *b : fButtons) {
    b->GlyphListIndex = Value;
    b->update();
  }
}

void TItemGroup::SetCaptionFont3D(const TFontFX &Value) {
  fCaptionFont3D = Value;
  update();
}

void TItemGroup::SetButtonFont3D(const TFontFX &Value) {
  fButtonFont3D = Value;
  for (TGroupItem *b : fButtons) {
    b->Font3D = Value;
    b->update();
  }
}

void TItemGroup::SetTransparent(bool Value) {
  fTransparent = Value;
  update();
}

TGroupItem *TItemGroup::Item(int Index) const {
  return Index >= 0 && Index < int(fButtons.size()) ? fButtons[size_t(Index)] : nullptr;
}

void TItemGroup::resizeEvent(QResizeEvent *) { PlaceItems(); }

void TItemGroup::PlaceItems() {
  if (fButtons.empty())
    return;
  const int captionHeight = fCaption.isEmpty() ? 0 : fontMetrics().height();
  // The border's thickness plus 2 pixels of air: an EdgeBevel has an extent of 2 and gives 4.
  const int edge = fBevel.Extent() + 2;
  const QRect area = rect().adjusted(edge, edge + captionHeight, -edge, -edge);
  const int count = int(fButtons.size());
  // Rounded up, and the items run down the columns: 7 items in 3 columns give (7 + 2) / 3 = 3
  // rows, and item 4 lands in column 1, row 1. The last column may be shorter, and pixels left
  // over by the cell divisions stay empty at the right and bottom.
  const int rows = (count + fColumns - 1) / fColumns;
  const int cellW = area.width() / fColumns;
  const int cellH = rows > 0 ? area.height() / rows : 0;
  for (int i = 0; i < count; ++i) {
    const int col = i / rows;
    const int row = i % rows;
    fButtons[size_t(i)]->setGeometry(area.left() + col * cellW, area.top() + row * cellH, cellW, cellH);
  }
}

void TItemGroup::paintEvent(QPaintEvent *) {
  QPainter p(this);
  if (!fTransparent)
    p.fillRect(rect(), palette().color(QPalette::Window));
  const QRect inner = DrawBevel(p, rect(), fBevel);
  if (!fCaption.isEmpty()) {
    p.setFont(font());
    DrawCaption(p, QRect(inner.left() + 4, inner.top(), inner.width() - 8, fontMetrics().height()),
                Qt::AlignLeft | Qt::AlignVCenter, fCaption, palette().color(QPalette::WindowText), fCaptionFont3D);
  }
}

TPlatformRadioGroup::TPlatformRadioGroup(QWidget *Parent) : TItemGroup(true, Parent) {
  connect(&Group(), &QButtonGroup::idClicked, this, [this](int Id) {
    // The click has toggled the item; the selection decides its state, so a second click on the
    // selected item leaves it selected.
    if (Id == fItemIndex) {
      if (TGroupItem *b = Item(Id))
        b->setChecked(true);
      return;
    }
    // The selection is stored before OnChange runs, so ItemIndex() read in the handler gives the
    // new item.
    SetItemIndex(Id);
    if (OnChange)
      OnChange(this, Id);
  });
}

void TPlatformRadioGroup::SetItemIndex(int Value) {
  if (Value < -1 || Value >= Items().size())
    return;
  // setChecked does not emit idClicked, so this loop cannot come back into the click handler. With
  // -1 no index matches and all items are cleared.
  fItemIndex = Value;
  for (int i = 0; i < Items().size(); ++i)
    Item(i)->setChecked(i == Value);
}

// New buttons start unchecked, which -1 matches; a caller that wants a selection sets it after
// SetItems.
void TPlatformRadioGroup::ItemsRebuilt() { fItemIndex = -1; }

TCheckGroup::TCheckGroup(QWidget *Parent) : TItemGroup(false, Parent) {
  // The checkable item has toggled itself by now, so Checked(Id) gives the state after the click.
  connect(&Group(), &QButtonGroup::idClicked, this, [this](int Id) {
    if (OnChange)
      OnChange(this, Id);
  });
}

bool TCheckGroup::Checked(int Index) const {
  // An index without an item reads as unchecked.
  const TGroupItem *b = Item(Index);
  return b && b->isChecked();
}

void TCheckGroup::SetChecked(int Index, bool Value) {
  if (TGroupItem *b = Item(Index))
    b->setChecked(Value);
}
