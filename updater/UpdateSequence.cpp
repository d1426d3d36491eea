/*
 * Carries out the update in four stages, which RunUpdate chains so that the first to return false
 * ends it, with the reason in fError. Only a resource that cannot be written or a setting that
 * cannot be stored does that; results of the tools and of the unpacking are not looked at. The
 * sequence's own files go below fRoot, their bytes coming from fResources. A full run calls Step
 * 19 times, 3 for the write filter, 5 for the files and 11 for the settings, which takes a bar
 * with a step of 5 to 95.
 */
#include "updater/UpdateSequence.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/ProcessRunner.h"
#include "updater/FolderTools.h"

namespace updater {

namespace {

using platform::TRegistryType;

constexpr int kShowMinNoActive = 7;
constexpr int kShowMaximized = 3;

// The argument is joined to its neighbours as adjacent string literals, so it has to be a literal
// itself.
#define VEK36_FIREWALL_LIST(set)                                                                                   \
  "HKEY_LOCAL_MACHINE\\SYSTEM\\" set "\\Services\\SharedAccess\\Parameters\\FirewallPolicy\\StandardProfile\\"    \
  "AuthorizedApplications\\List"
// Text for the settings only; the file actually written is the one ProgramFile names.
#define VEK36_PROGRAM "C:\\VEK36\\Vek36.exe"
// %SYSTEMROOT% is stored unexpanded, which is why the values using it have the type
// rtExpandString.
#define VEK36_ARROW "%SYSTEMROOT%\\Cursors\\arrow_ZR.cur"
#define VEK36_BUSY "%SYSTEMROOT%\\Cursors\\busy_ZR.cur"

// Goes on after a short or interrupted write until all bytes are out; empty data succeeds without
// a write.
bool WriteAll(int Fd, const QByteArray &Data) {
  for (qsizetype done = 0; done < Data.size();) {
    const ssize_t n = ::write(Fd, Data.constData() + done, size_t(Data.size() - done));
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      return false;
    done += n;
  }
  return true;
}

} // namespace

// The order matters: ApplySystemSettings picks the entries by their place, counted from 1. A row
// inserted or moved shifts its groups, so both must change together. Data is text for every type,
// numbers included.
const TRegistrySetting RegistrySettings[16] = {
    {"HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\policies\\Explorer", "NoDriveTypeAutoRun",
     TRegistryType::rtDWord, "255"},
    {"HKEY_USERS\\.DEFAULT\\Control Panel\\Colors", "Background", TRegistryType::rtString, "132 132 140"},
    {"HKEY_USERS\\.DEFAULT\\Control Panel\\Cursors", "Arrow", TRegistryType::rtExpandString, VEK36_ARROW},
    {"HKEY_USERS\\.DEFAULT\\Control Panel\\Cursors", "Wait", TRegistryType::rtExpandString, VEK36_BUSY},
    {"HKEY_USERS\\.DEFAULT\\Control Panel\\Cursors", "AppStarting", TRegistryType::rtExpandString, VEK36_BUSY},
    {"HKEY_USERS\\.DEFAULT\\Control Panel\\Cursors", "Help", TRegistryType::rtExpandString, VEK36_BUSY},
    {"HKEY_CURRENT_USER\\Control Panel\\Colors", "Background", TRegistryType::rtString, "132 132 140"},
    {"HKEY_CURRENT_USER\\Control Panel\\Cursors", "Arrow", TRegistryType::rtExpandString, VEK36_ARROW},
    {"HKEY_CURRENT_USER\\Control Panel\\Cursors", "Wait", TRegistryType::rtExpandString, VEK36_BUSY},
    {"HKEY_CURRENT_USER\\Control Panel\\Cursors", "AppStarting", TRegistryType::rtExpandString, VEK36_BUSY},
    {"HKEY_CURRENT_USER\\Control Panel\\Cursors", "Help", TRegistryType::rtExpandString, VEK36_BUSY},
    {"HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Advanced", "EnableBalloonTips",
     TRegistryType::rtDWord, "0"},
    {"HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Policies\\System", "DisableStatusMessages",
     TRegistryType::rtDWord, "1"},
    // The firewall's list of allowed programs: path, scope (every network), state, description. Recorded
    // in the store only; nothing here opens this machine's firewall.
    {VEK36_FIREWALL_LIST("ControlSet001"), VEK36_PROGRAM, TRegistryType::rtString, VEK36_PROGRAM ":*:Enabled:VEK36"},
    {VEK36_FIREWALL_LIST("ControlSet002"), VEK36_PROGRAM, TRegistryType::rtString, VEK36_PROGRAM ":*:Enabled:VEK36"},
    {VEK36_FIREWALL_LIST("CurrentControlSet"), VEK36_PROGRAM, TRegistryType::rtString,
     VEK36_PROGRAM ":*:Enabled:VEK36"},
};

// cleanPath drops a trailing slash, so that the paths built below can add their own.
TUpdateSequence::TUpdateSequence(const QString &Root, const QString &Tools, std::map<QString, QByteArray> Resources)
    : fRoot(QDir::cleanPath(Root)), fTools(Tools), fResources(std::move(Resources)) {}

QString TUpdateSequence::ProgramFile() const { return fRoot + QStringLiteral("/VEK36/Vek36"); }
QString TUpdateSequence::TmpFolder() const { return fRoot + QStringLiteral("/VEK36/Tmp"); }
// The name must match an entry at the top of the VKU archive, as that is where the program comes
// from.
QString TUpdateSequence::KeyboardUpdater() const { return TmpFolder() + QStringLiteral("/VEK36 Keyboard Updater"); }
QString TUpdateSequence::CursorsFolder() const { return fRoot + QStringLiteral("/Windows/Cursors"); }
QString TUpdateSequence::StoreFile() const { return fRoot + QStringLiteral("/Registry.ini"); }

void TUpdateSequence::Step() {
  if (OnStep)
    OnStep();
}

bool TUpdateSequence::RunTool(const QString &Name, const QStringList &Arguments, bool Wait) {
  return platform::ProcessRunner::Current().ExecuteAndWait(Name, Arguments, fTools, Wait, kShowMinNoActive);
}

bool TUpdateSequence::RunUpdate() {
  return PrepareWriteFilter() && InstallFiles() && ApplySystemSettings() && FinishUpdate();
}

// Returns true whatever the tool reports. Each run is waited for, so the three commands take
// effect in this order.
bool TUpdateSequence::PrepareWriteFilter() {
  // Results are not looked at: a missing tool is skipped and its step still counts.
  for (const QStringList &arguments :
       {QStringList{"c:", "-deactivatehorm"}, QStringList{"c:", "-commitanddisable", "-live"}, QStringList{"c:", "-enable"}}) {
    RunTool(QStringLiteral("ewfmgr"), arguments, true);
    Step();
  }
  return true;
}

bool TUpdateSequence::InstallFiles() {
  if (!ExtractResourceToFile(QStringLiteral("VEK36"), ProgramFile(), true))
    return false;
  Step();
  // The archive lies in the folder it is unpacked into, so emptying that folder removes it as
  // well.
  const QString archive = TmpFolder() + QStringLiteral("/VKU.tar");
  if (!ExtractResourceToFile(QStringLiteral("VKU"), archive))
    return false;
  Step();
  // The result is not looked at: an archive that stops halfway leaves what it unpacked, and the
  // update goes on.
  ExtractTarToFolder(archive, TmpFolder());
  Step();
  // Waited for, because the next action deletes the folder this program is started from.
  platform::ProcessRunner::Current().ExecuteAndWait(KeyboardUpdater(), {"-s", "-x"}, QString(), true, kShowMaximized);
  Step();
  DeleteFolderContents(TmpFolder());
  Step();
  return true;
}

// First and Last count from 1 and are both included: (3, 6) writes the array's elements 2 to 5.
// The whole group makes one step, however many values it has.
bool TUpdateSequence::WriteSettings(int First, int Last) {
  bool ok = true;
  // Ends at the first failure; the values written before it stay in the store.
  for (int i = First; i <= Last && ok; ++i) {
    const TRegistrySetting &s = RegistrySettings[i - 1];
    ok = platform::WriteRegistryValue(StoreFile(), QString::fromLatin1(s.Key), QString::fromLatin1(s.Name), s.Type,
                                      QString::fromLatin1(s.Data));
    if (!ok)
      fError = QStringLiteral("Cannot write registry value %1")
                   .arg(QString::fromLatin1(s.Key) + QLatin1Char('\\') + QString::fromLatin1(s.Name));
  }
  // A failed value still makes its action's step.
  Step();
  return ok;
}

bool TUpdateSequence::ApplySystemSettings() {
  if (!WriteSettings(1, 1))
    return false;
  // The cursor files are written before the settings that name them. Both files together make one
  // step.
  if (!ExtractResourceToFile(QStringLiteral("CURSOR_ARROW_ZR"), CursorsFolder() + QStringLiteral("/arrow_ZR.cur")) ||
      !ExtractResourceToFile(QStringLiteral("CURSOR_BUSY_ZR"), CursorsFolder() + QStringLiteral("/busy_ZR.cur")))
    return false;
  Step();
  // Each pair is one action on one key, such as the four cursor values of 3 to 6; nine pairs make
  // nine steps.
  for (const auto &[first, last] : {std::pair{2, 2}, {3, 6}, {7, 7}, {8, 11}, {12, 12}, {13, 13}, {14, 14}, {15, 15},
                                    {16, 16}})
    if (!WriteSettings(first, last))
      return false;
  return true;
}

bool TUpdateSequence::FinishUpdate() {
  RestartSystem();
  return true;
}

void TUpdateSequence::RestartSystem() {
  // Not waited for, unlike the other tools, so the program can go on to its own end.
  RunTool(QStringLiteral("xpepm"), {"-restart"}, false);
  QCoreApplication::quit();
}

// Replaces Path in one move: the bytes go to a new file beside it, which is renamed over the old
// one once complete. Until the rename the old file stays whole, and a failure before it leaves the
// old file as it was.
bool TUpdateSequence::ExtractResourceToFile(const QString &ResourceName, const QString &Path, bool Executable) {
  // Set in advance so that each early return already has its message; cleared only at the end.
  fError = QStringLiteral("Cannot write %1").arg(Path);
  const auto resource = fResources.find(ResourceName);
  const QFileInfo info(Path);
  // The resource is looked for first, so a missing one does not create a folder.
  if (resource == fResources.end() || !QDir().mkpath(info.absolutePath()))
    return false;
  const QByteArray target = QFile::encodeName(Path);
  // In the same folder as the target, since rename cannot cross file systems.
  const QByteArray next = target + ".new";
  // Whatever stands at the new name goes first (a folder does not, and stops the write).
  ::unlink(next.constData());
  const mode_t mode = Executable ? 0755 : 0644;
  const int fd = ::open(next.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
  if (fd < 0)
    return false;
  // fchmod undoes what the umask took away. fsync has to come before the rename, or a power loss
  // could leave the final name on incomplete data.
  bool ok = ::fchmod(fd, mode) == 0 && WriteAll(fd, resource->second) && ::fsync(fd) == 0;
  // close stands first in the expression so that it runs even when ok is already false.
  ok = ::close(fd) == 0 && ok;
  ok = ok && ::rename(next.constData(), target.constData()) == 0;
  if (!ok) {
    ::unlink(next.constData());
    return false;
  }
  // Syncing the folder makes the rename itself last through a power loss. The new file is in place
  // by now, so a failure here is not reported.
  const int dir = ::open(QFile::encodeName(info.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  fError.clear();
  return true;
}

} // namespace updater
