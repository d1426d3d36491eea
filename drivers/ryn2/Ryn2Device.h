// One Ryn2 switcher of a screen: the soft-edge device on the Ryn2 description with its own driver, plus
// the reference synchronisation asked of each input and where a source's input and plug are found.
#pragma once
#include <array>
#include <cstdint>

#include "drivers/common/SoftEdgeDevice.h"
#include "drivers/ryn2/Ryn2Driver.h"

class TRyn2Device : public TSoftEdgeDevice {
public:
  static constexpr int InputCount = 8;

  explicit TRyn2Device(const QString &Name = QString(), TLogCommander *LogCommander = nullptr);
  explicit TRyn2Device(TLogCommander *LogCommander) : TRyn2Device(QString(), LogCommander) {}

  TRyn2Driver *Driver() const { return static_cast<TRyn2Driver *>(TCommonDevice::Driver()); }

  // Inputs 0..7; nothing for another.
  bool inputRefSync(int Input) const { return Input >= 0 && Input < InputCount && fInputRefSync[size_t(Input)]; }
  void SetInputRefSync(int Input, bool Flag);
  // Bit i set when input i asks for reference synchronisation.
  int32_t GetRefInSyncValue() const;
  // The 0-based input and the plug (P_PLUGNUM) of the first live layer of presets 0 then 1 that shows
  // Source (a device source number); -1 for what was not found.
  void GetSourceInputPlug(int32_t Source, int32_t &Input, int32_t &Plug) const;
  // The live entry (1..4) of bank Preset that holds Source; -1 for none or another preset.
  int32_t GetSourcePresetLayer(int32_t Source, int32_t Preset) const;

  QString GetLayersInfo() const override;
  // Also clears every input's reference synchronisation.
  void Reset() override;

private:
  std::array<bool, InputCount> fInputRefSync{};
};
