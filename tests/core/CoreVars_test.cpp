/*
 * Tests the hub that reads the program INI file, prepares the data folder, loads users and
 * settings, and gives access to the keyboard, server, log manager and robot. Most tests write
 * their files into a temporary folder and only then construct the hub, because it takes them in at
 * construction. The rules for clock, firmware number, addresses and disk space are also called as
 * free functions with plain values, so tables of cases can reach the edges whatever the machine is
 * like. Network and display changes go to fakes that record them.
 */
#include "core/CoreVars.h"

#include "core/Bot.h"
#include "core/Server.h"
#include "core/User.h"
#include "links/KeyboardDriverHard.h"
#include "links/LogCommander.h"
#include "links/UtilsNetwork.h"
#include "platform/Version.h"
#include "tests/core/CoreStandIns.h"
#include "tests/support/ScreenTestSupport.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTime>

#include <gtest/gtest.h>

using namespace coretest;

namespace {

// Makes the parent folders first, since QFile does not create them, and answers true only when the
// whole text was written.
bool WriteFile(const QString &Path, const QByteArray &Data) {
  QDir().mkpath(QFileInfo(Path).absolutePath());
  QFile f(Path);
  return f.open(QIODevice::WriteOnly) && f.write(Data) == Data.size();
}

// A file that cannot be opened reads as empty, so a missing file and an empty one look alike to
// the caller.
QByteArray ReadFile(const QString &Path) {
  QFile f(Path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(CoreVars, AFirstStartOnAnEmptyDataFolder) {
  ProgramFolder folder;
  folder.WriteIni();
  {
    // The hub has a block of its own so that the checks after it see what outlasts it: the show
    // host is cleared, while the user folder and Users.xml stay on disk.
    TobCoreVars hub(folder.ini);
    EXPECT_FALSE(hub.OnBoard());
    EXPECT_EQ(hub.DataPath(), folder.data);
    EXPECT_TRUE(QFileInfo(folder.data).isDir()) << "the folder and its parents are made";
    EXPECT_EQ(hub.UsbPath(), folder.dir.filePath("usb/"));
    EXPECT_EQ(hub.AppPath(), QCoreApplication::applicationDirPath() + "/");
    // The port names no existing device, so the key, coder, joystick and T-bar counts below must
    // be there without a console answering.
    EXPECT_EQ(hub.Keyboard()->Port(), folder.port);
    EXPECT_EQ(hub.Keyboard()->KeyCount(), 77);
    EXPECT_EQ(hub.Keyboard()->CoderCount(), 5);
    EXPECT_EQ(hub.Keyboard()->JoystickCount(), 1);
    EXPECT_EQ(hub.Keyboard()->TBarCount(), 1);
    ASSERT_EQ(hub.Users()->Count(), 1);
    EXPECT_EQ(hub.Users()->GetItem(0)->Name(), "Administrator");
    EXPECT_EQ(hub.GetCurrentUser(), nullptr);
    EXPECT_EQ(hub.GetCurrentShow(), nullptr);
    EXPECT_EQ(GetShowHost(), &hub);
    EXPECT_FALSE(ShowIsOpen());
    EXPECT_EQ(ShowLogCommander(), hub.LogCommander());
    EXPECT_FALSE(hub.RefreshClock());
    EXPECT_FALSE(hub.ScreenSaverActive());
    EXPECT_EQ(hub.LastScreenSaverTestEvent(), 0u);
    EXPECT_FALSE(hub.Server()->ServerCom().Active()) << "the dispatcher starts the server";
    EXPECT_EQ(hub.Server()->GetVar(asvVERSION_FIRMWARE, {}, false), hub.GetVEKVersionFirmware());
    EXPECT_GT(hub.GetVEKVersionFirmware(), 0);
    EXPECT_EQ(hub.Bot()->State(), bsDemoWaitScreensReady);
  }
  EXPECT_EQ(GetShowHost(), nullptr);
  EXPECT_TRUE(QFileInfo(folder.data + "Administrator").isDir());
  // A first start saves the user list, because the administrator was added, but writes no settings
  // file.
  EXPECT_FALSE(QFileInfo::exists(folder.data + "Setup.xml"));
  TobUserList saved;
  // Reading into a fresh list checks what was saved rather than what the hub held in memory.
  ASSERT_TRUE(saved.LoadFromFile(folder.data + "Users.xml"));
  ASSERT_EQ(saved.Count(), 1);
  EXPECT_EQ(saved.GetItem(0)->Name(), "Administrator");
}

TEST(CoreVars, TheIniFileGivesWayToDefaultsKeyByKey) {
  ProgramFolder folder;
  // Only the data path is given, so the other keys fall back one by one: On_Board to true, the USB
  // folder to drives/E/ below the program and the port to COM2.
  ASSERT_TRUE(WriteFile(folder.ini, "[path]\ndata=" + folder.data.toUtf8() + "\n"));
  TobCoreVars hub(folder.ini);
  EXPECT_TRUE(hub.OnBoard());
  EXPECT_EQ(hub.UsbPath(), hub.AppPath() + "drives/E/");
  EXPECT_EQ(hub.Keyboard()->Port(), "COM2");
  EXPECT_EQ(TobCoreVars::ProgramIniFile(), QCoreApplication::applicationFilePath() + ".ini");
}

TEST(CoreVars, AnAdministratorInAnyCaseGainsNoSecond) {
  ProgramFolder folder;
  folder.WriteIni();
  ASSERT_TRUE(WriteFile(folder.data + "Users.xml",
                        "<?xml version=\"1.0\"?><VEK36><Users><Item0><Name>guest</Name></Item0>"
                        "<Item1><Name>administrator</Name></Item1></Users></VEK36>"));
  // Taken before the hub exists, so a save during construction that changed even the layout of the
  // text would show.
  const QByteArray before = ReadFile(folder.data + "Users.xml");
  TobCoreVars hub(folder.ini);
  ASSERT_EQ(hub.Users()->Count(), 2);
  EXPECT_EQ(hub.Users()->GetItem(0)->Name(), "guest");
  EXPECT_EQ(ReadFile(folder.data + "Users.xml"), before) << "nothing to add, nothing saved";
}

TEST(CoreVars, TheSettingsFileReachesTheServerAndTheLogManager) {
  ProgramFolder folder;
  folder.WriteIni();
  TobSetup setup;
  setup.SetConnectionType(ctUDP);
  setup.SetPort(0);
  setup.SetRemoteIPAddress("127.0.0.1");
  setup.SetRemotePort(4321);
  setup.SetLogActivated(false);
  setup.SetDisplayMode(admExtended);
  setup.SetDisplayResolution(adrXGA);
  // The hub normally makes this folder, but the settings must lie in it before the hub is
  // constructed.
  QDir().mkpath(folder.data);
  ASSERT_TRUE(setup.SaveToFile(folder.data + "Setup.xml"));
  TobCoreVars hub(folder.ini);
  EXPECT_EQ(hub.Server()->ServerCom().ConnectionType(), ctUDP);
  EXPECT_EQ(hub.Server()->ServerCom().RemoteIP(), "127.0.0.1");
  EXPECT_EQ(hub.Server()->ServerCom().RemotePort(), 4321);
  EXPECT_FALSE(hub.LogCommander()->GetActivated());
  EXPECT_EQ(hub.currentDisplayMode(), admExtended);
  EXPECT_EQ(hub.currentDisplayResolution(), adrXGA);
  EXPECT_EQ(hub.LogCommander()->CurrentFolder(), folder.data);

  // The same settings are now changed on the living hub, and each must reach the server or the log
  // manager at once, without loading a file again.
  ISetupTargets &targets = hub;
  targets.SetServerConnectionType(ctTCP);
  targets.SetServerRemotePort(99);
  targets.SetLogActivated(true);
  EXPECT_EQ(hub.Server()->ServerCom().ConnectionType(), ctTCP);
  EXPECT_EQ(hub.Server()->ServerCom().RemotePort(), 99);
  EXPECT_TRUE(hub.LogCommander()->GetActivated());
}

TEST(CoreVars, TheConsoleClockWrapsAroundTheDay) {
  struct Case {
    QTime Local;
    TTimeOffset Offset;
    const char *Shown;
  };
  // Hours and minutes are added with their own signs and the sum wraps at midnight, while the
  // seconds stay. 23:20 plus 2 h 50 min is 26:10, shown as 02:10. An offset of 1 h and -70 min is
  // -10 min, so 12:00:59 becomes 11:50:59. From 01:00, -1500 min leads to -1440 min, exactly one
  // day back, shown as 00:00.
  const Case cases[] = {
      {QTime(0, 10, 5), {0, -30}, "23:40:05"},
      {QTime(23, 20, 0), {2, 50}, "02:10:00"},
      {QTime(0, 10, 0), {0, -70}, "23:00:00"},  // ApplyChanges takes minutes beyond an hour
      {QTime(0, 10, 0), {-1, -10}, "23:00:00"},
      {QTime(0, 0, 0), {-23, -59}, "00:01:00"},
      {QTime(12, 0, 59), {1, -70}, "11:50:59"},
      {QTime(23, 59, 59), {0, 1}, "00:00:59"},
      {QTime(1, 0, 0), {0, -1500}, "00:00:00"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(VEKShiftedTime(c.Local, c.Offset), c.Shown)
        << c.Local.toString().toStdString() << " " << c.Offset.Hour << "h" << c.Offset.Minute;
  // The major number is the high byte: 3 * 256 + 20 = 788.
  EXPECT_EQ(VEKVersionFirmware(3, 20), 788);
}

TEST(CoreVars, TheInformationLineNamesTheHardwareTheKeyboardAndTheOffset) {
  ProgramFolder folder;
  folder.WriteIni();
  FakeDisplays displays;
  displays.count = 2;
  // The processor text is read from this file in the data folder, so the expected line does not
  // depend on the machine running the test.
  ASSERT_TRUE(WriteFile(folder.data + "Registry.ini",
                        "[HKEY_LOCAL_MACHINE\\HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0]\n"
                        "Identifier=x86 Family 6 Model 13 Stepping 8\n"));
  TobCoreVars hub(folder.ini);
  hub.Setup()->SetTimeOffset({-2, -30});
  QString info;
  hub.GetVEKInfo(info);
  // The keyboard link is never opened here, so KeyboardID and SoftCPLD stay blank. A negative
  // offset shows its sign on both the hours and the minutes.
  EXPECT_EQ(info, QStringLiteral("Hard -> x86 Family 6 Model 13 Stepping 8 / Nb Display -> 2 / KeyboardID ->  / "
                                 "SoftPC -> %1 / SoftCPLD ->  / Time Offset -> -2h-30m")
                      .arg(QStringLiteral("%1.%2.%3")
                               .arg(platform::kVersionMajor)
                               .arg(platform::kVersionMinor)
                               .arg(platform::kVersionRelease)));
  EXPECT_TRUE(hub.CheckMultipleDisplay());
  QString time;
  hub.GetVEKTime(time);
  // The time comes from the running clock, so only the length of hh:mm:ss can be checked.
  EXPECT_EQ(time.size(), 8);
}

// The data disk has room for 48 show folders over all users; a file without a dot counts as one.
TEST(CoreVars, TheDataDiskCheckCountsShowFolders) {
  ProgramFolder folder;
  folder.WriteIni();
  TobCoreVars hub(folder.ini);
  ASSERT_TRUE(hub.Users()->Add(std::make_unique<TobUser>("guest", "")));
  const QString admin = folder.data + "Administrator/";
  const QString guest = folder.data + "guest/";
  // Builds up to the limit: 30 folders here and 17 for the guest make 47. Shows.xml and "Gala 2.0"
  // have dots, and "stranger" is no user, so none of them counts. The file "notes" brings the
  // count to 48, which still passes, and "Show 30" brings it to 49, which fails.
  for (int i = 0; i < 30; ++i)
    ASSERT_TRUE(QDir().mkpath(admin + QString("Show %1").arg(i)));
  for (int i = 0; i < 17; ++i)
    ASSERT_TRUE(QDir().mkpath(guest + QString("Show %1").arg(i)));
  ASSERT_TRUE(WriteFile(guest + "Shows.xml", "x"));
  ASSERT_TRUE(QDir().mkpath(guest + "Gala 2.0")); // a dotted name is no show folder here
  ASSERT_TRUE(QDir().mkpath(folder.data + "stranger/Show")); // not a user's folder
  EXPECT_EQ(VEKCountShowFolders(*hub.Users()), 47);
  ASSERT_TRUE(WriteFile(guest + "notes", "a file without a dot"));
  EXPECT_EQ(VEKCountShowFolders(*hub.Users()), 48);
  EXPECT_TRUE(hub.CheckDiskDataFreeSpace());
  ASSERT_TRUE(QDir().mkpath(admin + "Show 30"));
  EXPECT_FALSE(hub.CheckDiskDataFreeSpace());

  // The free space must be above 27000000; exactly that much fails even with no show folder at
  // all.
  EXPECT_TRUE(VEKDataSpaceEnough(27000001, 48));
  EXPECT_FALSE(VEKDataSpaceEnough(27000000, 0));
  EXPECT_FALSE(VEKDataSpaceEnough(-1, 0)) << "an unreadable drive fails";
}

// Only the root of a mounted volume is a USB key; a plain folder answers False whatever its disk holds.
TEST(CoreVars, TheUsbCheckWantsTheRootOfAVolume) {
  ProgramFolder folder;
  folder.WriteIni();
  {
    // This hub is gone before the second one below is constructed, as each hub registers itself as
    // the one show host.
    TobCoreVars hub(folder.ini);
    EXPECT_FALSE(hub.CheckDiskUSBFreeSpace()) << "no USB key";
    // The folder now exists, but it is not the root of a volume, so the answer stays false.
    ASSERT_TRUE(QDir().mkpath(hub.UsbPath()));
    EXPECT_FALSE(hub.CheckDiskUSBFreeSpace()) << "a plain temporary folder";
  }
  // The volume that holds the temporary folder plays the USB key, which makes a true answer
  // possible without a real one.
  const QStorageInfo volume(folder.dir.path());
  ASSERT_GT(volume.bytesAvailable(), 2000000) << "the test needs a volume with room";
  QFile ini(folder.ini);
  // Opening for writing only empties the file, so this text replaces the one from WriteIni, which
  // names a usb folder inside the temporary folder.
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
  ini.write("[RUN]\nOn_Board=False\n[PATH]\nData=" + folder.data.toUtf8() + "\nUsb_Root=" +
            volume.rootPath().toUtf8() + "\n[COM]\nPort=" + folder.port.toUtf8() + "\n");
  ini.close();
  TobCoreVars hub(folder.ini);
  EXPECT_TRUE(hub.CheckDiskUSBFreeSpace()) << volume.rootPath().toStdString();
}

// Builds screens whose devices have the given addresses. The rig owns the screens in owned and
// lends plain pointers in screens, so it must outlive any use of those. The driver families are
// declared first and so outlast the screens.
struct AddressRig {
  screentest::ScriptedFamilies families;
  std::vector<std::unique_ptr<TobScreen>> owned;
  std::vector<TobScreen *> screens;
  // One screen per list of addresses.
  explicit AddressRig(const std::vector<QStringList> &Devices) {
    for (const QStringList &addresses : Devices) {
      owned.push_back(std::make_unique<TobScreen>());
      screens.push_back(owned.back().get());
      // Creates this screen's driver, so that Last() below means this one and not the driver of
      // the screen before.
      owned.back()->GetIMultiDriver();
      std::vector<TScriptedDevice> devices;
      for (const QString &a : addresses)
        devices.push_back({"Dev", a, 0});
      families[astRyn2].Last()->SetDevices(devices);
    }
  }
};

TEST(CoreVars, ANewDeviceGetsTheFirstFreeNumberOfTheFirstScreensNetwork) {
  QStringList all;
  // Numbers 1 to 253 are taken, and the matching case expects an empty answer, so 254 is not
  // offered.
  for (int i = 1; i <= 253; ++i)
    all << QString("127.0.5.%1").arg(i);
  struct Case {
    const char *Name;
    std::vector<QStringList> Devices;
    QString Local;
    QString Proposed;
  };
  // In the first case the empty screen is passed over, the second gives the network 127.0.5 with 1
  // and 2 in use, so 3 is proposed, and the third screen's network plays no part. The console's
  // own number is skipped like a device's. Without devices the console's network is used, and a
  // loopback address counts as having none, which leads to 192.168.0.1.
  const Case cases[] = {
      {"first screen with devices", {{}, {"127.0.5.1", "127.0.5.2"}, {"127.0.6.9"}}, "10.0.0.4", "127.0.5.3"},
      {"every number taken", {all}, "10.0.0.4", ""},
      {"the console's own address", {{"127.0.5.2"}}, "127.0.5.1", "127.0.5.3"},
      {"no devices: the console's network", {{}, {}}, "10.0.0.4", "10.0.0.1"},
      {"no network either", {}, "127.0.0.1", "192.168.0.1"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    AddressRig rig(c.Devices);
    EXPECT_EQ(VEKNewDeviceIPAddress(VEKShowAddresses(rig.screens, nullptr), c.Local), c.Proposed);
  }
}

TEST(CoreVars, AnAddressIsFreeUnlessARouterADeviceOrTheConsoleHasIt) {
  AddressRig rig({{"127.0.5.20", "127.0.5.21"}, {"127.0.5.22"}});
  TShowAddresses show = VEKShowAddresses(rig.screens, nullptr);
  // The rig makes only screens, so the router's address is added to the gathered list by hand.
  show.Routers << "127.0.5.30";
  const QString local = "127.0.5.9";
  EXPECT_TRUE(VEKIPAddressAvailable(show, local, "127.0.5.23", ""));
  EXPECT_FALSE(VEKIPAddressAvailable(show, local, "127.0.5.22", ""));
  EXPECT_TRUE(VEKIPAddressAvailable(show, local, "127.0.5.20", "127.0.5.20")) << "the edited device itself";
  // The last argument is the edited device's present address. It frees that address alone, so the
  // device at 21 cannot move to 20.
  EXPECT_FALSE(VEKIPAddressAvailable(show, local, "127.0.5.20", "127.0.5.21"));
  EXPECT_FALSE(VEKIPAddressAvailable(show, local, "127.0.5.30", ""));
  EXPECT_FALSE(VEKIPAddressAvailable(show, local, "127.0.5.9", "127.0.5.9")) << "never the console's own";
  EXPECT_TRUE(VEKIPAddressAvailable(show, local, "127.0.5.2", "")) << "texts compare exactly";
}

TEST(CoreVars, TheConsolesNetworkChangesOnlyWhenItDiffers) {
  ProgramFolder folder;
  folder.WriteIni();
  FakeNetwork network;
  RecordingBoxes boxes;
  TUiServices services;
  services.MessageBoxes = &boxes;
  SetUiServices(&services);
  TobCoreVars hub(folder.ini);
  TobServerCom &com = hub.Server()->ServerCom();
  // Port 0 lets the system choose a free port, so the server can start whatever else is running.
  com.SetLocalPort(0);
  com.SetActive(true);
  // On a machine without a network each call also shows a warning box, so the expected lists are
  // built to fit the machine.
  const bool noLan = GetLocalIP() == "127.0.0.1";
  const QStringList noLanBox = noLan ? QStringList{"Dialog 2: No LAN connection"} : QStringList{};

  // These are the very values FakeNetwork reports, so there is nothing to change; the loopback
  // address in the next call is not applied either.
  hub.SetLocalIPConfig("10.9.8.7", "255.255.255.0", "10.9.8.1");
  hub.SetLocalIPConfig("127.0.0.1", "255.255.255.0", "10.9.8.1");
  EXPECT_EQ(boxes.shown, noLanBox + noLanBox) << "no waiting box";
  EXPECT_TRUE(network.applied.isEmpty());
  EXPECT_TRUE(com.Active());

  boxes.shown.clear();
  // Starts as true, so that false afterwards proves both that the change was applied and that the
  // server was inactive at that moment.
  bool activeDuringChange = true;
  network.OnApply = [&] { activeDuringChange = com.Active(); };
  hub.SetLocalIPConfig("10.9.8.50", "255.255.255.0", "10.9.8.1");
  EXPECT_EQ(network.applied, QStringList{"10.9.8.50/255.255.255.0/10.9.8.1"});
  EXPECT_FALSE(activeDuringChange) << "the server is stopped around the change";
  EXPECT_TRUE(com.Active());
  EXPECT_EQ(boxes.shown, QStringList({"Splash: Configuring Network\r\nOne moment please...", "Close"}) + noLanBox);
  SetUiServices(nullptr);
}

TEST(CoreVars, SecondaryDisplaysAreConfiguredOnlyOnTheConsoleWithSeveral) {
  platform::ManualClock clock;
  // The pump moves the manual clock while the hub waits, so the five seconds checked below cost no
  // real time.
  testsupport::ClockPump pump(clock);
  platform::ScopedEventPump scopedPump(pump);
  FakeDisplays displays;
  RecordingBoxes boxes;
  TUiServices services;
  services.MessageBoxes = &boxes;
  SetUiServices(&services);
  struct Case {
    bool OnBoard;
    int Displays;
    bool Acts;
  };
  // Being on the console and having a second display are each tried alone before both together.
  // The INI file is read at construction, so each case needs a hub of its own.
  for (const Case c : {Case{true, 1, false}, Case{false, 2, false}, Case{true, 2, true}}) {
    SCOPED_TRACE(testing::Message() << c.OnBoard << " " << c.Displays);
    ProgramFolder folder;
    folder.WriteIni(c.OnBoard);
    displays.count = c.Displays;
    displays.changes.clear();
    boxes.shown.clear();
    TobCoreVars hub(folder.ini);
    int events = 0;
    uint64_t eventAt = 0;
    hub.OnMultipleDisplayEvent = [&](TobCoreVars *Sender) {
      EXPECT_EQ(Sender, &hub);
      ++events;
      eventAt = clock.Now();
    };
    const uint64_t start = clock.Now();
    hub.ConfigureMultipleDisplay(admExtended, adrXGA);
    EXPECT_EQ(events, c.Acts ? 1 : 0);
    // When nothing is done the mode stays at clone. In the acting case FakeDisplays answers false
    // to the change, yet the new mode is kept and the event still comes.
    EXPECT_EQ(hub.currentDisplayMode(), c.Acts ? admExtended : admClone);
    if (c.Acts) {
      EXPECT_EQ(displays.changes, QStringList{"1 1024x768"});
      EXPECT_GE(eventAt - start, 5000u);
      EXPECT_EQ(boxes.shown, QStringList({"Splash: Configuring Display\r\nOne moment please...", "Close"}));
    } else {
      EXPECT_TRUE(displays.changes.isEmpty());
      EXPECT_TRUE(boxes.shown.isEmpty());
    }
  }
  SetUiServices(nullptr);
}

TEST(CoreVars, TheScreenSaverActsOnlyOnAChange) {
  ProgramFolder folder;
  folder.WriteIni();
  TobCoreVars hub(folder.ini);
  hub.Setup()->SetLightIntensity(6);
  // Asks for the state the hub is already in; the flag must simply stay off.
  hub.SetScreenSaver(false);
  EXPECT_FALSE(hub.ScreenSaverActive());
  hub.SetScreenSaver(true);
  EXPECT_TRUE(hub.ScreenSaverActive());
  hub.SetScreenSaver(false);
  EXPECT_FALSE(hub.ScreenSaverActive());
}

} // namespace
