// The audio dialog of the current screen: the audio outputs, the twelve audio inputs and the auxiliary
// audio input on three tabs. Choosing an audio input also plays it on the switchers' preview audio; the
// preview preset's own audio goes back when the dialog hides.
#pragma once
#include <vector>

#include "dialogs/AudioSettingsTabs.h"
#include "dialogs/ConfigBase.h"

class TobPageControl;

class TAudioSettings : public TobFormConfigFrames {
  Q_OBJECT
public:
  explicit TAudioSettings(TScreenHost *Host = nullptr);

  void InitCtrls();
  void PageControlChange();
  void UpdateDisplay();
  void UpdateCtrls();
  void UpdateCoders();

  TobPageControl *PageControl;
  QWidget *TabAudioOut, *TabAudioIn, *TabAudioAux;
  TAudioSettingsOut *AudioSettingsOut;
  TAudioSettingsIn *AudioSettingsIn;
  TAudioSettingsAux *AudioSettingsAux;

protected:
  // Without a current screen nothing at all happens.
  void FormShow() override;
  void FormHide() override;

private:
  std::vector<TAudioSettingsTab *> fTabs;
};
