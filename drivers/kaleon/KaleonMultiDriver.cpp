#include "drivers/kaleon/KaleonMultiDriver.h"

#include <algorithm>

#include "drivers/common/CommonConverters.h"
#include "drivers/common/CommonVariableTable.h"

TKaleonMultiDriver::TKaleonMultiDriver() : TSoftEdgeMultiDriver(KaleonSpec, KaleonDefaultSEBCurve) {}

TKaleonMultiDriver::TKaleonMultiDriver(const QString &ScreenName, TLogCommander *LogCommander)
    : TSoftEdgeMultiDriver(KaleonSpec, KaleonDefaultSEBCurve, ScreenName, LogCommander) {}

std::unique_ptr<TCommonDevice> TKaleonMultiDriver::CreateDevice(TLogCommander *LogCommander) {
  return std::make_unique<TKaleonDevice>(LogCommander);
}

int32_t TKaleonMultiDriver::GetMaxScalers(int32_t ScreenMode) {
  const int32_t m = CETISwitcherMode(Spec(), ScreenMode);
  if (m < 0 || m >= KaleonSwitcherModeCount)
    return 0;
  int32_t scalers = KaleonMaxScalers[size_t(m)];
  for (int i = 0; i < Count(); ++i)
    if (IsReady(*Kaleon(i)))
      scalers = std::min<int32_t>(
          scalers, KaleonTypes[size_t(ConvertDevsToKaleonGamme(Kaleon(i)->Driver()->DeviceType()))].maxScalers[size_t(m)]);
  return scalers;
}

void RegisterKaleonMultiDriver(TMultiDriverFactory &Factory) {
  RegisterFamilyMultiDriver<TKaleonMultiDriver>(Factory, KaleonScreenType);
}

// ---- writers of this family

void TKaleonMultiDriver::InitialStateAfterInputs(TCommonDevice &Device, int Index, TPlan &Writes) {
  Writes.push_back({cv::OSCREEN_DEVICE_COUNT, {}, Count()});
  auto &kaleon = static_cast<TKaleonDevice &>(Device);
  if (kaleon.Placement() <= -1)
    kaleon.SetPlacement(Index);
}

void TKaleonMultiDriver::SetDevicesSoftEdgeType(bool Filtered, int32_t Mode_) {
  SendToSelected(Filtered, "SetDevicesSoftEdgeType", {{cv::SOFTEDGE_MODE, {}, Mode_}});
}

void TKaleonMultiDriver::SetDevicesSoftEdgeOverlap(bool Filtered, int32_t Overlap) {
  SendToSelected(Filtered, "SetDevicesSoftEdgeOverlap", {{cv::SOFTEDGE_COVERING_SIZE, {}, Overlap}});
}

void TKaleonMultiDriver::SetDevicesSoftEdgeEnableCurves(bool Filtered, bool Enable) {
  SendToSelected(Filtered, "SetDevicesSoftEdgeEnableCurves", {{cv::SOFTEDGE_ENABLE_CURVES, {}, Enable ? 1 : 0}});
}

void TKaleonMultiDriver::SetDevicesSoftEdgeCurveCV(bool Filtered, int32_t Curve, int32_t ControlValue, TPoint Value) {
  if (Curve >= 0 && Curve < TKaleonDevice::CurveCount && ControlValue >= 0 &&
      ControlValue < int32_t(KaleonDefaultSEBCurve.size()))
    for (int i = 0; i < Count(); ++i)
      if (Selected(Filtered, i))
        Kaleon(i)->SEBCurves[size_t(Curve)][size_t(ControlValue)] = Value;
  ApplyDevicesSoftEdgeCurve(Filtered, Curve);
}

void TKaleonMultiDriver::ApplyDevicesSoftEdgePlacement(bool Filtered) {
  SendPlanned(Filtered, "ApplyDevicesSoftEdgePlacement", [](TCommonDevice &d, int, TPlan &W) {
    W.push_back({cv::OSCREEN_DEVICE_POSITION, {}, int64_t(static_cast<TKaleonDevice &>(d).Placement()) + 1});
  });
}

namespace {
bool SoftEdgeSide(int32_t Output, int32_t Side) {
  return Output >= 0 && Output < TKaleonDevice::OutputCount && Side >= 0 && Side < TKaleonDevice::SideCount;
}
} // namespace

void TKaleonMultiDriver::ApplyDevicesSoftEdgeBlackSize(bool Filtered, int32_t Output, int32_t Side) {
  if (!SoftEdgeSide(Output, Side))
    return;
  SendPlanned(Filtered, "ApplyDevicesSoftEdgeBlackSize", [&](TCommonDevice &d, int, TPlan &W) {
    W.push_back({cv::SOFTEDGE_BLACK_SIZE, {Side, Output}, static_cast<TKaleonDevice &>(d).GetBlackSize(Output, Side)});
  });
}

void TKaleonMultiDriver::ApplyDevicesSoftEdgeRGBLevels(bool Filtered, int32_t Output, int32_t Side) {
  if (!SoftEdgeSide(Output, Side))
    return;
  SendPlanned(Filtered, "ApplyDevicesSoftEdgeRGBLevels", [&](TCommonDevice &d, int, TPlan &W) {
    const auto &k = static_cast<TKaleonDevice &>(d);
    W = {{cv::SOFTEDGE_BLACK_R_LEVEL, {Output}, k.GetBlackRLevel(Output, Side)},
         {cv::SOFTEDGE_BLACK_G_LEVEL, {Output}, k.GetBlackGLevel(Output, Side)},
         {cv::SOFTEDGE_BLACK_B_LEVEL, {Output}, k.GetBlackBLevel(Output, Side)}};
  });
}

void TKaleonMultiDriver::ApplyDevicesSoftEdgeCurve(bool Filtered, int32_t Curve) {
  if (Curve < 0 || Curve >= TKaleonDevice::CurveCount)
    return;
  SendPlanned(Filtered, "ApplyDevicesSoftEdgeCurve", [&](TCommonDevice &d, int, TPlan &W) {
    const TKaleonSEBCurve &curve = static_cast<TKaleonDevice &>(d).SEBCurves[size_t(Curve)];
    for (int32_t k = 0; k < int32_t(curve.size()); ++k) {
      W.push_back({cv::SOFTEDGE_POINT, {0, k, 0}, int64_t(curve[size_t(k)].x()) + 32768});
      W.push_back({cv::SOFTEDGE_POINT, {0, k, 1}, int64_t(curve[size_t(k)].y()) + 32768});
    }
  });
}
