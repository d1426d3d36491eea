// The image settings dialogs on a show's current screen: the page table, what each page sends and
// reads for which source number, the source-preview keys and the take they start, the dual heads, the
// keying pages and the colour grabber, and auto centering with its end, its loss and its time-out. Every
// log is checked: a Filtered True source-settings call always follows FilterDeviceBySource of its source.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTabBar>
#include <QTimer>

#include "controls/ComboBox.h"
#include "controls/TunerCoder.h"
#include "dialogs/ImageSettings.h"
#include "links/KeyboardDriver.h"
#include "model/Source.h"
#include "shell/MsgBox.h"
#include "shell/ProgressBar.h"
#include "tests/dialogs/CurrentScreenRig.h"
#include "tests/support/QtPrinters.h"

namespace {

using dialogtest::CurrentScreenRig;

constexpr TKeyLight kOff{0x0000, 0x0000};
// In these dialogs an enabled source that can be chosen blinks green and a disabled one is dark,
// unlike the source editor, where a disabled source blinks green.
constexpr TKeyLight kGreenBlink{0x0000, 0xAAAA};
constexpr TKeyLight kBoth{0xFFFF, 0xFFFF};

// The page table is a plain function of the source's capabilities, so it is tested without a show
// or a dialog. Each expected string has one digit for each page, in page order, with 1 for a page
// that is shown.
TEST(ImageSettingsPages, TableByCapabilitiesWithAdjustAsFallback) {
  using Caps = TImageSettingsSourceCaps;
  struct Case {
    const char *name;
    Caps caps;
    const char *shown; // pages 0 .. 9
  };
  // The capability sets are built by copying an earlier set and adding to it. A change to
  // analogComputer therefore reaches composite as well, and a change to keyable reaches both keyed
  // sets.
  Caps analogComputer;
  analogComputer.Analogic = true;
  Caps composite = analogComputer;
  composite.Composite = true;
  composite.Video = true;
  composite.Interlaced50 = true;
  Caps digitalMulti;
  digitalMulti.MultiFormat = true;
  Caps progressiveVideo;
  progressiveVideo.Video = true;
  Caps ryn2Video = progressiveVideo;
  ryn2Video.Family = astRyn2;
  ryn2Video.Interlaced60 = true;
  Caps keyable;
  keyable.Keyable = true;
  Caps keyed = keyable;
  keyed.KeyingType = asktChroma;
  // The keying pages need the source to be keyable and keying to be allowed; the level page needs
  // a key type on top. This set and typedNotKeyable each miss one condition while a key type is
  // set.
  Caps keyedNotAllowed = keyed;
  keyedNotAllowed.KeyingAllowed = false;
  Caps typedNotKeyable;
  typedNotKeyable.KeyingType = asktLuma;
  // Composite video, though analogue, loses pages 1 and 3 of the analogue computer and gains page
  // 4. Progressive video shows no more than a digital source, since page 4 needs an interlaced
  // signal. Ryn2 shows page 7 in place of page 6.
  const Case cases[] = {
      {"digital single format", Caps{}, "1000011000"},
      {"analog computer", analogComputer, "1111011000"},
      {"composite video", composite, "1010111000"},
      {"digital multi-format", digitalMulti, "1001011000"},
      {"progressive video", progressiveVideo, "1000011000"},
      {"Ryn2 interlaced video", ryn2Video, "1000110100"},
      {"keyable, no key", keyable, "1000011010"},
      {"keyable, keyed", keyed, "1000011011"},
      {"keyed, keying not allowed", keyedNotAllowed, "1000011000"},
      {"keyed, not keyable", typedNotKeyable, "1000011000"},
  };
  for (const Case &c : cases) {
    const auto shown = ImageSettingsVisiblePages(c.caps);
    std::string text;
    for (bool s : shown)
      text += s ? '1' : '0';
    EXPECT_EQ(text, c.shown) << c.name;
  }
  const auto digital = ImageSettingsVisiblePages(Caps{});
  // A page that is not shown settles on Adjust, one that is shown stays, and ispCount, which lies
  // past the last page, must also end on Adjust instead of indexing the table.
  EXPECT_EQ(ImageSettingsSettledPage(digital, ispSizePosition), ispAdjust);
  EXPECT_EQ(ImageSettingsSettledPage(digital, ispAspectRatio), ispAspectRatio);
  EXPECT_EQ(ImageSettingsSettledPage(digital, ispCount), ispAdjust);
}

TEST(ImageSettingsPages, KeyingTypeToAndFromTheBoxAndTitling) {
  struct Case {
    int item;
    bool titling;
    TVEKSourceKeyingType type;
  };
  const Case cases[] = {{0, false, asktNone},   {0, true, asktNone},    {1, false, asktLuma},
                        {1, true, asktDSKLuma}, {2, false, asktChroma}, {2, true, asktDSKChroma}};
  for (const Case &c : cases) {
    EXPECT_EQ(KeyingTypeOf(c.item, c.titling), c.type) << c.item << c.titling;
    // Both start with values that are wrong for the first case, so a conversion that leaves its
    // outputs alone is caught.
    int item = -1;
    bool titling = true;
    KeyingItemOf(c.type, item, titling);
    EXPECT_EQ(item, c.item) << c.type;
    // No key has no titling form: item 0 with titling on becomes asktNone, and the way back gives
    // titling off.
    EXPECT_EQ(titling, c.item != 0 && c.titling) << c.type;
  }
}

// Fixture for both dialogs, the one that takes its sources and the live one that is told its
// source. Tests call Open first, note a position in the driver's log with Mark, act, and compare
// the calls made since. TearDown checks the filter rule over the whole log, so it holds for each
// test built on this fixture.
struct ImageSettingsTest : CurrentScreenRig {
  QTimer watchdog;
  TImageSettings *image = nullptr;
  TLiveImageSettings *live = nullptr;

  void Open(TVEKScreenType Family = astKaleon, int Devices = 1) {
    OpenShow(Family);
    // The loop starts at 1 because the show already comes with its first device; Open(astKaleon,
    // 2) adds one.
    for (int i = 1; i < Devices; ++i)
      Driver()->AddDevice();
    Driver()->Script("CheckDevicesReady", true);
    Driver()->Script("CheckDevicesSwitcherModeSupported", true);
    Driver()->Switchers.emplace();
    Screen0()->SetInitialized(true);
    // Drops the calls made while the show was set up, so that marks and the filter check cover
    // what comes after.
    Driver()->ClearLog();
    // A step that stops at a failed assertion leaves its dialog up: close it rather than hang.
    watchdog.setInterval(5000);
    // The timer repeats, so dialogs left open on top of one another are closed one at a time, each
    // with a failure that names it.
    QObject::connect(&watchdog, &QTimer::timeout, [this] {
      if (TobForm *modal = host->ModalForm()) {
        ADD_FAILURE() << "closing " << modal->objectName().toStdString() << " left open";
        modal->CloseModal(mrOk);
      }
    });
    watchdog.start();
    // 128 is the centre of the stick. Off centre it would move the colour grabber at each timer
    // update.
    Hub()->Keyboard()->Joystick(0)->SetPositionX(128);
    Hub()->Keyboard()->Joystick(0)->SetPositionY(128);
    image = Prepare(new TImageSettings(host.get()));
    live = Prepare(new TLiveImageSettings(host.get()));
    // The dialogs are published to the rest of the program here. TearDown takes both pointers back
    // before it deletes the dialogs, so no service is left pointing at a deleted one.
    ui.services.ImageSettings = image;
    ui.services.LiveImageSettings = live;
  }
  void TearDown() override {
    watchdog.stop();
    // The log belongs to a show's driver, so there is nothing to check when no show was opened.
    if (show)
      CheckFilters();
    ui.services.ImageSettings = nullptr;
    ui.services.LiveImageSettings = nullptr;
    delete live;
    delete image;
  }
  TobSource *Live(int I) const { return Screen0()->liveSources()->GetItem(I); }
  // Gives null when the form in front is not a message box, which lets a test check that a
  // question or a splash box is up.
  TobMsgBox *Box() const { return qobject_cast<TobMsgBox *>(host->ActiveForm()); }
  // The calls from position Mark on.
  QStringList Since(size_t Mark) const {
    QStringList calls;
    for (size_t i = Mark; i < Driver()->Calls().size(); ++i)
      calls << Driver()->Calls()[i].Text();
    return calls;
  }
  // A position is the number of calls logged so far. It goes stale when the log is cleared, so
  // take it after Open.
  size_t Mark() const { return Driver()->Calls().size(); }
  QStringList SentSince(size_t Mark) const {
    QStringList sent;
    // Keeps the calls that change something on the switchers; queries and filter calls are left
    // out, so an exact comparison does not depend on what a dialog reads.
    for (const QString &call : Since(Mark))
      if (call.startsWith("Set"))
        sent << call;
    return sent;
  }
  // Every source-settings call with Filtered True has its source's FilterDeviceBySource as the latest
  // filter call; a progress read has some source's.
  void CheckFilters() const {
    // Empty until the first filter call, so a filtered call made before any filter fails as well.
    QString filter;
    for (const TRecordedCall &call : Driver()->Calls()) {
      // Every filter call replaces the last one. A filter set for source 2 no longer covers source
      // 2 once another filter has come in between.
      if (call.Name.startsWith("FilterDevice")) {
        filter = call.Text();
        continue;
      }
      // The screen's own sends to one device at a time (a take's keying) follow FilterDeviceByIndex.
      if (filter.startsWith("FilterDeviceByIndex("))
        continue;
      const bool settings = call.Name.contains("DevicesSource");
      // The first argument is the Filtered flag. Calls with False do not rest on the filter and
      // are passed over.
      if ((!settings && call.Name != "GetDevicesOperationProgress") || call.Arguments.value(0) != "True")
        continue;
      // The progress query carries no source number, so only the kind of filter can be checked.
      if (!settings) {
        EXPECT_TRUE(filter.startsWith("FilterDeviceBySource(")) << call.Text().toStdString();

        continue;
      }
      // The source number is the second argument, except in CheckDevicesSourceIsKeyable, where it
      // is the third. For example SetDevicesSourceSettingsBrightness(True, 2, 118) needs
      // FilterDeviceBySource(2) before it.
      const QString source =
          call.Name == "CheckDevicesSourceIsKeyable" ? call.Arguments.value(2) : call.Arguments.value(1);
      EXPECT_EQ(filter.toStdString(), ("FilterDeviceBySource(" + source + ")").toStdString())
          << call.Text().toStdString();
    }
  }
  void Coder(int Number, int Delta) {
    // The clock moves on by two seconds first, so that turns made one after another are apart in
    // time.
    clock.Advance(2000);
    const TKeyboardEventCoder event(Number, Delta);
    for (int i = 0; i < forms.Count(); ++i)
      forms.Item(i)->OnKeyboardEvent(nullptr, event);
  }
  // A full keystroke, since source keys act on the release. Tests that hold the page key send the
  // two halves themselves.
  void Press(int Key) {
    Console(Key, ksPressedShort);
    Console(Key, ksReleased);
  }
  // 25 ms ticks until the screen's take has ended and its box is gone.
  void RunTake() {
    // Limited to 400 rounds, which is 10 seconds of test time, so a take that does not end becomes
    // a failure instead of an endless loop. The screen and the splash box are both waited for, as
    // either can be the last to finish.
    for (int i = 0; i < 400 && (Screen0()->CheckTakeRunning() || image->takingSplashBox); ++i) {
      clock.Advance(25);
      Tick();
    }
    // A failed assertion returns from this helper alone; the step that called it carries on.
    ASSERT_FALSE(Screen0()->CheckTakeRunning());
    ASSERT_FALSE(image->takingSplashBox);
  }
  // Plays the driver's notice that something has changed. The dialogs read the switchers and
  // settle their pages again on it, so new scripted answers show after this call.
  void DriverEvent() { Driver()->OnMultiDriverEvent(Driver()); }
  void ClickTab(TImageSettingsHost *Dialog, int Page) {
    QTabBar *bar = Dialog->PageControl->tabBar();
    ASSERT_TRUE(Dialog->PageShown(Page)) << Page;
    // The click goes to the host's window, so the centre of the tab is first mapped to the host's
    // coordinates. The page has to be shown, as a hidden tab has no place to click.
    QTest::mouseClick(Handle(), Qt::LeftButton, {}, bar->mapTo(host.get(), bar->tabRect(Page).center()));
    ASSERT_EQ(Dialog->ActivePage(), Page);
  }
  TKeyLight Light(int Key) const { return hub->Keyboard()->KeyLight(Key); }
};

TEST_F(ImageSettingsTest, FirstEnabledSourceTakenThenPagesSendForIt) {
  Open();
  // With sources 0 and 1 disabled, the dialog has to start on index 2, the first one it may take.
  Live(0)->SetEnabled(false);
  Live(1)->SetEnabled(false);
  Driver()->Script("CheckDevicesSourceIsAnalogic", true);
  // The readings are the starting points of the turns below. Labels show the distance from the
  // middle: brightness 128 turned by -10 sends 118 and reads "-10", position 1024 turned by 6
  // sends 1030 and reads "+6".
  Driver()->Script("GetDevicesSourceSettingsBrightness", int32_t(128));
  Driver()->Script("GetDevicesSourceSettingsPosition", TPoint(1024, 1000));
  Driver()->Script("GetDevicesSourceSettingsZoomPosition", TPoint(32768, 32768));
  RunModal(image, {[&] {
             EXPECT_EQ(image->currentSourceIndex(), 2);
             EXPECT_EQ(Screen0()->liveSources()->ItemIndex(), 2);
             EXPECT_TRUE(Screen0()->CheckTakeRunning()) << "taken at once";
             Tick();
             ASSERT_NE(image->takingSplashBox, nullptr);
             EXPECT_EQ(image->takingSplashBox->Lbl()->Caption(), "One moment please...");
             Screenshot("ImageSettings_taking");
             RunTake();
             EXPECT_EQ(image->gbSourceName->Caption(), Live(2)->Name());
             EXPECT_EQ(Light(kkSourcePreview3), kBoth);
             EXPECT_EQ(Light(kkSourcePreview1), kOff) << "disabled";
             EXPECT_EQ(Light(kkSourcePreview4), kGreenBlink);
             EXPECT_EQ(hub->Keyboard()->SectionLight(ksSourcePreview).Rythm, 0x55FF);

             size_t mark = Mark();
             Coder(0, -10);
             EXPECT_EQ(image->ImageSettingsAdjust->coderBrightness->ValueLabel()->Caption(), "-10");
             EXPECT_EQ(SentSince(mark), QStringList{"SetDevicesSourceSettingsBrightness(True, 2, 118)"});
             EXPECT_EQ(Light(kkSettingsSet4), kOff) << "not NTSC: no hue";

             ClickTab(image, ispSizePosition);
             mark = Mark();
             Coder(0, 6);
             EXPECT_EQ(image->ImageSettingsPosSize->coderHorizontalPosition->ValueLabel()->Caption(), "+6");
             // The position is sent as a whole point, so the y that was read, 1000, goes along
             // unchanged.
             EXPECT_EQ(SentSince(mark), QStringList{"SetDevicesSourceSettingsPosition(True, 2, (1030, 1000))"});

             ClickTab(image, ispZoom);
             // Turned far beyond the stop on purpose. The size ends at 58981, which is 90.00% of
             // 65535, and the position, turned by 40000 from 32768, ends at +50.00%.
             Coder(2, 60000);
             Coder(0, 40000);
             EXPECT_EQ(image->ImageSettingsZoom->coderHSize->Value(), 58981);
             EXPECT_EQ(image->ImageSettingsZoom->coderHSize->ValueLabel()->Caption(), "90.00%");
             EXPECT_EQ(image->ImageSettingsZoom->coderHPos->ValueLabel()->Caption(), "+50.00%");
             Key(Qt::Key_Return);
           }});
}

// Follows contrast through a change of source: 100 is read for source 0 and turned by 5, then 90
// is read for source 3 and turned to 97. Cancelling must send 90 for source 3 and leave source 0
// alone.
TEST_F(ImageSettingsTest, SourceKeyTakesTheNewSourceWhoseValuesCancelRestores) {
  Open();
  Driver()->Script("GetDevicesSourceSettingsContrast", int32_t(100));
  size_t keyMark = 0;
  RunModal(image, {[&] {
                     RunTake();
                     EXPECT_EQ(image->currentSourceIndex(), 0);
                     Coder(1, 5);
                     keyMark = Mark();
                     // Scripted before the key is pressed, because the contrast of the new source
                     // is read as part of its take.
                     Driver()->Script("GetDevicesSourceSettingsContrast", int32_t(90));
                     Press(kkSourcePreview4);
                     EXPECT_EQ(image->currentSourceIndex(), 3);
                     EXPECT_EQ(Since(keyMark).value(0), "SetDevicesSourceSettingsZoomFinderEnable(False, 0, False)")
                         << "off for the source left";
                     EXPECT_EQ(Light(kkSourcePreview4), (TKeyLight{0xEAEA, 0xEAEA})) << "pressed while taking";
                     Press(kkSourcePreview2);
                     EXPECT_EQ(image->currentSourceIndex(), 3) << "ignored during the take";
                     RunTake();
                     EXPECT_EQ(image->ImageSettingsAdjust->coderContrast->Value(), 90);
                     Coder(1, 7);
                     EXPECT_EQ(image->ImageSettingsAdjust->coderContrast->Value(), 97);
                     // Escape after a change does not close the dialog at once but brings up a
                     // question, which the second step answers.
                     Key(Qt::Key_Escape);
                   },
                   [&] {
                     ASSERT_NE(Box(), nullptr);
                     // Marked again so that the checks after the dialog look at the restoring
                     // calls and not at the turns made before.
                     keyMark = Mark();
                     Key(Qt::Key_Return);
                   }});
  EXPECT_TRUE(SentSince(keyMark).contains("SetDevicesSourceSettingsContrast(True, 3, 90)"))
      << SentSince(keyMark).join("\n").toStdString();
  // The pattern finds source calls, filtered or not, whose second argument is exactly 0. The turn
  // made on source 0 before the switch is therefore kept.
  EXPECT_TRUE(Since(keyMark).filter(QRegularExpression("Source\\w*\\((True|False), 0[,)]")).isEmpty())
      << "nothing for the source left";
}

TEST_F(ImageSettingsTest, TwentySourcesPagedOnTheKeys) {
  Open();
  while (Screen0()->liveSources()->Count() > 20)
    Screen0()->liveSources()->Delete(Screen0()->liveSources()->Count() - 1);
  // Eight sources a page, three pages, page 0 current, which fits the 20 sources left above.
  Screen0()->presetSourcePageManager[aptNext][astLive] = {8, 3, 0};
  RunModal(image, {[&] {
             RunTake();
             Console(kkSourcePreviewPage, ksPressedShort);
             EXPECT_TRUE(image->PageSelection());
             EXPECT_EQ(Light(kkSourcePreviewPage), kBoth);
             EXPECT_EQ(Light(kkSourcePreview1), kBoth);
             EXPECT_EQ(Light(kkSourcePreview3), kGreenBlink);
             EXPECT_EQ(Light(kkSourcePreview4), kOff);
             // There are three pages, so key 6 stands for none and must leave the page as it is.
             Console(kkSourcePreview6, ksReleased);
             EXPECT_EQ(image->SourceLivePageManager().Page(astLive).currentPageIndex, 0) << "dark key";
             // Chooses page 1 while the page key is still down. Releasing that key gives the
             // source keys back to sources, and key 2 then means 1 * 8 + 1 = 9.
             Console(kkSourcePreview2, ksReleased);
             Console(kkSourcePreviewPage, ksReleased);
             EXPECT_EQ(Light(kkSourcePreviewPage), kBoth) << "the adjusted source is on another page";
             Press(kkSourcePreview2);
             EXPECT_EQ(image->currentSourceIndex(), 9);
             RunTake();
             Key(Qt::Key_Return);
           }});
}

// The second head of a source is addressed by the source's index plus 64. The test follows that
// number through the switch of heads, a change of page and the closing of the dialog, where the
// zoom finder must be switched off under it.
TEST_F(ImageSettingsTest, SecondHeadSendsSourcePlus64AndZoomFinderGoesOff) {
  Open(astRyn2);
  Live(0)->SetDualHead(true);
  Screen0()->SetSoftedgeType(astHorizontal);
  Driver()->Script("CheckDevicesSourceIsAnalogic", true);
  Driver()->Script("CheckDevicesSourceIsSDTV", true);
  // A maximum of 0 is no usable range, so the clock coder keeps its own maximum of 200.
  Driver()->Script("GetDevicesSourceSettingsMaxClock", int32_t(0));
  // Above the 31 at which Kaleon phases stop, so reading back 50 shows that the Ryn2 range is in
  // use.
  Driver()->Script("GetDevicesSourceSettingsPhase", int32_t(50));
  size_t mark = 0;
  RunModal(image, {[&] {
             RunTake();
             EXPECT_FALSE(image->RdoDualHeadSelect->isHidden());
             EXPECT_EQ(image->RdoDualHeadSelect->Items(), (QStringList{"Left", "Right"}));
             ClickTab(image, ispOptimizeComputer);
             EXPECT_EQ(image->ImageSettingsOptimizeComputer->coderPhase->Value(), 50) << "Ryn2 phases run to 63";
             EXPECT_EQ(image->ImageSettingsOptimizeComputer->coderClock->Maxi(), 200) << "a 0 maximum leaves 200";
             EXPECT_EQ(image->ImageSettingsOptimizeComputer->coderClock->Value(), 200);
             ClickTab(image, ispZoomFinder);
             Click(image->ImageSettingsZoomFinder->cbFinderEnable);
             mark = Mark();
             Click(image->RdoDualHeadSelect->Item(1));
             EXPECT_EQ(image->GetCurrentSourceIndex(), 64);
             // Switching the finder off is the first call after the change of head, ahead of the
             // readings for the new one, and it already carries 64.
             EXPECT_EQ(Since(mark).value(0), "SetDevicesSourceSettingsZoomFinderEnable(False, 64, False)");
             EXPECT_TRUE(Since(mark).contains("GetDevicesSourceSettingsZoomPositionStart(True, 64)"));
             mark = Mark();
             ClickTab(image, ispAspectRatio);
             EXPECT_EQ(Since(mark).value(0), "SetDevicesSourceSettingsZoomFinderEnable(False, 64, False)")
                 << "page change";
             EXPECT_TRUE(image->ImageSettingsAspectRatio->RdoAspectRatioOut->isHidden()) << "second head";
             EXPECT_TRUE(image->ImageSettingsAspectRatio->chkForce4_3->isHidden());
             // Marked after the last page change, so that the finder call found below comes from
             // closing the dialog and not from leaving the page.
             mark = Mark();
             Key(Qt::Key_Return);
           }});
  const QStringList closing = Since(mark);
  // The control for this value is hidden on the second head, yet the value is still sent for it.
  EXPECT_TRUE(closing.contains("SetDevicesSourceSettingsAspectRatioOut(True, 64, 0)"));
  EXPECT_TRUE(closing.contains("SetDevicesSourceSettingsZoomFinderEnable(False, 64, False)")) << "hide";
}

// One screen family and the highest phase its coder may reach.
struct PhaseCase {
  TVEKScreenType family;
  int maximum;
};

// Joins the dialog fixture with the parameter, so the same test body runs once for each family
// through the normal Open.
struct PhaseStopsTest : ImageSettingsTest, testing::WithParamInterface<PhaseCase> {};

TEST_P(PhaseStopsTest, PhaseCoderStopsAtTheFamilysMaximum) {
  const PhaseCase &c = GetParam();
  Open(c.family);
  Driver()->Script("CheckDevicesSourceIsAnalogic", true);
  // A maximum other than 0 replaces the coder's own 200, which lets the clock reading of 1344
  // through unclamped.
  Driver()->Script("GetDevicesSourceSettingsMaxClock", int32_t(1500));
  Driver()->Script("GetDevicesSourceSettingsClock", int32_t(1344));
  Driver()->Script("GetDevicesSourceSettingsPhase", int32_t(70)); // above both maxima
  RunModal(image, {[&] {
             RunTake();
             ClickTab(image, ispOptimizeComputer);
             TobTunerCoder2 *phase = image->ImageSettingsOptimizeComputer->coderPhase;
             EXPECT_EQ(phase->Maxi(), c.maximum);
             EXPECT_EQ(phase->Value(), c.maximum) << "the switchers' reading is clamped";
             EXPECT_EQ(image->ImageSettingsOptimizeComputer->coderClock->Maxi(), 1500);
             EXPECT_EQ(image->ImageSettingsOptimizeComputer->coderClock->Value(), 1344);
             EXPECT_EQ(Light(kkSettingsSet3), kGreenBlink);
             EXPECT_EQ(Light(kkSettingsSet1), kOff);
             // Builds the exact list with one phase call, so a turn that sends twice or sends
             // another setting fails too.
             const auto sentPhase = [](int Value) {
               return QStringList{QStringLiteral("SetDevicesSourceSettingsPhase(True, 0, %1)").arg(Value)};
             };
             size_t mark = Mark();
             // Goes one below the stop first, so that the turn by 5 has a step to make: on Kaleon
             // 31 becomes 30, and 35 is cut back to 31 and sent.
             Coder(3, -1);
             EXPECT_EQ(SentSince(mark), sentPhase(c.maximum - 1));
             mark = Mark();
             Coder(3, 5);
             EXPECT_EQ(phase->Value(), c.maximum);
             EXPECT_EQ(SentSince(mark), sentPhase(c.maximum));
             mark = Mark();
             // Already at the stop, the turn changes nothing, and an unchanged value must not
             // reach the switchers.
             Coder(3, 1);
             EXPECT_EQ(phase->Value(), c.maximum);
             EXPECT_TRUE(SentSince(mark).isEmpty()) << "at the top a turn sends nothing";
             Key(Qt::Key_Return);
           }});
}

INSTANTIATE_TEST_SUITE_P(Families, PhaseStopsTest,
                         testing::Values(PhaseCase{astKaleon, 31}, PhaseCase{astRyn2, 63}));

TEST_F(ImageSettingsTest, DskLumaStoredSentAndItsLevelsKeptInOrder) {
  Open();
  Driver()->Script("CheckDevicesSourceIsKeyable", true);
  // A black level of 100 is the floor that the white level runs into below.
  Live(0)->SetKeyingLumaBlackLevel(100);
  RunModal(image, {[&] {
             RunTake();
             EXPECT_FALSE(image->PageShown(ispKeyingLevel)) << "no key yet";
             ClickTab(image, ispKeying);
             size_t mark = Mark();
             // Two clicks make the type: Luma from the box, then titling turns it into
             // asktDSKLuma. Each sends its own type call, which is why the second one in the list
             // carries the final value 3.
             Choose(image->ImageSettingsKeying->cbType, 1);
             Click(image->ImageSettingsKeying->chkTitling);
             EXPECT_EQ(Live(0)->KeyingType(), asktDSKLuma);
             const QStringList sent = SentSince(mark);
             EXPECT_TRUE(sent.contains("SetDevicesSourceSettingsKeyingEnable(True, 0, True)"));
             EXPECT_EQ(sent.filter("KeyingType").value(1), "SetDevicesSourceSettingsKeyingType(True, 0, 3)");
             EXPECT_FALSE(image->ImageSettingsKeying->coderShadow->isHidden());
             EXPECT_EQ(image->ImageSettingsKeying->LblColor->text(), "Luma Level");
             EXPECT_EQ(Light(kkSettingsSet4), kGreenBlink);
             Screenshot("ImageSettings_keying");
             EXPECT_FALSE(image->PageShown(ispKeyingLevel)) << "shown at the next refresh";
             // The set of pages is worked out on the driver's notice and not on the click, so the
             // level page appears with this event.
             DriverEvent();
             ASSERT_TRUE(image->PageShown(ispKeyingLevel));
             Click(image->ImageSettingsKeying->pbColor);
             ASSERT_EQ(image->ActivePage(), ispKeyingLevel) << "the swatch opens the levels";
             TImageSettingsKeyingLevel *levels = image->ImageSettingsKeyingLevel;
             EXPECT_TRUE(levels->coderTolerance->isHidden()) << "a luma key off Ryn2";
             EXPECT_FALSE(levels->RdoLevelType->isEnabled());
             mark = Mark();
             // A turn of -200 would take white below black, so it stops at 100, and that value is
             // stored and sent. Turning black up by 200 afterwards stops at the same 100.
             Coder(0, -200);
             EXPECT_EQ(levels->coderWhiteLevel->Value(), 100) << "white raised to black";
             EXPECT_EQ(Live(0)->KeyingLumaWhiteLevel(), 100);
             EXPECT_EQ(SentSince(mark).join("\n").toStdString(),
                       "SetDevicesSourceSettingsKeyingLumaLevel(True, 0, 1, 100)");
             Coder(2, 200);
             EXPECT_EQ(levels->coderBlackLevel->Value(), 100) << "black lowered to white";
             const QImage swatch = levels->pbColor->FillBitmap();
             ASSERT_FALSE(swatch.isNull());
             // With both levels at 100 the swatch is filled with that grey.
             EXPECT_EQ(swatch.pixelColor(0, 0), QColor(100, 100, 100));
             Screenshot("ImageSettings_keyinglevel");
             Key(Qt::Key_Return);
           }});
}

TEST_F(ImageSettingsTest, KeyingRefusedStoresAndSendsNothing) {
  Open();
  Driver()->Script("CheckDevicesSourceIsKeyable", true);
  live->SetCurrentSourceIndex(0);
  // The source itself can be keyed; this flag alone closes the keying pages and makes the request
  // fall back to Adjust.
  live->SetEnableKeyingChange(false);
  live->SetRequest(lisrKeying);
  RunModal(live, {[&] {
             EXPECT_FALSE(live->PageShown(ispKeying));
             EXPECT_EQ(live->ActivePage(), ispAdjust) << "the keying request stays on Adjust";
             const size_t mark = Mark();
             TImageSettingsKeying *keying = live->ImageSettingsKeying;
             // The page is hidden and cannot be clicked, so its controls are set and its Apply
             // methods called directly. This shows that the methods refuse by themselves and do
             // not rely on the page being out of reach.
             keying->cbType->SetItemIndex(2);
             keying->ApplyType();
             keying->chkInvert->setChecked(true);
             keying->ApplyInvert();
             live->ImageSettingsKeyingLevel->ApplyGrab();
             EXPECT_EQ(Live(0)->KeyingType(), asktNone);
             EXPECT_FALSE(Live(0)->KeyingInvert());
             EXPECT_TRUE(SentSince(mark).isEmpty());
             EXPECT_FALSE(live->ImageSettingsKeyingLevel->colorGrabbing);
             Key(Qt::Key_Return);
           }});
  Tick();
  // The same request with changes allowed opens the keying page, so the refusal above came from
  // the flag and not from the source.
  live->SetEnableKeyingChange(true);
  live->SetRequest(lisrKeying);
  RunModal(live, {[&] {
             EXPECT_EQ(live->ActivePage(), ispKeying);
             Key(Qt::Key_Return);
           }});
}

// This dialog is given its source from outside, so it lights that source's key and not the first
// enabled one.
TEST_F(ImageSettingsTest, LiveDialogLightsPointAtItsSource) {
  Open();
  struct Case {
    int source;
    int key;
    TKeyLight page;
  };
  // Index 11 is key 4 of the second page, 8 + 3, and lights the page key as well. Index 5 is key 6
  // of the first page and leaves the page key dark.
  for (const Case &c : {Case{11, kkSourcePreview4, kBoth}, Case{5, kkSourcePreview6, kOff}}) {
    live->SetCurrentSourceIndex(c.source);
    RunModal(live, {[&] {
               EXPECT_EQ(Light(c.key), kBoth) << c.source;
               EXPECT_EQ(Light(kkSourcePreviewPage), c.page) << c.source;
               EXPECT_EQ(hub->Keyboard()->SectionLight(ksSourcePreview).Rythm, 0xFFFF);
               EXPECT_EQ(live->gbSourceName->Caption(), Live(c.source)->Name());
               Screenshot("LiveImageSettings");
               Key(Qt::Key_Return);
             }});
    Tick();
  }
}

// A centering asked for by request starts as the dialog opens, follows the progress on the
// driver's notices, and ends when the devices no longer report it. The dialog then closes by
// itself with mrOk.
TEST_F(ImageSettingsTest, AutoCenteringEndsOnTheReportAndClosesWithOk) {
  Open();
  Driver()->Script("CheckDevicesSourceIsAnalogic", true);
  Driver()->Script("CheckDevicesSourceSettingsCentering", true);
  Driver()->Script("GetDevicesOperationProgress", int32_t(40));
  Driver()->Script("GetDevicesSourceSettingsClock", int32_t(300));
  Driver()->Script("GetDevicesSourceSettingsMaxClock", int32_t(2000));
  live->SetCurrentSourceIndex(4);
  live->SetEnableKeyingChange(false);
  // The request is set before the dialog is shown, because showing it is what starts the
  // centering. It is back to lisrNone afterwards, so a later opening starts plainly.
  live->SetRequest(lisrAutoCentering);
  size_t mark = Mark();
  const int32_t result = RunModal(live, {[&] {
                                    EXPECT_EQ(live->ActivePage(), ispOptimizeComputer);
                                    ASSERT_TRUE(live->Centering());
                                    EXPECT_EQ(Box(), live->centeringSplashBox.get()) << "the box covers the dialog";
                                    EXPECT_EQ(live->centeringSplashBox->Lbl()->Caption(),
                                              "Centering in progress.\r\n\r\nOne moment please...");
                                    EXPECT_TRUE(Since(mark).contains("SetDevicesSourceSettingsCentering(True, 4)"));
                                    Tick();
                                    // The dialog under the box is disabled after the tick, so it
                                    // takes no input while the centering runs.
                                    EXPECT_FALSE(live->isEnabled());
                                    DriverEvent();
                                    EXPECT_EQ(live->centeringSplashBox->progressBar()->GetPosition(), 40);
                                    Screenshot("LiveImageSettings_centering");
                                    // The new clock is scripted before the notice that ends the
                                    // centering, since the dialog reads the result on that same
                                    // notice. Finding 1344 sent shows that the old 300 is not put
                                    // back.
                                    Driver()->Script("GetDevicesSourceSettingsClock", int32_t(1344));
                                    Driver()->Script("CheckDevicesSourceSettingsCentering", false);
                                    mark = Mark();
                                    DriverEvent();
                                  }});
  EXPECT_EQ(result, mrOk);
  EXPECT_FALSE(live->Centering());
  EXPECT_EQ(live->request(), lisrNone);
  EXPECT_TRUE(SentSince(mark).contains("SetDevicesSourceSettingsClock(True, 4, 1344)")) << "the centred clock kept";
}

TEST_F(ImageSettingsTest, AutoCenteringFailsOnALostSwitcherOrSilence) {
  Open();
  // The devices go on reporting a centering throughout, so neither case can end by success.
  Driver()->Script("CheckDevicesSourceSettingsCentering", true);
  live->SetCurrentSourceIndex(1);
  for (bool lost : {true, false}) {
    SCOPED_TRACE(lost ? "lost" : "silent");
    ui.root.status.messages.clear();
    live->SetRequest(lisrAutoCentering);
    const int32_t result = RunModal(live, {[&] {
                                      ASSERT_TRUE(live->Centering());
                                      // Leaves a changed value behind. The dialog must still close
                                      // with mrCancel without asking whether to drop the change.
                                      live->ImageSettingsAdjust->coderBrightness->CoderEvent(3);
                                      if (lost) {
                                        Driver()->Script("CheckDevicesReady", false);
                                      } else {
                                        // Stops 25 ms short of the limit to show that the
                                        // centering is still running there; the next 25 ms reach
                                        // it. No driver event is sent in between, so silence is
                                        // what ends it.
                                        clock.Advance(TImageSettingsHost::CenteringTimeOutMs - 25);
                                        Tick();
                                        EXPECT_TRUE(live->Centering()) << "not yet";
                                        clock.Advance(25);
                                      }
                                      Tick();
                                    }});
    EXPECT_EQ(result, mrCancel) << "closed, unasked";
    EXPECT_FALSE(live->Centering());
    EXPECT_EQ(ui.root.status.messages, QStringList{QString("%1|Auto centering failed.").arg(int(sdtError))});
    // The devices are ready again for the next case, which would otherwise fail at once as lost.
    Driver()->Script("CheckDevicesReady", true);
    Tick();
  }
  // The settings dialog's centering ends the same way and gives the take handling back.
  RunModal(image, {[&] {
             RunTake();
             // The page with the centering button needs an analogue source, and the event makes
             // the dialog show it.
             Driver()->Script("CheckDevicesSourceIsAnalogic", true);
             DriverEvent();
             ClickTab(image, ispOptimizeComputer);
             Click(image->ImageSettingsOptimizeComputer->BtnCentering);
             // Take handling is held back while the centering runs. If the failure did not clear
             // this flag again, the dialog would stay without it.
             EXPECT_TRUE(image->DisableProcessingTimer);
             EXPECT_TRUE(image->Centering());
             Driver()->Script("CheckDevicesReady", false);
             Tick();
             // Unlike the live dialog, this one stays open after a failed centering, so the step
             // still has to close it.
             EXPECT_FALSE(image->Centering());
             EXPECT_FALSE(image->DisableProcessingTimer);
             Driver()->Script("CheckDevicesReady", true);
             Key(Qt::Key_Return);
           }});
}

TEST_F(ImageSettingsTest, GrabberHeldInTheDisplayAndPickedColourStoredAndSent) {
  Open();
  Driver()->Script("CheckDevicesSourceIsKeyable", true);
  Live(0)->SetKeyingType(asktChroma);
  const TPoint display = Screen0()->GetDisplayDeviceSize(0);
  // The stop at the right edge is checked against this width, which would mean nothing if it were
  // zero.
  ASSERT_GT(display.x(), 0);
  RunModal(image, {[&] {
             RunTake();
             ClickTab(image, ispKeyingLevel);
             TImageSettingsKeyingLevel *levels = image->ImageSettingsKeyingLevel;
             ASSERT_FALSE(levels->chkGrabber->isHidden()) << "one device";
             // The second item swaps the white and black coders for the three colour coders.
             Click(levels->RdoLevelType->Item(1));
             EXPECT_FALSE(levels->coderRedLevel->isHidden());
             EXPECT_TRUE(levels->coderWhiteLevel->isHidden());
             size_t mark = Mark();
             Click(levels->chkGrabber);
             EXPECT_EQ(SentSince(mark), QStringList{"SetDevicesSourceSettingsKeyingGrabberEnable(True, 0, True)"});
             EXPECT_EQ(Light(kkSettingsPos), kBoth);
             // Held right: every step stops at the display's edge.
             hub->Keyboard()->Joystick(0)->SetPositionX(255);
             // One pixel short of the right edge, so a step of more than one pixel would run past
             // it. The x sent must be the display's width in all three rounds, with y kept at 10.
             Driver()->Script("GetDevicesSourceSettingsKeyingGrabberPosition", TPoint(display.x() - 1, 10));
             for (int i = 0; i < 3; ++i) {
               mark = Mark();
               image->OnExternalTimerUpdate(nullptr, 75);
               EXPECT_EQ(
                   SentSince(mark),
                   QStringList{
                       QString("SetDevicesSourceSettingsKeyingGrabberPosition(True, 0, (%1, 10))").arg(display.x())});
             }
             // The centre reached while no event came through: the stick itself says so.
             hub->Keyboard()->Joystick(0)->SetPositionX(128);
             // The page is told 90 while the stick itself already stands at 128. The next update
             // must go by the stick, or the grabber would drift on after it was let go.
             levels->UpdateJoystick(ajaX, 90);
             mark = Mark();
             image->OnExternalTimerUpdate(nullptr, 75);
             EXPECT_TRUE(SentSince(mark).isEmpty());
             // Pick: the grab is asked for, the grabber switched off; the colour comes once no device grabs.
             Driver()->Script("CheckDevicesSourceSettingsKeyingGrab", true);
             mark = Mark();
             Click(levels->btnGrab);
             EXPECT_EQ(SentSince(mark), (QStringList{"SetDevicesSourceSettingsKeyingGrab(True, 0)",
                                                     "SetDevicesSourceSettingsKeyingGrabberEnable(True, 0, False)"}));
             EXPECT_TRUE(levels->colorGrabbing);
             // A notice that arrives while a device is still grabbing must not end the pick, as
             // the colour is not ready yet.
             DriverEvent();
             EXPECT_TRUE(levels->colorGrabbing) << "still grabbing";
             // The flag and the three colour readings are changed together before the next notice,
             // which is when the page reads them.
             Driver()->Script("CheckDevicesSourceSettingsKeyingGrab", false);
             Driver()->Script("GetDevicesSourceSettingsKeyingChromaRedLevel", int32_t(10));
             Driver()->Script("GetDevicesSourceSettingsKeyingChromaGreenLevel", int32_t(20));
             Driver()->Script("GetDevicesSourceSettingsKeyingChromaBlueLevel", int32_t(30));
             mark = Mark();
             DriverEvent();
             EXPECT_FALSE(levels->colorGrabbing);
             EXPECT_EQ(Live(0)->KeyingChromaRedLevel(), 10);
             EXPECT_EQ(Live(0)->KeyingChromaGreenLevel(), 20);
             EXPECT_EQ(Live(0)->KeyingChromaBlueLevel(), 30);
             // The first three calls are compared, in the order red, green, blue; what is sent
             // after them is left open.
             EXPECT_EQ(SentSince(mark).mid(0, 3),
                       (QStringList{"SetDevicesSourceSettingsKeyingChromaRedLevel(True, 0, 10)",
                                    "SetDevicesSourceSettingsKeyingChromaGreenLevel(True, 0, 20)",
                                    "SetDevicesSourceSettingsKeyingChromaBlueLevel(True, 0, 30)"}));
             Key(Qt::Key_Return);
           }});
}

TEST_F(ImageSettingsTest, TwoDevicesHideTheGrabber) {
  Open(astKaleon, 2);
  Driver()->Script("CheckDevicesSourceIsKeyable", true);
  // A stored asktDSKChroma has to come back as two controls, row 2 of the type box and titling
  // checked.
  Live(0)->SetKeyingType(asktDSKChroma);
  RunModal(image, {[&] {
             RunTake();
             ClickTab(image, ispKeying);
             EXPECT_EQ(image->ImageSettingsKeying->cbType->GetItemIndex(), 2);
             EXPECT_TRUE(image->ImageSettingsKeying->chkTitling->isChecked());
             ClickTab(image, ispKeyingLevel);
             // The level page itself stays available with two devices; just the grabber and its
             // button go.
             EXPECT_TRUE(image->ImageSettingsKeyingLevel->chkGrabber->isHidden());
             EXPECT_TRUE(image->ImageSettingsKeyingLevel->btnGrab->isHidden());
             Key(Qt::Key_Return);
           }});
}

TEST_F(ImageSettingsTest, NoLiveSourceSendsAndReadsNothing) {
  Open();
  // With every live source disabled there is nothing to take, so the index stays at -1 and a coder
  // turn has no source to send to.
  for (int i = 0; i < Screen0()->liveSources()->Count(); ++i)
    Live(i)->SetEnabled(false);
  const size_t mark = Mark();
  RunModal(image, {[&] {
             EXPECT_EQ(image->currentSourceIndex(), -1);
             Coder(0, 5);
             Key(Qt::Key_Return);
           }});
  Tick();
  live->SetCurrentSourceIndex(70);
  live->SetRequest(lisrAutoCentering);
  // Shown directly, without steps, because it must return by itself. If it stayed open, the
  // watchdog would close it with mrOk and this check would fail.
  EXPECT_EQ(live->ShowModal(), mrCancel) << "a centering nothing can end fails at once";
  EXPECT_EQ(ui.root.status.messages, QStringList{QString("%1|Auto centering failed.").arg(int(sdtError))});
  // The word also occurs in FilterDeviceBySource, so not even a filter may have been set in either
  // dialog.
  for (const QString &call : Since(mark))
    EXPECT_FALSE(call.contains("Source")) << call.toStdString();
}

// Opens each page in turn under capabilities that show it. Several sets are needed, since the two
// optimizing pages, and zoom and zoom finder, are not shown together in these cases.
TEST_F(ImageSettingsTest, EveryPageByItsSource) {
  Open();
  // Together with the chroma key these answers show eight pages at once; the video page and the
  // zoom finder are left for the runs below.
  Driver()->Script("CheckDevicesSourceIsAnalogic", true);
  Driver()->Script("CheckDevicesSourceIsMultiFormat", true);
  Driver()->Script("CheckDevicesSourceFormatValid", true);
  Driver()->Script("CheckDevicesSourceIsKeyable", true);
  Live(0)->SetKeyingType(asktChroma);
  RunModal(image, {[&] {
             RunTake();
             for (int page : {ispAdjust, ispAdvanced, ispSizePosition, ispOptimizeComputer, ispAspectRatio, ispZoom,
                              ispKeying, ispKeyingLevel}) {
               ClickTab(image, page);
               Screenshot(QStringLiteral("ImageSettings_page%1").arg(page));
             }
             EXPECT_FALSE(image->PageShown(ispOptimizeVideo));
             EXPECT_FALSE(image->PageShown(ispZoomFinder));
             TobComboBox2 *formats = image->ImageSettingsOptimizeComputer->cbUserFormat;
             ASSERT_EQ(formats->GetCount(), 44);
             EXPECT_EQ(formats->GetItem(43), "2048 x 1536 4/3");
             // Every format is reported valid, so all 44 rows are offered.
             EXPECT_EQ(ShownRows(formats).size(), 44u);
             ClickTab(image, ispOptimizeComputer);
             const size_t mark = Mark();
             Choose(formats, 20);
             EXPECT_EQ(SentSince(mark), QStringList{"SetDevicesSourceSettingsFormat(True, 0, 20)"})
                 << "the index of the full list";
             Key(Qt::Key_Return);
           }});
  // The same source now answers as 50 Hz interlaced video of a single format. That brings the
  // video page up and, as it is no longer analogue, takes size and position away.
  Driver()->Script("CheckDevicesSourceIsAnalogic", false);
  Driver()->Script("CheckDevicesSourceIsMultiFormat", false);
  Driver()->Script("CheckDevicesSourceIsVideo", true);
  Driver()->Script("CheckDevicesSourceIsInterlaced50", true);
  live->SetCurrentSourceIndex(0);
  Tick();
  RunModal(live, {[&] {
             ClickTab(live, ispOptimizeVideo);
             Screenshot("LiveImageSettings_page4");
             TImageSettingsOptimizeVideo *video = live->ImageSettingsOptimizeVideo;
             EXPECT_FALSE(video->RdoPulldown22->isHidden()) << "interlaced 50 Hz";
             EXPECT_TRUE(video->RdoPulldown32->isHidden());
             EXPECT_FALSE(video->coderMotionCorrection->isHidden());
             EXPECT_TRUE(video->cbUserFormat->isHidden()) << "single format";
             EXPECT_EQ(Light(kkSettingsSet4), kGreenBlink);
             EXPECT_FALSE(live->PageShown(ispSizePosition));
             EXPECT_FALSE(live->ImageSettingsAspectRatio->chkOverscan->isHidden());
             Key(Qt::Key_Return);
           }});
  // The zoom finder takes the place of the zoom page on Ryn2, so the screen changes family for the
  // last run.
  Screen0()->SetScreenType(astRyn2);
  Driver()->AddDevice();
  Driver()->Script("CheckDevicesReady", true);
  Tick();
  RunModal(live, {[&] {
             ClickTab(live, ispZoomFinder);
             EXPECT_FALSE(live->PageShown(ispZoom));
             Screenshot("LiveImageSettings_page7");
             Key(Qt::Key_Return);
           }});
}

} // namespace
