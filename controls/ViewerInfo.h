// What the preset and layout viewers share: the lines of information written in an element or a
// block and their line layout, the text alignments, the looks of a block, the font fitting with its
// text measure, and the two drawing pieces both viewers paint with.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include <QColor>
#include <QFont>
#include <QSize>
#include <QString>

#include "model/Geometry.h"

class QPainter;

// One line of information in an element or a block.
struct TobViewerInfo {
  QString msg;
  // Written right after msg in the element's colour; empty for none.
  QString addOn;
  // 0: always shown; lines of a higher priority are dropped first when the room is short.
  int32_t priority = 0;
  // Height of the line in units of the line height.
  int32_t lineSize = 1;
};

class TobViewerInfoList {
public:
  int Count() const { return int(fItems.size()); }
  // Null outside 0 .. Count - 1.
  const TobViewerInfo *GetItem(int Index) const;
  const TobViewerInfo *First() const { return GetItem(0); }
  const TobViewerInfo *Last() const { return GetItem(Count() - 1); }
  void Add(const TobViewerInfo &Info) { fItems.push_back(Info); }
  void Clear() { fItems.clear(); }
  auto begin() const { return fItems.begin(); }
  auto end() const { return fItems.end(); }

  // Line units of the lines shown at Level (priority at most Level).
  int32_t LineUnits(int32_t Level) const;
  // The highest priority; 0 for an empty list.
  int32_t HighestPriority() const;
  // Floor of R's height over the line units of Level; 0 when no line is shown.
  int32_t GetLineHeight(const TRect &R, int32_t Level) const;
  // The highest level whose lines are at least MinLineHeight high in R; small windows drop their
  // transition lines first, then the source line, and keep the name line.
  int32_t GetMaxPriority(const TRect &R, int32_t MinLineHeight) const;
  // From the highest priority down, the first level whose LineHeight is at least MinLineHeight; 0 last.
  int32_t HighestLevelFitting(const std::function<int32_t(int32_t Level)> &LineHeight, int32_t MinLineHeight) const;

private:
  std::vector<TobViewerInfo> fItems;
};

// Floor of A / B for B > 0.
int32_t FloorDiv(int32_t A, int32_t B);

enum TobViewerAlignH { avahLeft, avahCenter, avahRight };
enum TobViewerAlignV { avavTop, avavCenter, avavBottom };

// The look of a layout block.
enum TobViewerStatus { avsDisabled, avsNormal, avsFocus, avsGuide };

struct TobViewerStatusColors {
  uint32_t Outline; // $00BBGGRR
  uint32_t Text;
};
TobViewerStatusColors ViewerStatusColors(TobViewerStatus Status);

// Width and height of a text in a font; the viewers fit and place their texts by it.
using TTextMeasurer = std::function<QSize(const QFont &Font, const QString &Text)>;
// The font's advance and line height.
QSize DefaultTextExtent(const QFont &Font, const QString &Text);

inline constexpr int kViewerMinFontSize = 2;
inline constexpr int kViewerMaxFontSize = 48;
inline constexpr char kViewerFontName[] = "Arial";

// The viewers' font at a point size; the size goes through SetFontPointSize.
QFont ViewerFont(int PointSize, bool Bold = false);

// Searches the largest point size between 2 and 48 (from 25, halving) at which Text is narrower than
// MaxWidth and lower than MaxHeight, and leaves Font at it; when the size measured last is too wide or
// too high, Font gets the largest size that fitted, 2 when none did. Answers the size Font is left at.
int FitMaxFontSize(QFont &Font, const TTextMeasurer &Measure, const QString &Text, int MaxWidth, int MaxHeight);

// A filled rectangle with its outline; the right and bottom edges lie outside it. Nothing for a
// rectangle without area.
void ViewerRectangle(QPainter &Painter, const TRect &R, const QColor &PenColor, Qt::PenStyle PenStyle,
                     const QColor &BrushColor, Qt::BrushStyle BrushStyle);
// Text with its top left at (X, Y) in Font; Extent (from the viewer's measure) is filled with
// Background first unless that is invalid.
void ViewerTextOut(QPainter &Painter, int X, int Y, const QString &Text, const QFont &Font, const QColor &Color,
                   const QSize &Extent, const QColor &Background);
