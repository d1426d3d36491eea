// The log manager and the named logs of the components: records in memory, dumped as rotating text files.
#pragma once
#include <cstdint>
#include <vector>

#include <QString>

class TLogUnit;

// A log file known on disk; `size` is rounded up to whole clusters, `date` only orders the files.
struct TLogFile {
  QString path;
  int64_t size = 0;
  int64_t date = 0;
};

// One record of a unit, kept as the texts it is written with.
struct TLogRecord {
  QString Tick;
  QString Tag;
  QString Data;
};

// Owns no unit: every owner hands its unit back through DeleteLogUnit.
class TLogCommander {
public:
  TLogCommander(bool Activated, const QString &FolderBase, int64_t MaxHD, int32_t MaxRAMUnit,
                uint32_t MaxDumpTimeUnit);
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
  void PackNCopyLogFilesTo(const QString &Source, const QString &Dest, bool DeleteAfter);
  // Used by the units; answers false when the file could not be written.
  bool CreateLogFile(const QString &Name, const QString &Text);

  // The folder new files go to, with a trailing separator.
  QString CurrentFolder() const { return folderBase + folderSpec; }

private:
  friend class TLogUnit;

  // Writes Text to Head + Tail + Ext in the current folder, shortening Head (never below its first 4
  // characters) so the name fits a file-system name, and adding "_" and a number before Ext when the
  // name is already taken. A failure is reported once per manager and answers false.
  bool WriteLogFile(const QString &Head, const QString &Tail, const QString &Ext, const QString &Text);
  void MakeRoom(int64_t Bytes);
  void RegisterFile(const QString &Path);
  void SearchLogFiles(const QString &Folder);
  bool DeleteLogFile(const QString &Path);
  int64_t RoundToCluster(int64_t Bytes) const;
  void ReportFailure(const QString &What);

  bool fActivated;
  std::vector<TLogFile> logFiles; // oldest first
  QString folderBase;
  QString folderSpec;
  int32_t clusterSize;
  int64_t maxHD;
  int32_t maxRAMUnit;
  uint32_t maxDumpTimeUnit;
  std::vector<TLogUnit *> fUnits; // registered, not owned
  bool fFailureReported = false;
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
  void AddToLog(const QString &Name, const QString &Value);
  void DumpLog(const QString &Reason);

private:
  friend class TLogCommander;

  void NewRecord(uint64_t Tick, const QString &Name, const QString &Value);
  // Tag and Data already folded; RawLength is the length of name and value before folding.
  void AddRecord(uint64_t Tick, const QString &Tag, const QString &Data, qsizetype RawLength);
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
  int64_t sizeRecords = 0;
  uint64_t firstTickRecords = 0;
  uint64_t lastTickRecords = 0;
  int64_t LogCloneRecordIterations = 0;
  uint64_t LogCloneRecordLastTick = 0;
};
