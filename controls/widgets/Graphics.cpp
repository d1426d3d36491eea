/*
 * Draws captions, bevels and simple shapes with QPainter and stores pixmaps in numbered lists.
 * DrawCaption has a text fitted to its rectangle unless it is word-wrapped, then paints the effect
 * copies and the text over them. DrawBevel nests its rings and returns the area left inside, while
 * TBevel::Extent gives the same thickness without drawing. TCanvas keeps pen, brush, font and pen
 * position between calls and opens a short-lived QPainter on its image where it needs one, so no
 * other painter may be active on that image during a call.
 */
#include "controls/widgets/Graphics.h"

#include <algorithm>
#include <cstdlib>

#include <QFontInfo>
#include <QFontMetrics>
#include <QStringList>
#include <QPainter>

// Red sits in the low byte: 0xFF8000 gives red 0, green 128 and blue 255. Bits above the lower 24
// are ignored.
QColor ColorFromBGR(uint32_t Value) {
  return QColor(int(Value & 0xFF), int((Value >> 8) & 0xFF), int((Value >> 16) & 0xFF));
}

// Converts at 96 pixels to 72 points; the 36 rounds to the nearest pixel: 8 points give 804 / 72 =
// 11 and 10 points give 996 / 72 = 13.
int PixelSizeOfPoints(int Pt) { return (Pt * 96 + 36) / 72; }

void SetFontPointSize(QFont &Font, int Pt) { Font.setPixelSize(std::max(1, PixelSizeOfPoints(Pt))); }

// A doubled "&" becomes one and a single one stays: "A && B" shows as "A & B", and "&&&" as "&&".
QString CaptionText(const QString &Text) {
  QString shown;
  shown.reserve(Text.size());
  for (qsizetype i = 0; i < Text.size(); ++i) {
    shown += Text[i];
    if (Text[i] == QLatin1Char('&') && i + 1 < Text.size() && Text[i + 1] == QLatin1Char('&'))
      ++i;
  }
  return shown;
}

namespace {

int WidestLine(const QFontMetrics &Metrics, const QStringList &Lines) {
  int widest = 0;
  for (const QString &line : Lines)
    widest = std::max(widest, Metrics.horizontalAdvance(line));
  return widest;
}

} // namespace

// Shrinks the font a pixel at a time until the widest line fits and, failing that at the smallest
// size, cuts the lines in the middle with an ellipsis. A Width of 0 or less returns the text at
// full size.
TCaptionFit FitCaption(const QFont &Font, const QString &Text, int Width, bool Literal) {
  TCaptionFit fit{Font, Literal ? Text : CaptionText(Text)};
  const QStringList lines = fit.Text.split(QLatin1Char('\n'));
  if (Width <= 0 || WidestLine(QFontMetrics(fit.Font), lines) <= Width)
    return fit;
  // QFontInfo gives a pixel size even for a font that was set in points, where QFont::pixelSize()
  // returns -1.
  for (int size = QFontInfo(Font).pixelSize() - 1; size >= CaptionMinPixelSize; --size) {
    fit.Font.setPixelSize(size);
    if (WidestLine(QFontMetrics(fit.Font), lines) <= Width)
      return fit;
  }
  // A font already at or below the minimum is not enlarged; its lines are just elided.
  if (QFontInfo(Font).pixelSize() > CaptionMinPixelSize)
    fit.Font.setPixelSize(CaptionMinPixelSize);
  const QFontMetrics metrics(fit.Font);
  QStringList elided;
  for (const QString &line : lines)
    elided << metrics.elidedText(line, Qt::ElideMiddle, Width);
  fit.Text = elided.join(QLatin1Char('\n'));
  return fit;
}

void DrawCaption(QPainter &Painter, const QRect &Rect, int Flags, const QString &Caption, const QColor &Color,
                 const TFontFX &FX) {
  if (Caption.isEmpty())
    return;
  const bool literal = Flags & CaptionLiteral;
  // CaptionLiteral is not a Qt flag and must be gone before Flags reaches drawText.
  Flags &= ~CaptionLiteral;
  const QFont before = Painter.font();
  QString Text;
  // Wrapped text keeps its font, since it can break into lines instead of shrinking.
  if (Flags & Qt::TextWordWrap) {
    Text = literal ? Caption : CaptionText(Caption);
  } else {
    TCaptionFit fit = FitCaption(before, Caption, Rect.width(), literal);
    Painter.setFont(fit.Font);
    Text = fit.Text;
  }
  const int d = std::max(1, FX.Depth);
  // The copies go first so that the text in Color ends up on top. Raised puts light at the upper
  // left and shadow at the lower right, and lowered the reverse.
  switch (FX.Style) {
  case fxRaised:
    Painter.setPen(FX.LightColor);
    Painter.drawText(Rect.translated(-1, -1), Flags, Text);
    Painter.setPen(FX.ShadowColor);
    Painter.drawText(Rect.translated(d, d), Flags, Text);
    break;
  case fxLowered:
    Painter.setPen(FX.ShadowColor);
    Painter.drawText(Rect.translated(-1, -1), Flags, Text);
    Painter.setPen(FX.LightColor);
    Painter.drawText(Rect.translated(d, d), Flags, Text);
    break;
  case fxShadow:
    Painter.setPen(FX.ShadowColor);
    Painter.drawText(Rect.translated(d, d), Flags, Text);
    break;
  case fxNone: break;
  }
  Painter.setPen(Color);
  Painter.drawText(Rect, Flags, Text);
  // FitCaption may have shrunk the font, and the next caption must start from the caller's. The
  // pen is left at Color.
  Painter.setFont(before);
}

int TBevel::Extent() const {
  // Must agree with the ring width in DrawBevel, since TItemGroup places its items by this value.
  // EdgeBevel gives 1 + 1 = 2.
  const int per = SingleLine ? 1 : std::max(1, Width);
  return (Outer != bvNone ? per : 0) + (Inner != bvNone ? per : 0);
}

TBevel EdgeBevel() {
  TBevel b;
  b.Outer = bvLowered;
  b.Inner = bvRaised;
  b.SingleLine = true;
  return b;
}

TBevel LineBevel(TBevelStyle Style) {
  TBevel b;
  b.Outer = Style;
  b.SingleLine = true;
  return b;
}

namespace {
// One edge ring of Width pixels: top and left in the first colour, bottom and right in the second.
QRect DrawRing(QPainter &Painter, QRect R, int Width, const QColor &TopLeft, const QColor &BottomRight) {
  // Bottom and right are painted last, so the top right and bottom left corners take the second
  // colour. The loop ends early once the rectangle is used up.
  for (int i = 0; i < Width && R.width() > 0 && R.height() > 0; ++i) {
    Painter.fillRect(QRect(R.left(), R.top(), R.width(), 1), TopLeft);
    Painter.fillRect(QRect(R.left(), R.top(), 1, R.height()), TopLeft);
    Painter.fillRect(QRect(R.left(), R.bottom(), R.width(), 1), BottomRight);
    Painter.fillRect(QRect(R.right(), R.top(), 1, R.height()), BottomRight);
    R.adjust(1, 1, -1, -1);
  }
  return R;
}
} // namespace

QRect DrawBevel(QPainter &Painter, const QRect &Rect, const TBevel &Bevel) {
  const int per = Bevel.SingleLine ? 1 : std::max(1, Bevel.Width);
  QRect r = Rect;
  // Outer is drawn first and Inner inside what it leaves; bvNone takes no room.
  for (TBevelStyle s : {Bevel.Outer, Bevel.Inner}) {
    if (s == bvRaised)
      r = DrawRing(Painter, r, per, Bevel.Light, Bevel.Shadow);
    else if (s == bvLowered)
      r = DrawRing(Painter, r, per, Bevel.Shadow, Bevel.Light);
  }
  return r;
}

void TImageList::SetListCount(int Count) { fLists.resize(size_t(std::max(0, Count))); }

int TImageList::Count(int List) const {
  return List >= 0 && List < ListCount() ? int(fLists[size_t(List)].size()) : 0;
}

void TImageList::Add(int List, const QPixmap &Image) {
  if (List < 0)
    return;
  // Adding to list 3 of an empty TImageList makes four lists, of which 0 to 2 stay empty.
  if (List >= ListCount())
    SetListCount(List + 1);
  fLists[size_t(List)].push_back(Image);
}

bool TImageList::Exists(int List, int Index) const { return Index >= 0 && Index < Count(List); }

// A null pixmap for a missing image is what lets the check box and group items fall back to their
// drawn marks.
QPixmap TImageList::Image(int List, int Index) const {
  return Exists(List, Index) ? fLists[size_t(List)][size_t(Index)] : QPixmap();
}

TCanvas::TCanvas(QImage &Target) : fTarget(Target) {}

QPen TCanvas::MakePen() const {
  if (Pen.Style == psClear)
    return QPen(Qt::NoPen);
  QPen p(Pen.Color);
  // Width 0 is Qt's cosmetic pen, which stays one pixel wide under any transformation.
  p.setWidth(Pen.Width <= 1 ? 0 : Pen.Width);
  p.setStyle(Pen.Style == psDash ? Qt::DashLine : Pen.Style == psDot ? Qt::DotLine : Qt::SolidLine);
  return p;
}

QBrush TCanvas::MakeBrush() const {
  switch (Brush.Style) {
  case bsSolid: return QBrush(Brush.Color, Qt::SolidPattern);
  case bsClear: return QBrush(Qt::NoBrush);
  case bsHorizontal: return QBrush(Brush.Color, Qt::HorPattern);
  case bsVertical: return QBrush(Brush.Color, Qt::VerPattern);
  case bsFDiagonal: return QBrush(Brush.Color, Qt::FDiagPattern);
  case bsBDiagonal: return QBrush(Brush.Color, Qt::BDiagPattern);
  case bsCross: return QBrush(Brush.Color, Qt::CrossPattern);
  case bsDiagCross: return QBrush(Brush.Color, Qt::DiagCrossPattern);
  }
  return QBrush(Qt::NoBrush);
}

void TCanvas::Setup(QPainter &Painter, bool Fill) const {
  Painter.setRenderHint(QPainter::Antialiasing, false);
  Painter.setPen(MakePen());
  Painter.setBrush(Fill ? MakeBrush() : QBrush(Qt::NoBrush));
}

void TCanvas::SetPixel(int X, int Y, const QColor &Color) {
  if (fTarget.rect().contains(X, Y))
    fTarget.setPixelColor(X, Y, Color);
}

void TCanvas::LineTo(int X, int Y) {
  const QPoint from = fPenPos;
  // The position moves even with a clear pen, so a following LineTo starts from here.
  fPenPos = QPoint(X, Y);
  if (Pen.Style == psClear)
    return;
  if (Pen.Style == psSolid && Pen.Width <= 1) {
    // Bresenham without the end point, so that joined lines do not draw their corners twice.
    int x = from.x(), y = from.y();
    // From (0, 0) to (4, 2), dx is 4, dy is -2 and err starts at 2; the pixels set are (0, 0), (1,
    // 1), (2, 1) and (3, 2). A line of no length sets none.
    const int dx = std::abs(X - x), dy = -std::abs(Y - y);
    const int sx = x < X ? 1 : -1, sy = y < Y ? 1 : -1;
    int err = dx + dy;
    while (x != X || y != Y) {
      SetPixel(x, y, Pen.Color);
      const int e2 = 2 * err;
      if (e2 >= dy) {
        err += dy;
        x += sx;
      }
      if (e2 <= dx) {
        err += dx;
        y += sy;
      }
    }
    return;
  }
  QPainter p(&fTarget);
  Setup(p, false);
  p.drawLine(from, fPenPos);
}

void TCanvas::Rectangle(int Left, int Top, int Right, int Bottom) {
  if (Right - Left < 1 || Bottom - Top < 1)
    return;
  QPainter p(&fTarget);
  Setup(p, true);
  // Right and Bottom lie outside the shape, and drawRect with a one-pixel pen covers one more
  // pixel than the size given: (0, 0, 10, 5) passes 9 x 4 and paints columns 0 to 9 and rows 0 to
  // 4.
  p.drawRect(QRect(Left, Top, Right - Left - 1, Bottom - Top - 1));
}

void TCanvas::RoundRect(int Left, int Top, int Right, int Bottom, int CornerWidth, int CornerHeight) {
  if (Right - Left < 1 || Bottom - Top < 1)
    return;
  QPainter p(&fTarget);
  Setup(p, true);
  // The corner arguments are full ellipse diameters while Qt takes radii, so 16 becomes 8.
  p.drawRoundedRect(QRect(Left, Top, Right - Left - 1, Bottom - Top - 1), CornerWidth / 2.0, CornerHeight / 2.0);
}

void TCanvas::Ellipse(int Left, int Top, int Right, int Bottom) {
  if (Right - Left < 1 || Bottom - Top < 1)
    return;
  QPainter p(&fTarget);
  Setup(p, true);
  p.drawEllipse(QRect(Left, Top, Right - Left - 1, Bottom - Top - 1));
}

void TCanvas::FillRect(const TRect &Rect) {
  QPainter p(&fTarget);
  p.fillRect(Rect.ToQRect(), MakeBrush());
}

QSize TCanvas::TextExtent(const QString &Text) const {
  const QFontMetrics fm(Font);
  return QSize(fm.horizontalAdvance(Text), fm.height());
}

void TCanvas::TextOut(int X, int Y, const QString &Text) {
  const QSize extent = TextExtent(Text);
  QPainter p(&fTarget);
  // The background takes the plain brush colour, even for a hatched style.
  if (Brush.Style != bsClear)
    p.fillRect(QRect(QPoint(X, Y), extent), Brush.Color);
  p.setFont(Font);
  p.setPen(FontColor);
  // Y is the top of the text, but drawText expects the baseline, which lies one ascent lower.
  p.drawText(X, Y + QFontMetrics(Font).ascent(), Text);
  fPenPos = QPoint(X + extent.width(), Y);
}

void TCanvas::CopyRect(const TRect &Dest, const QImage &Source, const TRect &SourceRect) {
  QPainter p(&fTarget);
  // The source part is scaled if the two rectangles differ in size.
  p.drawImage(Dest.ToQRect(), Source, SourceRect.ToQRect());
}

void TCanvas::Draw(int X, int Y, const QPixmap &Picture) {
  if (Picture.isNull())
    return;
  QPainter p(&fTarget);
  p.drawPixmap(X, Y, Picture);
}
