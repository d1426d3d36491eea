// The capacities of a screen's switchers that the family's tables give, lowered by the models that are
// ready, and the version report: what reads no variable but those the description names.
#include "drivers/common/DeviceListMultiDriver.h"

#include <algorithm>

#include <QStringList>

#include "drivers/common/CommonConverters.h"

namespace {

// Both bounds are inclusive, which is why callers pass a count minus one for zero-based indexes.
bool Within(int32_t Value, int32_t Low, int32_t High) { return Value >= Low && Value <= High; }
bool Has(TValueBits Bits, int32_t Value) { return HasValue(Bits, Value); }

// Reads a family table by mode without trusting the index: a negative one, or one past the end,
// yields Default. The negative test has to come first, because the cast to size_t would turn -1
// into a huge number. The result is a copy, so a caller may index straight into a returned row.
template <class T> T At(std::span<const T> Table, int32_t Index, T Default = T{}) {
  return Index >= 0 && size_t(Index) < Table.size() ? Table[size_t(Index)] : Default;
}

// A negative index in the description stands for a variable without indexes, so it becomes an
// empty index list instead of a cell number.
TIndexList Cell(int32_t Index) { return Index < 0 ? TIndexList{} : TIndexList{Index}; }

} // namespace

int32_t TDeviceListMultiDriver::Mode(int32_t ScreenMode) const { return CETISwitcherMode(fSpec, ScreenMode); }

// This table is indexed by the screen mode itself, while the other tables here are indexed by the
// switcher mode that Mode() derives from it.
int32_t TDeviceListMultiDriver::GetMaxDevices(int32_t ScreenMode) {
  return Within(ScreenMode, 0, FamilyScreenModeCount - 1) ? fSpec.MaxDevices[size_t(ScreenMode)] : 0;
}

int32_t TDeviceListMultiDriver::GetMaxScalers(int32_t ScreenMode) { return At(fSpec.MaxScalers, Mode(ScreenMode)); }

int32_t TDeviceListMultiDriver::GetMaxVideoInputs() {
  // The family's figure is a ceiling: a ready model can lower it but never raise it, and with no
  // device ready it is returned as it stands.
  return LowestOfReady(fSpec.MaxInputs, [](const TFamilyModelCaps &c) { return c.maxInputs; });
}

int32_t TDeviceListMultiDriver::GetMaxAudioInputs() {
  return LowestOfReady(fSpec.MaxInputs, [](const TFamilyModelCaps &c) { return c.maxAudioInputs; });
}

int32_t TDeviceListMultiDriver::GetMaxFrames(int32_t ScreenMode) {
  const int32_t m = Mode(ScreenMode);
  if (!Has(fSpec.FrameLogoModes, m))
    return 0;
  // In a halved mode both the family's count and each model's count are divided before they are
  // compared. With 8 family memories and a ready model of 6, the result is min(4, 3) = 3.
  const int32_t share = Has(fSpec.HalvedFrameModes, m) ? 2 : 1;
  return LowestOfReady(fSpec.FrameMemories / share, [&](const TFamilyModelCaps &c) { return c.maxFrames / share; });
}

int32_t TDeviceListMultiDriver::GetMaxLogos(int32_t ScreenMode) {
  if (!Has(fSpec.FrameLogoModes, Mode(ScreenMode)))
    return 0;
  return LowestOfReady(fSpec.LogoMemories, [](const TFamilyModelCaps &c) { return c.maxLogos; });
}

int32_t TDeviceListMultiDriver::GetMaxLayers(int32_t ScreenMode, int32_t ElementType) {
  const int32_t m = Mode(ScreenMode);
  // A mode outside the table gives a value-initialised row, so the column lookup still has a row
  // to read.
  const int32_t start = At(fSpec.MaxLayers, m)[size_t(CETIInputType(ElementType))];
  // The models' own tables have FamilyModeCount rows and are read with ElementType - 1, so a mode
  // or type outside them must stop here with the family's figure.
  if (!fSpec.LayersLoweredByDevices || !Within(ElementType, 1, 3) || !Within(m, 0, FamilyModeCount - 1))
    return start;
  return LowestOfReady(start, [&](const TFamilyModelCaps &c) { return c.maxLayers[size_t(m)][size_t(ElementType - 1)]; });
}

int32_t TDeviceListMultiDriver::GetMaxPIPs(int32_t ScreenMode) {
  const int32_t m = Mode(ScreenMode);
  const int32_t start = At(fSpec.MaxPIPs, m);
  if (!fSpec.PIPsLoweredByDevices || !Within(m, 0, FamilyModeCount - 1))
    return start;
  return LowestOfReady(start, [&](const TFamilyModelCaps &c) { return c.maxPIPs[size_t(m)]; });
}

int32_t TDeviceListMultiDriver::GetMaxDisplayLayers(int32_t ScreenMode, int32_t, int32_t ElementType) {
  if (fSpec.DisplayLayersFromPlain)
    return GetMaxLayers(ScreenMode, ElementType);
  const int32_t m = Mode(ScreenMode);
  const int32_t start = At(fSpec.MaxDisplayLayers, m)[size_t(CETIInputType(ElementType))];
  if (!fSpec.LayersLoweredByDevices || !Within(ElementType, 1, 3) || !Within(m, 0, FamilyModeCount - 1))
    return start;
  return LowestOfReady(start,
                       [&](const TFamilyModelCaps &c) { return c.maxDisplayLayers[size_t(m)][size_t(ElementType - 1)]; });
}

int32_t TDeviceListMultiDriver::GetMaxDisplayPIPs(int32_t ScreenMode, int32_t Display) {
  if (fSpec.DisplayPIPs == TDisplayPIPLimit::PlainPIPs)
    return GetMaxPIPs(ScreenMode);
  // The PIP limit is here the layer limit of element type 1 on the same display, already lowered
  // by the ready models where the family asks for it.
  if (fSpec.DisplayPIPs == TDisplayPIPLimit::DisplayLiveLayers)
    return GetMaxDisplayLayers(ScreenMode, Display, 1);
  const int32_t m = Mode(ScreenMode);
  const int32_t start = At(fSpec.MaxDisplayPIPs, m);
  if (!fSpec.DisplayPIPsLoweredByDevices || !Within(m, 0, FamilyModeCount - 1))
    return start;
  return LowestOfReady(start, [&](const TFamilyModelCaps &c) { return c.maxDisplayPIPs[size_t(m)]; });
}

bool TDeviceListMultiDriver::GetFrameValid(int32_t Frame) {
  if (!Within(Frame, 1, fSpec.FrameMemories))
    return false;
  // Bit Frame - 1 of the mask stands for the frame: a mask of 5 (binary 101) marks frames 1 and 3.
  // The whole list has to agree, whatever the filter mask says, and an empty list answers true.
  return All(false, [&](const TCommonDevice &d) { return (Var(d, fSpec.VarPFRAMES_VALID) >> (Frame - 1)) & 1; });
}

bool TDeviceListMultiDriver::GetLogoValid(int32_t Logo) {
  if (!Within(Logo, 1, fSpec.LogoMemories))
    return false;
  return All(false, [&](const TCommonDevice &d) { return (Var(d, fSpec.VarPLOGOS_VALID) >> (Logo - 1)) & 1; });
}

bool TDeviceListMultiDriver::CheckDevicesSwitcherModeSupported(bool Filtered, int32_t ScreenMode) {
  const int32_t m = Mode(ScreenMode);
  return All(Filtered, [&](const TCommonDevice &d) {
    // A mode without a row in the model's table counts as unsupported, so one selected device is
    // then enough to make the answer false.
    return Within(m, 0, FamilyModeCount - 1) && Caps(d).modeEnabled[size_t(m)];
  });
}

bool TDeviceListMultiDriver::FirmwareRecent(uint16_t Value) const {
  // The top bit of the high byte is dropped before comparing. For 0x8203 the high byte 130 becomes
  // 2 and the low byte is 3, so 2 * 256 + 3 = 515 is held against MinFirmware.
  const int32_t major = (Value / 256) % 128, minor = Value % 256;
  return major * 256 + minor >= fSpec.MinFirmware;
}

QString TDeviceListMultiDriver::CheckDevicesVersion(bool Filtered, const QString &Text) {
  const TIndexList cell = Cell(fSpec.VersionIndex);
  // The version the controller expects is the default value of the version variable, taken from
  // the first device even when the filter leaves that device out.
  const int32_t expected = Count() > 0 ? Device(0)->Driver()->GetVarDefaultValue(fSpec.VarVERV) : 0;
  // The highest version must be known before any device is judged, hence two passes over the list.
  // Devices that are not connected count in neither.
  int32_t highest = 0;
  for (int i = 0; i < Count(); ++i) {
    const TCommonDevice &d = *Device(i);
    if (Selected(Filtered, i) && d.Driver()->Connected())
      highest = std::max<int32_t>(highest, Var(d, fSpec.VarVERV, cell));
  }
  QStringList entries;
  if (expected < highest)
    entries << Text;
  for (int i = 0; i < Count(); ++i) {
    const TCommonDevice &d = *Device(i);
    if (!Selected(Filtered, i) || !d.Driver()->Connected())
      continue;
    const int32_t version = Var(d, fSpec.VarVERV, cell);
    bool outdated;
    // The reference is the higher of expected and highest. Expecting 5 with devices at 7 and 6
    // lists Text and the 6; expecting 5 with devices at 4 and 3 lists both. Only when the highest
    // equals the expected version does the firmware number in VarVERUPD count as well.
    if (expected < highest)
      outdated = version < highest;
    else if (highest < expected)
      outdated = version < expected;
    else
      outdated = version < expected || !FirmwareRecent(Var(d, fSpec.VarVERUPD));
    if (outdated)
      entries << QStringLiteral("%1 - %2").arg(fSpec.ModelName(d.Driver()->DeviceType()),
                                                d.Driver()->ComDriver()->IPRemoteAddress());
  }
  // Two entries to a line.
  QString list;
  // Even positions start a new line and odd ones follow a bar, so three entries give a line with
  // two and a line with one. The list therefore begins with a line break, which the heading below
  // relies on.
  for (qsizetype k = 0; k < entries.size(); ++k)
    list += (k % 2 == 0 ? QStringLiteral("\r\n") : QStringLiteral(" | ")) + entries[k];
  if (Count() > 0)
    Log(QStringLiteral("CheckDevicesVersion()"), list);
  // An empty string tells the caller that there is nothing to update.
  if (list.isEmpty())
    return QString();
  return QStringLiteral("Controller && Devices are not fully compatible.\r\nYou should update :\r\n") + list;
}
