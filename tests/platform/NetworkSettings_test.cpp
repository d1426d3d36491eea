/*
 * Checks address parsing, route table reading and nmcli argument building as plain functions on
 * text, then the real system settings and the way a replacement is installed. The three text
 * functions are compared with fixed tables of input and expected output. The system reader can
 * only be held to its form, since its values depend on the machine. Nothing here is meant to
 * change the machine: applying is tried only where the build refuses it. The last test expects
 * that no replacement is installed when it starts.
 */
#include "platform/NetworkSettings.h"

#include "tests/support/QtPrinters.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(ParseIPv4, FourNumbersUpTo255) {
  const std::pair<const char *, std::optional<uint32_t>> cases[] = {
      {"192.168.0.10", 0xC0A8000Au}, {"0.0.0.0", 0u},           {"255.255.255.255", 0xFFFFFFFFu},
      {"010.0.0.1", 0x0A000001u},    {"1.2.3.256", std::nullopt}, {"1.2.3", std::nullopt},
      {"1.2.3.4.", std::nullopt},    {"1.2.3.-4", std::nullopt},  {"", std::nullopt},
      {"1.2.3.4 ", std::nullopt},    {"a.b.c.d", std::nullopt},
  };
  for (const auto &[text, address] : cases)
    EXPECT_EQ(ParseIPv4(text), address) << text;
}

TEST(DefaultGatewayFromRouteTable, TakesTheInterfacesDefaultRouteOfLowestMetric) {
  QFile file(VEK36_FIXTURES "/route.txt");
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray table = file.readAll();
  const std::pair<const char *, const char *> cases[] = {
      {"eth0", "192.168.0.1"}, // metric 100 before 600; the first of two equals; a route not up is skipped
      {"eth1", "192.168.1.1"},
      {"wlan0", ""}, // a default route without a gateway, and a gateway on a network route only
      {"eth2", ""},
  };
  for (const auto &[interface, gateway] : cases)
    EXPECT_EQ(DefaultGatewayFromRouteTable(table, interface), QString(gateway)) << interface;
  // Qt compares a null and an empty QString as equal, so both forms of "no gateway" pass here and
  // in the table above.
  EXPECT_EQ(DefaultGatewayFromRouteTable(QByteArray(), "eth0"), QString());
}

TEST(NmcliApplyCommands, BuildsArgumentListsFromCheckedAddresses) {
  // The activation comes second because nmcli's modify changes the stored connection, and an
  // active one takes most of it up only when it is brought up again.
  const QStringList up{"--wait", "20", "connection", "up", "uuid", "u-1"};
  const QStringList modify{"connection", "modify", "uuid", "u-1"};
  struct Case {
    const char *address, *mask, *gateway;
    QStringList settings; // empty: refused
  };
  const Case cases[] = {
      {"", "", "", {"ipv4.method", "auto", "ipv4.addresses", "", "ipv4.gateway", ""}},
      {"", "junk", "junk", {"ipv4.method", "auto", "ipv4.addresses", "", "ipv4.gateway", ""}},
      {"192.168.0.20", "255.255.255.0", "192.168.0.1",
       {"ipv4.method", "manual", "ipv4.addresses", "192.168.0.20/24", "ipv4.gateway", "192.168.0.1"}},
      {"10.1.2.3", "255.255.240.0", "", {"ipv4.method", "manual", "ipv4.addresses", "10.1.2.3/20"}},
      {"010.001.002.003", "255.0.0.0", "010.0.0.001",
       {"ipv4.method", "manual", "ipv4.addresses", "10.1.2.3/8", "ipv4.gateway", "10.0.0.1"}},
      {"10.0.0.1", "255.255.255.255", "", {"ipv4.method", "manual", "ipv4.addresses", "10.0.0.1/32"}},
      {"10.0.0.300", "255.255.255.0", "", {}},
      {"10.0.0.1", "255.0.255.0", "", {}}, // the set bits of a mask must lead
      {"10.0.0.1", "", "", {}},
      {"10.0.0.1", "255.255.255.0", "10.0.0", {}},
      {"10.0.0.1;reboot", "255.255.255.0", "", {}},
  };
  for (const Case &c : cases) {
    QString error;
    const QList<QStringList> commands = NmcliApplyCommands("u-1", c.address, c.mask, c.gateway, error);
    // An accepted case has at least four settings, so the empty list is free to mark a refusal,
    // which must give both no commands and an error text.
    if (c.settings.isEmpty()) {
      EXPECT_TRUE(commands.isEmpty()) << c.address;
      EXPECT_FALSE(error.isEmpty()) << c.address;
    } else {
      EXPECT_EQ(commands, QList<QStringList>({modify + c.settings, up})) << c.address;
    }
  }
}

TEST(SystemNetworkSettings, ReadsThisMachineWithoutChangingIt) {
  SystemNetworkSettings system;
  // The "x" values show up a Read that reports success but leaves an output untouched, as "x" is
  // neither empty nor an address.
  QString address = "x", mask = "x", gateway = "x";
  ASSERT_EQ(system.Read(address, mask, gateway), 0) << system.LastError().toStdString();
  // Mask and gateway may not appear without an address. With one, the mask is required and only
  // the gateway may be missing.
  if (address.isEmpty()) {
    EXPECT_TRUE(mask.isEmpty());
    EXPECT_TRUE(gateway.isEmpty());
  } else {
    EXPECT_TRUE(ParseIPv4(address)) << address.toStdString();
    EXPECT_TRUE(ParseIPv4(mask)) << mask.toStdString();
    EXPECT_TRUE(gateway.isEmpty() || ParseIPv4(gateway)) << gateway.toStdString();
  }
}

#if !(defined(VEK36_CONSOLE) && VEK36_CONSOLE)
TEST(SystemNetworkSettings, AppliesNothingOutsideTheConsoleBuild) {
  SystemNetworkSettings system;
  EXPECT_EQ(system.Apply("127.0.0.2", "255.0.0.0", ""), -1);
  EXPECT_TRUE(system.LastError().contains("VEK36_CONSOLE")) << system.LastError().toStdString();
  EXPECT_EQ(system.Apply("", "", ""), -1);
  // A malformed address is reported as such even in this build, so the address check has to come
  // before the refusal by build.
  EXPECT_EQ(system.Apply("1.2.3", "255.0.0.0", ""), -1);
  EXPECT_TRUE(system.LastError().contains("Invalid IP address")) << system.LastError().toStdString();
}
#endif

struct Nothing : NetworkSettings {
  int Read(QString &, QString &, QString &) override { return 7; }
  int Apply(const QString &, const QString &, const QString &) override { return 7; }
};

TEST(NetworkSettings, ScopedSettingsReplaceTheSystemOnes) {
  NetworkSettings &system = NetworkSettings::Current();
  EXPECT_NE(dynamic_cast<SystemNetworkSettings *>(&system), nullptr);
  {
    Nothing fake;
    // Declared after the fake, so it is destroyed first and the fake is no longer current when its
    // own life ends.
    ScopedNetworkSettings use(fake);
    EXPECT_EQ(&NetworkSettings::Current(), &fake);
  }
  EXPECT_EQ(&NetworkSettings::Current(), &system);
}

} // namespace
