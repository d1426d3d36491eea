#include "routers/MatrixSupported.h"

#include "tests/support/QtPrinters.h"

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

TEST(MatrixSupported, TableRowsAndEnds) {
  static_assert(VideoLAN + 1 == MatrixSupportedCount);
  EXPECT_EQ(MatrixSupportedCount, 46);
  EXPECT_EQ(int(Zerand_Ryn), 0);
  EXPECT_EQ(int(Ligthware_MX_DVI_88), 28);

  // Every row, from a table typed apart from the code.
  const char *const makes[] = {"mtRYN",     "mtRYN2",     "mtAltinex",   "mtAMX",       "mtBlackMagic", "mtExtron",
                               "mtFSR",     "mtGefen",    "mtIsis",      "mtKramer",    "mtLightware",  "mtNVision",
                               "mtOpticis", "mtPureLink", "mtPureLink2", "mtPureLink3", "mtSierra",     "mtVLC"};
  QFile file(QStringLiteral(VEK36_FIXTURES "/routers/models.txt"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
  int rows = 0;
  while (!file.atEnd()) {
    const QString line = QString::fromUtf8(file.readLine()).trimmed();
    if (line.isEmpty() || line.startsWith('#'))
      continue;
    const QStringList f = line.split('|');
    ASSERT_EQ(f.size(), 8) << line.toStdString();
    SCOPED_TRACE(line.toStdString());
    ASSERT_EQ(f[0].toInt(), rows);
    const std::optional<TMatrixSupported> model = MatrixSupportedFromName(f[1]);
    ASSERT_TRUE(model.has_value());
    EXPECT_EQ(int(*model), rows);
    EXPECT_EQ(MatrixSupportedName(*model), f[1]);
    EXPECT_STREQ(makes[MatrixTypes[*model]], qPrintable(f[2]));
    EXPECT_EQ(MatrixDefaultPorts[*model], f[3].toInt());
    EXPECT_EQ(MatrixLimits[*model].maxInputs, f[4].toInt());
    EXPECT_EQ(MatrixLimits[*model].maxOutputs, f[5].toInt());
    EXPECT_EQ(MatrixLimits[*model].tempoSwitch, f[6].toInt());
    EXPECT_EQ(MatrixDisplayName(*model), f[7]);
    ++rows;
  }
  EXPECT_EQ(rows, MatrixSupportedCount);

  // Every make has a model, and the outside makers settle in 500 ms except the player.
  int perMake[mtVLC + 1] = {};
  for (int i = 0; i < MatrixSupportedCount; ++i) {
    const auto m = TMatrixSupported(i);
    ++perMake[MatrixTypes[m]];
    if (MatrixTypes[m] > mtRYN2 && m != VideoLAN) {
      EXPECT_EQ(MatrixLimits[m].tempoSwitch, 500) << i;
    }
  }
  for (int make = 0; make <= mtVLC; ++make)
    EXPECT_GT(perMake[make], 0) << make;
  EXPECT_EQ(perMake[mtExtron], 5);
  EXPECT_EQ(perMake[mtLightware], 4);
}

TEST(MatrixSupported, ValueNamesRoundTripAndIgnoreAsciiCase) {
  for (int i = 0; i < MatrixSupportedCount; ++i) {
    const auto m = TMatrixSupported(i);
    EXPECT_EQ(MatrixSupportedFromName(MatrixSupportedName(m)), m) << i;
    EXPECT_EQ(MatrixSupportedFromName(MatrixSupportedName(m).toUpper()), m) << i;
  }
  EXPECT_EQ(MatrixSupportedName(Ligthware_MX_DVI_1616), "Ligthware_MX_DVI_1616");
  EXPECT_EQ(MatrixSupportedFromName("ligthware_mx_dvi_88"), Ligthware_MX_DVI_88);
  EXPECT_EQ(MatrixSupportedFromName("Lightware_MX_DVI_88"), std::nullopt);
  EXPECT_EQ(MatrixSupportedFromName(""), std::nullopt);
  EXPECT_EQ(MatrixSupportedFromName("VideoLAN "), std::nullopt);
  // Only ASCII letters fold: a Kelvin sign is not a K.
  EXPECT_EQ(MatrixSupportedFromName(QString::fromUtf8("\u212Aramer_VP_88_ETH")), std::nullopt);
  EXPECT_EQ(MatrixSupportedFromName("KRAMER_vp_88_eth"), Kramer_VP_88_ETH);
}
