// The show root screen's remote-control entry points and its wait for a screen's switchers, with the
// remote-control client on UDP (127.0.0.1) and the keyboard peer on its pseudo-terminal.
#include <QTimer>

#include "controls/ScreenPresetViewer.h"
#include "controls/ThumbWheel.h"
#include "shell/PresetMemoryFilter.h"
#include "shell/prog/ProgElement.h"
#include "shell/prog/ProgPreset.h"
#include "tests/shell/ProgLiveImageStandIn.h"
#include "tests/shell/ShowRootRig.h"

namespace {

using Lines = QList<QByteArray>;
using namespace keylights;

} // namespace

TEST_F(ShowRootRemote, ATakeRunsAndIsPublishedAtItsStartAndEnd) {
  Devices(2);
  Taking(2);
  Open();
  S(2).GetNextPreset()->AddElement(aetPip, 0);
  D(2).ClearLog();
  EXPECT_EQ(Ask("1TK", 1), Lines{"TK1"});
  EXPECT_TRUE(root->Taking());
  Drain();
  Tick(80);
  ASSERT_TRUE(remote.WaitForLines(1));
  EXPECT_EQ(remote.Lines(), Lines{"TK0"});
  EXPECT_EQ(D(2).CallCount("SetDevicesTake"), 1);
  EXPECT_EQ(S(2).GetCurrentPreset()->PIPList()->Count(), 1);
}

TEST_F(ShowRootRemote, MemoryLoadsIntoTheSelectedScreensOncePerValue) {
  Devices(2);
  Devices(3);
  Open();
  ASSERT_EQ(Selected(), 1 << 2);
  for (int i : {2, 3}) {
    TobPreset *memory = S(i).presetsMemory()->GetItem(4);
    memory->AddElement(aetPip, 0);
    memory->SetUserFilled(true);
  }
  EXPECT_EQ(Ask("5PL", 1), Lines{"PL5"});
  EXPECT_EQ(S(2).GetNextPreset()->PIPList()->Count(), 1) << "memory index 4 on the selected screen";
  EXPECT_EQ(S(3).GetNextPreset()->PIPList()->Count(), 0) << "a screen not selected keeps its preview";
  EXPECT_EQ(root->PresetMemoryEditionMode(), pmemLoad);
  S(2).GetNextPreset()->Clear();
  EXPECT_EQ(Ask("5PL", 1), Lines{"PL5"});
  EXPECT_EQ(Later(), Lines{"PL5"}) << "nothing else";
  EXPECT_EQ(S(2).GetNextPreset()->PIPList()->Count(), 0) << "the same value loads nothing";
  EXPECT_EQ(Ask("0PL", 1), Lines{"PL0"});
  EXPECT_EQ(Later(), Lines{"PL0"});
}

TEST_F(ShowRootRemote, RefusedWritesAreEchoed) {
  Devices(2);
  Open();
  // A screen without switchers cannot be selected.
  EXPECT_EQ(Ask("1,1SF", 2), (Lines{"SF1,0", "PF1,0"}));
  // One background of each kind on a one-display screen.
  EXPECT_EQ(Ask("2,0,1,3SS", 1), Lines{"SS2,0,1,0"});
  EXPECT_EQ(S(2).GetNextPreset()->BackgroundFrameList()->GetItem(1)->sourceIndex, -1);
  // Unselecting the only screen is accepted and published by the model; a take then has no screen.
  EXPECT_EQ(Ask("2,0SF", 2), (Lines{"SF2,0", "PF2,0"}));
  ASSERT_EQ(Selected(), 0);
  EXPECT_EQ(Ask("1TK", 1), Lines{"TK0"});
}

// An accepted switch: the element becomes the preview's selection with its source, the switchers preview
// its layer, and the model publishes the new source (index + 1); nothing else comes back.
TEST_F(ShowRootRemote, AcceptedSourceSwitchesSelectTheElementAndFocusItsLayer) {
  for (int i : {2, 3}) {
    Devices(i);
    for (TScriptedLimit limit : {TScriptedLimit::Layers, TScriptedLimit::PIPs, TScriptedLimit::DisplayLayers,
                                 TScriptedLimit::DisplayPIPs})
      D(i).SetLimit(limit, 8);
  }
  Open();
  ASSERT_EQ(Screens().ItemIndex(), 2);
  for (int i : {2, 3})
    for (int k = 0; k < 2; ++k)
      S(i).GetNextPreset()->AddElement(aetPip, 0);
  struct Case {
    const char *Write, *Published;
    int Screen;
    TVEKElementType Type;
    int Element, Source;
    bool FromMainStage; // the operator edits the main stage: the write edits the preview all the same
  } cases[] = {
      {"2,2,1,5SS", "SS2,2,1,5", 2, aetPip, 1, 4, false},
      {"2,2,0,7SS", "SS2,2,0,7", 2, aetPip, 0, 6, true},
      {"2,0,0,3SS", "SS2,0,0,3", 2, aetBackgroundFrame, 0, 2, false}, // a background frame not shown yet
      {"2,1,0,2SS", "SS2,1,0,2", 2, aetBackgroundLive, 0, 1, true},
      {"3,2,1,9SS", "SS3,2,1,9", 3, aetPip, 1, 8, false}, // a screen that is not the current one
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Write);
    root->SetPresetEditionMode(c.FromMainStage ? pemCurrent : pemNext);
    TobPreset &next = *S(c.Screen).GetNextPreset();
    next.SetSelectedElementType(aetLogo);
    TobElement *element = next.GetElementList(c.Type)->GetItem(c.Element);
    D(c.Screen).ClearLog();
    EXPECT_EQ(Ask(c.Write, 1), Lines{c.Published});
    EXPECT_EQ(Later(), Lines{c.Published}) << "nothing else";
    EXPECT_EQ(root->PresetEditionMode(), pemNext);
    EXPECT_EQ(element->sourceIndex, c.Source);
    EXPECT_EQ(next.SelectedElementType(), c.Type);
    EXPECT_EQ(next.GetElementList(c.Type)->ItemIndex(), c.Element);
    // Focused after the new source went out, and again by the refresh when the screen is the current one.
    const QString focus = QStringLiteral("SetDevicesElementLayerFocus(False, %1)").arg(element->Id());
    const QStringList sent = screentest::Sent(D(c.Screen));
    EXPECT_EQ(D(c.Screen).Log("SetDevicesElementLayerFocus"),
              QStringList(c.Screen == Screens().ItemIndex() ? 2 : 1, focus));
    EXPECT_GT(sent.indexOf(focus), 0) << sent.join("\n").toStdString();
    EXPECT_EQ(hubOf->Server()->GetVar(asvPRESET_SWITCH_SOURCE, {c.Screen, c.Type, c.Element}, false), c.Source + 1);
  }
  // A screen with switchers takes a selection; the model publishes it on both variables.
  EXPECT_EQ(Ask("3,1SF", 2), (Lines{"SF3,1", "PF3,1"}));
  EXPECT_EQ(Selected(), 1 << 2 | 1 << 3);
  EXPECT_EQ(Ask("3,0PF", 2), (Lines{"SF3,0", "PF3,0"}));
  EXPECT_EQ(Selected(), 1 << 2);
}

TEST_F(ShowRootRemote, DieseSendsTheWholeTableBetweenOneAndZero) {
  // Over TCP, which keeps every one of the 811 lines.
  peers::RemoteControlPeer tcp;
  TobServerCom &com = hubOf->Server()->ServerCom();
  com.SetConnectionType(ctTCP);
  ASSERT_TRUE(tcp.ConnectTcp(com.BoundPort()));
  Devices(2);
  Open();
  QCoreApplication::processEvents();
  tcp.ClearReceived();
  tcp.SendTcp("1#");
  ASSERT_TRUE(tcp.WaitForLines(813)) << tcp.Lines().size();
  const Lines lines = tcp.Lines();
  EXPECT_EQ(lines.size(), 813);
  EXPECT_EQ(lines.first(), "#1");
  EXPECT_EQ(lines.last(), "#0");
  EXPECT_EQ(hubOf->Server()->GetVar(asvDIESE, {}, false), 0);
}

TEST_F(ShowRootRemote, ATakeUnderASetupDialogIsEchoed) {
  Devices(2);
  Taking(2);
  Open();
  S(2).GetNextPreset()->AddElement(aetPip, 0);
  Lines answer;
  Drain();
  QTimer::singleShot(0, [&] {
    remote.SendUdp("1TK");
    WaitForLine("TK0");
    // The ready flag's drop, then the echo.
    answer = remote.Lines();
    matrixList->CloseModal(mrOk);
  });
  root->MenuBtn0Click(nullptr);
  EXPECT_EQ(answer, (Lines{"rO0", "TK0"}));
  EXPECT_FALSE(root->Taking());
  EXPECT_EQ(D(2).CallCount("SetDevicesTake"), 0);
}

TEST_F(ShowRootRemote, CenteringRunsOnAnAnalogComputerInputOnly) {
  auto *dialog = new LiveImageStandIn(host.get());
  Devices(2);
  Devices(3);
  Ready(2);
  Open();
  ASSERT_TRUE(S(2).Initialized());
  TobElement *pip = S(2).GetNextPreset()->AddElement(aetPip, 0);
  pip->sourceIndex = 1;
  Screens().SetItemIndex(3);
  D(2).Script("CheckDevicesSourceIsAnalogic", true);

  D(2).Script("CheckDevicesSourceIsVideo", true);
  EXPECT_EQ(Ask("2,2,0,1SA", 1), Lines{"SA2,2,0,0"}) << "a video input";
  EXPECT_EQ(host->ModalDepth(), 0);

  D(2).Script("CheckDevicesSourceIsVideo", false);
  int opened = 0;
  bool busy = false;
  int current = -1;
  Lines during;
  WhileModal(
      [&] {
        if (host->ModalForm() != dialog || dialog->ModalResult() != mrNone)
          return;
        ++opened;
        busy = root->GetDisableProcessingTimer();
        current = Screens().ItemIndex();
        // The server is not inside a parse: a write meanwhile is answered at once (busy: echoed).
        remote.SendUdp("1TK");
        remote.WaitForLines(2);
        during = remote.Lines();
        dialog->CloseModal(mrOk);
      },
      [&] {
        Drain();
        remote.SendUdp("2,2,0,1SA");
        remote.WaitForLines(3, 3000);
      });
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(during, (Lines{"SA2,2,0,1", "TK0"}));
  EXPECT_EQ(remote.Lines(), (Lines{"SA2,2,0,1", "TK0", "SA2,2,0,0"}));
  EXPECT_TRUE(busy);
  EXPECT_EQ(current, 2) << "the centred screen is current meanwhile";
  EXPECT_EQ(Screens().ItemIndex(), 3) << "and the former one afterwards";
  EXPECT_FALSE(root->GetDisableProcessingTimer());
  EXPECT_EQ(dialog->source, 1);
  EXPECT_FALSE(dialog->keying);
  EXPECT_EQ(dialog->request, lisrAutoCentering);
}

TEST_F(ShowRootRemote, CenteringCheckedAgainWhenItStarts) {
  new LiveImageStandIn(host.get());
  Devices(2);
  Ready(2);
  Open();
  S(2).GetNextPreset()->AddElement(aetPip, 0)->sourceIndex = 1;
  D(2).Script("CheckDevicesSourceIsAnalogic", true);
  Drain();
  // Accepted as the server hands it over; busy by the time the posted start runs.
  root->OnServerEvent(hubOf->Server(), asvPRESET_AUTOCAD_SOURCE, 1, {2, 2, 0});
  EXPECT_TRUE(remote.Lines().isEmpty());
  root->SetDisableProcessingTimer(true);
  QCoreApplication::processEvents();
  EXPECT_EQ(host->ModalDepth(), 0);
  ASSERT_TRUE(remote.WaitForLines(1));
  EXPECT_EQ(remote.Lines(), Lines{"SA2,2,0,0"});
  EXPECT_TRUE(root->GetDisableProcessingTimer());
}

TEST_F(ShowRootRemote, WhileAScreenWaitsKeysAreDroppedAndWritesEchoed) {
  Devices(2);
  Devices(3);
  Ready(2);
  Ready(3);
  Open();
  ASSERT_TRUE(S(2).Initialized());
  ASSERT_EQ(Selected(), 1 << 2);
  D(2).Script("CheckDevicesWaiting", true);
  for (bool outer : {false, true}) {
    root->SetDisableProcessingTimer(outer);
    bool busy = false;
    QString splash;
    Lines echo;
    QTimer::singleShot(0, [&] {
      busy = root->GetDisableProcessingTimer();
      for (TobMsgBox *box : host->findChildren<TobMsgBox *>())
        if (box->isVisible())
          splash = box->Lbl()->Caption();
      if (!outer)
        Screenshot("WaitForScreen");
      // A screen key that would add screen 4 to the selection, and a remote take.
      peer.SendKey(kkScreen4, ksPressedShort);
      peer.SendKey(kkScreen4, ksReleased);
      pump->Run(30);
      QCoreApplication::processEvents();
      Drain();
      remote.SendUdp("1TK");
      remote.WaitForLines(1);
      echo = remote.Lines();
      D(2).Script("CheckDevicesWaiting", false);
    });
    root->WaitForScreen(&S(2));
    EXPECT_TRUE(busy) << outer;
    EXPECT_EQ(splash, "One moment please...") << outer;
    EXPECT_EQ(echo, Lines{"TK0"}) << outer;
    EXPECT_EQ(root->GetDisableProcessingTimer(), outer) << "an outer holder keeps its flag";
    EXPECT_TRUE(hubOf->Keyboard()->flushEventRequest()) << "what came meanwhile is dropped";
    D(2).Script("CheckDevicesWaiting", true);
  }
  root->SetDisableProcessingTimer(false);
  Run(30);
  EXPECT_EQ(Selected(), 1 << 2) << "the keys of the wait did nothing";
  for (TobMsgBox *box : host->findChildren<TobMsgBox *>())
    EXPECT_FALSE(box->isVisible());
  ClickKey(kkScreen4);
  EXPECT_EQ(Selected(), 1 << 2 | 1 << 3) << "the same key acts afterwards";
}

// --- The preset edition and memory rows, through the console keys

TEST_F(ShowRootRig, EditionKeysReachTheCurrentScreensPreview) {
  Devices(2);
  WindowsEverywhere(2);
  Open();
  TobPreset &next = *S(2).GetNextPreset();
  for (int i = 0; i < 3; ++i) {
    TobElement *pip = next.AddElement(aetPip, 0);
    pip->position = TPoint(100, 100);
    pip->size = TPoint(400, 300);
  }
  next.SetSelectedElementType(aetBackgroundLive);
  root->UpdateDisplay();
  // Select PIP: the type first, then the next one, wrapping.
  for (int expected : {0, 1, 2, 0}) {
    ClickKey(kkPresetEditionSelectPIP);
    EXPECT_EQ(next.SelectedElementType(), aetPip);
    EXPECT_EQ(next.PIPList()->ItemIndex(), expected);
  }
  ClickKey(kkPresetEditionAspectRatio);
  EXPECT_EQ(next.PIPList()->GetItem(0)->size, TPoint(400, 250)) << "4:3 to 16:10";
  ClickKey(kkPresetEditionBorder);
  EXPECT_EQ(root->ProgPresetEdition()->Mode(), ppemElement);
  // A touch on the preset viewer selects through the preset edition.
  root->ProgPresetEdition()->SetMode(ppemPreset);
  root->ProgPresetEdition()->ProgPreset()->fPresetViewer->OnSelectElement(aetPip, 2);
  EXPECT_EQ(next.PIPList()->ItemIndex(), 2);
  ClickKey(kkPresetEditionAddPIP);
  EXPECT_EQ(next.PIPList()->Count(), 4);
  EXPECT_EQ(next.PIPList()->ItemIndex(), 3) << "the new window is selected";
}

TEST_F(ShowRootRemote, MemoryKeysStoreWithoutTheDialogAndLoad) {
  new TPresetMemoryFilter(host.get());
  Devices(2);
  Open();
  S(2).GetNextPreset()->AddElement(aetPip, 0);
  root->UpdateDisplay();
  ClickKey(kkPresetEditionSaveTo);
  ASSERT_EQ(root->PresetMemoryEditionMode(), pmemSave);
  ClickKey(kkPresetMemory2);
  EXPECT_EQ(host->ModalDepth(), 0);
  EXPECT_TRUE(S(2).presetsMemory()->GetItem(1)->userFilled()) << "an empty memory is stored at once";
  EXPECT_EQ(S(2).presetsMemory()->GetItem(1)->PIPList()->Count(), 1);
  ClickKey(kkPresetEditionLoadFrom);
  S(2).GetNextPreset()->Clear();
  Drain();
  ClickKey(kkPresetMemory2);
  EXPECT_EQ(S(2).GetNextPreset()->PIPList()->Count(), 1);
  EXPECT_TRUE(WaitForLine("PA2")) << remote.Received().toStdString();
}

TEST_F(ShowRootRig, KeyerKeyOpensTheLiveImageDialogOnItsKeyingPage) {
  Devices(2);
  Open();
  TobElement *pip = S(2).GetNextPreset()->AddElement(aetPip, 0);
  pip->sourceIndex = 2;
  S(2).GetNextPreset()->SetSelectedElementType(aetPip);
  D(2).Script("CheckDevicesAllConcernedBySource", true);
  // The start-up's placeholder is never shown.
  {
    TobForm placeholder(QStringLiteral("LiveImageSettings"), host.get());
    Tick();
    root->DisplayProgSource(true);
    EXPECT_EQ(host->ModalDepth(), 0);
  }
  auto *dialog = new LiveImageStandIn(host.get());
  Tick();
  TLiveImageSettingsRequest shown = lisrNone;
  QTimer::singleShot(0, [&] {
    EXPECT_EQ(host->ModalForm(), dialog);
    shown = dialog->request;
    dialog->CloseModal(mrOk);
  });
  root->DisplayProgSource(true);
  EXPECT_EQ(shown, lisrKeying);
  EXPECT_EQ(dialog->source, 2);
  EXPECT_EQ(dialog->request, lisrNone);
}

// --- The page host in the show root

TEST_F(ShowRootRig, CoderFourWrapsThePagesAndTheWheelsOwnPageChangesNothing) {
  Devices(2);
  Open();
  TProgPresetEdition &pages = *root->ProgPresetEdition();
  pages.SetMode(ppemAudio);
  peer.SendCoder(4, 1);
  Run();
  EXPECT_EQ(pages.Mode(), ppemLayout) << "on from audio";
  peer.SendCoder(4, -3);
  Run();
  EXPECT_EQ(pages.Mode(), ppemAudio) << "back from layout, one page whatever the steps";
  EXPECT_TRUE(pages.Frame(ppemAudio)->Displayed());
  // The shown page sets the coder keys' lights when it is refreshed: none is.
  hubOf->Keyboard()->SetKeyLight(kkSettingsSet1, GreenBlink, false);
  // The five titles fit the wheel side by side: a tap on a title chooses that page.
  const auto tap = [&](int Page) {
    clock.Advance(500); // past the main window's tap debounce
    TobThumbWheel *wheel = pages.twPageSelect();
    const QPoint at(2 + Page * wheel->itemWidth() + wheel->itemWidth() / 2, wheel->height() / 2);
    QTest::mouseClick(Handle(), Qt::LeftButton, {}, wheel->mapTo(host.get(), at));
  };
  tap(ppemAudio);
  EXPECT_EQ(pages.Mode(), ppemAudio);
  EXPECT_EQ(hubOf->Keyboard()->KeyLight(kkSettingsSet1), GreenBlink);
  tap(ppemSource);
  EXPECT_EQ(pages.Mode(), ppemSource);
  EXPECT_EQ(hubOf->Keyboard()->KeyLight(kkSettingsSet1), Off) << "the source page was shown and refreshed";
}

TEST_F(ShowRootRig, PagesInTheShowRoot) {
  Devices(2);
  Open();
  TobPreset &next = *S(2).GetNextPreset();
  TobElement *pip = next.AddElement(aetPip, 0);
  pip->position = TPoint(400, 200);
  pip->size = TPoint(640, 360);
  next.SetSelectedElementType(aetPip);
  const char *names[] = {"Layout", "Preset", "Element", "Source", "Audio"};
  for (int page = ppemLayout; page <= ppemAudio; ++page) {
    root->DisplayProgPreset(TProgPresetEditionMode(page));
    root->UpdateDisplay();
    EXPECT_EQ(root->ProgPresetEdition()->twPageSelect()->GetItemIndex(), page);
    EXPECT_EQ(root->ProgPresetEdition()->Frame(page)->Title(), names[page]);
    for (int other = ppemLayout; other <= ppemAudio; ++other)
      EXPECT_EQ(root->ProgPresetEdition()->Frame(other)->Displayed(), other == page) << page << " " << other;
    Screenshot(QStringLiteral("ShowRoot%1").arg(names[page]));
  }
}

