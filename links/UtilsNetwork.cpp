/*
 * Picks the console's own IPv4 address and reads or changes the adapter's settings. The settings
 * functions work through the shared platform::NetworkSettings object, reduce its result to 0 or -1
 * and pass on its last error text.
 */
#include "links/UtilsNetwork.h"

#include "links/Utils.h"
#include "platform/NetworkSettings.h"

#include <QNetworkInterface>

namespace {

constexpr qsizetype kAddressesRead = 11;

void Report(QString *Error, const QString &Text) {
  if (Error)
    *Error = Text;
}

bool IsIPAddress(const QString &Text) {
  int32_t a, b, c, d;
  return SplitIPAddress(Text, a, b, c, d);
}

} // namespace

QString ChooseLocalIP(const QStringList &Addresses) {
  if (Addresses.isEmpty())
    return {};
  // Three addresses give index 2, fifteen give index 10. The empty list has to be gone by here, or
  // the index would be -1.
  return Addresses[std::min(Addresses.size(), kAddressesRead) - 1];
}

QString GetLocalIP() {
  QStringList addresses;
  for (const QNetworkInterface &i : QNetworkInterface::allInterfaces()) {
    if (!i.flags().testFlag(QNetworkInterface::IsUp) || i.flags().testFlag(QNetworkInterface::IsLoopBack))
      continue;
    for (const QNetworkAddressEntry &e : i.addressEntries())
      if (e.ip().protocol() == QAbstractSocket::IPv4Protocol && !e.ip().isLoopback())
        addresses << e.ip().toString();
  }
  return ChooseLocalIP(addresses);
}

int32_t GetIpConfig(QString &IPAddress, QString &SubnetMask, QString &Gateway, QString *Error) {
  IPAddress.clear();
  SubnetMask.clear();
  Gateway.clear();
  platform::NetworkSettings &settings = platform::NetworkSettings::Current();
  const int result = settings.Read(IPAddress, SubnetMask, Gateway) == 0 ? 0 : -1;
  // Set after success as well, so the return value, not the text, tells whether the read worked.
  Report(Error, settings.LastError());
  return result;
}

int32_t SetIpConfig(const QString &IPAddress, const QString &SubnetMask, const QString &Gateway,
                    QString *Error) {
  // These stay empty for DHCP, and Apply then gets three empty texts; the mask and gateway passed
  // in are ignored. The match is exact: "dhcp" is taken as an address and refused.
  QString address, mask, gateway;
  if (!IPAddress.isEmpty() && IPAddress != QLatin1String("DHCP")) {
    address = IPAddress;
    mask = SubnetMask.isEmpty() ? QStringLiteral("255.255.255.0") : SubnetMask;
    gateway = Gateway;
    if (!IsIPAddress(address)) {
      Report(Error, QStringLiteral("Invalid IP address: ") + address);
      return -1;
    }
    if (!IsIPAddress(mask)) {
      Report(Error, QStringLiteral("Invalid subnet mask: ") + mask);
      return -1;
    }
    // Unlike the mask, an empty gateway has no default and is passed on empty. All checks come
    // before Apply, so a bad value changes nothing.
    if (!gateway.isEmpty() && !IsIPAddress(gateway)) {
      Report(Error, QStringLiteral("Invalid gateway: ") + gateway);
      return -1;
    }
  }
  platform::NetworkSettings &settings = platform::NetworkSettings::Current();
  const int result = settings.Apply(address, mask, gateway) == 0 ? 0 : -1;
  Report(Error, settings.LastError());
  return result;
}
