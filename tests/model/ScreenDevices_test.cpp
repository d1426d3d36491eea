// Starting a screen's switchers: the whole start sequence of each family kind as the driver receives it,
// what happens with switchers that are not valid, the waits, the busy show root screen, and the driver's
// connection and variable events.
#include "model/Screen.h"

#include "tests/support/QtPrinters.h"
#include "tests/support/ScreenTestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace screentest;

namespace {

// The screen settings the golden lists were typed with, over the family's defaults.
void SetDistinctValues(TobScreen &S) {
  // These values go into the golden lists through the start sequence, so changing one here means
  // changing the golden files too.
  S.SetSyncLoss(3);
  S.SetDynamicFit(true);
  S.SetTransparentBG(true);
  S.SetPreviewId(false);
  S.SetPreviewOSD(true);
  S.SetSoftedgeType(astVertical);
  S.SetSoftedgeCovering(64);
  S.SetSoftedgeBlending(false);
  // Only output 1 gets the full set. The other outputs keep their defaults apart from the
  // recording mode of output 2, so settings sent for the wrong output give different golden lines.
  TobOutput &o = *S.Outputs()->GetItem(1);
  o.SetFormat(aofHDTV_1080p);
  o.SetRate(aor50Hz);
  o.SetSignalTypeAnalog(aostaYUV);
  o.SetSignalTypeDigital(aostdYUV);
  o.SetReference(aorInput1DVI);
  o.SetReferenceFactor(aorf2);
  o.SetDetectHDCP(false);
  o.SetGamma(11);
  o.SetFlickerFilter(3);
  o.SetSharpnessFilter(100);
  o.SetAdjustPosition({5, -6});
  o.SetOverScan(true);
  o.SetAdjustSize({7, 8});
  // Three different levels, 1, 2 and 3, so two swapped colours cannot produce the same line.
  o.SetBackgroundRedLevel(1);
  o.SetBackgroundGreenLevel(2);
  o.SetBackgroundBlueLevel(3);
  o.SetAudioMode(aamFollowTop);
  o.SetAudioType(aoatMono);
  o.SetAudioMute(true);
  o.SetAudioVolume(7);
  o.SetAudioAutoDelay(false);
  o.SetAudioDelay(40);
  S.Outputs()->GetItem(2)->SetRecordingMode(armNextOut2);
  TobInput &in = *S.Inputs()->GetItem(2);
  in.SetPlug(aipSDI);
  in.SetSignalType(aistVideo_YUV);
  in.SetSignalStandard(aissPAL);
  in.SetSyncGroup(aisgAnalog1);
  in.SetLoadHSync(true);
  in.SetDetectHDCP(false);
  in.SetEDIDFormat(aefComputer_SXGA);
  in.SetEDIDRate(aer75Hz);
  in.SetAudioValue(9);
  TobAudioInput &a = *S.AudioInputs()->GetItem(4);
  a.SetLevel(-5);
  a.SetBalance(30);
  a.SetChannelSDILeft(2);
  a.SetChannelSDIRight(3);
  S.AudioAuxInputs()->GetItem(0)->SetLevel(4);
  S.AudioAuxInputs()->GetItem(0)->SetBalance(60);
  // GPIOs 0 and 2 become outputs with a trigger event, while GPIO 1 keeps its type and only gets a
  // source, so both sorts pass through the start sequence.
  S.GPIOs()->GetItem(0)->SetGPIOType(agtGPO);
  S.GPIOs()->GetItem(0)->SetTrigEvent(ageTakeRunning);
  S.GPIOs()->GetItem(0)->SetTrigSource(7);
  S.GPIOs()->GetItem(1)->SetTrigSource(5);
  S.GPIOs()->GetItem(2)->SetGPIOType(agtGPO);
  S.GPIOs()->GetItem(2)->SetTrigEvent(ageReady);
}

// A screen of the family with one valid switcher that waits for nothing.
TScriptedFamilyDriver &ValidScreen(TobScreen &S, TVEKScreenType Type, TVEKScreenMode Mode) {
  // The type is set before the driver is fetched, because the driver belongs to the family. A
  // reference taken earlier may no longer be the one the screen uses.
  S.SetScreenType(Type);
  S.SetScreenMode(Mode);
  TScriptedFamilyDriver &d = *ScreenRig::Driver(S);
  d.SetDevices({{"Switcher", "127.0.0.1", 0}});
  // With one switcher present, these first two answers make CheckDevicesState return asdsValid.
  // The third lets each WaitDevices return after a single query.
  d.Script("CheckDevicesReady", true);
  d.Script("CheckDevicesSwitcherModeSupported", true);
  d.Script("CheckDevicesWaiting", false);
  d.Script("GetMaxVideoInputs", 12);
  d.Script("GetMaxGPIOs", 4);
  // Drops whatever the setup logged, so a test can compare the whole log with what it caused
  // itself.
  d.ClearLog();
  return d;
}

} // namespace

TEST(TobScreenDevices, StartSequenceOfEachFamilyKind) {
  struct Case {
    TVEKScreenType Type;
    TVEKScreenMode Mode;
    int32_t MaxInputs;
    const char *Golden;
  };
  // Ryn2 (eight calls per input, the GPIOs) and every other family (nine calls per input, no GPIO).
  const Case cases[] = {{astRyn2, asmSEB, 8, "InitDevicesA.txt"}, {astKaleon, asmMatrix, 12, "InitDevicesB.txt"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Golden);
    ScreenRig rig;
    TobScreen screen;
    TScriptedFamilyDriver &d = ValidScreen(screen, c.Type, c.Mode);
    // Replaces the 12 inputs scripted by ValidScreen, as the Ryn2 case runs with 8.
    d.Script("GetMaxVideoInputs", c.MaxInputs);
    // The log is not cleared after this, so a setter that already sent something to the driver
    // would show up as extra lines against the golden list.
    SetDistinctValues(screen);
    int initialised = 0;
    screen.OnInitialized = [&](TobScreen *) { ++initialised; };
    screen.InitDevices();
    EXPECT_TRUE(screen.Initialized());
    EXPECT_EQ(initialised, 1);
    EXPECT_EQ(d.Log(), Golden(c.Golden));
    // Held busy for the whole start, then given back what it had.
    EXPECT_EQ(rig.ui.root.busyChanges, (std::vector<bool>{true, false}));
  }
}

// The driver claims more than the screen has: 40 inputs against 12, and 9 GPIOs against 4. The
// smaller number has to win, or the loops would index past the ends of the screen's own lists.
TEST(TobScreenDevices, LoopsStopAtTheScreensInputsAndGPIOs) {
  ScreenRig rig;
  TobScreen screen;
  TScriptedFamilyDriver &d = ValidScreen(screen, astRyn2, asmMixer);
  d.Script("GetMaxVideoInputs", 40);
  d.Script("GetMaxGPIOs", 9);
  screen.InitDevices();
  EXPECT_EQ(d.CallCount("SetDevicesInputPlug"), 12);
  EXPECT_EQ(d.CallCount("SetDevicesGPIO"), 4);
}

TEST(TobScreenDevices, SwitchersNotValidGetOnlyTheWriteFilter) {
  struct Case {
    const char *Label;
    int Devices;
    bool Ready;
    bool ModeSupported;
  };
  // Each row breaks one condition and leaves the others good. In the first row the driver still
  // answers ready and supported, so the empty device list alone must stop the start.
  const Case cases[] = {{"none", 0, true, true}, {"not connected", 2, false, true}, {"incompatible", 1, true, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Label);
    ScreenRig rig;
    TobScreen screen;
    TScriptedFamilyDriver &d = ValidScreen(screen, astLirat, asmMixer);
    d.SetDevices(std::vector<TScriptedDevice>(size_t(c.Devices)));
    d.Script("CheckDevicesReady", c.Ready);
    d.Script("CheckDevicesSwitcherModeSupported", c.ModeSupported);
    // Starts from true, so the false expected below can only come from InitDevices clearing the
    // flag.
    screen.SetInitialized(true);
    d.ClearLog();
    screen.InitDevices();
    EXPECT_FALSE(screen.Initialized());
    // Compares Sent and not Log, because the log also holds queries such as
    // CheckDevicesSwitcherModeSupported, which the state check makes.
    EXPECT_EQ(Sent(d), QStringList{"SetDevicesVarFilter(False, True, False)"});
  }
}

// The failures are added one on top of the other and never taken back, which fixes their priority:
// no switcher comes before not connected, and not connected before an unsupported mode.
TEST(TobScreenDevices, DevicesState) {
  ScreenRig rig;
  TobScreen screen;
  TScriptedFamilyDriver &d = ValidScreen(screen, astTavrin, asmSyncMatrix);
  EXPECT_EQ(screen.CheckDevicesState(), asdsValid);
  // The mode question is the last one logged, so it comes after the presence and ready checks.
  EXPECT_EQ(d.Log().last(), "CheckDevicesSwitcherModeSupported(False, 3)");
  d.Script("CheckDevicesSwitcherModeSupported", false);
  EXPECT_EQ(screen.CheckDevicesState(), asdsIncompatibility);
  d.Script("CheckDevicesReady", false);
  EXPECT_EQ(screen.CheckDevicesState(), asdsNotConnected);
  d.SetDevices({});
  EXPECT_EQ(screen.CheckDevicesState(), asdsNone);
}

TEST(TobScreenDevices, AnOuterBusyHolderKeepsItsFlag) {
  ScreenRig rig;
  TobScreen screen;
  ValidScreen(screen, astKaleon, asmMixer);
  // Written straight to the field, which adds nothing to busyChanges. The two entries checked at
  // the end therefore both come from InitDevices: true when it takes the flag, then true again
  // when it restores the value it found.
  rig.ui.root.busy = true;
  std::vector<bool> seenDuringWaits;
  // Samples the flag while events run inside a wait, the moment when other code could see the
  // screen as not busy.
  rig.pump.OnProcess = [&] { seenDuringWaits.push_back(rig.ui.root.busy); };
  ScreenRig::Driver(screen)->ScriptOnce("CheckDevicesWaiting", true); // one round inside the first wait
  screen.InitDevices();
  // Exactly one sample: the single scripted true gives one round, then the answer falls back to
  // false and the later waits run no round.
  EXPECT_EQ(seenDuringWaits, std::vector<bool>{true});
  EXPECT_TRUE(rig.ui.root.busy);
  EXPECT_EQ(rig.ui.root.busyChanges, (std::vector<bool>{true, true}));
}

TEST(TobScreenDevices, WithoutHubNothingHappens) {
  ScreenRig rig;
  TobScreen screen;
  TScriptedFamilyDriver &d = ValidScreen(screen, astKaleon, asmMixer);
  SetShowHost(nullptr);
  screen.InitDevices();
  // The host goes back before the checks, so the screen and the rig are torn down with it in
  // place.
  SetShowHost(&rig.host);
  // The full log is empty, so without the host not even a query reaches the driver.
  EXPECT_EQ(d.Log(), QStringList());
  EXPECT_TRUE(rig.ui.root.busyChanges.empty());
}

TEST(TobScreenDevices, WaitEndsWhenNoSwitcherWaitsOrAtItsLimit) {
  ScreenRig rig;
  TobScreen screen;
  TScriptedFamilyDriver &d = ValidScreen(screen, astKaleon, asmMixer);
  const uint64_t start = rig.clock.Now();
  screen.WaitDevices(10000);
  // The first query already says no, so the wait ends without moving the clock.
  EXPECT_EQ(rig.clock.Now(), start);
  EXPECT_EQ(d.CallCount("CheckDevicesWaiting"), 1);

  // Stops waiting after three rounds.
  d.ScriptOnce("CheckDevicesWaiting", true);
  // Each true costs one round of 10 on the clock, so three of them give 30. The fourth query gets
  // the lasting false and ends the wait.
  d.ScriptOnce("CheckDevicesWaiting", true);
  d.ScriptOnce("CheckDevicesWaiting", true);
  screen.WaitDevices(10000);
  EXPECT_EQ(rig.clock.Now(), start + 30);

  // Never stops: the limit ends it, events run meanwhile.
  d.Script("CheckDevicesWaiting", true);
  // The pump has already counted the earlier rounds, so only the difference is compared: a limit
  // of 1000 in steps of 10 makes 100 rounds.
  const int rounds = rig.pump.Rounds;
  screen.WaitDevices(1000);
  EXPECT_EQ(rig.clock.Now(), start + 30 + 1000);
  EXPECT_EQ(rig.pump.Rounds - rounds, 100);
}

TEST(TobScreenDevices, ConnectionChange) {
  struct Case {
    const char *Label;
    bool Initialised;
    bool Ready;
    bool Warned;
  };
  const Case cases[] = {
      {"initialised, lost", true, false, true},
      {"initialised, still ready", true, true, false},
      {"not initialised", false, false, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Label);
    ScreenRig rig;
    TobScreen screen("Stage Left");
    TScriptedFamilyDriver &d = ValidScreen(screen, astKaleon, asmMixer);
    // The connection handler acts on two facts, this flag and the ready answer. Only a screen that
    // was initialised and is no longer ready warns and loses its flag.
    screen.SetInitialized(c.Initialised);
    d.Script("CheckDevicesReady", c.Ready);
    rig.ui.deviceList.visible = false;
    rig.ui.calls.clear();
    // Fired through the driver's own event and not by calling the screen, so the test also covers
    // the hook between the two.
    d.OnMultiDriverConnectionChange(&d);
    // For the three rows this works out to false, true and false: lost, kept, and never set.
    EXPECT_EQ(screen.Initialized(), c.Initialised && !c.Warned);
    EXPECT_EQ(rig.ui.root.status.messages,
              c.Warned ? QStringList{"3|WARNING : TCP/IP deconnection of Stage Left"} : QStringList());
    // Only the visible dialog refreshes, in every case.
    EXPECT_EQ(rig.ui.calls, QStringList{"ScreenProperties.OnConnectionChange"});
  }
}

TEST(TobScreenDevices, DriverEventRefreshesTheVisibleDialogsInOrder) {
  ScreenRig rig;
  TobScreen screen;
  ValidScreen(screen, astKaleon, asmMixer);
  rig.ui.recording.visible = false;
  rig.ui.capture.visible = false;
  rig.ui.calls.clear();
  // The sender is null, so the handler must not depend on it.
  screen.OnMultiDriverEvent(nullptr);
  EXPECT_EQ(rig.ui.calls, (QStringList{"OutputSettings.OnMultiDriverEvent", "InputSettings.OnMultiDriverEvent",
                                       "ImageSettings.OnMultiDriverEvent", "LiveImageSettings.OnMultiDriverEvent",
                                       "ControlSettings.OnMultiDriverEvent"}));
  // Without a user interface nothing is called and nothing breaks.
  SetUiServices(nullptr);
  screen.OnMultiDriverEvent(nullptr);
  screen.OnMultiDriverConnectionChange(nullptr);
  // Still the five calls from before, so neither handler added one.
  EXPECT_EQ(rig.ui.calls.size(), 5);
}
