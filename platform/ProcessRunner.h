// Starting another program as its own process (the update program, the updater's tools): by its file
// and an argument list, never through a shell line nor a search of PATH. Tests install a fake with ScopedProcessRunner, so no test starts a
// program it did not mean to.
#pragma once
#include <QString>
#include <QStringList>

namespace platform {

class ProcessRunner {
public:
  virtual ~ProcessRunner() = default;

  // Starts Program with Arguments, detached: it outlives this program. True once it runs.
  virtual bool StartDetached(const QString &Program, const QStringList &Arguments) = 0;

  // Starts the file Folder + "/" + FileName (FileName alone when Folder is empty) with Arguments, Folder
  // its working folder when given. A missing file: false, nothing started. Wait: EventPump rounds until it
  // ends; else it is detached (it outlives this program) and one round passes. True once it really
  // started; its exit code is not looked at. ShowMode (the console's window mode) has no meaning here.
  virtual bool ExecuteAndWait(const QString &FileName, const QStringList &Arguments, const QString &Folder, bool Wait,
                              int ShowMode);

  // The installed runner: the system's own unless a ScopedProcessRunner is alive.
  static ProcessRunner &Current();
};

// QProcess::startDetached, no working folder given, its standard input and output the null device.
class SystemProcessRunner : public ProcessRunner {
public:
  bool StartDetached(const QString &Program, const QStringList &Arguments) override;
};

// Installs a runner for its lifetime (tests), restoring the previous one after.
class ScopedProcessRunner {
public:
  explicit ScopedProcessRunner(ProcessRunner &Runner);
  ~ScopedProcessRunner();
  ScopedProcessRunner(const ScopedProcessRunner &) = delete;
  ScopedProcessRunner &operator=(const ScopedProcessRunner &) = delete;

private:
  ProcessRunner *fPrevious;
};

} // namespace platform
