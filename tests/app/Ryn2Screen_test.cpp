// The program with a show of Ryn2 screens, the first holding one switcher simulated on 127.0.0.1, its
// keyboard on a pseudo-terminal and the user and show opened at start: the switcher is probed, queried
// and ready, as the remote-control link hears, with no box on the way.
#include "core/Setup.h"
#include "core/Show.h"
#include "core/User.h"
#include "drivers/FamilyDrivers.h"
#include "drivers/ryn2/Ryn2Consts.h"
#include "drivers/ryn2/Ryn2VariableTable.h"
#include "links/MultiDriverFactory.h"
#include "tests/drivers/DriverTestSupport.h"
#include "tests/peers/CommonSwitcherPeer.h"
#include "tests/peers/KeyboardPeer.h"
#include "tests/peers/RemoteControlPeer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>

#include <csignal>
#include <memory>

#include <gtest/gtest.h>

namespace {

bool WaitFor(const std::function<bool()> &Done, int Ms = 20000) {
  QDeadlineTimer deadline(Ms);
  while (!Done()) {
    if (deadline.hasExpired())
      return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

bool WriteFile(const QString &Path, const QByteArray &Data) {
  QFile f(Path);
  return f.open(QIODevice::WriteOnly) && f.write(Data) == Data.size();
}

uint16_t FreePort() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost, 0);
  return probe.serverPort();
}

TEST(Ryn2Program, AScreenOfAShowOpenedAtStartReachesReady) {
  QTemporaryDir dir;
  const QString data = dir.filePath("data/");
  peers::KeyboardPeer keyboard;
  ASSERT_TRUE(keyboard.IsOpen());
  peers::CommonSwitcherPeer switcher(Ryn2VariableTable, Ryn2VariableCount, Ryn2CodeG);
  // Firmware 5.30: no update to propose.
  switcher.SetValue(rv::VERUPD, {}, 5 * 256 + 30);

  // The user Bob, without a password, and his new show "Gala": six Ryn2 screens, the first with one
  // switcher at the simulated one.
  ASSERT_TRUE(QDir().mkpath(data + "Bob"));
  TobUserList users;
  users.Add(std::make_unique<TobUser>("Bob", ""));
  ASSERT_TRUE(users.SaveToFile(data + VEKUsersFile));
  // Every screen's files are written as the program writes them, its device file too.
  RegisterFamilyDrivers(TMultiDriverFactory::Instance());
  TobShowList shows;
  shows.LoadFromFile(data + "Bob/" + VEKShowsFile);
  ASSERT_TRUE(shows.NewShow("Gala"));
  shows.CloseShow();
  ASSERT_TRUE(WriteFile(data + "Bob/Gala/Screen0/Devices.xml", drivertest::LoopbackDeviceFile({switcher.TcpPort()})));

  const uint16_t server = FreePort();
  TobSetup setup;
  setup.SetConnectionType(ctTCP);
  setup.SetPort(server);
  setup.SetRemoteIPAddress("127.0.0.1");
  setup.SetRemotePort(11000);
  setup.SetAutoLogin(true);
  setup.SetUserName("Bob");
  setup.SetAutoLoad(true);
  setup.SetShowName("Gala");
  ASSERT_TRUE(setup.SaveToFile(data + "Setup.xml"));

  const QString program = dir.filePath("Vek36");
  ASSERT_TRUE(QFile::copy(VEK36_PROGRAM, program));
  ASSERT_TRUE(WriteFile(dir.filePath("Vek36.ini"), "[RUN]\nOn_Board=False\n[PATH]\nData=" + data.toUtf8() +
                                                       "\n[COM]\nPort=" + keyboard.SlavePath().toUtf8() + "\n"));
  const QString runtime = dir.filePath("run");
  QDir().mkpath(runtime);
  QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("XDG_RUNTIME_DIR", runtime);
  process.setProcessEnvironment(env);
  process.setWorkingDirectory(dir.path());
  process.start(program, {"-platform", "offscreen"});
  ASSERT_TRUE(process.waitForStarted(5000));

  peers::RemoteControlPeer remote;
  ASSERT_TRUE(WaitFor([&] { return remote.ConnectTcp(server, 200); }));
  EXPECT_TRUE(WaitFor([&] { return remote.Lines().contains("rS0,1"); }))
      << remote.Received().toStdString() << switcher.FrameTexts().join(' ').toStdString();
  const QList<QByteArray> frames = switcher.FrameTexts();
  ASSERT_GE(frames.size(), 2);
  EXPECT_EQ(frames.mid(0, 2), (QList<QByteArray>{"?", "1#"}));
  for (const peers::SwitcherFrame &f : switcher.Frames())
    EXPECT_TRUE(f.VarNumber >= 0 && f.WellFormed) << f.Text.toStdString();

  ::kill(pid_t(process.processId()), SIGINT);
  ASSERT_TRUE(process.waitForFinished(10000));
  EXPECT_EQ(process.exitCode(), 0);
}

} // namespace
