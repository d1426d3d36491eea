// The picture of the current screen's layout: the display as a dark rectangle and each block of the
// layout as a numbered window with its aspect ratio, greyed when the switchers have no live layer left
// for it. A picture only: it takes no touches.
#pragma once
#include <QImage>
#include <QWidget>

#include "controls/ViewerGeometry.h"
#include "controls/ViewerInfo.h"
#include "controls/ViewerScreen.h"

class QPainter;

class TobScreenLayoutViewer : public QWidget {
  Q_OBJECT
public:
  explicit TobScreenLayoutViewer(QWidget *Parent = nullptr);

  // Set by the owner.
  TViewerCurrentScreen CurrentScreen;

  void SetTextMeasurer(const TTextMeasurer &Measure);
  // The off-screen picture, 2 pixels narrower and lower than the viewer.
  const QImage &Bitmap() const { return fBitmap; }

  // Draws the whole picture anew from the screen and shows it.
  void UpdateDisplay();
  // Display pixels to bitmap pixels; P unchanged without a screen.
  QPoint TransformToBitmap(const QPoint &P) const;
  // The aspect-ratio index of a block's size.
  static int GetAspectRatio(const TPoint &Size) { return LayoutAspectRatio(Size); }

protected:
  void paintEvent(QPaintEvent *) override;
  void resizeEvent(QResizeEvent *) override;

private:
  void Render();
  void RenderScreen(QPainter &Painter, IViewerScreen &Screen);
  void RenderLayout(QPainter &Painter, IViewerScreen &Screen);
  // A block R in display pixels with its lines, in the look of Status.
  void RenderBlock(QPainter &Painter, IViewerScreen &Screen, const TRect &R, const TobViewerInfoList &List,
                   TobViewerStatus Status);
  bool RenderBlock_CheckClipping(const TRect &B) const;
  int32_t RenderBlock_GetLineHeight(const TobViewerInfoList &List, const TPoint &Size, int32_t Level) const;
  int32_t RenderBlock_GetMaxPriorityLevel(const TobViewerInfoList &List, const TPoint &Size);
  int SetMaxFontSize(const QString &Text, int MaxWidth, int MaxHeight);
  // Whether the screen shows a layout for its selected stage.
  static bool LayoutShown(IViewerScreen &Screen);

  QImage fBitmap;
  QFont fFont;
  TTextMeasurer fMeasure = DefaultTextExtent;
};
