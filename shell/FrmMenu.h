// The menu bar across the top of the full screens: three big buttons in one group, the READY and TAKE
// status dots and the console clock.
#pragma once
#include "controls/DotStatus.h"
#include "controls/LoggedControls.h"
#include "shell/Frame.h"

class TobFrmMenu : public TobFrame {
  Q_OBJECT
public:
  static constexpr int Width = 800;
  static constexpr int Height = 60;

  explicit TobFrmMenu(QWidget *Parent, const QString &Name = QStringLiteral("Menu"));

  TobButton *Btn0() const { return fBtn[0]; }
  TobButton *Btn1() const { return fBtn[1]; }
  TobButton *Btn2() const { return fBtn[2]; }
  TobDotStatus *dtConnectStatus() const { return fConnectStatus; }
  TobDotStatus *dtTakeStatus() const { return fTakeStatus; }
  TobDotStatus *dtClock() const { return fClock; }

  // The menu keeps the look of its own buttons.
  void SetButtonLook(const TShapeButton *) override {}
  void SetFontFX(const TFontFX &) override {}
  // Its own background picture in place of the fill; a picture that does not load leaves the gradient.
  void SetFillObject(const TFillObject &Fill) override;
  // The clock shows the console time (with the setup's offset) when the hub is set.
  void UpdateClock();

private:
  TobButton *fBtn[3];
  TobDotStatus *fConnectStatus;
  TobDotStatus *fTakeStatus;
  TobDotStatus *fClock;
};
