/*
 * Writes regular files one after another into a tar on disk through libarchive. Open starts the
 * archive, AddFile appends one entry, and Close writes the end of the archive and frees the
 * handle. A non-null fArchive means that an archive is open, and a step that fails leaves its
 * reason in fError through Fail.
 */
#include "platform/TarWriter.h"

#include <QFile>
#include <QFileInfo>

#include <archive.h>
#include <archive_entry.h>

namespace platform {

TarWriter::~TarWriter() { Close(); }

bool TarWriter::Fail(const QString &what) {
  fError = what;
  if (fArchive)
    fError += QStringLiteral(": ") + QString::fromLocal8Bit(archive_error_string(fArchive));
  return false;
}

bool TarWriter::Open(const QString &archivePath) {
  Close();
  fArchive = archive_write_new();
  if (!fArchive)
    return Fail(QStringLiteral("cannot create archive"));
  // GNU headers: names over 100 bytes are kept whole, and names are stored as their bytes whatever
  // the locale (ustar refuses long names; pax needs a charset conversion that fails in the C locale).
  archive_write_set_format_gnutar(fArchive);
  if (archive_write_open_filename(fArchive, QFile::encodeName(archivePath).constData()) != ARCHIVE_OK) {
    // Fail takes libarchive's message from fArchive, so it must run before the handle is freed.
    Fail(QStringLiteral("cannot open ") + archivePath);
    archive_write_free(fArchive);
    fArchive = nullptr;
    return false;
  }
  return true;
}

bool TarWriter::AddFile(const QString &filePath, const QString &nameInArchive) {
  if (!fArchive)
    return Fail(QStringLiteral("archive not open"));
  QFile file(filePath);
  const QFileInfo info(filePath);
  if (info.isSymLink() || !info.isFile() || !file.open(QIODevice::ReadOnly))
    return Fail(QStringLiteral("cannot read ") + filePath);
  // The header carries the size and goes out before the data, so the file is read whole first and
  // both come from the same bytes.
  const QByteArray data = file.readAll();
  archive_entry *entry = archive_entry_new();
  archive_entry_set_pathname(entry, nameInArchive.toUtf8().constData());
  archive_entry_set_size(entry, data.size());
  archive_entry_set_filetype(entry, AE_IFREG);
  archive_entry_set_perm(entry, 0644);
  archive_entry_set_mtime(entry, info.lastModified().toSecsSinceEpoch(), 0);
  bool ok = archive_write_header(fArchive, entry) == ARCHIVE_OK;
  if (ok && !data.isEmpty())
    ok = archive_write_data(fArchive, data.constData(), size_t(data.size())) == data.size();
  archive_entry_free(entry);
  return ok ? true : Fail(QStringLiteral("cannot add ") + filePath);
}

bool TarWriter::Close() {
  // A second Close finds no archive and answers true, so only the first one after Open tells
  // whether the archive was finished.
  if (!fArchive)
    return true;
  const bool ok = archive_write_close(fArchive) == ARCHIVE_OK;
  if (!ok)
    Fail(QStringLiteral("cannot close archive"));
  archive_write_free(fArchive);
  fArchive = nullptr;
  return ok;
}

} // namespace platform
