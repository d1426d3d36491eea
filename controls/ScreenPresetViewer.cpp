/*
 * Draws one stage preset of the current screen into the off-screen image fBitmap and turns presses
 * on it into element selections. Render gathers the screen, geometry, device count and preset into
 * a TPass and hands it from step to step: displays, soft-edge lines, elements, then the two text
 * bands. Later steps paint over earlier ones, so their order decides what stays visible. Select
 * builds its geometry from the same bitmap size, screen, pan and zoom, which keeps hit testing in
 * line with the picture. fFont is working state that each text fit changes, so a text is measured
 * and drawn right after its own fit.
 */
#include "controls/ScreenPresetViewer.h"

#include <algorithm>
#include <cmath>

#include <QMouseEvent>
#include <QPainter>

#include "controls/widgets/Graphics.h"
#include "model/Element.h"
#include "model/Preset.h"
#include "model/VEKTables.h"

namespace {

const TobPresetViewerLayout &L = PresetViewerLayout;
constexpr uint32_t kBlack = 0x00000000;
constexpr int kLineFontSize = 5;
// From back to front: a type further on is painted over those before it, so logos end on top.
constexpr TVEKElementType kDrawOrder[] = {aetBackgroundFrame, aetBackgroundLive, aetPip, aetLogo};

} // namespace

TobScreenPresetViewer::TobScreenPresetViewer(QWidget *Parent) : QWidget(Parent), fFont(ViewerFont(kLineFontSize)) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Also sets fMinLineHeight, which would otherwise stay 0 and put no lower limit on the height of
  // a line.
  SetTextMeasurer(DefaultTextExtent);
}

void TobScreenPresetViewer::SetPresetSelect(TVEKPresetType Value) {
  if (Value == fPresetSelect)
    return;
  fPresetSelect = Value;
  UpdateDisplay();
}

void TobScreenPresetViewer::SetTextMeasurer(const TTextMeasurer &Measure) {
  fMeasure = Measure ? Measure : TTextMeasurer(DefaultTextExtent);
  const TRect &m = L.TextBoxMargin;
  // The text margins are part of the smallest line, because RenderText takes them off the box
  // before it fits the font.
  fMinLineHeight = fMeasure(ViewerFont(kLineFontSize), QStringLiteral("Arial")).height() + m.Top + m.Bottom;
}

TobPreset *TobScreenPresetViewer::GetPresetSelected(IViewerScreen *Screen) const {
  if (!Screen)
    return nullptr;
  switch (fPresetSelect) {
  case aptCurrent: return Screen->GetCurrentPreset();
  case aptNext: return Screen->GetNextPreset();
  // Any other stage has no preset here, so Render still draws the displays and bands but no
  // elements.
  default: return nullptr;
  }
}

int TobScreenPresetViewer::GetDisplaySelected(IViewerScreen *Screen) const {
  // With a single display there is nothing to tell apart, so -1 keeps the focus marks off it.
  if (!Screen || VEKScreenModeDisplayCount(Screen->ScreenMode()) <= 1)
    return -1;
  const TobPreset *p = GetPresetSelected(Screen);
  const TobElement *selected = p ? p->GetSelectedElement() : nullptr;
  return selected ? selected->screenDisplayIndex : -1;
}

TobPresetViewerGeometry TobScreenPresetViewer::Geometry() const {
  // Built anew at each call from the current size and screen. Without a screen the geometry gets a
  // null pointer.
  return TobPresetViewerGeometry(fBitmap.size(), CurrentScreen ? CurrentScreen() : nullptr, fPan, fZoom);
}

void TobScreenPresetViewer::UpdateDisplay() {
  Render();
  update(); // the paint event shows fBitmap
}

void TobScreenPresetViewer::Render() {
  // Null while the widget is too small to hold a picture inside its one-pixel frame.
  if (fBitmap.isNull())
    return;
  QPainter painter(&fBitmap);
  // Comes before the test for a screen, so losing the screen wipes the old picture.
  ResetBitmap(painter);
  IViewerScreen *screen = CurrentScreen ? CurrentScreen() : nullptr;
  if (!screen)
    return;
  const TobPresetViewerGeometry geometry(fBitmap.size(), screen, fPan, fZoom);
  // Device count and preset are read once, so all steps of this drawing agree on them. The pass
  // holds references to locals and must not outlive this call.
  TPass pass{painter, *screen, geometry, screen->GetNbDevices(), GetPresetSelected(screen)};
  RenderScreen(pass);
  RenderSoftedge(pass);
  RenderPreset(pass);
  RenderOSDTop(pass);
  RenderOSDBottom(pass);
}

void TobScreenPresetViewer::ResetBitmap(QPainter &Painter) {
  Painter.fillRect(fBitmap.rect(), ColorFromBGR(L.Background));
}

void TobScreenPresetViewer::RenderScreen(TPass &Pass) {
  QPainter &p = Pass.Painter;
  const TobPresetViewerGeometry &g = Pass.Geometry;
  // Without devices the screen's box shows two texts that meet at its middle: the name sits at the
  // bottom of the upper half, the hint at the top of the lower half. For a box of 400 x 300 at the
  // origin both texts get 200 x 150 from x 100, one at y 0 and the other at y 150.
  if (Pass.NbDevices <= 0) {
    const TRect s = g.GetScreenBBox();
    RenderBGRect(p, s, kBlack, Qt::SolidLine, kBlack, Qt::SolidPattern);
    const QSize half(s.Width() / 2, s.Height() / 2);
    RenderText(p, Pass.Screen.Name(), QPoint(s.Left + half.width() / 2, s.Top), half, kViewerMinFontSize, avahCenter,
               avavBottom, L.Text, kBlack, L.ElementBold);
    RenderText(p, QStringLiteral("( Press \"Screen Setup\" )"), QPoint(s.Left + half.width() / 2, s.Top + half.height()),
               half, kViewerMinFontSize, avahCenter, avavTop, L.Text, kBlack, L.ElementBold);
    return;
  }
  // -1 matches no index in the loop, so no display gets the focus marks.
  const int selected = GetDisplaySelected(&Pass.Screen);
  for (int i = 0; i < g.DisplayCount(); ++i) {
    const TRect box = g.GetScreenDisplayBBox(i);
    RenderBGRect(p, box, kBlack, Qt::SolidLine, kBlack, Qt::SolidPattern);
    // The hatch covers the whole box. The display's picture is painted over it further down, so
    // the hatch stays visible just around the picture.
    if (Pass.Preset && Pass.Preset->activateMask())
      RenderBGRect(p, box, kBlack, Qt::SolidLine, L.MaskHatch, Qt::DiagCrossPattern);
    if (i == selected)
      RenderFocus(p, box, Qt::SolidLine, L.ElementColor[1]);
    // A display that isn't shown keeps its plain box, without a picture in it.
    if (g.DisplayShown(i))
      RenderBGRect(p, g.DisplayPicture(i), L.BoxFill, Qt::SolidLine, L.BoxFill, Qt::SolidPattern);
  }
}

void TobScreenPresetViewer::RenderSoftedge(TPass &Pass) {
  const TobPresetViewerGeometry &g = Pass.Geometry;
  for (int i = 0; i < g.DisplayCount(); ++i) {
    if (!g.DisplayShown(i))
      continue;
    // Leads from the display's own pixels, in which the soft-edge lines are given, to bitmap
    // pixels.
    const TMatrix33 m = g.DisplayMatrix(i);
    for (const TobViewerLine &line : SoftedgeLines(Pass.Screen.ScreenMode(), Pass.NbDevices, Pass.Screen.SoftedgeType(),
                                                   Pass.Screen.SoftedgeCovering(), g.DisplaySize(i))) {
      // The line travels as a rectangle: its start is the left top corner and its end the right
      // bottom one.
      const TRect r = TransformRect(m, {line.From.x(), line.From.y(), line.To.x(), line.To.y()});
      RenderLine(Pass.Painter, QPoint(r.Left, r.Top), QPoint(r.Right, r.Bottom), L.SoftedgeLine, line.Style);
    }
  }
}

void TobScreenPresetViewer::RenderPreset(TPass &Pass) {
  TobPreset *preset = Pass.Preset;
  if (Pass.NbDevices <= 0 || !preset)
    return;
  const TobElement *selected = preset->GetSelectedElement();
  // The clone is marked as well, in its own colour, so both elements of the pair can be found in
  // the picture.
  const TobElement *clone = selected ? preset->GetElementClone(selected) : nullptr;
  for (TVEKElementType type : kDrawOrder) {
    const TobElementList *list = preset->GetElementList(type);
    for (int j = 0; j < list->Count(); ++j) {
      const TobElement *e = list->GetItem(j);
      // An element of a display the mode lacks, or of one without size, has nowhere to be drawn.
      if (!ElementShown(*e) || !Pass.Geometry.DisplayShown(e->screenDisplayIndex))
        continue;
      // Picks the entry of L.ElementColor: 1 for the selected element, 2 for its clone, 0 for the
      // rest. Without a selection both pointers are null and each element gets 0.
      const int status = e == selected ? 1 : e == clone ? 2 : 0;
      // j counts within the element's own type, so numbering starts over with each list.
      RenderElement(Pass, *e, ElementInfoList(*e, j, Pass.Screen.GetElementSource(e)), status);
    }
  }
}

void TobScreenPresetViewer::RenderElement(TPass &Pass, const TobElement &Element, const TobViewerInfoList &List,
                                          int Status) {
  const TobPresetViewerGeometry &g = Pass.Geometry;
  const int d = Element.screenDisplayIndex;
  const TRect box = g.GetScreenDisplayBBox(d);
  const TMatrix33 m = g.DisplayMatrix(d);
  // Two rectangles per element: outer, asked for with true, includes the border zone, and inner is
  // the window itself, which carries the texts.
  const TRect outer = TransformRect(m, RectOfSize(Pass.Screen.GetElementPosition(&Element, true),
                                                   Pass.Screen.GetElementSize(&Element, true)));
  const TRect inner = TransformRect(m, RectOfSize(Pass.Screen.GetElementPosition(&Element, false),
                                                   Pass.Screen.GetElementSize(&Element, false)));
  // Tested on the outer rectangle alone, so an element whose border zone reaches into the bitmap
  // still gets drawn.
  if (!CheckBBoxIntersect(outer, g.BitmapRect()) || outer.Width() <= 0 || outer.Height() <= 0)
    return;
  // Painted straight into the bitmap, clipped to the part of the display's box the element covers.
  const TRect dest = ClampRectInto(outer, box);
  if (dest.Width() <= 0 || dest.Height() <= 0)
    return;
  QPainter &p = Pass.Painter;
  // Undone by the restore at the end. Without the pair, this clip would also cut the elements and
  // bands drawn later.
  p.save();
  p.setClipRect(dest.ToQRect());
  // The clamp keeps the table index within 0 to 2 whatever status is passed.
  const uint32_t c = L.ElementColor[std::clamp(Status, 0, 2)];
  // The dotted outer rectangle is filled too, so it has to come before the inner one or it would
  // hide it.
  RenderBGRect(p, outer, c, Qt::DotLine, L.BoxFill, Qt::SolidPattern);
  RenderBGRect(p, inner, c, Qt::SolidLine, L.BoxFill, Qt::SolidPattern);

  const TRect &inset = L.TextAreaInset;
  const TRect area{inner.Left + inset.Left, inner.Top + inset.Top, inner.Right - inset.Right,
                   inner.Bottom - inset.Bottom};
  // The level decides which lines are kept, and the line height is then worked out for those
  // lines.
  const int32_t level = List.GetMaxPriority(area, fMinLineHeight);
  const int32_t lh = List.GetLineHeight(area, level);
  // Texts get a centred column narrower than the area, which leaves room at the right for add-ons.
  // A column of 80 in an area of 100 starts 10 pixels in.
  const int32_t cw = int32_t(std::nearbyint(double(L.LineWidthRatio) * area.Width()));
  const int32_t x = area.Left + (area.Width() - cw) / 2;
  int32_t y = area.Top;
  for (const TobViewerInfo &info : List) {
    if (info.priority > level)
      continue;
    const TRect t = RenderText(p, info.msg, QPoint(x, y), QSize(cw, info.lineSize * lh), kViewerMinFontSize, avahCenter,
                               avavCenter, L.Text, L.BoxFill, L.ElementBold);
    // A text that didn't fit moves nothing down: the next line takes its place.
    if (t.Width() <= 0 || t.Height() <= 0)
      continue;
    // The add-on begins where the drawn text ends. Its width is the smaller of half the text's
    // width and half the room left: after a text 80 wide that ends 30 pixels before the area's
    // edge it may take 15.
    if (!info.addOn.isEmpty())
      RenderText(p, info.addOn, QPoint(t.Right, t.Top),
                 QSize(std::min(t.Width() / 2, (area.Right - t.Right) / 2), t.Height()), kViewerMinFontSize, avahLeft,
                 avavCenter, c, L.BoxFill, L.ElementBold);
    y += info.lineSize * lh;
  }
  p.restore();
}

void TobScreenPresetViewer::RenderOSDTop(TPass &Pass) {
  const TobPresetViewerGeometry &g = Pass.Geometry;
  const TRect band = g.GetOSDTopBBox();
  IViewerScreen &s = Pass.Screen;
  // Draws one piece of the band. An empty text leaves just the filled box.
  const auto write = [&](const TRect &Part, const QString &Text) {
    RenderBGRect(Pass.Painter, Part, kBlack, Qt::SolidLine, L.BoxFill, Qt::SolidPattern);
    if (!Text.isEmpty())
      RenderText(Pass.Painter, Text, QPoint(Part.Left, Part.Top), QSize(Part.Width(), Part.Height()), kViewerMinFontSize,
                 avahCenter, avavCenter, L.Text, L.BoxFill, L.BandBold);
  };
  if (Pass.NbDevices <= 0) {
    write(band, QString());
    return;
  }
  // A single display has the band to itself, so one text describes the whole screen.
  if (g.DisplayCount() <= 1) {
    write(band, OSDTopText(s.Name(), g.DisplaySize(0), Pass.NbDevices, s.ScreenMode(), s.SoftedgeCovering()));
    return;
  }
  for (int i = 0; i < g.DisplayCount(); ++i) {
    const TRect box = g.GetScreenDisplayBBox(i);
    // Left and right come from the display's box, top and bottom from the band, so each label
    // stands right above its display.
    write({box.Left, band.Top, box.Right, band.Bottom}, OSDTopDisplayText(s.Name(), s.ScreenMode(), i, g.DisplaySize(i)));
  }
}

void TobScreenPresetViewer::RenderOSDBottom(TPass &Pass) {
  const TRect band = Pass.Geometry.GetOSDBottomBBox();
  // Painted even without a selection, which clears the text of an element selected before.
  RenderBGRect(Pass.Painter, band, kBlack, Qt::SolidLine, L.BoxFill, Qt::SolidPattern);
  const TobElement *e = Pass.NbDevices > 0 && Pass.Preset ? Pass.Preset->GetSelectedElement() : nullptr;
  if (!e)
    return;
  IViewerScreen &s = Pass.Screen;
  // Asked for with false, so the text gives the window without its border zone, like the solid
  // rectangle in RenderElement.
  const QString text = OSDBottomText(*e, Pass.Preset->GetElementIndex(e), s.GetElementPosition(e, false),
                                     s.GetElementSize(e, false), s.GetElementSource(e));
  RenderText(Pass.Painter, text, QPoint(band.Left, band.Top), QSize(band.Width(), band.Height()), kViewerMinFontSize,
             avahCenter, avavCenter, L.Text, L.BoxFill, L.BandBold);
}

void TobScreenPresetViewer::RenderBGRect(QPainter &Painter, const TRect &R, uint32_t PenColor, Qt::PenStyle PenStyle,
                                         uint32_t BrushColor, Qt::BrushStyle BrushStyle) {
  ViewerRectangle(Painter, R, ColorFromBGR(PenColor), PenStyle, ColorFromBGR(BrushColor), BrushStyle);
}

void TobScreenPresetViewer::RenderLine(QPainter &Painter, const QPoint &From, const QPoint &To, uint32_t Color,
                                       Qt::PenStyle PenStyle) {
  // Without smoothing the lines stay sharp. Pen width 0 is Qt's cosmetic pen, one pixel wide under
  // any scale.
  Painter.setRenderHint(QPainter::Antialiasing, false);
  Painter.setPen(QPen(ColorFromBGR(Color), 0, PenStyle));
  Painter.drawLine(From, To);
}

// Marks a display with a small triangle in each corner of the inset rectangle, not with a full
// frame.
void TobScreenPresetViewer::RenderFocus(QPainter &Painter, const TRect &R, Qt::PenStyle PenStyle, uint32_t Color) {
  const TRect &in = L.FocusInset;
  const TRect r{R.Left + in.Left, R.Top + in.Top, R.Right - in.Right, R.Bottom - in.Bottom};
  const int leg = L.FocusLeg;
  // Each corner with the directions its two legs run in.
  const struct {
    QPoint Corner;
    int Dx, Dy;
  } corners[] = {{{r.Left, r.Top}, 1, 1}, {{r.Right, r.Top}, -1, 1}, {{r.Left, r.Bottom}, 1, -1}, {{r.Right, r.Bottom}, -1, -1}};
  for (const auto &c : corners) {
    // With a leg of 8, the left top corner (10, 10) gives a = (18, 10) and b = (10, 18). At a
    // right top corner (90, 10) Dx is -1 and a = (82, 10), so the triangles point inwards.
    const QPoint a = c.Corner + QPoint(c.Dx * leg, 0), b = c.Corner + QPoint(0, c.Dy * leg);
    RenderLine(Painter, c.Corner, a, Color, PenStyle);
    RenderLine(Painter, a, b, Color, PenStyle);
    RenderLine(Painter, b, c.Corner, Color, PenStyle);
  }
}

TRect TobScreenPresetViewer::RenderText(QPainter &Painter, const QString &Text, const QPoint &Position, const QSize &Size,
                                        int MinFontSize, TobViewerAlignH AlignH, TobViewerAlignV AlignV,
                                        uint32_t FontColor, uint32_t BrushColor, bool Bold) {
  // A box without room holds no text, not even at the smallest size.
  if (Size.width() <= 0 || Size.height() <= 0)
    return {};
  const TRect &m = L.TextBoxMargin;
  // The weight is set before the fit because bold text is wider. It stays set in fFont, so each
  // call sets it anew.
  fFont.setBold(Bold);
  // Text that would have to be smaller than MinFontSize is left out, and the empty answer tells
  // the caller so.
  if (SetMaxFontSize(Text, Size.width() - m.Left - m.Right, Size.height() - m.Top - m.Bottom) < MinFontSize)
    return {};
  const QSize e = fMeasure(fFont, Text);
  // For a box 100 wide at x 10 and a text 60 wide, centred text starts at 30. Left and right
  // alignment keep the margin on their own side, centring ignores it.
  const int x = AlignH == avahLeft     ? Position.x() + m.Left
                : AlignH == avahCenter ? Position.x() + (Size.width() - e.width()) / 2
                                       : Position.x() + Size.width() - e.width() - m.Right;
  const int y = AlignV == avavTop      ? Position.y() + m.Top
                : AlignV == avavCenter ? Position.y() + (Size.height() - e.height()) / 2
                                       : Position.y() + Size.height() - e.height() - m.Bottom;
  ViewerTextOut(Painter, x, y, Text, fFont, ColorFromBGR(FontColor), e, ColorFromBGR(BrushColor));
  // The text's own cell and not the box: RenderElement places the add-on by its right edge and
  // height.
  return {x, y, x + e.width(), y + e.height()};
}

int TobScreenPresetViewer::SetMaxFontSize(const QString &Text, int MaxWidth, int MaxHeight) {
  return FitMaxFontSize(fFont, fMeasure, Text, MaxWidth, MaxHeight);
}

void TobScreenPresetViewer::paintEvent(QPaintEvent *) {
  // The picture follows the screen at each repaint, even if UpdateDisplay wasn't called.
  Render();
  QPainter p(this);
  p.fillRect(rect(), ColorFromBGR(L.Background));
  if (!fBitmap.isNull())
    p.drawImage(1, 1, fBitmap);
}

void TobScreenPresetViewer::resizeEvent(QResizeEvent *) {
  // Never negative, and an empty size gives a null image, which Render and paintEvent both skip.
  const QSize size(std::max(0, width() - 2), std::max(0, height() - 2));
  fBitmap = size.isEmpty() ? QImage() : QImage(size, QImage::Format_RGB32);
}

void TobScreenPresetViewer::mousePressEvent(QMouseEvent *Event) { Select(Event->position().toPoint()); }

// Changes and redraws nothing itself: the hit is reported through OnSelectElement, and the picture
// shows the new selection at the next drawing.
void TobScreenPresetViewer::Select(const QPoint &P) {
  IViewerScreen *screen = CurrentScreen ? CurrentScreen() : nullptr;
  const TobPreset *preset = GetPresetSelected(screen);
  // A preset implies a screen, since GetPresetSelected answers null for a null screen. That makes
  // *screen valid below.
  if (!preset)
    return;
  const TobPresetViewerGeometry geometry(fBitmap.size(), screen, fPan, fZoom);
  // Both a place without a target and an unset callback end here quietly.
  if (const auto hit = SelectTarget(*screen, *preset, fPresetSelect, geometry, P); hit && OnSelectElement)
    OnSelectElement(hit->Type, hit->Index);
}
