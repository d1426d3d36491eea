/*
 * Tests the viewer that draws a preset's elements on the displays of a screen and turns touches
 * into selections. A test sets up the fake screen and its presets, draws, and then reads single
 * pixels, counts a colour within a region or asks which texts were measured. Positions inside a
 * display come from the viewer's own matrices, while the frame around them is fixed: a 798 x 478
 * bitmap, bands of 20 pixels at the top and bottom and, in matrix mode, two boxes 362 pixels wide.
 * Touches pass through the host window, and the selections they raise are collected in a list.
 */
#include "controls/ScreenPresetViewer.h"

#include "tests/controls/ControlsTestSupport.h"
#include "tests/controls/ViewerFakeScreen.h"
#include "tests/support/QtPrinters.h"

using namespace controlstest;

namespace {

const QColor kBackground = ColorFromBGR(0x00D2DCDE);
const QColor &kFill = kViewerFill;
const QColor &kNormal = kViewerNormal;
const QColor kSelected = ColorFromBGR(0x0000D0D0);
const QColor kClone = ColorFromBGR(0x00FF00FF);
const QColor kHatch = ColorFromBGR(0x00407070);
const QColor kSoftedge = ColorFromBGR(0x00707070);
const QColor &kSilver = kViewerSilver;

// Position and size are in display pixels. The returned element lets a test add a source, border
// or transition. Window names count on across displays, so the third window added is PIP3 even
// when it is the first on display 1.
TobElement *AddWindow(TobPreset &Preset, TVEKElementType Type, int Display, QPoint Position, QPoint Size) {
  TobElement *e = Preset.AddElement(Type, Display);
  e->position = Position;
  e->size = Size;
  return e;
}

// A selection has two halves, the type and the index within that type's list. An index of -1 keeps
// the type but leaves no element selected.
void SelectElement(TobPreset &Preset, TVEKElementType Type, int Index) {
  Preset.SetSelectedElementType(Type);
  Preset.GetElementList(Type)->SetItemIndex(Index);
}

class PresetViewerTest : public TViewerTest<TobScreenPresetViewer> {
protected:
  PresetViewerTest() : TViewerTest(QRect(0, 0, 800, 480)) {
    viewer->OnSelectElement = [this](TVEKElementType Type, int Index) { selections.push_back({Type, Index}); };
  }

  // The bitmap pixel of point P of display D.
  QPoint ToBitmap(int D, QPoint P) const { return TransformPoint(viewer->Geometry().DisplayMatrix(D), P); }
  TRect ToBitmap(int D, const TRect &R) const { return TransformRect(viewer->Geometry().DisplayMatrix(D), R); }
  // A finger on the viewer's point P, through the window.
  void Touch(QPoint P) {
    // Clearing first means that whatever a test finds afterwards came from this one touch, so the
    // rows of a table do not add up.
    selections.clear();
    QTest::mouseClick(host.Handle(), Qt::LeftButton, {}, host.At(viewer, P));
  }
  void TouchDisplay(int D, QPoint P) { Touch(ToBitmap(D, QPoint(P))); }

  std::vector<TobViewerHit> selections;
};

TEST_F(PresetViewerTest, CreationDefaults) {
  EXPECT_EQ(viewer->presetSelect(), aptNext);
  EXPECT_EQ(viewer->Bitmap().size(), QSize(798, 478));
  const QFont arial5 = ViewerFont(5);
  EXPECT_EQ(viewer->MinLineHeight(), DefaultTextExtent(arial5, "Arial").height() + 4);
  // Replacing the measurer has to recompute the minimum line height at once, as nothing is drawn
  // before the next check.
  viewer->SetTextMeasurer(TFakeMeasurer());
  EXPECT_EQ(viewer->MinLineHeight(), 7 + 4); // "Arial" at 5 points: 1.5 x 5 high
  viewer->resize(300, 200);
  EXPECT_EQ(viewer->Bitmap().size(), QSize(298, 198));
}

TEST_F(PresetViewerTest, WithoutAScreenOnlyTheBackground) {
  withScreen = false;
  const QImage &b = Draw();
  EXPECT_EQ(CountColour(b, {0, 0, b.width(), b.height()}, kBackground), b.width() * b.height());
  Touch(QPoint(400, 240));
  EXPECT_TRUE(selections.empty());
  // The window shows the bitmap one pixel in.
  viewer->repaint();
  EXPECT_EQ(PixelAt(host.Window(), QPoint(10, 10)), kBackground);
}

TEST_F(PresetViewerTest, NoDevicesShowsTheNameAndTheHint) {
  screen.nbDevices = 0;
  // Selecting an element gives the check of the lower band its point: without devices the selected
  // element must not be described there.
  SelectElement(screen.next, aetBackgroundLive, 0);
  const QImage &b = Draw();
  EXPECT_EQ(b.pixelColor(3, 25), Qt::black);
  EXPECT_EQ(b.pixelColor(3, 5), kFill);
  EXPECT_EQ(b.pixelColor(3, 470), kFill);
  EXPECT_EQ(b.pixelColor(0, 0), Qt::black); // the bands' outline
  EXPECT_TRUE(Measured("Screen 1"));
  EXPECT_TRUE(Measured("( Press \"Screen Setup\" )"));
  // The name above the middle, the hint below it; both bands empty.
  EXPECT_GT(CountColour(b, {0, 20, 798, 239}, kSilver), 50);
  // The bands take the first and last 20 of the 478 rows, and 239 is half the height, where the
  // name and the hint part.
  EXPECT_GT(CountColour(b, {0, 239, 798, 458}, kSilver), 50);
  EXPECT_EQ(CountColour(b, {0, 0, 798, 20}, kSilver), 0);
  EXPECT_EQ(CountColour(b, {0, 458, 798, 478}, kSilver), 0);
  // No picture of the display, no elements (a few text edges blend to the fill's grey).
  EXPECT_LT(CountColour(b, {0, 21, 798, 457}, kFill), 100);
  host.Screenshot("preset_viewer_no_devices");
}

TEST_F(PresetViewerTest, SelectedCloneAndOtherElementsInTheirColours) {
  screen.mode = asmMatrix;
  TobPreset &p = screen.next;
  TobElement *a = AddWindow(p, aetPip, 0, {100, 100}, {400, 300});
  // This border type gives the window the border zone whose dotted outline is checked further
  // down.
  a->border.bType = aebtEdge;
  a->sourceIndex = 0;
  TobElement *b = AddWindow(p, aetPip, 0, {600, 400}, {300, 200});
  // The link ties b to the window selected below, which is why b is expected in the clone colour
  // and not in the normal one.
  p.AddCloneLink(a, b, aecmCopy);
  AddWindow(p, aetPip, 1, {100, 100}, {640, 480})->sourceIndex = 1;
  AddWindow(p, aetLogo, 1, {700, 50}, {200, 100});
  p.BackgroundLiveList()->GetItem(1)->sourceIndex = 2;
  SelectElement(p, aetPip, 0);

  const QImage &img = Draw();
  const auto leftEdge = [&](int D, const TRect &R) {
    const TRect r = ToBitmap(D, R);
    return img.pixelColor(r.Left, (r.Top + r.Bottom) / 2);
  };
  EXPECT_EQ(leftEdge(0, {100, 100, 500, 400}), kSelected);
  EXPECT_EQ(leftEdge(0, {600, 400, 900, 600}), kClone);
  EXPECT_EQ(leftEdge(1, {100, 100, 740, 580}), kNormal);
  EXPECT_EQ(leftEdge(1, {700, 50, 900, 150}), kNormal);
  // The border zone: a dotted outline 10 display pixels out.
  const TRect zone = ToBitmap(0, TRect{90, 90, 510, 410});
  // Finding both the selected colour and the fill in one column proves a broken line: a solid one
  // would lack the fill, a missing one the selected colour. Cutting 5 pixels from each end keeps
  // the corners out of the count.
  EXPECT_GT(CountColour(img, {zone.Left, zone.Top + 5, zone.Left + 1, zone.Bottom - 5}, kSelected), 5);
  EXPECT_GT(CountColour(img, {zone.Left, zone.Top + 5, zone.Left + 1, zone.Bottom - 5}, kFill), 5);
  // The focus marks at the selected element's display box, its top left corner at (1, 22).
  EXPECT_EQ(img.pixelColor(1, 22), kSelected);
  EXPECT_EQ(img.pixelColor(7, 22), kSelected);
  EXPECT_EQ(img.pixelColor(1, 28), kSelected);
  // Box 0 ends before x 363 and y 457, so this is its last pixel, in the corner opposite the marks
  // above.
  EXPECT_EQ(img.pixelColor(362, 456), kSelected);
  EXPECT_EQ(img.pixelColor(435, 22), Qt::black); // not on the other display
  // Lines written: names with the window's aspect, sources, transitions; the bands describe.
  for (const char *text : {"PIP1", "4/3", "PIP2", "PIP3", "Logo1", "BG Live2", "Source Live 1", "Source Live 3",
                           "In: Fade", "Screen 1  /  Output1  /  Size: 1024x768px",
                           "Screen 1  /  Output2  /  Size: 1024x768px",
                           "PIP1  /  In: Fade  /  Out: Fade  /  Pos: 100,100px  /  Size: 400x300px  /  Source: Source Live 1"})
    EXPECT_TRUE(Measured(text)) << text;
  EXPECT_GT(CountColour(img, {0, 458, 798, 478}, kSilver), 20);
  // Above the gap the band keeps the background.
  EXPECT_EQ(img.pixelColor(400, 10), kBackground);
  host.Screenshot("preset_viewer_selection");
}

TEST_F(PresetViewerTest, MaskHatchAndFocusOnlyAroundThePicture) {
  screen.mode = asmMatrix;
  TobPreset &p = screen.next;
  p.SetActivateMask(true);
  AddWindow(p, aetPip, 1, {200, 150}, {640, 480});
  SelectElement(p, aetPip, 0);
  const QImage &img = Draw();
  const TRect picture0 = viewer->Geometry().DisplayPicture(0);
  const TRect above0{0, 21, 364, picture0.Top};
  // This strip is the part of box 0 above the picture. Hatch and black must both occur, since the
  // mask consists of lines with gaps and is not a filled area.
  EXPECT_GT(CountColour(img, above0, kHatch), 200);
  EXPECT_GT(CountColour(img, above0, Qt::black), 200);
  EXPECT_EQ(CountColour(img, {picture0.Left + 1, picture0.Top + 1, picture0.Right - 1, picture0.Bottom - 1}, kHatch), 0);
  // The focus follows the selected window to display 1, whose box starts at x 435, although the
  // mask is also drawn on display 0.
  EXPECT_EQ(img.pixelColor(435, 22), kSelected);
  EXPECT_NE(img.pixelColor(1, 22), kSelected);
  host.Screenshot("preset_viewer_mask_and_focus");
}

TEST_F(PresetViewerTest, SoftedgeZoneLinesOverTheDisplay) {
  screen.mode = asmSEB;
  screen.covering = 200;
  // Two outputs of 1024 pixels overlapping by 200 make 2 x 1024 - 200 = 1848. The overlap is
  // centred on 924 and reaches 100 to each side, so its left edge is at 824.
  screen.displaySizes = {{1848, 768}};
  const QImage &img = Draw();
  const TRect picture = viewer->Geometry().DisplayPicture(0);
  const QPoint centre = ToBitmap(0, QPoint(924, 384));
  // The solid centre line runs through the picture and beyond it into the box.
  EXPECT_EQ(img.pixelColor(centre), kSoftedge);
  EXPECT_EQ(img.pixelColor(centre.x(), picture.Top - 10), kSoftedge);
  EXPECT_EQ(img.pixelColor(centre.x(), picture.Top - 60), Qt::black);
  // The zone edges are dash-dot: partly drawn.
  const int edge = ToBitmap(0, QPoint(824, 0)).x();
  const int drawn = CountColour(img, {edge, picture.Top, edge + 1, picture.Bottom}, kSoftedge);
  EXPECT_GT(drawn, 20);
  EXPECT_LT(drawn, picture.Height() - 20);
  EXPECT_TRUE(Measured("Screen 1  /  Size: 1848x768px  /  Covering: 200px"));
  host.Screenshot("preset_viewer_softedge");

  // The covering is still 200 here, so the mode alone decides whether the zone lines are drawn.
  screen.mode = asmMixer;
  const QImage &single = Draw();
  EXPECT_EQ(CountColour(single, {0, 20, 798, 458}, kSoftedge), 0);
  EXPECT_TRUE(Measured("Screen 1  /  Size: 1848x768px"));
}

TEST_F(PresetViewerTest, NoStageShownDrawsNoPresetAndTakesNoTouch) {
  screen.mode = asmMatrix;
  // Both presets get a mask and a selected window, so drawing either of them for the stage that
  // has none would show up in the colour counts.
  for (TobPreset *p : {&screen.current, &screen.next}) {
    p->SetActivateMask(true);
    AddWindow(*p, aetPip, 1, {200, 150}, {640, 480});
    SelectElement(*p, aetPip, 0);
  }
  viewer->SetPresetSelect(aptPrevious);
  const QImage &img = Draw();
  EXPECT_EQ(CountColour(img, {0, 0, 798, 478}, kHatch), 0);
  EXPECT_EQ(CountColour(img, {0, 0, 798, 478}, kSelected), 0);
  EXPECT_EQ(CountColour(img, {0, 0, 798, 478}, kNormal), 0);
  EXPECT_EQ(CountColour(img, {0, 458, 798, 478}, kSilver), 0);
  EXPECT_GT(CountColour(img, {0, 0, 798, 20}, kSilver), 20); // the screen's band stays
  TouchDisplay(1, {500, 400});
  EXPECT_TRUE(selections.empty());

  // The main stage shows the current preset; changing the stage redraws.
  viewer->SetPresetSelect(aptCurrent);
  // Reads the bitmap without calling Draw, because changing the stage has to redraw by itself.
  EXPECT_GT(CountColour(viewer->Bitmap(), {0, 0, 798, 478}, kHatch), 0);
  EXPECT_EQ(viewer->Bitmap().pixelColor(ToBitmap(1, QPoint(200, 400))), kSelected);
  TouchDisplay(1, {500, 400});
  EXPECT_EQ(selections, (std::vector<TobViewerHit>{{aetPip, 0}}));
}

TEST_F(PresetViewerTest, TouchPicksTheTopmostElement) {
  screen.mode = asmMatrix;
  TobPreset &p = screen.next;
  AddWindow(p, aetPip, 0, {100, 100}, {400, 300});
  AddWindow(p, aetPip, 0, {300, 200}, {400, 300});
  AddWindow(p, aetLogo, 0, {120, 120}, {100, 100});
  // With a source set, this background is hit directly where nothing covers it. The windows span x
  // 100 to 500 and 300 to 700, so (350, 250) lies in both and (900, 700) in neither.
  p.BackgroundFrameList()->GetItem(0)->sourceIndex = 0;
  Draw();
  const struct {
    int Display;
    QPoint P;
    TobViewerHit Hit;
  } rows[] = {
      {0, {150, 150}, {aetLogo, 0}},          // logo over a window
      {0, {350, 250}, {aetPip, 1}},           // the later of two windows
      {0, {150, 350}, {aetPip, 0}},
      {0, {900, 700}, {aetBackgroundFrame, 0}}, // a background with a source
  };
  for (const auto &row : rows) {
    TouchDisplay(row.Display, row.P);
    EXPECT_EQ(selections, (std::vector<TobViewerHit>{row.Hit})) << row.P.x() << "," << row.P.y();
  }
  // The gap between the displays, the bands.
  for (const QPoint at : {QPoint(400, 200), QPoint(150, 10), QPoint(150, 470)}) {
    Touch(at);
    EXPECT_TRUE(selections.empty()) << at.x() << "," << at.y();
  }
}

TEST_F(PresetViewerTest, EmptyPartOfADisplaySelectsItsBackground) {
  screen.mode = asmMatrix;
  TobPreset &p = screen.next;
  AddWindow(p, aetPip, 0, {100, 100}, {400, 300});
  const struct {
    TVEKElementType Selected;
    int Index;
    TobViewerHit Hit;
  } rows[] = {
      {aetBackgroundLive, 0, {aetBackgroundLive, 1}},
      {aetPip, 0, {aetBackgroundLive, 1}},
      {aetBackgroundFrame, 0, {aetBackgroundFrame, 1}},
  };
  // The test gives no background a source, so the touch falls back on the selected type: a frame
  // leads to the frame background, a live background or a window to the live one. The index is
  // that of the touched display, 1, even where index 0 was selected before.
  for (const auto &row : rows) {
    SelectElement(p, row.Selected, row.Index);
    TouchDisplay(1, {500, 400});
    EXPECT_EQ(selections, (std::vector<TobViewerHit>{row.Hit})) << row.Selected;
  }
  // Only when the switchers take that background there.
  SelectElement(p, aetBackgroundLive, 0);
  // The refusals under 1 and under -1 are tried one after the other, and either alone is enough to
  // stop the selection.
  screen.refused = {{aptNext, 1, aetBackgroundLive}};
  TouchDisplay(1, {500, 400});
  EXPECT_TRUE(selections.empty());
  screen.refused = {{aptNext, -1, aetBackgroundLive}};
  TouchDisplay(1, {500, 400});
  EXPECT_TRUE(selections.empty());
  // Without a selected element nothing is chosen.
  screen.refused.clear();
  p.BackgroundLiveList()->SetItemIndex(-1);
  TouchDisplay(1, {500, 400});
  EXPECT_TRUE(selections.empty());
}

TEST_F(PresetViewerTest, SmallWindowsDropTheirTransitionsThenTheirSource) {
  TobPreset &p = screen.next;
  TobElement *big = AddWindow(p, aetPip, 0, {50, 50}, {640, 480});
  big->sourceIndex = 0;
  TobElement *small = AddWindow(p, aetPip, 0, {800, 50}, {200, 150});
  small->sourceIndex = 1;
  // Sources and transition effects differ between the windows, so a measured text can be traced
  // back to one of them.
  small->transitionIn.effect = aeteCut;
  TobElement *tiny = AddWindow(p, aetPip, 0, {800, 600}, {60, 40});
  tiny->sourceIndex = 2;
  tiny->transitionOut.effect = aeteCleanCut;
  Draw();
  // The text area's height against the smallest line height decides.
  const auto areaHeight = [&](const TobElement *E) {
    const TRect r = ToBitmap(0, RectOfSize(E->position, E->size));
    return r.Height() - 8;
  };
  // A seventh of the text area must reach this minimum for the transitions to appear, and a fifth
  // for the source. With a minimum of 11, the area needs 77 and 55 pixels, which is a window 85 or
  // 63 pixels high in the bitmap.
  const int min = viewer->MinLineHeight();
  // These are preconditions, hence ASSERT: if a window fell into another size class, the text
  // checks below would prove nothing.
  ASSERT_GE(areaHeight(big) / 7, min);
  ASSERT_LT(areaHeight(small) / 7, min);
  ASSERT_GE(areaHeight(small) / 5, min);
  ASSERT_LT(areaHeight(tiny) / 5, min);
  EXPECT_TRUE(Measured("In: Fade"));
  EXPECT_TRUE(Measured("Source Live 1"));
  EXPECT_FALSE(Measured(small->GetTransitionInStr()));
  EXPECT_TRUE(Measured("Source Live 2"));
  EXPECT_TRUE(Measured("PIP3"));
  EXPECT_FALSE(Measured("Source Live 3"));
  EXPECT_FALSE(Measured(tiny->GetTransitionOutStr()));
}

TEST_F(PresetViewerTest, DisplayWithoutSizeIsNeitherDrawnNorTouched) {
  screen.mode = asmMatrix;
  screen.displaySizes = {{1024, 768}, {0, 0}};
  TobPreset &p = screen.next;
  AddWindow(p, aetPip, 1, {0, 0}, {640, 480});
  SelectElement(p, aetBackgroundLive, 0);
  const QImage &img = Draw();
  // Every one of the 362 x 436 pixels in box 1 has to be black, so neither the window nor an
  // outline of the display may appear.
  EXPECT_EQ(CountColour(img, {435, 21, 797, 457}, Qt::black), 362 * 436);
  EXPECT_GT(CountColour(img, {1, 21, 363, 457}, kFill), 1000);
  Touch(QPoint(600, 240));
  EXPECT_TRUE(selections.empty());
  // The middle of box 0, (1 + 363) / 2 = 182, shows that the other display still takes touches.
  Touch(QPoint(182, 240));
  EXPECT_EQ(selections, (std::vector<TobViewerHit>{{aetBackgroundLive, 0}}));
}

TEST_F(PresetViewerTest, ElementOnADisplayTheModeLacksIsNotDrawn) {
  TobPreset &p = screen.next;
  AddWindow(p, aetPip, 0, {100, 100}, {200, 200});
  p.BackgroundLiveList()->SetItemIndex(-1);
  // Kept by value, because a reference could follow the viewer's own bitmap and the comparisons
  // below would then set a picture against itself.
  const QImage before = Draw();
  TobElement *lost = AddWindow(p, aetPip, 5, {100, 100}, {400, 300});
  EXPECT_EQ(Draw(), before);
  EXPECT_FALSE(Measured("PIP2"));
  lost->screenDisplayIndex = -1;
  EXPECT_EQ(Draw(), before);
  // This point is inside the lost window but below the drawn one, which ends at y 300. The live
  // background was deselected above, so there is no fallback that could raise a selection either.
  TouchDisplay(0, {250, 350});
  EXPECT_TRUE(selections.empty());
}

TEST_F(PresetViewerTest, HugeElementIsClippedToItsBox) {
  screen.mode = asmMatrix;
  TobPreset &p = screen.next;
  AddWindow(p, aetPip, 0, {-50000, -50000}, {100000, 100000})->sourceIndex = 0;
  const QImage &img = Draw();
  // The window fills the whole box of display 0 and nothing beyond it.
  EXPECT_EQ(img.pixelColor(3, 25), kFill);
  EXPECT_EQ(img.pixelColor(360, 455), kFill);
  // x 364 is in the gap between the boxes and (440, 50) is in box 1; the fill of the huge window
  // must reach neither.
  EXPECT_EQ(img.pixelColor(364, 100), kBackground);
  EXPECT_EQ(img.pixelColor(440, 50), Qt::black);
  EXPECT_TRUE(Measured("PIP1"));
  TouchDisplay(0, {10, 10});
  EXPECT_EQ(selections, (std::vector<TobViewerHit>{{aetPip, 0}}));
}

TEST_F(PresetViewerTest, TinyViewerDrawsNothing) {
  AddWindow(screen.next, aetPip, 0, {100, 100}, {200, 200});
  SelectElement(screen.next, aetPip, 0);
  // A viewer 41 high leaves a bitmap of 39 rows, fewer than the two bands of 20 need. At 2 x 2 the
  // one pixel frame on each side leaves nothing at all.
  for (const QSize size : {QSize(1, 1), QSize(2, 2), QSize(30, 30), QSize(300, 41)}) {
    viewer->resize(size);
    viewer->UpdateDisplay();
    viewer->repaint();
    Touch(QPoint(0, 0));
    EXPECT_TRUE(selections.empty());
  }
  viewer->resize(1, 1);
  EXPECT_TRUE(viewer->Bitmap().isNull());
}

} // namespace
