// Makes the updater's file for a USB key, or a signing key for it.
//
//   setup-pack --program FILE --resource NAME=FILE (each of the five) [--version A.B.C.D] --key FILE --out FILE
//   setup-pack --genkey OUT
//
// --key names a file holding the Ed25519 private key as 64 hex digits (a line end allowed). --genkey
// writes a new private key to OUT (readable by its owner only) and its public key to OUT.pub, the value
// of the build setting VEK36_UPDATE_PUBLIC_KEY.
#include <cstdio>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/UpdateFile.h"

namespace {

// Returns the exit status 1, so that callers can report and leave in one statement.
int Fail(const QString &Message) {
  std::fprintf(stderr, "setup-pack: %s\n", Message.toLocal8Bit().constData());
  return 1;
}

// Writes Text to a new file of mode Mode; an existing file is kept.
bool WriteNew(const QString &Name, const QByteArray &Text, mode_t Mode) {
  // O_EXCL makes the existence test and the creation one step, so a file that appears after
  // GenerateKey's own check is still kept.
  const int fd = ::open(QFile::encodeName(Name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, Mode);
  if (fd < 0)
    return false;
  // The umask may cut the mode given to open: with 077, 0644 would become 0600. fchmod sets it
  // exactly. A short write counts as a failure.
  bool ok = ::fchmod(fd, Mode) == 0 && ::write(fd, Text.constData(), size_t(Text.size())) == Text.size() &&
            ::fsync(fd) == 0;
  // close stands first so that it runs even when ok is already false; the other way round the
  // descriptor would leak.
  ok = ::close(fd) == 0 && ok;
  // A half-written file left behind would make the next try fail on O_EXCL.
  if (!ok)
    ::unlink(QFile::encodeName(Name).constData());
  return ok;
}

int GenerateKey(const QString &Out) {
  QByteArray privateKey, publicKey;
  if (!platform::GenerateUpdateKeyPair(privateKey, publicKey))
    return Fail(QStringLiteral("cannot make a key"));
  // Both names are tested before either is written, so an old .pub file doesn't leave a new
  // private key without its partner.
  if (QFileInfo::exists(Out) || QFileInfo::exists(Out + ".pub"))
    return Fail(QStringLiteral("%1 or %1.pub exists already; a key is never overwritten").arg(Out));
  if (!WriteNew(Out, privateKey.toHex() + '\n', 0600))
    return Fail(QStringLiteral("cannot write %1").arg(Out));
  if (!WriteNew(Out + ".pub", publicKey.toHex() + '\n', 0644))
    return Fail(QStringLiteral("cannot write %1.pub").arg(Out));
  return 0;
}

// Version is assigned only once all four parts have passed; on failure it keeps its old value.
// "1.2.3" fails on the count, "1..2.3" on its empty part.
bool ParseVersion(const QString &Text, platform::TUpdateVersion &Version) {
  const QStringList parts = Text.split(QLatin1Char('.'));
  if (parts.size() != 4)
    return false;
  uint16_t numbers[4];
  for (int i = 0; i < 4; ++i) {
    bool ok = false;
    const uint value = parts[i].toUInt(&ok);
    // The range is tested before the cast to 16 bits, which would turn 65536 into 0.
    if (!ok || value > 0xFFFF)
      return false;
    numbers[i] = uint16_t(value);
  }
  Version = {numbers[0], numbers[1], numbers[2], numbers[3]};
  return true;
}

QByteArray ReadPrivateKey(const QString &Name) {
  QFile f(Name);
  if (!f.open(QIODevice::ReadOnly))
    return {};
  QByteArray text = f.read(200);
  // The line feed goes first, then the carriage return before it; in the reverse order a CR LF
  // ending would keep its carriage return. Only one line end is removed.
  if (text.endsWith('\n'))
    text.chop(1);
  if (text.endsWith('\r'))
    text.chop(1);
  return platform::UpdateKeyFromHex(QString::fromLatin1(text));
}

} // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  QString program, keyFile, out;
  platform::TUpdateVersion version{1, 2, 231, 974};
  QMap<QString, QString> resources;
  for (qsizetype i = 0; i < args.size(); ++i) {
    const QString &a = args[i];
    // Every option takes a value, so one test serves them all; an unknown option in last place is
    // also reported as lacking one.
    if (i + 1 >= args.size())
      return Fail(QStringLiteral("%1 needs a value").arg(a));
    const QString value = args[++i];
    if (a == QLatin1String("--genkey")) {
      // Two arguments are exactly --genkey and its value, so options before or after it are
      // refused before any key is made.
      return args.size() == 2 ? GenerateKey(value) : Fail(QStringLiteral("--genkey takes no other option"));
    } else if (a == QLatin1String("--program")) {
      program = value;
    } else if (a == QLatin1String("--key")) {
      keyFile = value;
    } else if (a == QLatin1String("--out")) {
      out = value;
    } else if (a == QLatin1String("--version")) {
      if (!ParseVersion(value, version))
        return Fail(QStringLiteral("--version needs four numbers 0 to 65535: %1").arg(value));
    } else if (a == QLatin1String("--resource")) {
      const qsizetype eq = value.indexOf(QLatin1Char('='));
      const QString name = value.left(eq);
      // The cut is at the first '=', so the file name may hold more of them. An index of -1 means
      // no '=', 0 an empty name.
      if (eq <= 0 || !platform::UpdateResourceNames().contains(name))
        return Fail(QStringLiteral("--resource needs NAME=FILE, NAME one of %1")
                        .arg(platform::UpdateResourceNames().join(QStringLiteral(", "))));
      // A repeated resource is an error, whereas for --program, --key, --out and --version the
      // last one given wins.
      if (resources.contains(name))
        return Fail(QStringLiteral("resource %1 given twice").arg(name));
      resources[name] = value.mid(eq + 1);
    } else {
      return Fail(QStringLiteral("unknown option %1").arg(a));
    }
  }
  if (program.isEmpty() || keyFile.isEmpty() || out.isEmpty())
    return Fail(QStringLiteral("use: setup-pack --program FILE --resource NAME=FILE ... [--version A.B.C.D] "
                               "--key FILE --out FILE, or setup-pack --genkey OUT"));
  // Unknown names were refused above, so past this loop the map holds exactly the required
  // resources.
  for (const QString &name : platform::UpdateResourceNames())
    if (!resources.contains(name))
      return Fail(QStringLiteral("resource %1 missing").arg(name));
  // Checks the default version as well as one given with --version.
  if (!platform::UpdateVersionRelationHolds(version))
    return Fail(QStringLiteral("version %1.%2.%3.%4 is not one of an update program")
                    .arg(version.Major)
                    .arg(version.Minor)
                    .arg(version.Release)
                    .arg(version.Build));
  const QByteArray key = ReadPrivateKey(keyFile);
  // An empty key also stands for a file that could not be opened.
  if (key.isEmpty())
    return Fail(QStringLiteral("%1 holds no private key of 64 hex digits").arg(keyFile));
  QList<QPair<QString, QString>> list;
  // The map sorts by name; the list is built anew in the order of UpdateResourceNames, whatever
  // the order on the command line.
  for (const QString &name : platform::UpdateResourceNames())
    list.append({name, resources[name]});
  QString error;
  if (!platform::WriteUpdateFile(out, program, list, version, key, error))
    return Fail(error);
  return 0;
}
