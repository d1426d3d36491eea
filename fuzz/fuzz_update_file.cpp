// Arbitrary bytes as the payload of an update file (program, tar of resources, footer), as a whole
// update file and as a keyboard archive, read as setup checks them before it installs anything. Nothing
// may crash, and nothing unsigned passes.
#include "platform/UpdateFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size) {
  using platform::TUpdateFileStatus;
  const QByteArray bytes(reinterpret_cast<const char *>(Data), qsizetype(Size));
  const platform::TUpdateFile file = platform::ReadUpdateResources(bytes);
  if (file.Status == TUpdateFileStatus::ufOk && file.Resources.size() != size_t(platform::UpdateResourceNames().size()))
    std::abort();
  if (platform::ReadUpdateFile(bytes, QString()).Status != TUpdateFileStatus::ufNotEnabled ||
      platform::ReadUpdateFile(bytes, QString(64, QLatin1Char('0'))).Status == TUpdateFileStatus::ufOk)
    std::abort();
  QString entry;
  if (platform::CheckArchiveEntries(bytes, &entry) == TUpdateFileStatus::ufOk && !entry.isEmpty())
    std::abort();
  return 0;
}
