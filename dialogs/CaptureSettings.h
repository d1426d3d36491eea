// The capture dialog of the current screen: a logo, an animated logo, a frame or a frame mask recorded
// from the wall into a memory of the switchers, with its source, keying and capture pages. While it is
// open the source-preview keys put a live source on the wall and Store shows a progress box until the
// switchers end the recording.
#pragma once
#include <QPointer>

#include "dialogs/CaptureSettingsPages.h"
#include "dialogs/CaptureStoring.h"
#include "dialogs/LiveSourceKeys.h"
#include "links/UiServices.h"

class TobMsgBox;

enum TCaptureSettingsMode { csmNone, csmSource, csmKeying, csmCapture };

class TCaptureSettings : public TobFormConfig, public IMultiDriverEventDialog {
  Q_OBJECT
public:
  explicit TCaptureSettings(TScreenHost *Host = nullptr);
  ~TCaptureSettings() override;

  bool CheckSettingsChange() override { return fSteps.CheckSettingsChange(); }
  void Apply() override { fSteps.Apply(); }
  void Retrieve() override { fSteps.Retrieve(); }
  void SaveOldSettings() override { fSteps.SaveOldSettings(); }
  void RestoreOldSettings() override { fSteps.RestoreOldSettings(); }

  void SetRecordType(TVEKPictureMode Type);
  void SetMode(TCaptureSettingsMode Mode);
  void InitCtrls();
  void UpdateCtrls();
  void UpdateSourceDisplay();
  void UpdateDisplay();
  void KeyboardEvent(int Key, TKeyState State);
  void JoystickPositionEvent(int Axis, int Value);
  void ApplyRecordType();
  void btnModeClick(QObject *Sender);
  // Starts the recording; nothing while one runs, without a slot or for a type that records nothing.
  void btnStoreClick();
  void OnTakerEvent() { UpdateDisplay(); }

  void OnKeyboardEvent(void *Sender, const TKeyboardEvent &Event) override;
  void OnInternalTimerUpdate(void *Sender, uint32_t Interval) override;
  void OnExternalTimerUpdate(void *Sender, uint32_t Interval) override;

  // --- IMultiDriverEventDialog
  bool IsVisible() const override { return isVisible(); }
  void OnMultiDriverEvent() override;

  TGroupBox *gbRecord;
  TobComboBox2 *cbRecordType;
  TGroupBox *gbRecordConfig, *gbButtons;
  TobButton *btnSource, *btnKeying, *btnCapture;
  TCaptureSettingsSource *CaptureSettingsSource;
  TCaptureSettingsKeying *CaptureSettingsKeying;
  TCaptureSettingsCapture *CaptureSettingsCapture;
  // Source, keying, capture.
  QList<TCapturePage *> fList;
  TVEKPictureMode fRecordType = apmNormal;
  TCaptureSettingsMode fMode = csmCapture;
  TLiveSourceKeys fSourceKeys;
  TCaptureStoring fStoring;
  // Shown from Store to the end of the recording.
  QPointer<TobMsgBox> fStoringSplashBox;

protected:
  void FormShow() override;
  void FormClose() override;
  void FormHide() override;

private:
  TobScreen *Screen() const { return CurrentScreenOf(CoreVars()); }
  void EndStoring(TCaptureStoring::TEnd End);
  TConfigFrameList fSteps;
};
