// The screen's fields and creation values, its Screens.xml item, its family drivers, the setters with
// consequences and its folder of files.
#include "model/Screen.h"

#include "links/LogCommander.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ScreenTestSupport.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace screentest;

namespace {

// The save test sorts this list and the folder's listing before comparing, so the order here has
// no meaning, but a file added to the folder has to be added here too.
const QStringList kScreenFiles = {"Devices.xml",     "Presets.xml", "LiveSources.xml", "FrameSources.xml",
                                  "LogoSources.xml", "Inputs.xml",  "AudioInputs.xml", "AudioAuxInputs.xml",
                                  "Outputs.xml",     "GPIOs.xml",   "UserMemories.xml"};

// Drops the white space between tags, so the comparison does not depend on how the document is
// indented. A value made of white space alone would vanish as well.
QString ItemText(const TobScreen &Screen) {
  platform::XmlDocument doc;
  Screen.WriteObject(QString(), doc.CreateDocumentElement("Item0"));
  return QString::fromUtf8(doc.SaveToData()).replace(QRegularExpression(">\\s+<"), "><");
}

std::unique_ptr<TobScreen> ReadItem(const QByteArray &Xml) {
  platform::XmlDocument doc;
  // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a function
  // that returns one.
  EXPECT_TRUE(doc.LoadFromData(Xml));
  // The starting name differs from the default name, so an item without a Name shows whether the
  // default was put in ("Screen") or the old name was kept ("Before").
  auto screen = std::make_unique<TobScreen>("Before");
  screen->ReadObject(doc.DocumentElement());
  return screen;
}

// Puts the eleven stored settings in one line, in the order in which the item writes them.
// Booleans read 0 or 1: in "Main|astRyn2|asmMixer|astHorizontal|0|1|0|0|0|1|0" blending and
// preview id are on, and covering, sync loss, dynamic fit, transparent background and preview OSD
// are 0.
QString Settings(const TobScreen &s) {
  return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9|%10|%11")
      .arg(s.Name(), VEKName(s.sType()), VEKName(s.ScreenMode()), VEKName(s.SoftedgeType()))
      .arg(s.SoftedgeCovering())
      .arg(s.SoftedgeBlending())
      .arg(s.syncLoss())
      .arg(s.DynamicFit())
      .arg(s.TransparentBG())
      .arg(s.previewId())
      .arg(s.previewOSD());
}

} // namespace

// These values are the base of other tests in this file, which change a setting away from its
// default to see whether a load or reset brings it back.
TEST(TobScreen, CreationValues) {
  ScreenRig rig;
  TobScreen screen("Main");
  EXPECT_EQ(Settings(screen), "Main|astRyn2|asmMixer|astHorizontal|0|1|0|0|0|1|0");
  EXPECT_FALSE(screen.Initialized());
  EXPECT_FALSE(screen.StageSelected());
  EXPECT_EQ(screen.SelectedPresetType(), aptNext);
  // The take state starts ready for a new take, not idle.
  EXPECT_EQ(screen.TakeManager().MainState, atmsInitialize);
  EXPECT_FALSE(screen.CheckTakeRunning());
  EXPECT_FALSE(screen.CheckTakeByTBar());

  // A new screen has its three stages in the order of their types, position 0 to 2. Later on the
  // types may be exchanged, so position and role agree just at the start.
  ASSERT_EQ(screen.Presets()->Count(), 3);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(screen.Presets()->GetItem(i)->pType(), TVEKPresetType(i));
  EXPECT_EQ(screen.presetsMemory()->Count(), 64);
  // The memories are a list of their own, apart from the three stages, and their presets carry the
  // type aptMemory.
  EXPECT_EQ(screen.presetsMemory()->GetItem(63)->pType(), aptMemory);
  EXPECT_EQ(screen.liveSources()->Count(), 64);
  EXPECT_EQ(screen.frameSources()->GetItem(0)->SType(), astFrame);
  EXPECT_EQ(screen.logoSources()->Count(), 8);
  EXPECT_EQ(screen.Inputs()->Count(), 12);
  EXPECT_EQ(screen.AudioInputs()->Count(), 12);
  EXPECT_EQ(screen.AudioAuxInputs()->Count(), 1);
  EXPECT_EQ(screen.Outputs()->Count(), 3);
  EXPECT_EQ(screen.GPIOs()->Count(), 4);
  ASSERT_EQ(screen.UserMemories()->Count(), 3);
  EXPECT_EQ(screen.UserMemories()->GetItem(2)->eType, aetPip);
  // The layout spans display 0, an XGA output.
  EXPECT_EQ(screen.layout()->BBox(), (TRect{0, 0, 1024, 768}));

  // Pages of eight sources: 64 live sources make 8 pages, frames and logos one each, black none.
  for (int stage = 0; stage < 4; ++stage) {
    // One row per preset type, memory included, and one entry per source type. The live entry has
    // 64 / 8 = 8 pages; the black one has a maxPage of 0, yet still starts at page index 0 with
    // eight items a page.
    const auto &row = screen.presetSourcePageManager[size_t(stage)];
    const int32_t pages[] = {0, 8, 1, 1};
    for (int t = 0; t < 4; ++t) {
      EXPECT_EQ(row[size_t(t)].maxPageItem, 8);
      EXPECT_EQ(row[size_t(t)].maxPage, pages[t]) << stage << "/" << t;
      EXPECT_EQ(row[size_t(t)].currentPageIndex, 0);
    }
  }
}

TEST(TobScreen, ScreensItemWritesTheKeysInOrderAndReadsThemBack) {
  ScreenRig rig;
  TobScreen screen("Wall");
  // The type is set first because a change of type puts sync loss, dynamic fit, transparent
  // background and the preview settings back to their defaults. Set later, it would undo the calls
  // below.
  screen.SetScreenType(astKaleon);
  screen.SetScreenMode(asmSEB);
  screen.SetSoftedgeType(astVertical);
  // All eleven values differ from their creation values, so a key that is not written, or not read
  // back, cannot go unnoticed.
  screen.SetSoftedgeCovering(128);
  screen.SetSoftedgeBlending(false);
  screen.SetSyncLoss(4);
  screen.SetDynamicFit(true);
  screen.SetTransparentBG(true);
  screen.SetPreviewId(false);
  screen.SetPreviewOSD(true);
  const QString text = ItemText(screen);
  EXPECT_TRUE(text.contains("<Item0><Name>Wall</Name><Type>astKaleon</Type><Mode>asmSEB</Mode>"
                            "<SoftedgeType>astVertical</SoftedgeType><SoftedgeCovering>128</SoftedgeCovering>"
                            "<SoftedgeBlending>False</SoftedgeBlending><SyncLoss>4</SyncLoss>"
                            "<DynamicFit>True</DynamicFit><TransparentBG>True</TransparentBG>"
                            "<PreviewId>False</PreviewId><PreviewOSD>True</PreviewOSD></Item0>"))
      << text.toStdString();
  // Compares the screen read from the text with the one that wrote it, which also shows that
  // "True" and "False" are read back as booleans.
  EXPECT_EQ(Settings(*ReadItem(text.toUtf8())), Settings(screen));
}

TEST(TobScreen, ScreensItemDefaultsForMissingOrUnreadableKeys) {
  ScreenRig rig;
  struct Case {
    const char *Xml;
    const char *Expected;
  };
  // The covering is tested at both edges of its range: 1023 is kept, while 1024, 2147483647 and -1
  // each become 0. In the last case a wrong type, boolean and number stand around a good
  // DynamicFit, whose 1 in the expected text proves that reading goes on after a bad key.
  const Case cases[] = {
      {"<Item0/>", "Screen|astRyn2|asmMixer|astHorizontal|0|1|0|0|0|1|0"},
      {"<Item0><Name>S</Name><Mode>asmMatrix</Mode><SoftedgeCovering>7</SoftedgeCovering></Item0>",
       "S|astRyn2|asmMatrix|astHorizontal|7|1|0|0|0|1|0"},
      // An overlap no switcher takes loads as none.
      {"<Item0><SoftedgeCovering>1023</SoftedgeCovering></Item0>", "Screen|astRyn2|asmMixer|astHorizontal|1023|1|0|0|0|1|0"},
      {"<Item0><SoftedgeCovering>1024</SoftedgeCovering></Item0>", "Screen|astRyn2|asmMixer|astHorizontal|0|1|0|0|0|1|0"},
      {"<Item0><SoftedgeCovering>2147483647</SoftedgeCovering></Item0>", "Screen|astRyn2|asmMixer|astHorizontal|0|1|0|0|0|1|0"},
      {"<Item0><SoftedgeCovering>-1</SoftedgeCovering></Item0>", "Screen|astRyn2|asmMixer|astHorizontal|0|1|0|0|0|1|0"},
      // An unreadable key takes its default; its neighbours are still read.
      {"<Item0><Type>astNobody</Type><SoftedgeBlending>maybe</SoftedgeBlending><SyncLoss>x</SyncLoss>"
       "<DynamicFit>True</DynamicFit><PreviewId>1</PreviewId></Item0>",
       "Screen|astRyn2|asmMixer|astHorizontal|0|1|0|1|0|1|0"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(Settings(*ReadItem(c.Xml)), c.Expected) << c.Xml;
}

TEST(TobScreen, ReadingTheItemResetsNothingAndRenamesTheLogUnit) {
  QTemporaryDir dir;
  // Declared before the screen, so it is still there when the screen's destructor gives its log
  // unit back.
  TLogCommander log(true, dir.path() + "/", int64_t(1) << 30, 1 << 20, 3600000);
  ScreenRig rig;
  // Has to be set before the screen is made, since the screen has its unit as soon as it is
  // constructed.
  rig.host.log = &log;
  {
    TobScreen screen("Before");
    ASSERT_NE(screen.Logger(), nullptr);
    EXPECT_EQ(screen.Logger()->Source(), "Before");
    EXPECT_TRUE(screen.Logger()->Activated());
    // A marker for a family reset. SetScreenType with another type gives the sources new values,
    // whereas reading the type from an item must leave this 40 alone.
    screen.liveSources()->GetItem(3)->SetValue(40);
    platform::XmlDocument doc;
    ASSERT_TRUE(doc.LoadFromData("<Item0><Name>After</Name><Type>astDorvik</Type></Item0>"));
    screen.ReadObject(doc.DocumentElement());
    EXPECT_EQ(screen.sType(), astDorvik);
    EXPECT_EQ(screen.liveSources()->GetItem(3)->Value(), 40); // no family reset ran
    // The unit made for "Before" is renamed along with the screen, so lines logged from here on
    // carry the new name.
    EXPECT_EQ(screen.Logger()->Source(), "After");
    screen.Logger()->AddToLog("Probe", "kept");
  }
  // The destructor hands the unit back, which writes it out.
  const QString logs = testfiles::ReadLogs(dir.path());
  EXPECT_TRUE(logs.contains("LogUnit : Destroyed"));
  EXPECT_TRUE(logs.contains("[Probe][kept]"));
}

TEST(TobScreen, FamilyDriverIsMadeOnceWithTheScreensNameAndLogAndBothEventsBound) {
  QTemporaryDir dir;
  TLogCommander log(true, dir.path() + "/", int64_t(1) << 30, 1 << 20, 3600000);
  ScreenRig rig;
  rig.host.log = &log;
  TobScreen screen("Left");
  // The first request makes the driver and later ones return the same object, whether they ask for
  // the current family or for Ryn2 by name.
  IMultiDriver *driver = screen.GetIMultiDriver();
  ASSERT_NE(driver, nullptr);
  EXPECT_EQ(screen.GetIMultiDriver(), driver);
  EXPECT_EQ(screen.GetRyn2MultiDriver(), driver);
  ASSERT_EQ(rig.families[astRyn2].Created().size(), 1u);
  TScriptedFamilyDriver *scripted = rig.families[astRyn2].Last();
  EXPECT_EQ(scripted->Name(), "Left");
  EXPECT_EQ(scripted->LogCommander(), &log);
  // Being made does not activate the driver.
  EXPECT_FALSE(scripted->Log().contains("SetActivated(True)"));

  // A change of family reaches another driver; the former one stays with the screen.
  screen.SetScreenType(astKaleon);
  IMultiDriver *kaleon = screen.GetIMultiDriver();
  EXPECT_NE(kaleon, driver);
  EXPECT_EQ(screen.GetKaleonMultiDriver(), kaleon);
  EXPECT_EQ(screen.GetRyn2MultiDriver(), driver);
  EXPECT_EQ(rig.families[astRyn2].Created().size(), 1u);

  // The driver's events reach the screen: its handlers refresh the visible dialogs.
  TScriptedFamilyDriver *k = rig.families[astKaleon].Last();
  // Clears what the change of family may have caused in the dialogs, so the list below holds the
  // effect of the two events alone.
  rig.ui.calls.clear();
  // The first event refreshes seven settings dialogs; the connection change then refreshes the
  // screen properties and the device list.
  k->OnMultiDriverEvent(k);
  k->OnMultiDriverConnectionChange(k);
  EXPECT_EQ(rig.ui.calls, (QStringList{"OutputSettings.OnMultiDriverEvent", "RecordingSettings.OnMultiDriverEvent",
                                       "InputSettings.OnMultiDriverEvent", "ImageSettings.OnMultiDriverEvent",
                                       "LiveImageSettings.OnMultiDriverEvent", "CaptureSettings.OnMultiDriverEvent",
                                       "ControlSettings.OnMultiDriverEvent", "ScreenProperties.OnConnectionChange",
                                       "DeviceList.OnConnectionChange"}));
}

// The counterpart of the test before: with no log manager in the host, the driver gets neither the
// log nor the screen's name.
TEST(TobScreen, WithoutAHubLogManagerThePlainDriverAndNoLogUnit) {
  ScreenRig rig;
  TobScreen screen("Plain");
  EXPECT_EQ(screen.Logger(), nullptr);
  ASSERT_NE(screen.GetIMultiDriver(), nullptr);
  EXPECT_EQ(rig.families[astRyn2].Last()->LogCommander(), nullptr);
  EXPECT_EQ(rig.families[astRyn2].Last()->Name(), "");
}

TEST(TobScreen, DestructorReleasesEveryDriverItMade) {
  ScreenRig rig;
  // Filled from the drivers' OnDestroy while the screen goes away, so it has to outlive the inner
  // block. The log is copied there because the driver is gone afterwards.
  std::vector<QStringList> released;
  for (TVEKScreenType t : {astRyn2, astHolbrant})
    rig.families[t].OnCreate = [&](TScriptedFamilyDriver &d) {
      // Two devices per driver, so the release has to go round its loop more than once.
      d.SetDevices({{"A", "127.0.0.1", 0}, {"B", "127.0.0.2", 1}});
      d.OnDestroy = [&](const TScriptedFamilyDriver &Gone) { released.push_back(Gone.Log()); };
    };
  {
    TobScreen screen;
    screen.GetIMultiDriver();
    // Changing the family leaves the Ryn2 driver with the screen, which then has two drivers to
    // release.
    screen.SetScreenType(astHolbrant);
    screen.GetIMultiDriver();
    // Calls made during creation and the change of type would otherwise stand in front of the
    // release calls.
    rig.families[astRyn2].Last()->ClearLog();
    rig.families[astHolbrant].Last()->ClearLog();
  }
  // Deactivated first, then emptied from the front: count 2, remove 0, count 1, remove 0, count 0,
  // stop. Device 0 is removed both times because the rest move up.
  const QStringList expected = {"SetActivated(False)", "GetNbDevices()",  "RemoveDevice(0)",
                                "GetNbDevices()",      "RemoveDevice(0)", "GetNbDevices()"};
  // In family order: Ryn2 first, then Holbrant.
  ASSERT_EQ(released.size(), 2u);
  EXPECT_EQ(released[0], expected);
  EXPECT_EQ(released[1], expected);
}

TEST(TobScreen, ADriverThatKeepsItsDevicesDoesNotHoldTheScreen) {
  ScreenRig rig;
  QStringList log;
  rig.families[astRyn2].OnCreate = [&](TScriptedFamilyDriver &d) {
    d.SetDevices({{"A", "", 0}});
    // RemoveDevice is recorded but the device stays, so the count does not fall.
    d.KeepDevicesOnRemove = true;
    d.OnDestroy = [&](const TScriptedFamilyDriver &Gone) { log = Gone.Log(); };
  };
  QTemporaryDir show;
  {
    TobScreen screen;
    // Saved first so that the load finds a complete folder and goes through its own removal of the
    // devices with the same stubborn driver.
    ASSERT_TRUE(screen.SaveScreen(show.path(), 0));
    EXPECT_TRUE(screen.LoadScreen(show.path(), 0));
    ScreenRig::Driver(screen)->ClearLog();
  }
  // The count is 1 before and after the removal, and the loop ends there. A loop that waited for a
  // count of 0 would run for ever.
  EXPECT_EQ(log, (QStringList{"SetActivated(False)", "GetNbDevices()", "RemoveDevice(0)", "GetNbDevices()"}));
}

TEST(TobScreen, NoDriverForAFamilyWithoutACreator) {
  ScreenRig rig;
  // An empty creator stands for a family without a driver. The screen must then answer as if it
  // had no devices and no state.
  TMultiDriverFactory::Instance().Register(astLirat, {});
  TobScreen screen;
  screen.SetScreenType(astLirat);
  EXPECT_EQ(screen.GetIMultiDriver(), nullptr);
  EXPECT_EQ(screen.GetNbDevices(), 0);
  EXPECT_EQ(screen.CheckDevicesState(), asdsNone);
  // Selecting the stage needs a switcher, so the request is refused here.
  screen.SetStageSelected(true);
  EXPECT_FALSE(screen.StageSelected());
  screen.InitDevices(); // nothing to initialise
  EXPECT_FALSE(screen.Initialized());
  // InitDevices gives up before it marks the show root as busy, so there is nothing that would
  // have to be cleared again.
  EXPECT_TRUE(rig.ui.root.busyChanges.empty());
}

TEST(TobScreen, SetScreenTypeResetsTheFamilyDefaultsButKeepsTheSoftEdge) {
  ScreenRig rig;
  TobScreen screen;
  int initialisedEvents = 0;
  screen.OnInitialized = [&](TobScreen *Sender) {
    EXPECT_EQ(Sender, &screen);
    ++initialisedEvents;
  };
  // The setup covers three groups: soft edge settings that survive a change of family, settings
  // that fall back to their defaults, and list items that are partly reset.
  screen.SetSoftedgeType(astVertical);
  screen.SetSoftedgeCovering(100);
  screen.SetSoftedgeBlending(false);
  screen.SetSyncLoss(2);
  screen.SetDynamicFit(true);
  screen.SetTransparentBG(true);
  screen.SetPreviewId(false);
  screen.SetPreviewOSD(true);
  screen.liveSources()->GetItem(0)->SetName("Camera");
  screen.liveSources()->GetItem(6)->SetKeyingType(asktLuma);
  screen.presetsMemory()->GetItem(5)->SetUserFilled(true);

  // With the same type the setter returns early: no event, and the changed sync loss and keying
  // stay.
  screen.SetScreenType(astRyn2); // the current type: nothing
  EXPECT_EQ(initialisedEvents, 0);
  EXPECT_EQ(screen.syncLoss(), 2);
  EXPECT_EQ(screen.liveSources()->GetItem(6)->KeyingType(), asktLuma);

  screen.SetScreenType(astDorvik);
  EXPECT_EQ(initialisedEvents, 1);
  // The soft edge part "astVertical|100|0" is what was set above; from sync loss on, the defaults
  // are back.
  EXPECT_EQ(Settings(screen), "Screen|astDorvik|asmMixer|astVertical|100|0|0|0|0|1|0");
  EXPECT_EQ(screen.Outputs()->GetItem(aoRecording)->format(), aofSDTV_PAL);
  // Inputs, audio inputs and sources take names and values belonging to the new family.
  EXPECT_EQ(screen.Inputs()->GetItem(0)->Name(), "Analog 1");
  EXPECT_EQ(screen.Inputs()->GetItem(4)->AudioValue(), 9);
  EXPECT_EQ(screen.AudioInputs()->GetItem(8)->Name(), "DVI 1");
  EXPECT_EQ(screen.AudioAuxInputs()->GetItem(0)->Name(), "Analog 1");
  EXPECT_EQ(screen.liveSources()->GetItem(6)->Value(), 9);
  // For the sources the reset covers value and keying but not the name: the keying is gone, while
  // "Camera" is still there.
  EXPECT_EQ(screen.liveSources()->GetItem(6)->KeyingType(), asktNone);
  EXPECT_EQ(screen.liveSources()->GetItem(0)->Name(), "Camera");
  EXPECT_EQ(screen.frameSources()->GetItem(7)->Value(), 2);
  EXPECT_FALSE(screen.presetsMemory()->GetItem(5)->userFilled());
  // The new family's driver filters writes while the screen is not initialised.
  EXPECT_EQ(rig.families[astDorvik].Last()->Log(), QStringList{"SetDevicesVarFilter(False, True, False)"});
}

TEST(TobScreen, SetScreenModeResetsThePresetsOnly) {
  ScreenRig rig;
  TobScreen screen;
  // One change in the preview, one in the memories and one in a source, to see which of them the
  // change of mode takes away.
  screen.GetNextPreset()->AddElement(aetPip, 0);
  screen.presetsMemory()->GetItem(0)->SetUserFilled(true);
  screen.liveSources()->GetItem(0)->SetKeyingType(asktChroma);
  ScreenRig::Driver(screen)->ClearLog();
  // The current mode: the PIP stays, and since the log at the end holds a single call, nothing was
  // sent to the driver either.
  screen.SetScreenMode(asmMixer);
  EXPECT_EQ(screen.GetNextPreset()->PIPList()->Count(), 1);
  screen.SetScreenMode(asmMatrix);
  EXPECT_EQ(screen.ScreenMode(), asmMatrix);
  EXPECT_EQ(screen.GetNextPreset()->PIPList()->Count(), 0);
  EXPECT_FALSE(screen.presetsMemory()->GetItem(0)->userFilled());
  // The sources are not part of the mode's reset, unlike with a change of family.
  EXPECT_EQ(screen.liveSources()->GetItem(0)->KeyingType(), asktChroma);
  EXPECT_EQ(ScreenRig::Driver(screen)->Log(), QStringList{"SetDevicesVarFilter(False, True, False)"});
}

TEST(TobScreen, StageSelectionNeedsASwitcherAndAlwaysFires) {
  ScreenRig rig;
  TobScreen screen;
  int events = 0;
  screen.OnStageSelected = [&](TobScreen *) { ++events; };
  // Without a device the selection stays off, yet the event is raised, so a listener has to read
  // StageSelected() and cannot take the event as a yes.
  screen.SetStageSelected(true);
  EXPECT_FALSE(screen.StageSelected());
  EXPECT_EQ(events, 1);
  // One device is enough for the selection to be accepted.
  ScreenRig::Driver(screen)->AddDevice();
  screen.SetStageSelected(true);
  EXPECT_TRUE(screen.StageSelected());
  screen.SetStageSelected(false);
  EXPECT_FALSE(screen.StageSelected());
  // Three calls, three events: the refused one, the selection and the deselection.
  EXPECT_EQ(events, 3);
}

TEST(TobScreen, StageGettersFindPresetsByTypeAndMoveTheIndex) {
  ScreenRig rig;
  TobScreen screen;
  // The list is changed directly here, so both types are set by hand; with just one of them set,
  // two stages would have the same type.
  TobPresetList &stages = *screen.Presets();
  // Two stages exchange roles: the getters follow the types, not the positions.
  stages.GetItem(0)->SetPType(aptNext);
  stages.GetItem(2)->SetPType(aptPrevious);
  EXPECT_EQ(screen.GetNextPreset(), stages.GetItem(0));
  // Each getter also moves the list's ItemIndex to the preset it finds. Code that relies on the
  // index must read it before calling another getter.
  EXPECT_EQ(stages.ItemIndex(), 0);
  EXPECT_EQ(screen.GetPreviousPreset(), stages.GetItem(2));
  EXPECT_EQ(stages.ItemIndex(), 2);
  EXPECT_EQ(screen.GetCurrentPreset(), stages.GetItem(1));
  EXPECT_EQ(stages.ItemIndex(), 1);
  // The three stages hold no memory preset, so the answer is null and not one of the presetsMemory
  // items.
  EXPECT_EQ(screen.GetPreset(aptMemory), nullptr);

  screen.SetSelectedPresetType(aptCurrent);
  EXPECT_EQ(screen.GetSelectedPreset(), stages.GetItem(1));
  // The setter takes the memory type without complaint; it is the lookup that then finds nothing.
  // Callers of GetSelectedPreset() have to expect null.
  screen.SetSelectedPresetType(aptMemory);
  EXPECT_EQ(screen.GetSelectedPreset(), nullptr);
}

TEST(TobScreen, InputsInfoNamesTheSourcesOfAStage) {
  ScreenRig rig;
  TobScreen screen;
  // Source indexes count from 0 and the names from 1, so index 2 reads "Source Live 3" and 63, the
  // last one, "Source Live 64".
  screen.Inputs()->GetItem(0)->sourceIndex[aptNext] = 2;
  screen.Inputs()->GetItem(2)->sourceIndex[aptNext] = 63;
  // The first index past the list of 64. The input is then listed by its own number in brackets,
  // "(4)", just like an input without a source.
  screen.Inputs()->GetItem(3)->sourceIndex[aptNext] = 64; // not a live source
  // Each input has its own index per stage, so this one appears in the text for aptCurrent and not
  // in the one for aptNext.
  screen.Inputs()->GetItem(1)->sourceIndex[aptCurrent] = 0;
  EXPECT_EQ(screen.GetInputsInfo(aptNext),
            "aptNext sources on inputs: Source Live 3 / (2) / Source Live 64 / (4) / (5) / (6) / (7) / (8) / (9) / "
            "(10) / (11) / (12) /");
  EXPECT_TRUE(screen.GetInputsInfo(aptCurrent).startsWith("aptCurrent sources on inputs: (1) / Source Live 1 / (3)"));
}

// --- The screen folder

namespace {

// A screen of the Holbrant family with something changed in every list and two switchers.
void Fill(TobScreen &Screen) {
  // The type comes first: changing it resets sources and memories and also decides which family's
  // driver receives the two devices below.
  Screen.SetScreenType(astHolbrant);
  ScreenRig::Driver(Screen)->SetDevices({{"Left", "127.0.0.10", 0}, {"Right", "127.0.0.11", 1}});
  // Every list gets a value that differs from its default, mostly in an item other than the first,
  // so a file that is not loaded shows in Describe().
  Screen.presetsMemory()->GetItem(9)->SetUserFilled(true);
  Screen.presetsMemory()->GetItem(9)->AddElement(aetPip, 0)->position = {12, 34};
  Screen.liveSources()->GetItem(5)->SetName("Lectern");
  Screen.frameSources()->GetItem(1)->SetValue(3);
  Screen.logoSources()->GetItem(2)->SetEnabled(false);
  Screen.Inputs()->GetItem(7)->SetMatrixId(2);
  Screen.Inputs()->GetItem(7)->SetMatrixOutput(4);
  Screen.AudioInputs()->GetItem(11)->SetLevel(-12);
  Screen.AudioAuxInputs()->GetItem(0)->SetBalance(20);
  Screen.Outputs()->GetItem(0)->SetFormat(aofHDTV_1080p);
  Screen.GPIOs()->GetItem(3)->SetGPIOType(agtGPO);
  Screen.UserMemories()->GetItem(1)->size = {300, 200};
}

// Joins the values changed by Fill() into one text, with the devices in front. The order matters:
// a test below cuts off the first two words to leave the devices out. "Analog 1" contains a space
// itself, but stands behind them.
QString Describe(TobScreen &S) {
  QStringList d;
  for (const TScriptedDevice &dev : ScreenRig::Driver(S)->Devices())
    d << QStringLiteral("%1@%2#%3").arg(dev.Name, dev.Address).arg(dev.Placement);
  const TobPreset *memory = S.presetsMemory()->GetItem(9);
  d << QString::number(memory->userFilled()) << QString::number(memory->PIPList()->Count())
    << S.liveSources()->GetItem(5)->Name() << QString::number(S.frameSources()->GetItem(1)->Value())
    << QString::number(S.logoSources()->GetItem(2)->Enabled())
    << QString::number(S.Inputs()->GetItem(7)->MatrixOutput()) << S.Inputs()->GetItem(0)->Name()
    << QString::number(S.AudioInputs()->GetItem(11)->level())
    << QString::number(S.AudioAuxInputs()->GetItem(0)->balance()) << VEKName(S.Outputs()->GetItem(0)->format())
    << VEKName(S.GPIOs()->GetItem(3)->GPIOType()) << QString::number(S.UserMemories()->GetItem(1)->size.x());
  return d.join(' ');
}

} // namespace

TEST(TobScreenFolder, SaveWritesTheElevenFilesAndLoadReadsThemBack) {
  // The number given to SaveScreen names the folder, so 0 makes "Screen0". The path is passed
  // without a final slash here and with one when loading; both have to work.
  QTemporaryDir show;
  ScreenRig rig;
  TobScreen saved;
  Fill(saved);
  EXPECT_TRUE(saved.SaveScreen(show.path(), 0));
  const QDir folder(show.path() + "/Screen0");
  ASSERT_TRUE(folder.exists());
  QStringList written = folder.entryList(QDir::Files);
  QStringList expected = kScreenFiles;
  written.sort();
  expected.sort();
  EXPECT_EQ(written, expected);

  TobScreen loaded;
  // The type is not read from the folder, so it has to be set to the saved screen's family before
  // loading.
  loaded.SetScreenType(astHolbrant);
  // A device that is not in the saved file, to show that loading replaces the devices and does not
  // add to them.
  ScreenRig::Driver(loaded)->SetDevices({{"Old", "", 0}});
  ScreenRig::Driver(loaded)->ClearLog();
  // The preview is kept as a pointer and given a PIP, so the test can tell that loading neither
  // replaces nor clears the stage presets.
  TobPreset *next = loaded.GetNextPreset();
  next->AddElement(aetPip, 0);
  EXPECT_TRUE(loaded.LoadScreen(show.path() + "/", 0));
  EXPECT_EQ(Describe(loaded), Describe(saved));
  // Spelled out as well, because the comparison above would also hold if both screens had lost the
  // same value.
  EXPECT_EQ(Describe(loaded),
            "Left@127.0.0.10#0 Right@127.0.0.11#1 1 1 Lectern 3 0 4 Analog 1 -12 20 aofHDTV_1080p agtGPO 300");
  // The old device went first, the driver stays deactivated; the stage presets are not part of the folder.
  const QStringList log = ScreenRig::Driver(loaded)->Log();
  // The removal runs as in the destructor: one device, so count, remove 0, count, stop.
  EXPECT_EQ(log.mid(0, 4), (QStringList{"SetActivated(False)", "GetNbDevices()", "RemoveDevice(0)", "GetNbDevices()"}));
  EXPECT_FALSE(log.contains("SetActivated(True)"));
  EXPECT_EQ(loaded.GetNextPreset(), next);
  EXPECT_EQ(next->PIPList()->Count(), 1);
  // The layout follows display 0 of what was loaded.
  EXPECT_EQ(loaded.layout()->BBox(), (TRect{0, 0, 3840, 1080}));
}

TEST(TobScreenFolder, WithoutDevicesFileEveryListLoadsAndNoDeviceRemains) {
  QTemporaryDir show;
  ScreenRig rig;
  TobScreen saved;
  Fill(saved);
  ASSERT_TRUE(saved.SaveScreen(show.path(), 2));
  // The folder itself exists, so the load goes ahead; a folder that is missing is another case,
  // tested below.
  ASSERT_TRUE(QFile::remove(show.path() + "/Screen2/Devices.xml"));
  TobScreen loaded;
  loaded.SetScreenType(astHolbrant);
  ScreenRig::Driver(loaded)->SetDevices({{"Old", "", 0}});
  // The answer is false, though the lists were read: false does not mean that the screen is
  // unchanged. The old device is gone too, because the removal does not depend on there being a
  // new file.
  EXPECT_FALSE(loaded.LoadScreen(show.path(), 2));
  EXPECT_TRUE(ScreenRig::Driver(loaded)->Devices().empty());
  // Skips the two device words of the saved text, since the loaded screen has no devices left to
  // describe.
  EXPECT_EQ(Describe(loaded), Describe(saved).section(' ', 2));
}

TEST(TobScreenFolder, AMissingFolderChangesNothing) {
  QTemporaryDir show;
  ScreenRig rig;
  TobScreen saved;
  Fill(saved);
  ASSERT_TRUE(saved.SaveScreen(show.path(), 0));
  TobScreen screen;
  Fill(screen);
  // Both screens were filled alike, so without this different name a load that did happen could
  // not be seen.
  screen.liveSources()->GetItem(5)->SetName("Untouched");
  ScreenRig::Driver(screen)->ClearLog();
  // Folder 0 was saved and 1 is asked for. The check has to come before the devices are removed
  // and before the lists take their file paths, as the empty driver log and the empty
  // FilePathName() show.
  EXPECT_FALSE(screen.LoadScreen(show.path(), 1));
  EXPECT_EQ(ScreenRig::Driver(screen)->Log(), QStringList());
  EXPECT_EQ(ScreenRig::Driver(screen)->Devices().size(), 2u);
  EXPECT_EQ(screen.liveSources()->GetItem(5)->Name(), "Untouched");
  EXPECT_EQ(screen.liveSources()->FilePathName(), "");
}

TEST(TobScreenFolder, ADamagedListFileFailsTheLoadButTheOthersAreRead) {
  QTemporaryDir show;
  ScreenRig rig;
  TobScreen saved;
  Fill(saved);
  ASSERT_TRUE(saved.SaveScreen(show.path(), 0));
  QFile inputs(show.path() + "/Screen0/Inputs.xml");
  ASSERT_TRUE(inputs.open(QIODevice::WriteOnly));
  // The document breaks off inside an item, so it cannot be parsed, although the file exists and
  // opens.
  inputs.write("<VEK36><Inputs><Item0>");
  inputs.close();
  TobScreen loaded;
  loaded.SetScreenType(astHolbrant);
  EXPECT_FALSE(loaded.LoadScreen(show.path(), 0));
  // One damaged file makes the whole answer false, but the reading does not stop at it.
  EXPECT_EQ(loaded.Outputs()->GetItem(0)->format(), aofHDTV_1080p); // read after the damaged file
  EXPECT_EQ(loaded.UserMemories()->GetItem(1)->size.x(), 300);
  // The damaged list keeps the fresh screen's value, -1, and not the saved 4.
  EXPECT_EQ(loaded.Inputs()->GetItem(7)->MatrixOutput(), -1);
}

TEST(TobScreenFolder, ASaveThatCannotBeWrittenAnswersFalse) {
  QTemporaryDir show;
  ScreenRig rig;
  TobScreen screen;
  Fill(screen);
  {
    // The limit holds for this block; when it ends, the same save into the same folder has to
    // succeed.
    testfiles::FileSizeLimit limit(64);
    EXPECT_FALSE(screen.SaveScreen(show.path(), 0));
  }
  EXPECT_TRUE(screen.SaveScreen(show.path(), 0));
  // A folder that cannot be made.
  QFile blocker(show.path() + "/Screen3");
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  EXPECT_FALSE(screen.SaveScreen(show.path(), 3));
}

TEST(TobScreenFolder, WithoutADriverTheListsStillLoadAndSave) {
  QTemporaryDir show;
  ScreenRig rig;
  TobScreen saved;
  Fill(saved);
  ASSERT_TRUE(saved.SaveScreen(show.path(), 0));
  const QString devices = show.path() + "/Screen0/Devices.xml";
  const QByteArray before = [&] {
    QFile f(devices);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }();
  // Taken away after the first screen was saved with its driver, so the folder has a device file
  // that the next screens have no driver for.
  TMultiDriverFactory::Instance().Register(astHolbrant, {});
  TobScreen screen;
  screen.SetScreenType(astHolbrant);
  // The rest of the test means nothing if a driver is still there, hence ASSERT.
  ASSERT_EQ(screen.GetIMultiDriver(), nullptr);
  // Without a driver the list files answer for the screen, as they do when it is saved.
  EXPECT_TRUE(screen.LoadScreen(show.path(), 0));
  EXPECT_EQ(screen.liveSources()->GetItem(5)->Name(), "Lectern");
  screen.liveSources()->GetItem(5)->SetName("Changed");
  // Nothing to write for the devices is no failure; their file stays as it was.
  EXPECT_TRUE(screen.SaveScreen(show.path(), 0));
  QFile f(devices);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The bytes are equal to those read before, so saving without a driver does not empty or rewrite
  // the stored devices.
  EXPECT_EQ(f.readAll(), before);
  TobScreen again;
  again.SetScreenType(astHolbrant);
  again.LoadScreen(show.path(), 0);
  EXPECT_EQ(again.liveSources()->GetItem(5)->Name(), "Changed");
}

TEST(TobScreenFolder, SaveSourceAndSaveAudioAnswerWhetherTheFileWasWritten) {
  QTemporaryDir show;
  ScreenRig rig;
  TobScreen screen;
  TobSource *logo = screen.logoSources()->GetItem(4);
  // A list learns its file from saving or loading the screen. Before that there is nowhere to
  // write, and both methods answer false.
  EXPECT_FALSE(screen.SaveSource(logo)); // no file yet
  EXPECT_FALSE(screen.SaveAudio());
  ASSERT_TRUE(screen.SaveScreen(show.path(), 0));

  logo->SetValue(7);
  EXPECT_TRUE(screen.SaveSource(logo));
  TobSource black;
  black.SetSType(astBlack);
  // Its type alone would point to the live list, but it is not an item of it, so it is refused
  // like null and the black source.
  TobSource stranger; // a live source of no list
  EXPECT_FALSE(screen.SaveSource(nullptr));
  EXPECT_FALSE(screen.SaveSource(&black));
  EXPECT_FALSE(screen.SaveSource(&stranger));

  // One change among the audio inputs and one among the outputs, as SaveAudio() has to write both
  // files.
  screen.AudioInputs()->GetItem(0)->SetLevel(-3);
  screen.Outputs()->GetItem(1)->SetAudioVolume(9);
  EXPECT_TRUE(screen.SaveAudio());
  // A second screen reads the folder, which proves that the changes are in the files and not just
  // in memory.
  TobScreen loaded;
  EXPECT_TRUE(loaded.LoadScreen(show.path(), 0));
  EXPECT_EQ(loaded.logoSources()->GetItem(4)->Value(), 7);
  EXPECT_EQ(loaded.AudioInputs()->GetItem(0)->level(), -3);
  EXPECT_EQ(loaded.Outputs()->GetItem(1)->audioVolume(), 9);
  {
    // Comes last, after the files were read back, since writes that fail here may leave them
    // incomplete.
    testfiles::FileSizeLimit limit(64);
    EXPECT_FALSE(screen.SaveAudio());
    EXPECT_FALSE(screen.SaveSource(logo));
  }
}
