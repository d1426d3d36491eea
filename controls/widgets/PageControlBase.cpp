/*
 * Draws a tab widget's bar through TCanvas instead of the platform style. The bar's paint event
 * builds an off-screen image and hands it to the owner's DrawTabs, which runs three steps per
 * visible tab, offering each to OnDrawTab before falling back to DefaultDraw. Tab positions still
 * come from QTabBar; only the look is replaced. The page control itself paints just the area and
 * bevel around the current page.
 */
#include "controls/widgets/PageControlBase.h"

#include <QPainter>

TDrawnTabBar::TDrawnTabBar(TPageControlBase *Owner) : QTabBar(Owner), fOwner(Owner) {
  setDrawBase(false);
  setFocusPolicy(Qt::NoFocus);
}

void TDrawnTabBar::paintEvent(QPaintEvent *) {
  // TCanvas draws on a QImage, so the bar is composed here and copied in one go. The initial fill
  // is what shows where no tab lies.
  QImage face(size(), QImage::Format_ARGB32_Premultiplied);
  face.fill(fOwner->TabBkColor());
  TCanvas canvas(face);
  fOwner->DrawTabs(canvas);
  QPainter p(this);
  p.drawImage(0, 0, face);
}

TPageControlBase::TPageControlBase(QWidget *Parent) : QTabWidget(Parent), fBar(new TDrawnTabBar(this)) {
  setTabBar(fBar);
  setFocusPolicy(Qt::NoFocus);
}

void TPageControlBase::SetTabBitmap(const QPixmap &Value) {
  fTabBitmap = Value;
  fBar->update();
}

void TPageControlBase::SetActiveTabFont(const QFont &Value) {
  fActiveTabFont = Value;
  fBar->update();
}

void TPageControlBase::SetActiveTabFontColor(const QColor &Value) {
  fActiveTabFontColor = Value;
  fBar->update();
}

void TPageControlBase::SetTabBkColor(const QColor &Value) {
  fTabBkColor = Value;
  fBar->update();
}

void TPageControlBase::SetFontColor(const QColor &Value) {
  fFontColor = Value;
  fBar->update();
}

void TPageControlBase::DrawTabs(TCanvas &Canvas) {
  for (int i = 0; i < count(); ++i) {
    // A hidden tab has no place on the bar.
    if (!fBar->isTabVisible(i))
      continue;
    const TRect r = TRect::FromQRect(fBar->tabRect(i));
    // The order matters: each step draws over the one before. The flag starts true for every step,
    // so a handler that takes over the background still gets default edges and contents.
    for (TTabDrawStep step : {tdsBackground, tdsEdges, tdsContents}) {
      bool useDefault = true;
      if (OnDrawTab)
        OnDrawTab(this, Canvas, i, step, r, useDefault);
      if (useDefault)
        DefaultDraw(Canvas, i, step, r);
    }
  }
}

void TPageControlBase::DefaultDraw(TCanvas &Canvas, int Index, TTabDrawStep Step, const TRect &Rect) {
  const bool active = Index == currentIndex();
  switch (Step) {
  case tdsBackground:
    Canvas.Brush.Style = bsSolid;
    Canvas.Brush.Color = active ? palette().color(QPalette::Window) : fTabBkColor;
    Canvas.FillRect(Rect);
    break;
  case tdsEdges:
    Canvas.Pen.Style = psSolid;
    Canvas.Pen.Color = QColor(128, 128, 128);
    // A clear brush keeps the rectangle from covering the background step.
    Canvas.Brush.Style = bsClear;
    Canvas.Rectangle(Rect.Left, Rect.Top, Rect.Right, Rect.Bottom);
    break;
  case tdsContents: {
    Canvas.Brush.Style = bsClear;
    Canvas.Font = active ? fActiveTabFont : font();
    Canvas.FontColor = active ? fActiveTabFontColor : fFontColor;
    const QString caption = tabText(Index);
    const QSize extent = Canvas.TextExtent(caption);
    // Centred by halving the spare space: a 50 pixel caption in an 80 pixel tab starts 15 pixels
    // in.
    Canvas.TextOut(Rect.Left + (Rect.Width() - extent.width()) / 2, Rect.Top + (Rect.Height() - extent.height()) / 2,
                   caption);
    break;
  }
  }
}

void TPageControlBase::paintEvent(QPaintEvent *) {
  QPainter p(this);
  QRect pageArea = rect();
  // The frame lies 2 pixels outside the page, because the page is a child and paints over its
  // parent. A 200 by 100 page gets a 204 by 104 area; with no page the whole widget is used.
  if (QWidget *page = currentWidget())
    pageArea = QRect(page->mapTo(this, QPoint()), page->size()).adjusted(-2, -2, 2, 2);
  p.fillRect(pageArea, palette().color(QPalette::Window));
  DrawBevel(p, pageArea, LineBevel(bvRaised));
}
