/*
 * Paints the program's pictures at run time instead of loading image files. FillPictureLibrary
 * fills a TImageList set by set, calling one painter function per kind of picture with the cell
 * sizes from kSets; LoadBitmapResource paints the large backgrounds by name. Most painters start
 * from a transparent Cell, lay a Face on it and draw in units of a 24 or 48 cell scaled to the
 * real size. Mirrored variants are made by flipping a finished picture. The layout pictures take
 * their geometry from LayoutPictureScreen and LayoutPictureWindow.
 */
#include "shell/Artwork.h"

#include <array>
#include <cstring>
#include <vector>

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTransform>

#include "model/Layout.h"
#include "model/VEKTypes.h"

namespace {

// A row's position is its set number, and FillPictureLibrary uses these numbers as literals, so
// moving a row means changing them there too. A row too few would still compile and leave an empty
// last set; a row too many would not compile.
const std::array<TPictureSet, PictureSetCount> kSets = {{
    {"RadioButtons", {96, 24}},        {"CheckBox", {192, 32}},         {"MessageBox", {64, 64}},
    {"ComboArrow", {64, 64}},          {"ArrowScrollBox", {64, 64}},    {"TunerCoder", {24, 24}},
    {"VarioNumber", {65, 65}},         {"Misc", {48, 48}},              {"IconTransitions", {24, 24}},
    {"IconTransitionsSmall", {24, 24}}, {"IconTransitionsSmallDark", {24, 24}}, {"IconQuadLayouts", {48, 48}},
    {"IconQuadLayoutsBlue", {48, 48}}, {"IconClone", {48, 48}},         {"IconCloneBlue", {48, 48}},
    {"IconConnection", {24, 24}},
}};

const QColor kBlue(0x60, 0x60, 0xC0);
const QColor kLightBlue(0x7F, 0xC0, 0xFF);

// The pixels of a new QPixmap are undefined until it is filled.
QPixmap Blank(QSize Size) {
  QPixmap pm(Size);
  pm.fill(Qt::white);
  return pm;
}

// The radio items (round) and the check boxes (square), off and on.
QPixmap MarkBox(QSize Size, bool Round, bool On) {
  QPixmap pm = Blank(Size);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  // The margin of 2 leaves room for the outline, whose pen is 2 wide and centred on the edge. A 24
  // cell gives d = 20, and the radio dot, inset by 5 on each side, is then 10 across.
  const int d = std::min(Size.width(), Size.height()) - 4;
  const QRect r(2, 2, d, d);
  p.setPen(QPen(QColor(64, 64, 64), 2));
  p.setBrush(QColor(240, 240, 240));
  if (Round)
    p.drawEllipse(r);
  else
    p.drawRoundedRect(r, 3, 3);
  if (!On)
    return pm;
  if (Round) {
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawEllipse(r.adjusted(5, 5, -5, -5));
  } else {
    p.setPen(QPen(kBlue, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath tick;
    // The tick's corners are fractions of the box, so it scales with d. In a 32 cell d is 28, and
    // the stroke runs from (7.6, 17.4) through (13.76, 23.84) to (24.96, 9).
    tick.moveTo(r.left() + d * 0.2, r.top() + d * 0.55);
    tick.lineTo(r.left() + d * 0.42, r.top() + d * 0.78);
    tick.lineTo(r.left() + d * 0.82, r.top() + d * 0.25);
    p.drawPath(tick);
  }
  return pm;
}

// The four message pictures: information, question, warning, error.
QPixmap MessagePicture(QSize Size, int Type) {
  QPixmap pm = Blank(Size);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r(4, 4, Size.width() - 8, Size.height() - 8);
  static const QColor fills[] = {QColor(40, 110, 220), QColor(40, 150, 90), QColor(240, 170, 0), QColor(200, 40, 40)};
  static const char *marks[] = {"i", "?", "!", "x"};
  p.setPen(QPen(Qt::white, 3));
  // Type indexes both tables without a check, so it must be 0 to 3.
  p.setBrush(fills[Type]);
  if (Type == 2) {
    QPainterPath triangle;
    triangle.moveTo(r.center().x(), r.top());
    triangle.lineTo(r.right(), r.bottom());
    triangle.lineTo(r.left(), r.bottom());
    triangle.closeSubpath();
    p.drawPath(triangle);
  } else {
    p.drawEllipse(r);
  }
  QFont f(QStringLiteral("Arial"));
  f.setBold(true);
  f.setPixelSize(Size.height() / 2);
  p.setFont(f);
  // The triangle is narrow at the top, so its mark moves down: taking 8 off the top of the
  // rectangle lowers the centred text by 4 pixels.
  p.drawText(r.adjusted(0, Type == 2 ? 8 : 0, 0, 0), Qt::AlignCenter, QString::fromLatin1(marks[Type]));
  return pm;
}

// Four bytes a pixel, which Symmetric relies on when it reads a line as QRgb. The fill is needed
// because a new QImage holds undefined pixels.
QImage Cell(QSize Size) {
  QImage image(Size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  return image;
}

QPixmap Px(const QImage &Image) { return QPixmap::fromImage(Image); }

// The left half mirrored onto the right, then the top half onto the bottom: a picture equal to its flips.
QImage Symmetric(QImage Image) {
  const int w = Image.width(), h = Image.height();
  for (int y = 0; y < h; ++y) {
    auto *line = reinterpret_cast<QRgb *>(Image.scanLine(y));
    // Each right pixel takes its mirror image from the left. With a width of 5, column 3 copies
    // column 1 and column 4 copies column 0, while the middle column copies itself.
    for (int x = w / 2; x < w; ++x)
      line[x] = line[w - 1 - x];
  }
  // Runs after the columns are done, so the lines copied down are already symmetric from left to
  // right.
  for (int y = h / 2; y < h; ++y)
    std::memcpy(Image.scanLine(y), Image.constScanLine(h - 1 - y), size_t(Image.bytesPerLine()));
  return Image;
}

// A rounded key face.
void Face(QPainter &P, QSize Size, const QColor &Color) {
  // Leaves the painter antialiased and without a pen. ArrowDown, Thumb and LayoutPicture count on
  // the missing pen when they draw their own shapes, which would otherwise get an outline.
  P.setRenderHint(QPainter::Antialiasing);
  P.setPen(Qt::NoPen);
  P.setBrush(Color);
  P.drawRoundedRect(QRectF(1, 1, Size.width() - 2, Size.height() - 2), 6, 6);
}

// A key with an arrow pointing down (white unless told); the other directions are its flips and turns.
QImage ArrowDown(QSize Size, const QColor &KeyFace, const QColor &Ink = Qt::white) {
  QImage image = Cell(Size);
  QPainter p(&image);
  Face(p, Size, KeyFace);
  // In a 64 cell s is 16, and the triangle has its corners at (16, 24), (48, 24) and (32, 48).
  const qreal s = std::min(Size.width(), Size.height()) / 4.0, cx = Size.width() / 2.0, cy = Size.height() / 2.0;
  p.setBrush(Ink);
  p.drawPolygon(QPolygonF({QPointF(cx - s, cy - s / 2), QPointF(cx + s, cy - s / 2), QPointF(cx, cy + s)}));
  p.end();
  return image;
}

// Draws the arrow in a cell with width and height swapped, because the quarter turn swaps them
// back: a 64 by 32 cell is drawn as 32 by 64. A negative angle turns counterclockwise on the
// screen, which takes down to right.
QImage ArrowRight(QSize Size, const QColor &KeyFace) {
  return ArrowDown(QSize(Size.height(), Size.width()), KeyFace).transformed(QTransform().rotate(-90));
}

// The scroll thumb: a key with three grip lines across the bar's direction.
QImage Thumb(QSize Size, const QColor &KeyFace, bool Vertical) {
  QImage image = Cell(Size);
  QPainter p(&image);
  Face(p, Size, KeyFace);
  // Without antialiasing the two-pixel grip lines keep hard edges.
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setBrush(QColor(220, 220, 235));
  const int w = Size.width(), h = Size.height();
  // The lines are 7 pixels apart around the middle. In a vertical 64 cell they start at rows 24,
  // 31 and 38 and run from column 16 for 32 pixels.
  for (int i = -1; i <= 1; ++i) {
    if (Vertical)
      p.drawRect(QRect(w / 4, h / 2 - 1 + i * 7, w / 2, 2));
    else
      p.drawRect(QRect(w / 2 - 1 + i * 7, h / 4, 2, h / 2));
  }
  // Ends painting before Symmetric works on the pixels through their scan lines.
  p.end();
  return Symmetric(image);
}

// An arrow from From to To, head at To, in cell units of 24.
void Stroke(QPainter &P, qreal Scale, QPointF From, QPointF To, const QColor &Ink) {
  From *= Scale;
  To *= Scale;
  P.setPen(QPen(Ink, 2 * Scale, Qt::SolidLine, Qt::FlatCap));
  const QLineF line(From, To);
  const qreal head = 5 * Scale;
  // The shaft stops one head length before the tip, so that its flat end does not blunt the point.
  // At scale 1, an arrow from x 4 to x 20 has its shaft end at 15. The lower bound of 0 keeps the
  // shaft of an arrow shorter than its head from running backwards.
  QLineF shaft(From, line.pointAt(std::max(0.0, 1 - head / line.length())));
  P.drawLine(shaft);
  const QLineF back(To, From);
  QLineF wing1 = back, wing2 = back;
  // Both wings start at the tip and point back along the line, one head length long and 30 degrees
  // to either side of it.
  wing1.setLength(head);
  wing2.setLength(head);
  wing1.setAngle(back.angle() + 30);
  wing2.setAngle(back.angle() - 30);
  P.setPen(Qt::NoPen);
  P.setBrush(Ink);
  P.drawPolygon(QPolygonF({To, wing1.p2(), wing2.p2()}));
}

// The transition directions in their enumeration's order; left and up are right and down flipped.
QImage Direction(QSize Size, int Which, const QColor &KeyFace, const QColor &Ink) {
  // The call for the opposite direction goes one level deep, since right and down are painted
  // below. The flip takes the key face along, which looks the same either way.
  if (Which == aetdLeft)
    return Direction(Size, aetdRight, KeyFace, Ink).mirrored(true, false);
  if (Which == aetdUp)
    return Direction(Size, aetdDown, KeyFace, Ink).mirrored(false, true);
  QImage image = Cell(Size);
  QPainter p(&image);
  Face(p, Size, KeyFace);
  // The coordinates below are for a 24 by 24 cell. A value without a case in the switch gives a
  // bare key face.
  const qreal k = Size.width() / 24.0;
  const auto arrow = [&](QPointF From, QPointF To) { Stroke(p, k, From, To, Ink); };
  switch (Which) {
  case aetdNone:
    p.setPen(QPen(Ink, 2 * k));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(12, 12) * k, 5 * k, 5 * k);
    break;
  case aetdRight:
    arrow({4, 12}, {20, 12});
    break;
  case aetdDown:
    arrow({12, 4}, {12, 20});
    break;
  case aetdHIn:
    arrow({2, 12}, {11, 12});
    arrow({22, 12}, {13, 12});
    break;
  case aetdHOut:
    arrow({10, 12}, {2, 12});
    arrow({14, 12}, {22, 12});
    break;
  case aetdVIn:
    arrow({12, 2}, {12, 11});
    arrow({12, 22}, {12, 13});
    break;
  case aetdVOut:
    arrow({12, 10}, {12, 2});
    arrow({12, 14}, {12, 22});
    break;
  case aetdCenterIn:
  case aetdCenterOut:
    for (QPointF corner : {QPointF(3, 3), QPointF(21, 3), QPointF(21, 21), QPointF(3, 21)}) {
      // A point 1.2 / 2.2, or about 55 percent, of the way from the corner to the centre: (3, 3)
      // gives about (7.9, 7.9). In and out use the same two points and differ only in which one
      // gets the head.
      const QPointF near = (corner + QPointF(12, 12) * 1.2) / 2.2;
      if (Which == aetdCenterIn)
        arrow(corner, near);
      else
        arrow(near, corner);
    }
    break;
  case aetdUpRight:
    arrow({5, 19}, {19, 5});
    break;
  case aetdDownRight:
    arrow({5, 5}, {19, 19});
    break;
  case aetdDownLeft:
    arrow({19, 5}, {5, 19});
    break;
  case aetdUpLeft:
    arrow({19, 19}, {5, 5});
    break;
  }
  return image;
}

// A screen (Face) showing in Ink the windows of a layout template, each with a one-pixel seam.
QImage LayoutPicture(QSize Size, int Template, const QColor &KeyFace, const QColor &Screen, const QColor &Ink) {
  QImage image = Cell(Size);
  QPainter p(&image);
  Face(p, Size, KeyFace);
  p.setRenderHint(QPainter::Antialiasing, false);
  // LayoutPictureWindow maps through the same rectangle, so the windows land exactly on this
  // screen.
  const QRect screen = LayoutPictureScreen(Size);
  p.setBrush(Screen);
  p.drawRect(screen);
  // Mosaic cells may lie partly beyond the screen.
  p.setClipRect(screen);
  TobLayout layout;
  layout.SetBBox({0, 0, LayoutPictureBBox.width(), LayoutPictureBBox.height()});
  layout.SetTemplate(TVEKLayoutTemplate(Template));
  // Seams first, then every window's inside: a window laid over another hides no window's middle.
  std::vector<QRect> windows;
  for (int i = 0; i < layout.Count(); ++i) {
    const TobLayoutBlock *block = layout.GetItem(i);
    windows.push_back(LayoutPictureWindow(Size, QRect(block->position, QSize(block->size.x(), block->size.y()))));
  }
  p.setBrush(Screen);
  for (const QRect &window : windows)
    p.drawRect(window);
  p.setBrush(Ink);
  // The inset takes two pixels off each dimension, so a window 4 wide keeps 2. One of 3 pixels or
  // less in either direction is filled whole, as it would shrink to a single pixel or to nothing.
  for (const QRect &window : windows)
    p.drawRect(window.width() > 3 && window.height() > 3 ? window.adjusted(1, 1, -1, -1) : window);
  return image;
}

// An element ("F", which shows every flip) and its clone for each clone mode; the full mirrors show their
// axis across the whole screen.
QImage ClonePicture(QSize Size, int Mode, const QColor &KeyFace, const QColor &Screen, const QColor &Ink) {
  QImage image = Cell(Size);
  QPainter p(&image);
  Face(p, Size, KeyFace);
  const qreal k = Size.width() / 48.0;
  p.scale(k, k);
  p.setPen(Qt::NoPen);
  p.setBrush(Screen);
  p.drawRect(QRectF(4, 8, 40, 32));
  const auto letter = [&](QPointF At, bool H, bool V, qreal Alpha) {
    p.save();
    // The letter is drawn around its own origin, so the negative scale flips it in place and At
    // stays its centre.
    p.translate(At);
    p.scale(H ? -1 : 1, V ? -1 : 1);
    QColor c = Ink;
    c.setAlphaF(float(Alpha));
    p.setBrush(c);
    // The three bars touch but do not overlap: the stem ends at -2, where the other two begin. An
    // overlap would show as a darker patch in the translucent clone.
    p.drawRect(QRectF(-5, -6, 3, 12));
    p.drawRect(QRectF(-2, -6, 7, 3));
    p.drawRect(QRectF(-2, -1, 5, 3));
    p.restore();
  };
  const QPointF original(14, 16);
  letter(original, false, false, 1.0);
  const bool full = Mode == aecmMirrorHFull || Mode == aecmMirrorVFull || Mode == aecmMirrorHVFull;
  const bool h = Mode == aecmMirrorH || Mode == aecmMirrorHFull || Mode == aecmMirrorHV || Mode == aecmMirrorHVFull;
  const bool v = Mode == aecmMirrorV || Mode == aecmMirrorVFull || Mode == aecmMirrorHV || Mode == aecmMirrorHVFull;
  if (Mode == aecmNone)
    return image;
  // The screen's centre is (24, 24), so mirroring the original's (14, 16) gives x = 34 across the
  // vertical axis and y = 32 across the horizontal one. A plain copy moves to x = 34 as well, but
  // unflipped.
  const QPointF at(Mode == aecmCopy || h ? 34 : 14, v ? 32 : 16);
  letter(at, h, v, 0.6);
  if (full) {
    p.setPen(QPen(Ink, 1, Qt::DashLine));
    if (h)
      p.drawLine(QPointF(24, 8), QPointF(24, 40));
    if (v)
      p.drawLine(QPointF(4, 24), QPointF(44, 24));
  }
  return image;
}

// The "Misc" set: 0 the edit mark, 1 a tick, 2-4 the effect memories 1-3, 5-7 the position and size
// memories 1-3, 8 Shift, 9 Backspace, 10 Delete.
QImage Misc(QSize Size, int Index) {
  // Delete is the finished Backspace key flipped, so a change to case 9 changes both.
  if (Index == 10)
    return Misc(Size, 9).mirrored(true, false);
  QImage image = Cell(Size);
  QPainter p(&image);
  Face(p, Size, QColor(70, 90, 140));
  const qreal k = Size.width() / 48.0;
  p.scale(k, k);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor ink(Qt::white);
  switch (Index) {
  case 0: { // a pencil
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    // The pencil is drawn lying flat with its tip to the right; moving the origin to the centre
    // and turning by -45 degrees points it up and to the right.
    p.translate(24, 24);
    p.rotate(-45);
    p.drawRect(QRectF(-12, -4, 20, 8));
    p.drawPolygon(QPolygonF({QPointF(10, -4), QPointF(17, 0), QPointF(10, 4)}));
    break;
  }
  case 1:
    p.setPen(QPen(ink, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(12, 25), QPointF(21, 34), QPointF(36, 14)}));
    break;
  case 8: // an outlined arrow up
    p.setPen(QPen(ink, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(QPolygonF({QPointF(24, 9), QPointF(39, 25), QPointF(30, 25), QPointF(30, 38), QPointF(18, 38),
                             QPointF(18, 25), QPointF(9, 25)}));
    break;
  case 9: // a key pointing left with a cross
    p.setPen(QPen(ink, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(QPolygonF({QPointF(6, 24), QPointF(16, 13), QPointF(41, 13), QPointF(41, 35), QPointF(16, 35)}));
    p.drawLine(QPointF(22, 19), QPointF(33, 29));
    p.drawLine(QPointF(33, 19), QPointF(22, 29));
    break;
  default: { // a memory: its number beside a transition (2-4) or a window (5-7)
    const bool effect = Index < 5;
    // Both groups count from 1: indexes 2 to 4 give 1 to 3, and so do 5 to 7. Any index without a
    // case of its own lands here too.
    const int number = effect ? Index - 1 : Index - 4;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 90));
    if (effect) {
      p.drawPolygon(QPolygonF({QPointF(6, 38), QPointF(20, 10), QPointF(26, 10), QPointF(12, 38)}));
    } else {
      p.setPen(QPen(ink, 2));
      p.setBrush(Qt::NoBrush);
      p.drawRect(QRectF(6, 10, 16, 12));
    }
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    f.setPixelSize(26);
    p.setFont(f);
    p.setPen(ink);
    p.drawText(QRectF(20, 8, 24, 34), Qt::AlignCenter, QString::number(number));
    break;
  }
  }
  return image;
}

// A numbered tile: the icon sets whose pictures are told apart by a simple figure.
QPixmap Figure(QSize Size, int Index, const QColor &Face, const QColor &Ink) {
  QPixmap pm(Size);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Ink, 1));
  p.setBrush(Face);
  const QRectF r(1, 1, Size.width() - 2, Size.height() - 2);
  p.drawRoundedRect(r, 4, 4);
  p.setBrush(Ink);
  p.setPen(Qt::NoPen);
  // One to four bars, with gaps as wide as the bars: n bars and n + 1 gaps share the width. Every
  // fourth index moves the bars down a step, so index 5 has two bars on the second level. Indexes
  // 0 to 11 all differ; from 12 on the figures repeat.
  const int n = Index % 4 + 1;
  const qreal w = r.width() / (n * 2 + 1);
  for (int i = 0; i < n; ++i)
    p.drawRect(QRectF(r.left() + w * (1 + 2 * i), r.top() + r.height() * (0.25 + 0.1 * (Index / 4 % 3)), w,
                      r.height() * 0.4));
  return pm;
}

QPixmap Dot(QSize Size, const QColor &Color) {
  QPixmap pm(Size);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::white, 2));
  p.setBrush(Color);
  // The inset of 2 keeps the whole white ring, drawn with a pen 2 wide, inside the cell.
  p.drawEllipse(QRectF(2, 2, Size.width() - 4, Size.height() - 4));
  return pm;
}

// Opaque, and needs no fill beforehand because the gradient covers every pixel.
QImage Gradient(QSize Size, const QColor &Top, const QColor &Bottom) {
  QImage image(Size, QImage::Format_RGB32);
  QPainter p(&image);
  QLinearGradient g(0, 0, 0, Size.height());
  g.setColorAt(0, Top);
  g.setColorAt(1, Bottom);
  p.fillRect(image.rect(), g);
  return image;
}

QImage Splash() {
  QImage image = Gradient({800, 480}, QColor(10, 24, 60), QColor(30, 70, 150));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(255, 255, 255, 40), 2));
  // The largest ellipse has radii of 390 and 195, so around (400, 200) it still fits the 800 by
  // 480 picture.
  for (int i = 0; i < 12; ++i)
    p.drawEllipse(QPointF(400, 200), 60.0 + i * 30, 30.0 + i * 15);
  QFont f(QStringLiteral("Arial"));
  f.setBold(true);
  f.setPixelSize(96);
  p.setFont(f);
  // The dark copy, 4 pixels to the right and down, is a shadow and has to be drawn before the
  // white text that covers it.
  p.setPen(QColor(0, 0, 0, 120));
  p.drawText(QRect(4, 124, 800, 160), Qt::AlignCenter, QStringLiteral("Vek36"));
  p.setPen(Qt::white);
  p.drawText(QRect(0, 120, 800, 160), Qt::AlignCenter, QStringLiteral("Vek36"));
  f.setBold(false);
  f.setPixelSize(22);
  p.setFont(f);
  p.setPen(QColor(200, 220, 255));
  p.drawText(QRect(0, 270, 800, 40), Qt::AlignCenter, QStringLiteral("Presentation control"));
  return image;
}

QImage Home() {
  QImage image = Gradient({800, 480}, QColor(40, 60, 110), QColor(120, 150, 200));
  QPainter p(&image);
  p.setPen(QPen(QColor(255, 255, 255, 24), 1));
  // Each line climbs 480 to the right over the full height, so the starts begin 480 left of the
  // picture; starting at 0 would leave the upper left corner bare.
  for (int x = -480; x < 800; x += 24)
    p.drawLine(x, 480, x + 480, 0);
  return image;
}

QImage Menu() {
  QImage image = Gradient({800, 60}, kLightBlue, kBlue);
  QPainter p(&image);
  // The last three rows form the lower edge: a light line at 57, then two dark ones at 58 and 59.
  p.setPen(QColor(255, 255, 255, 160));
  p.drawLine(0, 57, 799, 57);
  p.setPen(QColor(0, 0, 40, 200));
  p.drawLine(0, 58, 799, 58);
  p.drawLine(0, 59, 799, 59);
  return image;
}

} // namespace

QRect LayoutPictureScreen(QSize Cell) {
  // Leaves 3 pixels on either side and takes the height from the proportions of LayoutPictureBBox.
  // The product comes before the division because dividing the two integers first would lose the
  // fraction. A cell 48 wide gives a screen 42 wide.
  const int w = Cell.width() - 6, h = w * LayoutPictureBBox.height() / LayoutPictureBBox.width();
  return QRect(3, (Cell.height() - h) / 2, w, h);
}

QRect LayoutPictureWindow(QSize Cell, const QRect &Window) {
  const QRect screen = LayoutPictureScreen(Cell);
  const auto x = [&](int v) { return screen.left() + v * screen.width() / LayoutPictureBBox.width(); };
  const auto y = [&](int v) { return screen.top() + v * screen.height() / LayoutPictureBBox.height(); };
  // Both edges go through the same mapping, and this QRect constructor takes the last pixel
  // inside, hence the -1. On a screen 42 wide starting at 3, a window over the left half ends at
  // 23 and its right neighbour starts at 24, with no gap or overlap from rounding.
  return QRect(QPoint(x(Window.left()), y(Window.top())),
               QPoint(x(Window.left() + Window.width()) - 1, y(Window.top() + Window.height()) - 1));
}

// Index is not checked and must be from 0 to PictureSetCount - 1. The reference stays valid, as
// the table is never changed.
const TPictureSet &PictureSet(int Index) { return kSets[size_t(Index)]; }

// Needs an existing QGuiApplication, as QPixmap does. It empties the list first, so a second call
// does not pile up pictures.
void FillPictureLibrary(TImageList &List) {
  List.Clear();
  List.SetListCount(PictureSetCount);
  // Off comes before on in both sets. These marks have square sizes of their own, while the later
  // sets are painted at their full Cell.
  for (bool on : {false, true}) {
    List.Add(0, MarkBox({24, 24}, true, on));
    List.Add(1, MarkBox({32, 32}, false, on));
  }
  for (int type = 0; type < 4; ++type)
    List.Add(2, MessagePicture(kSets[2].Cell, type));
  // The combo's arrow: closed, dropped, disabled.
  const QImage comboDown = ArrowDown(kSets[3].Cell, QColor(70, 70, 110));
  List.Add(3, Px(comboDown));
  List.Add(3, Px(comboDown.mirrored(false, true)));
  List.Add(3, Px(ArrowDown(kSets[3].Cell, QColor(150, 150, 150), QColor(200, 200, 200))));
  // The scroll bar: up, down, thumb (vertical bar), left, right, thumb (horizontal bar).
  const QColor bar(90, 90, 130);
  // Only down and right are painted; up and left are their flips, so each pair matches exactly.
  const QImage down = ArrowDown(kSets[4].Cell, bar), right = ArrowRight(kSets[4].Cell, bar);
  for (const QImage &picture : {down.mirrored(false, true), down, Thumb(kSets[4].Cell, bar, true),
                                right.mirrored(true, false), right, Thumb(kSets[4].Cell, bar, false)})
    List.Add(4, Px(picture));
  for (int i = 0; i < 2; ++i)
    List.Add(5, Figure(kSets[5].Cell, i, QColor(50, 50, 50), Qt::white));
  // Ten tiles stay within the twelve figures that Figure can tell apart.
  for (int i = 0; i < 10; ++i)
    List.Add(6, Figure(kSets[6].Cell, i, QColor(60, 60, 90), QColor(200, 220, 255)));
  for (int i = 0; i <= 10; ++i)
    List.Add(7, Px(Misc(kSets[7].Cell, i)));
  // Runs over the whole range of directions, so a direction added after aetdUpLeft needs a new
  // bound here and a case in Direction. Sets 8 and 9 share their colours, and set 10 is the dark
  // variant.
  for (int set : {8, 9, 10})
    for (int d = aetdNone; d <= aetdUpLeft; ++d)
      List.Add(set, Px(Direction(kSets[size_t(set)].Cell, d, set == 10 ? QColor(40, 40, 40) : QColor(200, 210, 230),
                                 set == 10 ? QColor(150, 150, 150) : kBlue)));
  // Sets 11 and 13 grey, their icon sets 12 and 14 blue.
  for (int set : {11, 12})
    for (int t = altEmpty; t <= altQuadDiagonalOver; ++t)
      List.Add(set, Px(LayoutPicture(kSets[size_t(set)].Cell, t, set == 11 ? QColor(210, 210, 210) : kLightBlue,
                                     set == 11 ? QColor(120, 120, 120) : QColor(60, 110, 190),
                                     set == 11 ? QColor(250, 250, 250) : QColor(0, 40, 120))));
  // The pictures follow the order of the clone modes, beginning with the lone original for
  // aecmNone.
  for (int set : {13, 14})
    for (int m = aecmNone; m <= aecmMirrorHVFull; ++m)
      List.Add(set, Px(ClonePicture(kSets[size_t(set)].Cell, m, set == 13 ? QColor(210, 210, 210) : kLightBlue,
                                    set == 13 ? QColor(120, 120, 120) : QColor(60, 110, 190),
                                    set == 13 ? QColor(250, 250, 250) : QColor(0, 40, 120))));
  // By connection state: closed, opening, initializing, ready, closing.
  const QColor red(210, 0, 0), orange(240, 160, 0), green(0, 170, 0);
  // Colours repeat on purpose of position: each state has its own entry, even where two states
  // look alike.
  for (const QColor &c : {red, orange, orange, green, red})
    List.Add(15, Dot(kSets[15].Cell, c));
}

// Names must match exactly, including case; any other name gives a null image. The picture is
// painted anew on each call.
QImage LoadBitmapResource(const QString &Name) {
  if (Name == QLatin1String("SplashScreen_Background"))
    return Splash();
  if (Name == QLatin1String("Home_Background"))
    return Home();
  if (Name == QLatin1String("Menu_Background"))
    return Menu();
  return QImage();
}
