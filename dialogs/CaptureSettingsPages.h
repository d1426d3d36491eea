// The pages of the capture dialog: the source page that moves and scales the live picture on air so
// that the part to record fills the wall, the capture page that chooses the switcher, memory slot,
// duration and logo box of the recording, and the keying page of a recorded logo or mask.
#pragma once
#include <optional>

#include "controls/Joystick.h"
#include "dialogs/CaptureRules.h"
#include "dialogs/LiveSettingsFrame.h"

class QLabel;
class TGroupBox;
class TobButton;
class TobCheckBox;
class TobComboBox2;
class TobRadioGroup;
class TobTunerCoder2;
class TPanelFill;

// What the three pages share: the record type the dialog gives them, the joystick and the rule that a
// page shown retrieves itself every time.
class TCapturePage : public TLiveSettingsFrame {
  Q_OBJECT
public:
  TCapturePage(const QString &Name, QWidget *Parent);

  void SetDisplayed(bool Value) override;
  // Axes 0, 1, 2 deflect X, Y, Z.
  void UpdateJoystick(int Axis, int Value);
  virtual void UpdateJoystickMode(int Key) {}
  // The 75 ms tick, from the dialog.
  virtual void OnExternalTimerUpdate() {}

  TVEKPictureMode fRecordType = apmNormal;
  TobJoystick fJoystick;

protected:
  bool LogoType() const { return fRecordType == apmSaveLogo || fRecordType == apmSaveLogoAnim; }
  // The deflections of the console's joystick now; False when it rests on both X and Y.
  bool ReadJoystick();
  void SetKeyLight(int Key, bool Steady, bool Lit);
  // One joystick tick on a point, each axis within Min .. Max.
  TPoint Moved(TPoint Value, TPoint Min, TPoint Max) const;
};

enum TCaptureSettingsSourceJoystickMode { cssjmNone, cssjmPosition, cssjmSize };

class TCaptureSettingsSource : public TCapturePage {
  Q_OBJECT
public:
  explicit TCaptureSettingsSource(QWidget *Parent);

  void Retrieve() override;
  // The position then the size.
  void Apply() override;
  void UpdateJoystickMode(int Key) override;
  void OnExternalTimerUpdate() override;
  // The whole wall, extended.
  void Reset();
  void SetJoystickMode(TCaptureSettingsSourceJoystickMode Mode) { fJoystickMode = Mode; }
  void SetExtended(bool Value);
  void SetPosition(TPoint Value);
  void SetSize(TPoint Value);
  void UpdateCtrls();
  void UpdateCoders();
  void ApplyPosition() { ApplyArea(false); }
  void ApplySize() { ApplyArea(true); }
  void ApplyDefaultPosSize();
  void RetrievePosSize();

  TobButton *btnSwitchExtended;
  TGroupBox *gbPosSize;
  QLabel *lblPosition;
  QLabel *lblSize;
  TobButton *btnDefaultPosSize;
  TCaptureSettingsSourceJoystickMode fJoystickMode = cssjmPosition;
  bool fExtended = true;
  TPoint fPosition;
  TPoint fSize;

private:
  TCaptureArea Area();
  void ApplyArea(bool Size);
};

enum TCaptureSettingsCaptureJoystickMode { cscjmNone, cscjmPosition, cscjmSize };

class TCaptureSettingsCapture : public TCapturePage {
  Q_OBJECT
public:
  explicit TCaptureSettingsCapture(QWidget *Parent);

  void Retrieve() override;
  void UpdateJoystickMode(int Key) override;
  void OnExternalTimerUpdate() override;
  // Kept for the logo types only; the others have no box to move.
  void SetJoystickMode(TCaptureSettingsCaptureJoystickMode Mode);
  void UpdateCtrls();
  void UpdateCoders();
  void ApplyDefaultPosSize();
  void ApplyDuration();
  void RetrieveDevices();
  void RetrieveMemorySlots();
  void RetrievePosSize();
  void RetrieveDuration();
  void RetrieveFrameCount();
  void RetrieveJoystickMode() { SetJoystickMode(fJoystickMode); }

  TobComboBox2 *cbMemorySlot;
  TobComboBox2 *cbSelectDevice;
  TobButton *btnStore;
  TobTunerCoder2 *coderDuration;
  QLabel *LblFrameCount;
  TGroupBox *gbPosSize;
  QLabel *lblPosition;
  QLabel *lblSize;
  TobButton *btnDefaultPosSize;
  TCaptureSettingsCaptureJoystickMode fJoystickMode = cscjmPosition;
};

enum TCaptureSettingsKeyingLevelMode { csklmLuma, csklmChroma, csklmTolerance };

// A box painted in one colour, or not at all.
class TColorBox : public QWidget {
  Q_OBJECT
public:
  explicit TColorBox(QWidget *Parent) : QWidget(Parent) {}
  std::optional<TRGBColor> Color;

protected:
  void paintEvent(QPaintEvent *) override;
};

// The keying ramp: lines from the top colour to the bottom colour.
class TRampBox : public QWidget {
  Q_OBJECT
public:
  explicit TRampBox(QWidget *Parent) : QWidget(Parent) {}
  TKeySwatchColors Colors;
  // The line colours at the present size, top first; none without height.
  std::vector<TRGBColor> Lines() const { return KeySwatchGradient(Colors.Top, Colors.Bottom, height()); }

protected:
  void paintEvent(QPaintEvent *) override;
};

class TCaptureSettingsKeying : public TCapturePage {
  Q_OBJECT
public:
  explicit TCaptureSettingsKeying(QWidget *Parent);

  void Retrieve() override;
  // The grabber's state goes out.
  void Apply() override { ApplyGrabEnable(); }
  void OnExternalTimerUpdate() override;
  // The grabber box unchecked; nothing sent.
  void Reset();
  void RetrieveGrabColor();
  void UpdateCtrls();
  void UpdateCoders();
  void ApplyType();
  void ApplyGrabEnable();
  void ApplyGrab();
  void ApplyWhiteLevel();
  void ApplyBlackLevel();
  void ApplyCutColor(bool White);
  void RetrieveColor();

  TobComboBox2 *cbKeyingType;
  TobRadioGroup *RdoLevelType;
  TPanelFill *panGrpColor;
  TRampBox *pbColor;
  TobCheckBox *chkGrabber;
  TobButton *btnGrab;
  TobTunerCoder2 *coderWhiteLevel, *coderBlackLevel, *coderTolerance;
  TobTunerCoder2 *coderRedLevel, *coderGreenLevel, *coderBlueLevel;
  TobButton *btnCutColorWhite, *btnCutColorBlack;
  TPanelFill *panGrpCutColorWhite, *panGrpCutColorBlack;
  TColorBox *pbCutColorWhite, *pbCutColorBlack;
  int32_t fCutColorWhiteIndex = 0;
  int32_t fCutColorBlackIndex = 0;

private:
  // Sets a luma level coder from its own change: the coder reports that setting as the operator's.
  void Clamp(TobTunerCoder2 *Coder, int Value);
  bool fClamping = false;
};
