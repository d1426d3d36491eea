// The outputs dialog: the main and preview outputs of the current screen, one output frame each, a
// selector showing one of them and the switchers' live status of the shown output. Where the switchers
// link the preview to the main output, the main output's format, reference, rate and background go to
// the preview output too.
#pragma once
#include "dialogs/ConfigBase.h"
#include "dialogs/OutputConfig.h"
#include "links/UiServices.h"

class QLabel;
class TGroupBox;
class TobComboBox2;

class TOutputSettings : public TobFormConfig, public IMultiDriverEventDialog {
  Q_OBJECT
public:
  explicit TOutputSettings(TScreenHost *Host = nullptr);

  bool CheckSettingsChange() override { return list.CheckSettingsChange(); }
  void Apply() override { list.Apply(); }
  void Retrieve() override;
  void SaveOldSettings() override;
  void RestoreOldSettings() override;

  void InitCtrls();
  void RetrieveOutputs();
  void UpdateDisplay();
  void OnFrameConfigChange(QObject *Sender);

  // --- IMultiDriverEventDialog
  bool IsVisible() const override { return isVisible(); }
  void OnMultiDriverEvent() override;

  TGroupBox *gbOutput;
  TobComboBox2 *cbOutputSelect;
  TOutputConfig *OutputConfig1;
  TOutputConfig *OutputConfig2;
  TPanelFill *grpContent;
  QLabel *LblOutputContent;
  TConfigFrameList list;

protected:
  void FormShow() override;

private:
  TOutputConfig *Frame(int Index) const { return Index == 0 ? OutputConfig1 : OutputConfig2; }
  // A reference copied into the recording output, which has no frame here, goes back on a cancel.
  int32_t fOldRecordingReference = aorInternal;
};

// The recording dialog: what the recording output shows (its display mode) and the output frame of
// the recording output.
class TRecordingSettings : public TobFormConfig, public IMultiDriverEventDialog {
  Q_OBJECT
public:
  explicit TRecordingSettings(TScreenHost *Host = nullptr);

  bool CheckSettingsChange() override;
  void Apply() override;
  void Retrieve() override;
  void SaveOldSettings() override;
  void RestoreOldSettings() override;

  void ApplyDisplayMode();
  void RetrieveDisplayMode();
  void UpdateDisplay();
  void OnFrameConfigChange(QObject *Sender);

  bool IsVisible() const override { return isVisible(); }
  void OnMultiDriverEvent() override;

  TGroupBox *gbVideoOut;
  TobComboBox2 *cbDisplayMode;
  TOutputConfig *OutputConfig;
  TPanelFill *grpContent;
  QLabel *LblOutputContent;

protected:
  void FormShow() override;

private:
  int32_t fOldDisplayModeIndex = 0;
  // References copied into the main and preview outputs, which have no frame here, go back on a cancel.
  int32_t fOldMainReference = aorInternal;
  int32_t fOldPreviewReference = aorInternal;
};
