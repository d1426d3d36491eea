/*
 * Builds and paints the splash window from three child widgets: the picture, and above it the main
 * bar and the thin alive bar, which share one class. Changes of a bar's position go through
 * SetPosition, which clamps the value and asks for a repaint; paintEvent then works out the filled
 * width from range and position. The main bar moves when Step is called, the alive bar when
 * fAliveTimer fires, so the latter needs timer events to be handled.
 */
#include "updater/SplashScreen.h"

#include <algorithm>

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>

#include "controls/widgets/Graphics.h"

namespace updater {

TSplashProgressBar::TSplashProgressBar(QWidget *Parent) : QWidget(Parent) {
  QFont f(QStringLiteral("Arial"));
  f.setBold(true);
  f.setPixelSize(16);
  setFont(f);
}

void TSplashProgressBar::SetRange(int Min, int Max) {
  fMin = Min;
  // A Max below Min is raised to Min, because std::clamp in SetPosition needs an ordered range.
  // The position is then set again to bring it into the new range.
  fMax = std::max(Min, Max);
  SetPosition(fPosition);
}

void TSplashProgressBar::SetColors(const QColor &Background, const QColor &From, const QColor &To) {
  fBackground = Background;
  fFrom = From;
  fTo = To;
  update();
}

void TSplashProgressBar::SetShowPercent(bool Value) {
  fShowPercent = Value;
  update();
}

void TSplashProgressBar::SetPosition(int Value) {
  fPosition = std::clamp(Value, fMin, fMax);
  update();
}

void TSplashProgressBar::paintEvent(QPaintEvent *) {
  QPainter p(this);
  const QRect r = rect();
  p.fillRect(r, fBackground);
  const int span = fMax - fMin;
  // The product is formed in 64 bits so that a wide range cannot overflow it. At 40 of 0 to 100,
  // 400 pixels give 160; an empty range fills nothing and avoids dividing by zero.
  const int filled = span > 0 ? int(int64_t(r.width()) * (fPosition - fMin) / span) : 0;
  // Laid over the full width, so a pixel keeps its colour while the bar grows.
  QLinearGradient g(0, 0, r.width(), 0);
  g.setColorAt(0, fFrom);
  g.setColorAt(1, fTo);
  p.fillRect(QRect(0, 0, filled, r.height()), g);
  if (!fShowPercent)
    return;
  // Measured within the range and rounded down: position 30 in 20 to 60 gives 25%.
  const int percent = span > 0 ? int(int64_t(fPosition - fMin) * 100 / span) : 0;
  TFontFX shadow;
  shadow.Style = fxShadow;
  shadow.ShadowColor = QColor(160, 160, 160);
  DrawCaption(p, r, Qt::AlignCenter, QString::number(percent) + QLatin1Char('%'), QColor(64, 64, 64), shadow);
}

void TSplashImage::SetPicture(const QImage &Picture) {
  fPicture = Picture;
  update();
}

void TSplashImage::paintEvent(QPaintEvent *) {
  if (fPicture.isNull())
    return;
  QPainter p(this);
  // Stretched to fill the widget; the proportions are not kept.
  p.drawImage(rect(), fPicture);
}

TSplashScreen::TSplashScreen(const QByteArray &Background, QWidget *Parent)
    : QWidget(Parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  // The form, ImgSplash, ProgressBar and ProgressAlive, in that order.
  setWindowTitle(QStringLiteral("SplashScreen"));
  setGeometry(0, 0, 800, 480);
  // The children belong to this window, which deletes them. Later ones lie above earlier ones, so
  // the picture has to be made first.
  fImgSplash = new TSplashImage(this);
  fImgSplash->setObjectName(QStringLiteral("ImgSplash"));
  fImgSplash->setGeometry(0, 0, 800, 480);
  fImgSplash->SetPicture(QImage::fromData(Background));
  fProgressBar = new TSplashProgressBar(this);
  fProgressBar->setObjectName(QStringLiteral("ProgressBar"));
  fProgressBar->setGeometry(200, 380, 400, 20);
  fProgressBar->SetRange(0, 100);
  fProgressBar->SetStep(5);
  fProgressBar->SetColors(Qt::white, QColor(0xF1, 0xCF, 0x46), QColor(0xDE, 0xDC, 0xD2));
  fProgressBar->SetShowPercent(true);
  fProgressAlive = new TSplashProgressBar(this);
  fProgressAlive->setObjectName(QStringLiteral("ProgressAlive"));
  fProgressAlive->setGeometry(201, 400, 398, 4);
  fProgressAlive->SetRange(0, 100);
  fProgressAlive->SetStep(2);
  // Twice the same colour makes the gradient a plain fill.
  fProgressAlive->SetColors(QColor(0xC0, 0xC0, 0xC0), QColor(0xFF, 0xC8, 0x00), QColor(0xFF, 0xC8, 0x00));
  fAliveTimer.OnTimer = [this] { AliveTimerTick(); };
  fAliveTimer.SetEnabled(true);
  // Hidden for as long as the updater runs.
  setCursor(Qt::BlankCursor);
  // setCursor covers this window only; the override covers the application's other windows too,
  // such as an error box.
  QGuiApplication::setOverrideCursor(Qt::BlankCursor);
}

// Overrides are kept on a stack, so this takes off the one pushed by the constructor.
TSplashScreen::~TSplashScreen() { QGuiApplication::restoreOverrideCursor(); }

void TSplashScreen::AliveTimerTick() {
  // Tested before the step, so the full bar stays for one tick and the next shows 2, not 0.
  if (fProgressAlive->Position() >= fProgressAlive->Max())
    fProgressAlive->SetPosition(fProgressAlive->Min());
  fProgressAlive->StepIt();
}

} // namespace updater
