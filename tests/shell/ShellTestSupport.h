// What the shell tests share: a screen with its own form list, a hub on a temporary INI without a
// keyboard, touches and keys through the window handle, and screenshots.
#pragma once
#include <memory>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include "core/CoreVars.h"
#include "core/Dispatch.h"
#include "links/KeyboardDriverHard.h"
#include "platform/Clock.h"
#include "shell/Form.h"
#include "shell/ScreenHost.h"

namespace shelltest {

// A program folder: an INI whose data folder is temporary and whose keyboard port does not exist.
struct Folder {
  QTemporaryDir dir;
  QString data = dir.filePath("data/");
  QString ini = dir.filePath("Vek36.ini");
  explicit Folder(bool OnBoard = false) {
    QFile f(ini);
    f.open(QIODevice::WriteOnly);
    f.write("[RUN]\nOn_Board=" + QByteArray(OnBoard ? "True" : "False") + "\n[PATH]\nData=" + data.toUtf8() +
            "\nUsb_Root=" + dir.path().toUtf8() + "/usb/\n[COM]\nPort=" + dir.filePath("no-tty").toUtf8() + "\n");
  }
};

struct Screen : testing::Test {
  platform::ManualClock clock;
  Folder folder;
  TFormRegistry forms;
  std::unique_ptr<TScreenHost> host = std::make_unique<TScreenHost>(forms);
  std::unique_ptr<TobCoreVars> hub;

  void ShowHost() {
    host->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
  }
  TobCoreVars *Hub() {
    if (!hub)
      hub = std::make_unique<TobCoreVars>(folder.ini);
    return hub.get();
  }
  QWindow *Handle() const { return host->windowHandle(); }
  QPoint CentreOf(const QWidget *W) const { return W->mapTo(host.get(), W->rect().center()); }
  void Click(const QWidget *W) { QTest::mouseClick(Handle(), Qt::LeftButton, {}, CentreOf(W)); }
  void Key(int Key, Qt::KeyboardModifiers Modifiers = {}) { QTest::keyClick(Handle(), Qt::Key(Key), Modifiers); }
  // The 25 ms tick on every registered form, as the dispatcher gives it.
  void Tick() {
    for (int i = 0; i < forms.Count(); ++i)
      forms.Item(i)->OnInternalTimerUpdate(nullptr, 25);
  }
  void Console(int KeyNumber, TKeyState State = ksReleased) {
    const TKeyboardEventKey event(KeyNumber, State);
    for (int i = 0; i < forms.Count(); ++i)
      forms.Item(i)->OnKeyboardEvent(nullptr, event);
  }
  void Light(int KeyNumber, bool On) {
    Hub()->Keyboard()->SetKeyLight(TKeyboardKey(KeyNumber), On ? TKeyLight{0, 0xAAAA} : TKeyLight{}, true);
  }
  // With VEK36_SCREENSHOT_DIR set, the window as PNG under that name.
  void Screenshot(const QString &Name) const {
    const QString dir = qEnvironmentVariable("VEK36_SCREENSHOT_DIR");
    if (dir.isEmpty())
      return;
    QDir().mkpath(dir);
    EXPECT_TRUE(host->grab().save(dir + "/" + Name + ".png"));
  }
};

} // namespace shelltest
