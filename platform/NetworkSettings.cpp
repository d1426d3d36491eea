/*
 * Reads this machine's IPv4 address, mask and default gateway, and changes them by running nmcli.
 * Reading takes the first usable adapter from Qt and looks up its gateway in the text of the
 * kernel's route table. Applying first builds the nmcli commands with a placeholder connection,
 * purely to validate the input; a console build then finds the adapter, asks nmcli for its
 * connection's UUID, and builds and runs the real commands in order. Parsing and command building
 * are free functions that touch no system state. A failure leaves its reason in fLastError.
 */
#include "platform/NetworkSettings.h"

#include "platform/EventPump.h"

#include <QFile>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QProcess>
#include <QtEndian>

#include <bit>

namespace platform {

namespace {

SystemNetworkSettings gSystem;
// Swapped by ScopedNetworkSettings without any locking; it must point at a living object whenever
// Current() is called.
NetworkSettings *gCurrent = &gSystem;

constexpr unsigned kRouteUp = 0x0001;
constexpr unsigned kRouteGateway = 0x0002;
constexpr uint64_t kCommandTimeoutMs = 30000;

struct Adapter {
  QString name;
  QNetworkAddressEntry entry; // null ip when the interface has no IPv4 address
};

bool Usable(const QNetworkInterface &i) {
  return i.flags().testFlag(QNetworkInterface::IsUp) && !i.flags().testFlag(QNetworkInterface::IsLoopBack);
}

// The first up, non-loopback interface with an IPv4 address.
std::optional<Adapter> FirstIPv4Adapter() {
  for (const QNetworkInterface &i : QNetworkInterface::allInterfaces()) {
    if (!Usable(i))
      continue;
    for (const QNetworkAddressEntry &e : i.addressEntries())
      if (e.ip().protocol() == QAbstractSocket::IPv4Protocol && !e.ip().isLoopback())
        return Adapter{i.name(), e};
  }
  return std::nullopt;
}

QString Dotted(uint32_t address) { return QHostAddress(address).toString(); }

#if defined(VEK36_CONSOLE) && VEK36_CONSOLE
// Where a new setting goes: the adapter Read reports, else the first up interface (one whose DHCP
// failed has no address yet, and still needs a static one).
QString AdapterToApply() {
  if (const auto a = FirstIPv4Adapter())
    return a->name;
  for (const QNetworkInterface &i : QNetworkInterface::allInterfaces())
    if (Usable(i))
      return i.name();
  return {};
}

// Runs nmcli without blocking the message loop; the standard output, or nothing with Error set.
std::optional<QByteArray> RunNmcli(const QStringList &Arguments, QString &Error) {
  QProcess process;
  process.start(QStringLiteral("nmcli"), Arguments);
  if (!process.waitForStarted(5000)) {
    Error = QStringLiteral("nmcli could not be started: ") + process.errorString();
    return std::nullopt;
  }
  EventPump::Current().WaitUntil([&] { return process.state() == QProcess::NotRunning; },
                                 kCommandTimeoutMs);
  // The wait also ends at its timeout, so the state tells which happened. A process still running
  // is killed and given up to a second to end before its QProcess is destroyed.
  if (process.state() != QProcess::NotRunning) {
    process.kill();
    process.waitForFinished(1000);
    Error = QStringLiteral("nmcli did not finish: ") + Arguments.join(QLatin1Char(' '));
    return std::nullopt;
  }
  if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    Error = QStringLiteral("nmcli failed: ") + QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    return std::nullopt;
  }
  return process.readAllStandardOutput();
}
#endif

} // namespace

NetworkSettings &NetworkSettings::Current() { return *gCurrent; }

// Nested scopes must end in reverse order, since each one restores the pointer it found.
ScopedNetworkSettings::ScopedNetworkSettings(NetworkSettings &settings) : fPrevious(gCurrent) {
  gCurrent = &settings;
}

ScopedNetworkSettings::~ScopedNetworkSettings() { gCurrent = fPrevious; }

std::optional<uint32_t> ParseIPv4(const QString &Text) {
  const QStringList parts = Text.split(QLatin1Char('.'));
  if (parts.size() != 4)
    return std::nullopt;
  uint32_t address = 0;
  for (const QString &part : parts) {
    if (part.isEmpty())
      return std::nullopt;
    uint32_t value = 0;
    for (const QChar ch : part) {
      if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
        return std::nullopt;
      // The limit is checked after each digit, so value never exceeds 2559 and a long run of
      // digits cannot overflow. Leading zeros pass: "010" is 10.
      value = value * 10 + (ch.unicode() - '0');
      if (value > 255)
        return std::nullopt;
    }
    address = (address << 8) | value;
  }
  return address;
}

QString DefaultGatewayFromRouteTable(const QByteArray &Table, const QString &Interface) {
  QString best;
  uint64_t bestMetric = UINT64_MAX;
  const QList<QByteArray> lines = Table.split('\n');
  for (qsizetype n = 1; n < lines.size(); ++n) { // the first line names the columns
    // simplified() turns tabs and padding into single spaces, so the columns land at fixed
    // indexes: 1 destination, 2 gateway, 3 flags, 6 metric, 7 mask. The metric is decimal, the
    // others hexadecimal.
    const QList<QByteArray> f = lines[n].simplified().split(' ');
    if (f.size() < 8 || QString::fromLatin1(f[0]) != Interface)
      continue;
    bool okDestination, okGateway, okFlags, okMetric, okMask;
    const uint32_t destination = f[1].toUInt(&okDestination, 16);
    const uint32_t gateway = f[2].toUInt(&okGateway, 16);
    const unsigned flags = f[3].toUInt(&okFlags, 16);
    const uint64_t metric = f[6].toULongLong(&okMetric, 10);
    const uint32_t mask = f[7].toUInt(&okMask, 16);
    // A default route has destination and mask both zero; it must also be up and lead through a
    // gateway. A field that fails to parse reads as 0, so without the ok checks a damaged line
    // could pass for a default route.
    if (!(okDestination && okGateway && okFlags && okMetric && okMask) || destination != 0 || mask != 0 ||
        (flags & (kRouteUp | kRouteGateway)) != (kRouteUp | kRouteGateway))
      continue;
    if (metric < bestMetric) {
      bestMetric = metric;
      // The kernel prints the address as the integer its network-order bytes make on this machine.
      best = Dotted(qFromBigEndian(gateway));
    }
  }
  return best;
}

QList<QStringList> NmcliApplyCommands(const QString &ConnectionUuid, const QString &Address,
                                      const QString &Mask, const QString &Gateway, QString &Error) {
  const QStringList connection{QStringLiteral("connection"), QStringLiteral("modify"), QStringLiteral("uuid"),
                               ConnectionUuid};
  QStringList modify = connection;
  if (Address.isEmpty()) {
    // The empty values clear a stored static address and gateway, which would otherwise stay in
    // the connection beside DHCP.
    modify << QStringLiteral("ipv4.method") << QStringLiteral("auto") << QStringLiteral("ipv4.addresses")
           << QString() << QStringLiteral("ipv4.gateway") << QString();
  } else {
    const auto address = ParseIPv4(Address);
    if (!address) {
      Error = QStringLiteral("Invalid IP address: ") + Address;
      return {};
    }
    const auto mask = ParseIPv4(Mask);
    if (!mask || (~*mask & (~*mask + 1)) != 0) { // the set bits must lead
      Error = QStringLiteral("Invalid subnet mask: ") + Mask;
      return {};
    }
    std::optional<uint32_t> gateway;
    if (!Gateway.isEmpty() && !(gateway = ParseIPv4(Gateway))) {
      Error = QStringLiteral("Invalid gateway: ") + Gateway;
      return {};
    }
    // Addresses go out in their plain form, so "010.0.0.1" cannot be read as octal.
    modify << QStringLiteral("ipv4.method") << QStringLiteral("manual") << QStringLiteral("ipv4.addresses")
           << Dotted(*address) + QLatin1Char('/') + QString::number(std::popcount(*mask));
    if (gateway)
      modify << QStringLiteral("ipv4.gateway") << Dotted(*gateway);
  }
  // Activation puts the modified connection into effect, so this must run second. nmcli waits at
  // most 20 seconds, less than the 30 of kCommandTimeoutMs, so it can report its own failure
  // before RunNmcli kills it.
  const QStringList up{QStringLiteral("--wait"), QStringLiteral("20"), QStringLiteral("connection"),
                       QStringLiteral("up"), QStringLiteral("uuid"), ConnectionUuid};
  return {modify, up};
}

int SystemNetworkSettings::Read(QString &Address, QString &Mask, QString &Gateway) {
  Address.clear();
  Mask.clear();
  Gateway.clear();
  fLastError.clear();
  const auto adapter = FirstIPv4Adapter();
  if (!adapter)
    return 0;
  Address = adapter->entry.ip().toString();
  Mask = adapter->entry.netmask().toString();
  QFile routes(QStringLiteral("/proc/net/route"));
  if (!routes.open(QIODevice::ReadOnly)) {
    // Address and Mask are already filled by now and stay so despite the -1.
    fLastError = QStringLiteral("The routing table cannot be read: ") + routes.errorString();
    return -1;
  }
  Gateway = DefaultGatewayFromRouteTable(routes.readAll(), adapter->name);
  return 0;
}

int SystemNetworkSettings::Apply(const QString &Address, const QString &Mask, const QString &Gateway) {
  fLastError.clear();
  // Checked before anything runs; the connection is named later.
  if (NmcliApplyCommands(QStringLiteral("-"), Address, Mask, Gateway, fLastError).isEmpty())
    return -1;
#if defined(VEK36_CONSOLE) && VEK36_CONSOLE
  const QString adapter = AdapterToApply();
  if (adapter.isEmpty()) {
    fLastError = QStringLiteral("No network adapter is up.");
    return -1;
  }
  const auto uuid = RunNmcli({QStringLiteral("-g"), QStringLiteral("GENERAL.CON-UUID"), QStringLiteral("device"),
                              QStringLiteral("show"), adapter},
                             fLastError);
  if (!uuid)
    return -1;
  const QString connection = QString::fromLatin1(*uuid).trimmed();
  if (connection.isEmpty()) {
    fLastError = QStringLiteral("The network adapter %1 has no connection to configure.").arg(adapter);
    return -1;
  }
  // The inputs passed the check above, so the list holds both commands here; a failed modify
  // returns before the activation.
  for (const QStringList &arguments : NmcliApplyCommands(connection, Address, Mask, Gateway, fLastError))
    if (!RunNmcli(arguments, fLastError))
      return -1;
  return 0;
#else
  fLastError = QStringLiteral("Network settings are applied only by the console build (VEK36_CONSOLE); "
                              "nothing was changed.");
  return -1;
#endif
}

} // namespace platform
