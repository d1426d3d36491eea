// The catalogue of the router models a show can hold: their makes, default ports, limits and names.
//
// The router file stores a model by its value name; the tables below are indexed by ordinal. Never
// reorder values, only append.
#pragma once
#include <QString>

#include <cstdint>
#include <optional>

// The make of a router; each make has one driver class.
enum TMatrixType : uint8_t {
  mtRYN, mtRYN2, mtAltinex, mtAMX, mtBlackMagic, mtExtron, mtFSR, mtGefen, mtIsis, mtKramer,
  mtLightware, mtNVision, mtOpticis, mtPureLink, mtPureLink2, mtPureLink3, mtSierra, mtVLC,
};

// The router models. Stored by value name in Matrices.xml; the Lightware rows keep their stored spelling.
enum TMatrixSupported : uint8_t {
  Zerand_Ryn,
  Zerand_Ryn2,
  Altinex_Max_42,
  Altinex_Max_44,
  Altinex_Max_82,
  Altinex_Max_84,
  AMX_AutoPatch_Octaire_3232,
  AMX_AutoPatch_Octaire_4848,
  AMX_AutoPatch_Octaire_6464,
  BlackMagic_VideoHUB_1616,
  BlackMagic_VideoHUB_1632,
  BlackMagic_VideoHUB_4040,
  Extron_Matrix_Switcher_1616,
  Extron_Matrix_Switcher_3216,
  Extron_Matrix_Switcher_3232,
  Extron_Matrix_Switcher_4848,
  Extron_Matrix_Switcher_6464,
  FSR_PFD_44,
  FSR_PFD_88,
  FSR_PFD_1616,
  FSR_PFD_3232,
  Gefen_DVI_16416,
  Isis_XL_858V,
  Isis_XL_165V,
  Isis_XL_325V,
  Kramer_VP_88_ETH,
  Kramer_VS_66_HDCP,
  Ligthware_MX_HDSDI_88,
  Ligthware_MX_DVI_88,
  Ligthware_MX_DVI_1212,
  Ligthware_MX_DVI_1616,
  NVision_CR3232_SD,
  Opticis_ODM_44,
  Opticis_ODM_66,
  Opticis_ODM_88,
  PureLink_DS_99M,
  PureLink_DS_1818M,
  PureLink_DS_99M_2,
  PureLink_DS_1818M_2,
  PureLink_DX_4400_Pro,
  PureLink_DX_8800_Pro,
  PureLink_MX800,
  Sierra_Lassen_HDSDI_88,
  Sierra_Lassen_HDSDI_1616,
  Sierra_Lassen_HDSDI_3232,
  VideoLAN,
};

constexpr int MatrixSupportedCount = 46;

// Inputs and outputs a model offers (both counted from 1), and the time in milliseconds a screen waits
// after routing through it before it uses the routed signal.
struct TMatrixLimit {
  uint8_t maxInputs;
  uint8_t maxOutputs;
  int32_t tempoSwitch;
};

extern const TMatrixType MatrixTypes[MatrixSupportedCount];
extern const int32_t MatrixDefaultPorts[MatrixSupportedCount];
extern const TMatrixLimit MatrixLimits[MatrixSupportedCount];
extern const char *const MatrixNames[MatrixSupportedCount];

// The value name of a model, as the router file stores it.
QString MatrixSupportedName(TMatrixSupported Value);
// The model a value name stands for, ASCII letters compared without regard to case; none for any other text.
std::optional<TMatrixSupported> MatrixSupportedFromName(const QString &Name);
// The display name of a model.
QString MatrixDisplayName(TMatrixSupported Value);

// Whether two texts are equal when ASCII letters are compared without regard to case (nothing else folds).
bool SameTextAscii(const QString &A, const QString &B);
