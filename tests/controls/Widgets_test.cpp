/*
 * Checks the drawing helpers and the plain widgets, largely by reading back pixels. Helpers draw
 * on a QImage in memory; buttons and panels sit in the window of a THost, which also clicks and
 * takes screenshots; labels and group boxes are grabbed from a panel that is never shown. Tests
 * that follow the pointer run the event loop between an action and the pixel they read, because
 * the repaint comes with the events. The caption tests build on each other: FitCaption is checked
 * by measuring, and the label test then uses its result as the expected picture.
 */
#include <stdexcept>

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>

#include "controls/Application.h"
#include "controls/widgets/Buttons.h"
#include "controls/widgets/Graphics.h"
#include "controls/widgets/PageControlBase.h"
#include "controls/widgets/Panels.h"
#include "tests/controls/ControlsTestSupport.h"
#include "tests/support/QtPrinters.h"

using namespace controlstest;

namespace {

// The lowest byte is red: 0x000080FF is red 255, green 128, blue 0.
TEST(Graphics, ColourFromBlueGreenRed) {
  EXPECT_EQ(ColorFromBGR(0x00FF7F7F), QColor(127, 127, 255));
  EXPECT_EQ(ColorFromBGR(0x00D2DCDE), QColor(222, 220, 210));
  EXPECT_EQ(ColorFromBGR(0x000080FF), QColor(255, 128, 0));
}

// Pixels are points x 4 / 3, rounded to the nearest: 5 gives 6.67 and so 7, 16 gives 21.33 and so
// 21.
TEST(Graphics, PointSizesBecomeTheThemesPixelSizes) {
  const struct {
    int Pt, Px;
  } rows[] = {{5, 7}, {8, 11}, {16, 21}, {18, 24}};
  for (const auto &row : rows) {
    QFont f("Arial");
    SetFontPointSize(f, row.Pt);
    EXPECT_EQ(f.pixelSize(), row.Px) << row.Pt;
  }
}

// QFont keeps the family that was asked for, while QFontInfo tells which one is really used. Text
// widths depend on the latter, so this test needs that font on the machine.
TEST(Graphics, ArialIsDrawnWithLiberationSans) {
  QFont f("Arial");
  SetFontPointSize(f, 18);
  EXPECT_EQ(QFontInfo(f).family(), "Liberation Sans");
}

// Ends are exclusive: the line from 2 to 10 paints columns 2 to 9, and the rectangle up to 15, 12
// has its last border pixel at 14, 11.
TEST(Canvas, LinesLeaveOutTheirEndAndShapesTheirRightAndBottomEdges) {
  QImage img(20, 20, QImage::Format_RGB32);
  img.fill(Qt::white);
  TCanvas c(img);
  c.Pen.Color = Qt::black;
  c.MoveTo(2, 2);
  c.LineTo(10, 2);
  EXPECT_EQ(c.Pixel(2, 2), QColor(Qt::black));
  EXPECT_EQ(c.Pixel(9, 2), QColor(Qt::black));
  EXPECT_EQ(c.Pixel(10, 2), QColor(Qt::white));
  // The pen still moves to the end it did not paint, so the next LineTo starts there and leaves no
  // gap.
  EXPECT_EQ(c.PenPos(), QPoint(10, 2));
  c.Brush.Color = Qt::red;
  c.Rectangle(5, 5, 15, 12);
  EXPECT_EQ(c.Pixel(5, 5), QColor(Qt::black));
  EXPECT_EQ(c.Pixel(14, 11), QColor(Qt::black));
  EXPECT_EQ(c.Pixel(15, 11), QColor(Qt::white));
  EXPECT_EQ(c.Pixel(14, 12), QColor(Qt::white));
  EXPECT_EQ(c.Pixel(10, 8), QColor(Qt::red));
}

TEST(Canvas, TextOutPutsTheTopLeftAtThePointOverTheBrushColour) {
  QImage img(200, 60, QImage::Format_RGB32);
  img.fill(Qt::white);
  TCanvas c(img);
  c.Font = QFont("Arial");
  SetFontPointSize(c.Font, 16);
  c.Brush.Color = Qt::green;
  c.FontColor = Qt::black;
  const QSize extent = c.TextExtent("Take");
  EXPECT_EQ(extent, QSize(QFontMetrics(c.Font).horizontalAdvance("Take"), QFontMetrics(c.Font).height()));
  c.TextOut(10, 20, "Take");
  // The ground covers exactly the measured extent, from 10, 20 to the last pixel inside it. The
  // neighbours to the left and above stay white.
  EXPECT_EQ(c.Pixel(10, 20), QColor(Qt::green));
  EXPECT_EQ(c.Pixel(9, 20), QColor(Qt::white));
  EXPECT_EQ(c.Pixel(10, 19), QColor(Qt::white));
  EXPECT_EQ(c.Pixel(10 + extent.width() - 1, 20 + extent.height() - 1), QColor(Qt::green));
  // Whatever is not pure green inside the extent belongs to the letters, including their smoothed
  // edges.
  int ink = 0;
  for (int y = 20; y < 20 + extent.height(); ++y)
    for (int x = 10; x < 10 + extent.width(); ++x)
      ink += c.Pixel(x, y) != QColor(Qt::green);
  EXPECT_GT(ink, 20);
  // A clear brush draws the letters without their ground, so the corner pixel keeps the white of
  // the image.
  c.Brush.Style = bsClear;
  c.TextOut(100, 20, "Take");
  EXPECT_EQ(c.Pixel(100, 20), QColor(Qt::white));
}

TEST(Canvas, CopyRectAndHatch) {
  QImage src(10, 10, QImage::Format_RGB32);
  src.fill(Qt::blue);
  src.setPixelColor(3, 4, Qt::red);
  QImage img(20, 20, QImage::Format_RGB32);
  img.fill(Qt::white);
  TCanvas c(img);
  // The target comes first, then the image and the part taken from it. Target pixel 1, 1 is source
  // pixel 2 + 1, 3 + 1, the red one, and 4, 4 is already outside the target.
  c.CopyRect({0, 0, 4, 4}, src, {2, 3, 6, 7});
  EXPECT_EQ(c.Pixel(1, 1), QColor(Qt::red));
  EXPECT_EQ(c.Pixel(0, 0), QColor(Qt::blue));
  EXPECT_EQ(c.Pixel(4, 4), QColor(Qt::white));
  c.Brush.Style = bsCross;
  c.Brush.Color = Qt::black;
  c.FillRect({8, 8, 20, 20});
  // A hatch has to leave gaps. The area starts at 8, clear of the copied pixels, so the white
  // counted here is the untouched ground between the lines.
  int black = 0, white = 0;
  for (int y = 8; y < 20; ++y)
    for (int x = 8; x < 20; ++x)
      (c.Pixel(x, y) == QColor(Qt::black) ? black : white) += 1;
  EXPECT_GT(black, 0);
  EXPECT_GT(white, 0);
}

// Adding to list 2 creates the empty lists 0 and 1 before it, hence a count of 3. Asking for an
// image that does not exist, even in a list with a negative number, gives a null pixmap.
TEST(ImageList, NumberedListsOfImages) {
  TImageList list;
  EXPECT_FALSE(list.Exists(0, 0));
  list.Add(2, QPixmap(5, 5));
  list.Add(2, QPixmap(6, 6));
  EXPECT_EQ(list.ListCount(), 3);
  EXPECT_EQ(list.Count(0), 0);
  EXPECT_EQ(list.Count(2), 2);
  EXPECT_EQ(list.Image(2, 1).size(), QSize(6, 6));
  EXPECT_TRUE(list.Image(2, 2).isNull());
  EXPECT_TRUE(list.Image(-1, 0).isNull());
}

TEST(Application, AThrowingHandlerIsReportedAndTheLoopGoesOn) {
  // The cast is not checked at run time: the test program has to run on a TobApplication.
  auto *app = static_cast<TobApplication *>(QCoreApplication::instance());
  QStringList caught;
  app->OnHandlerException = [&](const QString &M) { caught << M; };
  struct Thrower : QObject {
    int Seen = 0;
    bool event(QEvent *E) override {
      // Other events go to the base class, so the count covers just the three posted ones.
      if (E->type() != QEvent::User)
        return QObject::event(E);
      if (++Seen == 1)
        throw std::runtime_error("first");
      if (Seen == 2)
        throw 7;
      return true;
    }
  } thrower;
  // All three are queued before the loop runs, so a single processEvents has to get past two
  // exceptions to reach the third. The queue owns the events and deletes them.
  for (int i = 0; i < 3; ++i)
    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
  QCoreApplication::processEvents();
  EXPECT_EQ(thrower.Seen, 3);
  // A standard exception is reported with its own text; a thrown int has none and gets the fixed
  // one.
  EXPECT_EQ(caught, (QStringList{"first", "Unknown exception"}));
  // The handler refers to the local list, and the application outlives this test, so it has to be
  // taken off here.
  app->OnHandlerException = nullptr;
}

// Buttons with the same group index release each other: pressing the third lets the first up. A
// click on the pressed one does nothing until AllowAllUp permits a group with no button down.
TEST(ShapeButton, GroupedButtonsArePressedOneAtATime) {
  THost host;
  TShapeButton *b[3];
  for (int i = 0; i < 3; ++i) {
    b[i] = new TShapeButton(host.Window());
    b[i]->SetGroupIndex(1);
    b[i]->SetCaption(QString::number(i));
    b[i]->setGeometry(10 + 70 * i, 10, 60, 60);
    b[i]->show();
  }
  host.Click(b[0]);
  host.Click(b[2]);
  EXPECT_FALSE(b[0]->Pressed());
  EXPECT_TRUE(b[2]->Pressed());
  EXPECT_EQ(b[2]->StateColor(), b[2]->Look().Colors.OptionSet);
  host.Click(b[2]);
  EXPECT_TRUE(b[2]->Pressed()) << "stays down without AllowAllUp";
  b[2]->SetAllowAllUp(true);
  host.Click(b[2]);
  EXPECT_FALSE(b[2]->Pressed());
  b[1]->setEnabled(false);
  EXPECT_EQ(b[1]->StateColor(), b[1]->Look().Colors.Disabled);
  // The colour is read from the painted button as well, so a right StateColor that never reaches
  // the screen would be noticed.
  EXPECT_EQ(PixelAt(b[1], QPoint(30, 5)), b[1]->Look().Colors.Disabled);
  host.Screenshot("shape_buttons");
}

// A lifted finger leaves the pointer over the button: it shows its up colour, also after the form its
// click opened has come and gone, until the pointer moves over it.
TEST(ShapeButton, AReleasedButtonShowsItsUpColourUntilThePointerMoves) {
  THost host;
  auto *button = new TShapeButton(host.Window());
  button->setGeometry(100, 100, 180, 60);
  button->show();
  const TButtonColors &colors = button->Look().Colors;
  // If both colours were equal, the checks below would pass whatever the button showed.
  ASSERT_NE(colors.Up, colors.MouseOver);
  host.Click(button);
  QCoreApplication::processEvents();
  // Qt still counts the pointer as over the button, so the up colour below cannot come from the
  // pointer having left.
  EXPECT_TRUE(button->underMouse());
  EXPECT_EQ(PixelAt(button, QPoint(90, 5)), colors.Up);
  // What a menu button opens: a form over it that closes again, the pointer still where it was.
  auto cover = std::make_unique<QWidget>(host.Window());
  cover->setGeometry(0, 0, 800, 480);
  cover->show();
  QCoreApplication::processEvents();
  // Deleting the cover uncovers the button again. The events this brings are delivered before the
  // colour is read, as a false highlight would come with them.
  cover.reset();
  QCoreApplication::processEvents();
  EXPECT_EQ(PixelAt(button, QPoint(90, 5)), colors.Up) << "after the form";
  QTest::mouseMove(host.Handle(), host.At(button, QPoint(40, 30)));
  QCoreApplication::processEvents();
  EXPECT_EQ(PixelAt(button, QPoint(90, 5)), colors.MouseOver) << "a moving pointer lights it";
}

// Hiding a tab does not renumber the others: the second and third still report 1 and 2.
TEST(PageControl, HiddenTabsAreNotDrawn) {
  TPageControlBase pages;
  for (const char *caption : {"One", "Two", "Three"})
    pages.addTab(new QWidget, QLatin1String(caption));
  pages.resize(400, 200);
  pages.setTabVisible(0, false);
  std::vector<int> drawn;
  pages.OnDrawTab = [&](TPageControlBase *, TCanvas &, int Index, TTabDrawStep Step, const TRect &, bool &) {
    // A tab is drawn in several steps and the handler is called for them separately. Counting the
    // contents step alone records a tab once.
    if (Step == tdsContents)
      drawn.push_back(Index);
  };
  QImage face(400, 60, QImage::Format_ARGB32_Premultiplied);
  TCanvas canvas(face);
  pages.DrawTabs(canvas);
  EXPECT_EQ(drawn, (std::vector<int>{1, 2}));
}

// SetLook takes a look as it is, while AssignLook leaves the button's own text position in place.
TEST(ShapeButton, AssignLookKeepsTheOwnTextPosition) {
  TShapeButton b;
  TButtonLook mine = b.Look();
  mine.Layout.TextPosition = tpLeft;
  b.SetLook(mine);
  TButtonLook theme;
  theme.Layout.TextPosition = tpBelow;
  theme.Layout.Spacing = 9;
  theme.Colors.Up = Qt::darkGreen;
  theme.Shape.CornerRadius = 3;
  theme.Shape.Style = shRoundRect;
  theme.Mode = bmFlat;
  b.AssignLook(theme);
  // The expected look is the theme with that one field put back. Comparing whole looks also
  // catches a field that AssignLook fails to copy.
  TButtonLook expected = theme;
  expected.Layout.TextPosition = tpLeft;
  EXPECT_EQ(b.Look(), expected);
}

// The children belong to the panel and the panel to the host's window, so Qt's parent ownership
// deletes them and the test does not.
TEST(Panels, ScreenshotsOfThePlainWidgets) {
  THost host;
  auto *panel = new TPanelFill(host.Window());
  panel->setGeometry(10, 10, 300, 200);
  panel->SetBevel(EdgeBevel());
  panel->SetCaption("Panel");
  TFontFX fx;
  fx.Style = fxRaised;
  panel->SetCaptionFX(fx);
  auto *label = new TSimpleLabel(panel);
  label->setGeometry(10, 10, 200, 20);
  label->SetCaption("Simple label");
  auto *glyph = new TGlyphLabel(panel);
  glyph->setGeometry(10, 40, 200, 30);
  glyph->SetBevel(LineBevel(bvLowered));
  glyph->SetCaption("Glyph label");
  auto *box = new TPlatformCheckBox(panel);
  box->setGeometry(10, 80, 200, 24);
  box->SetCaption("Check");
  box->setChecked(true);
  auto *group = new TCheckGroup(panel);
  group->setGeometry(10, 110, 200, 80);
  group->SetCaption("Groups");
  group->SetItems({"One", "Two"});
  group->SetChecked(1, true);
  host.Window()->show();
  panel->show();
  // The corner pixel belongs to the bevel. The second point lies below the check group, which ends
  // at row 190, and so shows the panel's bare face.
  EXPECT_EQ(PixelAt(panel, QPoint(0, 0)), QColor(128, 128, 128));
  EXPECT_EQ(PixelAt(panel, QPoint(150, 195)), panel->Color());
  EXPECT_TRUE(group->Checked(1));
  // Item 1 was checked by code; this one goes through a real click.
  host.Click(group->Item(0));
  EXPECT_TRUE(group->Checked(0));
  host.Screenshot("plain_widgets");
}

} // namespace

namespace {

// A caption sits on what lies behind the box, with the frame's line stopping either side of it.
// A panel of the dialogs' grey with black text, for drawn captions.
void MakeGrey(QWidget &Panel) {
  // A child widget does not paint its Window colour by itself, so the fill is switched on along
  // with the palette.
  Panel.setAutoFillBackground(true);
  QPalette grey = Panel.palette();
  grey.setColor(QPalette::Window, QColor(192, 192, 192));
  grey.setColor(QPalette::WindowText, Qt::black);
  Panel.setPalette(grey);
}

// The box gets a black Window colour that must not show. A caption that filled its own ground
// would paint a black strip over the panel's grey.
TEST(GroupBox, TheCaptionSitsOnTheBackgroundBehindTheBox) {
  QWidget panel;
  panel.resize(200, 100);
  MakeGrey(panel);
  auto *group = new TGroupBox(&panel);
  group->setGeometry(0, 0, 200, 100);
  group->SetCaption("PIP");
  QPalette dark = group->palette();
  dark.setColor(QPalette::Window, Qt::black);
  group->setPalette(dark);
  const QImage image = panel.grab().toImage();
  // The caption's left margin, beside the first letter: the panel's grey, not the palette's black.
  EXPECT_EQ(image.pixelColor(9, 1), QColor(192, 192, 192));
  // Dark pixels are counted over the caption's own width and height. The letters make some of them
  // dark, while a filled strip would make nearly all of them dark, so the count has to lie between
  // none and half.
  int darkPixels = 0;
  const int w = group->fontMetrics().horizontalAdvance("PIP");
  for (int x = 10; x < 10 + w; ++x)
    for (int y = 0; y < group->fontMetrics().height(); ++y)
      darkPixels += image.pixelColor(x, y).lightness() < 64;
  EXPECT_GT(darkPixels, 0) << "the letters are drawn";
  EXPECT_LT(darkPixels, w * group->fontMetrics().height() / 2) << "on grey, not on a black strip";
}

// What a caption shows: a doubled "&" as one, a lone one kept; too wide, smaller down to 14 px, then
// its middle lost to "…" with both ends kept.
TEST(Graphics, CaptionsShowOneAmpersandAndFitTheirPlace) {
  // Pairs are taken from the left: in "a&&&b" the first two become one and the third stays, which
  // leaves two.
  const struct {
    const char *Text, *Shown;
  } amps[] = {{"Controller && Devices", "Controller & Devices"}, {"R&D", "R&D"}, {"a&&&b", "a&&b"}, {"&&", "&"},
              {"&", "&"}};
  for (const auto &row : amps)
    EXPECT_EQ(CaptionText(row.Text), row.Shown) << row.Text;
  // With the last argument set the text is taken as it stands and the doubled sign survives.
  EXPECT_EQ(FitCaption(QFont("Arial"), "A && B", 1000, true).Text, "A && B") << "literal";

  QFont font("Arial");
  font.setPixelSize(21);
  const QString text = "Input 12 of the second switcher";
  const int full = QFontMetrics(font).horizontalAdvance(text);
  // Room of exactly the text's width is enough, so nothing changes.
  TCaptionFit fit = FitCaption(font, text, full);
  EXPECT_EQ(fit.Font.pixelSize(), 21);
  EXPECT_EQ(fit.Text, text);
  // Going from 21 to 14 pixels brings the text to about 2 / 3 of its width. Three quarters can
  // therefore be reached by shrinking alone, with the text kept whole.
  fit = FitCaption(font, text, full * 3 / 4);
  EXPECT_LT(fit.Font.pixelSize(), 21);
  EXPECT_GE(fit.Font.pixelSize(), CaptionMinPixelSize);
  EXPECT_EQ(fit.Text, text) << "smaller, not shortened";
  EXPECT_LE(QFontMetrics(fit.Font).horizontalAdvance(fit.Text), full * 3 / 4);
  // A third would need about 7 pixels, below the minimum. The font stops there and the text gives
  // up its middle.
  fit = FitCaption(font, text, full / 3);
  EXPECT_EQ(fit.Font.pixelSize(), CaptionMinPixelSize);
  EXPECT_TRUE(fit.Text.startsWith("In")) << fit.Text.toStdString();
  EXPECT_TRUE(fit.Text.endsWith("er")) << fit.Text.toStdString();
  EXPECT_TRUE(fit.Text.contains(QChar(0x2026)));
  EXPECT_LE(QFontMetrics(fit.Font).horizontalAdvance(fit.Text), full / 3);
}

// Dark ink in the columns From .. To - 1 of Image.
int InkIn(const QImage &Image, int From, int To, int Top = 0, int Bottom = -1) {
  // A negative Bottom means down to the end of the image. Columns are clamped to the image but
  // rows are not, so Top and Bottom have to lie inside it. The panel's grey of 192 is far above
  // the limit of 80 and does not count.
  int ink = 0;
  for (int y = Top; y < (Bottom < 0 ? Image.height() : Bottom); ++y)
    for (int x = std::max(0, From); x < std::min(To, Image.width()); ++x)
      ink += Image.pixelColor(x, y).lightness() < 80;
  return ink;
}

// Drawn: "&&" as one "&", as the message box's label draws "Controller && Devices ..."; a caption too
// wide for its label keeps inside it.
TEST(Panels, LabelsDrawOneAmpersandAndKeepInside) {
  QWidget panel;
  panel.resize(600, 100);
  MakeGrey(panel);
  // Both labels are declared after their parent and so are destroyed before it. The panel then has
  // no children left to delete, which matters for objects on the stack.
  TGlyphLabel doubled(&panel), single(&panel);
  for (TGlyphLabel *label : {&doubled, &single}) {
    label->resize(560, 30);
    label->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  }
  single.move(0, 40);
  doubled.SetCaption("Controller && Devices are not fully compatible.");
  single.SetCaption("Controller & Devices are not fully compatible.");
  // Same size, font and alignment, so the two pictures can differ in nothing but the text drawn.
  EXPECT_EQ(doubled.grab().toImage(), single.grab().toImage());

  // Too wide for 120 pixels: drawn as the fitted text in the fitted font, whose end is the caption's.
  single.resize(120, 30);
  const TCaptionFit fit = FitCaption(single.font(), single.Caption(), 120);
  EXPECT_TRUE(fit.Text.endsWith("ble.")) << fit.Text.toStdString();
  // The expected picture comes from a second label that is given the finished text and font and
  // has nothing left to shrink. Equal pictures show that the narrow label draws just what
  // FitCaption answers for its full width.
  TGlyphLabel fitted(&panel);
  fitted.resize(120, 30);
  fitted.SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  fitted.setFont(fit.Font);
  fitted.SetCaption(fit.Text);
  EXPECT_EQ(single.grab().toImage(), fitted.grab().toImage());
}

// A group box narrower than its caption ("No Change" in its column) keeps the caption inside.
TEST(GroupBox, ANarrowBoxKeepsItsCaptionInside) {
  QWidget panel;
  panel.resize(300, 60);
  MakeGrey(panel);
  auto *group = new TGroupBox(&panel);
  QFont font("Arial");
  font.setPixelSize(21);
  group->setFont(font);
  group->setGeometry(0, 0, 114, 40);
  group->SetCaption("No Change");
  // The caption starts 8 pixels in and must end 8 before the right side, at 106. If the text
  // fitted at full size, the test would prove nothing.
  ASSERT_GT(QFontMetrics(font).horizontalAdvance("No Change") + 8, 114 - 8) << "the case needs a tight box";
  const QImage image = panel.grab().toImage();
  const int h = group->fontMetrics().height();
  EXPECT_GT(InkIn(image, 8, 106, 0, h), 20);
  // Counting on to the panel's edge at 300 also finds letters that spill out of the box. The
  // frame's line in these rows has to be lighter than the ink limit for the count to be 0.
  EXPECT_EQ(InkIn(image, 106, 300, 0, h), 0) << "the caption keeps its 8 pixels from the box's right side";
}

} // namespace
