// The router base: the link it sets up, the initial sequence on every ready, the keep-alive that follows the
// identifier, and its item of the router file.
#include "tests/routers/RouterTestSupport.h"

using namespace routertest;

TEST(MatrixDevice, LinkSettingsOfTheFactory) {
  TMatrixMultiDriver multi(QString(), nullptr);
  // The remote port comes before the local port. The two differ here, so swapping them would show
  // in the checks below.
  multi.AddMatrix("A", Kramer_VS_66_HDCP, 4, ctUDP, "127.0.0.7", 5000, 5001);
  TMatrixDevice *r = multi.GetItem(0);
  EXPECT_EQ(r->Name(), "A");
  EXPECT_EQ(r->MType(), Kramer_VS_66_HDCP);
  EXPECT_EQ(r->Id(), 4);
  EXPECT_EQ(r->Driver().ConType(), ctUDP);
  EXPECT_EQ(r->Driver().IPRemoteAddress(), "127.0.0.7");
  EXPECT_EQ(r->Driver().IPRemotePort(), 5000);
  EXPECT_EQ(r->Driver().IPLocalPort(), 5001);
  EXPECT_EQ(r->Driver().ConnectionInfo(), ciClosed); // not opened by construction
  EXPECT_EQ(r->Driver().ConMode(), cmVAR);
  EXPECT_EQ(r->Driver().QueryPingInformation(), "3D8180FF");

  // Paced makes listen to raw receptions.
  multi.AddMatrix("B", NVision_CR3232_SD, 1, ctTCP, "127.0.0.7", 5194, 10500);
  EXPECT_EQ(multi.GetItem(1)->Driver().ConMode(), cmRAW);
  // 20 bytes is the full length of NVisionKeepAlive(), which holds zero bytes; a text cut at the
  // first zero would be empty.
  EXPECT_EQ(multi.GetItem(1)->Driver().QueryPingInformation().size(), 20);
}

TEST(MatrixDevice, EveryReadyRunsTheInitialSequenceAgain) {
  RouterRig rig;
  TMatrixDevice *router = rig.Add(Altinex_Max_82);
  std::vector<TConnectionInfo> events;
  // The router's own event, as the show's list would see it.
  rig.multi.OnMultiDriverConnectionChange = [&](TMatrixDevice *Sender) {
    EXPECT_EQ(Sender, router);
    events.push_back(Sender->Driver().ConnectionInfo());
  };
  ASSERT_TRUE(rig.OpenAndReady(router));
  ASSERT_TRUE(rig.peer.WaitForCount("[UID1][SEL0]", 1));

  // The router drops the connection: the link closes, and reconnects 10 s later.
  rig.peer.CloseClients();
  // The drop is noticed only while Qt events are processed, so the test has to pump them before it
  // checks the state.
  ASSERT_TRUE(peers::ProcessEventsUntil([&] { return router->Driver().ConnectionInfo() == ciClosed; }));
  EXPECT_EQ(rig.peer.Received().count("[UID1]"), 1); // closing runs nothing
  // The test moves its own clock, one millisecond past the 10 s. Time alone reconnects nothing
  // here: the ConnectionProcess() call that follows acts on it.
  rig.clock.Advance(10001);
  router->Driver().ConnectionProcess();
  ASSERT_TRUE(peers::ProcessEventsUntil([&] { return router->Driver().Opened(); }));
  rig.TicksToReady(router);
  ASSERT_EQ(router->Driver().ConnectionInfo(), ciReady);
  // The count covers everything received over both connections, so 2 means once for each ready.
  ASSERT_TRUE(rig.peer.WaitForCount("[UID1][SEL0]", 2));
  // A drop by the peer goes from ciReady straight to ciClosed. There is no ciClosing, which
  // belongs to a close asked for on this side.
  EXPECT_EQ(events, (std::vector<TConnectionInfo>{ciOpening, ciInitializing, ciReady, ciClosed, ciOpening,
                                                  ciInitializing, ciReady}));
}

TEST(MatrixDevice, KeepAliveFollowsTheIdentifier) {
  RouterRig rig;
  TMatrixDevice *purelink = rig.Add(PureLink_DS_99M, 1);
  EXPECT_EQ(purelink->Driver().QueryPingInformation(), "!010130*");
  // The keep-alive text contains the identifier, so SetId() has to renew it. Otherwise the link
  // would go on sending "!010130*" to identifier 1.
  purelink->SetId(7);
  EXPECT_EQ(purelink->Driver().QueryPingInformation(), "!010730*");
  ASSERT_TRUE(rig.OpenAndReady(purelink));
  // The pair is input 10, output 9, and the command names the output first: "1009" ends the text.
  purelink->SetInputToOutput({10, 9});
  const QByteArray expected = "!010730*!010701011009*";
  ASSERT_TRUE(rig.WaitBytes(expected.size()));
  // The peer sees the keep-alive first and the route after it, both with identifier 07.
  EXPECT_EQ(rig.peer.Received(), expected);

  // Reading an item sets the identifier the same way.
  struct Case {
    TMatrixSupported Model;
    QString KeepAlive;
  };
  // The first three carry the 9 from the item in their keep-alive. The Extron text "S\n" has no
  // identifier in it and has to stay as it is.
  for (const Case &c : {Case{PureLink_DS_1818M_2, "*0097000!"}, Case{Opticis_ODM_44, "*0097000!"},
                        Case{PureLink_MX800, "*009H000!\r\n"}, Case{Extron_Matrix_Switcher_6464, "S\n"}}) {
    TMatrixDevice *r = rig.Add(c.Model, 2);
    platform::XmlDocument doc;
    ASSERT_TRUE(doc.LoadFromData("<Item><Id>9</Id><RemoteAddress>127.0.0.1</RemoteAddress></Item>"));
    r->ReadObject(doc.DocumentElement());
    EXPECT_EQ(r->Id(), 9);
    EXPECT_EQ(r->Driver().QueryPingInformation(), c.KeepAlive) << c.Model;
  }
}

TEST(MatrixDevice, ItemWritesSevenKeysAndReadsThemBack) {
  TMatrixMultiDriver multi(QString(), nullptr);
  multi.AddMatrix("Main", Ligthware_MX_DVI_1212, 6, ctRS232, "127.0.0.8", 10001, 10002);
  platform::XmlDocument doc;
  platform::XmlNode item = doc.CreateDocumentElement("Item0");
  // With an empty name the seven keys go into the element itself; with a name, as for "Item3"
  // below, a child element is made to hold them.
  multi.GetItem(0)->WriteObject(QString(), item); // straight into the given element
  QStringList keys;
  for (platform::XmlNode k = item.FirstChild(); k; k = k.NextSibling())
    keys << k.Name() + "=" + k.Text();
  // Model and connection type are stored by name, not by number, and the order of the keys is
  // checked as well.
  EXPECT_EQ(keys, (QStringList{"Name=Main", "Type=Ligthware_MX_DVI_1212", "Id=6", "ConnectionType=ctRS232",
                               "RemoteAddress=127.0.0.8", "RemotePort=10001", "LocalPort=10002"}));

  platform::XmlDocument parent;
  platform::XmlNode devices = parent.CreateDocumentElement("Devices");
  multi.GetItem(0)->WriteObject("Item3", devices);
  EXPECT_EQ(devices.FirstChild().Name(), "Item3");
  EXPECT_EQ(devices.FirstChild().ChildCount(), 7);

  // Read into a router of another make: values only, the class stays.
  multi.AddMatrix("Other", AMX_AutoPatch_Octaire_6464, 1, ctTCP, "127.0.0.1", 1, 1);
  TMatrixDevice *other = multi.GetItem(1);
  // The stored model now says Ligthware_MX_DVI_1212 although the object was created for an AMX
  // model. Reading into an existing router is therefore no way to change its make; the factory has
  // to create it anew.
  other->ReadObject(item);
  const TMatrixItem read = other->Item();
  EXPECT_EQ(read.Name, "Main");
  EXPECT_EQ(read.MType, Ligthware_MX_DVI_1212);
  EXPECT_EQ(read.Id, 6);
  EXPECT_EQ(read.ConType, ctRS232);
  EXPECT_EQ(read.RemoteAddress, "127.0.0.8");
  EXPECT_EQ(read.RemotePort, 10001);
  EXPECT_EQ(read.LocalPort, 10002);

  // No keys at all: every default.
  platform::XmlDocument empty;
  ASSERT_TRUE(empty.LoadFromData("<Item/>"));
  // A missing key resets its value instead of keeping the old one: the name "Main" from the read
  // above becomes "MatrixDevice" again.
  other->ReadObject(empty.DocumentElement());
  const TMatrixItem defaults = other->Item();
  EXPECT_EQ(defaults.Name, "MatrixDevice");
  EXPECT_EQ(defaults.MType, Zerand_Ryn);
  EXPECT_EQ(defaults.Id, 1);
  EXPECT_EQ(defaults.ConType, ctTCP);
  EXPECT_EQ(defaults.RemoteAddress, "192.168.0.10");
  EXPECT_EQ(defaults.RemotePort, 10500);
  EXPECT_EQ(defaults.LocalPort, 10500);
}

TEST(MatrixDevice, ConnectionTypeNamesIgnoreAsciiCase) {
  TConnectionType t = ctNONE;
  EXPECT_TRUE(ConnectionTypeFromNameNoCase("CTudp", t));
  EXPECT_EQ(t, ctUDP);
  EXPECT_TRUE(ConnectionTypeFromNameNoCase("ctrs232", t));
  EXPECT_EQ(t, ctRS232);
  // Only letter case is forgiven. The ct prefix must be there, so "TCP" fails.
  EXPECT_FALSE(ConnectionTypeFromNameNoCase("TCP", t));
  EXPECT_FALSE(ConnectionTypeFromNameNoCase("", t));
  // A failed lookup leaves the target untouched, so it still holds ctRS232 from the last success.
  EXPECT_EQ(t, ctRS232);
}
