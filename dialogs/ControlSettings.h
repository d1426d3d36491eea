// The control settings of the current screen: the sync-loss input, dynamic fit, transparent background,
// the identification, on-screen display and mosaic of the preview output, the four GPIOs of switchers
// that have them, and the two maintenance operations "Erase Memories" and "Default Values" with their
// waiting boxes.
#pragma once
#include "dialogs/ConfigBase.h"
#include "dialogs/GPIOConfig.h"
#include "dialogs/OperationWatch.h"
#include "links/UiServices.h"

class TGroupBox;
class TobButton;
class TobCheckBox;
class TobComboBox2;

class TControlSettings : public TobFormConfig, public IMultiDriverEventDialog {
  Q_OBJECT
public:
  explicit TControlSettings(TScreenHost *Host = nullptr);

  bool CheckSettingsChange() override;
  void Apply() override;
  void Retrieve() override;
  void SaveOldSettings() override;
  void RestoreOldSettings() override;

  void UpdateCtrls();
  void ApplySyncLoss();
  void ApplyDynamicFit();
  void ApplyTransparentBG();
  void ApplyPreviewId();
  void ApplyPreviewOSD();
  void ApplyPreviewMosaic();
  void BtnEraseMemoryClick();
  void BtnDefaultValueClick();

  // --- IMultiDriverEventDialog: the progress of a running operation, and its end.
  bool IsVisible() const override { return isVisible(); }
  void OnMultiDriverEvent() override;
  // The waiting boxes' time-out.
  void OnExternalTimerUpdate(void *Sender, uint32_t Interval) override;

  TGroupBox *gbControls;
  TobComboBox2 *cbSyncLoss;
  TobCheckBox *chkDynamicFit, *chkTransparentBG, *chkPreviewId, *chkPreviewOSD, *chkPreviewMosaic;
  TobButton *BtnEraseMemory, *BtnDefaultValue;
  TGPIOConfig *GPIOConfig;
  // The waiting box of a running operation; none runs while it holds no box.
  TOperationSplash EraseMemorySplashBox{QStringLiteral("Erase Memories")};
  TOperationSplash DefaultValueSplashBox{QStringLiteral("Default Values")};

private:
  IMultiDriver *Driver() const;
  // Asks Question; on Yes shows Box's waiting box and starts the operation.
  void StartOperation(const QString &Question, TOperationSplash &Box, void (IMultiDriver::*Start)(bool));

  int32_t fOldSyncLoss = 0, fOldDynamicFit = 0, fOldTransparentBG = 0, fOldPreviewId = 0, fOldPreviewOSD = 0,
          fOldPreviewMosaic = 0;
};
