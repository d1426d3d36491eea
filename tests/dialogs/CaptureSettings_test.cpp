// The capture dialog on a show's current screen of scripted switchers: the record types the switchers
// offer, the pages each type allows, the memory slots, storing from Store to each of its ends, the
// source keys and the source page's areas, the keying page's levels, ramp and cut colours, and the
// joystick.
#include <gtest/gtest.h>

#include <QLabel>
#include <QRegularExpression>

#include "controls/ComboBox.h"
#include "controls/TunerCoder.h"
#include "dialogs/CaptureSettings.h"
#include "model/Source.h"
#include "shell/MsgBox.h"
#include "shell/ProgressBar.h"
#include "tests/dialogs/CurrentScreenRig.h"
#include "tests/support/QtPrinters.h"

namespace {

using dialogtest::CurrentScreenRig;

// The three key states the tests compare: off for a key without a use on the page, blinking for
// one that can be chosen, and both patterns full for the one in force. 0xAAAA sets every second
// bit, 0xFFFF all sixteen.
constexpr TKeyLight kOff{0x0000, 0x0000};
constexpr TKeyLight kGreenBlink{0x0000, 0xAAAA};
constexpr TKeyLight kBoth{0xFFFF, 0xFFFF};

// Open() scripts the switchers and registers the dialog with the services. After that a test
// drives it in three ways: by controls and console keys, by Event(), which passes a driver event
// through the screen, and by moving the clock and calling Tick() for what depends on time.
struct CaptureTest : CurrentScreenRig {
  TCaptureSettings *form = nullptr;
  // The switchers of Family offer the record types of Offered (logo, anim, frame, mask).
  void Open(std::array<bool, 4> Offered, int Devices = 1, TVEKScreenType Family = astKaleon) {
    OpenShow(Family);
    // Starts at 1 because the show comes with one switcher already: Devices = 2 adds one more.
    for (int i = 1; i < Devices; ++i)
      Driver()->AddDevice();
    Driver()->Script("CheckDevicesCaptureLogoValid", Offered[0]);
    Driver()->Script("CheckDevicesCaptureAnimValid", Offered[1]);
    Driver()->Script("CheckDevicesCaptureFrameValid", Offered[2]);
    Driver()->Script("CheckDevicesCaptureFrameMaskValid", Offered[3]);
    Driver()->Script("CheckDevicesReady", true);
    Driver()->Script("CheckDevicesCaptureLogoFrame", true);
    // The three slot counts differ, so the length of the slot list shows which record type it was
    // filled for: 8 rows for logos, 4 for frames.
    Driver()->Script("GetMaxLogos", int32_t(8));
    Driver()->Script("GetMaxFrames", int32_t(4));
    Driver()->Script("GetMaxFrameMasks", int32_t(2));
    Driver()->Script("CheckDevicesLogoAnimValid", true);
    // Slots count from 1 while the rows of the list count from 0, so the occupied slots 2 and 5
    // are rows 1 and 4.
    Driver()->LogoValid = [](int32_t k) { return k == 2 || k == 5; };
    Driver()->ClearLog();
    form = Prepare(new TCaptureSettings(host.get()));
    // The screen's driver events reach the dialog as the start-up registers it.
    ui.services.CaptureSettings = form;
  }
  void TearDown() override {
    // Unregistered before the delete, so that no driver event can be handed to a dialog that is
    // gone.
    ui.services.CaptureSettings = nullptr;
    delete form;
  }
  QStringList Sent() const { return screentest::Sent(*Driver()); }
  TKeyLight Light(int Key) { return Hub()->Keyboard()->KeyLight(Key); }
  TobMsgBox *Box() { return qobject_cast<TobMsgBox *>(host->ActiveForm()); }
  TCaptureSettingsCapture *Capture() const { return form->CaptureSettingsCapture; }
  TCaptureSettingsKeying *Keying() const { return form->CaptureSettingsKeying; }
  void Event() { Screen0()->OnMultiDriverEvent(nullptr); }
  // The clock moves on a second before the event, so successive turns never share a moment.
  void Turn(TobTunerCoder2 *Coder, int Delta) {
    clock.Advance(1000);
    Coder->CoderEvent(Delta);
  }
  // 25 ms ticks until the screen's take has ended.
  void TakeEnds() {
    // At most 400 steps of 25 ms, ten seconds of test time; a take that never ends fails the check
    // below instead of hanging the test.
    for (int i = 0; i < 400 && Screen0()->CheckTakeRunning(); ++i) {
      clock.Advance(25);
      Tick();
    }
    EXPECT_FALSE(Screen0()->CheckTakeRunning());
  }
};

TEST_F(CaptureTest, FramesOnlyStoreAFrameUntilTheEvent) {
  Open({false, false, true, false});
  // Slot 3 alone holds a frame, so row 2 reads "3" and the other rows carry "Empty".
  Driver()->FrameValid = [](int32_t k) { return k == 3; };
  RunModal(form, {[&] {
    EXPECT_EQ(ShownRows(form->cbRecordType), std::vector<int>{apmSaveFrame});
    EXPECT_EQ(form->cbRecordType->GetItemIndex(), apmSaveFrame);
    // Opening puts the switchers into capture mode with the number of the record type, 3 for a
    // frame. The mode has to return to 0 on closing, which the last line of the test checks.
    EXPECT_EQ(Driver()->Log("SetDevicesCaptureMode"), QStringList{"SetDevicesCaptureMode(False, 3)"});
    EXPECT_FALSE(form->btnKeying->isEnabled());
    EXPECT_FALSE(form->btnSource->isEnabled()) << "not a Ryn2 screen";
    EXPECT_TRUE(form->btnCapture->Pressed());
    EXPECT_TRUE(Capture()->isVisible());
    EXPECT_TRUE(Capture()->gbPosSize->isHidden());
    EXPECT_TRUE(Capture()->cbSelectDevice->isHidden());
    EXPECT_TRUE(Capture()->coderDuration->isHidden());
    EXPECT_EQ(Light(kkSettingsPos), kOff);
    EXPECT_EQ(Light(kkSettingsSet4), kOff);
    EXPECT_EQ(Capture()->cbMemorySlot->GetItem(0), "1 - Empty");
    EXPECT_EQ(Capture()->cbMemorySlot->GetItem(2), "3");
    EXPECT_EQ(Capture()->cbMemorySlot->GetCount(), 4);
    Screenshot("CaptureSettings_capture");
    Choose(Capture()->cbMemorySlot, 2);
    Driver()->ClearLog();
    Click(Capture()->btnStore);
    EXPECT_EQ(Sent(), QStringList{"SetDevicesCaptureFrameStart(False, 3)"});
    ASSERT_NE(form->fStoringSplashBox, nullptr);
    EXPECT_EQ(form->fStoringSplashBox->Lbl()->Caption(), "Storing frame... please wait.");
    EXPECT_FALSE(form->isEnabled()) << "the box holds the dialog";
    Screenshot("CaptureSettings_storing");
    // Answers one question only, so the bar at 40 must come from the event that follows.
    Driver()->ScriptOnce("GetDevicesOperationProgress", int32_t(40));
    Event();
    EXPECT_EQ(form->fStoringSplashBox->ProgressBar().GetPosition(), 40);
    EXPECT_EQ(Driver()->Log("GetDevicesOperationProgress"), QStringList{"GetDevicesOperationProgress(False)"});
    // The storing ends when the switchers report that they no longer record. The event has to
    // close the box, clear its pointer and enable the dialog again, or the operator would stay
    // locked out.
    Driver()->Script("CheckDevicesCaptureLogoFrame", false);
    Event();
    EXPECT_EQ(form->fStoringSplashBox, nullptr) << "the recording's end closes the box";
    EXPECT_FALSE(form->fStoring.Storing());
    EXPECT_TRUE(form->isEnabled());
  },
                  [&] {
                    EXPECT_EQ(host->ActiveForm(), form) << "no message after a recording";
                    Driver()->ClearLog();
                    Key(Qt::Key_Escape);
                  }});
  EXPECT_EQ(Sent().last(), "SetDevicesCaptureMode(False, 0)") << "the switchers leave capture mode";
}

TEST_F(CaptureTest, LogoOnOneSwitcherIgnoresASecondStoreAndFailsWhenNotReady) {
  Open({true, true, false, true}, 2);
  RunModal(form, {[&] {
                    EXPECT_EQ(ShownRows(form->cbRecordType), (std::vector<int>{1, 2, 4}));
                    EXPECT_EQ(form->cbRecordType->GetItemIndex(), apmSaveLogo);
                    EXPECT_TRUE(form->btnKeying->isEnabled());
                    QStringList rows;
                    for (int i = 0; i < Capture()->cbMemorySlot->GetCount(); ++i)
                      rows << Capture()->cbMemorySlot->GetItem(i);
                    EXPECT_EQ(rows.join("; "), "1 - Empty; 2; 3 - Empty; 4 - Empty; 5; 6 - Empty; 7 - Empty; 8 - Empty");
                    EXPECT_TRUE(Capture()->gbPosSize->isVisible());
                    EXPECT_EQ(Light(kkSettingsPos), kGreenBlink) << "no joystick mode until a key chooses one";
                    EXPECT_EQ(Light(kkSettingsSize), kGreenBlink);
                    Console(kkSettingsSize);
                    EXPECT_EQ(Capture()->fJoystickMode, cscjmSize);
                    EXPECT_EQ(Light(kkSettingsSize), kBoth);
                    EXPECT_EQ(Light(kkSettingsPos), kGreenBlink);
                    // Row 2 of the device list is the switcher with index 1. The start command
                    // then carries True as its first argument and reaches that switcher alone,
                    // where False addresses them all.
                    Choose(Capture()->cbSelectDevice, 2);
                    // Row 4 is slot 5, which already holds a logo; the store starts without a
                    // question.
                    Choose(Capture()->cbMemorySlot, 4);
                    Driver()->ClearLog();
                    Click(Capture()->btnStore);
                    EXPECT_EQ(Sent(), QStringList{"SetDevicesCaptureLogoStart(True, 5)"});
                    EXPECT_EQ(form->fStoringSplashBox->Lbl()->Caption(), "Storing logo... please wait.");
                    // Called directly, because the dialog is disabled while the box is up and a
                    // click on the button would not get through. The guard against a second start
                    // must therefore be in the handler itself.
                    form->btnStoreClick();
                    EXPECT_EQ(Sent().size(), 1) << "a second Store while storing";
                    Event();
                    EXPECT_EQ(Driver()->Log("GetDevicesOperationProgress"),
                              QStringList{"GetDevicesOperationProgress(True)"}) << "that switcher's progress";
                    // Readiness is looked at on the tick, not just on driver events: no event
                    // follows here, and the storing still has to stop.
                    Driver()->Script("CheckDevicesReady", false);
                    Tick();
                    EXPECT_EQ(form->fStoringSplashBox, nullptr) << "switchers no longer ready";
                  },
                  [] {},
                  [&] {
                    ASSERT_NE(Box(), nullptr);
                    EXPECT_EQ(Box()->Lbl()->Caption(), "Storing failed.");
                    Key(Qt::Key_Return);
                  },
                  [&] { Key(Qt::Key_Return); }});
  QStringList log = Driver()->Log();
  static const QRegularExpression filtered("^(Set|Apply|Get)\\w*\\(True");
  // A call with True acts on whatever switcher was filtered last, so each one must come straight
  // after its own FilterDeviceByIndex. If the very first entry were such a call, value(-1) would
  // give an empty string and the check would fail without reading outside the list.
  for (int i = 0; i < log.size(); ++i)
    if (filtered.match(log[i]).hasMatch()) {
      EXPECT_EQ(log.value(i - 1), "FilterDeviceByIndex(1)") << log[i].toStdString();
    }
}

TEST_F(CaptureTest, StoringEndsOnceSettledOrTimedOut) {
  struct Case {
    bool recording;
    uint64_t stillAt, endAt;
    bool failed;
  };
  // Times are in milliseconds from Store, and the first of each pair lies 25 ms before the end.
  // With no recording reported, the storing counts as finished after 1000; with a recording that
  // never stops, it is given up as failed at 120000.
  const Case cases[] = {{false, 975, 1000, false}, {true, 119975, 120000, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.recording);
    Open({true, false, false, false});
    Driver()->Script("CheckDevicesCaptureLogoFrame", c.recording);
    // Read before the dialog opens; the steps do not move the clock until they set it, so the
    // offsets count from the click on Store.
    const uint64_t start = clock.Now();
    bool failed = false;
    RunModal(form, {[&] {
                      Click(Capture()->btnStore);
                      ASSERT_TRUE(form->fStoring.Storing());
                      clock.Set(start + c.stillAt);
                      Tick();
                      EXPECT_TRUE(form->fStoring.Storing());
                      clock.Set(start + c.endAt);
                      Tick();
                      EXPECT_FALSE(form->fStoring.Storing());
                      EXPECT_EQ(form->fStoringSplashBox, nullptr);
                    },
                    [] {},
                    [&] {
                      failed = Box() != nullptr;
                      // The box appears only in the timeout case. Return is pressed only then, as
                      // it would otherwise go to the dialog itself and close it a step too early.
                      if (failed) {
                        EXPECT_EQ(Box()->Lbl()->Caption(), "Storing failed.");
                        Key(Qt::Key_Return);
                      }
                    },
                    [&] { Key(Qt::Key_Escape); }});
    EXPECT_EQ(failed, c.failed);
    // Taken down by hand in the order of TearDown, since the next case opens a new show and
    // dialog. Clearing form keeps TearDown from deleting it a second time.
    ui.services.CaptureSettings = nullptr;
    delete form;
    form = nullptr;
    Tick();
  }
}

TEST_F(CaptureTest, NoSlotNoStore) {
  Open({true, false, false, false});
  // Overrides the 8 given by Open(); the dialog reads the count when it shows.
  Driver()->Script("GetMaxLogos", int32_t(0));
  RunModal(form, {[&] {
    EXPECT_EQ(Capture()->cbMemorySlot->GetItemIndex(), -1);
    EXPECT_FALSE(Capture()->btnStore->isEnabled());
    Driver()->ClearLog();
    // The slot is the row plus one, so an empty list with row -1 would ask for slot 0. The direct
    // call gets past the disabled button and has to be refused by the handler.
    form->btnStoreClick();
    Click(Capture()->btnStore);
    EXPECT_TRUE(Sent().isEmpty()) << "no slot 0";
    EXPECT_FALSE(form->fStoring.Storing());
    Key(Qt::Key_Escape);
  }});
}

TEST_F(CaptureTest, KeyingLevelsRampAndCutColours) {
  Open({true, false, false, false});
  Driver()->Script("GetDevicesCaptureKeyingType", int32_t(apktLuma));
  Driver()->Script("GetDevicesCaptureBackgroundColor", int32_t(9));
  RunModal(form, {[&] {
    Click(form->btnKeying);
    ASSERT_TRUE(Keying()->isVisible());
    TCaptureSettingsKeying *k = Keying();
    EXPECT_EQ(Driver()->Log("SetDevicesCaptureKeyingGrabberEnable").value(0), "SetDevicesCaptureKeyingGrabberEnable(False, False)")
        << "every retrieval switches the grabber off";
    // White goes first because black may not exceed it: with white still at the bottom, the turn
    // of black to 50 would be held back.
    Turn(k->coderWhiteLevel, 200);
    Turn(k->coderBlackLevel, 50);
    EXPECT_EQ(Driver()->Log("SetDevicesCaptureKeyingLumaLevel"),
              (QStringList{"SetDevicesCaptureKeyingLumaLevel(False, 1, 200)", "SetDevicesCaptureKeyingLumaLevel(False, 0, 50)"}));
    EXPECT_EQ(k->RdoLevelType->ItemIndex(), csklmLuma);
    EXPECT_FALSE(k->RdoLevelType->isEnabled());
    EXPECT_TRUE(k->chkGrabber->isHidden());
    EXPECT_TRUE(k->btnCutColorBlack->isHidden()) << "not a Ryn2 screen";
    EXPECT_EQ(Light(kkSettingsSet2), kGreenBlink);
    EXPECT_EQ(Light(kkSettingsSet3), kOff);
    EXPECT_EQ(Light(kkSettingsSet4), kGreenBlink);
    // One line more than the height, as both ends are drawn: white level at the top, black level
    // at the bottom.
    ASSERT_EQ(k->pbColor->Lines().size(), size_t(k->pbColor->height() + 1));
    EXPECT_EQ(k->pbColor->Lines().front(), (TRGBColor{200, 200, 200}));
    EXPECT_EQ(k->pbColor->Lines().back(), (TRGBColor{50, 50, 50}));
    Screenshot("CaptureSettings_keying");
    const QSize ramp = k->pbColor->size();
    k->pbColor->resize(ramp.width(), 0);
    EXPECT_TRUE(k->pbColor->Lines().empty()) << "a ramp with no height draws nothing";
    k->pbColor->resize(ramp);
    Driver()->ClearLog();
    // 50 + 180 = 230 would pass the white level, so the coder stops at 200 and the driver gets the
    // limited value, not the 230 asked for.
    Turn(k->coderBlackLevel, 180);
    EXPECT_EQ(k->coderBlackLevel->Value(), 200) << "never above the white level";
    EXPECT_EQ(Sent(), QStringList{"SetDevicesCaptureKeyingLumaLevel(False, 0, 200)"});
    // A cut colour read outside the eight paints nothing; the next press wraps into them.
    EXPECT_EQ(k->pbCutColorWhite->Color, std::nullopt);
    Driver()->ClearLog();
    Click(k->btnCutColorWhite);
    // The scripted colour 9 lies outside 0 to 7; the press steps on and wraps, (9 + 1) % 8 = 2,
    // which is blue. The first number, 1, marks the white side, as with the luma levels.
    EXPECT_EQ(Sent(), QStringList{"SetDevicesCaptureBackgroundColor(False, 1, 2)"});
    EXPECT_EQ(k->pbCutColorWhite->Color, (TRGBColor{0, 0, 255}));
    Driver()->ClearLog();
    // Eight steps from 2 run through 3 to 7 and then 0, 1 and 2, each with a send of its own.
    for (int press = 0; press < 8; ++press)
      Click(k->btnCutColorWhite);
    EXPECT_EQ(Sent().size(), 8);
    EXPECT_EQ(Sent().last(), "SetDevicesCaptureBackgroundColor(False, 1, 2)") << "eight presses come back";
    // Chroma on one switcher: grabber and Pick; a grey key colour shows a reddish ramp.
    Driver()->Script("GetDevicesCaptureKeyingChromaRedLevel", int32_t(128));
    Driver()->Script("GetDevicesCaptureKeyingChromaGreenLevel", int32_t(128));
    Driver()->Script("GetDevicesCaptureKeyingChromaBlueLevel", int32_t(128));
    Driver()->ClearLog();
    Choose(k->cbKeyingType, apktChroma);
    EXPECT_EQ(Sent(), (QStringList{"SetDevicesCaptureKeyingType(False, 2)",
                                   "SetDevicesCaptureKeyingGrabberEnable(False, False)"}));
    EXPECT_TRUE(k->chkGrabber->isVisible());
    EXPECT_TRUE(k->btnGrab->isVisible());
    EXPECT_TRUE(k->RdoLevelType->isEnabled());
    Event();
    EXPECT_EQ(k->coderRedLevel->Value(), 128) << "the grabbed colour follows the switchers";
    // Equal red, green and blue have no hue of their own; the ramp must still give a definite
    // colour, with red strongest and the other two equal.
    const TRGBColor top = k->pbColor->Lines().front();
    EXPECT_GT(top.Red, top.Green);
    EXPECT_EQ(top.Green, top.Blue);
    k->RdoLevelType->Item(csklmChroma)->click();
    EXPECT_TRUE(k->coderRedLevel->isVisible());
    EXPECT_TRUE(k->coderWhiteLevel->isHidden());
    Click(k->chkGrabber);
    EXPECT_EQ(Light(kkSettingsPos), kBoth) << "the joystick moves the grabber";
    Screenshot("CaptureSettings_keying_chroma");
    Key(Qt::Key_Return);
  }});
  // The grabber was on when the dialog closed, so this last call comes from the closing and not
  // from a click.
  EXPECT_EQ(Driver()->Log("SetDevicesCaptureKeyingGrabberEnable").last(), "SetDevicesCaptureKeyingGrabberEnable(False, False)")
      << "closing switches the grabber off";
}

TEST_F(CaptureTest, KeyingByFamilyAndSwitchers) {
  Open({true, false, false, true}, 2, astRyn2);
  // Chroma with a single switcher showed the grabber in the test before. The type is the same
  // here, so its absence cannot be put down to luma.
  Driver()->Script("GetDevicesCaptureKeyingType", int32_t(apktChroma));
  RunModal(form, {[&] {
    Click(form->btnKeying);
    EXPECT_FALSE(Keying()->cbKeyingType->isEnabled()) << "Ryn2 fixes the type";
    EXPECT_TRUE(Keying()->btnCutColorBlack->isVisible());
    EXPECT_TRUE(Keying()->chkGrabber->isHidden()) << "two switchers";
    EXPECT_TRUE(Keying()->btnGrab->isHidden());
    Key(Qt::Key_Return);
  }});
}

TEST_F(CaptureTest, StaleJoystickLeavesTheLogoBoxAtOpening) {
  Open({true, false, false, false});
  Driver()->Script("GetDevicesCaptureLogoPosition", TPoint(100, 100));
  TJoystick *stick = Hub()->Keyboard()->Joystick(0);
  ASSERT_NE(stick, nullptr);
  TJoystickVector centre;
  Hub()->Keyboard()->CalibrateJoystick(0, centre);
  RunModal(form, {[&] {
    // Without this key no joystick mode is chosen, and the timer steps would send nothing whatever
    // the stick did.
    Console(kkSettingsPos);
    // The console reports a deflection, then goes back to rest before the next 75 ms step.
    form->OnKeyboardEvent(nullptr, TKeyboardEventJoystickPos(0, 60, jaX));
    Driver()->ClearLog();
    form->OnExternalTimerUpdate(nullptr, 75);
    EXPECT_TRUE(Sent().isEmpty()) << Sent().join(", ").toStdString();
    stick->SetPositionX(stick->RawPositionX() + 100);
    // Makes sure the raw change of 100 counts as a deflection, so that a missing send below is the
    // dialog's doing.
    ASSERT_NE(Hub()->Keyboard()->GetJoystickAxisDelta(0, jaX), 0);
    form->OnExternalTimerUpdate(nullptr, 75);
    ASSERT_EQ(Sent().size(), 1);
    EXPECT_TRUE(Sent().first().startsWith("SetDevicesCaptureLogoPosition(False, (")) << Sent().first().toStdString();
    EXPECT_FALSE(Sent().first().startsWith("SetDevicesCaptureLogoPosition(False, (100,"));
    Key(Qt::Key_Return);
  }});
}

TEST_F(CaptureTest, SourcePageForASingleHeadSourceOnRyn2) {
  Open({true, false, true, false}, 2, astRyn2);
  TobSourceList &live = *Screen0()->liveSources();
  // Source 1 is made dual-head before the dialog shows; source 0 stays single-head and gets the
  // page.
  live.GetItem(1)->SetDualHead(true);
  RunModal(form, {[&] {
    EXPECT_FALSE(form->btnSource->isEnabled()) << "no source on air";
    EXPECT_EQ(Light(kkPresetEditionClearSelect), kOff) << "not this dialog's key";
    Console(kkSourcePreview1);
    // The key starts a take, and the source button is enabled only once that take has ended.
    TakeEnds();
    EXPECT_EQ(form->fSourceKeys.CurrentSource(), live.GetItem(0));
    ASSERT_TRUE(form->btnSource->isEnabled());
    Click(form->btnSource);
    TCaptureSettingsSource *source = form->CaptureSettingsSource;
    EXPECT_TRUE(source->isVisible());
    EXPECT_TRUE(source->btnSwitchExtended->isVisible()) << "two switchers";
    const TPoint wall = Screen0()->GetDisplaySize(0);
    EXPECT_EQ(source->lblSize->text(), QStringLiteral("%1 x %2 px").arg(wall.x()).arg(wall.y()));
    EXPECT_EQ(source->lblPosition->text(), "(0, 0) px");
    Screenshot("CaptureSettings_source");
    Driver()->ClearLog();
    Click(source->btnSwitchExtended);
    EXPECT_FALSE(source->fExtended);
    const QStringList sent = Sent();
    // Needed because the loop below would pass on an empty list.
    EXPECT_FALSE(sent.isEmpty());
    for (const QString &call : sent)
      EXPECT_TRUE(call.startsWith("SetDevicesPresetLayerPosition(True, ") || call.startsWith("SetDevicesPresetLayerSize(True, "))
          << call.toStdString();
    const QStringList log = Driver()->Log();
    for (int i = 0; i < log.size(); ++i)
      if (log[i].startsWith("SetDevicesPresetLayer")) {
        // The layer areas differ from switcher to switcher, so each send must follow directly on
        // the choice of its switcher.
        EXPECT_TRUE(log.value(i - 1).startsWith("FilterDeviceByIndex(")) << log[i].toStdString();
      }
    const TPoint device = Screen0()->GetDisplayDeviceSize(0);
    EXPECT_TRUE(sent.contains(QStringLiteral("SetDevicesPresetLayerSize(True, 2, 0, (%1, %2))").arg(device.x()).arg(device.y())))
        << sent.join("\n").toStdString();
    // A source key sets the area back to the whole picture; a dual-head source has no source page.
    Console(kkSourcePreview2);
    // The area is reset by the key itself, before the take ends; the page is left only afterwards.
    EXPECT_TRUE(source->fExtended);
    TakeEnds();
    EXPECT_FALSE(form->btnSource->isEnabled());
    EXPECT_TRUE(form->btnCapture->Pressed()) << "back to the capture page";
    EXPECT_TRUE(form->CaptureSettingsCapture->isVisible());
    Key(Qt::Key_Return);
  }});
}

TEST_F(CaptureTest, SourcePageWithoutAWallSendsNoSize) {
  struct Case {
    TVEKSoftedgeType type;
    int overshoot; // pixels the covering goes beyond the two pictures
  };
  for (const Case c : {Case{astHorizontal, 0}, Case{astVertical, 100}}) {
    SCOPED_TRACE(c.type);
    // Each round starts from nothing. The dialog is deleted before the hub it works with is reset;
    // in the first round there is no form yet, and deleting null does nothing.
    TearDown();
    hub.reset();
    Open({true, false, true, false}, 2, astRyn2);
    const TPoint device = Screen0()->GetDisplayDeviceSize(0);
    Screen0()->SetSoftedgeType(c.type);
    // Two pictures side by side or stacked, less the covering, make the wall. With a device width
    // of 1000 a covering of 2000 leaves 0, and with a height of 1000 a covering of 2100 leaves
    // -100, so both the zero and the negative case are met.
    Screen0()->SetSoftedgeCovering(2 * (c.type == astHorizontal ? device.x() : device.y()) + c.overshoot);
    const TPoint wall = Screen0()->GetDisplaySize(0);
    ASSERT_LE(std::min(wall.x(), wall.y()), 0);
    RunModal(form, {[&] {
      Console(kkSourcePreview1);
      TakeEnds();
      ASSERT_TRUE(form->btnSource->isEnabled());
      Click(form->btnSource);
      TCaptureSettingsSource *source = form->CaptureSettingsSource;
      ASSERT_TRUE(source->isVisible());
      Driver()->ClearLog();
      Click(source->btnSwitchExtended);
      ASSERT_FALSE(source->fExtended);
      const QStringList sent = Sent();
      // A wall of no size gives nothing to scale the layer by, so the size is left out while the
      // position is still sent.
      EXPECT_TRUE(sent.filter("SetDevicesPresetLayerSize").isEmpty()) << sent.join("\n").toStdString();
      EXPECT_FALSE(sent.filter("SetDevicesPresetLayerPosition(True, ").isEmpty()) << "the position still goes";
      form->OnExternalTimerUpdate(nullptr, 75);
      // The label shows 0 x 0 in the vertical round too, where the computed height is negative.
      EXPECT_EQ(source->lblSize->text(), QStringLiteral("0 x 0 px"));
      Key(Qt::Key_Return);
    }});
  }
}

} // namespace
