// The updater's splash screen: the full-screen picture with the progress bar of the update and a thin bar
// that runs while the updater waits for another program, to show that it is alive. The control program's
// splash screen is another class and shares nothing with this one.
#pragma once
#include <cstdint>

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QWidget>

#include "platform/Timer.h"

namespace updater {

// A horizontal progress bar with a range and a step, filled with a gradient (or one colour) up to its
// position on its background; the main bar shows its value as a percentage.
class TSplashProgressBar : public QWidget {
  Q_OBJECT
public:
  explicit TSplashProgressBar(QWidget *Parent = nullptr);

  void SetRange(int Min, int Max);
  void SetStep(int Value) { fStep = Value; }
  void SetColors(const QColor &Background, const QColor &From, const QColor &To);
  void SetShowPercent(bool Value);
  int Min() const { return fMin; }
  int Max() const { return fMax; }
  int Step() const { return fStep; }
  int Position() const { return fPosition; }
  void SetPosition(int Value);
  // Advances the position by the step, up to the maximum.
  void StepIt() { SetPosition(fPosition + fStep); }

protected:
  void paintEvent(QPaintEvent *) override;

private:
  int fMin = 0, fMax = 100, fStep = 10, fPosition = 0;
  bool fShowPercent = false;
  QColor fBackground = Qt::white, fFrom = Qt::black, fTo = Qt::black;
};

// Shows a picture scaled to the widget, or nothing.
class TSplashImage : public QWidget {
  Q_OBJECT
public:
  using QWidget::QWidget;
  void SetPicture(const QImage &Picture);
  const QImage &Picture() const { return fPicture; }

protected:
  void paintEvent(QPaintEvent *) override;

private:
  QImage fPicture;
};

class TSplashScreen : public QWidget {
  Q_OBJECT
public:
  // Background: the bytes of the "Splash_Background" resource; a picture that does not decode leaves
  // the image empty.
  explicit TSplashScreen(const QByteArray &Background, QWidget *Parent = nullptr);
  ~TSplashScreen() override;

  // When the thin bar stands at its maximum it goes back to its minimum, then it advances by its step.
  void AliveTimerTick();
  // One step of the update's progress.
  void Step() { fProgressBar->StepIt(); }

  TSplashImage *ImgSplash() const { return fImgSplash; }
  TSplashProgressBar *ProgressBar() const { return fProgressBar; }
  TSplashProgressBar *ProgressAlive() const { return fProgressAlive; }
  platform::Timer &AliveTimer() { return fAliveTimer; }

private:
  TSplashImage *fImgSplash;
  TSplashProgressBar *fProgressBar;
  TSplashProgressBar *fProgressAlive;
  platform::Timer fAliveTimer{25};
};

} // namespace updater
