// The control settings dialog and its GPIO frame on a show's current screen: what each family shows,
// what a touch sends at once and what OK keeps in the show's files, a cancel, the two maintenance
// operations with their waiting boxes and the time-out that ends a box the switchers never release; the
// sync loss on a Kaleon switcher's wire.
#include <gtest/gtest.h>

#include "controls/ComboBox.h"
#include "controls/LoggedControls.h"
#include "dialogs/ControlSettings.h"
#include "shell/MsgBox.h"
#include "shell/ProgressBar.h"
#include "tests/dialogs/CurrentScreenRig.h"
#include "tests/dialogs/KaleonWireRig.h"
#include "tests/support/QtPrinters.h"

namespace {

using dialogtest::CurrentScreenRig;

TEST(OperationWatch, FailsWhenProgressStandsStillOrTheSwitchersLeave) {
  // Time moves only through Advance, so the limit can be checked to the millisecond without
  // waiting.
  platform::ManualClock clock;
  struct Step {
    uint64_t after; // ms since the previous step
    int32_t progress;
    bool ready;
    bool failed;
  };
  struct Case {
    const char *name;
    std::vector<Step> steps;
  };
  // The limit is 120000 ms without movement. Standing still: 75 + 119850 = 119925 passes, and 75
  // more reaches 120000 and fails. Moving resets: the change to 10 at 60000 restarts the count, so
  // 119999 later still passes and one more millisecond fails. Moving forever lasts 300000 in all,
  // but no gap between changes reaches the limit. Not ready fails at once, even though progress
  // moved from 5 to 6.
  const Case cases[] = {
      {"standing still", {{75, 0, true, false}, {119850, 0, true, false}, {75, 0, true, true}}},
      {"moving resets", {{60000, 10, true, false}, {119999, 10, true, false}, {1, 10, true, true}}},
      {"moving forever", {{100000, 1, true, false}, {100000, 2, true, false}, {100000, 3, true, false}}},
      {"not ready", {{75, 5, true, false}, {75, 6, false, true}}},
      {"stops after failing", {{75, 0, false, true}, {75, 0, false, false}}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // A new watch for each case, while the clock runs on from the case before: the watch must
    // measure from its own Start and not from zero.
    TOperationWatch watch;
    watch.Start(0);
    for (const Step &s : c.steps) {
      clock.Advance(s.after);
      EXPECT_EQ(watch.Tick(s.progress, s.ready), s.failed) << "after " << s.after;
    }
  }
  TOperationWatch idle;
  // A watch that was never started stays quiet even when the switchers are not ready. After a
  // failure it behaves the same way, which the last row above shows, so the warning comes once per
  // operation.
  EXPECT_FALSE(idle.Tick(0, false)) << "nothing runs";
  EXPECT_EQ(TOperationWatch::FailureText("Auto Setting"), "Auto Setting not finished: devices not responding.");
}

struct ControlTest : CurrentScreenRig {
  TControlSettings *form = nullptr;
  void Open(TVEKScreenType Family) {
    OpenShow(Family);
    // Input 3 is refused. Row 0 of the sync loss list is None and input n sits in row n + 1, so
    // the refused one is row 4.
    Driver()->InputValid = [](int32_t Input) { return Input != 3; };
    // Without a ready answer the watch would end a running operation at its first tick; the
    // time-out test switches this off on purpose.
    Driver()->Script("CheckDevicesReady", true);
    form = Prepare(new TControlSettings(host.get()));
  }
  // Runs after a step that stopped early as well, and deleting null does nothing. The time-out
  // test also calls it between its cases, so Open has to give form a new dialog afterwards.
  void TearDown() override { delete form; }
  QStringList Sent() const { return screentest::Sent(*Driver()); }
  TobMsgBox *Box() { return qobject_cast<TobMsgBox *>(host->ActiveForm()); }
  // Looks at the erase box first, then at the default value box. The result is null when neither
  // holds a message box, so callers check Running before they use it.
  TobMsgBox *Splash() const {
    auto *box = dynamic_cast<TobMsgBox *>(form->EraseMemorySplashBox.Box());
    return box ? box : dynamic_cast<TobMsgBox *>(form->DefaultValueSplashBox.Box());
  }
};

struct FamilyCase {
  TVEKScreenType family;
  bool id, osd, mosaic; // the switchers' answers
  bool syncLoss, dynamicFit, gpio;
  const char *screenshot;
};

struct ControlFamilyTest : ControlTest, testing::WithParamInterface<FamilyCase> {};

TEST_P(ControlFamilyTest, WhatEachFamilyShows) {
  const FamilyCase &c = GetParam();
  Open(c.family);
  // The three answers are scripted after Open but before RunModal, and the dialog is expected to
  // show them when it runs. They come from the switchers, whereas the other columns follow from
  // the family alone.
  Driver()->Script("CheckDevicesPreviewIdValid", c.id);
  Driver()->Script("CheckDevicesPreviewOSDValid", c.osd);
  Driver()->Script("CheckDevicesPreviewMosaicValid", c.mosaic);
  RunModal(form, {[&] {
    EXPECT_EQ(form->cbSyncLoss->isVisible(), c.syncLoss);
    EXPECT_EQ(form->chkDynamicFit->isVisible(), c.dynamicFit);
    // Shares the column of Dynamic Fit because that switch is still off here; turning it on hides
    // the transparent background, as the next test shows.
    EXPECT_EQ(form->chkTransparentBG->isVisible(), c.dynamicFit);
    EXPECT_EQ(form->chkPreviewId->isVisible(), c.id);
    EXPECT_EQ(form->chkPreviewOSD->isVisible(), c.osd);
    EXPECT_EQ(form->chkPreviewMosaic->isVisible(), c.mosaic);
    EXPECT_EQ(form->GPIOConfig->isVisible(), c.gpio);
    if (*c.screenshot)
      Screenshot(c.screenshot);
    // The output answer outranks the three separate ones: those scripted true above stay true, yet
    // all three switches must go once UpdateCtrls has read the answers again.
    Driver()->Script("CheckDevicesOutputValid", false);
    form->UpdateCtrls();
    EXPECT_FALSE(form->chkPreviewId->isVisible() || form->chkPreviewOSD->isVisible() ||
                 form->chkPreviewMosaic->isVisible())
        << "no preview output, no preview switches";
    Key(Qt::Key_Return);
  }});
}

INSTANTIATE_TEST_SUITE_P(Families, ControlFamilyTest,
                         testing::Values(FamilyCase{astRyn2, true, false, false, false, false, true, "ControlSettings_Ryn2"},
                                         FamilyCase{astTavrin, true, true, true, true, true, false, "ControlSettings_Tavrin"},
                                         FamilyCase{astKaleon, false, false, false, true, true, false, ""}));

TEST_F(ControlTest, SyncLossRowsAndSwitchesSendAtOnce) {
  Open(astTavrin);
  Screen0()->SetSyncLoss(4); // an input the switchers refuse
  Screen0()->SetTransparentBG(true);
  Driver()->Script("CheckDevicesPreviewOSDValid", true);
  RunModal(form, {[&] {
    EXPECT_EQ(form->cbSyncLoss->GetItem(0), "None");
    EXPECT_EQ(form->cbSyncLoss->GetItem(1), Screen0()->Inputs()->GetItem(0)->Name());
    EXPECT_EQ(form->cbSyncLoss->GetItem(12), "SDI 4");
    // Rows 0 to 12 without 4. The refused input is hidden and not removed, so the rows after it
    // keep their numbers and row 8 still sends 8.
    EXPECT_EQ(ShownRows(form->cbSyncLoss), (std::vector<int>{0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(form->cbSyncLoss->GetItemIndex(), 0) << "a refused input falls back to None";
    EXPECT_EQ(Screen0()->syncLoss(), 4) << "shown, not stored";
    EXPECT_TRUE(Sent().isEmpty()) << "showing sends nothing";
    Choose(form->cbSyncLoss, 8);
    EXPECT_EQ(Sent(), QStringList{"SetDevicesSyncLoss(False, 8)"});
    EXPECT_EQ(Screen0()->syncLoss(), 8);
    // The log is emptied before each click, so every comparison covers the calls of that one
    // action and would also catch an extra send.
    Driver()->ClearLog();
    Click(form->chkDynamicFit);
    EXPECT_EQ(Sent(), QStringList{"SetDevicesDynamicFit(False, True)"});
    EXPECT_FALSE(form->chkTransparentBG->isVisible()) << "hidden at once";
    EXPECT_TRUE(Screen0()->TransparentBG()) << "its value stays";
    Driver()->ClearLog();
    Click(form->chkPreviewOSD);
    EXPECT_EQ(Sent(), QStringList{"SetDevicesPreviewOSD(False, True)"});
    EXPECT_TRUE(Screen0()->previewOSD());
    Key(Qt::Key_Return);
  }});
}

TEST_F(ControlTest, MosaicOffFocusesTheSelectedElement) {
  Open(astTavrin);
  Driver()->Script("CheckDevicesPreviewMosaicValid", true);
  // The screen itself is not set to mosaic; the checked box below can only come from this answer.
  Driver()->Script("GetDevicesPreviewMosaic", true);
  // An element with an id has to be selected in the next preset, because its id, 7, is what the
  // focus call carries.
  TobPreset *next = Screen0()->GetNextPreset();
  TobElement *pip = next->AddElement(aetPip, 0);
  pip->SetId(7);
  next->SetSelectedElementType(aetPip);
  next->PIPList()->SetItemIndex(0);
  RunModal(form, {[&] {
    EXPECT_TRUE(form->chkPreviewMosaic->isChecked()) << "read from the switchers";
    Click(form->chkPreviewMosaic);
    // The order counts: the mosaic is switched off first and the layer focused after it. Switching
    // it on again sends no focus call.
    EXPECT_EQ(Sent(), (QStringList{"SetDevicesPreviewMosaic(False, False)", "SetDevicesElementLayerFocus(False, 7)"}));
    Driver()->ClearLog();
    Click(form->chkPreviewMosaic);
    EXPECT_EQ(Sent(), QStringList{"SetDevicesPreviewMosaic(False, True)"});
    Key(Qt::Key_Return);
  }});
}

TEST_F(ControlTest, GPIOTypeEventAndSource) {
  Open(astRyn2);
  for (int i = 0; i < 3; ++i)
    Screen0()->liveSources()->GetItem(i)->SetName(QStringLiteral("Cam %1").arg(i + 1));
  Screen0()->GPIOs()->GetItem(1)->SetGPIOType(agtGPO);
  // The type and the event are stored before the dialog opens, so the first checks read them from
  // the screen and not from a click.
  Screen0()->GPIOs()->GetItem(1)->SetTrigEvent(ageReady);
  TGPIOConfig *gpio = nullptr;
  RunModal(form, {[&] {
    gpio = form->GPIOConfig;
    EXPECT_EQ(gpio->rdoList[1]->ItemIndex(), agtGPO);
    EXPECT_TRUE(gpio->cbEventList[1]->isVisible());
    EXPECT_FALSE(gpio->cbSourceList[1]->isVisible());
    EXPECT_EQ(gpio->cbEventList[1]->GetItem(ageTakeRunning), "Taking");
    // Source rows are counted from 1: row 2 shows the live source at index 1, which was named Cam
    // 2 above.
    EXPECT_EQ(gpio->cbSourceList[1]->GetItem(2), "Cam 2");
    Click(gpio->rdoList[1]->Item(agtTally));
    // The arguments after False are the GPIO's index, its type and a value whose meaning depends
    // on the type: the source for Tally, the trigger event for GPO. Here that is GPIO 1, Tally,
    // source 0.
    EXPECT_EQ(Sent(), QStringList{"SetDevicesGPIO(False, 1, 1, 0)"});
    EXPECT_TRUE(gpio->cbSourceList[1]->isVisible());
    EXPECT_FALSE(gpio->cbEventList[1]->isVisible());
    Driver()->ClearLog();
    Choose(gpio->cbSourceList[1], 2);
    EXPECT_EQ(Sent(), QStringList{"SetDevicesGPIO(False, 1, 1, 2)"});
    Driver()->ClearLog();
    Click(gpio->rdoList[1]->Item(agtGPO));
    EXPECT_EQ(Sent(), QStringList{"SetDevicesGPIO(False, 1, 0, 2)"}) << "back to GPO: the event row";
    Driver()->ClearLog();
    Choose(gpio->cbEventList[1], ageTakeAvailable);
    EXPECT_EQ(Sent(), QStringList{"SetDevicesGPIO(False, 1, 0, 7)"});
    Key(Qt::Key_Return);
  }});
  const TobGPIO *g = Screen0()->GPIOs()->GetItem(1);
  EXPECT_EQ(g->GPIOType(), agtGPO);
  EXPECT_EQ(g->TrigEvent(), ageTakeAvailable);
  // The source chosen under Tally is kept although the type is GPO again; changing the type hides
  // the other row but does not clear its value.
  EXPECT_EQ(g->TrigSource(), 2);
  // What OK kept is what the show's files give back.
  const std::unique_ptr<TobScreenList> copy = ReadBack();
  ASSERT_NE(copy->GetItem(0), nullptr);
  const TobGPIO *read = copy->GetItem(0)->GPIOs()->GetItem(1);
  EXPECT_EQ(read->GPIOType(), agtGPO);
  EXPECT_EQ(read->TrigEvent(), ageTakeAvailable);
  EXPECT_EQ(read->TrigSource(), 2);
}

TEST_F(ControlTest, WhatOKKeepsTheShowsFilesGiveBack) {
  Open(astTavrin);
  Driver()->Script("CheckDevicesPreviewIdValid", true);
  Driver()->Script("CheckDevicesPreviewOSDValid", true);
  // The click below toggles this value. It must start on, so that the off read back is a real
  // change and not the default.
  ASSERT_TRUE(Screen0()->previewId());
  RunModal(form, {[&] {
    Choose(form->cbSyncLoss, 8);
    Click(form->chkTransparentBG); // before Dynamic Fit hides it
    Click(form->chkDynamicFit);
    Click(form->chkPreviewId);
    Click(form->chkPreviewOSD);
    Key(Qt::Key_Return);
  }});
  // Every value away from its default, so that a field left out of the file reads back wrong.
  const std::unique_ptr<TobScreenList> copy = ReadBack();
  const TobScreen *read = copy->GetItem(0);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->syncLoss(), 8);
  EXPECT_TRUE(read->DynamicFit());
  EXPECT_TRUE(read->TransparentBG());
  EXPECT_FALSE(read->previewId());
  EXPECT_TRUE(read->previewOSD());
}

TEST_F(ControlTest, CancelAsksAndSendsTheOldValuesAgain) {
  Open(astTavrin);
  Driver()->Script("CheckDevicesPreviewIdValid", true);
  Screen0()->SetPreviewId(true);
  EXPECT_EQ(RunModal(form, {[&] { Click(form->chkPreviewId); },
                            [&] { Key(Qt::Key_Escape); },
                            [&] {
                              ASSERT_NE(Box(), nullptr);
                              EXPECT_EQ(Box()->Lbl()->Caption(), "Changes will be canceled.\r\nAre you sure ?");
                              // Emptied after the question appeared and before Yes. The click had
                              // sent False; a True found afterwards can only come from leaving the
                              // dialog.
                              Driver()->ClearLog();
                              Key(Qt::Key_Return);
                            }}),
            mrCancel);
  EXPECT_TRUE(Screen0()->previewId());
  // Looks for this one call among the others, since leaving with a cancel may send further
  // settings of the dialog too.
  EXPECT_TRUE(Sent().contains("SetDevicesPreviewId(False, True)")) << Sent().join("\n").toStdString();
}

TEST_F(ControlTest, NoToAnOperationSendsNothing) {
  Open(astTavrin);
  RunModal(form, {[&] { Click(form->BtnEraseMemory); },
                  [&] {
                    ASSERT_NE(Box(), nullptr);
                    EXPECT_EQ(Box()->Lbl()->Caption(), "All Image Settings will be erased.\r\n(Source "
                                                       "Pos/Size/Zoom/Aspect Ratio...)\r\nAre you sure ?");
                    EXPECT_EQ(Box()->BorderColor(), TobMsgBox::BorderColorOf(amtWarning));
                    Key(Qt::Key_Escape);
                  },
                  [&] {
                    EXPECT_FALSE(form->EraseMemorySplashBox.Running());
                    // The log was never cleared in this test, so it covers opening the dialog, the
                    // question and the No together.
                    EXPECT_TRUE(Sent().isEmpty());
                    Key(Qt::Key_Return);
                  }});
}

TEST_F(ControlTest, AnOperationRunsUntilTheSwitchersReportItDone) {
  Open(astTavrin);
  Driver()->Script("GetDevicesOperationProgress", int32_t(0));
  RunModal(form, {[&] { Click(form->BtnDefaultValue); },
                  [&] {
                    ASSERT_NE(Box(), nullptr);
                    EXPECT_EQ(Box()->Lbl()->Caption(), "Devices will be reseted to factory settings.\r\n(Image "
                                                       "Settings will NOT be affected)\r\nAre you sure ?");
                    Key(Qt::Key_Return);
                  },
                  [&] {
                    ASSERT_TRUE(form->DefaultValueSplashBox.Running());
                    // Yes has sent the command by the time this step runs, and the box stays up
                    // from here until the switchers report the operation finished.
                    EXPECT_EQ(Sent(), QStringList{"SetDevicesControlSettingsDefaultValue(False)"});
                    EXPECT_TRUE(Splash()->isVisible());
                    EXPECT_EQ(Splash()->Lbl()->Caption(), "One moment please...");
                    EXPECT_FALSE(form->isEnabled()) << "the box keeps the dialog disabled";
                    Screenshot("ControlSettings_waiting");
                    Driver()->Script("CheckDevicesControlSettingsDefaultValue", true);
                    Driver()->Script("GetDevicesOperationProgress", int32_t(40));
                    // The scripted answers take effect when the form handles a driver event. The
                    // first event finds the operation busy at 40 and moves the bar; the second,
                    // with the busy answer now false, closes the box although progress still says
                    // 40.
                    form->OnMultiDriverEvent();
                    EXPECT_EQ(Splash()->ProgressBar().GetPosition(), 40);
                    ASSERT_TRUE(form->DefaultValueSplashBox.Running()) << "still busy: not before";
                    Driver()->Script("CheckDevicesControlSettingsDefaultValue", false);
                    form->OnMultiDriverEvent();
                    EXPECT_FALSE(form->DefaultValueSplashBox.Running()) << "closed once done";
                    EXPECT_TRUE(form->isEnabled());
                    Key(Qt::Key_Return);
                  }});
}

TEST_F(ControlTest, SilentSwitchersEndTheBoxWithAWarning) {
  struct Case {
    bool ready;
    uint64_t until; // ms of ticks before the warning
  };
  // Two ways to fail: ready but with progress standing still, which takes the whole time-out, and
  // not ready, which takes a single tick.
  for (const Case c : {Case{true, TOperationWatch::OperationTimeOutMs}, Case{false, TOperationWatch::TickMs}}) {
    SCOPED_TRACE(c.ready);
    // The form goes before the hub it was given. On the first pass form is still null, so there is
    // nothing to delete.
    TearDown();
    hub.reset();
    Open(astTavrin);
    // Progress is fixed at 3 and the erase is reported as running throughout, so neither movement
    // nor completion can end the box; that leaves the watch.
    Driver()->Script("GetDevicesOperationProgress", int32_t(3));
    Driver()->Script("CheckDevicesControlSettingsEraseMemory", true);
    uint64_t waited = 0;
    RunModal(form, {[&] { Click(form->BtnEraseMemory); },
                    [&] { Key(Qt::Key_Return); },
                    [&] {
                      ASSERT_TRUE(form->EraseMemorySplashBox.Running());
                      // Readiness is taken away only once the box is up, so the case tests losing
                      // the switchers during an operation and not a refused start.
                      Driver()->Script("CheckDevicesReady", c.ready);
                      Driver()->ClearLog();
                      waited = SlowTicksWhile(
                          form,
                          [&] {
                            form->OnMultiDriverEvent(); // the operation still reported running
                            return form->EraseMemorySplashBox.Running();
                          },
                          200000);
                    },
                    [&] {
                      ASSERT_NE(Box(), nullptr);
                      EXPECT_EQ(Box()->Lbl()->Caption(), "Erase Memories not finished: devices not responding.");
                      EXPECT_EQ(Box()->BorderColor(), TobMsgBox::BorderColorOf(amtWarning));
                      EXPECT_FALSE(Box()->BtnNo()->isVisible()) << "one button";
                      Key(Qt::Key_Return);
                    },
                    [&] {
                      EXPECT_FALSE(form->EraseMemorySplashBox.Running());
                      // The warning may come at most one tick late: the wait lies from until up
                      // to, but not including, until + TickMs.
                      EXPECT_GE(waited, c.until);
                      EXPECT_LT(waited, c.until + TOperationWatch::TickMs);
                      // The log was emptied after the erase command went out, so this covers the
                      // wait and the failure: the dialog neither repeats the command nor reads
                      // settings back.
                      EXPECT_TRUE(Sent().isEmpty()) << "nothing sent or read back";
                      Key(Qt::Key_Return);
                    }});
    form->hide();
  }
}

// The sync loss on the wire of a real Kaleon switcher.
struct KaleonSyncLoss : dialogtest::KaleonWireRig {
  // The dialog is deleted while the rig it was opened on still stands; the rig's own TearDown
  // comes after it.
  void TearDown() override {
    delete form;
    KaleonWireRig::TearDown();
  }
  TControlSettings *form = nullptr;
};

TEST_F(KaleonSyncLoss, Input8GoesOnTheWire) {
  OpenOnTheWire();
  form = Prepare(new TControlSettings(host.get()));
  RunModal(form, {[&] {
    EXPECT_EQ(form->cbSyncLoss->GetItem(8), "DVI 2");
    // Drops the frames that opening the dialog caused, so that index 0 below is the first one sent
    // by the choice.
    peer.ClearFrames();
    Choose(form->cbSyncLoss, 8);
    // The frame reaches the peer through the connection and not within the call, so the step waits
    // for it; if none arrives, the assertion ends the step before the text is compared.
    ASSERT_TRUE(peer.WaitForFrames(1));
    EXPECT_EQ(peer.FrameTexts().value(0), "10Yf");
    Key(Qt::Key_Return);
  }});
}

} // namespace
