// The shared look: a hidden holder of the patterns (picture library, font, shadow, bevel and fill,
// tiled background, caption styles and the pattern button) that it hands to each form's look setters,
// and the splash screen that shows the progress while the start-up dresses every form.
#pragma once
#include <QFont>
#include <QWidget>

#include "controls/widgets/Buttons.h"
#include "controls/widgets/Panels.h"
#include "links/UiServices.h"
#include "shell/Look.h"

class TGradientProgressBar;
class TScreenHost;
class TobForm;
class TSplashScreen;

class TTheme : public QWidget, public ITheme {
  Q_OBJECT
public:
  // Hidden on Host (the program's screen when null), listed among its components; the newest theme is
  // the program's until it goes.
  explicit TTheme(TScreenHost *Host = nullptr, TSplashScreen *Splash = nullptr);
  ~TTheme() override;
  static TTheme *Current();

  void SetSplash(TSplashScreen *Splash) { fSplash = Splash; }

  TImageList &ImgList() { return fImgList; }
  const QFont &ThemeFont() const { return fFont; }
  const TFormShadow &Shadow() const { return fShadow; }
  TPanelFill *Background() const { return fBackground; }
  TFillObject BackgroundFill() const;
  TImageForm &ImgForm() { return fImgForm; }
  TSimpleLabel *LblTheme() const { return fLblTheme; }
  TShapeButton *BtnTheme() const { return fBtnTheme; }

  // The eleven look setters of Form in their order.
  void ApplyForm(TobForm *Form);
  void ApplyToForm(TobForm *Form) { ApplyForm(Form); }
  // Every component of the screen in order; the splash's bar counts them and marks each form met.
  void ApplyToAll() override;

private:
  TScreenHost *fHost;
  TSplashScreen *fSplash;
  TImageList fImgList;
  QFont fFont;
  TFormShadow fShadow;
  TPanelFill *fBackground;
  TImageForm fImgForm;
  TSimpleLabel *fLblTheme;
  TShapeButton *fBtnTheme;
  TTheme *fPrevious;
};

// The system's cursor counter: each show step adds one, each hide step takes one; the mouse cursor is
// blank while the count is below 0.
class TCursorCounter {
public:
  // One step; answers the count after it.
  static int ShowCursor(bool Show);
  static int Count();
  static bool Blank() { return Count() < 0; }
};

class TSplashScreen : public QWidget {
  Q_OBJECT
public:
  explicit TSplashScreen(TScreenHost *Host = nullptr);

  TGradientProgressBar *ProgressBar() const { return fProgressBar; }
  // The picture shown; null when its bitmap did not load.
  const QImage &Picture() const { return fPicture; }
  void setVisible(bool Visible) override;

protected:
  void paintEvent(QPaintEvent *) override;
  // A cursor step: shown on a desk computer with a hub, hidden on the on-board console or without one.
  void FormShow();

private:
  QImage fPicture;
  TGradientProgressBar *fProgressBar;
};
