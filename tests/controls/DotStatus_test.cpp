/*
 * Checks the dot bar on two levels: the placing and shading rules as plain functions, then the
 * drawn widget pixel by pixel. The fixture sizes its bar like the first row of the placing table,
 * so the centres that table expects are the points where the drawing tests read colours. Images
 * are grabbed afresh after the setters under test have run.
 */
#include "controls/DotStatus.h"

#include "tests/controls/ControlsTestSupport.h"
#include "tests/support/QtPrinters.h"

using namespace controlstest;

namespace {

const QColor kGrey(128, 128, 128);

TEST(DotCentres, SpreadOverTheFreeSpace) {
  // The rows fit this count: width less title less height is the free space, and half the height
  // is the margin before the first dot. For the first row 160 - 45 - 20 = 95; six dots of 5 leave
  // 65 for five gaps of 13, so centres are 18 apart, starting at 45 + 10 + 2 = 57.
  const struct {
    int W, H, TitleWidth, Dots, Size;
    std::vector<int> Xs;
  } rows[] = {
      {160, 20, 45, 6, 5, {57, 75, 93, 111, 129, 147}},
      {100, 30, 50, 1, 5, {67}},
      {100, 30, 50, 0, 5, {}},
      // gaps (30 - 9) / 2 = 10.5 and (32 - 9) / 2 = 11.5 round to the even 10 and 12
      {80, 20, 30, 3, 3, {41, 54, 67}},
      {81, 20, 30, 3, 3, {41, 55, 69}},
      {82, 20, 30, 3, 3, {41, 56, 71}},
  };
  for (const auto &row : rows) {
    std::vector<int> xs;
    for (const QPoint &c : DotCentres(row.W, row.H, row.TitleWidth, row.Dots, row.Size)) {
      xs.push_back(c.x());
      EXPECT_EQ(c.y(), row.H / 2);
    }
    EXPECT_EQ(xs, row.Xs) << row.W << " x " << row.H << ", " << row.Dots << " dots";
  }
}

TEST(DotStatus, ColourShadeStaysWithinTheByte) {
  // The amount is added to each channel and held within 0 to 255: 240 + 50 stops at 255, 10 - 50
  // at 0.
  EXPECT_EQ(TobDotStatus::GetColorShade(QColor(10, 100, 240), 50), QColor(60, 150, 255));
  EXPECT_EQ(TobDotStatus::GetColorShade(QColor(10, 100, 240), -50), QColor(0, 50, 190));
}

class DotStatusTest : public ::testing::Test {
protected:
  DotStatusTest() {
    bar = new TobDotStatus(host.Window());
    bar->move(100, 100);
    bar->resize(160, 20);
    bar->SetTitleWidth(45);
    bar->SetTitle("READY");
    QPalette pal = bar->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    bar->setPalette(pal);
    bar->show();
  }
  QImage Face() { return bar->grab().toImage(); }

  THost host;
  TobDotStatus *bar;
};

TEST_F(DotStatusTest, CreationDefaults) {
  TobDotStatus fresh;
  EXPECT_EQ(fresh.size(), QSize(100, 30));
  EXPECT_EQ(fresh.titleWidth(), 50);
  EXPECT_EQ(fresh.dotNumber(), 6);
  EXPECT_EQ(fresh.dotSize(), 5);
  EXPECT_TRUE(fresh.title().isEmpty());
  EXPECT_EQ(fresh.dotsColor(), std::vector<QColor>(6, QColor(192, 192, 192)));
  EXPECT_FALSE(fresh.Transparent());
}

TEST_F(DotStatusTest, DotsAreDrawnAtTheirCentresInTheirColours) {
  const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan, QColor(0, 100, 0)};
  for (int i = 0; i < 6; ++i)
    bar->SetDotColor(i, colours[i]);
  // Six dots have indexes 0 to 5; 6 and -1 must change nothing.
  bar->SetDotColor(6, Qt::red);
  bar->SetDotColor(-1, Qt::red);
  const QImage face = Face();
  const int xs[] = {57, 75, 93, 111, 129, 147};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(face.pixelColor(xs[i], 10), colours[i]) << i;
    // A dot of size 5 reaches two pixels either side of its centre, and its rim has the lighter
    // shade. Nine pixels on is halfway to the next dot.
    EXPECT_EQ(face.pixelColor(xs[i] - 2, 10), TobDotStatus::GetColorShade(colours[i], 50)) << "outline " << i;
    EXPECT_EQ(face.pixelColor(xs[i] + 9, 10), kGrey) << "between " << i;
  }
  host.Screenshot("obDotStatus_dots");
}

TEST_F(DotStatusTest, TitleAloneIsCentred) {
  bar->SetDotNumber(0);
  EXPECT_EQ(bar->dotNumber(), 0);
  const QImage face = Face();
  // Start values that cross: with no title pixel found, right stays below left and the ASSERT
  // fails.
  int left = face.width(), right = -1;
  for (int y = 3; y < 17; ++y)
    for (int x = 3; x < face.width() - 3; ++x) {
      const QColor c = face.pixelColor(x, y);
      if (c != kGrey) {
        left = std::min(left, x);
        right = std::max(right, x);
        EXPECT_GT(c.red(), 128) << "only the white title in the bar: " << x << ", " << y;
      }
    }
  ASSERT_GE(right, left);
  EXPECT_NEAR((left + right) / 2.0, 80, 2.5);
  host.Screenshot("obDotStatus_title");
}

TEST_F(DotStatusTest, SetDotNumberResetsEveryDotToSilver) {
  bar->SetDotColor(0, Qt::red);
  bar->SetDotNumber(3);
  EXPECT_EQ(bar->dotsColor(), std::vector<QColor>(3, QColor(192, 192, 192)));
  // 160 - 13 = 147: three dots are 45 apart, at 57, 102 and 147, so the last one stays where it
  // was with six.
  EXPECT_EQ(Face().pixelColor(bar->width() - 13, 10), QColor(192, 192, 192));
}

TEST_F(DotStatusTest, BackgroundComesFromTheContainersFillBitmap) {
  auto *panel = new TPanelFill(host.Window());
  panel->setGeometry(300, 300, 300, 100);
  QImage fill(300, 100, QImage::Format_RGB32);
  fill.fill(Qt::blue);
  for (int y = 0; y < 100; ++y)
    for (int x = 40; x < 300; ++x)
      fill.setPixelColor(x, y, Qt::darkRed);
  panel->SetFillBitmap(fill);
  auto *onFill = new TobDotStatus(panel);
  // The fill turns red at panel x 40, which is x 10 of a bar placed at 30, so its two top corners
  // lie on different colours.
  onFill->setGeometry(30, 10, 100, 30);
  panel->show();
  const QImage face = onFill->FillBitmap();
  EXPECT_EQ(face.pixelColor(0, 0), QColor(Qt::blue));
  EXPECT_EQ(face.pixelColor(99, 0), QColor(Qt::darkRed));
  EXPECT_EQ(Face().pixelColor(0, 0), bar->Color());
}

TEST_F(DotStatusTest, FontChangeRedraws) {
  const QImage before = Face();
  QFont f = bar->font();
  SetFontPointSize(f, 5);
  bar->setFont(f);
  EXPECT_NE(Face(), before);
}

} // namespace
