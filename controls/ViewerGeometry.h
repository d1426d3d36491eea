// The viewers' rules without pixels: where the preset viewer places the bands, the display boxes and
// each display's picture, its transforms between display, normalised and bitmap pixels, the soft-edge
// zone lines, the band texts, the lines written in an element and which element a touch picks; and the
// layout viewer's fit of the display, the aspect names of its blocks and how many blocks have a layer.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include <QPoint>
#include <QSize>
#include <QString>

#include "controls/ViewerInfo.h"
#include "links/UtilsMath.h"
#include "model/Geometry.h"
#include "model/VEKTypes.h"

class IViewerScreen;
class TobElement;
class TobPreset;
class TobSource;

// The preset viewer's fixed layout. Colours are $00BBGGRR.
struct TobPresetViewerLayout {
  TPoint2D InitialPan{0, 0};
  float Zoom = 0.95f;
  // Element outline by status: 0 normal, 1 selected, 2 clone of the selected.
  uint32_t ElementColor[3] = {0x00FF7F7F, 0x0000D0D0, 0x00FF00FF};
  bool BandBold = true;
  bool ElementBold = false;
  // Left, top, right, bottom: the bands above and below the screen area.
  TRect ScreenMargins{0, 20, 0, 20};
  TRect TextAreaInset{4, 4, 4, 4};
  TRect TextBoxMargin{2, 2, 2, 2};
  TRect FocusInset{1, 2, 2, 2};
  int32_t DisplayGap = 70;
  // Information lines take this part of the text area's width.
  float LineWidthRatio = 0.8f;
  // Legs of the focus triangles.
  int32_t FocusLeg = 6;
  // How far the soft-edge lines run beyond the display.
  int32_t SoftedgeOverrun = 100;
  uint32_t Background = 0x00D2DCDE;
  uint32_t BoxFill = 0x00404040;
  uint32_t SoftedgeLine = 0x00707070;
  uint32_t MaskHatch = 0x00407070;
  uint32_t Text = 0x00C0C0C0;
};
inline constexpr TobPresetViewerLayout PresetViewerLayout{};

// Rectangles that only touch intersect.
bool CheckBBoxIntersect(const TRect &A, const TRect &B);
// Row vector (x, y, 1) times M, rounded half to even.
QPoint TransformPoint(const TMatrix33 &M, const QPoint &P);
// Both corners transformed, each kept within kViewerCoordinateLimit so that widths and sums stay in range
// and the painter's fixed-point coordinates hold them.
inline constexpr int32_t kViewerCoordinateLimit = 1 << 22;
TRect TransformRect(const TMatrix33 &M, const TRect &R);
// The rectangle from Position of that Size, its far edges kept in the integer range.
TRect RectOfSize(TPoint Position, TPoint Size);
// R with each edge moved into Box.
TRect ClampRectInto(const TRect &R, const TRect &Box);

// The display's centre to the origin, its longer side spanning 1.
TMatrix33 GetMatrixScreenDisplayToNormalizedScreenDisplay(const TRect &R);
TMatrix33 GetMatrixNormalizedScreenDisplayToScreenDisplay(const TRect &R);
// The normalised display of aspect A (width / height) fitted into Box keeping its aspect, zoomed and
// centred; and back.
TMatrix33 GetMatrixNormalizedScreenDisplayToView(const TRect &Box, float A, TPoint2D Pan, float Zoom);
TMatrix33 GetMatrixViewToNormalizedScreenDisplay(const TRect &Box, float A, TPoint2D Pan, float Zoom);

// The preset viewer's places on a bitmap for a screen; without a screen there are no displays.
class TobPresetViewerGeometry {
public:
  TobPresetViewerGeometry(QSize Bitmap, IViewerScreen *Screen, TPoint2D Pan = PresetViewerLayout.InitialPan,
                          float Zoom = PresetViewerLayout.Zoom);

  int DisplayCount() const { return int(fDisplaySizes.size()); }
  TPoint DisplaySize(int Index) const;

  TRect GetScreenBBox() const;
  TRect GetScreenDisplayBBox(int Index) const;
  TRect GetOSDTopBBox() const;
  TRect GetOSDBottomBBox() const;
  TRect BitmapRect() const { return {0, 0, fBitmap.width(), fBitmap.height()}; }

  // A display is pictured and touched only when the mode has it, it has both sides and its box has
  // room; its transforms then carry no NaN.
  bool DisplayShown(int Index) const;
  // Display pixels to bitmap pixels; identity for a display not shown.
  TMatrix33 DisplayMatrix(int Index) const;
  // Bitmap pixels to display pixels.
  TMatrix33 ViewMatrix(int Index) const;
  // The display's picture in bitmap pixels.
  TRect DisplayPicture(int Index) const;
  // The first shown display whose box holds P (left and top edges inside); -1 for none.
  int DisplayAt(const QPoint &P) const;

private:
  QSize fBitmap;
  TPoint2D fPan;
  float fZoom;
  std::vector<TPoint> fDisplaySizes;
};

// A line in display pixels.
struct TobViewerLine {
  QPoint From;
  QPoint To;
  Qt::PenStyle Style;
  friend bool operator==(const TobViewerLine &, const TobViewerLine &) = default;
};
// The edges (dash-dot) and centre (solid) of every overlap zone of a blended display.
std::vector<TobViewerLine> SoftedgeLines(TVEKScreenMode Mode, int32_t NbDevices, TVEKSoftedgeType Type,
                                         int32_t Covering, TPoint DisplaySize);

// "Screen 1  /  Size: 1848x768px  /  Covering: 200px": a one-display screen.
QString OSDTopText(const QString &Name, TPoint DisplaySize, int32_t NbDevices, TVEKScreenMode Mode,
                   int32_t Covering);
// "Screen 1  /  Output1  /  Size: 1024x768px": one display of a two-display screen.
QString OSDTopDisplayText(const QString &Name, TVEKScreenMode Mode, int Display, TPoint DisplaySize);
// "PIP1  /  In: Fade  /  Out: Fade  /  Pos: 100,50px  /  Size: 640x480px  /  Source: Name".
QString OSDBottomText(const TobElement &Element, int Index, TPoint Position, TPoint Size, const TobSource *Source);

// The lines written in element Index of its list: name, transitions, source.
TobViewerInfoList ElementInfoList(const TobElement &Element, int Index, const TobSource *Source);
// Only windows, logos and backgrounds with a source are pictured and touched.
bool ElementShown(const TobElement &Element);

struct TobViewerHit {
  TVEKElementType Type;
  int Index;
  friend bool operator==(const TobViewerHit &, const TobViewerHit &) = default;
};
// The topmost pictured element of Display whose bordered rectangle holds P (display pixels).
std::optional<TobViewerHit> FindElementAt(IViewerScreen &Screen, const TobPreset &Preset, int Display,
                                          const QPoint &P);
// What a touch at P (bitmap pixels) on the preset of PresetType selects: the element under it, else
// the touched display's background of the selected element's kind when the screen allows one there.
std::optional<TobViewerHit> SelectTarget(IViewerScreen &Screen, const TobPreset &Preset, TVEKPresetType PresetType,
                                         const TobPresetViewerGeometry &Geometry, const QPoint &P);

// The layout viewer's fit of a display into a bitmap with a 12-pixel margin, centred.
struct TobLayoutFit {
  double Scale;
  QPoint Offset;
};
inline constexpr int32_t kLayoutMargin = 12;
TobLayoutFit LayoutFit(QSize Bitmap, TPoint DisplaySize);
QPoint LayoutTransformToBitmap(QSize Bitmap, TPoint DisplaySize, const QPoint &P);
// Both corners, each kept within kViewerCoordinateLimit.
TRect LayoutTransformRectToBitmap(QSize Bitmap, TPoint DisplaySize, const TRect &R);
// The aspect-ratio index of a size: the first within 0.01 of width / height, 0 for none.
int LayoutAspectRatio(const TPoint &Size);
// Blocks that get a layer: the live layers left when the preset's windows are taken back, bounded by
// the windows the switchers offer.
int32_t LayoutBlocksWithLayer(int32_t MaxLiveLayers, int32_t LiveLayersUsed, int32_t PresetPIPs, int32_t MaxPIPs);
// Floor of the block's height over its line units and an empty line above and below.
int32_t LayoutLineHeight(const TobViewerInfoList &List, const TPoint &Size, int32_t Level);
// The highest level whose lines are at least MinLineHeight high in a block of Size.
int32_t LayoutMaxPriorityLevel(const TobViewerInfoList &List, const TPoint &Size, int32_t MinLineHeight);
