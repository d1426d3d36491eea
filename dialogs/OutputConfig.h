// The frame that edits one video output of the current screen (main, preview or recording) over six
// pages: format, signal type, adjustments, background colour, position and size. Every operator change
// goes into the screen's output and to its switchers at once.
#pragma once
#include <functional>

#include "dialogs/ConfigBase.h"
#include "dialogs/OutputConfigRules.h"
#include "model/VEKTypes.h"

class IMultiDriver;
class TobButton;
class TobCheckBox;
class TobComboBox2;
class TobOutput;
class TobScreen;
class TobTunerCoder2;
class TPanelFill;

class TOutputConfig : public TobFrameConfig {
  Q_OBJECT
public:
  TOutputConfig(const QString &Name, QWidget *Parent);

  TOutputConfigMode mode() const { return fMode; }
  void SetMode(TOutputConfigMode Mode);
  // After the operator changed the format, reference, rate, factor or a background level.
  std::function<void(QObject *Sender)> OnConfigChange;
  // Set by the owner before the first Retrieve.
  TVEKOutput outputIndex = aoMain;

  bool CheckSettingsChange() override;
  void Apply() override;
  void Retrieve() override;
  void SaveOldSettings() override;
  void RestoreOldSettings() override;

  void UpdateCtrls();
  void UpdateCoders();
  // Format, rate and HDCP state as the switchers report them, one a line; empty without a screen.
  void RetrieveOutputContent(QString &Text);

  void ApplyFormat();
  void ApplyReference();
  void ApplyRate();
  void ApplyDetectHDCP();
  void ApplyPattern();
  void ApplySigTypeAnalog();
  void ApplySigTypeDigital();
  void ApplyGamma();
  void ApplyFlickerFilter();
  void ApplySharpnessFilter();
  void ApplyPosition();
  void ApplyOverScan();
  void ApplySize();
  void ApplyBackgroundColor();

  void RetrieveFormat();
  void RetrieveReference();
  void RetrieveRate();
  void RetrieveDetectHDCP();
  void RetrievePattern();
  void RetrieveSigTypeAnalog();
  void RetrieveSigTypeDigital();
  void RetrieveGamma();
  void RetrieveFlickerFilter();
  void RetrieveSharpnessFilter();
  void RetrievePosition();
  void RetrieveOverScan();
  void RetrieveSize();
  void RetrieveBackgroundColor();

  TobButton *BtnFormat, *BtnType, *BtnAdjust, *BtnBGColor, *BtnPosition, *BtnSize;
  TobComboBox2 *cbFormat, *cbReference, *cbRate, *cbReferenceFactor;
  TobCheckBox *chkDetectHDCP;
  TobComboBox2 *cbPattern, *cbSigTypeAnalog, *cbSigTypeDigital;
  TobCheckBox *chkOverscan;
  TobTunerCoder2 *coderGamma, *coderFlickerFilter, *coderSharpnessFilter;
  TobTunerCoder2 *coderHorizontalPosition, *coderVerticalPosition, *coderHorizontalSize, *coderVerticalSize;
  TobTunerCoder2 *coderRedLevel, *coderGreenLevel, *coderBlueLevel;
  TPanelFill *panGrpColor, *panColor, *pbColor;

private:
  TobScreen *Screen() const;
  TobOutput *Output() const;
  IMultiDriver *Driver() const;
  // The control of a rule.
  QWidget *Control(TOutputControl Control) const;
  TobComboBox2 *List(TOutputList List) const;
  // The operator's format: sent with the rate and signal types the new format leaves shown.
  void cbFormatUserChange();
  void ConfigChanged();

  TOutputConfigMode fMode = ocmFormat;
  int32_t fOldFormatIndex = 0, fOldReferenceIndex = 0, fOldRateIndex = 0, fOldReferenceFactorIndex = 0;
  int32_t fOldDetectHDCP = 0, fOldSigTypeAnalogIndex = 0, fOldSigTypeDigitalIndex = 0;
  int32_t fOldGamma = 0, fOldFlickerFilter = 0, fOldSharpnessFilter = 0;
  int32_t fOldHorizontalPosition = 0, fOldVerticalPosition = 0, fOldOverScan = 0;
  int32_t fOldHorizontalSize = 0, fOldVerticalSize = 0;
  int32_t fOldRedLevel = 0, fOldGreenLevel = 0, fOldBlueLevel = 0;
  // The test pattern lives on the switchers only; kept so that a cancel can put it back.
  int32_t fOldPattern = 0;
};
