#include "platform/SingleInstance.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

QString SingleInstance::LockFolder() {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() && QFileInfo(runtime).isDir())
    return runtime;
  return QDir::tempPath();
}

SingleInstance::SingleInstance(const QString &Name) : fFileName(LockFolder() + QLatin1Char('/') + Name) {}

SingleInstance::~SingleInstance() { Release(); }

bool SingleInstance::TryLock() {
  if (fFd >= 0)
    return true;
  const QByteArray path = QFile::encodeName(fFileName);
  // Not followed when it is a link: another user must not point the lock at a file of ours.
  const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0)
    return false;
  int rc;
  do
    rc = ::flock(fd, LOCK_EX | LOCK_NB);
  while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    ::close(fd);
    return false;
  }
  fFd = fd;
  return true;
}

void SingleInstance::Release() {
  if (fFd < 0)
    return;
  ::flock(fFd, LOCK_UN);
  ::close(fFd);
  fFd = -1;
}

} // namespace platform
