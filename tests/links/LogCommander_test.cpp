/*
 * Checks the logging system against real files in a temporary folder. Units collect records in
 * memory, and a dump, caused by a limit, a request, a new source name or the deletion of the unit,
 * passes them to a writer thread that creates the file and keeps the folder within its quota.
 * Since dumps are queued, a test must wait for the pending writes, or destroy the commander,
 * before it looks at the folder. Ticks come from a manual clock, which makes the limits and the
 * ticks in the files exact. The last tests compare the different ways of adding a record, which
 * must give the same output.
 */
#include "links/LogCommander.h"

#include "platform/Clock.h"
#include "tests/support/QtPrinters.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <sys/resource.h>
#include <sys/statvfs.h>

namespace {

// Defaults large enough that a test meets a limit only when it asks for one: the quota and the
// memory limit are in bytes, the span in milliseconds.
constexpr int64_t kQuota = 25000000;
constexpr int32_t kRam = 200000;
constexpr uint32_t kSpan = 60000;

struct Line {
  QString tick, tag, data;
};

// The log files of folder once every dump made so far is written.
QStringList LogNames(TLogCommander &log, const QString &folder) {
  // Without this wait the listing could miss files that are still in the writer's queue.
  log.WaitForPendingWrites();
  return QDir(folder).entryList({"Log_*.txt"}, QDir::Files, QDir::Name);
}

QByteArray ReadAll(const QString &path) {
  QFile f(path);
  // EXPECT and not ASSERT, because ASSERT needs a function that returns void. A file that fails to
  // open is reported and then reads as empty.
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
  return f.readAll();
}

// Every line must be "[tick][tag][data]" ended by CR LF.
std::vector<Line> ReadLines(const QString &path) {
  const QString text = QString::fromUtf8(ReadAll(path));
  EXPECT_TRUE(text.endsWith("\r\n"));
  // The tag stops at the first closing bracket, while the data runs to the last one on the line. A
  // value such as "VOLUME [3,-1,12] 7" therefore keeps its own brackets.
  static const QRegularExpression line(R"(^\[(\d+)\]\[([^\]]*)\]\[(.*)\]$)");
  std::vector<Line> lines;
  for (const QString &l : text.split("\r\n", Qt::SkipEmptyParts)) {
    const auto m = line.match(l);
    EXPECT_TRUE(m.hasMatch()) << l.toStdString();
    lines.push_back({m.captured(1), m.captured(2), m.captured(3)});
  }
  return lines;
}

// The records of the only log file in folder, the dump block included.
std::vector<Line> OnlyDump(TLogCommander &log, const QString &folder) {
  // A wrong number of files is reported, but the first one is still read; with no file the result
  // is empty, so callers assert the size before they index into it.
  const QStringList names = LogNames(log, folder);
  EXPECT_EQ(names.size(), 1) << names.join(' ').toStdString();
  return names.isEmpty() ? std::vector<Line>{} : ReadLines(folder + "/" + names.first());
}

std::vector<Line> WithoutBlock(std::vector<Line> lines) {
  // A dump ends with a block of seven records: dashes, info text, reason, record count, memory,
  // time span and dashes again. Shorter input is returned as it is.
  if (lines.size() >= 7)
    lines.resize(lines.size() - 7);
  return lines;
}

// Gives the allocation unit of the file system, the step to which the quota rounds file sizes. The
// tests derive their sizes from it so that they hold on any disk; 4096 is used when the query
// fails.
int64_t ClusterOf(const QString &folder) {
  struct statvfs st {};
  if (::statvfs(QFile::encodeName(folder).constData(), &st) != 0)
    return 4096;
  return st.f_frsize ? int64_t(st.f_frsize) : int64_t(st.f_bsize);
}

// Creates a file of the given size whose modification time lies ageSeconds in the past, which
// decides its place in the deletion order. The time is set last, since the resize would stamp the
// present one. A failed ASSERT leaves only this helper; the calling test goes on.
void MakeFile(const QString &path, qint64 size, qint64 ageSeconds) {
  QDir().mkpath(QFileInfo(path).path());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  ASSERT_TRUE(f.resize(size));
  ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds), QFileDevice::FileModificationTime));
}

// Tests hold the commander in a local variable, so it is destroyed, with its last writes, before
// the folder and the clock of the fixture go away.
class LogTest : public ::testing::Test {
protected:
  QString Base() const { return fDir.path(); }
  std::unique_ptr<TLogCommander> Commander(bool on = true, int32_t ram = kRam, uint32_t span = kSpan,
                                           int64_t quota = kQuota) {
    return std::make_unique<TLogCommander>(on, Base(), quota, ram, span);
  }

  QTemporaryDir fDir;
  platform::ManualClock fClock{1000000};
};

TEST_F(LogTest, UnitPastItsTimeLimitWritesOneFileWithRecordsRepeatsAndDumpBlock) {
  auto log = Commander();
  TLogUnit *unit = log->CreateLogUnit("DeviceDriver_192.168.0.10", true);
  log->SetDumpInfoAllUnit("Show Gala");
  const uint64_t t0 = fClock.Now();
  unit->AddToLog("A", "1");
  // Five equal records become one B at t0 + 10 and one "Iterations" record with the value 4, the
  // number of repeats, which carries the tick of the last repeat, t0 + 50.
  for (int i = 1; i <= 5; ++i) {
    fClock.Set(t0 + 10 * i);
    unit->AddToLog("B", "x");
  }
  fClock.Set(t0 + 60);
  unit->AddToLog("C", "2");
  fClock.Set(t0 + 60001);
  unit->AddToLog("D", "3"); // span of the held records is still 60 ms
  EXPECT_TRUE(LogNames(*log, Base()).isEmpty());
  fClock.Set(t0 + 60002);
  unit->AddToLog("E", "4"); // held records span 60001 ms: dump first, E stays in memory
  EXPECT_EQ(unit->GetlastTaskTick(), t0 + 60002);

  const QStringList names = LogNames(*log, Base());
  ASSERT_EQ(names.size(), 1);
  // The dots of the address become underscores in the file name. The number captured at the end is
  // the tick of the dump.
  static const QRegularExpression pattern(
      R"(^Log_DeviceDriver_192_168_0_10_\d{4}-\d\d-\d\d_\d\d_\d\d_\d\d_(\d+)\.txt$)");
  const auto m = pattern.match(names.first());
  ASSERT_TRUE(m.hasMatch()) << names.first().toStdString();
  EXPECT_EQ(m.captured(1), QString::number(t0 + 60002));

  const auto lines = ReadLines(Base() + "/" + names.first());
  const QString now = QString::number(t0 + 60002);
  const QString dashes(47, '-');
  // Sizes: A, B, C, D 10 each, Iterations 19, then the block's own records as they are added.
  const std::vector<Line> expected = {
      {QString::number(t0), "A", "1"},
      {QString::number(t0 + 10), "B", "x"},
      {QString::number(t0 + 50), "Iterations", "4"},
      {QString::number(t0 + 60), "C", "2"},
      {QString::number(t0 + 60001), "D", "3"},
      {now, "Dump", dashes},
      {now, "Dump", "Show Gala"},
      {now, "Dump", "Unit : On Time"},
      {now, "Dump", "Number of records = 6"},
      {now, "Dump", "Memory used ~= 198 bytes"},
      {now, "Dump", "TimeLaps = 60002 ms"},
      {now, "Dump", dashes},
  };
  // The count in the block is one more than the records held: A, B, Iterations, C and D are five,
  // and it says 6. The size is 59 bytes for those five, then 59, 21, 26 and 33 for the block
  // records up to the count, which makes 198.
  ASSERT_EQ(lines.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(lines[i].tick, expected[i].tick) << i;
    EXPECT_EQ(lines[i].tag, expected[i].tag) << i;
    EXPECT_EQ(lines[i].data, expected[i].data) << i;
  }

  log->DeleteLogUnit(unit); // the E record goes out with the reason of the deletion
  const QStringList after = LogNames(*log, Base());
  ASSERT_EQ(after.size(), 2);
  // Taking the known name out leaves the file that the deletion wrote.
  QStringList fresh = after;
  fresh.removeAll(names.first());
  const auto last = ReadLines(Base() + "/" + fresh.first());
  // One held record and the seven lines of the block. Index 3 is the reason and index 4 the count,
  // again one more than the number held.
  ASSERT_EQ(last.size(), 8u);
  EXPECT_EQ(last[0].tag, "E");
  EXPECT_EQ(last[3].data, "LogUnit : Destroyed");
  EXPECT_EQ(last[4].data, "Number of records = 2");
}

// The span is measured between the oldest and the newest record held, before the new one is added.
// With a span of 60000 the third record comes 60001 ms after the first, and still nothing is
// dumped.
TEST_F(LogTest, TimeLimitIsStrictlyAboveTheSpan) {
  for (const uint64_t span : {uint64_t(60000), uint64_t(60001)}) {
    QTemporaryDir dir;
    TLogCommander log(true, dir.path(), kQuota, kRam, kSpan);
    TLogUnit *unit = log.CreateLogUnit("S", true);
    fClock.Set(5000);
    unit->AddToLog("first", "");
    fClock.Set(5000 + span);
    unit->AddToLog("second", "");
    // The third record only triggers the check: it is not in the file, which ends with "second".
    fClock.Advance(1);
    unit->AddToLog("third", "");
    EXPECT_EQ(LogNames(log, dir.path()).size(), span > kSpan ? 1 : 0) << span;
    if (span > kSpan) {
      const auto lines = WithoutBlock(OnlyDump(log, dir.path()));
      ASSERT_EQ(lines.size(), 2u);
      EXPECT_EQ(lines[1].tag, "second");
    }
    log.DeleteLogUnit(unit);
  }
}

// A record counts as its tag length plus its data length plus 8, so these take 10 bytes each.
// Adding "d" finds 30 held, which is allowed; adding "e" finds 40 and dumps the four records
// first.
TEST_F(LogTest, MemoryLimitDumpsBeforeTheNextRecord) {
  auto log = Commander(true, 30);
  TLogUnit *unit = log->CreateLogUnit("S", true);
  for (const char *tag : {"a", "b", "c"}) // 10 bytes each: 30 is not above the limit
    unit->AddToLog(tag, "1");
  unit->AddToLog("d", "1");
  EXPECT_TRUE(LogNames(*log, Base()).isEmpty());
  unit->AddToLog("e", "1");
  const auto lines = OnlyDump(*log, Base());
  // Four records and the seven lines of the block; "e" is still in memory and goes out when the
  // unit is deleted.
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines[3].tag, "d");
  EXPECT_EQ(lines[6].data, "Unit : No more RAM available");
  log->DeleteLogUnit(unit);
}

TEST_F(LogTest, LineBreaksAreFoldedAndRepeatsCompareFoldedTexts) {
  // A run of CR and LF in any mix becomes one space, and runs at either end disappear. Spaces
  // already in the text stay, so "a \nb" keeps two. "plain" has to be the last case, because the
  // record added after the loop must repeat it.
  struct Case {
    QString in, out;
  } cases[] = {
      {"a\r\nb", "a b"}, {"\r\n", ""}, {"\r\na\n", "a"},
      {"a\n\r\n\rb\rc", "a b c"}, {"a \nb", "a  b"}, {"plain", "plain"},
  };
  auto log = Commander();
  TLogUnit *unit = log->CreateLogUnit("S", true);
  for (const Case &c : cases)
    unit->AddToLog("tag\r\n" + c.in, c.in);
  unit->AddToLog("tag plain", "plain\n"); // the same record once folded
  unit->DumpLog("end");
  const auto lines = WithoutBlock(OnlyDump(*log, Base()));
  ASSERT_EQ(lines.size(), std::size(cases) + 1);
  for (size_t i = 0; i < std::size(cases); ++i) {
    // The input is appended to "tag" and a break, so the tag folds to "tag" plus the folded text,
    // or to "tag" alone when nothing but breaks follows.
    EXPECT_EQ(lines[i].tag, cases[i].out.isEmpty() ? QString("tag") : "tag " + cases[i].out) << i;
    EXPECT_EQ(lines[i].data, cases[i].out) << i;
  }
  EXPECT_EQ(lines.back().tag, "Iterations");
  EXPECT_EQ(lines.back().data, "1");
  log->DeleteLogUnit(unit);
}

TEST_F(LogTest, DumpCountsRecordsAndWritesNothingWhenEmpty) {
  auto log = Commander();
  TLogUnit *unit = log->CreateLogUnit("S", true);
  unit->DumpLog("empty");
  EXPECT_TRUE(LogNames(*log, Base()).isEmpty());
  // The values differ, so none of the ten is folded into a repeat count.
  for (int i = 0; i < 10; ++i)
    unit->AddToLog("n", QString::number(i));
  unit->DumpLog("ten");
  const auto lines = OnlyDump(*log, Base());
  // Ten records and the block: index 12 is the reason, written exactly as DumpLog received it, and
  // index 13 the count, 10 + 1.
  ASSERT_EQ(lines.size(), 17u);
  EXPECT_EQ(lines[13].data, "Number of records = 11");
  EXPECT_EQ(lines[12].data, "ten");
  log->DeleteLogUnit(unit); // nothing left: no second file
  EXPECT_EQ(LogNames(*log, Base()).size(), 1);
}

TEST_F(LogTest, SetSourceWritesUnderTheOldName) {
  auto log = Commander();
  TLogUnit *unit = log->CreateLogUnit("ComDriver_192.168.0.10", true);
  unit->AddToLog("x", "1");
  // Held records belong to the old name, so they are dumped before the name changes. The unit
  // gives the reason itself, with the new name in it.
  unit->SetSource("Comdriver_10.0.0.5");
  EXPECT_EQ(unit->Source(), "Comdriver_10.0.0.5");
  const QStringList names = LogNames(*log, Base());
  ASSERT_EQ(names.size(), 1);
  EXPECT_TRUE(names.first().startsWith("Log_ComDriver_192_168_0_10_")) << names.first().toStdString();
  EXPECT_EQ(OnlyDump(*log, Base())[3].data, "Unit : Changing Source to Comdriver_10.0.0.5");
  unit->AddToLog("y", "2");
  fClock.Advance(1);
  log->DeleteLogUnit(unit);
  // The filter is case sensitive, so only the file under the new name, with its small d, is
  // counted.
  EXPECT_EQ(LogNames(*log, Base()).filter("Log_Comdriver_10_0_0_5_").size(), 1);
}

TEST_F(LogTest, SwitchAndRequestDecideWhetherUnitsRecord) {
  auto log = Commander(false);
  TLogUnit *screen = log->CreateLogUnit("Screen1", true);
  TLogUnit *keyboard = log->CreateLogUnit("KeyboardDriver", false);
  // With the commander switched off, a unit stays inactive even if it was created with true. Calls
  // on it are dropped before they touch its tick, which is still 0 below.
  EXPECT_FALSE(screen->Activated());
  screen->AddToLog("ignored", "");
  screen->DumpLog("ignored");
  log->DumpAllUnit("off");
  EXPECT_EQ(screen->GetlastTaskTick(), 0u);
  EXPECT_TRUE(LogNames(*log, Base()).isEmpty());

  // Switching on activates every unit that exists at this moment, also the one created with false.
  // A unit created later follows its own flag again, as "Dispatch" shows.
  log->SetActivated(true);
  EXPECT_TRUE(screen->Activated());
  EXPECT_TRUE(keyboard->Activated());
  TLogUnit *dispatch = log->CreateLogUnit("Dispatch", false);
  EXPECT_FALSE(dispatch->Activated());
  screen->AddToLog("kept", "1");
  log->SetActivated(false); // held records stay, nothing is written
  screen->AddToLog("ignored", "2");
  // Deleting an inactive unit discards what it holds: "kept" never reaches a file.
  log->DeleteLogUnit(screen);
  EXPECT_TRUE(LogNames(*log, Base()).isEmpty());

  keyboard->AddToLog("ignored", "");
  // "Dispatch" now exists, so this time the switch activates it too.
  log->SetActivated(true);
  keyboard->AddToLog("key", "1");
  dispatch->AddToLog("event", "1");
  fClock.Advance(1);
  log->DumpAllUnit("User AFK");
  const QStringList names = LogNames(*log, Base());
  ASSERT_EQ(names.size(), 2);
  for (const QString &name : names) {
    const auto lines = ReadLines(Base() + "/" + name);
    // Eight lines mean one record and the block, so the record added while the switch was off is
    // not among them. DumpAllUnit puts "Commander : " in front of the reason.
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[3].data, "Commander : User AFK");
  }
  log->DeleteLogUnit(keyboard);
  log->DeleteLogUnit(dispatch);
}

TEST_F(LogTest, InactiveUnitKeepsItsRecordsUntilTheNextDump) {
  auto log = Commander();
  TLogUnit *unit = log->CreateLogUnit("S", true);
  unit->AddToLog("before", "1");
  unit->SetActivated(false);
  // The dump of an inactive unit does nothing and does not empty it either, so "before" is still
  // there for the dump that follows.
  unit->DumpLog("ignored");
  EXPECT_TRUE(LogNames(*log, Base()).isEmpty());
  unit->SetActivated(true);
  unit->DumpLog("after");
  const auto lines = OnlyDump(*log, Base());
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0].tag, "before");
  log->DeleteLogUnit(unit);
}

TEST_F(LogTest, QuotaRoundsToClustersAndDeletesOldestLogsOnly) {
  const int64_t c = ClusterOf(Base());
  // Nine old logs of c + 1 bytes take two clusters each; the quota holds ten such files.
  for (int i = 0; i < 9; ++i)
    MakeFile(Base() + QString("/Log_old%1.txt").arg(i), c + 1, 1000 - i);
  // Both are older and larger than any log, but their names do not begin with "Log_", so they are
  // neither counted nor deleted.
  MakeFile(Base() + "/notes.txt", 10 * c, 5000);
  MakeFile(Base() + "/Logbook.txt", 10 * c, 5000);
  // The nine logs are in place before the commander is created, so that it finds them when it
  // starts. They take 18 of the 20 clusters.
  auto log = Commander(true, kRam, kSpan, 20 * c);
  // 18 + 3 clusters exceed 20, so the oldest log goes and 16 + 3 fit. By plain byte sizes the
  // total would be about 11 clusters and nothing would be deleted.
  ASSERT_TRUE(log->CreateLogFile("Log_new.txt", QString(2 * c + 1, 'x'))); // three clusters
  EXPECT_FALSE(QFile::exists(Base() + "/Log_old0.txt"));
  for (int i = 1; i < 9; ++i)
    EXPECT_TRUE(QFile::exists(Base() + QString("/Log_old%1.txt").arg(i))) << i;
  EXPECT_TRUE(QFile::exists(Base() + "/notes.txt"));
  EXPECT_TRUE(QFile::exists(Base() + "/Logbook.txt"));
  EXPECT_EQ(QFileInfo(Base() + "/Log_new.txt").size(), 2 * c + 1);

  // A file bigger than the quota empties the known list and is still written.
  ASSERT_TRUE(log->CreateLogFile("Log_huge.txt", QString(21 * c, 'y')));
  EXPECT_EQ(LogNames(*log, Base()), QStringList({"Log_huge.txt"}));
  EXPECT_TRUE(QFile::exists(Base() + "/notes.txt"));
}

TEST_F(LogTest, QuotaHoldsFromTheStartOverDottedFoldersButFollowsNoLink) {
  QTemporaryDir outside;
  MakeFile(Base() + "/j.smith/Gala 2.0/Log_show.txt", 100, 300);
  MakeFile(Base() + "/.hidden/Log_h.txt", 100, 200);
  MakeFile(Base() + "/Log_new.txt", 100, 10);
  // The files behind the links are the oldest of all, so they would be the first to go if links
  // were followed.
  MakeFile(outside.path() + "/Log_target.txt", 100, 400);
  MakeFile(outside.path() + "/sub/Log_deep.txt", 100, 400);
  ASSERT_TRUE(QFile::link(outside.path() + "/Log_target.txt", Base() + "/Log_link.txt"));
  ASSERT_TRUE(QFile::link(outside.path() + "/sub", Base() + "/linked"));
  const int64_t c = ClusterOf(Base());
  auto log = Commander(true, kRam, kSpan, c); // room for one file: the two oldest logs go
  // Nothing has been dumped yet: creating the commander is enough to bring the folder tree down to
  // the quota, hidden folders and folders with dots included.
  EXPECT_FALSE(QFile::exists(Base() + "/j.smith/Gala 2.0/Log_show.txt"));
  EXPECT_FALSE(QFile::exists(Base() + "/.hidden/Log_h.txt"));
  EXPECT_TRUE(QFile::exists(Base() + "/Log_new.txt"));
  EXPECT_TRUE(QFileInfo(Base() + "/Log_link.txt").isSymLink());
  EXPECT_TRUE(QFile::exists(outside.path() + "/Log_target.txt"));
  EXPECT_TRUE(QFile::exists(outside.path() + "/sub/Log_deep.txt"));
}

TEST_F(LogTest, NewFilesGoToTheShowFolder) {
  auto log = Commander();
  log->SetFolderSpec("j.smith/Gala 2.0");
  // The folder is reported as an absolute path with a slash at the end.
  EXPECT_EQ(log->CurrentFolder(), QDir(Base()).absolutePath() + "/j.smith/Gala 2.0/");
  TLogUnit *unit = log->CreateLogUnit("Screen 1", true);
  unit->AddToLog("x", "");
  // The deletion dumps the held record, which also creates the missing show folder. The space in
  // "Screen 1" becomes an underscore in the file name.
  log->DeleteLogUnit(unit);
  EXPECT_EQ(LogNames(*log, Base() + "/j.smith/Gala 2.0").size(), 1);
  EXPECT_TRUE(LogNames(*log, Base() + "/j.smith/Gala 2.0").first().startsWith("Log_Screen_1_"));
  // Only the finished file is there: its temporary file was renamed.
  EXPECT_EQ(QDir(Base() + "/j.smith/Gala 2.0").entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST_F(LogTest, DumpsWithinOneMillisecondMakeSeparateFiles) {
  auto log = Commander();
  // Two units with the same source, dumped at the same tick, ask for the same file name. The
  // second file gets "_1" so that it does not replace the first.
  TLogUnit *a = log->CreateLogUnit("Same", true);
  TLogUnit *b = log->CreateLogUnit("Same", true);
  a->AddToLog("a", "");
  b->AddToLog("b", "");
  log->DumpAllUnit("x");
  const QStringList names = LogNames(*log, Base());
  ASSERT_EQ(names.size(), 2);
  EXPECT_TRUE(names[1].endsWith("_1.txt") || names[0].endsWith("_1.txt")) << names.join(' ').toStdString();
  log->DeleteLogUnit(a);
  log->DeleteLogUnit(b);
}

TEST_F(LogTest, LongSourceNamesAreShortenedToAValidFileName) {
  // The limit of 255 is in bytes, not characters. These sources need one, two and three bytes per
  // character in UTF-8, which makes 300, 400 and 300 bytes.
  for (const QString &source : {QString(300, 'S'), QString(200, QChar(0x00E9)), QString(100, QChar(0x6F22))}) {
    QTemporaryDir dir;
    TLogCommander log(true, dir.path(), kQuota, kRam, kSpan);
    TLogUnit *unit = log.CreateLogUnit(source, true);
    unit->AddToLog("kept", "1");
    log.DeleteLogUnit(unit);
    const QStringList names = LogNames(log, dir.path());
    ASSERT_EQ(names.size(), 1);
    const QString name = names.first();
    EXPECT_LE(name.toUtf8().size(), 255);
    // The name is cut no further than needed; the few bytes of room let the cut fall between two
    // whole characters.
    EXPECT_GE(name.toUtf8().size(), 250);
    EXPECT_TRUE(name.startsWith("Log_" + source.left(20)));
    // Only the source is shortened: the tick and the extension after it stay complete.
    EXPECT_TRUE(name.endsWith("_" + QString::number(fClock.Now()) + ".txt")) << name.toStdString();
    EXPECT_EQ(ReadLines(dir.path() + "/" + name)[0].tag, "kept");
  }
}

TEST_F(LogTest, WriteFailuresStayInsideAndAreReportedOnce) {
  auto log = Commander();
  // A plain file with the name of the show folder makes it impossible to create that folder, so
  // each write into it fails.
  MakeFile(Base() + "/blocked", 1, 0); // a file where the show folder should be
  log->SetFolderSpec("blocked");
  TLogUnit *unit = log->CreateLogUnit("S", true);
  ::testing::internal::CaptureStderr();
  unit->AddToLog("lost", "1");
  unit->DumpLog("first");
  unit->AddToLog("lost", "2");
  unit->DumpLog("second");
  EXPECT_FALSE(log->CreateLogFile("Log_direct.txt", "x")); // answered by the writer, after the dumps
  log->WaitForPendingWrites();
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("log not written"), std::string::npos) << err;
  // The only line feed is the last character, so three failed writes produced a single line of
  // output.
  EXPECT_EQ(err.find('\n'), err.size() - 1) << err;

  // The dropped dumps are gone; the next dump holds only what came after.
  log->SetFolderSpec("");
  unit->AddToLog("later", "3");
  log->DeleteLogUnit(unit);
  const auto lines = OnlyDump(*log, Base());
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0].tag, "later");
}

TEST_F(LogTest, ADumpCutShortByTheDiskLeavesNoFile) {
  auto log = Commander();
  TLogUnit *unit = log->CreateLogUnit("S", true);
  for (int i = 0; i < 200; ++i)
    unit->AddToLog("record", QString::number(i));
  // A file-size limit stands in for a full disk: the write stops part-way.
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  // Going over the limit raises SIGXFSZ, which would end the process by default. With the signal
  // ignored, the write fails with an error that the writer can handle.
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  // Only the soft limit is lowered, so it can be raised again afterwards. 200 records of at least
  // 22 bytes each are well above 1024.
  small.rlim_cur = 1024;
  ::testing::internal::CaptureStderr();
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  unit->DumpLog("full");
  for (int i = 0; i < 200; ++i)
    unit->AddToLog("more", QString::number(i));
  unit->DumpLog("full again");
  // The limit applies to the whole process, the writer thread included. It must stay in place
  // until both dumps have been tried, or the second could succeed.
  log->WaitForPendingWrites();
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, previous);
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  // Hidden files are listed as well, so a temporary file left behind would be noticed.
  EXPECT_TRUE(QDir(Base()).entryList(QDir::Files | QDir::Hidden).isEmpty());
  log->DeleteLogUnit(unit);
}

QStringList TarList(const QString &archive) {
  // Literal quoting keeps tar from printing accented letters as escapes. The list is sorted
  // because the order inside the archive is not part of what is tested.
  QProcess tar;
  tar.start("tar", {"--quoting-style=literal", "-tf", archive});
  EXPECT_TRUE(tar.waitForFinished(10000));
  EXPECT_EQ(tar.exitCode(), 0) << tar.readAllStandardError().toStdString();
  QStringList names = QString::fromUtf8(tar.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
  names.sort();
  return names;
}

TEST_F(LogTest, PackHoldsTheBareNamesOfTheFolderLogsOnly) {
  QTemporaryDir outside;
  const QString src = Base() + "/Logs";
  // 188 characters do not fit in the 100-byte name field of a classic tar header, so the archive
  // has to store this name in another way.
  const QString longName = "Log_" + QString(180, 'L') + ".txt";
  // The literal is split because "c" is a hex digit and would otherwise be read as part of the
  // escape before it.
  const QString accented = QString::fromUtf8("Log_\xC3\xA9" "cran_1.txt");
  for (const QString &name : {QString("Log_a.txt"), QString("Log_b.txt"), longName, accented})
    MakeFile(src + "/" + name, 50, 10);
  MakeFile(src + "/notes.txt", 10, 10);
  MakeFile(src + "/Logbook.txt", 10, 10);
  MakeFile(src + "/sub/Log_deep.txt", 10, 10);
  MakeFile(outside.path() + "/Log_target.txt", 10, 10);
  ASSERT_TRUE(QFile::link(outside.path() + "/Log_target.txt", src + "/Log_link.txt"));
  auto log = Commander();
  const QString dest = Base() + "/usb/show/Logs";
  MakeFile(dest + "/LogPack.tar", 5, 10); // an older pack is replaced
  EXPECT_TRUE(log->PackNCopyLogFilesTo(src, dest, false));
  // The names carry no folder. The link, the log in the subfolder and the files with other names
  // are left out.
  EXPECT_EQ(TarList(dest + "/LogPack.tar"), QStringList({longName, "Log_a.txt", "Log_b.txt", accented}));
  EXPECT_EQ(QDir(dest).entryList(QDir::Files | QDir::Hidden), QStringList({"LogPack.tar"}));
  // The four packed logs and the link: with false as the last argument the originals stay.
  EXPECT_EQ(LogNames(*log, src).size(), 5);

  // The same call with true deletes what it packed, and only that: the link remains, since it was
  // not packed. Slashes at the end of both paths make no difference.
  log->PackNCopyLogFilesTo(src + "/", dest + "/", true);
  EXPECT_EQ(TarList(dest + "/LogPack.tar").size(), 4);
  EXPECT_EQ(LogNames(*log, src), QStringList({"Log_link.txt"}));
  EXPECT_TRUE(QFile::exists(outside.path() + "/Log_target.txt"));
  EXPECT_TRUE(QFile::exists(src + "/sub/Log_deep.txt"));
  EXPECT_TRUE(QFile::exists(src + "/notes.txt"));
}

TEST_F(LogTest, PackOfAFolderWithoutLogsCreatesNothing) {
  MakeFile(Base() + "/src/notes.txt", 10, 10);
  auto log = Commander();
  // Without a log to pack, not even the destination folder is created, and other files stay
  // although deletion was asked for.
  log->PackNCopyLogFilesTo(Base() + "/src", Base() + "/dest", true);
  EXPECT_FALSE(QFileInfo::exists(Base() + "/dest"));
  EXPECT_TRUE(QFile::exists(Base() + "/src/notes.txt"));
}

TEST_F(LogTest, FailedPackKeepsTheLogs) {
  MakeFile(Base() + "/src/Log_a.txt", 10, 10);
  MakeFile(Base() + "/dest", 1, 0); // a file where the destination folder should be
  auto log = Commander();
  ::testing::internal::CaptureStderr();
  // Deletion was asked for, but it follows only on a finished archive, so the log is still there
  // after the failure.
  EXPECT_FALSE(log->PackNCopyLogFilesTo(Base() + "/src", Base() + "/dest", true));
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("LogPack.tar"), std::string::npos) << err;
  EXPECT_TRUE(QFile::exists(Base() + "/src/Log_a.txt"));
}

// The bytes this thread has written through write calls so far.
int64_t ThreadBytesWritten() {
  // The kernel keeps these counters per thread, so bytes written by the writer thread do not
  // appear here. "wchar" counts what was passed to write calls, whether or not it has reached the
  // disk.
  QFile io("/proc/thread-self/io");
  EXPECT_TRUE(io.open(QIODevice::ReadOnly)) << "no per-thread I/O counters";
  for (const QByteArray &line : io.readAll().split('\n'))
    if (line.startsWith("wchar:"))
      return line.mid(6).trimmed().toLongLong();
  ADD_FAILURE() << "no wchar counter";
  return -1;
}

// Units named U00, U01 ... each holding Records varying records.
std::vector<TLogUnit *> FilledUnits(TLogCommander &log, int Units, int Records) {
  // Two-digit unit numbers make the order by name equal the order of creation. Each record
  // contains its own number, so none repeats the one before and a file has exactly Records lines
  // plus the block.
  std::vector<TLogUnit *> units;
  for (int u = 0; u < Units; ++u) {
    units.push_back(log.CreateLogUnit(QString("U%1").arg(u, 2, 10, QChar('0')), true));
    for (int i = 0; i < Records; ++i)
      units.back()->AddToLog("R", QString("VAR%1 [%2] %3").arg(u).arg(i % 16).arg(i));
  }
  return units;
}

TEST_F(LogTest, DumpsLeaveTheDiskToTheWriterThread) {
  auto log = Commander();
  const std::vector<TLogUnit *> units = FilledUnits(*log, 20, 200);
  const int64_t before = ThreadBytesWritten();
  log->DumpAllUnit("User AFK");
  // Read directly after the dump and on the same thread, so the difference covers just that call.
  const int64_t written = ThreadBytesWritten() - before;
  EXPECT_EQ(written, 0) << "the dumps were written by the calling thread";
  const QStringList names = LogNames(*log, Base());
  ASSERT_EQ(names.size(), 20);
  for (int u = 0; u < 20; ++u) {
    EXPECT_TRUE(names[u].startsWith(QString("Log_U%1_").arg(u, 2, 10, QChar('0')))) << names[u].toStdString();
    const auto lines = ReadLines(Base() + "/" + names[u]);
    // 200 records and 7 lines of block. The last record has number 199, and 199 % 16 is 7; the
    // reason is the third line of the block, at index 202.
    ASSERT_EQ(lines.size(), 207u);
    EXPECT_EQ(lines[199].data, QString("VAR%1 [7] 199").arg(u));
    EXPECT_EQ(lines[202].data, "Commander : User AFK");
  }
  for (TLogUnit *unit : units)
    log->DeleteLogUnit(unit);
}

TEST_F(LogTest, ExitWritesEveryPendingDump) {
  auto log = Commander();
  for (TLogUnit *unit : FilledUnits(*log, 20, 200))
    log->DeleteLogUnit(unit);
  // The destructor has to finish the queue before it returns. From here the folder is listed
  // directly, since LogNames needs a living commander.
  log.reset(); // at once, with the dumps still queued
  const QStringList names = QDir(Base()).entryList({"Log_*.txt"}, QDir::Files, QDir::Name);
  ASSERT_EQ(names.size(), 20);
  for (const QString &name : names) {
    const auto lines = ReadLines(Base() + "/" + name);
    ASSERT_EQ(lines.size(), 207u) << name.toStdString();
    EXPECT_EQ(lines[202].data, "LogUnit : Destroyed");
  }
}

TEST_F(LogTest, QuotaDeletesInTheOrderTheDumpsWereMade) {
  const int64_t c = ClusterOf(Base());
  // Six units in two rounds make twelve dumps, and only the last three fit: those of U03, U04 and
  // U05 in the second round.
  auto log = Commander(true, kRam, kSpan, 3 * c); // three small dumps fit, one cluster each
  const std::vector<TLogUnit *> units = FilledUnits(*log, 6, 1);
  for (int round = 0; round < 2; ++round)
    for (TLogUnit *unit : units) {
      unit->AddToLog("round", QString::number(round));
      unit->DumpLog("next");
      // Gives each dump a tick of its own, so the file names differ by more than the unit.
      fClock.Advance(1);
    }
  for (TLogUnit *unit : units)
    unit->SetActivated(false); // their deletion writes nothing more
  for (TLogUnit *unit : units)
    log->DeleteLogUnit(unit);
  log.reset();
  QStringList names = QDir(Base()).entryList({"Log_*.txt"}, QDir::Files, QDir::Name);
  ASSERT_EQ(names.size(), 3);
  for (int u = 3; u < 6; ++u) {
    const QStringList ofUnit = names.filter(QString("Log_U0%1_").arg(u));
    ASSERT_EQ(ofUnit.size(), 1) << names.join(' ').toStdString();
    // The files of the first round begin with the record from FilledUnits. A first record with the
    // value 1 therefore identifies a file of the second round.
    EXPECT_EQ(ReadLines(Base() + "/" + ofUnit.first())[0].data, "1");
  }
}

TEST_F(LogTest, PackWaitsForThePendingDumps) {
  auto log = Commander();
  log->SetFolderSpec("show");
  const std::vector<TLogUnit *> units = FilledUnits(*log, 20, 200);
  log->DumpAllUnit("export");
  const QString dest = Base() + "/usb";
  // Called while the dumps may still be queued. All 20 files must be in the archive, so packing
  // has to wait for the writer before it lists the folder.
  ASSERT_TRUE(log->PackNCopyLogFilesTo(log->CurrentFolder(), dest, true));
  const QStringList packed = TarList(dest + "/LogPack.tar");
  EXPECT_EQ(packed.size(), 20) << packed.join(' ').toStdString();
  EXPECT_TRUE(LogNames(*log, Base() + "/show").isEmpty());
  // The files went through the known list: the quota no longer counts them.
  for (TLogUnit *unit : units)
    log->DeleteLogUnit(unit);
}

TEST_F(LogTest, ValueInPiecesIsTheSameRecordAsItsText) {
  auto log = Commander();
  TLogUnit *unit = log->CreateLogUnit("S", true);
  const QString name = "VOLUME";
  const std::vector<int32_t> indexes = {3, -1, 12};
  // The pieces are joined without separators. A list of indexes puts commas between its numbers
  // but adds no brackets, so the caller supplies them, and an empty list gives no text.
  unit->AddToLogParts(u"R", name, u" [", indexes, u"] ", int32_t(-7), u" -> ", uint16_t(65535));
  unit->AddToLog("R", "VOLUME [3,-1,12] -7 -> 65535"); // a repeat of it
  unit->AddToLogParts(u"R", std::vector<int32_t>{}, u"[]", int64_t(INT64_MIN), u" ", uint64_t(UINT64_MAX), u" ",
                      0);
  // Breaks are folded over the joined value; the size counts the pieces before folding.
  unit->AddToLogParts(u"Line\r\n", QString("a\r"), u"\nb", QString("\r\n"), QString::fromUtf8("\xC3\xA9\xF0\x9D\x84\x9E"));
  unit->AddToLog("Line", QString::fromUtf8("a b \xC3\xA9\xF0\x9D\x84\x9E")); // the same once folded
  unit->DumpLog("end");
  const auto lines = OnlyDump(*log, Base());
  // Five records, two of them "Iterations", and the seven lines of the block; the memory line is
  // at index 9.
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[0].data, "VOLUME [3,-1,12] -7 -> 65535");
  EXPECT_EQ(lines[1].tag, "Iterations");
  EXPECT_EQ(lines[1].data, "1");
  EXPECT_EQ(lines[2].data, "[]-9223372036854775808 18446744073709551615 0");
  EXPECT_EQ(lines[3].tag, "Line");
  EXPECT_EQ(lines[3].data, QString::fromUtf8("a b \xC3\xA9\xF0\x9D\x84\x9E"));
  EXPECT_EQ(lines[4].tag, "Iterations");
  // Name + value in UTF-16 units + 8: the two R records 1 + 28 + 8 and 1 + 45 + 8, Line 6 + 9 + 8, the two
  // Iterations 10 + 1 + 8, then the block's dashes, empty info, reason and "Number of records = 6".
  const int64_t held = 37 + 54 + 23 + 2 * 19 + (4 + 47 + 8) + (4 + 0 + 8) + (4 + 3 + 8) + (4 + 21 + 8);
  // The terms add up to 271. The memory line itself and the lines after it are not included.
  EXPECT_EQ(lines[9].data, QString("Memory used ~= %1 bytes").arg(held));
  log->DeleteLogUnit(unit);
}

// A received value kept in parts writes the bytes its text would: the same file, the same repeats (also
// against a text record that reads the same), the same byte count and the same dump by memory.
TEST_F(LogTest, ReceivedRecordsWriteWhatTheirTextWould) {
  // Equal old and new values are written once, as "VOLUME [3,-1,12] 7"; different ones as "VOLUME
  // [3,-1,12] 6 -> 7".
  struct Received {
    QString name;
    std::vector<int32_t> indexes;
    int32_t old, value;
  };
  // The lone surrogate has no valid UTF-8 form, so this name also checks that both ways of
  // recording encode it alike.
  const QString odd = QString::fromUtf8("Voix \xC3\xA9\xF0\x9D\x84\x9E") + QChar(0xD800); // and a lone surrogate
  const std::vector<Received> steps = {
      {"VOLUME", {3, -1, 12}, 7, 7},  {"VOLUME", {3, -1, 12}, 7, 7},  {"VOLUME", {3, -1, 12}, 6, 7},
      {"LEVEL", {}, 0, 65535},        {"LEVEL", {}, 65535, INT32_MIN}, {odd, {INT32_MAX}, 1, 1},
      {odd, {INT32_MAX}, 1, 1},       {"LEVEL", {}, 0, 65535},        {"LEVEL", {}, 0, 65535},
  };
  // Texts between them: "R" ones equal to the received record before or after, and others.
  const auto run = [&](TLogUnit *unit, bool parts) {
    for (size_t i = 0; i < steps.size(); ++i) {
      const Received &r = steps[i];
      // The name is registered once per call and gives a number that stands for it in AddReceived;
      // a number of 0 or more is valid.
      const int32_t number = unit->ReceivedName(r.name);
      ASSERT_GE(number, 0);
      if (parts)
        unit->AddReceived(platform::TickCount(), number, r.indexes, r.old, r.value);
      else if (r.old == r.value)
        unit->AddToLogParts(u"R", r.name, u" [", r.indexes, u"] ", r.value);
      else
        unit->AddToLogParts(u"R", r.name, u" [", r.indexes, u"] ", r.old, u" -> ", r.value);
      // Text equal to the received record just before it, so it must count as a repeat of that
      // record.
      if (i == 3)
        unit->AddToLog("R", "LEVEL [] 0 -> 65535");
      // Separates the two equal records of steps 5 and 6, which must then not be joined.
      if (i == 5)
        unit->AddToLog("Q", "x");
      // Here the text comes first, and the received records of steps 7 and 8 repeat it. That gives
      // the value 2 that is looked for below.
      if (i == 6)
        unit->AddToLog("R", "LEVEL [] 0 -> 65535");
      fClock.Advance(1);
    }
    unit->DumpLog("end");
  };
  std::vector<QByteArray> files;
  const uint64_t start = fClock.Now();
  for (bool parts : {false, true}) {
    // Both runs start at the same tick; otherwise the ticks in the two files would differ and the
    // comparison by bytes would fail.
    fClock.Set(start);
    const QString folder = Base() + (parts ? "/parts" : "/text");
    TLogCommander log(true, folder, kQuota, kRam, kSpan);
    TLogUnit *unit = log.CreateLogUnit("S", true);
    run(unit, parts);
    const QStringList names = LogNames(log, folder);
    ASSERT_EQ(names.size(), 1);
    files.push_back(ReadAll(folder + "/" + names.first()));
    log.DeleteLogUnit(unit);
  }
  EXPECT_EQ(files[1], files[0]);
  EXPECT_TRUE(files[0].contains("[Iterations][2]")) << files[0].toStdString();

  // A name with a line break has no number: it goes as text, folded.
  TLogCommander log(true, Base() + "/breaks", kQuota, kRam, kSpan);
  TLogUnit *unit = log.CreateLogUnit("S", true);
  EXPECT_EQ(unit->ReceivedName("A\r\nB"), -1);
  log.DeleteLogUnit(unit);

  // The memory limit dumps before the same record: 1 + 5 + 4 + 1 + 8 = 19 bytes for "LEVEL [] 5".
  for (bool parts : {false, true}) {
    const QString folder = Base() + (parts ? "/ram_parts" : "/ram_text");
    // 38 bytes is exactly two records of 19. Adding 7 finds 38 held and dumps nothing; adding 8
    // finds 57 and dumps first.
    TLogCommander small(true, folder, kQuota, 38, kSpan);
    TLogUnit *u = small.CreateLogUnit("S", true);
    const int32_t level = u->ReceivedName("LEVEL");
    const auto add = [&](int32_t v) {
      if (parts)
        u->AddReceived(platform::TickCount(), level, {}, v, v);
      else
        u->AddToLogParts(u"R", QString("LEVEL"), u" [", std::vector<int32_t>{}, u"] ", v);
    };
    add(5);
    add(6);
    add(7); // 38 held is not above the limit
    EXPECT_TRUE(LogNames(small, folder).isEmpty()) << parts;
    add(8);
    EXPECT_EQ(LogNames(small, folder).size(), 1) << parts;
    small.DeleteLogUnit(u);
  }
}

// A caller's tick earlier than the latest record's is taken as the latest one's.
TEST_F(LogTest, AReceivedRecordNeverGoesBackInTime) {
  auto log = Commander();
  TLogUnit *unit = log->CreateLogUnit("S", true);
  unit->AddToLog("Q", "x");
  // The tick passed in lies 500 ms before that of the "Q" record. Both lines must show the same
  // tick, so that ticks in a file never decrease.
  unit->AddReceived(platform::TickCount() - 500, unit->ReceivedName("LEVEL"), {}, 1, 2);
  unit->DumpLog("end");
  const auto lines = WithoutBlock(OnlyDump(*log, Base()));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].tick, lines[0].tick);
  EXPECT_EQ(lines[1].data, "LEVEL [] 1 -> 2");
  log->DeleteLogUnit(unit);
}

} // namespace
