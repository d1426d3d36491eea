// The audio dialog on a show's current screen: ranges, mode rows and lights by family, the outputs'
// shared mode, clamped volumes, the SDI channel pair, the aux mutes of the switchers' presets, the
// preview audio of the input selector and what goes back when the dialog hides.
#include <gtest/gtest.h>

#include "controls/LoggedControls.h"
#include "controls/TunerCoder.h"
#include "dialogs/AudioSettings.h"
#include "links/KeyboardDriver.h"
#include "shell/MsgBox.h"
#include "tests/dialogs/CurrentScreenRig.h"
#include "tests/support/QtPrinters.h"

namespace {

using dialogtest::CurrentScreenRig;

// The rules are asked directly, with no show, driver or dialog, so this is a plain TEST and not
// one on the fixture below. astRyn2 stands apart from the seven families of the loop in volume
// range, level range and modes, and both sides are pinned so that a change for one cannot move the
// other.
TEST(AudioConfigRules, RangesModesChannelsAndLights) {
  EXPECT_EQ(TAudioConfigRules::VolumeRange(astRyn2), (TCoderRange{-57, 6}));
  EXPECT_EQ(TAudioConfigRules::LevelRange(astRyn2), (TCoderRange{-63, 0}));
  for (TVEKScreenType f : {astLirat, astDorvik, astFennik, astTavrin, astHolbrant, astWendrel, astKaleon}) {
    EXPECT_EQ(TAudioConfigRules::VolumeRange(f), (TCoderRange{-48, 0})) << f;
    EXPECT_EQ(TAudioConfigRules::LevelRange(f), (TCoderRange{-39, 18})) << f;
    // The position in the vector is the number of the mode, so {true, false, true} offers rows 0
    // and 2. The two out page tests see the same vectors as the visible rows of cbModeSelect.
    EXPECT_EQ(TAudioConfigRules::ModesOffered(f), (std::vector<bool>{true, false, true})) << f;
  }
  EXPECT_EQ(TAudioConfigRules::ModesOffered(astRyn2), (std::vector<bool>{true, true, false}));
  EXPECT_EQ(TAudioConfigRules::DelayRange, (TCoderRange{0, 80}));
  EXPECT_EQ(TAudioConfigRules::BalanceRange, (TCoderRange{0, 100}));
  // The second argument is the state of the auto delay: on astKaleon the manual delay shows while
  // it is off and goes away while it is on. astRyn2 has neither control.
  EXPECT_FALSE(TAudioConfigRules::DelayShown(astRyn2, false));
  EXPECT_TRUE(TAudioConfigRules::DelayShown(astKaleon, false));
  EXPECT_FALSE(TAudioConfigRules::DelayShown(astKaleon, true));
  EXPECT_FALSE(TAudioConfigRules::AutoDelayShown(astRyn2));
  // The sixteen channels fall into groups of four, and the right channel must come from the left
  // one's group. Left channel 9 is in group 9 / 4 = 2, which offers rows 8 to 11. No left channel
  // (-1) has to offer nothing, where a bare integer division would land in group 0 and offer rows
  // 0 to 3.
  std::vector<bool> groupC(16, false);
  for (int r = 8; r < 12; ++r)
    groupC[size_t(r)] = true;
  EXPECT_EQ(TAudioConfigRules::RightChannelsOffered(9), groupC);
  EXPECT_EQ(TAudioConfigRules::RightChannelsOffered(-1), std::vector<bool>(16, false));
  // The two matrix modes carry preset audio on outputs 0 and 1, the other three on output 0 alone.
  // The preview test further down rests on this when it expects two sends in asmMatrix and one in
  // asmSEB.
  const std::pair<TVEKScreenMode, std::vector<int>> outputs[] = {
      {asmMixer, {0}}, {asmSEB, {0}}, {asmMatrix, {0, 1}}, {asmSyncMatrix, {0, 1}}, {asmTessarine, {0}}};
  for (const auto &[mode, expected] : outputs)
    EXPECT_EQ(TAudioConfigRules::PresetAudioOutputs(mode), expected) << mode;
  // The four flags follow the keys kkSettingsSet1 to kkSettingsSet4, the order in which Lights()
  // reads them. The second argument says whether the delay shows; it lights the fourth key on the
  // out tab and leaves that key dark on the in tab.
  EXPECT_EQ(TAudioConfigRules::CoderLights(atOut, true), (std::array<bool, 4>{false, false, true, true}));
  EXPECT_EQ(TAudioConfigRules::CoderLights(atOut, false), (std::array<bool, 4>{false, false, true, false}));
  EXPECT_EQ(TAudioConfigRules::CoderLights(atIn, true), (std::array<bool, 4>{false, true, true, false}));
  EXPECT_EQ(TAudioConfigRules::CoderLights(atAux, false), (std::array<bool, 4>{false, true, true, false}));
}

// Open() builds the dialog on a freshly opened show, the test then adjusts model or driver, and
// RunModal shows the dialog and runs the steps against it. The fixture owns the form through a raw
// pointer; TearDown deletes it while the host and the driver, members of the base, still exist.
struct AudioTest : CurrentScreenRig {
  TAudioSettings *form = nullptr;
  void Open(TVEKScreenType Family, TVEKScreenMode Mode = asmMixer) {
    OpenShow(Family, Mode);
    // Script() gives a standing answer, so these hold for whatever index the dialog asks about,
    // until a test scripts the same call again.
    Driver()->Script("CheckDevicesAudioOutputValid", true);
    Driver()->Script("CheckDevicesAudioInputValid", true);
    Driver()->Script("CheckDevicesAudioAuxInputValid", true);
    form = Prepare(new TAudioSettings(host.get()));
  }
  void TearDown() override { delete form; }
  QStringList Sent() const { return screentest::Sent(*Driver()); }
  // The cast gives null when the active form is of another type, so this also tells whether a
  // message box is up.
  TobMsgBox *Box() { return qobject_cast<TobMsgBox *>(host->ActiveForm()); }
  TobOutput *Out(int I) const { return Screen0()->Outputs()->GetItem(I); }
  TAudioOutConfig *OutFrame(int I) const { return form->AudioSettingsOut->frames[size_t(I)]; }
  TAudioInConfig *InFrame(int I) const { return form->AudioSettingsIn->frames[size_t(I)]; }
  bool Lit(int Key) const { return hub->Keyboard()->CheckKeyLightOn(Key); }
  std::array<bool, 4> Lights() const { return {Lit(kkSettingsSet1), Lit(kkSettingsSet2), Lit(kkSettingsSet3), Lit(kkSettingsSet4)}; }
  // The event goes to the dialog and not to a control, so a test also covers how the dialog picks
  // the control from the tab and the visible frame. Coders count from 0: coder 2 belongs to the
  // third settings key, coder 3 to the fourth.
  void Turn(int Coder, int Delta) {
    const TKeyboardEventCoder event(Coder, Delta);
    form->OnKeyboardEvent(nullptr, event);
  }
};

TEST_F(AudioTest, OutPageOfRyn2) {
  Open(astRyn2);
  RunModal(form, {[&] {
    TAudioOutConfig *main = OutFrame(0);
    EXPECT_EQ(form->AudioSettingsOut->cbAudioOutSelect()->GetItem(1), "Prelist");
    EXPECT_EQ(ShownRows(main->cbModeSelect), (std::vector<int>{aamBreakAway, aamFollowLast}));
    EXPECT_FALSE(main->chkAutoDelay->isVisible());
    EXPECT_FALSE(main->coderDelay->isVisible());
    EXPECT_EQ(main->coderVolume->Mini(), -57);
    EXPECT_EQ(main->coderVolume->Maxi(), 6);
    EXPECT_EQ(Lights(), (std::array<bool, 4>{false, false, true, false}));
    Screenshot("AudioSettings_out_Ryn2");
    Key(Qt::Key_Return);
  }});
}

TEST_F(AudioTest, OutPageOfKaleonSharesTheModeAndShowsTheDelayWithoutAutoDelay) {
  Open(astKaleon, asmMatrix);
  // Set after Open() has built the dialog and before RunModal shows it, so the dialog must read
  // the model at showing and not in its constructor.
  Out(0)->SetAudioAutoDelay(true);
  RunModal(form, {[&] {
    TAudioOutConfig *main = OutFrame(0);
    EXPECT_EQ(form->AudioSettingsOut->cbAudioOutSelect()->GetItem(0), "Output1");
    EXPECT_EQ(ShownRows(main->cbModeSelect), (std::vector<int>{aamBreakAway, aamFollowTop}));
    EXPECT_EQ(main->coderVolume->Mini(), -48);
    EXPECT_EQ(main->coderVolume->Maxi(), 0);
    EXPECT_TRUE(main->chkAutoDelay->isVisible());
    EXPECT_FALSE(main->coderDelay->isVisible());
    Click(main->chkAutoDelay);
    EXPECT_EQ(Sent(), QStringList{"SetDevicesAudioOutputAutoDelay(False, 0, False)"});
    EXPECT_TRUE(main->coderDelay->isVisible());
    EXPECT_EQ(Lights(), (std::array<bool, 4>{false, false, true, true})) << "the delay's key lights";
    Screenshot("AudioSettings_out_Kaleon");
    Driver()->ClearLog();
    // The mode is sent once, for output 0, while the model of output 1 takes it as well. Sending
    // it per output would break the exact list below.
    Choose(main->cbModeSelect, aamFollowTop);
    EXPECT_EQ(Sent(), QStringList{"SetDevicesAudioOutputMode(False, 0, 2)"});
    EXPECT_EQ(Out(1)->audioMode(), aamFollowTop) << "one setting of all outputs";
    EXPECT_FALSE(Out(1)->audioAutoDelay());
    Driver()->ClearLog();
    // Showing another output fills its frame from the model. That filling must not count as an
    // operator's change, or it would send the mode again.
    Choose(form->AudioSettingsOut->cbAudioOutSelect(), 1);
    EXPECT_EQ(OutFrame(1)->cbModeSelect->GetItemIndex(), aamFollowTop);
    EXPECT_TRUE(OutFrame(1)->isVisible());
    EXPECT_FALSE(main->isVisible());
    EXPECT_TRUE(Sent().isEmpty()) << "no second send";
    Driver()->ClearLog();
    // The turn has to reach the frame now visible, output 1, whose volume goes from 0 to -3,
    // inside the range of -48 to 0.
    Turn(2, -3);
    EXPECT_EQ(Sent(), QStringList{"SetDevicesAudioOutputVolume(False, 1, -3)"}) << "coder 2 is the volume";
    Key(Qt::Key_Return);
  }});
}

TEST_F(AudioTest, AStoredVolumeOutsideTheRangeIsClampedAndSentSo) {
  Open(astKaleon);
  // 5 lies above the top of the range, 0, and becomes 0; -30 lies inside -48 to 0 and has to
  // survive, which catches a frame that resets its coder while the range is set.
  Out(0)->SetAudioVolume(5);
  Out(2)->SetAudioVolume(-30);
  EXPECT_EQ(RunModal(form, {[&] {
                                EXPECT_EQ(OutFrame(0)->coderVolume->Value(), 0);
                                EXPECT_EQ(OutFrame(2)->coderVolume->Value(), -30);
                                // Cleared once the dialog is open, so the volumes checked after
                                // RunModal are those sent while it closes on Escape.
                                Driver()->ClearLog();
                                Key(Qt::Key_Escape);
                              }}),
            mrCancel)
      << "nothing changed: no question";
  EXPECT_TRUE(Sent().contains("SetDevicesAudioOutputVolume(False, 0, 0)")) << Sent().join("\n").toStdString();
  EXPECT_TRUE(Sent().contains("SetDevicesAudioOutputVolume(False, 2, -30)")) << "the kept value, not a clamp to 0";
  // The clamped value stays in the model after a cancel; the stored 5 does not come back.
  EXPECT_EQ(Out(0)->audioVolume(), 0);
}

TEST_F(AudioTest, SDIChannelsStayInOneGroup) {
  Open(astKaleon);
  Driver()->Script("CheckDevicesAudioInputSDIEmbedded", true);
  TobAudioInput *in = Screen0()->AudioInputs()->GetItem(8);
  in->SetChannelSDILeft(0);
  in->SetChannelSDIRight(1);
  RunModal(form, {[&] { form->PageControl->setCurrentIndex(1); },
                  [&] {
                    Choose(form->AudioSettingsIn->cbAudioInSelect(), 8);
                    TAudioInConfig *f = InFrame(8);
                    ASSERT_TRUE(f->isVisible());
                    EXPECT_EQ(f->coderLevel->Mini(), -39);
                    EXPECT_EQ(f->coderLevel->Maxi(), 18);
                    EXPECT_EQ(Lights(), (std::array<bool, 4>{false, true, true, false}));
                    // Left channel 0 is in the first group, so the right list is limited to rows 0
                    // to 3.
                    EXPECT_EQ(ShownRows(f->cbChannelSDIRight), (std::vector<int>{0, 1, 2, 3}));
                    Driver()->ClearLog();
                    Choose(f->cbChannelSDILeft, 9);
                    EXPECT_EQ(f->cbChannelSDILeft->GetItem(9), "GrpC Channel2");
                    // The new left channel goes out first with the old right one, 1. As 1 is
                    // outside rows 8 to 11, the right channel then moves to the first row of the
                    // group, 8, and the pair is sent again.
                    EXPECT_EQ(Sent(), (QStringList{"SetDevicesAudioInputChannelSDI(False, 8, 9, 1)",
                                                   "SetDevicesAudioInputChannelSDI(False, 8, 9, 8)"}));
                    EXPECT_EQ(f->cbChannelSDIRight->GetItem(8), "GrpC Channel1");
                    EXPECT_EQ(in->channelSDIRight(), 8);
                    Screenshot("AudioSettings_in");
                    Driver()->Script("CheckDevicesAudioInputSDIEmbedded", false);
                    // The driver's new answer takes effect when the frame is read again, so the
                    // test asks for that itself.
                    f->Retrieve();
                    EXPECT_FALSE(f->cbChannelSDILeft->isVisible());
                    EXPECT_FALSE(f->cbChannelSDIRight->isVisible());
                    Key(Qt::Key_Return);
                  }});
}

// The sends expected, in order, when row 2 of the input selector is chosen in this screen mode.
// The last argument is 3 because the source number is the row plus one.
struct PreviewCase {
  TVEKScreenMode mode;
  QStringList sent;
};

TEST_F(AudioTest, TheInSelectorPlaysOnThePreviewAndTheModelGoesBackOnHide) {
  const PreviewCase cases[] = {
      {asmSEB, {"SetDevicesPresetOutputAudioSource(False, 2, 0, 3)"}},
      {asmMatrix,
       {"SetDevicesPresetOutputAudioSource(False, 2, 0, 3)", "SetDevicesPresetOutputAudioSource(False, 2, 1, 3)"}},
  };
  for (const PreviewCase &c : cases) {
    SCOPED_TRACE(c.mode);
    // The second round needs a new dialog on the same show. The pointer is cleared along with the
    // delete so that TearDown cannot delete the form twice if the round stops before a new one is
    // made.
    if (form) {
      delete form;
      form = nullptr;
    }
    if (!show)
      Open(astKaleon, c.mode);
    else {
      Screen0()->SetScreenMode(c.mode);
      form = Prepare(new TAudioSettings(host.get()));
    }
    // Differs from the previewed source 3, so the send that puts the model's source back can be
    // told from the preview.
    Screen0()->GetNextPreset()->SetAudioOut1Source(5);
    RunModal(form, {[&] { form->PageControl->setCurrentIndex(1); },
                    [&] {
                      Driver()->ClearLog();
                      Choose(form->AudioSettingsIn->cbAudioInSelect(), 2);
                      EXPECT_EQ(Sent(), c.sent);
                      EXPECT_EQ(Screen0()->GetNextPreset()->AudioOut1Source(), 5) << "the model is not changed";
                      Driver()->ClearLog();
                      Key(Qt::Key_Return);
                    }});
    EXPECT_TRUE(Sent().contains("SetDevicesPresetOutputAudioSource(True, 2, 0, 5)"))
        << Sent().join("\n").toStdString();
  }
  Driver()->ClearLog();
  Tick();
  // This showing never touches the input selector, so closing must not send a preset source, not
  // even the unchanged one.
  RunModal(form, {[&] { Key(Qt::Key_Return); }});
  EXPECT_FALSE(Sent().join("\n").contains("PresetOutputAudioSource")) << "nothing to put back";
}

TEST_F(AudioTest, AuxMutesLiveOnTheSwitchersPresets) {
  Open(astKaleon, asmMatrix);
  Driver()->Script("CheckDevicesPresetOutputAudioAuxMute", false);
  RunModal(form, {[&] { form->PageControl->setCurrentIndex(2); },
                  [&] {
                    TAudioAuxConfig *aux = form->AudioSettingsAux->frames[0];
                    ASSERT_TRUE(aux->isVisible());
                    EXPECT_FALSE(aux->chkMuteOnMain->isEnabled()) << "Ryn2 only";
                    EXPECT_FALSE(aux->chkMuteOnPrelist->isChecked());
                    Driver()->ClearLog();
                    // Output 0 answers false once and the standing true is left for output 1. The
                    // box must therefore combine both outputs; reading the first alone would leave
                    // it unchecked.
                    Driver()->ScriptOnce("CheckDevicesPresetOutputAudioAuxMute", false);
                    Driver()->Script("CheckDevicesPresetOutputAudioAuxMute", true);
                    aux->RetrieveMuteOnPrelist();
                    EXPECT_TRUE(aux->chkMuteOnPrelist->isChecked()) << "output 1 muted is enough";
                    EXPECT_EQ(Driver()->Log("CheckDevicesPresetOutputAudioAuxMute"),
                              (QStringList{"CheckDevicesPresetOutputAudioAuxMute(False, 2, 0)",
                                           "CheckDevicesPresetOutputAudioAuxMute(False, 2, 1)"}));
                    // Unchecked first, so that the click turns the mute on; the log is cleared
                    // afterwards to keep this reset out of the sends compared.
                    aux->chkMuteOnPrelist->setChecked(false);
                    Driver()->ClearLog();
                    Click(aux->chkMuteOnPrelist);
                    EXPECT_EQ(Sent(), (QStringList{"SetDevicesPresetOutputAudioAuxMute(False, 2, 0, True)",
                                                   "SetDevicesPresetOutputAudioAuxMute(False, 2, 1, True)"}));
                    Screenshot("AudioSettings_aux");
                    Key(Qt::Key_Return);
                  }});
}

TEST_F(AudioTest, CancelPutsEveryTabBackAndOKIsWhatTheFilesGiveBack) {
  Open(astKaleon);
  Screen0()->AudioInputs()->GetItem(0)->SetBalance(40);
  EXPECT_EQ(RunModal(form, {[&] { form->PageControl->setCurrentIndex(1); },
                            [&] {
                              // Coder 2 is the balance on this tab, 40 + 5 = 45. The change
                              // reaches the model at once, so cancelling has to restore it, and
                              // Escape brings up a question first.
                              Turn(2, 5);
                              EXPECT_EQ(Screen0()->AudioInputs()->GetItem(0)->balance(), 45);
                              Key(Qt::Key_Escape);
                            },
                            [&] {
                              ASSERT_NE(Box(), nullptr);
                              // Cleared before the question is answered, so the balance of 40
                              // found below was sent by the restoring.
                              Driver()->ClearLog();
                              Key(Qt::Key_Return);
                            }}),
            mrCancel);
  EXPECT_EQ(Screen0()->AudioInputs()->GetItem(0)->balance(), 40);
  EXPECT_TRUE(Sent().contains("SetDevicesAudioInputBalance(False, 0, 40)"));
  Tick();
  RunModal(form, {[&] {
    EXPECT_EQ(form->PageControl->currentIndex(), 0) << "every showing starts on Audio Out";
    Click(OutFrame(0)->chkMute);
    Turn(3, 20);
    Key(Qt::Key_Return);
  }});
  const std::unique_ptr<TobScreenList> copy = ReadBack();
  // Objects reached through the copy belong to it, so it must outlive the pointer taken from it
  // next.
  ASSERT_NE(copy->GetItem(0), nullptr);
  const TobOutput *read = copy->GetItem(0)->Outputs()->GetItem(0);
  EXPECT_TRUE(read->audioMute());
  EXPECT_EQ(read->audioDelay(), Out(0)->audioDelay());
  EXPECT_EQ(copy->GetItem(0)->AudioInputs()->GetItem(0)->balance(), 40);
}

TEST_F(AudioTest, WithoutACurrentScreenShowingDoesNothing) {
  Open(astKaleon);
  // Done after Open(), so the dialog exists but finds no current screen when it shows; it must
  // then not even ask the driver which outputs are valid.
  show->Screens()->SetItemIndex(-1);
  RunModal(form, {[&] {
    EXPECT_TRUE(Sent().isEmpty());
    EXPECT_EQ(Driver()->CallCount("CheckDevicesAudioOutputValid"), 0);
    Key(Qt::Key_Return);
  }});
  EXPECT_TRUE(Sent().isEmpty()) << "nothing to apply without a screen";
}

} // namespace
