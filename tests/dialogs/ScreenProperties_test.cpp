// The screen properties dialog: the mode rows each family offers by device count, the status bar, the
// buttons and their refusals, the questions, the opening take, the initialisation and its retries, and
// when the screen is saved.
#include <gtest/gtest.h>

#include <QFile>

#include "controls/ComboBox.h"
#include "controls/LabelEditor.h"
#include "controls/ListBox.h"
#include "dialogs/DeviceList.h"
#include "dialogs/DeviceProperties.h"
#include "dialogs/ScreenModeTable.h"
#include "dialogs/ScreenProperties.h"
#include "tests/dialogs/DialogTestSupport.h"

namespace {

// Indexed by TVEKScreenType, so the order must follow that enum. The names are compared with the
// fixture's first cell and label failures in the mode tests.
const char *const kFamilies[] = {"astRyn2",     "astLirat",   "astDorvik", "astFennik",
                                 "astTavrin",   "astHolbrant", "astWendrel", "astKaleon"};

// Compares the table with a text file. A line starting with # is skipped; any other holds six
// cells split by |: the family, then one cell for each mode, with the mode's name and its rule
// split by a semicolon.
TEST(ScreenModeTable, EveryRowAsTyped) {
  QFile f(QStringLiteral(VEK36_FIXTURES "/dialogs/ScreenModes.txt"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  int rows = 0;
  for (const QString &line : QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts)) {
    if (line.startsWith('#'))
      continue;
    const QStringList cells = line.split('|');
    ASSERT_EQ(cells.size(), 6) << line.toStdString();
    // The family is the row's position, not its name: the first row that is no comment is 0. The
    // name check that follows catches rows out of order.
    const auto family = TVEKScreenType(rows++);
    EXPECT_EQ(cells[0], kFamilies[family]);
    for (int m = 0; m < 5; ++m) {
      const QStringList cell = cells[m + 1].split(';');
      const auto mode = TVEKScreenMode(m);
      EXPECT_EQ(TScreenModeTable::Name(family, mode), cell[0]) << line.toStdString();
      // The rule says up to how many devices a mode is offered: "never" gives false for 0, 1 and 2
      // devices, "all" gives true for all three, and any other word gives true, true, false.
      EXPECT_EQ(TScreenModeTable::Offered(family, mode, 0), cell[1] != "never") << line.toStdString() << m;
      EXPECT_EQ(TScreenModeTable::Offered(family, mode, 1), cell[1] != "never") << line.toStdString() << m;
      EXPECT_EQ(TScreenModeTable::Offered(family, mode, 2), cell[1] == "all") << line.toStdString() << m;
    }
  }
  // A file cut short would pass the loop, so the rows are counted as well.
  EXPECT_EQ(rows, 8);
}

// The initialised flag decides between two looks only for asdsValid here: blue with Ok, or red
// with Failed. A failed initialisation shares its red with incompatible devices, so only the text
// tells them apart.
TEST(DevicesStatusLook, FillAndTextByState) {
  struct Case {
    TVEKScreenDevicesStatus state;
    bool initialized;
    QColor fill;
    QString text;
  };
  const Case cases[] = {
      {asdsNone, false, QColor(0xCE, 0xCC, 0xC2), ""},
      {asdsNotConnected, false, QColor(0xCE, 0xCC, 0xC2), ">> Device(s) not ready"},
      {asdsIncompatibility, false, QColor(0xFF, 0x55, 0x55), ">> Device(s) not compatible with current Setup"},
      {asdsValid, true, QColor(0x7F, 0x7F, 0xFF), ">> Device(s) initialization : Ok"},
      {asdsValid, false, QColor(0xFF, 0x55, 0x55), ">> Device(s) initialization : Failed"},
  };
  for (const Case &c : cases) {
    const TDevicesStatusLook look = DevicesStatusLook(c.state, c.initialized);
    EXPECT_EQ(look.Fill, c.fill) << c.text.toStdString();
    EXPECT_EQ(look.Text, c.text);
  }
}

// The dialog over a scripted family driver. Nothing runs by itself: the tests call the form's two
// timer handlers. Internal() carries the opening take forward and External() gives the form its
// chance to initialise the screen.
struct ScreenPropertiesTest : dialogtest::ShowScreen {
  TScreenProperties *form = nullptr;
  std::map<QString, TobForm *> placeholders;
  int initialisations = 0;
  void SetUp() override {
    ShowScreen::SetUp();
    form = Make(new TScreenProperties(host.get()));
    ui.ScreenProperties = form;
    auto *list = Make(new TDeviceList(host.get()));
    Make(new TDeviceProperties(host.get()));
    ui.DeviceList = list;
    // Empty forms under the names of the dialogs the buttons open, so a test can see which one
    // came to the front. Enter and exit are enabled so that Return or Escape closes them.
    for (const char *name : {"OutputSettings", "RecordingSettings", "InputSettings", "AudioSettings", "EditSource",
                             "SoftedgeSettings", "ImageSettings", "CaptureSettings", "ControlSettings"}) {
      auto *f = Make(new TobForm(name, host.get()));
      f->SetEnableEnter(true);
      f->SetEnableExit(true);
      placeholders[name] = f;
    }
  }
  // Devices that answer ready, in a mode they support.
  TScriptedFamilyDriver *Valid(TVEKScreenType Type, TVEKScreenMode Mode, int Devices) {
    QStringList addresses;
    for (int i = 0; i < Devices; ++i)
      addresses << QStringLiteral("127.0.5.%1").arg(20 + i);
    TScriptedFamilyDriver *d = Prepare(Type, Mode, addresses);
    d->Script("CheckDevicesReady", true);
    d->Script("CheckDevicesSwitcherModeSupported", true);
    d->Script("GetDeviceTypeStatus", "Model");
    return d;
  }
  // One flag for each mode row, in enum order. Rows that are not offered stay in the list and are
  // only hidden, so a row's index is always its mode.
  QList<bool> ShownModes() {
    QList<bool> shown;
    for (int m = 0; m < 5; ++m)
      shown << form->CbScreenMode()->List()->GetVisibleItem(m);
    return shown;
  }
  void Internal(int Times = 1) {
    for (int i = 0; i < Times; ++i) {
      // The clock moves before the handler runs, so waits measured on the clock see the same 25 ms
      // that the handler is told about.
      clock.Advance(25);
      form->OnInternalTimerUpdate(nullptr, 25);
    }
  }
  // The opening take runs out: its waits time out on switchers that report nothing.
  void SettleTake() {
    // The bound is 4000 ticks of 25 ms, 100 seconds on the test clock; a take that never settles
    // fails the assertion instead of hanging.
    for (int i = 0; i < 4000 && form->State() != sssIdle; ++i)
      Internal();
    // An ASSERT leaves only this helper. The calling step goes on, so its own checks may fail as
    // well.
    ASSERT_EQ(form->State(), sssIdle);
    ASSERT_EQ(host->ActiveForm(), form);
  }
  void External() {
    clock.Advance(75);
    form->OnExternalTimerUpdate(nullptr, 75);
  }
  // Adds a last Escape that closes the form, so a test's own steps must end with the form in front
  // again.
  int32_t ShowForm(std::vector<std::function<void()>> Steps) {
    Tick();
    Steps.push_back([this] { Key(Qt::Key_Escape); });
    return RunModal(form, std::move(Steps));
  }
  // Looks at the first screen's device file on disk. The file's existence is the only sign of a
  // save, so a test must call Unsave() before the part it wants to judge.
  bool Saved() { return QFile::exists(Show()->FullPath() + "/Screen0/Devices.xml"); }
  void Unsave() { QFile::remove(Show()->FullPath() + "/Screen0/Devices.xml"); }
};

// One screen as prepared, and what the mode list and the screen must show after a display update.
struct ModeCase {
  TVEKScreenType type;
  TVEKScreenMode mode;
  int devices;
  QList<bool> shown;
  int row;                  // the row selected, -1 for none
  TVEKScreenMode afterMode; // the screen's mode afterwards
};

// A display update may change the screen, not just the list: a mode that is no longer offered
// moves to the first one that is. Ryn2 in asmSEB with two devices has only row 0 left and becomes
// asmMixer. Kaleon in asmMixer without devices moves to row 1, asmSEB.
TEST_F(ScreenPropertiesTest, ModeRowsByDeviceCountWithTheModeMove) {
  // With no mode offered there is nothing to move to: no row is selected and the screen keeps its
  // mode, as Holbrant does with two devices.
  const QList<bool> none = {false, false, false, false, false};
  const ModeCase cases[] = {
      {astRyn2, asmMixer, 0, {true, true, false, true, false}, 0, asmMixer},
      {astRyn2, asmSyncMatrix, 1, {true, true, false, true, false}, 3, asmSyncMatrix},
      {astRyn2, asmMixer, 2, {true, false, false, false, false}, 0, asmMixer},
      {astRyn2, asmSEB, 2, {true, false, false, false, false}, 0, asmMixer},
      {astLirat, asmSEB, 0, {true, false, true, false, false}, 0, asmMixer},
      {astTavrin, asmTessarine, 1, {true, false, true, false, true}, 4, asmTessarine},
      {astTavrin, asmMatrix, 2, {true, false, false, false, false}, 0, asmMixer},
      {astHolbrant, asmMatrix, 1, {false, false, true, false, false}, 2, asmMatrix},
      {astHolbrant, asmMatrix, 2, none, -1, asmMatrix},
      {astWendrel, asmTessarine, 2, none, -1, asmTessarine},
      {astKaleon, asmSEB, 2, {false, true, false, false, false}, 1, asmSEB},
      {astKaleon, asmMixer, 0, {false, true, false, false, false}, 1, asmSEB},
      {astDorvik, asmMixer, 2, {true, false, false, false, false}, 0, asmMixer},
      {astFennik, asmMatrix, 1, {true, false, false, false, false}, 0, asmMixer},
  };
  for (const ModeCase &c : cases) {
    SCOPED_TRACE(testing::Message() << kFamilies[c.type] << " mode " << c.mode << " devices " << c.devices);
    QStringList addresses;
    for (int i = 0; i < c.devices; ++i)
      addresses << QStringLiteral("127.0.5.%1").arg(20 + i);
    Prepare(c.type, c.mode, addresses);
    // Called directly, without showing the form, so no take or initialisation mixes with the
    // result.
    form->UpdateDisplay();
    EXPECT_EQ(ShownModes(), c.shown);
    EXPECT_EQ(form->CbScreenMode()->GetItemIndex(), c.row);
    EXPECT_EQ(Screen()->ScreenMode(), c.afterMode);
    EXPECT_EQ(form->CbScreenType()->GetItemIndex(), int(c.type));
    // isEnabledTo(form) leaves the form's own state out, so the answer is about this control even
    // while the form is not shown.
    EXPECT_EQ(form->CbScreenType()->isEnabledTo(form), c.devices == 0) << "the family changes only without devices";
    // Item 0 carries the family's own name for the mixer mode, even for a family that hides that
    // row.
    EXPECT_EQ(form->CbScreenMode()->GetItem(0), TScreenModeTable::Name(c.type, asmMixer));
  }
}

// The devices' answers at a display update and the buttons they should leave enabled.
struct EnableCase {
  const char *what;
  int devices;
  TVEKScreenMode mode;
  bool ready, initialized, videoOut, audio, capture;
  // Indexed by TScreenProperties::TButton, so the entries must follow that enum's order.
  std::array<bool, 10> enabled; // in button order
};

// The first button stays enabled in every case. The others need a device, readiness and an
// initialised screen together: the first three cases miss one each, and their options being on
// does not help. Comparing the two single-device cases shows that entries 2, 4 and 8 wait for an
// option; entry 6 needs two devices or asmSEB.
TEST_F(ScreenPropertiesTest, ButtonsEnabledByReadiness) {
  const EnableCase cases[] = {
      {"no device", 0, asmMixer, true, true, true, true, true, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"not ready", 1, asmMixer, false, true, true, true, true, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"not initialised", 1, asmMixer, true, false, true, true, true, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"ready, one device", 1, asmMixer, true, true, false, false, false, {1, 1, 0, 1, 0, 1, 0, 1, 0, 1}},
      {"ready, options", 1, asmMixer, true, true, true, true, true, {1, 1, 1, 1, 1, 1, 0, 1, 1, 1}},
      {"ready, two devices", 2, asmMixer, true, true, false, false, false, {1, 1, 0, 1, 0, 1, 1, 1, 0, 1}},
      {"ready, SEB", 1, asmSEB, true, true, false, false, false, {1, 1, 0, 1, 0, 1, 1, 1, 0, 1}},
  };
  for (const EnableCase &c : cases) {
    SCOPED_TRACE(c.what);
    QStringList addresses;
    for (int i = 0; i < c.devices; ++i)
      addresses << QStringLiteral("127.0.5.%1").arg(20 + i);
    TScriptedFamilyDriver *d = Prepare(astRyn2, c.mode, addresses);
    // Every check is scripted again for each case, so no answer is left over from the case before.
    d->Script("CheckDevicesReady", c.ready);
    d->Script("CheckDevicesVideoOutOption", c.videoOut);
    d->Script("CheckDevicesAudioOption", c.audio);
    d->Script("CheckDevicesCaptureLogoValid", c.capture);
    Screen()->SetInitialized(c.initialized);
    // Only the controls are refreshed. No timer runs, so the initialised flag stays as the case
    // set it.
    form->UpdateControls();
    for (int b = 0; b < TScreenProperties::ButtonCount; ++b)
      EXPECT_EQ(form->Button(TScreenProperties::TButton(b))->isEnabledTo(form), c.enabled[size_t(b)]) << b;
  }
}

// Each stage breaks one thing more and leaves the earlier ones broken, which shows which message
// wins: no devices hides "not ready", and "not ready" hides "not compatible".
TEST_F(ScreenPropertiesTest, StatusBarByDevicesState) {
  TScriptedFamilyDriver *d = Valid(astRyn2, asmMixer, 2);
  // Set before the form is shown, so the bar starts at Ok without an initialisation.
  Screen()->SetInitialized(true);
  ShowForm({[&] {
    SettleTake();
    form->UpdateDisplay();
    EXPECT_EQ(form->LblDevicesStatus()->Caption(), ">> Device(s) initialization : Ok");
    ASSERT_EQ(form->CbDeviceStatus()->GetCount(), 2);
    // The second line is read because its address proves that the list follows the order of the
    // devices.
    EXPECT_EQ(form->CbDeviceStatus()->GetItem(1), "Model - 127.0.5.21");
    EXPECT_EQ(form->CbDeviceStatus()->GetItemIndex(), 0);
    Screenshot("ScreenProperties_Ok");
    d->Script("CheckDevicesSwitcherModeSupported", false);
    form->UpdateDisplay();
    EXPECT_EQ(form->LblDevicesStatus()->Caption(), ">> Device(s) not compatible with current Setup");
    EXPECT_EQ(form->LblDevicesStatus()->Color(), QColor(0xFF, 0x55, 0x55));
    Screenshot("ScreenProperties_NotCompatible");
    // The mode is still unsupported here, yet the bar must now speak of readiness.
    d->Script("CheckDevicesReady", false);
    form->UpdateDisplay();
    EXPECT_EQ(form->LblDevicesStatus()->Caption(), ">> Device(s) not ready");
    Screenshot("ScreenProperties_NotReady");
    d->SetDevices({});
    form->UpdateDisplay();
    EXPECT_EQ(form->LblDevicesStatus()->Caption(), "");
    Screenshot("ScreenProperties_NoDevice");
  }});
}

// The buttons are enabled as the last display update found the devices; a touch after they changed
// meets the refusal. A button disabled for it takes no touch at all.
TEST_F(ScreenPropertiesTest, RefusalsOfTheButtons) {
  // A case holds two device counts because enabling and refusing happen at different times: the
  // first enables the button, the second is met by the touch.
  struct Case {
    TScreenProperties::TButton button;
    int shownWith; // devices at the last display update
    int devices;   // devices at the touch
    TVEKScreenMode mode;
    const char *script; // a check answering False at the touch, or nullptr
    QString refusal;    // empty: the dialog opens
    const char *dialog;
    bool enabledAfter = false; // the refusal's check is none of the button's enabling
  };
  // In the first case two devices enable the soft edge button in asmMixer; one is taken away
  // unseen and the touch is refused. In the second a single device is enough, because the mode is
  // asmSEB.
  const Case cases[] = {
      {TScreenProperties::btSoftedge, 2, 1, asmMixer, nullptr, "Not enough devices in screen.", ""},
      {TScreenProperties::btSoftedge, 1, 1, asmSEB, nullptr, "", "SoftedgeSettings"},
      {TScreenProperties::btOutputs, 1, 0, asmMixer, nullptr, "Not enough devices in screen.", ""},
      {TScreenProperties::btRecording, 1, 1, asmMixer, "CheckDevicesVideoOutOption",
       "Video Out not detected on those devices", ""},
      {TScreenProperties::btAudio, 1, 1, asmMixer, "CheckDevicesAudioOption", "Audio not detected on those devices",
       ""},
      {TScreenProperties::btLogoFrames, 1, 1, asmMixer, "CheckDevicesCaptureReady",
       "Devices not ready for recording", "", true},
      {TScreenProperties::btControls, 1, 1, asmMixer, nullptr, "", "ControlSettings"},
  };
  // All four are set to true before each case, so the check named by the case is the only one that
  // answers false at the touch.
  const char *const checks[] = {"CheckDevicesVideoOutOption", "CheckDevicesAudioOption", "CheckDevicesCaptureReady",
                                "CheckDevicesCaptureLogoValid"};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.refusal.isEmpty() ? c.dialog : c.refusal.toStdString());
    TScriptedFamilyDriver *d = Valid(astRyn2, c.mode, c.shownWith);
    for (const char *check : checks)
      d->Script(check, true);
    Screen()->SetInitialized(true);
    ShowForm({[&] {
                SettleTake();
                ASSERT_TRUE(form->Button(c.button)->isEnabledTo(form));
                // The devices change without a display update, so the button keeps the enabling it
                // got from the old count and still takes the touch.
                std::vector<TScriptedDevice> devices;
                for (int i = 0; i < c.devices; ++i)
                  devices.push_back({QStringLiteral("D%1").arg(i), QStringLiteral("127.0.5.%1").arg(20 + i), i});
                d->SetDevices(devices);
                if (c.script)
                  d->Script(c.script, false);
                Click(form->Button(c.button));
              },
              [&] {
                if (c.refusal.isEmpty()) {
                  EXPECT_EQ(host->ActiveForm(), placeholders[c.dialog]);
                } else {
                  EXPECT_EQ(BoxText(), c.refusal);
                  EXPECT_EQ(Box()->BorderColor(), TobMsgBox::BorderColorOf(amtInformation));
                }
                // Return closes whichever came up, the placeholder or the message box.
                Key(Qt::Key_Return);
              },
              [&] {
                // After a dialog that opened there is nothing more to check, and the Escape added
                // by ShowForm closes the form.
                if (c.refusal.isEmpty())
                  return;
                // Back in front, the display shows the devices as they are now.
                ASSERT_EQ(host->ActiveForm(), form);
                // Enabled again only for the logo frames button. It is enabled by
                // CheckDevicesCaptureLogoValid, which still answers true, while its refusal came
                // from CheckDevicesCaptureReady.
                EXPECT_EQ(form->Button(c.button)->isEnabledTo(form), c.enabledAfter);
                if (c.enabledAfter)
                  return;
                Click(form->Button(c.button));
                EXPECT_EQ(host->ActiveForm(), form) << "a disabled button opens nothing";
              }});
  }
}

TEST_F(ScreenPropertiesTest, SavedAfterEditDevicesNotAfterEditSources) {
  Valid(astRyn2, asmMixer, 1);
  Screen()->SetInitialized(true);
  // Two different values, so the checks can tell that only the aptNext source is forgotten: it
  // goes from 2 to -1 while aptPrevious stays 1.
  Screen()->Inputs()->GetItem(0)->sourceIndex[aptNext] = 2;
  Screen()->Inputs()->GetItem(0)->sourceIndex[aptPrevious] = 1;
  // Removes a file that the preparation may have written, so that finding one later means the
  // dialog saved.
  Unsave();
  ShowForm({[&] {
              SettleTake();
              Click(form->Button(TScreenProperties::btSources));
            },
            [&] {
              EXPECT_EQ(host->ActiveForm(), placeholders["EditSource"]);
              Key(Qt::Key_Escape);
            }});
  // Checked between the two showings: the file is still absent, so its presence after the second
  // one can only come from Edit Devices.
  EXPECT_FALSE(form->Changed());
  EXPECT_FALSE(Saved()) << "Edit Sources alone saves nothing";
  EXPECT_EQ(Screen()->Inputs()->GetItem(0)->sourceIndex[aptNext], -1) << "the inputs forgot their sources";
  EXPECT_EQ(Screen()->Inputs()->GetItem(0)->sourceIndex[aptPrevious], 1);

  ShowForm({[&] {
              SettleTake();
              Click(form->Button(TScreenProperties::btDevices));
            },
            [&] {
              EXPECT_EQ(host->ActiveForm()->objectName(), "DeviceList");
              Screenshot("DeviceList_FromScreenSetup");
              Key(Qt::Key_Escape);
            }});
  EXPECT_TRUE(Saved()) << "Edit Devices saves, even without a change";
}

TEST_F(ScreenPropertiesTest, FamilyAndModeQuestions) {
  Prepare(astKaleon, asmSEB, {});
  ShowForm({[&] {
              SettleTake();
              // Choosing only raises the question. The family changes after the answer, where
              // Escape means No and Return means Yes.
              Choose(form->CbScreenType(), astLirat);
            },
            [&] {
              EXPECT_EQ(BoxText(), "It will reset this Screen Setup and its Preset Memories.\r\nAre you sure ?");
              Key(Qt::Key_Escape);
            },
            [&] {
              EXPECT_EQ(Screen()->sType(), astKaleon) << "No leaves the screen untouched";
              // After a No the list must go back as well, or it would show a family the screen
              // does not have.
              EXPECT_EQ(form->CbScreenType()->GetItemIndex(), astKaleon);
              EXPECT_FALSE(form->Changed());
              Choose(form->CbScreenType(), astLirat);
            },
            [&] { Key(Qt::Key_Return); },
            [&] {
              EXPECT_EQ(Screen()->sType(), astLirat);
              // The screen was in asmSEB, which Lirat does not offer, so the mode had to move with
              // the family.
              EXPECT_EQ(Screen()->ScreenMode(), asmMixer) << "the first mode the family offers";
              EXPECT_TRUE(form->Changed());
              // All memories empty: no question.
              ASSERT_TRUE(Screen()->presetsMemory()->CheckAllEmpty());
              // A mode change puts only the preset memories at risk. With all of them empty no box
              // may come up, so the form is still in front in the same step.
              Choose(form->CbScreenMode(), asmMatrix);
              EXPECT_EQ(host->ActiveForm(), form);
              EXPECT_EQ(Screen()->ScreenMode(), asmMatrix);
              Click(form->LblName()->buttonZone);
            },
            [&] {
              ASSERT_EQ(host->ActiveForm(), editName);
              EXPECT_EQ(editName->GetTitle(), "Screen name:");
              editName->SetText("Wall");
              Key(Qt::Key_Return);
            },
            [&] { EXPECT_EQ(form->LblName()->GetEditCaption(), "Wall"); }});
  EXPECT_EQ(Screen()->Name(), "Wall");
}

TEST_F(ScreenPropertiesTest, AFamilyWithoutDriverOffersOnlyTheType) {
  // Dropping these drivers leaves their types without a family, while Kaleon's stays for the way
  // out at the end.
  for (int t = 0; t < TMultiDriverFactory::ScreenTypeCount; ++t)
    if (t != astKaleon)
      families.all[size_t(t)].reset();
  // A new show in a build with only that family: its screens are Ryn2 ones.
  Hub()->GetCurrentUser()->Shows()->CloseShow();
  // A new show is needed because the fixture's own show was made while all the families were
  // there.
  ASSERT_TRUE(Hub()->GetCurrentUser()->Shows()->NewShow("Fresh"));
  Show()->Screens()->SetItemIndex(0);
  ASSERT_EQ(Screen()->sType(), astRyn2);
  ASSERT_EQ(Screen()->GetIMultiDriver(), nullptr);
  ShowForm({[&] {
              // The opening sequence must reach idle with a null driver too.
              SettleTake();
              for (int b = 0; b < TScreenProperties::ButtonCount; ++b)
                EXPECT_FALSE(form->Button(TScreenProperties::TButton(b))->isEnabledTo(form)) << b;
              EXPECT_EQ(form->LblDevicesStatus()->Caption(), "Ryn2 Series not available in this version");
              // The type list has to stay enabled: choosing another family is how the user leaves
              // this state.
              EXPECT_TRUE(form->CbScreenType()->isEnabledTo(form));
              EXPECT_EQ(form->CbScreenType()->GetItemIndex(), astRyn2);
              Click(form->Button(TScreenProperties::btDevices));
              EXPECT_EQ(host->ActiveForm(), form) << "a disabled button opens nothing";
              Choose(form->CbScreenType(), astKaleon);
            },
            [&] { Key(Qt::Key_Return); },
            [&] {
              EXPECT_EQ(Screen()->sType(), astKaleon);
              EXPECT_TRUE(form->Button(TScreenProperties::btDevices)->isEnabledTo(form));
              EXPECT_NE(form->LblDevicesStatus()->Caption(), "Ryn2 Series not available in this version");
            }});
}

// Follows the opening take tick by tick: the first internal tick starts the take and shows the
// box, and the first tick after the take's end removes the box and brings the form to idle.
TEST_F(ScreenPropertiesTest, TheOpeningTakeKeepsItsBoxUntilTheTakeEnds) {
  TScriptedFamilyDriver *d = Valid(astRyn2, asmMixer, 1);
  // Gives the scripted family switchers that take part in the take, so it ends through them and
  // not by the timeouts that SettleTake waits out.
  d->Switchers.emplace();
  Screen()->SetInitialized(true);
  ShowForm({[&] {
    EXPECT_EQ(form->State(), sssSimplifyStart);
    Internal();
    ASSERT_NE(form->WaitingSplashBox(), nullptr);
    EXPECT_TRUE(form->WaitingSplashBox()->isVisible());
    EXPECT_EQ(form->WaitingSplashBox()->Lbl()->Caption(), "One moment please...");
    EXPECT_TRUE(Screen()->CheckTakeRunning());
    EXPECT_EQ(d->Switchers->Takes(), 1);
    int ticks = 0;
    // The limit of 400 ticks is 10 seconds on the test clock; without it a stuck take would loop
    // forever.
    while (Screen()->CheckTakeRunning() && ticks < 400) {
      ASSERT_NE(form->WaitingSplashBox(), nullptr) << "the box stays while the take runs";
      d->Switchers->TakeRunning();
      Internal();
      ++ticks;
    }
    // More than ten ticks, over 250 ms, so the box was really watched during a running take and
    // not just at its start.
    EXPECT_GT(ticks, 10);
    Internal();
    EXPECT_EQ(form->WaitingSplashBox(), nullptr);
    EXPECT_EQ(form->State(), sssIdle);
    EXPECT_EQ(host->ActiveForm(), form);
  }});
}

// Covers three rules of a failing initialisation: the warning comes up once however many tries
// follow, tries are spaced out, and a connection change or Edit Devices ends the wait early.
TEST_F(ScreenPropertiesTest, AFailedInitialisationWarnsOnceAndWaitsBeforeTrying) {
  TScriptedFamilyDriver *d = Valid(astKaleon, asmSEB, 1);
  d->Script("CheckDevicesVersion", "Firmware of 127.0.5.20 does not match");
  // Something drops the screen again as it is initialised.
  Screen()->OnInitialized = [](TobScreen *S) {
    // Acts only on an initialised screen, so dropping it from inside the hook cannot call back
    // into itself without end.
    if (S->Initialized())
      S->SetInitialized(false);
  };
  // Forgets the changes made while preparing, so the front entry read at the end belongs to the
  // initialisation.
  root.busyChanges.clear();
  ShowForm({[&] {
              SettleTake();
              ASSERT_EQ(host->ActiveForm(), form);
              // 134 ticks of 75 ms, a little over ten seconds. Trying on each tick would give 134
              // calls; two or three show that a wait of some seconds lies between tries.
              for (int t = 0; t < 10000; t += 75)
                External();
              EXPECT_LE(d->CallCount("CheckDevicesVersion"), 3);
              EXPECT_GE(d->CallCount("CheckDevicesVersion"), 2);
              EXPECT_EQ(form->LblDevicesStatus()->Caption(), ">> Device(s) initialization : Failed");
              Screenshot("ScreenProperties_Failed");
              // The count so far is the base for what follows: each event that should cause a try
              // raises it by exactly one, and the others leave it alone.
              int tries = d->CallCount("CheckDevicesVersion");
              form->OnConnectionChange();
              External();
              EXPECT_EQ(d->CallCount("CheckDevicesVersion"), ++tries) << "a connection change tries at once";
              // Not initialised, the screen's dialogs stay shut but the name entry and the device list.
              Click(form->Button(TScreenProperties::btSources));
              EXPECT_EQ(host->ActiveForm(), form) << "Edit Sources waits for an initialised screen";
              // Back in front after a sub-dialog: still waiting.
              Click(form->LblName()->buttonZone);
              // Opening the name entry must not end the wait, so this tick adds no try.
              External();
              EXPECT_EQ(d->CallCount("CheckDevicesVersion"), tries);
              Click(form->Button(TScreenProperties::btDevices));
              External();
              EXPECT_EQ(d->CallCount("CheckDevicesVersion"), ++tries) << "Edit Devices tries at the next tick";
            },
            [&] {
              // The warning, the name entry and the device list were all asked for in the first
              // step and are met here in that order. The name entry comes right after this box, so
              // the later tries raised no second warning.
              EXPECT_EQ(BoxText(), "Firmware of 127.0.5.20 does not match");
              EXPECT_EQ(Box()->BorderColor(), TobMsgBox::BorderColorOf(amtWarning));
              Key(Qt::Key_Return);
            },
            [&] {
              EXPECT_EQ(host->ActiveForm(), editName);
              Key(Qt::Key_Escape);
            },
            [&] {
              EXPECT_EQ(host->ActiveForm()->objectName(), "DeviceList");
              Key(Qt::Key_Escape);
            }});
  EXPECT_EQ(root.busyChanges.front(), true) << "the show root held busy during the initialisation";
  // The hold must be released even though the initialisation failed, or other work on the show
  // root would stay blocked.
  EXPECT_FALSE(root.busy);
}

// The screen is left uninitialised by the preparation, so the external tick would try at once if
// the root were free.
TEST_F(ScreenPropertiesTest, NoInitialisationWhileTheShowRootIsBusy) {
  TScriptedFamilyDriver *d = Valid(astRyn2, asmMixer, 1);
  ShowForm({[&] {
    SettleTake();
    root.busy = true;
    External();
    // The busy root stops the attempt before the devices are even asked for their version.
    EXPECT_EQ(d->CallCount("CheckDevicesVersion"), 0);
    root.busy = false;
    External();
    // The skipped tick costs nothing: the first tick after the release makes the one try, with no
    // retry wait before it.
    EXPECT_EQ(d->CallCount("CheckDevicesVersion"), 1);
    EXPECT_TRUE(Screen()->Initialized());
    EXPECT_EQ(form->LblDevicesStatus()->Caption(), ">> Device(s) initialization : Ok");
  }});
}

} // namespace
