// Arbitrary bytes as the files of an old show on a USB key: the first byte picks the version, the rest
// is cut into the files the conversion steps read, and every step from that version runs over them.
// Nothing may crash, and no step may write outside the show's folder.
#include "core/ShowMigrations.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

const char *const kFiles[] = {
    "Screens.xml",          "Screen0/Presets.xml",     "Screen0/Inputs.xml",   "Screen0/AudioInputs.xml",
    "Screen0/LiveSources.xml", "Screen0/FrameSources.xml", "Screen0/Outputs.xml", "Screen0/Tallys.xml",
    "Screen0/Devices.xml",  "Screen1/Presets.xml",     "Screen1/Outputs.xml",  "Screen1/Devices.xml",
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size) {
  if (Size < 1)
    return 0;
  static QTemporaryDir dir;
  const QString show = dir.path() + QStringLiteral("/show");
  QDir(show).removeRecursively();
  QDir().mkpath(show + QStringLiteral("/Screen0"));
  QDir().mkpath(show + QStringLiteral("/Screen1"));

  // The files are separated by a NUL byte, in the order above.
  const QByteArray bytes(reinterpret_cast<const char *>(Data + 1), qsizetype(Size - 1));
  const QList<QByteArray> parts = bytes.split('\0');
  for (qsizetype i = 0; i < parts.size() && i < qsizetype(std::size(kFiles)); ++i) {
    QFile f(show + QLatin1Char('/') + QLatin1String(kFiles[i]));
    if (f.open(QIODevice::WriteOnly))
      f.write(parts[i]);
  }
  const int32_t from = showmigration::OldestVersion + Data[0] % showmigration::MaxSteps;
  for (int32_t v = from; v < showmigration::CurrentVersion; ++v)
    showmigration::UpdateFolder(v, show);
  if (QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot) != QStringList{QStringLiteral("show")})
    __builtin_trap();
  return 0;
}
