// Writes a tar archive (GNU format, so long names stay whole), one file at a time.
#pragma once
#include <QString>

struct archive;

namespace platform {

class TarWriter {
public:
  TarWriter() = default;
  ~TarWriter();
  TarWriter(const TarWriter &) = delete;
  TarWriter &operator=(const TarWriter &) = delete;

  bool Open(const QString &archivePath);
  // Adds the regular file at `filePath` under `nameInArchive`.
  bool AddFile(const QString &filePath, const QString &nameInArchive);
  bool Close();
  QString Error() const { return fError; }

private:
  bool Fail(const QString &what);
  archive *fArchive = nullptr;
  QString fError;
};

} // namespace platform
