// The picture of one stage preset of the current screen, the way its outputs show it: the displays
// side by side, each scaled into its box, the soft-edge zones, every element as its window with its
// border zone and a few lines of information, a band above naming the screen, its outputs and sizes,
// and a band below describing the selected element. A touch selects the element under the finger.
#pragma once
#include <QImage>
#include <QWidget>

#include "controls/ViewerGeometry.h"
#include "controls/ViewerInfo.h"
#include "controls/ViewerScreen.h"

class QPainter;

class TobScreenPresetViewer : public QWidget {
  Q_OBJECT
public:
  explicit TobScreenPresetViewer(QWidget *Parent = nullptr);

  // Set by the owner.
  TViewerCurrentScreen CurrentScreen;
  TViewerSelectElement OnSelectElement;

  // The stage shown: aptCurrent the main stage, aptNext the preview; any other shows no preset.
  TVEKPresetType presetSelect() const { return fPresetSelect; }
  // Redraws when the stage changes.
  void SetPresetSelect(TVEKPresetType Value);
  // Texts are fitted and placed by this measure; the smallest line height is measured again.
  void SetTextMeasurer(const TTextMeasurer &Measure);
  int32_t MinLineHeight() const { return fMinLineHeight; }
  // The off-screen picture, 2 pixels narrower and lower than the viewer.
  const QImage &Bitmap() const { return fBitmap; }

  TobPreset *GetPresetSelected(IViewerScreen *Screen) const;
  // The selected element's display; -1 without a preset or selection, or with one display.
  int GetDisplaySelected(IViewerScreen *Screen) const;
  TobPresetViewerGeometry Geometry() const;

  // Draws the whole picture anew from the screen and shows it.
  void UpdateDisplay();
  // A touch at P of the viewer (no offset): selects the element under it, or the display's background.
  void Select(const QPoint &P);

protected:
  void paintEvent(QPaintEvent *) override;
  void resizeEvent(QResizeEvent *) override;
  void mousePressEvent(QMouseEvent *Event) override;

private:
  // What one drawing reads of the screen.
  struct TPass {
    QPainter &Painter;
    IViewerScreen &Screen;
    const TobPresetViewerGeometry &Geometry;
    int32_t NbDevices;
    TobPreset *Preset;
  };

  void Render();
  void ResetBitmap(QPainter &Painter);
  void RenderScreen(TPass &Pass);
  void RenderSoftedge(TPass &Pass);
  void RenderPreset(TPass &Pass);
  void RenderElement(TPass &Pass, const TobElement &Element, const TobViewerInfoList &List, int Status);
  void RenderOSDTop(TPass &Pass);
  void RenderOSDBottom(TPass &Pass);

  void RenderBGRect(QPainter &Painter, const TRect &R, uint32_t PenColor, Qt::PenStyle PenStyle, uint32_t BrushColor,
                    Qt::BrushStyle BrushStyle);
  void RenderLine(QPainter &Painter, const QPoint &From, const QPoint &To, uint32_t Color, Qt::PenStyle PenStyle);
  void RenderFocus(QPainter &Painter, const TRect &R, Qt::PenStyle PenStyle, uint32_t Color);
  // Answers the rectangle the text took; empty when nothing was drawn.
  TRect RenderText(QPainter &Painter, const QString &Text, const QPoint &Position, const QSize &Size, int MinFontSize,
                   TobViewerAlignH AlignH, TobViewerAlignV AlignV, uint32_t FontColor, uint32_t BrushColor, bool Bold);
  int SetMaxFontSize(const QString &Text, int MaxWidth, int MaxHeight);

  QImage fBitmap;
  TPoint2D fPan = PresetViewerLayout.InitialPan;
  float fZoom = PresetViewerLayout.Zoom;
  int32_t fMinLineHeight = 0;
  TVEKPresetType fPresetSelect = aptNext;
  QFont fFont;
  TTextMeasurer fMeasure = DefaultTextExtent;
};
