// The output configuration frame and the outputs and recording dialogs on a show's current screen: the
// rows and editors offered by family, mode, output and format, what a touch sends at once, what closing
// sends, and what a cancel puts back.
#include <gtest/gtest.h>

#include <QLabel>

#include "controls/TunerCoder.h"
#include "dialogs/OutputSettings.h"
#include "shell/MsgBox.h"
#include "tests/dialogs/CurrentScreenRig.h"
#include "tests/dialogs/KaleonWireRig.h"
#include "tests/support/QtPrinters.h"

namespace {

using dialogtest::CurrentScreenRig;

// These tests check the output settings at three depths. The rule tests build a plan from a bare
// state through PlanOf and look only at the rows offered and the editors shown, enabled or
// pressed. The dialog tests open the real dialogs over a scripted driver and compare its call log,
// the screen's model and the controls after each touch, on OK and on Cancel. The last test uses a
// real Kaleon driver and a switcher peer, and checks the frames that actually arrive.
TOutputConfigPlan PlanOf(TVEKScreenType Family, TVEKScreenMode Mode, TVEKOutput Output,
                         TVEKOutputFormat Format = aofHDTV_1080i, int Reference = aorInternal,
                         TOutputConfigMode Page = ocmFormat) {
  TOutputConfigState state;
  state.Family = Family;
  state.Mode = Mode;
  state.Output = Output;
  state.Format = Format;
  state.Page = Page;
  state.NbDevices = 1;
  // Every reference is accepted here, so the plans depend only on the arguments given and not on
  // what a device would answer.
  state.ReferenceValid = [](int) { return true; };
  state.Rows = {Format, Reference, aor60Hz, aostaYUV, aostdYUV, aopNone};
  return TOutputConfigRules::Plan(state);
}

TEST(OutputConfigRules, FormatRowsByFamilyAndOutput) {
  std::vector<int> computerNoHDTV720 = CurrentScreenRig::Range(4, 30);
  // The range starts at 4, so row 14 sits at position 14 - 4 = 10; taking it out leaves 4 to 13
  // and 15 to 30.
  computerNoHDTV720.erase(computerNoHDTV720.begin() + (14 - 4));
  struct Case {
    TVEKScreenType family;
    TVEKOutput output;
    std::vector<int> rows;
  };
  // Row 14 is what separates the families on the main output: Ryn2 offers it and Kaleon does not.
  // For recording, Kaleon and Holbrant stop at row 8 while Ryn2 offers everything from 0 to 30.
  const Case cases[] = {
      {astKaleon, aoMain, computerNoHDTV720},
      {astKaleon, aoPreview, computerNoHDTV720},
      {astKaleon, aoRecording, CurrentScreenRig::Range(0, 8)},
      {astHolbrant, aoRecording, CurrentScreenRig::Range(0, 8)},
      {astRyn2, aoMain, CurrentScreenRig::Range(4, 30)},
      {astRyn2, aoRecording, CurrentScreenRig::Range(0, 30)},
  };
  for (const Case &c : cases) {
    // Names the failing case, since all the cases share one expectation.
    SCOPED_TRACE(testing::Message() << "family " << c.family << " output " << c.output);
    EXPECT_EQ(CurrentScreenRig::Shown(PlanOf(c.family, asmMixer, c.output).Offered[olFormat]), c.rows);
  }
}

TEST(OutputConfigRules, RatesSignalsAndPatterns) {
  // The rates depend on the format: 1080i takes only rows 6, 7 and 8, which are 50, 59.94 and 60
  // Hz, 1080p takes 1 to 8, and XGA skips row 7 but reaches 75 Hz at row 10.
  EXPECT_EQ(CurrentScreenRig::Shown(PlanOf(astKaleon, asmMixer, aoMain, aofHDTV_1080i).Offered[olRate]), (std::vector<int>{6, 7, 8}));
  EXPECT_EQ(CurrentScreenRig::Shown(PlanOf(astKaleon, asmMixer, aoMain, aofHDTV_1080p).Offered[olRate]), CurrentScreenRig::Range(1, 8));
  EXPECT_EQ(CurrentScreenRig::Shown(PlanOf(astKaleon, asmMixer, aoMain, aofComputer_XGA).Offered[olRate]),
            (std::vector<int>{6, 8, 9, 10}));
  // A Kaleon recording output is narrower than its main output at the same format: one analog and
  // one digital type, where the main output also offers a second analog type.
  const TOutputConfigPlan recording = PlanOf(astKaleon, asmMixer, aoRecording, aofHDTV_720p);
  EXPECT_EQ(CurrentScreenRig::Shown(recording.Offered[olSigTypeAnalog]), std::vector<int>{aostaYUV});
  EXPECT_EQ(CurrentScreenRig::Shown(recording.Offered[olSigTypeDigital]), std::vector<int>{aostdYUV});
  // The offered patterns need not be contiguous: 7 and 8 are left out and 9 is kept, so a row
  // number must not be taken for a position among the visible rows.
  EXPECT_EQ(CurrentScreenRig::Shown(recording.Offered[olPattern]), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 9})) << "Kaleon covers";
  EXPECT_EQ(CurrentScreenRig::Shown(PlanOf(astKaleon, asmMixer, aoMain, aofHDTV_720p).Offered[olSigTypeAnalog]),
            (std::vector<int>{aostaRGsB, aostaYUV}));
  EXPECT_EQ(CurrentScreenRig::Shown(PlanOf(astRyn2, asmMixer, aoRecording, aofComputer_XGA).Offered[olSigTypeAnalog]),
            (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(CurrentScreenRig::Shown(PlanOf(astRyn2, asmMixer, aoRecording).Offered[olPattern]), CurrentScreenRig::Range(0, 7));
  EXPECT_EQ(CurrentScreenRig::Shown(PlanOf(astRyn2, asmSEB, aoMain).Offered[olPattern]), CurrentScreenRig::Range(0, 9));
  EXPECT_EQ(CurrentScreenRig::Shown(PlanOf(astHolbrant, asmMixer, aoMain).Offered[olPattern]), CurrentScreenRig::Range(0, 8));
}

// Checks which editors can be seen and which can be used, two separate answers in the plan: a
// control may be visible and disabled, as the preview editors are in SEB mode.
TEST(OutputConfigRules, EditorsByFamilyModeAndReference) {
  // In SEB mode the preview follows the main output, so its format, rate and reference cannot be
  // edited on their own, and on Kaleon neither can its background levels.
  const TOutputConfigPlan seb = PlanOf(astKaleon, asmSEB, aoPreview);
  for (TOutputControl c : {ocFormat, ocRate, ocReference, ocReferenceFactor, ocRedLevel, ocGreenLevel, ocBlueLevel})
    EXPECT_FALSE(seb.Enabled[c]) << c;
  EXPECT_TRUE(seb.Visible[ocPattern]);
  const TOutputConfigPlan rynSeb = PlanOf(astRyn2, asmSEB, aoPreview);
  for (TOutputControl c : {ocFormat, ocRate, ocReference})
    EXPECT_FALSE(rynSeb.Enabled[c]) << c;
  EXPECT_FALSE(rynSeb.Visible[ocPattern]);
  EXPECT_TRUE(PlanOf(astKaleon, asmMixer, aoPreview).Enabled[ocFormat]);
  const TOutputConfigPlan internal = PlanOf(astKaleon, asmMixer, aoMain);
  EXPECT_TRUE(internal.Visible[ocRate]);
  EXPECT_FALSE(internal.Visible[ocReferenceFactor]);
  // Choosing an input as reference swaps two editors: the rate is hidden and the reference factor
  // takes over. With the internal reference it is the other way round.
  const TOutputConfigPlan input = PlanOf(astKaleon, asmMixer, aoMain, aofHDTV_1080i, aorInput2DVI);
  EXPECT_FALSE(input.Visible[ocRate]);
  EXPECT_TRUE(input.Visible[ocReferenceFactor]);
  // The two plans differ only in format, so the flicker filter can only depend on 1080i against
  // 1080p.
  const TOutputConfigPlan adjust1080i = PlanOf(astKaleon, asmMixer, aoMain, aofHDTV_1080i, 0, ocmAdjust);
  const TOutputConfigPlan adjust1080p = PlanOf(astKaleon, asmMixer, aoMain, aofHDTV_1080p, 0, ocmAdjust);
  EXPECT_TRUE(adjust1080i.Visible[ocFlickerFilter]);
  EXPECT_FALSE(adjust1080p.Visible[ocFlickerFilter]);
  EXPECT_FALSE(adjust1080i.Visible[ocFormat]) << "another page";
  EXPECT_TRUE(adjust1080i.Pressed[ocBtnAdjust]);
  EXPECT_FALSE(adjust1080i.Pressed[ocBtnFormat]);
  // The lights are derived from both answers together, visible and enabled; on this page only the
  // second and third of the four are lit.
  EXPECT_EQ(TOutputConfigRules::CoderLights(adjust1080i.Visible, adjust1080i.Enabled),
            (std::array<bool, 4>{false, true, true, false}));
  const TOutputConfigPlan colour = PlanOf(astKaleon, asmSEB, aoPreview, aofHDTV_1080i, 0, ocmBGColor);
  EXPECT_EQ(TOutputConfigRules::CoderLights(colour.Visible, colour.Enabled), (std::array<bool, 4>{}))
      << "disabled levels light nothing";
  // The position page belongs to recording, which in turn loses the background colour page; Ryn2
  // does not offer the position page even there.
  const TOutputConfigPlan position = PlanOf(astKaleon, asmMixer, aoRecording, aofHDTV_1080i, 0, ocmPosition);
  EXPECT_TRUE(position.Enabled[ocBtnPosition]);
  EXPECT_FALSE(position.Enabled[ocBtnBGColor]);
  // The comparison binds before the and, so this asks for the sharpness filter hidden and the
  // horizontal position shown.
  EXPECT_TRUE(position.Visible[ocSharpnessFilter] == false && position.Visible[ocHorizontalPosition]);
  EXPECT_FALSE(PlanOf(astRyn2, asmMixer, aoRecording).Enabled[ocBtnPosition]);
}

// Opens a show on a scripted driver and prepares the outputs dialog over it. The fixture owns that
// dialog, while a test that also makes a recording dialog deletes it itself.
struct OutputDialogTest : CurrentScreenRig {
  TOutputSettings *outputs = nullptr;
  void Open(TVEKScreenType Family, TVEKScreenMode Mode = asmMixer) {
    OpenShow(Family, Mode);
    // The scripted answers are in place before the dialog is made: references are accepted by
    // default, and the three status texts become the lines of the dialog's output label.
    Driver()->Script("CheckDevicesReferenceValid", true);
    Driver()->Script("GetDevicesOutputFormatStatus", "1080i");
    Driver()->Script("GetDevicesOutputRateStatus", "60 Hz locked");
    Driver()->Script("GetDevicesOutputHDCPStatus", "HDCP off");
    outputs = Prepare(new TOutputSettings(host.get()));
  }
  void TearDown() override { delete outputs; }
  TobOutput *Out(TVEKOutput O) const { return Screen0()->Outputs()->GetItem(O); }
  TobMsgBox *Box() { return qobject_cast<TobMsgBox *>(host->ActiveForm()); }
  QStringList Sent() const { return screentest::Sent(*Driver()); }
};

// Two kinds of sending are checked: a touch reaches the driver at once with only what it changed,
// and closing with Return sends the settings again in a fixed order.
TEST_F(OutputDialogTest, TouchesSendAtOnceAndClosingAppliesInOrder) {
  Open(astKaleon);
  RunModal(outputs, {[&] {
    EXPECT_EQ(outputs->cbOutputSelect->GetItem(0), "Main");
    EXPECT_EQ(outputs->cbOutputSelect->GetItem(1), "Preview");
    EXPECT_EQ(outputs->LblOutputContent->text(), "1080i\r\n60 Hz locked\r\nHDCP off");
    TOutputConfig *main = outputs->OutputConfig1;
    EXPECT_TRUE(main->isVisible());
    EXPECT_FALSE(outputs->OutputConfig2->isVisible());
    Screenshot("OutputSettings_format");
    // Emptied before a touch, so the log afterwards holds that touch's calls and not those made
    // while opening.
    Driver()->ClearLog();
    Choose(main->cbPattern, aopGrid);
    EXPECT_EQ(Sent(), QStringList{"SetDevicesPatternOnOutput(False, 0, 5)"});
    Driver()->ClearLog();
    Choose(main->cbFormat, aofHDTV_1080i);
    // The arguments after the flag are output 0, format 6 and rate 8, which is 60 Hz; the rate is
    // kept because 1080i offers it.
    EXPECT_EQ(Sent().value(0), "SetDevicesFormatRateOnOutput(False, 0, 6, 8)");
    EXPECT_EQ(Sent().value(1), "SetDevicesSignalTypeOnOutput(False, 0, 1, 0)")
        << "the analog type 1080i refuses is replaced at once by the one shown";
    EXPECT_EQ(Out(aoMain)->format(), aofHDTV_1080i);
    EXPECT_EQ(Out(aoMain)->signalTypeAnalog(), aostaRGsB);
    EXPECT_EQ(Out(aoPreview)->format(), aofComputer_XGA) << "a mixer's preview is its own";
    for (TobButton *page : {main->BtnType, main->BtnAdjust, main->BtnBGColor}) {
      Click(page);
      Screenshot("OutputSettings_" + page->objectName());
    }
    Click(main->BtnAdjust);
    EXPECT_EQ(Hub()->Keyboard()->KeyLight(kkSettingsSet3), (TKeyLight{0x0000, 0xAAAA})) << "1080i: flicker filter";
    // Emptied right before Return, so the stored text is compared with the closing calls alone,
    // line by line and in order.
    Driver()->ClearLog();
    Key(Qt::Key_Return);
  }});
  EXPECT_EQ(Sent().join("\n").toStdString(), screentest::Golden("../dialogs/OutputSettingsApply.txt").join("\n").toStdString());
}

// A stored rate that the new format does not offer must be replaced in the model and on the
// device, not only on screen. From 75 Hz the first offered rate, 50 Hz, is taken.
TEST_F(OutputDialogTest, FormatChangeStoresTheShownRateWhenTheNewFormatRefusesTheOld) {
  // The main output is "1024 x 768 4/3"; "HDTV 1080i" offers 50, 59.94 and 60 Hz.
  struct Case {
    TVEKOutputRate stored;
    TVEKOutputRate shown;
    QStringList rateCalls;
  };
  const Case cases[] = {
      {aor75Hz, aor50Hz,
       {"SetDevicesFormatRateOnOutput(False, 0, 6, 10)", "SetDevicesFormatRateOnOutput(False, 0, 6, 6)"}},
      {aor60Hz, aor60Hz, {"SetDevicesFormatRateOnOutput(False, 0, 6, 8)"}},
  };
  Open(astKaleon);
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "stored rate " << c.stored);
    // Each case leaves the output at 1080i, so format and rate are set afresh before the dialog
    // opens again.
    Out(aoMain)->SetFormat(aofComputer_XGA);
    Out(aoMain)->SetRate(c.stored);
    Tick();
    RunModal(outputs, {[&] {
                         TOutputConfig *main = outputs->OutputConfig1;
                         EXPECT_EQ(main->cbRate->GetItemIndex(), c.stored);
                         Driver()->ClearLog();
                         Choose(main->cbFormat, aofHDTV_1080i);
                         EXPECT_EQ(main->cbRate->GetItemIndex(), c.shown);
                         EXPECT_EQ(Out(aoMain)->rate(), c.shown) << "the model holds the row shown";
                         EXPECT_EQ(Sent().filter("FormatRate"), c.rateCalls) << "the switchers end on it";
                         Key(Qt::Key_Return);
                       }});
    EXPECT_EQ(Out(aoMain)->rate(), c.shown);
  }
}

// Runs the dialog three times: an unchanged Escape, a changed one answered first No and then Yes,
// and a changed one closed with Return. In the message box Escape means No and Return means Yes.
TEST_F(OutputDialogTest, CancelAsksOnlyAfterAChangeAndPutsBackEveryValue) {
  Open(astKaleon);
  // Unchanged: no question.
  EXPECT_EQ(RunModal(outputs, {[&] { Key(Qt::Key_Escape); }}), mrCancel);
  Tick();
  // The calls of the unchanged run are kept as the measure for the cancelled one: putting
  // everything back must end in the same calls.
  const QStringList untouched = Sent();
  Driver()->ClearLog();
  RunModal(outputs, {[&] {
                       Choose(outputs->OutputConfig1->cbPattern, aopGrid);
                       Choose(outputs->OutputConfig1->cbFormat, aofHDTV_1080i);
                       Key(Qt::Key_Escape);
                     },
                     [&] {
                       ASSERT_NE(Box(), nullptr);
                       EXPECT_EQ(Box()->Lbl()->Caption(), "Changes will be canceled.\r\nAre you sure ?");
                       Key(Qt::Key_Escape);
                     },
                     [&] {
                       EXPECT_EQ(host->ActiveForm(), outputs) << "No keeps the dialog open";
                       EXPECT_EQ(Out(aoMain)->format(), aofHDTV_1080i);
                       // Cleared once the dialog is back after No, so the log below holds only
                       // what the confirmed cancel sends.
                       Driver()->ClearLog();
                       Key(Qt::Key_Escape);
                     },
                     [&] {
                       ASSERT_NE(Box(), nullptr);
                       Key(Qt::Key_Return);
                     }});
  EXPECT_EQ(Out(aoMain)->format(), aofComputer_XGA);
  // The user did not touch the analog type; it changed because 1080i refused it. Cancel must
  // therefore restore consequences as well as direct choices.
  EXPECT_EQ(Out(aoMain)->signalTypeAnalog(), aostaRGB_HV);
  const QStringList sent = Sent();
  ASSERT_FALSE(sent.isEmpty());
  EXPECT_EQ(sent.first(), "SetDevicesPatternOnOutput(False, 0, 0)") << "the pattern goes back too";
  // Skips the pattern call, which an unchanged run does not make, and compares the rest.
  EXPECT_EQ(sent.mid(1), untouched) << "then the old values, as an unchanged close sends them";
  Tick();
  Driver()->ClearLog();
  RunModal(outputs, {[&] {
    Choose(outputs->OutputConfig1->cbPattern, aopGrid);
    Key(Qt::Key_Return);
  }});
  EXPECT_EQ(host->ActiveForm() == nullptr || host->ActiveForm() != outputs, true) << "OK never asks";
  // The single call is the touch itself; closing with Return adds neither a repeat nor a return to
  // the old pattern.
  EXPECT_TRUE(Sent().filter("Pattern").size() == 1) << "OK keeps the pattern";
}

// In SEB mode a format chosen on the main output is copied to the preview's model and frame, but
// the driver is not called for output 1.
TEST_F(OutputDialogTest, SebPreviewFollowsTheMainOutput) {
  Open(astKaleon, asmSEB);
  RunModal(outputs, {[&] {
    EXPECT_EQ(outputs->cbOutputSelect->GetItem(0), "Output1");
    EXPECT_EQ(outputs->cbOutputSelect->GetItem(1), "Output2");
    Click(outputs->OutputConfig1->BtnBGColor);
    Driver()->ClearLog();
    Click(outputs->OutputConfig1->BtnFormat);
    Choose(outputs->OutputConfig1->cbFormat, aofHDTV_1080i);
    EXPECT_EQ(Out(aoPreview)->format(), aofHDTV_1080i);
    EXPECT_EQ(outputs->OutputConfig2->cbFormat->GetItemIndex(), aofHDTV_1080i);
    // Matches calls whose output argument is 1, the preview, so any separate call for it would
    // show up in the failure text.
    EXPECT_EQ(Sent().filter(QRegularExpression("OnOutput\\(False, 1")).join("\n").toStdString(), "")
        << "no preview call";
    Click(outputs->OutputConfig1->BtnAdjust);
    Choose(outputs->cbOutputSelect, 1);
    EXPECT_TRUE(outputs->OutputConfig2->isVisible());
    // Both frames share the page, so switching outputs on the adjust page does not throw the user
    // back to the format page.
    EXPECT_EQ(outputs->OutputConfig2->mode(), ocmAdjust) << "the page stays";
    EXPECT_FALSE(outputs->OutputConfig2->cbFormat->isEnabled());
    Click(outputs->OutputConfig2->BtnBGColor);
    EXPECT_FALSE(outputs->OutputConfig2->coderRedLevel->isEnabled());
    EXPECT_FALSE(Hub()->Keyboard()->CheckKeyLightOn(kkSettingsSet2)) << "the shown frame's disabled levels";
    Screenshot("OutputSettings_preview_bgcolor");
    Key(Qt::Key_Return);
  }});
}

// The coder lights belong to the frame on view. The hidden preview frame has its levels disabled,
// and its refresh would switch the lights off if it were allowed to set them.
TEST_F(OutputDialogTest, HiddenFrameLeavesTheCoderLights) {
  Open(astKaleon, asmSEB);
  RunModal(outputs, {[&] {
    Click(outputs->OutputConfig1->BtnBGColor);
    // The preview frame, hidden, refreshes after the main one.
    outputs->OutputConfig2->SetMode(ocmBGColor);
    EXPECT_TRUE(Hub()->Keyboard()->CheckKeyLightOn(kkSettingsSet2));
    EXPECT_TRUE(Hub()->Keyboard()->CheckKeyLightOn(kkSettingsSet4));
    // The swatch follows the coders at once.
    outputs->OutputConfig1->coderGreenLevel->CoderEvent(1);
    EXPECT_EQ(outputs->OutputConfig1->pbColor->Color(), QColor(0, Out(aoMain)->backgroundGreenLevel(), 0));
    EXPECT_GT(Out(aoMain)->backgroundGreenLevel(), 0);
    Key(Qt::Key_Return);
  }});
}

// Covers the display modes a device accepts, a stored mode it refuses, and the two page buttons
// that sit side by side in this dialog.
TEST_F(OutputDialogTest, RecordingDisplayModes) {
  Open(astKaleon, asmMatrix);
  Out(aoRecording)->SetRecordingMode(armCurrentOut2);
  // Queues one answer for each row from 0 to 12: row 1 and rows 8 to 12 are refused, which leaves
  // 0 and 2 to 7 to be shown. Row 1 is the stored mode, so the dialog opens on a refused value.
  for (int i = 0; i < 13; ++i)
    Driver()->ScriptOnce("CheckDevicesRecordingModeValid", i != 1 && i < 8);
  auto *recording = Prepare(new TRecordingSettings(host.get()));
  RunModal(recording, {[&] {
    EXPECT_EQ(recording->cbDisplayMode->GetItem(0), "Main Output1");
    EXPECT_EQ(recording->cbDisplayMode->GetItem(8), "");
    EXPECT_EQ(ShownRows(recording->cbDisplayMode), (std::vector<int>{0, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(recording->cbDisplayMode->GetItemIndex(), 0) << "the refused mode shows the first allowed";
    // Opening the dialog must not alter the show; the replacement on view is only a proposal until
    // something is chosen or confirmed.
    EXPECT_EQ(Out(aoRecording)->recordingMode(), armCurrentOut2) << "and is not stored yet";
    EXPECT_EQ(ShownRows(recording->OutputConfig->cbFormat), Range(0, 8));
    Screenshot("RecordingSettings");
    Driver()->ClearLog();
    // Row 4 goes to the driver as mode 4 at once, and is the mode the model holds after closing.
    Choose(recording->cbDisplayMode, 4);
    EXPECT_EQ(Sent(), QStringList{"SetDevicesRecordingMode(False, 4)"});
    TOutputConfig *frame = recording->OutputConfig;
    const std::pair<TobButton *, QWidget *> pages[] = {{frame->BtnPosition, frame->coderHorizontalPosition},
                                                       {frame->BtnSize, frame->coderHorizontalSize}};
    for (const auto &[page, editor] : pages) {
      Click(page);
      EXPECT_TRUE(editor->isVisible()) << page->objectName().toStdString();
      // Leaves a margin of 4 pixels, so a caption that would be cut off fails here and not only in
      // a screenshot.
      EXPECT_LE(page->fontMetrics().horizontalAdvance(page->Caption()), page->width() - 4)
          << "the caption fits its half-width button";
      Screenshot("RecordingSettings_" + page->objectName());
    }
    Key(Qt::Key_Return);
  }});
  EXPECT_EQ(Out(aoRecording)->recordingMode(), armNextOut1);
  delete recording;
}

// With every mode refused the selection is -1, and that must not reach the driver or overwrite the
// stored mode when Return is pressed.
TEST_F(OutputDialogTest, NoAcceptedDisplayModeSendsNone) {
  Open(astKaleon);
  Driver()->Script("CheckDevicesRecordingModeValid", false);
  auto *recording = Prepare(new TRecordingSettings(host.get()));
  RunModal(recording, {[&] {
    EXPECT_EQ(recording->cbDisplayMode->GetItemIndex(), -1);
    Driver()->ClearLog();
    Key(Qt::Key_Return);
  }});
  EXPECT_TRUE(Sent().filter("RecordingMode").isEmpty());
  EXPECT_EQ(Out(aoRecording)->recordingMode(), armCurrentOut1);
  delete recording;
}

// The same rule for references, with a factor stored beside the reference: an empty selection is
// skipped on closing, while format and rate are still sent and the model keeps both stored values.
TEST_F(OutputDialogTest, NoAcceptedReferenceSendsNone) {
  Open(astKaleon);
  // Changed after Open has already made the dialog, so the offered rows have to be worked out when
  // it is shown and not when it is constructed.
  Driver()->Script("CheckDevicesReferenceValid", false);
  Out(aoMain)->SetReference(aorInput2DVI);
  Out(aoMain)->SetReferenceFactor(aorf2);
  RunModal(outputs, {[&] {
    EXPECT_EQ(outputs->OutputConfig1->cbReference->GetItemIndex(), -1);
    EXPECT_EQ(ShownRows(outputs->OutputConfig1->cbReference), std::vector<int>{});
    EXPECT_EQ(outputs->OutputConfig2->cbReference->GetItemIndex(), -1);
    Driver()->ClearLog();
    Key(Qt::Key_Return);
  }});
  EXPECT_FALSE(Sent().filter("FormatRate").isEmpty()) << "the other settings still go out";
  EXPECT_TRUE(Sent().filter("Reference").isEmpty());
  EXPECT_EQ(Out(aoMain)->reference(), aorInput2DVI);
  EXPECT_EQ(Out(aoMain)->referenceFactor(), aorf2);
  EXPECT_EQ(Out(aoPreview)->reference(), aorInternal);
}

// On Ryn2 a reference chosen for the main output is copied to preview and recording. Cancel must
// also restore the recording output, although this dialog does not edit it.
TEST_F(OutputDialogTest, Ryn2ReferenceCopiedToRecordingGoesBackOnCancel) {
  Open(astRyn2);
  Out(aoMain)->SetReference(aorInput1Analog);
  Out(aoRecording)->SetReference(aorInput2DVI);
  RunModal(outputs, {[&] {
                       Choose(outputs->OutputConfig1->cbReference, aorInput3SDI);
                       EXPECT_EQ(Out(aoRecording)->reference(), aorInput3SDI);
                       EXPECT_EQ(Out(aoPreview)->reference(), aorInput3SDI);
                       Key(Qt::Key_Escape);
                     },
                     [&] { Key(Qt::Key_Return); }});
  EXPECT_EQ(Out(aoMain)->reference(), aorInput1Analog);
  EXPECT_EQ(Out(aoRecording)->reference(), aorInput2DVI);
}

// The copy runs the other way here, from recording to main and preview. The three outputs start
// with three different references, so restoring them all from one saved value would fail.
TEST_F(OutputDialogTest, Ryn2ReferenceCopiedFromRecordingGoesBackOnCancel) {
  Open(astRyn2);
  Out(aoMain)->SetReference(aorInput1Analog);
  Out(aoPreview)->SetReference(aorInput1DVI);
  Out(aoRecording)->SetReference(aorInput2DVI);
  auto *recording = Prepare(new TRecordingSettings(host.get()));
  RunModal(recording, {[&] {
                         Choose(recording->OutputConfig->cbReference, aorInput3SDI);
                         EXPECT_EQ(Out(aoMain)->reference(), aorInput3SDI);
                         EXPECT_EQ(Out(aoPreview)->reference(), aorInput3SDI);
                         Key(Qt::Key_Escape);
                       },
                       [&] {
                         ASSERT_NE(Box(), nullptr);
                         Key(Qt::Key_Return);
                       }});
  EXPECT_EQ(Out(aoRecording)->reference(), aorInput2DVI);
  EXPECT_EQ(Out(aoMain)->reference(), aorInput1Analog);
  EXPECT_EQ(Out(aoPreview)->reference(), aorInput1DVI);
  delete recording;
}


// The pattern on the wire of a real Kaleon switcher: a touch writes it at once, a confirmed Cancel
// writes back the one the switcher showed when the dialog opened.
struct OutputPatternOnTheWire : dialogtest::KaleonWireRig, testing::WithParamInterface<int> {
  TOutputSettings *outputs = nullptr;
  // The dialog is deleted first, while the driver it was opened on is still active; the rig then
  // deactivates the driver and flushes the show's lists.
  void TearDown() override {
    delete outputs;
    KaleonWireRig::TearDown();
  }
  // Finds the variable's number by name, so the test does not depend on its place in the variable
  // table.
  int Pattern() const { return peer.Number("OPATTERN"); }
  QList<QByteArray> PatternWrites() const {
    QList<QByteArray> writes;
    // Keeps writes to the pattern variable only; reads and the other settings that closing sends
    // would otherwise blur the count.
    for (const peers::SwitcherFrame &f : peer.Frames())
      if (f.Write && f.VarNumber == Pattern())
        writes << f.Text;
    return writes;
  }
};

TEST_P(OutputPatternOnTheWire, GridThenCancelYesWritesTheOldPatternBack) {
  const int old = GetParam();
  // Set on the peer before the link opens, so the driver learns the old pattern from the switcher
  // itself during its first full query; the check after opening confirms that it did.
  peer.SetValue(Pattern(), {0}, uint16_t(old));
  OpenOnTheWire();
  ASSERT_EQ(Link().GetVar(Pattern(), {0}), old);
  outputs = Prepare(new TOutputSettings(host.get()));
  RunModal(outputs, {[&] {
                       ASSERT_EQ(outputs->OutputConfig1->cbPattern->GetItemIndex(), old);
                       Choose(outputs->OutputConfig1->cbPattern, aopGrid);
                       // The frame crosses a real socket, so the test waits for it. "0,5OP" writes
                       // value 5, the grid, for output 0.
                       ASSERT_TRUE(peer.WaitForFrames(1));
                       EXPECT_EQ(peer.FrameTexts(), QList<QByteArray>{"0,5OP"}) << "at once, alone";
                       // Cancel is pressed only after the driver has taken in the echo and itself
                       // holds the grid. The value written back must then come from what was
                       // remembered at opening and not from a driver that is still out of date.
                       ASSERT_TRUE(drivertest::ProcessEventsUntil([&] { return Link().GetVar(Pattern(), {0}) == aopGrid; }))
                           << "the switcher's echo";
                       peer.ClearFrames();
                       Key(Qt::Key_Escape);
                     },
                     [&] {
                       ASSERT_NE(qobject_cast<TobMsgBox *>(host->ActiveForm()), nullptr);
                       EXPECT_TRUE(peer.Frames().isEmpty()) << "nothing sent before the answer";
                       Key(Qt::Key_Return);
                     }});
  // Waits for the first write of the pattern; the checks below then ask for exactly one, and for
  // it to be the first frame after the confirmed cancel.
  ASSERT_TRUE(drivertest::ProcessEventsUntil([&] { return !PatternWrites().isEmpty(); }));
  // With an old pattern of 2 this is "0,2OP".
  const QByteArray back = "0," + QByteArray::number(old) + "OP";
  EXPECT_EQ(PatternWrites(), QList<QByteArray>{back});
  EXPECT_EQ(peer.FrameTexts().value(0), back) << "the pattern goes back first";
  EXPECT_EQ(peer.Value(Pattern(), {0}), old);
}

// Runs once with no pattern and once with pattern 2, so that putting back a fixed "none" would
// pass the first run and fail the second.
INSTANTIATE_TEST_SUITE_P(OldPattern, OutputPatternOnTheWire, testing::Values(int(aopNone), 2));

} // namespace
