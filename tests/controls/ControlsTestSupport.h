// What the control tests share: the 800 x 480 window the controls sit in, touches through its window
// handle, the stand-in form and frame containers, and screenshots.
#pragma once
#include <memory>
#include <ostream>

#include <QDir>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include "controls/LoggedControls.h"

namespace controlstest {

// A form or frame as the log paths see it.
class TStandInContainer : public QWidget, public ILogPathContainer {
public:
  TStandInContainer(const QString &Name, QWidget *Parent) : QWidget(Parent) { setObjectName(Name); }
};

// The top-level window, frameless like the console's, shown and exposed.
class THost {
public:
  THost() : fWindow(std::make_unique<QWidget>()) {
    fWindow->setWindowFlags(Qt::FramelessWindowHint);
    fWindow->setGeometry(0, 0, 800, 480);
    fWindow->setAutoFillBackground(true);
    QPalette pal = fWindow->palette();
    pal.setColor(QPalette::Window, QColor(32, 32, 32));
    fWindow->setPalette(pal);
    fWindow->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(fWindow.get()));
  }
  QWidget *Window() const { return fWindow.get(); }
  QWindow *Handle() const { return fWindow->windowHandle(); }

  QPoint At(const QWidget *W, QPoint Local) const { return W->mapTo(fWindow.get(), Local); }
  QPoint CentreOf(const QWidget *W) const { return At(W, W->rect().center()); }

  void Click(const QWidget *W) { QTest::mouseClick(Handle(), Qt::LeftButton, {}, CentreOf(W)); }
  void Press(QPoint WindowPos) { QTest::mousePress(Handle(), Qt::LeftButton, {}, WindowPos); }
  void Release(QPoint WindowPos) { QTest::mouseRelease(Handle(), Qt::LeftButton, {}, WindowPos); }

  // With VEK36_SCREENSHOT_DIR set, the window as PNG under that name.
  void Screenshot(const QString &Name) const {
    const QString dir = qEnvironmentVariable("VEK36_SCREENSHOT_DIR");
    if (dir.isEmpty())
      return;
    QDir().mkpath(dir);
    EXPECT_TRUE(fWindow->grab().save(dir + "/" + Name + ".png"));
  }

private:
  std::unique_ptr<QWidget> fWindow;
};

// A form filling the window in the dialogs' light grey, shown.
inline TStandInContainer *NewLightForm(const QString &Name, QWidget *Window) {
  auto *form = new TStandInContainer(Name, Window);
  form->setGeometry(0, 0, 800, 480);
  form->setAutoFillBackground(true);
  QPalette pal = form->palette();
  pal.setColor(QPalette::Window, QColor(222, 220, 210));
  form->setPalette(pal);
  form->show();
  return form;
}

// One record of the user-action log.
struct Record {
  QString Tag, Data;
  bool operator==(const Record &) const = default;
};
inline void PrintTo(const Record &R, std::ostream *os) {
  *os << "[" << R.Tag.toStdString() << "][" << R.Data.toStdString() << "]";
}

// The colour the window shows at a point of a widget.
inline QColor PixelAt(QWidget *W, QPoint Local) {
  return W->grab().toImage().pixelColor(Local);
}

} // namespace controlstest
