/*
 * Takes an update file apart from its end and packs a new one from its front. ReadUpdateFile
 * checks the key, the manifest, its signature and the payload digest before ReadUpdateResources
 * follows the footer to the tar and collects the resources; CheckArchiveEntries then goes through
 * the archive held in one of them. The first check that fails decides the status, and Failed
 * builds an answer without resources. WriteUpdateFile builds beside the target and renames at the
 * end, so a step that fails leaves an existing target as it was.
 */
#include "platform/UpdateFile.h"

#include <memory>
#include <set>

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QtEndian>

#include <archive.h>
#include <archive_entry.h>
#include <openssl/evp.h>
#include <unistd.h>
#include <cstdio>

#include "platform/TarWriter.h"

namespace platform {

namespace {

constexpr int kMarkSize = 8;

struct ArchiveFree {
  void operator()(archive *A) const { archive_read_free(A); }
};
using ReadArchive = std::unique_ptr<archive, ArchiveFree>;

// A reader of an uncompressed tar held in memory; null when libarchive cannot open it.
ReadArchive OpenTar(const QByteArray &Tar) {
  // libarchive reads straight from Tar's buffer without copying it, so the bytes must stay alive
  // and unchanged for as long as the reader is used.
  ReadArchive a(archive_read_new());
  if (!a)
    return nullptr;
  archive_read_support_format_tar(a.get());
  if (archive_read_open_memory(a.get(), Tar.constData(), size_t(Tar.size())) != ARCHIVE_OK)
    return nullptr;
  return a;
}

// The entry's data whole; false when the archive ends before it does.
bool ReadEntryData(archive *A, archive_entry *Entry, qsizetype Limit, QByteArray &Data) {
  const la_int64_t size = archive_entry_size(Entry);
  // The tar is uncompressed, so an entry cannot be larger than the archive around it; the limit
  // refuses a header with an absurd size before memory is reserved for it.
  if (size < 0 || size > Limit)
    return false;
  Data.resize(qsizetype(size));
  qsizetype done = 0;
  while (done < Data.size()) {
    const la_ssize_t got = archive_read_data(A, Data.data() + done, size_t(Data.size() - done));
    if (got <= 0)
      return false;
    done += qsizetype(got);
  }
  char rest;
  return archive_read_data(A, &rest, 1) == 0;
}

QString EntryName(archive_entry *Entry) {
  const char *name = archive_entry_pathname(Entry);
  return name ? QString::fromUtf8(name) : QString();
}

TUpdateFile Failed(TUpdateFileStatus Status, const QString &Entry = QString()) {
  TUpdateFile result;
  result.Status = Status;
  result.UnsafeEntry = Entry;
  return result;
}

} // namespace

const QStringList &UpdateResourceNames() {
  static const QStringList names = {QStringLiteral("VEK36"), QStringLiteral("VKU"), QStringLiteral("CURSOR_ARROW_ZR"),
                                    QStringLiteral("CURSOR_BUSY_ZR"), QStringLiteral("Splash_Background")};
  return names;
}

// Splits at slashes and joins what remains: "./a//b" gives "a/b" and "a/../b" gives an empty
// string, while "a..b" passes because only a whole part is compared with "..". A name made only of
// "." parts, such as "./", also ends up empty and so counts as unsafe in CheckArchiveEntries.
QString SafeArchivePath(const QString &Name) {
  if (Name.isEmpty() || Name.startsWith(QLatin1Char('/')))
    return QString();
  for (QChar c : Name)
    if (c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20 || c.unicode() == 0x7F)
      return QString();
  QStringList parts;
  for (const QString &part : Name.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
    if (part == QLatin1String(".."))
      return QString();
    if (part != QLatin1String("."))
      parts << part;
  }
  return parts.join(QLatin1Char('/'));
}

TUpdateFileStatus CheckArchiveEntries(const QByteArray &Tar, QString *UnsafeEntry) {
  ReadArchive a = OpenTar(Tar);
  if (!a)
    return TUpdateFileStatus::ufDamaged;
  archive_entry *entry = nullptr;
  for (;;) {
    const int rc = archive_read_next_header(a.get(), &entry);
    if (rc == ARCHIVE_EOF)
      return TUpdateFileStatus::ufOk;
    if (rc != ARCHIVE_OK)
      return TUpdateFileStatus::ufDamaged;
    const QString name = EntryName(entry);
    const mode_t type = archive_entry_filetype(entry);
    if (archive_entry_hardlink(entry) || (type != AE_IFREG && type != AE_IFDIR) || SafeArchivePath(name).isEmpty()) {
      if (UnsafeEntry)
        *UnsafeEntry = name;
      return TUpdateFileStatus::ufUnsafeEntry;
    }
    // The data is read only to prove that it is all there, and is then dropped.
    QByteArray data;
    if (!ReadEntryData(a.get(), entry, Tar.size(), data))
      return TUpdateFileStatus::ufDamaged;
  }
}

TUpdateFile ReadUpdateResources(const QByteArray &Payload) {
  if (Payload.size() < UpdateFooterSize)
    return Failed(TUpdateFileStatus::ufDamaged);
  const QByteArray footer = Payload.right(UpdateFooterSize);
  if (!footer.startsWith(QByteArray(UpdateFooterMark, kMarkSize)))
    return Failed(TUpdateFileStatus::ufDamaged);
  const uint64_t offset = qFromLittleEndian<uint64_t>(footer.constData() + kMarkSize);
  const uint64_t tarEnd = uint64_t(Payload.size() - UpdateFooterSize);
  // Compared before the subtraction below, which would wrap for a larger offset. With a 1000-byte
  // program and a 10240-byte tar the payload has 11256 bytes, tarEnd is 11240, and mid takes 10240
  // bytes from 1000.
  if (offset > tarEnd)
    return Failed(TUpdateFileStatus::ufDamaged);
  const QByteArray tar = Payload.mid(qsizetype(offset), qsizetype(tarEnd - offset));
  ReadArchive a = OpenTar(tar);
  if (!a)
    return Failed(TUpdateFileStatus::ufDamaged);
  TUpdateFile result;
  archive_entry *entry = nullptr;
  int rc;
  while ((rc = archive_read_next_header(a.get(), &entry)) == ARCHIVE_OK) {
    const QString name = EntryName(entry);
    QByteArray data;
    if (archive_entry_filetype(entry) != AE_IFREG || archive_entry_hardlink(entry) ||
        !UpdateResourceNames().contains(name) || result.Resources.count(name) ||
        !ReadEntryData(a.get(), entry, tar.size(), data))
      return Failed(TUpdateFileStatus::ufDamaged);
    result.Resources[name] = data;
  }
  // Unknown and repeated names were refused in the loop, so an equal count means that each
  // expected name is there. A code other than ARCHIVE_EOF, a warning included, means the loop
  // ended early.
  if (rc != ARCHIVE_EOF || result.Resources.size() != size_t(UpdateResourceNames().size()))
    return Failed(TUpdateFileStatus::ufDamaged);
  const TUpdateFileStatus entries = CheckArchiveEntries(result.Resources[QStringLiteral("VKU")], &result.UnsafeEntry);
  if (entries != TUpdateFileStatus::ufOk)
    return Failed(entries, result.UnsafeEntry);
  result.Status = TUpdateFileStatus::ufOk;
  return result;
}

TUpdateFile ReadUpdateFile(const QByteArray &Data, const QString &PublicKeyHex) {
  // Asked first, so that a build without a usable key answers ufNotEnabled rather than
  // ufNotSigned.
  if (UpdateKeyFromHex(PublicKeyHex).isEmpty())
    return Failed(TUpdateFileStatus::ufNotEnabled);
  if (Data.size() < UpdateManifestSize)
    return Failed(TUpdateFileStatus::ufDamaged);
  const auto manifest = ParseUpdateManifest(Data.right(UpdateManifestSize), Data.size());
  if (!manifest)
    return Failed(TUpdateFileStatus::ufDamaged);
  // The digest used below comes from the manifest, so the signature over it is checked before the
  // payload is compared with it.
  if (!CheckUpdateManifest(*manifest, PublicKeyHex))
    return Failed(TUpdateFileStatus::ufNotSigned);
  const QByteArray payload = Data.left(qsizetype(manifest->PayloadSize));
  if (QCryptographicHash::hash(payload, QCryptographicHash::Sha256) != manifest->PayloadDigest)
    return Failed(TUpdateFileStatus::ufDamaged);
  TUpdateFile result = ReadUpdateResources(payload);
  // Set whatever ReadUpdateResources answered, so a signed file with bad resources still tells its
  // version.
  result.Version = manifest->Version;
  return result;
}

// Resources must hold exactly the names of UpdateResourceNames, and Version must satisfy
// UpdateVersionRelationHolds: neither is checked here, but reading refuses a file that breaks
// either rule.
bool WriteUpdateFile(const QString &FileName, const QString &Program, const QList<QPair<QString, QString>> &Resources,
                     const TUpdateVersion &Version, const QByteArray &PrivateKey, QString &Error) {
  QFile program(Program);
  if (!program.open(QIODevice::ReadOnly)) {
    Error = QStringLiteral("cannot read ") + Program;
    return false;
  }
  const QByteArray programBytes = program.readAll();
  const QString folder = QFileInfo(FileName).absolutePath();
  QTemporaryFile tarFile(folder + QStringLiteral("/.resources-XXXXXX.tar"));
  if (!tarFile.open()) {
    Error = QStringLiteral("cannot write in ") + folder;
    return false;
  }
  TarWriter tar;
  bool ok = tar.Open(tarFile.fileName());
  for (const auto &[name, file] : Resources)
    ok = ok && tar.AddFile(file, name);
  // Close stands first so that it runs even after a failed AddFile; the end of the tar must be
  // written before the file is read back.
  ok = tar.Close() && ok;
  if (!ok) {
    Error = tar.Error();
    return false;
  }
  // TarWriter wrote to the same file through its name, and tarFile's own handle still stands at
  // the start, so this gets the whole tar.
  const QByteArray tarBytes = tarFile.readAll();
  char offset[8];
  qToLittleEndian(uint64_t(programBytes.size()), offset);
  const QByteArray footer = QByteArray(UpdateFooterMark, kMarkSize) + QByteArray(offset, 8);
  QTemporaryFile out(folder + QStringLiteral("/.") + QFileInfo(FileName).fileName() + QStringLiteral("-XXXXXX"));
  if (!out.open() || out.write(programBytes) != programBytes.size() || out.write(tarBytes) != tarBytes.size() ||
      out.write(footer) != footer.size() || !out.flush() || ::fsync(out.handle()) != 0) {
    Error = QStringLiteral("cannot write ") + FileName;
    return false;
  }
  out.close();
  if (!AppendUpdateManifest(out.fileName(), Version, PrivateKey)) {
    Error = QStringLiteral("cannot sign ") + FileName + QStringLiteral(" (is the key an Ed25519 private key?)");
    return false;
  }
  const QFile::Permissions mode = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                  QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
  if (!out.setPermissions(mode) ||
      ::rename(QFile::encodeName(out.fileName()).constData(), QFile::encodeName(FileName).constData()) != 0) {
    Error = QStringLiteral("cannot write ") + FileName;
    return false;
  }
  // The temporary's old name is gone after the rename; until then auto-removal clears it up on
  // each failed return.
  out.setAutoRemove(false);
  return true;
}

bool GenerateUpdateKeyPair(QByteArray &PrivateKey, QByteArray &PublicKey) {
  EVP_PKEY *key = nullptr;
  EVP_PKEY_CTX *ctx = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
  bool ok = ctx && EVP_PKEY_keygen_init(ctx) == 1 && EVP_PKEY_keygen(ctx, &key) == 1;
  unsigned char raw[32];
  size_t length = sizeof raw;
  if (ok && (ok = EVP_PKEY_get_raw_private_key(key, raw, &length) == 1 && length == sizeof raw))
    PrivateKey = QByteArray(reinterpret_cast<const char *>(raw), int(length));
  // The length is both input and output, so it is set to the buffer size again before the second
  // call.
  length = sizeof raw;
  if (ok && (ok = EVP_PKEY_get_raw_public_key(key, raw, &length) == 1 && length == sizeof raw))
    PublicKey = QByteArray(reinterpret_cast<const char *>(raw), int(length));
  EVP_PKEY_free(key);
  EVP_PKEY_CTX_free(ctx);
  return ok;
}

} // namespace platform
