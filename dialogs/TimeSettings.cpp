#include "dialogs/TimeSettings.h"

#include <QFontMetrics>

#include "controls/LoggedControls.h"
#include "core/CoreVars.h"

TTimeOffset StepTimeOffset(int Hour, int Minute, const TTimeOffset &Offset, TTimeDigit Digit, int Direction) {
  TTimeOffset result = Offset;
  const int d = Direction;
  if (Digit == tdHourTens || Digit == tdHourUnits) {
    const int x = (Hour + Offset.Hour + 24) % 24;
    const int u = x % 10;
    const int t = x / 10;
    if (Digit == tdHourTens) {
      const int tens = u > 3 ? (t + d + 2) % 2 : (t + d + 3) % 3;
      result.Hour = 10 * tens + u - Hour;
    } else {
      const int units = t == 2 ? (u + d + 4) % 4 : (u + d + 10) % 10;
      result.Hour = 10 * t + units - Hour;
    }
    return result;
  }
  const int y = (Minute + Offset.Minute + 60) % 60;
  int v = y % 10;
  int w = y / 10;
  if (Digit == tdMinuteTens)
    w = (6 + w + d) % 6;
  else
    v = (10 + v + d) % 10;
  result.Minute = 10 * w + v - Minute;
  return result;
}

TTimeSettings::TTimeSettings(QWidget *Parent, const QString &Name) : TobFrame(Name, Parent) {
  // Layout: the time across the page, a "+" above and a "-" below each of its four digits.
  constexpr int kButton = 50;
  constexpr int kLabelX = 20, kUpY = 60, kLabelY = 120, kDownY = 260;
  resize(600, 480);
  fLblTime = new TSimpleLabel(Background());
  fLblTime->setObjectName(QStringLiteral("LblTime"));
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(104);
  fLblTime->setFont(font);
  fLblTime->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  fLblTime->setGeometry(kLabelX, kLabelY, 560, 130);
  // Each pair sits over its digit as the font draws it ("hh:mm:ss", left-aligned).
  const QFontMetrics metrics(fLblTime->font());
  static const int kDigitAt[4] = {0, 1, 3, 4};
  int digitCentre[4];
  for (int digit = 0; digit < 4; ++digit) {
    const int left = metrics.horizontalAdvance(QStringLiteral("00:00:00").left(kDigitAt[digit]));
    digitCentre[digit] = kLabelX + left + metrics.horizontalAdvance(QLatin1Char('0')) / 2;
  }
  static const char *const kNames[4][2] = {{"BtnIncDHour", "BtnDecDHour"},
                                           {"BtnIncUHour", "BtnDecUHour"},
                                           {"BtnIncDMin", "BtnDecDMin"},
                                           {"BtnIncUMin", "BtnDecUMin"}};
  for (int digit = 0; digit < 4; ++digit)
    for (int up = 0; up < 2; ++up) {
      auto *b = new TobButton(Background());
      b->setObjectName(QString::fromLatin1(kNames[digit][up]));
      b->SetCaption(up == 0 ? QStringLiteral("+") : QStringLiteral("-"));
      b->setGeometry(digitCentre[digit] - kButton / 2, up == 0 ? kUpY : kDownY, kButton, kButton);
      const int direction = up == 0 ? 1 : -1;
      const auto which = TTimeDigit(digit);
      b->OnClickAddon = [this, which, direction](QObject *) {
        if (which == tdHourTens)
          BtnModDHourClick(direction);
        else if (which == tdHourUnits)
          BtnModUHourClick(direction);
        else
          BtnModMinClick(which, direction);
      };
      fButtons[digit][up] = b;
    }
  fBtnResetTime = new TobButton(Background());
  fBtnResetTime->setObjectName(QStringLiteral("BtnResetTime"));
  fBtnResetTime->SetCaption(QStringLiteral("Reset"));
  fBtnResetTime->setGeometry(200, 360, 200, 60);
  fBtnResetTime->OnClickAddon = [this](QObject *) { BtnResetTimeClick(); };
}

void TTimeSettings::UpdateDisplay() {
  currentTime = QTime::currentTime();
  fLblTime->SetCaption(VEKShiftedTime(currentTime, Offset));
}

void TTimeSettings::Step(TTimeDigit Digit, int Direction) {
  Offset = StepTimeOffset(currentTime.hour(), currentTime.minute(), Offset, Digit, Direction);
  UpdateDisplay();
}

void TTimeSettings::BtnModDHourClick(int Direction) { Step(tdHourTens, Direction); }

void TTimeSettings::BtnModUHourClick(int Direction) { Step(tdHourUnits, Direction); }

void TTimeSettings::BtnModMinClick(TTimeDigit Digit, int Direction) { Step(Digit, Direction); }

void TTimeSettings::BtnResetTimeClick() {
  Offset = TTimeOffset{};
  UpdateDisplay();
}
