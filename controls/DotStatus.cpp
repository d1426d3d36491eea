/*
 * Paints the bar, title and dots into an image of the control's size and gives it to the panel as
 * fill bitmap. The setters return early when nothing changes and otherwise call Redraw, which
 * builds the whole face anew; resizes and font changes lead there too. The colour vector's length
 * is the dot count, so the two cannot disagree.
 */
#include "controls/DotStatus.h"

#include <algorithm>
#include <cmath>

#include <QEvent>

namespace {
const QColor kSilver(192, 192, 192);
const QColor kGrey(128, 128, 128);
} // namespace

std::vector<QPoint> DotCentres(int Width, int Height, int TitleWidth, int DotNumber, int DotSize) {
  std::vector<QPoint> centres;
  if (DotNumber <= 0)
    return centres;
  // For a 200 x 30 bar with title width 50 and 6 dots of size 5, space is 120 and gap (120 - 30) /
  // 5 = 18. The first centre is 17 + 50 = 67, the next ones follow every 23 up to 182, at y 15. A
  // single dot skips the division by zero, and dots that do not fit get a negative gap and
  // overlap.
  const int space = Width - TitleWidth - Height;
  const int gap = DotNumber >= 2 ? int(std::nearbyint(double(space - DotSize * DotNumber) / (DotNumber - 1))) : 0;
  int x = (DotSize + Height) / 2 + TitleWidth;
  for (int i = 0; i < DotNumber; ++i, x += DotSize + gap)
    centres.push_back(QPoint(x, Height / 2));
  return centres;
}

TobDotStatus::TobDotStatus(QWidget *Parent) : TobCustomControl(Parent), fDotsColor(6, kSilver) {
  SetBevel(TBevel());
  SetTransparent(false);
  SetTransparentBorder(false);
  resize(100, 30);
  Redraw();
}

void TobDotStatus::SetTitle(const QString &Value) {
  if (Value == fTitle)
    return;
  fTitle = Value;
  Redraw();
}

void TobDotStatus::SetTitleWidth(int Value) {
  if (Value == fTitleWidth)
    return;
  fTitleWidth = Value;
  Redraw();
}

void TobDotStatus::SetDotNumber(int Value) {
  // Setting the same count keeps the colours; a negative one would turn into a huge size_t.
  if (Value == dotNumber() || Value < 0)
    return;
  fDotsColor.assign(size_t(Value), kSilver);
  Redraw();
}

void TobDotStatus::SetDotSize(int Value) {
  if (Value == fDotSize)
    return;
  fDotSize = Value;
  Redraw();
}

QColor TobDotStatus::DotColor(int Index) const {
  // Out of range gives an invalid QColor.
  return Index >= 0 && Index < dotNumber() ? fDotsColor[size_t(Index)] : QColor();
}

void TobDotStatus::SetDotColor(int Index, const QColor &Color) {
  if (Index < 0 || Index >= dotNumber() || fDotsColor[size_t(Index)] == Color)
    return;
  fDotsColor[size_t(Index)] = Color;
  Redraw();
}

QColor TobDotStatus::GetColorShade(const QColor &Color, int Delta) {
  // With Delta 50, 192 becomes 242, while 220 stops at 255.
  const auto shade = [Delta](int c) { return std::clamp(c + Delta, 0, 255); };
  return QColor(shade(Color.red()), shade(Color.green()), shade(Color.blue()));
}

void TobDotStatus::changeEvent(QEvent *Event) {
  if (Event->type() == QEvent::FontChange)
    Redraw();
  TobCustomControl::changeEvent(Event);
}

void TobDotStatus::Redraw() {
  const int W = width(), H = height();
  if (W <= 0 || H <= 0)
    return;
  QImage face(W, H, QImage::Format_RGB32);
  TCanvas c(face);
  // Under the bar: the part of the container's fill bitmap the control covers, or its own colour.
  const auto *container = qobject_cast<const TPanelFill *>(parentWidget());
  if (container && !container->FillBitmap().isNull()) {
    // The source rectangle is the control's place in its container, so the corners outside the
    // pill blend with the background.
    c.CopyRect({0, 0, W, H}, container->FillBitmap(), {x(), y(), x() + W, y() + H});
  } else {
    c.Brush.Style = bsSolid;
    c.Brush.Color = Color();
    c.FillRect({0, 0, W, H});
  }
  c.Brush.Style = bsSolid;
  c.Brush.Color = kGrey;
  c.Pen.Color = Qt::black;
  // The order matters: each pill covers most of the one before. Shifted by a pixel, they leave
  // black at the top left and silver at the bottom right.
  c.RoundRect(0, 0, W - 1, H - 1, H - 1, H - 1);
  c.Pen.Color = kSilver;
  c.RoundRect(1, 1, W, H, H - 1, H - 1);
  c.Pen.Color = kGrey;
  c.RoundRect(1, 1, W - 1, H - 1, H - 2, H - 2);

  if (!fTitle.isEmpty()) {
    c.Font = font();
    c.FontColor = palette().color(QPalette::WindowText);
    const QSize extent = c.TextExtent(fTitle);
    // Beside dots the title starts past the round end; alone it is centred.
    const int tx = dotNumber() > 0 ? H / 2 : (W - extent.width()) / 2;
    c.TextOut(tx, (H - extent.height()) / 2, fTitle);
  }

  // Size 5 gives r 2 and a circle box 5 wide; an even size 6 gives r 3 and a box 7 wide.
  const int r = fDotSize / 2;
  const std::vector<QPoint> centres = DotCentres(W, H, fTitleWidth, dotNumber(), fDotSize);
  for (size_t i = 0; i < centres.size(); ++i) {
    c.Brush.Color = fDotsColor[i];
    c.Pen.Color = GetColorShade(fDotsColor[i], 50);
    // Right and bottom one further so the circle lies evenly around its centre pixel.
    c.Ellipse(centres[i].x() - r, centres[i].y() - r, centres[i].x() + r + 1, centres[i].y() + r + 1);
  }
  SetFillBitmap(face);
}
