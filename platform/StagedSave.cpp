#include "platform/StagedSave.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <fcntl.h>
#include <unistd.h>

#include "platform/PathNames.h"

namespace platform {

namespace {

constexpr char kStaging[] = ".staging";
constexpr char kMark[] = ".complete";

QString gFolder;  // the folder of the active save, with a trailing separator
QString gStaging; // its staging folder, with a trailing separator
int gStopAfter = -1;
bool gStopped = false;

// One step of a save; false once a save cut short by a test must do nothing more.
bool Step() {
  if (gStopped)
    return false;
  if (gStopAfter == 0) {
    gStopped = true;
    return false;
  }
  if (gStopAfter > 0)
    --gStopAfter;
  return true;
}

void SyncFolder(const QString &Folder) {
  const int fd = ::open(QFile::encodeName(Folder).constData(), O_RDONLY | O_DIRECTORY);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

// Moves every file of a marked staging into its place below Folder, then removes the staging.
bool MoveStagedFiles(const QString &Staging, const QString &Folder) {
  bool ok = true;
  QDirIterator it(Staging, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString file = it.next();
    const QString relative = QDir(Staging).relativeFilePath(file);
    if (relative == QLatin1String(kMark))
      continue;
    const QString target = QDir(Folder).filePath(relative);
    if (!Step())
      return false;
    ok = QDir().mkpath(QFileInfo(target).absolutePath()) &&
         ::rename(QFile::encodeName(file).constData(), QFile::encodeName(target).constData()) == 0 && ok;
  }
  if (!ok || !Step())
    return false;
  QDir(Staging).removeRecursively();
  SyncFolder(Folder);
  return true;
}

// A file name mkstemp made beside a file being written: "." + name + "." + six characters.
bool IsWriteTemporary(const QString &Name) {
  static const QRegularExpression kPattern(QStringLiteral("^\\..+\\.[A-Za-z0-9]{6}$"));
  return kPattern.match(Name).hasMatch();
}

} // namespace

TStagedSave::TStagedSave(const QString &Folder) {
  if (!gFolder.isEmpty() || Folder.isEmpty() || !QFileInfo(Folder).isDir())
    return;
  const QString folder = QDir::cleanPath(QFileInfo(Folder).absoluteFilePath()) + QLatin1Char('/');
  const QString staging = folder + QLatin1String(kStaging);
  // What an earlier save left is finished or dropped first, so that this one starts clean.
  FinishStagedSaves(Folder);
  if (!QDir().mkpath(staging))
    return;
  fActive = true;
  gFolder = folder;
  gStaging = staging + QLatin1Char('/');
}

TStagedSave::~TStagedSave() {
  if (!fActive)
    return;
  // A marked staging holds the save that counts: what a failed move left is finished by the next load.
  if (!gStopped && !fMarked)
    QDir(gStaging).removeRecursively();
  gFolder.clear();
  gStaging.clear();
}

bool TStagedSave::Commit() {
  if (!fActive)
    return !gStopped;
  const QString staging = gStaging, folder = gFolder;
  if (gStopped)
    return false;
  QFile mark(staging + QLatin1String(kMark));
  if (!mark.open(QIODevice::WriteOnly) || !mark.flush() || ::fsync(mark.handle()) != 0) {
    mark.close();
    return false;
  }
  mark.close();
  SyncFolder(staging);
  fMarked = true;
  if (!Step())
    return true;
  // From here the new save is the one that counts: a move that fails is finished by the next load.
  MoveStagedFiles(staging, folder);
  return true;
}

QString StagedFileName(const QString &FileName) {
  if (gStopped)
    return QString();
  if (gFolder.isEmpty())
    return FileName;
  const QString path = QDir::cleanPath(QFileInfo(FileName).absoluteFilePath());
  if (!path.startsWith(gFolder) || path.startsWith(gStaging))
    return FileName;
  const QString staged = gStaging + path.mid(gFolder.size());
  QDir().mkpath(QFileInfo(staged).absolutePath());
  return staged;
}

void StagedWriteDone() {
  if (!gFolder.isEmpty())
    Step();
}

void FinishStagedSaves(const QString &Folder) {
  if (Folder.isEmpty() || !QFileInfo(Folder).isDir() || QFileInfo(Folder).isSymLink())
    return;
  QStringList folders{QDir::cleanPath(QFileInfo(Folder).absoluteFilePath())};
  QDirIterator it(folders.front(), QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString sub = it.next();
    if (!sub.contains(QLatin1String("/") + QLatin1String(kStaging)))
      folders << sub;
  }
  for (const QString &folder : folders) {
    const QString staging = folder + QLatin1Char('/') + QLatin1String(kStaging);
    if (QFileInfo(staging).isDir() && !QFileInfo(staging).isSymLink()) {
      if (QFileInfo(staging + QLatin1Char('/') + QLatin1String(kMark)).isFile())
        MoveStagedFiles(staging, folder);
      else if (IsInsideFolder(staging, folder))
        QDir(staging).removeRecursively();
    }
    for (const QFileInfo &file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
      if (IsWriteTemporary(file.fileName()))
        QFile::remove(file.absoluteFilePath());
  }
}

bool StagedSaveStopped() { return gStopped; }

void SetStagedSaveStopAfter(int Steps) {
  gStopAfter = Steps;
  gStopped = false;
}

} // namespace platform
