// Starting another program as its own process (the update program): by its file and an argument list,
// never through a shell line. Tests install a fake with ScopedProcessRunner, so no test starts a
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
