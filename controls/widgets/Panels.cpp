/*
 * Paints panels, labels, glyph labels, group boxes and images directly with QPainter. Setters
 * store a value and call update(), which only schedules a repaint, so several changes in a row can
 * share one paint. Where a widget has a bevel, DrawBevel answers the rectangle left inside it, and
 * the caption or picture is placed in that. Caption colour is read from the palette at paint time,
 * and image lists are looked up anew on each paint.
 */
#include "controls/widgets/Panels.h"

#include <algorithm>

#include <QFontMetrics>
#include <QPainter>
#include <QRegion>

TPanelFill::TPanelFill(QWidget *Parent) : QWidget(Parent) {}

void TPanelFill::SetCaption(const QString &Value) {
  fCaption = Value;
  update();
}

void TPanelFill::SetCaptionFX(const TFontFX &Value) {
  fCaptionFX = Value;
  update();
}

void TPanelFill::SetBevel(const TBevel &Value) {
  fBevel = Value;
  update();
}

void TPanelFill::SetFillBitmap(const QImage &Value) {
  fFillBitmap = Value;
  update();
}

void TPanelFill::SetTransparent(bool Value) {
  fTransparent = Value;
  update();
}

void TPanelFill::SetTransparentBorder(bool Value) {
  fTransparentBorder = Value;
  update();
}

void TPanelFill::SetColor(const QColor &Value) {
  fColor = Value;
  update();
}

// A null source or one that is not a TPanelFill leaves the panel unchanged. Fields are copied
// directly, with one update at the end. The palette is not copied, so the caption keeps this
// panel's own text colour.
void TPanelFill::Assign(const QObject *Source) {
  const auto *src = qobject_cast<const TPanelFill *>(Source);
  if (!src)
    return;
  fCaption = src->fCaption;
  fCaptionFX = src->fCaptionFX;
  fBevel = src->fBevel;
  fFillBitmap = src->fFillBitmap;
  fTransparent = src->fTransparent;
  fTransparentBorder = src->fTransparentBorder;
  fColor = src->fColor;
  setFont(src->font());
  update();
}

void TPanelFill::paintEvent(QPaintEvent *) {
  QPainter p(this);
  const int e = fBevel.Extent();
  // The area within the bevel's edges: with an extent of 2, a 100 by 40 panel gives 96 by 36 at
  // (2, 2).
  const QRect inside = rect().adjusted(e, e, -e, -e);
  // A transparent panel skips both colour and bitmap, but its bevel and caption are still drawn.
  if (!fTransparent) {
    p.fillRect(fTransparentBorder ? inside : rect(), fColor);
    if (!fFillBitmap.isNull())
      p.drawImage(0, 0, fFillBitmap);
  }
  // Drawn after the fill, which would otherwise cover the edges.
  const QRect inner = DrawBevel(p, rect(), fBevel);
  p.setFont(font());
  DrawCaption(p, inner, Qt::AlignCenter, fCaption, palette().color(QPalette::WindowText), fCaptionFX);
}

TSimpleLabel::TSimpleLabel(QWidget *Parent) : QWidget(Parent) {}

void TSimpleLabel::SetCaption(const QString &Value) {
  fCaption = Value;
  update();
}

void TSimpleLabel::SetAlignment(int Flags) {
  fAlignment = Flags;
  update();
}

void TSimpleLabel::SetFont3D(const TFontFX &Value) {
  fFont3D = Value;
  update();
}

void TSimpleLabel::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.setFont(font());
  DrawCaption(p, rect(), fAlignment, fCaption, palette().color(QPalette::WindowText), fFont3D);
}

TGlyphLabel::TGlyphLabel(QWidget *Parent) : QWidget(Parent) {}

void TGlyphLabel::SetCaption(const QString &Value) {
  fCaption = Value;
  update();
}

void TGlyphLabel::SetAlignment(int Flags) {
  fAlignment = Flags;
  update();
}

void TGlyphLabel::SetFont3D(const TFontFX &Value) {
  fFont3D = Value;
  update();
}

void TGlyphLabel::SetBevel(const TBevel &Value) {
  fBevel = Value;
  update();
}

// Only the pointer is kept and this class never deletes the list, so the list must outlive the
// label or be reset to null first. Changing the list's contents does not repaint the label.
void TGlyphLabel::SetImageList(TImageList *Value) {
  fImageList = Value;
  update();
}

void TGlyphLabel::SetListIndex(int Value) {
  fListIndex = Value;
  update();
}

void TGlyphLabel::SetImageIndex(int Value) {
  fImageIndex = Value;
  update();
}

// The starting image index of -1 names no image, so a label shows no glyph until an index is set.
QPixmap TGlyphLabel::Glyph() const { return fImageList ? fImageList->Image(fListIndex, fImageIndex) : QPixmap(); }

void TGlyphLabel::paintEvent(QPaintEvent *) {
  QPainter p(this);
  QRect inner = DrawBevel(p, rect(), fBevel);
  const QPixmap glyph = Glyph();
  if (!glyph.isNull()) {
    const int y = inner.top() + (inner.height() - glyph.height()) / 2;
    p.drawPixmap(inner.left() + 2, y, glyph);
    // Moves only the left edge, so the caption is aligned and fitted in what remains. With the
    // inner left at 1 and a 16 pixel glyph, the glyph covers 3 to 18 and the caption starts at 21,
    // leaving 2 pixels on either side of the glyph.
    inner.setLeft(inner.left() + glyph.width() + 4);
  }
  p.setFont(font());
  DrawCaption(p, inner, fAlignment, fCaption, palette().color(QPalette::WindowText), fFont3D);
}

TGroupBox::TGroupBox(QWidget *Parent) : QWidget(Parent) {}

void TGroupBox::SetCaption(const QString &Value) {
  fCaption = Value;
  update();
}

void TGroupBox::SetFont3D(const TFontFX &Value) {
  fFont3D = Value;
  update();
}

void TGroupBox::paintEvent(QPaintEvent *) {
  QPainter p(this);
  const int h = fontMetrics().height();
  // The caption keeps 8 pixels from either side of the box, drawn smaller or shortened to stay inside.
  const int room = std::max(0, width() - 16);
  // The 4 pixels held back here are added again to the strip below, giving 2 pixels of air on each
  // side of the centred text. In a box 116 wide, room is 100 and the text may take 96; a 60 pixel
  // text gets a 64 pixel strip.
  const TCaptionFit fit = FitCaption(font(), fCaption, room - 4);
  const QRect text(8, 0, std::min(room, QFontMetrics(fit.Font).horizontalAdvance(fit.Text) + 4), h);
  // The frame's line stops either side of the caption, which sits on whatever is behind the box: a
  // filled strip would take a palette colour the panels under it do not have.
  if (!fCaption.isEmpty())
    p.setClipRegion(QRegion(rect()).subtracted(QRegion(text)));
  // The frame starts half a line down, so its top edge runs through the middle of the caption: a
  // font height of 16 puts it at 8.
  DrawBevel(p, rect().adjusted(0, h / 2, 0, 0), EdgeBevel());
  if (fCaption.isEmpty())
    return;
  // The clip leaves out exactly the caption's strip, so the text would not appear while it is on.
  p.setClipping(false);
  p.setFont(font());
  DrawCaption(p, text, Qt::AlignCenter, fCaption, palette().color(QPalette::WindowText), fFont3D);
}

TImage::TImage(QWidget *Parent) : QWidget(Parent) {}

void TImage::SetPicture(const QPixmap &Value) {
  fPicture = Value;
  update();
}

// The list is borrowed, as in TGlyphLabel: it must stay alive while set here.
void TImage::SetImageList(TImageList *Value) {
  fImageList = Value;
  update();
}

void TImage::SetListIndex(int Value) {
  fListIndex = Value;
  update();
}

void TImage::SetImageIndex(int Value) {
  fImageIndex = Value;
  update();
}

// The list's image wins only if it exists; with a missing list or index the widget falls back to
// its own picture.
QPixmap TImage::Shown() const {
  if (fImageList && fImageList->Exists(fListIndex, fImageIndex))
    return fImageList->Image(fListIndex, fImageIndex);
  return fPicture;
}

void TImage::SetStretch(bool Value) {
  fStretch = Value;
  update();
}

void TImage::SetBevel(const TBevel &Value) {
  fBevel = Value;
  update();
}

void TImage::paintEvent(QPaintEvent *) {
  QPainter p(this);
  const QRect inner = DrawBevel(p, rect(), fBevel);
  const QPixmap shown = Shown();
  if (shown.isNull())
    return;
  // Stretching fills the inner rectangle without keeping the picture's proportions.
  if (fStretch)
    p.drawPixmap(inner, shown);
  else
    p.drawPixmap(inner.left() + (inner.width() - shown.width()) / 2, inner.top() + (inner.height() - shown.height()) / 2,
                 shown);
}
