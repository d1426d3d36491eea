// Arbitrary bytes read as the console settings file "Setup.xml" from a USB key, taken by the settings
// dialog's apply step, saved and read again. Nothing may crash.
#include "core/Setup.h"

#include "platform/XmlDocument.h"

#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

class TNoTargets : public ISetupTargets {
public:
  void SetServerConnectionType(TConnectionType) override {}
  void SetServerLocalPort(int32_t) override {}
  void SetServerRemoteIP(const QString &) override {}
  void SetServerRemotePort(int32_t) override {}
  void SetLocalIPConfig(const QString &, const QString &, const QString &) override {}
  void SetLogActivated(bool) override {}
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size) {
  static QTemporaryDir dir;
  static const QString path = dir.filePath(QString::fromLatin1(VEKSetupFile));

  platform::XmlDocument doc;
  if (!doc.LoadFromData(QByteArray(reinterpret_cast<const char *>(Data), qsizetype(Size))))
    return 0;
  TobSetup read;
  if (!read.LoadFromDocument(doc))
    return 0;
  VEKDisplayName(read.DisplayMode());
  VEKDisplayName(read.DisplayResolution());

  TobSetup stored;
  TNoTargets targets;
  stored.ApplyChanges(read, targets, path);
  TobSetup back;
  back.LoadFromFile(path);
  return 0;
}
