// A page control whose tab bar is drawn through a tab-drawing event: for each tab the background, the
// edges and the contents in turn, each step drawn by default unless the event says otherwise.
#pragma once
#include <functional>

#include <QPixmap>
#include <QTabBar>
#include <QTabWidget>

#include "controls/widgets/Graphics.h"

enum TTabDrawStep { tdsBackground, tdsEdges, tdsContents };

class TPageControlBase;

class TDrawnTabBar : public QTabBar {
  Q_OBJECT
public:
  explicit TDrawnTabBar(TPageControlBase *Owner);

protected:
  void paintEvent(QPaintEvent *) override;

private:
  TPageControlBase *fOwner;
};

class TPageControlBase : public QTabWidget {
  Q_OBJECT
public:
  // Rect is the tab's rectangle in the tab bar; DefaultDraw comes in True and says whether the step is
  // still drawn by default afterwards.
  using TDrawTabEvent = std::function<void(TPageControlBase *Sender, TCanvas &Canvas, int TabIndex,
                                           TTabDrawStep Step, const TRect &Rect, bool &DefaultDraw)>;

  explicit TPageControlBase(QWidget *Parent = nullptr);

  // Drawn under each tab by the owner's tab drawing; none by default.
  const QPixmap &TabBitmap() const { return fTabBitmap; }
  void SetTabBitmap(const QPixmap &Value);
  const QFont &ActiveTabFont() const { return fActiveTabFont; }
  void SetActiveTabFont(const QFont &Value);
  QColor ActiveTabFontColor() const { return fActiveTabFontColor; }
  void SetActiveTabFontColor(const QColor &Value);
  QColor TabBkColor() const { return fTabBkColor; }
  void SetTabBkColor(const QColor &Value);
  QColor FontColor() const { return fFontColor; }
  void SetFontColor(const QColor &Value);
  TDrawnTabBar *DrawnTabBar() const { return fBar; }

  TDrawTabEvent OnDrawTab;

  // Draws the whole tab bar as it is shown.
  void DrawTabs(TCanvas &Canvas);

protected:
  void paintEvent(QPaintEvent *) override;

private:
  void DefaultDraw(TCanvas &Canvas, int Index, TTabDrawStep Step, const TRect &Rect);

  TDrawnTabBar *fBar;
  QPixmap fTabBitmap;
  QFont fActiveTabFont;
  QColor fActiveTabFontColor = Qt::black;
  QColor fTabBkColor = QColor(192, 192, 192);
  QColor fFontColor = Qt::black;
};
