#include "routers/MatrixSupported.h"

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

TEST(MatrixSupported, TableRowsAndEnds) {
  static_assert(VideoLAN + 1 == MatrixSupportedCount);
  EXPECT_EQ(MatrixSupportedCount, 46);
  EXPECT_EQ(int(Zerand_Ryn), 0);
  EXPECT_EQ(int(Ligthware_MX_DVI_88), 28);

  struct Row {
    TMatrixSupported Model;
    TMatrixType Make;
    int32_t Port;
    int In, Out;
    int32_t Tempo;
    const char *Name;
  };
  const Row rows[] = {
      {Zerand_Ryn, mtRYN, 10500, 8, 2, 750, "Zerand Ryn Series 4410"},
      {Zerand_Ryn2, mtRYN2, 10500, 8, 2, 2000, "Zerand Ryn2 Series 4420"},
      {Altinex_Max_84, mtAltinex, 10500, 8, 4, 500, "Altinex Max 8x4"},
      {BlackMagic_VideoHUB_1632, mtBlackMagic, 9990, 16, 32, 500, "BlackMagic VideoHUB 16x32"},
      {Extron_Matrix_Switcher_3216, mtExtron, 23, 32, 16, 500, "Extron Matrix Switcher 32x16"},
      {Gefen_DVI_16416, mtGefen, 10500, 16, 16, 500, "Gefen PRO DVI 16x16"},
      {Kramer_VS_66_HDCP, mtKramer, 10500, 6, 6, 500, "Kramer VS-66HDCP"},
      {Ligthware_MX_HDSDI_88, mtLightware, 10001, 8, 8, 500, "Lightware MX HDSDI 8x8"},
      {NVision_CR3232_SD, mtNVision, 5194, 32, 32, 500, "NVision CR3232 SD"},
      {Opticis_ODM_66, mtOpticis, 23, 6, 6, 500, "Opticis ODM66"},
      {PureLink_DS_1818M, mtPureLink, 10500, 18, 18, 500, "PureLink DS-1818M"},
      {PureLink_DX_4400_Pro, mtPureLink2, 23, 4, 4, 500, "PureLink DX-4400 Pro"},
      {PureLink_MX800, mtPureLink3, 23, 8, 8, 500, "PureLink MX-800"},
      {Sierra_Lassen_HDSDI_3232, mtSierra, 10001, 32, 32, 500, "Sierra Lassen HDSDI 32x32"},
      {VideoLAN, mtVLC, 10500, 16, 1, 1000, "VideoLAN 16x1"},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(r.Name);
    EXPECT_EQ(MatrixTypes[r.Model], r.Make);
    EXPECT_EQ(MatrixDefaultPorts[r.Model], r.Port);
    EXPECT_EQ(MatrixLimits[r.Model].maxInputs, r.In);
    EXPECT_EQ(MatrixLimits[r.Model].maxOutputs, r.Out);
    EXPECT_EQ(MatrixLimits[r.Model].tempoSwitch, r.Tempo);
    EXPECT_EQ(MatrixDisplayName(r.Model), QString::fromLatin1(r.Name));
  }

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
