// The show root screen on the program's path: a keyboard peer on a pseudo-terminal, the keyboard link,
// the dispatcher and the main window in front of the form; screens on the scripted family; the manual
// clock; a remote-control client on loopback.
#include "tests/shell/ShowRootRig.h"

using namespace keylights;

TEST_F(ShowRootRig, OnlyScreenThreeWithSwitchersIsCurrentAndAloneSelected) {
  Devices(2);
  Open();
  EXPECT_EQ(Screens().ItemIndex(), 2);
  EXPECT_EQ(Selected(), 1 << 2);
  EXPECT_EQ(root->PresetEditionMode(), pemNext);
  EXPECT_EQ(root->PresetMemoryEditionMode(), pmemLoad);
  EXPECT_EQ(root->keyConfirmRequest(), -1);
  EXPECT_EQ(root->PresetMemoryPageManager().maxPage, 8);
  EXPECT_EQ(root->ProgPresetEdition()->Mode(), ppemPreset);
  EXPECT_EQ(D(2).Log("SetActivated"), QStringList{"SetActivated(True)"});
  for (int i = 0; i < 6; ++i) {
    const QColor expected = i == 2 ? QColor(0xC0, 0xC0, 0xC0) : QColor(0x80, 0x80, 0x80);
    EXPECT_EQ(root->Menu()->dtConnectStatus()->DotColor(i), expected) << i;
    EXPECT_EQ(root->Menu()->dtTakeStatus()->DotColor(i), expected) << i;
  }
  EXPECT_EQ(StatusText(), "Gala - Screen 3");
  EXPECT_EQ(PeerLight(kkScreen3), CurrentSelected);
  EXPECT_EQ(PeerLight(kkScreen1), GreenBlink);
  Screenshot("ShowRoot");
}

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
  clock.Advance(60);
  root->OnRefreshRequest(nullptr);
  EXPECT_EQ(root->TimeToRefresh(), first + 160);
  root->StatusLine()->AddMessage("probe", sdtWarning);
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
  ASSERT_TRUE(remote.ConnectTcp(hubOf->Server()->ServerCom().BoundPort()));
  Devices(2);
  Open();
  ASSERT_TRUE(remote.WaitForLines(1));
  EXPECT_TRUE(remote.Lines().contains("rO1")) << remote.Received().toStdString();
  remote.ClearReceived();
  bool sawDrop = false;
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
  ASSERT_TRUE(remote.WaitForLines(2));
  EXPECT_EQ(remote.Lines().last(), "rO1");
}

// Keys on the console, through the link, the dispatcher and the main window.
TEST_F(ShowRootRig, ConfirmationKeysNeedASecondRelease) {
  Devices(2);
  Open();
  S(2).GetNextPreset()->AddElement(aetPip, 0);
  root->UpdateDisplay();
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
  ClickKey(kkPresetEditionClearPIPs);
  EXPECT_EQ(root->keyConfirmRequest(), kkPresetEditionClearPIPs);
  EXPECT_EQ(StatusText(), "CLEAR PIPS - Press again to confirm");
  EXPECT_EQ(PeerLight(kkPresetEditionClearAll), GreenBlink) << "the request moved away";
  EXPECT_EQ(PeerLight(kkPresetEditionClearPIPs), Pressed);
}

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
  ClickKey(kkPresetEditionMainPreview);
  ASSERT_EQ(root->PresetEditionMode(), pemCurrent);
  EXPECT_EQ(S(2).SelectedPresetType(), aptCurrent);
  D(2).ClearLog();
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
  Press(kkTransitionTake, ksPressedShort);
  ASSERT_TRUE(root->Taking());
  ClickKey(kkScreen4);
  EXPECT_EQ(Selected(), 1 << 2) << "no selection during the take";
  Tick(80);
  EXPECT_EQ(D(2).CallCount("SetDevicesTake"), 1);
  EXPECT_FALSE(root->Taking());
  EXPECT_EQ(S(2).GetCurrentPreset()->PIPList()->Count(), 1) << "the preview went to the main stage";
}

// --- T-bar

TEST_F(ShowRootRig, TBarTravelsCompleteOrCancelThroughTheTakeEngine) {
  struct Case {
    std::vector<uint16_t> Positions;
    bool Taken;
  } cases[] = {{{0, 512, 1024}, true}, {{0, 512, 0}, false}};
  Devices(2);
  Taking(2);
  Open();
  for (const Case &c : cases) {
    S(2).GetNextPreset()->Clear();
    S(2).GetCurrentPreset()->Clear();
    S(2).GetNextPreset()->AddElement(aetPip, 0);
    D(2).ClearLog();
    for (uint16_t p : c.Positions)
      TBar(p);
    Tick(80);
    EXPECT_FALSE(root->Taking());
    EXPECT_EQ(S(2).GetCurrentPreset()->PIPList()->Count(), c.Taken ? 1 : 0) << c.Positions.back();
    EXPECT_EQ(D(2).Log("SetDevicesTBarPosition"),
              (QStringList{"SetDevicesTBarPosition(False, 512)",
                           QStringLiteral("SetDevicesTBarPosition(False, %1)").arg(c.Taken ? 1024 : 0)}));
    EXPECT_EQ(root->TBar().MainState(), atbmsIdle);
  }
}

TEST_F(ShowRootRig, TheTBarTakeKeyStartsFromARestingLeverOnly) {
  Devices(2);
  Taking(2);
  TBar(512);
  Open();
  S(2).GetNextPreset()->AddElement(aetPip, 0);
  root->TakeTBarFromKey();
  EXPECT_FALSE(root->Taking()) << "the lever is halfway";
  TBar(0);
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
  root->SetInShow(false);
  EXPECT_EQ(D(2).Log("SetDevicesTBarPosition").last(), "SetDevicesTBarPosition(False, 0)");
  EXPECT_EQ(root->TBar().MainState(), atbmsIdle);
  root->SetInShow(true);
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
    D(i).InputValid = [](int32_t) { return false; };
  }
  Open();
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
    EXPECT_EQ(box->keyExtraValidator, kkSourcePreview3);
    Click(box->BtnYes());
  });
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
