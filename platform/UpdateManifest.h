// The manifest that makes a program file an update program of the console: its last 120 bytes hold the
// mark "VEK36UPD", the version (Major, Minor, Release, Build, each uint16 little-endian), the size of
// what precedes the manifest (uint64 little-endian), that part's SHA-256, and an Ed25519 signature of
// those first 56 bytes. Only a file signed with the build's update key is an update program.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>

#include <QByteArray>
#include <QString>

namespace platform {

inline constexpr int UpdateManifestSize = 120;
inline constexpr int UpdateManifestSignedSize = 56;
inline constexpr char UpdateManifestMark[] = "VEK36UPD";

struct TUpdateVersion {
  uint16_t Major = 0;
  uint16_t Minor = 0;
  uint16_t Release = 0;
  uint16_t Build = 0;
  bool operator==(const TUpdateVersion &) const = default;
};

struct TUpdateManifest {
  TUpdateVersion Version;
  uint64_t PayloadSize = 0;
  QByteArray PayloadDigest; // 32 bytes
  QByteArray Signature;     // 64 bytes
  QByteArray Signed;        // the 56 bytes the signature covers
};

// The manifest of the last 120 bytes of a file of FileSize bytes; none without the mark or when the
// payload size is not FileSize - 120.
std::optional<TUpdateManifest> ParseUpdateManifest(const QByteArray &Tail, int64_t FileSize);
// The manifest at the end of the file; none for a file that cannot be read or is too short.
std::optional<TUpdateManifest> ReadUpdateManifest(const QString &FileName);

// The update programs' own version relation: Build = 4 x Release + 50.
bool UpdateVersionRelationHolds(const TUpdateVersion &Version);
// A raw Ed25519 public key from its 64 hex digits; empty for anything else.
QByteArray UpdateKeyFromHex(const QString &Hex);
// The signature verifies against PublicKeyHex and the version relation holds. False for an empty or
// malformed key: without the build's key nothing is an update program.
bool CheckUpdateManifest(const TUpdateManifest &Manifest, const QString &PublicKeyHex);
// The SHA-256 of the file's first PayloadSize bytes is the manifest's; read in pieces, OnPiece told the
// bytes read so far after each.
bool VerifyUpdatePayload(const QString &FileName, const TUpdateManifest &Manifest,
                         const std::function<void(uint64_t Done)> &OnPiece = {});

// Appends a manifest of Version signed with PrivateKey (a raw 32-byte Ed25519 private key) to the file:
// how update programs are made. False when the key is unusable or the file cannot be written.
bool AppendUpdateManifest(const QString &FileName, const TUpdateVersion &Version, const QByteArray &PrivateKey);

} // namespace platform
