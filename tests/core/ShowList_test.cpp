#include "core/Show.h"

#include "links/LogCommander.h"
#include "links/UiServices.h"
#include "model/Preset.h"
#include "model/Screen.h"
#include "platform/StagedSave.h"
#include "routers/MatrixMultiDriver.h"
#include "tests/core/ShowStandIns.h"
#include "tests/peers/ScriptedFamilyDriver.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// An unreadable file gives an empty array, the same as an empty file, so checks with contains()
// simply fail on it.
QByteArray ReadAll(const QString &Path) {
  QFile f(Path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const QString kFixtures = QStringLiteral(VEK36_FIXTURES "/shows/");
const QString kFilesMissing =
    "Some files were missing while loading the show.\r\nUnknown values have been set to default value";
const QString kNotCompatibleType = "This show cannot be loaded.\r\n(Not compatible with an Cantorel)";
const QString kNotCompatibleFirmware = "This show cannot be loaded.\r\n(Not compatible with current firmware)";
// Built from the constant above it, which must stay defined first: constants of one source file
// are initialised in their order. The refusal and the question start alike, so only a comparison
// of the whole text tells them apart.
const QString kQuestion = kNotCompatibleFirmware + "\r\n\r\nGenerate a copy compatible with current firmware ?";
const QString kCopyNotWritten = "The converted copy could not be written.\r\nThe show was not changed.";

class ShowListFlow : public ::testing::Test {
protected:
  QTemporaryDir dir;
  QString user = dir.path() + "/bob";
  showtest::HubStandIn hub;
  showtest::MessageBoxesStandIn boxes;
  TScriptedFamilyRegistration family{astRyn2};
  TobShowList shows;

  // The hub must know the user folder before the list is used. Shows.xml does not exist yet, so
  // the list starts empty; the path given here is the one that later calls of Load() and Save()
  // without a path work on.
  void SetUp() override {
    ASSERT_TRUE(QDir().mkpath(user));
    hub.userFolder = user;
    shows.LoadFromFile(user + "/Shows.xml");
  }
  // A show entry of the list with a folder holding one file, saved.
  void AddShow(const QString &Name, const QString &Type, int32_t Version) {
    // QFile creates no folders, so the file can only be written once the list has made the show's
    // folder. That is why the entry is added and saved first.
    shows.Add(std::make_unique<TobShow>(Name, Type, Version));
    ASSERT_TRUE(shows.Save());
    QFile f(user + "/" + Name + "/Screens.xml");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<VEK36><Screens/></VEK36>");
  }
  // The user's folder entries, sorted.
  QStringList UserEntries() const { return QDir(user).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name); }
};

TEST_F(ShowListFlow, NewShowWritesAWholeShowAndOpensIt) {
  ASSERT_TRUE(shows.NewShow("Gala"));
  ASSERT_EQ(shows.Count(), 1);
  EXPECT_EQ(shows.ItemIndex(), 0);
  TobShow *show = shows.GetCurrent();
  EXPECT_EQ(show->FileType(), "SHOW_VEK36");
  EXPECT_EQ(show->FileVersion(), 23);
  ASSERT_NE(show->Screens(), nullptr);
  ASSERT_NE(show->Matrices(), nullptr);
  ASSERT_EQ(show->Screens()->Count(), 6);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(show->Screens()->GetItem(i)->Name(), QStringLiteral("Screen %1").arg(i + 1));
    EXPECT_TRUE(QFileInfo(user + QStringLiteral("/Gala/Screen%1/Presets.xml").arg(i)).isFile()) << i;
  }
  EXPECT_TRUE(QFileInfo(user + "/Gala/Screens.xml").isFile());
  EXPECT_TRUE(QFileInfo(user + "/Gala/Matrices.xml").isFile());
  // The splash is the only box: a new show asks and warns about nothing. The count of open
  // splashes must be back at zero, or the screen would stay covered.
  ASSERT_EQ(boxes.shown.size(), 1);
  EXPECT_EQ(boxes.shown[0].how, "splash");
  EXPECT_EQ(boxes.shown[0].text, "One moment please...");
  EXPECT_EQ(boxes.splashOpen, 0);

  // What NewShow wrote opens without a warning.
  shows.CloseShow();
  // Closing drops the screens and matrices but not the show object, which the list owns; the
  // pointer taken before stays usable for the checks after reopening.
  EXPECT_EQ(show->Screens(), nullptr);
  EXPECT_EQ(show->Matrices(), nullptr);
  shows.OpenShow(0);
  EXPECT_EQ(boxes.Dialogs(), QStringList());
  ASSERT_NE(show->Screens(), nullptr);
  EXPECT_EQ(show->GetCurrentScreen(), nullptr);
}

// A show folder's files, without its logs.
QMap<QString, QByteArray> ShowFiles(const QString &Folder) {
  QMap<QString, QByteArray> files = showtest::FolderFiles(Folder);
  // The keys are paths relative to the show folder, such as "Screen0/Presets.xml", so the prefix
  // drops the Logs folder at the top and nothing else.
  files.removeIf([](const auto &File) { return File.key().startsWith("Logs/"); });
  return files;
}

// Makes Folder hold exactly Files. It is deleted first, so that staged or temporary files of an
// earlier round cannot leak into the next. A failed ASSERT leaves only this helper; the calling
// test goes on.
void PutBack(const QString &Folder, const QMap<QString, QByteArray> &Files) {
  ASSERT_TRUE(QDir(Folder).removeRecursively());
  for (auto f = Files.begin(); f != Files.end(); ++f) {
    QDir().mkpath(QFileInfo(Folder + "/" + f.key()).absolutePath());
    QFile file(Folder + "/" + f.key());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(f.value());
  }
}

// Simulates a kill at many points of a save and then loads the folder as a restart would. A save
// counts from the moment its last file is staged: stopped earlier, the load must give the old
// show; stopped later, the new one.
TEST_F(ShowListFlow, ASaveStoppedAtAnyStepLeavesOneWholeSave) {
  ASSERT_TRUE(shows.NewShow("Gala"));
  TobShow *show = shows.GetCurrent();
  const QString folder = user + "/Gala";
  const auto old = ShowFiles(folder);
  // Every screen gets a new name and a changed preset, so that a mixture of old and new files
  // would match neither snapshot.
  for (int i = 0; i < 6; ++i) {
    show->Screens()->GetItem(i)->SetName(QStringLiteral("New %1").arg(i));
    show->Screens()->GetItem(i)->presetsMemory()->GetItem(0)->SetName("Changed");
  }
  ASSERT_TRUE(show->SaveShow());
  const auto saved = ShowFiles(folder);
  // The rounds below only mean something if the two snapshots differ in content but not in their
  // set of files.
  ASSERT_NE(saved, old);
  ASSERT_EQ(saved.keys(), old.keys());

  // Stopped after each file written in turn (68: six screens of eleven, the screen and router lists),
  // after the mark, and at moves of the files into place, as a kill would stop it.
  std::vector<int> stopAfter;
  for (int steps = 0; steps <= 70; ++steps)
    stopAfter.push_back(steps);
  // Gives 100, 130, 131, 132 and so on up to 199: sparse while moves are surely still running,
  // then single steps, so that the first save that runs to its end is met closely.
  for (int steps = 100; steps < 200; steps += steps < 130 ? 30 : 1)
    stopAfter.push_back(steps);
  bool finished = false;
  for (const int steps : stopAfter) {
    SCOPED_TRACE(steps);
    // Each round starts from the old files, because a round stopped at 68 or later leaves the new
    // ones.
    PutBack(folder, old);
    platform::SetStagedSaveStopAfter(steps);
    const bool whole = show->SaveShow();
    // Read before the stop is switched off again with -1. The load below must run without a stop,
    // since it has to finish or discard what the save left.
    const bool stopped = platform::StagedSaveStopped();
    platform::SetStagedSaveStopAfter(-1);
    // Stopped after 67 files the save answers false; after 68 it answers true, although the moves
    // into place are not done, because the next load completes them.
    EXPECT_EQ(whole, !stopped || steps >= 68) << "marked complete once every file is written";
    // A fresh object outside the list knows nothing of the interrupted save, so all it finds comes
    // from the disk.
    TobShow next("Gala", "SHOW_VEK36", 23);
    EXPECT_TRUE(next.LoadShow(folder));
    const auto found = ShowFiles(folder);
    EXPECT_EQ(found, steps < 68 ? old : saved);
    for (const QString &file : found.keys())
      EXPECT_FALSE(file.startsWith('.') || file.contains("/.")) << file.toStdString();
    EXPECT_EQ(next.Screens()->GetItem(5)->Name(), steps < 68 ? "Screen 6" : "New 5");
    // The first save that is not stopped ends the loop. It must need more than 136 steps, 68
    // writes and 68 moves; a smaller number would mean that some steps were not counted and so
    // never tried as a stopping point.
    if (!stopped) {
      finished = steps > 2 * 68; // every file written, then moved
      break;
    }
  }
  EXPECT_TRUE(finished);

  // A full disk midway: the save fails and the old show stays whole.
  PutBack(folder, old);
  {
    // The limit applies to the inner block only, so the folder is compared under normal
    // conditions.
    testfiles::FileSizeLimit full(4096);
    EXPECT_FALSE(show->SaveShow());
  }
  // Compares names from the unfiltered listing, so a temporary file left behind by the failed save
  // would show up here.
  EXPECT_EQ(showtest::FolderFiles(folder).keys(), old.keys());
  EXPECT_EQ(ShowFiles(folder), old);
}

// Leaves two kinds of remains in the source, a save stopped after three files and a stray
// temporary in a screen folder. Copying must keep both out of the copy and also clear them from
// the source.
TEST_F(ShowListFlow, ACopyCarriesNoSaveCutShortNorItsTemporaries) {
  ASSERT_TRUE(shows.NewShow("Gala"));
  TobShow *show = shows.GetCurrent();
  const QString folder = user + "/Gala";
  show->Screens()->GetItem(0)->SetName("Staged");
  platform::SetStagedSaveStopAfter(3);
  show->SaveShow();
  platform::SetStagedSaveStopAfter(-1);
  QFile stray(folder + "/Screen1/.Presets.xml.AbC123");
  ASSERT_TRUE(stray.open(QIODevice::WriteOnly));
  stray.close();
  const QString copy = user + "/Copy";
  ASSERT_TRUE(shows.CopyShowTo(0, copy));
  for (const QString &file : showtest::FolderFiles(copy).keys())
    EXPECT_FALSE(file.startsWith('.') || file.contains("/.")) << file.toStdString();
  EXPECT_FALSE(QFileInfo::exists(folder + "/.staging"));
  EXPECT_FALSE(QFileInfo::exists(folder + "/Screen1/.Presets.xml.AbC123"));
}

// Each of these names would address the user folder itself, its parent, a nested path or a drive.
// They must be refused before anything is created, so the parent folder is checked for strays as
// well.
TEST_F(ShowListFlow, NamesThatCannotBeFoldersAreRefused) {
  for (const QString name : {"", ".", "..", "a/b", "..\\up", "c:"}) {
    EXPECT_FALSE(shows.NewShow(name)) << name.toStdString();
  }
  EXPECT_EQ(shows.Count(), 0);
  EXPECT_EQ(UserEntries(), QStringList());
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList({"bob"}));
}

TEST_F(ShowListFlow, AShowWithoutItsScreenFileOpensWithDefaultsAfterTheWarning) {
  ASSERT_TRUE(shows.NewShow("Gala"));
  TobShow *show = shows.GetCurrent();
  // This name lives in Screens.xml only. With that file gone, the third screen must come back as
  // "Screen 3", which shows that the default was used and not a value left in memory.
  show->Screens()->GetItem(2)->SetName("Renamed");
  ASSERT_TRUE(show->SaveShow());
  shows.CloseShow();
  ASSERT_TRUE(QFile::remove(user + "/Gala/Screens.xml"));
  boxes.shown.clear();

  shows.OpenShow(0);
  ASSERT_EQ(boxes.Dialogs(), QStringList({kFilesMissing}));
  // Index 1, because the recorded boxes include the splash shown before the warning.
  EXPECT_EQ(boxes.shown[1].type, amtWarning);
  EXPECT_EQ(boxes.shown[1].buttons, TobMsgCtrls({amcOk}));
  EXPECT_EQ(boxes.splashOpen, 0);
  EXPECT_EQ(shows.ItemIndex(), 0);
  ASSERT_NE(show->Screens(), nullptr);
  ASSERT_EQ(show->Screens()->Count(), 6);
  EXPECT_EQ(show->Screens()->GetItem(2)->Name(), "Screen 3");
  EXPECT_EQ(show->FullPath(), user + "/Gala/");
}

// The log folder is put together from the log's base folder, the name of the user folder and the
// show's name: ".../logs/" + "bob/" + "Gala/" + "Logs/". Closing the show takes the log back to
// its base folder and switches it off.
TEST_F(ShowListFlow, OpenAndCloseSetTheShowsLogs) {
  TLogCommander log(true, dir.path() + "/logs/", int64_t(1) << 30, 1 << 20, 3600000);
  // The hub only borrows this local object. The pointer is cleared at the end of the test, because
  // the fixture outlives the log.
  hub.log = &log;
  TLogUnit *unit = log.CreateLogUnit("Probe", true);
  ASSERT_TRUE(shows.NewShow("Gala"));
  EXPECT_EQ(log.CurrentFolder(), dir.path() + "/logs/bob/Gala/Logs/");
  EXPECT_TRUE(log.GetActivated());
  unit->AddToLog("tag", "record");
  shows.CloseShow();
  EXPECT_EQ(shows.ItemIndex(), -1);
  EXPECT_FALSE(log.GetActivated());
  EXPECT_EQ(log.CurrentFolder(), dir.path() + "/logs/");
  log.DeleteLogUnit(unit);

  const QString logs = testfiles::ReadLogs(dir.path() + "/logs/bob/Gala/Logs");
  EXPECT_TRUE(logs.contains("Exiting Current Show")) << logs.toStdString();
  EXPECT_TRUE(logs.contains("Hard -> test")) << logs.toStdString();

  // Logging off in the settings: an opened show does not log.
  hub.logActivated = false;
  // The setting decides whether records are written, not where: the folder still changes to the
  // show's own.
  shows.OpenShow(0);
  EXPECT_FALSE(log.GetActivated());
  EXPECT_EQ(log.CurrentFolder(), dir.path() + "/logs/bob/Gala/Logs/");
  shows.CloseShow();
  hub.log = nullptr;
}

// The type is compared with its letter case. A version is refused outright when it is absent, too
// old (7) or newer than the current 23, and the message is the plain one, without the offer of a
// copy.
TEST_F(ShowListFlow, ShowsThatCannotOpenAreRefused) {
  struct Case {
    const char *type;
    int32_t version; // -1: no FileVersion key
    QString message;
  };
  const Case cases[] = {
      {"SHOW_VEK36_TMP", 23, kNotCompatibleType},
      {"show_vek36", 23, kNotCompatibleType},
      {"SHOW_VEK36", -1, kNotCompatibleFirmware},
      {"SHOW_VEK36", 7, kNotCompatibleFirmware},
      {"SHOW_VEK36", 24, kNotCompatibleFirmware},
  };
  for (const Case &c : cases) {
    QFile f(user + "/Shows.xml");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QByteArray item = "<Name>Old</Name><FileType>" + QByteArray(c.type) + "</FileType>";
    if (c.version >= 0)
      item += "<FileVersion>" + QByteArray::number(c.version) + "</FileVersion>";
    f.write("<VEK36><Shows><Item0>" + item + "</Item0></Shows></VEK36>");
    f.close();
    ASSERT_TRUE(shows.Load());
    // A missing FileVersion key reads as -1, which keeps it apart from a real version number.
    ASSERT_EQ(shows.GetItem(0)->FileVersion(), c.version);
    boxes.shown.clear();
    shows.OpenShow(0);
    ASSERT_EQ(boxes.Dialogs(), QStringList({c.message})) << c.type << " " << c.version;
    EXPECT_EQ(boxes.shown.back().type, amtError);
    EXPECT_EQ(shows.ItemIndex(), -1);
    EXPECT_EQ(shows.Count(), 1);
    EXPECT_EQ(shows.GetItem(0)->Screens(), nullptr);
    // The test itself writes only Shows.xml; the folder "Old" is made by the list's own code. No
    // "_Updated" folder may stand beside it.
    EXPECT_EQ(UserEntries(), QStringList({"Old", "Shows.xml"}));
  }
}

// Names are compared without letter case: "Demo_Updated" is taken, "Demo_Updated1" is taken by
// "demo_updated1", so the copy becomes "Demo_Updated2".
TEST_F(ShowListFlow, AnUpdatedCopyTakesTheFirstFreeName) {
  AddShow("Demo", "SHOW_VEK36", 22);
  AddShow("Demo_Updated", "SHOW_VEK36", 23);
  AddShow("demo_updated1", "SHOW_VEK36", 23);
  boxes.answers = {mrYes};
  shows.OpenShow(0); // an older version is offered the conversion
  EXPECT_EQ(boxes.Dialogs(), QStringList({kQuestion}));
  EXPECT_EQ(boxes.shown[0].type, amtQuestion);
  EXPECT_EQ(boxes.shown[0].buttons, TobMsgCtrls({amcYes, amcNo}));
  ASSERT_EQ(shows.Count(), 4);
  EXPECT_EQ(shows.GetItem(3)->Name(), "Demo_Updated2");
  // The conversion only adds the copy to the list. Neither the source nor the copy is opened by
  // it.
  EXPECT_EQ(shows.ItemIndex(), -1);
  EXPECT_EQ(shows.GetItem(0)->Screens(), nullptr);
  // Three fixed parts (copy, entry, final save) plus one for each version step: from 22 to 23 that
  // is 3 + 1 = 4. The maximum of 18 leaves room for 15 steps, the way from version 8 to 23.
  EXPECT_EQ(boxes.progress, 4); // one step
  EXPECT_EQ(boxes.progressMax, 18);
  EXPECT_EQ(boxes.shown[1].buttons, TobMsgCtrls({amcProgress}));
  EXPECT_TRUE(QFileInfo(user + "/Demo_Updated2/Screens.xml").isFile());
}

TEST_F(ShowListFlow, ConvertingTwiceNumbersTheSecondCopy) {
  // The fixture brings its own Shows.xml, so the folder from SetUp makes way for it and the list
  // is read again from the same path.
  ASSERT_TRUE(QDir(user).removeRecursively());
  ASSERT_TRUE(showtest::CopyFixture(kFixtures + "v8/user", user));
  ASSERT_TRUE(shows.Load());
  boxes.answers = {mrYes, mrYes};
  shows.UpdateShow(0);
  EXPECT_EQ(boxes.progress, 18);
  shows.UpdateShow(0);
  ASSERT_EQ(shows.Count(), 3);
  EXPECT_EQ(shows.GetItem(1)->Name(), "Demo_Updated");
  EXPECT_EQ(shows.GetItem(2)->Name(), "Demo_Updated1");
  // Equal files also show that the first conversion left its source untouched, as both copies were
  // made from it.
  EXPECT_EQ(showtest::FolderFiles(user + "/Demo_Updated1"), showtest::FolderFiles(user + "/Demo_Updated"));
}

// A folder on disk takes a name just as an entry in the list does, even if no entry points to it.
TEST_F(ShowListFlow, AnUpdatedCopyNeverMergesIntoALeftoverFolder) {
  ASSERT_TRUE(QDir(user).removeRecursively());
  ASSERT_TRUE(showtest::CopyFixture(kFixtures + "v8/user", user));
  // A clean conversion for comparison, in a user folder of its own.
  QTemporaryDir cleanDir;
  const QString clean = cleanDir.path() + "/bob";
  ASSERT_TRUE(showtest::CopyFixture(kFixtures + "v8/user", clean));
  // The hub names the user folder of the moment, so it has to follow whichever list is at work and
  // is set back before the fixture's own list is used.
  hub.userFolder = clean;
  TobShowList cleanShows;
  cleanShows.LoadFromFile(clean + "/Shows.xml");
  // One answer for the clean conversion here, the second for the conversion under test further
  // down.
  boxes.answers = {mrYes, mrYes};
  cleanShows.UpdateShow(0);
  hub.userFolder = user;
  // Makes sure that a conversion does write this file; otherwise the empty one planted below would
  // prove nothing.
  ASSERT_TRUE(QFileInfo(clean + "/Demo_Updated/Screen0/GPIOs.xml").isFile());

  // A stray folder of the copy's name, with no entry: a stale file and an empty GPIO list.
  ASSERT_TRUE(QDir().mkpath(user + "/Demo_Updated/Screen0"));
  for (const char *file : {"/Demo_Updated/stale.txt", "/Demo_Updated/Screen0/GPIOs.xml"}) {
    QFile f(user + file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  ASSERT_TRUE(shows.Load());
  shows.UpdateShow(0);
  ASSERT_EQ(shows.Count(), 2);
  EXPECT_EQ(shows.GetItem(1)->Name(), "Demo_Updated1");
  EXPECT_EQ(showtest::FolderFiles(user + "/Demo_Updated1"), showtest::FolderFiles(clean + "/Demo_Updated"));
  EXPECT_TRUE(QFileInfo(user + "/Demo_Updated/stale.txt").isFile()) << "not the copy's to remove";
  EXPECT_EQ(UserEntries(), QStringList({"Demo", "Demo_Updated", "Demo_Updated1", "Shows.xml"}));
}

// The name holds a place marker of QString::arg. Were the number filled into a pattern that
// already contains the name, "A%1_Updated%1" would become "A1_Updated1"; the name must come
// through as it is.
TEST_F(ShowListFlow, AnUpdatedCopysNumberNeverLandsInTheShowsName) {
  AddShow("A%1", "SHOW_VEK36", 23);
  AddShow("A%1_Updated", "SHOW_VEK36", 23);
  boxes.answers = {mrYes};
  shows.UpdateShow(0);
  ASSERT_EQ(shows.Count(), 3);
  EXPECT_EQ(shows.GetItem(2)->Name(), "A%1_Updated1");
}

// Registering an empty factory takes away the driver the fixture registered. The show must still
// open without a warning, and a missing list file must still be noticed without a driver to ask.
TEST_F(ShowListFlow, AScreenWithoutAFamilyDriverOpensByItsListFiles) {
  TMultiDriverFactory::Instance().Register(astRyn2, {}); // no driver for the show's screens
  ASSERT_TRUE(shows.NewShow("Gala"));
  shows.CloseShow();
  shows.OpenShow(0);
  EXPECT_EQ(boxes.Dialogs(), QStringList());
  shows.CloseShow();
  ASSERT_TRUE(QFile::remove(user + "/Gala/Screen0/Presets.xml"));
  shows.OpenShow(0);
  EXPECT_EQ(boxes.Dialogs(), QStringList({kFilesMissing}));
}

// A show that is already current can still be copied this way when UpdateShow is called directly,
// and the files of the copy stay byte for byte the same.
TEST_F(ShowListFlow, ACurrentVersionGivesAPlainCopy) {
  AddShow("Now", "SHOW_VEK36", 23);
  boxes.answers = {mrYes};
  shows.UpdateShow(0);
  ASSERT_EQ(shows.Count(), 2);
  EXPECT_EQ(shows.GetItem(1)->Name(), "Now_Updated");
  EXPECT_EQ(shows.GetItem(1)->FileType(), "SHOW_VEK36");
  EXPECT_EQ(boxes.progress, 3); // copy, entry, final save: no step
  EXPECT_EQ(showtest::FolderFiles(user + "/Now_Updated"), showtest::FolderFiles(user + "/Now"));
}

// The question comes first and the check for disk space after the Yes, so a refusal shows one
// dialog and a full disk shows two. In both cases nothing has been created yet.
TEST_F(ShowListFlow, AConversionStopsBeforeCopyingWhenRefusedOrWithoutRoom) {
  AddShow("Demo", "SHOW_VEK36", 12);
  boxes.answers = {mrNo};
  shows.UpdateShow(0);
  EXPECT_EQ(boxes.Dialogs(), QStringList({kQuestion}));
  hub.diskFree = false;
  boxes.shown.clear();
  boxes.answers = {mrYes};
  shows.UpdateShow(0);
  EXPECT_EQ(boxes.Dialogs(), QStringList({kQuestion, "Not enough space on Data Disk"}));
  EXPECT_EQ(boxes.shown.back().type, amtInformation);
  EXPECT_EQ(shows.Count(), 1);
  EXPECT_EQ(UserEntries(), QStringList({"Demo", "Shows.xml"}));
}

TEST_F(ShowListFlow, AFullDiskDuringAConversionLeavesTheSourceAndNoCopy) {
  ASSERT_TRUE(QDir(user).removeRecursively());
  ASSERT_TRUE(showtest::CopyFixture(kFixtures + "v8/user", user));
  const auto source = showtest::FolderFiles(user + "/Demo");
  // The size of the largest source file sets the two limits: one byte above it each file can be
  // copied unchanged, at half of it the largest cannot be copied at all.
  qsizetype largest = 0;
  for (const QByteArray &bytes : source)
    largest = std::max(largest, bytes.size());
  // Room for every file as it is (the copy goes through), but not for a file the conversion enlarges;
  // then room for none of the larger files (the copy itself fails).
  for (const rlim_t limit : {rlim_t(largest + 1), rlim_t(largest / 2)}) {
    // Hides the fixture's list on purpose: each round starts with a new list read from the disk,
    // not with what the round before left in memory.
    TobShowList shows;
    shows.LoadFromFile(user + "/Shows.xml");
    boxes.shown.clear();
    boxes.answers = {mrYes};
    {
      testfiles::FileSizeLimit full(limit);
      shows.UpdateShow(0);
    }
    EXPECT_EQ(boxes.Dialogs(), QStringList({kQuestion, kCopyNotWritten})) << limit;
    EXPECT_EQ(boxes.shown.back().type, amtError);
    EXPECT_EQ(boxes.splashOpen, 0);
    EXPECT_EQ(shows.Count(), 1) << limit;
    EXPECT_EQ(UserEntries(), QStringList({"Demo", "Shows.xml"})) << limit;
    EXPECT_EQ(showtest::FolderFiles(user + "/Demo"), source) << limit;
    // Reads Shows.xml again, since an entry for the failed copy could be gone from memory and
    // still stand in the file.
    TobShowList again;
    again.LoadFromFile(user + "/Shows.xml");
    EXPECT_EQ(again.Count(), 1) << limit;
  }
}

TEST_F(ShowListFlow, CopiesLeaveOutLogsAndDottedFoldersAndStayInTheirPlaces) {
  AddShow("Gala", "SHOW_VEK36", 23);
  for (const QString sub : {"Screen0", "Logs", "Old.bak", "Screen1/deep"})
    ASSERT_TRUE(QDir().mkpath(user + "/Gala/" + sub));
  // "Old.bak/x.xml" and "top.txt" make the difference visible: a dot in a folder's name leaves
  // that folder out, a dot in a file's name does not. Screens.xml in the expected list comes from
  // AddShow.
  for (const QString file : {"Screen0/Presets.xml", "Logs/Log_a.txt", "Old.bak/x.xml", "Screen1/deep/y", "top.txt"}) {
    QFile f(user + "/Gala/" + file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(file.toUtf8());
  }
  ASSERT_TRUE(shows.CopyShowTo(0, user + "/Copy"));
  EXPECT_EQ(showtest::FolderFiles(user + "/Copy").keys(),
            QStringList({"Screen0/Presets.xml", "Screen1/deep/y", "Screens.xml", "top.txt"}));

  // Exports go to the USB key; nothing goes anywhere else, nor into the show itself.
  const QString usb = dir.path() + "/usb";
  ASSERT_TRUE(QDir().mkpath(usb));
  // The same target is refused while the hub names no USB folder and accepted once it does, so the
  // permission comes from the hub and not from the path.
  EXPECT_FALSE(shows.CopyShowTo(0, usb + "/Gala"));
  hub.usbFolder = usb;
  EXPECT_TRUE(shows.CopyShowTo(0, usb + "/Gala"));
  EXPECT_TRUE(QFileInfo(usb + "/Gala/top.txt").isFile());
  // The targets in turn: a folder beside the user's, the same one reached through "..", the user
  // folder itself, the show's own folder, a folder inside the show, which would copy into itself,
  // and no path at all.
  for (const QString &target : {dir.path() + "/elsewhere", user + "/../elsewhere", user, user + "/Gala",
                               user + "/Gala/Screen0/inside", QString()})
    EXPECT_FALSE(shows.CopyShowTo(0, target)) << target.toStdString();
  EXPECT_FALSE(QFileInfo::exists(dir.path() + "/elsewhere"));
  EXPECT_FALSE(QFileInfo::exists(user + "/Gala/Screen0/inside"));
  EXPECT_FALSE(shows.CopyShowTo(1, user + "/Other"));
}

// A show of the USB key beside the user's list, with files at two depths.
struct ReceivedShows : ShowListFlow {
  QString usb = dir.path() + "/usb/VEK36/Shows";
  TobShowList usbShows;
  // The base SetUp must run first: it creates the user folder and loads the list that receives the
  // shows. The sizes matter later: Screens.xml has 11 bytes and Presets.xml 3000, so a limit of
  // 2000 lets the first through and stops the second.
  void SetUp() override {
    ShowListFlow::SetUp();
    hub.usbFolder = dir.path() + "/usb/";
    ASSERT_TRUE(QDir().mkpath(usb));
    usbShows.LoadFromFile(usb + "/Shows.xml");
    usbShows.Add(std::make_unique<TobShow>("Gala", "SHOW_VEK36", 22));
    ASSERT_TRUE(usbShows.Save());
    Write(usb + "/Gala/Screens.xml", "new screens");
    Write(usb + "/Gala/Screen0/Presets.xml", QByteArray(3000, 'p'));
    Write(usb + "/Gala/Logs/Log_old.txt", "logs stay behind");
  }
  // Static, so that the callbacks handed to ReceiveShow can use it without the fixture. A failed
  // ASSERT ends only this call.
  static void Write(const QString &Name, const QByteArray &Bytes) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(Name).absolutePath()));
    QFile f(Name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Bytes);
  }
  // The raw text, so that a test can tell an untouched file from one written again with other
  // content.
  QString ShowsFile() const {
    QFile f(user + "/Shows.xml");
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
  }
};

TEST_F(ReceivedShows, ACopyTakesItsPlaceOnlyWhenWholeAndListed) {
  // The callback may add files to the copy before it is put in place; its result decides whether
  // the copy is taken at all. The source's own Logs folder is not copied, so LogPack.tar is the
  // only log file that arrives.
  ASSERT_TRUE(shows.ReceiveShow(usbShows, 0, "Gala", [](const QString &Folder) {
    ReceivedShows::Write(Folder + "/Logs/LogPack.tar", "tar");
    return true;
  }));
  ASSERT_EQ(shows.Count(), 1);
  EXPECT_EQ(shows.GetItem(0)->FileVersion(), 22);
  EXPECT_EQ(showtest::FolderFiles(user + "/Gala"),
            (QMap<QString, QByteArray>{{"Screens.xml", "new screens"},
                                       {"Screen0/Presets.xml", QByteArray(3000, 'p')},
                                       {"Logs/LogPack.tar", "tar"}}));
  EXPECT_EQ(UserEntries(), QStringList({"Gala", "Shows.xml"})) << "no folder is left aside";
  EXPECT_TRUE(ShowsFile().contains("<FileVersion>22</FileVersion>"));

  // Over a show of that name in another letter case: its entry and folder name stay, the files change.
  ASSERT_TRUE(shows.RenameShow(0, "gala"));
  Write(user + "/gala/Old.xml", "old");
  Write(usb + "/Gala/Screens.xml", "newer screens");
  usbShows.GetItem(0)->SetFileVersion(23);
  ASSERT_TRUE(shows.ReceiveShow(usbShows, 0, "Gala"));
  ASSERT_EQ(shows.Count(), 1);
  EXPECT_EQ(shows.GetItem(0)->Name(), "gala");
  EXPECT_EQ(shows.GetItem(0)->FileVersion(), 23);
  // The folder is replaced, not merged: Old.xml and the LogPack.tar of the first copy are both
  // gone.
  EXPECT_EQ(showtest::FolderFiles(user + "/gala").keys(), QStringList({"Screen0/Presets.xml", "Screens.xml"}));
  EXPECT_EQ(UserEntries(), QStringList({"Shows.xml", "gala"}));

  // Within one list: a copy under a new name, never onto itself.
  ASSERT_TRUE(shows.ReceiveShow(shows, 0, "Copy"));
  EXPECT_EQ(showtest::FolderFiles(user + "/Copy"), showtest::FolderFiles(user + "/gala"));
  // "GALA" is the source itself in other letters. Replacing a show by its own copy is refused.
  EXPECT_FALSE(shows.ReceiveShow(shows, 0, "GALA"));
  EXPECT_EQ(shows.Count(), 2);
}

TEST_F(ReceivedShows, AFailedCopyKeepsTheOldShowAndItsEntry) {
  AddShow("Gala", "SHOW_VEK36", 20);
  const auto before = showtest::FolderFiles(user + "/Gala");
  const QString file = ShowsFile();
  // Each case runs its failure inside a function, so the size limit ends with the call and the
  // checks afterwards read the disk freely.
  struct Case {
    const char *what;
    std::function<bool()> receive;
  } cases[] = {
      {"a disk that fills midway",
       [&] {
         // Room for the first file but not for the presets.
         testfiles::FileSizeLimit full(2000);
         return shows.ReceiveShow(usbShows, 0, "Gala");
       }},
      {"an addition that fails",
       [&] { return shows.ReceiveShow(usbShows, 0, "Gala", [](const QString &) { return false; }); }},
      {"a name that cannot be a folder", [&] { return shows.ReceiveShow(usbShows, 0, ".."); }},
      {"a show outside the source", [&] { return shows.ReceiveShow(usbShows, 1, "Gala"); }},
  };
  for (const Case &c : cases) {
    // After every failure the list, the show's files, the folder entries and the text of Shows.xml
    // must be what they were, so the cases can run one after another on the same state.
    EXPECT_FALSE(c.receive()) << c.what;
    ASSERT_EQ(shows.Count(), 1) << c.what;
    EXPECT_EQ(shows.GetItem(0)->FileVersion(), 20) << c.what;
    EXPECT_EQ(showtest::FolderFiles(user + "/Gala"), before) << c.what;
    EXPECT_EQ(UserEntries(), QStringList({"Gala", "Shows.xml"})) << c.what;
    EXPECT_EQ(ShowsFile(), file) << c.what;
  }

  // A source folder that is a link is not followed.
  ASSERT_TRUE(QDir(usb + "/Gala").removeRecursively());
  // The link leads to the user's own show. If it were followed, its files would arrive under the
  // name "Other".
  ASSERT_TRUE(QFile::link(user + "/Gala", usb + "/Gala"));
  EXPECT_FALSE(shows.ReceiveShow(usbShows, 0, "Other"));
  EXPECT_EQ(UserEntries(), QStringList({"Gala", "Shows.xml"}));
}

TEST_F(ShowListFlow, RenameMovesFolderAndEntryOrNothing) {
  AddShow("Gala", "SHOW_VEK36", 23);
  AddShow("Other", "SHOW_VEK36", 23);
  ASSERT_TRUE(shows.RenameShow(0, "Party"));
  EXPECT_EQ(shows.GetItem(0)->Name(), "Party");
  EXPECT_EQ(UserEntries(), QStringList({"Other", "Party", "Shows.xml"}));
  TobShowList again;
  again.LoadFromFile(user + "/Shows.xml");
  EXPECT_EQ(again.GetItem(0)->Name(), "Party");

  // A file where the folder must go, another show's name, a bad name, a show without its folder.
  QFile blocker(user + "/Taken");
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  // "Taken" is a plain file in the way, "other" is the second show in other letters, and the last
  // two cannot name a folder.
  for (const QString name : {"Taken", "other", "a/b", ""})
    EXPECT_FALSE(shows.RenameShow(0, name)) << name.toStdString();
  ASSERT_TRUE(QDir(user + "/Other").removeRecursively());
  // Without a folder to move, the entry must keep its name too, or list and disk would no longer
  // match.
  EXPECT_FALSE(shows.RenameShow(1, "Elsewhere"));
  EXPECT_EQ(shows.GetItem(0)->Name(), "Party");
  EXPECT_EQ(shows.GetItem(1)->Name(), "Other");
  EXPECT_EQ(UserEntries(), QStringList({"Party", "Shows.xml", "Taken"}));
  EXPECT_EQ(showtest::FolderFiles(user + "/Party").keys(), QStringList({"Screens.xml"}));
}

TEST_F(ShowListFlow, DeletingTheCurrentShowRemovesItsFolderAndEntry) {
  ASSERT_TRUE(shows.NewShow("Gala"));
  ASSERT_TRUE(shows.NewShow("Other"));
  // The second NewShow made "Other" the current show, so "Gala" is made current again before it is
  // deleted.
  shows.SetItemIndex(0);
  shows.DeleteShow(0);
  // After the deletion "Other" moves up to index 0. The current index must become -1 and not stay
  // at 0, which would silently select another show.
  EXPECT_EQ(shows.ItemIndex(), -1);
  ASSERT_EQ(shows.Count(), 1);
  EXPECT_EQ(shows.GetItem(0)->Name(), "Other");
  EXPECT_EQ(UserEntries(), QStringList({"Other", "Shows.xml"}));
  TobShowList again;
  again.LoadFromFile(user + "/Shows.xml");
  EXPECT_EQ(again.Count(), 1);
  shows.DeleteShow(5); // outside the list: nothing
  EXPECT_EQ(shows.Count(), 1);
}

// An empty name would make the show's folder the user folder itself, and ".." its parent, so a
// later delete would remove far more than a show. Such entries are dropped on loading.
TEST_F(ShowListFlow, EntriesWithoutAUsableNameNeverReachTheUserFolder) {
  AddShow("Keep", "SHOW_VEK36", 23);
  QFile f(user + "/Shows.xml");
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write("<VEK36><Shows>"
          "<Item0><FileType>SHOW_VEK36</FileType><FileVersion>23</FileVersion></Item0>"
          "<Item1><Name>..</Name><FileType>SHOW_VEK36</FileType><FileVersion>23</FileVersion></Item1>"
          "<Item2><Name>a/b</Name><FileType>SHOW_VEK36</FileType><FileVersion>23</FileVersion></Item2>"
          "<Item3><Name>Keep</Name><FileType>SHOW_VEK36</FileType><FileVersion>23</FileVersion></Item3>"
          "</Shows></VEK36>");
  f.close();
  ASSERT_TRUE(shows.Load());
  ASSERT_EQ(shows.Count(), 1);
  EXPECT_EQ(shows.GetItem(0)->Name(), "Keep");
  // The file that held them is kept aside, the list written without them.
  const QStringList aside = QDir(user).entryList({"Shows.xml.damaged-*"}, QDir::Files);
  ASSERT_EQ(aside.size(), 1);
  EXPECT_TRUE(ReadAll(user + "/" + aside[0]).contains("<Name>a/b</Name>"));
  EXPECT_FALSE(ReadAll(user + "/Shows.xml").contains("a/b"));
  // Removed so that the final listing holds nothing but Shows.xml.
  QFile::remove(user + "/" + aside[0]);
  shows.DeleteShow(0);
  // The two folders that the names "" and ".." would have led to must still be there after the
  // delete.
  EXPECT_TRUE(QFileInfo(user).isDir());
  EXPECT_EQ(UserEntries(), QStringList({"Shows.xml"}));
  EXPECT_TRUE(QFileInfo(dir.path()).isDir());
}

TEST(Show, AssignCopiesTheNameOnly) {
  TobShow a("A", "SHOW_VEK36", 23), b("B", "X", 9);
  // Gives the source its lists, so that their absence in b afterwards shows they were not taken
  // over.
  a.CreateLists();
  b.Assign(&a);
  EXPECT_EQ(b.Name(), "A");
  EXPECT_EQ(b.FileType(), "X");
  EXPECT_EQ(b.FileVersion(), 9);
  EXPECT_EQ(b.Screens(), nullptr);
  EXPECT_NE(a.Screens(), nullptr);
  // Nothing is saved without a folder.
  EXPECT_FALSE(a.SaveShow());
  // Neither show was loaded from or saved to a folder, so the partial saves have no place to write
  // to and answer false as well.
  EXPECT_FALSE(a.SaveScreen(0));
  EXPECT_FALSE(a.SaveMatrices());
}

} // namespace
