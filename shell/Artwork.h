// The program's own pictures, drawn in code: the sixteen picture sets of the theme's library and the
// named background bitmaps.
#pragma once
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include "controls/widgets/Graphics.h"

struct TPictureSet {
  const char *Description;
  QSize Cell;
};
// The library's sets by index.
inline constexpr int PictureSetCount = 16;
const TPictureSet &PictureSet(int Index);

// Fills List with the sixteen sets.
void FillPictureLibrary(TImageList &List);

// The layout pictures (sets 11 and 12) draw a template's windows in a bounding box of this size, scaled
// into the screen area of the cell.
inline constexpr QSize LayoutPictureBBox{1920, 1080};
QRect LayoutPictureScreen(QSize Cell);
// A window of that bounding box as drawn in the cell, seam included.
QRect LayoutPictureWindow(QSize Cell, const QRect &Window);

// "SplashScreen_Background", "Home_Background", "Menu_Background"; a null image for any other name.
QImage LoadBitmapResource(const QString &Name);
