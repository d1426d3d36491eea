// The updater as the console runs it: a signed update packed by setup-pack, run unattended on a root
// folder with logging tools; what it runs, writes and refuses.
#include <csignal>

#include <QImage>
#include <QLockFile>
#include <QRegularExpression>
#include <QTest>
#include <QtEndian>

#include "tests/updater/UpdaterRig.h"
#include "updater/Setup.h"

namespace {

using namespace updatertest;

// The keys and the good update, made once for the program.
struct TShared {
  QTemporaryDir dir;
  TSigningKey key = MakeKey(dir.path(), "update.key");
  TSigningKey other = MakeKey(dir.path(), "other.key");
  TResources resources;
  QByteArray good;
  TShared() {
    resources.Vku = GoodVku();
    good = Pack(dir.path(), dir.filePath("good.exe"), resources, key);
  }
};
TShared &Shared() {
  static TShared shared;
  return shared;
}

const QStringList kToolLines = {
    R"(ewfmgr "c:" "-deactivatehorm")", R"(ewfmgr "c:" "-commitanddisable" "-live")", R"(ewfmgr "c:" "-enable")",
    R"(VEK36 Keyboard Updater "-s" "-x")", R"(xpepm "-restart")"};

struct SetupTest : testing::Test {
  TConsole console;
  const TSigningKey &key = Shared().key;

  void SetUp() override { ASSERT_FALSE(Shared().good.isEmpty()) << "setup-pack made the update"; }
  // An update of these resources, packed with setup-pack.
  QByteArray Update(const TResources &R, const QString &Program = VEK36_SETUP_UNDER_TEST) {
    QString errors;
    const QByteArray update = Pack(console.dir.path(), console.File("update.exe"), R, key, Program, &errors);
    EXPECT_FALSE(update.isEmpty()) << errors.toStdString();
    return update;
  }
  // The restart tool is not waited for: its line comes when it has run.
  void WaitForRestart() {
    EXPECT_TRUE(QTest::qWaitFor([&] { return console.Log().contains(kToolLines.last()); }, 10000));
  }
};

TEST_F(SetupTest, InstallsTheProgramCursorsAndSettingsThenRestarts) {
  WriteAll(console.Root + "/VEK36/Vek36", "an older program, longer than the new one's first line");
  WriteAll(console.Root + "/Registry.ini", ReadAll(VEK36_FIXTURES "/updater/Registry-before.ini"));
  QString errors;
  ASSERT_EQ(console.Run(Shared().good, key.PublicHex, &errors), 0) << errors.toStdString();
  WaitForRestart();
  EXPECT_EQ(console.Log(), kToolLines);
  const QFileInfo program(console.Root + "/VEK36/Vek36");
  EXPECT_EQ(ReadAll(program.filePath()), Shared().resources.Vek36);
  EXPECT_TRUE(program.permission(QFile::ExeOwner));
  EXPECT_FALSE(QFileInfo::exists(program.filePath() + ".new"));
  EXPECT_EQ(ReadAll(console.Root + "/Windows/Cursors/arrow_ZR.cur"), Shared().resources.Arrow);
  EXPECT_EQ(ReadAll(console.Root + "/Windows/Cursors/busy_ZR.cur"), Shared().resources.Busy);
  EXPECT_EQ(QString::fromUtf8(ReadAll(console.Root + "/Registry.ini")).toStdString(),
            QString::fromUtf8(ReadAll(VEK36_FIXTURES "/updater/Registry-after.ini")).toStdString());
  EXPECT_TRUE(QFileInfo(console.Root + "/VEK36/Tmp").isDir());
  EXPECT_TRUE(QDir(console.Root + "/VEK36/Tmp").isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
  const QStringList steps = console.Steps();
  ASSERT_EQ(steps.size(), 19);
  EXPECT_EQ(steps[2], "15") << "after the write filter";
  EXPECT_EQ(steps[7], "40") << "after the installation";
  EXPECT_EQ(steps.last(), "95");
}

// A file whose damage is behind a good signature: the payload with its last 16 bytes (the footer) or its
// tar changed.
QByteArray Payload(const QByteArray &Update) { return Update.chopped(platform::UpdateManifestSize); }
qsizetype TarOffset(const QByteArray &Update) {
  const QByteArray payload = Payload(Update);
  return qsizetype(qFromLittleEndian<uint64_t>(payload.constData() + payload.size() - 8));
}
QByteArray WithFooterOffset(const QByteArray &Update, uint64_t Offset) {
  QByteArray payload = Payload(Update);
  qToLittleEndian(Offset, payload.data() + payload.size() - 8);
  return Signed(Shared().dir.path(), payload, Shared().key);
}
// The program, a tar of these resources and a good footer, signed.
QByteArray WithResources(const QByteArray &Update, const std::vector<TEntry> &Resources) {
  QByteArray payload = Payload(Update).left(TarOffset(Update));
  payload += MakeTar(Resources);
  char offset[8];
  qToLittleEndian(uint64_t(TarOffset(Update)), offset);
  payload += QByteArray("VEK36RES") + QByteArray(offset, 8);
  return Signed(Shared().dir.path(), payload, Shared().key);
}
std::vector<TEntry> ResourceEntries() {
  std::vector<TEntry> entries;
  for (const auto &[name, data] : Shared().resources.ByName())
    entries.push_back({name, AE_IFREG, data});
  return entries;
}
QByteArray Flip(QByteArray Data, qsizetype At) {
  Data[At] = char(Data[At] ^ 0x20);
  return Data;
}

struct RefusedCase {
  const char *name;
  std::function<QByteArray(const QByteArray &Good)> make;
  const char *message;
  bool runs = true; // the program still starts: cut into the program itself, it cannot
  bool otherKey = false;
};

const char *const kDamaged = "The update file is damaged.";
const char *const kNotSigned = "The update file is not signed for this console.";

const RefusedCase kRefused[] = {
    // In the section headers at the program's end, which loading it does not need.
    {"a byte of the program", [](const QByteArray &g) { return Flip(g, TarOffset(g) - 200); }, kDamaged},
    {"a byte of a resource", [](const QByteArray &g) { return Flip(g, g.indexOf("NEW VEK36 PROGRAM") + 3); },
     kDamaged},
    {"a byte of the footer",
     [](const QByteArray &g) { return Flip(g, g.size() - platform::UpdateManifestSize - 12); }, kDamaged},
    {"a byte of the manifest's version", [](const QByteArray &g) { return Flip(g, g.size() - 120 + 12); },
     kNotSigned},
    {"a byte of the signature", [](const QByteArray &g) { return Flip(g, g.size() - 10); }, kNotSigned},
    {"cut by one byte", [](const QByteArray &g) { return g.chopped(1); }, kDamaged},
    {"cut to half", [](const QByteArray &g) { return g.left(g.size() / 2); }, kDamaged, false},
    {"under 120 bytes", [](const QByteArray &g) { return g.right(119); }, kDamaged, false},
    {"footer offset beyond the tar", [](const QByteArray &g) { return WithFooterOffset(g, uint64_t(g.size())); },
     kDamaged},
    {"footer offset inside the tar", [](const QByteArray &g) { return WithFooterOffset(g, uint64_t(TarOffset(g) + 100)); },
     kDamaged},
    {"a resource missing",
     [](const QByteArray &g) {
       auto entries = ResourceEntries();
       entries.pop_back();
       return WithResources(g, entries);
     },
     kDamaged},
    {"a resource twice",
     [](const QByteArray &g) {
       auto entries = ResourceEntries();
       entries.push_back(entries.front());
       return WithResources(g, entries);
     },
     kDamaged},
    {"a resource of its own beside the five",
     [](const QByteArray &g) {
       auto entries = ResourceEntries();
       entries.push_back({"EXTRA", AE_IFREG, "x"});
       return WithResources(g, entries);
     },
     kDamaged},
    {"another key", [](const QByteArray &g) { return g; }, kNotSigned, true, true},
};

class Refused : public SetupTest, public testing::WithParamInterface<RefusedCase> {};

TEST_P(Refused, ExitsWithItsMessageRunningAndWritingNothing) {
  const RefusedCase &c = GetParam();
  const QByteArray update = c.make(Shared().good);
  const QString keyHex = c.otherKey ? Shared().other.PublicHex : key.PublicHex;
  // The check itself, as the program makes it.
  EXPECT_EQ(updater::UpdateFileMessage(platform::ReadUpdateFile(update, keyHex)).toStdString(), c.message);
  if (!c.runs)
    return;
  WriteAll(console.Root + "/VEK36/Vek36", "the old program");
  WriteAll(console.Root + "/Registry.ini", "[HKEY_USERS\\.DEFAULT\\Control Panel\\Colors]\nBackground=1 2 3\n");
  const auto before = Tree(console.dir.path());
  QString errors;
  EXPECT_EQ(console.Run(update, keyHex, &errors), 1);
  EXPECT_EQ(errors.trimmed().toStdString(), c.message);
  EXPECT_FALSE(QFileInfo::exists(console.ToolLog)) << "no tool ran";
  QFile::remove(console.File("setup.exe"));
  EXPECT_EQ(Tree(console.dir.path()), before);
}

INSTANTIATE_TEST_SUITE_P(Update, Refused, testing::ValuesIn(kRefused), [](const auto &info) {
  QString name = QString::fromLatin1(info.param.name);
  name.replace(QRegularExpression("[^A-Za-z0-9]"), "_");
  return name.toStdString();
});

struct UnsafeCase {
  const char *name;
  TEntry entry;
};
const UnsafeCase kUnsafe[] = {
    {"parent", {"../x", AE_IFREG, "x"}},
    {"parent_inside", {"a/../../x", AE_IFREG, "x"}},
    {"absolute", {"/abs", AE_IFREG, "x"}},
    {"drive", {"C:\\x", AE_IFREG, "x"}},
    {"symlink", {"link", AE_IFLNK, {}, 0777, "/etc"}},
    {"hardlink", {"hard", AE_IFREG, {}, 0644, "VEK36 Keyboard Updater"}},
    {"device", {"null", AE_IFCHR, {}, 0666}},
};

class Unsafe : public SetupTest, public testing::WithParamInterface<UnsafeCase> {};

TEST_P(Unsafe, AnEntryOfTheKeyboardArchiveRefusesTheUpdate) {
  TResources r = Shared().resources;
  r.Vku = MakeTar({{"VEK36 Keyboard Updater", AE_IFREG, ReadAll(VEK36_LOGGING_TOOL), 0755}, GetParam().entry});
  const QByteArray update = Update(r);
  const auto before = Tree(console.Root);
  QString errors;
  EXPECT_EQ(console.Run(update, key.PublicHex, &errors), 1);
  EXPECT_EQ(errors.trimmed(), "The update file holds an unsafe entry: " + GetParam().entry.Name);
  EXPECT_FALSE(QFileInfo::exists(console.ToolLog));
  EXPECT_EQ(Tree(console.Root), before);
}

INSTANTIATE_TEST_SUITE_P(Vku, Unsafe, testing::ValuesIn(kUnsafe),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(SetupTest, WithoutAKeyAndInTheShippedProgramNothingRuns) {
  const auto before = Tree(console.Root);
  QString errors;
  EXPECT_EQ(console.Run(Shared().good, QString(), &errors), 1);
  EXPECT_EQ(errors.trimmed(), "Updates are not enabled in this build.");
  // The shipped program reads no key from its environment.
  const QByteArray shipped = Update(Shared().resources, VEK36_SETUP_SHIPPED);
  EXPECT_EQ(console.Run(shipped, key.PublicHex, &errors), 1);
  EXPECT_TRUE(errors.trimmed() == "Updates are not enabled in this build." ||
              errors.trimmed() == "The update file is not signed for this console.")
      << errors.toStdString();
  EXPECT_FALSE(QFileInfo::exists(console.ToolLog));
  QFile::remove(console.File("setup.exe"));
  EXPECT_EQ(Tree(console.Root), before);
}

TEST_F(SetupTest, AnArchiveWithoutTheKeyboardUpdaterOrWithAMissingToolGoesOn) {
  TResources r = Shared().resources;
  r.Vku = MakeTar({{"readme.txt", AE_IFREG, "no updater here"}});
  r.Splash = "not a picture";
  QFile::remove(console.Tools + "/ewfmgr");
  QString errors;
  ASSERT_EQ(console.Run(Update(r), key.PublicHex, &errors), 0) << errors.toStdString();
  WaitForRestart();
  EXPECT_EQ(console.Log(), QStringList{kToolLines.last()});
  EXPECT_EQ(console.Steps().size(), 19) << "a skipped tool still makes its step";
}

TEST_F(SetupTest, AFileBeforeItsFolderStopsTheUnpackingButTheSequenceGoesOn) {
  TResources r = Shared().resources;
  r.Vku = MakeTar({{"VEK36 Keyboard Updater", AE_IFREG, ReadAll(VEK36_LOGGING_TOOL), 0755},
                   {"sub/firmware.bin", AE_IFREG, "no folder entry before it"},
                   {"after.txt", AE_IFREG, "never unpacked"}});
  // Left in the unpacking folder: a read-only file and a link to a folder outside.
  const QString tmp = console.Root + "/VEK36/Tmp";
  const QString outside = console.File("outside");
  QDir().mkpath(tmp);
  QDir().mkpath(outside);
  WriteAll(outside + "/keep", "kept");
  WriteAll(tmp + "/read-only", "old");
  QFile::setPermissions(tmp + "/read-only", QFile::ReadOwner);
  QDir().mkpath(tmp + "/locked/inner");
  WriteAll(tmp + "/locked/inner/file", "old");
  QFile::setPermissions(tmp + "/locked", QFile::ReadOwner | QFile::ExeOwner);
  ASSERT_TRUE(QFile::link(outside, tmp + "/outside-link"));
  QString errors;
  ASSERT_EQ(console.Run(Update(r), key.PublicHex, &errors), 0) << errors.toStdString();
  WaitForRestart();
  EXPECT_EQ(console.Log(), kToolLines) << "the updater unpacked before the stop runs";
  EXPECT_TRUE(QDir(tmp).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
  EXPECT_EQ(ReadAll(outside + "/keep"), "kept");
}

TEST_F(SetupTest, AProgramThatCannotBeReplacedEndsTheUpdateWithTheOldOneKept) {
  WriteAll(console.Root + "/VEK36/Vek36", "the old program");
  ASSERT_TRUE(QDir().mkpath(console.Root + "/VEK36/Vek36.new"));
  QString errors;
  EXPECT_EQ(console.Run(Shared().good, key.PublicHex, &errors), 1);
  EXPECT_EQ(errors.trimmed(), "Cannot write " + console.Root + "/VEK36/Vek36");
  EXPECT_EQ(ReadAll(console.Root + "/VEK36/Vek36"), "the old program");
  EXPECT_EQ(console.Log(), kToolLines.mid(0, 3)) << "no restart";
  EXPECT_EQ(console.Steps(), (QStringList{"5", "10", "15"}));
}

TEST_F(SetupTest, AStoreThatCannotBeWrittenEndsTheUpdateAfterTheStep) {
  ASSERT_TRUE(QDir().mkpath(console.Root + "/Registry.ini"));
  QString errors;
  EXPECT_EQ(console.Run(Shared().good, key.PublicHex, &errors), 1);
  EXPECT_EQ(errors.trimmed(), "Cannot write registry value "
                              "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\policies\\Explorer\\"
                              "NoDriveTypeAutoRun");
  EXPECT_EQ(console.Log(), kToolLines.mid(0, 4)) << "no restart";
  ASSERT_FALSE(console.Steps().isEmpty());
  EXPECT_EQ(console.Steps().last(), "45") << "the failed action's step is made";
  EXPECT_FALSE(QFileInfo::exists(console.Root + "/Windows/Cursors/arrow_ZR.cur"));
}

TEST_F(SetupTest, ALiveInstanceEndsASecondAtOnceAndAKilledOnesLockIsTakenOver) {
  {
    QLockFile held(console.Runtime + "/" + updater::SetupLockName);
    ASSERT_TRUE(held.tryLock(0));
    EXPECT_EQ(console.Run(Shared().good, key.PublicHex), 0);
    EXPECT_FALSE(QFileInfo::exists(console.ToolLog)) << "nothing ran";
  }
  // An instance killed while it waits for the write filter.
  const QString hang = console.File("hang");
  QProcessEnvironment env = console.Environment(key.PublicHex);
  env.insert("VEK36_TOOL_HANG", hang);
  const QString program = console.File("setup.exe");
  WriteAll(program, Shared().good);
  QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  QProcess first;
  first.setProcessEnvironment(env);
  first.start(program, {"--root", console.Root, "--tools", console.Tools, "--unattended"});
  ASSERT_TRUE(QTest::qWaitFor([&] { return !ReadAll(hang).isEmpty(); }, 20000));
  first.kill();
  first.waitForFinished(10000);
  KillHangingTool(hang);
  QFile::remove(console.ToolLog);
  QString errors;
  ASSERT_EQ(console.Run(Shared().good, key.PublicHex, &errors), 0) << errors.toStdString();
  WaitForRestart();
  EXPECT_EQ(console.Log(), kToolLines);
}

TEST_F(SetupTest, TheRestartToolOutlivesTheUpdater) {
  const QString hang = console.File("hang");
  QProcessEnvironment env = console.Environment(key.PublicHex);
  env.insert("VEK36_TOOL_HANG", hang);
  env.insert("VEK36_TOOL_HANG_NAME", "xpepm");
  ASSERT_EQ(console.Run(Shared().good, key.PublicHex, nullptr, env), 0);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !ReadAll(hang).isEmpty(); }, 10000));
  const pid_t pid = pid_t(ReadAll(hang).trimmed().toLongLong());
  ASSERT_GT(pid, 1);
  EXPECT_EQ(::kill(pid, 0), 0) << "still running after the updater ended";
  KillHangingTool(hang);
  EXPECT_EQ(console.Log(), kToolLines);
}

TEST_F(SetupTest, VersionIsAnsweredWithoutADisplay) {
  QProcessEnvironment env;
  env.insert("QT_QPA_PLATFORM", "no-such-platform");
  QProcess p;
  p.setProcessEnvironment(env);
  p.start(VEK36_SETUP_SHIPPED, {"--version"});
  ASSERT_TRUE(p.waitForFinished(10000));
  EXPECT_EQ(p.exitCode(), 0);
  EXPECT_EQ(p.readAllStandardOutput(), "VEK36 Updater 1.2.231.974\n");
}

TEST(SetupPack, PacksThePlaceholderAssetsIntoAnUpdateThatChecks) {
  TResources r;
  r.Vku = ReadAll(VEK36_UPDATER_VKU);
  EXPECT_EQ(r.Arrow.size(), 766);
  EXPECT_EQ(r.Busy.size(), 766);
  EXPECT_EQ(QImage::fromData(r.Splash).size(), QSize(800, 480));
  const QByteArray update = Pack(Shared().dir.path(), Shared().dir.filePath("assets.exe"), r, Shared().key);
  const platform::TUpdateFile file = platform::ReadUpdateFile(update, Shared().key.PublicHex);
  ASSERT_EQ(file.Status, platform::TUpdateFileStatus::ufOk);
  EXPECT_EQ(file.Version, (platform::TUpdateVersion{1, 2, 231, 974}));
  EXPECT_EQ(file.Resources.at("VKU"), r.Vku);
  EXPECT_EQ(file.Resources.at("Splash_Background"), r.Splash);
}

TEST(ToolStandIns, SayWhatTheCommandLinesWouldDo) {
  struct Case {
    const char *tool;
    QStringList arguments;
    int exitCode;
    const char *says;
  } const cases[] = {
      {"ewfmgr", {"c:", "-deactivatehorm"}, 0, "ewfmgr c: -deactivatehorm: would turn off"},
      {"ewfmgr", {"c:", "-commitanddisable", "-live"}, 0, "ewfmgr c: -live: would do it at once"},
      {"ewfmgr", {"c:", "-enable"}, 0, "would switch the filter on from the next start"},
      {"ewfmgr", {"c:", "-format"}, 2, ""},
#ifndef VEK36_CONSOLE // a console build's restart tool restarts this machine
      {"xpepm", {"-restart"}, 0, "would restart the console"},
#endif
      {"xpepm", {"-shutdown"}, 2, ""},
  };
  for (const Case &c : cases) {
    QProcess p;
    p.start(QStringLiteral(VEK36_TOOL_STANDINS "/") + c.tool, c.arguments);
    ASSERT_TRUE(p.waitForFinished(10000)) << c.tool;
    EXPECT_EQ(p.exitCode(), c.exitCode) << c.tool << " " << c.arguments.join(' ').toStdString();
    EXPECT_TRUE(QString::fromLocal8Bit(p.readAllStandardOutput()).contains(c.says)) << c.says;
  }
}

TEST(SetupPack, RefusesAVersionOutsideTheRelationAndABadKey) {
  TConsole console;
  const QString out = console.File("out.exe");
  const QString badKey = console.File("bad.key");
  WriteAll(badKey, "not hex\n");
  struct Case {
    QStringList extra;
    QString key;
  } cases[] = {{{"--version", "1.2.231.975"}, Shared().key.PrivateFile}, {{}, badKey}};
  for (const Case &c : cases) {
    QStringList args = {"--program", VEK36_SETUP_UNDER_TEST, "--key", c.key, "--out", out};
    for (const auto &[name, data] : Shared().resources.ByName()) {
      WriteAll(console.File(name), data);
      args << "--resource" << name + "=" + console.File(name);
    }
    EXPECT_EQ(RunProgram(VEK36_SETUP_PACK, args + c.extra), 1) << c.extra.join(' ').toStdString();
    EXPECT_FALSE(QFileInfo::exists(out));
  }
  const QString made = console.File("made.key");
  ASSERT_EQ(RunProgram(VEK36_SETUP_PACK, {"--genkey", made}), 0);
  EXPECT_EQ(QFileInfo(made).permissions() & ~(QFile::ReadUser | QFile::WriteUser),
            QFile::ReadOwner | QFile::WriteOwner);
  EXPECT_TRUE(QRegularExpression("^[0-9a-f]{64}\n$").match(QString::fromLatin1(ReadAll(made))).hasMatch());
  EXPECT_TRUE(QRegularExpression("^[0-9a-f]{64}\n$").match(QString::fromLatin1(ReadAll(made + ".pub"))).hasMatch());
  const QByteArray first = ReadAll(made);
  EXPECT_EQ(RunProgram(VEK36_SETUP_PACK, {"--genkey", made}), 1) << "a key is never overwritten";
  EXPECT_EQ(ReadAll(made), first);
}

} // namespace
