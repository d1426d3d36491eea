#include "drivers/common/FormatNames.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Every name of the fixture at its index, and every index of both tables named there.
TEST(FormatNames, EveryNameMatchesTheFixture) {
  QFile file(QStringLiteral(VEK36_FIXTURES "/drivers/FormatNames.txt"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  std::array<bool, CommonInputFormatNames.size()> inputSeen{};
  std::array<bool, CommonOutputFormatNames.size()> outputSeen{};
  for (const QByteArray &line : file.readAll().split('\n')) {
    if (line.isEmpty() || line.startsWith('#'))
      continue;
    const QList<QByteArray> f = line.split('\t');
    ASSERT_EQ(f.size(), 3) << line.constData();
    const size_t n = f[1].toUInt();
    if (f[0] == "input") {
      ASSERT_LT(n, inputSeen.size()) << line.constData();
      EXPECT_EQ(QByteArray(CommonInputFormatNames[n]), f[2]) << n;
      inputSeen[n] = true;
    } else {
      ASSERT_EQ(f[0], "output") << line.constData();
      ASSERT_LT(n, outputSeen.size()) << line.constData();
      EXPECT_EQ(QByteArray(CommonOutputFormatNames[n]), f[2]) << n;
      outputSeen[n] = true;
    }
  }
  for (size_t n = 0; n < inputSeen.size(); ++n)
    EXPECT_TRUE(inputSeen[n]) << "input " << n;
  for (size_t n = 0; n < outputSeen.size(); ++n)
    EXPECT_TRUE(outputSeen[n]) << "output " << n;
}

} // namespace
