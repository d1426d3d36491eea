/*
 * Makes and checks the signed block at the end of an update file. AppendUpdateManifest hashes the
 * file as it stands, signs version, size and digest with Ed25519 and appends them with the
 * signature; ParseUpdateManifest takes the same layout apart again. Parsing alone proves nothing
 * about the origin: CheckUpdateManifest verifies the signature, and the payload is covered only
 * once its SHA-256 has been compared with the digest, which VerifyUpdatePayload does piece by
 * piece for a file on disk.
 */
#include "platform/UpdateManifest.h"

#include <algorithm>
#include <memory>

#include <QCryptographicHash>
#include <QFile>
#include <QtEndian>

#include <openssl/evp.h>

namespace platform {

namespace {

constexpr int kKeySize = 32;
constexpr int kDigestSize = 32;
constexpr int kSignatureSize = 64;
constexpr int kMarkSize = 8;
constexpr qint64 kChunk = 1 << 20;

struct PKeyFree {
  void operator()(EVP_PKEY *Key) const { EVP_PKEY_free(Key); }
};
struct MdCtxFree {
  void operator()(EVP_MD_CTX *Ctx) const { EVP_MD_CTX_free(Ctx); }
};
using PKey = std::unique_ptr<EVP_PKEY, PKeyFree>;
using MdCtx = std::unique_ptr<EVP_MD_CTX, MdCtxFree>;

const unsigned char *Bytes(const QByteArray &Data) { return reinterpret_cast<const unsigned char *>(Data.constData()); }

// Lays out the mark (8 bytes), four version numbers (2 each), the payload size (8) and the digest
// (32), 56 bytes in all. ParseUpdateManifest reads by these offsets, so a change here needs the
// same change there.
QByteArray SignedPart(const TUpdateVersion &Version, uint64_t PayloadSize, const QByteArray &Digest) {
  QByteArray out(UpdateManifestMark, kMarkSize);
  char number[8];
  for (uint16_t v : {Version.Major, Version.Minor, Version.Release, Version.Build}) {
    qToLittleEndian(v, number);
    out.append(number, 2);
  }
  qToLittleEndian(PayloadSize, number);
  out.append(number, 8);
  out.append(Digest);
  return out;
}

} // namespace

std::optional<TUpdateManifest> ParseUpdateManifest(const QByteArray &Tail, int64_t FileSize) {
  if (Tail.size() != UpdateManifestSize || FileSize < UpdateManifestSize ||
      !Tail.startsWith(QByteArray(UpdateManifestMark, kMarkSize)))
    return std::nullopt;
  const char *p = Tail.constData() + kMarkSize;
  TUpdateManifest m;
  m.Version.Major = qFromLittleEndian<uint16_t>(p);
  m.Version.Minor = qFromLittleEndian<uint16_t>(p + 2);
  m.Version.Release = qFromLittleEndian<uint16_t>(p + 4);
  m.Version.Build = qFromLittleEndian<uint16_t>(p + 6);
  m.PayloadSize = qFromLittleEndian<uint64_t>(p + 8);
  // Ties the manifest to this very file length: bytes added or lost in front of it make the two
  // sizes differ.
  if (m.PayloadSize != uint64_t(FileSize - UpdateManifestSize))
    return std::nullopt;
  // The digest follows the mark, 8 bytes of version and 8 of size, so it starts at offset 24.
  m.PayloadDigest = Tail.mid(kMarkSize + 16, kDigestSize);
  m.Signed = Tail.left(UpdateManifestSignedSize);
  m.Signature = Tail.mid(UpdateManifestSignedSize, kSignatureSize);
  return m;
}

std::optional<TUpdateManifest> ReadUpdateManifest(const QString &FileName) {
  QFile file(FileName);
  if (!file.open(QIODevice::ReadOnly))
    return std::nullopt;
  const qint64 size = file.size();
  if (size < UpdateManifestSize || !file.seek(size - UpdateManifestSize))
    return std::nullopt;
  return ParseUpdateManifest(file.read(UpdateManifestSize), size);
}

// Release 3 needs Build 62, as 4 * 3 + 50. The sum is made in 32 bits: Release 20000 gives 80050,
// which no 16-bit Build can equal.
bool UpdateVersionRelationHolds(const TUpdateVersion &Version) {
  return uint32_t(Version.Build) == 4u * Version.Release + 50u;
}

// Two hex digits make one byte, so a 32-byte key needs 64 characters. An empty result means no
// usable key, which ReadUpdateFile turns into ufNotEnabled and CheckUpdateManifest into false.
QByteArray UpdateKeyFromHex(const QString &Hex) {
  if (Hex.size() != 2 * kKeySize)
    return {};
  for (QChar c : Hex)
    if (!c.isDigit() && !(c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f')))
      return {};
  return QByteArray::fromHex(Hex.toLatin1());
}

bool CheckUpdateManifest(const TUpdateManifest &Manifest, const QString &PublicKeyHex) {
  const QByteArray raw = UpdateKeyFromHex(PublicKeyHex);
  if (raw.isEmpty() || Manifest.Signed.size() != UpdateManifestSignedSize ||
      Manifest.Signature.size() != kSignatureSize)
    return false;
  PKey key(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, Bytes(raw), size_t(raw.size())));
  MdCtx ctx(EVP_MD_CTX_new());
  // Ed25519 hashes the message itself, so no digest is named here and the whole message goes into
  // one verify call.
  if (!key || !ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1)
    return false;
  const bool verified = EVP_DigestVerify(ctx.get(), Bytes(Manifest.Signature), size_t(Manifest.Signature.size()),
                                         Bytes(Manifest.Signed), size_t(Manifest.Signed.size())) == 1;
  // The relation is tested on Version, not on Signed; the two agree because ParseUpdateManifest
  // fills both from one tail.
  return verified && UpdateVersionRelationHolds(Manifest.Version);
}

bool VerifyUpdatePayload(const QString &FileName, const TUpdateManifest &Manifest,
                         const std::function<void(uint64_t Done)> &OnPiece) {
  QFile file(FileName);
  if (!file.open(QIODevice::ReadOnly) || uint64_t(file.size()) != Manifest.PayloadSize + UpdateManifestSize)
    return false;
  QCryptographicHash hash(QCryptographicHash::Sha256);
  uint64_t left = Manifest.PayloadSize;
  while (left > 0) {
    const QByteArray piece = file.read(qint64(std::min<uint64_t>(left, kChunk)));
    // Without this, a file that stops giving data would keep the loop running, as left would no
    // longer fall.
    if (piece.isEmpty())
      return false;
    hash.addData(piece);
    left -= uint64_t(piece.size());
    // With full reads, a payload of 2.5 MiB reports 1048576, 2097152 and then 2621440.
    if (OnPiece)
      OnPiece(Manifest.PayloadSize - left);
  }
  return hash.result() == Manifest.PayloadDigest;
}

// Everything already in the file becomes payload, so this must be the last write to it and must
// run only once.
bool AppendUpdateManifest(const QString &FileName, const TUpdateVersion &Version, const QByteArray &PrivateKey) {
  if (PrivateKey.size() != kKeySize)
    return false;
  QFile file(FileName);
  if (!file.open(QIODevice::ReadWrite))
    return false;
  const qint64 size = file.size();
  QCryptographicHash hash(QCryptographicHash::Sha256);
  while (!file.atEnd()) {
    const QByteArray piece = file.read(kChunk);
    if (piece.isEmpty())
      return false;
    hash.addData(piece);
  }
  const QByteArray signedPart = SignedPart(Version, uint64_t(size), hash.result());
  PKey key(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, Bytes(PrivateKey), size_t(PrivateKey.size())));
  MdCtx ctx(EVP_MD_CTX_new());
  if (!key || !ctx || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1)
    return false;
  QByteArray signature(kSignatureSize, '\0');
  size_t length = size_t(signature.size());
  if (EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char *>(signature.data()), &length, Bytes(signedPart),
                     size_t(signedPart.size())) != 1 ||
      length != size_t(kSignatureSize))
    return false;
  return file.seek(size) && file.write(signedPart + signature) == UpdateManifestSize && file.flush();
}

} // namespace platform
