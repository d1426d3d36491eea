// The updater's own file: the setup program, then an uncompressed tar of its five resources, a 16-byte
// footer ("VEK36RES" and the tar's offset in the file, uint64 little-endian), then the update manifest
// that signs everything before it. Reading answers the five resources or why not; packing makes one.
#pragma once
#include <map>

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include "platform/UpdateManifest.h"

namespace platform {

inline constexpr int UpdateFooterSize = 16;
inline constexpr char UpdateFooterMark[] = "VEK36RES";

// The resources an update file carries, each once, nothing else.
const QStringList &UpdateResourceNames();

enum class TUpdateFileStatus {
  ufOk,
  ufNotEnabled,  // the build has no usable key
  ufNotSigned,   // the signature or the version relation fails
  ufUnsafeEntry, // an entry of "VKU" would reach outside its folder or is no folder or regular file
  ufDamaged      // anything else: sizes, digest, footer, tar, the set of resources
};

struct TUpdateFile {
  TUpdateFileStatus Status = TUpdateFileStatus::ufDamaged;
  QString UnsafeEntry;                      // the entry's name as the archive holds it
  TUpdateVersion Version;                   // read from the manifest
  std::map<QString, QByteArray> Resources; // by name, all five when Status is ufOk
};

// The whole file's bytes against the build's key: manifest, signature and relation, payload digest,
// footer and tar bounds, the five resources, every entry of "VKU".
TUpdateFile ReadUpdateFile(const QByteArray &Data, const QString &PublicKeyHex);
// The resources of a payload (the file without its manifest), unsigned: footer, tar, the five, "VKU".
TUpdateFile ReadUpdateResources(const QByteArray &Payload);

// The relative path an archive entry may be unpacked to, "." and empty parts dropped; empty when the
// name is empty, absolute, holds "..", a backslash, a drive or stream marker (":") or a control character.
QString SafeArchivePath(const QString &Name);
// Every entry of a tar archive is a folder or a regular file (no link, hard link or device) with a
// safe path. Status ufOk, ufUnsafeEntry (with its name) or ufDamaged for an archive that does not read.
TUpdateFileStatus CheckArchiveEntries(const QByteArray &Tar, QString *UnsafeEntry = nullptr);

// Writes FileName whole (a temporary file renamed over it, mode 0755): Program's bytes, a tar of the
// resources (name, file), the footer and a manifest of Version signed with PrivateKey (raw, 32 bytes).
bool WriteUpdateFile(const QString &FileName, const QString &Program, const QList<QPair<QString, QString>> &Resources,
                     const TUpdateVersion &Version, const QByteArray &PrivateKey, QString &Error);

// A new Ed25519 key pair, raw (32 bytes each); false when the library cannot make one.
bool GenerateUpdateKeyPair(QByteArray &PrivateKey, QByteArray &PublicKey);

} // namespace platform
