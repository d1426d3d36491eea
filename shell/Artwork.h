// The program's own pictures, drawn in code: the sixteen picture sets of the theme's library and the
// named background bitmaps.
#pragma once
#include <QImage>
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

// "SplashScreen_Background", "Home_Background", "Menu_Background"; a null image for any other name.
QImage LoadBitmapResource(const QString &Name);
