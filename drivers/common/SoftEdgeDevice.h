// A switcher of a soft-edge blended screen: the common device, plus its place among the screen's
// switchers, its black sizes and levels per output and side, and its four soft-edge curves, all kept in
// the device file.
#pragma once
#include <array>

#include "drivers/common/CommonDevice.h"

// A soft-edge curve: two control values.
using TSEBCurve = std::array<TPoint, 2>;

class TSoftEdgeDevice : public TCommonDevice {
public:
  static constexpr int OutputCount = 2;
  static constexpr int SideCount = 2;
  static constexpr int CurveCount = 4;

  // Every curve starts as DefaultCurve, which a missing key of the device file gives too.
  TSoftEdgeDevice(const TFamilySpec &Spec, const TSEBCurve &DefaultCurve, const QString &Name = QString(),
                  TLogCommander *LogCommander = nullptr, std::unique_ptr<TCommonDriver> Driver = nullptr);

  int32_t Placement() const { return fPlacement; }
  void SetPlacement(int32_t Value) { fPlacement = Value; }
  const TSEBCurve &DefaultCurve() const { return fDefaultCurve; }

  // Output and side 0..1; 0 (or nothing stored) outside.
  int32_t GetBlackSize(int Output, int Side) const { return Get(fBlackSize, Output, Side); }
  int32_t GetBlackRLevel(int Output, int Side) const { return Get(fBlackRLevel, Output, Side); }
  int32_t GetBlackGLevel(int Output, int Side) const { return Get(fBlackGLevel, Output, Side); }
  int32_t GetBlackBLevel(int Output, int Side) const { return Get(fBlackBLevel, Output, Side); }
  void SetBlackSize(int Output, int Side, int32_t Value) { Set(fBlackSize, Output, Side, Value); }
  void SetBlackRLevel(int Output, int Side, int32_t Value) { Set(fBlackRLevel, Output, Side, Value); }
  void SetBlackGLevel(int Output, int Side, int32_t Value) { Set(fBlackGLevel, Output, Side, Value); }
  void SetBlackBLevel(int Output, int Side, int32_t Value) { Set(fBlackBLevel, Output, Side, Value); }
  static bool InRange(int Output, int Side) { return Output >= 0 && Output < OutputCount && Side >= 0 && Side < SideCount; }

  // [curve 0..3][control value 0..1]
  std::array<TSEBCurve, CurveCount> SEBCurves;

  // The common keys, then "Placement", the blacks ("BlackSize_O0_LT" ..) and the curves
  // (<CurveKeyPrefix>0_CV0_X ..).
  void WriteObject(const QString &NodeName, platform::XmlNode Parent) const override;
  void ReadObject(const platform::XmlNode &Node) override;

private:
  using TSides = std::array<std::array<int32_t, SideCount>, OutputCount>;
  static int32_t Get(const TSides &Values, int Output, int Side) {
    return InRange(Output, Side) ? Values[size_t(Output)][size_t(Side)] : 0;
  }
  static void Set(TSides &Values, int Output, int Side, int32_t Value) {
    if (InRange(Output, Side))
      Values[size_t(Output)][size_t(Side)] = Value;
  }
  QByteArray CurveKey(int Curve, int Cv, char Axis) const;

  const TSEBCurve fDefaultCurve;
  int32_t fPlacement = -1;
  TSides fBlackSize{};
  TSides fBlackRLevel{};
  TSides fBlackGLevel{};
  TSides fBlackBLevel{};
};
