// Starting the updater's tools: the very file of the folder, never one found on PATH; waited for through
// the event pump, or left running on its own.
#include "platform/ProcessRunner.h"

#include <csignal>

#include <QTest>

#include "platform/Clock.h"
#include "tests/support/ClockPump.h"
#include "tests/updater/UpdaterRig.h"

namespace {

using namespace updatertest;

struct ExecuteAndWaitTest : testing::Test {
  QTemporaryDir dir;
  QString log = dir.filePath("tool.log");
  QString tools = dir.filePath("tools");
  platform::ManualClock clock;
  testsupport::ClockPump pump{clock};
  platform::ScopedEventPump scoped{pump};
  void SetUp() override {
    ASSERT_TRUE(QDir().mkpath(tools));
    ASSERT_TRUE(QFile::copy(VEK36_LOGGING_TOOL, tools + "/probe"));
    qputenv("VEK36_TOOL_LOG", log.toLocal8Bit());
  }
  void TearDown() override {
    qunsetenv("VEK36_TOOL_LOG");
    qunsetenv("VEK36_TOOL_HANG");
  }
  QStringList Log() const { return QString::fromLocal8Bit(ReadAll(log)).split('\n', Qt::SkipEmptyParts); }
};

TEST_F(ExecuteAndWaitTest, RunsTheFileOfTheFolderAndWaitsThroughThePump) {
  platform::ProcessRunner &runner = platform::ProcessRunner::Current();
  EXPECT_TRUE(runner.ExecuteAndWait("probe", {"c:", "two words"}, tools, true, 7));
  EXPECT_EQ(Log(), QStringList{R"(probe "c:" "two words")"}) << "ended before the call returned";
  EXPECT_GT(pump.Rounds, 0);
  EXPECT_TRUE(runner.ExecuteAndWait(tools + "/probe", {"-s"}, QString(), true, 3));
  EXPECT_EQ(Log().size(), 2);
  // Only on PATH, or missing: nothing starts.
  const QByteArray path = qgetenv("PATH");
  qputenv("PATH", tools.toLocal8Bit() + ":" + path);
  const QString elsewhere = dir.filePath("elsewhere");
  QDir().mkpath(elsewhere);
  EXPECT_FALSE(runner.ExecuteAndWait("probe", {}, QString(), true, 7));
  EXPECT_FALSE(runner.ExecuteAndWait("probe", {}, elsewhere, true, 7));
  EXPECT_FALSE(runner.ExecuteAndWait("probe", {}, elsewhere, false, 7));
  qputenv("PATH", path);
  EXPECT_EQ(Log().size(), 2);
  // A file that is not a program does not start.
  ASSERT_TRUE(WriteAll(tools + "/text", "not a program"));
  EXPECT_FALSE(runner.ExecuteAndWait("text", {}, tools, true, 7));
}

TEST_F(ExecuteAndWaitTest, ANotWaitedProgramRunsOnItsOwnAfterOneRound) {
  const QString hang = dir.filePath("hang");
  qputenv("VEK36_TOOL_HANG", hang.toLocal8Bit());
  const int before = pump.Rounds;
  EXPECT_TRUE(platform::ProcessRunner::Current().ExecuteAndWait("probe", {"-restart"}, tools, false, 7));
  EXPECT_EQ(pump.Rounds, before + 1);
  // It waits until it is killed: the call did not wait for it.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !ReadAll(hang).isEmpty(); }, 10000));
  const pid_t pid = pid_t(ReadAll(hang).trimmed().toLongLong());
  ASSERT_GT(pid, 1);
  EXPECT_EQ(::kill(pid, 0), 0) << "still running";
  KillHangingTool(hang);
}

} // namespace
