/*
 * Unpacks a tar below a folder and empties a folder again, working on open descriptors instead of
 * full paths. Below the root, each folder is opened relative to its parent's descriptor with
 * O_NOFOLLOW, so a link in place of a folder ends the walk there instead of leading it elsewhere.
 * ExtractTarToFolder reads the headers in archive order and gives each to ExtractEntry, which
 * walks down from the root and writes the data. DeleteFolderContents makes its root writable and
 * leaves the recursion to EmptyFolder.
 */
#include "updater/FolderTools.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <archive.h>
#include <archive_entry.h>
#include <cerrno>
#include <cstring>
#include <utility>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/UpdateFile.h"

namespace updater {

namespace {

// Closes its descriptor.
struct TFd {
  int Fd = -1;
  explicit TFd(int Value) : Fd(Value) {}
  ~TFd() {
    if (Fd >= 0)
      ::close(Fd);
  }
  TFd(const TFd &) = delete;
  TFd &operator=(const TFd &) = delete;
  TFd(TFd &&Other) noexcept : Fd(Other.Fd) { Other.Fd = -1; }
  // Swapping hands the old descriptor to Other, whose destructor closes it. In ExtractEntry's loop
  // this closes the parent folder at the end of each round.
  TFd &operator=(TFd &&Other) noexcept {
    std::swap(Fd, Other.Fd);
    return *this;
  }
};

// O_NOFOLLOW guards only the last component of a path, which is why paths are opened one component
// at a time.
constexpr int kDirFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// The folder Part inside At, made first when Create is set; never through a link.
TFd OpenChild(int At, const QByteArray &Part, bool Create) {
  // EEXIST is no failure, as the folder may be there already. If a file or a link holds the name,
  // the open below refuses it.
  if (Create && ::mkdirat(At, Part.constData(), 0755) != 0 && errno != EEXIST)
    return TFd(-1);
  return TFd(::openat(At, Part.constData(), kDirFlags));
}

bool WriteEntry(archive *A, int Fd) {
  char buffer[64 * 1024];
  for (;;) {
    const la_ssize_t got = archive_read_data(A, buffer, sizeof buffer);
    if (got == 0)
      return true;
    if (got < 0)
      return false;
    for (la_ssize_t done = 0; done < got;) {
      // write may take fewer bytes than offered, so the rest is offered again from done onwards.
      const ssize_t n = ::write(Fd, buffer + done, size_t(got - done));
      if (n < 0 && errno == EINTR)
        continue;
      if (n <= 0)
        return false;
      done += n;
    }
  }
}

// One entry below the folder Root; false when it must stop the unpacking.
bool ExtractEntry(archive *A, archive_entry *Entry, int Root) {
  const char *raw = archive_entry_pathname(Entry);
  const mode_t type = archive_entry_filetype(Entry);
  const QString path = platform::SafeArchivePath(raw ? QString::fromUtf8(raw) : QString());
  // A hard link can carry the type of a regular file, so it needs a test of its own beside the
  // type.
  if (path.isEmpty() || archive_entry_hardlink(Entry) || (type != AE_IFDIR && type != AE_IFREG))
    return false;
  const QStringList parts = path.split(QLatin1Char('/'));
  const bool folder = type == AE_IFDIR;
  TFd at(::dup(Root));
  // For a folder entry every part is opened and made if missing; for a file the last part is left
  // out. "a/b" as a folder walks a and b, as a file only a, which must exist.
  for (qsizetype i = 0; i + (folder ? 0 : 1) < parts.size(); ++i) {
    TFd next = OpenChild(at.Fd, QFile::encodeName(parts[i]), folder);
    if (next.Fd < 0)
      return false;
    at = std::move(next);
  }
  if (folder)
    return true;
  const QByteArray name = QFile::encodeName(parts.last());
  // A new file: an old one (or a link, or a second name of another file) goes first.
  if (::unlinkat(at.Fd, name.constData(), 0) != 0 && errno != ENOENT)
    return false;
  const mode_t mode = (archive_entry_perm(Entry) & S_IXUSR) ? 0755 : 0644;
  TFd file(::openat(at.Fd, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
  // fchmod sets the exact mode, because the umask may have taken bits from the one given to
  // openat.
  return file.Fd >= 0 && ::fchmod(file.Fd, mode) == 0 && WriteEntry(A, file.Fd);
}

void EmptyFolder(int Fd) {
  // closedir closes this duplicate and leaves the caller's Fd open. Both share one read offset,
  // hence the rewind.
  DIR *dir = ::fdopendir(::dup(Fd));
  if (!dir)
    return;
  ::rewinddir(dir);
  // The names are gathered before anything is deleted, so that the deletions cannot disturb the
  // listing.
  QList<QByteArray> names;
  while (const dirent *e = ::readdir(dir))
    if (::strcmp(e->d_name, ".") != 0 && ::strcmp(e->d_name, "..") != 0)
      names << QByteArray(e->d_name);
  ::closedir(dir);
  for (const QByteArray &name : names) {
    struct stat st {};
    if (::fstatat(Fd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
      continue;
    if (S_ISDIR(st.st_mode)) {
      TFd sub(::openat(Fd, name.constData(), kDirFlags));
      if (sub.Fd < 0)
        continue;
      ::fchmod(sub.Fd, (st.st_mode & 07777) | S_IRWXU);
      // Must come before the removal, since AT_REMOVEDIR takes only an empty folder. One
      // descriptor stays open for each level of depth.
      EmptyFolder(sub.Fd);
      ::unlinkat(Fd, name.constData(), AT_REMOVEDIR);
    } else {
      ::unlinkat(Fd, name.constData(), 0);
    }
  }
}

} // namespace

bool ExtractTarToFolder(const QString &ArchivePath, const QString &Folder) {
  if (Folder.isEmpty() || !QDir().mkpath(Folder))
    return false;
  TFd root(::open(QFile::encodeName(Folder).constData(), kDirFlags));
  if (root.Fd < 0)
    return false;
  archive *a = archive_read_new();
  if (!a)
    return false;
  // Only the format is enabled, no decompression filter, so the tar must be uncompressed.
  archive_read_support_format_tar(a);
  bool ok = archive_read_open_filename(a, QFile::encodeName(ArchivePath).constData(), 64 * 1024) == ARCHIVE_OK;
  archive_entry *entry = nullptr;
  while (ok) {
    const int rc = archive_read_next_header(a, &entry);
    if (rc == ARCHIVE_EOF)
      break;
    // A header read with a mere warning also counts as a failure, as only ARCHIVE_OK goes on.
    ok = rc == ARCHIVE_OK && ExtractEntry(a, entry, root.Fd);
  }
  archive_read_free(a);
  return ok;
}

bool DeleteFolderContents(const QString &Folder) {
  TFd root(::open(QFile::encodeName(Folder).constData(), kDirFlags));
  if (root.Fd < 0)
    return false;
  struct stat st {};
  // Adds the owner's rights and keeps the other bits: 0555 becomes 0755.
  if (::fstat(root.Fd, &st) == 0)
    ::fchmod(root.Fd, (st.st_mode & 07777) | S_IRWXU);
  EmptyFolder(root.Fd);
  return true;
}

} // namespace updater
