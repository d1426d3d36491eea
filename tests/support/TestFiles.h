// File helpers shared by the tests: reading what the log manager wrote, making writes fail like a full disk.
#pragma once
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include "links/LogCommander.h"

#include <csignal>
#include <sys/resource.h>

namespace testfiles {

// Every record line of every log file under Folder, in no particular file order, once the dumps made so
// far are written.
inline QString ReadLogs(const QString &Folder) {
  TLogCommander::WaitForEveryManager();
  QString all;
  QDirIterator it(Folder, {"Log_*.txt"}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    QFile f(it.next());
    if (f.open(QIODevice::ReadOnly))
      all += QString::fromUtf8(f.readAll());
  }
  return all;
}

// Makes every write beyond Limit bytes fail (EFBIG) while alive, as a full disk would.
struct FileSizeLimit {
  rlimit old{};
  void (*oldHandler)(int);
  explicit FileSizeLimit(rlim_t Limit) {
    getrlimit(RLIMIT_FSIZE, &old);
    oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit lim = old;
    lim.rlim_cur = Limit;
    setrlimit(RLIMIT_FSIZE, &lim);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
  }
  FileSizeLimit(const FileSizeLimit &) = delete;
  FileSizeLimit &operator=(const FileSizeLimit &) = delete;
};

// A copy of the fixture file Path in a folder of its own that lasts as long as the test program: a load
// sets a damaged file aside, and the fixtures must stay as they are. A missing fixture gives a path to no file.
inline QString FixtureCopy(const QString &Path) {
  static QTemporaryDir root;
  static int made = 0;
  const QString folder = root.filePath(QString::number(++made));
  QDir().mkpath(folder);
  const QString copy = folder + "/" + QFileInfo(Path).fileName();
  QFile::copy(Path, copy);
  return copy;
}

} // namespace testfiles
