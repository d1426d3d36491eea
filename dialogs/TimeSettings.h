// The "Time" page of the system settings: the console clock (the system time shifted by the offset)
// set digit by digit with "+" and "-" buttons; only the offset is kept, never the system clock.
#pragma once
#include <QTime>

#include "core/Setup.h"
#include "shell/Frame.h"

class TobButton;
class TSimpleLabel;

enum TTimeDigit { tdHourTens, tdHourUnits, tdMinuteTens, tdMinuteUnits };

// The offset that makes the shown digit step by Direction (+1 or -1), from the system hour and minute
// of the last display. The hour tens cycle 0..1 while the hour units exceed 3, else 0..2; the hour units
// cycle 0..3 under tens 2, else 0..9; the minute tens 0..5, the units 0..9. The hour digits ignore the
// minute carry.
TTimeOffset StepTimeOffset(int Hour, int Minute, const TTimeOffset &Offset, TTimeDigit Digit, int Direction);

class TTimeSettings : public TobFrame {
  Q_OBJECT
public:
  explicit TTimeSettings(QWidget *Parent, const QString &Name = QStringLiteral("TimeSettings"));

  // The page's copy of the offset, loaded and read back by the dialog.
  TTimeOffset Offset;
  QTime currentTime;

  // The system time shifted by the page's offset; remembers the system time.
  void UpdateDisplay();
  void BtnModDHourClick(int Direction);
  void BtnModUHourClick(int Direction);
  void BtnModMinClick(TTimeDigit Digit, int Direction);
  void BtnResetTimeClick();

  TSimpleLabel *LblTime() const { return fLblTime; }
  // The "+" (Up) or "-" button of a digit.
  TobButton *Button(TTimeDigit Digit, bool Up) const { return fButtons[Digit][Up ? 0 : 1]; }
  TobButton *BtnResetTime() const { return fBtnResetTime; }

private:
  void Step(TTimeDigit Digit, int Direction);

  TSimpleLabel *fLblTime;
  TobButton *fButtons[4][2];
  TobButton *fBtnResetTime;
};
