// A pill-shaped status bar with a title and a row of coloured dots (the menu bar's READY and TAKE
// dots), or a title alone. The face is drawn into a bitmap that the panel shows.
#pragma once
#include <vector>

#include <QColor>
#include <QPoint>

#include "controls/CustomControl.h"

// Where the dots of a W x H bar stand: the free space after the title and the bar's round ends is
// shared out evenly between the dots.
std::vector<QPoint> DotCentres(int Width, int Height, int TitleWidth, int DotNumber, int DotSize);

class TobDotStatus : public TobCustomControl {
  Q_OBJECT
public:
  explicit TobDotStatus(QWidget *Parent = nullptr);

  QString title() const { return fTitle; }
  void SetTitle(const QString &Value);
  int titleWidth() const { return fTitleWidth; }
  void SetTitleWidth(int Value);
  int dotNumber() const { return int(fDotsColor.size()); }
  // Value dots, all silver: the previous colours are lost.
  void SetDotNumber(int Value);
  int dotSize() const { return fDotSize; }
  void SetDotSize(int Value);
  QColor DotColor(int Index) const;
  void SetDotColor(int Index, const QColor &Color);
  const std::vector<QColor> &dotsColor() const { return fDotsColor; }

  // Color lighter (Delta > 0) or darker by Delta on each of red, green and blue, within 0 .. 255.
  static QColor GetColorShade(const QColor &Color, int Delta);

  // Draws the face again into the fill bitmap.
  void Redraw();

protected:
  void Resize() override { Redraw(); }
  void changeEvent(QEvent *Event) override;

private:
  QString fTitle;
  int fTitleWidth = 50;
  int fDotSize = 5;
  std::vector<QColor> fDotsColor;
};
