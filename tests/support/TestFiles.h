// File helpers shared by the tests: reading what the log manager wrote, making writes fail like a full disk.
#pragma once
#include <QDirIterator>
#include <QFile>
#include <QString>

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

} // namespace testfiles
