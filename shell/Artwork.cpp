#include "shell/Artwork.h"

#include <array>

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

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
  p.drawText(r.adjusted(0, Type == 2 ? 8 : 0, 0, 0), Qt::AlignCenter, QString::fromLatin1(marks[Type]));
  return pm;
}

// An arrow in one of four directions (0 down, 1 up, 2 left, 3 right) on a rounded key.
QPixmap Arrow(QSize Size, int Direction, const QColor &Face) {
  QPixmap pm(Size);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(Face);
  p.drawRoundedRect(QRectF(1, 1, Size.width() - 2, Size.height() - 2), 6, 6);
  p.translate(Size.width() / 2.0, Size.height() / 2.0);
  static const qreal angles[] = {0, 180, 90, -90};
  p.rotate(angles[Direction]);
  const qreal s = std::min(Size.width(), Size.height()) / 4.0;
  QPolygonF tri({QPointF(-s, -s / 2), QPointF(s, -s / 2), QPointF(0, s)});
  p.setBrush(Qt::white);
  p.drawPolygon(tri);
  return pm;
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
  p.drawEllipse(QRectF(2, 2, Size.width() - 4, Size.height() - 4));
  return pm;
}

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
  for (int i = 0; i < 12; ++i)
    p.drawEllipse(QPointF(400, 200), 60.0 + i * 30, 30.0 + i * 15);
  QFont f(QStringLiteral("Arial"));
  f.setBold(true);
  f.setPixelSize(96);
  p.setFont(f);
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
  for (int x = -480; x < 800; x += 24)
    p.drawLine(x, 480, x + 480, 0);
  return image;
}

QImage Menu() {
  QImage image = Gradient({800, 60}, kLightBlue, kBlue);
  QPainter p(&image);
  p.setPen(QColor(255, 255, 255, 160));
  p.drawLine(0, 57, 799, 57);
  p.setPen(QColor(0, 0, 40, 200));
  p.drawLine(0, 58, 799, 58);
  p.drawLine(0, 59, 799, 59);
  return image;
}

} // namespace

const TPictureSet &PictureSet(int Index) { return kSets[size_t(Index)]; }

void FillPictureLibrary(TImageList &List) {
  List.Clear();
  List.SetListCount(PictureSetCount);
  for (bool on : {false, true}) {
    List.Add(0, MarkBox({24, 24}, true, on));
    List.Add(1, MarkBox({32, 32}, false, on));
  }
  for (int type = 0; type < 4; ++type)
    List.Add(2, MessagePicture(kSets[2].Cell, type));
  for (int d : {0, 1, 2})
    List.Add(3, Arrow(kSets[3].Cell, d == 2 ? 3 : d, QColor(70, 70, 110)));
  for (int d : {1, 0, 2, 3})
    List.Add(4, Arrow(kSets[4].Cell, d, QColor(90, 90, 130)));
  List.Add(4, Figure(kSets[4].Cell, 0, QColor(90, 90, 130), Qt::white));
  List.Add(4, Figure(kSets[4].Cell, 1, QColor(90, 90, 130), Qt::white));
  for (int i = 0; i < 2; ++i)
    List.Add(5, Figure(kSets[5].Cell, i, QColor(50, 50, 50), Qt::white));
  for (int i = 0; i < 10; ++i)
    List.Add(6, Figure(kSets[6].Cell, i, QColor(60, 60, 90), QColor(200, 220, 255)));
  for (int i = 0; i < 8; ++i)
    List.Add(7, Figure(kSets[7].Cell, i, QColor(70, 90, 140), Qt::white));
  for (int set : {8, 9, 10})
    for (int i = 0; i < 12; ++i)
      List.Add(set, Figure(kSets[size_t(set)].Cell, i, set == 10 ? QColor(40, 40, 40) : QColor(200, 210, 230),
                           set == 10 ? QColor(150, 150, 150) : kBlue));
  for (int set : {11, 12, 13, 14})
    for (int i = 0; i < 8; ++i)
      List.Add(set, Figure(kSets[size_t(set)].Cell, i, set % 2 ? QColor(210, 210, 210) : kLightBlue,
                           set % 2 ? QColor(40, 40, 40) : QColor(0, 40, 120)));
  for (const QColor &c : {QColor(0, 170, 0), QColor(210, 0, 0), QColor(240, 160, 0)})
    List.Add(15, Dot(kSets[15].Cell, c));
}

QImage LoadBitmapResource(const QString &Name) {
  if (Name == QLatin1String("SplashScreen_Background"))
    return Splash();
  if (Name == QLatin1String("Home_Background"))
    return Home();
  if (Name == QLatin1String("Menu_Background"))
    return Menu();
  return QImage();
}
