// The console program: one instance at a time; the dispatcher and its hub on the event loop until SIGINT
// or SIGTERM. `Vek36 --hash-password` instead turns a line of standard input into the build settings of
// the Administrator's initial password.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <exception>
#include <iostream>
#include <memory>
#include <string>

#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>

#include "app/Headless.h"
#include "core/CoreVars.h"
#include "core/Dispatch.h"
#include "core/User.h"
#include "drivers/kaleon/KaleonMultiDriver.h"
#include "links/LogCommander.h"
#include "links/MultiDriverFactory.h"
#include "platform/SingleInstance.h"

namespace {

// The signal handler's end of the pair; the loop reads the other.
int gSignalFd = -1;

void OnStopSignal(int) {
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(gSignalFd, &byte, 1);
  errno = saved;
}

int HashPassword() {
  std::string line;
  if (!std::getline(std::cin, line) || line.empty()) {
    std::fprintf(stderr, "Vek36: --hash-password reads the password as one line of standard input\n");
    return 1;
  }
  if (!line.empty() && line.back() == '\r')
    line.pop_back();
  TPasswordForm form;
  if (!VEKMakePasswordForm(QString::fromStdString(line), form)) {
    std::fprintf(stderr, "Vek36: no random salt could be had\n");
    return 1;
  }
  std::printf("VEK36_ADMIN_PASSWORD_SALT=%s\nVEK36_ADMIN_PASSWORD_HASH=%s\n", form.SaltHex.toLatin1().constData(),
              form.HashHex.toLatin1().constData());
  return 0;
}

} // namespace

int main(int argc, char **argv) {
  if (argc > 1 && std::string(argv[1]) == "--hash-password")
    return HashPassword();

  // A second copy ends at once and silently: starting twice is no failure.
  platform::SingleInstance instance;
  if (!instance.TryLock())
    return 0;

  QCoreApplication app(argc, argv);
  RegisterKaleonMultiDriver(TMultiDriverFactory::Instance());

  int fds[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0) {
    std::perror("Vek36: socketpair");
    return 1;
  }
  gSignalFd = fds[0];
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
  bool stop = false;
  QSocketNotifier stopNotifier(fds[1], QSocketNotifier::Read);
  QObject::connect(&stopNotifier, &QSocketNotifier::activated, [&] {
    char byte;
    [[maybe_unused]] const ssize_t got = ::read(fds[1], &byte, 1);
    stop = true;
    QCoreApplication::quit();
  });

  THeadlessMessageBoxes boxes;
  TUiServices services;
  services.MessageBoxes = &boxes;
  SetUiServices(&services);

  int status = 0;
  std::unique_ptr<THeadlessShowRoot> root;
  std::unique_ptr<TobDispatch> dispatch;
  try {
    dispatch = std::make_unique<TobDispatch>();
    root = std::make_unique<THeadlessShowRoot>(dispatch->CoreVars()->Server());
    services.ShowRoot = root.get();
    dispatch->Init();
    // A signal during the start-up's waits has already asked to stop.
    if (!stop)
      app.exec();
  } catch (const std::exception &e) {
    if (TobCoreVars *hub = GetCoreVars(); hub && hub->LogCommander())
      hub->LogCommander()->DumpAllUnit(QStringLiteral("Exception : ") + QString::fromLocal8Bit(e.what()));
    std::fprintf(stderr, "Vek36: %s\n", e.what());
    status = 1;
  }
  dispatch.reset();
  services.ShowRoot = nullptr;
  SetUiServices(nullptr);
  TLogCommander::WaitForEveryManager();
  return status;
}
