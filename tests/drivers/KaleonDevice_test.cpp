#include "drivers/kaleon/KaleonDevice.h"

#include "drivers/common/CommonVariableTable.h"
#include "tests/drivers/DriverTestSupport.h"

#include <QStringList>

using namespace drivertest;
using platform::XmlDocument;
using platform::XmlNode;

namespace {

QStringList ChildNames(const XmlNode &Node) {
  QStringList names;
  for (XmlNode c = Node.FirstChild(); c; c = c.NextSibling())
    names << c.Name();
  return names;
}

// The keys of a Kaleon device element, in file order.
QStringList KaleonKeys() {
  QStringList keys{"Name", "ConnectionType", "Port", "LocalPort", "RemotePort", "RemoteAddress", "Placement"};
  for (int o = 0; o < 2; ++o)
    for (const char *side : {"LT", "RB"})
      for (const char *what : {"BlackSize", "BlackRLevel", "BlackGLevel", "BlackBLevel"})
        keys << QStringLiteral("%1_O%2_%3").arg(what).arg(o).arg(side);
  for (int c = 0; c < 4; ++c)
    for (int v = 0; v < 2; ++v)
      keys << QStringLiteral("SEBCurve%1_CV%2_X").arg(c).arg(v) << QStringLiteral("SEBCurve%1_CV%2_Y").arg(c).arg(v);
  return keys;
}

XmlNode Parse(XmlDocument &Doc, const QByteArray &Xml) {
  EXPECT_TRUE(Doc.LoadFromData(Xml));
  return Doc.DocumentElement();
}

TEST(KaleonDevice, ItemOfNameAndAddressLoadsTheDefaults) {
  XmlDocument doc;
  TKaleonDevice d;
  d.SetPlacement(3);
  d.SetBlackSize(1, 1, 9);
  d.SEBCurves[2][1] = TPoint(1, 2);
  d.ReadObject(Parse(doc, "<Item0><Name>Left</Name><RemoteAddress>127.0.0.5</RemoteAddress></Item0>"));
  const TDeviceComDriver *link = d.Driver()->ComDriver();
  EXPECT_EQ(d.Name(), "Left");
  EXPECT_EQ(link->IPRemoteAddress(), "127.0.0.5");
  EXPECT_EQ(link->ConType(), ctTCP);
  EXPECT_EQ(link->ComPort(), "2");
  EXPECT_EQ(link->IPLocalPort(), 10500);
  EXPECT_EQ(link->IPRemotePort(), 10500);
  EXPECT_EQ(d.Placement(), -1);
  EXPECT_EQ(d.GetBlackSize(1, 1), 0);
  for (const TKaleonSEBCurve &curve : d.SEBCurves)
    EXPECT_EQ(curve, KaleonDefaultSEBCurve);
  // An empty element: the name too.
  d.ReadObject(Parse(doc, "<Item0/>"));
  EXPECT_EQ(d.Name(), "KaleonDevice");
  EXPECT_EQ(link->IPRemoteAddress(), "192.168.0.10");
}

TEST(KaleonDevice, WritesItsKeysInOrderAndReadsThemBackByteForByte) {
  TKaleonDevice d(QStringLiteral("Wall 2"));
  TDeviceComDriver *link = d.Driver()->ComDriver();
  link->SetConType(ctUDP);
  link->SetComPort("/dev/ttyS3");
  link->SetIPLocalPort(0);
  link->SetIPRemotePort(65535);
  link->SetIPRemoteAddress("127.0.0.9");
  d.SetPlacement(1);
  for (int o = 0; o < 2; ++o)
    for (int s = 0; s < 2; ++s) {
      d.SetBlackSize(o, s, 10 + o * 2 + s);
      d.SetBlackRLevel(o, s, 20 + o * 2 + s);
      d.SetBlackGLevel(o, s, 30 + o * 2 + s);
      d.SetBlackBLevel(o, s, 40 + o * 2 + s);
    }
  for (int c = 0; c < 4; ++c)
    d.SEBCurves[size_t(c)] = {TPoint(c, 100 + c), TPoint(200 + c, 250 - c)};

  XmlDocument first;
  d.WriteObject("Item0", first.CreateDocumentElement("Devices"));
  const XmlNode item = first.DocumentElement().Child("Item0");
  EXPECT_EQ(ChildNames(item), KaleonKeys());
  QString text;
  ASSERT_TRUE(item.ChildText("BlackGLevel_O1_LT", text));
  EXPECT_EQ(text, "32");
  ASSERT_TRUE(item.ChildText("SEBCurve3_CV1_Y", text));
  EXPECT_EQ(text, "247");
  ASSERT_TRUE(item.ChildText("ConnectionType", text));
  EXPECT_EQ(text, "ctUDP");

  TKaleonDevice back;
  back.ReadObject(item);
  XmlDocument second;
  back.WriteObject("Item0", second.CreateDocumentElement("Devices"));
  EXPECT_EQ(second.SaveToData(), first.SaveToData());

  // An empty node name writes into the parent itself.
  XmlDocument flat;
  back.WriteObject(QString(), flat.CreateDocumentElement("Item7"));
  EXPECT_EQ(ChildNames(flat.DocumentElement()), KaleonKeys());
}

// A connection type that names no type, and ports that are not decimal or do not fit 0..65535.
TEST(KaleonDevice, DamagedConnectionKeysGiveTheirDefaults) {
  const struct {
    const char *type, *local, *remote;
    TConnectionType expectedType;
    int32_t expectedLocal, expectedRemote;
  } rows[] = {
      {"ctRS232", "0", "65535", ctRS232, 0, 65535},     {"ctUdp", "1", "2", ctTCP, 1, 2},
      {"7", "65536", "-1", ctTCP, 10500, 10500},       {"", "12a", "0x10", ctTCP, 10500, 10500},
      {" ctNONE ", "99999999999", "", ctNONE, 10500, 10500},
  };
  for (const auto &r : rows) {
    XmlDocument doc;
    TKaleonDevice d;
    d.ReadObject(Parse(doc, QStringLiteral("<I><ConnectionType>%1</ConnectionType><LocalPort>%2</LocalPort>"
                                           "<RemotePort>%3</RemotePort></I>")
                                .arg(r.type, r.local, r.remote)
                                .toUtf8()));
    const TDeviceComDriver *link = d.Driver()->ComDriver();
    EXPECT_EQ(link->ConType(), r.expectedType) << r.type;
    EXPECT_EQ(link->IPLocalPort(), r.expectedLocal) << r.local;
    EXPECT_EQ(link->IPRemotePort(), r.expectedRemote) << r.remote;
  }
}

TEST(KaleonDevice, BlacksOutOfRange) {
  TKaleonDevice d;
  d.SetBlackRLevel(2, 0, 5);
  d.SetBlackBLevel(0, -1, 5);
  d.SetBlackGLevel(1, 1, 6);
  EXPECT_EQ(d.GetBlackRLevel(2, 0), 0);
  EXPECT_EQ(d.GetBlackBLevel(0, -1), 0);
  EXPECT_EQ(d.GetBlackGLevel(1, 1), 6);
}

// ---- against the simulated switcher

class KaleonDeviceLink : public ::testing::Test {
protected:
  void SetUp() override {
    peer.SetValue(cv::ORBEL, {}, 1);
    Attach(*device.Driver(), peer);
    device.Driver()->ComDriver()->SetIPRemoteAddress("127.0.0.1");
    ReachReady(*device.Driver(), peer, clock);
    device.Driver()->setFilterSend(false);
    peer.ClearFrames();
  }
  platform::ManualClock clock;
  peers::CommonSwitcherPeer peer{CommonVariableTable, CommonVariableCount, KaleonCode};
  TKaleonDevice device;
};

TEST_F(KaleonDeviceLink, OrbelDroppedToZeroIsWrittenBack) {
  ASSERT_EQ(device.Driver()->GetVar(cv::ORBEL, {}), 1);
  peer.SendToClient("yA0\r\n");
  ASSERT_TRUE(peer.WaitForFrames(1));
  EXPECT_EQ(peer.FrameTexts(), QList<QByteArray>{"1yA"});
  // Its echo, a change to 1, sends nothing more.
  ASSERT_TRUE(ProcessEventsUntil([&] { return !device.Driver()->waitingAnswer(); }));
  EXPECT_EQ(device.Driver()->GetVar(cv::ORBEL, {}), 1);
  device.Driver()->SendVar(cv::DEV, {}, 0);
  ASSERT_TRUE(peer.WaitForFrames(2));
  EXPECT_EQ(peer.FrameTexts(), (QList<QByteArray>{"1yA", "0?"}));
}

TEST_F(KaleonDeviceLink, TakeStartedClearsOnlyAtALaterTakeWithNothingPending) {
  peer.SetTakeDelay(-1);
  std::vector<int32_t> relayed;
  device.OnDeviceAfterVariableChange = [&](TDeviceDriver *Sender, int32_t n, const TIndexList &) {
    EXPECT_EQ(Sender, device.Driver());
    relayed.push_back(n);
  };
  device.SetWaitingStatus(dwTakeStarted);
  TKaleonDriver *d = device.Driver();
  d->SendVar(cv::TAKE, {}, 1);
  d->SendVar(cv::TBAR, {}, 10000);
  // TAKE changed to 1 while the T-bar's echo was pending.
  ASSERT_TRUE(ProcessEventsUntil([&] { return !d->waitingAnswer(); }));
  EXPECT_EQ(d->GetVar(cv::TAKE, {}), 1);
  EXPECT_EQ(device.WaitingStatus(), dwTakeStarted);
  // The take's end, TAKE back to 0, does not clear it either.
  ASSERT_TRUE(peer.TakePending());
  peer.ReleaseTake();
  ASSERT_TRUE(ProcessEventsUntil([&] { return d->GetVar(cv::TAKE, {}) == 0; }));
  EXPECT_EQ(device.WaitingStatus(), dwTakeStarted);
  // The next take, echoed with nothing else pending.
  d->SendVar(cv::TAKE, {}, 1);
  ASSERT_TRUE(ProcessEventsUntil([&] { return d->GetVar(cv::TAKE, {}) == 1; }));
  EXPECT_EQ(device.WaitingStatus(), dwNothing);
  EXPECT_EQ(relayed, (std::vector<int32_t>{cv::TAKE, cv::TBAR, cv::TAKE, cv::TAKE}));
}

TEST_F(KaleonDeviceLink, SwitchModeClearsWhenTheCopyEnds) {
  device.SetWaitingStatus(dwSwitchMode);
  device.Driver()->SendVar(cv::SWITCHER_MODE, {}, 3);
  ASSERT_TRUE(ProcessEventsUntil([&] { return device.WaitingStatus() == dwNothing; }));
  EXPECT_EQ(device.Driver()->GetVar(cv::COPKIND, {}), 0);
  EXPECT_EQ(device.Driver()->GetVar(cv::SWITCHER_MODE, {}), 3);
}

// The waiting statuses against a change of one variable, with nothing pending.
TEST(KaleonDevice, WaitingStatusTable) {
  const struct {
    TDeviceWaiting status;
    int32_t var;
    uint16_t value;
    TDeviceWaiting after;
  } rows[] = {
      {dwSwitchMode, cv::COPKIND, 0, dwNothing},      {dwSwitchMode, cv::COPKIND, 1, dwSwitchMode},
      {dwSwitchMode, cv::TAKE, 0, dwSwitchMode},      {dwTakeAvailable, cv::TAKEAVA, 1, dwNothing},
      {dwTakeAvailable, cv::TAKEAVA, 0, dwTakeAvailable}, {dwTakeStarted, cv::TAKE, 1, dwNothing},
      {dwTakeStarted, cv::TAKEAVA, 1, dwTakeStarted}, {dwSwitchPreview, cv::TBAR, 5, dwNothing},
      {dwPIPOut, cv::OFORMAT, 2, dwNothing},          {dwPIPIn, cv::COPKIND, 3, dwNothing},
      {dwNothing, cv::TAKE, 1, dwNothing},
  };
  for (const auto &r : rows) {
    TKaleonDevice d;
    d.SetWaitingStatus(r.status);
    TKaleonDriver *driver = d.Driver();
    const TIndexList cell = r.var == cv::OFORMAT ? TIndexList{0} : TIndexList{};
    driver->SetVar(r.var, cell, r.value);
    driver->OnAfterVariableChange(driver, r.var, cell);
    EXPECT_EQ(d.WaitingStatus(), r.after) << int(r.status) << " " << r.var << " " << r.value;
  }
}

} // namespace
