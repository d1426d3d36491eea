// Update-program signing keys made at test time (the real private key never exists in the repository),
// update programs written with them, and a runner that records what would have been started.
#pragma once
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <vector>

#include <openssl/evp.h>

#include "platform/ProcessRunner.h"
#include "platform/UpdateManifest.h"

namespace testsupport {

struct UpdateKeyPair {
  QByteArray Private; // raw, 32 bytes
  QString PublicHex;  // 64 hex digits
};

inline UpdateKeyPair MakeUpdateKeyPair() {
  UpdateKeyPair pair;
  EVP_PKEY *key = nullptr;
  EVP_PKEY_CTX *ctx = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
  if (ctx && EVP_PKEY_keygen_init(ctx) == 1 && EVP_PKEY_keygen(ctx, &key) == 1) {
    unsigned char raw[32];
    size_t length = sizeof raw;
    if (EVP_PKEY_get_raw_private_key(key, raw, &length) == 1)
      pair.Private = QByteArray(reinterpret_cast<const char *>(raw), int(length));
    length = sizeof raw;
    if (EVP_PKEY_get_raw_public_key(key, raw, &length) == 1)
      pair.PublicHex = QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(raw), int(length)).toHex());
  }
  EVP_PKEY_free(key);
  EVP_PKEY_CTX_free(ctx);
  return pair;
}

// The updater's own version, which the version relation accepts.
inline constexpr platform::TUpdateVersion kUpdaterVersion{1, 2, 231, 974};

// Payload followed by a manifest of Version signed with Key; false when it could not be written.
inline bool WriteUpdateProgram(const QString &FileName, const QByteArray &Payload, const UpdateKeyPair &Key,
                               const platform::TUpdateVersion &Version = kUpdaterVersion) {
  QFile f(FileName);
  if (!f.open(QIODevice::WriteOnly) || f.write(Payload) != Payload.size())
    return false;
  f.close();
  return platform::AppendUpdateManifest(FileName, Version, Key.Private);
}

// Starts nothing; answers Answer.
struct RecordingRunner : platform::ProcessRunner {
  struct Start {
    QString program;
    QStringList arguments;
  };
  std::vector<Start> starts;
  bool answer = true;
  bool StartDetached(const QString &Program, const QStringList &Arguments) override {
    starts.push_back({Program, Arguments});
    return answer;
  }
};

} // namespace testsupport
