// The soft-edge dialog on a show's current screen of scripted switchers: its pages and what each sends,
// the covering pattern and the curves while their pages are shown, the black bands and blending curves
// sent to one switcher right after it is selected (also after a source-key take moved the selection),
// the curve drawing dragged with the mouse, and the source-preview keys.
#include <gtest/gtest.h>

#include <QLabel>
#include <QRegularExpression>

#include "controls/ComboBox.h"
#include "controls/ListBox.h"
#include "controls/TunerCoder.h"
#include "dialogs/SoftedgeBlack.h"
#include "dialogs/SoftedgeBlending.h"
#include "dialogs/SoftedgeSettings.h"
#include "model/Source.h"
#include "tests/dialogs/CurrentScreenRig.h"
#include "tests/support/QtPrinters.h"

namespace {

using dialogtest::CurrentScreenRig;

constexpr TKeyLight kOff{0x0000, 0x0000};
// The two numbers are 16-bit patterns, one per colour with green second. The alternating bits of
// 0xAAAA make the key blink, where 0xFFFF would be steady.
constexpr TKeyLight kGreenBlink{0x0000, 0xAAAA};

// Tab indexes of the dialog in display order. TouchTab and the currentIndex checks rely on them,
// so a page inserted or moved in the dialog has to be moved here too.
enum { pType, pCovering, pBlack, pBlending, pPatterns };

// Every call sent with Filtered True comes right after FilterDeviceByIndex of Device; answers how many.
int FilteredSendsRightAfter(const QStringList &Log, int Device) {
  // Only calls whose first argument is True depend on the driver's selection.
  // SetDeviceBlackRLevel(0, ...) or SetDevicePlacement(0, 1) name their switcher themselves and do
  // not match.
  static const QRegularExpression filtered(QStringLiteral("^(Set|Apply)\\w*\\(True"));
  int sends = 0;
  for (int i = 0; i < Log.size(); ++i)
    if (filtered.match(Log[i]).hasMatch()) {
      ++sends;
      // The entry directly before must be the selection, because one made earlier may have been
      // moved by a take in between. A send at the very start of the log gets an empty string from
      // value(-1) and fails the check without reading out of range.
      EXPECT_EQ(Log.value(i - 1), QStringLiteral("FilterDeviceByIndex(%1)").arg(Device)) << "before " << Log[i].toStdString();
    }
  return sends;
}

// Open has to come first in each test, since the form and the driver's log depend on it. The form
// outlives a RunModal call, so a test can run the same dialog twice, and TearDown deletes it while
// the rig and its host still exist.
struct SoftedgeTest : CurrentScreenRig {
  TSoftedgeSettings *form = nullptr;
  void Open(int Devices, TVEKScreenMode Mode = asmMixer) {
    OpenShow(astKaleon, Mode);
    // The show already brings one switcher, so only Devices - 1 are added. This comes before the
    // dialog is built, and the log is cleared so that the set-up does not count as sent.
    for (int i = 1; i < Devices; ++i)
      Driver()->AddDevice();
    Driver()->ClearLog();
    form = Prepare(new TSoftedgeSettings(host.get()));
  }
  void TearDown() override { delete form; }
  QStringList Sent() const { return screentest::Sent(*Driver()); }
  void TouchTab(int Index) {
    QTabBar *bar = form->PageControl->tabBar();
    // The tab's centre is converted to host coordinates because the click goes to the window, not
    // to the tab bar. The touch thus takes the same way through the event handling as a user's.
    QTest::mouseClick(Handle(), Qt::LeftButton, {}, bar->mapTo(host.get(), bar->tabRect(Index).center()));
  }
  void TouchRow(TobListBox *List, int Row) { Click(List->GetItemComponent(Row)); }
  // One coder detent step of Delta, a second after the last one so that it is not accelerated.
  void Turn(TobTunerCoder2 *Coder, int Delta) {
    clock.Advance(1000);
    Coder->CoderEvent(Delta);
  }
  TKeyLight Light(int Key) { return Hub()->Keyboard()->KeyLight(Key); }
};

TEST_F(SoftedgeTest, OneSwitcherPagesCoveringPatternAndCurves) {
  Open(1);
  Screen0()->SetSoftedgeCovering(64);
  // The steps run while the dialog is modal; what follows RunModal sees the state after closing.
  // Clearing the log before each action makes the next Sent() list hold that action's calls alone,
  // so an extra send fails as surely as a missing one.
  RunModal(form, {[&] {
    EXPECT_EQ(form->PageControl->currentIndex(), pType);
    EXPECT_EQ(form->PageControl->tabText(pBlending), "Blending");
    EXPECT_EQ(form->SoftedgeType->rdoType->Items(), (QStringList{"Horizontal", "Vertical"}));
    EXPECT_TRUE(form->SoftedgeType->lbDevices->isHidden());
    EXPECT_TRUE(form->SoftedgeType->lblDeviceSelect->isHidden());
    EXPECT_TRUE(form->SoftedgeType->coderPlacement->isHidden());
    EXPECT_EQ(Light(kkSettingsSet1), kOff);
    EXPECT_EQ(Light(kkSettingsSet2), kGreenBlink);
    EXPECT_EQ(Light(kkSettingsSet4), kOff);
    Screenshot("SoftedgeSettings_type");
    Driver()->ClearLog();
    TouchTab(pCovering);
    // Pattern 9 is the row named "Covering" on the patterns page, so the pattern number is the row
    // index there, with 0 for none. The curves are sent as off on each page change here except the
    // one to the blending page.
    EXPECT_EQ(Sent(), (QStringList{"SetDevicesSoftEdgeEnableCurves(False, False)",
                                   "SetDevicesPatternOnOutput(False, 0, 9)"}));
    EXPECT_EQ(form->SoftedgeCovering->coderCovering->Value(), 64);
    Driver()->ClearLog();
    // Two steps take the coder from 64 to 66. The screen's setting and the switchers are updated
    // together, unfiltered, since the overlap belongs to the whole row.
    Turn(form->SoftedgeCovering->coderCovering, 2);
    EXPECT_EQ(Screen0()->SoftedgeCovering(), 66);
    EXPECT_EQ(Sent(), QStringList{"SetDevicesSoftEdgeOverlap(False, 66)"});
    Screenshot("SoftedgeSettings_covering");
    Driver()->ClearLog();
    TouchTab(pBlack);
    EXPECT_EQ(Sent(), (QStringList{"SetDevicesSoftEdgeEnableCurves(False, False)",
                                   "SetDevicesPatternOnOutput(False, 0, 0)"}))
        << "leaving the covering page takes the pattern off";
    EXPECT_TRUE(form->SoftedgeBlack->rdoOutput->isHidden());
    EXPECT_TRUE(form->SoftedgeBlack->rdoBorder->isHidden());
    // The hidden radio group still carries the border in use. A single picture is first in its
    // row, which gives index 1, right or bottom; the black level sends depend on this even though
    // the user cannot see it.
    EXPECT_EQ(form->SoftedgeBlack->rdoBorder->ItemIndex(), asbRightBottom) << "one picture: its right border";
    for (int k = kkSettingsSet1; k <= kkSettingsSet4; ++k)
      EXPECT_EQ(Light(k), kGreenBlink) << k;
    Screenshot("SoftedgeSettings_black");
    Driver()->ClearLog();
    TouchTab(pBlending);
    EXPECT_EQ(Sent(), QStringList{"SetDevicesSoftEdgeEnableCurves(False, True)"});
    EXPECT_TRUE(form->SoftedgeBlending->cbSelectDevice->isHidden());
    EXPECT_EQ(form->SoftedgeBlending->coder1X->Value(), 26);
    EXPECT_EQ(form->SoftedgeBlending->coder2Y->Value(), 232);
    Screenshot("SoftedgeSettings_blending");
    Driver()->ClearLog();
    Click(form->SoftedgeBlending->BtnResetCurve);
    // Two points with two coordinates each make four sends. Each one carries the whole point, so
    // the two for a point are equal, and their number shows that the reset passes through each
    // coordinate's coder.
    EXPECT_EQ(Sent(), (QStringList{"SetDevicesSoftEdgeCurveCV(False, 0, 0, (26, 129))",
                                   "SetDevicesSoftEdgeCurveCV(False, 0, 0, (26, 129))",
                                   "SetDevicesSoftEdgeCurveCV(False, 0, 1, (128, 232))",
                                   "SetDevicesSoftEdgeCurveCV(False, 0, 1, (128, 232))"}))
        << "one switcher: every send unfiltered";
    Driver()->ClearLog();
    TouchTab(pPatterns);
    EXPECT_EQ(Sent(), QStringList{"SetDevicesSoftEdgeEnableCurves(False, False)"}) << "curves only on their page";
    for (int k = kkSettingsSet1; k <= kkSettingsSet4; ++k)
      EXPECT_EQ(Light(k), kOff) << k;
    EXPECT_EQ(form->SoftedgePattern->RdoPatterns->Items().value(1), "V. Grey Scale");
    EXPECT_EQ(form->SoftedgePattern->RdoPatterns->Items().value(9), "Covering");
    Screenshot("SoftedgeSettings_patterns");
    Driver()->ClearLog();
    Key(Qt::Key_Escape);
  }});
  EXPECT_EQ(host->ActiveForm() == form, false) << "Exit never asks";
  // The patterns page had switched the curves off for viewing. Closing must send the screen's own
  // setting again, or the show would go on without blending.
  EXPECT_EQ(Sent(), QStringList{"SetDevicesSoftEdgeEnableCurves(False, True)"})
      << "the screen's curve setting back; the pattern already matches";
  EXPECT_EQ(Screen0()->SoftedgeCovering(), 66) << "nothing undone";
}

TEST_F(SoftedgeTest, CoveringPatternOnBothOutputsInDualOutputModeAndClosingTakesItOff) {
  Open(1, asmSEB);
  RunModal(form, {[&] {
    Driver()->ClearLog();
    TouchTab(pCovering);
    // This mode drives two outputs per switcher, so the pattern has to be set on output 0 and 1
    // separately. Closing straight from the covering page must clear both, as no page change does
    // it then.
    EXPECT_EQ(Sent().filter("Pattern"), (QStringList{"SetDevicesPatternOnOutput(False, 0, 9)",
                                                     "SetDevicesPatternOnOutput(False, 1, 9)"}));
    Driver()->ClearLog();
    Key(Qt::Key_Escape);
  }});
  EXPECT_EQ(Sent().filter("Pattern"),
            (QStringList{"SetDevicesPatternOnOutput(False, 0, 0)", "SetDevicesPatternOnOutput(False, 1, 0)"}));
  // With a pattern chosen, the covering page leaves it on.
  Driver()->Patterns[{0, 0}] = aopGrid;
  Tick();
  Driver()->ClearLog();
  RunModal(form, {[&] {
    EXPECT_EQ(form->PageControl->currentIndex(), pType);
    EXPECT_EQ(form->SoftedgePattern->RdoPatterns->ItemIndex(), aopGrid);
    TouchTab(pCovering);
    EXPECT_TRUE(Sent().filter("Pattern").isEmpty()) << Sent().join(", ").toStdString();
    Key(Qt::Key_Return);
  }});
}

TEST_F(SoftedgeTest, PlacementsSwapAndGoOutOnce) {
  Open(3);
  RunModal(form, {[&] {
    TSoftedgeType *page = form->SoftedgeType;
    ASSERT_TRUE(page->lbDevices->isVisible());
    EXPECT_EQ(page->lbDevices->Count(), 3);
    // The coder shows places counted from 1 while the driver counts from 0: the second switcher
    // reads 2 and is at placement 1.
    EXPECT_EQ(page->coderPlacement->Maxi(), 3);
    TouchRow(page->lbDevices, 1);
    EXPECT_EQ(page->fCurrentDeviceIndex, 1);
    EXPECT_EQ(form->SoftedgeBlack->fCurrentDeviceIndex, 1) << "both pages follow the choice";
    EXPECT_EQ(page->coderPlacement->Value(), 2);
    Driver()->ClearLog();
    // Value 2 becomes 1, placement 0. Switcher 0 stands there and takes placement 1 first, then
    // switcher 1 gets 0. The single Apply follows both sets, so the half-swapped row with two
    // switchers in one place is not applied.
    Turn(page->coderPlacement, -1);
    EXPECT_EQ(Sent(), (QStringList{"SetDevicePlacement(0, 1)", "SetDevicePlacement(1, 0)",
                                   "ApplyDevicesSoftEdgePlacement(False)"}));
    Driver()->ClearLog();
    // From the row {1, 0, 2} the coder goes from 1 to 3, placement 2. Switcher 2 holds it and gets
    // the vacated 0, leaving {1, 2, 0}, which the check after the dialog reads back from the
    // devices.
    Turn(page->coderPlacement, 2);
    EXPECT_EQ(Sent(), (QStringList{"SetDevicePlacement(2, 0)", "SetDevicePlacement(1, 2)",
                                   "ApplyDevicesSoftEdgePlacement(False)"}));
    Driver()->ClearLog();
    page->rdoType->Item(1)->click();
    EXPECT_EQ(Screen0()->SoftedgeType(), astVertical);
    EXPECT_EQ(Sent(), QStringList{"SetDevicesSoftEdgeType(False, 1)"});
    TouchTab(pBlack);
    EXPECT_EQ(form->SoftedgeBlack->rdoBorder->Items(), (QStringList{"Top", "Bottom"}));
    // Switcher index 1 is now at placement 2 of 3, the end of the row, so its overlap with a
    // neighbour is at the top. The vertical type changes the labels, not the index.
    EXPECT_EQ(form->SoftedgeBlack->rdoBorder->ItemIndex(), asbLeftTop) << "switcher 2 is now last";
    Key(Qt::Key_Return);
  }});
  std::vector<int32_t> placements;
  for (const TScriptedDevice &d : Driver()->Devices())
    placements.push_back(d.Placement);
  EXPECT_EQ(placements, (std::vector<int32_t>{1, 2, 0}));
}

TEST_F(SoftedgeTest, BlackBandsLinkedAndSentToTheirSwitcherAfterASourceKeyTake) {
  Open(2);
  // Switcher 1 stands first: its band is the right border of output 1.
  for (auto [what, level] : {std::pair{TScriptedFamilyDriver::TBlackValue::R, 10}, {TScriptedFamilyDriver::TBlackValue::G, 20},
                             {TScriptedFamilyDriver::TBlackValue::B, 62}, {TScriptedFamilyDriver::TBlackValue::Size, 30}})
    Driver()->Blacks[{0, 0, 1, what}] = level;
  RunModal(form, {[&] {
    TSoftedgeBlack *black = form->SoftedgeBlack;
    TouchTab(pBlack);
    TouchRow(black->lbDevices, 1);
    EXPECT_EQ(form->SoftedgeType->fCurrentDeviceIndex, 1);
    EXPECT_EQ(black->rdoBorder->ItemIndex(), asbLeftTop) << "switcher 2 stands last";
    TouchRow(black->lbDevices, 0);
    EXPECT_EQ(form->SoftedgeType->fCurrentDeviceIndex, 0);
    EXPECT_EQ(black->rdoBorder->ItemIndex(), asbRightBottom);
    EXPECT_TRUE(black->rdoBorder->isHidden());
    EXPECT_EQ(black->rdoBorder->Items(), (QStringList{"Left", "Right"}));
    EXPECT_EQ(black->coderBlackSize->Value(), 30);
    EXPECT_EQ(black->coderBlackBLevel->Value(), 62);
    Screenshot("SoftedgeSettings_black_linked");
    // A take of live source 1 from the console updates every switcher and leaves the last selected.
    EXPECT_TRUE(Hub()->Keyboard()->CheckKeyLightOn(kkSourcePreview1));
    Console(kkSourcePreview1);
    EXPECT_EQ(form->fSourceKeys.CurrentSource(), Screen0()->liveSources()->GetItem(0));
    // The driver's selection is now on switcher 2 while the page still shows switcher 1. The sends
    // below would reach the wrong switcher if the page relied on the selection made when its row
    // was touched.
    EXPECT_EQ(Driver()->Filter(), std::optional<int32_t>(1)) << screentest::Acting(*Driver()).join("\n").toStdString();
    Driver()->ClearLog();
    // Linked, red +3 moves the others too: 20 becomes 23 and 62 stops at 63. The three sets name
    // their switcher; only the Apply is filtered, and it goes out once after them so that the
    // colours change together.
    Turn(black->coderBlackRLevel, 3);
    EXPECT_EQ(Sent(), (QStringList{"SetDeviceBlackRLevel(0, 0, 1, 13)", "SetDeviceBlackGLevel(0, 0, 1, 23)",
                                   "SetDeviceBlackBLevel(0, 0, 1, 63)", "ApplyDevicesSoftEdgeRGBLevels(True, 0, 1)"}));
    // Blue falls from the clamped 63 to 60, not back to 62: each step counts from the current
    // levels and the lost 2 are not remembered.
    Turn(black->coderBlackRLevel, -3);
    EXPECT_EQ(black->coderBlackGLevel->Value(), 20);
    EXPECT_EQ(black->coderBlackBLevel->Value(), 60) << "the spread stays shrunk";
    // The two link boxes show one state, so unchecking either clears both and hides the line;
    // checking the other one links again.
    Click(black->chkLink1);
    EXPECT_FALSE(black->chkLink2->isChecked());
    EXPECT_TRUE(black->line1->isHidden());
    Turn(black->coderBlackGLevel, 1);
    EXPECT_EQ(black->coderBlackRLevel->Value(), 10) << "unlinked";
    Click(black->chkLink2);
    EXPECT_TRUE(black->chkLink1->isChecked());
    EXPECT_EQ(black->coderBlackBLevel->Value(), 60) << "relinking changes no level";
    Turn(black->coderBlackSize, 2);
    EXPECT_EQ(Sent().mid(Sent().size() - 2),
              (QStringList{"SetDeviceBlackSize(0, 0, 1, 32)", "ApplyDevicesSoftEdgeBlackSize(True, 0, 1)"}));
    // Four turns were made since the log was cleared: red up, red down, green and size. Each has
    // one filtered Apply and so one selection, which the next check ties together call by call.
    EXPECT_EQ(Driver()->Log("FilterDeviceByIndex").size(), 4) << "no other selection than before each send";
    EXPECT_EQ(FilteredSendsRightAfter(Driver()->Log(), 0), 4);
    Key(Qt::Key_Return);
  }});
}

TEST_F(SoftedgeTest, BlendingCurvesByCoderDragSetAndReset) {
  Open(2);
  // The key is switcher, curve set and control point, all counted from 0. Points left out start on
  // the defaults (26, 129) and (128, 232), so a curve read from the wrong switcher or set shows up
  // as a different number.
  Driver()->CurvePoints[{1, 0, 0}] = {40, 150};
  Driver()->CurvePoints[{1, 2, 1}] = {140, 240};
  RunModal(form, {[&] {
    TSoftedgeBlending *page = form->SoftedgeBlending;
    TouchTab(pBlending);
    ASSERT_TRUE(page->cbSelectDevice->isVisible());
    EXPECT_EQ(page->cbSelectDevice->GetItem(0), "All Devices");
    EXPECT_EQ(page->cbSelectDevice->GetItem(2), "Device 2");
    // Row 0 stands for all devices, so row n is switcher index n - 1: choosing row 2 gives index 1
    // and its seeded 40.
    Choose(page->cbSelectDevice, 2);
    EXPECT_EQ(page->fCurrentDeviceIndex, 1);
    EXPECT_EQ(page->coder1X->Value(), 40);
    Choose(page->cbSelectDevice, 1);
    EXPECT_EQ(page->coder1X->Value(), 26);
    // The take leaves switcher 2 selected; each send to switcher 1 selects it again first.
    Console(kkSourcePreview2);
    EXPECT_EQ(Driver()->Filter(), std::optional<int32_t>(1));
    Driver()->ClearLog();
    Turn(page->coder1X, 4);
    EXPECT_EQ(Sent(), QStringList{"SetDevicesSoftEdgeCurveCV(True, 0, 0, (30, 129))"});
    EXPECT_EQ(FilteredSendsRightAfter(Driver()->Log(), 0), 1) << "switcher 1 selected again right before";
    // Drag point 1 to the top right corner: shown beyond the coders' ranges, sent clamped at release.
    const TBlendingCurveGeometry g;
    const auto at = [&](QPoint P) { return page->pbCurves->mapTo(host.get(), P); };
    // Point (30, 129) lies at pixel (80, 178); pressing 5 px off on each axis is well within the
    // 20 px reach, and the second point at (178, 75) is far outside it.
    QTest::mousePress(Handle(), Qt::LeftButton, {}, at(g.ToPixel({30, 129}) + QPoint(5, -5)));
    QTest::mouseMove(Handle(), at({306, 1}));
    QTest::mouseMove(Handle(), at({400, -30}));
    // During the drag the point itself follows the mouse to the edge of the drawing, while the
    // coders stop at their maxima 255 and 305. The release takes the coder values over, so the
    // stored point becomes (255, 305) and equals what was sent.
    EXPECT_EQ(page->GetCurrentCurvePoint(0, 0), TPoint(257, 307));
    EXPECT_EQ(page->coder1X->Value(), 255);
    EXPECT_EQ(page->coder1Y->Value(), 305);
    EXPECT_EQ(Sent().size(), 1) << "nothing during the drag";
    QTest::mouseRelease(Handle(), Qt::LeftButton, {}, at({400, -30}));
    EXPECT_EQ(Sent().mid(1), (QStringList{"SetDevicesSoftEdgeCurveCV(True, 0, 0, (255, 305))",
                                          "SetDevicesSoftEdgeCurveCV(True, 0, 0, (255, 305))"}));
    EXPECT_EQ(page->GetCurrentCurvePoint(0, 0), TPoint(255, 305));
    EXPECT_EQ(page->GetOldCurvePoint(0, 0), TPoint(26, 129)) << "the dashed reference stays";
    Screenshot("SoftedgeSettings_blending_curves");
    Driver()->ClearLog();
    // Pixel (10, 10) is more than 20 px from both points, so the press starts no drag and the
    // release has nothing to send.
    QTest::mouseClick(Handle(), Qt::LeftButton, {}, at({10, 10}));
    EXPECT_TRUE(Sent().isEmpty()) << "a press on no point";
    // Set 3 sends its two points once per coordinate, to the switcher chosen.
    Choose(page->cbSelectDevice, 2);
    Driver()->ClearLog();
    // Choosing a set sends it at once. For switcher index 1, set 2 has the default first point and
    // the seeded (140, 240) as its second, which shows that the points are read from that
    // switcher.
    page->RdoSelectCurve->Item(2)->click();
    EXPECT_EQ(Sent(), (QStringList{"SetDevicesSoftEdgeCurveCV(True, 2, 0, (26, 129))",
                                   "SetDevicesSoftEdgeCurveCV(True, 2, 0, (26, 129))",
                                   "SetDevicesSoftEdgeCurveCV(True, 2, 1, (140, 240))",
                                   "SetDevicesSoftEdgeCurveCV(True, 2, 1, (140, 240))"}));
    EXPECT_EQ(FilteredSendsRightAfter(Driver()->Log(), 1), 4);
    // "All Devices" first gives every switcher the curve shown; Reset then goes to all of them.
    Driver()->ClearLog();
    Choose(page->cbSelectDevice, 0);
    // Copying the curve sends each point once and unfiltered, unlike the pairs sent by the coders.
    // Without this copy the switchers could keep different curves while the page shows a single
    // one.
    EXPECT_EQ(Sent(), (QStringList{"SetDevicesSoftEdgeCurveCV(False, 2, 0, (26, 129))",
                                   "SetDevicesSoftEdgeCurveCV(False, 2, 1, (140, 240))"}));
    EXPECT_EQ(Driver()->GetDeviceSoftEdgeCurveCV(0, 2, 1), TPoint(140, 240));
    Driver()->ClearLog();
    Click(page->BtnResetCurve);
    EXPECT_EQ(Sent().size(), 4);
    EXPECT_TRUE(Sent().filter("(True").isEmpty());
    EXPECT_EQ(Sent().value(3), "SetDevicesSoftEdgeCurveCV(False, 2, 1, (128, 232))");
    Driver()->ClearLog();
    Click(page->chkEnable);
    EXPECT_FALSE(Screen0()->SoftedgeBlending());
    EXPECT_EQ(Sent(), QStringList{"SetDevicesSoftEdgeEnableCurves(False, False)"});
    Key(Qt::Key_Return);
  }});
}

TEST_F(SoftedgeTest, NoCurveWithoutTwoControlPoints) {
  Open(1);
  // With no control points reported there is no curve to edit, so the coder, the reset, the set
  // choice and the drag must each do nothing and must not index an empty list.
  Driver()->CurvePointCount = 0;
  RunModal(form, {[&] {
    TSoftedgeBlending *page = form->SoftedgeBlending;
    TouchTab(pBlending);
    Driver()->ClearLog();
    Turn(page->coder2Y, 3);
    Click(page->BtnResetCurve);
    page->RdoSelectCurve->Item(1)->click();
    const auto at = [&](QPoint P) { return page->pbCurves->mapTo(host.get(), P); };
    // This is the pixel of the default first point (26, 129), where a press would start a drag if
    // points existed. The bitmap check looks at the same pixel and finds plain background instead
    // of a curve or handle.
    QTest::mousePress(Handle(), Qt::LeftButton, {}, at({76, 178}));
    QTest::mouseMove(Handle(), at({200, 100}));
    QTest::mouseRelease(Handle(), Qt::LeftButton, {}, at({200, 100}));
    EXPECT_EQ(Sent(), QStringList{}) << "no curve drawn, edited or sent";
    const QImage drawing = page->Bitmap();
    EXPECT_EQ(drawing.pixelColor(76, 178), QColor(192, 192, 192)) << "the plot area alone";
    Key(Qt::Key_Return);
  }});
}

TEST_F(SoftedgeTest, SourceKeysPutLiveSourcesOnTheWall) {
  Open(1);
  TobSourceList &live = *Screen0()->liveSources();
  live.GetItem(2)->SetEnabled(false);
  RunModal(form, {[&] {
    EXPECT_EQ(Hub()->Keyboard()->SectionLight(ksSourcePreview).Rythm, 0x55FF);
    EXPECT_EQ(Light(kkSourcePreview1), kGreenBlink);
    EXPECT_EQ(Light(kkSourcePreview3), kOff) << "a disabled source";
    EXPECT_EQ(Light(kkPresetEditionClearSelect), kGreenBlink);
    Driver()->ClearLog();
    // Console without a second argument stands for the release, the event on which the dialog
    // acts; the short press further down is passed explicitly and must change nothing.
    Console(kkSourcePreview3);
    EXPECT_EQ(form->fSourceKeys.CurrentSource(), nullptr) << "a dark key does nothing";
    EXPECT_TRUE(Sent().isEmpty());
    Console(kkSourcePreview2, ksPressedShort);
    EXPECT_EQ(form->fSourceKeys.CurrentSource(), nullptr) << "at release only";
    Console(kkSourcePreview2);
    EXPECT_EQ(form->fSourceKeys.CurrentSource(), live.GetItem(1));
    EXPECT_EQ(live.GetCurrent(), live.GetItem(1));
    // Source 2 is index 1 in the live list. The take works by placing that index in the next
    // preset's background, so the list's current source and the preset must agree.
    EXPECT_EQ(Screen0()->GetNextPreset()->BackgroundLiveList()->GetItem(0)->sourceIndex, 1);
    EXPECT_TRUE(Screen0()->CheckTakeRunning());
    EXPECT_EQ(Light(kkSourcePreview2), (TKeyLight{0xEAEA, 0xEAEA})) << "pressed while the take runs";
    // A key accepted now would change the next preset while it is being taken, so the press is
    // dropped, not queued.
    Console(kkSourcePreview1);
    EXPECT_EQ(form->fSourceKeys.CurrentSource(), live.GetItem(1)) << "keys wait for the take";
    // The dialog's tick moves the take on with the test clock. The loop is limited to 400 steps of
    // 25 ms, 10 s of clock time, so that a take that never ends fails the check below instead of
    // hanging the test.
    for (int i = 0; i < 400 && Screen0()->CheckTakeRunning(); ++i) {
      clock.Advance(25);
      Tick();
    }
    EXPECT_FALSE(Screen0()->CheckTakeRunning()) << "the dialog's tick drives the take";
    EXPECT_EQ(Light(kkSourcePreview2), (TKeyLight{0xFFFF, 0xFFFF}));
    // Clearing empties the dialog's choice, the live list's current index and the next preset's
    // background source together; -1 means no source in the latter two.
    Console(kkPresetEditionClearSelect);
    EXPECT_EQ(form->fSourceKeys.CurrentSource(), nullptr);
    EXPECT_EQ(live.ItemIndex(), -1);
    EXPECT_EQ(Screen0()->GetNextPreset()->BackgroundLiveList()->GetItem(0)->sourceIndex, -1);
    // Closing on the last page makes the second run meaningful: the dialog has to return to the
    // first page by itself.
    TouchTab(pPatterns);
    Key(Qt::Key_Escape);
  }});
  // The screen outlives the dialog, so a handler left behind would be called for a closed dialog
  // when a later take ends.
  EXPECT_FALSE(bool(Screen0()->OnTakeEnd)) << "the take end is the dialog's only while it is open";
  Tick();
  Driver()->ClearLog();
  RunModal(form, {[&] {
    EXPECT_EQ(form->PageControl->currentIndex(), pType);
    // Returning to the first page changes the tab and could run the page handler a second time
    // beside the opening itself; one curve send shows it ran once.
    EXPECT_EQ(Driver()->Log("SetDevicesSoftEdgeEnableCurves").size(), 1) << "the page change ran once";
    Key(Qt::Key_Escape);
  }});
}

} // namespace
