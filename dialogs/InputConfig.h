// The frame that edits one video input of the current screen over four pages: connector and signal,
// EDID, the audio input that follows it and the router output that feeds it. Every operator change goes
// into the screen's input and, but the router link, to its switchers at once.
#pragma once
#include "dialogs/ConfigBase.h"
#include "dialogs/InputConfigRules.h"

class IMultiDriver;
class TobButton;
class TobCheckBox;
class TobComboBox2;
class TobInput;
class TobRadioGroup;

class TInputConfig : public TobFrameConfig {
  Q_OBJECT
public:
  TInputConfig(const QString &Name, QWidget *Parent);

  TInputConfigMode mode() const { return fMode; }
  void SetMode(TInputConfigMode Mode);
  // Set by the dialog right after construction: 0 to 11.
  int inputIndex = 0;

  bool CheckSettingsChange() override;
  void Apply() override;
  void Retrieve() override;
  void SaveOldSettings() override;
  void RestoreOldSettings() override;

  void UpdateCtrls();
  // Format, rate and HDCP state as the switchers report them, one a line; empty without a screen.
  void RetrieveInputContent(QString &Text);

  void ApplyPlug();
  void ApplySignalType();
  void ApplySignalStandard();
  void ApplySyncGroup();
  void ApplyHSyncLoad();
  void ApplyDetectHDCP();
  void ApplyEDIDFormat();
  void ApplyEDIDRate();
  void ApplyAudioValue();
  void ApplyMatrixSelect();
  void ApplyMatrixOutput();

  void RetrievePlug();
  void RetrieveSignalType();
  void RetrieveSignalStandard();
  void RetrieveSyncGroup();
  void RetrieveHSyncLoad();
  void RetrieveDetectHDCP();
  void RetrieveEDIDFormat();
  void RetrieveEDIDRate();
  void RetrieveAudioValue();
  void RetrieveMatrixSelect();
  void RetrieveMatrixOutput();

  TobButton *BtnType, *BtnEDID, *BtnAudio, *BtnMatrix;
  TobComboBox2 *cbPlug, *cbSignalType, *cbSignalStandard, *cbSyncGroup;
  TobRadioGroup *RdoHSyncLoad;
  TobCheckBox *chkDetectHDCP;
  TobComboBox2 *cbEDIDFormat, *cbEDIDRate, *cbAudioValue, *cbMatrixSelect, *cbMatrixOutput;

private:
  TobInput *Input() const;
  IMultiDriver *Driver() const;
  QWidget *Control(TInputControl Control) const;
  TobComboBox2 *List(TInputList List) const;
  // The model row of a list; nothing stored or sent for a list that shows no row.
  template <class E, class Set, class Send> void ApplyList(TobComboBox2 *List, Set Store, Send ToDriver);

  TInputConfigMode fMode = icmType;
  int32_t fOldPlug = 0, fOldSignalType = 0, fOldSignalStandard = 0, fOldSyncGroup = 0, fOldHSyncLoad = 0,
          fOldDetectHDCP = 0, fOldEDIDFormat = 0, fOldEDIDRate = 0, fOldAudioValue = 0, fOldMatrixIndex = 0,
          fOldMatrixOutput = 0;
};
