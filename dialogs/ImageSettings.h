// The two image settings dialogs of the current screen: the one opened from the screen properties, in
// which the source-preview keys choose the source and take it full screen so the output shows it, and
// the one the show screen opens for the one source it uses, with the keying allowed or not and, for a
// remote request, an auto centering that starts and ends by itself.
#pragma once
#include <memory>

#include "dialogs/ImageSettingsHost.h"
#include "dialogs/SourceKeyPager.h"
#include "shell/prog/ProgPageHost.h"

class TImageSettings : public TImageSettingsHost {
  Q_OBJECT
public:
  explicit TImageSettings(TScreenHost *Host = nullptr);
  ~TImageSettings() override;

  // The paging, the held page key and keying changes allowed, from the screen's preview pages.
  void InitCtrls();
  // The live list's current source, or its first enabled one, put alone on the preview and taken.
  void CheckCurrentSource();
  void UpdateSourceDisplay() override;
  // A source-preview key while the dialog is in front.
  void KeyboardEvent(int Key, TKeyState State);
  void JoystickPositionEvent(int Axis, int Delta);
  // The end of a take: the new source's settings read, and kept as what a cancel puts back.
  void OnTakerEvent();
  bool PageSelection() const { return fSourceLivePageManager.PageSelection(); }
  const TSourceKeyPager &SourceLivePageManager() const { return fSourceLivePageManager; }

  void OnKeyboardEvent(void *Sender, const TKeyboardEvent &Event) override;
  // The take engine's step while the dialog is in front (or its take box is up).
  void OnInternalTimerUpdate(void *Sender, uint32_t Interval) override;
  void OnExternalTimerUpdate(void *Sender, uint32_t Interval) override;
  // The take handling pauses while the switchers centre.
  void ImageSettingsBtnCenteringClick() override;

  std::unique_ptr<TobMsgBox> takingSplashBox;

protected:
  void FormShow() override;
  void FormHide() override;
  void CenteringEnded(bool Ended) override;

private:
  TSourceKeyPager fSourceLivePageManager;
};

class TLiveImageSettings : public TImageSettingsHost, public ILiveImageSettingsTarget {
  Q_OBJECT
public:
  explicit TLiveImageSettings(TScreenHost *Host = nullptr);

  bool enableKeyingChange() const { return fEnableKeyingChange; }
  TLiveImageSettingsRequest request() const { return fRequest; }

  // --- ILiveImageSettingsTarget
  void SetCurrentSourceIndex(int32_t Index) override { TImageSettingsHost::SetCurrentSourceIndex(Index); }
  // Into the dialog and the two keying pages.
  void SetEnableKeyingChange(bool Value) override;
  void SetRequest(TLiveImageSettingsRequest Value) override { fRequest = Value; }

  void UpdateSourceDisplay() override;
  void OnKeyboardEvent(void *Sender, const TKeyboardEvent &Event) override;
  // Disabled for good while the request is auto centering.
  void OnInternalTimerUpdate(void *Sender, uint32_t Interval) override;
  void OnExternalTimerUpdate(void *Sender, uint32_t Interval) override;
  // A requested auto centering starts once the dialog is in front, under its waiting box.
  void FormActivate(void *Sender) override;

protected:
  bool KeyingAllowed() const override { return fEnableKeyingChange; }
  void FormShow() override;
  void FormHide() override;
  void CenteringEnded(bool Ended) override;

private:
  bool fEnableKeyingChange = true;
  TLiveImageSettingsRequest fRequest = lisrNone;
  bool fCenteringPending = false;
};
