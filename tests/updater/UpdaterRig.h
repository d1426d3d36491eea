// The updater as a process: updates packed by setup-pack with a key it made, tars with any entries,
// a root folder and a tools folder of logging tools, and a look at the whole tree before and after.
#pragma once
#include <map>
#include <vector>

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>

#include <archive.h>
#include <archive_entry.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include "platform/UpdateFile.h"

namespace updatertest {

inline QByteArray ReadAll(const QString &Name) {
  QFile f(Name);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
inline bool WriteAll(const QString &Name, const QByteArray &Data) {
  QFile f(Name);
  return f.open(QIODevice::WriteOnly) && f.write(Data) == Data.size();
}

// One entry of a tar made by a test.
struct TEntry {
  TEntry(const QString &Name, mode_t Type = AE_IFREG, const QByteArray &Data = {}, int Mode = 0644,
         const QString &Link = {})
      : Name(Name), Type(Type), Data(Data), Mode(Mode), Link(Link) {}
  QString Name;
  mode_t Type;
  QByteArray Data;
  int Mode;
  QString Link; // a symbolic link's target, or the first name of a hard link
};

// An uncompressed tar (ustar headers) of the entries, names stored as given.
inline QByteArray MakeTar(const std::vector<TEntry> &Entries) {
  archive *a = archive_write_new();
  archive_write_set_format_ustar(a);
  archive_write_set_bytes_in_last_block(a, 1);
  std::vector<char> buffer(1 << 22);
  size_t used = 0;
  archive_write_open_memory(a, buffer.data(), buffer.size(), &used);
  for (const TEntry &e : Entries) {
    archive_entry *entry = archive_entry_new();
    archive_entry_copy_pathname(entry, e.Name.toUtf8().constData());
    archive_entry_set_filetype(entry, e.Type);
    archive_entry_set_perm(entry, e.Mode);
    if (e.Type == AE_IFLNK)
      archive_entry_copy_symlink(entry, e.Link.toUtf8().constData());
    else if (!e.Link.isEmpty())
      archive_entry_copy_hardlink(entry, e.Link.toUtf8().constData());
    if (e.Type == AE_IFCHR)
      archive_entry_set_rdev(entry, makedev(1, 3));
    archive_entry_set_size(entry, e.Type == AE_IFREG && e.Link.isEmpty() ? e.Data.size() : 0);
    archive_write_header(a, entry);
    if (e.Type == AE_IFREG && e.Link.isEmpty())
      archive_write_data(a, e.Data.constData(), size_t(e.Data.size()));
    archive_entry_free(entry);
  }
  archive_write_close(a);
  archive_write_free(a);
  return QByteArray(buffer.data(), qsizetype(used));
}

// The process id a hanging tool wrote to Hang, killed; only a real one (never 0 or -1, a whole group).
inline pid_t KillHangingTool(const QString &Hang) {
  const pid_t pid = pid_t(ReadAll(Hang).trimmed().toLongLong());
  EXPECT_GT(pid, 1);
  if (pid > 1)
    ::kill(pid, SIGKILL);
  return pid;
}

// A key made by setup-pack --genkey, once for the test program.
struct TSigningKey {
  QString PrivateFile;
  QString PublicHex;
  QByteArray Private() const {
    return QByteArray::fromHex(ReadAll(PrivateFile).trimmed());
  }
};

inline int RunProgram(const QString &Program, const QStringList &Arguments, QString *Errors = nullptr,
                      const QProcessEnvironment &Env = QProcessEnvironment::systemEnvironment()) {
  QProcess p;
  p.setProcessEnvironment(Env);
  p.start(Program, Arguments);
  if (!p.waitForStarted(10000) || !p.waitForFinished(120000))
    return -1;
  if (Errors)
    *Errors = QString::fromLocal8Bit(p.readAllStandardError());
  return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
}

inline TSigningKey MakeKey(const QString &Folder, const QString &Name) {
  TSigningKey key;
  key.PrivateFile = QDir(Folder).filePath(Name);
  EXPECT_EQ(RunProgram(VEK36_SETUP_PACK, {"--genkey", key.PrivateFile}), 0);
  key.PublicHex = QString::fromLatin1(ReadAll(key.PrivateFile + ".pub").trimmed());
  return key;
}

// The five resources of an update, by name, as bytes.
struct TResources {
  QByteArray Vek36 = QByteArray("NEW VEK36 PROGRAM ").repeated(100);
  QByteArray Vku;
  QByteArray Arrow = ReadAll(VEK36_UPDATER_ASSETS "/arrow_ZR.cur");
  QByteArray Busy = ReadAll(VEK36_UPDATER_ASSETS "/busy_ZR.cur");
  QByteArray Splash = ReadAll(VEK36_UPDATER_ASSETS "/Splash_Background.png");
  std::map<QString, QByteArray> ByName() const {
    return {{"VEK36", Vek36}, {"VKU", Vku}, {"CURSOR_ARROW_ZR", Arrow}, {"CURSOR_BUSY_ZR", Busy},
            {"Splash_Background", Splash}};
  }
};

// The keyboard updater's archive of the tests: the logging tool as the updater, a folder and two files.
inline QByteArray GoodVku() {
  return MakeTar({{"VEK36 Keyboard Updater", AE_IFREG, ReadAll(VEK36_LOGGING_TOOL), 0755},
                  {"data", AE_IFDIR, {}, 0755},
                  {"data/firmware.bin", AE_IFREG, "firmware", 0444},
                  {"list.txt", AE_IFREG, "list", 0600}});
}

// Packs an update of Program with the resources, signed with Key; the file's bytes, empty on failure.
inline QByteArray Pack(const QString &Folder, const QString &Out, const TResources &R, const TSigningKey &Key,
                       const QString &Program = VEK36_SETUP_UNDER_TEST, QString *Errors = nullptr) {
  QStringList args = {"--program", Program, "--key", Key.PrivateFile, "--out", Out};
  for (const auto &[name, data] : R.ByName()) {
    const QString file = QDir(Folder).filePath("resource-" + name);
    EXPECT_TRUE(WriteAll(file, data));
    args << "--resource" << name + "=" + file;
  }
  if (RunProgram(VEK36_SETUP_PACK, args, Errors) != 0)
    return {};
  return ReadAll(Out);
}

// Payload followed by a manifest signed with Key: a file whose damage lies behind a good signature.
inline QByteArray Signed(const QString &Folder, const QByteArray &Payload, const TSigningKey &Key) {
  const QString file = QDir(Folder).filePath("signed.bin");
  EXPECT_TRUE(WriteAll(file, Payload));
  EXPECT_TRUE(platform::AppendUpdateManifest(file, {1, 2, 231, 974}, Key.Private()));
  return ReadAll(file);
}

// Every path below Folder with its kind, permission bits and bytes (a link's target), links not followed.
inline std::map<QString, QString> Tree(const QString &Folder) {
  std::map<QString, QString> tree;
  QDirIterator it(Folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    const QFileInfo info(path);
    struct stat st {};
    lstat(QFile::encodeName(path).constData(), &st);
    QString what = QString::number(st.st_mode, 8) + " ";
    if (info.isSymLink())
      what += "-> " + info.symLinkTarget();
    else if (info.isFile())
      what += QString::fromLatin1(ReadAll(path).toHex());
    tree[QDir(Folder).relativeFilePath(path)] = what;
  }
  return tree;
}

// A console's folders: the root, its tools (the logging tool as ewfmgr and xpepm), a runtime folder for
// the lock, and the files where the tools and the progress are logged.
struct TConsole {
  QTemporaryDir dir;
  QString Root = dir.filePath("root");
  QString Tools = dir.filePath("tools");
  QString Runtime = dir.filePath("run");
  QString ToolLog = dir.filePath("tools.log");
  QString Progress = dir.filePath("progress.log");

  TConsole() {
    QDir().mkpath(Root + "/VEK36");
    QDir().mkpath(Tools);
    QDir().mkpath(Runtime);
    QFile::setPermissions(Runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    for (const char *tool : {"ewfmgr", "xpepm"})
      QFile::copy(VEK36_LOGGING_TOOL, Tools + "/" + tool);
  }
  QString File(const QString &Name) const { return dir.filePath(Name); }
  QProcessEnvironment Environment(const QString &KeyHex) const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_RUNTIME_DIR", Runtime);
    env.insert("VEK36_TOOL_LOG", ToolLog);
    env.insert("VEK36_SETUP_PROGRESS", Progress);
    if (!KeyHex.isEmpty())
      env.insert("VEK36_SETUP_KEY", KeyHex);
    return env;
  }
  // Writes the update as an executable file and runs it unattended; its exit code.
  int Run(const QByteArray &Update, const QString &KeyHex, QString *Errors = nullptr,
          QProcessEnvironment Env = QProcessEnvironment()) {
    const QString program = File("setup.exe");
    QFile::remove(program);
    EXPECT_TRUE(WriteAll(program, Update));
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (Env.isEmpty())
      Env = Environment(KeyHex);
    return RunProgram(program, {"--root", Root, "--tools", Tools, "--unattended"}, Errors, Env);
  }
  QStringList Log() const { return QString::fromLocal8Bit(ReadAll(ToolLog)).split('\n', Qt::SkipEmptyParts); }
  QStringList Steps() const { return QString::fromLatin1(ReadAll(Progress)).split('\n', Qt::SkipEmptyParts); }
};

} // namespace updatertest
