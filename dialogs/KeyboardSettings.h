// The "Keyboard" page of the system settings: every key's light toggled by its press, all lights in one
// colour, the coders, joystick and T-bar shown live on gauges, the joystick's rest position calibrated,
// the key-light brightness (sent at once) and the screen-saver delay, and a two-second saver test.
#pragma once
#include <cstdint>

#include "links/KeyboardDriverHard.h"
#include "shell/Frame.h"

class QProgressBar;
class TGaugeBox;
class TobButton;
class TobSetup;
class TobTunerCoder2;

// A filled band of a gauge: x Left .. Right and y Top .. Bottom, the right and bottom edges excluded.
struct TGaugeBar {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  bool operator==(const TGaugeBar &) const = default;
};

struct TJoystickGauge {
  bool HasBar = false; // a deflection of 0 draws none
  TGaugeBar Bar;
  int CentreY = 0;  // the black line
  int NeutralY = 0; // the blue line
  bool operator==(const TJoystickGauge &) const = default;
};

// A box W x H for deflection B and neutral value N on the 0 .. 256 axis scale: a deflection of 128
// reaches half the height, small ones showing large (square root); positive up from the centre line.
TJoystickGauge FillGaugeJoystick(int W, int H, int B, int N);
// A box W x H for T-bar position P (0 .. 1024): a bar rising from the bottom.
TGaugeBar FillGaugeTBar(int W, int H, int P);

// The light a key press toggles to, and the four test states.
inline constexpr TKeyLight VEKKeyTestLight{0x2BC0, 0x8B30};

class TKeyboardSettings : public TobFrame {
  Q_OBJECT
public:
  explicit TKeyboardSettings(QWidget *Parent, const QString &Name = QStringLiteral("KeyboardSettings"));

  // The dialog's copy of the settings: the brightness, the delay and the rest position go there.
  void SetEdited(TobSetup *Edited) { fEdited = Edited; }
  // The coders and the rest position from the copy, set as a program's change (nothing sent).
  void Load();

  TJoystickVector fJoystickModPoint;
  int fTBarModValue = 0;
  TJoystickVector joystickNeutral;

  void SetDisplayed(bool Value) override;
  void OnKeyboardEvent(void *Sender, const TKeyboardEvent &Event) override;
  void btnTestLightOffClick();
  void btnTestLightGreenClick();
  void btnTestLightRedClick();
  void btnTestLightYellowClick();
  void coderBrightnessChange();
  void JoystickCalibrateClick();
  void btnScreenSaverTestClick();
  void gaugeOnPaint(TGaugeBox *Box);

  TobButton *btnTestLight(int Index) const { return fBtnLight[Index]; }
  TobTunerCoder2 *coderBrightness() const { return fCoderBrightness; }
  TobTunerCoder2 *coderScreenSaverDelay() const { return fCoderDelay; }
  TobButton *BtnJoystickCalibrate() const { return fBtnCalibrate; }
  TobButton *btnScreenSaverTest() const { return fBtnSaverTest; }
  QProgressBar *pbTestCoder() const { return fPbTestCoder; }

private:
  void AllLights(const TKeyLight &Light, uint16_t Section);
  void RepaintGauges();

  TobSetup *fEdited = nullptr;
  TobButton *fBtnLight[4];
  QProgressBar *fPbTestCoder;
  TobTunerCoder2 *fCoderBrightness;
  TobButton *fBtnCalibrate;
  TGaugeBox *fGauges[4]; // X, Y, Z, T-bar
  TobButton *fBtnSaverTest;
  TobTunerCoder2 *fCoderDelay;
  bool fLoading = false;
};

// A paint box whose drawing is its owner's.
class TGaugeBox : public QWidget {
  Q_OBJECT
public:
  TGaugeBox(const QString &Name, QWidget *Parent, TKeyboardSettings *Owner);

protected:
  void paintEvent(QPaintEvent *) override;

private:
  TKeyboardSettings *fOwner;
};
