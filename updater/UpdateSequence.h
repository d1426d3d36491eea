// The update: the write filter opened for writing, the control program and the keyboard updater
// installed from the updater's resources, the keyboard updater run, the console's Windows settings
// recorded, and the console restarted. The console's "C:\" is the root folder: "\" reads as "/" and
// program names lose their ".exe" (C:\VEK36\Vek36.exe is <root>/VEK36/Vek36).
#pragma once
#include <functional>
#include <map>

#include <QByteArray>
#include <QString>

#include "platform/RegistryStore.h"

namespace updater {

// One value of the console's Windows settings, its key led by its root.
struct TRegistrySetting {
  const char *Key;
  const char *Name;
  platform::TRegistryType Type;
  const char *Data;
};
// The sixteen values in the order they are written.
extern const TRegistrySetting RegistrySettings[16];

class TUpdateSequence {
public:
  // Resources: the five of the checked update file, by name.
  TUpdateSequence(const QString &Root, const QString &Tools, std::map<QString, QByteArray> Resources);

  // Raised after every action of the sequence: the splash's progress step.
  std::function<void()> OnStep;

  // The four parts in order; false, with Error() set, when a file or a value could not be written: the
  // sequence ends there and the console is not restarted.
  bool RunUpdate();
  bool PrepareWriteFilter();
  bool InstallFiles();
  bool ApplySystemSettings();
  bool FinishUpdate();
  // The restart tool, not waited for; then the program is asked to end.
  void RestartSystem();
  const QString &Error() const { return fError; }

  // Writes the resource's bytes to "<Path>.new" beside Path, to the disk, then over Path: a failure leaves
  // the old file as it was ("Cannot write <Path>").
  bool ExtractResourceToFile(const QString &ResourceName, const QString &Path, bool Executable = false);

  QString ProgramFile() const;
  QString TmpFolder() const;
  QString KeyboardUpdater() const;
  QString CursorsFolder() const;
  QString StoreFile() const;

private:
  void Step();
  // Values First to Last (1-based) of the table, then the action's step.
  bool WriteSettings(int First, int Last);
  bool RunTool(const QString &Name, const QStringList &Arguments, bool Wait);

  QString fRoot;
  QString fTools;
  std::map<QString, QByteArray> fResources;
  QString fError;
};

} // namespace updater
