// The input configuration frame and the inputs dialog on a show's current screen: the rows and pages
// offered by family, input and plug, what a touch sends at once, the router link, the auto setting of
// every input with its waiting box and its time-out, a cancel and what OK leaves in the show's files.
#include <gtest/gtest.h>

#include <QLabel>

#include "controls/LoggedControls.h"
#include "dialogs/InputSettings.h"
#include "routers/MatrixMultiDriver.h"
#include "routers/MatrixSupported.h"
#include "shell/MsgBox.h"
#include "tests/dialogs/CurrentScreenRig.h"
#include "tests/support/QtPrinters.h"

namespace {

using dialogtest::CurrentScreenRig;

// Builds a state by hand and runs the rules on it without a form or driver. EDID and the audio
// option are on, so a page asked for here is refused only for reasons of family, input or plug.
TInputConfigPlan PlanOf(TVEKScreenType Family, int Input, TVEKInputPlug Plug, TInputConfigMode Page = icmType,
                        TVEKInputSignalType Type = aistComputer_HV, TVEKEDIDFormat Format = aefCustom) {
  TInputConfigState s;
  s.Family = Family;
  s.Input = Input;
  s.Plug = Plug;
  s.SignalType = Type;
  s.EDIDFormat = Format;
  s.Page = Page;
  s.EDIDEnabled = true;
  s.AudioOption = true;
  // Accepts audio inputs 0 to 9. Row 0 of the audio list is None, so input n sits on row n + 1 and
  // rows 0 to 10 are offered.
  s.AudioInputValid = [](int n) { return n < 10; };
  // The last entry, row 11, means audio input 10, which the rule above refuses. The audio page
  // test relies on this to see the row fall back to 0.
  s.Rows = {Plug, Type, 0, Format, 0, 11};
  return TInputConfigRules::Plan(s);
}

// Inputs count from 0, so input 6 is the seventh. The numbers in the expected lists are enum
// values, which are also row numbers.
TEST(InputConfigRules, PlugsSignalsAndSyncByFamilyAndInput) {
  const TInputConfigPlan kaleon7 = PlanOf(astKaleon, 6, aipDVI);
  EXPECT_EQ(CurrentScreenRig::Shown(kaleon7.Offered[ilPlug]), std::vector<int>{aipDVI});
  EXPECT_FALSE(kaleon7.Enabled[icPlug]);
  EXPECT_EQ(CurrentScreenRig::Shown(kaleon7.Offered[ilSignalType]), (std::vector<int>{8, 9, 10, 11}));
  EXPECT_TRUE(kaleon7.Visible[icDetectHDCP]);
  EXPECT_FALSE(kaleon7.Visible[icHSyncLoad]);
  // On this DVI input the separate sync choices disappear: one group remains and the HSync load is
  // hidden, while HDCP detection takes its place.
  EXPECT_EQ(CurrentScreenRig::Shown(kaleon7.Offered[ilSyncGroup]), std::vector<int>{aisgNone});
  const TInputConfigPlan kaleon1 = PlanOf(astKaleon, 0, aipAnalog);
  EXPECT_EQ(CurrentScreenRig::Shown(kaleon1.Offered[ilSignalType]), (std::vector<int>{0, 1, 2, 3, 4, 5, 7, 13, 14, 15}));
  // Row 1 is aisgReference, which the analog inputs of Kaleon and Lirat leave out and Ryn2 offers
  // below.
  EXPECT_EQ(CurrentScreenRig::Shown(kaleon1.Offered[ilSyncGroup]), (std::vector<int>{0, 2, 3, 4, 5}));
  EXPECT_TRUE(kaleon1.Visible[icHSyncLoad]);
  EXPECT_FALSE(kaleon1.Visible[icDetectHDCP]);
  EXPECT_EQ(CurrentScreenRig::Shown(PlanOf(astKaleon, 9, aipSDI).Offered[ilSignalType]), std::vector<int>{12});
  EXPECT_EQ(CurrentScreenRig::Shown(PlanOf(astLirat, 8, aipDVI).Offered[ilPlug]), std::vector<int>{aipDVI});
  EXPECT_EQ(CurrentScreenRig::Shown(PlanOf(astLirat, 7, aipAnalog).Offered[ilSyncGroup]), (std::vector<int>{0, 2, 3, 4, 5}));
  EXPECT_EQ(CurrentScreenRig::Shown(PlanOf(astLirat, 8, aipDVI).Offered[ilSyncGroup]), std::vector<int>{0});
  // Inputs 0 to 3 of Ryn2 take all three plugs and the others only row 0, yet the plug list stays
  // enabled even with that one row, unlike Kaleon's DVI input.
  for (int input = 0; input < 12; ++input) {
    const TInputConfigPlan ryn = PlanOf(astRyn2, input, aipAnalog);
    EXPECT_EQ(CurrentScreenRig::Shown(ryn.Offered[ilPlug]), input < 4 ? (std::vector<int>{0, 1, 2}) : std::vector<int>{0}) << input;
    EXPECT_TRUE(ryn.Enabled[icPlug]);
    EXPECT_FALSE(ryn.Enabled[icBtnAudio]) << "no audio mapping on Ryn2";
    EXPECT_EQ(CurrentScreenRig::Shown(ryn.Offered[ilSyncGroup]), (std::vector<int>{0, 1}));
  }
  // The state asks for an analog plug on an input that offers DVI only. The plan must move the
  // selected row to an offered one, or the list would stand on a hidden row.
  EXPECT_EQ(PlanOf(astKaleon, 6, aipAnalog).Rows[ilPlug], aipDVI) << "a hidden plug settles on the shown one";
}

TEST(InputConfigRules, EDIDRowsAndRates) {
  // Range includes both ends, so each value equals its index until something is erased.
  std::vector<int> notRyn = CurrentScreenRig::Range(0, 23), ryn = notRyn;
  notRyn.erase(notRyn.begin() + 12, notRyn.begin() + 14);
  // Erased from the highest down so the indices stay equal to the values. Taking out 1 first would
  // move 6 to index 5, and the next erase would drop the wrong format.
  ryn.erase(ryn.begin() + 17);
  ryn.erase(ryn.begin() + 5);
  ryn.erase(ryn.begin() + 1);
  EXPECT_EQ(CurrentScreenRig::Shown(PlanOf(astKaleon, 6, aipDVI, icmEDID).Offered[ilEDIDFormat]), notRyn);
  EXPECT_EQ(CurrentScreenRig::Shown(PlanOf(astRyn2, 0, aipDVI, icmEDID).Offered[ilEDIDFormat]), ryn);
  struct Case {
    TVEKScreenType family;
    TVEKEDIDFormat format;
    std::vector<int> rates;
  };
  // The rates depend on family and format together: VGA offers row 4 on Kaleon but not on Ryn2,
  // and 720p on Kaleon offers 0, 1 and 4 with a gap between.
  const Case cases[] = {
      {astRyn2, aefComputer_720p, {0, 1}},           {astRyn2, aefComputer_1080p, {0, 1}},
      {astRyn2, aefComputer_VGA, {0, 1, 2, 3}},      {astRyn2, aefCustom, {0, 1, 2, 3}},
      {astKaleon, aefComputer_VGA, {0, 1, 2, 3, 4}}, {astKaleon, aefComputer_720p, {0, 1, 4}},
      {astKaleon, aefComputer_SWXGAP, {0, 1, 2, 3}}, {astKaleon, aefComputer_UXGA, {0, 1}},
      {astHolbrant, aefCustom, {0, 1, 2, 3, 4}},
  };
  for (const Case &c : cases)
    EXPECT_EQ(CurrentScreenRig::Shown(PlanOf(c.family, 6, aipDVI, icmEDID, aistComputer_HV, c.format).Offered[ilEDIDRate]), c.rates)
        << c.family << " " << c.format;
  // Offered rows and visibility are separate results. The table above still lists rates for
  // Custom, while here the control itself is hidden.
  EXPECT_FALSE(PlanOf(astKaleon, 6, aipDVI, icmEDID, aistComputer_HV, aefCustom).Visible[icEDIDRate]);
  EXPECT_TRUE(PlanOf(astKaleon, 6, aipDVI, icmEDID, aistComputer_HV, aefComputer_XGA).Visible[icEDIDRate]);
}

// One state is changed step by step, so each expectation inherits the fields set before it.
TEST(InputConfigRules, PagesAudioAndStandard) {
  TInputConfigState s;
  s.Family = astKaleon;
  s.Page = icmEDID;
  s.EDIDEnabled = false;
  EXPECT_EQ(TInputConfigRules::Plan(s).Page, icmType) << "an EDID page the switchers refuse";
  s.Page = icmAudio;
  s.AudioOption = true;
  EXPECT_EQ(TInputConfigRules::Plan(s).Page, icmAudio);
  // Pressed is indexed from 0 for the first page, hence the subtraction of icmType.
  EXPECT_TRUE(TInputConfigRules::Plan(s).Pressed[icmAudio - icmType]);
  // The page asked for is still icmAudio and the audio option is still on, so the family alone
  // causes the fall back to the type page.
  s.Family = astRyn2;
  EXPECT_EQ(TInputConfigRules::Plan(s).Page, icmType);
  const TInputConfigPlan audio = PlanOf(astKaleon, 0, aipAnalog, icmAudio);
  EXPECT_EQ(CurrentScreenRig::Shown(audio.Offered[ilAudioValue]), CurrentScreenRig::Range(0, 10));
  EXPECT_EQ(audio.Rows[ilAudioValue], 0) << "a hidden audio input falls back on None";
  EXPECT_TRUE(audio.Visible[icAudioValue] && !audio.Visible[icPlug]);
  // Only signal types 0 and 1 show the standard. Running through every type catches a new one that
  // would show it by accident.
  for (int type = 0; type < VEKCount<TVEKInputSignalType>(); ++type)
    EXPECT_EQ(PlanOf(astKaleon, 0, aipAnalog, icmType, TVEKInputSignalType(type)).Visible[icSignalStandard], type < 2)
        << type;
  EXPECT_FALSE(PlanOf(astKaleon, 0, aipAnalog).Enabled[icSignalStandard]);
  const TInputConfigPlan matrix = PlanOf(astKaleon, 0, aipAnalog, icmMatrix);
  EXPECT_TRUE(matrix.Visible[icMatrixSelect] && matrix.Visible[icMatrixOutput] && !matrix.Visible[icSyncGroup]);
}

TEST(InputConfigRules, RouterOutputs) {
  // Outputs 3 and 5 are taken. A taken output is hidden unless it is the input's own: with own
  // output 3 only 5 disappears, with -1 both do. Row 0 means no output and is offered in both
  // cases.
  const auto used = [](int k) { return k == 3 || k == 5; };
  const TMatrixOutputRows own = TInputConfigRules::MatrixOutputRows(6, 3, used);
  EXPECT_EQ(CurrentScreenRig::Shown(own.Offered), (std::vector<int>{0, 1, 2, 3, 4, 6}));
  EXPECT_EQ(own.Row, 3);
  const TMatrixOutputRows none = TInputConfigRules::MatrixOutputRows(6, -1, used);
  EXPECT_EQ(CurrentScreenRig::Shown(none.Offered), (std::vector<int>{0, 1, 2, 4, 6}));
  EXPECT_EQ(none.Row, 0);
  // The arguments are the present output, the number of outputs on the new router and whether that
  // output is taken there. It is kept only if it exists and is free; otherwise the result is -1,
  // no output.
  EXPECT_EQ(TInputConfigRules::OutputOnNewRouter(3, 8, false), 3);
  EXPECT_EQ(TInputConfigRules::OutputOnNewRouter(3, 8, true), -1) << "taken there";
  EXPECT_EQ(TInputConfigRules::OutputOnNewRouter(9, 8, false), -1) << "beyond the new router";
  EXPECT_EQ(TInputConfigRules::OutputOnNewRouter(-1, 8, false), -1);
}

// A router model with at least N outputs.
TMatrixSupported RouterWith(int N) {
  for (int m = 0; m < MatrixSupportedCount; ++m)
    if (MatrixLimits[m].maxOutputs >= N)
      return TMatrixSupported(m);
  // Reached only when no model is large enough. The result may then have fewer than N outputs, so
  // N must be one that some entry of MatrixLimits reaches.
  return TMatrixSupported(0);
}

struct InputTest : CurrentScreenRig {
  TInputSettings *form = nullptr;
  // Loads the show first, then scripts the driver's answers, and builds the form last, so that
  // anything the form reads already finds an answer.
  void Open(TVEKScreenType Family) {
    OpenShow(Family);
    // Input 11 is the one refused. That leaves inputs 0 to 10, the eleven rows and eleven reads
    // the tests below count on.
    Driver()->InputValid = [](int32_t Input) { return Input != 11; };
    Driver()->Script("CheckDevicesReady", true);
    Driver()->Script("CheckDevicesInputPlugEDID", true);
    Driver()->Script("CheckDevicesAudioInputValid", true);
    Driver()->Script("GetMaxAudioInputs", int32_t(12));
    Driver()->Script("GetDevicesInputPlugFormatStatus", "1024x768");
    Driver()->Script("GetDevicesInputPlugRateStatus", "60 Hz");
    Driver()->Script("GetDevicesInputPlugHDCPStatus", "No HDCP");
    form = Prepare(new TInputSettings(host.get()));
  }
  // The form stays null when a test ends before Open has built it; deleting null does nothing.
  void TearDown() override { delete form; }
  // Holds the commands that change the devices. Reads do not appear here and are counted with
  // CallCount instead.
  QStringList Sent() const { return screentest::Sent(*Driver()); }
  // Gives null when the active form is not a message box, so tests assert on it before using it.
  TobMsgBox *Box() { return qobject_cast<TobMsgBox *>(host->ActiveForm()); }
  TobInput *In(int I) const { return Screen0()->Inputs()->GetItem(I); }
};

TEST_F(InputTest, PagesOfKaleonInput7AndTouchesSendWithThePlug) {
  Open(astKaleon);
  RunModal(form, {[&] {
    EXPECT_EQ(form->cbInputSelect->GetItem(6), "DVI 1");
    EXPECT_EQ(ShownRows(form->cbInputSelect), CurrentScreenRig::Range(0, 10));
    EXPECT_EQ(form->LblInputContent->text(), "1024x768\r\n60 Hz\r\nNo HDCP");
    Screenshot("InputSettings_type_analog");
    Choose(form->cbInputSelect, 6);
    // There is one frame for each input, and choosing an input swaps which one is visible.
    TInputConfig *f = form->Frame(6);
    ASSERT_TRUE(f->isVisible());
    EXPECT_FALSE(form->Frame(0)->isVisible());
    EXPECT_EQ(ShownRows(f->cbPlug), std::vector<int>{aipDVI});
    EXPECT_FALSE(f->cbPlug->isEnabled());
    EXPECT_EQ(ShownRows(f->cbSignalType), (std::vector<int>{8, 9, 10, 11}));
    EXPECT_TRUE(f->chkDetectHDCP->isVisible());
    EXPECT_FALSE(f->RdoHSyncLoad->isVisible());
    EXPECT_TRUE(f->BtnType->Pressed());
    Screenshot("InputSettings_type_dvi");
    EXPECT_TRUE(Sent().isEmpty()) << "showing and choosing an input send nothing";
    Choose(f->cbSignalType, aistVideo_DVID_YUV);
    // After the first argument come the input, its plug and the new value: input 6, plug 1 (DVI),
    // signal type 9.
    EXPECT_EQ(Sent(), QStringList{"SetDevicesInputPlugSignalType(False, 6, 1, 9)"});
    EXPECT_EQ(In(6)->signalType(), aistVideo_DVID_YUV);
    // The log is emptied before each touch, so comparing with a one-entry list proves that the
    // touch sent exactly one command.
    Driver()->ClearLog();
    Click(f->chkDetectHDCP);
    EXPECT_EQ(Sent(), QStringList{"SetDevicesInputPlugDetectHDCP(False, 6, 1, False)"});
    Driver()->ClearLog();
    Click(f->BtnEDID);
    EXPECT_TRUE(f->cbEDIDFormat->isVisible());
    EXPECT_FALSE(f->cbEDIDRate->isVisible()) << "Custom has no rate";
    Choose(f->cbEDIDFormat, aefComputer_720p);
    EXPECT_EQ(Sent(), QStringList{"SetDevicesInputPlugEDIDFormat(False, 6, 1, 7)"});
    EXPECT_EQ(ShownRows(f->cbEDIDRate), (std::vector<int>{0, 1, 4}));
    Screenshot("InputSettings_edid");
    Driver()->ClearLog();
    Click(f->BtnAudio);
    // Row 3 is audio input 2, because row 0 is None. The command carries the row number 3, while
    // the caption comes from item 2 of the screen's audio inputs.
    Choose(f->cbAudioValue, 3);
    EXPECT_EQ(Sent(), QStringList{"SetDevicesInputPlugAudioMapping(False, 6, 1, 3)"});
    EXPECT_EQ(f->cbAudioValue->GetItem(3), Screen0()->AudioInputs()->GetItem(2)->Name());
    Screenshot("InputSettings_audio");
    Click(f->BtnEDID);
    EXPECT_EQ(f->mode(), icmEDID);
    // The switchers change their answer while the EDID page is open. The next display update must
    // leave that page, as its button is disabled too.
    Driver()->Script("CheckDevicesInputPlugEDID", false);
    form->UpdateDisplay();
    EXPECT_EQ(f->mode(), icmType) << "an EDID page the switchers now refuse";
    EXPECT_FALSE(f->BtnEDID->isEnabled());
    Key(Qt::Key_Return);
  }});
}

TEST_F(InputTest, StandardShowsForSDTVOnly) {
  Open(astKaleon);
  RunModal(form, {[&] {
    TInputConfig *f = form->Frame(0);
    EXPECT_FALSE(f->cbSignalStandard->isVisible());
    Choose(f->cbSignalType, aistSDTV_Composite);
    EXPECT_TRUE(f->cbSignalStandard->isVisible());
    EXPECT_FALSE(f->cbSignalStandard->isEnabled());
    Choose(f->cbSignalType, aistVideo_YUV);
    EXPECT_FALSE(f->cbSignalStandard->isVisible());
    Click(f->RdoHSyncLoad->Item(1));
    // Only the last command is compared, since the signal type choices above are still in the log.
    EXPECT_EQ(Sent().last(), "SetDevicesInputPlugLoadHSync(False, 0, 0, True)");
    EXPECT_TRUE(In(0)->LoadHSync());
    Key(Qt::Key_Return);
  }});
}

TEST_F(InputTest, RouterLinkIsStoredOnlyAndANewRouterKeepsOnlyAFreeOutput) {
  Open(astKaleon);
  // Both routers have the same model, so an output is never lost for lack of range; only its being
  // taken matters.
  const TMatrixSupported model = RouterWith(8);
  show->Matrices()->AddMatrix("Router A", model, 1, ctNONE, "127.0.0.1", 0, 0);
  show->Matrices()->AddMatrix("Router B", model, 2, ctNONE, "127.0.0.1", 0, 0);
  In(0)->SetMatrixId(1);
  In(0)->SetMatrixOutput(3);
  In(5)->SetMatrixId(2);
  In(5)->SetMatrixOutput(3); // router B's output 3 feeds another input
  In(4)->SetMatrixId(1);
  In(4)->SetMatrixOutput(2);
  RunModal(form, {[&] {
    TInputConfig *f = form->Frame(0);
    Click(f->BtnMatrix);
    EXPECT_EQ(f->cbMatrixSelect->GetItem(2), "Router B");
    EXPECT_EQ(f->cbMatrixSelect->GetItemIndex(), 1);
    EXPECT_EQ(f->cbMatrixOutput->GetItemIndex(), 3);
    std::vector<int> a = CurrentScreenRig::Range(0, MatrixLimits[model].maxOutputs);
    // Row 0 is none, so index 2 is output 2, held on router A by the input at index 4.
    a.erase(a.begin() + 2);
    EXPECT_EQ(ShownRows(f->cbMatrixOutput), a) << "output 2 is taken by input 5";
    Screenshot("InputSettings_matrix");
    Choose(f->cbMatrixSelect, 2);
    EXPECT_EQ(In(0)->MatrixId(), 2);
    EXPECT_EQ(In(0)->MatrixOutput(), -1) << "output 3 of router B is taken";
    EXPECT_EQ(f->cbMatrixOutput->GetItemIndex(), 0);
    EXPECT_FALSE(f->cbMatrixOutput->List()->GetVisibleItem(3));
    // Output 4 is free on both routers, so going back to router A keeps it, unlike output 3 on the
    // way to router B.
    Choose(f->cbMatrixOutput, 4);
    EXPECT_EQ(In(0)->MatrixOutput(), 4);
    Choose(f->cbMatrixSelect, 1);
    EXPECT_EQ(In(0)->MatrixOutput(), 4) << "free on router A: kept";
    Choose(f->cbMatrixOutput, 0);
    EXPECT_EQ(In(0)->MatrixId(), -1);
    EXPECT_EQ(In(0)->MatrixOutput(), -1);
    EXPECT_EQ(f->cbMatrixSelect->GetItemIndex(), 0) << "none as output unlinks the router";
    EXPECT_TRUE(Sent().isEmpty()) << "the router link is stored only";
    // Without a router only the none row is left, and the list is disabled.
    form->UpdateDisplay();
    EXPECT_FALSE(f->cbMatrixOutput->isEnabled());
    EXPECT_EQ(f->cbMatrixOutput->GetCount(), 1);
    Key(Qt::Key_Return);
  }});
}

TEST_F(InputTest, AutoSettingReReadsThePlugsAndCancelPutsBackTheOldOnes) {
  // Input 1 of Ryn2 offers all three plugs, so the SDI plug scripted below is one its list can
  // show.
  Open(astRyn2);
  Driver()->Script("GetDevicesInputPlug", int32_t(aipSDI));
  Driver()->Script("GetDevicesInputPlugSignalType", int32_t(aistVideo_SDI));
  Driver()->Script("GetDevicesInputPlugLoadHSync", true);
  Driver()->Script("CheckDevicesInputsAutoSetting", true);
  const TVEKInputPlug before = In(1)->plug(), refused = In(11)->plug();
  EXPECT_EQ(RunModal(form,
                     {[&] { Click(form->BtnAutoSetting); },
                      [&] {
                        auto *box = dynamic_cast<TobMsgBox *>(form->fAutoSettingSplashBox.Box());
                        ASSERT_NE(box, nullptr);
                        EXPECT_EQ(box->Lbl()->Caption(), "Auto Setting in progress.\r\n\r\nOne moment please...");
                        EXPECT_EQ(box->BorderColor(), TobMsgBox::BorderColorOf(amtInformation));
                        EXPECT_EQ(Sent(), QStringList{"SetDevicesInputsAutoSetting(False)"});
                        Screenshot("InputSettings_autosetting");
                        // The event is raised by hand. While the switchers still report the auto
                        // setting as running, it must neither close the box nor read any plug.
                        form->OnMultiDriverEvent();
                        EXPECT_TRUE(form->fAutoSettingSplashBox.Running()) << "still running";
                        EXPECT_EQ(Driver()->CallCount("GetDevicesInputPlug"), 0);
                        Driver()->Script("CheckDevicesInputsAutoSetting", false);
                        // Drops the start command from the log, so the empty list below speaks
                        // only of the read-back.
                        Driver()->ClearLog();
                        form->OnMultiDriverEvent();
                        EXPECT_FALSE(form->fAutoSettingSplashBox.Running());
                        EXPECT_EQ(Driver()->CallCount("GetDevicesInputPlug"), 11) << "every valid input";
                        EXPECT_TRUE(Sent().isEmpty()) << "nothing sent back";
                        EXPECT_EQ(In(1)->plug(), aipSDI);
                        EXPECT_EQ(In(1)->signalType(), aistVideo_SDI);
                        EXPECT_EQ(form->Frame(1)->cbPlug->GetItemIndex(), aipSDI);
                        EXPECT_EQ(In(11)->plug(), refused) << "an input the switchers refuse is not read";
                      },
                      [&] { Key(Qt::Key_Escape); },
                      [&] {
                        ASSERT_NE(Box(), nullptr) << "the auto setting counts as a change";
                        Driver()->ClearLog();
                        Key(Qt::Key_Return);
                      }}),
            mrCancel);
  // A cancel restores the old plug in the show and also sends it, because the switchers themselves
  // already moved to the new one.
  EXPECT_EQ(In(1)->plug(), before);
  EXPECT_TRUE(Sent().contains(QStringLiteral("SetDevicesInputPlug(False, 1, %1)").arg(before)))
      << Sent().join("\n").toStdString();
}

// The driver keeps answering that the auto setting runs, so only the time-out can end it.
TEST_F(InputTest, SilentSwitchersEndTheAutoSettingWithAWarning) {
  Open(astKaleon);
  Driver()->Script("CheckDevicesInputsAutoSetting", true);
  // Declared outside the steps because one step measures the wait and a later one checks it.
  uint64_t waited = 0;
  RunModal(form, {[&] { Click(form->BtnAutoSetting); },
                  [&] {
                    Driver()->ClearLog();
                    waited = SlowTicksWhile(form, [&] { return form->fAutoSettingSplashBox.Running(); }, 200000);
                  },
                  [&] {
                    ASSERT_NE(Box(), nullptr);
                    EXPECT_EQ(Box()->Lbl()->Caption(), "Auto Setting not finished: devices not responding.");
                    Key(Qt::Key_Return);
                  },
                  [&] {
                    EXPECT_GE(waited, TOperationWatch::OperationTimeOutMs);
                    EXPECT_EQ(Driver()->CallCount("GetDevicesInputPlug"), 0) << "nothing read back";
                    EXPECT_TRUE(Sent().isEmpty());
                    EXPECT_TRUE(form->isEnabled());
                    Key(Qt::Key_Return);
                  }});
}

TEST_F(InputTest, WhatOKKeepsTheShowsFilesGiveBack) {
  Open(astRyn2);
  RunModal(form, {[&] {
    TInputConfig *f = form->Frame(2);
    Choose(form->cbInputSelect, 2);
    Choose(f->cbPlug, aipSDI);
    // Taking value(0) gives an empty string when nothing was sent, so the check fails cleanly
    // instead of reading past the list.
    EXPECT_EQ(Sent().value(0), "SetDevicesInputPlug(False, 2, 2)");
    EXPECT_EQ(ShownRows(f->cbSignalType), std::vector<int>{aistVideo_SDI});
    Choose(f->cbSyncGroup, aisgReference);
    // The new plug, 2, already travels with this command, although it was chosen only a moment
    // before.
    EXPECT_EQ(Sent().last(), "SetDevicesInputPlugSyncGroup(False, 2, 2, 1)");
    Key(Qt::Key_Return);
  }});
  // Reads the show's files into a separate list. The input checked below belongs to that list, so
  // the list must outlive it.
  const std::unique_ptr<TobScreenList> copy = ReadBack();
  ASSERT_NE(copy->GetItem(0), nullptr);
  const TobInput *read = copy->GetItem(0)->Inputs()->GetItem(2);
  EXPECT_EQ(read->plug(), aipSDI);
  EXPECT_EQ(read->syncGroup(), aisgReference);
  // The test never picks a signal type; it follows from the plug. The file is therefore compared
  // with the live input.
  EXPECT_EQ(read->signalType(), In(2)->signalType());
}

} // namespace
