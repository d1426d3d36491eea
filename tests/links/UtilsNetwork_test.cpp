/*
 * Checks how the local address is picked and how the IP settings are read and changed, without
 * touching the settings of the machine. The read and change tests install a fake settings object
 * for each case, call the function, then compare its answer with what the fake was told to return
 * or has recorded. The test of the real local address looks at the machine's own interfaces and is
 * skipped when there is none to look at.
 */
#include "links/UtilsNetwork.h"

#include "platform/NetworkSettings.h"
#include "tests/support/QtPrinters.h"

#include <QNetworkInterface>

#include <gtest/gtest.h>

namespace {

TEST(ChooseLocalIP, TakesTheLastOfTheFirstEleven) {
  QStringList twelve;
  for (int i = 1; i <= 12; ++i)
    twelve << QString("10.0.0.%1").arg(i);
  const std::pair<QStringList, const char *> cases[] = {
      {{}, ""},
      {{"10.0.0.2"}, "10.0.0.2"},
      {{"10.0.0.2", "192.168.1.20"}, "192.168.1.20"},
      {twelve.mid(0, 11), "10.0.0.11"},
      {twelve, "10.0.0.11"},
  };
  for (const auto &[addresses, chosen] : cases)
    EXPECT_EQ(ChooseLocalIP(addresses), QString(chosen)) << addresses.join(' ').toStdString();
}

TEST(GetLocalIP, IsAnUpNonLoopbackIPv4AddressOfThisMachine) {
  const QString ip = GetLocalIP();
  if (ip.isEmpty())
    GTEST_SKIP() << "no network interface is up";
  EXPECT_FALSE(QHostAddress(ip).isLoopback());
  EXPECT_TRUE(QNetworkInterface::allAddresses().contains(QHostAddress(ip))) << ip.toStdString();
}

// Records what would be applied; reads and applies answer what the test sets.
struct FakeSettings : platform::NetworkSettings {
  int readResult = 0, applyResult = 0;
  QString address, mask, gateway, error;
  QStringList applied; // one "address|mask|gateway" per Apply
  int Read(QString &Address, QString &Mask, QString &Gateway) override {
    // A failed read leaves the caller's strings untouched, so emptied outputs in such a case must
    // be the work of GetIpConfig itself.
    if (readResult == 0)
      Address = address, Mask = mask, Gateway = gateway;
    fLastError = error;
    return readResult;
  }
  int Apply(const QString &Address, const QString &Mask, const QString &Gateway) override {
    applied << Address + "|" + Mask + "|" + Gateway;
    fLastError = error;
    return applyResult;
  }
};

TEST(GetIpConfig, AnswersTheInstalledSettingsWithEmptiedOutputs) {
  struct Case {
    int readResult;
    const char *address;
    int32_t result;
    const char *out; // "address|mask|gateway"
  };
  // Any failure code is reported as -1, as the read result 5 shows, while an empty address with
  // result 0 still counts as success.
  const Case cases[] = {
      {0, "192.168.0.20", 0, "192.168.0.20|255.255.255.0|192.168.0.1"},
      {0, "", 0, "||"}, // no adapter
      {-1, "", -1, "||"},
      {5, "", -1, "||"},
  };
  for (const Case &c : cases) {
    FakeSettings fake;
    // Declared after the fake, so it is destroyed first and the fake outlives its time as the
    // installed settings.
    platform::ScopedNetworkSettings use(fake);
    fake.readResult = c.readResult;
    fake.address = c.address;
    fake.mask = *c.address ? "255.255.255.0" : "";
    fake.gateway = *c.address ? "192.168.0.1" : "";
    fake.error = c.result ? "cannot read" : "";
    // The old texts must be gone afterwards, on success as well as on failure.
    QString address = "old", mask = "old", gateway = "old", error = "old";
    EXPECT_EQ(GetIpConfig(address, mask, gateway, &error), c.result);
    EXPECT_EQ(address + "|" + mask + "|" + gateway, QString(c.out));
    EXPECT_EQ(error, fake.error);
  }
}

TEST(SetIpConfig, ChecksEveryAddressBeforeAnythingIsApplied) {
  struct Case {
    const char *address, *mask, *gateway;
    int applyResult;
    int32_t result;
    const char *applied; // "" when nothing may be applied
  };
  const Case cases[] = {
      {"DHCP", "", "", 0, 0, "||"},
      {"", "255.255.0.0", "10.0.0.1", 0, 0, "||"},
      {"DHCP", "junk", "junk", 0, 0, "||"},
      {"dhcp", "", "", 0, -1, ""}, // the comparison is exact, and "dhcp" is no address
      {"192.168.0.20", "", "", 0, 0, "192.168.0.20|255.255.255.0|"},
      {"192.168.0.20", "255.255.0.0", "192.168.0.1", 0, 0, "192.168.0.20|255.255.0.0|192.168.0.1"},
      {"192.168.0.20", "", "", -1, -1, "192.168.0.20|255.255.255.0|"},
      {"192.168.0.20", "", "", 2, -1, "192.168.0.20|255.255.255.0|"},
      {"192.168.0.300", "", "", 0, -1, ""},
      {"192.168.0.20", "255.255.256.0", "", 0, -1, ""},
      {"192.168.0.20", "", "192.168.0", 0, -1, ""},
      {"192.168.0.20 && reboot", "", "", 0, -1, ""},
  };
  for (const Case &c : cases) {
    FakeSettings fake;
    platform::ScopedNetworkSettings use(fake);
    fake.applyResult = c.applyResult;
    fake.error = c.applyResult ? "refused" : "";
    QString error = "old";
    EXPECT_EQ(SetIpConfig(c.address, c.mask, c.gateway, &error), c.result) << c.address;
    // "||" is a non-empty text, so the DHCP cases still expect exactly one Apply; "" expects none.
    EXPECT_EQ(fake.applied, *c.applied ? QStringList{c.applied} : QStringList()) << c.address;
    // For a refused address the fake's error is empty and Apply is not reached, so the message has
    // to come from the address check.
    if (c.result)
      EXPECT_FALSE(error.isEmpty()) << c.address;
    else
      EXPECT_TRUE(error.isEmpty()) << c.address;
  }
}

} // namespace
