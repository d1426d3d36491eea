#include "shell/Startup.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>

#include <sys/socket.h>
#include <unistd.h>

#include <QFile>
#include <QSocketNotifier>

#include "controls/Application.h"
#include "core/CoreVars.h"
#include "core/Dispatch.h"
#include "core/User.h"
#include "drivers/FamilyDrivers.h"
#include "links/LogCommander.h"
#include "links/MultiDriverFactory.h"
#include "platform/SingleInstance.h"
#include "shell/EditName.h"
#include "shell/EditUser.h"
#include "shell/LogOn.h"
#include "shell/Main.h"
#include "shell/MsgBox.h"
#include "shell/PresetMemoryFilter.h"
#include "shell/ScreenHost.h"
#include "shell/ShowMainMenu.h"
#include "shell/ShowRoot.h"
#include "shell/ShowSelect.h"
#include "shell/Theme.h"

const std::array<const char *, ProgramFormCount> ProgramFormNames = {
    "Main",           "SplashScreen",      "Theme",           "SystemConfig",     "LogOn",
    "EditUser",       "EditName",          "ShowMainMenu",    "ShowSelect",       "ShowRoot",
    "ScreenProperties", "MatrixList",      "MatrixProperties", "DeviceList",      "DeviceProperties",
    "EditLAN",        "OutputSettings",    "RecordingSettings", "InputSettings",  "EditSource",
    "SoftedgeSettings", "ImageSettings",   "ControlSettings", "LiveImageSettings", "AudioSettings",
    "PresetMemoryFilter", "CaptureSettings",
};

namespace {

std::array<TProgramFormMaker, ProgramFormCount> &FormMakers() {
  static std::array<TProgramFormMaker, ProgramFormCount> makers;
  return makers;
}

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

void SetProgramFormMaker(const char *Name, TProgramFormMaker Maker) {
  for (int i = 0; i < ProgramFormCount; ++i)
    if (std::strcmp(ProgramFormNames[size_t(i)], Name) == 0) {
      FormMakers()[size_t(i)] = std::move(Maker);
      return;
    }
  throw std::invalid_argument(std::string("no program form is named ") + Name);
}

TProgramForms CreateProgramForms(TScreenHost &Host, const QString &IniFileName, const TStartHooks &Hooks,
                                 TUiServices *Services) {
  TUiServices unused;
  TUiServices &services = Services ? *Services : unused;
  TProgramForms forms;
  for (int i = 0; i < ProgramFormCount; ++i) {
    const QString name = QString::fromLatin1(ProgramFormNames[size_t(i)]);
    QWidget *form = nullptr;
    switch (i) {
    case 0:
      form = forms.Main = new TMain(&Host, IniFileName);
      break;
    case 1:
      form = forms.SplashScreen = new TSplashScreen(&Host);
      break;
    case 2:
      form = forms.Theme = new TTheme(&Host, forms.SplashScreen);
      break;
    // The log-on and the user editor find the forms made after them by name.
    case 4:
      form = new TLogOn(&Host, nullptr, nullptr);
      break;
    case 5:
      form = new TEditUser(&Host, nullptr);
      break;
    case 6:
      form = new TEditName(&Host);
      break;
    case 7:
      form = new TShowMainMenu(&Host);
      break;
    case 8:
      form = new TShowSelect(&Host);
      break;
    case 9:
      form = forms.ShowRoot = new TShowRoot(&Host);
      break;
    case 25:
      form = new TPresetMemoryFilter(&Host);
      break;
    default:
      if (const TProgramFormMaker &maker = FormMakers()[size_t(i)])
        form = maker(Host, services);
      else
        form = new TobForm(name, &Host);
      break;
    }
    forms.All.push_back(form);
    if (Hooks.OnFormCreated)
      Hooks.OnFormCreated(i, form);
  }
  return forms;
}

int RunVek36(int argc, char **argv, const TStartHooks &Hooks) {
  if (argc > 1 && std::string(argv[1]) == "--hash-password")
    return HashPassword();

  // A second copy ends at once and silently: starting twice is no failure. A lock file that cannot serve
  // is one: a copy that ran on without it could run beside another.
  platform::SingleInstance instance;
  switch (instance.Lock()) {
  case platform::SingleInstance::TResult::Locked:
    break;
  case platform::SingleInstance::TResult::HeldByAnother:
    return 0;
  case platform::SingleInstance::TResult::Failed:
    std::fprintf(stderr, "Vek36: the lock file %s cannot be used: %s\n",
                 QFile::encodeName(instance.FileName()).constData(), instance.Error().toLocal8Bit().constData());
    return 1;
  }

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
  // A hang-up (the terminal or the session gone) stops as an interrupt does, writing the logs.
  for (const int signal : {SIGINT, SIGTERM, SIGHUP})
    sigaction(signal, &action, nullptr);

  int status = 0;
  TUiServices services;
  TMsgBoxFactory boxes;
  std::unique_ptr<TScreenHost> host;
  {
    std::unique_ptr<TobApplication> app;
    try {
      app = std::make_unique<TobApplication>(argc, argv);
      RegisterFamilyDrivers(TMultiDriverFactory::Instance());
      bool stop = false;
      QSocketNotifier stopNotifier(fds[1], QSocketNotifier::Read);
      QObject::connect(&stopNotifier, &QSocketNotifier::activated, [&] {
        char byte;
        [[maybe_unused]] const ssize_t got = ::read(fds[1], &byte, 1);
        stop = true;
        if (host)
          host->EndModalLevels();
        QCoreApplication::quit();
      });

      host = std::make_unique<TScreenHost>(TFormRegistry::Program());
      if (Hooks.OnHost)
        Hooks.OnHost(*host);
      const TProgramForms forms = CreateProgramForms(*host, QString(), Hooks, &services);
      app->OnHandlerException = [&forms](const QString &Message) {
        if (TLogUnit *log = forms.Main->Dispatch()->Logger())
          log->AddToLog(QStringLiteral("Exception"), Message);
      };
      services.ShowRoot = forms.ShowRoot;
      services.Theme = forms.Theme;
      services.MessageBoxes = &boxes;
      SetUiServices(&services);

      host->show();
      forms.SplashScreen->show();
      forms.Main->Init();
      forms.SplashScreen->hide();
      forms.Main->show();
      if (Hooks.OnStarted)
        Hooks.OnStarted(*host);
      // A signal during the start-up's waits has already asked to stop.
      if (!stop)
        app->exec();
    } catch (const std::exception &e) {
      if (TobCoreVars *hub = GetCoreVars(); hub && hub->LogCommander())
        hub->LogCommander()->DumpAllUnit(QStringLiteral("Exception : ") + QString::fromLocal8Bit(e.what()));
      std::fprintf(stderr, "Vek36: %s\n", e.what());
      status = 1;
    }
    if (app)
      app->OnHandlerException = nullptr;
    SetUiServices(nullptr);
    host.reset();
  }
  TLogCommander::WaitForEveryManager();
  return status;
}
