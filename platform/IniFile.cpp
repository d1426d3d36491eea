/*
 * Parses INI text into a flat list of section, key and value entries, which the readers search
 * from the front. Each load clears the list first, so a failed open leaves it empty. Keys before
 * the first header belong to the section with the empty name.
 */
#include "platform/IniFile.h"

#include <QFile>

namespace platform {

bool IniFile::Load(const QString &FileName) {
  fEntries.clear();
  QFile file(FileName);
  if (!file.exists())
    return true;
  if (!file.open(QIODevice::ReadOnly))
    return false;
  LoadFromText(file.readAll());
  return true;
}

void IniFile::LoadFromText(const QByteArray &Text) {
  fEntries.clear();
  QByteArray text = Text;
  if (text.startsWith("\xEF\xBB\xBF"))
    text.remove(0, 3);
  QString section;
  for (const QByteArray &raw : text.split('\n')) {
    const QString line = QString::fromUtf8(raw).trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
      continue;
    if (line.startsWith(QLatin1Char('['))) {
      const qsizetype end = line.indexOf(QLatin1Char(']'));
      // For "[ Main ]" the bracket is at 7, so six characters are taken and trimmed to "Main".
      // Without a closing bracket the earlier section stays in force.
      if (end > 0)
        section = line.mid(1, end - 1).trimmed();
      continue;
    }
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    // Skips lines with no "=" (-1) or no key (0). The first "=" splits, so "a=b=c" gives key "a"
    // and value "b=c".
    if (eq <= 0)
      continue;
    fEntries.append({section, line.left(eq).trimmed(), line.mid(eq + 1).trimmed()});
  }
}

bool IniFile::ReadString(const QString &Section, const QString &Key, QString &Value) const {
  for (const TEntry &e : fEntries)
    if (e.Section.compare(Section, Qt::CaseInsensitive) == 0 && e.Key.compare(Key, Qt::CaseInsensitive) == 0) {
      Value = e.Value;
      return true;
    }
  return false;
}

QString IniFile::ReadString(const QString &Section, const QString &Key, const QString &Default) const {
  QString value;
  return ReadString(Section, Key, value) ? value : Default;
}

bool IniFile::ReadBool(const QString &Section, const QString &Key, bool Default) const {
  QString value;
  if (!ReadString(Section, Key, value))
    return Default;
  if (value.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
    return true;
  if (value.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
    return false;
  bool ok = false;
  const qlonglong number = value.toLongLong(&ok);
  // "2" and "-1" read as true; an empty value does not parse and gives Default.
  return ok ? number != 0 : Default;
}

} // namespace platform
