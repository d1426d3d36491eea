// The console's own IPv4 settings: reading them, and applying new ones through NetworkManager.
// Only a console build (VEK36_CONSOLE) changes the machine; elsewhere Apply changes nothing and says so.
// Tests install a fake with ScopedNetworkSettings, so no test touches this machine.
#pragma once
#include <cstdint>
#include <optional>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace platform {

class NetworkSettings {
public:
  virtual ~NetworkSettings() = default;

  // The address and mask of the first up, non-loopback interface with an IPv4 address, and the default
  // gateway of that interface (empty when it has none). 0 on success, all three empty when there is no
  // such interface; -1 when reading failed (LastError says why).
  virtual int Read(QString &Address, QString &Mask, QString &Gateway) = 0;

  // An empty Address switches the adapter to DHCP (Mask and Gateway are not used). Otherwise Address
  // and Mask become its static setting, and Gateway its default gateway when not empty (an empty one
  // leaves the gateway as it is). 0 when applied; -1 when refused or failed (LastError says why).
  virtual int Apply(const QString &Address, const QString &Mask, const QString &Gateway) = 0;

  // Why the last Read or Apply failed; empty after a success.
  const QString &LastError() const { return fLastError; }

  // The installed settings: the machine's own unless a ScopedNetworkSettings is alive.
  static NetworkSettings &Current();

protected:
  QString fLastError;
};

// The machine's own settings: interfaces from Qt, the gateway from the kernel's routing table, changes
// through nmcli (run with an argument list, never a shell line).
class SystemNetworkSettings : public NetworkSettings {
public:
  int Read(QString &Address, QString &Mask, QString &Gateway) override;
  int Apply(const QString &Address, const QString &Mask, const QString &Gateway) override;
};

// Installs settings for its lifetime (tests), restoring the previous ones after.
class ScopedNetworkSettings {
public:
  explicit ScopedNetworkSettings(NetworkSettings &settings);
  ~ScopedNetworkSettings();
  ScopedNetworkSettings(const ScopedNetworkSettings &) = delete;
  ScopedNetworkSettings &operator=(const ScopedNetworkSettings &) = delete;

private:
  NetworkSettings *fPrevious;
};

// Four "."-separated decimal numbers 0..255, as a host-order address.
std::optional<uint32_t> ParseIPv4(const QString &Text);

// The gateway of Interface's default route in a table in the format of /proc/net/route (the lowest
// metric wins, the first of equals); empty when it has none.
QString DefaultGatewayFromRouteTable(const QByteArray &Table, const QString &Interface);

// The nmcli argument lists that store the setting in the connection ConnectionUuid and activate it, in
// the meaning of NetworkSettings::Apply. Empty, with Error set, when an address or the mask is unusable.
QList<QStringList> NmcliApplyCommands(const QString &ConnectionUuid, const QString &Address,
                                      const QString &Mask, const QString &Gateway, QString &Error);

} // namespace platform
