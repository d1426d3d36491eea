// The inputs dialog: the twelve video inputs of the current screen, one input frame each, a selector
// showing one of them with the switchers' live status of it, and the switchers' automatic detection of
// every input behind a waiting box.
#pragma once
#include "dialogs/ConfigBase.h"
#include "dialogs/InputConfig.h"
#include "dialogs/OperationWatch.h"
#include "links/UiServices.h"

class QLabel;
class TGroupBox;
class TobButton;
class TobComboBox2;

class TInputSettings : public TobFormConfigFrames, public IMultiDriverEventDialog {
  Q_OBJECT
public:
  explicit TInputSettings(TScreenHost *Host = nullptr);

  void InitCtrls();
  void UpdateDisplay();
  void BtnAutoSettingClick();
  // The switchers' detected plugs and signals into the model; nothing is sent back.
  void RetrieveInputSettings();

  // --- IMultiDriverEventDialog: the shown input's status, and the auto setting's progress and end.
  bool IsVisible() const override { return isVisible(); }
  void OnMultiDriverEvent() override;
  // The waiting box's time-out.
  void OnExternalTimerUpdate(void *Sender, uint32_t Interval) override;

  TInputConfig *Frame(int Index) const;

  TGroupBox *gbInput;
  TobComboBox2 *cbInputSelect;
  TPanelFill *grpContent;
  QLabel *LblInputContent;
  TobButton *BtnAutoSetting;
  TOperationSplash fAutoSettingSplashBox{QStringLiteral("Auto Setting")};

protected:
  void FormShow() override;

private:
  TInputConfig *DisplayedFrame() const;
  std::vector<TInputConfig *> fFrames;
};
