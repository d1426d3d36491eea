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

protected:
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
