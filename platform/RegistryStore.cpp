/*
 * Keeps typed values in an INI file by putting a type tag in front of the data. Reading goes
 * through IniFile and strips the tag; writing works on the raw lines instead, so that comments,
 * blank lines and order survive. The writer validates its input, loads the old text, finds the
 * line to replace or the place to insert, and saves the whole text in one step.
 */
#include "platform/RegistryStore.h"

#include <QFile>
#include <QFileInfo>
#include <QList>

#include "platform/IniFile.h"
#include "platform/XmlDocument.h"

namespace platform {

namespace {

struct TTypeTag {
  TRegistryType Type;
  QLatin1String Tag;
};
const TTypeTag kTags[] = {{TRegistryType::rtDWord, QLatin1String("REG_DWORD:")},
                          {TRegistryType::rtExpandString, QLatin1String("REG_EXPAND_SZ:")},
                          {TRegistryType::rtString, QLatin1String("REG_SZ:")}};

QLatin1String TagOf(TRegistryType Type) {
  for (const TTypeTag &t : kTags)
    if (t.Type == Type)
      return t.Tag;
  return QLatin1String("REG_SZ:");
}

bool HasLineEnd(const QString &Text) {
  return Text.contains(QLatin1Char('\n')) || Text.contains(QLatin1Char('\r'));
}

// The section's name of a "[...]" line; empty for any other line.
QString SectionOf(const QString &Line) {
  const QString line = Line.trimmed();
  if (!line.startsWith(QLatin1Char('[')))
    return QString();
  const qsizetype end = line.indexOf(QLatin1Char(']'));
  return end > 0 ? line.mid(1, end - 1).trimmed() : QString();
}

// The name of a "name=value" line; empty for any other line.
QString NameOf(const QString &Line) {
  const QString line = Line.trimmed();
  if (line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1Char('[')))
    return QString();
  const qsizetype eq = line.indexOf(QLatin1Char('='));
  return eq > 0 ? line.left(eq).trimmed() : QString();
}

bool Same(const QString &A, const QString &B) { return A.compare(B, Qt::CaseInsensitive) == 0; }

} // namespace

bool ReadRegistryValue(const QString &StoreFile, const QString &Key, const QString &Name, TRegistryType &Type,
                       QString &Data) {
  IniFile store;
  QString value;
  if (!store.Load(StoreFile) || !store.ReadString(Key, Name, value))
    return false;
  Type = TRegistryType::rtString;
  Data = value;
  // Only the first tag is removed, so text that itself looks tagged survives: "REG_DWORD:5"
  // written as a string is stored as "REG_SZ:REG_DWORD:5" and reads back whole.
  for (const TTypeTag &t : kTags)
    if (value.startsWith(t.Tag)) {
      Type = t.Type;
      Data = value.mid(t.Tag.size());
      break;
    }
  return true;
}

QString ReadRegistryValue(const QString &StoreFile, const QString &Key, const QString &Name) {
  TRegistryType type;
  QString data;
  return ReadRegistryValue(StoreFile, Key, Name, type, data) ? data : QString();
}

bool WriteRegistryValue(const QString &StoreFile, const QString &Key, const QString &Name, TRegistryType Type,
                        const QString &Data) {
  // Passing the name through NameOf refuses one that would not read back the same: "a=b" comes
  // back as "a", and one starting with ";", "#" or "[" comes back empty.
  if (Name.isEmpty() || Key.trimmed().isEmpty() || Key.contains(QLatin1Char(']')) || HasLineEnd(Key) || NameOf(Name + "=") != Name ||
      HasLineEnd(Data))
    return false;
  if (Type == TRegistryType::rtDWord) {
    bool ok = false;
    Data.toUInt(&ok);
    if (!ok)
      return false;
  }
  QByteArray old;
  if (QFileInfo::exists(StoreFile)) {
    QFile file(StoreFile);
    // An existing file that cannot be opened must stop here; treated as empty, it would be
    // replaced and lose its other values.
    if (!file.open(QIODevice::ReadOnly))
      return false;
    old = file.readAll();
  }
  QStringList lines = QString::fromUtf8(old).split(QLatin1Char('\n'));
  // Drops the empty piece after the final line end, which the save adds again. split returns at
  // least one item, so last() is valid even for a missing file.
  if (lines.last().isEmpty())
    lines.removeLast();
  const QString entry = Name + QLatin1Char('=') + TagOf(Type) + Data;
  // The first section of that name holding the value, else the end of the first of that name.
  qsizetype firstSection = -1, insertAt = -1, replaceAt = -1;
  bool inKey = false, inFirst = false;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QString section = SectionOf(lines[i]);
    if (!section.isEmpty()) {
      inKey = Same(section, Key);
      // A repeated section of the same name is still searched for the value, but a new entry goes
      // only into the first.
      inFirst = inKey && firstSection < 0;
      if (inFirst)
        firstSection = insertAt = i + 1;
      continue;
    }
    const QString name = inKey ? NameOf(lines[i]) : QString();
    if (name.isEmpty())
      continue;
    if (Same(name, Name)) {
      replaceAt = i;
      break;
    }
    // Moves only past named lines, so a new entry lands above the blank lines or comments that
    // close the section: in "[A]", "x=1", "", "[B]" it is inserted at index 2.
    if (inFirst)
      insertAt = i + 1;
  }
  if (replaceAt >= 0) {
    lines[replaceAt] = entry;
  } else if (firstSection >= 0) {
    lines.insert(insertAt, entry);
  } else {
    if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
      lines << QString();
    lines << QLatin1Char('[') + Key + QLatin1Char(']') << entry;
  }
  return SaveFileAtomically(StoreFile, (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
}

} // namespace platform
