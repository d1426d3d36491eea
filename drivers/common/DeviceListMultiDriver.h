// The part of a family's multi-device driver that holds no protocol variable of its own: the switchers
// of one screen, their device file, the selection mask that every Devices operation honours, the
// events raised to the screen, the log texts, and the planned writes that a value the protocol cannot
// carry stops before any switcher is written. Each family's multi-driver derives from it, directly or
// through the common-table driver.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <QString>

#include "drivers/common/CommonDevice.h"
#include "drivers/common/FamilySpec.h"
#include "links/MultiDriverFactory.h"
#include "links/MultiDriverTypes.h"

class TLogCommander;
class TLogUnit;

class TDeviceListMultiDriver : public TFamilyMultiDriver {
public:
  // Without a log unit.
  explicit TDeviceListMultiDriver(const TFamilySpec &Spec);
  // With the log unit "<family word>Multidriver_" + ScreenName of LogCommander.
  TDeviceListMultiDriver(const TFamilySpec &Spec, const QString &ScreenName, TLogCommander *LogCommander);
  ~TDeviceListMultiDriver() override;
  TDeviceListMultiDriver(const TDeviceListMultiDriver &) = delete;
  TDeviceListMultiDriver &operator=(const TDeviceListMultiDriver &) = delete;

  const TFamilySpec &Spec() const { return fSpec; }
  int Count() const { return int(fDevices.size()); }
  bool Activated() const { return fActivated; }
  const QString &FilePathName() const { return fFilePathName; }
  TLogUnit *Logger() const { return fLogger; }
  // One entry per device at least (a family may keep a longer mask); true: selected.
  const std::vector<bool> &Mask() const { return fMask; }

  // False, with the devices and the mask as they were, for a missing file, one that does not parse, a
  // document element other than "VEK" or one without children. Otherwise one device per item, each
  // item named "Item" and its position read into its device.
  bool LoadFromFile(const QString &Path) override;
  // False for an empty path or a failed write; the old file stays whole then.
  bool SaveToFile(const QString &Path) override;
  // Null outside the list.
  TCommonDevice *GetItem(int Index) const;
  void ConnectAllDevices();
  void DisconnectAllDevices();

  // The device's handlers; Sender is the device's protocol driver.
  void OnDeviceConnectionChange(TDeviceDriver *Sender);
  virtual void OnDeviceAfterVariableChange(TDeviceDriver *Sender, int32_t VarNumber, const TIndexList &Indexes);
  void OnDeviceAfterVariableReceived(TDeviceDriver *Sender, int32_t VarNumber, const TIndexList &Indexes);

  // The variables whose change raises OnMultiDriverEvent: the description's WatchedVars.
  bool IsWatched(int32_t VarNumber) const;
  // The T-bar's Reading as the TBAR value of device Index; 0 outside the list.
  int32_t CETITBarPosition(int32_t Index, int32_t Reading) const;
  // The lowest placement from 0 up that no soft-edge device holds.
  int32_t GetFirstFreePlacement() const;

  // ---- Device administration
  bool GetActivated() override;
  void SetActivated(bool Value) override;
  void AddDevice() override;
  void RemoveDevice(int32_t Index) override;
  int32_t GetNbDevices() override;
  QString GetDeviceName(int32_t Index) override;
  QString GetDeviceIP(int32_t Index) override;
  int32_t GetDeviceConnectionStatus(int32_t Index) override;
  QString GetDeviceTypeStatus(int32_t Index) override;
  void GetDeviceConnectionSettings(int32_t Index, TConnectionType &ConnectionType, int32_t &ComPort, int32_t &LocalPort, QString &RemoteAddress, int32_t &RemotePort) override;
  void SetDeviceName(int32_t Index, const QString &Name) override;
  void SetDeviceIP(int32_t Index, const QString &Address) override;
  void SetDeviceConnectionSettings(int32_t Index, TConnectionType ConnectionType, int32_t ComPort, int32_t LocalPort, const QString &RemoteAddress, int32_t RemotePort) override;

  // ---- Selection
  void FilterDeviceNone() override;
  void FilterDeviceAll() override;
  void FilterDeviceByIndex(int32_t Index) override;
  void FilterDeviceBySource(int32_t Source) override;
  void FilterDeviceByTBar() override;

  // ---- Capacities: the ready devices count, whatever the selection
  int32_t GetMaxDevices(int32_t Mode) override;
  int32_t GetMaxScalers(int32_t Mode) override;
  int32_t GetMaxVideoInputs() override;
  int32_t GetMaxAudioInputs() override;
  int32_t GetMaxFrames(int32_t Mode) override;
  int32_t GetMaxLogos(int32_t Mode) override;
  int32_t GetMaxLayers(int32_t Mode, int32_t ElementType) override;
  int32_t GetMaxPIPs(int32_t Mode) override;
  int32_t GetMaxDisplayLayers(int32_t Mode, int32_t Display, int32_t ElementType) override;
  int32_t GetMaxDisplayPIPs(int32_t Mode, int32_t Display) override;
  bool GetFrameValid(int32_t Frame) override;
  bool GetLogoValid(int32_t Logo) override;

  // The screen's switchers and their versions: the report that starts with Text, empty when none is behind.
  QString CheckDevicesVersion(bool Filtered, const QString &Text) override;
  bool CheckDevicesSwitcherModeSupported(bool Filtered, int32_t Mode) override;

  // ---- Checks of the devices' state
  bool CheckDevicesSupported(bool Filtered) override;
  bool CheckDevicesReady(bool Filtered) override;
  bool CheckDevicesWaiting(bool Filtered) override;

  void SetDevicesVarFilter(bool Filtered, bool FilterSend, bool FilterReceive) override;
  void SetDevicesWaiting(bool Filtered, TDeviceWaiting Status) override;
  // The spec's ScreenSize variables of the first selected device.
  TPoint GetDevicesScreenSize(bool Filtered) override;
  // Raw text to each switcher's link, outside the variable protocol.
  void SendDevices(bool Filtered, const QString &Text) override;

  // ---- The layer tables: the console's own record of which element sits on which switcher layer;
  // nothing is sent
  int32_t GetDevicePresetElementLayer(int32_t Index, int32_t Preset, int32_t ElementType, int32_t ElementId) override;
  int32_t GetDevicePresetLayerElement(int32_t Index, int32_t Preset, int32_t ElementType, int32_t Layer) override;
  void SetDeviceResetPresetElementAssignment(int32_t Index, int32_t Preset, int32_t ElementType, int32_t ElementId) override;
  void SetDeviceResetPresetElementsAssignment(int32_t Index, int32_t Preset, int32_t ElementType) override;
  void SetDeviceUpdatePresetElementInfo(int32_t Index, int32_t Preset, int32_t ElementType, int32_t ElementId,
                                        const QString &Tag, int32_t Source, int32_t Input) override;
  void SetDevicesResetPresetElementsAssignment(bool Filtered, int32_t Preset) override;
  void SetDevicesCopyPresetElementsAssignment(bool Filtered, int32_t FromPreset, int32_t ToPreset) override;

protected:
  // The switcher layer of an element type's table position, and back; the common table's numbering
  // unless the family numbers its layers otherwise.
  virtual int32_t LayerOfPosition(int32_t ElementType, int32_t Position) const;
  virtual int32_t PositionOfLayer(int32_t ElementType, int32_t Layer) const;
  // A layer-table log record "D%d: %s".
  void LogLayers(const char *Name, int Index) const;
  void ResetBank(TCommonDevice &Device, int32_t Preset, int32_t ElementType);
  // The device switcher mode of a screen mode.
  int32_t Mode(int32_t ScreenMode) const;
  // A firmware version VERUPD at least the family's oldest without update.
  bool FirmwareRecent(uint16_t Value) const;
  // One write an operation plans: a cell and the value its conversion gave, not yet narrowed.
  struct TPlannedWrite {
    int32_t var;
    TIndexList indexes;
    int64_t value;
  };
  using TPlan = std::vector<TPlannedWrite>;
  using TPlanner = std::function<void(TCommonDevice &Device, int Index, TPlan &Writes)>;
  // Planner adds each selected device's writes in list order; the values are checked before anything
  // goes out. False, with nothing sent and a "RangeError" record, when one leaves 0..65535.
  bool SendPlanned(bool Filtered, const char *Operation, const TPlanner &Planner);
  // The same writes to every selected device.
  bool SendToSelected(bool Filtered, const char *Operation, const TPlan &Writes);
  // A log record naming the operation and the value; nothing is sent.
  void RangeError(const char *Operation, int64_t Value) const;
  // Action on each selected device in list order.
  void ForEachSelected(bool Filtered, const std::function<void(TCommonDevice &, int)> &Action);

  // A new device of the family, not yet in the list.
  virtual std::unique_ptr<TCommonDevice> CreateDevice(TLogCommander *LogCommander);
  // After the device's link closed and before it leaves the list.
  virtual void OnRemovingDevice(TCommonDevice &Device);
  // A load that goes ahead empties the mask.
  virtual void ClearMaskForLoad() { fMask.clear(); }

  void Log(const QString &Name, const QString &Value) const;
  // GetItem without its log record.
  TCommonDevice *Device(int Index) const {
    return Index >= 0 && Index < Count() ? fDevices[size_t(Index)].device.get() : nullptr;
  }
  bool Selected(bool Filtered, int Index) const;
  bool IsReady(const TCommonDevice &Device) const { return Device.Driver()->ConnectionInfo() == ciReady; }
  const TFamilyModelCaps &Caps(const TCommonDevice &Device) const { return fSpec.Caps(Device.Driver()->DeviceType()); }
  // True when Test holds for every selected device; stops at the first that fails.
  bool All(bool Filtered, const std::function<bool(const TCommonDevice &)> &Test) const;
  // True when Test holds for a selected device; stops at the first.
  bool Any(bool Filtered, const std::function<bool(const TCommonDevice &)> &Test) const;
  // Start lowered to Value of every ready device.
  int32_t LowestOfReady(int32_t Start, const std::function<int32_t(const TFamilyModelCaps &)> &Value) const;
  // With Filtered, the first selected device; else device 0. Null when there is none.
  const TCommonDevice *FirstSelected(bool Filtered) const;
  uint16_t Var(const TCommonDevice &Device, int32_t VarNumber, const TIndexList &Indexes = {}) const {
    return Device.Driver()->GetVar(VarNumber, Indexes);
  }
  // A rate in hundredths of a hertz: "50.0Hz", "59.94Hz", "50.05Hz".
  static QString RateText(uint16_t Value);

  // Placement in a screen of soft-edge devices (TSoftEdgeDevice); other devices neither hold nor take
  // one. A soft-edge device added takes the lowest free placement; one removed lowers those above it.
  // After the device at Placement left: every placement above moves down by one.
  void SetPlacementOnRemoval(int32_t Placement);
  // Placement within 0..MaxPlacement is stored; nothing else, and no other device moves.
  void SetPlacement(int32_t Index, int32_t Placement);
  // -1 for none.
  int32_t Placement(int32_t Index) const;

private:
  struct TEntry {
    std::unique_ptr<TCommonDevice> device;
    uint64_t key; // never reused, unlike a position or an address
  };
  // "Getting <device word> n°2"
  QString DeviceText(const char *Verb, int Index) const;
  void ClearDevices();
  std::vector<uint64_t> Keys() const;
  TCommonDevice *ByKey(uint64_t Key) const;
  int PositionOf(uint64_t Key) const;
  // Action on every device there is at the start, skipping those removed meanwhile.
  void ForEachDevice(const std::function<void(TCommonDevice &)> &Action);

  const TFamilySpec &fSpec;
  QString fFilePathName;
  bool fActivated = false;
  std::vector<TEntry> fDevices;
  std::vector<bool> fMask;
  TLogUnit *fLogger = nullptr;
  uint64_t fLastKey = 0;
};
