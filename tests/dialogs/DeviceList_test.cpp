// The device list and device properties: the rows, the writes of Add, Modify and Remove in order, the
// limits per family and mode, the address checks and the link type.
#include <gtest/gtest.h>

#include "controls/LabelEditor.h"
#include "controls/ListBox.h"
#include "dialogs/DeviceList.h"
#include "dialogs/DeviceProperties.h"
#include "dialogs/ScreenModeTable.h"
#include "links/UtilsNetwork.h"
#include "routers/MatrixMultiDriver.h"
#include "tests/dialogs/DialogTestSupport.h"

namespace {

// Runs the device list and the device properties dialog with keys and clicks against a scripted
// family driver, and compares the calls the driver recorded with the expected ones, order
// included. A test first calls Prepare, which sets family, mode and devices and empties the log,
// then scripts the driver's answers and hands a list of steps to ShowList or RunModal. A step that
// opens another form is followed by a step for that form, so the steps must match the boxes and
// dialogs that appear, one by one. The checks after the run read the log, the filter and the
// device count left behind.
struct DeviceListTest : dialogtest::ShowScreen {
  TDeviceList *list = nullptr;
  TDeviceProperties *properties = nullptr;
  void SetUp() override {
    ShowScreen::SetUp();
    list = Make(new TDeviceList(host.get()));
    properties = Make(new TDeviceProperties(host.get()));
    ui.DeviceList = list;
  }
  TDeviceConnectionSettings Tcp(const QString &Address, int Port = 10500) {
    return {ctTCP, 2, 10500, Address, Port};
  }
  int32_t ShowList(std::vector<std::function<void()>> Steps) {
    Tick();
    // This closes the list after the test's own steps, so those must leave the list as the active
    // form, with any box or properties dialog already shut.
    Steps.push_back([this] { Key(Qt::Key_Escape); });
    return RunModal(list, std::move(Steps));
  }
};

TEST_F(DeviceListTest, RowsShowModelAddressNameAndLinkState) {
  TScriptedFamilyDriver *d = Prepare(astKaleon, asmSEB, {"127.0.5.20", "127.0.5.21"});
  d->Script("GetDeviceTypeStatus", "Unknown");
  d->ScriptOnce("GetDeviceConnectionStatus", int32_t(ciReady));
  ShowList({[&] {
    ASSERT_EQ(list->LstDevices()->Count(), 2);
    EXPECT_EQ(list->LstDevices()->GetItem(0), "Unknown - 127.0.5.20 (D0)");
    EXPECT_EQ(list->LstDevices()->GetItem(1), "Unknown - 127.0.5.21 (D1)");
    EXPECT_TRUE(Hub()->Keyboard()->CheckKeyLightOn(kkScreen1)) << "the current screen's key";
    EXPECT_FALSE(Hub()->Keyboard()->CheckKeyLightOn(kkScreen2));
    Screenshot("DeviceList");
  }});
  EXPECT_FALSE(Hub()->Keyboard()->CheckKeyLightOn(kkScreen1)) << "dark again when hidden";
}

TEST_F(DeviceListTest, AddWritesInOrderAlsoOnCancel) {
  TScriptedFamilyDriver *d = Prepare(astRyn2, asmMixer, {"127.0.5.20"});
  d->Script("GetMaxDevices", int32_t(16));
  d->Script("GetDeviceConnectionSettings", Tcp("127.0.5.1"));
  ShowList({[&] { Click(list->BtnAdd()); },
            [&] {
              EXPECT_EQ(host->ActiveForm(), properties);
              EXPECT_EQ(properties->deviceIndex(), 1);
              EXPECT_EQ(list->LstDevices()->ItemIndex(), 1) << "the new row selected";
              Screenshot("DeviceProperties");
              Key(Qt::Key_Escape);
            }});
  // The driver is deactivated before the device is added and activated again once the address is
  // set. Escape in the properties dialog leads to no RemoveDevice: the device is already in the
  // screen when that dialog opens.
  const QStringList expected = {"SetActivated(False)", "AddDevice()", "SetDeviceIP(1, \"127.0.5.1\")",
                                "SetActivated(True)"};
  EXPECT_EQ(Writes(*d), expected) << "no filter: the program's selection raises no row event";
  EXPECT_EQ(d->Filter(), std::nullopt);
}

TEST_F(DeviceListTest, ModifyRemoveAndARowTouch) {
  TScriptedFamilyDriver *d = Prepare(astRyn2, asmMixer, {"127.0.5.20", "127.0.5.21"});
  d->Script("GetDeviceConnectionSettings", Tcp("127.0.5.21"));
  // No row is selected yet, so Modify answers with a box instead of opening the properties dialog.
  ShowList({[&] { Click(list->BtnSetup()); },
            [&] {
              EXPECT_EQ(BoxText(), "Please select a device.");
              Key(Qt::Key_Return);
            },
            [&] {
              Click(list->LstDevices()->GetItemComponent(1));
              Click(list->BtnSetup());
            },
            [&] {
              ASSERT_EQ(host->ActiveForm(), properties);
              Click(properties->LblName()->buttonZone);
            },
            [&] {
              ASSERT_EQ(host->ActiveForm(), editName);
              EXPECT_EQ(editName->GetTitle(), "Device name:");
              EXPECT_EQ(editName->GetText(), "D1");
              // An empty name is refused with a box, and the name entry stays open behind it,
              // which is why the later step can type "Left" without opening it again.
              editName->SetText("");
              Key(Qt::Key_Return);
            },
            [&] {
              EXPECT_EQ(BoxText(), "Please input a name.");
              Key(Qt::Key_Return);
            },
            [&] {
              editName->SetText("Left");
              Key(Qt::Key_Return);
            },
            [&] {
              ASSERT_EQ(host->ActiveForm(), properties);
              Key(Qt::Key_Escape);
            },
            [&] { Click(list->BtnRemove()); }});
  // The touch on row 1 sets the filter. The rename and the removal then have their own pair of
  // SetActivated calls, so a change that drops one of the pairs or merges them shows up here.
  const QStringList expected = {"FilterDeviceByIndex(1)", "SetActivated(False)", "SetDeviceName(1, \"Left\")",
                                "SetActivated(True)",     "SetActivated(False)", "RemoveDevice(1)",
                                "SetActivated(True)"};
  EXPECT_EQ(Writes(*d), expected) << "Cancel keeps the name; Remove asks nothing";
  EXPECT_EQ(d->Filter(), 1) << "the filter stays after the list closed";
}

struct LimitCase {
  TVEKScreenType type;
  TVEKScreenMode mode;
  int devices;
  int max;
  const char *refusal; // empty: accepted
};

TEST_F(DeviceListTest, LimitsByFamilyAndMode) {
  // Two limits are at work: the driver's GetMaxDevices and one that depends on family and mode.
  // Kaleon stops at its driver's 3. Ryn2 in Mixer mode has a driver maximum of 16, yet takes a
  // fourth device and refuses a fifth. With a maximum of 0 even the first device is refused.
  const LimitCase cases[] = {
      {astKaleon, asmSEB, 3, 3, "Cannot add more Kaleon Series device\r\nin Mono / Multi Unit Embedded SEB Mode."},
      {astKaleon, asmSEB, 2, 3, ""},
      {astRyn2, asmMixer, 3, 16, ""},
      {astRyn2, asmMixer, 4, 16, "Cannot add more Ryn2 Series device\r\nin Mixer / Multi Unit SEB Mode."},
      {astLirat, asmSEB, 0, 0, "Cannot add more LRT Series device\r\nin Not Available Mode."},
      {astHolbrant, asmMatrix, 1, 1, "Cannot add more Holbrant Series device\r\nin Matrix Mode."},
  };
  for (const LimitCase &c : cases) {
    SCOPED_TRACE(c.refusal);
    QStringList addresses;
    for (int i = 0; i < c.devices; ++i)
      addresses << QStringLiteral("127.0.5.%1").arg(20 + i);
    // Prepare sets the family before it asks the screen for its driver, so use the pointer it
    // returns here and not one kept from the case before. The emptied log lets the counts below
    // start at zero.
    TScriptedFamilyDriver *d = Prepare(c.type, c.mode, addresses);
    d->Script("GetMaxDevices", int32_t(c.max));
    d->Script("GetDeviceConnectionSettings", Tcp("127.0.5.1"));
    ShowList({[&] { Click(list->BtnAdd()); },
              [&] {
                if (*c.refusal)
                  EXPECT_EQ(BoxText(), c.refusal);
                else
                  EXPECT_EQ(host->ActiveForm(), properties);
                // Return dismisses the refusal box, while Escape leaves the properties dialog that
                // an accepted Add opened.
                Key(*c.refusal ? Qt::Key_Return : Qt::Key_Escape);
              }});
    EXPECT_EQ(d->CallCount("AddDevice"), *c.refusal ? 0 : 1);
    // An accepted Add switches the driver off and on, hence 2 calls; a refusal comes before the
    // first of them. The device count still rises by one although the properties dialog was
    // cancelled.
    EXPECT_EQ(d->CallCount("SetActivated"), *c.refusal ? 0 : 2);
    EXPECT_EQ(Screen()->GetNbDevices(), c.devices + (*c.refusal ? 0 : 1));
  }
}

TEST_F(DeviceListTest, AddWithoutAFreeAddressChangesNothing) {
  QStringList taken;
  // Addresses .1 to .253 are taken and .254 is left out, so the expected refusal also states that
  // .254 is not offered to a device.
  for (int i = 1; i <= 253; ++i)
    taken << QStringLiteral("127.0.5.%1").arg(i);
  // The taken addresses belong to screen 1 while the device is added to the empty screen 0: the
  // search for a free address has to cover the other screens of the show.
  Prepare(astRyn2, asmMixer, taken, 1);
  TScriptedFamilyDriver *d = Prepare(astRyn2, asmMixer, {});
  d->Script("GetMaxDevices", int32_t(16));
  ShowList({[&] { Click(list->BtnAdd()); },
            [&] {
              EXPECT_EQ(BoxText(), "No free network address.");
              EXPECT_EQ(Box()->BorderColor(), TobMsgBox::BorderColorOf(amtWarning));
              Key(Qt::Key_Return);
            }});
  // Not even SetActivated is logged, so the address must be found before the driver is touched.
  EXPECT_EQ(Writes(*d), QStringList());
  EXPECT_EQ(Screen()->GetNbDevices(), 0);
}

TEST_F(DeviceListTest, LinkTypeSwitchShowsTheLocalPort) {
  TScriptedFamilyDriver *d = Prepare(astRyn2, asmMixer, {"127.0.5.20"});
  d->Script("GetDeviceConnectionSettings", Tcp("127.0.5.20", 10501));
  // The dialog is run here without the list, so the test itself has to choose the device before
  // showing it.
  properties->SetDeviceIndex(0);
  Tick();
  RunModal(properties, {[&] {
                          EXPECT_FALSE(properties->LocalPortShown());
                          EXPECT_EQ(properties->LblDeviceIPValue()->Caption(), "127.0.5.20");
                          EXPECT_EQ(properties->LblDevicePortValue()->Caption(), "10501");
                          // The first read after the click still answers TCP and later reads
                          // answer UDP, as if the driver had taken the new link type in between.
                          d->ScriptOnce("GetDeviceConnectionSettings", Tcp("127.0.5.20", 10501));
                          d->Script("GetDeviceConnectionSettings",
                                    TDeviceConnectionSettings{ctUDP, 2, 10500, "127.0.5.20", 10501});
                          Click(properties->RdoConnection()->Item(0));
                          EXPECT_TRUE(properties->LocalPortShown());
                          Click(properties->BtnEditLAN());
                        },
                        [&] {
                          ASSERT_EQ(host->ActiveForm(), lan);
                          EXPECT_TRUE(lan->GetShowLocalPort()) << "the editor offers the local port for UDP";
                          EXPECT_FALSE(lan->TabVisible(eltSubnet));
                          EXPECT_EQ(lan->GetIPAddress(), "127.0.5.20");
                          Key(Qt::Key_Escape);
                        },
                        [&] { Key(Qt::Key_Return); }});
  // The single write comes from the link type click. Escape in the address editor and Return in
  // the properties dialog add none.
  EXPECT_EQ(d->Log("SetDeviceConnectionSettings"),
            QStringList{"SetDeviceConnectionSettings(0, ctUDP, 2, 10500, \"127.0.5.20\", 10501)"});
}

TEST_F(DeviceListTest, LANSettingsRefuseAnAddressInUse) {
  TScriptedFamilyDriver *d = Prepare(astRyn2, asmMixer, {"127.0.5.20", "127.0.5.21"});
  Prepare(astRyn2, asmMixer, {"127.0.5.30"}, 1);
  Show()->Matrices()->AddMatrix("R", Zerand_Ryn, 1, ctTCP, "127.0.5.40", 1, 10500);
  d->Script("GetDeviceConnectionSettings", Tcp("127.0.5.20"));
  struct Case {
    QString address;
    bool accepted;
  };
  const QString console = GetLocalIP();
  // The device being edited may keep its own .20. Refused are .21 on the same screen, .30 on
  // screen 1, .40 of the matrix and the console's own address; .22 is free.
  const Case cases[] = {{"127.0.5.20", true},  {"127.0.5.21", false}, {"127.0.5.30", false},
                        {"127.0.5.40", false}, {console, false},      {"127.0.5.22", true}};
  properties->SetDeviceIndex(0);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.address.toStdString());
    d->ClearLog();
    Tick();
    std::vector<std::function<void()>> steps = {[&] { Click(properties->BtnEditLAN()); },
                                                [&] {
                                                  lan->SetIPAddress(c.address);
                                                  // The port differs from the scripted 10500, so the
                                                  // case that keeps address .20 still has a change to
                                                  // write.
                                                  lan->SetRemotePort(10502);
                                                  Key(Qt::Key_Return);
                                                }};
    // A refused address brings up one more form, the error box, and so needs one more step before
    // the Return that ends the properties dialog.
    if (!c.accepted)
      steps.push_back([&] {
        EXPECT_EQ(BoxText(), "Impossible, this address is already used");
        EXPECT_EQ(Box()->BorderColor(), TobMsgBox::BorderColorOf(amtError));
        Key(Qt::Key_Return);
      });
    steps.push_back([&] { Key(Qt::Key_Return); });
    RunModal(properties, steps);
    EXPECT_EQ(d->Log("SetDeviceConnectionSettings"),
              c.accepted ? QStringList{QStringLiteral("SetDeviceConnectionSettings(0, ctTCP, 2, 10500, \"%1\", 10502)")
                                           .arg(c.address)}
                         : QStringList());
  }
}

TEST(VEKSeriesName, EightFamilies) {
  const char *const names[] = {"Ryn2 Series",   "LRT Series",      "Dorvik Series",  "Fennik Series",
                               "Tavrin Series", "Holbrant Series", "Wendrel Series", "Kaleon Series"};
  // The names are looked up by the number of the enum value, so reordering TVEKScreenType breaks
  // this test. The number 8, one past the last family, gives an empty name.
  for (int t = 0; t < 8; ++t)
    EXPECT_EQ(VEKSeriesName(TVEKScreenType(t)), names[t]);
  EXPECT_EQ(VEKSeriesName(TVEKScreenType(8)), "");
}

} // namespace
