/*
 * Renames a damaged file to the first free stamped name and queues the outcome in gMet until
 * TakeDamagedFiles empties it. When no rename succeeds, the file's absolute name also enters
 * gRefused, which WriteRefusal consults. These globals have no lock, so calls must not overlap
 * between threads.
 */
#include "platform/DamagedFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>

namespace platform {

namespace {

std::vector<TDamagedFile> gMet;
QSet<QString> gRefused;
std::function<QDateTime()> gClock;

QString AbsoluteName(const QString &FileName) { return QFileInfo(FileName).absoluteFilePath(); }

} // namespace

TDamagedFile SetDamagedFileAside(const QString &FileName) {
  TDamagedFile file{FileName, QString(), QString()};
  const QDateTime now = gClock ? gClock() : QDateTime::currentDateTimeUtc();
  const QString base = FileName + QStringLiteral(".damaged-") +
                       now.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
  const QByteArray from = QFile::encodeName(FileName);
  int error = 0;
  for (int n = 1; n < 1000; ++n) {
    const QString aside = n == 1 ? base : base + QLatin1Char('-') + QString::number(n);
    // Never over another: a name taken is passed by.
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, QFile::encodeName(aside).constData(), RENAME_NOREPLACE) == 0) {
      file.AsideName = aside;
      break;
    }
    error = errno;
    // Only a taken name justifies another try; any other error ends the loop. If all 999 names are
    // taken, EEXIST remains as the reported reason.
    if (error != EEXIST)
      break;
  }
  if (file.AsideName.isEmpty()) {
    file.Error = QString::fromLocal8Bit(std::strerror(error));
    // Nothing removes an entry, so the refusal lasts as long as the process. The absolute form
    // lets relative and full spellings match.
    gRefused.insert(AbsoluteName(FileName));
  }
  gMet.push_back(file);
  return file;
}

std::vector<TDamagedFile> TakeDamagedFiles() { return std::exchange(gMet, {}); }

QString WriteRefusal(const QString &FileName) {
  if (gRefused.isEmpty() || !gRefused.contains(AbsoluteName(FileName)))
    return QString();
  return QStringLiteral("%1 is damaged and could not be set aside: it is not overwritten").arg(FileName);
}

void SetDamagedStampClock(std::function<QDateTime()> Clock) { gClock = std::move(Clock); }

} // namespace platform
