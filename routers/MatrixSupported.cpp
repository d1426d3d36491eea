/*
 * Holds what is fixed for each router model in parallel tables, all indexed by the
 * TMatrixSupported value, and converts between that value and its texts. One table holds the
 * identifying names, which can be looked up again, another the display names, which cannot. The
 * remaining tables give the make, the default port and the limits. A new model needs an entry at
 * the same position in every table, and that position must equal its enum value.
 */
#include "routers/MatrixSupported.h"

namespace {

// The texts MatrixSupportedName gives out and MatrixSupportedFromName recognises. Correcting a
// spelling here, such as the Ligthware entries, would make text already stored under the old one
// unknown. The array size rejects surplus entries at compile time, but a short list compiles and
// ends in null pointers, and a swapped pair goes unnoticed.
const char *const MatrixValueNames[MatrixSupportedCount] = {
    "Zerand_Ryn",
    "Zerand_Ryn2",
    "Altinex_Max_42",
    "Altinex_Max_44",
    "Altinex_Max_82",
    "Altinex_Max_84",
    "AMX_AutoPatch_Octaire_3232",
    "AMX_AutoPatch_Octaire_4848",
    "AMX_AutoPatch_Octaire_6464",
    "BlackMagic_VideoHUB_1616",
    "BlackMagic_VideoHUB_1632",
    "BlackMagic_VideoHUB_4040",
    "Extron_Matrix_Switcher_1616",
    "Extron_Matrix_Switcher_3216",
    "Extron_Matrix_Switcher_3232",
    "Extron_Matrix_Switcher_4848",
    "Extron_Matrix_Switcher_6464",
    "FSR_PFD_44",
    "FSR_PFD_88",
    "FSR_PFD_1616",
    "FSR_PFD_3232",
    "Gefen_DVI_16416",
    "Isis_XL_858V",
    "Isis_XL_165V",
    "Isis_XL_325V",
    "Kramer_VP_88_ETH",
    "Kramer_VS_66_HDCP",
    "Ligthware_MX_HDSDI_88",
    "Ligthware_MX_DVI_88",
    "Ligthware_MX_DVI_1212",
    "Ligthware_MX_DVI_1616",
    "NVision_CR3232_SD",
    "Opticis_ODM_44",
    "Opticis_ODM_66",
    "Opticis_ODM_88",
    "PureLink_DS_99M",
    "PureLink_DS_1818M",
    "PureLink_DS_99M_2",
    "PureLink_DS_1818M_2",
    "PureLink_DX_4400_Pro",
    "PureLink_DX_8800_Pro",
    "PureLink_MX800",
    "Sierra_Lassen_HDSDI_88",
    "Sierra_Lassen_HDSDI_1616",
    "Sierra_Lassen_HDSDI_3232",
    "VideoLAN",
};

} // namespace

// Chooses the router class in TMatrixMultiDriver::CreateRouter, and with it the commands sent.
// Models of one brand can need different entries: PureLink_DS_99M is mtPureLink, PureLink_DS_99M_2
// is mtPureLink2 and PureLink_MX800 is mtPureLink3. The trailing names are only comments, so the
// order has to be checked by hand against MatrixValueNames.
const TMatrixType MatrixTypes[MatrixSupportedCount] = {
    mtRYN, // Zerand_Ryn
    mtRYN2, // Zerand_Ryn2
    mtAltinex, // Altinex_Max_42
    mtAltinex, // Altinex_Max_44
    mtAltinex, // Altinex_Max_82
    mtAltinex, // Altinex_Max_84
    mtAMX, // AMX_AutoPatch_Octaire_3232
    mtAMX, // AMX_AutoPatch_Octaire_4848
    mtAMX, // AMX_AutoPatch_Octaire_6464
    mtBlackMagic, // BlackMagic_VideoHUB_1616
    mtBlackMagic, // BlackMagic_VideoHUB_1632
    mtBlackMagic, // BlackMagic_VideoHUB_4040
    mtExtron, // Extron_Matrix_Switcher_1616
    mtExtron, // Extron_Matrix_Switcher_3216
    mtExtron, // Extron_Matrix_Switcher_3232
    mtExtron, // Extron_Matrix_Switcher_4848
    mtExtron, // Extron_Matrix_Switcher_6464
    mtFSR, // FSR_PFD_44
    mtFSR, // FSR_PFD_88
    mtFSR, // FSR_PFD_1616
    mtFSR, // FSR_PFD_3232
    mtGefen, // Gefen_DVI_16416
    mtIsis, // Isis_XL_858V
    mtIsis, // Isis_XL_165V
    mtIsis, // Isis_XL_325V
    mtKramer, // Kramer_VP_88_ETH
    mtKramer, // Kramer_VS_66_HDCP
    mtLightware, // Ligthware_MX_HDSDI_88
    mtLightware, // Ligthware_MX_DVI_88
    mtLightware, // Ligthware_MX_DVI_1212
    mtLightware, // Ligthware_MX_DVI_1616
    mtNVision, // NVision_CR3232_SD
    mtOpticis, // Opticis_ODM_44
    mtOpticis, // Opticis_ODM_66
    mtOpticis, // Opticis_ODM_88
    mtPureLink, // PureLink_DS_99M
    mtPureLink, // PureLink_DS_1818M
    mtPureLink2, // PureLink_DS_99M_2
    mtPureLink2, // PureLink_DS_1818M_2
    mtPureLink2, // PureLink_DX_4400_Pro
    mtPureLink2, // PureLink_DX_8800_Pro
    mtPureLink3, // PureLink_MX800
    mtSierra, // Sierra_Lassen_HDSDI_88
    mtSierra, // Sierra_Lassen_HDSDI_1616
    mtSierra, // Sierra_Lassen_HDSDI_3232
    mtVLC, // VideoLAN
};

// The port goes with the model and not with the brand: PureLink_DS_99M has 10500, its successor
// entry PureLink_DS_99M_2 has 23. AddMatrix does not consult this table and uses the ports it is
// given, so a change here leaves existing routers as they are. The entry of Zerand_Ryn equals the
// port defaults of TMatrixItem, whose default model it is.
const int32_t MatrixDefaultPorts[MatrixSupportedCount] = {
    10500, // Zerand_Ryn
    10500, // Zerand_Ryn2
    10500, // Altinex_Max_42
    10500, // Altinex_Max_44
    10500, // Altinex_Max_82
    10500, // Altinex_Max_84
    10500, // AMX_AutoPatch_Octaire_3232
    10500, // AMX_AutoPatch_Octaire_4848
    10500, // AMX_AutoPatch_Octaire_6464
    9990, // BlackMagic_VideoHUB_1616
    9990, // BlackMagic_VideoHUB_1632
    9990, // BlackMagic_VideoHUB_4040
    23, // Extron_Matrix_Switcher_1616
    23, // Extron_Matrix_Switcher_3216
    23, // Extron_Matrix_Switcher_3232
    23, // Extron_Matrix_Switcher_4848
    23, // Extron_Matrix_Switcher_6464
    10500, // FSR_PFD_44
    10500, // FSR_PFD_88
    10500, // FSR_PFD_1616
    10500, // FSR_PFD_3232
    10500, // Gefen_DVI_16416
    10500, // Isis_XL_858V
    10500, // Isis_XL_165V
    10500, // Isis_XL_325V
    10500, // Kramer_VP_88_ETH
    10500, // Kramer_VS_66_HDCP
    10001, // Ligthware_MX_HDSDI_88
    10001, // Ligthware_MX_DVI_88
    10001, // Ligthware_MX_DVI_1212
    10001, // Ligthware_MX_DVI_1616
    5194, // NVision_CR3232_SD
    23, // Opticis_ODM_44
    23, // Opticis_ODM_66
    23, // Opticis_ODM_88
    10500, // PureLink_DS_99M
    10500, // PureLink_DS_1818M
    23, // PureLink_DS_99M_2
    23, // PureLink_DS_1818M_2
    23, // PureLink_DX_4400_Pro
    23, // PureLink_DX_8800_Pro
    23, // PureLink_MX800
    10001, // Sierra_Lassen_HDSDI_88
    10001, // Sierra_Lassen_HDSDI_1616
    10001, // Sierra_Lassen_HDSDI_3232
    10500, // VideoLAN
};

// The first figure counts inputs, the second outputs: BlackMagic_VideoHUB_1632 is {16, 32},
// Extron_Matrix_Switcher_3216 is {32, 16}, and VideoLAN has its single output as {16, 1}. Where a
// display name states a size, the two agree with it. The third figure is 500 except for Zerand_Ryn
// (750), Zerand_Ryn2 (2000) and VideoLAN (1000). The routers in MatrixMakes.cpp do not compare a
// route with these limits.
const TMatrixLimit MatrixLimits[MatrixSupportedCount] = {
    {8, 2, 750}, // Zerand_Ryn
    {8, 2, 2000}, // Zerand_Ryn2
    {4, 2, 500}, // Altinex_Max_42
    {4, 4, 500}, // Altinex_Max_44
    {8, 2, 500}, // Altinex_Max_82
    {8, 4, 500}, // Altinex_Max_84
    {32, 32, 500}, // AMX_AutoPatch_Octaire_3232
    {48, 48, 500}, // AMX_AutoPatch_Octaire_4848
    {64, 64, 500}, // AMX_AutoPatch_Octaire_6464
    {16, 16, 500}, // BlackMagic_VideoHUB_1616
    {16, 32, 500}, // BlackMagic_VideoHUB_1632
    {40, 40, 500}, // BlackMagic_VideoHUB_4040
    {16, 16, 500}, // Extron_Matrix_Switcher_1616
    {32, 16, 500}, // Extron_Matrix_Switcher_3216
    {32, 32, 500}, // Extron_Matrix_Switcher_3232
    {48, 48, 500}, // Extron_Matrix_Switcher_4848
    {64, 64, 500}, // Extron_Matrix_Switcher_6464
    {4, 4, 500}, // FSR_PFD_44
    {8, 8, 500}, // FSR_PFD_88
    {16, 16, 500}, // FSR_PFD_1616
    {32, 32, 500}, // FSR_PFD_3232
    {16, 16, 500}, // Gefen_DVI_16416
    {8, 8, 500}, // Isis_XL_858V
    {16, 16, 500}, // Isis_XL_165V
    {32, 32, 500}, // Isis_XL_325V
    {8, 8, 500}, // Kramer_VP_88_ETH
    {6, 6, 500}, // Kramer_VS_66_HDCP
    {8, 8, 500}, // Ligthware_MX_HDSDI_88
    {8, 8, 500}, // Ligthware_MX_DVI_88
    {12, 12, 500}, // Ligthware_MX_DVI_1212
    {16, 16, 500}, // Ligthware_MX_DVI_1616
    {32, 32, 500}, // NVision_CR3232_SD
    {4, 4, 500}, // Opticis_ODM_44
    {6, 6, 500}, // Opticis_ODM_66
    {8, 8, 500}, // Opticis_ODM_88
    {9, 9, 500}, // PureLink_DS_99M
    {18, 18, 500}, // PureLink_DS_1818M
    {9, 9, 500}, // PureLink_DS_99M_2
    {18, 18, 500}, // PureLink_DS_1818M_2
    {4, 4, 500}, // PureLink_DX_4400_Pro
    {8, 8, 500}, // PureLink_DX_8800_Pro
    {8, 8, 500}, // PureLink_MX800
    {8, 8, 500}, // Sierra_Lassen_HDSDI_88
    {16, 16, 500}, // Sierra_Lassen_HDSDI_1616
    {32, 32, 500}, // Sierra_Lassen_HDSDI_3232
    {16, 1, 1000}, // VideoLAN
};

// Shown to people, for example through GetMatrixTypeStatus and in the log line of AddMatrix. The
// lookup does not read this table, so a text can be reworded without affecting recognition;
// equally, "Lightware MX DVI 8x8" does not lead back to its model.
const char *const MatrixNames[MatrixSupportedCount] = {
    "Zerand Ryn Series 4410",
    "Zerand Ryn2 Series 4420",
    "Altinex Max 4x2",
    "Altinex Max 4x4",
    "Altinex Max 8x2",
    "Altinex Max 8x4",
    "AMX AutoPatch Octaire 32x32",
    "AMX AutoPatch Octaire 48x48",
    "AMX AutoPatch Octaire 64x64",
    "BlackMagic VideoHUB 16x16",
    "BlackMagic VideoHUB 16x32",
    "BlackMagic VideoHUB 40x40",
    "Extron Matrix Switcher 16x16",
    "Extron Matrix Switcher 32x16",
    "Extron Matrix Switcher 32x32",
    "Extron Matrix Switcher 48x48",
    "Extron Matrix Switcher 64x64",
    "FSR PathFinder 4x4",
    "FSR PathFinder 8x8",
    "FSR PathFinder 16x16",
    "FSR PathFinder 32x32",
    "Gefen PRO DVI 16x16",
    "Isis XL 858V",
    "Isis XL 165V",
    "Isis XL 325V",
    "Kramer VP-88ETH",
    "Kramer VS-66HDCP",
    "Lightware MX HDSDI 8x8",
    "Lightware MX DVI 8x8",
    "Lightware MX DVI 12x12",
    "Lightware MX DVI 16x16",
    "NVision CR3232 SD",
    "Opticis ODM44",
    "Opticis ODM66",
    "Opticis ODM88",
    "PureLink DS-99M",
    "PureLink DS-1818M",
    "PureLink DS-99M II",
    "PureLink DS-1818M II",
    "PureLink DX-4400 Pro",
    "PureLink DX-8800 Pro",
    "PureLink MX-800",
    "Sierra Lassen HDSDI 8x8",
    "Sierra Lassen HDSDI 16x16",
    "Sierra Lassen HDSDI 32x32",
    "VideoLAN 16x1",
};

// Value is used as the index as it stands, so it must be one of the models and not
// MatrixSupportedCount or beyond. The result converts back to the same model through
// MatrixSupportedFromName.
QString MatrixSupportedName(TMatrixSupported Value) {
  return QString::fromLatin1(MatrixValueNames[Value]);
}

// Compares the whole text with each name in turn, without trimming blanks:
// "extron_matrix_switcher_1616" gives the model at position 12, the same text with a trailing
// space gives none. The names differ by more than case, so at most one can match. An unknown or
// empty text yields nullopt instead of position 0, which is a real model, and the caller decides
// on the fallback.
std::optional<TMatrixSupported> MatrixSupportedFromName(const QString &Name) {
  for (int i = 0; i < MatrixSupportedCount; ++i)
    if (SameTextAscii(Name, QLatin1String(MatrixValueNames[i])))
      return static_cast<TMatrixSupported>(i);
  return std::nullopt;
}

// Same precondition as MatrixSupportedName: the value indexes the table directly.
QString MatrixDisplayName(TMatrixSupported Value) {
  return QString::fromLatin1(MatrixNames[Value]);
}

// Folds only A to Z, so the result does not depend on the system language: "VIDEOLAN" equals
// "VideoLAN", while "É" and "é" stay different. Two empty texts are equal.
bool SameTextAscii(const QString &A, const QString &B) {
  if (A.size() != B.size())
    return false;
  // The lengths are equal here, so the index is valid in both texts. The comparison goes by UTF-16
  // unit.
  for (qsizetype i = 0; i < A.size(); ++i) {
    char16_t a = A[i].unicode();
    char16_t b = B[i].unicode();
    // Capital and small ASCII letters lie 32 apart: M is 77 and becomes 109, which is m. Digits
    // and underscores stay as they are.
    if (a >= u'A' && a <= u'Z')
      a = char16_t(a + 32);
    if (b >= u'A' && b <= u'Z')
      b = char16_t(b + 32);
    if (a != b)
      return false;
  }
  return true;
}
