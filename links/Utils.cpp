/*
 * Locates the running program's file, splits texts, and removes or copies whole folder trees. The
 * directory and version functions share one lookup of the program file. Both tree walks deal with
 * a folder's files before descending into its sub-folders, and a failed entry does not stop the
 * others. Their public entry points settle the top folder first: a link there, or a destination
 * inside the source.
 */
#include "links/Utils.h"

#include "platform/Version.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <bit>

namespace {

QString RunningProgramFile() {
  // applicationFilePath needs an application object; until one exists, the kernel's link to the
  // executable gives the path.
  if (QCoreApplication::instance())
    return QCoreApplication::applicationFilePath();
  return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

// Every entry of a folder but "." and "..", hidden ones and broken links included.
QFileInfoList Entries(const QString &Folder) {
  return QDir(Folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                    QDir::Name);
}

bool RemoveSubNFiles(const QString &Folder) {
  bool ok = true;
  const QFileInfoList entries = Entries(Folder);
  for (const QFileInfo &entry : entries)
    if (entry.isSymLink() || !entry.isDir())
      QFile::remove(entry.absoluteFilePath()); // a link goes as a link; failures are skipped
  for (const QFileInfo &entry : entries)
    if (!entry.isSymLink() && entry.isDir()) {
      const QString sub = entry.absoluteFilePath();
      // The call stands before "&& ok", so an earlier failure never skips a later sub-folder. A
      // file left behind shows up in rmdir, which refuses a folder that is not empty.
      ok = RemoveSubNFiles(sub) && ok;
      ok = QDir().rmdir(sub) && ok;
    }
  return ok;
}

bool CopyInto(const QString &Source, const QString &Dest) {
  // A link where a folder goes is replaced, so nothing is written through it.
  if (QFileInfo(Dest).isSymLink() && !QFile::remove(Dest))
    return false;
  if (!QDir().mkpath(Dest))
    return false;
  bool ok = true;
  const QFileInfoList entries = Entries(Source);
  for (const QFileInfo &entry : entries)
    if (!entry.isSymLink() && entry.isFile()) {
      const QString target = Dest + QLatin1Char('/') + entry.fileName();
      // exists() follows links and is false for a broken one, hence the second test. The old entry
      // has to go because QFile::copy does not overwrite; a folder of that name cannot be removed
      // this way and counts as a failure.
      const QFileInfo existing(target);
      if ((existing.exists() || existing.isSymLink()) && !QFile::remove(target)) {
        ok = false;
        continue;
      }
      ok = QFile::copy(entry.absoluteFilePath(), target) && ok;
    }
  for (const QFileInfo &entry : entries)
    if (!entry.isSymLink() && entry.isDir())
      ok = CopyInto(entry.absoluteFilePath(), Dest + QLatin1Char('/') + entry.fileName()) && ok;
  return ok;
}

} // namespace

QString GetApplicationDirectory() {
  QString folder = QFileInfo(RunningProgramFile()).absolutePath();
  while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
    folder.chop(1);
  return folder;
}

bool GetApplicationVersion(const QString &FileName, int32_t &Major, int32_t &Minor, int32_t &Release,
                           int32_t &Build) {
  // Canonical paths let a link to the program match it; a file that does not exist gives an empty
  // path.
  const QString file = QFileInfo(FileName).canonicalFilePath();
  if (file.isEmpty() || file != QFileInfo(RunningProgramFile()).canonicalFilePath())
    return false;
  Major = platform::kVersionMajor;
  Minor = platform::kVersionMinor;
  Release = platform::kVersionRelease;
  Build = platform::kVersionBuild;
  return true;
}

QStringList SplitString(const QString &Text, const QString &Delimiter, bool KeepLast) {
  QStringList pieces;
  // An empty delimiter would be found at the same place for ever, so the whole text counts as the
  // last piece.
  if (Delimiter.isEmpty()) {
    if (KeepLast && !Text.isEmpty())
      pieces << Text;
    return pieces;
  }
  qsizetype from = 0;
  for (;;) {
    const qsizetype at = Text.indexOf(Delimiter, from);
    if (at < 0)
      break;
    pieces << Text.mid(from, at - from);
    from = at + Delimiter.size();
  }
  // With ";" the text "a;;b" gives "a" and "", then "b" only with KeepLast; "a;" gives just "a"
  // either way.
  if (KeepLast && from < Text.size())
    pieces << Text.mid(from);
  return pieces;
}

bool SplitIPAddress(const QString &Text, int32_t &A, int32_t &B, int32_t &C, int32_t &D) {
  const QStringList parts = Text.split(QLatin1Char('.'));
  if (parts.size() != 4)
    return false;
  int32_t *outputs[4] = {&A, &B, &C, &D};
  for (int i = 0; i < 4; ++i) {
    const QString &part = parts[i];
    if (part.isEmpty())
      return false;
    int32_t value = 0;
    for (const QChar ch : part) {
      if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
        return false;
      value = value * 10 + (ch.unicode() - '0');
      // Tested after each digit, so a long part cannot overflow: "256" goes 2, 25, 256 and fails.
      // Leading zeros pass: "010" is 10.
      if (value > 255)
        return false;
    }
    *outputs[i] = value;
  }
  return true;
}

int GetBitCount(uint8_t Value) { return std::popcount(Value); }

bool RemoveFullDir(const QString &Folder) {
  const QFileInfo folder(Folder);
  if (folder.isSymLink())
    return QFile::remove(Folder); // the link goes, never what it points to
  const bool ok = RemoveSubNFiles(Folder);
  return QDir().rmdir(Folder) && ok;
}

bool CopyFullDir(const QString &Source, const QString &Dest) {
  // Made before the comparison below, because canonicalFilePath is empty for a path that does not
  // exist.
  if (!QDir().mkpath(Dest))
    return false;
  const QFileInfo source(Source);
  if (source.isSymLink() || !source.isDir())
    return false;
  // A destination inside the source would copy itself without end.
  const QString from = source.canonicalFilePath();
  const QString to = QFileInfo(Dest).canonicalFilePath();
  // The added slash keeps siblings apart: /a/bc is not inside /a/b.
  if (to == from || to.startsWith(from + QLatin1Char('/')))
    return false;
  return CopyInto(from, to);
}
