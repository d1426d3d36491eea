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
#include <cstdio>
#include <cstring>

#include <sys/statvfs.h>
#include <unistd.h>

namespace {

const QString kLogPattern = QStringLiteral("Log_*.txt");
constexpr int kMaxFileNameBytes = 255;
constexpr int32_t kDefaultClusterSize = 4096;

QString WithSeparator(const QString &Folder) {
  if (Folder.isEmpty() || Folder.endsWith(QLatin1Char('/')))
    return Folder;
  return Folder + QLatin1Char('/');
}

// Every run of CR and LF goes; a space stands for it only between two pieces of text.
QString FoldLineBreaks(const QString &Text) {
  const auto isBreak = [](QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); };
  if (std::none_of(Text.begin(), Text.end(), isBreak))
    return Text;
  QString out;
  out.reserve(Text.size());
  bool pendingSpace = false;
  for (const QChar c : Text) {
    if (isBreak(c)) {
      pendingSpace = !out.isEmpty();
      continue;
    }
    if (pendingSpace) {
      out += QLatin1Char(' ');
      pendingSpace = false;
    }
    out += c;
  }
  return out;
}

QString FileNameSafe(QString Text) {
  static const QString bad = QStringLiteral(" \"*./:<>?\\|");
  for (QChar &c : Text)
    if (bad.contains(c))
      c = QLatin1Char('_');
  return Text;
}

// Drops whole characters from the end of Head (keeping its first Keep) until Head + Rest fits a name.
QString FitName(QString Head, const QString &Rest, qsizetype Keep) {
  const qsizetype restBytes = Rest.toUtf8().size();
  qsizetype headBytes = Head.toUtf8().size();
  while (headBytes + restBytes > kMaxFileNameBytes && Head.size() > Keep) {
    qsizetype cut = 1;
    if (Head.size() >= 2 && Head.at(Head.size() - 1).isLowSurrogate() && Head.at(Head.size() - 2).isHighSurrogate())
      cut = 2;
    headBytes -= Head.right(cut).toUtf8().size();
    Head.chop(cut);
  }
  return Head + Rest;
}

// The allocation unit of the disk that holds Folder, or of its nearest existing parent.
int32_t ClusterSizeOf(const QString &Folder) {
  QString probe = QDir::cleanPath(Folder);
  while (!probe.isEmpty()) {
    struct statvfs st {};
    if (::statvfs(QFile::encodeName(probe).constData(), &st) == 0) {
      const unsigned long size = st.f_frsize ? st.f_frsize : st.f_bsize;
      return size > 0 && size <= 0x7fffffffUL ? int32_t(size) : kDefaultClusterSize;
    }
    const QString parent = QFileInfo(probe).path();
    if (parent == probe)
      break;
    probe = parent;
  }
  return kDefaultClusterSize;
}

QString ActivationTimeNow() {
  const QDateTime now = QDateTime::currentDateTime();
  return now.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('_') + now.toString(QStringLiteral("HH:mm:ss"));
}

bool RenameOver(const QString &From, const QString &To, QString *Error) {
  if (::rename(QFile::encodeName(From).constData(), QFile::encodeName(To).constData()) == 0)
    return true;
  *Error = QString::fromLocal8Bit(std::strerror(errno));
  return false;
}

// On disk before the rename, so a final name never shows a partial file, even after a power cut.
bool SyncAndClose(QTemporaryFile &File, QString *Error) {
  bool ok = File.flush();
  if (ok && ::fsync(File.handle()) != 0) {
    *Error = QString::fromLocal8Bit(std::strerror(errno));
    ok = false;
  } else if (!ok) {
    *Error = File.errorString();
  }
  File.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                      QFileDevice::ReadOther);
  File.close();
  return ok;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// TLogCommander

TLogCommander::TLogCommander(bool Activated, const QString &FolderBase, int64_t MaxHD, int32_t MaxRAMUnit,
                             uint32_t MaxDumpTimeUnit)
    : fActivated(Activated), folderBase(WithSeparator(QDir(FolderBase).absolutePath())),
      clusterSize(ClusterSizeOf(folderBase)), maxHD(MaxHD), maxRAMUnit(MaxRAMUnit),
      maxDumpTimeUnit(MaxDumpTimeUnit) {
  SearchLogFiles(folderBase);
  std::stable_sort(logFiles.begin(), logFiles.end(),
                   [](const TLogFile &a, const TLogFile &b) { return a.date < b.date; });
  MakeRoom(0);
}

TLogCommander::~TLogCommander() = default;

bool TLogCommander::GetActivated() const { return fActivated; }

void TLogCommander::SetActivated(bool Value) {
  fActivated = Value;
  for (TLogUnit *unit : fUnits)
    unit->SetActivated(Value);
}

void TLogCommander::SetFolderSpec(const QString &Text) { folderSpec = WithSeparator(Text); }

TLogUnit *TLogCommander::CreateLogUnit(const QString &Name, bool RequestActive) {
  auto *unit = new TLogUnit(this, maxDumpTimeUnit, maxRAMUnit, Name, RequestActive && fActivated);
  fUnits.push_back(unit);
  return unit;
}

void TLogCommander::DeleteLogUnit(TLogUnit *Unit) {
  if (!Unit)
    return;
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
  for (TLogUnit *unit : fUnits)
    unit->DumpLog(QStringLiteral("Commander : ") + Reason);
}

void TLogCommander::PackNCopyLogFilesTo(const QString &Source, const QString &Dest, bool DeleteAfter) {
  const QFileInfoList files =
      QDir(Source).entryInfoList({kLogPattern}, QDir::Files | QDir::NoSymLinks | QDir::CaseSensitive, QDir::Name);
  if (files.isEmpty())
    return;
  const QString destFolder = WithSeparator(QDir(Dest).absolutePath());
  const QString target = destFolder + QStringLiteral("LogPack.tar");
  if (!QDir().mkpath(destFolder)) {
    ReportFailure(target + QStringLiteral(": cannot create the folder"));
    return;
  }
  QTemporaryFile tmp(destFolder + QStringLiteral(".LogPack_XXXXXX.tar"));
  if (!tmp.open()) {
    ReportFailure(target + QStringLiteral(": ") + tmp.errorString());
    return;
  }
  platform::TarWriter tar;
  bool ok = tar.Open(tmp.fileName());
  for (const QFileInfo &file : files) {
    if (!ok)
      break;
    ok = tar.AddFile(file.absoluteFilePath(), file.fileName());
  }
  ok = tar.Close() && ok;
  QString error = tar.Error();
  ok = SyncAndClose(tmp, &error) && ok;
  ok = ok && RenameOver(tmp.fileName(), target, &error);
  if (!ok) {
    ReportFailure(target + QStringLiteral(": ") + error);
    return;
  }
  tmp.setAutoRemove(false);
  // Only once the archive is in place, so a failed export loses no log.
  if (DeleteAfter)
    for (const QFileInfo &file : files)
      DeleteLogFile(file.absoluteFilePath());
}

bool TLogCommander::CreateLogFile(const QString &Name, const QString &Text) {
  if (Name.isEmpty() || Name.contains(QLatin1Char('/')) || Name == QStringLiteral(".") ||
      Name == QStringLiteral("..")) {
    ReportFailure(Name + QStringLiteral(": not a file name"));
    return false;
  }
  const QString ext = QStringLiteral(".txt");
  if (Name.endsWith(ext) && Name.size() > ext.size())
    return WriteLogFile(Name.chopped(ext.size()), QString(), ext, Text);
  return WriteLogFile(Name, QString(), QString(), Text);
}

bool TLogCommander::WriteLogFile(const QString &Head, const QString &Tail, const QString &Ext,
                                 const QString &Text) {
  const QByteArray bytes = Text.toUtf8();
  MakeRoom(bytes.size());
  const QString folder = WithSeparator(QDir(CurrentFolder()).absolutePath());
  const qsizetype keep = std::min<qsizetype>(Head.size(), 4);
  QString path = folder + FitName(Head, Tail + Ext, keep);
  // Two dumps of one source within a millisecond would otherwise share a name.
  for (int n = 1; QFileInfo(path).exists() || QFileInfo(path).isSymLink(); ++n)
    path = folder + FitName(Head, Tail + QLatin1Char('_') + QString::number(n) + Ext, keep);
  if (!QDir().mkpath(folder)) {
    ReportFailure(path + QStringLiteral(": cannot create the folder"));
    return false;
  }
  QTemporaryFile tmp(folder + QStringLiteral(".Log_XXXXXX.tmp"));
  if (!tmp.open()) {
    ReportFailure(path + QStringLiteral(": ") + tmp.errorString());
    return false;
  }
  QString error;
  bool ok = tmp.write(bytes) == bytes.size();
  if (!ok)
    error = tmp.errorString();
  ok = SyncAndClose(tmp, &error) && ok;
  ok = ok && RenameOver(tmp.fileName(), path, &error);
  if (!ok) {
    ReportFailure(path + QStringLiteral(": ") + error);
    return false;
  }
  tmp.setAutoRemove(false);
  RegisterFile(path);
  return true;
}

void TLogCommander::MakeRoom(int64_t Bytes) {
  int64_t total = RoundToCluster(Bytes);
  for (const TLogFile &file : logFiles)
    total += file.size;
  while (total > maxHD && !logFiles.empty()) {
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
  logFiles.push_back({QDir::cleanPath(info.absoluteFilePath()), RoundToCluster(info.size()),
                      info.lastModified().toMSecsSinceEpoch()});
}

void TLogCommander::SearchLogFiles(const QString &Folder) {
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
  logFiles.erase(std::remove_if(logFiles.begin(), logFiles.end(),
                                [&](const TLogFile &file) { return file.path == path; }),
                 logFiles.end());
  return QFile::remove(path);
}

int64_t TLogCommander::RoundToCluster(int64_t Bytes) const {
  if (Bytes <= 0 || clusterSize <= 0)
    return Bytes;
  return (Bytes + clusterSize - 1) / clusterSize * clusterSize;
}

void TLogCommander::ReportFailure(const QString &What) {
  if (fFailureReported)
    return;
  fFailureReported = true;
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
  if (Value)
    activationTime = ActivationTimeNow();
}

QString TLogUnit::Source() const { return sourceName; }

void TLogUnit::SetSource(const QString &Name) {
  DumpLog(QStringLiteral("Unit : Changing Source to ") + Name);
  sourceName = Name;
}

void TLogUnit::AddToLog(const QString &Name, const QString &Value) {
  if (!fActivated)
    return;
  const uint64_t now = platform::TickCount();
  lastTaskTick = now;
  if (!logRecords.empty()) {
    if (sizeRecords > maxRAM)
      DumpLog(QStringLiteral("Unit : No more RAM available"));
    else if (lastTickRecords - firstTickRecords > maxDumpTime)
      DumpLog(QStringLiteral("Unit : On Time"));
  }
  const QString tag = FoldLineBreaks(Name);
  const QString data = FoldLineBreaks(Value);
  if (!logRecords.empty() && logRecords.back().Tag == tag && logRecords.back().Data == data) {
    ++LogCloneRecordIterations;
    LogCloneRecordLastTick = now;
    return;
  }
  FlushIterations();
  AddRecord(now, tag, data, Name.size() + Value.size());
}

void TLogUnit::DumpLog(const QString &Reason) {
  if (!fActivated)
    return;
  const uint64_t now = platform::TickCount();
  lastTaskTick = now;
  FlushIterations();
  if (logRecords.empty())
    return;
  const QString dashes(47, QLatin1Char('-'));
  const QString dump = QStringLiteral("Dump");
  NewRecord(now, dump, dashes);
  NewRecord(now, dump, dumpInfo);
  NewRecord(now, dump, Reason);
  NewRecord(now, dump, QStringLiteral("Number of records = ") + QString::number(qsizetype(logRecords.size()) - 2));
  NewRecord(now, dump, QStringLiteral("Memory used ~= ") + QString::number(sizeRecords) + QStringLiteral(" bytes"));
  const uint64_t span = lastTickRecords - firstTickRecords;
  NewRecord(now, dump, QStringLiteral("TimeLaps = ") + QString::number(span) + QStringLiteral(" ms"));
  NewRecord(now, dump, dashes);

  qsizetype length = 0;
  for (const TLogRecord &record : logRecords)
    length += record.Tick.size() + record.Tag.size() + record.Data.size() + 8;
  QString text;
  text.reserve(length);
  for (const TLogRecord &record : logRecords) {
    text += QLatin1Char('[');
    text += record.Tick;
    text += QLatin1String("][");
    text += record.Tag;
    text += QLatin1String("][");
    text += record.Data;
    text += QLatin1String("]\r\n");
  }
  logRecords.clear();
  sizeRecords = 0;
  if (MyCommander)
    MyCommander->WriteLogFile(QStringLiteral("Log_") + FileNameSafe(sourceName),
                              FileNameSafe(QLatin1Char('_') + activationTime + QLatin1Char('_') + QString::number(now)),
                              QStringLiteral(".txt"), text);
}

void TLogUnit::NewRecord(uint64_t Tick, const QString &Name, const QString &Value) {
  AddRecord(Tick, FoldLineBreaks(Name), FoldLineBreaks(Value), Name.size() + Value.size());
}

void TLogUnit::AddRecord(uint64_t Tick, const QString &Tag, const QString &Data, qsizetype RawLength) {
  if (logRecords.empty())
    firstTickRecords = Tick;
  logRecords.push_back({QString::number(Tick), Tag, Data});
  sizeRecords += RawLength + 8;
  lastTickRecords = Tick;
}

void TLogUnit::FlushIterations() {
  if (LogCloneRecordIterations <= 0)
    return;
  NewRecord(LogCloneRecordLastTick, QStringLiteral("Iterations"), QString::number(LogCloneRecordIterations));
  LogCloneRecordIterations = 0;
  LogCloneRecordLastTick = 0;
}
