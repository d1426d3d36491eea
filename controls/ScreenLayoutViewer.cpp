/*
 * Paints the layout into the off-screen image fBitmap, which paintEvent then copies into the
 * widget one pixel in from its edges. Render clears the image, draws the display or a notice, then
 * lets RenderLayout turn each layout block into a call of RenderBlock. The screen is asked for
 * through the CurrentScreen callback at each drawing, so no screen data is kept between two of
 * them. fFont is shared working state: SetMaxFontSize leaves it at the fitted size, and measuring
 * and drawing must follow before the next fit.
 */
#include "controls/ScreenLayoutViewer.h"

#include <algorithm>
#include <cmath>

#include <QPainter>

#include "controls/widgets/Graphics.h"
#include "model/Layout.h"
#include "model/Preset.h"

namespace {

constexpr uint32_t kBlockFill = 0x00404040;
constexpr uint32_t kSilver = 0x00C0C0C0;
// Lines whose font would be smaller take no room; also the size the smallest line is measured at.
constexpr int kLineFontSize = 5;
// Blocks are drawn this far beyond the display's edges.
constexpr int32_t kBlockOverrun = 6;
// Share of a block's width its main text may fill: a block 200 pixels wide gives it 160.
constexpr double kLineWidthRatio = 0.8;

} // namespace

TobScreenLayoutViewer::TobScreenLayoutViewer(QWidget *Parent) : QWidget(Parent), fFont(ViewerFont(kLineFontSize)) {
  // Qt no longer erases the background before painting, so paintEvent has to cover the whole
  // widget itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TobScreenLayoutViewer::SetTextMeasurer(const TTextMeasurer &Measure) {
  // An empty measurer falls back to the default, so fMeasure can be called without a check.
  fMeasure = Measure ? Measure : TTextMeasurer(DefaultTextExtent);
}

QPoint TobScreenLayoutViewer::TransformToBitmap(const QPoint &P) const {
  IViewerScreen *screen = CurrentScreen ? CurrentScreen() : nullptr;
  return screen ? LayoutTransformToBitmap(fBitmap.size(), screen->GetDisplaySize(0), P) : P;
}

void TobScreenLayoutViewer::UpdateDisplay() {
  // Rendering at once keeps Bitmap() current for a caller that reads it before the next paint
  // event.
  Render();
  update(); // the paint event shows fBitmap
}

bool TobScreenLayoutViewer::LayoutShown(IViewerScreen &Screen) {
  return Screen.GetNbDevices() > 0 && Screen.CheckPresetLayoutAvailable(Screen.SelectedPresetType());
}

void TobScreenLayoutViewer::Render() {
  // The image is null while the widget has no room inside its frame, and a painter can't start on
  // it.
  if (fBitmap.isNull())
    return;
  QPainter painter(&fBitmap);
  // A new QImage holds undefined pixels, so the fill comes before the exits below.
  painter.fillRect(fBitmap.rect(), Qt::black);
  IViewerScreen *screen = CurrentScreen ? CurrentScreen() : nullptr;
  // Without room inside the margins the fit would turn the picture over.
  if (!screen || fBitmap.width() < 2 * kLayoutMargin || fBitmap.height() < 2 * kLayoutMargin)
    return;
  RenderScreen(painter, *screen);
  RenderLayout(painter, *screen);
}

void TobScreenLayoutViewer::RenderScreen(QPainter &Painter, IViewerScreen &Screen) {
  const TPoint d = Screen.GetDisplaySize(0);
  if (LayoutShown(Screen)) {
    ViewerRectangle(Painter, LayoutTransformRectToBitmap(fBitmap.size(), d, {0, 0, d.x(), d.y()}), Qt::black,
                    Qt::SolidLine, ColorFromBGR(kBlockFill), Qt::SolidPattern);
    return;
  }
  // The notice starts a quarter of the way down and each line may be half the bitmap wide. In a
  // 400 x 300 bitmap the first line stands at y 75, and a text 180 wide begins at x 110.
  const int w = fBitmap.width(), h = fBitmap.height();
  int y = h / 4;
  for (const QString &text : {Screen.Name(), QStringLiteral("( Not available on current selection )")}) {
    SetMaxFontSize(text, w / 2, h);
    const QSize e = fMeasure(fFont, text);
    ViewerTextOut(Painter, (w - e.width()) / 2, y, text, fFont, ColorFromBGR(kSilver), e, Qt::black);
    y += e.height();
  }
}

void TobScreenLayoutViewer::RenderLayout(QPainter &Painter, IViewerScreen &Screen) {
  const TobLayout *layout = Screen.GetLayout();
  if (!layout || !LayoutShown(Screen))
    return;
  const TVEKScreenMode mode = Screen.ScreenMode();
  const TVEKPresetType stage = Screen.SelectedPresetType();
  const TobPreset *preset = Screen.GetSelectedPreset();
  // Number of blocks, counted from the first, that can still get a live layer. A missing preset
  // counts as one without PIPs.
  const int32_t withLayer =
      LayoutBlocksWithLayer(Screen.GetMaxLayers(mode, astLive), Screen.CheckDevicePresetSourceTypeLayerUsed(0, stage, astLive),
                            preset ? preset->GetElementCount(aetPip) : 0, Screen.GetMaxPIPs(mode));
  for (int i = 0; i < layout->Count(); ++i) {
    const TobLayoutBlock *block = layout->GetItem(i);
    TobViewerInfoList list;
    list.Add({VEKDisplayName(aetPip) + QString::number(i + 1),
              VEKDisplayName(TVEKElementAspectRatio(GetAspectRatio(block->size))), 0, 3});
    // With withLayer 2 and three blocks, blocks 0 and 1 look normal and block 2 disabled.
    RenderBlock(Painter, Screen, RectOfSize(block->position, block->size), list, i < withLayer ? avsNormal : avsDisabled);
  }
}

void TobScreenLayoutViewer::RenderBlock(QPainter &Painter, IViewerScreen &Screen, const TRect &R,
                                        const TobViewerInfoList &List, TobViewerStatus Status) {
  const TPoint d = Screen.GetDisplaySize(0);
  const TRect display = LayoutTransformRectToBitmap(fBitmap.size(), d, {0, 0, d.x(), d.y()});
  // The overrun keeps the outline of a block lying on the display's edge visible.
  const TRect clip{display.Left - kBlockOverrun, display.Top - kBlockOverrun, display.Right + kBlockOverrun,
                   display.Bottom + kBlockOverrun};
  // The whole block, even where it's cut off: texts are centred on it and not on its visible part.
  const TRect b = LayoutTransformRectToBitmap(fBitmap.size(), d, R);
  if (!RenderBlock_CheckClipping(b) || b.Width() <= 0 || b.Height() <= 0)
    return;
  // Painted straight into the bitmap, clipped to the display and its overrun.
  const TRect dest = ClampRectInto(b, clip);
  if (dest.Width() <= 0 || dest.Height() <= 0)
    return;
  const TobViewerStatusColors colors = ViewerStatusColors(Status);
  const QColor fill = ColorFromBGR(kBlockFill);
  // Pairs with the restore at the end, so this block's clip doesn't limit the next one. The early
  // exits all come before it.
  Painter.save();
  Painter.setClipRect(dest.ToQRect());
  ViewerRectangle(Painter, b, ColorFromBGR(colors.Outline), Qt::SolidLine, fill, Qt::SolidPattern);

  const TPoint size(b.Width(), b.Height());
  // The level comes first because the line height depends on which lines are kept.
  const int32_t level = RenderBlock_GetMaxPriorityLevel(List, size);
  const int32_t lh = RenderBlock_GetLineHeight(List, size, level);
  int32_t line = 1; // one empty line above the first
  for (const TobViewerInfo &info : List) {
    if (info.priority > level)
      continue;
    const int s1 = SetMaxFontSize(info.msg, int(std::nearbyint(kLineWidthRatio * size.x())), info.lineSize * lh);
    if (s1 < kLineFontSize)
      continue;
    const QSize e = fMeasure(fFont, info.msg);
    // With a line height of 20 the first text starts at y 20. If it's three lines tall, the next
    // one starts at 80.
    const int x = (size.x() - e.width()) / 2, y = line * lh;
    ViewerTextOut(Painter, b.Left + x, b.Top + y, info.msg, fFont, ColorFromBGR(colors.Text), e, fill);
    if (!info.addOn.isEmpty()) {
      // The add-on gets the free room right of the centred text: beside a text 120 wide in a block
      // of 200 that is 40. This fit changes fFont, so the main text must be drawn and measured
      // before it.
      const int s2 = SetMaxFontSize(info.addOn, (size.x() - e.width()) / 2, lh);
      const QSize e2 = fMeasure(fFont, info.addOn);
      // The two texts' lower edges, each less half its cell's leading, on one line.
      const int top = y + e.height() - (e.height() - s1) / 2 - e2.height() + (e2.height() - s2) / 2;
      // For y 20, a text cell 30 high at size 24 and an add-on cell 15 high at size 12, top is 33.
      // Both lower edges then lie at 47.
      ViewerTextOut(Painter, b.Left + x + e.width(), b.Top + top, info.addOn, fFont, ColorFromBGR(colors.Outline), e2,
                    fill);
    }
    line += info.lineSize;
  }
  Painter.restore();
}

bool TobScreenLayoutViewer::RenderBlock_CheckClipping(const TRect &B) const {
  return CheckBBoxIntersect(B, {0, 0, fBitmap.width(), fBitmap.height()});
}

int32_t TobScreenLayoutViewer::RenderBlock_GetLineHeight(const TobViewerInfoList &List, const TPoint &Size,
                                                         int32_t Level) const {
  return LayoutLineHeight(List, Size, Level);
}

int32_t TobScreenLayoutViewer::RenderBlock_GetMaxPriorityLevel(const TobViewerInfoList &List, const TPoint &Size) {
  // Measured with a fresh font, since fFont still has the size of the last text drawn.
  const int32_t minLineHeight = fMeasure(ViewerFont(kLineFontSize), QStringLiteral("Size")).height();
  return LayoutMaxPriorityLevel(List, Size, minLineHeight);
}

int TobScreenLayoutViewer::SetMaxFontSize(const QString &Text, int MaxWidth, int MaxHeight) {
  return FitMaxFontSize(fFont, fMeasure, Text, MaxWidth, MaxHeight);
}

void TobScreenLayoutViewer::paintEvent(QPaintEvent *) {
  // Drawn anew at each paint, so a repaint also picks up changes of the screen.
  Render();
  QPainter p(this);
  p.fillRect(rect(), Qt::black);
  DrawBevel(p, rect(), LineBevel(bvLowered));
  if (!fBitmap.isNull())
    p.drawImage(1, 1, fBitmap);
}

void TobScreenLayoutViewer::resizeEvent(QResizeEvent *) {
  // One pixel on each side stays free for the bevel: a widget of 322 x 242 gets a bitmap of 320 x
  // 240.
  const QSize size(std::max(0, width() - 2), std::max(0, height() - 2));
  fBitmap = size.isEmpty() ? QImage() : QImage(size, QImage::Format_RGB32);
}
