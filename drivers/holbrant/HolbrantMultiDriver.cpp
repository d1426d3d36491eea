#include "drivers/holbrant/HolbrantMultiDriver.h"

THolbrantMultiDriver::THolbrantMultiDriver() : TCommonMultiDriver(HolbrantSpec) {}

THolbrantMultiDriver::THolbrantMultiDriver(const QString &ScreenName, TLogCommander *LogCommander)
    : TCommonMultiDriver(HolbrantSpec, ScreenName, LogCommander) {}

void THolbrantMultiDriver::InitialStateAfterSyncOutput(TCommonDevice &, int, TPlan &Writes) {
  ClearMatrixMirrorCells(Writes);
}

int32_t THolbrantMultiDriver::AssignLayerEntry(int32_t ScreenMode, int32_t Display, int32_t ElementType,
                                               int32_t Position) const {
  switch (Mode(ScreenMode)) {
  case 0:
    return Position;
  case 1:
    return AlternatingDisplayEntry(Display, ElementType, Position);
  default:
    return AssignNoEntry;
  }
}

int32_t THolbrantMultiDriver::AssignFirstPosition(const TCommonDevice &Device, int32_t ElementType, int32_t Running,
                                                  const QString &Tag) const {
  if (Device.Driver()->DeviceType() == HolbrantLeCode)
    return FirstLiveKeptForTagOne(ElementType, Running, Tag);
  return Running;
}

void RegisterHolbrantMultiDriver(TMultiDriverFactory &Factory) {
  RegisterFamilyMultiDriver<THolbrantMultiDriver>(Factory, HolbrantScreenType);
}
