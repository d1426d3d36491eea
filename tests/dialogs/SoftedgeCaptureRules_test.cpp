// The soft-edge and capture rules against the worked examples: swapped positions, the border of a band,
// linked black levels, the curve drawing's pixels, drag and hit test, the capture areas per switcher,
// the memory slot rows, the default logo box, the cut colours and the keying ramp; and the scripted
// family keeping what the soft-edge pages send per switcher.
#include <gtest/gtest.h>

#include "dialogs/CaptureRules.h"
#include "dialogs/SoftedgeRules.h"
#include "dialogs/SourcePreviewLights.h"
#include "tests/peers/ScriptedFamilyDriver.h"

namespace {

using TSets = std::vector<std::pair<int32_t, int32_t>>;

// The row is indexed by switcher and holds zero-based places; the result lists (switcher, place)
// sets in sending order. The holder of the wanted place goes to the place being left, then the
// moved switcher gets its own set. In {2, 0, 2} with index 1 going to 2, index 0 takes place 0 and
// index 2 keeps its duplicate 2.
TEST(SoftedgeRules, PlacementsSwapAndAlwaysSetTheMovedSwitcher) {
  // Switcher 2 (index 1) from position 2 to 1 while switcher 1 is at 1.
  EXPECT_EQ(SwapPlacement({0, 1}, 1, 0), (TSets{{0, 1}, {1, 0}}));
  // The position it already has: both sets, nothing changes.
  EXPECT_EQ(SwapPlacement({0, 1, 2}, 2, 2), (TSets{{2, 2}, {2, 2}}));
  // The first holder of the place moves; a second one (a duplicate the family left) stays.
  EXPECT_EQ(SwapPlacement({2, 0, 2}, 1, 2), (TSets{{0, 0}, {1, 2}}));
  // A place nobody holds.
  EXPECT_EQ(SwapPlacement({0, 1}, 0, 3), (TSets{{0, 3}}));
  EXPECT_EQ(SwapPlacement({0, 1}, 2, 0), TSets{}) << "a switcher outside the row";
}

TEST(SoftedgeRules, BorderByPositionInTheRow) {
  // The choice pairs a border index, 0 for left and 1 for right, with whether the user may pick
  // between the two. Only a picture with a neighbour on each side offers both.
  struct Case {
    int32_t placement, devices;
    bool dual;
    int32_t output, remembered;
    TSoftedgeBorderChoice choice;
  };
  const Case cases[] = {
      {0, 1, false, 0, 0, {1, false}}, // one switcher: right
      {0, 2, false, 0, 0, {1, false}}, // two: placement 0 right
      {1, 2, false, 0, 1, {0, false}}, // placement 1 left
      {0, 1, true, 0, 0, {1, false}},  // dual outputs, one switcher: output 1 right
      {0, 1, true, 1, 1, {0, false}},  // output 2 left
      {0, 2, true, 1, 1, {1, true}},   // position 2 of 4 offers both, keeps the remembered
      {1, 2, true, 0, 0, {0, true}},   // position 3 of 4
      {1, 3, false, 0, 7, {0, true}},  // a remembered index outside 0 .. 1 becomes 0
      {2, 3, false, 0, 1, {0, false}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "placement " << c.placement << " of " << c.devices << " dual " << c.dual
                                    << " output " << c.output);
    // Dual outputs double the row: placement 1 of 2 on output 0 is 1 * 2 + 0 = 2 counted from
    // zero, the third of four pictures. The first picture gets right and the last left; a single
    // picture is both, and there right wins.
    const TSoftedgeRowPosition at = SoftedgeRowPosition(c.placement, c.devices, c.dual, c.output);
    EXPECT_EQ(SoftedgeBorderChoice(at.P, at.N, c.remembered), c.choice);
  }
}

TEST(SoftedgeRules, LinkedLevelsClampEachFollower) {
  using L = std::array<int32_t, 3>;
  // The arguments are the levels, the index of the leading colour, its new value and its old one.
  // Followers move by the difference, +3 here, and are held at 63: 20 becomes 23, but 62 + 3 = 65
  // stops at 63.
  const L up = LinkBlackLevels({10, 20, 62}, 0, 13, 10);
  EXPECT_EQ(up, (L{13, 23, 63}));
  EXPECT_EQ(LinkBlackLevels(up, 0, 10, 13), (L{10, 20, 60})) << "the spread stays shrunk";
  // Blue drops by 10, so red would reach 5 - 10 = -5 and stops at 0 while green goes from 30 to
  // 20.
  EXPECT_EQ(LinkBlackLevels({5, 30, 40}, 2, 30, 40), (L{0, 20, 30})) << "blue leads red and green";
  EXPECT_EQ(LinkBlackLevels({5, 30, 40}, 1, 31, 30), (L{6, 31, 41}));
}

TEST(SoftedgeRules, CurveDrawingPixelsDragAndHits) {
  // A curve point (x, y) lies at pixel (50 + x, 307 - y), because pixel rows grow downwards: (26,
  // 129) gives (76, 178).
  const TBlendingCurveGeometry g;
  EXPECT_EQ(g.ToPixel({0, 0}), QPoint(50, 307)) << "the fixed start";
  EXPECT_EQ(g.ToPixel({257, 257}), QPoint(307, 50)) << "the fixed end";
  EXPECT_EQ(g.ToPixel({26, 129}), QPoint(76, 178));
  // The pixel is held to 0 .. 307 on both axes before it is turned back into a point: (400, -30)
  // becomes (307, 0), hence (257, 307). A drag can therefore yield negative values, as -50 in the
  // next check shows.
  EXPECT_EQ(g.DragPoint({400, -30}), TPoint(257, 307)) << "top right, beyond the coders' ranges";
  EXPECT_EQ(g.DragPoint({-10, 500}), TPoint(-50, 0));
  const std::vector<TPoint> points{{26, 129}, {128, 232}};
  // 19 px off on both axes is about 27 px away in a straight line and still hits, so each axis is
  // compared on its own: the target is a square, not a circle.
  EXPECT_EQ(g.HitPoint(points, {76 + 19, 178 - 19}), 0);
  EXPECT_EQ(g.HitPoint(points, {76 + 20, 178}), -1) << "strictly inside 20 px";
  EXPECT_EQ(g.HitPoint(points, {178, 75}), 1);
  EXPECT_EQ(g.HitPoint(points, {10, 10}), -1);
  EXPECT_EQ(g.HitPoint({{100, 100}, {100, 100}}, g.ToPixel({100, 100})), 0) << "the lower index wins";
  EXPECT_EQ(g.Bezier({26, 129}, {128, 232}, 0), QPointF(50, 307));
  EXPECT_EQ(g.Bezier({26, 129}, {128, 232}, 1), QPointF(307, 50));
  // t = 1/2: (P0 + 3 P1 + 3 P2 + P3) / 8 of the pixels (50, 307), (76, 178), (178, 75), (307, 50).
  const QPointF mid = g.Bezier({26, 129}, {128, 232}, 0.5);
  EXPECT_DOUBLE_EQ(mid.x(), (50 + 3 * 76 + 3 * 178 + 307) / 8.0);
  EXPECT_DOUBLE_EQ(mid.y(), (307 + 3 * 178 + 3 * 75 + 50) / 8.0);
}

TEST(CaptureRules, AreaPerSwitcherAlongTheRow) {
  TCaptureArea area;
  area.Extended = false;
  area.Position = {100, 50};
  area.Size = {5360, 1080};
  area.DeviceSize = {1920, 1080};
  area.WallSize = {5360, 1080};
  area.Covering = 200;
  // Neighbours share the covering, so the step is 1920 - 200 = 1720 px, counted from the area's
  // left edge at 100. The area is as large as the wall, which makes the scale 1 and leaves each
  // capture at the device's size.
  for (auto [placement, x] : {std::pair{0, 100}, {1, 1820}, {2, 3540}}) {
    EXPECT_EQ(CaptureSwitcherArea(area, false, placement), TPoint(x, 50)) << placement;
    EXPECT_EQ(CaptureSwitcherArea(area, true, placement), TPoint(1920, 1080)) << placement;
  }
  area.SoftedgeType = astVertical;
  area.DeviceSize = {1920, 1080};
  EXPECT_EQ(CaptureSwitcherArea(area, false, 2), TPoint(100, 50 + 2 * 880));
  // An extended area is one picture across the switchers: placement no longer shifts it and the
  // full size goes out.
  area.Extended = true;
  EXPECT_EQ(CaptureSwitcherArea(area, false, 2), TPoint(100, 50));
  EXPECT_EQ(CaptureSwitcherArea(area, true, 2), TPoint(5360, 1080));
  // Halves to even: 1920 / 3840 * 5 = 2.5.
  area = TCaptureArea{false, {}, {5, 3}, {1920, 1080}, {3840, 1080}};
  EXPECT_EQ(CaptureDeviceSize(area), TPoint(2, 3));
  // The size is scaled by dividing by the wall's width and height, so a zero or negative value on
  // either axis must yield no size at all.
  for (TPoint wall : {TPoint(0, 1080), TPoint(3840, 0), TPoint(-1, -1)}) {
    area.WallSize = wall;
    EXPECT_EQ(CaptureDeviceSize(area), std::nullopt) << "no wall, no size";
    EXPECT_EQ(CaptureSwitcherArea(area, true, 0), std::nullopt);
    EXPECT_TRUE(CaptureSwitcherArea(area, false, 0)) << "the position still goes";
  }
}

TEST(CaptureRules, SlotRowsDefaultBoxAndCutColours) {
  // The callback is asked with slot numbers counted from 1, matching the row labels; a slot it
  // reports as used shows its bare number.
  EXPECT_EQ(MemorySlotRows(8, [](int32_t k) { return k == 2 || k == 5; }).join("; "),
            "1 - Empty; 2; 3 - Empty; 4 - Empty; 5; 6 - Empty; 7 - Empty; 8 - Empty");
  EXPECT_TRUE(MemorySlotRows(0, {}).isEmpty());
  const TCaptureLogoBox box = CaptureDefaultLogoBox({1280, 720});
  // The box is centred: (1280 - 100) / 2 = 590 and (720 - 100) / 2 = 310.
  EXPECT_EQ(box.Position, TPoint(590, 310));
  EXPECT_EQ(box.Size, TPoint(100, 100));
  int32_t index = 0;
  std::vector<int32_t> sent;
  for (int press = 0; press < 8; ++press)
    sent.push_back(index = NextCutColor(index));
  EXPECT_EQ(sent, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 0})) << "eight presses, back to the first";
  // -3 + 1 = -2 wraps to 6; the C++ remainder alone would leave -2, an index without a colour.
  EXPECT_EQ(NextCutColor(-3), 6) << "floor modulo";
  EXPECT_EQ(NextCutColor(9), 2);
  EXPECT_EQ(NextCutColor(-1), 0);
  const std::pair<int32_t, TRGBColor> shown[] = {
      {0, {0, 0, 0}},     {1, {255, 255, 0}}, {2, {0, 0, 255}},   {3, {0, 255, 255}},
      {4, {255, 0, 0}},   {5, {0, 255, 0}},   {6, {255, 0, 255}}, {7, {255, 255, 255}},
  };
  for (auto [i, rgb] : shown)
    EXPECT_EQ(CutColorRGB(i), rgb) << i;
  EXPECT_EQ(CutColorRGB(8), std::nullopt);
  EXPECT_EQ(CutColorRGB(-1), std::nullopt);
}

TEST(CaptureRules, KeyingRamp) {
  const TRGBColor none{222, 220, 210};
  EXPECT_EQ(CaptureKeyRamp(apktNone, {asktNone, 200, 50}), (TKeySwatchColors{none, none}));
  EXPECT_EQ(CaptureKeyRamp(apktLuma, {asktNone, 200, 50}), (TKeySwatchColors{{200, 200, 200}, {50, 50, 50}}));
  // Pure green: the hue from the white level's brightness down to the black level's.
  EXPECT_EQ(CaptureKeyRamp(apktChroma, {asktNone, 255, 0, 0, 255, 0}), (TKeySwatchColors{{0, 255, 0}, {0, 0, 0}}));
  // Grey 128: hue 0 and saturation 0, raised to 64 %: reddish.
  const TKeySwatchColors grey = CaptureKeyRamp(apktChroma, {asktNone, 255, 128, 128, 128, 128});
  // With saturation 0.64 and full brightness, green and blue are 255 * (1 - 0.64) = 91.8, rounded
  // to 92.
  EXPECT_EQ(grey.Top, (TRGBColor{255, 92, 92}));
  EXPECT_GT(grey.Bottom.Red, grey.Bottom.Green);
  EXPECT_EQ(grey.Bottom.Green, grey.Bottom.Blue);
}

TEST(SoftedgeRules, SourceKeysChoosingLightWithoutASourceOnAir) {
  constexpr TKeyLight O{0x0000, 0x0000}, G{0x0000, 0xAAAA}, B{0xFFFF, 0xFFFF};
  TSourcePreviewState state;
  state.Page = {8, 2, 1};
  state.Count = 11;
  state.Current = -1;
  state.Choosing = true;
  state.Enabled = [](int32_t i) { return i != 9; };
  TSourcePreviewLights lights = PlanSourcePreviewLights(state);
  ASSERT_TRUE(lights.KeysSet);
  // Page 2 holds sources 8 .. 10, 9 disabled; the page key blinks as there is a second page.
  EXPECT_EQ(lights.Keys, (std::array<TKeyLight, 9>{G, O, G, O, O, O, O, O, G}));
  // In page selection the first keys stand for pages instead of sources, so with two pages the
  // third key goes dark although source 10 had lit it.
  state.PageSelection = true;
  lights = PlanSourcePreviewLights(state);
  EXPECT_EQ(lights.Keys, (std::array<TKeyLight, 9>{G, B, O, O, O, O, O, O, B})) << "no page marked";
}

TEST(ScriptedFamilySoftedge, KeepsPatternsBlacksAndCurvesPerSwitcher) {
  TScriptedFamilyDriver d;
  d.AddDevice();
  d.AddDevice();
  d.Script("GetDevicesPatternOnOutput", 4);
  EXPECT_EQ(d.GetDevicesPatternOnOutput(false, 0), 4) << "never set: as scripted";
  // A filtered set reaches the switcher last selected here; the unfiltered read answers for the
  // first switcher and so still sees the scripted 4.
  d.FilterDeviceByIndex(1);
  d.SetDevicesPatternOnOutput(true, 0, 9);
  EXPECT_EQ(d.GetDevicesPatternOnOutput(true, 0), 9);
  EXPECT_EQ(d.GetDevicesPatternOnOutput(false, 0), 4) << "the first switcher still has none set";
  d.SetDevicesPatternOnOutput(false, 0, 2);
  EXPECT_EQ(d.GetDevicesPatternOnOutput(false, 0), 2);
  EXPECT_EQ(d.GetDevicesPatternOnOutput(false, 1), 4);

  // Black values are kept by switcher, output, border and kind: setting size and green leaves red
  // at 0, and the same border of another switcher or output stays unset.
  d.SetDeviceBlackSize(1, 0, 1, 40);
  d.SetDeviceBlackGLevel(1, 0, 1, 12);
  EXPECT_EQ(d.GetDeviceBlackSize(1, 0, 1), 40);
  EXPECT_EQ(d.GetDeviceBlackGLevel(1, 0, 1), 12);
  EXPECT_EQ(d.GetDeviceBlackRLevel(1, 0, 1), 0);
  EXPECT_EQ(d.GetDeviceBlackSize(0, 0, 1), 0);
  EXPECT_EQ(d.GetDeviceBlackSize(1, 1, 1), 0);

  EXPECT_EQ(d.GetMaxSEBCurveCV(), 2);
  EXPECT_EQ(d.GetDeviceSoftEdgeCurveCV(-1, -1, 0), TPoint(26, 129));
  EXPECT_EQ(d.GetDeviceSoftEdgeCurveCV(-1, -1, 1), TPoint(128, 232));
  EXPECT_EQ(d.GetDeviceSoftEdgeCurveCV(0, 3, 1), TPoint(128, 232)) << "a switcher starts on the default";
  d.FilterDeviceByIndex(0);
  d.SetDevicesSoftEdgeCurveCV(true, 2, 1, {7, 8});
  EXPECT_EQ(d.GetDeviceSoftEdgeCurveCV(0, 2, 1), TPoint(7, 8));
  EXPECT_EQ(d.GetDeviceSoftEdgeCurveCV(1, 2, 1), TPoint(128, 232));
  EXPECT_EQ(d.GetDeviceSoftEdgeCurveCV(0, 1, 1), TPoint(128, 232)) << "per set";
  // Unfiltered, the set ignores the selection of index 0 made above and reaches index 1 as well.
  d.SetDevicesSoftEdgeCurveCV(false, 2, 0, {1, 2});
  EXPECT_EQ(d.GetDeviceSoftEdgeCurveCV(1, 2, 0), TPoint(1, 2));
  EXPECT_EQ(d.Log("SetDevicesSoftEdgeCurveCV").size(), 2) << "still recorded";
}

} // namespace
