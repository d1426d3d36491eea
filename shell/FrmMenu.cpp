/*
 * Builds the menu bar once, in the constructor: three buttons, three dot displays and a raised
 * bevel over a drawn gradient. The gradient is the starting background; a theme fill handed in
 * later is ignored, and the bar's own picture takes over if it loads. The clock does not run by
 * itself: its title is rewritten at each UpdateClock call.
 */
#include "shell/FrmMenu.h"

#include <QLinearGradient>
#include <QPainter>

#include "core/CoreVars.h"
#include "shell/Artwork.h"

namespace {
constexpr int kMenuGroup = 1;

QImage MenuGradient() {
  QImage image(TobFrmMenu::Width, TobFrmMenu::Height, QImage::Format_RGB32);
  QPainter p(&image);
  QLinearGradient g(0, 0, 0, TobFrmMenu::Height);
  g.setColorAt(0, ColorFromBGR(16744319));
  g.setColorAt(1, ColorFromBGR(12607584));
  p.fillRect(image.rect(), g);
  return image;
}

TobDotStatus *NewDots(QWidget *Parent, const QString &Name, const QRect &Place, const QString &Title, int TitleWidth,
                      int Dots, int FontPx) {
  auto *dots = new TobDotStatus(Parent);
  dots->setObjectName(Name);
  dots->setGeometry(Place);
  QFont f(QStringLiteral("Arial"));
  f.setBold(true);
  f.setPixelSize(FontPx);
  dots->setFont(f);
  QPalette pal = dots->palette();
  pal.setColor(QPalette::WindowText, Qt::white);
  dots->setPalette(pal);
  dots->SetTitle(Title);
  dots->SetTitleWidth(TitleWidth);
  dots->SetDotSize(14);
  dots->SetDotNumber(Dots);
  return dots;
}
} // namespace

TobFrmMenu::TobFrmMenu(QWidget *Parent, const QString &Name) : TobFrame(Name, Parent) {
  resize(Width, Height);
  setAttribute(Qt::WA_OpaquePaintEvent);
  const QRect buttons[3] = {{0, 0, 180, 59}, {180, 0, 180, 59}, {360, 0, 180, 59}};
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(24);
  for (int i = 0; i < 3; ++i) {
    fBtn[i] = new TobButton(this);
    fBtn[i]->setObjectName(QStringLiteral("Btn%1").arg(i));
    fBtn[i]->setGeometry(buttons[i]);
    fBtn[i]->setFont(f);
    fBtn[i]->SetGroupIndex(kMenuGroup);
    // The shared group index lets one button be down at a time; allowing all up lets the owner
    // release that one after its dialog closes.
    fBtn[i]->SetAllowAllUp(true);
  }
  TButtonLook round = fBtn[2]->Look();
  // Evaluated left to right in integers: 59 * 5 is 295, and 295 / 100 gives a radius of 2. Written
  // as 5 / 100 * 59 it would be 0.
  round.Shape.CornerRadius = 59 * 5 / 100;
  fBtn[2]->SetLook(round);
  fConnectStatus = NewDots(this, QStringLiteral("dtConnectStatus"), {550, 8, 160, 20}, QStringLiteral("READY"), 45, 6, 11);
  fTakeStatus = NewDots(this, QStringLiteral("dtTakeStatus"), {550, 32, 160, 20}, QStringLiteral("TAKE"), 45, 6, 11);
  // Zero dots: the widget serves here for its title text alone.
  fClock = NewDots(this, QStringLiteral("dtClock"), {714, 14, 80, 30}, QStringLiteral("00:00:00"), 40, 0, 13);
  TBevel edge;
  edge.Outer = bvRaised;
  Background()->SetBevel(edge);
  Background()->SetFillBitmap(MenuGradient());
}

void TobFrmMenu::SetFillObject(const TFillObject &) {
  const QImage picture = LoadBitmapResource(QStringLiteral("Menu_Background"));
  if (!picture.isNull())
    Background()->SetFillBitmap(picture);
}

void TobFrmMenu::UpdateClock() {
  // Without a hub the text shown last stays.
  if (!CoreVars())
    return;
  QString text;
  CoreVars()->GetVEKTime(text);
  fClock->SetTitle(text);
}
