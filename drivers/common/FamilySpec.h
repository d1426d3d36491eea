// The description of one switcher family on the common core: its variable table, the variables the core
// watches, its models, its layer tables and the few rules in which families differ.
#pragma once
#include <cstdint>
#include <span>

#include <QString>

#include "links/ConnectionTypes.h"
#include "links/DeviceVariable.h"

// Layer table kinds, as the element types number them (1 live, 2 frame, 3 logo) minus one.
enum TLayerKind : int { lkLive = 0, lkFrame = 1, lkLogo = 2, LayerKindCount = 3 };

struct TFamilySpec {
  const TDeviceVariableDescriptor *Table = nullptr;
  int32_t Count = 0;

  // The variables the driver and the device watch, by number in Table.
  int32_t VarDEV = -1;
  int32_t VarDIESE = -1;
  int32_t VarORBEL = -1;
  int32_t VarCOPKIND = -1;
  int32_t VarTAKE = -1;
  int32_t VarTAKEAVA = -1;
  int32_t VarPE_INPUTNUM = -1;
  int32_t VarPE_SOURCENUM = -1;
  // The switcher's layer number of the first live layer ([preset, layer] of the PE_ variables).
  int32_t FirstLiveLayer = 0;

  // ModelCodes[i] is the DEV code of model index i + 1; index 0 is every other code.
  std::span<const uint8_t> ModelCodes;
  // By model index, one more entry than ModelCodes.
  std::span<const char *const> ModelNames;
  std::span<const bool> Supported;

  // Entries of each layer table of a preset bank, by TLayerKind; at most 4, 2, 2.
  int LayerCounts[LayerKindCount] = {0, 0, 0};

  // "Kaleon": the family's word; "KaleonDevice": a device's name when none is given.
  const char *FamilyWord = "";
  const char *DeviceLiteral = "";

  // A variable whose writes are never dropped as unchanged; -1 for none.
  int32_t NeverDroppedVar = -1;
  // Layer tables of a new device: free entries (id -1), or zero-filled until Reset.
  bool LayersFreeAtCreation = true;
  // Whether a layer without an input (PE_INPUTNUM 0, or an entry's input 0) is passed over when a
  // source's input is looked up, rather than answering -1 at the first match.
  bool SourceInputSkipsNoInput = false;

  int ModelIndex(TDeviceType Code) const {
    for (size_t i = 0; i < ModelCodes.size(); ++i)
      if (ModelCodes[i] == Code)
        return int(i) + 1;
    return 0;
  }
  QString ModelName(TDeviceType Code) const { return QString::fromLatin1(ModelNames[size_t(ModelIndex(Code))]); }
  bool IsSupported(TDeviceType Code) const { return Supported[size_t(ModelIndex(Code))]; }
};
