// The program's INI file: sections of "name=value" lines, read once. Section and key names match in any
// letter case; values are kept as written (only the spaces around them go), so Windows paths keep their
// backslashes.
#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

namespace platform {

class IniFile {
public:
  IniFile() = default;

  // False, with nothing read, when the file cannot be read; a missing file reads as an empty one.
  bool Load(const QString &FileName);
  void LoadFromText(const QByteArray &Text);

  // The value of the first Key in the first Section of that name; false when there is none.
  bool ReadString(const QString &Section, const QString &Key, QString &Value) const;
  QString ReadString(const QString &Section, const QString &Key, const QString &Default) const;
  // "True" and "False" in any case, or a whole number (0 is False); anything else gives Default.
  bool ReadBool(const QString &Section, const QString &Key, bool Default) const;

private:
  struct TEntry {
    QString Section;
    QString Key;
    QString Value;
  };
  QList<TEntry> fEntries;
};

} // namespace platform
