// The show screen's preset edition operations on a show of scripted switchers: element selection and
// its cycling, adding windows, aspect ratios, slide directions, the user memories, and what the
// operations leave in the model and send to the switchers.
#include "shell/PresetEdition.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "core/Show.h"
#include "model/ScreenList.h"
#include "tests/shell/PresetContextStandIn.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ScreenTestSupport.h"

using namespace screentest;

namespace {

// A show of six screens; screen 0 is current, with one scripted switcher and room for everything.
struct EditionRig {
  ScreenRig rig;
  TobShow show{"Show", "SHOW_VEK36", 23};
  PresetContextStandIn context;
  // The edition keeps reading the modes through this context, so a test can change a field of
  // context between two calls and the next call follows it. The context must stay declared above
  // the edition, which takes a reference to it.
  TPresetEdition edition{context};
  // Set in the constructor to the first item of the show's own screen list, so nothing here
  // deletes it.
  TobScreen *screen = nullptr;
  TScriptedFamilyDriver *driver = nullptr;

  // The mode decides how many displays the screen has. The default mixer mode refuses a background
  // index of 1, so tests that need a second display pass asmMatrix.
  explicit EditionRig(TVEKScreenMode Mode = asmMixer) {
    show.CreateLists();
    context.show = &show;
    screen = show.Screens()->GetItem(0);
    screen->SetScreenMode(Mode);
    driver = ScreenRig::Driver(*screen);
    driver->AddDevice();
    // Eight of each leaves the few windows of these tests clear of any limit. A test about a full
    // display lowers a limit itself.
    for (TScriptedLimit limit : {TScriptedLimit::Layers, TScriptedLimit::PIPs, TScriptedLimit::DisplayLayers,
                                 TScriptedLimit::DisplayPIPs})
      driver->SetLimit(limit, 8);
    // Every transition is accepted by default; the slide test replaces this function to refuse one
    // direction.
    driver->TransitionValid = [](int32_t, int32_t, int32_t, bool) { return true; };
    for (int i = 0; i < 2; ++i)
      screen->Outputs()->GetItem(i)->SetFormat(aofHDTV_1080p);
    show.Screens()->SetItemIndex(0);
    // The setup itself may talk to the switcher. With the log emptied last, a test finds only the
    // calls made after construction.
    driver->ClearLog();
  }
  TobPreset &Next() { return *screen->GetNextPreset(); }
  // Adds to the preview preset. AddElement gives null once every element id is taken and the
  // result is dereferenced here, so call this only while ids are free.
  TobElement &Pip(TPoint Position, TPoint Size, int Display = 0) {
    TobElement &e = *Next().AddElement(aetPip, Display);
    e.position = Position;
    e.size = Size;
    return e;
  }
  // A selection has two parts: the preset's selected type and the current index in that type's
  // list. Both must be set, as each list keeps its index while another type is selected.
  void Select(TobElement &E) {
    Next().SetSelectedElementType(E.eType);
    Next().GetElementList(E.eType)->SetItemIndex(Next().GetElementIndex(&E));
  }
};

} // namespace

TEST(PresetEdition, SelectPipStepsThroughThePipsAndWraps) {
  EditionRig r;
  TobElement &a = r.Pip({0, 0}, {100, 100});
  r.Pip({200, 0}, {100, 100});
  TobElement &c = r.Pip({400, 0}, {100, 100});
  // From another type the first press only selects the type, on the window already current.
  r.Next().PIPList()->SetItemIndex(1);
  r.Next().SetSelectedElementType(aetBackgroundLive);
  r.edition.SelectNextElement(aetPip);
  EXPECT_EQ(r.Next().SelectedElementType(), aetPip);
  EXPECT_EQ(r.Next().PIPList()->ItemIndex(), 1);
  // The type is already selected now, so the press moves the index: from 1 to 2, which is c, and
  // the next press from 2 back to 0, which is a.
  r.edition.SelectNextElement(aetPip);
  EXPECT_EQ(r.Next().GetSelectedElement(), &c);
  r.edition.SelectNextElement(aetPip);
  EXPECT_EQ(r.Next().GetSelectedElement(), &a);
  EXPECT_EQ(r.context.events, QStringList({"refresh", "refresh", "refresh"}));
}

TEST(PresetEdition, BackgroundKeyFindsTheBackgroundOfTheSelectedElementsDisplay) {
  EditionRig r(asmMatrix);
  // The window sits on display 1, so the background key must land on index 1 and not on the first
  // background of the list.
  r.Select(r.Pip({0, 0}, {100, 100}, 1));
  r.edition.SelectNextElement(aetBackgroundFrame);
  EXPECT_EQ(r.Next().SelectedElementType(), aetBackgroundFrame);
  EXPECT_EQ(r.Next().BackgroundFrameList()->ItemIndex(), 1);
  EXPECT_EQ(r.Next().GetSelectedElement()->screenDisplayIndex, 1);
}

TEST(PresetEdition, BackgroundWithoutSourceOnAFullDisplayIsPassedOver) {
  EditionRig r(asmMatrix);
  // Display 1 takes no live background, display 0 holds one with a source.
  r.driver->SetLimit(TScriptedLimit::DisplayLayers, 0, -1, -1, 1);
  r.Next().BackgroundLiveList()->GetItem(0)->sourceIndex = 2;
  r.Select(*r.Next().BackgroundLiveList()->GetItem(0));
  r.edition.SelectNextElement(aetBackgroundLive);
  EXPECT_EQ(r.Next().BackgroundLiveList()->ItemIndex(), 0) << "the only other one cannot take a source here";
  // The touch viewer never selects a background beyond the mode's displays.
  EditionRig one;
  one.Next().BackgroundFrameList()->SetItemIndex(0);
  // Index 1 is refused because this rig is in mixer mode, yet the type is still selected. The two
  // checks below keep those effects apart.
  one.edition.SelectElement(aetBackgroundFrame, 1);
  EXPECT_EQ(one.Next().BackgroundFrameList()->ItemIndex(), 0);
  EXPECT_EQ(one.Next().SelectedElementType(), aetBackgroundFrame);
}

// The width of 400 is held and the height is worked out and rounded: 400 * 10 / 19 = 210.5 gives
// 211, and 400 * 9 / 21 = 171.4 gives 171. The window starts at 4:3, so the sixth step brings back
// its height of 300.
TEST(PresetEdition, AspectRatioStepsThroughTheRatiosTheScreenKeeps) {
  EditionRig r;
  TobElement &pip = r.Pip({0, 0}, {400, 300});
  r.Select(pip);
  r.screen->UpdatePresetOnDevices(aptNext);
  r.driver->ClearLog();
  // 16:10, 16:9, 19:10, 21:9, then 5:4 again, never 1:1.
  for (const TPoint expected : {TPoint(400, 250), TPoint(400, 225), TPoint(400, 211), TPoint(400, 171),
                                TPoint(400, 320), TPoint(400, 300)}) {
    r.edition.SetElementAspectRatio(false);
    EXPECT_EQ(pip.size, expected);
  }
  // Index 5 is the sixth call, one for each step. QStringList::value gives an empty string when
  // there are fewer calls, so a missing one fails the check instead of reading past the end.
  EXPECT_EQ(r.driver->Log("SetDevicesPresetLayerSize").value(5), "SetDevicesPresetLayerSize(True, 2, 0, (400, 300))");
}

TEST(PresetEdition, NativeSizeIsTheDetectedSourceLessItsCrop) {
  EditionRig r;
  TobElement &pip = r.Pip({0, 0}, {400, 300});
  pip.sourceIndex = 0;
  // This crop takes half of the width and nothing of the height, so a source of 1920 x 1080 gives
  // 960 x 1080.
  pip.cropSize = TPoint(32768, 0);
  r.Select(pip);
  r.driver->Script("GetDevicesSourceStatusSize", TPoint(1920, 1080));
  r.edition.SetElementAspectRatio(true);
  EXPECT_EQ(pip.size, TPoint(960, 1080));
  const QStringList log = r.driver->Log();
  const int filter = int(log.indexOf("FilterDeviceBySource(0)"));
  // indexOf gives -1 when the call is absent. The size must be asked directly after the filter
  // call for the same source.
  ASSERT_GE(filter, 0);
  EXPECT_EQ(log.value(filter + 1), "GetDevicesSourceStatusSize(True, 0)");
  // A source not detected leaves the size.
  r.driver->Script("GetDevicesSourceStatusSize", TPoint(0, 1080));
  // The first call left 960 x 1080, so the size is put back to make an untouched window
  // recognisable. One zero side is enough for the source to count as not detected.
  pip.size = TPoint(400, 300);
  r.edition.SetElementAspectRatio(true);
  EXPECT_EQ(pip.size, TPoint(400, 300));
}

TEST(PresetEdition, SlideMovesToTheNextDirectionTheSwitchersTake) {
  struct Case {
    TElementTransition before;
    TVEKElementTransitionDirection refused; // aetdNone: every direction taken
    TVEKElementTransitionDirection after;
  };
  // Coming from another effect starts at right, and up-left goes on to right as well. From right
  // the next is left; when left is refused the search goes on to up.
  const Case cases[] = {
      {{aeteFade, aetdNone, 30}, aetdNone, aetdRight},
      {{aeteSlide, aetdUpLeft, 30}, aetdNone, aetdRight},
      {{aeteSlide, aetdRight, 30}, aetdNone, aetdLeft},
      {{aeteSlide, aetdRight, 30}, aetdLeft, aetdUp},
  };
  for (const Case &c : cases) {
    EditionRig r;
    TobElement &pip = r.Pip({0, 0}, {400, 300});
    pip.transitionIn = pip.transitionOut = c.before;
    r.Select(pip);
    // Only a slide in the refused direction is turned down. Other effects and negative directions
    // pass, so the refusal cannot disturb any other question put to the switcher.
    r.driver->TransitionValid = [&c](int32_t, int32_t Effect, int32_t Direction, bool) {
      return Direction < 0 || Effect != aeteSlide || c.refused == aetdNone || Direction != c.refused;
    };
    r.edition.SetElementTransition(TPresetEdition::kSlideKey);
    // The slide key also sets the duration: each case starts with 30 and ends with 10, in both
    // transitions.
    const TElementTransition expected{aeteSlide, c.after, 10};
    EXPECT_EQ(pip.transitionIn, expected) << int(c.before.direction) << " refused " << int(c.refused);
    EXPECT_EQ(pip.transitionOut, expected);
  }
}

TEST(PresetEdition, CutKeepsTheDurationsAndFadeTakesTheDefault) {
  EditionRig r;
  TobElement &pip = r.Pip({0, 0}, {400, 300});
  // The two durations differ, so a cut that copied one transition over the other would show. Fade
  // then replaces both with 10.
  pip.transitionIn = {aeteSlide, aetdUp, 30};
  pip.transitionOut = {aeteSlide, aetdUp, 40};
  pip.smooth = false;
  r.Select(pip);
  r.edition.SetElementTransition(TPresetEdition::kCutKey);
  EXPECT_TRUE(pip.smooth);
  EXPECT_EQ(pip.transitionIn, (TElementTransition{aeteCut, aetdNone, 30}));
  EXPECT_EQ(pip.transitionOut, (TElementTransition{aeteCut, aetdNone, 40}));
  r.edition.SetElementTransition(TPresetEdition::kFadeKey);
  EXPECT_EQ(pip.transitionIn, (TElementTransition{aeteFade, aetdNone, 10}));
  EXPECT_EQ(pip.transitionOut, (TElementTransition{aeteFade, aetdNone, 10}));
}

TEST(PresetEdition, UserMemoryStoredInZoomModeKeepsItsWindow) {
  EditionRig r;
  QTemporaryDir dir;
  // Saving the screen gives its lists their files. Without it the store below would be reported as
  // failed.
  ASSERT_TRUE(r.screen->SaveScreen(dir.path(), 0));
  TobElement &memory = *r.screen->UserMemories()->GetItem(1);
  memory.screenDisplayIndex = 0;
  memory.position = TPoint(50, 60);
  memory.size = TPoint(320, 240);
  TobElement &pip = r.Pip({500, 400}, {640, 360});
  pip.cropPosition = TPoint(1000, 2000);
  pip.cropSize = TPoint(30000, 20000);
  r.Select(pip);
  r.context.joystickMode = jemZoomSize;
  // The Get call stores the selected window into the memory, and the Set call further down applies
  // the memory to the window. The number added to the key is the memory's index from zero.
  r.edition.GetElementUserPosSize(TPresetEdition::kUserPosSizeKey + 1);
  EXPECT_EQ(memory.cropPosition, TPoint(1000, 2000));
  EXPECT_EQ(memory.cropSize, TPoint(30000, 20000));
  EXPECT_EQ(memory.position, TPoint(50, 60));
  EXPECT_EQ(memory.size, TPoint(320, 240));
  EXPECT_EQ(r.context.events, QStringList{"refresh"});
  // Read back from the file: the store was written.
  TobElementList reread(aetPip, VEKUserMemoryCount);
  ASSERT_TRUE(reread.LoadFromFile(r.screen->UserMemories()->FilePathName()));
  ASSERT_NE(reread.GetItem(1), nullptr);
  EXPECT_EQ(reread.GetItem(1)->cropSize, TPoint(30000, 20000));

  // In this mode the recall brings back position and size, so the window moves from 500, 400 to
  // the memory's 50, 60.
  r.context.joystickMode = jemWindowPos;
  r.edition.SetElementUserPosSize(TPresetEdition::kUserPosSizeKey + 1);
  EXPECT_EQ(pip.position, TPoint(50, 60));
  EXPECT_EQ(pip.size, TPoint(320, 240));
  EXPECT_EQ(pip.cropSize, TPoint(30000, 20000));
  // Beyond the three memories: only the refresh.
  r.context.events.clear();
  r.edition.GetElementUserPosSize(TPresetEdition::kUserPosSizeKey + 3);
  EXPECT_EQ(r.context.events, QStringList{"refresh"});
}

TEST(PresetEdition, UserTransitionRoundTrip) {
  EditionRig r;
  QTemporaryDir dir;
  ASSERT_TRUE(r.screen->SaveScreen(dir.path(), 0));
  TobElement &pip = r.Pip({0, 0}, {640, 360});
  pip.smooth = false;
  pip.transitionIn = {aeteWipe, aetdDown, 25};
  pip.transitionOut = {aeteSlide, aetdLeft, 15};
  r.Select(pip);
  r.edition.GetElementUserTransition(TPresetEdition::kUserTransitionKey + 2);
  // The window's values are overwritten between store and recall, so the checks pass only if the
  // memory brings them back.
  pip.smooth = true;
  pip.transitionIn = pip.transitionOut = TElementTransition{};
  r.edition.SetElementUserTransition(TPresetEdition::kUserTransitionKey + 2);
  EXPECT_FALSE(pip.smooth);
  EXPECT_EQ(pip.transitionIn, (TElementTransition{aeteWipe, aetdDown, 25}));
  EXPECT_EQ(pip.transitionOut, (TElementTransition{aeteSlide, aetdLeft, 15}));
}

// A user memory that could not be written was reported as stored.
TEST(PresetEdition, UnsavedUserMemoryIsReportedAfterTheRefresh) {
  EditionRig r; // the screen's lists were never given a file
  r.Select(r.Pip({0, 0}, {640, 360}));
  r.edition.GetElementUserPosSize(TPresetEdition::kUserPosSizeKey + 1);
  r.edition.GetElementUserTransition(TPresetEdition::kUserTransitionKey);
  // Each call refreshes first and then reports. The message counts from one, so the key plus 1 is
  // memory 2.
  EXPECT_EQ(r.context.events, (QStringList{"refresh", "status 3|SAVE USER MEMORY 2 FAILED", "refresh",
                                           "status 3|SAVE USER MEMORY 1 FAILED"}));
}

// Adding to a preset whose element ids are all taken wrote into a null element.
TEST(PresetEdition, AddElementWithEveryIdTakenOnlySelectsTheType) {
  EditionRig r;
  // Element ids are shared by all types, so filling the preset with logos until null comes back
  // leaves none for a window either.
  while (r.Next().AddElement(aetLogo, 0)) {
  }
  const int logos = r.Next().LogoList()->Count();
  r.Next().SetSelectedElementType(aetBackgroundLive);
  r.edition.AddElement(aetPip);
  EXPECT_EQ(r.Next().PIPList()->Count(), 0);
  EXPECT_EQ(r.Next().LogoList()->Count(), logos);
  EXPECT_EQ(r.Next().SelectedElementType(), aetPip);
  EXPECT_EQ(r.context.events, QStringList{"refresh"});
}

TEST(PresetEdition, AddedWindowIsPlacedAndSelected) {
  EditionRig r(asmMatrix);
  r.Select(r.Pip({0, 0}, {100, 100}, 1));
  r.edition.AddElement(aetPip);
  ASSERT_EQ(r.Next().PIPList()->Count(), 2);
  TobElement *added = r.Next().PIPList()->GetItem(1);
  EXPECT_EQ(r.Next().GetSelectedElement(), added);
  // The expected display and size are asked from the screen itself, so this test follows its
  // placement rules instead of fixing numbers.
  EXPECT_EQ(added->screenDisplayIndex, r.screen->GetPresetElementAvailableDisplay(aptNext, added, 0));
  EXPECT_EQ(added->size, r.screen->GetPresetElementAvailableSize(aptNext, added, 0));
}

TEST(PresetEdition, ReloadAndClearActOnThePreviewOnly) {
  EditionRig r;
  TobPreset &main = *r.screen->GetCurrentPreset();
  // Source 3 marks the main stage's window, so the copy in the preview can be recognised by it.
  main.AddElement(aetPip, 0)->sourceIndex = 3;
  r.edition.ReloadPreset(false, 1);
  ASSERT_EQ(r.Next().PIPList()->Count(), 1);
  EXPECT_EQ(r.Next().PIPList()->GetItem(0)->sourceIndex, 3) << "with its source";
  EXPECT_GE(r.driver->CallCount("SetDeviceAssignPresetElementsToLayers"), 1) << "sent";
  // In the main stage's mode nothing is reloaded or cleared.
  r.context.editionMode = pemCurrent;
  r.edition.ClearPreset();
  r.edition.ReloadPreset(false, 0);
  EXPECT_EQ(r.Next().PIPList()->Count(), 1);
  r.context.editionMode = pemNext;
  // Back in preview mode the clear empties the preview's windows, while the main stage keeps its
  // one.
  r.edition.ClearPresetElements(aetPip);
  EXPECT_EQ(r.Next().PIPList()->Count(), 0);
  EXPECT_EQ(main.PIPList()->Count(), 1);
  // Without a current screen nothing at all, not even a refresh.
  r.show.Screens()->SetItemIndex(-1);
  r.context.events.clear();
  r.edition.ClearPreset();
  r.edition.SetElementAspectRatio(false);
  EXPECT_EQ(r.context.events, QStringList());
}

TEST(PresetEdition, PresetToggleFlipsOnlyInPreviewMode) {
  EditionRig r;
  r.edition.SetScreenSwitchPresetToggle();
  EXPECT_TRUE(r.show.Screens()->presetToggle());
  // In the main stage's mode the toggle stays as the first call left it, but the display is still
  // refreshed, hence two refreshes.
  r.context.editionMode = pemCurrent;
  r.edition.SetScreenSwitchPresetToggle();
  EXPECT_TRUE(r.show.Screens()->presetToggle());
  EXPECT_EQ(r.context.events, QStringList({"refresh", "refresh"}));
}
