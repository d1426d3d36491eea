/*
 * Edits the audio routing of the selected preset: UpdateCtrls copies sources and mutes from the
 * preset into the controls, and the two change handlers write them back through the screen for the
 * selected preset type. Each handler reads the controls of both outputs, so one change sends the
 * pair. The settings button runs a separate dialog, after which the audio is applied to the
 * devices and saved.
 */
#include "shell/prog/ProgAudio.h"

#include "controls/ComboBox.h"
#include "links/MultiDriver.h"
#include "model/Screen.h"
#include "model/VEKTables.h"
#include "shell/Form.h"

TProgAudio::TProgAudio(QWidget *Parent, IProgPageHost &Host) : TProgPage(QStringLiteral("ProgAudio"), Parent, Host) {
  resize(800, 360);
  const auto sourceChange = [this](QObject *s) { cbAudioSourceItemIndexChange(s); };
  const auto muteClick = [this](QObject *s) { chkMuteAuxClickAddon(s); };
  gbAudio = progpage::GroupBox(this, QStringLiteral("gbAudio"), QStringLiteral("Audio"), QRect(0, 0, 800, 360));
  cbAudioSourceOutput1 = progpage::ComboBox(gbAudio, QStringLiteral("cbAudioSourceOutput1"),
                                            QStringLiteral("Audio Output1"), QRect(30, 40, 330, 66), sourceChange);
  cbAudioSourceOutput2 = progpage::ComboBox(gbAudio, QStringLiteral("cbAudioSourceOutput2"),
                                            QStringLiteral("Audio Output2"), QRect(30, 130, 330, 66), sourceChange);
  chkMuteAuxOutput1 = progpage::CheckBox(gbAudio, QStringLiteral("chkMuteAuxOutput1"), QStringLiteral("Aux Mute"),
                                         QRect(390, 53, 200, 40), muteClick);
  chkMuteAuxOutput2 = progpage::CheckBox(gbAudio, QStringLiteral("chkMuteAuxOutput2"), QStringLiteral("Aux Mute"),
                                         QRect(390, 143, 200, 40), muteClick);
  BtnAudioSettings = progpage::Button(gbAudio, QStringLiteral("BtnAudioSettings"), QStringLiteral("Audio Settings"),
                                      QRect(30, 250, 180, 60), [this](QObject *s) { BtnAudioSettingsClick(s); });

  SetTitle(QStringLiteral("Audio"));
  for (TobComboBox2 *box : {cbAudioSourceOutput1, cbAudioSourceOutput2}) {
    box->Clear();
    box->Add(QStringLiteral("None"));
    // Adds Input 1 to Input 12 as first names. UpdateCtrls renames and hides these items by index,
    // so their number and order must match its loop.
    for (int input = 1; input < kItemCount; ++input)
      box->Add(QStringLiteral("%1 %2").arg(QStringLiteral("Input")).arg(input));
    box->SetItemIndex(0);
  }
}

void TProgAudio::UpdateCtrls() {
  TobScreen *screen = Screen();
  TobPreset *preset = screen ? screen->GetSelectedPreset() : nullptr;
  if (!preset)
    return;
  cbAudioSourceOutput1->SetDropped(false);
  cbAudioSourceOutput2->SetDropped(false);
  IMultiDriver *devices = screen->GetIMultiDriver();
  BtnAudioSettings->setEnabled(devices && devices->CheckDevicesAudioOption(false));
  for (int item = 1; item < kItemCount; ++item) {
    // Item numbers run one above input indexes, as None takes item 0: item 1 shows input 0 and
    // item 12 shows input 11. Without devices these twelve are all hidden, while None is left
    // alone because the loop starts at 1.
    const TobAudioInput *input = screen->AudioInputs()->GetItem(item - 1);
    const bool valid = devices && devices->CheckDevicesAudioInputValid(false, item - 1);
    for (TobComboBox2 *box : {cbAudioSourceOutput1, cbAudioSourceOutput2}) {
      if (input)
        box->SetItem(item, input->Name());
      if (TobListBox *list = box->List())
        list->SetVisibleItem(item, valid);
    }
  }
  const TVEKScreenMode mode = screen->ScreenMode();
  const TVEKPresetType stage = screen->SelectedPresetType();
  if (stage == aptCurrent || stage == aptNext) {
    // The matrix modes show a row for each output. In other modes the second row is hidden and the
    // first is relabelled, so with the preview selected it carries the name of output index 1.
    const bool twoOutputs = mode == asmMatrix || mode == asmSyncMatrix;
    const auto label = [mode](int Output) {
      return QStringLiteral("%1 %2").arg(QStringLiteral("Audio"), VEKAudioOutputName(Output, mode));
    };
    // One output: the main stage plays the first, the preview the second.
    cbAudioSourceOutput1->SetLabelCaption(label(twoOutputs || stage == aptCurrent ? 0 : 1));
    cbAudioSourceOutput2->SetLabelCaption(label(1));
    cbAudioSourceOutput2->setVisible(twoOutputs);
    chkMuteAuxOutput2->setVisible(twoOutputs);
    // The preview can be edited on every family, the main stage on astRyn2 alone.
    const bool enabled = stage == aptNext || screen->sType() == astRyn2;
    cbAudioSourceOutput1->SetEnabled(enabled);
    cbAudioSourceOutput2->SetEnabled(enabled);
    chkMuteAuxOutput1->setEnabled(enabled);
    chkMuteAuxOutput2->setEnabled(enabled);
  }
  // The preset's source numbers serve directly as item indexes, 0 being None.
  cbAudioSourceOutput1->SetItemIndex(preset->AudioOut1Source());
  cbAudioSourceOutput2->SetItemIndex(preset->AudioOut2Source());
  chkMuteAuxOutput1->setChecked(preset->AudioOut1AuxMute());
  chkMuteAuxOutput2->setChecked(preset->AudioOut2AuxMute());
}

void TProgAudio::UpdateCoders() {
  if (Screen())
    SetCoderLights({false, false, false, false});
}

void TProgAudio::cbAudioSourceItemIndexChange(QObject *) {
  TobScreen *screen = Screen();
  // The second box is sent even while hidden, so UpdateCtrls has to load it in every mode;
  // otherwise a change of the first output would overwrite the second with a stale source.
  if (screen && screen->GetSelectedPreset())
    screen->SetPresetAudioSource(screen->SelectedPresetType(), cbAudioSourceOutput1->GetItemIndex(),
                                 cbAudioSourceOutput2->GetItemIndex());
}

void TProgAudio::chkMuteAuxClickAddon(QObject *) {
  TobScreen *screen = Screen();
  if (screen && screen->GetSelectedPreset())
    screen->SetPresetAudioAuxMute(screen->SelectedPresetType(), chkMuteAuxOutput1->isChecked(),
                                  chkMuteAuxOutput2->isChecked());
}

void TProgAudio::BtnAudioSettingsClick(QObject *) {
  TobScreen *screen = Screen();
  IMultiDriver *devices = screen ? screen->GetIMultiDriver() : nullptr;
  TobForm *dialog = ProgramDialog(QStringLiteral("AudioSettings"));
  // The audio option is checked again at the click, since the button's enabled state dates from
  // the last UpdateCtrls.
  if (!screen || !screen->GetSelectedPreset() || !devices || !devices->CheckDevicesAudioOption(false) || !dialog)
    return;
  // Declared outside the block so that the result outlives the busy guard, whose scope ends before
  // the display is refreshed and the result reported.
  bool saved = false;
  {
    TBusyGuard busy(PageHost().BusyForm());
    dialog->ShowModal();
    // Runs however the dialog was closed, and applies the aptNext audio even when the main stage
    // is selected.
    screen->UpdateAudioOnDevices(aptNext);
    saved = screen->SaveAudio();
  }
  PageHost().UpdateDisplay();
  ReportSave(saved, QStringLiteral("SAVE FAILED"));
}
