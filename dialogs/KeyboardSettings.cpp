/*
 * Tests the keyboard live and edits its settings on a copy handed over by SetEdited, which has to
 * come before Load. Keyboard events change the coder bar, the joystick deflections and the T-bar
 * value; the last two are drawn on gauge boxes whose painting comes back to gaugeOnPaint, which
 * gets its bars from the two FillGauge functions. User changes run the other way: brightness and
 * calibration go to the copy and the driver, the saver delay to the copy alone. The driver is
 * looked up at each use and may be absent.
 */
#include "dialogs/KeyboardSettings.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <QPainter>
#include <QProgressBar>

#include "controls/TunerCoder.h"
#include "core/CoreVars.h"
#include "core/Setup.h"
#include "dialogs/NewControls.h"
#include "dialogs/SystemConfig.h"
#include "links/KeyboardDriverHard.h"
#include "platform/Clock.h"

namespace {

constexpr TKeyLight kYellow = keylights::Both; // red and green at once
const QColor kSkyBlue(0xA6, 0xCA, 0xF0);

int Round(double Value) { return int(std::nearbyint(Value)); }

// The caller sets OnChange only after this returns, so the start value given here cannot reach the
// settings or the keyboard. The range is set before the value that has to lie in it.
TobTunerCoder2 *Coder(QWidget *Parent, const char *Name, const QString &Caption, int CoderNumber, int Mini, int Maxi,
                      int Start, const QRect &Geometry) {
  auto *c = new TobTunerCoder2(Parent);
  c->setObjectName(QString::fromLatin1(Name));
  c->SetLabelCaption(Caption);
  c->SetCoderNumber(CoderNumber);
  c->SetMini(Mini);
  c->SetMaxi(Maxi);
  c->SetDefaultValue(Start);
  c->SetValue(Start);
  c->setGeometry(Geometry);
  return c;
}

// Fills the whole box, which the opaque gauge boxes depend on. The outline is one less in width
// and height because a one-pixel pen draws a rectangle one pixel larger than its size.
void DrawFrame(QPainter &P, int W, int H) {
  P.fillRect(0, 0, W, H, QColor(0xF0, 0xF0, 0xF0));
  P.setPen(Qt::black);
  P.drawRect(0, 0, W - 1, H - 1);
}

// QRect takes a width and a height, so the excluded right and bottom edges turn into plain
// differences.
QRect RectOf(const TGaugeBar &Bar) { return QRect(Bar.Left, Bar.Top, Bar.Right - Bar.Left, Bar.Bottom - Bar.Top); }

} // namespace

// The scale leaves out the two border rows. With H = 200 the centre line is at 99 and a B of 128
// gives a bar of 99 rows; a B of 8, a sixteenth of that, still gives a quarter, 24.75 rounded to
// 25, so the bar runs from 74 to 99. The root is taken of the absolute value, and the sign only
// chooses the side of the centre line.
TJoystickGauge FillGaugeJoystick(int W, int H, int B, int N) {
  TJoystickGauge g;
  const double k = (H - 2) / 256.0;
  g.CentreY = Round(128 * k);
  g.NeutralY = Round(N * k);
  if (B != 0) {
    const int length = Round(std::sqrt(double(std::abs(B))) * (H - 2) / (2 * std::sqrt(128.0)));
    g.HasBar = true;
    g.Bar =
        B > 0 ? TGaugeBar{1, g.CentreY - length, W - 1, g.CentreY} : TGaugeBar{1, g.CentreY, W - 1, g.CentreY + length};
  }
  return g;
}

// With H = 200, a P of 512 gives 99 rows, from 100 up to but not including 199. A full 1024 gives
// 198 rows and starts at 1, so the bar never covers the frame.
TGaugeBar FillGaugeTBar(int W, int H, int P) {
  const int length = Round(double(P) * (H - 2) / 1024.0);
  return {1, H - 1 - length, W - 1, H - 1};
}

TGaugeBox::TGaugeBox(const QString &Name, QWidget *Parent, TKeyboardSettings *Owner) : QWidget(Parent), fOwner(Owner) {
  setObjectName(Name);
  // Drawn whole at each paint: no flicker of the background in between.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TGaugeBox::paintEvent(QPaintEvent *) { fOwner->gaugeOnPaint(this); }

TKeyboardSettings::TKeyboardSettings(QWidget *Parent, const QString &Name) : TobFrame(Name, Parent) {
  resize(600, 480);
  static const char *const kLightNames[4] = {"btnTestLightOff", "btnTestLightGreen", "btnTestLightRed",
                                             "btnTestLightYellow"};
  static const char *const kLightCaptions[4] = {"Off", "Green", "Red", "Yellow"};
  for (int i = 0; i < 4; ++i)
    fBtnLight[i] =
        NewButton(Background(), kLightNames[i], QString::fromLatin1(kLightCaptions[i]), {10 + 85 * i, 10, 75, 60});
  // Each button has its own handler, so the order here has to match the order of the names and
  // captions above.
  fBtnLight[0]->OnClickAddon = [this](QObject *) { btnTestLightOffClick(); };
  fBtnLight[1]->OnClickAddon = [this](QObject *) { btnTestLightGreenClick(); };
  fBtnLight[2]->OnClickAddon = [this](QObject *) { btnTestLightRedClick(); };
  fBtnLight[3]->OnClickAddon = [this](QObject *) { btnTestLightYellowClick(); };
  NewPageLabel(Background(), nullptr, QStringLiteral("( Press any key to toggle a blink pattern )"), {10, 75, 340, 30},
               Qt::AlignCenter);

  fPbTestCoder = new QProgressBar(Background());
  fPbTestCoder->setObjectName(QStringLiteral("pbTestCoder"));
  fPbTestCoder->setOrientation(Qt::Vertical);
  fPbTestCoder->setRange(0, 10);
  fPbTestCoder->setValue(0);
  fPbTestCoder->setTextVisible(false);
  fPbTestCoder->setGeometry(560, 120, 30, 200);
  fCoderBrightness =
      Coder(Background(), "coderBrightness", QStringLiteral("Brightness"), 0, 1, 7, 7, {360, 10, 230, 90});
  // Set after the coder has its start value; from here on its changes reach coderBrightnessChange.
  fCoderBrightness->OnChange = [this](QObject *) { coderBrightnessChange(); };

  static const char *const kGaugeNames[4] = {"pbGaugeJoyX", "pbGaugeJoyY", "pbGaugeJoyZ", "pbGaugeTBar"};
  static const char *const kAxisCaptions[3] = {"X", "Y", "Z"};
  for (int i = 0; i < 3; ++i) {
    NewPageLabel(Background(), nullptr, QString::fromLatin1(kAxisCaptions[i]), {10 + 50 * i, 110, 40, 20},
                 Qt::AlignCenter);
    // The object name is more than a label: gaugeOnPaint picks the value to draw by it, and draws
    // the Z axis for a name it does not know.
    fGauges[i] = new TGaugeBox(QString::fromLatin1(kGaugeNames[i]), Background(), this);
    fGauges[i]->setGeometry(10 + 50 * i, 130, 40, 200);
  }
  fBtnCalibrate = NewButton(Background(), "BtnJoystickCalibrate", QStringLiteral("Calibrate"), {170, 130, 150, 60});
  fBtnCalibrate->OnClickAddon = [this](QObject *) { JoystickCalibrateClick(); };
  NewPageLabel(Background(), "LblCalibrate",
               QString::fromUtf8("1° Move the joystick around\n2° Bring it back to neutral\n3° Press Calibrate"),
               {170, 200, 200, 90}, Qt::AlignLeft | Qt::AlignTop);
  auto *tbar = new TGroupBox(Background());
  tbar->setObjectName(QStringLiteral("grpTBar"));
  tbar->SetCaption(QStringLiteral("TBar"));
  tbar->setGeometry(400, 110, 80, 240);
  // The T-bar gauge has to stay at index 3, which SetDisplayed and the T-bar event repaint on its
  // own.
  fGauges[3] = new TGaugeBox(QString::fromLatin1(kGaugeNames[3]), tbar, this);
  fGauges[3]->setGeometry(20, 30, 40, 200);

  fBtnSaverTest = NewButton(Background(), "btnScreenSaverTest", QStringLiteral("Short Test"), {10, 390, 150, 60});
  fBtnSaverTest->OnClickAddon = [this](QObject *) { btnScreenSaverTestClick(); };
  fCoderDelay =
      Coder(Background(), "coderScreenSaverDelay", QStringLiteral("Delay"), 3, 5, 480, 60, {180, 375, 300, 90});
  fCoderDelay->SetDisplayUnit(QStringLiteral("min"));
  // The delay only goes into the edited copy; nothing is sent from here. While Load sets the
  // coder, fLoading keeps the value from being written back.
  fCoderDelay->OnChange = [this](QObject *) {
    if (fEdited && !fLoading)
      fEdited->SetScreenSaverDelay(fCoderDelay->Value());
  };
}

void TKeyboardSettings::Load() {
  if (!fEdited)
    return;
  // Mutes both coder handlers, so that showing the stored values neither writes them back nor
  // sends a brightness to the keyboard.
  fLoading = true;
  fCoderBrightness->SetValue(fEdited->LightIntensity());
  fCoderDelay->SetValue(fEdited->ScreenSaverDelay());
  fLoading = false;
  joystickNeutral = fEdited->JoystickNeutralPosition();
  // Deflections left from an earlier use are dropped; the axes show no bar until the next joystick
  // event.
  fJoystickModPoint = {};
  RepaintGauges();
}

void TKeyboardSettings::SetDisplayed(bool Value) {
  TobFrame::SetDisplayed(Value);
  TKeyboardDriverHard *keyboard = CoreVars() ? CoreVars()->Keyboard() : nullptr;
  if (!keyboard)
    return;
  // T-bar events are ignored while the page is not displayed, so the position is read afresh on
  // entry. On leaving, the test lights are put out.
  if (Value) {
    fTBarModValue = keyboard->GetTBarPosition(0);
    fGauges[3]->update();
  } else {
    keyboard->SetAllLights(keylights::Off, 0x0000, false);
  }
}

void TKeyboardSettings::OnKeyboardEvent(void *Sender, const TKeyboardEvent &Event) {
  TobFrame::OnKeyboardEvent(Sender, Event);
  // The base class sees every event, but a page that is not on screen must not toggle lights or
  // move its gauges.
  if (!Displayed() || isHidden())
    return;
  switch (Event.EventType) {
  case evCoder: {
    const auto &coder = static_cast<const TKeyboardEventCoder &>(Event);
    // Movements add up and stop at the ends of the bar: at 9 a Delta of 3 gives 10, and a
    // following -1 gives 9 at once. The coder's number is not looked at, so any coder moves the
    // same bar.
    fPbTestCoder->setValue(
        std::clamp(fPbTestCoder->value() + coder.Delta, fPbTestCoder->minimum(), fPbTestCoder->maximum()));
    break;
  }
  case evJoystickPos: {
    const auto &axis = static_cast<const TKeyboardEventJoystickPos &>(Event);
    // Y is negated, so a positive Delta on that axis draws its bar below the centre line. Any axis
    // other than X and Y counts as Z.
    if (axis.AxisNumber == jaX)
      fJoystickModPoint.x = axis.Delta;
    else if (axis.AxisNumber == jaY)
      fJoystickModPoint.y = -axis.Delta;
    else
      fJoystickModPoint.z = axis.Delta;
    RepaintGauges();
    break;
  }
  case evKey: {
    const auto &key = static_cast<const TKeyboardEventKey &>(Event);
    TKeyboardDriverHard *keyboard = CoreVars() ? CoreVars()->Keyboard() : nullptr;
    // Only the press toggles; acting on the release too would undo it at once. The Cancel and Ok
    // keys of the settings are left out of the test.
    if (!keyboard || key.KeyState == ksReleased || key.KeyNumber == kkSettingsCancel || key.KeyNumber == kkSettingsOk)
      break;
    // The present state is asked of the driver and not remembered here, so the toggle also takes
    // account of lights set by the four buttons.
    keyboard->SetKeyLight(TKeyboardKey(key.KeyNumber),
                          keyboard->CheckKeyLightOn(key.KeyNumber) ? keylights::Off : VEKKeyTestLight, false);
    break;
  }
  case evTBar:
    fTBarModValue = static_cast<const TKeyboardEventTBar &>(Event).Position;
    fGauges[3]->update();
    break;
  default:
    break;
  }
}

void TKeyboardSettings::AllLights(const TKeyLight &Light, uint16_t Section) {
  if (TKeyboardDriverHard *keyboard = CoreVars() ? CoreVars()->Keyboard() : nullptr)
    keyboard->SetAllLights(Light, Section, false);
}

void TKeyboardSettings::btnTestLightOffClick() { AllLights(keylights::Off, 0x0000); }
void TKeyboardSettings::btnTestLightGreenClick() { AllLights(keylights::Green, 0xFFFF); }
void TKeyboardSettings::btnTestLightRedClick() { AllLights(keylights::Red, 0xFFFF); }
void TKeyboardSettings::btnTestLightYellowClick() { AllLights(kYellow, 0xFFFF); }

// The copy is updated even without a keyboard, and the keyboard even without a copy. The coder's
// range of 1 to 7 fits the narrowing to uint8_t.
void TKeyboardSettings::coderBrightnessChange() {
  if (fLoading)
    return;
  if (fEdited)
    fEdited->SetLightIntensity(fCoderBrightness->Value());
  if (TKeyboardDriverHard *keyboard = CoreVars() ? CoreVars()->Keyboard() : nullptr)
    keyboard->SetColorIntensity(ccALL, uint8_t(fCoderBrightness->Value()), false);
}

// Without a keyboard nothing changes, not even the stored rest position. Otherwise the driver
// comes first and the copy takes joystickNeutral after it.
void TKeyboardSettings::JoystickCalibrateClick() {
  TKeyboardDriverHard *keyboard = CoreVars() ? CoreVars()->Keyboard() : nullptr;
  if (!keyboard)
    return;
  keyboard->CalibrateJoystick(0, joystickNeutral);
  if (fEdited)
    fEdited->SetJoystickNeutralPosition(joystickNeutral);
  fJoystickModPoint = {};
  RepaintGauges();
}

// Only the time of the request is recorded here; the button neither starts the saver nor waits for
// it.
void TKeyboardSettings::btnScreenSaverTestClick() {
  if (CoreVars())
    CoreVars()->SetLastScreenSaverTestEvent(platform::TickCount());
}

void TKeyboardSettings::RepaintGauges() {
  for (TGaugeBox *g : fGauges)
    g->update();
}

void TKeyboardSettings::gaugeOnPaint(TGaugeBox *Box) {
  QPainter p(Box);
  const int w = Box->width();
  const int h = Box->height();
  DrawFrame(p, w, h);
  const QString name = Box->objectName();
  if (name == QLatin1String("pbGaugeTBar")) {
    p.fillRect(RectOf(FillGaugeTBar(w, h, fTBarModValue)), kSkyBlue);
    return;
  }
  // Z is the starting choice, replaced below for X and Y.
  int deflection = fJoystickModPoint.z, neutral = joystickNeutral.z;
  if (name == QLatin1String("pbGaugeJoyX")) {
    deflection = fJoystickModPoint.x;
    neutral = joystickNeutral.x;
  } else if (name == QLatin1String("pbGaugeJoyY")) {
    deflection = fJoystickModPoint.y;
    neutral = joystickNeutral.y;
  }
  const TJoystickGauge g = FillGaugeJoystick(w, h, deflection, neutral);
  // The order decides what stays visible: the bar first, then the black line, then the blue one,
  // which hides the black when the neutral value is 128. Both lines run from 1 to w - 2 and so
  // spare the frame.
  if (g.HasBar)
    p.fillRect(RectOf(g.Bar), kSkyBlue);
  p.setPen(Qt::black);
  p.drawLine(1, g.CentreY, w - 2, g.CentreY);
  p.setPen(Qt::blue);
  p.drawLine(1, g.NeutralY, w - 2, g.NeutralY);
}
