// A stand-in for the theme's image list: flat pictures with a mark, in the lists the controls read
// (3 drop button, 4 scroll bar, 5 slider thumb, 15 status icons).
#pragma once
#include <QPainter>
#include <QPixmap>

#include "controls/widgets/Graphics.h"

namespace controlstest {

inline QPixmap MarkedPicture(QSize Size, const QColor &Fill, const QString &Mark) {
  QPixmap pm(Size);
  pm.fill(Fill);
  QPainter p(&pm);
  p.setPen(Qt::white);
  QFont f("Arial");
  f.setPixelSize(std::max(8, Size.height() / 2));
  p.setFont(f);
  p.drawText(pm.rect(), Qt::AlignCenter, Mark);
  return pm;
}

inline void FillThemeImages(TImageList &List) {
  List.SetListCount(16);
  for (const char *mark : {"v", "^", "x"})
    List.Add(3, MarkedPicture({40, 40}, QColor(70, 70, 90), mark));
  for (const char *mark : {"^", "v", "=", "<", ">", "||"})
    List.Add(4, MarkedPicture({64, 64}, QColor(90, 90, 110), mark));
  List.Add(5, MarkedPicture({16, 24}, QColor(40, 40, 40), ""));
  for (const QColor &c : {QColor(0, 160, 0), QColor(200, 0, 0), QColor(230, 160, 0)})
    List.Add(15, MarkedPicture({24, 24}, c, "!"));
}

} // namespace controlstest
