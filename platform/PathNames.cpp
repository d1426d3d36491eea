/*
 * Decides whether a name can serve as a single folder name and whether a path lies below a given
 * folder. ChildFolder joins the two checks: the name is vetted first, then the combined path is
 * tested against its parent. Only the link test looks at the disk.
 */
#include "platform/PathNames.h"

#include <climits>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace platform {

QString CheckFolderName(const QString &Name) {
  if (Name.isEmpty())
    return QStringLiteral("The name is empty.");
  if (Name == QLatin1String(".") || Name == QLatin1String(".."))
    return QStringLiteral("The name cannot be \".\" or \"..\".");
  for (const QChar c : Name) {
    if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':'))
      return QStringLiteral("The name cannot contain \"/\", \"\\\" or \":\".");
    if (c.category() == QChar::Other_Control)
      return QStringLiteral("The name cannot contain control characters.");
  }
  // Folder names are limited in bytes of the encoded name, not in characters.
  if (QFile::encodeName(Name).size() > NAME_MAX)
    return QStringLiteral("The name is too long.");
  return QString();
}

bool IsInsideFolder(const QString &Path, const QString &Folder) {
  if (Path.isEmpty() || Folder.isEmpty())
    return false;
  const QString folder = QDir::cleanPath(QDir(Folder).absolutePath());
  const QString path = QDir::cleanPath(QDir(Path).absolutePath());
  // The closing slash keeps "/data/users2" from counting as inside "/data/users". The size check
  // matters for the root folder, where path and prefix can both be "/".
  const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
  if (!path.startsWith(prefix) || path.size() == prefix.size())
    return false;
  // Every part between the folder and the last one must be a real folder, not a link to elsewhere.
  const QStringList parts = path.mid(prefix.size()).split(QLatin1Char('/'));
  QString walked = folder;
  // Folder itself and what lies above it are not tested. A part that does not exist is no link, so
  // a path yet to be created passes.
  for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
    walked += QLatin1Char('/') + parts[i];
    if (QFileInfo(walked).isSymLink())
      return false;
  }
  return true;
}

QString ChildFolder(const QString &Parent, const QString &Name) {
  if (Parent.isEmpty() || !CheckFolderName(Name).isEmpty())
    return QString();
  const QString folder = (Parent.endsWith(QLatin1Char('/')) ? Parent : Parent + QLatin1Char('/')) + Name;
  return IsInsideFolder(folder, Parent) ? folder : QString();
}

bool SameFolderName(const QString &A, const QString &B) {
  if (A.size() != B.size())
    return false;
  for (qsizetype i = 0; i < A.size(); ++i) {
    // Folded by hand, since Qt's case-insensitive comparison would also match letters such as "Ä"
    // and "ä".
    char16_t a = A[i].unicode(), b = B[i].unicode();
    if (a >= u'a' && a <= u'z')
      a = char16_t(a - u'a' + u'A');
    if (b >= u'a' && b <= u'z')
      b = char16_t(b - u'a' + u'A');
    if (a != b)
      return false;
  }
  return true;
}

} // namespace platform
