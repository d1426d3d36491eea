// Stored files that exist but do not load: each is renamed aside before anything rewrites it, and the
// names are kept for the next report to the operator.
#pragma once
#include <functional>
#include <vector>

#include <QDateTime>
#include <QString>

namespace platform {

struct TDamagedFile {
  QString FileName;
  // "<FileName>.damaged-<UTC stamp>"; empty when the file could not be moved.
  QString AsideName;
  // Why it could not be moved.
  QString Error;
};

// Renames FileName to "<FileName>.damaged-<yyyyMMddTHHmmssZ>", never over another file ("-2", "-3" ...
// after the stamp when that name is taken), and records it for TakeDamagedFiles. A file that cannot be
// moved is recorded too, and from then on SaveFileAtomically refuses to write over it.
TDamagedFile SetDamagedFileAside(const QString &FileName);
// The files met since the last call, in order.
std::vector<TDamagedFile> TakeDamagedFiles();
// Why FileName may not be written (a damaged file that could not be moved), or empty.
QString WriteRefusal(const QString &FileName);
// The wall clock of the stamps; tests set their own, null restores the system's.
void SetDamagedStampClock(std::function<QDateTime()> Clock);

} // namespace platform
