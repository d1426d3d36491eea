/*
 * Checks the arithmetic behind the preset and layout viewers without opening a window: where bands
 * and displays fall on a bitmap, what a touch hits, which texts and lines appear, and how large a
 * font may be. Many tests set up a TFakeViewerScreen or plain elements, hand them to the code
 * under test with a bitmap size, and compare whole pixels with numbers worked out by hand. Tables
 * of rows carry the edge cases. The geometry takes its margins, gap and zoom from
 * PresetViewerLayout, so a change to that record shifts the numbers expected in several tests.
 */
#include "controls/ViewerGeometry.h"

#include <cmath>

#include <gtest/gtest.h>

#include "tests/controls/ViewerFakeScreen.h"
#include "tests/support/QtPrinters.h"

using namespace controlstest;

namespace {

// Dividing by an empty extent leaves infinity or NaN in a matrix, and one such entry spoils the
// points sent through it. Going over all the entries finds it wherever it sits.
bool Finite(const TMatrix33 &M) {
  for (const auto &row : M.M)
    for (float v : row)
      if (!std::isfinite(v))
        return false;
  return true;
}

// The record is pinned value by value because other expectations follow from it. On a bitmap of
// 798 x 480 the margins of 20 leave rows 20 to 460, and the gap of 70 leaves (798 - 70) / 2 = 364
// columns for each of two displays.
TEST(ViewerLayout, FixedLayoutRecord) {
  const TobPresetViewerLayout &l = PresetViewerLayout;
  EXPECT_EQ(l.InitialPan.x, 0.0f);
  EXPECT_EQ(l.InitialPan.y, 0.0f);
  EXPECT_FLOAT_EQ(l.Zoom, 0.95f);
  EXPECT_EQ(l.ElementColor[0], 0x00FF7F7Fu);
  EXPECT_EQ(l.ElementColor[1], 0x0000D0D0u);
  EXPECT_EQ(l.ElementColor[2], 0x00FF00FFu);
  EXPECT_TRUE(l.BandBold);
  EXPECT_FALSE(l.ElementBold);
  EXPECT_EQ(l.ScreenMargins, (TRect{0, 20, 0, 20}));
  EXPECT_EQ(l.TextAreaInset, (TRect{4, 4, 4, 4}));
  EXPECT_EQ(l.TextBoxMargin, (TRect{2, 2, 2, 2}));
  EXPECT_EQ(l.FocusInset, (TRect{1, 2, 2, 2}));
  EXPECT_EQ(l.DisplayGap, 70);
  EXPECT_FLOAT_EQ(l.LineWidthRatio, 0.8f);
  EXPECT_EQ(l.Background, 0x00D2DCDEu);
  EXPECT_EQ(l.BoxFill, 0x00404040u);
  EXPECT_EQ(l.SoftedgeLine, 0x00707070u);
  EXPECT_EQ(l.MaskHatch, 0x00407070u);
  EXPECT_EQ(l.Text, 0x00C0C0C0u);
  // Colours are stored with blue in the high byte: 0x40 is blue and the two 0x70 are green and
  // red, which gives 112, 112, 64.
  EXPECT_EQ(ColorFromBGR(l.MaskHatch), QColor(112, 112, 64));
}

// Disabled is the one status that greys the text along with the outline. The other three differ in
// their outline and share the silver text.
TEST(ViewerStatus, OutlineAndTextColours) {
  const struct {
    TobViewerStatus Status;
    uint32_t Outline, Text;
  } rows[] = {
      {avsDisabled, 0x00707070, 0x00707070},
      {avsNormal, 0x00FF7F7F, 0x00C0C0C0},
      {avsFocus, 0x0000D0D0, 0x00C0C0C0},
      {avsGuide, 0x00FF00FF, 0x00C0C0C0},
  };
  for (const auto &row : rows) {
    EXPECT_EQ(ViewerStatusColors(row.Status).Outline, row.Outline) << row.Status;
    EXPECT_EQ(ViewerStatusColors(row.Status).Text, row.Text) << row.Status;
  }
}

// Two displays split the width around the gap: 364 columns, 70 free, then the second box from 364
// + 70 = 434. The bands take the 20 rows above and below, so bands and boxes share an edge without
// overlapping.
TEST(PresetViewerGeometry, BandsAndDisplayBoxes) {
  TFakeViewerScreen screen;
  screen.mode = asmMatrix;
  const TobPresetViewerGeometry two(QSize(798, 480), &screen);
  EXPECT_EQ(two.GetScreenBBox(), (TRect{0, 20, 798, 460}));
  EXPECT_EQ(two.GetScreenDisplayBBox(0), (TRect{0, 20, 364, 460}));
  EXPECT_EQ(two.GetScreenDisplayBBox(1), (TRect{434, 20, 798, 460}));
  EXPECT_EQ(two.GetOSDTopBBox(), (TRect{0, 0, 798, 20}));
  EXPECT_EQ(two.GetOSDBottomBBox(), (TRect{0, 460, 798, 480}));

  // With one display there is no gap to leave, and its box is the whole area between the bands.
  screen.mode = asmSEB;
  const TobPresetViewerGeometry one(QSize(798, 480), &screen);
  EXPECT_EQ(one.DisplayCount(), 1);
  EXPECT_EQ(one.GetScreenDisplayBBox(0), (TRect{0, 20, 798, 460}));
  // Without a screen the geometry still answers: no displays, and the box of a display falls back
  // to the whole area between the bands, here for index 1.
  const TobPresetViewerGeometry none(QSize(798, 480), nullptr);
  EXPECT_EQ(none.DisplayCount(), 0);
  EXPECT_EQ(none.GetScreenDisplayBBox(1), (TRect{0, 20, 798, 460}));
}

// The width limits here: 345.8 wide means 345.8 x 768 / 1024 = 259.35 high. Centred in the box of
// 364 x 440 that starts at row 20, the left edge is 9.1 and the top 20 + 90.3 = 110.3, rounded to
// 9 and 110. The second picture is the same one moved right by 434.
TEST(PresetViewerGeometry, DisplayFittedIntoItsBoxAt95Percent) {
  TFakeViewerScreen screen;
  screen.mode = asmMatrix;
  const TobPresetViewerGeometry g(QSize(798, 480), &screen);
  const TMatrix33 m = g.DisplayMatrix(0);
  EXPECT_EQ(TransformPoint(m, QPoint(0, 0)), QPoint(9, 110));
  EXPECT_EQ(TransformPoint(m, QPoint(1024, 768)), QPoint(355, 370));
  EXPECT_EQ(g.DisplayPicture(0), (TRect{9, 110, 355, 370})); // 0.95 x 364 = 345.8 wide, centred
  EXPECT_EQ(g.DisplayPicture(1), (TRect{443, 110, 789, 370}));
  // Back from the bitmap to the display, as a touch is taken.
  const TMatrix33 back = g.ViewMatrix(0);
  // The way back cannot be exact. One bitmap pixel covers 1024 / 345.8, nearly 3, display pixels,
  // so rounding to a whole bitmap pixel can shift each axis by about 1.5; a sum of 4 over both
  // axes allows for that.
  for (const QPoint p : {QPoint(0, 0), QPoint(512, 384), QPoint(1000, 700)})
    EXPECT_LE((TransformPoint(back, TransformPoint(m, p)) - p).manhattanLength(), 4) << p.x() << "," << p.y();
  // The middle of the box, 364 / 2 and 20 + 440 / 2, has to come back as the middle of the
  // display.
  EXPECT_EQ(TransformPoint(back, QPoint(182, 240)), QPoint(512, 384));
}

// The counterpart of the fit by width. The picture is 418 x 768 / 1024 = 313.5 wide, so it starts
// at (798 - 313.5) / 2 = 242.25, and its top is 20 + 11 = 31.
TEST(PresetViewerGeometry, TallDisplayFitsTheBoxHeight) {
  TFakeViewerScreen screen;
  screen.displaySizes = {{768, 1024}};
  const TobPresetViewerGeometry g(QSize(798, 480), &screen);
  // Box 798 x 440: the height limits, 0.95 x 440 = 418 high, centred both ways.
  EXPECT_EQ(g.DisplayPicture(0), (TRect{242, 31, 556, 449}));
}

// Normalised coordinates have their origin in the middle of the display, and both axes are divided
// by the same 1024, which keeps the proportions. The corner is therefore -0.5 across but -384 /
// 1024 = -0.375 down. On the way back 0, 0 becomes the middle, 100 + 512 and 50 + 384.
TEST(PresetViewerTransforms, NormalisedDisplayAndBack) {
  const TMatrix33 toNorm = GetMatrixScreenDisplayToNormalizedScreenDisplay({100, 50, 1124, 818});
  const TVector3D c = Vertex3DMatrix33Multiplication(Vertex3D(100, 50), toNorm);
  EXPECT_FLOAT_EQ(c.x, -0.5f);
  EXPECT_FLOAT_EQ(c.y, -0.375f);
  const TMatrix33 fromNorm = GetMatrixNormalizedScreenDisplayToScreenDisplay({100, 50, 1124, 818});
  EXPECT_EQ(TransformPoint(fromNorm, QPoint(0, 0)), QPoint(612, 434));
  // A rectangle without extent scales by 0, a box without room fits nothing.
  const TMatrix33 flat = GetMatrixScreenDisplayToNormalizedScreenDisplay({10, 10, 10, 10});
  EXPECT_TRUE(Finite(flat));
  EXPECT_EQ(TransformPoint(flat, QPoint(500, 500)), QPoint(0, 0));
  const TMatrix33 none = GetMatrixViewToNormalizedScreenDisplay({0, 0, 0, 0}, 1.5f, {0, 0}, 0.95f);
  EXPECT_TRUE(Finite(none));
  // A zoom of 0 cannot be undone, yet the matrix from the view has to hold finite numbers.
  const TMatrix33 zoomless = GetMatrixViewToNormalizedScreenDisplay({0, 0, 100, 100}, 1.0f, {0, 0}, 0);
  EXPECT_TRUE(Finite(zoomless));
}

// A display is shown when its index belongs to the mode, both its sides are above zero and its box
// has room. The matrices are asked for even when it is not shown and must stay finite then.
TEST(PresetViewerGeometry, DisplaysWithoutSizeOrOutsideTheModeAreNotShown) {
  TFakeViewerScreen screen;
  screen.mode = asmMatrix;
  const struct {
    TPoint Size1;
    bool Shown;
  } rows[] = {{{1024, 768}, true}, {{0, 768}, false}, {{1024, 0}, false}, {{0, 0}, false}, {{-5, 768}, false}};
  for (const auto &row : rows) {
    screen.displaySizes = {{1024, 768}, row.Size1};
    const TobPresetViewerGeometry g(QSize(798, 480), &screen);
    EXPECT_EQ(g.DisplayShown(1), row.Shown) << row.Size1.x() << " x " << row.Size1.y();
    EXPECT_TRUE(Finite(g.DisplayMatrix(1)));
    EXPECT_TRUE(Finite(g.ViewMatrix(1)));
    // The point lies inside the second box, 434 to 798, in each row. A display that is not shown
    // does not answer a touch there.
    EXPECT_EQ(g.DisplayAt(QPoint(600, 200)), row.Shown ? 1 : -1);
  }
  const TobPresetViewerGeometry g(QSize(798, 480), &screen);
  EXPECT_FALSE(g.DisplayShown(5));
  EXPECT_FALSE(g.DisplayShown(-1));
  // A bitmap too low for the bands leaves the boxes without room.
  const TobPresetViewerGeometry low(QSize(798, 30), &screen);
  // The bands need 20 + 20 of the 30 rows, which leaves -10. Display 0 still has its good size of
  // 1024 x 768, so the refusal comes from the box alone.
  EXPECT_FALSE(low.DisplayShown(0));
}

// A box holds its left and top edge but not its right and bottom one, so 363 belongs to display 0
// and 364 to the gap. The whole box counts, not just the fitted picture: 0, 20 is a hit although
// the picture begins at 9, 110.
TEST(PresetViewerGeometry, TouchedDisplayKeepsRightAndBottomEdgesOutside) {
  TFakeViewerScreen screen;
  screen.mode = asmMatrix;
  const TobPresetViewerGeometry g(QSize(798, 480), &screen);
  const struct {
    QPoint P;
    int Display;
  } rows[] = {{{0, 20}, 0},   {{363, 459}, 0}, {{364, 100}, -1}, {{400, 100}, -1}, {{433, 100}, -1},
              {{434, 100}, 1}, {{797, 100}, 1}, {{798, 100}, -1}, {{100, 19}, -1},  {{100, 460}, -1}};
  for (const auto &row : rows)
    EXPECT_EQ(g.DisplayAt(row.P), row.Display) << row.P.x() << "," << row.P.y();
}

// With its border the window spans 90 to 510 across and 90 to 410 down, ends excluded. The logo
// spans 450 to 550 and 350 to 450, so 460, 360 lies in both and has to give the logo: logos are
// searched before windows, and windows before backgrounds.
TEST(PresetViewerHits, SearchOrderAndEdges) {
  TFakeViewerScreen screen;
  screen.mode = asmMatrix;
  TobPreset &p = screen.next;
  TobElement *a = p.AddElement(aetPip, 0);
  a->position = TPoint(100, 100);
  a->size = TPoint(400, 300);
  a->border.bType = aebtEdge; // 10 pixels of border on every side count
  TobElement *logo = p.AddElement(aetLogo, 0);
  logo->position = TPoint(450, 350);
  logo->size = TPoint(100, 100);
  // The second window of the preset sits on display 1. The index in a hit counts through the
  // preset's windows and not per display, so this one is reported as 1.
  p.AddElement(aetPip, 1)->size = TPoint(100, 100);
  const struct {
    QPoint P;
    std::optional<TobViewerHit> Hit;
  } rows[] = {
      {{90, 90}, TobViewerHit{aetPip, 0}},   {{89, 200}, std::nullopt}, {{509, 200}, TobViewerHit{aetPip, 0}},
      {{510, 200}, std::nullopt},            {{200, 410}, std::nullopt}, {{460, 360}, TobViewerHit{aetLogo, 0}},
      {{549, 449}, TobViewerHit{aetLogo, 0}}, {{550, 449}, std::nullopt},
  };
  for (const auto &row : rows)
    EXPECT_EQ(FindElementAt(screen, p, 0, row.P), row.Hit) << row.P.x() << "," << row.P.y();
  // Backgrounds count only with a source.
  EXPECT_EQ(FindElementAt(screen, p, 1, QPoint(1000, 700)), std::nullopt);
  // The source index is what makes the background touchable. It covers the whole display, so 1000,
  // 700 now finds it, while the window in the corner still wins at 10, 10.
  p.BackgroundLiveList()->GetItem(1)->sourceIndex = 0;
  EXPECT_EQ(FindElementAt(screen, p, 1, QPoint(1000, 700)), (TobViewerHit{aetBackgroundLive, 1}));
  EXPECT_EQ(FindElementAt(screen, p, 1, QPoint(10, 10)), (TobViewerHit{aetPip, 1}));
}

// Both ends count here, unlike in the touch tests: a shared edge at 10 or a shared corner at 0, 0
// is an intersection, and a distance of 1 is not. The last row encloses the other rectangle
// completely, and swapping the arguments must change nothing.
TEST(PresetViewerGeometry, RectanglesThatTouchIntersect) {
  const TRect a{0, 0, 10, 10};
  const struct {
    TRect B;
    bool Intersect;
  } rows[] = {{{10, 0, 20, 10}, true}, {{11, 0, 20, 10}, false}, {{-10, -10, 0, 0}, true},
              {{-10, -10, -1, 5}, false}, {{3, 11, 5, 20}, false}, {{-5, -5, 50, 50}, true}};
  for (const auto &row : rows) {
    EXPECT_EQ(CheckBBoxIntersect(a, row.B), row.Intersect);
    EXPECT_EQ(CheckBBoxIntersect(row.B, a), row.Intersect);
  }
}

// Neighbouring outputs overlap by the covering, and each overlap gets three lines: start, centre,
// end. One output is (total + covering x overlaps) / outputs wide. For three mixers that is (2772
// + 2 x 150) / 3 = 1024, so the first zone runs from 874 to 1024 and the second, one step of 874
// further, from 1748 to 1898.
TEST(SoftedgeLines, ZoneEdgesAndCentres) {
  // Reduces a line to the coordinate that places it: x for an upright line, y for a level one.
  const auto xs = [](const std::vector<TobViewerLine> &Lines) {
    std::vector<int> v;
    for (const auto &l : Lines)
      v.push_back(l.From.x() == l.To.x() ? l.From.x() : l.From.y());
    return v;
  };
  // SEB: one switcher feeds two blended outputs, 2 x 1024 - 200 wide.
  const auto seb = SoftedgeLines(asmSEB, 1, astHorizontal, 200, TPoint(1848, 768));
  // (1848 + 200) / 2 = 1024 is the width of one output, so the zone is 824 to 1024 with its centre
  // at 924. The lines run 100 pixels past the display at both ends.
  ASSERT_EQ(seb.size(), 3u);
  EXPECT_EQ(seb[0], (TobViewerLine{QPoint(824, -100), QPoint(824, 868), Qt::DashDotLine}));
  EXPECT_EQ(seb[1], (TobViewerLine{QPoint(924, -100), QPoint(924, 868), Qt::SolidLine}));
  EXPECT_EQ(seb[2], (TobViewerLine{QPoint(1024, -100), QPoint(1024, 868), Qt::DashDotLine}));

  // Stacked outputs swap the axes: (1436 + 100) / 2 = 768 high, zone 668 to 768.
  const auto vertical = SoftedgeLines(asmSEB, 1, astVertical, 100, TPoint(1024, 1436));
  ASSERT_EQ(vertical.size(), 3u);
  EXPECT_EQ(vertical[0], (TobViewerLine{QPoint(-100, 668), QPoint(1124, 668), Qt::DashDotLine}));
  EXPECT_EQ(xs(vertical), (std::vector<int>{668, 718, 768}));

  // Three mixers side by side: two zones.
  EXPECT_EQ(xs(SoftedgeLines(asmMixer, 3, astHorizontal, 150, TPoint(2772, 768))),
            (std::vector<int>{874, 949, 1024, 1748, 1823, 1898}));
  // No lines without an overlap: a single mixer has no neighbour, a count of 0 has no outputs, and
  // the last two modes give none even with two devices.
  EXPECT_TRUE(SoftedgeLines(asmMixer, 1, astHorizontal, 150, TPoint(1024, 768)).empty());
  EXPECT_TRUE(SoftedgeLines(asmSEB, 0, astHorizontal, 150, TPoint(1024, 768)).empty());
  EXPECT_TRUE(SoftedgeLines(asmMatrix, 2, astHorizontal, 150, TPoint(1024, 768)).empty());
  EXPECT_TRUE(SoftedgeLines(asmTessarine, 2, astHorizontal, 150, TPoint(1024, 768)).empty());
}

// The covering is named just where outputs are blended: for SEB with one device and for two
// mixers, but not for a single mixer, even though 200 is passed in. Numbers in the texts count
// from 1 while the indices passed in count from 0.
TEST(ViewerBandTexts, TopAndBottom) {
  EXPECT_EQ(OSDTopText("Screen 1", TPoint(1848, 768), 1, asmSEB, 200),
            "Screen 1  /  Size: 1848x768px  /  Covering: 200px");
  EXPECT_EQ(OSDTopText("Screen 1", TPoint(1024, 768), 1, asmMixer, 200), "Screen 1  /  Size: 1024x768px");
  EXPECT_EQ(OSDTopText("Screen 1", TPoint(1848, 768), 2, asmMixer, 200),
            "Screen 1  /  Size: 1848x768px  /  Covering: 200px");
  EXPECT_EQ(OSDTopDisplayText("Screen 1", asmMatrix, 0, TPoint(1024, 768)), "Screen 1  /  Output1  /  Size: 1024x768px");
  EXPECT_EQ(OSDTopDisplayText("Screen 1", asmSyncMatrix, 1, TPoint(800, 600)), "Screen 1  /  Output2  /  Size: 800x600px");

  TobElement pip(aetPip, 4);
  // Position and size come from the arguments, not from the element. Without a source the label
  // stays and nothing follows it.
  EXPECT_EQ(OSDBottomText(pip, 0, TPoint(100, 50), TPoint(640, 480), nullptr),
            "PIP1  /  In: Fade  /  Out: Fade  /  Pos: 100,50px  /  Size: 640x480px  /  Source: ");
  TobElement logo(aetLogo, 5);
  logo.transitionIn.effect = aeteSlide;
  logo.transitionIn.direction = aetdLeft;
  logo.transitionOut.effect = aeteCut;
  TobSource source(QStringLiteral("Camera"));
  EXPECT_EQ(OSDBottomText(logo, 2, TPoint(-10, 0), TPoint(32, 16), &source),
            "Logo3  /  In: " + VEKDisplayName(aeteSlide) + " " + VEKDisplayName(aetdLeft) +
                "  /  Out: Cut  /  Pos: -10,0px  /  Size: 32x16px  /  Source: Camera");
}

// The line sizes are shares of the height, 3 + 1 + 1 + 2 = 7 together, and a higher priority
// number is dropped sooner. The tests of small windows below rest on both.
TEST(ElementInfo, LinesOfAnElement) {
  TobElement pip(aetPip, 4);
  pip.size = TPoint(640, 480);
  TobSource source(QStringLiteral("Camera"));
  const TobViewerInfoList list = ElementInfoList(pip, 1, &source);
  ASSERT_EQ(list.Count(), 4);
  const struct {
    const char *Msg, *AddOn;
    int Priority, LineSize;
  } rows[] = {{"PIP2", "4/3", 0, 3}, {"In: Fade", "", 2, 1}, {"Out: Fade", "", 2, 1}, {"Camera", "", 1, 2}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(list.GetItem(i)->msg, rows[i].Msg);
    EXPECT_EQ(list.GetItem(i)->addOn, rows[i].AddOn);
    EXPECT_EQ(list.GetItem(i)->priority, rows[i].Priority);
    EXPECT_EQ(list.GetItem(i)->lineSize, rows[i].LineSize);
  }
  EXPECT_EQ(list.First(), list.GetItem(0));
  EXPECT_EQ(list.Last(), list.GetItem(3));
  // Indices run from 0 to 3, and one past the end gives null instead of failing.
  EXPECT_EQ(list.GetItem(4), nullptr);

  TobElement live(aetBackgroundLive, 1);
  live.size = TPoint(640, 480);
  const TobViewerInfoList bg = ElementInfoList(live, 0, nullptr);
  // Without a source its line is left out altogether, not kept empty.
  ASSERT_EQ(bg.Count(), 3);
  EXPECT_EQ(bg.First()->msg, "BG Live1");
  EXPECT_EQ(bg.First()->addOn, ""); // only windows name their aspect
  pip.size = TPoint(500, 500);
  EXPECT_EQ(ElementInfoList(pip, 0, nullptr).First()->addOn, "");

  // A window is shown with its source index untouched; a background needs one, the same rule
  // FindElementAt follows.
  EXPECT_TRUE(ElementShown(pip));
  EXPECT_FALSE(ElementShown(live));
  live.sourceIndex = 0;
  EXPECT_TRUE(ElementShown(live));
}

// The level is the highest one whose line height still reaches the minimum of 10. Level 2 divides
// by 7 units, level 1 by the 5 of name and source, and level 0 by the 3 of the name. Level 0 is
// also the answer when even the name does not reach the minimum.
TEST(ElementInfo, SmallWindowsDropTransitionsThenTheSource) {
  TobElement pip(aetPip, 4);
  TobSource source(QStringLiteral("Camera"));
  const TobViewerInfoList list = ElementInfoList(pip, 0, &source);
  const int min = 10;
  const struct {
    int Height, Level, LineHeight;
  } rows[] = {
      {70, 2, 10}, // Floor(70 / 7) = 10
      {69, 1, 13}, // Floor(69 / 7) = 9; Floor(69 / 5) = 13
      {50, 1, 10},
      {49, 0, 16}, // Floor(49 / 5) = 9: the name alone, 3 units
      {0, 0, 0},
      {-7, 0, -3}, // a window turned over floors down
  };
  for (const auto &row : rows) {
    const TRect r{0, 0, 100, row.Height};
    EXPECT_EQ(list.GetMaxPriority(r, min), row.Level) << row.Height;
    EXPECT_EQ(list.GetLineHeight(r, row.Level), row.LineHeight) << row.Height;
  }
  // An empty list has no units to divide by and answers 0 to both questions.
  EXPECT_EQ(TobViewerInfoList().GetMaxPriority({0, 0, 10, 10}, 100), 0);
  EXPECT_EQ(TobViewerInfoList().GetLineHeight({0, 0, 10, 10}, 0), 0);
}

TEST(FitMaxFontSize, SearchesBetween2And48) {
  // Text "abcd" at size s is 4 s wide and 1.5 s high.
  const TFakeMeasurer measure;
  const struct {
    int MaxWidth, MaxHeight, Size;
  } rows[] = {
      {1000, 1000, 47}, // the search never reaches 48
      {101, 1000, 25},  // 100 < 101
      {100, 1000, 24},  // strict: 25 is exactly as wide, so the search goes on below it
      {104, 1000, 26},  // 26, measured last, is exactly as wide: only a size beyond the room falls back
      {112, 1000, 28},
      {108, 1000, 26},  // 27 measured too wide, then 26 fits
      {1000, 38, 25},   // 37 < 38
      {1000, 37, 24},
      {11, 1000, 2},    // nothing fits: back to 2
      {0, 0, 2},
      {16, 1000, 3},
  };
  for (const auto &row : rows) {
    // A fresh font for each row keeps one result from reaching the next, and its 10 points do not
    // limit the search, which ends anywhere from 2 to 47.
    QFont font = ViewerFont(10);
    EXPECT_EQ(FitMaxFontSize(font, measure, "abcd", row.MaxWidth, row.MaxHeight), row.Size)
        << row.MaxWidth << " x " << row.MaxHeight;
    // The font itself is left at the returned size, so a caller can draw with it straight away.
    EXPECT_EQ(PointsOf(font), row.Size);
  }
}

// Real glyph widths depend on the font, so the size found is checked by bounds and by measuring
// again. 12 points become 12 x 4 / 3 = 16 pixels.
TEST(FitMaxFontSize, RealFontIsArial) {
  QFont font = ViewerFont(12, true);
  EXPECT_EQ(font.family(), "Arial");
  EXPECT_TRUE(font.bold());
  EXPECT_EQ(font.pixelSize(), 16);
  const int size = FitMaxFontSize(font, DefaultTextExtent, "Screen 1", 200, 30);
  EXPECT_GT(size, 5);
  const QSize e = DefaultTextExtent(font, "Screen 1");
  EXPECT_LE(e.width(), 200);
  EXPECT_LE(e.height(), 30);
}

// A margin of 12 on each side leaves 376 x 276. The height limits: 276 / 768 = 0.359375, which
// makes the display 368 wide and its offset 12 + (376 - 368) / 2 = 16. Points outside the display
// are not clamped: -200 gives -72 + 16 = -56.
TEST(LayoutFit, DisplayFittedWithMargins) {
  const TobLayoutFit fit = LayoutFit(QSize(400, 300), TPoint(1024, 768));
  EXPECT_DOUBLE_EQ(fit.Scale, 0.359375);
  EXPECT_EQ(fit.Offset, QPoint(16, 12));
  EXPECT_EQ(LayoutTransformToBitmap(QSize(400, 300), TPoint(1024, 768), QPoint(0, 0)), QPoint(16, 12));
  EXPECT_EQ(LayoutTransformToBitmap(QSize(400, 300), TPoint(1024, 768), QPoint(1024, 768)), QPoint(384, 288));
  EXPECT_EQ(LayoutTransformToBitmap(QSize(400, 300), TPoint(1024, 768), QPoint(-200, 100)), QPoint(-56, 48));

  // A side of 0 cannot give a scale, so 1 is used, and the centring is done with the size as it
  // stands.
  for (const TPoint zero : {TPoint(0, 768), TPoint(1024, 0), TPoint(0, 0)}) {
    EXPECT_DOUBLE_EQ(LayoutFit(QSize(400, 300), zero).Scale, 1.0);
    EXPECT_EQ(LayoutTransformToBitmap(QSize(400, 300), zero, QPoint(10, 20)),
              QPoint(12 + (376 - zero.x()) / 2 + 10, 12 + (276 - zero.y()) / 2 + 20));
  }
  // 377 - 1024 x 277 / 768 = 7.67 rounds to 8 before the halving: 16, not 15.
  EXPECT_EQ(LayoutFit(QSize(401, 301), TPoint(1024, 768)).Offset, QPoint(16, 12));
}

// A ratio is named when it is close enough: 400 / 299 = 1.338 still counts as 4/3, 400 / 290 =
// 1.379 does not. Squares have no name, and a height of 0 or below gives none either.
TEST(LayoutAspect, BlockSizesNameTheirRatio) {
  const struct {
    TPoint Size;
    const char *Name;
  } rows[] = {
      {{400, 300}, "4/3"}, {{400, 299}, "4/3"}, {{400, 290}, ""},      {{500, 400}, "5/4"},
      {{1600, 900}, "16/9"}, {{1920, 1200}, "16/10"}, {{1900, 1000}, "19/10"}, {{2100, 900}, "21/9"},
      {{300, 300}, ""},      {{400, 0}, ""},          {{400, -3}, ""},
  };
  for (const auto &row : rows)
    EXPECT_EQ(VEKDisplayName(TVEKElementAspectRatio(LayoutAspectRatio(row.Size))), row.Name)
        << row.Size.x() << " x " << row.Size.y();
  EXPECT_EQ(LayoutAspectRatio(TPoint(400, 300)), 2);
  EXPECT_EQ(LayoutAspectRatio(TPoint(400, 290)), 0);
}

// The blocks are the layers that exist, less those in use, plus the preset's own, with the number
// of windows as the upper bound. There is no lower bound: 2 - 4 gives -2, which a caller has to
// expect.
TEST(LayoutBlocks, LayersLeftBoundedByWindows) {
  EXPECT_EQ(LayoutBlocksWithLayer(4, 0, 0, 8), 4);
  EXPECT_EQ(LayoutBlocksWithLayer(4, 3, 0, 8), 1);
  EXPECT_EQ(LayoutBlocksWithLayer(4, 3, 2, 8), 3); // the preset's own windows can be rearranged
  EXPECT_EQ(LayoutBlocksWithLayer(8, 0, 0, 2), 2);
  EXPECT_EQ(LayoutBlocksWithLayer(2, 4, 0, 8), -2);

  TobViewerInfoList list;
  list.Add({"PIP1", "4/3", 0, 3});
  EXPECT_EQ(LayoutLineHeight(list, TPoint(100, 50), 0), 10); // Floor(50 / (2 + 3))
  EXPECT_EQ(LayoutLineHeight(list, TPoint(100, 54), 0), 10);
  list.Add({"extra", "", 1, 1});
  // The layout adds 2 spare units to the lines' own: 54 / (2 + 3 + 1) = 9. A minimum of 9
  // therefore keeps the extra line, and a minimum of 10 drops it.
  EXPECT_EQ(LayoutLineHeight(list, TPoint(100, 54), 1), 9);
  EXPECT_EQ(LayoutMaxPriorityLevel(list, TPoint(100, 54), 9), 1);
  EXPECT_EQ(LayoutMaxPriorityLevel(list, TPoint(100, 54), 10), 0);
}

} // namespace
