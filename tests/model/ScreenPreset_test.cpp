// Whole-preset settings: audio following the pictures, one source for the preview, the layout on the
// windows, the mask, and the source pickers' text for every kind of source.
#include "model/Screen.h"

#include "tests/support/QtPrinters.h"
#include "tests/support/ScreenTestSupport.h"

#include <gtest/gtest.h>

using namespace screentest;

namespace {

struct Rig : FamilyRig {
  // The mode decides how many displays the screen has: matrix mode gives two, each with its own
  // background, and mixer mode one.
  explicit Rig(TVEKScreenMode Mode = asmMixer) : FamilyRig(astRyn2, 1, Mode) {}
  // Source on input Index (from 0) in the next stage, whose audio input is Audio.
  void OnInput(int32_t Source, int Index, int32_t Audio) {
    // The source is set for the preview alone, while the audio value belongs to the input itself.
    // Audio that follows a picture goes from source to input to audio value: source 3 on input 2
    // gives 7.
    screen.Inputs()->GetItem(Index)->sourceIndex[aptNext] = Source;
    screen.Inputs()->GetItem(Index)->SetAudioValue(Audio);
  }
  // All windows share one place and size, so tests can tell them apart just by order, source and
  // display. This overload hides the one of FamilyRig, hence the qualified call.
  TobElement &Pip(int32_t Source, int Display) { return FamilyRig::Pip({0, 0}, {10, 10}, Source, Display); }
};

} // namespace

TEST(TobScreenPreset, FollowTopTakesTheTopWindowElseTheBackground) {
  Rig r(asmMatrix);
  r.screen.Outputs()->GetItem(0)->SetAudioMode(aamFollowTop);
  r.OnInput(3, 2, 7);
  r.OnInput(4, 5, 9);
  r.OnInput(6, 6, 11);
  // Lies under the window with source 3. Taking the bottom window by mistake would give audio 11
  // instead of 7.
  r.Pip(6, 0);
  r.Pip(3, 0);  // the top window of display 0
  r.Pip(-1, 0); // above it, but without a source
  r.Pip(-1, 1); // display 1 has no window with a source
  // The fallback for display 1: source 4 sits on input 5, whose audio value is 9.
  r.Next().BackgroundLiveList()->GetItem(1)->sourceIndex = 4;
  r.screen.SetPresetAudioSource(aptNext);
  EXPECT_EQ(r.Next().AudioOut1Source(), 7);
  EXPECT_EQ(r.Next().AudioOut2Source(), 9);
  EXPECT_EQ(r.refreshes, 1);
  // One call sends both outputs, numbered from 0 here although the preset's accessors count from
  // 1.
  EXPECT_EQ(r.driver->Log("SetDevicesPresetOutputAudioSource"),
            (QStringList{"SetDevicesPresetOutputAudioSource(True, 2, 0, 7)",
                         "SetDevicesPresetOutputAudioSource(True, 2, 1, 9)"}));
  // A background without a source: no audio on that output.
  r.Next().BackgroundLiveList()->GetItem(1)->sourceIndex = -1;
  r.screen.SetPresetAudioSource(aptNext);
  EXPECT_EQ(r.Next().AudioOut2Source(), 0);
}

TEST(TobScreenPreset, FollowLastWithALogoSelected) {
  Rig r(asmMatrix);
  r.screen.Outputs()->GetItem(0)->SetAudioMode(aamFollowLast);
  r.OnInput(3, 2, 7);
  // Start values that differ from each other and from 0 make both results visible: with the logo
  // selected, output 1 drops from 5 to 0 and output 2 keeps its 6.
  r.Next().SetAudioOut1Source(5);
  r.Next().SetAudioOut2Source(6);
  r.Next().AddElement(aetLogo, 1)->sourceIndex = 0;
  r.Next().SetSelectedElementType(aetLogo);
  r.screen.SetPresetAudioSource(aptNext);
  EXPECT_EQ(r.Next().AudioOut1Source(), 0);
  EXPECT_EQ(r.Next().AudioOut2Source(), 6);
  // A window selected on display 1 sets output 2.
  TobElement &pip = r.Pip(3, 1);
  r.Next().SetSelectedElementType(aetPip);
  // Following the last element means following the selected one, so the element type and the item
  // in its list must both be set. Source 3 then leads to audio 7.
  r.Next().PIPList()->SetItemIndex(r.Next().GetElementIndex(&pip));
  r.screen.SetPresetAudioSource(aptNext);
  EXPECT_EQ(r.Next().AudioOut2Source(), 7);
  // Break away changes nothing but still sends and refreshes.
  r.screen.Outputs()->GetItem(0)->SetAudioMode(aamBreakAway);
  r.refreshes = 0;
  // Adds a window without a source to display 1; in break away mode output 2 must still keep its
  // 7.
  r.Pip(-1, 1);
  r.screen.SetPresetAudioSource(aptNext);
  EXPECT_EQ(r.Next().AudioOut2Source(), 7);
  EXPECT_EQ(r.refreshes, 1);
  // Only the preview's audio follows.
  r.screen.SetPresetAudioSource(aptCurrent);
  // The count stays at 1, so the call for the main stage ended before asking for a refresh.
  EXPECT_EQ(r.refreshes, 1);
}

TEST(TobScreenPreset, LayoutPlacesTheWindowsItHasBlocksFor) {
  Rig r;
  r.screen.SetLayoutTemplate(altQuadMosaicIn);
  ASSERT_EQ(r.screen.layout()->Count(), 4);
  EXPECT_EQ(r.refreshes, 1);
  // Two windows more than the layout has blocks. Alpha 9 is neither of the expected results, so
  // both 0 and 255 prove that the call wrote it.
  for (int i = 0; i < 6; ++i)
    r.Pip(-1, 0).alpha = 9;
  r.screen.SetPresetLayout(aptNext);
  const TobElementList &pips = *r.Next().PIPList();
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    const TobElement &e = *pips.GetItem(i);
    if (i < 4) {
      EXPECT_EQ(e.position, r.screen.layout()->GetItem(i)->position);
      EXPECT_EQ(e.size, r.screen.layout()->GetItem(i)->size);
      EXPECT_EQ(e.alpha, 0);
    } else {
      // Windows 4 and 5 have no block, so their alpha is set to 255 instead of 0.
      EXPECT_EQ(e.alpha, 255);
    }
  }
  // One refresh came from choosing the template and one from applying it, however many windows
  // were placed.
  EXPECT_EQ(r.refreshes, 2);
  EXPECT_EQ(r.driver->CallCount("SetDevicesPresetEmpty"), 1);
}

TEST(TobScreenPreset, SimplifyFillsThePreviewWithTheMainSource) {
  Rig r(asmMatrix);
  TobPreset &current = *r.screen.GetCurrentPreset();
  current.BackgroundLiveList()->GetItem(0)->sourceIndex = 5;
  current.SetAudioOut2AuxMute(true);
  // A window with a source of its own in the preview: the main stage's background must win over
  // it, and the window must be gone afterwards.
  r.Pip(7, 0);
  EXPECT_EQ(r.screen.SetPresetSimplifyToSingleSource(aptNext), 5);
  TobPreset &next = r.Next();
  EXPECT_EQ(next.PIPList()->Count(), 0);
  // In matrix mode both displays get the source, although the main stage had it on its first
  // background alone.
  for (int d = 0; d < 2; ++d) {
    const TobElement &e = *next.BackgroundLiveList()->GetItem(d);
    EXPECT_EQ(e.sourceIndex, 5);
    EXPECT_EQ(e.transitionIn.duration, 5);
    EXPECT_EQ(e.transitionOut.duration, 5);
  }
  // The mute was set on the main stage, so finding it here shows that the audio settings are
  // carried over too.
  EXPECT_TRUE(next.AudioOut2AuxMute());
  EXPECT_TRUE(r.screen.TakeManager().updatePrevious);
  // Nothing but the preview is simplified.
  EXPECT_EQ(r.screen.SetPresetSimplifyToSingleSource(aptCurrent), -1);
  EXPECT_EQ(current.BackgroundLiveList()->GetItem(0)->sourceIndex, 5);
}

TEST(TobScreenPreset, SimplifyFallsBackOnThePreviewsWindows) {
  Rig r;
  // No source is set on the main background here, so the preview's windows are searched. This one
  // has no source and is passed over for the next, with 8.
  r.Pip(-1, 0);
  r.Pip(8, 0);
  EXPECT_EQ(r.screen.SetPresetSimplifyToSingleSource(aptNext), 8);
  EXPECT_EQ(r.Next().BackgroundLiveList()->GetItem(0)->sourceIndex, 8);
  // One display in mixer mode: the second background stays empty.
  EXPECT_EQ(r.Next().BackgroundLiveList()->GetItem(1)->sourceIndex, -1);
}

TEST(TobScreenPreset, MaskAndAuxMutes) {
  Rig r;
  r.screen.SetPresetSwitchMask(aptNext);
  EXPECT_TRUE(r.Next().activateMask());
  r.screen.SetPresetAudioAuxMute(aptNext, true, false);
  r.screen.SetPresetAudioSource(aptNext, 3, 4);
  // Muting resends the source as well, and setting the source resends the mute, so the stored mute
  // survives the second call. One display in mixer mode means that output 0 alone is sent; output
  // 2's source 4 is just kept in the preset.
  EXPECT_EQ(Acting(*r.driver), (QStringList{
                                   "FilterDeviceByIndex(0)",
                                   "SetDevicesPresetFrameMask(True, 2, True)",
                                   "FilterDeviceByIndex(0)",
                                   "SetDevicesPresetOutputAudioSource(True, 2, 0, 0)",
                                   "SetDevicesPresetOutputAudioAuxMute(True, 2, 0, True)",
                                   "FilterDeviceByIndex(0)",
                                   "SetDevicesPresetOutputAudioSource(True, 2, 0, 3)",
                                   "SetDevicesPresetOutputAudioAuxMute(True, 2, 0, True)",
                               }));
  EXPECT_EQ(r.Next().AudioOut2Source(), 4);
  // Mask, mute and source ask for one refresh each; the mirror and the gap below bring the count
  // to 5.
  EXPECT_EQ(r.refreshes, 3);
  r.screen.SetLayoutMirror(true, false);
  r.screen.SetLayoutGap(TPoint(4, 6));
  EXPECT_TRUE(r.screen.layout()->MirrorH());
  // The y of the point is the vertical gap.
  EXPECT_EQ(r.screen.layout()->GapV(), 6);
  EXPECT_EQ(r.refreshes, 5);
}

TEST(TobScreenPreset, SourceInfoRows) {
  Rig r;
  // The names contain %1 on purpose: text built with chained QString::arg calls would put a later
  // value into the name instead of showing it as it stands.
  r.rig.host.matrices[2] = TShowMatrixInfo{"Router %1 A", 16, 16, 0};
  r.screen.Inputs()->GetItem(0)->SetName("Camera %1");
  r.screen.Inputs()->GetItem(1)->SetName("Slides");
  // Inputs count from 0 here but source values from 1, so values 1 and 2 are valid, while 3 and 0
  // are not.
  r.driver->InputValid = [](int32_t Input) { return Input <= 1; };
  struct Row {
    const char *Label;
    std::function<void(TobSource &, TScriptedFamilyDriver &, TobScreen &)> Set;
    TVEKSourceType Type;
    const char *Text;
  };
  const Row rows[] = {
      {"routed", [](TobSource &S, auto &, auto &) { S.SetMatrixId(2), S.SetValue(7); }, astLive,
       "Live from Router %1 A - Input 7"},
      {"routed, router not in the show", [](TobSource &S, auto &, auto &) { S.SetMatrixId(3), S.SetValue(7); },
       astLive, "Live from Unknown Matrix - Input 7 - Source not valid"},
      {"dual head",
       [](TobSource &S, auto &D, auto &) {
         S.SetDualHead(true), S.SetValue(1), S.SetDualHeadValue(2);
         D.Script("CheckDevicesDualHeadValid", true);
       },
       astLive, "Live from Camera %1 + Slides - Dual Head"},
      {"dual head, second input not valid",
       [](TobSource &S, auto &D, auto &) {
         // One input that is not valid drops both names: input 1 shows as "Input 1" although
         // "Camera %1" is valid by itself.
         S.SetDualHead(true), S.SetValue(1), S.SetDualHeadValue(3);
         D.Script("CheckDevicesDualHeadValid", true);
       },
       astLive, "Live from Input 1 + Input 3 - Dual Head - Source not valid"},
      {"plain", [](TobSource &S, auto &, auto &) { S.SetValue(1); }, astLive, "Live from Camera %1"},
      {"plain, input not valid", [](TobSource &S, auto &, auto &) { S.SetValue(3); }, astLive,
       "Live from Input 3 - Source not valid"},
      {"plain, no input", [](TobSource &S, auto &, auto &) { S.SetValue(0); }, astLive,
       "Live from Input 0 - Source not valid"},
      {"keyed",
       [](TobSource &S, auto &, auto &) {
         S.SetValue(2);
         S.SetKeyingType(asktDSKLuma);
       },
       astLive, "Live from Slides - LumaKey + Titling"},
      {"frame", [](TobSource &S, auto &, auto &) { S.SetValue(3); }, astFrame, "Frame 3"},
      {"frame not stored, screen initialised",
       [](TobSource &S, auto &, TobScreen &Screen) {
         // The same frame as in the row before. Whether it is stored is asked just once the screen
         // is initialized, so only this row gets the "not valid" ending.
         S.SetValue(3);
         Screen.SetInitialized(true);
       },
       astFrame, "Frame 3 - Source not valid"},
      {"logo stored",
       [](TobSource &S, auto &D, TobScreen &Screen) {
         S.SetValue(2);
         D.LogoValid = [](int32_t Logo) { return Logo == 2; };
         Screen.SetInitialized(true);
       },
       astLogo, "Logo 2"},
      {"logo not stored", [](TobSource &S, auto &, auto &Screen) { S.SetValue(4), Screen.SetInitialized(true); },
       astLogo, "Logo 4 - Source not valid"},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.Label);
    TobSource source;
    // Set before the row's own function runs, so that function works on a source of the right
    // type.
    source.SetSType(row.Type);
    row.Set(source, *r.driver, r.screen);
    EXPECT_EQ(r.screen.GetSourceInfo(aptNext, &source), QString(row.Text));
    // The rows share one screen and driver, so what a row changed is undone here; an initialized
    // screen left over would alter the text of a later frame row. InputValid stays, as several
    // rows depend on it.
    r.screen.SetInitialized(false);
    r.driver->ClearScript();
    r.driver->LogoValid = nullptr;
  }
  // A black source and a null pointer both give empty text, so callers needn't check for either
  // first.
  TobSource black;
  black.SetSType(astBlack);
  EXPECT_EQ(r.screen.GetSourceInfo(aptNext, &black), QString());
  EXPECT_EQ(r.screen.GetSourceInfo(aptNext, nullptr), QString());
}
