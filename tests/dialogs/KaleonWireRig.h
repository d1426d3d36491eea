// A settings dialog's world on the Kaleon family itself: the show's current screen drives one real
// device connected to a switcher peer of its own on a loopback address, its whole state read.
#pragma once
#include <climits>

#include "drivers/common/CommonVariableTable.h"
#include "drivers/kaleon/KaleonMultiDriver.h"
#include "tests/dialogs/CurrentScreenRig.h"
#include "tests/drivers/DriverTestSupport.h"

namespace dialogtest {

struct KaleonWireRig : CurrentScreenRig {
  peers::CommonSwitcherPeer peer{CommonVariableTable, CommonVariableCount, KaleonCode};
  TKaleonMultiDriver *kaleon = nullptr;

  void SetUp() override {
    // The scripted family steps aside for the real one.
    families.all[astKaleon].reset();
    RegisterKaleonMultiDriver(TMultiDriverFactory::Instance());
    ASSERT_TRUE(peer.BindTo(QHostAddress(QStringLiteral("127.0.0.2"))));
  }
  void TearDown() override {
    if (kaleon)
      kaleon->SetActivated(false);
    if (show)
      show->FlushLists();
    TMultiDriverFactory::Instance().Register(KaleonScreenType, {});
  }
  TCommonDriver &Link() const { return *kaleon->GetItem(0)->Driver(); }
  // Shows the window and opens show "Gala" of the first user, its first screen current and initialised
  // in Mode, its device ready on the peer; the peer's frames emptied.
  void OpenOnTheWire(TVEKScreenMode Mode = asmMixer) {
    ShowHost();
    Hub()->Users()->SetItemIndex(0);
    ASSERT_TRUE(Hub()->GetCurrentUser()->Shows()->NewShow("Gala"));
    show = Hub()->GetCurrentShow();
    show->Screens()->SetItemIndex(0);
    Screen0()->SetScreenType(astKaleon);
    Screen0()->SetScreenMode(Mode);
    kaleon = dynamic_cast<TKaleonMultiDriver *>(Screen0()->GetIMultiDriver());
    ASSERT_NE(kaleon, nullptr);
    kaleon->AddDevice();
    kaleon->SetDeviceConnectionSettings(0, ctTCP, 2, 10500, peer.Address().toString(), peer.TcpPort());
    Link().Timer().SetInterval(INT_MAX);
    kaleon->SetActivated(true);
    ASSERT_TRUE(drivertest::AcknowledgeOpening(Link(), peer, clock));
    drivertest::FinishFullQuery(Link(), clock);
    Screen0()->SetInitialized(true);
    peer.ClearFrames();
  }
};

} // namespace dialogtest
