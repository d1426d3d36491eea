// The log manager and the named logs of the components: records in memory, dumped as rotating text files.
#pragma once
#include <algorithm>
#include <atomic>
#include <concepts>
#include <cstdint>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include <QHash>
#include <QString>
#include <QStringView>

#include "platform/Clock.h"

class TLogUnit;
struct TLogJob;
struct TLogWriter;

// A log file known on disk; `size` is rounded up to whole clusters, `date` only orders the files.
struct TLogFile {
  QString path;
  int64_t size = 0;
  int64_t date = 0;
};

// One record of a unit: its tick, and where its folded name (Tag) and value (Data, right after the
// name) lie in the unit's text. A received value keeps its parts instead (TagLength below 0): the name's
// number in the unit, and from At in the unit's numbers the old value, the new one and DataLength
// indexes. The "[tick][tag][data]" line is only made when the dump is written.
struct TLogRecord {
  uint64_t Tick = 0;
  qsizetype At = 0;
  qsizetype TagLength = 0;
  qsizetype DataLength = 0;

  bool Received() const { return TagLength < 0; }
  int32_t Name() const { return int32_t(-1 - TagLength); }
  static qsizetype ReceivedTag(int32_t Name) { return -1 - qsizetype(Name); }
};

// The names and values of a unit's records, one after the other: a plain growing buffer, so adding a
// piece costs a copy and nothing more.
class TLogText {
public:
  TLogText() = default;
  TLogText(TLogText &&Other) noexcept { *this = std::move(Other); }
  TLogText &operator=(TLogText &&Other) noexcept {
    fData = std::move(Other.fData);
    fSize = std::exchange(Other.fSize, 0);
    fCapacity = std::exchange(Other.fCapacity, 0);
    return *this;
  }

  qsizetype Size() const { return fSize; }
  const char16_t *Data() const { return fData.get(); }
  char16_t *Data() { return fData.get(); }
  void Append(const char16_t *Chars, qsizetype Count) {
    char16_t *out = Extend(Count);
    for (qsizetype i = 0; i < Count; ++i) // most pieces are a few characters: cheaper than a call
      out[i] = Chars[i];
  }
  // Count more characters at the end, to be written through the answer.
  char16_t *Extend(qsizetype Count) {
    if (Count > fCapacity - fSize)
      Grow(Count);
    char16_t *out = fData.get() + fSize;
    fSize += Count;
    return out;
  }
  void Truncate(qsizetype Size) { fSize = std::min(fSize, Size); }
  void Reserve(qsizetype Capacity) {
    if (Capacity > fCapacity)
      Grow(Capacity - fSize);
  }

private:
  void Grow(qsizetype Count);
  std::unique_ptr<char16_t[]> fData;
  qsizetype fSize = 0;
  qsizetype fCapacity = 0;
};

// Owns no unit: every owner hands its unit back through DeleteLogUnit.
// Dumps are written by one writer thread of the manager, in the order they were made; the quota is kept
// there too, before each file, so it counts every file written before. Everything else is main-thread only.
class TLogCommander {
public:
  TLogCommander(bool Activated, const QString &FolderBase, int64_t MaxHD, int32_t MaxRAMUnit,
                uint32_t MaxDumpTimeUnit);
  // Waits for the pending writes.
  ~TLogCommander();
  TLogCommander(const TLogCommander &) = delete;
  TLogCommander &operator=(const TLogCommander &) = delete;

  bool GetActivated() const;
  void SetActivated(bool Value);
  void SetFolderSpec(const QString &Text);
  TLogUnit *CreateLogUnit(const QString &Name, bool RequestActive);
  void DeleteLogUnit(TLogUnit *Unit);
  void SetDumpInfoAllUnit(const QString &Text);
  void DumpAllUnit(const QString &Reason);
  // Waits for the pending writes first. False when the archive could not be written (a folder without
  // logs writes nothing and answers true).
  bool PackNCopyLogFilesTo(const QString &Source, const QString &Dest, bool DeleteAfter);
  // Written after the pending dumps; waits for it and answers false when it could not be written.
  bool CreateLogFile(const QString &Name, const QString &Text);
  // Returns once every dump made so far is on disk (or reported as failed).
  void WaitForPendingWrites();
  // The same for every manager alive, for a reader that knows only the folder.
  static void WaitForEveryManager();

  // The folder new files go to, with a trailing separator.
  QString CurrentFolder() const { return folderBase + folderSpec; }

private:
  friend class TLogUnit;
  friend struct TLogWriter;

  // Hands a job to the writer; answers its number for WaitFor.
  uint64_t Queue(TLogJob &&Job);
  void WaitFor(uint64_t Number);
  // Writer thread: formats and writes one job, and hands its buffers back to Writer.
  bool Write(TLogJob &Job, TLogWriter &Writer);
  // Writer thread: writes Text to Head + Tail + Ext in Folder, shortening Head (never below its first 4
  // characters) so the name fits a file-system name, and adding "_" and a number before Ext when the
  // name is already taken. A failure is reported once per manager and answers false.
  bool WriteLogFile(const QString &Folder, const QString &Head, const QString &Tail, const QString &Ext,
                    const QByteArray &Bytes);
  void MakeRoom(int64_t Bytes);
  void RegisterFile(const QString &Path);
  void SearchLogFiles(const QString &Folder);
  bool DeleteLogFile(const QString &Path);
  int64_t RoundToCluster(int64_t Bytes) const;
  void ReportFailure(const QString &What);

  bool fActivated;
  std::mutex fFilesLock; // logFiles: the writer keeps the quota, an export deletes through it
  std::vector<TLogFile> logFiles; // oldest first
  const QString folderBase;
  QString folderSpec;
  const int32_t clusterSize;
  const int64_t maxHD;
  int32_t maxRAMUnit;
  uint32_t maxDumpTimeUnit;
  std::vector<TLogUnit *> fUnits; // registered, not owned
  std::atomic<bool> fFailureReported = false;
  std::unique_ptr<TLogWriter> fWriter; // last: its thread ends before the rest goes
};

class TLogUnit {
public:
  TLogUnit(TLogCommander *Commander, uint32_t MaxDumpTime, int32_t MaxRAM, const QString &Source, bool Activated);
  ~TLogUnit();
  TLogUnit(const TLogUnit &) = delete;
  TLogUnit &operator=(const TLogUnit &) = delete;

  TLogCommander *GetMyCommander() const;
  uint64_t GetlastTaskTick() const;
  bool Activated() const;
  void SetActivated(bool Value);
  QString Source() const;
  void SetSource(const QString &Name);
  void AddToLog(const QString &Name, const QString &Value) { AddToLogParts(Name, Value); }
  // AddToLog with the value given in pieces that are joined (texts, integers in decimal, integer lists
  // joined by commas), so a busy caller builds no text of its own.
  template <typename... Pieces> void AddToLogParts(QStringView Name, const Pieces &...Value);
  // The number a variable's name has in AddReceived; -1 for a name with line breaks (such a record goes
  // through AddToLogParts).
  int32_t ReceivedName(const QString &Name);
  // The record "R" "<name> [<indexes>] <Value>", with "<Old> -> " before Value when they differ, kept in
  // its parts and made into text only when written. Tick is the caller's reading of the clock for this
  // moment (never taken earlier than the latest record).
  void AddReceived(uint64_t Tick, int32_t Name, const std::vector<int32_t> &Indexes, int32_t Old, int32_t Value);
  void DumpLog(const QString &Reason);

private:
  friend class TLogCommander;

  static void Put(TLogText &Text, QStringView Piece) { Text.Append(Piece.utf16(), Piece.size()); }
  template <size_t N> static void Put(TLogText &Text, const char16_t (&Piece)[N]) { Text.Append(Piece, qsizetype(N - 1)); }
  template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char16_t> && !std::same_as<T, char>)
  static void Put(TLogText &Text, T Piece) {
    if constexpr (std::is_signed_v<T>)
      PutSigned(Text, int64_t(Piece));
    else
      PutUnsigned(Text, uint64_t(Piece));
  }
  static void Put(TLogText &Text, const std::vector<int32_t> &Piece);
  static void PutSigned(TLogText &Text, int64_t Number);
  static void PutUnsigned(TLogText &Text, uint64_t Number);

  // The tick of the record about to be added, after the limits were tested against the held records.
  uint64_t BeginRecord() { return BeginRecord(platform::TickCount()); }
  uint64_t BeginRecord(uint64_t Now);
  // The text of a received record's value.
  static void PutReceived(TLogText &Text, const TLogRecord &Record, const QString &Name, const int32_t *Numbers);
  // Whether Record (a received one) reads as the text record Text.
  bool ReceivedEquals(const TLogRecord &Received, const TLogRecord &Text);
  // The record whose name starts at At and value at ValueAt, up to the end of the text: a repeat of the
  // latest one, or kept.
  void EndRecord(uint64_t Tick, qsizetype At, qsizetype ValueAt);
  // Folds the line breaks of the name and value in place and answers the record.
  TLogRecord Seal(uint64_t Tick, qsizetype At, qsizetype ValueAt);
  void Keep(const TLogRecord &Record, qsizetype RawLength);
  template <typename... Pieces> void NewRecord(uint64_t Tick, QStringView Name, const Pieces &...Value);
  void FlushIterations();

  TLogCommander *MyCommander;
  bool fActivated = false;
  QString activationTime;
  uint64_t lastTaskTick = 0;
  QString sourceName;
  QString dumpInfo;
  int32_t maxRAM;
  uint32_t maxDumpTime;
  std::vector<TLogRecord> logRecords; // oldest first
  TLogText fText;                     // the names and values of logRecords
  std::vector<int32_t> fNumbers;      // the values and indexes of the received records
  std::vector<QString> fNames;        // of the received records, by number
  QHash<QString, int32_t> fNameNumbers;
  std::shared_ptr<const std::vector<QString>> fNamesShared; // fNames as the latest dump took them
  TLogText fScratch;
  size_t fLastRecords = 0;            // of the latest dump: the next one is likely as large
  qsizetype fLastText = 0;
  size_t fLastNumbers = 0;
  int64_t sizeRecords = 0;
  uint64_t firstTickRecords = 0;
  uint64_t lastTickRecords = 0;
  int64_t LogCloneRecordIterations = 0;
  uint64_t LogCloneRecordLastTick = 0;
};

template <typename... Pieces> void TLogUnit::AddToLogParts(QStringView Name, const Pieces &...Value) {
  if (!fActivated)
    return;
  const uint64_t tick = BeginRecord();
  const qsizetype at = fText.Size();
  Put(fText, Name);
  const qsizetype valueAt = fText.Size();
  (Put(fText, Value), ...);
  EndRecord(tick, at, valueAt);
}

template <typename... Pieces> void TLogUnit::NewRecord(uint64_t Tick, QStringView Name, const Pieces &...Value) {
  const qsizetype at = fText.Size();
  Put(fText, Name);
  const qsizetype valueAt = fText.Size();
  (Put(fText, Value), ...);
  const qsizetype rawLength = fText.Size() - at;
  Keep(Seal(Tick, at, valueAt), rawLength);
}
