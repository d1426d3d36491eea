#include "links/Utils.h"

QStringList SplitString(const QString &Text, const QString &Delimiter, bool KeepLast) {
  QStringList pieces;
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
  if (KeepLast && from < Text.size())
    pieces << Text.mid(from);
  return pieces;
}
