// The frames that edit one audio output, one audio input and the auxiliary audio input of the current
// screen. Every operator change goes into the screen's model and to its switchers at once; the aux
// mutes live in the switchers' presets only.
#pragma once
#include <functional>

#include "dialogs/ConfigBase.h"
#include "dialogs/AudioConfigRules.h"

class IMultiDriver;
class TobAudioInput;
class TobCheckBox;
class TobComboBox2;
class TobOutput;
class TobRadioGroup;
class TobTunerCoder2;

class TAudioOutConfig : public TobFrameConfig {
  Q_OBJECT
public:
  TAudioOutConfig(const QString &Name, QWidget *Parent);

  // After the operator changed the audio mode or the auto delay.
  std::function<void(QObject *Sender)> OnConfigChange;
  int audioOutIndex = 0;

  bool CheckSettingsChange() override;
  void Apply() override;
  void Retrieve() override;
  void SaveOldSettings() override;
  void RestoreOldSettings() override;
  void UpdateCtrls();
  // The coder ranges of the family.
  void SetFamily(TVEKScreenType Family);

  void ApplyType();
  void ApplyMode();
  void ApplyMute();
  void ApplyVolume();
  void ApplyAutoDelay();
  void ApplyDelay();

  TobRadioGroup *RdoType;
  TobComboBox2 *cbModeSelect;
  TobCheckBox *chkMute;
  TobTunerCoder2 *coderVolume;
  TobCheckBox *chkAutoDelay;
  TobTunerCoder2 *coderDelay;

private:
  TobOutput *Output() const;
  void ConfigChanged();
  int32_t fOldType = 0, fOldMode = 0, fOldMute = 0, fOldVolume = 0, fOldAutoDelay = 0, fOldDelay = 0;
};

class TAudioInConfig : public TobFrameConfig {
  Q_OBJECT
public:
  TAudioInConfig(const QString &Name, QWidget *Parent);

  int audioInIndex = 0;

  bool CheckSettingsChange() override;
  void Apply() override;
  void Retrieve() override;
  void SaveOldSettings() override;
  void RestoreOldSettings() override;
  // The right channels of the left one's group; a right channel left outside it moves, stored and sent.
  void UpdateCtrls();
  void SetFamily(TVEKScreenType Family);

  void ApplyLevel();
  void ApplyBalance();
  void ApplyChannelSDILeft();
  void ApplyChannelSDIRight();

  TobTunerCoder2 *coderLevel;
  TobTunerCoder2 *coderBalance;
  TobComboBox2 *cbChannelSDILeft;
  TobComboBox2 *cbChannelSDIRight;

private:
  TobAudioInput *AudioInput() const;
  void SendChannels();
  int32_t fOldLevel = 0, fOldBalance = 0, fOldChannelSDILeft = 0, fOldChannelSDIRight = 0;
};

class TAudioAuxConfig : public TobFrameConfig {
  Q_OBJECT
public:
  TAudioAuxConfig(const QString &Name, QWidget *Parent);

  int audioAuxIndex = 0;

  bool CheckSettingsChange() override;
  void Apply() override;
  void Retrieve() override;
  void SaveOldSettings() override;
  void RestoreOldSettings() override;
  void UpdateCtrls();
  void SetFamily(TVEKScreenType Family);

  void ApplyMuteOnMain();
  void ApplyMuteOnPrelist();
  void ApplyLevel();
  void ApplyBalance();
  void RetrieveMuteOnMain();
  void RetrieveMuteOnPrelist();
  void RetrieveLevel();
  void RetrieveBalance();

  TobCheckBox *chkMuteOnMain;
  TobCheckBox *chkMuteOnPrelist;
  TobTunerCoder2 *coderLevel;
  TobTunerCoder2 *coderBalance;

private:
  TobAudioInput *AuxInput() const;
  // Preset 1 is the switchers' main preset, 2 their preview preset.
  void ApplyMute(int Preset, bool Mute);
  bool RetrieveMute(int Preset);
  int32_t fOldMuteOnMain = 0, fOldMuteOnPrelist = 0, fOldLevel = 0, fOldBalance = 0;
};
