/*
 * Works out where the preset and layout viewers place things, without painting. A geometry object
 * copies the display sizes from the screen once and derives boxes and matrices from them, the
 * bitmap size, the pan and the zoom. A display pixel goes through a normalised space centred on
 * the origin to reach the bitmap, and a touch takes the inverse path back before elements are
 * searched. Sums that could overflow are made in 64 bits and saturated, and transformed rectangles
 * are kept within a coordinate limit. The layout viewer uses a simpler scale and offset instead of
 * matrices.
 */
#include "controls/ViewerGeometry.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <QStringList>

#include "controls/ViewerScreen.h"
#include "model/Element.h"
#include "model/Preset.h"
#include "model/Source.h"
#include "model/VEKTables.h"

namespace {

const QString kJoin = QStringLiteral("  /  ");

TMatrix33 Translation(float X, float Y) { return Matrix33Translation(Vector3D(X, Y)); }
TMatrix33 Scaling(float S) { return Matrix33Scaling(Vector3D(S, S)); }

// Applies the matrices in order, the first one first.
TMatrix33 Chain(std::initializer_list<TMatrix33> Steps) {
  // Points are row vectors multiplied from the left, so each further step goes on the right;
  // swapping the operands would reverse the order of the steps.
  TMatrix33 m = Matrix33Identity();
  for (const TMatrix33 &step : Steps)
    m = Matrix33Multiplication(m, step);
  return m;
}

// The scale that fits the normalised display of aspect A into a box of BW x BH.
float ViewScale(float BW, float BH, float A) {
  // The normalised display's longer side is 1, so ex and ey are its two sides. With A = 2 they are
  // 1 and 0.5; a box of 400 x 100 gives min(100 / 0.5, 400 / 1) = 200, a picture of 200 x 100.
  const float ex = A > 1 ? 1.0f : A;
  const float ey = A > 1 ? 1.0f / A : 1.0f;
  if (ex == 0 || ey == 0)
    return 0;
  return std::min(BH / ey, BW / ex);
}

int32_t Saturate(int64_t V) { return int32_t(std::clamp<int64_t>(V, INT32_MIN, INT32_MAX)); }

int32_t RoundClamped(double V) {
  // clamp lets a NaN through, and converting one to an integer is undefined.
  if (std::isnan(V))
    return 0;
  return int32_t(std::nearbyint(std::clamp(V, double(INT32_MIN), double(INT32_MAX))));
}

TRect LimitedRect(const QPoint &A, const QPoint &B) {
  const auto limit = [](int32_t V) { return std::clamp(V, -kViewerCoordinateLimit, kViewerCoordinateLimit); };
  return {limit(A.x()), limit(A.y()), limit(B.x()), limit(B.y())};
}

QString SizeText(TPoint Size) {
  return QStringLiteral("Size: %1x%2px").arg(Size.x()).arg(Size.y());
}

} // namespace

bool CheckBBoxIntersect(const TRect &A, const TRect &B) {
  return !(B.Right < A.Left || A.Right < B.Left || B.Bottom < A.Top || A.Bottom < B.Top);
}

QPoint TransformPoint(const TMatrix33 &M, const QPoint &P) {
  return Vertex3DToPoint(Vertex3DMatrix33Multiplication(Vertex3D(float(P.x()), float(P.y())), M));
}

TRect TransformRect(const TMatrix33 &M, const TRect &R) {
  return LimitedRect(TransformPoint(M, QPoint(R.Left, R.Top)), TransformPoint(M, QPoint(R.Right, R.Bottom)));
}

TRect RectOfSize(TPoint Position, TPoint Size) {
  // The sums are widened before adding, since a position near the integer limit plus a size would
  // overflow in 32 bits.
  return {Position.x(), Position.y(), Saturate(int64_t(Position.x()) + Size.x()),
          Saturate(int64_t(Position.y()) + Size.y())};
}

TRect ClampRectInto(const TRect &R, const TRect &Box) {
  // A rectangle wholly outside collapses onto the nearest edge instead of turning inside out: 150
  // .. 200 moved into 0 .. 100 becomes 100 .. 100, of no width.
  return {std::min(std::max(R.Left, Box.Left), Box.Right), std::min(std::max(R.Top, Box.Top), Box.Bottom),
          std::max(std::min(R.Right, Box.Right), Box.Left), std::max(std::min(R.Bottom, Box.Bottom), Box.Top)};
}

TMatrix33 GetMatrixScreenDisplayToNormalizedScreenDisplay(const TRect &R) {
  const float w = float(R.Width()), h = float(R.Height());
  const float m = std::max(w, h);
  // The centre must reach the origin before scaling. A 1920 x 1080 display maps its top left
  // corner to (-960, -540) and then to (-0.5, -0.28125). An empty rectangle scales by 0 instead of
  // dividing by it.
  return Chain({Translation(float(-R.Left), float(-R.Top)), Translation(-w / 2, -h / 2), Scaling(m > 0 ? 1 / m : 0)});
}

TMatrix33 GetMatrixNormalizedScreenDisplayToScreenDisplay(const TRect &R) {
  const float w = float(R.Width()), h = float(R.Height());
  // The steps of the inverse matrix undone in reverse order; a change to one of the two needs the
  // same change in the other, or touches and pictures drift apart.
  return Chain({Scaling(std::max(w, h)), Translation(w / 2, h / 2), Translation(float(R.Left), float(R.Top))});
}

TMatrix33 GetMatrixNormalizedScreenDisplayToView(const TRect &Box, float A, TPoint2D Pan, float Zoom) {
  const float bw = float(Box.Width()), bh = float(Box.Height());
  // Pan is in normalised units and is taken off before the zoom, so the panned point stays at the
  // centre of the box at every zoom.
  return Chain({Translation(-Pan.x, -Pan.y), Scaling(Zoom), Scaling(ViewScale(bw, bh, A)),
                Translation(float(Box.Left), float(Box.Top)), Translation(bw / 2, bh / 2)});
}

TMatrix33 GetMatrixViewToNormalizedScreenDisplay(const TRect &Box, float A, TPoint2D Pan, float Zoom) {
  const float bw = float(Box.Width()), bh = float(Box.Height());
  const float s = ViewScale(bw, bh, A);
  // Undoes the steps above last to first. A scale or zoom of 0 has no inverse and becomes 0, which
  // sends every point to Pan instead of producing infinities.
  return Chain({Translation(-bw / 2, -bh / 2), Translation(float(-Box.Left), float(-Box.Top)), Scaling(s > 0 ? 1 / s : 0),
                Scaling(Zoom > 0 ? 1 / Zoom : 0), Translation(Pan.x, Pan.y)});
}

// The sizes are read here and the screen is not kept, so a later change of mode or display size
// needs a new geometry object.
TobPresetViewerGeometry::TobPresetViewerGeometry(QSize Bitmap, IViewerScreen *Screen, TPoint2D Pan, float Zoom)
    : fBitmap(Bitmap), fPan(Pan), fZoom(Zoom) {
  if (!Screen)
    return;
  const int n = VEKScreenModeDisplayCount(Screen->ScreenMode());
  for (int i = 0; i < n; ++i)
    fDisplaySizes.push_back(Screen->GetDisplaySize(i));
}

TPoint TobPresetViewerGeometry::DisplaySize(int Index) const {
  return Index >= 0 && Index < DisplayCount() ? fDisplaySizes[size_t(Index)] : TPoint(0, 0);
}

TRect TobPresetViewerGeometry::GetScreenBBox() const {
  const TRect &m = PresetViewerLayout.ScreenMargins;
  return {m.Left, m.Top, fBitmap.width() - m.Right, fBitmap.height() - m.Bottom};
}

TRect TobPresetViewerGeometry::GetScreenDisplayBBox(int Index) const {
  const TRect s = GetScreenBBox();
  const int n = DisplayCount();
  if (n <= 1)
    return s;
  const int32_t gap = PresetViewerLayout.DisplayGap;
  // The division drops the remainder, which stays free at the right. Two displays on a 640 pixel
  // wide bitmap get (640 - 70) / 2 = 285 each: 0 .. 285 and 355 .. 640. A bitmap too narrow for
  // the gaps gives a negative width, which DisplayShown rejects.
  const int32_t w = (s.Width() - (n - 1) * gap) / n;
  const int32_t left = s.Left + Index * (w + gap);
  return {left, s.Top, left + w, s.Bottom};
}

TRect TobPresetViewerGeometry::GetOSDTopBBox() const {
  return {0, 0, fBitmap.width(), PresetViewerLayout.ScreenMargins.Top};
}

TRect TobPresetViewerGeometry::GetOSDBottomBBox() const {
  return {0, fBitmap.height() - PresetViewerLayout.ScreenMargins.Bottom, fBitmap.width(), fBitmap.height()};
}

bool TobPresetViewerGeometry::DisplayShown(int Index) const {
  if (Index < 0 || Index >= DisplayCount())
    return false;
  const TPoint d = fDisplaySizes[size_t(Index)];
  const TRect box = GetScreenDisplayBBox(Index);
  // The matrix methods rely on this test before they divide by the display's height.
  return d.x() > 0 && d.y() > 0 && box.Width() > 0 && box.Height() > 0;
}

TMatrix33 TobPresetViewerGeometry::DisplayMatrix(int Index) const {
  if (!DisplayShown(Index))
    return Matrix33Identity();
  const TPoint d = DisplaySize(Index);
  // On a 640 x 480 bitmap a single 1920 x 1080 display has a box of 640 x 440. The fit gives 640
  // and the zoom of 0.95 makes the picture 608 x 342 around (320, 240), from (16, 69) to (624,
  // 411).
  return Matrix33Multiplication(
      GetMatrixScreenDisplayToNormalizedScreenDisplay({0, 0, d.x(), d.y()}),
      GetMatrixNormalizedScreenDisplayToView(GetScreenDisplayBBox(Index), float(d.x()) / float(d.y()),
                                             fPan, fZoom));
}

TMatrix33 TobPresetViewerGeometry::ViewMatrix(int Index) const {
  if (!DisplayShown(Index))
    return Matrix33Identity();
  const TPoint d = DisplaySize(Index);
  return Matrix33Multiplication(
      GetMatrixViewToNormalizedScreenDisplay(GetScreenDisplayBBox(Index), float(d.x()) / float(d.y()),
                                             fPan, fZoom),
      GetMatrixNormalizedScreenDisplayToScreenDisplay({0, 0, d.x(), d.y()}));
}

TRect TobPresetViewerGeometry::DisplayPicture(int Index) const {
  const TPoint d = DisplaySize(Index);
  // For a display not shown the matrix is the identity, so the result is in display pixels and no
  // place on the bitmap; ask DisplayShown first.
  return TransformRect(DisplayMatrix(Index), {0, 0, d.x(), d.y()});
}

int TobPresetViewerGeometry::DisplayAt(const QPoint &P) const {
  for (int i = 0; i < DisplayCount(); ++i) {
    const TRect box = GetScreenDisplayBBox(i);
    // The right and bottom edges are outside, and a touch in a band or in the gap between two
    // boxes finds no display.
    if (DisplayShown(i) && P.x() >= box.Left && P.x() < box.Right && P.y() >= box.Top && P.y() < box.Bottom)
      return i;
  }
  return -1;
}

std::vector<TobViewerLine> SoftedgeLines(TVEKScreenMode Mode, int32_t NbDevices, TVEKSoftedgeType Type,
                                         int32_t Covering, TPoint DisplaySize) {
  std::vector<TobViewerLine> lines;
  // Past this test there are at least two blended outputs, so the count is never 0 as a divisor.
  if (!((Mode == asmMixer && NbDevices > 1) || (Mode == asmSEB && NbDevices >= 1)))
    return lines;
  // In SEB each switcher feeds two blended outputs.
  const int64_t c = Mode == asmSEB ? int64_t(NbDevices) * 2 : NbDevices;
  const int64_t cov = Covering;
  const int64_t overrun = PresetViewerLayout.SoftedgeOverrun;
  const bool horizontal = Type == astHorizontal;
  const int64_t length = horizontal ? DisplaySize.x() : DisplaySize.y();
  const int64_t across = horizontal ? DisplaySize.y() : DisplaySize.x();
  // Neighbouring outputs share Covering pixels, so each starts one step after the last. With two
  // mixers, a length of 1848 and a covering of 200 the step is 824: the zone runs from 824 to 1024
  // with its centre at 924, and each output is 1024 long.
  const int64_t step = (length - cov) / c;
  // Starts at 1 because zones lie only between outputs: c outputs have c - 1 of them.
  for (int64_t k = 1; k < c; ++k) {
    const int64_t at = k * step;
    const std::pair<int64_t, Qt::PenStyle> marks[] = {
        {at, Qt::DashDotLine}, {at + cov / 2, Qt::SolidLine}, {at + cov, Qt::DashDotLine}};
    for (const auto &[pos, style] : marks) {
      const int32_t p = Saturate(pos), from = Saturate(-overrun), to = Saturate(across + overrun);
      if (horizontal)
        lines.push_back({QPoint(p, from), QPoint(p, to), style});
      else
        lines.push_back({QPoint(from, p), QPoint(to, p), style});
    }
  }
  return lines;
}

QString OSDTopText(const QString &Name, TPoint DisplaySize, int32_t NbDevices, TVEKScreenMode Mode,
                   int32_t Covering) {
  QString text = Name + kJoin + SizeText(DisplaySize);
  // A single device blends nothing except in SEB, where it already feeds two outputs.
  if (NbDevices > 1 || Mode == asmSEB)
    text += kJoin + QStringLiteral("Covering: %1px").arg(Covering);
  return text;
}

QString OSDTopDisplayText(const QString &Name, TVEKScreenMode Mode, int Display, TPoint DisplaySize) {
  return Name + kJoin + VEKOutputName(TVEKOutput(Display), Mode) + kJoin + SizeText(DisplaySize);
}

QString OSDBottomText(const TobElement &Element, int Index, TPoint Position, TPoint Size, const TobSource *Source) {
  // Index counts from 0 and the text from 1. Without a source the last part keeps its caption with
  // nothing after it, so the number of parts stays the same.
  const QStringList parts = {
      VEKDisplayName(Element.eType) + QString::number(Index + 1),
      Element.GetTransitionInStr(),
      Element.GetTransitionOutStr(),
      QStringLiteral("Pos: %1,%2px").arg(Position.x()).arg(Position.y()),
      SizeText(Size),
      QStringLiteral("Source: ") + (Source ? Source->Name() : QString()),
  };
  return parts.join(kJoin);
}

TobViewerInfoList ElementInfoList(const TobElement &Element, int Index, const TobSource *Source) {
  TobViewerInfoList list;
  // The last two numbers are priority and height in units. The name takes 3 units at priority 0,
  // the source 2 at priority 1 and each transition 1 at priority 2, so levels 0, 1 and 2 need 3, 5
  // and 7 units.
  list.Add({VEKDisplayName(Element.eType) + QString::number(Index + 1),
            Element.eType == aetPip ? VEKDisplayName(Element.GetAspectRatio()) : QString(), 0, 3});
  list.Add({Element.GetTransitionInStr(), QString(), 2, 1});
  list.Add({Element.GetTransitionOutStr(), QString(), 2, 1});
  if (Source)
    list.Add({Source->Name(), QString(), 1, 2});
  return list;
}

bool ElementShown(const TobElement &Element) {
  // Windows and logos count even without a source; other types need a source index.
  return Element.eType == aetPip || Element.eType == aetLogo || Element.sourceIndex != -1;
}

std::optional<TobViewerHit> FindElementAt(IViewerScreen &Screen, const TobPreset &Preset, int Display,
                                          const QPoint &P) {
  // The types run from front to back and each list from its last element to its first, so the
  // first hit is the topmost. This order has to match the painting order.
  for (TVEKElementType type : {aetLogo, aetPip, aetBackgroundLive, aetBackgroundFrame}) {
    const TobElementList *list = Preset.GetElementList(type);
    for (int j = list ? list->Count() - 1 : -1; j >= 0; --j) {
      const TobElement *e = list->GetItem(j);
      if (e->screenDisplayIndex != Display || !ElementShown(*e))
        continue;
      const TPoint pos = Screen.GetElementPosition(e, true);
      const TPoint size = Screen.GetElementSize(e, true);
      // The far edges are outside, and their sums are made in 64 bits to avoid overflow.
      if (P.x() >= pos.x() && int64_t(P.x()) < int64_t(pos.x()) + size.x() && P.y() >= pos.y() &&
          int64_t(P.y()) < int64_t(pos.y()) + size.y())
        return TobViewerHit{type, j};
    }
  }
  return std::nullopt;
}

std::optional<TobViewerHit> SelectTarget(IViewerScreen &Screen, const TobPreset &Preset, TVEKPresetType PresetType,
                                         const TobPresetViewerGeometry &Geometry, const QPoint &P) {
  const int display = Geometry.DisplayAt(P);
  if (display < 0)
    return std::nullopt;
  // P is in bitmap pixels, while elements are placed in display pixels.
  if (auto hit = FindElementAt(Screen, Preset, display, TransformPoint(Geometry.ViewMatrix(display), P)))
    return hit;
  const TobElement *selected = Preset.GetSelectedElement();
  if (!selected)
    return std::nullopt;
  // Any selected element other than a background frame, a window or logo included, leads to the
  // live background.
  const TVEKElementType type = selected->eType == aetBackgroundFrame ? aetBackgroundFrame : aetBackgroundLive;
  if (!Screen.CheckPresetAddElementType(PresetType, type) ||
      !Screen.CheckPresetDisplayAddElementType(PresetType, display, type))
    return std::nullopt;
  return TobViewerHit{type, Preset.GetFirstElementIndexByDisplay(type, display)};
}

TobLayoutFit LayoutFit(QSize Bitmap, TPoint DisplaySize) {
  const int32_t aw = Bitmap.width() - 2 * kLayoutMargin, ah = Bitmap.height() - 2 * kLayoutMargin;
  const double dx = DisplaySize.x(), dy = DisplaySize.y();
  // A display without a side gets scale 1, avoiding a division by 0.
  const double s = dx <= 0 || dy <= 0 ? 1.0 : std::min(aw / dx, ah / dy);
  // Half the room left over goes before the picture. A 424 x 324 bitmap leaves 400 x 300 inside
  // the margins; a 1600 x 900 display then has scale 0.25 and covers 400 x 225, so its offset is
  // (12, 12 + 75 / 2) = (12, 49).
  return {s, QPoint(kLayoutMargin + RoundClamped(aw - dx * s) / 2, kLayoutMargin + RoundClamped(ah - dy * s) / 2)};
}

QPoint LayoutTransformToBitmap(QSize Bitmap, TPoint DisplaySize, const QPoint &P) {
  const TobLayoutFit fit = LayoutFit(Bitmap, DisplaySize);
  return QPoint(Saturate(int64_t(fit.Offset.x()) + RoundClamped(P.x() * fit.Scale)),
                Saturate(int64_t(fit.Offset.y()) + RoundClamped(P.y() * fit.Scale)));
}

TRect LayoutTransformRectToBitmap(QSize Bitmap, TPoint DisplaySize, const TRect &R) {
  return LimitedRect(LayoutTransformToBitmap(Bitmap, DisplaySize, QPoint(R.Left, R.Top)),
                     LayoutTransformToBitmap(Bitmap, DisplaySize, QPoint(R.Right, R.Bottom)));
}

int LayoutAspectRatio(const TPoint &Size) {
  if (Size.y() <= 0)
    return 0;
  const float r = float(double(Size.x()) / double(Size.y()));
  for (int i = 0; i < VEKCount<TVEKElementAspectRatio>(); ++i) {
    const double v = VEKAspectRatio(TVEKElementAspectRatio(i));
    if (v - 0.01 <= r && r <= v + 0.01)
      return i;
  }
  // The same answer as for a match with the first ratio, so callers can't tell the two apart.
  return 0;
}

int32_t LayoutBlocksWithLayer(int32_t MaxLiveLayers, int32_t LiveLayersUsed, int32_t PresetPIPs, int32_t MaxPIPs) {
  // With 8 live layers, 6 of them used, 3 by this preset's windows, 8 - 6 + 3 = 5 blocks could
  // have one; a limit of 4 windows makes it 4.
  return std::min(MaxLiveLayers - LiveLayersUsed + PresetPIPs, MaxPIPs);
}

int32_t LayoutLineHeight(const TobViewerInfoList &List, const TPoint &Size, int32_t Level) {
  // The 2 stands for the empty lines above and below. With the 7 units of a full element list, a
  // block 90 high gives 90 / 9 = 10.
  const int32_t units = 2 + List.LineUnits(Level);
  return units > 0 ? FloorDiv(Size.y(), units) : 0;
}

int32_t LayoutMaxPriorityLevel(const TobViewerInfoList &List, const TPoint &Size, int32_t MinLineHeight) {
  // Passes its own line height so that the empty lines count. With the element list, a height of
  // 90 and a minimum of 12, level 2 gives 10 and fails, level 1 gives 90 / 7 = 12 and is taken,
  // dropping the transitions.
  return List.HighestLevelFitting([&](int32_t Level) { return LayoutLineHeight(List, Size, Level); },
                                  MinLineHeight);
}
