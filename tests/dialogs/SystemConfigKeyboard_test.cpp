// The keyboard page of the system settings against the console keyboard's firmware on a pseudo-terminal:
// what the keyboard is told when the operator presses keys, turns coders and uses the page's buttons.
#include "dialogs/KeyboardSettings.h"

#include <QProgressBar>

#include "controls/TunerCoder.h"
#include "core/Setup.h"
#include "core/User.h"
#include "dialogs/SystemConfig.h"
#include "links/KeyboardRecord.h"
#include "tests/peers/KeyboardPeer.h"
#include "tests/support/ShellTestSupport.h"

namespace {

using peers::KeyboardPeer;

// Member order matters here: members are destroyed in reverse, so the pump goes before the
// dispatcher and the peer it was built on.
struct KeyboardPageTest : shelltest::Screen {
  KeyboardPeer peer;
  std::unique_ptr<TobDispatch> dispatch;
  std::unique_ptr<peers::KeyboardPump> pump;
  std::unique_ptr<platform::ScopedEventPump> scopedPump;
  TSystemConfig *config = nullptr;
  TobCoreVars *hub = nullptr;

  void SetUp() override {
    ASSERT_TRUE(peer.IsOpen());
    QByteArray ini;
    {
      // The inner block closes the read handle before the same file is opened again for writing.
      QFile f(folder.ini);
      ASSERT_TRUE(f.open(QIODevice::ReadOnly));
      ini = f.readAll();
    }
    // The settings file names a terminal that does not exist; it is exchanged for the peer's end
    // of the pseudo-terminal. This has to be done before the dispatcher is built from that file,
    // or the keyboard would open the wrong device.
    ini.replace(folder.dir.filePath("no-tty").toUtf8(), peer.SlavePath().toUtf8());
    QFile f(folder.ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(ini);
    f.close();
    config = new TSystemConfig(host.get());
    dispatch = std::make_unique<TobDispatch>(folder.ini, forms);
    hub = dispatch->CoreVars();
    pump = std::make_unique<peers::KeyboardPump>(clock, &peer, hub->Keyboard());
    // In place before Init, so that the peer is served from the keyboard's first exchange on.
    scopedPump = std::make_unique<platform::ScopedEventPump>(*pump);
    ASSERT_TRUE(hub->Keyboard()->Init());
    Drain();
    hub->Users()->SetItemIndex(0);
    config->SetCoreVars(hub);
    dispatch->OnInternalTimerUpdate(nullptr);
    ShowHost();
  }
  void TearDown() override {
    // The pump is taken out first, then the dialog is deleted while the hub it was given is still
    // alive: the dispatcher that owns it goes later, with the fixture's members.
    scopedPump.reset();
    delete config;
  }
  void Drain() {
    // Waits until the keyboard's queue is empty, with 2000 as the limit, so that what was queued
    // has left before a test looks at the peer.
    pump->RunUntil([this] { return hub->Keyboard()->QueueCount() == 0; }, 2000);
  }
  // The lights the keyboard was told since the last call: key or section number and the data.
  std::vector<std::pair<int, QByteArray>> Told(TKeyboardCommand Command) {
    Drain();
    std::vector<std::pair<int, QByteArray>> told;
    // The peer's list is read here but not cleared. A test can therefore ask for key lights and
    // then for sections from the same lines, and calls ClearReceived itself to start a new count.
    for (const QByteArray &line : peer.Received()) {
      TIntelHexCommand c;
      if (IntelHexCmdDecode(line.chopped(1), c) && c.CommandType == Command)
        told.emplace_back(c.Address, line.mid(9, line.size() - 13));
    }
    return told;
  }
  void ClickTab(int Index) {
    QTabBar *bar = config->PageControl()->tabBar();
    // The click is sent to the host window, so the tab's centre is converted from the tab bar's
    // coordinates to the host's.
    QTest::mouseClick(Handle(), Qt::LeftButton, {}, bar->mapTo(host.get(), bar->tabRect(Index).center()));
  }
  TKeyboardSettings *Page() { return config->KeyboardSettings(); }
};

TEST_F(KeyboardPageTest, KeysToggleTheTestPatternButEnterAndExit) {
  EXPECT_EQ(
      RunModal(config, {[&] {
                 ClickTab(TSystemConfig::pgKeyboard);
                 Drain();
                 // The page lights two of the settings keys when it is shown and leaves the one
                 // between them dark.
                 EXPECT_EQ(hub->Keyboard()->KeyLight(kkSettingsSet1), (TKeyLight{0, 0xAAAA}));
                 EXPECT_EQ(hub->Keyboard()->KeyLight(kkSettingsSet4), (TKeyLight{0, 0xAAAA}));
                 EXPECT_EQ(hub->Keyboard()->KeyLight(kkSettingsSet2), TKeyLight{});
                 Screenshot("system-keyboard");
                 peer.ClearReceived();
                 // The three presses include the OK and Cancel keys, which must neither light up
                 // nor close the dialog. The list expected below has no entry for them, and the
                 // dialog still ends through the CloseModal further down.
                 for (int key : {int(kkScreen1), int(kkSettingsOk), int(kkSettingsCancel)})
                   peer.SendKey(key, ksPressedShort);
                 // A long press lights the key just as a short one does. This key is not pressed
                 // again, so it is still lit when the dialog closes and the last check has
                 // something to see go dark.
                 peer.SendKey(kkTransitionTake, ksPressedLong);
                 pump->Run(100);
                 EXPECT_EQ(Told(VEK_CMD_KEY_LIGHT), (std::vector<std::pair<int, QByteArray>>{
                                                        {kkScreen1, "2BC08B30"}, {kkTransitionTake, "2BC08B30"}}));
                 peer.ClearReceived();
                 peer.SendKey(kkScreen1, ksReleased);
                 peer.SendKey(kkScreen1, ksPressedShort);
                 pump->Run(100);
                 EXPECT_EQ(Told(VEK_CMD_KEY_LIGHT), (std::vector<std::pair<int, QByteArray>>{{kkScreen1, "00000000"}}))
                     << "a second press puts it out; a release does nothing";
                 config->CloseModal(mrCancel);
               }}),
      mrCancel);
  EXPECT_FALSE(hub->Keyboard()->CheckKeyLightOn(kkTransitionTake)) << "leaving puts every light out";
}

TEST_F(KeyboardPageTest, LightButtonsBrightnessAndTheSaverTest) {
  hub->Setup()->SetLightIntensity(4);
  EXPECT_EQ(
      RunModal(config, {[&] {
                 ClickTab(TSystemConfig::pgKeyboard);
                 EXPECT_EQ(Page()->coderBrightness()->Value(), 4);
                 Drain();
                 peer.ClearReceived();
                 Click(Page()->btnTestLight(1)); // Green
                 // The 75 lights are the keys without OK and Cancel; the loop checks that neither
                 // of the two is among them.
                 const auto keys = Told(VEK_CMD_KEY_LIGHT);
                 EXPECT_EQ(keys.size(), 75u);
                 for (const auto &[key, data] : keys) {
                   EXPECT_NE(key, kkSettingsOk);
                   EXPECT_NE(key, kkSettingsCancel);
                   EXPECT_EQ(data, "0000FFFF") << key;
                 }
                 EXPECT_EQ(Told(VEK_CMD_SECTION).size(), 4u);
                 for (const auto &[section, data] : Told(VEK_CMD_SECTION))
                   EXPECT_EQ(data, "FFFF") << section;
                 peer.ClearReceived();
                 Click(Page()->btnTestLight(0)); // Off
                 for (const auto &[key, data] : Told(VEK_CMD_KEY_LIGHT))
                   EXPECT_EQ(data, "00000000") << key;
                 peer.ClearReceived();
                 // One step of coder 0 raises the brightness from 4 to 5. The keyboard hears the
                 // new value straight away, although Setup still holds 4 when the dialog is
                 // cancelled.
                 peer.SendCoder(0, 1);
                 pump->Run(100);
                 EXPECT_EQ(Page()->coderBrightness()->Value(), 5);
                 EXPECT_EQ(Told(VEK_CMD_COLOR_INTENSITY), (std::vector<std::pair<int, QByteArray>>{{ccALL, "05"}}))
                     << "sent at once";
                 EXPECT_EQ(Page()->pbTestCoder()->value(), 1) << "the coder gauge moved";
                 Click(Page()->btnScreenSaverTest());
                 // The saver test takes effect on a timer tick, so ticks are given by hand. The
                 // clock then moves 1990 ms, still inside the 2000 ms, and another 20 to 2010,
                 // past the end.
                 dispatch->OnInternalTimerUpdate(nullptr);
                 EXPECT_TRUE(hub->ScreenSaverActive());
                 clock.Advance(1990);
                 dispatch->OnInternalTimerUpdate(nullptr);
                 EXPECT_TRUE(hub->ScreenSaverActive());
                 clock.Advance(20);
                 dispatch->OnInternalTimerUpdate(nullptr);
                 EXPECT_FALSE(hub->ScreenSaverActive()) << "for 2000 ms";
                 config->CloseModal(mrCancel);
               }}),
      mrCancel);
  EXPECT_EQ(hub->Setup()->LightIntensity(), 4) << "Cancel keeps the setting";
}

TEST_F(KeyboardPageTest, GaugesFollowTheJoystickAndCalibrationIsStoredOnOk) {
  peer.Axes = {140, 100, 128};
  EXPECT_EQ(RunModal(config, {[&] {
                       ClickTab(TSystemConfig::pgKeyboard);
                       // A raw Y of 0 has to come out as a positive y.
                       peer.SendAxis(jaY, 0);
                       pump->Run(100);
                       EXPECT_GT(Page()->fJoystickModPoint.y, 0) << "Y shown negated: up";
                       peer.SendTBar(0, 512);
                       pump->Run(100);
                       EXPECT_EQ(Page()->fTBarModValue, 512);
                       Click(Page()->BtnJoystickCalibrate());
                       // Calibrating takes the stick's present position as neutral, so the
                       // deflection becomes zero although the stick has not moved.
                       EXPECT_EQ(Page()->fJoystickModPoint, TJoystickVector{});
                       config->CloseModal(mrOk);
                     }}),
            mrOk);
  // OK copies the page's neutral position into Setup; the two are compared after the dialog has
  // closed.
  EXPECT_EQ(hub->Setup()->JoystickNeutralPosition(), config->KeyboardSettings()->joystickNeutral);
}

} // namespace
