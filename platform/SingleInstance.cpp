#include "platform/SingleInstance.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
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

SingleInstance::TResult SingleInstance::Lock() {
  fError.clear();
  if (fFd >= 0)
    return TResult::Locked;
  const QByteArray path = QFile::encodeName(fFileName);
  // Not followed when it is a link: another user must not point the lock at a file of ours. Non-blocking,
  // so a pipe put in its place cannot hold the start.
  const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
  if (fd < 0) {
    fError = errno == ELOOP ? QStringLiteral("it is a symbolic link") : QString::fromLocal8Bit(std::strerror(errno));
    return TResult::Failed;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    fError = QStringLiteral("it is not a plain file");
    ::close(fd);
    return TResult::Failed;
  }
  int rc;
  do
    rc = ::flock(fd, LOCK_EX | LOCK_NB);
  while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK)
      return TResult::HeldByAnother;
    fError = QString::fromLocal8Bit(std::strerror(error));
    return TResult::Failed;
  }
  fFd = fd;
  return TResult::Locked;
}

void SingleInstance::Release() {
  if (fFd < 0)
    return;
  ::flock(fFd, LOCK_UN);
  ::close(fFd);
  fFd = -1;
}

} // namespace platform
