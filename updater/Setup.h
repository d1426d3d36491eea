// The setup program: one running copy, its own file checked whole before anything runs or is written,
// then the splash screen and the update sequence.
//
//   setup [--root FOLDER] [--tools FOLDER] [--unattended]
//   setup --version
//
// --root is the console's "C:\" (default /opt/vek36), --tools its "c:\windows\system32" (default
// <root>/windows/system32); --unattended tells errors on the error output only, without a box.
#pragma once
#include <QString>
#include <QStringList>

#include "platform/UpdateFile.h"

namespace updater {

inline constexpr platform::TUpdateVersion SetupVersion{1, 2, 231, 974};
inline constexpr char SetupLockName[] = "MyMutexSetup.lock";
inline constexpr char DefaultRoot[] = "/opt/vek36";

struct TSetupBuild {
  // The Ed25519 public key (hex) the program's own file must be signed with.
  QString PublicKeyHex;
  // Options added to the command line's.
  QStringList ExtraArguments;
  // When set, each step's position of the progress bar is appended to this file, one a line.
  QString ProgressLog;
};

// The refusal of a checked update file; empty for one that may be installed.
QString UpdateFileMessage(const platform::TUpdateFile &File);

// The whole program; its exit code.
int RunSetup(int Argc, char **Argv, const TSetupBuild &Build);

} // namespace updater
