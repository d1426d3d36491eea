// The dialogs over the real Kaleon family and the real routers, against peers on a loopback address
// that is not the console's own: a device pointed at a switcher by "LAN Settings", a screen initialised
// by Screen Setup, and a router added through the list that reports READY_MATRIX to a remote controller.
#include <gtest/gtest.h>

#include "controls/ComboBox.h"
#include "controls/ListBox.h"
#include "core/Server.h"
#include "dialogs/DeviceList.h"
#include "dialogs/DeviceProperties.h"
#include "dialogs/MatrixList.h"
#include "dialogs/MatrixProperties.h"
#include "dialogs/ScreenProperties.h"
#include "drivers/common/CommonVariableTable.h"
#include "drivers/kaleon/KaleonMultiDriver.h"
#include "routers/MatrixDevice.h"
#include "routers/MatrixMultiDriver.h"
#include "tests/dialogs/DialogTestSupport.h"
#include "tests/drivers/DriverTestSupport.h"
#include "tests/peers/RemoteControlPeer.h"
#include "tests/peers/RouterPeer.h"

namespace {

const QHostAddress kPeerAddress(QStringLiteral("127.0.0.2"));

struct RealDrivers : dialogtest::ShowScreen {
  std::unique_ptr<peers::CommonSwitcherPeer> switcher;
  TKaleonMultiDriver *kaleon = nullptr;
  void SetUp() override {
    ShowScreen::SetUp();
    // The scripted family steps aside for the real one.
    RegisterKaleonMultiDriver(TMultiDriverFactory::Instance());
    // The peer answers from the driver's own CommonVariableTable, so both ends agree on the
    // variable numbers. It is bound first because the tests read its port from TcpPort().
    switcher = std::make_unique<peers::CommonSwitcherPeer>(CommonVariableTable, CommonVariableCount, KaleonCode);
    ASSERT_TRUE(switcher->BindTo(kPeerAddress));
    // The type comes before the cast: GetIMultiDriver() answers for the screen's current family,
    // and the cast to the Kaleon class must succeed.
    Screen()->SetScreenType(astKaleon);
    Screen()->SetScreenMode(asmSEB);
    kaleon = dynamic_cast<TKaleonMultiDriver *>(Screen()->GetIMultiDriver());
    ASSERT_NE(kaleon, nullptr);
    kaleon->AddDevice();
    // Nobody listens there; the dialog moves the device to the switcher.
    kaleon->SetDeviceConnectionSettings(0, ctTCP, 2, 10500, QStringLiteral("127.0.0.3"), 1);
    // The largest interval keeps the link's own timer from firing during a test, so the tests step
    // the link by hand against the test clock.
    Link().Timer().SetInterval(INT_MAX);
    // Waits until the link's command history check clears, so replies from the peer can come in
    // while a dialog is being pumped.
    pump.OnProcess = [this] {
      peers::ProcessEventsUntil([this] { return !Link().CheckCommandHistory(); });
    };
  }
  void TearDown() override {
    // The hook reaches device 0 through kaleon, so it goes before the driver is deactivated and
    // the screen is torn down.
    pump.OnProcess = nullptr;
    // Null when an assertion stopped SetUp early: gtest still runs TearDown then.
    if (kaleon)
      kaleon->SetActivated(false);
    ShowScreen::TearDown();
    // Events queued by the shutdown are delivered here, while the switcher peer still exists; it
    // goes only with the fixture.
    for (int i = 0; i < 3; ++i)
      QCoreApplication::processEvents();
  }
  TCommonDriver &Link() { return *kaleon->GetItem(0)->Driver(); }
  // Answers a box if one came up, then goes on.
  void AnswerAnyBox() {
    if (Box())
      Key(Qt::Key_Return);
  }
};

TEST_F(RealDrivers, ADevicePointedAtASwitcherProbesItAfterOK) {
  auto *list = Make(new TDeviceList(host.get()));
  Make(new TDeviceProperties(host.get()));
  Tick();
  // Each step acts on the form the previous one left in front: list, device properties, LAN
  // settings, device properties again, then the list.
  RunModal(list, {[&] {
                    Click(list->LstDevices()->GetItemComponent(0));
                    Click(list->BtnSetup());
                  },
                  [&] { Click(qobject_cast<TDeviceProperties *>(host->ActiveForm())->BtnEditLAN()); },
                  [&] {
                    ASSERT_EQ(host->ActiveForm(), lan);
                    lan->SetIPAddress(kPeerAddress.toString());
                    lan->SetRemotePort(switcher->TcpPort());
                    Key(Qt::Key_Return);
                  },
                  [&] {
                    ASSERT_EQ(host->ActiveForm()->objectName(), "DeviceProperties");
                    EXPECT_EQ(switcher->TcpConnectionCount(), 0) << "closed while the device is edited";
                    Key(Qt::Key_Return);
                  },
                  [&] { Key(Qt::Key_Escape); }});
  EXPECT_EQ(kaleon->GetDeviceIP(0), kPeerAddress.toString());
  // The connection is made through the event loop, so the test waits for it instead of checking
  // once.
  ASSERT_TRUE(drivertest::ProcessEventsUntil([&] { return Link().ComDriver()->Opened(); }));
  // With the timer parked, this one tick by hand is what sends the probe.
  drivertest::Tick(Link(), clock);
  EXPECT_TRUE(drivertest::ProcessEventsUntil([&] { return drivertest::LastFrame(*switcher) == "?"; }));
}

TEST_F(RealDrivers, ScreenSetupInitialisesAValidScreen) {
  // Here the device is moved to the switcher directly, since the LAN dialog is not under test.
  kaleon->SetDeviceConnectionSettings(0, ctTCP, 2, 10500, kPeerAddress.toString(), switcher->TcpPort());
  Link().Timer().SetInterval(INT_MAX);
  kaleon->SetActivated(true);
  ASSERT_TRUE(drivertest::AcknowledgeOpening(Link(), *switcher, clock));
  drivertest::FinishFullQuery(Link(), clock);
  ASSERT_EQ(Screen()->CheckDevicesState(), asdsValid);
  // Drops the frames of the opening and the full query, so a mode write found at the end must have
  // come after the dialog was made.
  switcher->ClearFrames();
  auto *form = Make(new TScreenProperties(host.get()));
  ui.ScreenProperties = form;
  Tick();
  RunModal(form, {[&] {
                    // Runs the opening take off. The bound is 4000 steps of 25 ms, 100 seconds on
                    // the test clock, so a take that never ends cannot hang the test.
                    for (int i = 0; i < 4000 && form->State() != sssIdle; ++i) {
                      clock.Advance(25);
                      form->OnInternalTimerUpdate(nullptr, 25);
                    }
                    ASSERT_EQ(host->ActiveForm(), form);
                    // One 75 ms external tick, on which the idle form tries the initialisation.
                    clock.Advance(75);
                    form->OnExternalTimerUpdate(nullptr, 75);
                  },
                  [&] { AnswerAnyBox(); },
                  [&] {
                    EXPECT_TRUE(Screen()->Initialized());
                    EXPECT_EQ(form->LblDevicesStatus()->Caption(), ">> Device(s) initialization : Ok");
                    Screenshot("ScreenProperties_Kaleon");
                    Key(Qt::Key_Escape);
                  }});
  bool modeSent = false;
  // A read of the same variable does not count, and the write may stand anywhere among the frames.
  for (const peers::SwitcherFrame &f : switcher->Frames())
    modeSent = modeSent || (f.Write && f.VarNumber == cv::SWITCHER_MODE);
  EXPECT_TRUE(modeSent) << "the switcher mode reached the switcher";
}

TEST_F(RealDrivers, ARouterAddedThroughTheListReportsReadyMatrix) {
  peers::RouterPeer router;
  ASSERT_TRUE(router.BindTo(kPeerAddress));
  TobServerCom &com = Hub()->Server()->ServerCom();
  com.SetConnectionType(ctTCP);
  // Port 0 lets the system pick a free port; BoundPort() gives the real one once the server is
  // active.
  com.SetLocalPort(0);
  com.SetActive(true);
  ASSERT_TRUE(com.Active());
  peers::RemoteControlPeer remote;
  ASSERT_TRUE(remote.ConnectTcp(com.BoundPort()));

  auto *list = Make(new TMatrixList(host.get()));
  auto *properties = Make(new TMatrixProperties(host.get()));
  ui.MatrixList = list;
  Tick();
  RunModal(list, {[&] { Click(list->BtnAddMatrix()); },
                  [&] {
                    ASSERT_EQ(host->ActiveForm(), properties);
                    properties->CbMatrixSupported()->SetItemIndex(Extron_Matrix_Switcher_1616);
                    // The change handler is called directly after the index is set, so the dialog
                    // has taken the router type before the LAN dialog opens.
                    properties->cbMatrixSupportedItemIndexChange();
                    Click(properties->BtnEditLAN());
                  },
                  [&] {
                    lan->SetIPAddress(kPeerAddress.toString());
                    lan->SetRemotePort(router.TcpPort());
                    Key(Qt::Key_Return);
                  },
                  [&] { Key(Qt::Key_Return); },
                  [&] { Key(Qt::Key_Escape); }});
  ASSERT_EQ(Show()->Matrices()->Count(), 1);
  TMatrixDevice *added = Show()->Matrices()->GetItem(0);
  ASSERT_TRUE(peers::ProcessEventsUntil([&] { return added->Driver().Opened(); }));
  // At most three steps of one second, ending early once the driver is ready; the expectation
  // below catches a router that never gets there.
  for (int i = 0; i < 3 && added->Driver().ConnectionInfo() != ciReady; ++i) {
    clock.Advance(1000);
    added->Driver().ConnectionProcess();
  }
  EXPECT_TRUE(Show()->Matrices()->GetMatrixReady(0));
  // The remote has sent nothing, so this line reaches it unasked.
  ASSERT_TRUE(remote.WaitForLines(1));
  EXPECT_TRUE(remote.Lines().contains("rM0,1")) << remote.Received().toStdString();
  // The router and remote peers are locals that go before TearDown runs, so both sides are shut
  // down here first.
  Show()->Matrices()->SetActivated(false);
  com.SetActive(false);
}

} // namespace
