// The console without its hardware as scripts/run.sh --simulated starts it: the simulator with the
// program's copy in a fresh folder, spoken to through the simulator's terminal and as a remote controller.
#include "tests/peers/PseudoTerminal.h"
#include "tests/peers/RemoteControlPeer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>

#include <csignal>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {

// Real time passes: the program runs as a process of its own.
bool WaitFor(const std::function<bool()> &Done, int Ms) { return peers::ProcessEventsUntil(Done, Ms); }

struct Simulated : testing::Test {
  QTemporaryDir dir;
  QString folder = dir.filePath("simulated");
  QString runtime = dir.filePath("run");
  uint16_t serverPort = 0;
  std::unique_ptr<QProcess> sim;
  QByteArray printed;

  Simulated() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    serverPort = probe.serverPort();
    probe.close();
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }
  ~Simulated() override {
    if (sim && sim->state() != QProcess::NotRunning) {
      sim->kill();
      sim->waitForFinished(5000);
    }
  }
  void Start() {
    sim = std::make_unique<QProcess>();
    printed.clear();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", runtime);
    sim->setProcessEnvironment(env);
    QObject::connect(sim.get(), &QProcess::readyReadStandardOutput, [this] { printed += sim->readAllStandardOutput(); });
    sim->start(VEK36_SIMULATED, {"--program", VEK36_PROGRAM, "--folder", folder, "--server-port",
                                 QString::number(serverPort), "-platform", "offscreen"});
    ASSERT_TRUE(sim->waitForStarted(5000));
  }
  void Type(const QByteArray &Line) { sim->write(Line + "\n"); }
  // The server's dump tells screen 1 ready: its switcher initialised.
  static bool ScreenOneReady(peers::RemoteControlPeer &Remote) {
    Remote.ClearReceived();
    Remote.SendTcp("1#");
    return Remote.WaitForLines(813, 500) && Remote.Lines().contains("rS0,1");
  }
  // Connected to the server and screen 1 ready within Ms of now.
  void ExpectReadyWithin(peers::RemoteControlPeer &Remote, int Ms) {
    QDeadlineTimer deadline(Ms);
    ASSERT_TRUE(WaitFor([&] { return Remote.ConnectTcp(serverPort, 200); }, Ms)) << printed.toStdString();
    EXPECT_TRUE(WaitFor([&] { return ScreenOneReady(Remote); }, int(deadline.remainingTime())))
        << printed.toStdString();
  }
  void Stop() {
    ::kill(pid_t(sim->processId()), SIGINT);
    ASSERT_TRUE(sim->waitForFinished(10000));
    EXPECT_EQ(sim->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(sim->exitCode(), 0) << "the program ended cleanly";
  }
  // Whether memory 1 of screen 1 holds a preset, as its file says.
  bool MemoryOneStored() {
    QFile file(folder + "/data/Operator/Demo/Screen0/Presets.xml");
    if (!file.open(QIODevice::ReadOnly))
      return false;
    const QRegularExpression first("<Item0>.*?<UserFilled>(\\w+)</UserFilled>",
                                   QRegularExpression::DotMatchesEverythingOption);
    return first.match(QString::fromUtf8(file.readAll())).captured(1) == "True";
  }
};

TEST_F(Simulated, DemoOpensReadyTakesAndKeepsAMemoryOverARestart) {
  Start();
  peers::RemoteControlPeer remote;
  // Any box at the show's opening ("Some files were missing ...") would hold the screen back.
  ExpectReadyWithin(remote, 10000);
  remote.ClearReceived();
  remote.SendTcp("?");
  ASSERT_TRUE(remote.WaitForLines(1));
  EXPECT_EQ(remote.Lines().first(), "DEV77");

  // Keys count once the show root has lit them after the screen's start; an operator presses again.
  bool took = false;
  for (int i = 0; i < 5 && !took; ++i) {
    Type("take");
    took = WaitFor([&] { return printed.contains("switcher: 1TK"); }, 1000);
  }
  EXPECT_TRUE(took) << printed.toStdString();

  ASSERT_FALSE(MemoryOneStored());
  bool stored = false;
  for (int i = 0; i < 3 && !stored; ++i) {
    Type("kkPresetEditionSaveTo");
    // The memory keys light up in the storing mode; a dark key is not taken.
    WaitFor([] { return false; }, 500);
    Type("kkPresetMemory1");
    stored = WaitFor([&] { return MemoryOneStored(); }, 1500);
  }
  EXPECT_TRUE(stored) << "stored by the keys";
  Type("help");
  EXPECT_TRUE(WaitFor([&] { return printed.contains("coder N D"); }, 2000));
  Stop();

  Start();
  peers::RemoteControlPeer again;
  ExpectReadyWithin(again, 10000);
  EXPECT_TRUE(MemoryOneStored()) << "kept over the restart";
  EXPECT_TRUE(printed.contains("switcher: ?")) << "the switcher at its new port";
  Stop();
}

} // namespace
