// The program's platform pieces: the INI reader, Windows path mapping, the single-instance lock and the
// display count.
#include "platform/DisplaySettings.h"
#include "platform/IniFile.h"
#include "platform/PathMapping.h"
#include "platform/RegistryStore.h"
#include "platform/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace platform;

namespace {

// The file is closed when f goes out of scope, so the data is on disk for whoever opens the path
// next.
bool WriteFile(const QString &Path, const QByteArray &Data) {
  QFile f(Path);
  return f.open(QIODevice::WriteOnly) && f.write(Data) == Data.size();
}

TEST(IniFile, NamesInAnyCaseValuesAsWritten) {
  IniFile ini;
  // The text opens with a UTF-8 byte order mark and mixes CR LF with plain LF line ends; neither
  // may leak into names or values.
  ini.LoadFromText("\xEF\xBB\xBF; a comment\r\n"
                   "[path]\r\n"
                   "  DATA = D:\\VEK36\\Users\\  \r\n"
                   "data=second\r\n"
                   "Quoted=\"x\" ; not a comment\r\n"
                   "NoValue\r\n"
                   "[Run]\n"
                   "On_Board=false\n"
                   "Number=2\n"
                   "Junk=yes\n"
                   "[COM]\n"
                   "Port=\n");
  // DATA and data are the same key, and the first one wins. Blanks around the value go, but the
  // backslashes stay as written.
  EXPECT_EQ(ini.ReadString("PATH", "Data", "default"), "D:\\VEK36\\Users\\");
  EXPECT_EQ(ini.ReadString("Path", "quoted", "default"), "\"x\" ; not a comment");
  EXPECT_EQ(ini.ReadString("PATH", "NoValue", "default"), "default");
  EXPECT_EQ(ini.ReadString("PATH", "On_Board", "default"), "default") << "keys belong to their section";
  EXPECT_EQ(ini.ReadString("COM", "Port", "COM2"), "") << "an empty value is a value";
  EXPECT_FALSE(ini.ReadBool("RUN", "On_Board", true));
  EXPECT_TRUE(ini.ReadBool("RUN", "Number", false));
  // Junk is read with both defaults: "yes" is no recognised value, so the default must come back
  // each time. One call alone could not tell this from a fixed answer.
  EXPECT_TRUE(ini.ReadBool("RUN", "Junk", true));
  EXPECT_FALSE(ini.ReadBool("RUN", "Junk", false));
  EXPECT_TRUE(ini.ReadBool("RUN", "Missing", true));
}

TEST(IniFile, AMissingFileReadsEmptyAndAFolderFails) {
  QTemporaryDir dir;
  IniFile ini;
  // A missing file counts as loaded and leaves only defaults, whereas a path that cannot be read
  // as a file must report failure.
  EXPECT_TRUE(ini.Load(dir.filePath("none.ini")));
  EXPECT_EQ(ini.ReadString("RUN", "On_Board", "True"), "True");
  EXPECT_FALSE(ini.Load(dir.path()));
  ASSERT_TRUE(WriteFile(dir.filePath("store.ini"),
                        "[HKEY_LOCAL_MACHINE\\HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0]\n"
                        "Identifier=x86 Family 6 Model 13\n"));
  // The registry key serves as section name and the value name as key, both found in any case.
  EXPECT_EQ(ReadRegistryValue(dir.filePath("store.ini"),
                              "hkey_local_machine\\HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0", "identifier"),
            "x86 Family 6 Model 13");
  EXPECT_EQ(ReadRegistryValue(dir.filePath("none.ini"), "HKEY_LOCAL_MACHINE", "Identifier"), "");
}

TEST(PathMapping, DrivePathsLandUnderTheProgramFolder) {
  struct Case {
    const char *Path;
    const char *Mapped;
  };
  // A drive letter becomes an upper-case folder under drives, relative paths land under the
  // program folder, and absolute ones stay where they are apart from cleaning. A trailing slash
  // appears in the result only if the input had one.
  const Case cases[] = {
      {"D:\\VEK36\\Users\\", "/opt/vek/drives/D/VEK36/Users/"},
      {"e:\\", "/opt/vek/drives/E/"},
      {"E:", "/opt/vek/drives/E"},
      {"C:\\VEK36\\Tmp", "/opt/vek/drives/C/VEK36/Tmp"},
      {"/srv/data/", "/srv/data/"},
      {"/srv//data/../logs", "/srv/logs"},
      {"data\\users\\", "/opt/vek/data/users/"},
      {"  D:/mixed\\slashes/  ", "/opt/vek/drives/D/mixed/slashes/"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(MapWindowsPath(c.Path, "/opt/vek/"), c.Mapped) << c.Path;
  EXPECT_EQ(MapWindowsPath("D:\\x\\", "/opt/vek"), "/opt/vek/drives/D/x/");
  EXPECT_EQ(WithTrailingSlash("/a//"), "/a/");
  EXPECT_EQ(WithTrailingSlash("/"), "/");
}

// Points XDG_RUNTIME_DIR at an empty folder for one test. The members are initialised before the
// constructor's body runs, so old and had still see the former value; had tells an unset variable
// from an empty one.
struct RuntimeFolder {
  QTemporaryDir dir;
  QByteArray old = qgetenv("XDG_RUNTIME_DIR");
  bool had = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
  RuntimeFolder() { qputenv("XDG_RUNTIME_DIR", dir.path().toLocal8Bit()); }
  ~RuntimeFolder() {
    if (had)
      qputenv("XDG_RUNTIME_DIR", old);
    else
      qunsetenv("XDG_RUNTIME_DIR");
  }
};

TEST(SingleInstance, OneHolderAtATimeInTheRuntimeFolder) {
  RuntimeFolder runtime;
  SingleInstance first, second;
  EXPECT_EQ(first.FileName(), runtime.dir.filePath("mutexVEK36"));
  ASSERT_TRUE(first.TryLock());
  // Locking again through the object that already holds the lock succeeds.
  EXPECT_TRUE(first.TryLock());
  // Both objects live in one process, so the lock must tell holders apart even there. Being held
  // elsewhere is an ordinary result, hence the empty error text.
  EXPECT_EQ(second.Lock(), SingleInstance::TResult::HeldByAnother);
  EXPECT_TRUE(second.Error().isEmpty());
  first.Release();
  EXPECT_TRUE(second.TryLock());

  // With a runtime folder that does not exist, the lock falls back to the temporary folder.
  // RuntimeFolder still restores the value from before the test.
  qputenv("XDG_RUNTIME_DIR", runtime.dir.filePath("missing").toLocal8Bit());
  EXPECT_EQ(SingleInstance::LockFolder(), QDir::tempPath());
}

// A holder killed without any chance to clean up, and a file left over from a power cut, block nothing.
TEST(SingleInstance, AStaleLockIsTakenOver) {
  RuntimeFolder runtime;
  // The child reports through this pipe once it has tried the lock; without it the parent could
  // try first and win.
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    SingleInstance held;
    const char ok = held.TryLock() ? 1 : 0;
    [[maybe_unused]] ssize_t n = write(ready[1], &ok, 1);
    // The child must never leave this block: it would run the rest of the test a second time, and
    // the destructor of held would get its chance to clean up.
    for (;;)
      pause();
  }
  char ok = 0;
  ASSERT_EQ(read(ready[0], &ok, 1), 1);
  ASSERT_EQ(ok, 1);
  SingleInstance next;
  EXPECT_FALSE(next.TryLock()) << "the child holds it";
  kill(child, SIGKILL);
  int status = 0;
  // Waits until the child has really ended, since an earlier attempt could still find the lock
  // held.
  waitpid(child, &status, 0);
  EXPECT_TRUE(QFile::exists(next.FileName())) << "the killed holder left its file";
  EXPECT_TRUE(next.TryLock());
  next.Release();

  // Leftover content alone marks no holder; the file may exist and still be free.
  ASSERT_TRUE(WriteFile(next.FileName(), "12345\n"));
  SingleInstance afterPowerCut;
  EXPECT_TRUE(afterPowerCut.TryLock());
  close(ready[0]);
  close(ready[1]);
}

// Whatever stands in the lock file's place but a plain file fails the lock with a reason, and stays as it
// was: only a lock held by another copy is a second start.
TEST(SingleInstance, WhatIsNoPlainFileFailsWithAReason) {
  struct Case {
    const char *What;
    std::function<bool(const QString &Path, const QString &Folder)> Make;
    const char *Reason;
  };
  const Case cases[] = {
      {"a folder", [](const QString &P, const QString &) { return QDir().mkdir(P); }, "Is a directory"},
      {"a dangling link",
       [](const QString &P, const QString &F) { return QFile::link(F + "/nowhere", P); }, "symbolic link"},
      {"a link to a plain file",
       [](const QString &P, const QString &F) { return WriteFile(F + "/plain", "x") && QFile::link(F + "/plain", P); },
       "symbolic link"},
      {"a pipe", [](const QString &P, const QString &) { return mkfifo(QFile::encodeName(P).constData(), 0600) == 0; },
       "not a plain file"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.What);
    // A new folder for each case, because all of them put something different under the same lock
    // file name.
    RuntimeFolder runtime;
    SingleInstance lock;
    ASSERT_TRUE(c.Make(lock.FileName(), runtime.dir.path()));
    EXPECT_EQ(lock.Lock(), SingleInstance::TResult::Failed);
    EXPECT_FALSE(lock.Locked());
    EXPECT_TRUE(lock.Error().contains(c.Reason)) << lock.Error().toStdString();
    // Matters for the dangling link: opening it for creation would make the target file.
    EXPECT_FALSE(QFile::exists(runtime.dir.path() + "/nowhere")) << "a link is never followed";
  }
}

TEST(DisplaySettings, CountsTheConnectedOutputs) {
  QTemporaryDir drm;
  const auto connector = [&](const char *Name, const QByteArray &Status) {
    QDir(drm.path()).mkdir(Name);
    WriteFile(drm.filePath(QString::fromLatin1(Name) + "/status"), Status);
  };
  connector("card0-HDMI-A-1", "connected\n");
  connector("card0-VGA-1", "disconnected\n");
  connector("card1-DP-2", "connected\n");
  connector("card0", "connected\n"); // the card itself is no output
  SystemDisplaySettings settings(drm.path());
  EXPECT_EQ(settings.Count(), 2);
  EXPECT_FALSE(settings.SetExtendedDesktop(true, 1024, 768));
  // Makes settings the current object, which the next line checks by address rather than by value.
  ScopedDisplaySettings scoped(settings);
  EXPECT_EQ(&DisplaySettings::Current(), &settings);
}

} // namespace
