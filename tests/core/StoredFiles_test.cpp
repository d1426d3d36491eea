// Stored files that exist but do not load: kept aside under a stamped name, what could be read written
// back at once, and the operator told once, for every kind of stored file.
#include "core/CoreVars.h"
#include "core/Setup.h"
#include "core/Show.h"
#include "core/User.h"
#include "model/Preset.h"
#include "model/Screen.h"
#include "model/ScreenList.h"
#include "platform/DamagedFiles.h"
#include "routers/MatrixDevice.h"
#include "routers/MatrixMultiDriver.h"
#include "tests/core/CoreStandIns.h"
#include "tests/core/ShowStandIns.h"
#include "tests/peers/ScriptedFamilyDriver.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ScreenTestSupport.h"
#include "tests/support/TestFiles.h"

#include <functional>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The suffix that the clock set by FixedStamp leads to. Change both together, or the tests that
// build path + kStamp look for a name that is never made.
constexpr char kStamp[] = ".damaged-20270105T093000Z";

// Every test of this file stamps with the same moment.
struct FixedStamp {
  // The clock is shared by the whole process, so the destructor takes it out again and later tests
  // do not inherit the fixed moment. The object has to outlive the loads whose stamped names are
  // compared.
  FixedStamp() {
    platform::SetDamagedStampClock([] { return QDateTime(QDate(2027, 1, 5), QTime(9, 30), Qt::UTC); });
  }
  ~FixedStamp() { platform::SetDamagedStampClock(nullptr); }
};

// A file that cannot be opened reads as empty bytes, just as an empty one does. Comparing with
// bytes that are not empty therefore also proves that the file is there.
QByteArray ReadAll(const QString &Path) {
  QFile f(Path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Makes the parent folders first, since the cases lie as deep as bob/Gala/Screen0 below an empty
// temporary folder. A short write counts as a failure.
bool WriteAll(const QString &Path, const QByteArray &Data) {
  QDir().mkpath(QFileInfo(Path).absolutePath());
  QFile f(Path);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(Data) == Data.size();
}

// A file of one whole item and one cut inside: "<Root><Section><Item0>Whole</Item0><Item1>Cut".
QByteArray CutFile(const char *Root, const char *Section, const QByteArray &Whole, const QByteArray &Cut) {
  // Nothing is closed after Cut, so the text can never be well-formed XML, while Item0 before it
  // is complete. Cut may itself end within a tag, as "<FileTy" does.
  return QByteArray("<?xml version=\"1.0\"?>\n<") + Root + ">\n  <" + Section + ">\n    <Item0>" + Whole +
         "</Item0>\n    <Item1>" + Cut;
}

// What a load found, as one text.
using TLoader = std::function<QString(const QString &Path)>;

// The result of LoadFromFile is left out on all these loaders; what counts is what ended up in the
// object. Each call builds a new object, so a second load cannot show names left from the first.
QString UsersLoaded(const QString &Path) {
  TobUserList users;
  users.LoadFromFile(Path);
  QStringList names;
  for (int i = 0; i < users.Count(); ++i)
    names << users.GetItem(i)->Name();
  return names.join(',');
}

QString ShowsLoaded(const QString &Path) {
  TobShowList shows;
  shows.LoadFromFile(Path);
  QStringList names;
  for (int i = 0; i < shows.Count(); ++i)
    names << shows.GetItem(i)->Name();
  return names.join(',');
}

// For the damaged case this gives "7/11000": the intensity was closed in the file and is taken,
// while the port, cut after "12", is not read as 12.
QString SetupLoaded(const QString &Path) {
  TobSetup setup;
  setup.LoadFromFile(Path);
  return QStringLiteral("%1/%2").arg(setup.LightIntensity()).arg(setup.RemotePort());
}

// Asks for two fixed slots instead of joining all names. A slot whose item was cut shows its own
// name, counted from one: slot 1 gives "Screen 2", not "Cut".
QString ScreensLoaded(const QString &Path) {
  TobScreenList screens(astRyn2, 6);
  screens.LoadFromFile(Path);
  return screens.GetItem(0)->Name() + "," + screens.GetItem(1)->Name();
}

QString PresetsLoaded(const QString &Path) {
  TobPresetList presets(aptMemory, 64);
  presets.LoadFromFile(Path);
  return presets.GetItem(0)->Name() + "," + presets.GetItem(1)->Name();
}

// Within a screentest::ScreenRig, made before the boxes so that they are the ones shown.
QString DevicesLoaded(const QString &Path) {
  // LoadScreen takes the show folder and a screen index, so the path is led back to them:
  // bob/Gala/Screen0/Devices.xml gives bob/Gala, and index 0 leads to Screen0 again. The names are
  // then read from the driver behind the screen.
  TobScreen screen;
  screen.SetScreenType(astRyn2);
  screen.LoadScreen(QDir::cleanPath(QFileInfo(Path).absolutePath() + "/.."), 0);
  QStringList names;
  for (const TScriptedDevice &device : screentest::ScreenRig::Driver(screen)->Devices())
    names << device.Name;
  return names.join(',');
}

QString MatricesLoaded(const QString &Path) {
  TMatrixMultiDriver matrices(QString(), nullptr);
  matrices.LoadFromFile(Path);
  QStringList names;
  for (int i = 0; i < matrices.Count(); ++i)
    names << matrices.GetItem(i)->Name();
  return names.join(',');
}

struct DamageCase {
  const char *file; // below the test's folder
  // Written as the damaged file, and expected unchanged, byte for byte, under the stamped name.
  QByteArray bytes;
  TLoader load;
  QString loaded; // what loads of the damaged file, and of the fresh one after it
};

// Each case has one complete value before the cut, and `loaded` begins with it. For screens and
// presets the second name is that of the untouched slot, as in "Opening,Preset 2". The root
// element is VEK for devices and matrices and VEK36 for the others.
const std::vector<DamageCase> &DamageCases() {
  static const std::vector<DamageCase> cases = {
      {"Users.xml",
       CutFile("VEK36", "Users", "<Name>Administrator</Name>", "<Name>bob</Name><PasswordSalt>00112233"),
       UsersLoaded, "Administrator"},
      {"bob/Shows.xml", CutFile("VEK36", "Shows", "<Name>Gala</Name>", "<Name>Cut</Name><FileTy"), ShowsLoaded,
       "Gala"},
      {"Setup.xml",
       "<?xml version=\"1.0\"?><VEK36><Setup><LightIntensity>7</LightIntensity><RemotePort>12", SetupLoaded,
       "7/11000"},
      {"bob/Gala/Screens.xml", CutFile("VEK36", "Screens", "<Name>Stage</Name>", "<Name>Cut"), ScreensLoaded,
       "Stage,Screen 2"},
      {"bob/Gala/Screen0/Presets.xml", CutFile("VEK36", "Presets", "<Name>Opening</Name>", "<Name>Cut</Na"),
       PresetsLoaded, "Opening,Preset 2"},
      {"bob/Gala/Screen0/Devices.xml", CutFile("VEK", "Devices", "<Name>Left</Name>", "<Name>Right</Name><I"),
       DevicesLoaded, "Left"},
      {"bob/Gala/Matrices.xml", CutFile("VEK", "Devices", "<Name>Hall</Name>", "<Name>Foyer"), MatricesLoaded,
       "Hall"},
  };
  return cases;
}

// Takes each kind of file through the same steps: load the cut file, compare the copy kept aside,
// parse the file written back, count what the operator was told, then load once more.
TEST(StoredFiles, ADamagedFileIsKeptAsideAndWhatCouldBeReadIsWrittenBackAtOnce) {
  FixedStamp stamp;
  screentest::ScreenRig rig;
  for (const DamageCase &c : DamageCases()) {
    SCOPED_TRACE(c.file);
    QTemporaryDir dir;
    const QString path = dir.filePath(c.file);
    ASSERT_TRUE(WriteAll(path, c.bytes));
    // Made anew for each case, so that the counts below start from zero; its destructor takes the
    // services out before the next case sets its own.
    showtest::MessageBoxesStandIn boxes;
    testing::internal::CaptureStderr();
    EXPECT_EQ(c.load(path), c.loaded);
    const QString printed = QString::fromStdString(testing::internal::GetCapturedStderr());

    const QString aside = path + kStamp;
    EXPECT_EQ(ReadAll(aside), c.bytes);
    platform::XmlDocument fresh;
    // No save is called in this test, so a file that parses here was written back by the load
    // itself.
    EXPECT_TRUE(fresh.LoadFromFile(path)) << ReadAll(path).toStdString();
    ASSERT_EQ(boxes.Dialogs().size(), 1);
    EXPECT_EQ(boxes.shown.back().type, amtWarning);
    // The box and the line on stderr must each name both the file and the copy kept aside.
    for (const QString &told : {boxes.Dialogs()[0], printed}) {
      EXPECT_TRUE(told.contains(path)) << told.toStdString();
      EXPECT_TRUE(told.contains(aside)) << told.toStdString();
    }
    EXPECT_EQ(printed.count('\n'), 1);

    // The fresh file loads the same, and is no damage.
    EXPECT_EQ(c.load(path), c.loaded);
    // Still the one box and the one copy of the first load; a second of either would mean that the
    // file written back is itself taken for damaged.
    EXPECT_EQ(boxes.Dialogs().size(), 1);
    EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList({"*.damaged-*"}, QDir::Files).size(), 1);
  }
}

// A missing file, an empty section and a root without its section are ordinary states. None may
// lead to a box or a copy kept aside, and the load must not write to the file.
TEST(StoredFiles, AMissingFileOrAnEmptySectionIsNoDamage) {
  const struct {
    const char *file;
    QByteArray bytes; // empty: no file
    TLoader load;
  } cases[] = {
      {"Users.xml", {}, UsersLoaded},
      {"bob/Shows.xml", "<VEK36><Shows/></VEK36>", ShowsLoaded},
      {"bob/Gala/Screen0/Presets.xml", "<VEK36><Presets>\n</Presets></VEK36>", PresetsLoaded},
      {"Setup.xml", "<VEK36/>", SetupLoaded},
      {"bob/Gala/Matrices.xml", "<VEK><Devices/></VEK>", MatricesLoaded},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.file);
    QTemporaryDir dir;
    const QString path = dir.filePath(c.file);
    // Made even when the case has no file, so that the load meets a missing file and not a missing
    // folder.
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!c.bytes.isEmpty())
      ASSERT_TRUE(WriteAll(path, c.bytes));
    showtest::MessageBoxesStandIn boxes;
    c.load(path);
    EXPECT_TRUE(boxes.Dialogs().isEmpty());
    EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList({"*.damaged-*"}, QDir::Files), QStringList());
    // For the case without a file both sides are empty: the load has put no content there.
    EXPECT_EQ(ReadAll(path), c.bytes);
  }
}

TEST(StoredFiles, ASecondDamageOfTheSameMomentTakesTheNextFreeName) {
  FixedStamp stamp;
  QTemporaryDir dir;
  const QString path = dir.filePath("Shows.xml");
  // The first round expects path + kStamp. The second damages the same path at the same moment,
  // finds that name taken, and expects path + kStamp + "-2".
  for (const char *aside : {kStamp, "-2"}) {
    ASSERT_TRUE(WriteAll(path, "<VEK36><Shows><Item0>"));
    showtest::MessageBoxesStandIn boxes;
    ShowsLoaded(path);
    // The QByteArray makes this a comparison of the texts; == on two char pointers would compare
    // addresses.
    const QString expected = path + kStamp + (QByteArray(aside) == kStamp ? "" : aside);
    EXPECT_EQ(ReadAll(expected), "<VEK36><Shows><Item0>");
  }
}

// The name has 244 characters, within the usual limit of 255 for a folder entry. A stamp as long
// as kStamp adds 25 and makes 269, so the file can be written but not renamed.
TEST(StoredFiles, AFileThatCannotBeMovedIsNeverOverwritten) {
  QTemporaryDir dir;
  // A stamped name longer than a folder entry may be: the rename fails, even for the superuser.
  const QString path = dir.filePath(QString(240, 'u') + ".xml");
  const QByteArray bytes = CutFile("VEK36", "Shows", "<Name>Gala</Name>", "<Name>Cut");
  ASSERT_TRUE(WriteAll(path, bytes));
  showtest::MessageBoxesStandIn boxes;
  TobShowList shows;
  testing::internal::CaptureStderr();
  shows.LoadFromFile(path);
  const std::string printed = testing::internal::GetCapturedStderr();
  // The whole entry is still taken into memory although the file could not be moved.
  EXPECT_EQ(shows.Count(), 1);
  EXPECT_EQ(ReadAll(path), bytes);
  ASSERT_EQ(boxes.Dialogs().size(), 1);
  EXPECT_TRUE(boxes.Dialogs()[0].contains("could not be set aside")) << boxes.Dialogs()[0].toStdString();
  EXPECT_NE(printed.find("could not be set aside"), std::string::npos);
  // Its saves fail, saying why.
  EXPECT_FALSE(shows.SaveToFile(path));
  // The list holds Gala alone, so a save would replace the only copy of the cut entry. It is
  // refused for that reason, and the reason can be read from the list.
  EXPECT_TRUE(shows.SaveError().contains("could not be set aside")) << shows.SaveError().toStdString();
  EXPECT_EQ(ReadAll(path), bytes);
}

TEST(StoredFiles, PresetsBrokenInsideMemory60KeepTheSixtyBeforeIt) {
  QTemporaryDir dir;
  const QString path = dir.filePath("Presets.xml");
  TobPresetList saved(aptMemory, 64);
  for (int i = 0; i < 64; ++i)
    saved.GetItem(i)->SetName(QStringLiteral("Memory %1").arg(i));
  ASSERT_TRUE(saved.SaveToFile(path));
  QByteArray bytes = ReadAll(path);
  const qsizetype at = bytes.indexOf("Memory 60");
  // indexOf gives -1 when the text is not found, and the next line would then change a byte of
  // something else.
  ASSERT_GT(at, 0);
  // Offset 3 is the "o", so "Memory 60" becomes "Mem<ry 60". That opens a tag which cannot be well
  // formed, and the parser stops inside item 60 with items 0 to 59 complete.
  bytes[at + 3] = '<';
  ASSERT_TRUE(WriteAll(path, bytes));

  showtest::MessageBoxesStandIn boxes;
  TobPresetList presets(aptMemory, 64);
  // False although sixty names were taken: the result tells of the damage, not of an empty list.
  // By then the file has been written back, so the second list loads it with true.
  EXPECT_FALSE(presets.LoadFromFile(path));
  TobPresetList fresh(aptMemory, 64);
  ASSERT_TRUE(fresh.LoadFromFile(path));
  for (int i = 0; i < 64; ++i) {
    SCOPED_TRACE(i);
    // The slots' own names count from one, so index 59 is still "Memory 59" and index 60 is
    // "Preset 61".
    const QString name = i < 60 ? QStringLiteral("Memory %1").arg(i) : QStringLiteral("Preset %1").arg(i + 1);
    EXPECT_EQ(presets.GetItem(i)->Name(), name);
    EXPECT_EQ(fresh.GetItem(i)->Name(), name);
  }
  EXPECT_EQ(QDir(dir.path()).entryList({"Presets.xml.damaged-*"}, QDir::Files).size(), 1);
}

// A start and a stop of the hub on the folder's files: what it printed; the boxes it showed are in Boxes.
QString StartAndStop(const coretest::ProgramFolder &Folder, coretest::RecordingBoxes &Boxes) {
  // The services live in this function only, so they are taken out before it returns. The hub is
  // made and destroyed within the capture, so that lines printed while it stops are counted too.
  TUiServices services;
  services.MessageBoxes = &Boxes;
  SetUiServices(&services);
  testing::internal::CaptureStderr();
  { TobCoreVars hub(Folder.ini); }
  const QString printed = QString::fromStdString(testing::internal::GetCapturedStderr());
  SetUiServices(nullptr);
  return printed;
}

TEST(StoredFiles, AStartOnAUserFileCutInsideItsSecondUserKeepsTheAdministratorAndHisPassword) {
  coretest::ProgramFolder folder;
  folder.WriteIni();
  TPasswordForm password;
  // A real salt and hash are put into the file, so that the test can log on after the rewrite and
  // prove that both came through unchanged. The cut lies in bob's entry, after the administrator's
  // is closed.
  ASSERT_TRUE(VEKMakePasswordForm("Régie-7", password));
  const QByteArray bytes = CutFile("VEK36", "Users",
                                   "<Name>Administrator</Name><PasswordSalt>" + password.SaltHex.toLatin1() +
                                       "</PasswordSalt><PasswordHash>" + password.HashHex.toLatin1() +
                                       "</PasswordHash>",
                                   "<Name>bob</Name><PasswordSalt>" + password.SaltHex.toLatin1() + "</Pass");
  ASSERT_TRUE(WriteAll(folder.data + "Users.xml", bytes));
  coretest::RecordingBoxes boxes;
  const QString printed = StartAndStop(folder, boxes);

  // No fixed clock is set here, so the copy is found by its pattern instead of being named through
  // kStamp.
  const QStringList aside = QDir(folder.data).entryList({"Users.xml.damaged-*"}, QDir::Files);
  ASSERT_EQ(aside.size(), 1);
  EXPECT_EQ(ReadAll(folder.data + aside[0]), bytes);
  TobUserList users;
  ASSERT_TRUE(users.LoadFromFile(folder.data + "Users.xml"));
  ASSERT_EQ(users.Count(), 1);
  EXPECT_EQ(users.GetItem(0)->Name(), "Administrator");
  EXPECT_TRUE(users.GetItem(0)->CheckPassword("Régie-7"));
  ASSERT_EQ(boxes.shown.size(), 1);
  for (const QString &told : {boxes.shown[0], printed}) {
    // The space after the name matters: without it the check would also be met by the start of the
    // stamped name, which goes on with a dot.
    EXPECT_TRUE(told.contains(folder.data + "Users.xml ")) << told.toStdString();
    EXPECT_TRUE(told.contains(folder.data + aside[0])) << told.toStdString();
  }
}

TEST(StoredFiles, AStartOnADamagedSetupAndUserFileTellsBothInOneBox) {
  FixedStamp stamp;
  coretest::ProgramFolder folder;
  folder.WriteIni();
  ASSERT_TRUE(WriteAll(folder.data + "Setup.xml", "<?xml version=\"1.0\"?><VEK36><Setup><LightIntensity>7</Li"));
  ASSERT_TRUE(WriteAll(folder.data + "Users.xml", CutFile("VEK36", "Users", "<Name>Administrator</Name>", "<Name>bo")));
  coretest::RecordingBoxes boxes;
  const QString printed = StartAndStop(folder, boxes);

  ASSERT_EQ(boxes.shown.size(), 1);
  for (const char *file : {"Setup.xml", "Users.xml"}) {
    SCOPED_TRACE(file);
    const QString name = folder.data + file;
    ASSERT_TRUE(QFileInfo::exists(name + kStamp));
    EXPECT_TRUE(boxes.shown[0].contains(name + " ")) << boxes.shown[0].toStdString();
    EXPECT_TRUE(boxes.shown[0].contains(name + kStamp)) << boxes.shown[0].toStdString();
    // Picks the lines that name this file followed by a space. On stderr each file has a line of
    // its own, while the single box holds both.
    const QStringList lines = printed.split('\n', Qt::SkipEmptyParts).filter(name + " ");
    ASSERT_EQ(lines.size(), 1) << printed.toStdString();
    EXPECT_TRUE(lines[0].contains(name + kStamp)) << printed.toStdString();
  }
}

} // namespace
