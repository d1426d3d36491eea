/*
 * Adds to the soft-edge device the Ryn2 driver, a reference-sync flag for each input, and lookups
 * from a source to its layer, input and plug. The flags live in this object, while the lookups
 * read either driver variables or the layer element tables.
 */
#include "drivers/ryn2/Ryn2Device.h"

#include "drivers/ryn2/Ryn2Consts.h"
#include "drivers/ryn2/Ryn2VariableTable.h"

TRyn2Device::TRyn2Device(const QString &Name, TLogCommander *LogCommander)
    : TSoftEdgeDevice(Ryn2Spec, Ryn2DefaultSEBCurve, Name, LogCommander, std::make_unique<TRyn2Driver>(LogCommander)) {}

void TRyn2Device::SetInputRefSync(int Input, bool Flag) {
  if (Input >= 0 && Input < InputCount)
    fInputRefSync[size_t(Input)] = Flag;
}

int32_t TRyn2Device::GetRefInSyncValue() const {
  int32_t bits = 0;
  // Input i is bit i: flags on inputs 0 and 3 give 1 + 8 = 9.
  for (int i = 0; i < InputCount; ++i)
    if (fInputRefSync[size_t(i)])
      bits |= 1 << i;
  return bits;
}

void TRyn2Device::GetSourceInputPlug(int32_t Source, int32_t &Input, int32_t &Plug) const {
  Input = -1;
  Plug = -1;
  const TCommonDriver &d = *Driver();
  const int first = Spec().FirstLiveLayer, live = Spec().LayerCounts[lkLive];
  // Preset 0 is searched first, so its layer wins when both presets show the source with a known
  // plug.
  for (int preset = 0; preset < 2; ++preset)
    for (int layer = first; layer < first + live && (Input == -1 || Plug == -1); ++layer) {
      if (d.GetVar(rv::PE_SOURCENUM, {preset, layer}) != Source)
        continue;
      Input = d.GetVar(rv::PE_INPUTNUM, {preset, layer});
      if (Input >= 1 && Input <= InputCount) {
        // The switcher counts inputs from 1 and P_PLUGNUM is indexed from 0: input 3 reads entry
        // 2.
        --Input;
        Plug = d.GetVar(rv::P_PLUGNUM, {preset, Input});
      }
    }
}

int32_t TRyn2Device::GetSourcePresetLayer(int32_t Source, int32_t Preset) const {
  if (Preset < 0 || Preset > 1)
    return -1;
  for (int i = 0; i < Spec().LayerCounts[lkLive]; ++i)
    if (GetLayerElementInfo(Preset, 1, i).source == Source)
      return i + 1;
  return -1;
}

QString TRyn2Device::GetLayersInfo() const {
  QString text;
  for (int preset = 0; preset < 2; ++preset) {
    text += preset == 0 ? QStringLiteral("Current -> ") : QStringLiteral(" / Next -> ");
    const char *const kinds[LayerKindCount] = {"Live", " Frame", " Logo"};
    for (int kind = 0; kind < LayerKindCount; ++kind) {
      text += QLatin1String(kinds[kind]);
      for (int i = 0; i < Spec().LayerCounts[kind]; ++i) {
        // Element kinds start at 1, LayerCounts at 0.
        const TElementInfo e = GetLayerElementInfo(preset, kind + 1, i);
        text += QStringLiteral(" %1(%2/%3)").arg(e.id).arg(e.tag).arg(e.source);
      }
    }
  }
  return text;
}

void TRyn2Device::Reset() {
  // The base reset does not know the flags, so they are cleared here.
  TSoftEdgeDevice::Reset();
  fInputRefSync.fill(false);
}
