/*
 * Rewrites Windows-style paths as paths on this machine, using plain text operations that never
 * look at the disk.
 */
#include "platform/PathMapping.h"

#include <QDir>

namespace platform {

QString WithTrailingSlash(const QString &Path) {
  QString path = Path;
  // Stops at one character, so "/" stays itself; an empty path also gives "/".
  while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
    path.chop(1);
  return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

QString MapWindowsPath(const QString &Path, const QString &ProgramFolder) {
  QString path = Path.trimmed();
  path.replace(QLatin1Char('\\'), QLatin1Char('/'));
  // Noted now because cleanPath drops the trailing slash: "c:\a\..\b\" still ends as
  // "drives/C/b/".
  const bool trailing = path.endsWith(QLatin1Char('/'));
  QString mapped;
  if (path.size() >= 2 && path[1] == QLatin1Char(':') && path[0].isLetter() && path[0].unicode() < 128) {
    QString rest = path.mid(2);
    while (rest.startsWith(QLatin1Char('/')))
      rest.remove(0, 1);
    mapped = WithTrailingSlash(ProgramFolder) + QStringLiteral("drives/") + path[0].toUpper() +
             QLatin1Char('/') + rest;
  } else if (path.startsWith(QLatin1Char('/'))) {
    mapped = path;
  } else {
    mapped = WithTrailingSlash(ProgramFolder) + path;
  }
  mapped = QDir::cleanPath(mapped);
  return trailing ? WithTrailingSlash(mapped) : mapped;
}

} // namespace platform
