/*
 * Runs the setup from its command line to its exit code. RunSetup parses the options, takes the
 * lock and reads its own executable; only when ReadUpdateFile accepts those bytes does it show the
 * splash screen and hand the resources to TUpdateSequence. The sequence reports back through
 * OnStep, which moves the bar, logs its position and lets Qt handle pending events. The exit code
 * is 0 for success, for --version and when another copy holds the lock, 1 for a failure and 2 for
 * bad options.
 */
#include "updater/Setup.h"

#include <cstdio>
#include <cstring>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QMessageBox>

#include "controls/Application.h"
#include "platform/SingleInstance.h"
#include "updater/SplashScreen.h"
#include "updater/UpdateSequence.h"

namespace updater {

namespace {

using platform::TUpdateFileStatus;

QString VersionText() {
  return QStringLiteral("%1.%2.%3.%4")
      .arg(SetupVersion.Major)
      .arg(SetupVersion.Minor)
      .arg(SetupVersion.Release)
      .arg(SetupVersion.Build);
}

struct TOptions {
  QString Root = QString::fromLatin1(DefaultRoot);
  QString Tools;
  bool Unattended = false;
  QString Error;
};

// Stops at the first option it does not know and reports through Error, which the caller must look
// at before using the rest. Of a repeated option the last one counts.
TOptions ParseOptions(const QStringList &Arguments) {
  TOptions o;
  for (qsizetype i = 0; i < Arguments.size(); ++i) {
    const QString &a = Arguments[i];
    if (a == QLatin1String("--unattended")) {
      o.Unattended = true;
    } else if ((a == QLatin1String("--root") || a == QLatin1String("--tools")) && i + 1 < Arguments.size()) {
      (a == QLatin1String("--root") ? o.Root : o.Tools) = Arguments[++i];
    } else {
      // A --root or --tools at the very end, with no value after it, arrives here too.
      o.Error = QStringLiteral("Unknown option %1. Use: setup [--root FOLDER] [--tools FOLDER] [--unattended]").arg(a);
      return o;
    }
  }
  if (o.Root.isEmpty())
    o.Error = QStringLiteral("--root needs a folder");
  // Set after the loop because it depends on the final Root: "--root /tmp/c" alone gives
  // /tmp/c/windows/system32.
  if (o.Tools.isEmpty())
    o.Tools = QDir(o.Root).filePath(QStringLiteral("windows/system32"));
  return o;
}

// Opens and closes the file at each call, so it holds the steps made so far however the program
// ends. A log that cannot be opened is ignored.
void AppendProgress(const QString &Log, int Position) {
  if (Log.isEmpty())
    return;
  QFile f(Log);
  if (f.open(QIODevice::Append))
    f.write(QByteArray::number(Position) + '\n');
}

} // namespace

QString UpdateFileMessage(const platform::TUpdateFile &File) {
  switch (File.Status) {
  case TUpdateFileStatus::ufOk:
    return QString();
  case TUpdateFileStatus::ufNotEnabled:
    return QStringLiteral("Updates are not enabled in this build.");
  case TUpdateFileStatus::ufNotSigned:
    return QStringLiteral("The update file is not signed for this console.");
  case TUpdateFileStatus::ufUnsafeEntry:
    return QStringLiteral("The update file holds an unsafe entry: %1").arg(File.UnsafeEntry);
  case TUpdateFileStatus::ufDamaged:
    break;
  }
  // Reached for ufDamaged and for a status that no case names, so an unknown one is refused and
  // not taken for good.
  return QStringLiteral("The update file is damaged.");
}

int RunSetup(int Argc, char **Argv, const TSetupBuild &Build) {
  // Answered before anything else: no display, no lock.
  for (int i = 1; i < Argc; ++i)
    if (std::strcmp(Argv[i], "--version") == 0) {
      std::printf("VEK36 Updater %s\n", VersionText().toLatin1().constData());
      return 0;
    }
  TobApplication app(Argc, Argv);
  QStringList arguments = app.arguments().mid(1);
  // Added last, so a --root or --tools given here overrides the one on the command line.
  arguments += Build.ExtraArguments;
  const TOptions options = ParseOptions(arguments);
  if (!options.Error.isEmpty()) {
    std::fprintf(stderr, "%s\n", options.Error.toLocal8Bit().constData());
    return 2;
  }
  QLockFile lock(platform::SingleInstance::LockFolder() + QLatin1Char('/') + QLatin1String(SetupLockName));
  // Held as long as this copy runs, however long it waits for another program.
  lock.setStaleLockTime(0);
  // A timeout of 0 means one try without waiting. LockFailedError says that another process holds
  // the lock; other errors, such as a folder without write permission, are real failures.
  if (!lock.tryLock(0)) {
    if (lock.error() == QLockFile::LockFailedError)
      return 0; // another copy runs
    std::fprintf(stderr, "Cannot create the lock file %s\n", QFile::encodeName(lock.fileName()).constData());
    return 1;
  }
  app.setApplicationDisplayName(QString());
  // Captured by reference in fail: a box shown before the splash exists has no parent, a later one
  // belongs to the splash window.
  QWidget *boxOwner = nullptr;
  auto fail = [&](const QString &Message) {
    std::fprintf(stderr, "%s\n", Message.toLocal8Bit().constData());
    if (!options.Unattended)
      QMessageBox::critical(boxOwner, QString(), Message);
    return 1;
  };
  // The bytes checked are the bytes installed: the file is read once.
  QFile own(QCoreApplication::applicationFilePath());
  // A file that cannot be opened gives empty bytes, and ReadUpdateFile decides on those as well.
  const QByteArray data = own.open(QIODevice::ReadOnly) ? own.readAll() : QByteArray();
  own.close();
  platform::TUpdateFile file = platform::ReadUpdateFile(data, Build.PublicKeyHex);
  if (file.Status != TUpdateFileStatus::ufOk)
    return fail(UpdateFileMessage(file));
  // Must come before the resources are moved into the sequence below.
  TSplashScreen splash(file.Resources[QStringLiteral("Splash_Background")]);
  splash.show();
  boxOwner = &splash;
  QCoreApplication::processEvents();
  TUpdateSequence sequence(options.Root, options.Tools, std::move(file.Resources));
  // The bar moves first, so the position logged is the new one: 5 after the first step, then 10.
  sequence.OnStep = [&] {
    splash.Step();
    AppendProgress(Build.ProgressLog, splash.ProgressBar()->Position());
    QCoreApplication::processEvents();
  };
  if (!sequence.RunUpdate())
    return fail(sequence.Error());
  return 0;
}

} // namespace updater
