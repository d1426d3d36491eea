// The audio page of the preset edition host: which audio input each audio output of the edited preset
// plays, the mutes of their auxiliary inputs, and the audio dialog.
#pragma once
#include "shell/prog/ProgPage.h"

class TProgAudio : public TProgPage {
  Q_OBJECT
public:
  TProgAudio(QWidget *Parent, IProgPageHost &Host);

  void UpdateCtrls() override;
  void UpdateCoders() override;

  void cbAudioSourceItemIndexChange(QObject *Sender);
  void chkMuteAuxClickAddon(QObject *Sender);
  void BtnAudioSettingsClick(QObject *Sender);

  // "None" and the twelve audio inputs.
  static constexpr int kItemCount = 13;

  TGroupBox *gbAudio;
  TobComboBox2 *cbAudioSourceOutput1;
  TobComboBox2 *cbAudioSourceOutput2;
  TobCheckBox *chkMuteAuxOutput1;
  TobCheckBox *chkMuteAuxOutput2;
  TobButton *BtnAudioSettings;
};
