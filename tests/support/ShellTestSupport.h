// What the shell tests share: a screen with its own form list, a hub on a temporary INI without a
// keyboard, touches, combo box rows and keys through the window handle, and screenshots.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include "controls/ComboBox.h"
#include "controls/ScrollBar.h"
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
  // Before the screen: its forms go first and may still reach the hub.
  std::unique_ptr<TobCoreVars> hub;
  std::unique_ptr<TScreenHost> host = std::make_unique<TScreenHost>(forms);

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
  // Drops Combo and touches its row, scrolled into view as an operator would.
  void Choose(TobComboBox2 *Combo, int Row) {
    ASSERT_TRUE(Combo->isVisible() && Combo->isEnabled()) << Combo->objectName().toStdString();
    Click(Combo->DropButton());
    ASSERT_TRUE(Combo->Dropped()) << Combo->objectName().toStdString();
    TobListBox *list = Combo->List();
    ASSERT_TRUE(list->GetVisibleItem(Row)) << "row " << Row << " of " << Combo->objectName().toStdString();
    int shown = 0;
    for (int i = 0; i < Row; ++i)
      shown += list->GetVisibleItem(i);
    list->ScrollBar()->SetPosition(shown);
    Click(list->GetItemComponent(Row));
  }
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
  // Shows Form modally and runs Steps in turn inside it: each once the previous one has returned or opened
  // a modal level of its own, so a step may open one; input helpers that spin the event loop do not
  // start the next step early. Answers the form's modal result.
  int32_t RunModal(TobForm *Form, std::vector<std::function<void()>> Steps) {
    int32_t result = mrNone;
    RunOpened([&] { result = Form->ShowModal(); }, std::move(Steps));
    return result;
  }
  // As RunModal, where Open brings up the first modal level itself, as a touch on a menu button does:
  // the first step waits for it.
  void RunOpened(const std::function<void()> &Open, std::vector<std::function<void()>> Steps) {
    steps = std::move(Steps);
    nextStep = 0;
    awaitModal = true;
    ScheduleNext();
    Open();
    awaitModal = false;
    EXPECT_EQ(nextStep, steps.size()) << "every step ran";
  }
  // With VEK36_SCREENSHOT_DIR set, the window as PNG under that name.
  void Screenshot(const QString &Name) const {
    const QString dir = qEnvironmentVariable("VEK36_SCREENSHOT_DIR");
    if (dir.isEmpty())
      return;
    QDir().mkpath(dir);
    EXPECT_TRUE(host->grab().save(dir + "/" + Name + ".png"));
  }

private:
  std::vector<std::function<void()>> steps;
  size_t nextStep = 0;
  TobForm *runningIn = nullptr;
  bool running = false;
  bool awaitModal = false;
  void ScheduleNext() { QTimer::singleShot(0, host.get(), [this] { RunNext(); }); }
  void RunNext() {
    TobForm *modal = host->ModalForm();
    // A step still running on its level, or a level whose close has not yet returned to its caller.
    if ((running && modal == runningIn) || (modal && modal->ModalResult() != mrNone) ||
        (awaitModal && !modal)) {
      QTimer::singleShot(5, host.get(), [this] { RunNext(); });
      return;
    }
    if (nextStep >= steps.size())
      return;
    awaitModal = false;
    auto step = steps[nextStep++];
    const bool outer = running;
    TobForm *outerIn = runningIn;
    running = true;
    runningIn = host->ModalForm();
    ScheduleNext();
    step();
    running = outer;
    runningIn = outerIn;
  }
};

} // namespace shelltest
