// The log manager and the named logs of the components: records in memory, dumped as rotating text files.
#include "links/LogCommander.h"

#include "platform/Clock.h"
#include "platform/TarWriter.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <future>
#include <optional>
#include <thread>

#include <sys/statvfs.h>
#include <unistd.h>

#if defined(__x86_64__)
#include <cpuid.h>
#endif

namespace {

// Keeps log records in memory per component and turns them into text files on a writer thread. A
// unit appends to flat buffers, counts a repeat of its latest record instead of storing it, and at
// a limit or on request moves the buffers into a job. The writer takes jobs in order, makes UTF-8
// lines, removes the oldest files until the new one fits, and renames it into place. The queue and
// spare buffers share the writer's lock and the file list has its own; a unit's buffers have none,
// so one thread must use a unit.
const QString kLogPattern = QStringLiteral("Log_*.txt");
// Counted in bytes of UTF-8, not in characters, because that is how Linux file systems limit a
// name.
constexpr int kMaxFileNameBytes = 255;
constexpr int32_t kDefaultClusterSize = 4096;

QString WithSeparator(const QString &Folder) {
  // An empty folder stays empty; with a separator added it would become "/", the root.
  if (Folder.isEmpty() || Folder.endsWith(QLatin1Char('/')))
    return Folder;
  return Folder + QLatin1Char('/');
}

QString FileNameSafe(QString Text) {
  // One "_" for each character, so the length stays the same: "10:20:30" becomes "10_20_30". "/"
  // is in the list, so a source name cannot lead into another folder.
  static const QString bad = QStringLiteral(" \"*./:<>?\\|");
  for (QChar &c : Text)
    if (bad.contains(c))
      c = QLatin1Char('_');
  return Text;
}

// Drops whole characters from the end of Head (keeping its first Keep) until Head + Rest fits a name.
QString FitName(QString Head, const QString &Rest, qsizetype Keep) {
  // Only Head is shortened; Rest carries the time, the number and the extension, which keep names
  // apart. With 300 ASCII letters in Head and 30 bytes in Rest, 75 letters go and 225 stay.
  const qsizetype restBytes = Rest.toUtf8().size();
  qsizetype headBytes = Head.toUtf8().size();
  while (headBytes + restBytes > kMaxFileNameBytes && Head.size() > Keep) {
    qsizetype cut = 1;
    // A surrogate pair is one character in two UTF-16 units. Cutting half of it would leave a lone
    // surrogate, which has no UTF-8 form of its own, and the byte count would no longer match.
    if (Head.size() >= 2 && Head.at(Head.size() - 1).isLowSurrogate() && Head.at(Head.size() - 2).isHighSurrogate())
      cut = 2;
    headBytes -= Head.right(cut).toUtf8().size();
    Head.chop(cut);
  }
  return Head + Rest;
}

// The allocation unit of the disk that holds Folder, or of its nearest existing parent.
int32_t ClusterSizeOf(const QString &Folder) {
  // The log folder may not exist yet, so a failed statvfs moves on to the parent. The cleaned path
  // has no trailing separator, which would otherwise make the first "parent" the same folder
  // again.
  QString probe = QDir::cleanPath(Folder);
  while (!probe.isEmpty()) {
    struct statvfs st {};
    if (::statvfs(QFile::encodeName(probe).constData(), &st) == 0) {
      // f_frsize is the unit that blocks are allocated in; f_bsize stands in for a file system
      // that reports 0 there.
      const unsigned long size = st.f_frsize ? st.f_frsize : st.f_bsize;
      return size > 0 && size <= 0x7fffffffUL ? int32_t(size) : kDefaultClusterSize;
    }
    const QString parent = QFileInfo(probe).path();
    // The parent of "/" is "/" itself, so this ends the climb.
    if (parent == probe)
      break;
    probe = parent;
  }
  return kDefaultClusterSize;
}

QString ActivationTimeNow() {
  // Read once for both parts, so that date and time belong together even at midnight.
  const QDateTime now = QDateTime::currentDateTime();
  return now.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('_') + now.toString(QStringLiteral("HH:mm:ss"));
}

bool RenameOver(const QString &From, const QString &To, QString *Error) {
  // rename replaces an existing target in one step, but only within one file system; this is why
  // the callers create their temporary file in the target's folder. Error is written only on
  // failure.
  if (::rename(QFile::encodeName(From).constData(), QFile::encodeName(To).constData()) == 0)
    return true;
  *Error = QString::fromLocal8Bit(std::strerror(errno));
  return false;
}

// Sync true: on disk before the rename, so a final name never shows a partial file, even after a power cut
// (the archive goes to a key that may be pulled out). A log only needs the rename: a crash loses the dump,
// never shows half of one.
bool FlushAndClose(QTemporaryFile &File, bool Sync, QString *Error) {
  // The order matters: flush hands Qt's buffer to the kernel, and only then can fsync bring all of
  // it to the disk.
  bool ok = File.flush();
  if (ok && Sync && ::fsync(File.handle()) != 0) {
    *Error = QString::fromLocal8Bit(std::strerror(errno));
    ok = false;
  } else if (!ok) {
    *Error = File.errorString();
  }
  // QTemporaryFile creates a file that only its owner may read; the finished log or archive is to
  // be readable by others too.
  File.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                      QFileDevice::ReadOther);
  File.close();
  return ok;
}

// "00" to "99": decimals two digits a step.
constexpr char kDigitPairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                               "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                               "8081828384858687888990919293949596979899";

// A file's bytes written through a pointer, the room asked for before each line.
class TByteSink {
public:
  // Writes into Bytes' memory when it is large enough.
  TByteSink(qsizetype Capacity, QByteArray &&Bytes) : fBytes(std::move(Bytes)) {
    // The array's size serves as the capacity, and fSize says how much of it is written. Take cuts
    // the array to that length.
    fBytes.resize(std::max<qsizetype>(Capacity, 4096));
  }
  void Room(qsizetype Count) {
    // Growth at least doubles the array, so many short lines cost few copies. The single
    // character, literal and number writers do not check the room themselves; the caller must have
    // asked for it.
    if (Count <= fBytes.size() - fSize)
      return;
    fBytes.resize(std::max(2 * fBytes.size(), fSize + Count));
  }
  void Put(char C) { fBytes.data()[fSize++] = C; }
  template <size_t N> void Put(const char (&Text)[N]) {
    // N counts the literal's terminating NUL, which stays out of the file.
    std::memcpy(fBytes.data() + fSize, Text, N - 1);
    fSize += qsizetype(N - 1);
  }
  void Put(const QByteArray &Bytes) {
    Room(Bytes.size());
    std::memcpy(fBytes.data() + fSize, Bytes.constData(), size_t(Bytes.size()));
    fSize += Bytes.size();
  }
  // Two digits a step, made at the end of a scratch and moved as a whole: the room holds 20 more bytes
  // than the digits.
  void PutDecimal(uint64_t Number) {
    const char *pairs = kDigitPairs;
    char digits[40];
    // A 64-bit number has at most 20 digits, so p never passes the start of the scratch. 12345 is
    // built as "45", "23", "1" from the right. The copy has a fixed length of 20 bytes, but fSize
    // moves by 5 only, so the next write covers the surplus.
    char *const end = digits + 20;
    char *p = end;
    while (Number >= 100) {
      p -= 2;
      std::memcpy(p, pairs + 2 * (Number % 100), 2);
      Number /= 100;
    }
    if (Number >= 10) {
      p -= 2;
      std::memcpy(p, pairs + 2 * Number, 2);
    } else {
      *--p = char('0' + Number);
    }
    std::memcpy(fBytes.data() + fSize, p, 20);
    fSize += end - p;
  }
  void PutSigned(int64_t Number) {
    if (Number < 0) {
      Put('-');
      // Negated as unsigned, because the magnitude of the lowest int64_t does not fit a signed
      // one.
      PutDecimal(uint64_t(0) - uint64_t(Number));
    } else {
      PutDecimal(uint64_t(Number));
    }
  }
  // Text as QString::toUtf8 makes it: ASCII copied, the rest of a piece with anything else through the
  // converter. The room holds Length bytes.
  void PutUtf8(const char16_t *Text, qsizetype Length) {
    // From the first non-ASCII character on, the whole rest goes through the converter, and its
    // Put asks for room again because UTF-8 may need more than one byte per unit.
    qsizetype i = 0;
    char *out = fBytes.data() + fSize;
    for (; i < Length && Text[i] < 0x80; ++i)
      out[i] = char(Text[i]);
    fSize += i;
    if (i < Length)
      Put(QStringView(Text + i, Length - i).toUtf8());
  }
  QByteArray Take() {
    // The sink is spent after this: its array has moved to the caller.
    fBytes.truncate(fSize);
    return std::move(fBytes);
  }

private:
  QByteArray fBytes;
  qsizetype fSize = 0;
};

bool IsBreak(char16_t C) { return C == u'\r' || C == u'\n'; }

// Folds From..To of Text into Out onwards (Out <= From): every run of CR and LF goes, a space stands for
// it only between two pieces of text. Answers the new end.
qsizetype FoldLineBreaks(char16_t *Text, qsizetype From, qsizetype To, qsizetype Out) {
  // Works in place because Out cannot overtake the reading position: a space is written only after
  // at least one break was skipped. "\r\nab\r\n\ncd\n" becomes "ab cd": the leading break finds
  // Out still at start, and the space due after "cd" is never written.
  const qsizetype start = Out;
  bool pendingSpace = false;
  for (qsizetype i = From; i < To; ++i) {
    const char16_t c = Text[i];
    if (IsBreak(c)) {
      pendingSpace = Out > start;
      continue;
    }
    if (pendingSpace) {
      Text[Out++] = u' ';
      pendingSpace = false;
    }
    Text[Out++] = c;
  }
  return Out;
}

} // namespace


// What the writer thread gets: a unit's dump (its records and text, made into lines and a file name
// there), or a whole file of CreateLogFile. It owns all of it, so nothing is shared with the units.
struct TLogJob {
  QString Folder;
  // Chooses the fields that count: true for a unit's records with Source, ActivationTime and Tick,
  // false for Text with Head and Ext.
  bool Lines = true;
  std::vector<TLogRecord> Records;
  TLogText Chars;               // of Records
  std::vector<int32_t> Numbers; // of the received Records
  // Not changed once made, so the writer reads it without a lock while the unit adds names to its
  // own list. Null when the unit has no received names.
  std::shared_ptr<const std::vector<QString>> Names;
  QString Text;   // CreateLogFile
  QString Source;
  QString ActivationTime;
  uint64_t Tick = 0;
  QString Head, Ext;                     // CreateLogFile
  // Empty for a unit's dump, whose outcome nobody waits for.
  std::optional<std::promise<bool>> Result; // CreateLogFile waits for it
};

// One thread, one queue: files are written in the order the dumps were made.
struct TLogWriter {
  explicit TLogWriter(TLogCommander &Owner) : owner(Owner), thread([this] { Run(); }) {}
  // Writes what is still queued, then ends.
  ~TLogWriter() {
    {
      // Set under the lock; otherwise the writer could test the condition, miss the change and the
      // notification, and sleep on while join waits for it.
      std::lock_guard<std::mutex> guard(lock);
      stopping = true;
    }
    queued.notify_one();
    thread.join();
  }
  TLogWriter(const TLogWriter &) = delete;
  TLogWriter &operator=(const TLogWriter &) = delete;

  void Run() {
    std::unique_lock<std::mutex> guard(lock);
    for (;;) {
      // The lock is held here and around the counters, but not during the file work, so queuing a
      // dump does not wait for the disk.
      queued.wait(guard, [this] { return stopping || !jobs.empty(); });
      // Tests the queue and not stopping: on shutdown the loop goes on until the last job is
      // written.
      if (jobs.empty())
        return;
      {
        // The inner block ends the job's life before the lock is taken again, so its memory is
        // freed without holding up the main thread.
        TLogJob job = std::move(jobs.front());
        jobs.pop_front();
        guard.unlock();
        bool ok = false;
        // An exception that left the thread function would end the program. After one, ok is still
        // false, and that is what a waiting CreateLogFile receives.
        try {
          ok = owner.Write(job, *this);
        } catch (...) {
          owner.ReportFailure(job.Source + QStringLiteral(": out of memory"));
        }
        if (job.Result)
          job.Result->set_value(ok);
      }
      guard.lock();
      // Counted after a failed write as well, or a thread in WaitFor would never wake. All waiters
      // are notified because they may wait for different numbers.
      ++doneCount;
      done.notify_all();
    }
  }

  // The buffers of a written dump, for the next dump of any unit: taken again, they cost no fresh
  // memory (and its page faults) per dump. Guarded by lock.
  struct TSpare {
    std::vector<TLogRecord> Records;
    TLogText Chars;
    std::vector<int32_t> Numbers;
  };
  // Buffers beyond this count are freed, which bounds the memory kept after a burst of dumps.
  static constexpr size_t MaxSpares = 2;

  // Writer thread.
  void Recycle(TLogJob &Job) {
    // Emptied before the lock is taken, to hold it briefly. Clearing a vector keeps its capacity,
    // which is what makes a spare worth keeping.
    TSpare spare{std::move(Job.Records), std::move(Job.Chars), std::move(Job.Numbers)};
    spare.Records.clear();
    spare.Chars.Truncate(0);
    spare.Numbers.clear();
    std::lock_guard<std::mutex> guard(lock);
    if (spares.size() < MaxSpares)
      spares.push_back(std::move(spare));
  }

  // Main thread: a unit's emptied buffers, from a written dump when there is one.
  void TakeSpare(std::vector<TLogRecord> &Records, TLogText &Chars, std::vector<int32_t> &Numbers) {
    std::lock_guard<std::mutex> guard(lock);
    // Without a spare the unit keeps the buffers it has; BeginRecord then reserves room by the
    // size of the latest dump.
    if (spares.empty())
      return;
    TSpare &spare = spares.back();
    Records = std::move(spare.Records);
    Chars = std::move(spare.Chars);
    Numbers = std::move(spare.Numbers);
    spares.pop_back();
  }

  TLogCommander &owner;
  // Used by the writer thread alone, hence without the lock.
  QByteArray bytes; // writer thread: the memory of the latest file's text
  std::vector<TSpare> spares;
  std::mutex lock;
  // queued wakes the writer, done wakes the threads that wait for a file.
  std::condition_variable queued, done;
  std::deque<TLogJob> jobs;
  // Jobs are numbered from 1 in queue order and finished in that order, so doneCount >= n means
  // that job n and all before it are through. Both counters are guarded by lock.
  uint64_t queuedCount = 0;
  uint64_t doneCount = 0;
  bool stopping = false;
  std::thread thread; // last: starts once the rest is set up
};

// The managers alive, for WaitForEveryManager.
std::mutex gManagersLock;
std::vector<TLogCommander *> gManagers;

// ---------------------------------------------------------------------------------------------------------
// TLogCommander

TLogCommander::TLogCommander(bool Activated, const QString &FolderBase, int64_t MaxHD, int32_t MaxRAMUnit,
                             uint32_t MaxDumpTimeUnit)
    : fActivated(Activated), folderBase(WithSeparator(QDir(FolderBase).absolutePath())),
      clusterSize(ClusterSizeOf(folderBase)), maxHD(MaxHD), maxRAMUnit(MaxRAMUnit),
      maxDumpTimeUnit(MaxDumpTimeUnit) {
  // The files of earlier runs count against the disk limit too. The list is filled, sorted and
  // trimmed before the writer thread starts to add to it.
  SearchLogFiles(folderBase);
  // MakeRoom deletes from the front, so the oldest must come first. Later files are appended and
  // keep the order.
  std::stable_sort(logFiles.begin(), logFiles.end(),
                   [](const TLogFile &a, const TLogFile &b) { return a.date < b.date; });
  MakeRoom(0);
  fWriter = std::make_unique<TLogWriter>(*this);
  std::lock_guard<std::mutex> guard(gManagersLock);
  gManagers.push_back(this);
}

TLogCommander::~TLogCommander() {
  {
    // Leaves the list before the writer goes, so that WaitForEveryManager cannot reach a manager
    // without one.
    std::lock_guard<std::mutex> guard(gManagersLock);
    gManagers.erase(std::remove(gManagers.begin(), gManagers.end(), this), gManagers.end());
  }
  // Ends the writer here, while the members it uses through owner, such as the file list and its
  // lock, still exist. What is queued is still written.
  fWriter.reset();
}

void TLogCommander::WaitForEveryManager() {
  // Held during the whole wait: a manager's destructor needs the same lock and so cannot finish
  // meanwhile.
  std::lock_guard<std::mutex> guard(gManagersLock);
  for (TLogCommander *manager : gManagers)
    manager->WaitForPendingWrites();
}

bool TLogCommander::GetActivated() const { return fActivated; }

void TLogCommander::SetActivated(bool Value) {
  // Passed on to every unit, also to one created inactive. Switching off dumps nothing, and
  // DumpLog does nothing in an inactive unit, so dump first when the pending records matter.
  fActivated = Value;
  for (TLogUnit *unit : fUnits)
    unit->SetActivated(Value);
}

void TLogCommander::SetFolderSpec(const QString &Text) { folderSpec = WithSeparator(Text); }

TLogUnit *TLogCommander::CreateLogUnit(const QString &Name, bool RequestActive) {
  // A unit starts active only when both the caller and the manager want it.
  auto *unit = new TLogUnit(this, maxDumpTimeUnit, maxRAMUnit, Name, RequestActive && fActivated);
  fUnits.push_back(unit);
  return unit;
}

void TLogCommander::DeleteLogUnit(TLogUnit *Unit) {
  if (!Unit)
    return;
  // The dump moves the records into a job that does not refer to the unit, so the unit can be
  // deleted while the job is still queued.
  Unit->DumpLog(QStringLiteral("LogUnit : Destroyed"));
  fUnits.erase(std::remove(fUnits.begin(), fUnits.end(), Unit), fUnits.end());
  delete Unit;
}

void TLogCommander::SetDumpInfoAllUnit(const QString &Text) {
  for (TLogUnit *unit : fUnits)
    unit->dumpInfo = Text;
}

void TLogCommander::DumpAllUnit(const QString &Reason) {
  if (!fActivated)
    return;
  const QString reason = QStringLiteral("Commander : ") + Reason;
  for (TLogUnit *unit : fUnits)
    unit->DumpLog(reason);
}

bool TLogCommander::PackNCopyLogFilesTo(const QString &Source, const QString &Dest, bool DeleteAfter) {
  // Dumps still in the queue are to be part of the archive, so they must be on disk before the
  // folder is listed.
  WaitForPendingWrites();
  // Only the folder itself, not its subfolders. The same list serves for packing and deleting, so
  // a log that appears in between is not deleted unpacked.
  const QFileInfoList files =
      QDir(Source).entryInfoList({kLogPattern}, QDir::Files | QDir::NoSymLinks | QDir::CaseSensitive, QDir::Name);
  // Nothing to pack counts as success and leaves an existing archive as it is.
  if (files.isEmpty())
    return true;
  const QString destFolder = WithSeparator(QDir(Dest).absolutePath());
  const QString target = destFolder + QStringLiteral("LogPack.tar");
  if (!QDir().mkpath(destFolder)) {
    ReportFailure(target + QStringLiteral(": cannot create the folder"));
    return false;
  }
  QTemporaryFile tmp(destFolder + QStringLiteral(".LogPack_XXXXXX.tar"));
  if (!tmp.open()) {
    ReportFailure(target + QStringLiteral(": ") + tmp.errorString());
    return false;
  }
  platform::TarWriter tar;
  bool ok = tar.Open(tmp.fileName());
  for (const QFileInfo &file : files) {
    if (!ok)
      break;
    ok = tar.AddFile(file.absoluteFilePath(), file.fileName());
  }
  // Close stands first so that it runs after a failed AddFile too; the same goes for FlushAndClose
  // below.
  ok = tar.Close() && ok;
  // Taken as the default text; the later steps overwrite it only when they fail themselves.
  QString error = tar.Error();
  ok = FlushAndClose(tmp, true, &error) && ok;
  ok = ok && RenameOver(tmp.fileName(), target, &error);
  if (!ok) {
    ReportFailure(target + QStringLiteral(": ") + error);
    return false;
  }
  // The file has its final name now and must outlive the temporary object, which would otherwise
  // remove it.
  tmp.setAutoRemove(false);
  // Only once the archive is in place, so a failed export loses no log.
  if (DeleteAfter)
    for (const QFileInfo &file : files)
      DeleteLogFile(file.absoluteFilePath());
  return true;
}

bool TLogCommander::CreateLogFile(const QString &Name, const QString &Text) {
  // Keeps the file inside the current folder: a separator or ".." would lead out of it.
  if (Name.isEmpty() || Name.contains(QLatin1Char('/')) || Name == QStringLiteral(".") ||
      Name == QStringLiteral("..")) {
    ReportFailure(Name + QStringLiteral(": not a file name"));
    return false;
  }
  TLogJob job;
  job.Folder = CurrentFolder();
  job.Lines = false;
  job.Text = Text;
  const QString ext = QStringLiteral(".txt");
  // ".txt" alone stays whole in Head, so Head is never empty. "Report.txt" is split so that a
  // number or a cut goes before the extension: if it exists, the new file is "Report_1.txt".
  if (Name.endsWith(ext) && Name.size() > ext.size()) {
    job.Head = Name.chopped(ext.size());
    job.Ext = ext;
  } else {
    job.Head = Name;
  }
  // The future must be fetched before Queue moves the job away.
  job.Result.emplace();
  std::future<bool> written = job.Result->get_future();
  Queue(std::move(job));
  // Blocks until the writer has done this job and all queued before it. On the writer thread
  // itself this would wait forever.
  return written.get();
}

void TLogCommander::WaitForPendingWrites() {
  uint64_t last;
  {
    std::lock_guard<std::mutex> guard(fWriter->lock);
    // A snapshot: jobs queued after this point do not prolong the wait.
    last = fWriter->queuedCount;
  }
  WaitFor(last);
}

uint64_t TLogCommander::Queue(TLogJob &&Job) {
  uint64_t number;
  {
    std::lock_guard<std::mutex> guard(fWriter->lock);
    fWriter->jobs.push_back(std::move(Job));
    // Incremented under the same lock as the push, so the number matches the job's place in the
    // queue.
    number = ++fWriter->queuedCount;
  }
  fWriter->queued.notify_one();
  return number;
}

void TLogCommander::WaitFor(uint64_t Number) {
  std::unique_lock<std::mutex> guard(fWriter->lock);
  fWriter->done.wait(guard, [&] { return fWriter->doneCount >= Number; });
}

bool TLogCommander::Write(TLogJob &Job, TLogWriter &Writer) {
  if (!Job.Lines)
    return WriteLogFile(Job.Folder, Job.Head, QString(), Job.Ext, Job.Text.toUtf8());
  // Straight to UTF-8: the brackets and numbers are ASCII, so piece by piece gives what the whole
  // text would.
  qsizetype length = 0;
  // Only a first estimate that saves regrowth; non-ASCII text or long index lists may need more,
  // and the Room calls below provide it.
  for (const TLogRecord &record : Job.Records)
    length += 32 + (record.Received() ? 32 : record.TagLength + record.DataLength);
  TByteSink bytes(length, std::move(Writer.bytes));
  // Indexed by the name's number. An empty entry means not converted yet, so a name used by a
  // thousand records is converted once.
  std::vector<QByteArray> names; // of the received records, once each
  if (Job.Names)
    names.resize(Job.Names->size());
  const char16_t *chars = Job.Chars.Data();
  for (const TLogRecord &record : Job.Records) {
    bytes.Room(48);
    bytes.Put('[');
    bytes.PutDecimal(record.Tick);
    bytes.Put("][");
    if (record.Received()) {
      QByteArray &name = names[size_t(record.Name())];
      if (name.isEmpty())
        name = (*Job.Names)[size_t(record.Name())].toUtf8();
      bytes.Put("R][");
      // Old 3, value 7 and indexes 1,2 of a name "Foo" at tick 5000 give "[5000][R][Foo [1,2] 3 ->
      // 7]".
      bytes.Put(name);
      // As TLogUnit::PutReceived has it, in ASCII digits straight away.
      const int32_t *numbers = Job.Numbers.data() + record.At;
      // An index takes at most 12 bytes, as in "-2147483648,". The fixed part takes at most 30:
      // two values of 11, " [", "] " and " -> ". The 64 also cover the 20 surplus bytes that
      // PutDecimal copies.
      bytes.Room(64 + 12 * record.DataLength);
      bytes.Put(" [");
      for (qsizetype i = 0; i < record.DataLength; ++i) {
        if (i > 0)
          bytes.Put(',');
        // The numbers of a record lie as old value, new value, then the indexes.
        bytes.PutSigned(numbers[2 + i]);
      }
      bytes.Put("] ");
      if (numbers[0] != numbers[1]) {
        bytes.PutSigned(numbers[0]);
        bytes.Put(" -> ");
      }
      bytes.PutSigned(numbers[1]);
    } else {
      bytes.Room(record.TagLength + record.DataLength + 5);
      bytes.PutUtf8(chars + record.At, record.TagLength);
      // Asked again because a tag with non-ASCII characters may have used up more than its length
      // in units.
      bytes.Room(record.DataLength + 5);
      bytes.Put("][");
      bytes.PutUtf8(chars + record.At + record.TagLength, record.DataLength);
    }
    bytes.Room(24);
    bytes.Put("]\r\n");
  }
  // After the last use of chars and the records, since it moves their memory away, and before the
  // disk work, so that a unit can take the buffers while the file is being written.
  Writer.Recycle(Job);
  QByteArray text = bytes.Take();
  // Only the head with the source name is cut when the name gets too long; the activation time and
  // tick stay whole.
  const bool written = WriteLogFile(
      Job.Folder, QStringLiteral("Log_") + FileNameSafe(Job.Source),
      FileNameSafe(QLatin1Char('_') + Job.ActivationTime + QLatin1Char('_') + QString::number(Job.Tick)),
      QStringLiteral(".txt"), text);
  // Kept for the next dump, as its memory: fresh memory costs a page fault every 4 KB.
  text.resize(0);
  Writer.bytes = std::move(text);
  return written;
}

bool TLogCommander::WriteLogFile(const QString &Folder, const QString &Head, const QString &Tail,
                                 const QString &Ext, const QByteArray &Bytes) {
  // Before the write, so that the old files and the new one together keep to the limit.
  MakeRoom(Bytes.size());
  const QString folder = WithSeparator(QDir(Folder).absolutePath());
  // Keeps the first four characters, "Log_" for a dump, so that even a shortened name matches
  // kLogPattern and is found at the next start.
  const qsizetype keep = std::min<qsizetype>(Head.size(), 4);
  // A taken name gets "_1", "_2" and so on before the extension. Links are tested apart because
  // exists() follows them and is false for one whose target is gone.
  QString path = folder + FitName(Head, Tail + Ext, keep);
  // Two dumps of one source within a millisecond would otherwise share a name.
  for (int n = 1; QFileInfo(path).exists() || QFileInfo(path).isSymLink(); ++n)
    path = folder + FitName(Head, Tail + QLatin1Char('_') + QString::number(n) + Ext, keep);
  if (!QDir().mkpath(folder)) {
    ReportFailure(path + QStringLiteral(": cannot create the folder"));
    return false;
  }
  // In the target's folder, so the rename stays on one file system. The name does not match
  // kLogPattern, so an unfinished file is neither packed nor counted.
  QTemporaryFile tmp(folder + QStringLiteral(".Log_XXXXXX.tmp"));
  if (!tmp.open()) {
    ReportFailure(path + QStringLiteral(": ") + tmp.errorString());
    return false;
  }
  QString error;
  bool ok = tmp.write(Bytes) == Bytes.size();
  if (!ok)
    error = tmp.errorString();
  ok = FlushAndClose(tmp, false, &error) && ok;
  ok = ok && RenameOver(tmp.fileName(), path, &error);
  if (!ok) {
    ReportFailure(path + QStringLiteral(": ") + error);
    return false;
  }
  tmp.setAutoRemove(false);
  // Listed only under its final name; a failed write leaves no entry behind.
  RegisterFile(path);
  return true;
}

void TLogCommander::MakeRoom(int64_t Bytes) {
  std::lock_guard<std::mutex> guard(fFilesLock);
  // Sizes are counted as the disk allocates them, in whole clusters, for the new file as for the
  // listed ones.
  int64_t total = RoundToCluster(Bytes);
  for (const TLogFile &file : logFiles)
    total += file.size;
  // A file larger than maxHD empties the list, which ends the loop, and is then written all the
  // same.
  while (total > maxHD && !logFiles.empty()) {
    // A copy, because the erase destroys the entry while its size is still needed. The entry goes
    // whatever remove answers, so each round shortens the list.
    const TLogFile oldest = logFiles.front();
    QFile::remove(oldest.path);
    logFiles.erase(logFiles.begin());
    total -= oldest.size;
  }
}

void TLogCommander::RegisterFile(const QString &Path) {
  const QFileInfo info(Path);
  if (info.isSymLink() || !info.isFile())
    return;
  // The path is stored absolute and cleaned, the form DeleteLogFile compares with.
  TLogFile file{QDir::cleanPath(info.absoluteFilePath()), RoundToCluster(info.size()),
                info.lastModified().toMSecsSinceEpoch()};
  std::lock_guard<std::mutex> guard(fFilesLock);
  logFiles.push_back(std::move(file));
}

void TLogCommander::SearchLogFiles(const QString &Folder) {
  // Goes down into subfolders, hidden ones included. Links are not followed, so there are no
  // endless loops and no files from elsewhere in the count.
  const QDir dir(Folder);
  for (const QFileInfo &file :
       dir.entryInfoList({kLogPattern}, QDir::Files | QDir::NoSymLinks | QDir::CaseSensitive, QDir::Name))
    RegisterFile(file.absoluteFilePath());
  for (const QFileInfo &sub :
       dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks | QDir::Hidden, QDir::Name))
    SearchLogFiles(sub.absoluteFilePath());
}

bool TLogCommander::DeleteLogFile(const QString &Path) {
  const QString path = QDir::cleanPath(QFileInfo(Path).absoluteFilePath());
  std::lock_guard<std::mutex> guard(fFilesLock);
  // Takes the file out of the count as well, or MakeRoom would go on reckoning with its size.
  logFiles.erase(std::remove_if(logFiles.begin(), logFiles.end(),
                                [&](const TLogFile &file) { return file.path == path; }),
                 logFiles.end());
  return QFile::remove(path);
}

int64_t TLogCommander::RoundToCluster(int64_t Bytes) const {
  if (Bytes <= 0 || clusterSize <= 0)
    return Bytes;
  // With clusters of 4096 bytes, 1 and 4096 give 4096, and 4097 gives 8192.
  return (Bytes + clusterSize - 1) / clusterSize * clusterSize;
}

void TLogCommander::ReportFailure(const QString &What) {
  // Prints the first failure only, so a full disk does not flood stderr. The exchange decides in
  // one step which thread prints, as both the writer and the callers report here.
  if (fFailureReported.exchange(true))
    return;
  std::fprintf(stderr, "Vek36: log not written: %s\n", What.toLocal8Bit().constData());
  std::fflush(stderr);
}

// ---------------------------------------------------------------------------------------------------------
// TLogUnit

TLogUnit::TLogUnit(TLogCommander *Commander, uint32_t MaxDumpTime, int32_t MaxRAM, const QString &Source,
                   bool Activated)
    : MyCommander(Commander), sourceName(Source), maxRAM(MaxRAM), maxDumpTime(MaxDumpTime) {
  SetActivated(Activated);
}

TLogUnit::~TLogUnit() = default;

TLogCommander *TLogUnit::GetMyCommander() const { return MyCommander; }

uint64_t TLogUnit::GetlastTaskTick() const { return lastTaskTick; }

bool TLogUnit::Activated() const { return fActivated; }

void TLogUnit::SetActivated(bool Value) {
  fActivated = Value;
  // Each switch-on takes a new time, which becomes part of the names of the dumps that follow.
  if (Value)
    activationTime = ActivationTimeNow();
}

QString TLogUnit::Source() const { return sourceName; }

void TLogUnit::SetSource(const QString &Name) {
  // Dumped before the change, so that the records go to a file under the name they were made for.
  DumpLog(QStringLiteral("Unit : Changing Source to ") + Name);
  sourceName = Name;
}

void TLogUnit::DumpLog(const QString &Reason) {
  if (!fActivated)
    return;
  const uint64_t now = platform::TickCount();
  lastTaskTick = now;
  // The repeats counted so far belong to this dump; left pending, their count would end up in the
  // next file, away from its record.
  FlushIterations();
  if (logRecords.empty())
    return;
  static const QString dashes(47, QLatin1Char('-'));
  NewRecord(now, u"Dump", dashes);
  NewRecord(now, u"Dump", dumpInfo);
  NewRecord(now, u"Dump", Reason);
  NewRecord(now, u"Dump", u"Number of records = ", qsizetype(logRecords.size()) - 2);
  NewRecord(now, u"Dump", u"Memory used ~= ", int64_t(sizeRecords), u" bytes");
  NewRecord(now, u"Dump", u"TimeLaps = ", uint64_t(lastTickRecords - firstTickRecords), u" ms");
  NewRecord(now, u"Dump", dashes);

  // Remembered so that BeginRecord can reserve as much when no spare buffers come back.
  fLastRecords = logRecords.size();
  fLastText = fText.Size();
  TLogJob job;
  job.Records = std::move(logRecords);
  job.Chars = std::move(fText);
  if (!fNames.empty()) {
    // Names are only ever added: the writer shares the latest copy until another one comes.
    if (!fNamesShared || fNamesShared->size() != fNames.size())
      fNamesShared = std::make_shared<const std::vector<QString>>(fNames);
    job.Names = fNamesShared;
  }
  fLastNumbers = fNumbers.size();
  job.Numbers = std::move(fNumbers);
  // A moved-from vector is valid but of unspecified content; clearing makes it surely empty. The
  // same holds for logRecords.
  fNumbers.clear();
  logRecords.clear();
  sizeRecords = 0;
  // Without a manager nobody can write the records, and they are dropped.
  if (!MyCommander)
    return;
  job.Folder = MyCommander->CurrentFolder();
  job.Source = sourceName;
  job.ActivationTime = activationTime;
  job.Tick = now;
  MyCommander->Queue(std::move(job));
  MyCommander->fWriter->TakeSpare(logRecords, fText, fNumbers);
}

uint64_t TLogUnit::BeginRecord(uint64_t now) {
  lastTaskTick = now;
  // The limits are checked when the next record arrives, not by a timer, and against the records
  // already kept. With a limit of 1000 ms and records at 0, 900 and 1500, the third still joins
  // the first two; the fourth dumps these three and starts anew.
  if (!logRecords.empty()) {
    if (sizeRecords > maxRAM)
      DumpLog(QStringLiteral("Unit : No more RAM available"));
    else if (lastTickRecords - firstTickRecords > maxDumpTime)
      DumpLog(QStringLiteral("Unit : On Time"));
  }
  // Reserves at once what the latest dump needed, instead of growing step by step.
  if (logRecords.empty() && logRecords.capacity() < fLastRecords) {
    logRecords.reserve(fLastRecords);
    fText.Reserve(fLastText);
    fNumbers.reserve(fLastNumbers);
  }
  return now;
}

int32_t TLogUnit::ReceivedName(const QString &Name) {
  // A name keeps its number for the unit's whole life, across dumps. -1 is the answer for a name
  // with a line break: received records do not pass through Seal, so the break would split the
  // line in the file.
  const auto known = fNameNumbers.constFind(Name);
  if (known != fNameNumbers.constEnd())
    return known.value();
  for (QChar c : Name)
    if (IsBreak(c.unicode()))
      return -1;
  const int32_t number = int32_t(fNames.size());
  fNames.push_back(Name);
  fNameNumbers.insert(Name, number);
  return number;
}

namespace {
#if defined(__x86_64__) && !defined(__PRFCHW__)
bool HasPrefetchW() {
  unsigned a = 0, b = 0, c = 0, d = 0;
  // Bit 8 of ECX in this extended leaf reports the instruction; __get_cpuid answers 0 when the
  // processor does not have the leaf.
  return __get_cpuid(0x80000001, &a, &b, &c, &d) && (c & (1u << 8)) != 0;
}
const bool kPrefetchW = HasPrefetchW();
#endif

// Asks for the line that the next stores go to. A read prefetch (all the compiler emits for the
// baseline x86-64) leaves a line the writer thread read shared with its core, and the store still
// waits for the other core to let it go.
inline void PrefetchForWrite(const void *At) {
#if defined(__x86_64__) && !defined(__PRFCHW__)
  if (kPrefetchW) {
    asm volatile("prefetchw (%0)" ::"r"(At));
    return;
  }
#endif
  __builtin_prefetch(At, 1);
}

inline qsizetype DecimalLength(int32_t Number) {
  // From the bit length, without a loop: successive values have any length.
  static constexpr uint32_t powers[] = {1,      10,      100,      1000,      10000,
                                        100000, 1000000, 10000000, 100000000, 1000000000};
  // Unsigned negation also gives the right magnitude for the lowest int32_t.
  const uint32_t magnitude = Number < 0 ? uint32_t(0) - uint32_t(Number) : uint32_t(Number);
  // 1233 / 4096 is close to log10(2), so the bit length gives the digit count or one less, and the
  // table settles it. 999 and 1000 both have 10 bits and guess 3; only 1000 reaches powers[3] and
  // gets 4. The "| 1" makes 0 count as one digit, as clz is undefined for 0.
  const int guess = ((32 - __builtin_clz(magnitude | 1)) * 1233) >> 12;
  return qsizetype(Number < 0) + guess + ((magnitude | 1) >= powers[guess] ? 1 : 0);
}
} // namespace

void TLogUnit::AddReceived(uint64_t Tick, int32_t Name, const std::vector<int32_t> &Indexes, int32_t Old,
                           int32_t Value) {
  if (!fActivated)
    return;
  // Not earlier than the latest tick, so times do not run backwards in the log. This call may dump
  // and exchange the buffers, so positions in fNumbers are valid only when taken after it. Name
  // must be a number from ReceivedName, not -1.
  const uint64_t tick = BeginRecord(std::max(Tick, lastTaskTick));
  const qsizetype count = qsizetype(Indexes.size());
  const TLogRecord record{tick, qsizetype(fNumbers.size()), TLogRecord::ReceivedTag(Name), count};
  // Appended before the comparison, so both records can be compared in place; a repeat is cut off
  // again.
  fNumbers.push_back(Old);
  fNumbers.push_back(Value);
  for (int32_t index : Indexes)
    fNumbers.push_back(index);
  if (!logRecords.empty()) {
    const TLogRecord &last = logRecords.back();
    const int32_t *numbers = fNumbers.data();
    // Equal means the same name, old and new value and indexes; the tick does not count. Against a
    // text record the wording is compared.
    const bool repeat = last.Received() ? last.TagLength == record.TagLength && last.DataLength == count &&
                                              std::equal(numbers + record.At, numbers + record.At + 2 + count,
                                                         numbers + last.At)
                                        : ReceivedEquals(record, last);
    if (repeat) {
      fNumbers.resize(size_t(record.At));
      ++LogCloneRecordIterations;
      LogCloneRecordLastTick = tick;
      return;
    }
  }
  // Closes the run of repeats before the new record: A, A, A, B is kept as A, "Iterations" 2, B.
  FlushIterations();
  // What the text "R" "<name> [<indexes>] <value>" counts.
  qsizetype raw = 1 + fNames[size_t(Name)].size() + 4 + DecimalLength(Value) + (count > 0 ? count - 1 : 0);
  for (int32_t index : Indexes)
    raw += DecimalLength(index);
  if (Old != Value)
    raw += DecimalLength(Old) + 4;
  Keep(record, raw);
  // The records go to memory the writer thread read last: ask for it 2 KB ahead, so the stores do not
  // wait for it to come over from the other core.
  PrefetchForWrite(logRecords.data() + logRecords.size() + 64);
  PrefetchForWrite(fNumbers.data() + fNumbers.size() + 512);
}

void TLogUnit::PutReceived(TLogText &Text, const TLogRecord &Record, const QString &Name, const int32_t *Numbers) {
  // TLogCommander::Write produces the same wording in bytes; a change here must be made there and
  // in the length count of AddReceived too.
  const int32_t old = Numbers[0], value = Numbers[1];
  const int32_t *indexes = Numbers + 2;
  Put(Text, Name);
  Put(Text, u" [");
  for (qsizetype i = 0; i < Record.DataLength; ++i) {
    if (i > 0)
      Text.Append(u",", 1);
    PutSigned(Text, indexes[i]);
  }
  Put(Text, u"] ");
  if (old != value) {
    PutSigned(Text, old);
    Put(Text, u" -> ");
  }
  PutSigned(Text, value);
}

bool TLogUnit::ReceivedEquals(const TLogRecord &Received, const TLogRecord &Text) {
  const char16_t *chars = fText.Data();
  // Only a text record with the tag "R" can read like a received one; this spares the others the
  // formatting.
  if (Text.TagLength != 1 || chars[Text.At] != u'R')
    return false;
  // One scratch serves all comparisons and keeps its memory between them.
  fScratch.Truncate(0);
  PutReceived(fScratch, Received, fNames[size_t(Received.Name())], fNumbers.data() + Received.At);
  return fScratch.Size() == Text.DataLength &&
         std::equal(fScratch.Data(), fScratch.Data() + fScratch.Size(), chars + Text.At + Text.TagLength);
}

void TLogUnit::EndRecord(uint64_t Tick, qsizetype At, qsizetype ValueAt) {
  // Measured before Seal folds the line breaks, so the removed characters still count in
  // sizeRecords.
  const qsizetype rawLength = fText.Size() - At;
  const TLogRecord record = Seal(Tick, At, ValueAt);
  if (!logRecords.empty()) {
    const TLogRecord &last = logRecords.back();
    const char16_t *chars = fText.Data();
    if (last.Received() ? ReceivedEquals(last, record)
                       : last.TagLength == record.TagLength && last.DataLength == record.DataLength &&
                             std::equal(chars + record.At, chars + record.At + record.TagLength + record.DataLength,
                                        chars + last.At)) {
      // Takes the repeat's text back out; it is the last piece in the buffer, so nothing else is
      // lost.
      fText.Truncate(At);
      ++LogCloneRecordIterations;
      LogCloneRecordLastTick = Tick;
      return;
    }
  }
  // May append the count's text behind that of the new record. That does no harm, since records
  // refer to their text by position and logRecords alone gives the order.
  FlushIterations();
  Keep(record, rawLength);
}

TLogRecord TLogUnit::Seal(uint64_t Tick, qsizetype At, qsizetype ValueAt) {
  const qsizetype end = fText.Size();
  char16_t *text = fText.Data();
  bool breaks = false;
  for (qsizetype i = At; i < end; ++i) // no early exit: records are short, and it stays branch-free
    breaks |= IsBreak(text[i]);
  if (!breaks)
    return {Tick, At, ValueAt - At, end - ValueAt};
  // Tag and data are folded apart, and the data moves up to right behind the shortened tag. Tag
  // "A\n" with data "x\r\ny" becomes "A" and "x y", with lengths 1 and 3.
  const qsizetype tagEnd = FoldLineBreaks(text, At, ValueAt, At);
  const qsizetype dataEnd = FoldLineBreaks(text, ValueAt, end, tagEnd);
  fText.Truncate(dataEnd);
  return {Tick, At, tagEnd - At, dataEnd - tagEnd};
}

void TLogUnit::Keep(const TLogRecord &Record, qsizetype RawLength) {
  // The first record after a dump starts the time span that BeginRecord checks.
  if (logRecords.empty())
    firstTickRecords = Record.Tick;
  logRecords.push_back(Record);
  sizeRecords += RawLength + 8;
  lastTickRecords = Record.Tick;
}

void TLogUnit::FlushIterations() {
  if (LogCloneRecordIterations <= 0)
    return;
  // Carries the tick of the latest repeat, so the log shows how long the run lasted. The counters
  // are reset only after they have been read here.
  NewRecord(LogCloneRecordLastTick, u"Iterations", LogCloneRecordIterations);
  LogCloneRecordIterations = 0;
  LogCloneRecordLastTick = 0;
}

void TLogUnit::Put(TLogText &Text, const std::vector<int32_t> &Piece) {
  for (size_t i = 0; i < Piece.size(); ++i) {
    if (i > 0)
      Text.Append(u",", 1);
    PutSigned(Text, Piece[i]);
  }
}

void TLogUnit::PutSigned(TLogText &Text, int64_t Number) {
  if (Number < 0) {
    Text.Append(u"-", 1);
    PutUnsigned(Text, uint64_t(0) - uint64_t(Number));
  } else {
    PutUnsigned(Text, uint64_t(Number));
  }
}

void TLogUnit::PutUnsigned(TLogText &Text, uint64_t Number) {
  const char *pairs = kDigitPairs;
  // The digits are counted first because Extend adds exactly that many units to the text, which
  // are then filled from the right. 507 counts 3: "07" goes to the last two places, then "5"
  // before them.
  qsizetype count = 1;
  for (uint64_t rest = Number; rest >= 10; rest /= 10)
    ++count;
  char16_t *p = Text.Extend(count) + count;
  while (Number >= 100) {
    const uint64_t pair = Number % 100;
    Number /= 100;
    p -= 2;
    p[0] = char16_t(pairs[2 * pair]);
    p[1] = char16_t(pairs[2 * pair + 1]);
  }
  if (Number >= 10) {
    p[-2] = char16_t(pairs[2 * Number]);
    p[-1] = char16_t(pairs[2 * Number + 1]);
  } else {
    p[-1] = char16_t(u'0' + Number);
  }
}

// ---------------------------------------------------------------------------------------------------------
// TLogText

void TLogText::Grow(qsizetype Count) {
  // Doubling keeps the number of copies small. The new array is left uninitialized, as only the
  // first fSize units mean anything.
  const qsizetype capacity = std::max<qsizetype>({fSize + Count, 2 * fCapacity, 4096});
  auto data = std::make_unique_for_overwrite<char16_t[]>(size_t(capacity));
  if (fSize > 0)
    std::memcpy(data.get(), fData.get(), size_t(fSize) * sizeof(char16_t));
  // Frees the old array: a pointer from Data() must be fetched again after anything that may grow
  // the text.
  fData = std::move(data);
  fCapacity = capacity;
}
