#include "shell/Theme.h"

#include "controls/ListBox.h"
#include "controls/LoggedControls.h"
#include "links/ConnectionTypes.h"
#include "model/Layout.h"
#include "shell/Artwork.h"
#include "shell/Frame.h"
#include "shell/FrmMenu.h"
#include "shell/Status.h"
#include "shell/Main.h"
#include "shell/ProgressBar.h"
#include "shell/Startup.h"
#include "tests/support/ShellTestSupport.h"

using namespace shelltest;

namespace {

// A form that records the order of its look setters.
struct RecordingForm : TobForm {
  using TobForm::TobForm;
  QStringList calls;
  void SetImageList(TImageList *L) override { calls << "ImageList"; TobForm::SetImageList(L); }
  void SetParentFont(bool B) override { calls << QString("ParentFont %1").arg(B); TobForm::SetParentFont(B); }
  void SetFont(const QFont &F) override { calls << "Font"; TobForm::SetFont(F); }
  void SetShadow(const TFormShadow &S) override { calls << "Shadow"; TobForm::SetShadow(S); }
  void SetBevel(const TBevel &B) override { calls << "Bevel"; TobForm::SetBevel(B); }
  void SetFillObject(const TFillObject &F) override { calls << "FillObject"; TobForm::SetFillObject(F); }
  void SetImageForm(TImageForm *I) override { calls << "ImageForm"; TobForm::SetImageForm(I); }
  void SetFont3D(const TFontFX &S) override { calls << "Font3D"; TobForm::SetFont3D(S); }
  void SetFontFX(const TFontFX &E) override { calls << "FontFX"; TobForm::SetFontFX(E); }
  void SetButtonLook(const TShapeButton *B) override { calls << "ButtonLook"; TobForm::SetButtonLook(B); }
};

TEST_F(Screen, ApplyFormCallsTheElevenSettersInOrderAndDressesWhatTheFormOwns) {
  TTheme theme(host.get());
  auto *form = new RecordingForm("F", host.get());
  auto *frame = new TobFrame("Page", form->Background());
  auto *button = new TobButton(frame);
  auto *label = new TSimpleLabel(form->Background());
  theme.ApplyForm(form);
  EXPECT_EQ(form->calls, QStringList({"ImageList", "ParentFont 1", "Font", "ParentFont 0", "Shadow", "Bevel",
                                      "FillObject", "ImageForm", "Font3D", "FontFX", "ButtonLook"}));
  EXPECT_EQ(form->font().family(), "Arial");
  EXPECT_EQ(form->font().pixelSize(), 21);
  EXPECT_EQ(form->FormShadow().Color, ColorFromBGR(5920345));
  EXPECT_FALSE(form->FormShadow().Enabled) << "copied, then its own shadow off";
  EXPECT_EQ(form->Bevel(), nullptr) << "only pop-ups take the bevel";
  EXPECT_EQ(form->Background()->Color(), ColorFromBGR(13819102));
  EXPECT_EQ(frame->ImageList(), &theme.ImgList());
  EXPECT_EQ(frame->Background()->Color(), ColorFromBGR(13819102));
  EXPECT_EQ(button->Look().Colors.Up, ColorFromBGR(16741749));
  EXPECT_EQ(button->Look().Colors.Disabled, ColorFromBGR(12759473));
  EXPECT_EQ(label->Font3D().Style, fxShadow);
  EXPECT_EQ(form->ImageForm(), &theme.ImgForm());
}

// A settings dialog's shape: a pop-up whose frame holds buttons, a page control with pages of their own
// (one with a nested frame) and a list box, with a page control directly on the form as well.
TEST_F(Screen, TheLookReachesControlsNestedInFramesAndPages) {
  TTheme theme(host.get());
  auto *form = new TobForm("Dialog", host.get());
  form->IsPopup = true;
  auto *frame = new TobFrame("Page", form->Background());
  auto *frameButton = new TobButton(frame->Background());
  auto *pages = new TobPageControl(frame->Background());
  auto *page = new QWidget;
  pages->addTab(page, "General");
  auto *pageButton = new TobButton(page);
  auto *nested = new TobFrame("Nested", page);
  auto *nestedButton = new TobButton(nested->Background());
  auto *nestedList = new TobListBox(nested->Background());
  auto *nestedLabel = new TSimpleLabel(nested->Background());
  auto *list = new TobListBox(frame->Background());
  auto *formPages = new TobPageControl(form->Background());
  auto *formPage = new QWidget;
  formPages->addTab(formPage, "Other");
  auto *formPageButton = new TobButton(formPage);

  theme.ApplyForm(form);
  const TButtonLook &look = theme.BtnTheme()->Look();
  for (TobButton *b : {frameButton, pageButton, nestedButton, formPageButton}) {
    SCOPED_TRACE(b->parentWidget()->objectName().toStdString());
    EXPECT_EQ(b->Look().Colors, look.Colors);
    EXPECT_EQ(b->Look().Shape, look.Shape);
  }
  for (TobPageControl *p : {pages, formPages}) {
    EXPECT_EQ(p->ActiveTabFont().family(), "Arial");
    EXPECT_EQ(p->ActiveTabFont().pixelSize(), 21);
    EXPECT_EQ(p->ActiveTabFontColor(), QColor(Qt::red));
  }
  for (TobListBox *l : {list, nestedList}) {
    EXPECT_EQ(l->GetImageList(), &theme.ImgList());
    EXPECT_EQ(l->GetFontFX().Style, fxShadow);
  }
  for (TobFrame *f : {frame, nested}) {
    EXPECT_EQ(f->ImageList(), &theme.ImgList());
    EXPECT_EQ(f->ImageForm(), &theme.ImgForm());
    EXPECT_EQ(f->Background()->Color(), ColorFromBGR(13819102));
    EXPECT_EQ(f->ButtonLook(), theme.BtnTheme());
  }
  EXPECT_EQ(nestedLabel->Font3D().Style, fxShadow);
  ASSERT_NE(form->Bevel(), nullptr) << "a pop-up takes the bevel";
  EXPECT_EQ(form->Background()->Bevel(), theme.Background()->Bevel());
}

TEST(Artwork, SixteenSetsWithTheirCellsAndTheNamedBackgrounds) {
  TImageList list;
  FillPictureLibrary(list);
  ASSERT_EQ(list.ListCount(), 16);
  const char *names[16] = {"RadioButtons", "CheckBox", "MessageBox", "ComboArrow", "ArrowScrollBox", "TunerCoder",
                           "VarioNumber", "Misc", "IconTransitions", "IconTransitionsSmall",
                           "IconTransitionsSmallDark", "IconQuadLayouts", "IconQuadLayoutsBlue", "IconClone",
                           "IconCloneBlue", "IconConnection"};
  for (int i = 0; i < 16; ++i) {
    EXPECT_STREQ(PictureSet(i).Description, names[i]);
    EXPECT_GT(list.Count(i), 0) << names[i];
  }
  EXPECT_EQ(PictureSet(2).Cell, QSize(64, 64));
  EXPECT_EQ(list.Count(2), 4) << "one picture per message type";
  EXPECT_EQ(list.Image(2, 3).size(), QSize(64, 64));
  EXPECT_EQ(LoadBitmapResource("SplashScreen_Background").size(), QSize(800, 480));
  EXPECT_EQ(LoadBitmapResource("Home_Background").size(), QSize(800, 480));
  EXPECT_EQ(LoadBitmapResource("Menu_Background").size(), QSize(800, 60));
  EXPECT_TRUE(LoadBitmapResource("Missing_Background").isNull());
}

QImage Picture(const TImageList &List, int Set, int Index) { return List.Image(Set, Index).toImage().convertToFormat(QImage::Format_ARGB32); }

QColor Centre(const QImage &Image) { return Image.pixelColor(Image.width() / 2, Image.height() / 2); }

// Every pair of a set's pictures Indexes differs.
void ExpectPairwiseDifferent(const TImageList &List, int Set, int Count) {
  ASSERT_EQ(List.Count(Set), Count) << "set " << Set;
  for (int a = 0; a < Count; ++a)
    for (int b = a + 1; b < Count; ++b)
      EXPECT_NE(Picture(List, Set, a), Picture(List, Set, b)) << "set " << Set << ": " << a << " and " << b;
}

struct ThemeGrab : Screen {};

// One glyph per connection state: closed, opening, initializing, ready, closing.
TEST(Artwork, ConnectionGlyphsFollowTheState) {
  TImageList list;
  FillPictureLibrary(list);
  ASSERT_EQ(list.Count(15), 5);
  const auto hue = [](const QColor &c) {
    return c.red() > 150 && c.green() < 60 ? "red" : c.red() > 150 && c.green() > 100 ? "orange" : c.green() > 120 && c.red() < 60 ? "green" : "other";
  };
  QStringList states;
  for (int i = 0; i < 5; ++i)
    states << hue(Centre(Picture(list, 15, i)));
  EXPECT_EQ(states, QStringList({"red", "orange", "orange", "green", "red"}));
}

// A device list row of a ready device, drawn with the program's pictures: its icon is green.
TEST_F(ThemeGrab, AReadyDeviceRowShowsAGreenIcon) {
  TImageList pictures;
  FillPictureLibrary(pictures);
  auto *list = new TobListBox(host.get());
  list->setGeometry(0, 0, 380, 302);
  list->SetImageList(&pictures);
  list->Add("Device 1", ciReady);
  list->Add("Device 2", ciClosed);
  ShowHost();
  const QImage image = host->grab().toImage();
  const auto colours = [&](int Row) {
    const QRect r = list->GetItemComponent(Row)->geometry().translated(list->pos());
    int green = 0, red = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) {
        const QColor c = image.pixelColor(x, y);
        green += c.green() > 140 && c.red() < 60 && c.blue() < 60;
        red += c.red() > 180 && c.green() < 40 && c.blue() < 40;
      }
    return std::pair{green, red};
  };
  EXPECT_GT(colours(0).first, 50);
  EXPECT_EQ(colours(0).second, 0);
  EXPECT_GT(colours(1).second, 50);
  EXPECT_EQ(colours(1).first, 0);
}

// The theme's button: a round rectangle shaded from light at the top left to dark at the bottom right,
// and a button given its look is drawn the same way.
TEST_F(ThemeGrab, TheThemeButtonIsARoundShadedRectangle) {
  TTheme theme(host.get());
  auto *form = new TobForm("Form", host.get());
  auto *button = new TobButton(form->Background());
  button->setGeometry(10, 10, 180, 60);
  button->SetCaption("");
  theme.ApplyToForm(form);
  form->setEnabled(true); // a hidden form is disabled, and so is its button
  for (QWidget *w : std::initializer_list<QWidget *>{theme.BtnTheme(), button}) {
    SCOPED_TRACE(w->objectName().toStdString());
    const QImage image = w->grab().toImage();
    const QColor topLeft = image.pixelColor(12, 8), bottomRight = image.pixelColor(image.width() - 14, image.height() - 10);
    EXPECT_GT(topLeft.lightness(), bottomRight.lightness() + 20)
        << topLeft.name().toStdString() << " " << bottomRight.name().toStdString();
    EXPECT_NE(image.pixelColor(0, 0), image.pixelColor(12, 8)) << "a rounded corner";
  }
}

TEST(Artwork, EachPictureShowsWhatItsControlMeans) {
  TImageList list;
  FillPictureLibrary(list);

  // Scroll bar: up, down, thumb, left, right, thumb.
  ASSERT_EQ(list.Count(4), 6);
  EXPECT_EQ(Picture(list, 4, 0), Picture(list, 4, 1).mirrored(false, true));
  EXPECT_EQ(Picture(list, 4, 3), Picture(list, 4, 4).mirrored(true, false));
  EXPECT_NE(Picture(list, 4, 0), Picture(list, 4, 1));
  EXPECT_NE(Picture(list, 4, 3), Picture(list, 4, 4));
  for (int thumb : {2, 5}) {
    EXPECT_EQ(Picture(list, 4, thumb), Picture(list, 4, thumb).mirrored(true, false)) << thumb;
    EXPECT_EQ(Picture(list, 4, thumb), Picture(list, 4, thumb).mirrored(false, true)) << thumb;
  }
  EXPECT_NE(Picture(list, 4, 2), Picture(list, 4, 5));
  // Combo arrow: the disabled one is grey.
  ASSERT_EQ(list.Count(3), 3);
  const QColor disabled = Picture(list, 3, 2).pixelColor(4, 32);
  EXPECT_EQ(disabled.saturation(), 0) << disabled.name().toStdString();
  EXPECT_NE(Picture(list, 3, 0).pixelColor(4, 32).saturation(), 0);

  // Directions in their enumeration's order.
  ASSERT_EQ(list.Count(8), 15);
  EXPECT_EQ(Picture(list, 8, aetdLeft), Picture(list, 8, aetdRight).mirrored(true, false));
  EXPECT_EQ(Picture(list, 8, aetdUp), Picture(list, 8, aetdDown).mirrored(false, true));
  ExpectPairwiseDifferent(list, 8, 15);
  ExpectPairwiseDifferent(list, 7, 11);
  ExpectPairwiseDifferent(list, 13, 8);

  // Layout templates: ink in the middle of each window, none outside the windows.
  const QColor ink = Centre(Picture(list, 11, altCenter));
  ASSERT_EQ(list.Count(11), 21);
  for (int t = altCenter; t <= altQuadDiagonalOver; ++t) {
    SCOPED_TRACE(t);
    const QImage picture = Picture(list, 11, t);
    TobLayout layout;
    layout.SetBBox({0, 0, LayoutPictureBBox.width(), LayoutPictureBBox.height()});
    layout.SetTemplate(TVEKLayoutTemplate(t));
    ASSERT_GT(layout.Count(), 0);
    QRegion windows;
    const QRect screen = LayoutPictureScreen(picture.size());
    for (int i = 0; i < layout.Count(); ++i) {
      const TobLayoutBlock *b = layout.GetItem(i);
      const QRectF r(screen.left() + qreal(b->position.x()) * screen.width() / LayoutPictureBBox.width(),
                     screen.top() + qreal(b->position.y()) * screen.height() / LayoutPictureBBox.height(),
                     qreal(b->size.x()) * screen.width() / LayoutPictureBBox.width(),
                     qreal(b->size.y()) * screen.height() / LayoutPictureBBox.height());
      // Mosaic cells may lie partly beyond the screen: their part on it shows.
      const QRectF shown = r & QRectF(screen);
      if (shown.width() < 2 || shown.height() < 2)
        continue;
      EXPECT_EQ(picture.pixelColor(shown.center().toPoint()), ink) << "window " << i;
      windows += shown.toAlignedRect();
    }
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x)
        if (!windows.contains(QPoint(x, y)) && picture.pixelColor(x, y) == ink)
          ADD_FAILURE() << "ink outside the windows at " << x << "," << y;
  }
  EXPECT_NE(Picture(list, 11, altBiSplitH), Picture(list, 11, altBiSplitV));
}

struct ProgramForms : Screen {
  TProgramForms program;
  void Make(const TStartHooks &Hooks = {}) { program = CreateProgramForms(*host, folder.ini, Hooks); }
};

TEST_F(ProgramForms, ApplyToAllMeetsTheFormsInTheTablesOrder) {
  QStringList made;
  Make({nullptr, [&](int, QWidget *Form) { made << Form->objectName(); }, nullptr});
  ASSERT_EQ(made.size(), 27);
  for (int i = 0; i < 27; ++i)
    EXPECT_EQ(made[i], ProgramFormNames[size_t(i)]);
  EXPECT_EQ(forms.Count(), 25) << "the splash and the theme are no forms";
  EXPECT_EQ(dynamic_cast<QWidget *>(forms.Item(0)), program.Main);
  EXPECT_EQ(dynamic_cast<QWidget *>(forms.Item(24))->objectName(), "CaptureSettings");

  // A form activated before the theme was applied is dressed then.
  TobForm *logOn = qobject_cast<TobForm *>(program.All[4]);
  ASSERT_EQ(logOn->ImageForm(), nullptr);
  logOn->show();
  EXPECT_EQ(logOn->ImageForm(), &program.Theme->ImgForm());
  logOn->hide();

  int lastPosition = -1;
  QObject watcher;
  program.Theme->ApplyToAll();
  EXPECT_EQ(program.SplashScreen->ProgressBar()->GetMax(), 27);
  EXPECT_EQ(program.SplashScreen->ProgressBar()->GetPosition(), 26);
  lastPosition = program.SplashScreen->ProgressBar()->GetPosition();
  EXPECT_EQ(lastPosition, 26);
  for (QWidget *w : program.All) {
    if (auto *form = qobject_cast<TobForm *>(w)) {
      EXPECT_EQ(form->ImageForm(), &program.Theme->ImgForm()) << form->objectName().toStdString();
    }
  }
}

TEST_F(ProgramForms, SplashHomeAndTheCursorRule) {
  ShowHost();
  Make();
  const int before = TCursorCounter::Count();
  program.SplashScreen->show();
  EXPECT_EQ(TCursorCounter::Count(), before + 1) << "a desk computer with a hub shows the cursor";
  EXPECT_FALSE(program.SplashScreen->Picture().isNull());
  EXPECT_EQ(program.SplashScreen->ProgressBar()->geometry(), QRect(200, 380, 400, 20));
  program.Theme->ApplyToAll();
  Screenshot("splash");
  program.SplashScreen->hide();
  program.Main->show();
  QCoreApplication::processEvents();
  Screenshot("home");
  EXPECT_EQ(host->ActiveForm(), program.Main);
  EXPECT_EQ(program.Main->Menu()->Btn0()->Caption(), "Users");
  EXPECT_EQ(program.Main->Menu()->Btn1()->Caption(), "Shows");
  EXPECT_EQ(program.Main->Menu()->Btn2()->Caption(), "System");
  EXPECT_EQ(program.Main->Status()->geometry(), QRect(0, 450, 800, 30));
}

TEST(CursorCounter, BlankBelowZero) {
  const int start = TCursorCounter::Count();
  while (TCursorCounter::Count() > 0)
    TCursorCounter::ShowCursor(false);
  while (TCursorCounter::Count() < 0)
    TCursorCounter::ShowCursor(true);
  EXPECT_FALSE(TCursorCounter::Blank());
  EXPECT_EQ(TCursorCounter::ShowCursor(false), -1);
  EXPECT_TRUE(TCursorCounter::Blank());
  EXPECT_EQ(QGuiApplication::overrideCursor() ? QGuiApplication::overrideCursor()->shape() : Qt::ArrowCursor,
            Qt::BlankCursor);
  EXPECT_EQ(TCursorCounter::ShowCursor(false), -2);
  EXPECT_EQ(TCursorCounter::ShowCursor(true), -1);
  EXPECT_TRUE(TCursorCounter::Blank()) << "a counter, not a switch";
  EXPECT_EQ(TCursorCounter::ShowCursor(true), 0);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  while (TCursorCounter::Count() < start)
    TCursorCounter::ShowCursor(true);
}

} // namespace

namespace {

TEST_F(ProgramForms, TheMainWindowFadesItsStatusEach25MsAndShowsTheClockEach75Ms) {
  Make();
  TMain *main = program.Main;
  main->SetCoreVars(main->Dispatch()->CoreVars());
  main->Status()->AddMessage("User : Administrator", sdtNormal);
  const TStatusBackgroundGradient before = main->Status()->Gradient();
  main->Menu()->dtClock()->SetTitle(QStringLiteral("--:--:--"));
  main->OnExternalTimerUpdate(nullptr, 75);
  EXPECT_EQ(main->Status()->Gradient(), before) << "the 75 ms tick leaves the fade";
  EXPECT_NE(main->Menu()->dtClock()->title(), "--:--:--") << "the clock was set";
  main->OnInternalTimerUpdate(nullptr, 25);
  EXPECT_NE(main->Status()->Gradient(), before);
  EXPECT_TRUE(main->isEnabled()) << "and the form base's rule";
  EXPECT_TRUE(main->Menu()->dtConnectStatus()->isHidden());
  EXPECT_TRUE(main->Menu()->dtTakeStatus()->isHidden());
}

} // namespace
