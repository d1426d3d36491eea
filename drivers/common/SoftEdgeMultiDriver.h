// The per-device soft-edge settings of a screen of soft-edge switchers (TSoftEdgeDevice): placement,
// black sizes and levels, and the stored curve points, over either multi-driver base.
#pragma once
#include <cstdint>

#include "drivers/common/SoftEdgeDevice.h"

class TLogCommander;

template <class Base> class TSoftEdgeMultiDriver : public Base {
public:
  TSoftEdgeMultiDriver(const TFamilySpec &Spec, const TSEBCurve &DefaultCurve) : Base(Spec), fDefaultCurve(DefaultCurve) {}
  TSoftEdgeMultiDriver(const TFamilySpec &Spec, const TSEBCurve &DefaultCurve, const QString &ScreenName,
                       TLogCommander *LogCommander)
      : Base(Spec, ScreenName, LogCommander), fDefaultCurve(DefaultCurve) {}

  int32_t GetMaxSEBCurveCV() override { return int32_t(fDefaultCurve.size()); }
  int32_t GetDevicePlacement(int32_t Index) override { return this->Placement(Index); }
  // Within 0..MaxPlacement; nothing else is stored, and no other device moves.
  void SetDevicePlacement(int32_t Index, int32_t Placement) override { this->SetPlacement(Index, Placement); }

  // 0 for a device outside the list.
  int32_t GetDeviceBlackSize(int32_t Index, int32_t Output, int32_t Side) override {
    return Black(Index, &TSoftEdgeDevice::GetBlackSize, Output, Side);
  }
  int32_t GetDeviceBlackRLevel(int32_t Index, int32_t Output, int32_t Side) override {
    return Black(Index, &TSoftEdgeDevice::GetBlackRLevel, Output, Side);
  }
  int32_t GetDeviceBlackGLevel(int32_t Index, int32_t Output, int32_t Side) override {
    return Black(Index, &TSoftEdgeDevice::GetBlackGLevel, Output, Side);
  }
  int32_t GetDeviceBlackBLevel(int32_t Index, int32_t Output, int32_t Side) override {
    return Black(Index, &TSoftEdgeDevice::GetBlackBLevel, Output, Side);
  }
  void SetDeviceBlackSize(int32_t Index, int32_t Output, int32_t Side, int32_t Value) override {
    if (TSoftEdgeDevice *d = SoftEdge(Index))
      d->SetBlackSize(Output, Side, Value);
  }
  // The switcher has one level per output: both sides take it, whatever Side.
  void SetDeviceBlackRLevel(int32_t Index, int32_t Output, int32_t, int32_t Value) override {
    SetBlackLevel(Index, &TSoftEdgeDevice::SetBlackRLevel, Output, Value);
  }
  void SetDeviceBlackGLevel(int32_t Index, int32_t Output, int32_t, int32_t Value) override {
    SetBlackLevel(Index, &TSoftEdgeDevice::SetBlackGLevel, Output, Value);
  }
  void SetDeviceBlackBLevel(int32_t Index, int32_t Output, int32_t, int32_t Value) override {
    SetBlackLevel(Index, &TSoftEdgeDevice::SetBlackBLevel, Output, Value);
  }
  // The default curve's point for a device outside the list or a curve outside 0..3; its point 0 for
  // any other control value.
  TPoint GetDeviceSoftEdgeCurveCV(int32_t Index, int32_t Curve, int32_t ControlValue) override {
    const bool cv = ControlValue >= 0 && ControlValue < int32_t(fDefaultCurve.size());
    TPoint point = fDefaultCurve[cv ? size_t(ControlValue) : 0];
    const TSoftEdgeDevice *d = SoftEdge(Index);
    if (d && cv && Curve >= 0 && Curve < TSoftEdgeDevice::CurveCount)
      point = d->SEBCurves[size_t(Curve)][size_t(ControlValue)];
    return point;
  }

  // ---- Writers, on the description's soft-edge rows, each through the planned sends of the base.
  void SetDevicesSoftEdgeType(bool Filtered, int32_t Mode) override {
    this->SendToSelected(Filtered, "SetDevicesSoftEdgeType", {{Vars().Mode, {}, Mode}});
  }
  void SetDevicesSoftEdgeOverlap(bool Filtered, int32_t Overlap) override {
    this->SendToSelected(Filtered, "SetDevicesSoftEdgeOverlap", {{Vars().CoveringSize, {}, Overlap}});
  }
  void SetDevicesSoftEdgeEnableCurves(bool Filtered, bool Enable) override {
    this->SendToSelected(Filtered, "SetDevicesSoftEdgeEnableCurves", {{Vars().EnableCurves, {}, Enable ? 1 : 0}});
  }
  // Stores the control value of a curve 0..3 in each selected switcher, then applies that curve, even
  // when nothing was stored.
  void SetDevicesSoftEdgeCurveCV(bool Filtered, int32_t Curve, int32_t ControlValue, TPoint Value) override {
    if (Curve >= 0 && Curve < TSoftEdgeDevice::CurveCount && ControlValue >= 0 &&
        ControlValue < int32_t(fDefaultCurve.size()))
      this->ForEachSelected(Filtered, [&](TCommonDevice &d, int) {
        static_cast<TSoftEdgeDevice &>(d).SEBCurves[size_t(Curve)][size_t(ControlValue)] = Value;
      });
    ApplyDevicesSoftEdgeCurve(Filtered, Curve);
  }
  void ApplyDevicesSoftEdgePlacement(bool Filtered) override {
    this->SendPlanned(Filtered, "ApplyDevicesSoftEdgePlacement", [this](TCommonDevice &d, int, auto &W) {
      W.push_back({Vars().DevicePosition, {}, int64_t(static_cast<TSoftEdgeDevice &>(d).Placement()) + 1});
    });
  }
  void ApplyDevicesSoftEdgeBlackSize(bool Filtered, int32_t Output, int32_t Side) override {
    if (!TSoftEdgeDevice::InRange(Output, Side))
      return;
    this->SendPlanned(Filtered, "ApplyDevicesSoftEdgeBlackSize", [&](TCommonDevice &d, int, auto &W) {
      W.push_back({Vars().BlackSize, {Side, Output}, static_cast<TSoftEdgeDevice &>(d).GetBlackSize(Output, Side)});
    });
  }
  // The switcher keeps one level per output: Side only chooses the stored copy.
  void ApplyDevicesSoftEdgeRGBLevels(bool Filtered, int32_t Output, int32_t Side) override {
    if (!TSoftEdgeDevice::InRange(Output, Side))
      return;
    this->SendPlanned(Filtered, "ApplyDevicesSoftEdgeRGBLevels", [&](TCommonDevice &d, int, auto &W) {
      const auto &s = static_cast<TSoftEdgeDevice &>(d);
      W = {{Vars().BlackRLevel, {Output}, s.GetBlackRLevel(Output, Side)},
           {Vars().BlackGLevel, {Output}, s.GetBlackGLevel(Output, Side)},
           {Vars().BlackBLevel, {Output}, s.GetBlackBLevel(Output, Side)}};
    });
  }
  // Whichever stored curve is applied becomes the switcher's one curve.
  void ApplyDevicesSoftEdgeCurve(bool Filtered, int32_t Curve) override {
    if (Curve < 0 || Curve >= TSoftEdgeDevice::CurveCount)
      return;
    this->SendPlanned(Filtered, "ApplyDevicesSoftEdgeCurve", [&](TCommonDevice &d, int, auto &W) {
      const TSEBCurve &curve = static_cast<TSoftEdgeDevice &>(d).SEBCurves[size_t(Curve)];
      for (int32_t k = 0; k < int32_t(curve.size()); ++k) {
        W.push_back({Vars().Point, {0, k, 0}, int64_t(curve[size_t(k)].x()) + 32768});
        W.push_back({Vars().Point, {0, k, 1}, int64_t(curve[size_t(k)].y()) + 32768});
      }
    });
  }

protected:
  const TFamilySpec::TSoftEdgeVars &Vars() const { return this->Spec().SoftEdge; }
  TSoftEdgeDevice *SoftEdge(int Index) const { return static_cast<TSoftEdgeDevice *>(this->Device(Index)); }

private:
  using TBlackGetter = int32_t (TSoftEdgeDevice::*)(int, int) const;
  using TBlackSetter = void (TSoftEdgeDevice::*)(int, int, int32_t);
  int32_t Black(int32_t Index, TBlackGetter Get, int32_t Output, int32_t Side) const {
    const TSoftEdgeDevice *d = SoftEdge(Index);
    return d ? (d->*Get)(Output, Side) : 0;
  }
  void SetBlackLevel(int32_t Index, TBlackSetter Set, int32_t Output, int32_t Value) {
    if (TSoftEdgeDevice *d = SoftEdge(Index))
      for (int side = 0; side < TSoftEdgeDevice::SideCount; ++side)
        (d->*Set)(Output, side, Value);
  }

  const TSEBCurve fDefaultCurve;
};
