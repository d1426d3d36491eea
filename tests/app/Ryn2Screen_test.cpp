// The program with a show of Ryn2 screens, the first holding one switcher simulated on 127.0.0.1, its
// keyboard on a pseudo-terminal and the user and show opened at start: the switcher is probed, queried
// and ready, as the remote-control link hears, with no box on the way; it is given the screen's mode and
// its initial state, the Take key takes, and the show loads again after the program ends.
#include "core/Setup.h"
#include "core/Show.h"
#include "core/User.h"
#include "drivers/FamilyDrivers.h"
#include "drivers/ryn2/Ryn2Consts.h"
#include "drivers/ryn2/Ryn2VariableTable.h"
#include "links/KeyboardDriver.h"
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
  switcher.SetValue(rv::TAKEAVA, {}, 1);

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
  // After the full query the screen's mode goes out although the switcher holds it; once the switch
  // ends the initial state follows.
  ASSERT_TRUE(WaitFor([&] { return switcher.FrameTexts().contains("1yA"); })) << switcher.FrameTexts().join(' ').toStdString();
  QList<QByteArray> frames = switcher.FrameTexts();
  ASSERT_GE(frames.size(), 2);
  EXPECT_EQ(frames.mid(0, 2), (QList<QByteArray>{"?", "1#"}));
  const qsizetype mode = frames.indexOf("0CM"), initial = frames.indexOf("1yA");
  EXPECT_GE(mode, 2);
  EXPECT_LT(mode, initial);

  // The Take key takes the screen's next preset.
  keyboard.SendKey(kkTransitionTake, ksPressedShort);
  keyboard.SendKey(kkTransitionTake, ksReleased);
  EXPECT_TRUE(WaitFor([&] { return switcher.FrameTexts().contains("1TK"); }, 10000))
      << switcher.FrameTexts().join(' ').toStdString();
  int take = -1;
  for (int f = 0; f < switcher.Frames().size(); ++f) {
    const peers::SwitcherFrame &frame = switcher.Frames()[f];
    if (frame.VarNumber == rv::TAKE && frame.Write && take < 0)
      take = f;
  }
  EXPECT_GE(take, 0);
  EXPECT_EQ(switcher.Frames().value(take).Text, "1TK");
  for (const peers::SwitcherFrame &f : switcher.Frames())
    EXPECT_TRUE(f.VarNumber >= 0 && f.WellFormed) << f.Text.toStdString();

  ::kill(pid_t(process.processId()), SIGINT);
  ASSERT_TRUE(process.waitForFinished(10000));
  EXPECT_EQ(process.exitCode(), 0);
  // What the program left behind loads again.
  TobShowList after;
  EXPECT_TRUE(after.LoadFromFile(data + "Bob/" + VEKShowsFile));
  EXPECT_GE(after.IndexOf("Gala"), 0);
  TobShow gala;
  EXPECT_TRUE(gala.LoadShow(data + "Bob/Gala/"));
}

} // namespace
