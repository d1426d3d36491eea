// One running copy of the program: an exclusive lock on a file named after the program's mutex in the
// user's runtime folder ($XDG_RUNTIME_DIR), else in the temporary folder.
//
// The lock is the kernel's (flock) and goes with the process, however it ends: a file left behind by a
// killed copy or a power cut holds no lock, so the next start takes it over.
#pragma once
#include <QString>

namespace platform {

class SingleInstance {
public:
  explicit SingleInstance(const QString &Name = QStringLiteral("mutexVEK36"));
  // Releases the lock.
  ~SingleInstance();
  SingleInstance(const SingleInstance &) = delete;
  SingleInstance &operator=(const SingleInstance &) = delete;

  enum class TResult {
    Locked,        // this object holds the lock (again when it already did)
    HeldByAnother, // another holder has it
    Failed,        // the file cannot serve as a lock (not openable, a link, not a plain file): Error says why
  };
  TResult Lock();
  // True only when Lock gives Locked.
  bool TryLock() { return Lock() == TResult::Locked; }
  // Why the last Lock failed; empty after any other result.
  const QString &Error() const { return fError; }
  bool Locked() const { return fFd >= 0; }
  void Release();

  const QString &FileName() const { return fFileName; }
  // $XDG_RUNTIME_DIR when it names a folder, else the temporary folder.
  static QString LockFolder();

private:
  QString fFileName;
  QString fError;
  int fFd = -1;
};

} // namespace platform
