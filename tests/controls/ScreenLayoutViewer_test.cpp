#include "controls/ScreenLayoutViewer.h"

#include "tests/controls/ControlsTestSupport.h"
#include "tests/controls/ViewerFakeScreen.h"
#include "tests/support/QtPrinters.h"

using namespace controlstest;

namespace {

const QColor &kFill = kViewerFill;
const QColor &kNormal = kViewerNormal;
const QColor kGrey = ColorFromBGR(0x00707070);
const QColor &kSilver = kViewerSilver;

class LayoutViewerTest : public TViewerTest<TobScreenLayoutViewer> {
protected:
  LayoutViewerTest() : TViewerTest(QRect(10, 10, 402, 302)) {}

  // A 2 x 2 grid of 512 x 384 blocks over the 1024 x 768 display.
  void Grid() {
    for (const TPoint at : {TPoint(0, 0), TPoint(512, 0), TPoint(0, 384), TPoint(512, 384)})
      screen.layout.AddBlock(at, TPoint(512, 384));
  }
};

TEST_F(LayoutViewerTest, DisplayFittedIntoTheBitmap) {
  EXPECT_EQ(viewer->Bitmap().size(), QSize(400, 300));
  EXPECT_EQ(viewer->TransformToBitmap(QPoint(0, 0)), QPoint(16, 12));
  EXPECT_EQ(viewer->TransformToBitmap(QPoint(1024, 768)), QPoint(384, 288));
  const QImage &img = Draw();
  EXPECT_EQ(img.pixelColor(16, 100), Qt::black); // the display's outline
  EXPECT_EQ(img.pixelColor(17, 100), kFill);
  EXPECT_EQ(img.pixelColor(382, 286), kFill);
  EXPECT_EQ(img.pixelColor(383, 286), Qt::black);
  EXPECT_EQ(img.pixelColor(10, 100), Qt::black);
  EXPECT_EQ(CountColour(img, {0, 0, 400, 300}, kFill), 366 * 274);
  EXPECT_EQ(TobScreenLayoutViewer::GetAspectRatio(TPoint(400, 300)), int(aear4r3));
  // The window shows the bitmap inside a one-pixel bevel.
  viewer->repaint();
  EXPECT_EQ(PixelAt(viewer, QPoint(18, 101)), kFill);

  withScreen = false;
  EXPECT_EQ(viewer->TransformToBitmap(QPoint(7, 9)), QPoint(7, 9));
  EXPECT_EQ(CountColour(Draw(), {0, 0, 400, 300}, Qt::black), 400 * 300);
}

TEST_F(LayoutViewerTest, BlocksBeyondTheFreeLayersAreGrey) {
  Grid();
  screen.maxLiveLayers = 3;
  screen.liveLayersUsed = 1;
  screen.maxPIPs = 4;
  const QImage &img = Draw();
  // Block by block, the outline halfway down its left or right edge: Min(3 - 1 + 0, 4) = 2 have a layer.
  EXPECT_EQ(img.pixelColor(16, 80), kNormal);
  EXPECT_EQ(img.pixelColor(383, 80), kNormal);
  EXPECT_EQ(img.pixelColor(16, 220), kGrey);
  EXPECT_EQ(img.pixelColor(383, 220), kGrey);
  EXPECT_GT(CountColour(img, {17, 13, 199, 149}, kSilver), 20);
  EXPECT_EQ(CountColour(img, {17, 151, 383, 287}, kSilver), 0);
  EXPECT_GT(CountColour(img, {17, 151, 383, 287}, kGrey), 20 + 2 * 136);
  for (const char *text : {"PIP1", "PIP2", "PIP3", "PIP4", "4/3"})
    EXPECT_TRUE(Measured(text)) << text;
  host.Screenshot("layout_viewer_grey_blocks");

  // The preview's own windows can be rearranged into blocks.
  screen.next.AddElement(aetPip, 0);
  const QImage &three = Draw();
  EXPECT_EQ(three.pixelColor(16, 220), kNormal);
  EXPECT_EQ(three.pixelColor(383, 220), kGrey);
  // The windows the switchers offer bound it too.
  screen.maxPIPs = 1;
  const QImage &one = Draw();
  EXPECT_EQ(one.pixelColor(16, 80), kNormal);
  EXPECT_EQ(one.pixelColor(383, 80), kGrey);
}

TEST_F(LayoutViewerTest, NotAvailableShowsTheNameAndNoBlocks) {
  Grid();
  const struct {
    const char *Case;
    int Devices;
    TVEKPresetType Stage;
    TVEKScreenMode Mode;
  } rows[] = {
      {"two devices", 2, aptNext, asmMixer},
      {"main stage", 1, aptCurrent, asmMixer},
      {"two displays", 1, aptNext, asmMatrix},
      {"no device", 0, aptNext, asmMixer},
  };
  for (const auto &row : rows) {
    screen.nbDevices = row.Devices;
    screen.selectedPresetType = row.Stage;
    screen.mode = row.Mode;
    const QImage &img = Draw();
    EXPECT_TRUE(Measured("Screen 1")) << row.Case;
    EXPECT_TRUE(Measured("( Not available on current selection )")) << row.Case;
    EXPECT_FALSE(Measured("PIP1")) << row.Case;
    EXPECT_EQ(CountColour(img, {0, 0, 400, 300}, kNormal), 0) << row.Case;
    for (const QPoint at : {QPoint(16, 80), QPoint(16, 220), QPoint(383, 220), QPoint(100, 12), QPoint(100, 287)})
      EXPECT_EQ(img.pixelColor(at), Qt::black) << row.Case; // no display, no block outline
    // Text from a quarter down; above it only black.
    EXPECT_GT(CountColour(img, {0, 75, 400, 300}, kSilver), 30) << row.Case;
    EXPECT_EQ(CountColour(img, {0, 0, 400, 75}, Qt::black), 400 * 75) << row.Case;
    if (row.Devices == 2)
      host.Screenshot("layout_viewer_not_available");
  }
}

TEST_F(LayoutViewerTest, BlocksAreCutSixPixelsBeyondTheDisplay) {
  screen.layout.AddBlock(TPoint(-200, 100), TPoint(400, 300)); // bitmap x -56 .. 88
  screen.layout.AddBlock(TPoint(900, 100), TPoint(400, 300));  // bitmap x 339 .. 483
  screen.layout.AddBlock(TPoint(300, -400), TPoint(400, 300)); // bitmap y -132 .. -24: above the bitmap
  const QImage &img = Draw();
  EXPECT_EQ(img.pixelColor(10, 100), kFill);
  EXPECT_EQ(img.pixelColor(9, 100), Qt::black);
  EXPECT_EQ(img.pixelColor(389, 100), kFill);
  EXPECT_EQ(img.pixelColor(390, 100), Qt::black);
  EXPECT_EQ(img.pixelColor(339, 100), kNormal);
  EXPECT_EQ(img.pixelColor(50, 48), kNormal); // the top edge inside the display
  EXPECT_FALSE(Measured("PIP3"));
}

TEST_F(LayoutViewerTest, TinyBlockShowsItsOutlineOnly) {
  screen.layout.AddBlock(TPoint(0, 0), TPoint(40, 30)); // 14 x 11 pixels
  screen.layout.AddBlock(TPoint(200, 200), TPoint(0, 300)); // no width: nothing
  const QImage &img = Draw();
  const TRect block{16, 12, 30, 23};
  EXPECT_EQ(img.pixelColor(16, 12), kNormal);
  EXPECT_EQ(img.pixelColor(29, 22), kNormal);
  EXPECT_EQ(CountColour(img, block, kNormal) + CountColour(img, block, kFill), 14 * 11);
  EXPECT_FALSE(Measured("4/3")); // the name did not fit at 5 points, so nothing follows it
  EXPECT_EQ(img.pixelColor(88, 80), kFill);
}

TEST_F(LayoutViewerTest, SmallBitmapsDrawNothing) {
  Grid();
  for (const QSize size : {QSize(25, 300), QSize(400, 25), QSize(1, 1), QSize(2, 2)}) {
    viewer->resize(size);
    const QImage &img = Draw();
    viewer->repaint();
    if (!img.isNull()) {
      EXPECT_EQ(CountColour(img, {0, 0, img.width(), img.height()}, Qt::black), img.width() * img.height())
          << size.width() << " x " << size.height();
    }
  }
  EXPECT_TRUE(viewer->Bitmap().isNull());
  // Just above the margins the display shrinks into what is left.
  viewer->resize(40, 40);
  EXPECT_GT(CountColour(Draw(), {0, 0, 38, 38}, kFill), 0);
}

} // namespace
