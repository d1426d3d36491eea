/*
 * Supplies the current display source: the one installed by the innermost ScopedDisplaySettings,
 * or a shared system reader built on first use. Scopes must end in reverse order, and an installed
 * object must outlive its scope.
 */
#include "platform/DisplaySettings.h"

#include <QDir>
#include <QFile>

namespace platform {

namespace {
DisplaySettings *gInstalled = nullptr;
} // namespace

DisplaySettings &DisplaySettings::Current() {
  static SystemDisplaySettings system;
  return gInstalled ? *gInstalled : system;
}

SystemDisplaySettings::SystemDisplaySettings(const QString &DrmFolder) : fDrmFolder(DrmFolder) {}

int SystemDisplaySettings::Count() {
  int count = 0;
  // Each connector of a card is an entry "cardN-<connector>" with a "status" file.
  const QStringList connectors = QDir(fDrmFolder).entryList({QStringLiteral("card*-*")}, QDir::Dirs | QDir::System);
  for (const QString &connector : connectors) {
    QFile status(fDrmFolder + QLatin1Char('/') + connector + QStringLiteral("/status"));
    // Trimming drops the trailing newline, and the exact comparison keeps "disconnected" out. A
    // status file that cannot be opened is not counted.
    if (status.open(QIODevice::ReadOnly) && status.readAll().trimmed() == "connected")
      ++count;
  }
  return count;
}

ScopedDisplaySettings::ScopedDisplaySettings(DisplaySettings &Settings) : fPrevious(gInstalled) {
  gInstalled = &Settings;
}

ScopedDisplaySettings::~ScopedDisplaySettings() { gInstalled = fPrevious; }

} // namespace platform
