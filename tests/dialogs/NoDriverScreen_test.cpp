// A screen of a family this build has no driver for: it says so once in its log and answers as a screen
// without devices, and the capture and soft-edge dialogs open, apply and close on it.
#include <gtest/gtest.h>

#include <QTabBar>
#include <QTemporaryDir>

#include "dialogs/CaptureSettings.h"
#include "dialogs/SoftedgeBlending.h"
#include "dialogs/SoftedgeSettings.h"
#include "tests/dialogs/CurrentScreenRig.h"
#include "tests/support/TestFiles.h"

namespace {

using dialogtest::CurrentScreenRig;

// These tests take the driver registration away from one screen type and check that a screen of
// that type still answers and that its dialogs still work. The first asks a bare screen repeatedly
// and counts the log lines; the others open a whole show and run the capture and soft-edge dialogs
// on it.
TEST(NoDriverScreen, LogsOnceAndHasNoDevices) {
  QTemporaryDir dir;
  {
    // The log lives in the inner block, so it is destroyed, after the screen and the rig that use
    // it, before its files are read.
    TLogCommander log(true, dir.path(), int64_t(1) << 30, 1 << 20, 3600000);
    screentest::ScreenRig rig;
    rig.host.log = &log;
    TMultiDriverFactory::Instance().Register(astHolbrant, {});
    TobScreen screen("Wall");
    screen.SetScreenType(astHolbrant);
    // Several questions and an InitDevices must leave a single log line between them.
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(screen.GetIMultiDriver(), nullptr);
      EXPECT_EQ(screen.GetNbDevices(), 0);
    }
    screen.InitDevices();
  }
  const QString logs = testfiles::ReadLogs(dir.path());
  EXPECT_EQ(logs.count(QStringLiteral("[Devices][No driver for screen type 5]")), 1) << logs.toStdString();
}

struct NoDriverDialogs : CurrentScreenRig {
  void SetUp() override {
    OpenShow();
    // The registration is emptied after the show is opened and before the type changes, so the
    // screen finds no driver when it looks for its new family.
    TMultiDriverFactory::Instance().Register(astHolbrant, {});
    Screen0()->SetScreenType(astHolbrant);
    ASSERT_EQ(Screen0()->GetIMultiDriver(), nullptr);
  }
};

TEST_F(NoDriverDialogs, CaptureOpensAppliesAndCloses) {
  auto *form = Prepare(new TCaptureSettings(host.get()));
  bool shown = false;
  RunModal(form, {[&] {
    // Recorded inside the step and checked after the dialog closes, so a step that did not run
    // fails the test too.
    shown = host->ActiveForm() == form;
    form->ApplyRecordType();
    Key(Qt::Key_Escape);
  }});
  EXPECT_TRUE(shown);
  EXPECT_NE(host->ActiveForm(), form);
  delete form;
}

TEST_F(NoDriverDialogs, SoftEdgeOpensAppliesAndCloses) {
  auto *form = Prepare(new TSoftedgeSettings(host.get()));
  const bool blending = Screen0()->SoftedgeBlending();
  bool shown = false, applied = false;
  RunModal(form, {[&] {
    shown = host->ActiveForm() == form;
    QTabBar *bar = form->PageControl->tabBar();
    // Every page, the blending page last.
    for (int page : {0, 1, 2, 4, 3})
      QTest::mouseClick(Handle(), Qt::LeftButton, {}, bar->mapTo(host.get(), bar->tabRect(page).center()));
    Click(form->SoftedgeBlending->chkEnable);
    // Compared with the value read before opening, so the check holds whether blending started on
    // or off.
    applied = Screen0()->SoftedgeBlending() != blending;
    Key(Qt::Key_Escape);
  }});
  EXPECT_TRUE(shown);
  EXPECT_TRUE(applied) << "the blending switch reached the screen";
  EXPECT_NE(host->ActiveForm(), form);
  delete form;
}

} // namespace
