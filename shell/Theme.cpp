#include "shell/Theme.h"

#include <QApplication>
#include <QCursor>
#include <QPainter>

#include "core/CoreVars.h"
#include "shell/Artwork.h"
#include "shell/Form.h"
#include "shell/ProgressBar.h"
#include "shell/ScreenHost.h"

namespace {
TTheme *gTheme = nullptr;
int gCursorCount = 0;
} // namespace

// --- TTheme

TTheme::TTheme(TScreenHost *Host, TSplashScreen *Splash)
    : QWidget(Host ? Host : TScreenHost::Instance()), fHost(Host ? Host : TScreenHost::Instance()), fSplash(Splash),
      fPrevious(gTheme) {
  setObjectName(QStringLiteral("Theme"));
  QWidget::setVisible(false);
  FillPictureLibrary(fImgList);
  fFont = QFont(QStringLiteral("Arial"));
  fFont.setPixelSize(21);
  fShadow.Color = ColorFromBGR(5920345);
  fShadow.Depth = 2;
  fShadow.Style = hsNone;

  fBackground = new TPanelFill(this);
  fBackground->setObjectName(QStringLiteral("Background"));
  TBevel bevel;
  bevel.Outer = bvRaised;
  bevel.Inner = bvRaised;
  fBackground->SetBevel(bevel);
  fBackground->SetColor(ColorFromBGR(13819102));

  fImgForm.Tile = LoadBitmapResource(QStringLiteral("Home_Background"));
  fImgForm.TransparentColor = Qt::black;

  fLblTheme = new TSimpleLabel(this);
  fLblTheme->setObjectName(QStringLiteral("LblTheme"));
  TFontFX shadowed;
  shadowed.Style = fxShadow;
  shadowed.ShadowColor = QColor(64, 64, 64);
  fLblTheme->SetFont3D(shadowed);

  fBtnTheme = new TShapeButton(this);
  fBtnTheme->setObjectName(QStringLiteral("BtnTheme"));
  fBtnTheme->SetCaption(QStringLiteral("Theme"));
  fBtnTheme->resize(180, 60);
  QFont buttonFont(QStringLiteral("Arial"));
  buttonFont.setPixelSize(24);
  fBtnTheme->setFont(buttonFont);
  TButtonLook look;
  look.Transparent = true;
  look.Colors.Disabled = ColorFromBGR(12759473);
  look.Colors.Down = ColorFromBGR(12535581);
  look.Colors.MouseOver = ColorFromBGR(16741749);
  look.Colors.OptionSet = ColorFromBGR(12535581);
  look.Colors.Up = ColorFromBGR(16741749);
  look.Shape.Style = shRoundRect;
  // A round percent of 5 of the button's height.
  look.Shape.CornerRadius = 5 * 60 / 100;
  look.Shape.Bevel.Light = ColorFromBGR(16760767);
  look.Shape.Bevel.Shadow = ColorFromBGR(10382187);
  look.Shape.Brush = ColorFromBGR(16744319);
  look.Shape.Gradient = true;
  look.Shape.GradientTo = ColorFromBGR(12607584);
  look.Shape.GradientSteps = 48;
  // Transparent round the shape; the face itself is drawn.
  look.Shape.Transparent = false;
  fBtnTheme->SetLook(look);

  gTheme = this;
  if (fHost)
    fHost->AddComponent(this);
}

TTheme::~TTheme() {
  if (gTheme == this)
    gTheme = fPrevious;
}

TTheme *TTheme::Current() { return gTheme; }

TFillObject TTheme::BackgroundFill() const {
  TFillObject fill;
  fill.Color = fBackground->Color();
  return fill;
}

void TTheme::ApplyForm(TobForm *Form) {
  if (!Form)
    return;
  Form->SetImageList(&fImgList);
  Form->SetParentFont(true);
  Form->SetFont(fFont);
  Form->SetParentFont(false);
  Form->SetShadow(fShadow);
  Form->SetBevel(fBackground->Bevel());
  Form->SetFillObject(BackgroundFill());
  Form->SetImageForm(&fImgForm);
  Form->SetFont3D(fLblTheme->Font3D());
  TFontFX buttonFX;
  buttonFX.Style = fxShadow;
  buttonFX.ShadowColor = QColor(0, 0, 64);
  Form->SetFontFX(buttonFX);
  Form->SetButtonLook(fBtnTheme);
}

void TTheme::ApplyToAll() {
  if (!fHost)
    return;
  TGradientProgressBar *bar = fSplash ? fSplash->ProgressBar() : nullptr;
  const std::vector<QPointer<QWidget>> components = fHost->Components();
  if (bar)
    bar->SetMax(int32_t(components.size()));
  for (size_t i = 0; i < components.size(); ++i) {
    if (auto *form = qobject_cast<TobForm *>(components[i].data())) {
      if (bar)
        bar->SetPosition(int32_t(i));
      ApplyForm(form);
    }
    QCoreApplication::processEvents();
  }
}

// --- TCursorCounter

int TCursorCounter::ShowCursor(bool Show) {
  const bool wasBlank = gCursorCount < 0;
  gCursorCount += Show ? 1 : -1;
  const bool blank = gCursorCount < 0;
  if (blank && !wasBlank)
    QApplication::setOverrideCursor(Qt::BlankCursor);
  else if (!blank && wasBlank)
    QApplication::restoreOverrideCursor();
  return gCursorCount;
}

int TCursorCounter::Count() { return gCursorCount; }

// --- TSplashScreen

TSplashScreen::TSplashScreen(TScreenHost *Host) : QWidget(Host ? Host : TScreenHost::Instance()) {
  setObjectName(QStringLiteral("SplashScreen"));
  QWidget::setVisible(false);
  setGeometry(0, 0, 800, 480);
  fPicture = LoadBitmapResource(QStringLiteral("SplashScreen_Background"));
  fProgressBar = new TGradientProgressBar(this);
  fProgressBar->setObjectName(QStringLiteral("ProgressBar"));
  fProgressBar->setGeometry(200, 380, 400, 20);
  if (TScreenHost *host = Host ? Host : TScreenHost::Instance())
    host->AddComponent(this);
}

void TSplashScreen::setVisible(bool Visible) {
  const bool showing = Visible && isHidden();
  QWidget::setVisible(Visible);
  if (showing) {
    raise();
    FormShow();
    repaint();
  }
}

void TSplashScreen::FormShow() {
  const TobCoreVars *hub = GetCoreVars();
  TCursorCounter::ShowCursor(hub && !hub->OnBoard());
}

void TSplashScreen::paintEvent(QPaintEvent *) {
  QPainter p(this);
  if (fPicture.isNull())
    p.fillRect(rect(), Qt::black);
  else
    p.drawImage(0, 0, fPicture);
}
