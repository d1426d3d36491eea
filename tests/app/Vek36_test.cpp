// The program as a process: copied with its INI into a temporary folder, with a temporary runtime folder
// for its lock, and spoken to over loopback as a remote controller would.
#include "core/Setup.h"
#include "core/User.h"
#include "platform/SingleInstance.h"
#include "tests/peers/RemoteControlPeer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QUdpSocket>

#include <csignal>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {

// The three paths are initialised from dir, so dir has to stay the first member. Its destructor
// removes the folder with everything in it; a process still held by a test's local pointer is gone
// by then, because the locals of a test body end before the fixture does and QProcess kills a
// running child in its destructor.
struct Program : testing::Test {
  QTemporaryDir dir;
  QString program = dir.filePath("Vek36");
  QString data = dir.filePath("data/");
  QString runtime = dir.filePath("run");

  // Makes the runtime folder but not the data folder, which the INI merely names, so a test can
  // see what a first start creates there. The keyboard port is a path nothing creates, which is
  // why the program meets its keyboard box.
  Program() {
    QFile::copy(VEK36_PROGRAM, program);
    QDir().mkpath(runtime);
    QFile ini(dir.filePath("Vek36.ini"));
    ini.open(QIODevice::WriteOnly);
    ini.write("[RUN]\nOn_Board=False\n[PATH]\nData=" + data.toUtf8() + "\n[COM]\nPort=" +
              dir.filePath("no-keyboard").toUtf8() + "\n");
  }

  // The program on the offscreen platform; with Hook, the hooked build in its place, beside the same INI
  // ("answer" presses Return on every box through the window).
  std::unique_ptr<QProcess> Start(const QString &Hook = QString()) {
    // QFile::copy does not overwrite, so the plain build is removed first. fHooked keeps a second
    // hooked start in the same test, as after a kill or in the loop over signals, from swapping
    // again.
    if (!Hook.isEmpty() && !fHooked) {
      QFile::remove(program);
      EXPECT_TRUE(QFile::copy(VEK36_HOOKED, program));
      fHooked = true;
    }
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Set for the child alone; LockFree points at the same folder, so both look at one lock.
    env.insert("XDG_RUNTIME_DIR", runtime);
    if (!Hook.isEmpty())
      env.insert("VEK36_TEST_HOOK", Hook);
    process->setProcessEnvironment(env);
    process->setWorkingDirectory(dir.path());
    process->start(program, {"-platform", "offscreen"});
    EXPECT_TRUE(process->waitForStarted(5000));
    return process;
  }

  // Tries Done before looking at the clock, so a condition that already holds succeeds at once.
  // Done may itself block, as ConnectTcp with 200 ms does, and the wait can then overrun Ms.
  // Events are processed between tries so that the test's sockets and processes move on.
  static bool WaitFor(const std::function<bool()> &Done, int Ms = 10000) {
    QDeadlineTimer deadline(Ms);
    while (!Done()) {
      if (deadline.hasExpired())
        return false;
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
  }

  // The program's remote-control server on a port free a moment ago.
  uint16_t WriteSetup(TConnectionType Type, uint16_t RemotePort = 11000) {
    // Port 0 lets the system choose a free port. The probe has to close before the program starts,
    // or the program could not listen there.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const uint16_t port = probe.serverPort();
    probe.close();
    TobSetup setup;
    setup.SetConnectionType(Type);
    setup.SetPort(port);
    setup.SetRemoteIPAddress("127.0.0.1");
    setup.SetRemotePort(RemotePort);
    QDir().mkpath(data);
    EXPECT_TRUE(setup.SaveToFile(data + "Setup.xml"));
    return port;
  }

  // Status is written only when the process has ended within 10 seconds; -1 stands for an end by a
  // signal, so it cannot pass for an exit code. SIGKILL thus returns true with Status -1, while a
  // timeout returns false and leaves the caller's -2.
  static bool Stop(QProcess &Process, int Signal, int &Status) {
    ::kill(pid_t(Process.processId()), Signal);
    if (!Process.waitForFinished(10000))
      return false;
    Status = Process.exitStatus() == QProcess::NormalExit ? Process.exitCode() : -1;
    return true;
  }

  bool fHooked = false;

  // Tries the lock from the test process itself. The result is taken while lock is alive; the
  // variable is removed afterwards, not put back to an earlier value.
  bool LockFree() {
    qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    platform::SingleInstance lock;
    const bool free = lock.TryLock();
    qunsetenv("XDG_RUNTIME_DIR");
    return free;
  }
};

TEST_F(Program, AFirstStartASecondOneAndAnInterrupt) {
  std::unique_ptr<QProcess> first = Start();
  // The file test has to come first: && then keeps LockFree from taking the lock for a moment
  // while the program is still on its way to it.
  ASSERT_TRUE(WaitFor([&] { return QFile::exists(data + "Users.xml") && !LockFree(); }));
  std::unique_ptr<QProcess> second = Start();
  ASSERT_TRUE(second->waitForFinished(5000)) << "a second copy ends at once";
  EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second->exitCode(), 0);
  EXPECT_TRUE(second->readAllStandardError().isEmpty()) << "and silently";
  EXPECT_TRUE(second->readAllStandardOutput().isEmpty());
  EXPECT_EQ(first->state(), QProcess::Running);

  // The first copy waits on its fatal keyboard box; an interrupt ends that wait and the program.
  int status = -2;
  ASSERT_TRUE(Stop(*first, SIGINT, status));
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(LockFree());
  EXPECT_FALSE(first->readAllStandardError().contains("Fatal Error")) << "the box is on the screen, not printed";
  TobUserList users;
  ASSERT_TRUE(users.LoadFromFile(data + "Users.xml"));
  ASSERT_EQ(users.Count(), 1);
  EXPECT_EQ(users.GetItem(0)->Name(), "Administrator");
  EXPECT_TRUE(QFileInfo(data + "Administrator").isDir());
  EXPECT_FALSE(QFile::exists(data + "Setup.xml"));
}

TEST_F(Program, AKilledCopyBlocksNoStartAndTermEndsCleanly) {
  const uint16_t port = WriteSetup(ctTCP);
  peers::RemoteControlPeer peer;
  std::unique_ptr<QProcess> first = Start("answer");
  ASSERT_TRUE(WaitFor([&] { return peer.ConnectTcp(port, 200); }));
  peer.DisconnectTcp();
  int status = -2;
  // SIGKILL cannot be caught, so the program gets no chance to clean up; the next start has to
  // take the lock although the file is still there.
  ASSERT_TRUE(Stop(*first, SIGKILL, status));
  EXPECT_TRUE(QFile::exists(runtime + "/mutexVEK36")) << "the killed copy left its lock file";
  std::unique_ptr<QProcess> next = Start("answer");
  ASSERT_TRUE(WaitFor([&] { return peer.ConnectTcp(port, 200); })) << "the next start runs";
  EXPECT_EQ(next->state(), QProcess::Running);
  ASSERT_TRUE(Stop(*next, SIGTERM, status));
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(LockFree());
}

// Each stop signal ends the program as its window would: status 0, the lock free, the log units written.
TEST_F(Program, EveryStopSignalWritesTheLogsAndEndsWithZero) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    // Otherwise the Users.xml of the round before would meet the first half of the wait below, and
    // its logs would be counted for this signal.
    QDir(data).removeRecursively();
    std::unique_ptr<QProcess> process = Start("log");
    ASSERT_TRUE(WaitFor([&] { return QFile::exists(data + "Users.xml") && !LockFree(); }));
    int status = -2;
    ASSERT_TRUE(Stop(*process, signal, status));
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(LockFree());
    QByteArray logs;
    QDirIterator it(data, {"Log_*.txt"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      QFile f(it.next());
      if (f.open(QIODevice::ReadOnly))
        logs += f.readAll();
    }
    EXPECT_TRUE(logs.contains("running")) << logs.toStdString();
  }
}

// Only a lock that another copy holds ends a start silently; a lock file that cannot serve stops it with
// status 1 and says which file and why.
TEST_F(Program, ALockFileThatCannotServeIsNamedAndFails) {
  const QString lock = runtime + "/mutexVEK36";
  struct Case {
    const char *What;
    std::function<bool()> Make;
  };
  const Case cases[] = {
      {"a folder", [&] { return QDir().mkdir(lock); }},
      {"a dangling link", [&] { return QFile::link(runtime + "/gone", lock); }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.What);
    ASSERT_TRUE(c.Make());
    std::unique_ptr<QProcess> process = Start();
    ASSERT_TRUE(process->waitForFinished(10000));
    EXPECT_EQ(process->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process->exitCode(), 1);
    EXPECT_TRUE(process->readAllStandardError().contains(lock.toLocal8Bit()));
    EXPECT_FALSE(QFile::exists(data + "Users.xml")) << "nothing started";
    // Opening the lock through the link would have created its target.
    EXPECT_FALSE(QFile::exists(runtime + "/gone"));
    // One of the two calls fits each case: remove takes the link, rmdir the folder, and the other
    // fails quietly. The path has to be free before the next case makes its own.
    QFile::remove(lock);
    QDir().rmdir(lock);
  }
}

struct Exchange {
  const char *Sent;
  const char *Answer;
};
const Exchange kExchanges[] = {{"?", "DEV77"}, {"vC", "vC4"}, {"1TK", "TK0"}, {"1#", "#0"}};

// With no show open, a write is answered with the stored value.
void ExpectAnswers(peers::RemoteControlPeer &Peer, const std::function<void(const QByteArray &)> &Send) {
  for (const Exchange &e : kExchanges) {
    Peer.ClearReceived();
    Send(e.Sent);
    // A failed ASSERT leaves this helper but not the test, which still goes on to stop the
    // program.
    ASSERT_TRUE(Peer.WaitForLines(1, 5000)) << e.Sent;
    EXPECT_EQ(Peer.Lines().first(), e.Answer) << e.Sent;
  }
}

// The fatal keyboard box is answered with Return through the window; the server starts after it.
TEST_F(Program, TheServerAnswersOverTcpWithoutAKeyboard) {
  const uint16_t port = WriteSetup(ctTCP);
  std::unique_ptr<QProcess> process = Start("answer");
  peers::RemoteControlPeer peer;
  ASSERT_TRUE(WaitFor([&] { return peer.ConnectTcp(port, 200); }));
  ExpectAnswers(peer, [&](const QByteArray &Text) { peer.SendTcp(Text); });
  int status = -2;
  ASSERT_TRUE(Stop(*process, SIGINT, status));
  EXPECT_EQ(status, 0);
}

// With a show open on the show screen a write of 1 to "#" is carried out: the whole table between "#1"
// and "#0"; a client that half-closes after asking still gets it all.
TEST_F(Program, WithAShowOpenTheServerSendsTheWholeTable) {
  const uint16_t port = WriteSetup(ctTCP);
  std::unique_ptr<QProcess> process = Start("show");
  peers::RemoteControlPeer peer;
  ASSERT_TRUE(WaitFor([&] { return peer.ConnectTcp(port, 200); }));
  // The server may accept a client before the show is open, and then "1#" brings the single line
  // "#0". Each try therefore clears what came and asks again until all 813 lines, the two "#"
  // lines included, have arrived.
  ASSERT_TRUE(WaitFor([&] {
    peer.ClearReceived();
    peer.SendTcp("1#");
    return peer.WaitForLines(813, 500);
  })) << peer.Lines().size();
  peers::RemoteControlPeer asker;
  ASSERT_TRUE(asker.ConnectTcp(port));
  asker.SendTcp("1#");
  asker.HalfCloseTcp();
  // The server closes the connection after its last line, so the count is final only now and can
  // be checked for equality.
  ASSERT_TRUE(WaitFor([&] { return !asker.TcpConnected(); }));
  const QList<QByteArray> lines = asker.Lines();
  ASSERT_EQ(lines.size(), 813);
  EXPECT_EQ(lines.first(), "#1");
  EXPECT_EQ(lines.last(), "#0");
  int status = -2;
  ASSERT_TRUE(Stop(*process, SIGINT, status));
  EXPECT_EQ(status, 0);
}

TEST_F(Program, TheServerAnswersOverUdp) {
  peers::RemoteControlPeer peer;
  // The peer exists before the setup is written because its own port goes in there as the remote
  // port for the answers.
  const uint16_t port = WriteSetup(ctUDP, peer.UdpPort());
  peer.SetUdpServerPort(port);
  std::unique_ptr<QProcess> process = Start("answer");
  // A datagram sent before the server listens is lost, so "?" is sent anew in each try.
  ASSERT_TRUE(WaitFor([&] {
    peer.SendUdp("?");
    return peer.WaitForLines(1, 200);
  }));
  EXPECT_EQ(peer.Lines().first(), "DEV77");
  ExpectAnswers(peer, [&](const QByteArray &Text) { peer.SendUdp(Text); });
  int status = -2;
  ASSERT_TRUE(Stop(*process, SIGINT, status));
  EXPECT_EQ(status, 0);
}

TEST_F(Program, AFailureWhileTheFormsAreMadeDumpsEveryLogUnit) {
  TobSetup setup;
  setup.SetLogActivated(true);
  QDir().mkpath(data);
  ASSERT_TRUE(setup.SaveToFile(data + "Setup.xml"));
  // The hook gives two units a record, then throws at form index 5; the program ends by itself,
  // without a signal.
  std::unique_ptr<QProcess> process = Start("throw:5");
  ASSERT_TRUE(process->waitForFinished(30000));
  EXPECT_EQ(process->exitCode(), 1);
  QStringList files;
  QDirIterator it(data, {"Log_*.txt"}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext())
    files << it.next();
  ASSERT_GE(files.size(), 2) << "one file per log unit";
  for (const QString &name : files) {
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("Exception : hook at form 5")) << name.toStdString();
  }
  EXPECT_TRUE(LockFree());
}

TEST_F(Program, HashPasswordMakesTheTwoBuildSettings) {
  QProcess process;
  process.start(program, {"--hash-password"});
  ASSERT_TRUE(process.waitForStarted(5000));
  process.write("s3cret pass\n");
  process.closeWriteChannel();
  ASSERT_TRUE(process.waitForFinished(30000));
  EXPECT_EQ(process.exitCode(), 0);
  // trimmed drops the final line end, which would otherwise give split an empty third element.
  const QList<QByteArray> lines = process.readAllStandardOutput().trimmed().split('\n');
  ASSERT_EQ(lines.size(), 2);
  ASSERT_TRUE(lines[0].startsWith("VEK36_ADMIN_PASSWORD_SALT="));
  ASSERT_TRUE(lines[1].startsWith("VEK36_ADMIN_PASSWORD_HASH="));
  // Both names with their equals sign are 26 characters long, so mid(26) leaves the value.
  const TPasswordForm form{QString::fromLatin1(lines[0].mid(26)), QString::fromLatin1(lines[1].mid(26))};
  TobUser user;
  // Feeds the printed pair back through the user's own check: the whole line with its space is the
  // password, the line end is not part of it, and the first word alone is refused.
  ASSERT_TRUE(user.SetStoredPassword(form));
  EXPECT_TRUE(user.CheckPassword("s3cret pass"));
  EXPECT_FALSE(user.CheckPassword("s3cret"));
  EXPECT_FALSE(lines[0].contains("s3cret") || lines[1].contains("s3cret"));

  QProcess empty;
  empty.start(program, {"--hash-password"});
  empty.closeWriteChannel();
  ASSERT_TRUE(empty.waitForFinished(10000));
  EXPECT_NE(empty.exitCode(), 0);
}

} // namespace
