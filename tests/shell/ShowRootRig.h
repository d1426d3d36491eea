// The show root screen on the program's path, as its tests set it up: a keyboard peer on a
// pseudo-terminal, the keyboard link, the dispatcher and the main window in front of the form; screens on
// the scripted family; the manual clock; the remote-control server on loopback.
#pragma once
#include "shell/ShowRoot.h"

#include <functional>

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include "core/Bot.h"
#include "core/CoreVars.h"
#include "core/Dispatch.h"
#include "core/Server.h"
#include "core/Show.h"
#include "core/User.h"
#include "links/KeyboardDriverHard.h"
#include "links/KeyboardRecord.h"
#include "model/ScreenList.h"
#include "shell/FrmMenu.h"
#include "shell/Main.h"
#include "shell/MsgBox.h"
#include "shell/ScreenHost.h"
#include "shell/Status.h"
#include "tests/peers/KeyboardPeer.h"
#include "tests/peers/RemoteControlPeer.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ScreenTestSupport.h"
#include "tests/support/ShellTestSupport.h"

struct ShowRootRig : shelltest::Screen {
  peers::KeyboardPeer peer;
  screentest::ScriptedFamilies families;
  TMsgBoxFactory boxes;
  TUiServices services;
  std::unique_ptr<TMain> main;
  std::unique_ptr<TShowRoot> root;
  std::unique_ptr<TobForm> matrixList, screenProperties;
  std::unique_ptr<peers::KeyboardPump> pump;
  std::unique_ptr<platform::ScopedEventPump> scopedPump;
  TobCoreVars *hubOf = nullptr;

  void SetUp() override {
    peer.TBarPosition = 0;
    QFile f(folder.ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[RUN]\nOn_Board=False\n[PATH]\nData=" + folder.data.toUtf8() + "\n[COM]\nPort=" + peer.SlavePath().toUtf8() +
            "\n");
    f.close();
    main = std::make_unique<TMain>(host.get(), folder.ini);
    hubOf = main->Dispatch()->CoreVars();
    root = std::make_unique<TShowRoot>(host.get());
    matrixList = std::make_unique<TobForm>("MatrixList", host.get());
    screenProperties = std::make_unique<TobForm>("ScreenProperties", host.get());
    services.ShowRoot = root.get();
    services.MessageBoxes = &boxes;
    SetUiServices(&services);
    pump = std::make_unique<peers::KeyboardPump>(clock, &peer, hubOf->Keyboard());
    scopedPump = std::make_unique<platform::ScopedEventPump>(*pump);
    hubOf->Server()->ServerCom().SetLocalPort(0);
    ShowHost();
    main->Init();
    main->show();
    ASSERT_TRUE(hubOf->Keyboard()->Initialized());
    hubOf->Users()->SetItemIndex(0);
    ASSERT_TRUE(hubOf->GetCurrentUser()->Shows()->NewShow("Gala"));
  }
  void TearDown() override {
    root.reset();
    SetUiServices(nullptr);
    scopedPump.reset();
    pump.reset();
  }
  TobScreenList &Screens() { return *hubOf->GetCurrentShow()->Screens(); }
  TobScreen &S(int I) { return *Screens().GetItem(I); }
  TScriptedFamilyDriver &D(int I) { return *screentest::ScreenRig::Driver(S(I)); }
  void Devices(int I, int N = 1) {
    for (int k = 0; k < N; ++k)
      D(I).AddDevice();
  }
  // Screen I on two 1080p outputs, whose switchers take eight windows and every transition.
  void WindowsEverywhere(int I) {
    for (TScriptedLimit limit : {TScriptedLimit::Layers, TScriptedLimit::PIPs, TScriptedLimit::DisplayLayers,
                                 TScriptedLimit::DisplayPIPs})
      D(I).SetLimit(limit, 8);
    D(I).TransitionValid = [](int32_t, int32_t, int32_t, bool) { return true; };
    for (int i = 0; i < 2; ++i)
      S(I).Outputs()->GetItem(i)->SetFormat(aofHDTV_1080p);
  }
  // Screen I's switchers are ready: the next tick starts them.
  void Ready(int I) {
    D(I).Script("CheckDevicesReady", true);
    D(I).Script("CheckDevicesSwitcherModeSupported", true);
  }
  // Screen I's switchers are ready and take on the manual clock.
  void Taking(int I) {
    Ready(I);
    D(I).Switchers.emplace();
  }
  // The server on UDP, answering Remote on 127.0.0.1.
  void Udp(peers::RemoteControlPeer &Remote) {
    TobServerCom &com = hubOf->Server()->ServerCom();
    com.SetRemoteIP(QStringLiteral("127.0.0.1"));
    com.SetRemotePort(Remote.UdpPort());
    com.SetConnectionType(ctUDP);
    ASSERT_TRUE(com.Listening());
    Remote.SetUdpServerPort(com.BoundPort());
  }
  // The show screen up, and a first tick that starts the ready screens.
  void Open() {
    root->show();
    Run(30);
    ASSERT_TRUE(root->InShow());
    Tick();
  }
  // Lets the pty carry the bytes, the driver raise its events and the posted messages run.
  void Run(uint64_t Ms = 10) {
    pump->Run(Ms);
    QCoreApplication::processEvents();
  }
  void Press(int Key, TKeyState State) {
    peer.SendKey(Key, State);
    Run();
  }
  void ClickKey(int Key) {
    Press(Key, ksPressedShort);
    Press(Key, ksReleased);
  }
  void TBar(uint16_t Position) {
    peer.SendTBar(0, Position);
    Run();
  }
  // The 25 ms tick as the dispatcher gives it.
  void Tick(int N = 1) {
    for (int i = 0; i < N; ++i) {
      clock.Advance(25);
      main->Dispatch()->OnInternalTimerUpdate(nullptr);
    }
  }
  // The light of Key in the last key-light record the peer received; nullopt when none came.
  std::optional<TKeyLight> PeerLight(int Key) const {
    const QByteArray head = IntelHexCmdEncode(VEK_CMD_KEY_LIGHT, uint16_t(Key), "00000000").left(9);
    std::optional<TKeyLight> light;
    for (const QByteArray &r : peer.Received())
      if (r.startsWith(head))
        light = TKeyLight{uint16_t(r.mid(9, 4).toUInt(nullptr, 16)), uint16_t(r.mid(13, 4).toUInt(nullptr, 16))};
    return light;
  }
  QString StatusText() const { return root->StatusLine()->Buffer(); }
  int Selected() {
    int bits = 0;
    for (int i = 0; i < 6; ++i)
      bits |= S(i).StageSelected() ? 1 << i : 0;
    return bits;
  }
};

// The rig with the remote-control client on UDP (127.0.0.1).
struct ShowRootRemote : ShowRootRig {
  peers::RemoteControlPeer remote;

  void SetUp() override {
    ShowRootRig::SetUp();
    Udp(remote);
  }
  // Forgets what came so far, the datagrams already on their way included.
  void Drain() {
    QCoreApplication::processEvents();
    remote.ClearReceived();
  }
  // Text to the server; the lines that came back once Count had arrived.
  QList<QByteArray> Ask(const QByteArray &Text, int Count) {
    Drain();
    remote.SendUdp(Text);
    EXPECT_TRUE(remote.WaitForLines(Count)) << Text.toStdString() << ": " << remote.Received().toStdString();
    return remote.Lines();
  }
  // Whether Line came among the lines, within a moment of real time.
  bool WaitForLine(const QByteArray &Line) {
    for (int i = 0; i < 20 && !remote.Lines().contains(Line); ++i)
      remote.WaitForLines(int(remote.Lines().size()) + 1, 100);
    return remote.Lines().contains(Line);
  }
  // The lines so far, once a stray one has had a moment of real time to arrive.
  QList<QByteArray> Later() {
    remote.WaitForLines(1, 100);
    return remote.Lines();
  }
  // Lets the modal levels that Body opens run Step every 5 ms until it ends.
  void WhileModal(const std::function<void()> &Step, const std::function<void()> &Body) {
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, Step);
    timer.start();
    Body();
  }
};
