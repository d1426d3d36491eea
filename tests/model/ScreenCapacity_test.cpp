// What the switchers can take: each refusal beside the twin that is accepted, the counts outside the
// preview stage, and where a pushed or new element lands on a wall, also with no pitch and far from it.
#include "model/Screen.h"

#include "tests/support/QtPrinters.h"
#include "tests/support/ScreenTestSupport.h"

#include <functional>

#include <gtest/gtest.h>

using namespace screentest;

namespace {

// Adds one shortcut to the shared rig and inherits its constructors, so a test can choose switcher
// type, count and mode, or take the defaults. Tests change driver limits and scripted answers
// freely, which is why each scenario builds its own instance.
struct Rig : RoomyRig {
  using RoomyRig::RoomyRig;
  // Returns the source itself so that a further setter can be chained, as in Live(6,
  // 1).SetDualHead(true). The item is dereferenced unchecked, so Index must name an existing live
  // source. A second call with the same Index reaches the same source and sets its value again.
  TobSource &Live(int Index, int32_t Value) {
    TobSource &s = *screen.liveSources()->GetItem(Index);
    s.SetValue(Value);
    return s;
  }
};

struct Twin {
  const char *Label;
  // Both setups share one body and differ only where Refused is read. Keep that difference to a
  // single condition, otherwise a false answer no longer shows which rule caused it.
  std::function<bool(Rig &, bool Refused)> Check; // answers the check on the refused or on the accepted setup
};

} // namespace

TEST(TobScreenCapacity, EachRefusalHasAnAcceptedTwin) {
  const Twin twins[] = {
      {"Ryn2 mixer: a source on an input another window shows",
       [](Rig &r, bool refused) {
         r.Live(3, 1);
         r.Live(4, 5);
         r.Live(2, 1);
         // The candidate is source 2 on input 1. In the accepted setup the window already holds
         // input 1 through source 3 and would merely replace itself; in the refused one it shows
         // input 5 while a second window holds input 1.
         TobElement &pip = r.Pip({0, 0}, {100, 100}, refused ? 4 : 3);
         if (refused)
           r.Pip({200, 0}, {100, 100}, 3); // input 1 held by another window
         return r.screen.CheckDevicesPresetElementSourceValid(aptNext, &pip, 2);
       }},
      {"a dual-head source for a window, for a live background",
       [](Rig &r, bool refused) {
         // The dual-head answer is scripted to true for both halves, so the kind of element alone
         // makes the difference.
         r.driver->Script("CheckDevicesDualHeadValid", true);
         r.Live(6, 1).SetDualHead(true);
         TobElement &e = refused ? r.Pip({0, 0}, {100, 100}, -1) : *r.Stage().BackgroundLiveList()->GetItem(0);
         return r.screen.CheckDevicesPresetElementSourceValid(aptNext, &e, 6);
       }},
      {"a cloned first background needs two free live layers",
       [](Rig &r, bool refused) {
         // Of the three live layers the existing background and the sourceless window take one
         // each, which leaves one. That is enough for a plain background, but a copied one needs
         // two.
         r.driver->SetLimit(TScriptedLimit::Layers, 3, -1, astLive);
         r.Stage().BackgroundLiveList()->GetItem(0)->sourceIndex = 0;
         r.Pip({0, 0}, {10, 10}, -1);
         if (refused)
           r.Stage().BackgroundLiveList()->GetItem(0)->cloneMode = aecmCopy;
         return r.screen.CheckPresetAddElementType(aptNext, aetBackgroundLive);
       }},
      {"a window needs one switcher with room; with none there is none",
       [](Rig &r, bool refused) {
         if (refused)
           r.driver->SetDevices({});
         // The accepted half passes only if all three questions are answered with true.
         return r.screen.CheckPresetAddElementType(aptNext, aetPip) &&
                r.screen.CheckPresetDisplayAddElementType(aptNext, 0, aetPip) &&
                r.screen.CheckPresetAddElementType(aptNext, aetLogo);
       }},
      {"a background needs room on every switcher; with none its own limit decides",
       [](Rig &r, bool refused) {
         // The switchers are removed in both halves here, unlike in the window case above, so only
         // the frame limits of 0 or 1 can change the answer.
         r.driver->SetDevices({});
         r.driver->SetLimit(TScriptedLimit::Layers, refused ? 0 : 1, -1, astFrame);
         r.driver->SetLimit(TScriptedLimit::DisplayLayers, refused ? 0 : 1, -1, astFrame);
         return r.screen.CheckPresetAddElementType(aptNext, aetBackgroundFrame) &&
                r.screen.CheckPresetDisplayAddElementType(aptNext, 0, aetBackgroundFrame);
       }},
      {"a transition the switchers refuse",
       [](Rig &r, bool refused) {
         r.driver->TransitionValid = [](int32_t, int32_t Effect, int32_t, bool) { return Effect != aeteCircle; };
         TobElement &pip = r.Pip({0, 0}, {100, 100}, -1);
         // The new state is a separate element with the window's type and id. Copying first and
         // then changing one property leaves the window as it was and makes that property the only
         // difference between the two.
         TobElement state(aetPip, pip.Id());
         state.CopyFrom(&pip);
         state.transitionOut.effect = refused ? aeteCircle : aeteWipe;
         return r.screen.CheckDevicesPresetElementNewStateValid(aptNext, &pip, &state);
       }},
      {"a window moved onto a switcher without a free window",
       [](Rig &r, bool refused) {
         r.driver->AddDevice();
         // With one window per display, the window at x 1500 uses up the second switcher, so the
         // move to x 1600 finds no room there. Without it the same move is accepted.
         r.driver->SetLimit(TScriptedLimit::DisplayPIPs, 1);
         if (refused)
           r.Pip({1500, 0}, {100, 100}, -1);
         TobElement &pip = r.Pip({0, 0}, {100, 100}, -1);
         TobElement state(aetPip, pip.Id());
         state.CopyFrom(&pip);
         state.position = TPoint(1600, 0);
         return r.screen.CheckDevicesPresetElementNewStateValid(aptNext, &pip, &state);
       }},
      {"a keyed source where another keyed source is shown",
       [](Rig &r, bool refused) {
         r.driver->Script("CheckDevicesSourceIsKeyable", true);
         // Sources 1 and 2 are keyed in both halves. What counts is whether source 2 is also
         // shown, not that it is keyed.
         r.Live(1, 2).SetKeyingType(asktLuma);
         r.Live(2, 3).SetKeyingType(asktChroma);
         if (refused)
           r.Pip({0, 0}, {10, 10}, 2); // the switcher's keyed source
         r.Pip({0, 0}, {10, 10}, 1);
         return r.screen.CheckDevicesPresetSourceKeyingChangeEnabled(aptNext, 1);
       }},
  };
  for (const Twin &t : twins) {
    SCOPED_TRACE(t.Label);
    {
      // Each half starts from a fresh rig, because the check leaves its limits, scripts and
      // windows behind.
      Rig r;
      EXPECT_FALSE(t.Check(r, true));
    }
    {
      Rig r;
      EXPECT_TRUE(t.Check(r, false));
    }
  }
}

TEST(TobScreenCapacity, CountsAreTakenOnThePreviewOnly) {
  // The same elements are built on either stage. The usage counts must be 0 for aptCurrent, while
  // the last three expectations hold for both stages.
  for (TVEKPresetType stage : {aptCurrent, aptNext}) {
    SCOPED_TRACE(VEKName(stage).toStdString());
    Rig r;
    r.Live(1, 2).SetDualHead(true);
    r.Live(1, 2).SetDualHeadValue(3);
    r.Live(2, 4);
    TobPreset &p = r.Stage(stage);
    p.BackgroundLiveList()->GetItem(0)->sourceIndex = 1; // dual head: two layers
    p.BackgroundFrameList()->GetItem(0)->sourceIndex = 0;
    r.Pip({0, 0}, {10, 10}, -1, 0, stage); // no source: one layer
    r.Pip({0, 0}, {10, 10}, 2, 0, stage);
    p.AddElement(aetLogo, 0)->sourceIndex = 0;
    const bool next = stage == aptNext;
    TobScreen &s = r.screen;
    // Layers are added up, not elements: 2 for the dual-head background, 1 for the window without
    // a source and 1 for the window on source 2 make 4.
    EXPECT_EQ(s.CheckDevicePresetSourceTypeLayerUsed(0, stage, astLive), next ? 4 : 0);
    EXPECT_EQ(s.CheckDevicePresetSourceTypeLayerUsed(0, stage, astFrame), next ? 1 : 0);
    EXPECT_EQ(s.CheckDevicePresetSourceTypeLayerUsed(0, stage, astLogo), next ? 1 : 0);
    EXPECT_EQ(s.CheckDevicePresetElementTypeUsed(0, stage, aetPip), next ? 2 : 0);
    // Here elements count, so the dual-head background adds 1 instead of 2: one background and two
    // windows make 3.
    EXPECT_EQ(s.CheckDevicePresetDisplaySourceTypeUsed(0, stage, 0, astLive), next ? 3 : 0);
    EXPECT_EQ(s.CheckDevicePresetDisplayElementTypeUsed(0, stage, 0, aetBackgroundLive), next ? 1 : 0);
    EXPECT_EQ(s.CheckDevicePresetDisplayElementTypeUsed(0, stage, 1, aetBackgroundLive), 0);
    EXPECT_EQ(s.CheckDevicePresetSourceInputUsed(0, stage, astLive, 2), next ? 1 : 0);
    EXPECT_EQ(s.CheckDevicePresetSourceInputDualHeadUsed(0, stage, astLive, 1), next ? 1 : 0);
    // Any stage preset counts the elements showing a source.
    EXPECT_EQ(s.CheckDevicePresetSourceUsed(0, stage, astLive, 2), 1);
    EXPECT_EQ(s.CheckDevicePresetSourceUsed(0, stage, astLogo, 0), 1);
    EXPECT_EQ(s.GetDevicePresetSourceDualHead(0, stage), 1);
  }
}

TEST(TobScreenCapacity, ElementsWithoutAnInputMeetNone) {
  Rig r;
  // Both sources have the value 0. Equal zeros must not be taken for a shared input, so showing
  // source 1 neither uses source 2 nor blocks it for the background.
  r.Live(1, 0);
  r.Live(2, 0);
  TobElement &pip = r.Pip({0, 0}, {10, 10}, 1);
  EXPECT_EQ(r.screen.CheckDevicePresetSourceInputUsed(0, aptNext, astLive, 2), 0);
  EXPECT_TRUE(r.screen.CheckDevicesPresetElementSourceValid(aptNext, r.Stage().BackgroundLiveList()->GetItem(0), 2));
  (void)pip;
}

namespace {

// A Ryn2 wall of two XGA switchers side by side, without overlap, and one window of 200 x 200.
struct Wall : Rig {
  Wall() : Rig(astRyn2, 2) {}
  // The initializer runs after the Rig base is built, so the screen already exists when the window
  // is added. The member is a reference to the element in the preset, so assigning its position
  // moves the real window.
  TobElement &window = Pip({100, 100}, {200, 200}, -1);
  // Only asks for a position and does not apply it, so tests set window.position themselves
  // between calls.
  TPoint Place(int Direction) { return screen.GetPresetElementAvailablePosition(aptNext, &window, Direction); }
};

} // namespace

TEST(TobScreenCapacity, PushAlongTheWall) {
  {
    Wall w;
    EXPECT_EQ(w.Place(1), TPoint(1024, 100)); // after the overlap of the next slot
    w.window.position = TPoint(1100, 100);
    EXPECT_EQ(w.Place(1), TPoint(1100, 100)); // already on the last switcher
    // The second switcher starts at 1024, and 1024 - 200 - 1 = 823, so the window ends one pixel
    // short of that boundary.
    EXPECT_EQ(w.Place(-1), TPoint(823, 100)); // right aligned on the previous one
  }
  {
    Wall w;
    w.driver->SetLimit(TScriptedLimit::DisplayPIPs, 1);
    w.Pip({1500, 0}, {100, 100}, -1); // switcher 1 has no free window
    // The only target is full, so the window keeps its place.
    EXPECT_EQ(w.Place(1), TPoint(100, 100));
  }
  {
    // A bordered window is placed by its border; the answer is the window's own corner.
    Wall w;
    w.window.border.bType = aebtEdge;
    // The border's left edge lands on 1024 and the window's own corner lies 10 further right; y
    // stays 100.
    EXPECT_EQ(w.Place(1), TPoint(1034, 100));
  }
}

TEST(TobScreenCapacity, NewElementsStepDiagonally) {
  Rig r;
  r.driver->SetLimit(TScriptedLimit::Layers, 4);
  r.Pip({0, 0}, {100, 100}, -1);
  // The expected x is 824 div 4 = 206, without the window's own 300, while y is 50 + 568 div 4 =
  // 50 + 142 = 192.
  TobElement &e = r.Pip({300, 50}, {200, 200}, -1);
  // One other window: one step of ((1024 - 200) div 4, (768 - 200) div 4).
  EXPECT_EQ(r.screen.GetPresetElementAvailablePosition(aptNext, &e, 0), TPoint(206, 192));
}

TEST(TobScreenCapacity, NoPitchOrNoLayersKeepThePosition) {
  {
    Wall w;
    // An overlap as wide as the 1024 pixel picture leaves a pitch of 0 between switchers, so
    // neither dividing by the pitch nor stepping along it could find a slot.
    w.screen.SetSoftedgeCovering(1024); // covers the whole picture
    EXPECT_EQ(w.Place(1), TPoint(100, 100));
    EXPECT_EQ(w.Place(-1), TPoint(100, 100));
    EXPECT_EQ(w.Place(0), TPoint(100, 100));
  }
  {
    Rig r;
    r.driver->SetLimit(TScriptedLimit::Layers, 0);
    TobElement &e = r.Pip({300, 50}, {200, 200}, -1);
    EXPECT_EQ(r.screen.GetPresetElementAvailablePosition(aptNext, &e, 0), TPoint(300, 50));
  }
}

TEST(TobScreenCapacity, PositionsFarFromTheWallTryOnlyItsSwitchers) {
  Wall w;
  int placements = 0;
  w.driver->ClearLog();
  // Stepping from here to the wall in slots of 1024 would take almost two million steps. The bound
  // of 200 placement queries over all three calls fails any search that walks the distance.
  w.window.position = TPoint(-2000000000, 100);
  EXPECT_EQ(w.Place(1), TPoint(0, 100));
  w.window.position = TPoint(2000000000, 100);
  // Right aligned on the last switcher: 2048 - 200 - 1 = 1847.
  EXPECT_EQ(w.Place(-1), TPoint(1847, 100));
  w.window.position = TPoint(2000000000, 100);
  // Beyond the last switcher there is nothing further right, so the position stays.
  EXPECT_EQ(w.Place(1), TPoint(2000000000, 100));
  placements = w.driver->CallCount("GetDevicePlacement");
  EXPECT_LT(placements, 200);
}

TEST(TobScreenCapacity, AvailableDisplayAndSize) {
  Rig r(astRyn2, 1, asmMatrix);
  r.driver->SetLimit(TScriptedLimit::DisplayPIPs, 1);
  TobElement &a = r.Pip({0, 0}, {10, 10}, -1);
  EXPECT_EQ(r.screen.GetPresetElementAvailableDisplay(aptNext, &a, 0), 0); // itself not counted
  TobElement &b = r.Pip({0, 0}, {10, 10}, -1);
  // Window a fills display 0, so b is offered the next one, also when display 5 is asked for.
  EXPECT_EQ(r.screen.GetPresetElementAvailableDisplay(aptNext, &b, 0), 1);
  EXPECT_EQ(r.screen.GetPresetElementAvailableDisplay(aptNext, &b, 5), 1);
  r.Pip({0, 0}, {10, 10}, -1).screenDisplayIndex = 1;
  EXPECT_EQ(r.screen.GetPresetElementAvailableDisplay(aptNext, &b, -1), 0); // nowhere else: its own
  EXPECT_EQ(r.screen.GetPresetElementAvailableSize(aptNext, nullptr, 0), TPoint(640, 480));

  Rig single;
  single.screen.layout()->SetTemplate(altBiSplitH);
  TobElement &first = single.Pip({5, 5}, {10, 10}, -1);
  const TobLayoutBlock &block = *single.screen.layout()->GetItem(0);
  EXPECT_EQ(single.screen.GetPresetElementAvailableSize(aptNext, &first, 0), block.size);
  // With a split layout the block gives the position, in place of the diagonal step used for new
  // elements.
  EXPECT_EQ(single.screen.GetPresetElementAvailablePosition(aptNext, &first, 0), block.position);
  EXPECT_EQ(single.screen.GetPresetElementAvailableSize(aptNext, &first, 1), TPoint(10, 10));
}

TEST(TobScreenCapacity, PresetsDifferAndFrozenElements) {
  Rig r;
  TobPreset &a = r.Stage(aptCurrent);
  TobPreset &b = r.Stage(aptNext);
  EXPECT_FALSE(TobScreen::CheckPresetsDifferent(&a, &b));
  b.SetActivateMask(true);
  EXPECT_TRUE(TobScreen::CheckPresetsDifferent(&a, &b));
  // Undone so that the window added next is the only difference left.
  b.SetActivateMask(false);
  r.Pip({0, 0}, {10, 10}, -1);
  EXPECT_TRUE(TobScreen::CheckPresetsElementsDifferent(&a, &b, aetPip));
  EXPECT_FALSE(TobScreen::CheckPresetsElementsDifferent(&a, &b, aetLogo));
  EXPECT_FALSE(TobScreen::CheckPresetsDifferent(&a, nullptr));

  TobElement &pip = *b.PIPList()->GetItem(0);
  EXPECT_FALSE(r.screen.CheckPresetElementFreezed(aptNext, &pip));
  // The scripted layer carries the window's id, which ties the frozen state to this element.
  r.driver->Layers[{0, aptNext, astLive}] = {TScriptedLayer{pip.Id(), "", -1, 0, true}};
  EXPECT_TRUE(r.screen.CheckPresetElementFreezed(aptNext, &pip));
  EXPECT_FALSE(r.screen.CheckPresetElementFreezed(aptNext, b.LogoList()->First()));
  r.driver->SetLimit(TScriptedLimit::FrameMasks, 1, asmMixer);
  EXPECT_TRUE(r.screen.CheckPresetMaskAvailable());
  // The mask limit was set for asmMixer alone, so changing the mode takes the mask away.
  r.screen.SetScreenMode(asmSEB);
  EXPECT_FALSE(r.screen.CheckPresetMaskAvailable());
}
