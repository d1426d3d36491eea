#include "platform/ProcessRunner.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

#include "platform/EventPump.h"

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

bool ProcessRunner::ExecuteAndWait(const QString &FileName, const QStringList &Arguments, const QString &Folder,
                                   bool Wait, int ShowMode) {
  const QFileInfo file(Folder.isEmpty() ? FileName : Folder + QLatin1Char('/') + FileName);
  if (FileName.isEmpty() || !file.exists() || file.isDir())
    return false;
  QProcess process;
  // An absolute path: a bare name would be looked for on PATH.
  process.setProgram(file.absoluteFilePath());
  process.setArguments(Arguments);
  if (!Folder.isEmpty())
    process.setWorkingDirectory(Folder);
  process.setStandardInputFile(QProcess::nullDevice());
  EventPump &pump = EventPump::Current();
  if (!Wait) {
    const bool started = process.startDetached();
    pump.ProcessEvents();
    return started;
  }
  // What it says goes where this program's output goes; a pipe nobody reads would stall it.
  process.setProcessChannelMode(QProcess::ForwardedChannels);
  process.start();
  if (!process.waitForStarted(-1))
    return false;
  while (process.state() != QProcess::NotRunning && !QCoreApplication::closingDown()) {
    pump.ProcessEvents();
    if (process.state() != QProcess::NotRunning)
      pump.Idle();
  }
  return true;
}

ScopedProcessRunner::ScopedProcessRunner(ProcessRunner &Runner) : fPrevious(gCurrent) { gCurrent = &Runner; }

ScopedProcessRunner::~ScopedProcessRunner() { gCurrent = fPrevious; }

} // namespace platform
