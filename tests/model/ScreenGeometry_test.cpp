// The screen's displays and element geometry, one table of cases: walls of switchers, blended outputs,
// element boxes with border and slide paths, editing limits, rounding between displays, which switchers
// an element concerns, and sums that would overflow 32 bits.
#include "model/Screen.h"

#include "tests/support/QtPrinters.h"
#include "tests/support/ScreenTestSupport.h"

#include <functional>

#include <gtest/gtest.h>

using namespace screentest;

namespace {

// These overloads turn each result into plain text, so a case can chain several answers into one
// string and a failure shows all of them together.
QString Text(const TPoint &P) { return QStringLiteral("(%1, %2)").arg(P.x()).arg(P.y()); }
QString Text(const TBox &B) {
  return QStringLiteral("(%1, %2, %3, %4)").arg(B.Left).arg(B.Top).arg(B.Right).arg(B.Bottom);
}
QString Text(const TMinMaxStep &M) { return Text(M.Min) + ".." + Text(M.Max) + " step " + Text(M.Step); }
// A pointer would convert to bool without complaint, so callers compare it with nullptr first.
QString Text(bool B) { return B ? "True" : "False"; }

// The largest 32-bit value. An open side of a box is written as Inf or -Inf, and -Inf is one above
// the lowest value, so -2147483648 in an expected text comes from a sum that clamped.
constexpr int32_t Inf = 2147483647;

// One screen with its driver. A case that wants another family goes through Family, which also
// renews the driver pointer.
struct Rig {
  ScreenRig rig;
  TobScreen screen;
  TScriptedFamilyDriver *driver = nullptr;
  Rig() { driver = ScreenRig::Driver(screen); }
  void Family(TVEKScreenType Type, int Devices) {
    screen.SetScreenType(Type);
    // Fetched again because setting the type can leave the pointer from the constructor out of
    // date.
    driver = ScreenRig::Driver(screen);
    for (int i = 0; i < Devices; ++i)
      driver->AddDevice(); // placed at its index
  }
  TobElement &Pip(TPoint Position, TPoint Size) {
    // The element belongs to the next preset. The caller gets a reference to change and must not
    // delete it.
    TobElement &e = *screen.GetNextPreset()->AddElement(aetPip, 0);
    e.position = Position;
    e.size = Size;
    return e;
  }
};

// Query sets up its own situation on a fresh rig and returns the answers as text, and Expected
// holds that text in the same order.
struct Case {
  const char *Label;
  std::function<QString(Rig &)> Query;
  const char *Expected;
};

std::vector<Case> Cases() {
  auto wall = [](Rig &r) {
    r.Family(astRyn2, 3);
    r.screen.SetSoftedgeCovering(128);
  };
  return {
      // A wall of three XGA switchers side by side, overlapping by 128.
      {"wall size",
       [&](Rig &r) {
         wall(r);
         // Three widths less two overlaps: 3 x 1024 - 2 x 128 = 2816.
         return Text(r.screen.GetDisplaySize(0));
       },
       "(2816, 768)"},
      {"wall, first switcher",
       [&](Rig &r) {
         wall(r);
         // The outer sides of the end switchers are open, so an element hanging off the wall still
         // belongs to the nearest one. Only the inner edge is bounded, at column 1023, and the
         // height is open because the wall runs sideways.
         return Text(r.screen.GetDisplayDeviceBoundingBox(0, 0));
       },
       "(-2147483647, -2147483647, 1023, 2147483647)"},
      {"wall, second switcher",
       [&](Rig &r) {
         wall(r);
         // Each switcher starts 1024 - 128 = 896 after the one before. The second therefore covers
         // 896 to 896 + 1023 = 1919 and shares its first 128 columns with its neighbour.
         return Text(r.screen.GetDisplayDeviceBoundingBox(0, 1));
       },
       "(896, -2147483647, 1919, 2147483647)"},
      {"wall, last switcher",
       [&](Rig &r) {
         wall(r);
         // Starts at 2 x 896 = 1792. Its right side is open, mirroring the first switcher.
         return Text(r.screen.GetDisplayDeviceBoundingBox(0, 2));
       },
       "(1792, -2147483647, 2147483647, 2147483647)"},
      {"stacked wall, second switcher",
       [&](Rig &r) {
         wall(r);
         r.screen.SetSoftedgeType(astVertical);
         // The same sums turned upright: 3 x 768 - 2 x 128 = 2048 high, and the second switcher
         // runs from 768 - 128 = 640 to 640 + 767 = 1407. Now the width is the open direction.
         return Text(r.screen.GetDisplaySize(0)) + Text(r.screen.GetDisplayDeviceBoundingBox(0, 1));
       },
       "(1024, 2048)(-2147483647, 640, 2147483647, 1407)"},
      {"one switcher: unbounded",
       [](Rig &r) {
         r.Family(astRyn2, 1);
         // A lone switcher is first and last at once, so no side is bounded.
         return Text(r.screen.GetDisplayDeviceBoundingBox(0, 0));
       },
       "(-2147483647, -2147483647, 2147483647, 2147483647)"},
      // Two blended outputs of one switcher make one display.
      {"blended horizontally",
       [](Rig &r) {
         r.screen.SetScreenMode(asmSEB);
         r.screen.SetSoftedgeCovering(128);
         // Only output 0 gets the format, yet both halves count with it: 2 x 1920 - 128 = 3712.
         r.screen.Outputs()->GetItem(0)->SetFormat(aofHDTV_1080p);
         return Text(r.screen.GetDisplayDeviceSize(0));
       },
       "(3712, 1080)"},
      {"blended vertically",
       [](Rig &r) {
         r.screen.SetScreenMode(asmSEB);
         r.screen.SetSoftedgeType(astVertical);
         r.screen.SetSoftedgeCovering(128);
         r.screen.Outputs()->GetItem(0)->SetFormat(aofHDTV_1080p);
         // Stacked, the overlap comes off the height: 2 x 1080 - 128 = 2032, and the width stays
         // that of one output.
         return Text(r.screen.GetDisplaySize(0));
       },
       "(1920, 2032)"},
      {"a display the mode lacks",
       [](Rig &r) { return Text(r.screen.GetDisplaySize(1)) + Text(r.screen.GetDisplayDeviceSize(-1)); },
       "(0, 0)(0, 0)"},
      {"second display of a matrix screen",
       [](Rig &r) {
         r.screen.SetScreenMode(asmMatrix);
         // The size must come from output 1, as display 0 still has its default format.
         r.screen.Outputs()->GetItem(1)->SetFormat(aofComputer_SXGA);
         return Text(r.screen.GetDisplaySize(1));
       },
       "(1280, 1024)"},
      // An edge border widens the window on all sides; a slide in from the right starts left of it.
      {"window with edge border",
       [](Rig &r) {
         TobElement &e = r.Pip({100, 50}, {640, 480});
         e.border = {aebtEdge, {10, 10}, 0, 0, aebpBottomRight};
         // Right and bottom are the last pixels inside the box, hence the minus one: 100 + 640 +
         // 10 - 1 = 749 and 50 + 480 + 10 - 1 = 539.
         return Text(r.screen.GetElementBoundingBox(&e));
       },
       "(90, 40, 749, 539)"},
      {"window sliding in to the right",
       [](Rig &r) {
         TobElement &e = r.Pip({100, 50}, {640, 480});
         e.border = {aebtEdge, {10, 10}, 0, 0, aebpBottomRight};
         e.transitionIn = {aeteSlide, aetdRight, 10};
         // The box covers the whole path and not just the resting place. The window with its
         // border is 640 + 2 x 10 = 660 wide, so it starts out of sight at -660, while the right
         // side stays where the window comes to rest.
         return Text(r.screen.GetElementBoundingBox(&e));
       },
       "(-660, 40, 749, 539)"},
      {"window sliding in down and out up",
       [](Rig &r) {
         TobElement &e = r.Pip({100, 50}, {640, 480});
         e.transitionIn = {aeteSlide, aetdDown, 10};
         // The way out goes to the left and ends at -640, the way in comes from above at -480. The
         // box is the union of both paths with the resting window.
         e.transitionOut = {aeteSlide, aetdLeft, 10};
         return Text(r.screen.GetElementBoundingBox(&e));
       },
       "(-640, -480, 739, 529)"},
      {"flying window",
       [](Rig &r) {
         TobElement &e = r.Pip({1, 1}, {2, 2});
         // A flying window can pass anywhere, so its place and size no longer matter and the box
         // is open on all sides.
         e.extendFlying = true;
         return Text(r.screen.GetElementBoundingBox(&e));
       },
       "(-2147483647, -2147483647, 2147483647, 2147483647)"},
      {"shadow at the top right",
       [](Rig &r) {
         TobElement &e = r.Pip({100, 50}, {640, 480});
         e.border = {aebtShadow, {8, 6}, 0, 0, aebpTopRight};
         // The shadow adds 8 and 6 to the size and, lying on top, lifts the upper edge from 50 to
         // 44. The limits let the window just leave the display: x from -(640 + 8) to 1024, and y
         // from -480 to 768 + 6 = 774, as the shadow reaches 6 above the position.
         return Text(r.screen.GetElementPosition(&e, true)) + Text(r.screen.GetElementSize(&e, true)) +
                Text(r.screen.GetElementPositionMinMaxStep(&e));
       },
       "(100, 44)(648, 486)(-648, -480)..(1024, 774) step (1, 1)"},
      {"smooth border changes nothing",
       [](Rig &r) {
         TobElement &e = r.Pip({100, 50}, {640, 480});
         e.border = {aebtSmooth, {8, 6}, 0, 0, aebpTopLeft};
         return Text(r.screen.GetElementPosition(&e, true)) + Text(r.screen.GetElementSize(&e, true));
       },
       "(100, 50)(640, 480)"},
      // A logo without a source shows a placeholder of half its width and a third of its height.
      {"logo without a source",
       [](Rig &r) {
         TobElement &e = *r.screen.GetNextPreset()->AddElement(aetLogo, 0);
         // The stored 300 x 300 is not used as it stands: the placeholder gives 150 x 100, and the
         // position limits follow that size. Equal minimum and maximum with a step of 0 mean the
         // size cannot be edited.
         e.size = {300, 300};
         e.position = {20, 30};
         return Text(r.screen.GetElementSize(&e, false)) + Text(r.screen.GetElementPositionMinMaxStep(&e)) +
                Text(r.screen.GetElementSizeMinMaxStep(&e));
       },
       "(150, 100)(-150, -100)..(1024, 768) step (1, 1)(150, 100)..(150, 100) step (0, 0)"},
      {"logo with a source on ready switchers",
       [](Rig &r) {
         TobElement &e = *r.screen.GetNextPreset()->AddElement(aetLogo, 0);
         e.sourceIndex = 2;
         r.screen.logoSources()->GetItem(2)->SetValue(5);
         // With a source and ready switchers, the size of the logo comes from the driver.
         r.driver->Script("CheckDevicesReady", true);
         r.driver->Script("GetDevicesLogoSize", TPoint(64, 32));
         // Asked in its own statement, before the log is read. Within one expression the order of
         // the two would not be certain.
         const QString size = Text(r.screen.GetElementSize(&e, false));
         // The log shows a single question, and it carries the value of the source, 5, not its
         // index, 2.
         return size + r.driver->Log("GetDevicesLogoSize").join(",");
       },
       "(64, 32)GetDevicesLogoSize(False, 5)"},
      {"background fills its display",
       [](Rig &r) {
         TobElement *bg = r.screen.GetNextPreset()->BackgroundLiveList()->GetItem(0);
         // Minimum and maximum are equal and the steps are 0, which is how the limits tell an
         // editor that a background is fixed to its display.
         return Text(r.screen.GetElementSize(bg, true)) + Text(r.screen.GetElementPosition(bg, true)) +
                Text(r.screen.GetElementSizeMinMaxStep(bg)) + Text(r.screen.GetElementPositionMinMaxStep(bg));
       },
       "(1024, 768)(0, 0)(1024, 768)..(1024, 768) step (0, 0)(0, 0)..(0, 0) step (0, 0)"},
      {"window size limits",
       [](Rig &r) {
         // The upper limit of 2048 x 1200 goes beyond the 1024 x 768 display, so a window may be
         // larger than what shows it.
         return Text(r.screen.GetElementSizeMinMaxStep(&r.Pip({0, 0}, {10, 10})));
       },
       "(0, 0)..(2048, 1200) step (1, 1)"},
      // A crop size moves by a tenth of a pixel of the window, at least 1.
      {"crop steps of a 640-wide window",
       [](Rig &r) {
         // The full picture is 65535 units wide, so a tenth of one of 640 pixels is 65535 / 6400 =
         // 10.2, cut to 10. For a height of 7000 the result is below 1 and is raised to 1, as a
         // step of 0 would block the edit.
         TobElement &e = r.Pip({0, 0}, {640, 7000});
         e.cropSize = {6553, 0};
         return Text(r.screen.GetElementCropSizeMinMaxStep(&e)) + Text(r.screen.GetElementCropPositionMinMaxStep(&e));
       },
       "(0, 0)..(58981, 58981) step (10, 1)(0, 0)..(65535, 65535) step (100, 1)"},
      {"no crop on a background frame",
       [](Rig &r) {
         TobElement *bg = r.screen.GetNextPreset()->BackgroundFrameList()->GetItem(0);
         return Text(r.screen.GetElementCropSizeMinMaxStep(bg)) +
                Text(r.screen.GetElementCropPositionMinMaxStep(nullptr));
       },
       "(0, 0)..(0, 0) step (0, 0)(0, 0)..(0, 0) step (0, 0)"},
      // Scaling between displays rounds a half to the even neighbour.
      {"half-way conversion",
       [](Rig &r) {
         r.screen.SetScreenMode(asmMatrix);
         r.screen.Outputs()->GetItem(1)->SetFormat(aofComputer_WXGA); // 1280 x 768
         // Widths scale by 1280 / 1024 = 1.25 and heights by 1. So 2 gives 2.5 and goes to 2,
         // while 6 gives 7.5 and goes to 8. Back again, 5 x 0.8 is exactly 4. Display 4 does not
         // exist, so its point comes back unchanged.
         return Text(r.screen.ConvertToDisplay(0, 1, {2, 3})) + Text(r.screen.ConvertToDisplay(0, 1, {6, -10})) +
                Text(r.screen.ConvertToDisplay(1, 0, {5, 7})) + Text(r.screen.ConvertToDisplay(4, 1, {9, 9}));
       },
       "(2, 3)(8, -10)(4, 7)(9, 9)"},
      // Which switchers an element concerns.
      {"unified family",
       [](Rig &r) {
         r.Family(astKaleon, 4);
         // Far outside the display on purpose: in a unified family the place of an element plays
         // no part, and every switcher is concerned.
         TobElement &e = r.Pip({5000, 5000}, {10, 10});
         return Text(r.screen.CheckDevicesUnified()) + Text(r.screen.CheckAllDevicesConcernedByElement(&e)) +
                Text(r.screen.CheckDeviceConcernedByElement(3, &e));
       },
       "TrueTrueTrue"},
      {"window on the wall's middle switcher only",
       [&](Rig &r) {
         wall(r);
         // Covers columns 1100 to 1399. The first switcher ends at 1023 and the third starts at
         // 1792, so only the one in the middle is touched.
         TobElement &e = r.Pip({1100, 100}, {300, 200});
         QString t;
         for (int d = 0; d < 3; ++d)
           t += Text(r.screen.CheckDeviceConcernedByElement(d, &e));
         return Text(r.screen.CheckDevicesUnified()) + t + Text(r.screen.CheckAllDevicesConcernedByElement(&e));
       },
       "FalseFalseTrueFalseFalse"},
      {"edges touching count",
       [&](Rig &r) {
         wall(r);
         TobElement &a = r.Pip({1023, 0}, {1, 1}); // the first switcher's last column
         // One column further than the first window, and already off the first switcher. Both lie
         // on the second one, which begins at 896, so the two windows do not share the same set of
         // switchers.
         TobElement &b = r.Pip({1024, 0}, {1, 1});
         TobElement &slide = r.Pip({1100, 0}, {10, 10});
         // At rest this window is on the second switcher only, but its way out to the right
         // crosses the third, which is then concerned too.
         slide.transitionOut = {aeteSlide, aetdRight, 10};
         return Text(r.screen.CheckDeviceConcernedByElement(0, &a)) +
                Text(r.screen.CheckDeviceConcernedByElement(0, &b)) +
                Text(r.screen.CheckSameDevicesConcernedByElements(&a, &b)) +
                Text(r.screen.CheckSameDevicesConcernedByElements(&a, nullptr)) +
                Text(r.screen.CheckDeviceConcernedByElement(2, &slide)) +
                Text(r.screen.CheckDeviceConcernedByElement(
                    0, r.screen.GetNextPreset()->BackgroundLiveList()->GetItem(0))) +
                Text(r.screen.CheckDeviceConcernedByElement(0, nullptr)) +
                Text(r.screen.CheckAllDevicesConcernedByElement(nullptr));
       },
       "TrueFalseFalseTrueTrueTrueFalseFalse"},
      // Values of an imported show: every sum clamps to 32 bits.
      {"window at the far edge",
       [](Rig &r) {
         // The right side, 2147483637 + 999, clamps to the largest value. The bottom needs no
         // clamp: -2147483648 + 2147483647 - 1 = -2.
         return Text(r.screen.GetElementBoundingBox(&r.Pip({Inf - 10, -Inf - 1}, {1000, Inf})));
       },
       "(2147483637, -2147483648, 2147483647, -2)"},
      {"window sliding out of a huge wall",
       [](Rig &r) {
         r.Family(astRyn2, 2);
         // A negative overlap pushes the switchers apart. The width of 2 x 1024 + 2147483648 is
         // too large and clamps, and so does the left side of the second switcher, 1024 +
         // 2147483648.
         r.screen.SetSoftedgeCovering(-Inf - 1);
         TobElement &e = r.Pip({0, 0}, {Inf, -Inf - 1});
         e.border = {aebtEdge, {Inf, Inf}, 0, 0, aebpTopLeft};
         e.transitionIn = {aeteSlide, aetdRight, 10};
         e.transitionOut = {aeteSlide, aetdRight, 10};
         return Text(r.screen.GetDisplaySize(0)) + Text(r.screen.GetElementBoundingBox(&e)) +
                Text(r.screen.GetElementPositionMinMaxStep(&e)) + Text(r.screen.GetDisplayDeviceBoundingBox(0, 1));
       },
       "(2147483647, 768)(-2147483647, -2147483647, 2147483647, -2147483648)"
       "(-2147483648, 0)..(2147483647, 2147483647) step (1, 1)"
       "(2147483647, -2147483647, 2147483647, 2147483647)"},
      {"crop step of a huge window",
       [](Rig &r) {
         // The two ends of the step: a huge width is raised to 1, and a height of one pixel gives
         // 65535 / 10 = 6553.
         return Text(r.screen.GetElementCropSizeMinMaxStep(&r.Pip({0, 0}, {Inf, 1})).Step);
       },
       "(1, 6553)"},
      {"nothing for no element",
       [](Rig &r) {
         // Each query accepts a null element and gives a neutral answer, so callers need no check
         // of their own.
         return Text(r.screen.GetElementBoundingBox(nullptr)) + Text(r.screen.GetElementSize(nullptr, true)) +
                Text(r.screen.GetElementPositionMinMaxStep(nullptr)) +
                QString::number(r.screen.GetElementSourceType(nullptr)) +
                Text(r.screen.GetElementSource(nullptr) == nullptr);
       },
       "(0, 0, 0, 0)(0, 0)(0, 0)..(0, 0) step (0, 0)1True"},
  };
}

} // namespace

TEST(TobScreenGeometry, Cases) {
  for (const Case &c : Cases()) {
    SCOPED_TRACE(c.Label);
    // A fresh rig for each case, so settings of one cannot leak into the next.
    Rig r;
    EXPECT_EQ(c.Query(r), c.Expected);
  }
}

TEST(TobScreenGeometry, ElementSourcesByKind) {
  ScreenRig rig;
  TobScreen screen;
  TobPreset &p = *screen.GetNextPreset();
  TobElement *frame = p.BackgroundFrameList()->GetItem(0);
  TobElement *live = p.BackgroundLiveList()->GetItem(0);
  TobElement *logo = p.AddElement(aetLogo, 0);
  TobElement *pip = p.AddElement(aetPip, 0);
  // The last valid index of the frame list, as 8 finds nothing further down.
  frame->sourceIndex = 7;
  live->sourceIndex = 63;
  logo->sourceIndex = 0;
  pip->sourceIndex = 8; // beyond the frame and logo lists, a live source
  EXPECT_EQ(screen.GetElementSource(frame), screen.frameSources()->GetItem(7));
  EXPECT_EQ(screen.GetElementSource(live), screen.liveSources()->GetItem(63));
  EXPECT_EQ(screen.GetElementSource(logo), screen.logoSources()->GetItem(0));
  EXPECT_EQ(screen.GetElementSource(pip), screen.liveSources()->GetItem(8));
  frame->sourceIndex = 8;
  EXPECT_EQ(screen.GetElementSource(frame), nullptr);
  // The type follows from the kind of element alone, so it is still known when the index points at
  // no source.
  EXPECT_EQ(screen.GetElementSourceType(frame), astFrame);
  EXPECT_EQ(screen.GetElementSourceType(live), astLive);
  EXPECT_EQ(screen.GetElementSourceType(pip), astLive);
  EXPECT_EQ(screen.GetElementSourceType(logo), astLogo);
}

TEST(TobScreenGeometry, LayoutFollowsTheDisplayWhenAsked) {
  ScreenRig rig;
  TobScreen screen;
  screen.Outputs()->GetItem(0)->SetFormat(aofComputer_UXGA);
  // A new output format alone leaves the layout at its old size. Resizing it is a separate step
  // that the caller has to ask for.
  EXPECT_EQ(screen.layout()->BBox(), (TRect{0, 0, 1024, 768}));
  screen.SetLayoutNewSize();
  EXPECT_EQ(screen.layout()->BBox(), (TRect{0, 0, 1600, 1200}));
}
