// The system settings dialog and its network, automatic launch, users, time and log pages, driven
// through the window as an operator would, Setup.xml and the remote-control port also from the main
// window's "System" button; the pages' rules as tables.
#include "dialogs/SystemConfig.h"

#include <QDir>
#include <QFileInfo>
#include <QTcpServer>

#include "controls/ListBox.h"
#include "core/Server.h"
#include "core/User.h"
#include "dialogs/BootSettings.h"
#include "dialogs/DialogForms.h"
#include "dialogs/EditLAN.h"
#include "dialogs/KeyboardSettings.h"
#include "dialogs/LogSettings.h"
#include "dialogs/NetworkSettings.h"
#include "dialogs/SystemUpdate.h"
#include "dialogs/TimeSettings.h"
#include "dialogs/UsersAccount.h"
#include "links/UtilsNetwork.h"
#include "platform/ProcessRunner.h"
#include "shell/EditName.h"
#include "shell/EditUser.h"
#include "shell/FrmMenu.h"
#include "shell/Main.h"
#include "shell/MsgBox.h"
#include "shell/ShowRoot.h"
#include "shell/Startup.h"
#include "shell/Theme.h"
#include "tests/peers/RemoteControlPeer.h"
#include "tests/support/ShellTestSupport.h"
#include "tests/support/UpdateKeys.h"

namespace {

// ---------------------------------------------------------------- the pages' rules

TEST(SystemConfigRules, NetworkStatusLine) {
  struct Case {
    const char *a, *s, *p;
    bool console;
    uint32_t color;
    const char *text;
  };
  // The first three are the machine's own address, the stored one and the one on the page. If
  // stored and page differ, OK is still due, and the line is empty when the machine already has
  // the page's address. If they agree, a loopback address is bad, the page's address is good, and
  // another address gives an empty line. The build matters just for the wording of the line that
  // waits for OK.
  const Case cases[] = {
      {"10.0.0.5", "10.0.0.5", "10.0.0.9", true, VEKStatusNeutral, ">> IP = 10.0.0.5 : Press Ok to apply"},
      {"10.0.0.5", "10.0.0.5", "10.0.0.9", false, VEKStatusNeutral,
       ">> IP = 10.0.0.5 : Not applied (not a console build)"},
      {"127.0.0.1", "10.0.0.5", "10.0.0.9", true, VEKStatusNeutral, ">> IP = 127.0.0.1 : Press Ok to apply"},
      {"10.0.0.9", "10.0.0.5", "10.0.0.9", true, VEKStatusNeutral, ""},
      {"10.0.0.9", "10.0.0.5", "10.0.0.9", false, VEKStatusNeutral, ""},
      {"127.0.0.1", "10.0.0.5", "10.0.0.5", true, VEKStatusBad, "No LAN connection"},
      {"127.0.0.1", "10.0.0.5", "10.0.0.5", false, VEKStatusBad, "No LAN connection"},
      {"10.0.0.5", "10.0.0.5", "10.0.0.5", true, VEKStatusGood, ">> IP = 10.0.0.5 : Ok"},
      {"10.0.0.5", "10.0.0.5", "10.0.0.5", false, VEKStatusGood, ">> IP = 10.0.0.5 : Ok"},
      {"10.0.0.7", "10.0.0.5", "10.0.0.5", true, VEKStatusNeutral, ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " " << c.s << " " << c.p << " console " << c.console);
    const TNetworkStatus status = NetworkStatusLine(c.a, c.s, c.p, c.console);
    EXPECT_EQ(status.Color, c.color);
    EXPECT_EQ(status.Text.toStdString(), c.text);
  }
  // The constants hold their colours in blue, green, red order; the expected QColor values are in
  // red, green, blue.
  EXPECT_EQ(ColorFromBGR(VEKStatusNeutral), QColor(0xCE, 0xCC, 0xC2)) << "light grey";
  EXPECT_EQ(ColorFromBGR(VEKStatusGood), QColor(0x7F, 0x7F, 0xFF)) << "light blue";
  EXPECT_EQ(ColorFromBGR(VEKStatusBad), QColor(0xFF, 0x55, 0x55)) << "light red";
}

TEST(SystemConfigRules, ConsoleNetworkChecks) {
  struct Case {
    const char *address, *mask, *gateway;
    bool valid;
  };
  const Case cases[] = {
      {"192.168.0.9", "255.255.255.0", "192.168.0.1", true},
      {"10.1.2.3", "255.0.0.0", "10.200.0.1", true},
      {"172.16.5.9", "255.255.252.0", "172.16.4.1", true},
      {"192.168.0.9", "255.255.0.255", "192.168.0.1", false}, // one bits that do not lead
      {"192.168.0.9", "255.254.255.0", "192.168.0.1", false},
      {"192.168.0.0", "255.255.255.0", "192.168.0.1", false},   // the subnet's network address
      {"192.168.0.255", "255.255.255.0", "192.168.0.1", false}, // its broadcast address
      {"172.16.7.255", "255.255.252.0", "172.16.4.1", false},
      {"192.168.0.9", "255.255.255.255", "192.168.0.9", false},
      {"192.168.0.9", "255.255.255.0", "192.168.1.1", false}, // gateway outside the subnet
      {"10.1.2.3", "255.255.255.128", "10.1.2.129", false},
      {"192.168.0", "255.255.255.0", "192.168.0.1", false},
      {"192.168.0.9", "255.255.255.0", "", false},
  };
  for (const Case &c : cases)
    EXPECT_EQ(CheckConsoleNetwork(c.address, c.mask, c.gateway), c.valid)
        << c.address << " " << c.mask << " " << c.gateway;
}

TEST(SystemConfigRules, TimeDigitSteps) {
  struct Case {
    int hour, minute;
    TTimeOffset offset;
    TTimeDigit digit;
    int direction;
    TTimeOffset result;
    const char *shown; // the clock at hour:minute:00 afterwards
  };
  // A step turns one digit and carries nothing to its neighbour: 12:59 with minute units up shows
  // 12:50, a shift of -9. Hours stay valid: 19 with tens up would be 29, so the tens go to 0 and
  // the shift is -10; 23 with units up returns to 20, a shift of -3. The shown time does carry:
  // 00:10 shifted by -20 minutes is 23:50, and one hour more makes it 00:50.
  const Case cases[] = {
      {14, 58, {0, 0}, tdMinuteTens, +1, {0, -50}, "14:08:00"},
      {15, 2, {0, -50}, tdMinuteUnits, 0, {0, -50}, "14:12:00"}, // the shift kept across the hour
      {19, 0, {0, 0}, tdHourTens, +1, {-10, 0}, "09:00:00"},
      {13, 0, {0, 0}, tdHourTens, +1, {10, 0}, "23:00:00"},
      {23, 0, {0, 0}, tdHourTens, +1, {-20, 0}, "03:00:00"},
      {3, 0, {0, 0}, tdHourTens, -1, {20, 0}, "23:00:00"},
      {23, 0, {0, 0}, tdHourUnits, +1, {-3, 0}, "20:00:00"},
      {20, 0, {0, 0}, tdHourUnits, -1, {3, 0}, "23:00:00"},
      {9, 0, {0, 0}, tdHourUnits, +1, {-9, 0}, "00:00:00"},
      {12, 5, {0, 0}, tdMinuteTens, -1, {0, 50}, "12:55:00"},
      {12, 59, {0, 0}, tdMinuteUnits, +1, {0, -9}, "12:50:00"},
      {12, 50, {0, 0}, tdMinuteUnits, -1, {0, 9}, "12:59:00"},
      {0, 10, {0, -20}, tdHourUnits, +1, {1, -20}, "00:50:00"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.hour << ":" << c.minute << " digit " << c.digit << " " << c.direction);
    // Direction 0 means no step: the row's offset is shown as it is, which tests the display by
    // itself.
    const TTimeOffset result =
        c.direction ? StepTimeOffset(c.hour, c.minute, c.offset, c.digit, c.direction) : c.offset;
    EXPECT_EQ(result.Hour, c.result.Hour);
    EXPECT_EQ(result.Minute, c.result.Minute);
    EXPECT_EQ(VEKShiftedTime(QTime(c.hour, c.minute), result).toStdString(), c.shown);
  }
}

TEST(SystemConfigRules, GaugeGeometry) {
  // 40 x 200: scale 198 / 256, centre line at 99.
  struct Case {
    int b, n;
    TJoystickGauge gauge;
  };
  // The bar's length is the square root of the deflection's share of 128, times 99: -32 gives 0.5
  // x 99 = 49.5, from 99 down to 149, and 1 gives 8.75, from 90 to 99. The last number of a row is
  // the second input times 198 / 256, so 100 lands on 77.3, drawn at 77. No deflection means no
  // bar, though the two line positions are still filled in.
  const Case cases[] = {
      {128, 128, {true, {1, 0, 39, 99}, 99, 99}},    // Y -128, negated: up to the top
      {-128, 128, {true, {1, 99, 39, 198}, 99, 99}}, // down to the bottom
      {0, 128, {false, {}, 99, 99}},
      {2, 100, {true, {1, 87, 39, 99}, 99, 77}}, // small deflections show large: sqrt(2/128) x 99 = 12.4
      {-32, 0, {true, {1, 99, 39, 149}, 99, 0}},
      {1, 256, {true, {1, 90, 39, 99}, 99, 198}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "b " << c.b << " n " << c.n);
    EXPECT_EQ(FillGaugeJoystick(40, 200, c.b, c.n), c.gauge);
  }
  // The bar stands on 199 and grows upwards, its 198 lines shared out over 1024 steps: 512 gives
  // 99 lines and a top at 100, 1024 a top at 1.
  EXPECT_EQ(FillGaugeTBar(40, 200, 0), (TGaugeBar{1, 199, 39, 199}));
  EXPECT_EQ(FillGaugeTBar(40, 200, 512), (TGaugeBar{1, 100, 39, 199}));
  EXPECT_EQ(FillGaugeTBar(40, 200, 1024), (TGaugeBar{1, 1, 39, 199}));
  EXPECT_EQ(FillGaugeTBar(40, 200, 1), (TGaugeBar{1, 199, 39, 199})) << "0.19 rounds to nothing";
}

TEST(SystemConfigRules, FreeSpaceAndKeyboardId) {
  // The percentage is cut, not rounded: 999 of 1000 stays 99, and 5 of 8 is 62.5, shown as 62.
  EXPECT_EQ(FreeSpaceText(1, 3), "33%");
  EXPECT_EQ(FreeSpaceText(999, 1000), "99%");
  EXPECT_EQ(FreeSpaceText(int64_t(5) << 40, int64_t(8) << 40), "62%") << "no overflow on big disks";
  // A disk of size zero has no percentage, so the text is empty instead of the result of a
  // division by zero.
  EXPECT_EQ(FreeSpaceText(10, 0), "");
  EXPECT_EQ(KeyboardIdText("0011223344556677"), "(TLV72 ID: 0011-2233-4455-6677)");
  // The id is split into four groups of four characters. A short id keeps that form: "AB" is set
  // to the right in the first group and the other three are blank.
  EXPECT_EQ(KeyboardIdText("AB"), "(TLV72 ID:   AB-    -    -    )");
}

TEST(SystemConfigRules, ApplyGivesTheNetworkOnlyInAConsoleBuild) {
  // Writes down each call as a text, so a comparison of lists checks the calls, their values and
  // their order at once.
  struct Targets : ISetupTargets {
    QStringList calls;
    void SetServerConnectionType(TConnectionType V) override { calls << QString("type %1").arg(V); }
    void SetServerLocalPort(int32_t V) override { calls << QString("port %1").arg(V); }
    void SetServerRemoteIP(const QString &V) override { calls << "remote " + V; }
    void SetServerRemotePort(int32_t V) override { calls << QString("remote port %1").arg(V); }
    void SetLocalIPConfig(const QString &A, const QString &M, const QString &G) override {
      calls << "network " + A + "/" + M + "/" + G;
    }
    void SetLogActivated(bool V) override { calls << QString("log %1").arg(V); }
  };
  for (bool console : {false, true}) {
    QTemporaryDir dir;
    TobSetup stored;
    // The edited settings start as a copy, so address and port are the two values that differ.
    // Type, remote side and log are equal in both, and no call may come for them.
    TobSetup edited = stored;
    edited.SetIPAddress("10.0.0.9");
    edited.SetPort(10050);
    Targets targets;
    const auto result = ApplySystemSettings(stored, edited, targets, console, dir.filePath("Setup.xml"));
    EXPECT_TRUE(result.Saved);
    EXPECT_EQ(stored.IPAddress(), "10.0.0.9") << "stored in every build";
    // Address, mask and gateway go out together in one call, the mask and gateway being the
    // unchanged defaults, and before the port. Outside a console build that call is missing, while
    // the new address is stored all the same.
    const QStringList expected =
        console ? QStringList{"network 10.0.0.9/255.255.255.0/192.168.0.1", "port 10050"} : QStringList{"port 10050"};
    EXPECT_EQ(targets.calls, expected) << "console " << console;
  }
}

// ---------------------------------------------------------------- the dialog

QByteArray ReadAll(const QString &Name) {
  QFile f(Name);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QPoint TabCentre(const TScreenHost &Host, const TSystemConfig &Config, int Index) {
  const QTabBar *bar = Config.PageControl()->tabBar();
  // The result is in the host's coordinates, because the clicks are sent to the host's window.
  // Both dialog fixtures below use it.
  return bar->mapTo(&Host, bar->tabRect(Index).center());
}

struct SystemConfigTest : shelltest::Screen {
  TSystemConfig *config = nullptr;
  TobForm *editLan = nullptr; // stands in for the address editor: its values come from the test
  TLANEditValues loaded;
  std::function<void(TLANEditValues &)> answer;

  void SetUp() override {
    config = new TSystemConfig(host.get());
    // Carries the name of the real address editor, so that the network page opens this empty form
    // in its place. The two handlers below take over the exchange of values.
    editLan = new TobForm("EditLAN", host.get());
    editLan->IsPopup = true;
    editLan->resize(400, 200);
    editLan->SetEnableEnter(true);
    editLan->SetEnableExit(true);
    // Keeps what the page hands to the editor, for the tests to check which tabs and defaults it
    // asked for.
    config->NetworkSettings()->LANEditor.Load = [this](TobForm &Editor, const TLANEditValues &V) {
      EXPECT_EQ(&Editor, editLan);
      loaded = V;
    };
    config->NetworkSettings()->LANEditor.Read = [this](TobForm &, TLANEditValues &V) {
      // Without an answer the values go back as they came, as if the operator had changed nothing.
      if (answer)
        answer(V);
    };
    // The cast gives both entries one type, which the braced list needs.
    for (TobForm *f : {(TobForm *)config, editLan})
      f->SetCoreVars(Hub());
    Hub()->Users()->SetItemIndex(0);
    Tick();
    ShowHost();
  }
  QString SetupFile() { return Hub()->DataPath() + "Setup.xml"; }
  TobUserList *Users() { return Hub()->Users(); }
  void ClickTab(int Index) { QTest::mouseClick(Handle(), Qt::LeftButton, {}, TabCentre(*host, *config, Index)); }
  void ExpectBox(const QString &Text) {
    auto *box = qobject_cast<TobMsgBox *>(host->ActiveForm());
    // A failed assertion returns from this helper alone, so the step that called it goes on,
    // usually to the key press that closes the box.
    ASSERT_NE(box, nullptr) << Text.toStdString();
    EXPECT_EQ(box->Lbl()->Caption(), Text);
  }
  void SelectRow(TobListBox *List, const QString &Name) {
    // Clicks the first row with exactly this name. Case counts, so "administrator" and
    // "Administrator" are different rows. A missing name is reported as a failure and nothing is
    // clicked.
    for (int i = 0; i < List->Count(); ++i)
      if (List->GetItem(i) == Name)
        return Click(List->GetItemComponent(i));
    ADD_FAILURE() << "no row " << Name.toStdString();
  }
  QStringList Rows(TobListBox *List, bool ShownOnly = false) {
    QStringList rows;
    // Hidden rows are counted unless ShownOnly is set; a list can thus be checked both for what it
    // holds and for what it shows.
    for (int i = 0; i < List->Count(); ++i)
      if (!ShownOnly || List->GetVisibleItem(i))
        rows << List->GetItem(i);
    return rows;
  }
};

TEST_F(SystemConfigTest, NetworkPageTransportAndAddressChecks) {
  TNetworkSettings *page = config->NetworkSettings();
  EXPECT_EQ(RunModal(config,
                     {[&] {
                        EXPECT_EQ(page->RdoConnection()->ItemIndex(), 1) << "TCP";
                        EXPECT_FALSE(page->panRemoteLAN()->isVisible());
                        Click(page->RdoConnection()->Item(0));
                        // The choice goes into the dialog's edited copy. Setup itself still has
                        // TCP at the end, as the last check shows.
                        EXPECT_EQ(config->Edited().ConnectionType(), ctUDP);
                        EXPECT_TRUE(page->panRemoteLAN()->isVisible());
                        Screenshot("system-network");
                        Click(page->RdoConnection()->Item(1));
                        EXPECT_FALSE(page->panRemoteLAN()->isVisible());
                        answer = [](TLANEditValues &V) {
                          V.IPAddress = "10.0.0.255";
                          V.SubnetMask = "255.255.255.0";
                          V.GatewayAddress = "10.0.0.1";
                        };
                        Click(page->BtnEditLocalIP());
                      },
                      [&] { editLan->CloseModal(mrOk); },
                      [&] {
                        // The local address is edited with its address, subnet and gateway tabs;
                        // the port tab stays away.
                        EXPECT_TRUE(loaded.TabIP && loaded.TabSubnet && loaded.TabGateway && !loaded.TabPorts);
                        EXPECT_FALSE(loaded.ShowLocalPort || loaded.ShowRemotePort);
                        EXPECT_EQ(loaded.DefaultIP, "192.168.0.9");
                        EXPECT_EQ(loaded.DefaultSubnetMask, "255.255.255.0");
                        EXPECT_EQ(loaded.DefaultGateway, "192.168.0.1");
                        ExpectBox("Invalid network settings.");
                        EXPECT_EQ(qobject_cast<TobMsgBox *>(host->ActiveForm())->BorderColor(),
                                  TobMsgBox::BorderColorOf(amtError));
                        Key(Qt::Key_Return);
                      },
                      [&] {
                        // A refused edit is dropped as a whole and the old address remains.
                        EXPECT_EQ(config->Edited().IPAddress(), "192.168.0.9") << "values kept";
                        answer = [](TLANEditValues &V) {
                          V.IPAddress = "10.0.0.20";
                          V.SubnetMask = "255.255.255.0";
                          V.GatewayAddress = "10.0.0.1";
                        };
                        Click(page->BtnEditLocalIP());
                      },
                      [&] { editLan->CloseModal(mrOk); },
                      [&] {
                        EXPECT_EQ(config->Edited().IPAddress(), "10.0.0.20");
                        EXPECT_EQ(page->LblLocalIPValue()->Caption(), "10.0.0.20");
                        // The status line is brought up to date by the tick, so one is given
                        // before the caption is read.
                        Tick();
                        // The machine's own address differs from one test machine to the next, so
                        // the expected text comes from the function tested above, with the stored
                        // and the edited address filled in.
                        EXPECT_EQ(page->LblIPStatus()->Caption(),
                                  NetworkStatusLine(GetLocalIP(), "192.168.0.9", "10.0.0.20", VEKConsoleBuild).Text);
                        // Where the outcome does not depend on the machine, the wording is checked
                        // directly as well.
                        if (!VEKConsoleBuild && GetLocalIP() != "10.0.0.20") {
                          EXPECT_TRUE(page->LblIPStatus()->Caption().endsWith(" : Not applied (not a console build)"));
                        }
                        Key(Qt::Key_Escape);
                      }}),
            mrCancel);
  // Escape drops the edited copy, so the stored address and transport are the old ones.
  EXPECT_EQ(Hub()->Setup()->IPAddress(), "192.168.0.9");
  EXPECT_EQ(Hub()->Setup()->ConnectionType(), ctTCP);
}

TEST_F(SystemConfigTest, OnlyTheFirstUserSeesUsersAccountAndLog) {
  ASSERT_NE(Users()->Add(std::make_unique<TobUser>("Bob", "")), nullptr);
  // User 0 is the first user, the one who sees the two pages; for Bob, user 1, they are hidden.
  // The dialog is opened once for each of them.
  for (int user : {0, 1}) {
    Users()->SetItemIndex(user);
    Tick();
    EXPECT_EQ(RunModal(config, {[&] {
                         // The dialog opens on the network page for both users.
                         EXPECT_EQ(config->PageControl()->currentIndex(), TSystemConfig::pgNetwork);
                         for (int tab : {TSystemConfig::pgUsersAccount, TSystemConfig::pgLog})
                           EXPECT_EQ(config->PageControl()->isTabVisible(tab), user == 0) << tab;
                         EXPECT_TRUE(config->PageControl()->isTabVisible(TSystemConfig::pgUpdate));
                         Key(Qt::Key_Escape);
                       }}),
              mrCancel);
  }
}

TEST_F(SystemConfigTest, AutoLaunchOffersUsersWithoutPasswordAndTheirShows) {
  ASSERT_NE(Users()->Add(std::make_unique<TobUser>("Bob", "")), nullptr);
  ASSERT_NE(Users()->Add(std::make_unique<TobUser>("Carol", "secret")), nullptr);
  // The show is made while Bob is the current user, and then closed, before the first user is
  // chosen again.
  Users()->SetItemIndex(1);
  ASSERT_TRUE(Users()->GetItem(1)->Shows()->NewShow("Gala"));
  Users()->GetItem(1)->Shows()->CloseShow();
  Users()->SetItemIndex(0);
  Hub()->Setup()->SetAutoLogin(true);
  Hub()->Setup()->SetUserName("Bob");
  Hub()->Setup()->SetAutoLoad(true);
  Hub()->Setup()->SetShowName("Gala");
  Tick();
  TBootSettings *page = config->BootSettings();
  EXPECT_EQ(RunModal(config, {[&] {
                       ClickTab(TSystemConfig::pgAutoLaunch);
                       // The user with a password is in the list but hidden. The row numbers
                       // therefore stay the users' own numbers, and the selected row 1 is Bob.
                       EXPECT_EQ(Rows(page->LstUsers()), (QStringList{"Administrator", "Bob", "Carol"}));
                       EXPECT_EQ(Rows(page->LstUsers(), true), (QStringList{"Administrator", "Bob"}))
                           << "a password user is never offered";
                       EXPECT_EQ(page->LstUsers()->ItemIndex(), 1);
                       // The page starts from the stored settings: Bob is selected, his shows are
                       // listed and "Gala" is marked.
                       EXPECT_EQ(Rows(page->LstShows()), QStringList{"Gala"});
                       EXPECT_EQ(page->LstShows()->ItemIndex(), 0);
                       EXPECT_TRUE(page->LstShows()->isVisible());
                       Screenshot("system-autolaunch");
                       SelectRow(page->LstUsers(), "Administrator");
                       EXPECT_TRUE(Rows(page->LstShows()).isEmpty()) << "that user's shows";
                       EXPECT_EQ(page->LstShows()->ItemIndex(), -1) << "the show name is not theirs";
                       // Turning the automatic log-on off also turns off loading a show, since
                       // that depends on a user being logged on, and hides both choices.
                       Click(page->chkAutoLogin());
                       EXPECT_FALSE(page->chkAutoLogin()->isChecked());
                       EXPECT_FALSE(page->chkAutoLoad()->isChecked()) << "cleared with it";
                       EXPECT_FALSE(page->LstUsers()->isVisible());
                       EXPECT_FALSE(page->panAutoLoad()->isVisible());
                       Key(Qt::Key_Return);
                     }}),
            mrOk);
  EXPECT_FALSE(Hub()->Setup()->AutoLogin());
  EXPECT_FALSE(Hub()->Setup()->AutoLoad());
  // The user picked in the list is stored even though the automatic log-on is now off.
  EXPECT_EQ(Hub()->Setup()->UserName(), "Administrator");
}

TEST_F(SystemConfigTest, TimePageStepsAndResets) {
  TTimeSettings *page = config->TimeSettings();
  EXPECT_EQ(RunModal(config, {[&] {
                       ClickTab(TSystemConfig::pgTime);
                       Tick();
                       Screenshot("system-time");
                       // The page's own time is taken before the click and used for the expected
                       // step, so the test does not depend on the hour at which it runs.
                       const QTime now = page->currentTime;
                       Click(page->Button(tdMinuteTens, true));
                       const TTimeOffset stepped = page->Offset;
                       EXPECT_EQ(stepped, StepTimeOffset(now.hour(), now.minute(), {}, tdMinuteTens, 1));
                       // The label has to show the time with the new shift straight after the
                       // click, without waiting for a tick.
                       EXPECT_EQ(page->LblTime()->Caption(), VEKShiftedTime(page->currentTime, stepped));
                       Click(page->BtnResetTime());
                       EXPECT_EQ(page->Offset, TTimeOffset{});
                       EXPECT_EQ(page->LblTime()->Caption(), VEKShiftedTime(page->currentTime, {}));
                       // A step of the hour units shifts by at least one hour at any time of day:
                       // 14 goes to 13, 10 wraps to 19, 20 wraps to 23. The stored offset can
                       // therefore not be zero by chance.
                       Click(page->Button(tdHourUnits, false));
                       Key(Qt::Key_Return);
                     }}),
            mrOk);
  EXPECT_EQ(Hub()->Setup()->TimeOffset(), config->TimeSettings()->Offset);
  EXPECT_NE(Hub()->Setup()->TimeOffset(), TTimeOffset{});
  EXPECT_TRUE(ReadAll(SetupFile()).size() > 0);
}

// The clock's ink, column runs of the page as drawn: digits and colons, left to right.
std::vector<std::pair<int, int>> InkRuns(const QImage &Page, const QRect &Label) {
  // The background colour is taken one pixel inside the label's corner, where no digit is drawn. A
  // pixel that differs from it counts as ink.
  const QRgb ground = Page.pixel(Label.left() + 1, Label.top() + 1);
  std::vector<std::pair<int, int>> runs;
  for (int x = Label.left(); x <= Label.right(); ++x) {
    bool ink = false;
    for (int y = Label.top(); y <= Label.bottom() && !ink; ++y)
      ink = Page.pixel(x, y) != ground;
    if (!ink)
      continue;
    // A column right beside the last run extends it, another starts a new one: ink in columns 3,
    // 4, 5 and 9 gives the runs 3 to 5 and 9 to 9.
    if (!runs.empty() && runs.back().second == x - 1)
      runs.back().second = x;
    else
      runs.push_back({x, x});
  }
  return runs;
}

TEST_F(SystemConfigTest, TimeButtonsSitOverTheirDigits) {
  TTimeSettings *page = config->TimeSettings();
  EXPECT_EQ(RunModal(config, {[&] {
                       ClickTab(TSystemConfig::pgTime);
                       Tick();
                       const QImage drawn = page->grab().toImage();
                       // The label's place is converted to the page's coordinates, which are those
                       // of the grabbed picture.
                       const QRect label(page->LblTime()->mapTo(page, QPoint()), page->LblTime()->size());
                       const auto runs = InkRuns(drawn, label);
                       // Six digits and two colons make eight runs. The assertion also guards the
                       // indexes used below.
                       ASSERT_EQ(runs.size(), 8u) << "hh:mm:ss drawn";
                       // Run 2 is the colon between hours and minutes, so the minute digits are
                       // runs 3 and 4. The seconds, runs 6 and 7, have no buttons.
                       const int runOf[4] = {0, 1, 3, 4};
                       for (int digit = 0; digit < 4; ++digit)
                         for (bool up : {true, false}) {
                           SCOPED_TRACE(testing::Message() << "digit " << digit << (up ? " +" : " -"));
                           const TobButton *b = page->Button(TTimeDigit(digit), up);
                           // The middle of the button has to lie between the first and last ink
                           // column of its digit. This ties the layout of the buttons to the font
                           // the clock is drawn with.
                           const int x = b->mapTo(page, b->rect().center()).x();
                           EXPECT_GE(x, runs[runOf[digit]].first);
                           EXPECT_LE(x, runs[runOf[digit]].second);
                         }
                       for (int digit = 0; digit < 4; ++digit) {
                         SCOPED_TRACE(testing::Message() << "+ on digit " << digit);
                         // The shift adds up from digit to digit, so each step is expected from
                         // the offset reached before it.
                         const TTimeOffset before = page->Offset;
                         const QTime now = page->currentTime;
                         Click(page->Button(TTimeDigit(digit), true));
                         EXPECT_EQ(page->Offset,
                                   StepTimeOffset(now.hour(), now.minute(), before, TTimeDigit(digit), 1));
                       }
                       Key(Qt::Key_Escape);
                     }}),
            mrCancel);
}

TEST_F(SystemConfigTest, LogPageShowsFreeSpaceAndSwitchesTheLogs) {
  ASSERT_TRUE(Hub()->Setup()->LogActivated());
  EXPECT_EQ(RunModal(config, {[&] {
                       ClickTab(TSystemConfig::pgLog);
                       // The share of free space depends on the machine, so just the form of the
                       // text is checked.
                       EXPECT_TRUE(config->LogSettings()->EdFreeSpaceDataDisk()->Caption().endsWith("%"));
                       EXPECT_TRUE(config->LogSettings()->EdFreeSpaceSystemDisk()->Caption().endsWith("%"));
                       Screenshot("system-log");
                       Click(config->LogSettings()->ChkActivate());
                       Key(Qt::Key_Return);
                     }}),
            mrOk);
  EXPECT_FALSE(Hub()->Setup()->LogActivated());
}

// ---------------------------------------------------------------- from the main window

// The program's forms on the screen, the dialogs' among them; the dialog opened by the main window's
// "System" button as the operator opens it. The dispatcher's timers stand still, ticks come from the test.
struct SystemFromTheMenu : shelltest::Screen {
  TProgramForms program;
  TUiServices services;
  TMsgBoxFactory boxes;
  TMain *main = nullptr;
  TobCoreVars *core = nullptr;

  void SetUp() override {
    // The dialogs are registered before the program's forms are created, so that they are made
    // along with the others and can be found by name later.
    RegisterDialogForms();
    // The services are handed over by address while still empty. They are filled in below, from
    // the forms this call returns, before InitForms runs.
    program = CreateProgramForms(*host, folder.ini, {}, &services);
    main = program.Main;
    // With both timers stopped, no tick can slip in between two steps; the clock and the ticks
    // move when a test says so.
    main->Dispatch()->InternalTimer().Stop();
    main->Dispatch()->ExternalTimer().Stop();
    core = main->Dispatch()->CoreVars();
    services.ShowRoot = program.ShowRoot;
    services.Theme = program.Theme;
    services.MessageBoxes = &boxes;
    SetUiServices(&services);
    main->Dispatch()->InitForms();
    core->Users()->SetItemIndex(0);
    Tick();
    ShowHost();
    main->show();
    // Every test of this fixture needs the dialog, so a missing form is reported here at the
    // start.
    ASSERT_NE(Config(), nullptr);
  }
  void TearDown() override {
    // Closes the port that a test may have opened. The services are then withdrawn, because they
    // are members of this fixture and the global pointer must not outlive them.
    core->Server()->ServerCom().SetActive(false);
    SetUiServices(nullptr);
  }
  TSystemConfig *Config() const { return host->FindFormAs<TSystemConfig>("SystemConfig"); }
  QString SetupFile() const { return core->DataPath() + "Setup.xml"; }
  // A touch the main window takes: well apart from the one before.
  void Click(const QWidget *W) {
    // A second passes before each touch, or the main window would not count it as a new one.
    clock.Advance(1000);
    Screen::Click(W);
  }
  void ClickTab(int Index) {
    clock.Advance(1000);
    QTest::mouseClick(Handle(), Qt::LeftButton, {}, TabCentre(*host, *Config(), Index));
  }
  // Touches "System" and runs Steps in the dialog it opens.
  void FromSystem(std::vector<std::function<void()>> Steps) {
    // The tick brings the main window up to date before its button is read. The caption is checked
    // first, so a changed menu fails here and does not open some other dialog.
    Tick();
    ASSERT_EQ(main->Menu()->Btn2()->Caption(), "System");
    RunOpened([&] { Click(main->Menu()->Btn2()); }, std::move(Steps));
    // After the steps the dialog must be gone and the button released, however the dialog was
    // closed.
    EXPECT_EQ(host->ModalDepth(), 0);
    EXPECT_FALSE(main->Menu()->Btn2()->Pressed());
  }
};

TEST_F(SystemFromTheMenu, CancelAndUnchangedOkLeaveSetupXmlAlone) {
  // Saved first, so that there is a file whose bytes and time of change can be compared at the
  // end.
  ASSERT_TRUE(core->Setup()->SaveToFile(SetupFile()));
  const QByteArray bytes = ReadAll(SetupFile());
  const QDateTime time = QFileInfo(SetupFile()).lastModified();
  const TTimeOffset offset = core->Setup()->TimeOffset();
  FromSystem({[&] {
    ASSERT_EQ(host->ActiveForm(), Config());
    ClickTab(TSystemConfig::pgTime);
    EXPECT_TRUE(Config()->TimeSettings()->Displayed());
    // Changes are made on two pages and then cancelled; neither the offset nor the transport may
    // reach Setup.
    Click(Config()->TimeSettings()->Button(tdMinuteTens, true));
    EXPECT_NE(Config()->TimeSettings()->Offset, offset);
    ClickTab(TSystemConfig::pgNetwork);
    Click(Config()->NetworkSettings()->RdoConnection()->Item(0));
    EXPECT_EQ(Config()->Edited().ConnectionType(), ctUDP);
    Key(Qt::Key_Escape);
  }});
  EXPECT_EQ(Config()->ModalResult(), mrCancel);
  EXPECT_EQ(core->Setup()->TimeOffset(), offset);
  EXPECT_EQ(core->Setup()->ConnectionType(), ctTCP);
  // The second showing changes nothing. It does visit the keyboard and log pages, because merely
  // showing a page must not count as a change.
  FromSystem({[&] {
    EXPECT_EQ(Config()->TimeSettings()->Offset, offset) << "each showing reloads";
    EXPECT_EQ(Config()->NetworkSettings()->RdoConnection()->ItemIndex(), 1) << "TCP again";
    ClickTab(TSystemConfig::pgKeyboard);
    ClickTab(TSystemConfig::pgLog);
    Key(Qt::Key_Return);
  }});
  EXPECT_EQ(Config()->ModalResult(), mrOk);
  EXPECT_EQ(ReadAll(SetupFile()), bytes);
  // Equal bytes could also come from writing the same content again; the equal time shows that the
  // file was not written.
  EXPECT_EQ(QFileInfo(SetupFile()).lastModified(), time);
}

TEST_F(SystemFromTheMenu, OkOnANewPortMovesTheRemoteControlServer) {
  ASSERT_EQ(core->Setup()->ConnectionType(), ctTCP);
  TobServerCom &com = core->Server()->ServerCom();
  // Port 0 lets the system pick a free port, and BoundPort tells which one it was. The test thus
  // does not collide with a server already running on the machine.
  com.SetLocalPort(0);
  com.SetActive(true);
  const uint16_t before = com.BoundPort();
  ASSERT_NE(before, 0);
  // Finds a port for the move in the same way: the probe listens on a port of the system's choice,
  // notes the number and closes, so that the server can take it.
  QTcpServer probe;
  ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
  const int port = probe.serverPort();
  probe.close();
  auto *lan = host->FindFormAs<TEditLAN>("EditLAN");
  ASSERT_NE(lan, nullptr) << "the program's address editor";
  FromSystem({[&] {
                ClickTab(TSystemConfig::pgNetwork);
                Click(Config()->NetworkSettings()->BtnEditLocalPort());
              },
              [&] {
                ASSERT_EQ(host->ActiveForm(), lan);
                // For the port the editor shows its port tab and hides the address tab, the
                // reverse of editing the local address.
                EXPECT_TRUE(lan->TabVisible(eltPorts));
                EXPECT_FALSE(lan->TabVisible(eltIP));
                // The editor shows the port from Setup, 10000, and not the one the server was
                // bound to for this test.
                EXPECT_EQ(lan->GetLocalPort(), 10000);
                lan->SetLocalPort(port);
                Key(Qt::Key_Return);
              },
              [&] {
                ASSERT_EQ(host->ActiveForm(), Config());
                EXPECT_EQ(Config()->NetworkSettings()->LblLocalPortValue()->Caption(), QString::number(port));
                // The page already shows the new port, but the server stays where it is until the
                // dialog itself is confirmed.
                EXPECT_EQ(com.BoundPort(), before) << "nothing moves before OK";
                Key(Qt::Key_Return);
              }});
  EXPECT_EQ(Config()->ModalResult(), mrOk);
  EXPECT_EQ(core->Setup()->Port(), port);
  EXPECT_TRUE(ReadAll(SetupFile()).contains(QByteArray::number(port))) << "saved";
  peers::RemoteControlPeer peer;
  // A connection to the new port and an answer to "?" prove that the server really listens there,
  // which the stored number alone would not.
  ASSERT_TRUE(peer.ConnectTcp(uint16_t(port)));
  peer.SendTcp("?");
  ASSERT_TRUE(peer.WaitForLines(1));
  EXPECT_EQ(peer.Lines().first(), "DEV77");
}

TEST_F(SystemFromTheMenu, AStartedUpdateProgramClosesTheMainWindowAtTheNextTick) {
  const testsupport::UpdateKeyPair key = testsupport::MakeUpdateKeyPair();
  ASSERT_TRUE(QDir().mkpath(core->UsbPath()));
  ASSERT_TRUE(testsupport::WriteUpdateProgram(core->UsbPath() + "A.exe", "program a", key));
  // The page is given the test's public key before it is shown, so that it accepts the program
  // signed above.
  Config()->SystemUpdate()->SetUpdatePublicKey(key.PublicHex);
  testsupport::RecordingRunner runner;
  platform::ScopedProcessRunner scoped(runner);
  FromSystem({[&] {
    ClickTab(TSystemConfig::pgUpdate);
    ASSERT_EQ(Config()->SystemUpdate()->LstUpdate()->Count(), 1);
    Click(Config()->SystemUpdate()->LstUpdate()->GetItemComponent(0));
    Click(Config()->SystemUpdate()->BtnUpdateFromUSB());
    ASSERT_EQ(runner.starts.size(), 1u);
    // The page's request has reached the main window with the present tick. Nothing else may
    // happen yet: the dialog is still active and the window visible.
    EXPECT_EQ(main->TimeToClose, std::optional<uint64_t>(clock.Now()));
    EXPECT_EQ(host->ActiveForm(), Config()) << "nothing closes before the tick";
    EXPECT_TRUE(host->isVisible());
    // The clock moves past the noted time, and the tick that follows closes the window together
    // with the open dialog.
    clock.Advance(25);
    Tick();
    // Escape ends a dialog that failed to close, so the test comes to the checks below and fails
    // there.
    if (host->ModalForm() == Config()) // left open: fail, not hang
      Key(Qt::Key_Escape);
  }});
  EXPECT_FALSE(host->isVisible()) << "the window closes, which ends the program";
  EXPECT_TRUE(host->Closing());
  // The request is cleared once it has been carried out.
  EXPECT_FALSE(main->TimeToClose.has_value());
  if (!runner.starts.empty())
    QDir(QFileInfo(runner.starts[0].program).absolutePath()).removeRecursively();
}

// ---------------------------------------------------------------- users

TEST(SystemConfigUserNames, TheEditorRefusesNamesThatCannotBeFolders) {
  TFormRegistry forms;
  TScreenHost host(forms);
  TEditName name(&host);
  TEditUser editor(&host, &name);
  // Names with a path separator, a colon or a control character are refused, and so are the two
  // names that mean a folder itself and its parent. An empty name has a message of its own.
  const struct {
    const char *text;
    const char *message;
  } cases[] = {{"", "Please input a name."},        {"..", "Invalid user name."},
               {".", "Invalid user name."},         {"a/b", "Invalid user name."},
               {"a\\b", "Invalid user name."},      {"a:b", "Invalid user name."},
               {"tab\there", "Invalid user name."}, {"Bob", ""}};
  for (const auto &c : cases) {
    QString message;
    // The name is accepted exactly when the message is empty, so one table checks the result and
    // the text together.
    EXPECT_EQ(editor.CheckUserName(c.text, message), *c.message == 0) << c.text;
    EXPECT_EQ(message.toStdString(), c.message) << c.text;
  }
}

struct UsersAccountTest : SystemConfigTest {
  TUsersAccount *Page() { return config->SystemUsersAccount(); }
  QString Data() { return Hub()->DataPath(); }
  // Deletes the user of that row with Yes to the question; the steps after the question go in After.
  std::vector<std::function<void()>> DeleteSteps(const QString &Name, std::function<void()> After) {
    // The steps run later, when this call has returned, so they hold copies of the name and of
    // After. The last one runs After and then leaves with Escape; tests that want to stay in the
    // dialog replace it.
    return {[=, this] {
              ClickTab(TSystemConfig::pgUsersAccount);
              SelectRow(Page()->LstUsers(), Name);
              Click(Page()->BtnDelete());
            },
            [=, this] {
              ExpectBox("Are you sure ?");
              Key(Qt::Key_Return);
            },
            [=, this] {
              After();
              Key(Qt::Key_Escape);
            }};
  }
};

TEST_F(UsersAccountTest, DeleteUserRemovesItsShowsItsListItsFolderAndItsEntry) {
  TobUser *bob = Users()->Add(std::make_unique<TobUser>("Bob", ""));
  ASSERT_NE(bob, nullptr);
  // Bob is the current user while his shows are made. The first user is chosen again afterwards,
  // because the current user cannot be deleted.
  Users()->SetItemIndex(1);
  for (const char *show : {"One", "Two", "Three"})
    ASSERT_TRUE(bob->Shows()->NewShow(show));
  bob->Shows()->CloseShow();
  Users()->SetItemIndex(0);
  const QString folder = Data() + "Bob";
  // The folders and the list of shows are checked beforehand, or their absence at the end would
  // prove nothing.
  for (const char *show : {"One", "Two", "Three"})
    ASSERT_TRUE(QFileInfo(folder + "/" + show).isDir());
  ASSERT_TRUE(QFileInfo::exists(folder + "/Shows.xml"));
  Tick();
  EXPECT_EQ(RunModal(config, DeleteSteps("Bob",
                                         [&] {
                                           EXPECT_EQ(Rows(Page()->LstUsers()), QStringList{"Administrator"});
                                           Screenshot("system-users");
                                         })),
            mrCancel);
  // Once the three show folders and Shows.xml are removed the user's folder is empty and can go
  // too.
  EXPECT_FALSE(QFileInfo::exists(folder));
  EXPECT_EQ(Users()->IndexOf("Bob"), -1);
  // The dialog was left with Escape, which drops edited settings but does not bring back a deleted
  // user.
  EXPECT_FALSE(ReadAll(Data() + "Users.xml").contains("Bob")) << "saved at once, kept after Cancel";
}

TEST_F(UsersAccountTest, AFolderThatHoldsMoreStaysAndBadNamesLoseOnlyTheirEntry) {
  ASSERT_NE(Users()->Add(std::make_unique<TobUser>("Bob", "")), nullptr);
  // A file the program does not know. It keeps Bob's folder from being removed, while his entry
  // still goes.
  QFile keep(Data() + "Bob/notes.txt");
  ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
  keep.close();
  // Names read from a file that cannot be folders: dropped at load, no path is made of them.
  QFile outside(Data() + "../outside.txt");
  ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
  outside.close();
  QFile file(Data() + "Users.xml");
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // Two of the four names, ".." and "a/b", would lead out of a user's own folder or into another.
  // Loading keeps the other two users, hence the count of 2 below.
  file.write("<?xml version=\"1.0\"?>\n<VEK36><Users>"
             "<Item0><Name>Administrator</Name></Item0><Item1><Name>Bob</Name></Item1>"
             "<Item2><Name>..</Name></Item2><Item3><Name>a/b</Name></Item3></Users></VEK36>\n");
  file.close();
  Users()->LoadFromFile(Data() + "Users.xml");
  ASSERT_EQ(Users()->Count(), 2);
  Users()->SetItemIndex(0);
  Tick();
  EXPECT_EQ(RunModal(config, DeleteSteps("Bob", [] {})), mrCancel);
  EXPECT_TRUE(QFileInfo::exists(Data() + "Bob/notes.txt")) << "never a recursive removal";
  EXPECT_EQ(Users()->IndexOf("Bob"), -1);
  EXPECT_EQ(Users()->Count(), 1);
  // The file one level above the data folder is where a removal through ".." would have reached.
  EXPECT_TRUE(QFileInfo::exists(Data() + "../outside.txt"));
  EXPECT_TRUE(QFileInfo::exists(Data() + "Users.xml"));
}

// A data file that cannot be written: a folder stands in its place (a rename over it fails for root too).
void BlockFile(const QString &Path) {
  // The file has to go first: a folder cannot be created where a file of the same name stands.
  QFile::remove(Path);
  ASSERT_TRUE(QDir().mkpath(Path));
}

TEST_F(UsersAccountTest, FailedSavesAreToldAndUndone) {
  TobUser *carl = Users()->Add(std::make_unique<TobUser>("carl", ""));
  ASSERT_NE(carl, nullptr);
  ASSERT_NE(Users()->Add(std::make_unique<TobUser>("dave", "pw")), nullptr);
  Users()->SetItemIndex(1);
  ASSERT_TRUE(carl->Shows()->NewShow("Gala"));
  carl->Shows()->CloseShow();
  Users()->SetItemIndex(0);
  // A good save comes first, to show that the file can be written until it is blocked on the next
  // line.
  ASSERT_TRUE(Users()->SaveToFile(Data() + "Users.xml"));
  BlockFile(Data() + "Users.xml");
  const QString told = "Users.xml could not be saved.";
  Tick();
  std::vector<std::function<void()>> steps = DeleteSteps("carl", [&] {
    ExpectBox(told);
    EXPECT_EQ(qobject_cast<TobMsgBox *>(host->ActiveForm())->BorderColor(), TobMsgBox::BorderColorOf(amtError));
  });
  steps.back() = [&] { Key(Qt::Key_Return); };
  steps.push_back([&] {
    // The failed save has put carl back between the other two, at his old place and not at the end
    // of the list.
    EXPECT_EQ(Rows(Page()->LstUsers()), (QStringList{"Administrator", "carl", "dave"})) << "carl put back";
    SelectRow(Page()->LstUsers(), "dave");
    // Deleting a password also saves at once and so meets the same blocked file. The old password
    // must still be valid afterwards.
    Click(Page()->BtnDeletePassword());
  });
  steps.push_back([&] { Key(Qt::Key_Return); }); // "Are you sure ?"
  steps.push_back([&] {
    ExpectBox(told);
    Key(Qt::Key_Return);
  });
  steps.push_back([&] {
    Hub()->Setup()->SetAutoLogin(false);
    BlockFile(SetupFile());
    // The remote port is changed so that OK has something to save; unchanged settings are not
    // written, and the blocked file would go unnoticed.
    config->Edited().SetRemotePort(Hub()->Setup()->RemotePort() + 1);
    Key(Qt::Key_Return);
  });
  steps.push_back([&] {
    ExpectBox("Setup.xml could not be saved.");
    Key(Qt::Key_Return);
  });
  // The dialog still ends with OK after the message about Setup.xml.
  EXPECT_EQ(RunModal(config, steps), mrOk);
  ASSERT_EQ(Users()->IndexOf("carl"), 1) << "in its place";
  EXPECT_EQ(Users()->GetItem(1), Users()->GetItem(Users()->IndexOf("carl")));
  // The user's folder is untouched: the list has to be saved before shows are removed, or a failed
  // save would leave a user without them.
  EXPECT_TRUE(QFileInfo(Data() + "carl/Gala").isDir()) << "nothing removed";
  EXPECT_TRUE(QFileInfo::exists(Data() + "carl/Shows.xml"));
  EXPECT_TRUE(Users()->GetItem(2)->CheckPassword("pw")) << "the password kept";
  EXPECT_EQ(Users()->GetCurrent(), Users()->GetItem(0));
}

// Setup.xml as read back from the disk.
TobSetup StoredSetup(const QString &Path) {
  // Reads into fresh settings, so a check sees what is on the disk and not what the program holds
  // in memory.
  TobSetup stored;
  EXPECT_TRUE(stored.LoadFromFile(Path));
  return stored;
}

TEST_F(UsersAccountTest, AutomaticLogOnEndsWithItsUserOrWithoutOne) {
  ASSERT_NE(Users()->Add(std::make_unique<TobUser>("Bob", "")), nullptr);
  Hub()->Setup()->SetAutoLogin(true);
  Hub()->Setup()->SetUserName("Bob");
  Hub()->Setup()->SetAutoLoad(true);
  Hub()->Setup()->SetShowName("Gala");
  // Written with the automatic log-on switched on, so the checks below can tell that the deletion
  // itself changed the file.
  ASSERT_TRUE(Hub()->Setup()->SaveToFile(SetupFile()));
  Tick();
  std::vector<std::function<void()>> steps = DeleteSteps("Bob", [] {});
  // Replaces the closing Escape: the dialog stays open after the deletion, goes on to the
  // automatic launch page and is confirmed with OK.
  steps.back() = [&] {
    EXPECT_FALSE(StoredSetup(SetupFile()).AutoLogin()) << "saved at once";
    EXPECT_FALSE(StoredSetup(SetupFile()).AutoLoad());
    // The dialog's own copy has to change as well. Otherwise OK would write the old choice back
    // over the one just saved.
    EXPECT_FALSE(config->Edited().AutoLogin()) << "and in the dialog's copy";
    ClickTab(TSystemConfig::pgAutoLaunch);
    EXPECT_FALSE(config->BootSettings()->chkAutoLogin()->isChecked());
    Key(Qt::Key_Return);
  };
  EXPECT_EQ(RunModal(config, steps), mrOk);
  EXPECT_FALSE(Hub()->Setup()->AutoLogin()) << "OK keeps it off";
  EXPECT_FALSE(StoredSetup(SetupFile()).AutoLogin());

  // Checked with nobody to log on: a user gone meanwhile, or one with a password.
  for (const char *name : {"Nobody", "Administrator"}) {
    SCOPED_TRACE(name);
    // In the second round the user does exist but gets a password, and a user with a password
    // cannot be logged on automatically.
    if (QString(name) == "Administrator")
      ASSERT_TRUE(Users()->GetItem(0)->SetPassword("pw"));
    Hub()->Setup()->SetAutoLogin(true);
    Hub()->Setup()->SetUserName(name);
    ASSERT_TRUE(Hub()->Setup()->SaveToFile(SetupFile()));
    Tick();
    // Nothing is touched in the dialog: OK alone has to notice that nobody can be logged on, and
    // switch the setting off in memory and on the disk.
    EXPECT_EQ(RunModal(config, {[&] { Key(Qt::Key_Return); }}), mrOk);
    EXPECT_FALSE(Hub()->Setup()->AutoLogin());
    EXPECT_FALSE(StoredSetup(SetupFile()).AutoLogin());
  }
}

TEST_F(UsersAccountTest, RefusalsAndDeletePassword) {
  // Differs from the protected first user in case alone, to show that the protection is for
  // exactly "Administrator".
  ASSERT_NE(Users()->Add(std::make_unique<TobUser>("administrator", "pw")), nullptr);
  ASSERT_NE(Users()->Add(std::make_unique<TobUser>("Bob", "")), nullptr);
  Users()->SetItemIndex(0);
  Tick();
  // Makes the two steps of one refusal: choose a row, or none for a null Name, press the button,
  // then read and close the box. The button is passed as a pointer to the page's access method, so
  // both buttons can go through the same checks.
  auto refused = [this](const char *Name, TobButton *(TUsersAccount::*Button)() const, const char *Text) {
    return std::vector<std::function<void()>>{[=, this] {
                                                if (Name)
                                                  SelectRow(Page()->LstUsers(), Name);
                                                else
                                                  Page()->LstUsers()->SetItemIndex(-1);
                                                Click((Page()->*Button)());
                                              },
                                              [=, this] {
                                                ExpectBox(Text);
                                                Key(Qt::Key_Return);
                                              }};
  };
  std::vector<std::function<void()>> steps = {[&] { ClickTab(TSystemConfig::pgUsersAccount); }};
  // Both buttons refuse in the same two cases and with the same words, even where a password and
  // not a user would be deleted.
  for (auto button : {&TUsersAccount::BtnDelete, &TUsersAccount::BtnDeletePassword}) {
    for (auto &s : refused(nullptr, button, "Please select a user."))
      steps.push_back(s);
    for (auto &s : refused("Administrator", button, "Administrator cannot be deleted."))
      steps.push_back(s);
  }
  steps.push_back([&] {
    SelectRow(Page()->LstUsers(), "administrator");
    Click(Page()->BtnDeletePassword());
  });
  steps.push_back([&] {
    ExpectBox("Are you sure ?");
    Key(Qt::Key_Return);
  });
  steps.push_back([&] {
    EXPECT_FALSE(Users()->GetItem(1)->HasPassword()) << "a name differing in case acts";
    // The current user changes while the dialog is open, so the check has to be made at the press
    // and not when the page was shown.
    Users()->SetItemIndex(2); // Bob logged on meanwhile
    SelectRow(Page()->LstUsers(), "Bob");
    Click(Page()->BtnDelete());
  });
  steps.push_back([&] {
    ExpectBox("The current user cannot be deleted.");
    Key(Qt::Key_Return);
  });
  steps.push_back([&] {
    // This user is neither the protected one nor the current one, so the question comes and the
    // deletion goes through.
    SelectRow(Page()->LstUsers(), "administrator");
    Click(Page()->BtnDelete());
  });
  steps.push_back([&] {
    ExpectBox("Are you sure ?");
    Key(Qt::Key_Return);
  });
  steps.push_back([&] { Key(Qt::Key_Escape); });
  EXPECT_EQ(RunModal(config, steps), mrCancel);
  // Of the three users "administrator" alone is gone; the protected user and Bob, who was current
  // at the time, remain in their order.
  ASSERT_EQ(Users()->Count(), 2);
  EXPECT_EQ(Users()->GetItem(0)->Name(), "Administrator");
  EXPECT_EQ(Users()->GetItem(1)->Name(), "Bob");
  EXPECT_FALSE(ReadAll(Data() + "Users.xml").contains("\"administrator\""));
}

} // namespace

// The page through the program's own address editor: its values go in, the edited ones come back.
using NetworkPageWithEditLAN = shelltest::Screen;
TEST_F(NetworkPageWithEditLAN, TheEditorShowsThePageValuesAndHandsBackTheEdit) {
  // Uses the plain screen fixture, because the one above puts a form of its own in the editor's
  // place. Here the page and the real TEditLAN have to agree on the values they exchange.
  auto *config = new TSystemConfig(host.get());
  auto *editor = new TEditLAN(host.get());
  for (TobForm *f : {(TobForm *)config, (TobForm *)editor})
    f->SetCoreVars(Hub());
  Hub()->Users()->SetItemIndex(0);
  Tick();
  ShowHost();
  TNetworkSettings *page = config->NetworkSettings();
  EXPECT_EQ(RunModal(config, {[&] { Click(page->BtnEditLocalIP()); },
                                  [&] {
                                    EXPECT_EQ(host->ActiveForm(), editor);
                                    // The editor opens with the stored address and with the tabs
                                    // the page asks for: the gateway is offered, the ports are
                                    // not.
                                    EXPECT_EQ(editor->GetIPAddress(), "192.168.0.9");
                                    EXPECT_TRUE(editor->TabVisible(eltGateway));
                                    EXPECT_FALSE(editor->TabVisible(eltPorts));
                                    editor->SetIPAddress("192.168.0.20");
                                    // Return confirms the editor alone. The edit is then in the
                                    // dialog's copy, and the Escape of the last step drops it with
                                    // the dialog.
                                    Key(Qt::Key_Return);
                                  },
                                  [&] {
                                    EXPECT_EQ(config->Edited().IPAddress(), "192.168.0.20");
                                    Key(Qt::Key_Escape);
                                  }}),
            mrCancel);
  // Both forms are deleted here, while the host and the hub they were given still exist.
  delete editor;
  delete config;
}
