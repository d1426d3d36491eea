// Editing elements: refused changes and what they leave, the direction retry, the placement fallback on a
// wall, depth, freeze, and the clone of the selected element with its mirror rules.
#include "model/Screen.h"

#include "tests/support/QtPrinters.h"
#include "tests/support/ScreenTestSupport.h"

#include <functional>

#include <gtest/gtest.h>

using namespace screentest;

namespace {

// Adds selecting to the roomy rig. The selection functions of the screen work on the current
// element of the next preset, so a test must call Select before using them.
struct Rig : RoomyRig {
  using RoomyRig::RoomyRig;
  void Select(TobElement &E) {
    // The type comes first because it names the list whose item index is then set. Both parts are
    // needed for the element to count as the current selection.
    Next().SetSelectedElementType(E.eType);
    Next().GetElementList(E.eType)->SetItemIndex(Next().GetElementIndex(&E));
  }
};

// Two 1080p displays.
struct MatrixRig : Rig {
  // In matrix mode each output is a display of its own, so one switcher gives a clone somewhere to
  // go. Equal formats keep the mirror sums simple, as both displays are 1920 wide and 1080 high.
  MatrixRig() : Rig(astRyn2, 1, asmMatrix) {
    screen.Outputs()->GetItem(0)->SetFormat(aofHDTV_1080p);
    screen.Outputs()->GetItem(1)->SetFormat(aofHDTV_1080p);
  }
};

} // namespace

TEST(TobScreenEdit, RefusedChangesLeaveTheElementAndStillRefresh) {
  struct Case {
    const char *Label;
    std::function<void(TobScreen &, TobElement *)> Set;
  };
  const Case cases[] = {
      {"transition in", [](TobScreen &S, TobElement *E) { S.SetPresetElementTransitionIn(aptNext, E, aeteSlide, aetdLeft, 20); }},
      {"transition out", [](TobScreen &S, TobElement *E) { S.SetPresetElementTransitionOut(aptNext, E, aeteWipe, aetdUp, 20); }},
      {"extend flying", [](TobScreen &S, TobElement *E) { S.SetPresetElementExtendFlying(aptNext, E, true); }},
      {"size", [](TobScreen &S, TobElement *E) { S.SetPresetElementSize(aptNext, E, TPoint(300, 300)); }},
      {"border", [](TobScreen &S, TobElement *E) {
         S.SetPresetElementBorder(aptNext, E, aebtShadow, TPoint(4, 4), 9, 1, aebpTopLeft);
       }},
      {"position", [](TobScreen &S, TobElement *E) { S.SetPresetElementPosition(aptNext, E, TPoint(500, 10)); }},
      {"source index (disabled source)", [](TobScreen &S, TobElement *E) { S.SetPresetElementSourceIndex(aptNext, E, 9); }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Label);
    Rig r;
    // Refuses every transition question, which the edits use to test whether a change fits. The
    // source index case is refused through the disabled source 9.
    r.driver->TransitionValid = [](int32_t, int32_t, int32_t, bool) { return false; };
    r.screen.liveSources()->GetItem(9)->SetEnabled(false);
    TobElement &pip = r.Pip({100, 100}, {200, 200});
    // Built with the same type and id as the window, so Equal can only fail on a value the setter
    // changed.
    TobElement before(pip.eType, pip.Id());
    before.CopyFrom(&pip);
    c.Set(r.screen, &pip);
    EXPECT_TRUE(pip.Equal(&before));
    // Checked by itself, so the extend flying case does not rest on what Equal compares.
    EXPECT_EQ(pip.extendFlying, before.extendFlying);
    // A refused edit still refreshes once, which puts the old value back in front of the user.
    EXPECT_EQ(r.refreshes, 1);
    EXPECT_EQ(Sent(*r.driver), QStringList());
    // Without an element the setter returns early: the count stays at 1.
    c.Set(r.screen, nullptr);
    EXPECT_EQ(r.refreshes, 1);
  }
}

TEST(TobScreenEdit, PositionsAtTheEndsOfTheRangeAreWorkedOutWithoutOverflow) {
  // A window a file put at the far left and top, mirrored onto the other display of 1920 x 1080.
  constexpr int32_t kLow = -2147483647 - 1, kHigh = 2147483647;
  // A mirror places the clone at display size minus position minus window size. Across, that is
  // 1920 + 2147483648 - 640 = 2147484928, which is above the largest int and clamps to kHigh.
  // Down, 1080 + 2147483648 - 480 clamps too. An axis that is not mirrored keeps kLow.
  const struct {
    TVEKElementCloneMode mode;
    TPoint clone;
  } cases[] = {{aecmMirrorH, {kHigh, kLow}}, {aecmMirrorV, {kLow, kHigh}}, {aecmMirrorHV, {kHigh, kHigh}}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.mode);
    MatrixRig r;
    TobElement &pip = r.Pip({kLow, kLow}, {640, 480});
    pip.cloneMode = c.mode;
    EXPECT_EQ(r.screen.GetCloneElementPosition(&pip), c.clone);
    // A move refused to the far right and bottom falls back to the placement search, which steps right
    // onto the wall's one switcher.
    r.driver->TransitionValid = [](int32_t, int32_t, int32_t, bool) { return false; };
    r.screen.SetPresetElementPosition(aptNext, &pip, TPoint(kHigh, kHigh));
    // The search only chooses x, here the left edge of the single switcher. The height stays at
    // the old kLow and does not take the refused kHigh.
    EXPECT_EQ(pip.position, TPoint(0, kLow));
  }
}

TEST(TobScreenEdit, RefusedEffectTakesTheFirstAcceptedDirection) {
  Rig r;
  // A slide only up and left; the element fades.
  r.driver->TransitionValid = [](int32_t, int32_t Effect, int32_t Direction, bool) {
    // Direction -1 asks whether the effect is possible at all. Accepting it for a slide while
    // refusing all directions but one forces the screen to search through them.
    return Effect != aeteSlide || Direction == -1 || Direction == aetdUpLeft;
  };
  TobElement &pip = r.Pip({100, 100}, {200, 200});
  // Right is refused, but the slide itself is accepted, so the directions are tried until up left
  // passes. The requested time of 20 is kept.
  r.screen.SetPresetElementTransitionIn(aptNext, &pip, aeteSlide, aetdRight, 20);
  EXPECT_EQ(pip.transitionIn, (TElementTransition{aeteSlide, aetdUpLeft, 20}));
  // With the same effect nothing is retried.
  r.screen.SetPresetElementTransitionIn(aptNext, &pip, aeteSlide, aetdLeft, 30);
  // The element already slides, so a refused direction drops the whole change, including the new
  // time of 30.
  EXPECT_EQ(pip.transitionIn, (TElementTransition{aeteSlide, aetdUpLeft, 20}));
  // Now the circle fails even without a direction, so there is nothing to search and the
  // transition out keeps its default.
  r.driver->TransitionValid = [](int32_t, int32_t Effect, int32_t, bool) { return Effect != aeteCircle; };
  r.screen.SetPresetElementTransitionOut(aptNext, &pip, aeteCircle, aetdHIn, 5);
  EXPECT_EQ(pip.transitionOut, TElementTransition());
  // One refresh for each of the three calls, whether the change was taken, altered or dropped.
  EXPECT_EQ(r.refreshes, 3);
}

TEST(TobScreenEdit, RefusedPlaceIsPushedToTheNextSwitcherWithRoom) {
  Rig r(astRyn2, 3);
  // One window per display and switcher, so a single window is enough to fill a switcher.
  r.driver->SetLimit(TScriptedLimit::DisplayPIPs, 1);
  r.Pip({1500, 0}, {100, 100}); // switcher 1 has no free window
  TobElement &pip = r.Pip({100, 100}, {200, 200});
  // The window asks for x 1100, which lies on switcher 1 (1024 to 2047) and is full. The search
  // moves on to the left edge of switcher 2, 2 x 1024 = 2048, and keeps the height of 100.
  r.screen.SetPresetElementPosition(aptNext, &pip, TPoint(1100, 100));
  EXPECT_EQ(pip.position, TPoint(2048, 100));
  // Besides the stored position, the layer must really have been given to the window on that
  // switcher.
  EXPECT_EQ(r.driver->LayerIds(2, aptNext, astLive), (std::vector<int32_t>{pip.Id()}));
  EXPECT_EQ(r.refreshes, 1);
}

TEST(TobScreenEdit, AcceptedChangesAreSent) {
  Rig r;
  TobElement &pip = r.Pip({100, 100}, {200, 200});
  // Puts the preset on the switcher first, then empties the log, so what remains comes from the
  // two edits alone.
  r.screen.UpdatePresetOnDevices(aptNext);
  r.driver->ClearLog();
  r.screen.SetPresetElementSize(aptNext, &pip, TPoint(300, 250));
  r.screen.SetPresetElementAlpha(aptNext, &pip, 40);
  EXPECT_EQ(pip.size, TPoint(300, 250));
  // One change of size produces the same command twice, and the list fixes that count. For the
  // alpha only the last command is compared.
  EXPECT_EQ(r.driver->Log("SetDevicesPresetLayerSize"),
            (QStringList{"SetDevicesPresetLayerSize(True, 2, 0, (300, 250))",
                         "SetDevicesPresetLayerSize(True, 2, 0, (300, 250))"}));
  EXPECT_EQ(r.driver->Log("SetDevicesPresetLayerAlpha").last(), "SetDevicesPresetLayerAlpha(True, 2, 0, 40)");
  // A logo has no size and a frame background no crop: nothing, not even a refresh.
  TobElement &frame = *r.Next().BackgroundFrameList()->GetItem(0);
  r.screen.SetPresetElementCropSize(aptNext, &frame, TPoint(9, 9));
  r.screen.SetPresetElementSize(aptNext, r.Next().AddElement(aetLogo, 0), TPoint(9, 9));
  // The two refreshes belong to the size and the alpha. An edit that does not apply to the kind of
  // element differs here from a refused one, which does refresh.
  EXPECT_EQ(r.refreshes, 2);
}

TEST(TobScreenEdit, DepthBeyondTheEndGoesLast) {
  Rig r;
  TobElement &a = r.Pip({0, 0}, {10, 10}, 1);
  TobElement &b = r.Pip({0, 0}, {10, 10});
  TobElement &c = r.Pip({0, 0}, {10, 10});
  r.Select(a);
  int events = 0;
  r.screen.OnPresetEvent = [&](TobScreen *) { ++events; };
  // Forgets waits from the setup, so the single wait counted below belongs to the depth change.
  r.rig.ui.root.waited.clear();
  // The list holds three windows, so depth 10 is cut to the last index, 2.
  r.screen.SetPresetElementDepth(aptNext, &a, 10);
  const TobElementList &pips = *r.Next().PIPList();
  EXPECT_EQ(pips.GetItem(2), &a);
  EXPECT_EQ(pips.GetItem(0), &c);
  EXPECT_EQ(pips.GetItem(1), &b);
  // The selection follows the element and not its old index, so later edits of the selection still
  // reach the same window.
  EXPECT_EQ(pips.GetCurrent(), &a);
  EXPECT_EQ(events, 1);
  // Same display, one of them with a source: the switcher restacks and the console waits.
  EXPECT_EQ(r.rig.ui.root.waited.size(), 1u);
  // A depth change of a background also raises the preset event, even though backgrounds are in
  // another list.
  r.screen.SetPresetElementDepth(aptNext, r.Next().BackgroundLiveList()->GetItem(0), 1);
  EXPECT_EQ(events, 2);
}

TEST(TobScreenEdit, FreezeTogglesOnTheSwitchersHoldingTheElement) {
  Rig r(astRyn2, 2);
  // Spans 100 to 299, inside the first of the two switchers, so the second must not be addressed.
  TobElement &pip = r.Pip({100, 100}, {200, 200});
  r.screen.UpdatePresetOnDevices(aptNext);
  r.driver->ClearLog();
  r.screen.SetPresetElementSwitchFreeze(aptNext, &pip);
  EXPECT_TRUE(r.screen.CheckPresetElementFreezed(aptNext, &pip));
  // The driver is narrowed to switcher 0 before the freeze is sent. Without the filter first, the
  // command would not be limited to the switcher that holds the window.
  EXPECT_EQ(Acting(*r.driver), (QStringList{"FilterDeviceByIndex(0)", "SetDevicesPresetLayerFreeze(True, 2, 0, True)"}));
  r.screen.SetPresetElementSwitchFreeze(aptNext, &pip);
  EXPECT_FALSE(r.screen.CheckPresetElementFreezed(aptNext, &pip));
  // Freezing changes no property of the element, so unlike the setters it asks for no refresh.
  EXPECT_EQ(r.refreshes, 0);
}

TEST(TobScreenEdit, MirroredCloneOfAWindow) {
  MatrixRig r;
  TobElement &pip = r.Pip({100, 50}, {640, 480});
  pip.transitionIn = {aeteSlide, aetdRight, 10};
  pip.border = {aebtShadow, TPoint(6, 6), 0, 60, aebpTopLeft};
  r.Select(pip);
  ASSERT_TRUE(r.screen.CheckCurrentElementSelectionCloneValid());
  r.screen.SetCurrentElementSelectionCloneMode(aecmMirrorH);
  TobElement *clone = r.Next().GetElementClone(&pip);
  // Asserted and not just expected, because the lines below dereference the clone.
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(clone->screenDisplayIndex, 1);
  // 1920 - 100 - 640 = 1180, while the height is kept. The shadow of 6 does not enter the sum.
  EXPECT_EQ(clone->position, TPoint(1180, 50));
  EXPECT_EQ(clone->transitionIn.direction, aetdLeft);
  EXPECT_EQ(clone->border.position, aebpTopRight);
  // The plain mirror moves the window and turns its slide and shadow round but leaves the picture
  // as it is. Only the full modes flip the picture.
  EXPECT_EQ(clone->flipType, aeftNone);
  // Later changes of the selection follow the mirror.
  r.screen.SetCurrentElementSelectionPosition(TPoint(200, 60));
  // The same sum with the new place: 1920 - 200 - 640 = 1080.
  EXPECT_EQ(clone->position, TPoint(1080, 60));
}

TEST(TobScreenEdit, FullMirrorFlipsTheClone) {
  MatrixRig r;
  TobElement &live = *r.Next().BackgroundLiveList()->GetItem(0);
  live.flipType = aeftFlipH;
  live.sourceIndex = 2;
  r.Select(live);
  r.screen.SetCurrentElementSelectionCloneMode(aecmMirrorHVFull);
  TobElement *clone = r.Next().GetElementClone(&live);
  ASSERT_NE(clone, nullptr);
  // Each display already has its own background, so the clone is the existing item of display 1
  // and no element is added.
  EXPECT_EQ(clone, r.Next().BackgroundLiveList()->GetItem(1));
  // A full mirror both ways toggles both flips: horizontal was on and goes off, vertical was off
  // and comes on.
  EXPECT_EQ(clone->flipType, aeftFlipV);
  EXPECT_EQ(clone->sourceIndex, 2);
}

TEST(TobScreenEdit, EachMirrorTwiceIsTheIdentity) {
  MatrixRig r;
  TobElement s(aetPip, 1);
  s.size = TPoint(100, 80);
  // Walks the enum by number, so the mirror modes must stay consecutive from aecmMirrorH to
  // aecmMirrorHVFull.
  for (int mode = aecmMirrorH; mode <= aecmMirrorHVFull; ++mode) {
    s.cloneMode = TVEKElementCloneMode(mode);
    for (int d = 0; d < VEKCount<TVEKElementTransitionDirection>(); ++d) {
      s.transitionIn.direction = TVEKElementTransitionDirection(d);
      TobElement once(aetPip, 2);
      // The copy carries the clone mode and the size along, which the second mirroring needs. Only
      // the value under test is then replaced by its mirrored one.
      once.CopyFrom(&s);
      once.transitionIn = r.screen.GetCloneElementTransitionIn(&s);
      EXPECT_EQ(r.screen.GetCloneElementTransitionIn(&once).direction, d) << mode;
    }
    for (int p = 0; p < VEKCount<TVEKElementBorderPosition>(); ++p) {
      s.border.position = TVEKElementBorderPosition(p);
      TobElement once(aetPip, 2);
      once.CopyFrom(&s);
      once.border = r.screen.GetCloneElementBorder(&s);
      EXPECT_EQ(r.screen.GetCloneElementBorder(&once).position, p) << mode;
    }
    for (int f = 0; f < VEKCount<TVEKElementFlipType>(); ++f) {
      s.flipType = TVEKElementFlipType(f);
      TobElement once(aetPip, 2);
      once.CopyFrom(&s);
      once.flipType = r.screen.GetCloneElementFlip(&s);
      EXPECT_EQ(r.screen.GetCloneElementFlip(&once), f) << mode;
    }
    s.position = TPoint(30, 40);
    TobElement once(aetPip, 2);
    once.CopyFrom(&s);
    // For a horizontal mirror 30 becomes 1920 - 30 - 100 = 1790, and 1920 - 1790 - 100 gives 30
    // again. Vertically 40 becomes 960 and returns the same way.
    once.position = r.screen.GetCloneElementPosition(&s);
    EXPECT_EQ(r.screen.GetCloneElementPosition(&once), s.position) << mode;
  }
}

TEST(TobScreenEdit, BothWaysMirrorTable) {
  MatrixRig r;
  TobElement s(aetPip, 1);
  // The full mode is needed for the flip table; directions and border positions are mirrored by
  // the plain modes as well.
  s.cloneMode = aecmMirrorHVFull;
  // Typed from the table: directions, border positions, flips mirrored both ways.
  const std::pair<TVEKElementTransitionDirection, TVEKElementTransitionDirection> directions[] = {
      {aetdNone, aetdNone},          {aetdRight, aetdLeft},       {aetdLeft, aetdRight},      {aetdUp, aetdDown},
      {aetdDown, aetdUp},            {aetdHIn, aetdHIn},          {aetdHOut, aetdHOut},       {aetdVIn, aetdVIn},
      {aetdVOut, aetdVOut},          {aetdCenterIn, aetdCenterIn}, {aetdCenterOut, aetdCenterOut},
      {aetdUpRight, aetdDownLeft},   {aetdDownRight, aetdUpLeft}, {aetdDownLeft, aetdUpRight}, {aetdUpLeft, aetdDownRight},
  };
  for (const auto &[from, to] : directions) {
    // Uses the transition out, as the round trip above covers the transition in. Effects that open
    // or close about an axis or the centre look the same mirrored, so they map to themselves,
    // while diagonals go to the opposite corner.
    s.transitionOut.direction = from;
    EXPECT_EQ(r.screen.GetCloneElementTransitionOut(&s).direction, to) << from;
  }
  const std::pair<TVEKElementBorderPosition, TVEKElementBorderPosition> borders[] = {
      {aebpTopLeft, aebpBottomRight}, {aebpTopRight, aebpBottomLeft}, {aebpBottomRight, aebpTopLeft},
      {aebpBottomLeft, aebpTopRight}};
  for (const auto &[from, to] : borders) {
    s.border.position = from;
    EXPECT_EQ(r.screen.GetCloneElementBorder(&s).position, to) << from;
  }
  const std::pair<TVEKElementFlipType, TVEKElementFlipType> flips[] = {
      {aeftNone, aeftFlipHV}, {aeftFlipH, aeftFlipV}, {aeftFlipV, aeftFlipH}, {aeftFlipHV, aeftNone}};
  for (const auto &[from, to] : flips) {
    s.flipType = from;
    EXPECT_EQ(r.screen.GetCloneElementFlip(&s), to) << from;
  }
  // Without S, the element defaults.
  EXPECT_EQ(r.screen.GetCloneElementTransitionIn(nullptr), TElementTransition());
  // These lookups accept a missing element, so a caller can fill its fields without checking for a
  // selection first.
  EXPECT_EQ(r.screen.GetCloneElementSize(nullptr), TPoint(640, 480));
  EXPECT_EQ(r.screen.GetCloneElementSourceIndex(nullptr), -1);
  EXPECT_TRUE(r.screen.GetCloneElementSmooth(nullptr));
}

TEST(TobScreenEdit, CloneModeNoneRemovesTheCloneAndSendsThePreset) {
  MatrixRig r;
  // The last window then decides the audio of this output, so removing the clone has to work the
  // audio out again.
  r.screen.Outputs()->GetItem(0)->SetAudioMode(aamFollowLast);
  TobElement &pip = r.Pip({100, 50}, {640, 480});
  r.Select(pip);
  r.screen.SetCurrentElementSelectionCloneMode(aecmCopy);
  ASSERT_EQ(r.Next().PIPList()->Count(), 2);
  // Creating the clone sent commands and refreshed as well, so both records are emptied before the
  // removal is measured.
  r.driver->ClearLog();
  r.refreshes = 0;
  r.screen.SetCurrentElementSelectionCloneMode(aecmNone);
  EXPECT_EQ(r.Next().PIPList()->Count(), 1);
  EXPECT_EQ(pip.cloneMode, aecmNone);
  // A link of -1 means no partner. It must be reset with the mode, or the window would still point
  // at the removed clone.
  EXPECT_EQ(pip.cloneLinkId, -1);
  EXPECT_EQ(r.driver->CallCount("SetDevicesPresetEmpty"), 1);
  // Once by the preset sent, once by the audio recomputed.
  EXPECT_EQ(r.driver->CallCount("SetDevicesPresetOutputAudioSource"), 4);
  EXPECT_EQ(r.refreshes, 2);
}

TEST(TobScreenEdit, ClearingTheSelectionRemovesItsClone) {
  MatrixRig r;
  r.Pip({0, 0}, {10, 10});
  TobElement &pip = r.Pip({100, 50}, {640, 480});
  r.Select(pip);
  r.screen.SetCurrentElementSelectionCloneMode(aecmCopy);
  // One unrelated window, the selected one and its clone. After the clearing only the first may
  // remain.
  ASSERT_EQ(r.Next().PIPList()->Count(), 3);
  r.driver->ClearLog();
  r.screen.ClearCurrentElementSelection();
  ASSERT_EQ(r.Next().PIPList()->Count(), 1);
  EXPECT_EQ(r.Next().PIPList()->GetItem(0)->cloneMode, aecmNone);
  // In contrast to switching the clone mode off, clearing the selection leaves the sending of the
  // preset to the caller.
  EXPECT_EQ(Sent(*r.driver), QStringList());
  // A one-display mode offers no clone.
  Rig mixer;
  mixer.Select(mixer.Pip({0, 0}, {10, 10}));
  EXPECT_FALSE(mixer.screen.CheckCurrentElementSelectionCloneValid());
}
