// The show root screen's key lights over the cases of the light rules, written to a recording sink so
// that a test sees every write, its force flag, and what is left alone.
#include "shell/ShowRootLightPlanner.h"

#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "model/ScreenList.h"
#include "tests/support/ScreenTestSupport.h"

using namespace screentest;
using namespace keylights;

namespace {

// One call as it came in, so that a test can check order and force flag as well as the final
// light.
struct Write {
  int Key;
  TKeyLight Light;
  bool Force;
};

// Keeps the full sequence of writes and, beside it, the latest light of each key and the latest
// rhythm of each section. Nothing is filtered: a repeated or unforced write is recorded like any
// other.
struct RecordingLights : IKeyLightSink {
  std::vector<Write> writes;
  std::map<int, TKeyLight> lights;
  std::map<int, uint16_t> sections;
  void SetKeyLight(int Key, const TKeyLight &Light, bool Force) override {
    writes.push_back({Key, Light, Force});
    lights[Key] = Light;
  }
  void SetSectionLight(TKeyboardSection Section, uint16_t Rythm) override { sections[Section] = Rythm; }
  // Answers from the recorded lights, and a key that was not written counts as dark. A test can
  // therefore steer the planner by putting a light into the map beforehand.
  bool CheckKeyLightOn(int Key) const override {
    auto found = lights.find(Key);
    return found != lights.end() && (found->second.RedRythm || found->second.GreenRythm);
  }
  // Tells a key that was left alone from one that was written dark, which At cannot do.
  bool Written(int Key) const { return lights.count(Key) != 0; }
  // Throws for a key without a write, so a missing write fails the test instead of passing for a
  // dark key.
  TKeyLight At(int Key) const { return lights.at(Key); }
  // Also forgets the lights that CheckKeyLightOn reports, so afterwards the planner sees a dark
  // keyboard.
  void Clear() {
    writes.clear();
    lights.clear();
    sections.clear();
  }
};

// Six screens, the first three with a switcher; screen 1 current.
struct PlannerRig {
  // Tests change the screens and the state, call one of the planner's updates and read the sink.
  // The planner is built on the sink, so the sink has to be declared before it.
  ScreenRig rig;
  TobScreenList screens{astRyn2, 6};
  RecordingLights sink;
  TShowRootLightPlanner planner{sink};
  TShowRootLightState state;

  PlannerRig() {
    for (int i = 0; i < 3; ++i) {
      TScriptedFamilyDriver *d = ScreenRig::Driver(*screens.GetItem(i));
      // Without this a screen has no switcher and cannot be stage-selected, which is how screens 4
      // to 6 stay.
      d->AddDevice();
      // Eight of each is more than a test here uses, so no light goes dark for want of room.
      for (TScriptedLimit limit : {TScriptedLimit::Layers, TScriptedLimit::PIPs, TScriptedLimit::DisplayLayers,
                                   TScriptedLimit::DisplayPIPs})
        d->SetLimit(limit, 8);
    }
    // Index 1 is the second screen, whose key is kkScreen2.
    screens.SetItemIndex(1);
    // Points into this object, so a rig must not be copied or moved.
    state.Screens = &screens;
    // Eight memories to a page, eight pages, the first page shown.
    state.PresetMemoryPageManager = {8, 8, 0};
  }
  // Fixed to index 1, so it still returns this screen after a test has taken the current screen
  // away.
  TobScreen &Current() { return *screens.GetItem(1); }
  TobPreset &Next() { return *Current().GetNextPreset(); }
  // Leaves out UpdateTimedKeys, which the 75 ms tick calls. Tests rely on that when they expect a
  // key of the tick to stay unwritten.
  void All() {
    planner.UpdateSettingsDisplay(state);
    planner.UpdatePresetDisplay(state);
    planner.UpdateScreenDisplay(state);
    planner.UpdateSourceMainDisplay(state);
    planner.UpdateSourcePreviewDisplay(state);
    planner.UpdatePresetEditionDisplay(state);
    planner.UpdateTransitionDisplay(state);
  }
};

struct Planner : testing::Test, PlannerRig {};

// The same rule as CheckKeyLightOn: a rhythm in either colour counts as lit.
bool Lit(const TKeyLight &L) { return L.RedRythm || L.GreenRythm; }

} // namespace

TEST_F(Planner, OnlyTheScreenKeysAreForced) {
  // A selected window and the load mode give the refresh more keys to light than an empty preset
  // would.
  Next().SetSelectedElementType(aetPip);
  Next().AddElement(aetPip, 0);
  state.PresetMemoryEditionMode = pmemLoad;
  All();
  planner.UpdateTimedKeys(state);
  std::vector<int> forced;
  for (const Write &w : sink.writes)
    if (w.Force)
      forced.push_back(w.Key);
  EXPECT_TRUE(forced.empty()) << "a refresh with a current screen forces nothing";
  // Drops the writes of the refresh, so that the six screen keys can be counted and checked by
  // position.
  sink.Clear();
  planner.ScreenKeysSetUsable(true);
  // Asserted, because the loop below indexes the writes.
  ASSERT_EQ(sink.writes.size(), 6u);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(sink.writes[size_t(i)].Key, kkScreen1 + i);
    EXPECT_TRUE(sink.writes[size_t(i)].Force);
    EXPECT_EQ(sink.writes[size_t(i)].Light, GreenBlink);
  }
}

TEST_F(Planner, ScreenKeysTellCurrentSelectionAndDifference) {
  screens.GetItem(0)->SetStageSelected(true);
  screens.GetItem(1)->SetStageSelected(true);
  screens.GetItem(2)->SetStageSelected(true);
  // Screen 3's preview differs from its main stage.
  screens.GetItem(2)->GetNextPreset()->AddElement(aetPip, 0);
  // Three selected screens tell the lights apart: screen 1 is selected and equal on both stages,
  // screen 2 is also the current one, and screen 3 differs.
  planner.UpdateScreenDisplay(state);
  EXPECT_EQ(sink.sections[ksScreen], 0xFFFF);
  EXPECT_EQ(sink.At(kkScreen1), Both);
  EXPECT_EQ(sink.At(kkScreen2), CurrentSelected);
  EXPECT_EQ(sink.At(kkScreen3), Red);
  EXPECT_EQ(sink.At(kkScreen4), GreenBlink) << "a screen without switchers cannot be selected";
  // Now the current screen differs as well. While it is not selected its key does not show that;
  // once it is selected again, the light changes to the differing one.
  Current().GetNextPreset()->AddElement(aetPip, 0);
  Current().SetStageSelected(false);
  planner.UpdateScreenDisplay(state);
  EXPECT_EQ(sink.At(kkScreen2), CurrentUnselected);
  Current().SetStageSelected(true);
  planner.UpdateScreenDisplay(state);
  EXPECT_EQ(sink.At(kkScreen2), CurrentSelectedDiffering);

  screens.SetItemIndex(-1);
  // Cleared so that the values below can only come from the refresh without a current screen.
  sink.Clear();
  planner.UpdateScreenDisplay(state);
  EXPECT_EQ(sink.sections[ksScreen], 0x55FF);
  EXPECT_EQ(sink.At(kkScreen6), GreenBlink);
}

TEST_F(Planner, MemoryPagesWithTheLastMemoryOnAnotherPage) {
  state.PresetMemoryEditionMode = pmemLoad;
  // The second page is shown while the last memory, index 3, lies on the first. Key k then stands
  // for memory 8 + k, so the filled memory 9 belongs to the second key.
  state.PresetMemoryPageManager = {8, 8, 1};
  Current().presetsMemory()->SetItemIndex(3);
  Current().presetsMemory()->GetItem(9)->SetUserFilled(true);
  planner.UpdatePresetDisplay(state);
  EXPECT_EQ(sink.sections[ksPresetMemory], 0xFFFF);
  EXPECT_EQ(sink.At(kkPresetMemoryPage), Both);
  EXPECT_EQ(sink.At(kkPresetMemory1), GreenBlink) << "memory 8, held by no screen";
  EXPECT_EQ(sink.At(kkPresetMemory2), BothBlink) << "memory 9, held by a screen";
  // In page selection the same keys stand for pages: the first is marked because 3 / 8 = 0 is the
  // page of the last memory, the second is steady because page 1 is shown, and the other six are
  // free to choose.
  state.PageSelectionMode = psmPresetMemory;
  planner.UpdatePresetDisplay(state);
  EXPECT_EQ(sink.At(kkPresetMemoryPage), Both);
  EXPECT_EQ(sink.At(kkPresetMemory1), PageMark);
  EXPECT_EQ(sink.At(kkPresetMemory2), Both);
  for (int k = 2; k < 8; ++k)
    EXPECT_EQ(sink.At(kkPresetMemory1 + k), GreenBlink) << k;
  // The current memory held by a screen is steady in both colours, else green.
  state.PageSelectionMode = psmNone;
  // Back on the first page, the fourth key is memory 3, the last one used.
  state.PresetMemoryPageManager.currentPageIndex = 0;
  planner.UpdatePresetDisplay(state);
  EXPECT_EQ(sink.At(kkPresetMemory4), Green);
  Current().presetsMemory()->GetItem(3)->SetUserFilled(true);
  planner.UpdatePresetDisplay(state);
  EXPECT_EQ(sink.At(kkPresetMemory4), Both);
  // Loading is offered on the preview only; saving on both stages.
  state.PresetEditionMode = pemCurrent;
  // The page is unchanged, so the dark section comes from the stage alone.
  planner.UpdatePresetDisplay(state);
  EXPECT_EQ(sink.sections[ksPresetMemory], 0x0000);
  EXPECT_EQ(sink.At(kkPresetMemoryPage), Off);
  // The stage stays the main one; switching from load to save is enough to light the section
  // again.
  state.PresetMemoryEditionMode = pmemSave;
  planner.UpdatePresetDisplay(state);
  EXPECT_EQ(sink.sections[ksPresetMemory], 0xFFFF);
}

TEST_F(Planner, OnTheMainStageSourceTransitionTakeAndJoystickKeysAreDark) {
  // The main preset gets a live background with a source, which gives the freeze key something to
  // act on.
  Current().GetCurrentPreset()->GetElementList(aetBackgroundLive)->GetItem(0)->sourceIndex = 2;
  Current().GetCurrentPreset()->SetSelectedElementType(aetBackgroundLive);
  // The preview gets a selected window that would light several of these keys, so a planner that
  // looked at the wrong stage would be found out.
  Next().SetSelectedElementType(aetPip);
  Next().AddElement(aetPip, 0);
  state.PresetEditionMode = pemCurrent;
  state.PresetMemoryEditionMode = pmemSave;
  All();
  // The loops run over key codes and need the keys of a group to be consecutive. At throws for an
  // unwritten key, so they also prove that each key was actively turned dark.
  for (int k = kkSourceMain1; k <= kkSourcePreviewPage; ++k)
    EXPECT_FALSE(Lit(sink.At(k))) << k;
  for (int k = kkTransitionCut; k <= kkTransitionTake; ++k)
    EXPECT_FALSE(Lit(sink.At(k))) << k;
  for (int k = kkSettingsPos; k <= kkSettingsUserPosSize3; ++k)
    EXPECT_FALSE(Lit(sink.At(k))) << k;
  EXPECT_EQ(sink.At(kkPresetEditionMainPreview), Red);
  EXPECT_EQ(sink.At(kkPresetEditionSaveTo), Both);
  EXPECT_EQ(sink.At(kkPresetEditionFreeze), GreenBlink) << "a live background with a source";
  EXPECT_EQ(sink.At(kkPresetEditionBGLive), Both);
  EXPECT_EQ(sink.At(kkPresetEditionReload), Off);
  EXPECT_EQ(sink.At(kkPresetEditionAddPIP), Off);
  EXPECT_FALSE(sink.Written(kkPresetEditionBlank));
  EXPECT_FALSE(sink.Written(kkPresetEditionKeyer)) << "the 75 ms tick writes it";
  EXPECT_FALSE(sink.Written(kkSettingsCancel)) << "left to the form base on the main stage";
  EXPECT_EQ(sink.sections[ksSourceMain], 0x0000);
  EXPECT_EQ(sink.sections[ksSourcePreview], 0x0000);
}

TEST_F(Planner, RaiseAndLowerFollowTheWindowsOrder) {
  Next().SetSelectedElementType(aetPip);
  Next().AddElement(aetPip, 0);
  // With a single window there is nothing to pass, so it can neither rise nor be lowered.
  Next().PIPList()->SetItemIndex(0);
  planner.UpdatePresetEditionDisplay(state);
  EXPECT_EQ(sink.At(kkPresetEditionRaise), Off);
  EXPECT_EQ(sink.At(kkPresetEditionLower), Off);
  EXPECT_EQ(sink.At(kkPresetEditionAspectRatio), GreenBlink);
  EXPECT_EQ(sink.At(kkPresetEditionBorder), GreenBlink);
  Next().AddElement(aetPip, 0);
  Next().AddElement(aetPip, 0);
  // The middle one of three windows can move both ways.
  Next().PIPList()->SetItemIndex(1);
  // With a border set, the border key blinks in both colours instead of green alone.
  Next().PIPList()->GetItem(1)->border.bType = aebtShadow;
  planner.UpdatePresetEditionDisplay(state);
  EXPECT_EQ(sink.At(kkPresetEditionRaise), GreenBlink);
  EXPECT_EQ(sink.At(kkPresetEditionLower), GreenBlink);
  EXPECT_EQ(sink.At(kkPresetEditionBorder), BothBlink);
  Next().PIPList()->SetItemIndex(2);
  planner.UpdatePresetEditionDisplay(state);
  EXPECT_EQ(sink.At(kkPresetEditionRaise), Off) << "the last one cannot rise";
  EXPECT_EQ(sink.At(kkPresetEditionLower), GreenBlink);
  EXPECT_EQ(sink.At(kkPresetEditionMainPreview), Green);
  EXPECT_EQ(sink.At(kkPresetEditionSelectPIP), Both);
  // The refresh also tells the switchers which window has the focus, so the last such call must
  // carry the id of the window selected last.
  EXPECT_EQ(ScreenRig::Driver(Current())->Log("SetDevicesElementLayerFocus").last(),
            QStringLiteral("SetDevicesElementLayerFocus(False, %1)").arg(Next().PIPList()->GetItem(2)->Id()));
}

TEST_F(Planner, TakeKeysWhileATakeRuns) {
  // With a stage-selected screen the take keys are red when idle, so the running light is a
  // visible change.
  screens.GetItem(1)->SetStageSelected(true);
  struct Case {
    bool TBar;
    TKeyLight Key74;
    bool Key74Written;
  } cases[] = {{false, Off, true}, {true, TakeRunning, true}};
  for (const Case &c : cases) {
    sink.Clear();
    // Set directly on the manager; no take is really started, and the planner just reads the two
    // flags.
    Current().TakeManager().Running = true;
    Current().TakeManager().TBarActivated = c.TBar;
    planner.UpdateTransitionDisplay(state);
    EXPECT_EQ(sink.At(kkTransitionTakeCut), TakeRunning) << c.TBar;
    EXPECT_EQ(sink.At(kkTransitionTake), TakeRunning) << c.TBar;
    EXPECT_EQ(sink.At(kkTransitionTakeTBar), c.Key74) << c.TBar;
  }
  // TBarActivated is still true from the last case. With Running false it no longer matters, and
  // the refresh leaves the T-bar key alone.
  Current().TakeManager().Running = false;
  sink.Clear();
  planner.UpdateTransitionDisplay(state);
  EXPECT_EQ(sink.At(kkTransitionTake), Red);
  EXPECT_EQ(sink.At(kkTransitionTakeCut), Red);
  EXPECT_FALSE(sink.Written(kkTransitionTakeTBar)) << "left to the 75 ms tick";
  EXPECT_EQ(sink.At(kkTransitionStepBack), GreenBlink);
}

TEST_F(Planner, TheTBarTakeKeyNeedsAStageSelectedScreen) {
  // All three screens report that a take and the T-bar are available, so the selection and the
  // stage are what decides below.
  for (int i = 0; i < 3; ++i) {
    TScriptedFamilyDriver *d = ScreenRig::Driver(*screens.GetItem(i));
    d->Script("CheckDevicesTakeAvailable", true);
    d->Script("CheckDevicesTBarAvailable", true);
  }
  planner.UpdateTimedKeys(state);
  EXPECT_EQ(sink.At(kkTransitionTakeTBar), Off) << "no screen selected";
  Current().SetStageSelected(true);
  planner.UpdateTimedKeys(state);
  EXPECT_EQ(sink.At(kkTransitionTakeTBar), Red);
  // The screen remains selected; the change to the main stage alone turns the key dark.
  state.PresetEditionMode = pemCurrent;
  planner.UpdateTimedKeys(state);
  EXPECT_EQ(sink.At(kkTransitionTakeTBar), Off);
}

TEST_F(Planner, SourcePreviewKeysPageTheElementsSources) {
  Next().SetSelectedElementType(aetPip);
  TobElement &pip = *Next().AddElement(aetPip, 0);
  // With eight sources to a page, source 10 is on page 10 / 8 = 1, while page 0 is shown.
  pip.sourceIndex = 10;
  Next().PIPList()->SetItemIndex(0);
  // The page is kept by the screen for each stage and source type, not in the planner's state.
  // This one has three pages, so the fourth key has none to offer.
  Current().presetSourcePageManager[aptNext][astLive] = {8, 3, 0};
  planner.UpdateSourcePreviewDisplay(state);
  EXPECT_EQ(sink.sections[ksSourcePreview], 0xFFFF);
  EXPECT_EQ(sink.At(kkSourcePreviewPage), Both) << "the source is on page 1";
  state.PageSelectionMode = psmSourcePreview;
  // The first key is steady for the page shown, the second marked for the page of source 10, and
  // the third is free to choose.
  planner.UpdateSourcePreviewDisplay(state);
  EXPECT_EQ(sink.sections[ksSourcePreview], 0x55FF);
  EXPECT_EQ(sink.At(kkSourcePreview1), Both);
  EXPECT_EQ(sink.At(kkSourcePreview2), PageMark);
  EXPECT_EQ(sink.At(kkSourcePreview3), GreenBlink);
  EXPECT_EQ(sink.At(kkSourcePreview4), Off) << "beyond the last page";
  // Without a selected element the keys are left as they are.
  Next().PIPList()->SetItemIndex(-1);
  // Emptied first, so that a single write or section change would show up below.
  sink.Clear();
  planner.UpdateSourcePreviewDisplay(state);
  EXPECT_TRUE(sink.writes.empty());
  EXPECT_TRUE(sink.sections.empty());
}

TEST_F(Planner, JoystickKeysByElementType) {
  // The lights follow from the element type and the joystick mode. Zoom position lights two keys,
  // position and zoom, while window size lights the size key alone; a logo offers position but
  // neither zoom nor size.
  struct Case {
    TVEKElementType Type;
    TJoystickEditionMode Mode;
    TKeyLight Pos, Zoom, Size, User;
  } cases[] = {
      {aetBackgroundFrame, jemNone, Off, Off, Off, Off},
      {aetBackgroundLive, jemZoomPos, Both, Both, GreenBlink, GreenBlink},
      {aetBackgroundLive, jemNone, GreenBlink, GreenBlink, GreenBlink, Off},
      {aetPip, jemWindowSize, GreenBlink, GreenBlink, Both, GreenBlink},
      {aetPip, jemZoomPos, Both, Both, GreenBlink, GreenBlink},
      {aetLogo, jemWindowPos, Both, Off, Off, GreenBlink},
  };
  // No window is added to the preview: selecting the type is enough for these keys.
  for (const Case &c : cases) {
    Next().SetSelectedElementType(c.Type);
    state.JoystickEditionMode = c.Mode;
    planner.UpdateSettingsDisplay(state);
    EXPECT_EQ(sink.At(kkSettingsPos), c.Pos) << c.Type << " " << c.Mode;
    EXPECT_EQ(sink.At(kkSettingsZoom), c.Zoom) << c.Type << " " << c.Mode;
    EXPECT_EQ(sink.At(kkSettingsSize), c.Size) << c.Type << " " << c.Mode;
    for (int k = kkSettingsUserPosSize1; k <= kkSettingsUserPosSize3; ++k)
      EXPECT_EQ(sink.At(k), c.User) << c.Type << " " << c.Mode;
    EXPECT_EQ(sink.At(kkSettingsCancel), Off) << "no robot";
  }
  // A matrix-mode live background of the Ryn2 family takes no joystick.
  Current().SetScreenMode(asmMatrix);
  // The same type and mode gave three blinking keys in the table above, so the screen mode alone
  // makes them dark.
  Next().SetSelectedElementType(aetBackgroundLive);
  state.JoystickEditionMode = jemNone;
  state.BotRunning = true;
  planner.UpdateSettingsDisplay(state);
  for (int k = kkSettingsPos; k <= kkSettingsUserPosSize3; ++k)
    EXPECT_EQ(sink.At(k), Off) << k;
  EXPECT_EQ(sink.At(kkSettingsCancel), GreenBlink) << "Cancel stops the robot";
}

// The freeze and keyer keys of the 75 ms tick, each case on a rig of its own.
TEST(PlannerTick, FreezeAndKeyerFollowTheSwitchers) {
  // Lies in an int beside the stage values, so that OtherKeyed can say "none" without an optional.
  constexpr int kNoStage = -1;
  struct Case {
    const char *Label;
    TVEKElementType Type;
    int32_t Source;
    // The tick writes the freeze light only over a key that is lit. A dark key stays dark even
    // with a frozen window.
    bool FreezeLit; // key 45 as the last refresh left it
    bool Frozen;
    bool Keyable;
    TVEKSourceKeyingType Keying; // of live source Source, also for a logo
    int OtherKeyed;              // the stage where another keyed source shares the switcher
    TKeyLight Freeze, Keyer;
    // Comes last and has a default, so a row names the stage only when it is not the preview.
    TVEKPresetType Stage = aptNext; // the screen's selected preset, which holds the element
  } cases[] = {
      {"a window on a live source", aetPip, 2, true, false, true, asktNone, kNoStage, GreenBlink, GreenBlink},
      {"a frozen window", aetPip, 2, true, true, true, asktNone, kNoStage, BothBlink, GreenBlink},
      {"a keyed source", aetPip, 2, true, false, true, asktLuma, kNoStage, GreenBlink, Both},
      {"a source the switchers cannot key", aetPip, 2, true, false, false, asktLuma, kNoStage, GreenBlink, Off},
      {"freeze dark since the refresh stays dark", aetPip, 2, false, true, true, asktNone, kNoStage, Off,
       GreenBlink},
      {"a window without a source", aetPip, -1, true, true, true, asktNone, kNoStage, Off, Off},
      {"a frozen keyed live background", aetBackgroundLive, 2, true, true, true, asktChroma, kNoStage, BothBlink,
       Both},
      {"a logo is no live source", aetLogo, 2, false, false, true, asktLuma, kNoStage, Off, Off},
      {"the main stage shows another keyed source", aetPip, 2, true, false, true, asktNone, aptCurrent,
       GreenBlink, Off},
      {"the preview shows another keyed source", aetPip, 2, true, false, true, asktNone, aptNext, GreenBlink,
       Off},
      {"the main stage selected", aetPip, 2, true, true, true, asktLuma, kNoStage, BothBlink, Both, aptCurrent},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Label);
    // A new rig for each case, since layers, keying types and lights would otherwise carry over.
    PlannerRig r;
    TobScreen &screen = r.Current();
    TScriptedFamilyDriver &driver = *ScreenRig::Driver(screen);
    // The tick has to follow the stage selected on the screen, so it is set together with the
    // preset that gets the element.
    screen.SetSelectedPresetType(c.Stage);
    TobPreset &stage = *screen.GetPreset(c.Stage);
    TobElement &e = *stage.AddElement(c.Type, 0);
    e.position = TPoint(0, 0);
    e.size = TPoint(100, 100);
    e.sourceIndex = c.Source;
    stage.SetSelectedElementType(c.Type);
    // Puts the element on the scripted switcher under its own id, with its source and frozen
    // state. The id exists only after AddElement, so this cannot come earlier.
    driver.Layers[{0, c.Stage, astLive}] = {TScriptedLayer{e.Id(), "", c.Source, 0, c.Frozen}};
    driver.Script("CheckDevicesSourceIsKeyable", c.Keyable);
    // Source -1 means no source, and there is no list item to key for it.
    if (c.Source >= 0)
      screen.liveSources()->GetItem(c.Source)->SetKeyingType(c.Keying);
    if (c.OtherKeyed != kNoStage) {
      TobPreset &other = *screen.GetPreset(TVEKPresetType(c.OtherKeyed));
      // The competing source is 3, kept apart from the element's source 2, and it is shown by the
      // background of the chosen stage.
      screen.liveSources()->GetItem(3)->SetKeyingType(asktLuma);
      other.BackgroundLiveList()->GetItem(0)->sourceIndex = 3;
      // On the other stage the element needs a twin with the same rectangle and source, so that
      // both sources meet there. On its own stage it is already present.
      if (&other != &stage) {
        TobElement &shared = *other.AddElement(aetPip, 0);
        shared.position = e.position;
        shared.size = e.size;
        shared.sourceIndex = c.Source;
      }
    }
    // Written into the map directly, as if an earlier refresh had left it, because the tick asks
    // the sink whether the key is lit.
    r.sink.lights[kkPresetEditionFreeze] = c.FreezeLit ? GreenBlink : Off;
    r.planner.UpdateTimedKeys(r.state);
    EXPECT_EQ(r.sink.At(kkPresetEditionFreeze), c.Freeze);
    EXPECT_EQ(r.sink.At(kkPresetEditionKeyer), c.Keyer);
  }
  // Without a selected element both go dark.
  PlannerRig r;
  // The type is selected but no window was added, so there is no selected element.
  r.Next().SetSelectedElementType(aetPip);
  // Starts lit, so the dark result must come from the tick and not from a key that was dark
  // before.
  r.sink.lights[kkPresetEditionFreeze] = GreenBlink;
  r.planner.UpdateTimedKeys(r.state);
  EXPECT_EQ(r.sink.At(kkPresetEditionFreeze), Off);
  EXPECT_EQ(r.sink.At(kkPresetEditionKeyer), Off);
}
