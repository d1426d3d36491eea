// The log manager and the named logs of the components: records in memory, dumped as rotating text files.
#pragma once
#include <cstdint>

#include <QString>

class TLogUnit;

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
};
