// Drawing pieces shared by the console's own widgets: colours and font sizes as the theme gives them,
// caption effects, bevels, the numbered image lists of the theme and a canvas that draws the way the
// controls' drawing rules are written (right and bottom edges exclusive, text placed by its top left).
#pragma once
#include <cstdint>
#include <vector>

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPen>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include "model/Geometry.h" // TRect

class QPainter;

// A colour written $00BBGGRR: blue, green and red bytes, high to low.
QColor ColorFromBGR(uint32_t Value);

// Sizes in points are for a 96 dpi screen; the pixel size is rounded the way the theme's layouts were.
void SetFontPointSize(QFont &Font, int Pt);
int PixelSizeOfPoints(int Pt);


// Where a box opens relative to another: three rows of three.
enum TAlignment {
  agTopLeft, agTopCenter, agTopRight, agCenterLeft, agCenter, agCenterRight, agBottomLeft, agBottomCenter,
  agBottomRight,
};

// Caption effects: a caption drawn raised, lowered or with a shadow.
enum TFontFXStyle { fxNone, fxRaised, fxLowered, fxShadow };

struct TFontFX {
  TFontFXStyle Style = fxNone;
  QColor LightColor = Qt::white;
  QColor ShadowColor = Qt::gray;
  int Depth = 1;
  bool operator==(const TFontFX &) const = default;
};

// A DrawCaption flag: the text as it stands, "&&" included (list rows, which show names as stored).
inline constexpr int CaptionLiteral = 0x40000000;
// A caption too wide for its place is drawn smaller, down to this size, before it loses its middle.
inline constexpr int CaptionMinPixelSize = 14;

// The text a caption shows for Text: a doubled "&" as one; a lone "&" stays.
QString CaptionText(const QString &Text);

struct TCaptionFit {
  QFont Font;
  QString Text;
};
// The font and text that show Text within Width pixels: the shown text (as is when Literal), in Font or,
// when wider than Width, in the largest smaller size down to CaptionMinPixelSize that fits, else at that
// size with the middle of each line replaced by "…".
TCaptionFit FitCaption(const QFont &Font, const QString &Text, int Width, bool Literal = false);

// Draws Text in Rect with the Qt alignment flags, in Color, with the effects under it; fitted to the
// rect's width as FitCaption says unless the flags wrap words.
void DrawCaption(QPainter &Painter, const QRect &Rect, int Flags, const QString &Text, const QColor &Color,
                 const TFontFX &FX);

// Bevels: an outer and an inner edge, each none, raised or lowered; a single-line edge draws one pixel
// per side in one colour pair.
enum TBevelStyle { bvNone, bvRaised, bvLowered };

struct TBevel {
  TBevelStyle Outer = bvNone;
  TBevelStyle Inner = bvNone;
  int Width = 1;
  bool SingleLine = false;
  QColor Light = Qt::white;
  QColor Shadow = QColor(128, 128, 128);
  // The space the edges take on each side.
  int Extent() const;
  bool operator==(const TBevel &) const = default;
};

// The edge bevel of the boxes: lowered outside, raised inside, drawn with a single line.
TBevel EdgeBevel();
// A raised or lowered single-line bevel.
TBevel LineBevel(TBevelStyle Style);

// Draws the bevel on the border of Rect and answers the rectangle inside it.
QRect DrawBevel(QPainter &Painter, const QRect &Rect, const TBevel &Bevel);

// The theme's pictures: several numbered lists, each a list of numbered images.
class TImageList {
public:
  int ListCount() const { return int(fLists.size()); }
  // Makes lists 0 .. Count - 1; new lists are empty.
  void SetListCount(int Count);
  int Count(int List) const;
  // Appends to List, making the lists up to it.
  void Add(int List, const QPixmap &Image);
  bool Exists(int List, int Index) const;
  // A null pixmap when the list or image does not exist.
  QPixmap Image(int List, int Index) const;
  void Assign(const TImageList &Source) { fLists = Source.fLists; }
  void Clear() { fLists.clear(); }

private:
  std::vector<std::vector<QPixmap>> fLists;
};

enum TPenStyle { psSolid, psDash, psDot, psClear };
enum TBrushStyle { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };

// Drawing on an image with a current pen, brush, font and pen position. Shapes are given by their
// edges with the right and bottom edges outside the shape; a line leaves out its end point.
class TCanvas {
public:
  explicit TCanvas(QImage &Target);

  QImage &Image() { return fTarget; }

  struct {
    QColor Color = Qt::black;
    TPenStyle Style = psSolid;
    int Width = 1;
  } Pen;
  struct {
    QColor Color = Qt::white;
    TBrushStyle Style = bsSolid;
  } Brush;
  QFont Font;
  QColor FontColor = Qt::black;

  QPoint PenPos() const { return fPenPos; }
  void MoveTo(int X, int Y) { fPenPos = QPoint(X, Y); }
  void LineTo(int X, int Y);
  void Rectangle(int Left, int Top, int Right, int Bottom);
  void RoundRect(int Left, int Top, int Right, int Bottom, int CornerWidth, int CornerHeight);
  void Ellipse(int Left, int Top, int Right, int Bottom);
  // Fills with the brush, no outline.
  void FillRect(const TRect &Rect);
  // The text's top left at (X, Y), its extent filled with the brush colour unless the brush is clear.
  void TextOut(int X, int Y, const QString &Text);
  QSize TextExtent(const QString &Text) const;
  int TextWidth(const QString &Text) const { return TextExtent(Text).width(); }
  int TextHeight(const QString &Text) const { return TextExtent(Text).height(); }
  // Copies Source's rectangle into Dest, scaled to it.
  void CopyRect(const TRect &Dest, const QImage &Source, const TRect &SourceRect);
  void Draw(int X, int Y, const QPixmap &Picture);
  QColor Pixel(int X, int Y) const { return fTarget.pixelColor(X, Y); }
  void SetPixel(int X, int Y, const QColor &Color);

private:
  QPen MakePen() const;
  QBrush MakeBrush() const;
  void Setup(QPainter &Painter, bool Fill) const;

  QImage &fTarget;
  QPoint fPenPos;
};
