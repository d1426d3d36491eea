// The show root screen on the program's path: a keyboard peer on a pseudo-terminal, the keyboard link,
// the dispatcher and the main window in front of the form; screens on the scripted family; the manual
// clock; a remote-control client on loopback.
#include "tests/shell/ShowRootRig.h"

#include <QDir>
#include <QFile>

using namespace keylights;

// Devices(2) gives switchers to the screen at index 2 alone. Indexes count from 0 while the status
// line and the key names count from 1, so index 2 goes with "Screen 3" and kkScreen3.
TEST_F(ShowRootRig, OnlyScreenThreeWithSwitchersIsCurrentAndAloneSelected) {
  Devices(2);
  Open();
  EXPECT_EQ(Screens().ItemIndex(), 2);
  // Selected() sets one bit for each stage-selected screen, so 1 << 2, that is 4, means index 2
  // and no other of the six.
  EXPECT_EQ(Selected(), 1 << 2);
  EXPECT_EQ(root->PresetEditionMode(), pemNext);
  EXPECT_EQ(root->PresetMemoryEditionMode(), pmemLoad);
  EXPECT_EQ(root->keyConfirmRequest(), -1);
  EXPECT_EQ(root->PresetMemoryPageManager().maxPage, 8);
  EXPECT_EQ(root->ProgPresetEdition()->Mode(), ppemPreset);
  EXPECT_EQ(D(2).Log("SetActivated"), QStringList{"SetActivated(True)"});
  // Index 2 has devices that do not report ready, which gives the lighter grey. The five screens
  // without devices keep the darker one.
  for (int i = 0; i < 6; ++i) {
    const QColor expected = i == 2 ? QColor(0xC0, 0xC0, 0xC0) : QColor(0x80, 0x80, 0x80);
    EXPECT_EQ(root->Menu()->dtConnectStatus()->DotColor(i), expected) << i;
    EXPECT_EQ(root->Menu()->dtTakeStatus()->DotColor(i), expected) << i;
  }
  EXPECT_EQ(StatusText(), "Gala - Screen 3");
  // PeerLight reads the last light record that arrived over the pseudo-terminal, so these two
  // lines check what the console was really sent.
  EXPECT_EQ(PeerLight(kkScreen3), CurrentSelected);
  EXPECT_EQ(PeerLight(kkScreen1), GreenBlink);
  Screenshot("ShowRoot");
}

// With no devices on any screen the current one falls back to index 0, but being current does not
// select it. The light of its key tells the two states apart.
TEST_F(ShowRootRig, WithoutSwitchersScreenOneIsCurrentAndNoneSelected) {
  Open();
  EXPECT_EQ(Screens().ItemIndex(), 0);
  EXPECT_EQ(Selected(), 0);
  EXPECT_EQ(PeerLight(kkScreen1), CurrentUnselected);
}

TEST_F(ShowRootRig, ARefreshRequestedTwiceRunsOnce100msAfterTheSecond) {
  Devices(2);
  Open();
  const uint64_t first = platform::TickCount();
  root->OnRefreshRequest(nullptr);
  // The second request comes at 60 ms and moves the deadline to 60 + 100 = 160 ms after the first.
  // A deadline kept from the first request would be 100.
  clock.Advance(60);
  root->OnRefreshRequest(nullptr);
  EXPECT_EQ(root->TimeToRefresh(), first + 160);
  // The probe stands in the status line until a refresh rewrites it, which makes the moment of the
  // refresh visible.
  root->StatusLine()->AddMessage("probe", sdtWarning);
  // Starting from 60 ms the ticks land on 85, 110, 135 and 160. The probe must still be there at
  // 160 itself, so the refresh runs only once the deadline has passed, within the two ticks after
  // the loop.
  while (platform::TickCount() + 25 <= first + 160) {
    Tick();
    ASSERT_EQ(StatusText(), "probe") << platform::TickCount() - first;
  }
  Tick(2);
  EXPECT_EQ(StatusText(), "Gala - Screen 3");
  EXPECT_EQ(root->TimeToRefresh(), 0u);
}

TEST_F(ShowRootRig, TheRemoteClientSeesReadyDropUnderASetupDialog) {
  peers::RemoteControlPeer remote;
  // The client connects before Open so that it is there to receive the "rO1" published when the
  // show state begins.
  ASSERT_TRUE(remote.ConnectTcp(hubOf->Server()->ServerCom().BoundPort()));
  Devices(2);
  Open();
  ASSERT_TRUE(remote.WaitForLines(1));
  EXPECT_TRUE(remote.Lines().contains("rO1")) << remote.Received().toStdString();
  remote.ClearReceived();
  bool sawDrop = false;
  // The click below does not return until its dialog is closed. This callback is therefore queued
  // first and runs in the dialog's own event loop, where it can see the drop and then close the
  // form.
  QTimer::singleShot(0, [&] {
    sawDrop = remote.WaitForLines(1) && remote.Lines().contains("rO0");
    EXPECT_FALSE(root->InShow());
    matrixList->CloseModal(mrOk);
  });
  root->Menu()->Btn0()->SetPressed(true);
  root->MenuBtn0Click(nullptr);
  EXPECT_TRUE(sawDrop);
  EXPECT_TRUE(root->InShow());
  EXPECT_FALSE(root->Menu()->Btn0()->Pressed());
  // The lines were last cleared before the dialog opened, so the "rO0" of the drop is still the
  // first one and the return to the show makes the second.
  ASSERT_TRUE(remote.WaitForLines(2));
  EXPECT_EQ(remote.Lines().last(), "rO1");
}

TEST_F(ShowRootRig, MatricesThatCannotBeSavedAreTold) {
  Open();
  // A folder in the file's place: the rename over it fails, for root too.
  const QString file = hubOf->GetCurrentShow()->FullPath() + "/Matrices.xml";
  QFile::remove(file);
  ASSERT_TRUE(QDir().mkpath(file));
  QString told;
  // Two levels follow each other: the outer callback closes the matrix list, and the inner one,
  // queued at that moment, runs once the message box has its loop. If no box came up, told would
  // stay empty and the comparison below would fail.
  QTimer::singleShot(0, [&] {
    matrixList->CloseModal(mrOk);
    QTimer::singleShot(0, [&] {
      if (auto *box = qobject_cast<TobMsgBox *>(host->ActiveForm())) {
        told = box->Lbl()->Caption();
        box->CloseModal(mrOk);
      }
    });
  });
  root->MenuBtn0Click(nullptr);
  EXPECT_EQ(told, "Matrices.xml could not be saved.");
  EXPECT_TRUE(root->InShow());
}

// --- Starting a screen's switchers

TEST_F(ShowRootRig, ADotPerScreenTellsWhyItsSwitchersDidNotStart) {
  struct Case {
    const char *Name;
    int Devices;
    bool Ready, ModeSupported;
    QColor Dot;
  } cases[] = {
      {"no switcher", 0, true, true, QColor(0x80, 0x80, 0x80)},
      {"not connected", 1, false, true, QColor(0xC0, 0xC0, 0xC0)},
      {"mode not supported", 1, true, false, QColor(0xFF, 0x00, 0x00)},
  };
  Open();
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    // Devices add up from case to case, so only the difference is added: 0 for the first case, 1
    // for the second, and 0 for the third, which keeps the one already there.
    Devices(3, c.Devices - D(3).GetNbDevices());
    D(3).Script("CheckDevicesReady", c.Ready);
    D(3).Script("CheckDevicesSwitcherModeSupported", c.ModeSupported);
    // Blue is none of the expected colours, so a match afterwards proves that this tick painted
    // the dot.
    root->Menu()->dtConnectStatus()->SetDotColor(3, Qt::blue);
    D(3).ClearLog();
    Tick();
    EXPECT_EQ(root->Menu()->dtConnectStatus()->DotColor(3), c.Dot);
    EXPECT_FALSE(S(3).Initialized());
    // In all three cases the start ends before the version is asked for, so no box opens and the
    // show root is not left busy.
    EXPECT_EQ(D(3).CallCount("CheckDevicesVersion"), 0);
    EXPECT_EQ(host->ModalDepth(), 0);
    EXPECT_FALSE(root->GetDisableProcessingTimer());
  }
}

// What the operator sees while a screen's switchers start: the version box when the switchers answer a
// text, the waiting box, the dot yellow and the show root busy throughout; the dot lime afterwards.
TEST_F(ShowRootRig, StartingAScreensSwitchersShowsTheVersionBoxAndTheWaitingBox) {
  struct Case {
    const char *Version;
    bool Box;
  } cases[] = {{"", false}, {"Device 2 firmware 1.2 differs from 1.3", true}};
  Devices(2);
  Devices(3);
  // Answers the version box and notes what each level showed; runs at every turn of the loop, so also
  // inside the waits of the start.
  QStringList seen;
  QString version, splash;
  QColor boxBorder, versionDot, splashDot;
  bool versionBusy = false, splashBusy = false, boxOk = false, rootDisabled = false;
  QTimer watch;
  // An interval of 0 fires at every turn of whichever event loop is running, be it the version
  // box's modal loop or the loop turned by the wait.
  watch.setInterval(0);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (auto *box = dynamic_cast<TobMsgBox *>(host->ModalForm())) {
      // A box that already has its answer can still be the modal form for another turn. Without
      // this return it would be noted and clicked twice.
      if (box->ModalResult() != mrNone)
        return;
      seen << "box";
      version = box->Lbl()->Caption();
      boxBorder = box->BorderColor();
      boxOk = box->BtnYes()->isVisible() && box->BtnYes()->Caption() == "Ok" && !box->BtnNo()->isVisible();
      versionDot = root->Menu()->dtConnectStatus()->DotColor(2);
      versionBusy = root->GetDisableProcessingTimer();
      clock.Advance(500); // past the main window's tap debounce
      Click(box->BtnYes());
      return;
    }
    for (TobMsgBox *box : host->findChildren<TobMsgBox *>())
      if (box->isVisible() && !host->ModalForm() && !seen.contains("splash")) {
        seen << "splash";
        splash = box->Lbl()->Caption();
        splashDot = root->Menu()->dtConnectStatus()->DotColor(2);
        splashBusy = root->GetDisableProcessingTimer();
        rootDisabled = !root->isEnabled();
        // The wait lasts as long as the script says the devices are waiting. Clearing it here,
        // after the state was noted, is what lets the start go on and Tick return.
        D(2).Script("CheckDevicesWaiting", false);
      }
  });
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Version);
    Open();
    ASSERT_FALSE(S(2).Initialized());
    D(2).Script("CheckDevicesVersion", c.Version);
    // The first wait of the start turns the loop; the watch then lets it end.
    D(2).Script("CheckDevicesWaiting", true);
    // The screen is made ready only after Open, whose own tick would otherwise start it before the
    // watch runs and before the log is cleared.
    Ready(2);
    D(2).ClearLog();
    seen.clear();
    watch.start();
    Tick();
    watch.stop();
    // The order counts as well: the version question is settled before the waiting box appears.
    EXPECT_EQ(seen, c.Box ? QStringList({"box", "splash"}) : QStringList{"splash"});
    EXPECT_EQ(D(2).Log("CheckDevicesVersion"), QStringList{R"(CheckDevicesVersion(False, "The Cantorel"))"});
    if (c.Box) {
      EXPECT_EQ(version, c.Version);
      EXPECT_EQ(boxBorder, TobMsgBox::BorderColorOf(amtWarning));
      EXPECT_TRUE(boxOk) << "one button, Ok";
      EXPECT_EQ(versionDot, QColor(0xFF, 0xFF, 0x00));
      EXPECT_TRUE(versionBusy);
    }
    EXPECT_EQ(splash, "Screen 3 : device(s) initialization\r\nOne moment please...");
    EXPECT_EQ(splashDot, QColor(0xFF, 0xFF, 0x00));
    EXPECT_TRUE(splashBusy);
    EXPECT_TRUE(rootDisabled) << "the waiting box covers the show root";
    // The start went on after the boxes.
    EXPECT_GT(D(2).CallCount("SetDevicesSwitcherMode"), 0);
    EXPECT_TRUE(S(2).Initialized());
    EXPECT_FALSE(root->GetDisableProcessingTimer());
    EXPECT_TRUE(root->isEnabled());
    EXPECT_EQ(host->ModalDepth(), 0);
    for (TobMsgBox *box : host->findChildren<TobMsgBox *>())
      EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(root->Menu()->dtConnectStatus()->DotColor(2), QColor(0x00, 0xFF, 0x00));
    EXPECT_EQ(root->Menu()->dtConnectStatus()->DotColor(3), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(StatusText(), "Gala - Screen 3") << "screen 4's switchers are still down";

    Ready(3);
    D(3).Script("CheckDevicesVersion", c.Version);
    seen.clear();
    // The watch is needed again because the second case brings up a version box for this screen
    // too, and Tick would not return until it was answered.
    watch.start();
    Tick();
    watch.stop();
    EXPECT_TRUE(S(3).Initialized());
    EXPECT_EQ(root->Menu()->dtConnectStatus()->DotColor(3), QColor(0x00, 0xFF, 0x00));
    EXPECT_EQ(StatusText(), "All devices connected and initialized");
    EXPECT_EQ(root->StatusLine()->DisplayType(), sdtNormal);
    // Once up, a screen is not started again.
    D(2).ClearLog();
    Tick(3);
    EXPECT_EQ(D(2).CallCount("CheckDevicesVersion"), 0);
    // Hiding the show root and clearing both scripts lets the next case begin with screens that
    // are down. Were the ready answers kept, the tick in Open would start screen index 2 too early
    // and the check for an uninitialized screen would fail.
    root->hide();
    D(2).ClearScript();
    D(3).ClearScript();
  }
}

// --- The status line

TEST_F(ShowRootRig, TheStatusLineNamesTheShowOrTellsHowToLeaveTheRobot) {
  Devices(2);
  Open();
  TobBot *bot = hubOf->Bot();
  // Current is a screen index, with -1 for no current screen. The robot's text wins over the
  // show's name whatever the current screen is, and a pause shows only while the robot is active.
  struct Case {
    bool Robot, Paused;
    int Current;
    const char *Text;
  } cases[] = {
      {false, false, 2, "Gala - Screen 3"},
      {false, false, -1, "Gala"},
      {true, false, 2, "Press \"Cancel\" to exit show"},
      {true, true, 2, "Press \"Cancel\" to exit show (pause)"},
      {true, true, -1, "Press \"Cancel\" to exit show (pause)"},
      {false, true, 2, "Gala - Screen 3"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Text);
    if (c.Robot)
      bot->SetActivated(true);
    bot->SetPaused(c.Paused);
    Screens().SetItemIndex(c.Current);
    // The message is a warning, so UpdateDisplay has to replace both the text and the display type
    // to pass.
    root->StatusLine()->AddMessage("before", sdtWarning);
    root->UpdateDisplay();
    EXPECT_EQ(StatusText(), c.Text);
    EXPECT_EQ(root->StatusLine()->DisplayType(), sdtNormal);
    if (c.Robot) {
      // Stopped out of the show root's reach: the robot's stop would leave the show.
      services.ShowRoot = nullptr;
      bot->SetActivated(false);
      services.ShowRoot = root.get();
    }
  }
}

// Keys on the console, through the link, the dispatcher and the main window.
TEST_F(ShowRootRig, ConfirmationKeysNeedASecondRelease) {
  Devices(2);
  Open();
  S(2).GetNextPreset()->AddElement(aetPip, 0);
  root->UpdateDisplay();
  // ClickKey sends a press and a release. The first release only records the key as the pending
  // request, and the same key's next release carries out the clearing.
  ClickKey(kkPresetEditionClearAll);
  EXPECT_EQ(root->keyConfirmRequest(), kkPresetEditionClearAll);
  EXPECT_EQ(StatusText(), "CLEAR ALL - Press again to confirm");
  ClickKey(kkPresetEditionClearAll);
  EXPECT_EQ(root->keyConfirmRequest(), -1);
  EXPECT_EQ(StatusText(), "Gala - Screen 3");
  EXPECT_EQ(S(2).GetNextPreset()->PIPList()->Count(), 0) << "the second release cleared the preview";
  S(2).GetNextPreset()->AddElement(aetPip, 0);
  root->UpdateDisplay();
  ClickKey(kkPresetEditionClearAll);
  // A different confirmation key does not confirm the pending one. It takes over the request, so
  // the window added above is not cleared and the lights of both keys change.
  ClickKey(kkPresetEditionClearPIPs);
  EXPECT_EQ(root->keyConfirmRequest(), kkPresetEditionClearPIPs);
  EXPECT_EQ(StatusText(), "CLEAR PIPS - Press again to confirm");
  EXPECT_EQ(PeerLight(kkPresetEditionClearAll), GreenBlink) << "the request moved away";
  EXPECT_EQ(PeerLight(kkPresetEditionClearPIPs), Pressed);
}

// Index 0 has switchers here too, so it is the one that starts as current and selected. The steps
// then build on each other.
TEST_F(ShowRootRig, ScreenKeysShortAndLong) {
  Devices(0);
  Devices(2);
  Devices(3);
  Open();
  ASSERT_EQ(Screens().ItemIndex(), 0);
  struct Step {
    int Key;
    TKeyState State;
    int Current, Selected;
  } steps[] = {
      {kkScreen4, ksPressedShort, 0, 1 << 0},                // nothing yet on the press
      {kkScreen4, ksReleased, 3, 1 << 0 | 1 << 3},           // another screen: added, current
      {kkScreen3, ksReleased, 2, 1 << 0 | 1 << 2 | 1 << 3},
      {kkScreen3, ksReleased, 2, 1 << 0 | 1 << 3},           // the current one: toggled
      {kkScreen3, ksPressedShort, 2, 1 << 0 | 1 << 3},
      {kkScreen3, ksPressedLong, 2, 1 << 2},                 // long: alone
      {kkScreen3, ksReleased, 2, 1 << 2},                    // its release is swallowed
  };
  // Each step starts from the state the previous one left, so rows cannot be reordered. The
  // selection runs through 1, 9, 13, 9, 9, 4 and 4: screen 4 adds bit 3, screen 3 adds and then
  // removes bit 2, and the long press leaves bit 2 alone.
  for (const Step &s : steps) {
    Press(s.Key, s.State);
    EXPECT_EQ(Screens().ItemIndex(), s.Current) << s.Key << " " << s.State;
    EXPECT_EQ(Selected(), s.Selected) << s.Key << " " << s.State;
  }
  EXPECT_EQ(PeerLight(kkScreen3), CurrentSelected);
  EXPECT_EQ(PeerLight(kkScreen1), GreenBlink);
}

TEST_F(ShowRootRig, OnTheMainStageSourceAndTakeKeysAreDead) {
  Devices(2);
  Taking(2);
  Open();
  TobPreset &next = *S(2).GetNextPreset();
  next.SetSelectedElementType(aetBackgroundLive);
  root->UpdateDisplay();
  // This key toggles between preview and main stage; the same click at the end of the test brings
  // the preview back.
  ClickKey(kkPresetEditionMainPreview);
  ASSERT_EQ(root->PresetEditionMode(), pemCurrent);
  EXPECT_EQ(S(2).SelectedPresetType(), aptCurrent);
  D(2).ClearLog();
  // Both sides are checked for each key: its light is off on the console, and clicking it has no
  // effect on the take engine, as the two checks after the loop show.
  for (int key : {int(kkSourcePreview1), int(kkTransitionTake), int(kkTransitionTakeCut)}) {
    EXPECT_EQ(PeerLight(key), Off) << key;
    ClickKey(key);
  }
  EXPECT_EQ(D(2).CallCount("SetDevicesTake"), 0);
  EXPECT_FALSE(Screens().CheckTakeRunning());
  ClickKey(kkPresetEditionMainPreview);
  EXPECT_EQ(root->PresetEditionMode(), pemNext);
}

TEST_F(ShowRootRig, KeysDuringATakeAreRefused) {
  Devices(2);
  Devices(3);
  Taking(2);
  Open();
  S(2).GetNextPreset()->AddElement(aetPip, 0);
  root->UpdateDisplay();
  ASSERT_EQ(PeerLight(kkTransitionTake), Red);
  // The take starts on the press, so no release is needed before Taking() is true.
  Press(kkTransitionTake, ksPressedShort);
  ASSERT_TRUE(root->Taking());
  // Screen 4 was given devices so that it could be selected. Only the running take stands in the
  // way of its key.
  ClickKey(kkScreen4);
  EXPECT_EQ(Selected(), 1 << 2) << "no selection during the take";
  // 80 ticks of 25 ms move the manual clock on by 2000 ms, enough for the take to finish.
  Tick(80);
  EXPECT_EQ(D(2).CallCount("SetDevicesTake"), 1);
  EXPECT_FALSE(root->Taking());
  EXPECT_EQ(S(2).GetCurrentPreset()->PIPList()->Count(), 1) << "the preview went to the main stage";
}

// --- T-bar

TEST_F(ShowRootRig, TBarTravelsCompleteOrCancelThroughTheTakeEngine) {
  // The lever runs from 0 to 1024. Reaching the far end completes the take, and coming back to 0
  // cancels it.
  struct Case {
    std::vector<uint16_t> Positions;
    bool Taken;
  } cases[] = {{{0, 512, 1024}, true}, {{0, 512, 0}, false}};
  Devices(2);
  Taking(2);
  Open();
  for (const Case &c : cases) {
    // The completed case leaves its window on the main stage. Both presets are emptied so that the
    // count in the cancelled case is not taken from the one before.
    S(2).GetNextPreset()->Clear();
    S(2).GetCurrentPreset()->Clear();
    S(2).GetNextPreset()->AddElement(aetPip, 0);
    D(2).ClearLog();
    for (uint16_t p : c.Positions)
      TBar(p);
    Tick(80);
    EXPECT_FALSE(root->Taking());
    EXPECT_EQ(S(2).GetCurrentPreset()->PIPList()->Count(), c.Taken ? 1 : 0) << c.Positions.back();
    // Three positions are given but two are sent: the lever resting at 0 starts nothing, and the
    // travel is reported from 512 on.
    EXPECT_EQ(D(2).Log("SetDevicesTBarPosition"),
              (QStringList{"SetDevicesTBarPosition(False, 512)",
                           QStringLiteral("SetDevicesTBarPosition(False, %1)").arg(c.Taken ? 1024 : 0)}));
    EXPECT_EQ(root->TBar().MainState(), atbmsIdle);
  }
}

TEST_F(ShowRootRig, TheTBarTakeKeyStartsFromARestingLeverOnly) {
  Devices(2);
  Taking(2);
  // The lever is moved before the show opens, so the screen comes up with it already away from
  // either end.
  TBar(512);
  Open();
  S(2).GetNextPreset()->AddElement(aetPip, 0);
  root->TakeTBarFromKey();
  EXPECT_FALSE(root->Taking()) << "the lever is halfway";
  TBar(0);
  // From the rest position the key starts a T-bar take without any lever movement, and the
  // switchers are sent position 1 rather than 0. Moving the lever to 1024 then completes it.
  root->TakeTBarFromKey();
  ASSERT_TRUE(root->TakingByTBar());
  EXPECT_EQ(D(2).Log("SetDevicesTBarPosition"), QStringList{"SetDevicesTBarPosition(False, 1)"});
  TBar(1024);
  Tick(80);
  EXPECT_EQ(S(2).GetCurrentPreset()->PIPList()->Count(), 1);
}

TEST_F(ShowRootRig, LeavingTheShowStateMidTravelCancelsTheTake) {
  Devices(2);
  Taking(2);
  Open();
  S(2).GetNextPreset()->AddElement(aetPip, 0);
  TBar(0);
  TBar(300);
  TBar(600);
  ASSERT_TRUE(root->TakingByTBar());
  // Leaving the show state sends the switchers back to position 0 and returns the T-bar to idle at
  // once, without waiting for the lever, which still stands at 600.
  root->SetInShow(false);
  EXPECT_EQ(D(2).Log("SetDevicesTBarPosition").last(), "SetDevicesTBarPosition(False, 0)");
  EXPECT_EQ(root->TBar().MainState(), atbmsIdle);
  root->SetInShow(true);
  // Time passes after the return to the show to prove that no remainder of the take completes
  // later.
  Tick(80);
  EXPECT_EQ(S(2).GetCurrentPreset()->PIPList()->Count(), 0) << "cancelled";
}

// --- Mended faults

TEST_F(ShowRootRig, SetupButtonsDuringATakeOnlyReleaseTheButton) {
  Devices(2);
  Taking(2);
  Open();
  S(2).GetNextPreset()->AddElement(aetPip, 0);
  root->TakeScreens(true);
  ASSERT_TRUE(root->Taking());
  TobButton *buttons[] = {root->Menu()->Btn0(), root->Menu()->Btn1(), root->Menu()->Btn2()};
  for (int b = 0; b < 3; ++b) {
    // The handlers are called directly rather than through a click, so the button is put in its
    // pressed state by hand for the handler to release.
    buttons[b]->SetPressed(true);
    if (b == 0)
      root->MenuBtn0Click(nullptr);
    else if (b == 1)
      root->MenuBtn1Click(nullptr);
    else
      root->MenuBtn2Click(nullptr);
    EXPECT_FALSE(buttons[b]->Pressed()) << b;
    EXPECT_TRUE(root->InShow()) << b;
    EXPECT_EQ(host->ModalDepth(), 0) << b;
    // The third button is the one that leaves the show, so the show must still be open after it.
    EXPECT_NE(hubOf->GetCurrentShow(), nullptr) << b;
  }
  Tick(80);
  EXPECT_EQ(S(2).GetCurrentPreset()->PIPList()->Count(), 1) << "the take ran to its end";
}

TEST_F(ShowRootRig, ExitShowAskedAndLeftAloneDuringAnOperatorsTake) {
  Devices(2);
  Taking(2);
  Open();
  S(2).GetNextPreset()->AddElement(aetPip, 0);
  // "No" has to come first, because "Yes" closes the show and hides the form that the other pass
  // needs.
  for (bool yes : {false, true}) {
    if (yes) {
      // The operator's Exit waits for a take under way: no question, nothing left.
      TBar(0);
      TBar(400);
      ASSERT_TRUE(root->TakingByTBar());
      root->MenuBtn2Click(nullptr);
      EXPECT_TRUE(root->InShow());
      EXPECT_EQ(host->ModalDepth(), 0);
      TBar(1024);
      Tick(80);
      ASSERT_FALSE(root->Taking());
      EXPECT_EQ(S(2).GetCurrentPreset()->PIPList()->Count(), 1);
    }
    // MenuBtn2Click blocks on its question, so the answer is queued beforehand. The show state is
    // already dropped while the question is open, and "No" restores it.
    QTimer::singleShot(0, [&, yes] {
      auto *box = dynamic_cast<TobMsgBox *>(host->ModalForm());
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->Lbl()->Caption(), "Are you sure ?");
      EXPECT_FALSE(root->InShow());
      Click(yes ? box->BtnYes() : box->BtnNo());
    });
    root->MenuBtn2Click(nullptr);
    EXPECT_EQ(root->isHidden(), yes);
    EXPECT_EQ(root->InShow(), !yes);
  }
  EXPECT_EQ(hubOf->GetCurrentShow(), nullptr);
  EXPECT_EQ(hubOf->Server()->GetVar(asvREADY_QLV, {}, false), 0);
}

TEST_F(ShowRootRig, TheRobotEndsTheShowMidTravelWithoutAQuestion) {
  Devices(2);
  Taking(2);
  Open();
  S(2).GetNextPreset()->AddElement(aetPip, 0);
  TBar(0);
  TBar(500);
  ASSERT_TRUE(root->TakingByTBar());
  // The sender decides whether a question is asked: with the robot as sender the show ends at
  // once, even in mid-travel, while the operator's call with nullptr is held back by a take.
  root->MenuBtn2Click(hubOf->Bot());
  EXPECT_EQ(host->ModalDepth(), 0);
  EXPECT_EQ(hubOf->GetCurrentShow(), nullptr);
  EXPECT_TRUE(root->isHidden());
  EXPECT_FALSE(root->InShow());
  // Leaving the show state found a travel and, after the show, no screens to cancel on.
  EXPECT_EQ(root->TBar().MainState(), atbmsIdle);
  EXPECT_EQ(root->TBar().StartPosition(), 500) << "reset at the lever's position";
}

TEST_F(ShowRootRig, MultiScreenSourceAsksBusyAndSendsEveryChangedScreen) {
  for (int i : {2, 3}) {
    Devices(i);
    // Every input is declared invalid, so the new source is refused on both screens and what
    // reaches the switchers must come from the removal of the windows.
    D(i).InputValid = [](int32_t) { return false; };
  }
  Open();
  // Opening selected index 2 alone. A second selected screen is what makes the source change ask
  // for confirmation.
  S(3).SetStageSelected(true);
  for (int i : {2, 3}) {
    TobPreset &next = *S(i).GetNextPreset();
    next.AddElement(aetPip, 0)->sourceIndex = 1;
    next.SetSelectedElementType(aetBackgroundLive);
    D(i).ClearLog();
  }
  bool busyMeanwhile = false;
  QTimer::singleShot(0, [&] {
    busyMeanwhile = root->GetDisableProcessingTimer();
    EXPECT_EQ(StatusText(), "MULTI SELECT - Press again (or OK) to confirm");
    auto *box = dynamic_cast<TobMsgBox *>(host->ModalForm());
    ASSERT_NE(box, nullptr);
    // Source index 2 belongs to kkSourcePreview3. The box takes that key as an extra validator,
    // which is the "Press again" of the status text.
    EXPECT_EQ(box->keyExtraValidator, kkSourcePreview3);
    Click(box->BtnYes());
  });
  // SelectSource returns only after the box was answered, so the callback above has to be queued
  // first. The busy flag is up during the question and down again on return.
  root->SelectSource(2, true);
  EXPECT_TRUE(busyMeanwhile);
  EXPECT_FALSE(root->GetDisableProcessingTimer());
  for (int i : {2, 3}) {
    TobPreset &next = *S(i).GetNextPreset();
    EXPECT_EQ(next.PIPList()->Count(), 0) << i;
    EXPECT_EQ(next.SelectedElementType(), aetBackgroundLive) << i;
    // The windows' removal reached the switchers although the source was refused.
    EXPECT_GT(D(i).CallCount("SetDeviceAssignPresetElementsToLayers"), 0) << i;
  }
}
