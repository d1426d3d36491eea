// A console without its hardware: the console keyboard on a pseudo-terminal, a Kaleon switcher on
// 127.0.0.1, and a copy of the program in its own folder with its own INI file and data. The data is
// made on the first run and kept: the user "Operator" without password, logged on and showing "Demo" by
// itself, whose screens are Kaleon ones, screen 1 with one switcher at the simulated one (its port set
// anew at each start).
// The terminal takes console keys by name and prints what the switcher receives.
//
//   Vek36Simulated --program <built Vek36> --folder <folder> [--server-port N] [program arguments...]
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <pthread.h>
#include <cstdio>
#include <sys/signalfd.h>
#include <unistd.h>

#include "core/Setup.h"
#include "core/Show.h"
#include "core/User.h"
#include "drivers/common/CommonVariableTable.h"
#include "drivers/kaleon/KaleonConsts.h"
#include "drivers/kaleon/KaleonMultiDriver.h"
#include "links/KeyboardDriver.h"
#include "links/MultiDriver.h"
#include "links/MultiDriverFactory.h"
#include "model/Screen.h"
#include "model/ScreenList.h"
#include "tests/peers/CommonSwitcherPeer.h"
#include "tests/peers/KeyboardPeer.h"

namespace {

const QString kUser = QStringLiteral("Operator");
const QString kShow = QStringLiteral("Demo");

void Say(const QString &Text) {
  std::fprintf(stdout, "%s\n", Text.toLocal8Bit().constData());
  std::fflush(stdout);
}

bool Fail(const QString &Text) {
  std::fprintf(stderr, "Vek36Simulated: %s\n", Text.toLocal8Bit().constData());
  return false;
}

// The user list with the operator, their show "Demo" with a Kaleon screen 1, and the settings that log
// them on and open it; nothing is touched when the user list is there already.
bool MakeData(const QString &Data) {
  const QString usersFile = Data + QLatin1String(VEKUsersFile);
  if (QFile::exists(usersFile))
    return true;
  if (!QDir().mkpath(Data))
    return Fail(QStringLiteral("cannot make ") + Data);
  TobUserList users;
  if (!users.SaveToFile(usersFile) || !users.Add(std::make_unique<TobUser>(kUser, QString())) ||
      !users.SaveToFile(usersFile))
    return Fail(usersFile + QStringLiteral(" could not be saved."));
  users.SetItemIndex(users.IndexOf(kUser));
  TobShowList *shows = users.GetItem(users.IndexOf(kUser))->Shows();
  if (!shows->NewShow(kShow))
    return Fail(QStringLiteral("the show could not be made"));
  // Every screen of the family this build drives; only screen 1 has a switcher.
  TobScreenList *screens = shows->GetCurrent()->Screens();
  for (int i = 0; i < screens->Count(); ++i) {
    screens->GetItem(i)->SetScreenType(astKaleon);
    screens->GetItem(i)->SetScreenMode(asmSEB);
  }
  IMultiDriver *driver = screens->GetItem(0)->GetIMultiDriver();
  if (!driver)
    return Fail(QStringLiteral("no Kaleon family in this build"));
  driver->AddDevice();
  const bool saved = shows->GetCurrent()->SaveShow();
  shows->CloseShow();
  TobSetup setup;
  setup.SetAutoLogin(true);
  setup.SetUserName(kUser);
  setup.SetAutoLoad(true);
  setup.SetShowName(kShow);
  return (saved && setup.SaveToFile(Data + QLatin1String(VEKSetupFile))) || Fail(QStringLiteral("the data could not be saved"));
}

// Screen 1 of "Demo" points at the switcher's port of this run; the server at ServerPort when given.
bool PointAtPeers(const QString &Data, uint16_t SwitcherPort, int ServerPort) {
  TobUserList users;
  if (!users.LoadFromFile(Data + QLatin1String(VEKUsersFile)))
    return Fail(QStringLiteral("the user list cannot be read"));
  const int user = users.IndexOf(kUser);
  users.SetItemIndex(user);
  TobShowList *shows = user >= 0 ? users.GetItem(user)->Shows() : nullptr;
  const int show = shows ? shows->IndexOf(kShow) : -1;
  if (show < 0)
    return Fail(QStringLiteral("no show \"Demo\" of \"Operator\""));
  shows->OpenShow(show);
  TobScreen *screen = shows->GetCurrent() ? shows->GetCurrent()->Screens()->GetItem(0) : nullptr;
  IMultiDriver *driver = screen ? screen->GetIMultiDriver() : nullptr;
  if (!driver || driver->GetNbDevices() < 1)
    return Fail(QStringLiteral("screen 1 of \"Demo\" has no Kaleon switcher"));
  driver->SetDeviceConnectionSettings(0, ctTCP, 1, 10500, QStringLiteral("127.0.0.1"), SwitcherPort);
  const bool saved = shows->GetCurrent()->SaveScreen(0);
  shows->CloseShow();
  if (!saved)
    return Fail(QStringLiteral("screen 1 of \"Demo\" could not be saved"));
  if (ServerPort < 0)
    return true;
  TobSetup setup;
  setup.LoadFromFile(Data + QLatin1String(VEKSetupFile));
  setup.SetPort(ServerPort);
  return setup.SaveToFile(Data + QLatin1String(VEKSetupFile)) || Fail(QStringLiteral("Setup.xml could not be saved."));
}

// The program beside its INI file, which names the data folder and the keyboard's port of this run.
bool PlaceProgram(const QString &Program, const QString &Folder, const QString &KeyboardPort) {
  const QString copy = Folder + QStringLiteral("/Vek36");
  QFile::remove(copy);
  if (!QFile::copy(Program, copy))
    return Fail(QStringLiteral("cannot copy ") + Program);
  QFile ini(Folder + QStringLiteral("/Vek36.ini"));
  if (!ini.open(QIODevice::WriteOnly | QIODevice::Truncate))
    return Fail(QStringLiteral("cannot write the INI file"));
  ini.write("[RUN]\nOn_Board=False\n[PATH]\nData=" + (Folder + QStringLiteral("/data/")).toLocal8Bit() +
            "\n[COM]\nPort=" + KeyboardPort.toLocal8Bit() + "\n");
  return true;
}

const char kHelp[] =
    "Console keys by name (kkSettingsOk, kkPresetMemory1, kkScreen1, ...: pressed and released), or\n"
    "  take         the Take key          enter   the OK key (5)       exit   the Cancel key (4)\n"
    "  coder N D    coder N turned by D   tbar P  the T-bar at P (0..1023)\n"
    "  help         this text             Ctrl-C  ends the program and the simulation\n"
    "Lines the switcher receives are printed after \"switcher: \".";

int KeyByName(const QString &Name) {
  for (int k = 0; k < KeyboardKeyCount; ++k)
    if (KeyboardKeyName(k).compare(Name, Qt::CaseInsensitive) == 0)
      return k;
  return -1;
}

void Command(peers::KeyboardPeer &Keyboard, const QString &Line) {
  const QStringList words = Line.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
  if (words.isEmpty())
    return;
  const QString word = words[0].toLower();
  bool ok1 = false, ok2 = false;
  int key = -1;
  if (word == QLatin1String("help")) {
    Say(QString::fromLatin1(kHelp));
    return;
  } else if (word == QLatin1String("coder") && words.size() == 3) {
    const int coder = words[1].toInt(&ok1), delta = words[2].toInt(&ok2);
    if (ok1 && ok2 && coder >= 0 && coder < 8 && delta >= -32768 && delta <= 32767) {
      Keyboard.SendCoder(coder, int16_t(delta));
      return;
    }
  } else if (word == QLatin1String("tbar") && words.size() == 2) {
    const int position = words[1].toInt(&ok1);
    if (ok1 && position >= 0 && position <= 0xFFFF) {
      Keyboard.SendTBar(0, uint16_t(position));
      return;
    }
  } else if (words.size() == 1) {
    key = word == QLatin1String("take")    ? int(kkTransitionTake)
          : word == QLatin1String("enter") ? int(kkSettingsOk)
          : word == QLatin1String("exit")  ? int(kkSettingsCancel)
                                           : KeyByName(words[0]);
  }
  if (key < 0) {
    Say(QStringLiteral("unknown command \"%1\" (help lists them)").arg(Line.trimmed()));
    return;
  }
  Keyboard.SendKey(key, ksPressedShort);
  Keyboard.SendKey(key, ksReleased);
}

} // namespace

int main(int argc, char **argv) {
  // SIGINT and SIGTERM arrive as reads: blocked before any thread starts, unblocked again in the
  // program's process.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  QCoreApplication app(argc, argv);
  QStringList args = app.arguments().mid(1);
  QString program, folder;
  int serverPort = -1;
  QStringList programArgs;
  for (int i = 0; i < args.size(); ++i) {
    if (args[i] == QLatin1String("--program") && i + 1 < args.size())
      program = args[++i];
    else if (args[i] == QLatin1String("--folder") && i + 1 < args.size())
      folder = QDir(args[++i]).absolutePath();
    else if (args[i] == QLatin1String("--server-port") && i + 1 < args.size())
      serverPort = args[++i].toInt();
    else
      programArgs << args[i];
  }
  if (program.isEmpty() || folder.isEmpty() || serverPort > 65535) {
    std::fprintf(stderr, "usage: Vek36Simulated --program <Vek36> --folder <folder> [--server-port N] [arguments]\n");
    return 2;
  }
  RegisterKaleonMultiDriver(TMultiDriverFactory::Instance());
  peers::KeyboardPeer keyboard;
  peers::CommonSwitcherPeer switcher(CommonVariableTable, CommonVariableCount, KaleonCode);
  if (!keyboard.IsOpen() || switcher.TcpPort() == 0)
    return Fail(QStringLiteral("no pseudo-terminal or no port for the peers")), 1;
  // A firmware the console takes without the warning about an update.
  switcher.SetValue(switcher.Number("VERUPD"), {}, 4 * 256);
  const QString data = folder + QStringLiteral("/data/");
  if (!QDir().mkpath(folder) || !MakeData(data) || !PointAtPeers(data, switcher.TcpPort(), serverPort) ||
      !PlaceProgram(program, folder, keyboard.SlavePath()))
    return 1;

  const int stopFd = ::signalfd(-1, &stopSignals, SFD_CLOEXEC);
  if (stopFd < 0)
    return Fail(QStringLiteral("signalfd")), 1;

  QProcess console;
  console.setProcessChannelMode(QProcess::ForwardedChannels);
  console.setChildProcessModifier([] {
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
  });
  console.setWorkingDirectory(folder);
  int status = 0;
  QObject::connect(&console, &QProcess::finished, [&](int Code, QProcess::ExitStatus Status) {
    status = Status == QProcess::NormalExit ? Code : 1;
    QCoreApplication::quit();
  });
  QSocketNotifier stop(stopFd, QSocketNotifier::Read);
  QObject::connect(&stop, &QSocketNotifier::activated, [&] {
    signalfd_siginfo info;
    [[maybe_unused]] const ssize_t got = ::read(stopFd, &info, sizeof info);
    // A Ctrl-C on the terminal reached the program too; a signal to this process alone is passed on.
    if (console.state() != QProcess::NotRunning && !console.waitForFinished(300))
      console.terminate();
  });
  QByteArray input;
  QSocketNotifier terminal(STDIN_FILENO, QSocketNotifier::Read);
  QObject::connect(&terminal, &QSocketNotifier::activated, [&] {
    char buffer[512];
    const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (got <= 0) {
      terminal.setEnabled(false);
      return;
    }
    input.append(buffer, got);
    for (qsizetype end = input.indexOf('\n'); end >= 0; end = input.indexOf('\n')) {
      Command(keyboard, QString::fromLocal8Bit(input.left(end)));
      input.remove(0, end + 1);
    }
  });
  qsizetype printed = 0;
  QTimer echo;
  QObject::connect(&echo, &QTimer::timeout, [&] {
    const QList<peers::SwitcherFrame> &frames = switcher.Frames();
    for (; printed < frames.size(); ++printed)
      Say(QStringLiteral("switcher: ") + QString::fromLatin1(frames[printed].Text));
  });
  echo.start(50);

  Say(QStringLiteral("Simulated console in %1: keyboard on %2, Kaleon switcher on 127.0.0.1:%3. \"help\" lists "
                     "the commands.")
          .arg(folder, keyboard.SlavePath())
          .arg(switcher.TcpPort()));
  console.start(folder + QStringLiteral("/Vek36"), programArgs);
  if (!console.waitForStarted(5000))
    return Fail(QStringLiteral("the program did not start")), 1;
  app.exec();
  echo.stop();
  return status;
}
