#include "platform/ProcessRunner.h"

#include <QProcess>

namespace platform {

namespace {
SystemProcessRunner gSystem;
ProcessRunner *gCurrent = &gSystem;
} // namespace

ProcessRunner &ProcessRunner::Current() { return *gCurrent; }

bool SystemProcessRunner::StartDetached(const QString &Program, const QStringList &Arguments) {
  if (Program.isEmpty())
    return false;
  QProcess process;
  process.setProgram(Program);
  process.setArguments(Arguments);
  // Its own program: nothing of it goes to this program's terminal or pipes.
  process.setStandardInputFile(QProcess::nullDevice());
  process.setStandardOutputFile(QProcess::nullDevice());
  process.setStandardErrorFile(QProcess::nullDevice());
  return process.startDetached();
}

ScopedProcessRunner::ScopedProcessRunner(ProcessRunner &Runner) : fPrevious(gCurrent) { gCurrent = &Runner; }

ScopedProcessRunner::~ScopedProcessRunner() { gCurrent = fPrevious; }

} // namespace platform
