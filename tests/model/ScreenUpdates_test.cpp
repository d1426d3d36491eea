// Sending a stage preset to the switchers: the whole preview preset as the driver receives it, an element
// moving across a wall of switchers, keying per family, the layer assignment lists, and the stages that
// send nothing.
#include "model/Screen.h"

#include "tests/support/QtPrinters.h"
#include "tests/support/ScreenTestSupport.h"

#include <gtest/gtest.h>

using namespace screentest;

namespace {

// Adds to FamilyRig a record of when the screen waited. NoteWaits stores the number of driver
// calls made at each wait, and ActingWithWaits later uses these numbers to put the waits back
// between the calls.
struct Rig : FamilyRig {
  using FamilyRig::FamilyRig;
  // The acting calls with the show root screen's waits in their place.
  QStringList ActingWithWaits() {
    // The marks are positions in driver->Calls(), so that list must not be emptied between the
    // first noted wait and this call. With marks {5} and 8 recorded calls, calls 0 to 4 come
    // first, then "WaitForScreen", then calls 5 to 7.
    QStringList log;
    // Kept outside the lambda so that a later flush goes on where the former one stopped and no
    // call is listed twice.
    size_t done = 0;
    auto flush = [&](size_t Upto) {
      for (; done < Upto; ++done) {
        const TRecordedCall &c = driver->Calls()[done];
        // Queries to the driver are left out; the texts compared are those of calls that set
        // something or choose a device.
        if (c.Name.startsWith("Set") || c.Name.startsWith("Filter"))
          log << c.Text();
      }
    };
    for (size_t mark : waits) {
      flush(mark);
      log << "WaitForScreen";
    }
    // Takes the calls made after the last wait, or the whole list when nothing waited.
    flush(driver->Calls().size());
    return log;
  }
  void NoteWaits() {
    // The hook captures this, so the Rig must stay at its address once the hook is set.
    rig.ui.root.OnWaitForScreen = [this](TobScreen *) { waits.push_back(driver->Calls().size()); };
  }
  std::vector<size_t> waits;
};

// A preview with one element of every kind, each with a source, on one Ryn2 switcher.
void FillPreview(Rig &R) {
  // An element's sourceIndex is a position in a source list, while SetValue gives the source its
  // own number. The two differ for the four sources used here (0 has 1, 1 has 3, frame 2 has 3,
  // logo 1 has 2), so one sent in place of the other shows up in the golden text.
  TobScreen &s = R.screen;
  s.liveSources()->GetItem(0)->SetValue(1);
  s.liveSources()->GetItem(1)->SetValue(3);
  s.frameSources()->GetItem(2)->SetValue(3);
  s.logoSources()->GetItem(1)->SetValue(2);
  // Two tests compare their calls with UpdatePresetOnDevices.txt after this fill, so a change to
  // these values needs a new golden file and affects both.
  TobPreset &next = R.Next();
  TobElement &frame = *next.BackgroundFrameList()->GetItem(0);
  frame.sourceIndex = 2;
  frame.alpha = 7;
  TobElement &live = *next.BackgroundLiveList()->GetItem(0);
  live.sourceIndex = 0;
  live.transitionIn = {aeteWipe, aetdLeft, 25};
  live.cropSize = TPoint(100, 200);
  TobElement &pip = R.Pip({100, 50}, {640, 480}, 1);
  pip.border.bType = aebtEdge;
  pip.flipType = aeftFlipH;
  pip.smooth = false;
  TobElement &logo = *next.AddElement(aetLogo, 0);
  logo.position = TPoint(20, 30);
  logo.sourceIndex = 1;
  next.SetAudioOut1Source(4);
  next.SetActivateMask(true);
}

} // namespace

TEST(TobScreenUpdates, WholePreviewPresetGolden) {
  Rig r;
  FillPreview(r);
  int events = 0;
  // Counts the event and checks its sender; one whole send has to raise it once, not once per
  // element or per device.
  r.screen.OnPresetEvent = [&](TobScreen *S) {
    EXPECT_EQ(S, &r.screen);
    ++events;
  };
  r.screen.UpdatePresetOnDevices(aptNext);
  EXPECT_EQ(Acting(*r.driver), Golden("UpdatePresetOnDevices.txt"));
  EXPECT_EQ(events, 1);
  // The family's layer table follows the assignment: the PIP after the live background.
  EXPECT_EQ(r.driver->LayerIds(0, aptNext, astLive), (std::vector<int32_t>{2, 4}));
}

TEST(TobScreenUpdates, OnlyThePreviewIsSentWhole) {
  Rig r;
  FillPreview(r);
  int events = 0;
  r.screen.OnPresetEvent = [&](TobScreen *) { ++events; };
  // The preview is filled, so there would be something to send. For the other three types both
  // update methods must return without an acting call and without the preset event.
  for (TVEKPresetType stage : {aptPrevious, aptCurrent, aptMemory}) {
    r.screen.UpdatePresetOnDevices(stage);
    r.screen.UpdateElementsOnDevices(stage);
  }
  EXPECT_EQ(Acting(*r.driver), QStringList());
  EXPECT_EQ(events, 0);
}

TEST(TobScreenUpdates, ElementMovedToTheNextSwitcherOfAWall) {
  Rig r(astRyn2, 2);
  r.screen.liveSources()->GetItem(3)->SetValue(4);
  TobElement &pip = r.Pip({100, 100}, {200, 200}, 3);
  r.screen.UpdatePresetOnDevices(aptNext);
  // The layer tables give the starting point: at x 100 to 300 the element is on switcher 0 alone.
  ASSERT_EQ(r.driver->LayerIds(0, aptNext, astLive), (std::vector<int32_t>{pip.Id()}));
  ASSERT_EQ(r.driver->LayerIds(1, aptNext, astLive), (std::vector<int32_t>{}));

  r.driver->ClearLog();
  // Installed after the first send and the cleared log, so the marks belong to the calls of the
  // move alone.
  r.NoteWaits();
  // The update needs both states to tell which switcher the element leaves and which it reaches.
  // The copy has the same type and id and must be taken before the position changes, otherwise old
  // and new would be equal.
  auto oldState = std::make_unique<TobElement>(pip.eType, pip.Id());
  oldState->CopyFrom(&pip);
  pip.position = TPoint(1300, 100);
  r.screen.UpdatePresetOnDevicesConcernedByElementNewState(aptNext, &pip, oldState.get(), &pip);
  EXPECT_EQ(r.ActingWithWaits(), Golden("ElementMovedAcrossWall.txt"));
  // One wait in the whole move, and for this screen.
  EXPECT_EQ(r.rig.ui.root.waited, (std::vector<TobScreen *>{&r.screen}));
  // The switcher that was left keeps its layer entry with -1 in place of the id; the table does
  // not become empty again, as switcher 1's was before the move.
  EXPECT_EQ(r.driver->LayerIds(0, aptNext, astLive), (std::vector<int32_t>{-1}));
  EXPECT_EQ(r.driver->LayerIds(1, aptNext, astLive), (std::vector<int32_t>{pip.Id()}));
}

TEST(TobScreenUpdates, MovedElementWithoutSourceDoesNotWait) {
  Rig r(astRyn2, 2);
  // Source index -1 means no source. The move is the same as in the test before, so the missing
  // source is what makes the wait drop out.
  TobElement &pip = r.Pip({100, 100}, {200, 200}, -1);
  r.screen.UpdatePresetOnDevices(aptNext);
  auto oldState = std::make_unique<TobElement>(pip.eType, pip.Id());
  oldState->CopyFrom(&pip);
  pip.position = TPoint(1300, 100);
  r.driver->ClearLog();
  r.screen.UpdatePresetOnDevicesConcernedByElementNewState(aptNext, &pip, oldState.get(), &pip);
  EXPECT_EQ(r.driver->CallCount("SetDevicesWaiting"), 0);
  EXPECT_TRUE(r.rig.ui.root.waited.empty());
  // Still reloaded on the switcher it reaches.
  EXPECT_EQ(r.driver->LayerIds(1, aptNext, astLive), (std::vector<int32_t>{pip.Id()}));
}

// The same source settings give different calls. Kaleon keeps the preset's keying off and gets the
// luma levels too, white 200 under 1 and black 5 under 0. Ryn2 turns keying on, names the source
// and gets no luma levels. In both, the shadow of 7 goes out as the DSKAlpha.
TEST(TobScreenUpdates, DSKChromaKeyingByFamily) {
  struct Case {
    TVEKScreenType Type;
    QStringList Expected;
  };
  const Case cases[] = {
      {astKaleon,
       {"FilterDeviceByIndex(0)", "SetDevicesPresetKeyingEnable(True, 2, False)",
        "SetDevicesSourceSettingsKeyingType(True, 5, 4)", "SetDevicesSourceSettingsKeyingInvert(True, 5, True)",
        "SetDevicesSourceSettingsKeyingLumaLevel(True, 5, 1, 200)",
        "SetDevicesSourceSettingsKeyingLumaLevel(True, 5, 0, 5)",
        "SetDevicesSourceSettingsKeyingChromaRedLevel(True, 5, 10)",
        "SetDevicesSourceSettingsKeyingChromaGreenLevel(True, 5, 20)",
        "SetDevicesSourceSettingsKeyingChromaBlueLevel(True, 5, 30)",
        "SetDevicesSourceSettingsKeyingTolerance(True, 5, 40)", "SetDevicesSourceSettingsKeyingDSKAlpha(True, 5, 7)"}},
      {astRyn2,
       {"FilterDeviceByIndex(0)", "SetDevicesPresetKeyingEnable(True, 2, True)", "SetDevicesPresetKeyingSource(True, 2, 5)",
        "SetDevicesSourceSettingsKeyingType(True, 5, 4)", "SetDevicesSourceSettingsKeyingInvert(True, 5, True)",
        "SetDevicesSourceSettingsKeyingChromaRedLevel(True, 5, 10)",
        "SetDevicesSourceSettingsKeyingChromaGreenLevel(True, 5, 20)",
        "SetDevicesSourceSettingsKeyingChromaBlueLevel(True, 5, 30)",
        "SetDevicesSourceSettingsKeyingTolerance(True, 5, 40)", "SetDevicesSourceSettingsKeyingDSKAlpha(True, 5, 7)"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(VEKName(c.Type).toStdString());
    // A new rig per family keeps one family's calls out of the next one's list.
    Rig r(c.Type);
    TobSource &s = *r.screen.liveSources()->GetItem(5);
    s.SetKeyingType(asktDSKChroma);
    s.SetKeyingInvert(true);
    s.SetKeyingLumaWhiteLevel(200);
    s.SetKeyingLumaBlackLevel(5);
    s.SetKeyingChromaRedLevel(10);
    s.SetKeyingChromaGreenLevel(20);
    s.SetKeyingChromaBlueLevel(30);
    s.SetKeyingTolerance(40);
    s.SetKeyingShadow(7);
    // The keying settings belong to the source, so they reach the switcher through an element that
    // shows it, here the live background.
    r.Next().BackgroundLiveList()->GetItem(0)->sourceIndex = 5;
    r.screen.UpdateKeyingOnDevice(0, aptNext);
    EXPECT_EQ(Acting(*r.driver), c.Expected);
  }
}

TEST(TobScreenUpdates, KeyingOffWhenTheSwitcherCannotKey) {
  Rig r(astRyn2);
  // The driver answers that keying is not valid. Although the source asks for luma keying, the
  // single setting sent is the one that turns keying off; type and levels are not sent.
  r.driver->Script("CheckDevicesKeyingValid", false);
  r.screen.liveSources()->GetItem(0)->SetKeyingType(asktLuma);
  r.Next().BackgroundLiveList()->GetItem(0)->sourceIndex = 0;
  r.screen.UpdateKeyingOnDevice(0, aptNext);
  EXPECT_EQ(Acting(*r.driver),
            (QStringList{"FilterDeviceByIndex(0)", "SetDevicesPresetKeyingEnable(True, 2, False)"}));
}

TEST(TobScreenUpdates, AssignmentListsLeaveOutWhatTheSwitcherDoesNotShow) {
  Rig r(astRyn2, 2);
  TobScreen &s = r.screen;
  s.liveSources()->GetItem(1)->SetDualHead(true);
  s.liveSources()->GetItem(1)->SetValue(2);
  s.logoSources()->GetItem(0)->SetValue(6);
  // Display 1's live background has no source: it is left out and shifts nothing.
  r.Next().BackgroundLiveList()->GetItem(1)->sourceIndex = 1;
  r.Next().BackgroundLiveList()->GetItem(0)->sourceIndex = -1;
  // Neither element type nor order keeps this one out of switcher 1's lists: it lies at x 10 to
  // 110, on the other switcher.
  TobElement &left = r.Pip({10, 10}, {100, 100}, -1);   // switcher 0 only
  TobElement &right = r.Pip({1500, 10}, {100, 100}, 1); // switcher 1 only
  TobElement &logo = *r.Next().AddElement(aetLogo, 0);
  logo.position = TPoint(1200, 0);
  logo.sourceIndex = 0;
  s.Inputs()->GetItem(1)->sourceIndex[aptNext] = 1;
  s.AssignPresetElementsOnDevice(1, aptNext);
  const QString tagRight = right.Tag();
  // One call goes out per source type, even for frames, where the arrays are empty. The last three
  // arrays give source index, source value and dual head: both live elements show source 1, so
  // they read [1, 1], [2, 2], [1, 1], and the logo's source 0 reads [0], [6], [0].
  EXPECT_EQ(Acting(*r.driver), (QStringList{
                                 "FilterDeviceByIndex(1)",
                                 "SetDeviceAssignPresetElementsToLayers(1, 0, 2, 2, [], [], [], [], [], [])",
                                 QStringLiteral("SetDeviceAssignPresetElementsToLayers(1, 0, 2, 1, [1, 0], [3, %1], "
                                                "[\"1\", \"%2\"], [1, 1], [2, 2], [1, 1])")
                                     .arg(right.Id())
                                     .arg(tagRight),
                                 QStringLiteral("SetDeviceAssignPresetElementsToLayers(1, 0, 2, 3, [0], [%1], "
                                                "[\"3/1200/0\"], [0], [6], [0])")
                                     .arg(logo.Id()),
                             }))
      << left.Id();
}

TEST(TobScreenUpdates, ElementWithoutLayerSendsNothing) {
  Rig r;
  TobElement &pip = r.Pip({0, 0}, {100, 100}, 0);
  // No preset was sent before, so the layer table holds nothing for this PIP. The update asks for
  // its layer once (device 0, preset 2, source type 1) and stops there.
  r.screen.UpdateElementOnDevice(0, aptNext, &pip);
  EXPECT_EQ(Acting(*r.driver), QStringList());
  EXPECT_EQ(r.driver->Log(), (QStringList{QStringLiteral("GetDevicePresetElementLayer(0, 2, 1, %1)").arg(pip.Id())}));
}

TEST(TobScreenUpdates, AudioOutputsByMode) {
  struct Case {
    TVEKScreenMode Mode;
    int Outputs;
  };
  for (const Case &c : {Case{asmMixer, 1}, Case{asmSEB, 1}, Case{asmTessarine, 1}, Case{asmMatrix, 2},
                        Case{asmSyncMatrix, 2}}) {
    Rig r(astKaleon, 1, c.Mode);
    // Both outputs are set in every mode, so in the one-output modes the second source and its
    // mute have to be passed over, not just be absent.
    r.Next().SetAudioOut1Source(3);
    r.Next().SetAudioOut2Source(4);
    r.Next().SetAudioOut2AuxMute(true);
    r.screen.UpdateAudioOnDevice(0, aptNext);
    QStringList expected{"FilterDeviceByIndex(0)", "SetDevicesPresetOutputAudioSource(True, 2, 0, 3)",
                         "SetDevicesPresetOutputAudioAuxMute(True, 2, 0, False)"};
    // Output 1 follows output 0 and carries its own mute: True here, while output 0 was left at
    // False.
    if (c.Outputs == 2)
      expected << "SetDevicesPresetOutputAudioSource(True, 2, 1, 4)"
               << "SetDevicesPresetOutputAudioAuxMute(True, 2, 1, True)";
    EXPECT_EQ(Acting(*r.driver), expected) << c.Mode;
  }
}

TEST(TobScreenUpdates, DurationIsTheLongerOfOutAndIn) {
  Rig r;
  TobElement &current = *r.screen.GetCurrentPreset()->BackgroundLiveList()->GetItem(0);
  current.sourceIndex = 1;
  // The element shown now needs 30 to leave and the new one 45 to come in. Both run in the same
  // take, so the result is 45, not their sum of 75.
  current.transitionOut.duration = 30;
  TobElement &next = *r.Next().BackgroundLiveList()->GetItem(0);
  next.sourceIndex = 2;
  next.transitionIn.duration = 45;
  r.screen.UpdatePresetDurationOnDevices(aptNext);
  // Asking for another stage adds no call, so the list below still has one entry.
  r.screen.UpdatePresetDurationOnDevices(aptCurrent);
  EXPECT_EQ(Acting(*r.driver), (QStringList{"SetDevicesPresetDuration(False, 2, 45)"}));
}

TEST(TobScreenUpdates, SwapPresetsExchangesTheRoles) {
  Rig r;
  TobPreset *current = r.screen.GetCurrentPreset();
  TobPreset *next = r.screen.GetNextPreset();
  // The two preset objects stay in the list and trade their types; pointers taken before the swap
  // now answer to the other role.
  r.screen.SwapPresets(aptCurrent, aptNext);
  EXPECT_EQ(r.screen.GetCurrentPreset(), next);
  EXPECT_EQ(r.screen.GetNextPreset(), current);
  EXPECT_EQ(r.screen.Presets()->Count(), 3);
  r.screen.SwapPresets(aptNext, aptMemory); // no memory preset among the stages
  EXPECT_EQ(r.screen.GetNextPreset(), current);
}

TEST(TobScreenUpdates, InitDevicesEndsWithTheNextPresetSent) {
  Rig r;
  r.driver->Script("CheckDevicesReady", true);
  r.driver->Script("CheckDevicesSwitcherModeSupported", true);
  FillPreview(r);
  r.screen.InitDevices();
  // What comes before the preset is left open; what matters is that the calls end with exactly
  // those of a whole preview send, with nothing after them.
  const QStringList acting = Acting(*r.driver);
  const QStringList preset = Golden("UpdatePresetOnDevices.txt");
  // Keeps the start position below from being negative when fewer calls were recorded than the
  // golden file holds.
  ASSERT_GE(acting.size(), preset.size());
  EXPECT_EQ(acting.mid(acting.size() - preset.size()), preset);
}
