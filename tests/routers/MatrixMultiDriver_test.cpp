// The routers of a show: Matrices.xml, the factory, the selection, activation, status queries and events.
#include "tests/routers/RouterTestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QUdpSocket>

#include <stdexcept>

using namespace routertest;

namespace {

// The members stand in the order of the AddMatrix() arguments, so an expected row reads like the
// call that made the router.
struct Expect {
  QString Name;
  TMatrixSupported MType;
  int32_t Id;
  TConnectionType ConType;
  QString Address;
  int32_t RemotePort, LocalPort;
};

void ExpectRouter(TMatrixDevice *r, const Expect &e) {
  // A fatal check leaves this helper only, not the test that called it. It stops the null pointer
  // from being used below.
  ASSERT_TRUE(r);
  SCOPED_TRACE(e.Name.toStdString());
  EXPECT_EQ(r->Name(), e.Name);
  EXPECT_EQ(r->MType(), e.MType);
  EXPECT_EQ(r->Id(), e.Id);
  EXPECT_EQ(r->Driver().ConType(), e.ConType);
  EXPECT_EQ(r->Driver().IPRemoteAddress(), e.Address);
  EXPECT_EQ(r->Driver().IPRemotePort(), e.RemotePort);
  EXPECT_EQ(r->Driver().IPLocalPort(), e.LocalPort);
}

// The set is chosen for the tests that share it: identifier 3 occurs twice, one name is not ASCII,
// and each router has another connection type. Adding selects the new router, so the selection
// ends at index 2.
void AddThree(TMatrixMultiDriver &multi) {
  multi.AddMatrix("Stage", Extron_Matrix_Switcher_3216, 3, ctTCP, "127.0.0.2", 23, 10500);
  multi.AddMatrix(QString::fromUtf8("Régie"), NVision_CR3232_SD, 9, ctUDP, "127.0.0.3", 5194, 5195);
  multi.AddMatrix("Desk", Zerand_Ryn2, 3, ctRS232, "127.0.0.4", 10500, 10600);
}

} // namespace

TEST(MatrixMultiDriver, SavedRoutersLoadAgainInOrder) {
  QTemporaryDir dir;
  const QString path = dir.filePath("Matrices.xml");
  TMatrixMultiDriver saved(QString(), nullptr);
  AddThree(saved);
  // A successful save also makes the path the list's own, which the next check reads back.
  ASSERT_TRUE(saved.SaveToFile(path));
  EXPECT_EQ(saved.FilePathName(), path);
  // Nothing but the file itself is left in the folder.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Matrices.xml"});

  platform::XmlDocument doc;
  ASSERT_TRUE(doc.LoadFromFile(path));
  // The routers sit under VEK/Devices, in elements numbered from 0, so Item1 below is the second
  // router.
  const platform::XmlNode devices = doc.DocumentElement().Child("Devices");
  EXPECT_EQ(doc.DocumentElement().Name(), "VEK");
  ASSERT_EQ(devices.ChildCount(), 3);
  QStringList keys;
  for (platform::XmlNode k = devices.Child("Item1").FirstChild(); k; k = k.NextSibling())
    keys << k.Name() + "=" + k.Text();
  EXPECT_EQ(keys, (QStringList{QString::fromUtf8("Name=Régie"), "Type=NVision_CR3232_SD", "Id=9",
                               "ConnectionType=ctUDP", "RemoteAddress=127.0.0.3", "RemotePort=5194",
                               "LocalPort=5195"}));

  TMatrixMultiDriver loaded(QString(), nullptr);
  ASSERT_TRUE(loaded.LoadFromFile(path));
  ASSERT_EQ(loaded.Count(), 3);
  ExpectRouter(loaded.GetItem(0), {"Stage", Extron_Matrix_Switcher_3216, 3, ctTCP, "127.0.0.2", 23, 10500});
  ExpectRouter(loaded.GetItem(1),
               {QString::fromUtf8("Régie"), NVision_CR3232_SD, 9, ctUDP, "127.0.0.3", 5194, 5195});
  ExpectRouter(loaded.GetItem(2), {"Desk", Zerand_Ryn2, 3, ctRS232, "127.0.0.4", 10500, 10600});
  // The type name in the file decides the class: the NVision router comes back as a paced one, not
  // just as a router with the same values.
  EXPECT_NE(dynamic_cast<TPacedMatrix *>(loaded.GetItem(1)), nullptr);
  // Loading leaves the last router selected, just as adding them one by one does.
  EXPECT_EQ(loaded.ItemIndex(), 2);
  EXPECT_EQ(loaded.GetCurrent(), loaded.GetItem(2));
  EXPECT_EQ(loaded.FilePathName(), path);
  // Loading replaces what was there.
  ASSERT_TRUE(loaded.LoadFromFile(Fixture("flat.xml")));
  // Two routers and not five: the second load does not append to the three from the first.
  EXPECT_EQ(loaded.Count(), 2);
}

TEST(MatrixMultiDriver, ItemsReadEveryKeyOnItsOwn) {
  TMatrixMultiDriver multi(QString(), nullptr);
  ASSERT_TRUE(multi.LoadFromFile(Fixture("item_values.xml")));
  ASSERT_EQ(multi.Count(), 4);
  // This item ends with the default for every value, the same defaults that MatrixDevice reads
  // from an empty item.
  ExpectRouter(multi.GetItem(0), {"MatrixDevice", Zerand_Ryn, 1, ctTCP, "192.168.0.10", 10500, 10500});
  // Name, model, connection type, address and local port differ from the defaults here, while the
  // identifier and the remote port fall back to theirs.
  ExpectRouter(multi.GetItem(1), {"Lab", Extron_Matrix_Switcher_1616, 1, ctUDP, "127.0.0.5", 10500, 4000});
  // A model or connection type text that names nothing ends as the default.
  ExpectRouter(multi.GetItem(2), {"MatrixDevice", Zerand_Ryn, 7, ctTCP, "192.168.0.10", 9990, 10500});
  // A negative identifier is kept as it is, and ctNONE is a valid connection type, not an unknown
  // text that would end as ctTCP.
  ExpectRouter(multi.GetItem(3), {"MatrixDevice", VideoLAN, -3, ctNONE, "192.168.0.10", 10500, 23});
}

TEST(MatrixMultiDriver, ItemsOfAnyNameAreReadFromTheirOwnKeys) {
  TMatrixMultiDriver multi(QString(), nullptr);
  // The element names need not be Item0, Item1 and so on. The position in the file gives the
  // order.
  ASSERT_TRUE(multi.LoadFromFile(Fixture("foreign_names.xml")));
  ASSERT_EQ(multi.Count(), 3);
  EXPECT_EQ(multi.GetItem(0)->Name(), "First");
  EXPECT_EQ(multi.GetItem(0)->MType(), Gefen_DVI_16416);
  EXPECT_EQ(multi.GetItem(1)->Name(), "Second");
  EXPECT_EQ(multi.GetItem(1)->Id(), 12);
  ExpectRouter(multi.GetItem(2), {"Third", Sierra_Lassen_HDSDI_88, 13, ctTCP, "192.168.0.10", 10001, 10500});

  // Items straight under the document element, all on one line.
  ASSERT_TRUE(multi.LoadFromFile(Fixture("flat.xml")));
  ASSERT_EQ(multi.Count(), 2);
  EXPECT_EQ(multi.GetItem(0)->MType(), AMX_AutoPatch_Octaire_4848);
  EXPECT_EQ(multi.GetItem(1)->Id(), 5);

  // An empty list element empties the list and selects none.
  EXPECT_EQ(multi.ItemIndex(), 1);
  // This load succeeds with zero routers, so an empty list has to be told apart from a file that
  // cannot be used.
  ASSERT_TRUE(multi.LoadFromFile(Fixture("empty_devices.xml")));
  EXPECT_EQ(multi.Count(), 0);
  EXPECT_EQ(multi.GetCurrent(), nullptr);
  EXPECT_EQ(multi.ItemIndex(), -1);
}

TEST(MatrixMultiDriver, DamagedFileLoadsNothingAndKeepsTheRouters) {
  QTemporaryDir dir;
  TMatrixMultiDriver multi(QString(), nullptr);
  AddThree(multi);
  const QString before = multi.FilePathName();
  // The pointers are kept to show later that the very same objects survive, not equal ones built
  // again.
  std::vector<TMatrixDevice *> routers;
  for (int i = 0; i < multi.Count(); ++i)
    routers.push_back(multi.GetItem(i));

  // The cases are broken XML, a foreign root, a root with nothing in it, a missing file, a folder
  // and an empty path. They run on one list in turn, so a change made by an earlier case would
  // also show in the later ones.
  for (const QString &path : {testfiles::FixtureCopy(Fixture("not_wellformed.xml")),
                              testfiles::FixtureCopy(Fixture("foreign_root.xml")), Fixture("empty_root.xml"), dir.filePath("missing.xml"), dir.path(), QString()}) {
    SCOPED_TRACE(path.toStdString());
    EXPECT_FALSE(multi.LoadFromFile(path));
    ASSERT_EQ(multi.Count(), 3);
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(multi.GetItem(i), routers[size_t(i)]);
    // The path has to stay as well, since a failed load must not make the bad file the list's own.
    EXPECT_EQ(multi.FilePathName(), before);
    EXPECT_EQ(multi.ItemIndex(), 2);
  }
}

TEST(MatrixMultiDriver, FailedSaveAnswersFalseAndKeepsTheOldFile) {
  QTemporaryDir dir;
  TMatrixMultiDriver multi(QString(), nullptr);
  AddThree(multi);
  EXPECT_FALSE(multi.SaveToFile(QString()));
  // Saving does not create missing folders.
  EXPECT_FALSE(multi.SaveToFile(dir.filePath("no/such/folder/Matrices.xml")));
  EXPECT_FALSE(multi.SaveToFile(dir.path()));

  // A disk that fills up while the new file is written keeps the file that is there, also for root.
  const QString path = dir.filePath("Matrices.xml");
  ASSERT_TRUE(multi.SaveToFile(path));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray old = file.readAll();
  file.close();
  // The fourth router makes the new content differ from the file on disk, so a failed save that
  // still replaced it would be seen.
  multi.AddMatrix("Fourth", VideoLAN, 4, ctTCP, "127.0.0.5", 10500, 10500);
  {
    // Half of the old size is too little even for the three routers, so writing must break off
    // midway. The inner block ends the limit before the file is read back.
    testfiles::FileSizeLimit full(rlim_t(old.size() / 2));
    EXPECT_FALSE(multi.SaveToFile(path));
  }
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), old);
  file.close();
  // The half-written new file must not stay in the folder either.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Matrices.xml"});
  // A folder in the path that is a file fails for root too.
  EXPECT_FALSE(multi.SaveToFile(path + "/Matrices.xml"));
}

TEST(MatrixMultiDriver, SelectionAndLookups) {
  TMatrixMultiDriver multi(QString(), nullptr);
  // A new list has index 0 and still no current router, so the index alone does not tell that one
  // is selected; GetCurrent() has to be checked for null.
  EXPECT_EQ(multi.ItemIndex(), 0);
  EXPECT_EQ(multi.GetCurrent(), nullptr);
  EXPECT_EQ(multi.GetItem(0), nullptr);
  AddThree(multi);
  EXPECT_EQ(multi.ItemIndex(), 2);
  // With three routers, 3 and -2 lie just outside what is accepted and are ignored. -1 is accepted
  // and selects none.
  multi.SetItemIndex(3);
  multi.SetItemIndex(-2);
  EXPECT_EQ(multi.ItemIndex(), 2);
  multi.SetItemIndex(-1);
  EXPECT_EQ(multi.GetCurrent(), nullptr);
  multi.SetItemIndex(0);
  EXPECT_EQ(multi.GetCurrent(), multi.GetItem(0));

  // Two routers share identifier 3: the first answers.
  EXPECT_EQ(multi.GetMatrixIndexById(3), 0);
  EXPECT_EQ(multi.GetMatrixById(3), multi.GetItem(0));
  EXPECT_EQ(multi.GetMatrixById(9), multi.GetItem(1));
  EXPECT_EQ(multi.GetMatrixIndexById(4), -1);
  EXPECT_EQ(multi.GetMatrixById(4), nullptr);

  EXPECT_EQ(multi.GetMatrixTypeStatus(0), "Extron Matrix Switcher 32x16");
  EXPECT_EQ(multi.GetMatrixIP(1), "127.0.0.3");
  EXPECT_EQ(multi.GetMatrixConnectionStatus(2), ciClosed);
  EXPECT_FALSE(multi.GetMatrixReady(0));
  for (int bad : {-1, 3, 100}) {
    EXPECT_EQ(multi.GetMatrixTypeStatus(bad), "");
    EXPECT_EQ(multi.GetMatrixIP(bad), "192.168.0.10");
    EXPECT_EQ(multi.GetMatrixConnectionStatus(bad), ciClosed);
    EXPECT_FALSE(multi.GetMatrixReady(bad));
    EXPECT_EQ(multi.GetItem(bad), nullptr);
  }

  // A bad position changes nothing; a good one removes the router and selects none.
  multi.RemoveMatrix(5);
  EXPECT_EQ(multi.Count(), 3);
  // Still 0 from the SetItemIndex(0) above: the refused removal did not touch the selection.
  EXPECT_EQ(multi.ItemIndex(), 0);
  TMatrixDevice *second = multi.GetItem(1);
  multi.RemoveMatrix(0);
  EXPECT_EQ(multi.Count(), 2);
  // The routers behind the removed one move down by one, so a stored index may name another router
  // afterwards, while the pointer stays right.
  EXPECT_EQ(multi.GetItem(0), second);
  EXPECT_EQ(multi.ItemIndex(), -1);

  // The list sets no limit of its own.
  for (int i = 0; i < 16; ++i)
    multi.AddMatrix("R", AMX_AutoPatch_Octaire_3232, i, ctTCP, "127.0.0.1", 1, 1);
  EXPECT_EQ(multi.Count(), 18);
  // 2 routers are left and 16 are added, which makes 18, and the last one at index 17 is selected.
  EXPECT_EQ(multi.ItemIndex(), 17);
}

TEST(MatrixMultiDriver, ActivationConnectsOnceAndForwardsConnectionChanges) {
  RouterRig rig;
  std::vector<std::pair<TMatrixDevice *, TConnectionInfo>> events;
  rig.multi.OnMultiDriverConnectionChange = [&](TMatrixDevice *Sender) {
    events.emplace_back(Sender, Sender->Driver().ConnectionInfo());
  };
  TMatrixDevice *a = rig.Add(Extron_Matrix_Switcher_1616, 1);
  TMatrixDevice *b = rig.Add(Kramer_VP_88_ETH, 2);
  // Adding a router opens no connection; that waits for SetActivated() or ConnectAllDevices().
  EXPECT_EQ(rig.peer.TcpConnectionCount(), 0);

  rig.multi.SetActivated(true);
  // The second call comes while both links are still opening and must not start them over.
  rig.multi.SetActivated(true);
  EXPECT_TRUE(rig.multi.Activated());
  ASSERT_TRUE(peers::ProcessEventsUntil([&] { return a->Driver().Opened() && b->Driver().Opened(); }));
  // The peer may accept a connection later than the client reports it open, so both sides are
  // waited for.
  ASSERT_TRUE(peers::ProcessEventsUntil([&] { return rig.peer.OpenTcpConnections() == 2; }));
  EXPECT_EQ(rig.peer.TcpConnectionCount(), 2);
  // Opening again while connecting starts nothing new.
  rig.multi.ConnectAllDevices();
  // Only the first router is driven to ready. The second stays connected but not ready, so its
  // events below end at ciOpening.
  rig.TicksToReady(a);
  // Activating again leaves a ready link alone.
  rig.multi.SetActivated(true);
  EXPECT_TRUE(rig.multi.GetMatrixReady(0));
  EXPECT_FALSE(rig.multi.GetMatrixReady(1));
  EXPECT_EQ(rig.multi.GetMatrixConnectionStatus(0), ciReady);

  const std::vector<std::pair<TMatrixDevice *, TConnectionInfo>> opened = {
      {a, ciOpening}, {b, ciOpening}, {a, ciInitializing}, {a, ciReady}};
  EXPECT_EQ(events, opened);

  events.clear();
  rig.multi.SetActivated(false);
  rig.multi.SetActivated(false);
  // One ciClosing for each router, in list order, although SetActivated(false) is called twice.
  EXPECT_EQ(events, (std::vector<std::pair<TMatrixDevice *, TConnectionInfo>>{{a, ciClosing}, {b, ciClosing}}));
  ASSERT_TRUE(peers::ProcessEventsUntil([&] { return rig.peer.OpenTcpConnections() == 0; }));
  // This count does not fall when connections close. Still 2 means that none of the repeated calls
  // opened an extra connection.
  EXPECT_EQ(rig.peer.TcpConnectionCount(), 2);
}

TEST(MatrixMultiDriver, ConnectingAReadyRouterAgainMakesItReadyAgain) {
  RouterRig rig;
  TMatrixDevice *router = rig.Add(Altinex_Max_44);
  ASSERT_TRUE(rig.OpenAndReady(router));
  // Unlike SetActivated(true), which leaves a ready link alone, ConnectAllDevices() opens it again
  // and takes it back to ciOpening.
  rig.multi.ConnectAllDevices();
  EXPECT_EQ(router->Driver().ConnectionInfo(), ciOpening);
  rig.TicksToReady(router);
  EXPECT_EQ(router->Driver().ConnectionInfo(), ciReady);
  // Keep-alive and initial sequence once for each ready.
  const QByteArray once = "[VERN][UID1][SEL0]";
  ASSERT_TRUE(rig.WaitBytes(2 * once.size()));
  EXPECT_EQ(rig.peer.Received(), once + once);
}

TEST(MatrixMultiDriver, ARouterThatTalksEverySecondIsReadyAndSetUp) {
  RouterRig rig;
  TMatrixDevice *router = rig.Add(Altinex_Max_44);
  ASSERT_TRUE(rig.Open(router));
  router->Driver().Send("[VERN]"); // the peer talks to a client that has spoken
  ASSERT_TRUE(rig.WaitBytes(6));
  TPacedMatrix *paced = dynamic_cast<TPacedMatrix *>(router);
  ASSERT_TRUE(paced);
  int chunks = 0;
  // This takes the place of the handler for received data, so it has to pass each reception on to
  // OnReceive() itself. The counter tells the loop when a chunk has come in.
  router->Driver().OnRecString = [&](TComDriver *) {
    ++chunks;
    paced->OnReceive();
  };
  for (int tick = 1; tick <= 3; ++tick) {
    rig.peer.SendToClient("T"); // a router that reports its state every second
    // The chunk must be in before the clock moves, so that each of the three ticks follows fresh
    // data from the router.
    ASSERT_TRUE(peers::ProcessEventsUntil([&] { return chunks == tick; })) << tick;
    rig.clock.Advance(1000);
    router->Driver().ConnectionProcess();
  }
  EXPECT_EQ(router->Driver().ConnectionInfo(), ciReady);
  ASSERT_TRUE(rig.WaitBytes(18));
  // The single [VERN] is the one the test sent by hand. The link itself added only the initial
  // sequence, and incoming data did not hold that back.
  EXPECT_EQ(rig.peer.Received(), "[VERN][UID1][SEL0]");
}

TEST(MatrixMultiDriver, ARouterRemovedInItsOwnEventLeavesTheOthersToTheWalk) {
  RouterRig rig;
  // UDP: a link that goes on opening is bound at once, before the removed router is freed.
  TMatrixDevice *a = rig.Add(Extron_Matrix_Switcher_1616, 1, ctUDP);
  TMatrixDevice *b = rig.Add(Kramer_VP_88_ETH, 2);
  TMatrixDevice *c = rig.Add(AMX_AutoPatch_Octaire_3232, 3);
  TMatrixDevice *victim = a;
  TConnectionInfo at = ciOpening;
  // The handler holds victim and at by reference, so changing them further down turns the same
  // handler to the second router and to closing.
  rig.multi.OnMultiDriverConnectionChange = [&](TMatrixDevice *Sender) {
    if (Sender == victim && Sender->Driver().ConnectionInfo() == at)
      rig.multi.RemoveMatrix(rig.multi.GetMatrixIndexById(Sender->Id()));
  };
  // The first removes itself as its link starts to open: the next one is not skipped, and the removed
  // router's link does not connect.
  rig.multi.SetActivated(true);
  // The removed router may still be read here, because it is freed only when the posted events
  // run. After DrainPostedEvents() the pointer is dead.
  EXPECT_FALSE(a->Driver().Opened());
  // A timer left running could open the removed router's link later.
  EXPECT_FALSE(a->Driver().Timer().Enabled());
  ASSERT_EQ(rig.multi.Count(), 2);
  EXPECT_EQ(b->Driver().ConnectionInfo(), ciOpening);
  EXPECT_EQ(c->Driver().ConnectionInfo(), ciOpening);
  // The two connections are those of b and c.
  ASSERT_TRUE(peers::ProcessEventsUntil([&] { return rig.peer.OpenTcpConnections() == 2; }));
  DrainPostedEvents(); // the removed router goes

  // The same as the links close.
  victim = b;
  at = ciClosing;
  rig.multi.SetActivated(false);
  ASSERT_EQ(rig.multi.Count(), 1);
  EXPECT_EQ(rig.multi.GetItem(0), c);
  // The third router is reached although the list became shorter during the walk; a walk by plain
  // index would have stepped over it.
  EXPECT_EQ(c->Driver().ConnectionInfo(), ciClosing);
  ASSERT_TRUE(peers::ProcessEventsUntil([&] { return rig.peer.OpenTcpConnections() == 0; }));
  DrainPostedEvents();
}

TEST(MatrixMultiDriver, ASecondUdpRouterOnTheSameLocalPortSaysWhy) {
  QTemporaryDir dir;
  // Declared outside the block because the text is compared with the log, which is read after the
  // logger is gone.
  QString records;
  {
    TLogCommander log(true, dir.path(), int64_t(1) << 30, 1 << 20, 3600000);
    // Declared after the log, so the routers are destroyed before the logger they write to.
    RouterRig rig(&log);
    QUdpSocket probe; // a local port that is free now
    // Port 0 lets the system pick a free port. The probe has to be closed before the routers bind,
    // or the first one would fail too.
    ASSERT_TRUE(probe.bind(QHostAddress::AnyIPv4, 0));
    const int32_t port = probe.localPort();
    probe.close();
    // Both routers get the same local port. They are opened in list order, so the first takes it
    // and the second fails.
    for (int32_t id : {1, 2})
      rig.multi.AddMatrix("Udp", Extron_Matrix_Switcher_1616, id, ctUDP, "127.0.0.1", rig.peer.UdpPort(), port);
    rig.multi.SetActivated(true);
    EXPECT_TRUE(rig.multi.GetItem(0)->Driver().Opened());
    EXPECT_EQ(rig.multi.GetMatrixOpenError(0), "");
    EXPECT_EQ(rig.multi.GetMatrixConnectionStatus(1), ciClosed);
    const QString why = QString("UDP local port %1 is in use by another link or program").arg(port);
    EXPECT_EQ(rig.multi.GetMatrixOpenError(1), why);
    // Index 2 is past the end and answers with an empty text, the same as a link without an error.
    EXPECT_EQ(rig.multi.GetMatrixOpenError(2), "");
    // Deactivated, the status no longer claims anything.
    rig.multi.SetActivated(false);
    EXPECT_EQ(rig.multi.GetMatrixOpenError(1), "");
    records = why;
  }
  // The reason is logged exactly once, in the same words that GetMatrixOpenError() gave.
  EXPECT_EQ(ReadLogs(dir.path()).count("[Open][" + records + "]"), 1) << ReadLogs(dir.path()).toStdString();
}

TEST(MatrixMultiDriver, LogsItsOperations) {
  QTemporaryDir dir;
  {
    TLogCommander log(true, dir.path(), int64_t(1) << 30, 1 << 20, 3600000);
    {
      // The inner block destroys the routers before the logger, and the outer one ends the logger
      // before its files are read.
      TMatrixMultiDriver multi("_Show", &log);
      multi.AddMatrix("Hall", Isis_XL_325V, 1, ctTCP, "127.0.0.9", 1, 1);
      // The list is still one router long, so this removes nothing, yet the request is logged with
      // the position asked for.
      multi.RemoveMatrix(5);
      multi.ConnectAllDevices();
      multi.DisconnectAllDevices();
      multi.RemoveMatrix(0);
      multi.ConnectAllDevices(); // an empty list logs nothing
    }
  }
  const QString logs = ReadLogs(dir.path());
  // The log shows the model's display text, "Isis XL 325V", not the name that the router file
  // stores.
  EXPECT_TRUE(logs.contains("[AddMatrix()][Adding matrix Hall (Isis XL 325V | 127.0.0.9)]")) << logs.toStdString();
  EXPECT_TRUE(logs.contains(QString::fromUtf8("[RemoveMatrix()][Removing matrix n°5]")));
  EXPECT_TRUE(logs.contains(QString::fromUtf8("[RemoveMatrix()][Removing matrix n°0]")));
  // One entry for two calls: the second call ran on an empty list.
  EXPECT_EQ(logs.count("[ConnectAllDevices()][]"), 1);
  EXPECT_EQ(logs.count("[DisconnectAllDevices()][]"), 1);
  const QStringList names = QDir(dir.path()).entryList({"Log_*"}, QDir::Files);
  // The "_Show" given to the constructor becomes part of the log file's name, and all entries go
  // into one file.
  EXPECT_EQ(names.filter("Log_MatrixMultidriver_Show_").size(), 1) << names.join(",").toStdString();
}
