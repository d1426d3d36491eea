// The sources of a screen: what an element shows (a live picture on a switcher or router input, a stored
// frame or a stored logo), with its signal type, router, dual-head use and keying settings. A screen keeps
// one list per kind.
#pragma once
#include <cstdint>
#include <memory>

#include <QString>

#include "model/List.h"
#include "model/VEKTypes.h"

inline constexpr int VEKLiveSourceCount = 64;
inline constexpr int VEKFrameSourceCount = 8;
inline constexpr int VEKLogoSourceCount = 8;
inline constexpr char VEKLiveSourcesFile[] = "LiveSources.xml";
inline constexpr char VEKFrameSourcesFile[] = "FrameSources.xml";
inline constexpr char VEKLogoSourcesFile[] = "LogoSources.xml";

// A source's number runs from 1 (0 for none) to the larger of the switcher inputs and the inputs of the
// largest router model, as the source editor offers it.
inline constexpr int32_t VEKSourceValueMax = 64;

class TobSource : public TobListItem {
public:
  explicit TobSource(const QString &Name = QStringLiteral("Source"));

  TVEKSourceType SType() const { return fSType; }
  void SetSType(TVEKSourceType Value) { fSType = Value; }
  TVEKSourceSignalType SignalType() const { return fSignalType; }
  void SetSignalType(TVEKSourceSignalType Value) { fSignalType = Value; }
  // The router of the show that feeds the source; -1 when it is cabled to the switcher.
  int32_t MatrixId() const { return fMatrixId; }
  void SetMatrixId(int32_t Value) { fMatrixId = Value; }
  // 1-based: the switcher input, the router input of a routed source, or the stored frame or logo.
  int32_t Value() const { return fValue; }
  void SetValue(int32_t Value) { fValue = Value; }
  bool Extended() const { return fExtended; }
  void SetExtended(bool Value) { fExtended = Value; }
  bool Enabled() const { return fEnabled; }
  void SetEnabled(bool Value) { fEnabled = Value; }
  // A dual-head live source takes the inputs Value and DualHeadValue.
  bool DualHead() const { return fDualHead; }
  void SetDualHead(bool Value) { fDualHead = Value; }
  int32_t DualHeadValue() const { return fDualHeadValue; }
  void SetDualHeadValue(int32_t Value) { fDualHeadValue = Value; }
  TVEKSourceKeyingType KeyingType() const { return fKeyingType; }
  void SetKeyingType(TVEKSourceKeyingType Value) { fKeyingType = Value; }
  int32_t KeyingLumaWhiteLevel() const { return fKeyingLumaWhiteLevel; }
  void SetKeyingLumaWhiteLevel(int32_t Value) { fKeyingLumaWhiteLevel = Value; }
  int32_t KeyingLumaBlackLevel() const { return fKeyingLumaBlackLevel; }
  void SetKeyingLumaBlackLevel(int32_t Value) { fKeyingLumaBlackLevel = Value; }
  int32_t KeyingChromaRedLevel() const { return fKeyingChromaRedLevel; }
  void SetKeyingChromaRedLevel(int32_t Value) { fKeyingChromaRedLevel = Value; }
  int32_t KeyingChromaGreenLevel() const { return fKeyingChromaGreenLevel; }
  void SetKeyingChromaGreenLevel(int32_t Value) { fKeyingChromaGreenLevel = Value; }
  int32_t KeyingChromaBlueLevel() const { return fKeyingChromaBluelevel; }
  void SetKeyingChromaBlueLevel(int32_t Value) { fKeyingChromaBluelevel = Value; }
  int32_t KeyingTolerance() const { return fKeyingTolerance; }
  void SetKeyingTolerance(int32_t Value) { fKeyingTolerance = Value; }
  bool KeyingInvert() const { return fKeyingInvert; }
  void SetKeyingInvert(bool Value) { fKeyingInvert = Value; }
  int32_t KeyingShadow() const { return fKeyingShadow; }
  void SetKeyingShadow(int32_t Value) { fKeyingShadow = Value; }

  // True while a show is open and the source names a router. The router is not looked up: a source whose
  // router has left the show still answers true.
  bool UseMatrix() const;

  void WriteObject(const QString &Name, platform::XmlNode Node) const override;
  // A missing or unreadable Type keeps the kind the source has, which is its list's.
  void ReadObject(const platform::XmlNode &Node) override;

private:
  TVEKSourceType fSType = astLive;
  TVEKSourceSignalType fSignalType = asstComputer_RGB_HVC_TTLANA;
  int32_t fMatrixId = -1;
  int32_t fValue = 0;
  bool fExtended = true;
  bool fEnabled = true;
  bool fDualHead = false;
  int32_t fDualHeadValue = 1;
  TVEKSourceKeyingType fKeyingType = asktNone;
  int32_t fKeyingLumaWhiteLevel = 255;
  int32_t fKeyingLumaBlackLevel = 0;
  int32_t fKeyingChromaRedLevel = 0;
  int32_t fKeyingChromaGreenLevel = 255;
  int32_t fKeyingChromaBluelevel = 0;
  int32_t fKeyingTolerance = 16;
  bool fKeyingInvert = false;
  int32_t fKeyingShadow = 0;
};

// The sources of one kind of a screen.
class TobSourceList : public TobListOf<TobSource> {
public:
  TobSourceList();
  // N sources of kind Type, "Source Live 1" .. "Source Live N", with the numbering of astRyn2.
  TobSourceList(TVEKSourceType Type, int N);


  // The numbering and settings of the family's switchers; a type outside the families changes nothing.
  void Reset(TVEKScreenType ScreenType);
};
