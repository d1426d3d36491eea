// The multi-device driver of a family on the common core: the switchers of one screen, their device
// file, the selection mask that every Devices operation honours, the events raised to the screen, and
// the capacities, checks and readers of the switcher family interface, all from the family's
// description. A family folder derives from it for the few operations its switchers answer otherwise.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <QString>

#include "drivers/common/CommonDevice.h"
#include "drivers/common/FamilySpec.h"
#include "links/MultiDriverTypes.h"
#include "links/MultiDriverFactory.h"

class TLogCommander;
class TLogUnit;

class TCommonMultiDriver : public TFamilyMultiDriver {
public:
  // Without a log unit.
  explicit TCommonMultiDriver(const TFamilySpec &Spec);
  // With the log unit "<family word>Multidriver_" + ScreenName of LogCommander.
  TCommonMultiDriver(const TFamilySpec &Spec, const QString &ScreenName, TLogCommander *LogCommander);
  ~TCommonMultiDriver() override;
  TCommonMultiDriver(const TCommonMultiDriver &) = delete;
  TCommonMultiDriver &operator=(const TCommonMultiDriver &) = delete;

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
  void OnDeviceAfterVariableChange(TDeviceDriver *Sender, int32_t VarNumber, const TIndexList &Indexes);
  void OnDeviceAfterVariableReceived(TDeviceDriver *Sender, int32_t VarNumber, const TIndexList &Indexes);

  // The variables whose change raises OnMultiDriverEvent.
  static bool IsWatched(int32_t VarNumber);
  // The T-bar's Reading as the TBAR value of device Index; 0 outside the list.
  int32_t CETITBarPosition(int32_t Index, int32_t Reading) const;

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

  // ---- Selection
  void FilterDeviceNone() override;
  void FilterDeviceAll() override;
  void FilterDeviceByIndex(int32_t Index) override;
  void FilterDeviceBySource(int32_t Source) override;
  void FilterDeviceByTBar() override;

  // ---- Checks
  bool CheckDevicesSupported(bool Filtered) override;
  bool CheckDevicesReady(bool Filtered) override;
  QString CheckDevicesVersion(bool Filtered, const QString &Text) override;
  bool CheckDevicesSwitcherModeSupported(bool Filtered, int32_t Mode) override;
  bool CheckDevicesVideoOutOption(bool Filtered) override;
  bool CheckDevicesInputsAutoSetting(bool Filtered) override;
  bool CheckDevicesSourceSettingsCentering(bool Filtered, int32_t Source) override;
  bool CheckDevicesSourceSettingsKeyingGrab(bool Filtered, int32_t Source) override;
  bool CheckDevicesCaptureReady(bool Filtered) override;
  bool CheckDevicesCaptureLogoFrame(bool Filtered) override;
  bool CheckDevicesControlSettingsEraseMemory(bool Filtered) override;
  bool CheckDevicesControlSettingsDefaultValue(bool Filtered) override;
  bool CheckDevicesWaiting(bool Filtered) override;
  bool CheckDevicesTakeAvailable(bool Filtered) override;
  bool CheckDevicesTakeRunning(bool Filtered) override;
  bool CheckDevicesTBarAvailable(bool Filtered) override;
  bool CheckDevicesSourceIsMultiFormat(bool Filtered, int32_t Source) override;
  bool CheckDevicesSourceFormatValid(bool Filtered, int32_t Source, int32_t Format) override;
  bool CheckDevicesSourceIsVideo(bool Filtered, int32_t Source) override;
  bool CheckDevicesSourceIsSDTV(bool Filtered, int32_t Source) override;
  bool CheckDevicesSourceIsComposite(bool Filtered, int32_t Source) override;
  bool CheckDevicesSourceIsNTSC(bool Filtered, int32_t Source) override;
  bool CheckDevicesSourceIsAnalogic(bool Filtered, int32_t Source) override;
  bool CheckDevicesSourceIsInterlaced50(bool Filtered, int32_t Source) override;
  bool CheckDevicesSourceIsInterlaced60(bool Filtered, int32_t Source) override;
  bool CheckDevicesSourceIsKeyable(bool Filtered, int32_t Mode, int32_t Source, bool DualHead) override;
  bool CheckDevicesAllConcernedBySource(bool Filtered, int32_t Source) override;
  bool CheckDevicesAudioOutputValid(bool Filtered, int32_t AudioOutput) override;
  bool CheckDevicesReferenceValid(bool Filtered, int32_t Reference) override;
  bool CheckDevicesRecordingModeValid(bool Filtered, int32_t Mode, int32_t RecordingMode) override;
  bool CheckDevicesInputValid(bool Filtered, int32_t Input) override;
  bool CheckDevicesInputPlugEDID(bool Filtered, int32_t Input, int32_t Plug) override;
  bool CheckDevicesAudioInputValid(bool Filtered, int32_t AudioInput) override;
  bool CheckDevicesAudioInputSDIEmbedded(bool Filtered, int32_t AudioInput) override;
  bool CheckDevicesAudioAuxInputValid(bool Filtered, int32_t AudioAuxInput) override;
  bool CheckDevicesLogoAnimValid(bool Filtered, int32_t Logo) override;
  bool CheckDevicesCaptureFrameValid(bool Filtered, int32_t Mode) override;
  bool CheckDevicesCaptureLogoValid(bool Filtered, int32_t Mode) override;
  bool CheckDevicesCaptureAnimValid(bool Filtered, int32_t Mode) override;
  bool CheckDevicesSmoothValid(bool Filtered) override;
  bool CheckDevicesTransitionEffectValid(bool Filtered, int32_t ElementType, int32_t Transition) override;
  bool CheckDevicesTransitionInDirectionValid(bool Filtered, int32_t ElementType, int32_t Transition, int32_t Direction) override;
  bool CheckDevicesTransitionOutDirectionValid(bool Filtered, int32_t ElementType, int32_t Transition, int32_t Direction) override;
  bool CheckDevicesBorderValid(bool Filtered, int32_t BorderStyle) override;
  bool CheckDevicesFlipValid(bool Filtered, int32_t SourceType) override;
  bool CheckDevicesCloneValid(bool Filtered, int32_t Mode, int32_t SourceType, int32_t CloneMode) override;

  // ---- Readers of the first selected device
  int32_t GetDevicesPatternOnOutput(bool Filtered, int32_t Output) override;
  int32_t GetDevicesSourceSettingsAspectRatioIn(bool Filtered, int32_t Source) override;
  int32_t GetDevicesSourceSettingsAspectRatioOut(bool Filtered, int32_t Source) override;
  int32_t GetDevicesSourceSettingsOverScan(bool Filtered, int32_t Source) override;
  int32_t GetDevicesSourceSettingsForce4_3(bool Filtered, int32_t Source) override;
  int32_t GetDevicesSourceSettingsRedLevel(bool Filtered, int32_t Source) override;
  int32_t GetDevicesSourceSettingsGreenLevel(bool Filtered, int32_t Source) override;
  int32_t GetDevicesSourceSettingsBlueLevel(bool Filtered, int32_t Source) override;
  int32_t GetDevicesSourceSettingsClock(bool Filtered, int32_t Source) override;
  int32_t GetDevicesSourceSettingsMaxClock(bool Filtered, int32_t Source) override;
  int32_t GetDevicesSourceSettingsPhase(bool Filtered, int32_t Source) override;
  TPoint GetDevicesSourceSettingsPosition(bool Filtered, int32_t Source) override;
  TPoint GetDevicesSourceSettingsSize(bool Filtered, int32_t Source) override;
  int32_t GetDevicesSourceSettingsBrightness(bool Filtered, int32_t Source) override;
  int32_t GetDevicesSourceSettingsContrast(bool Filtered, int32_t Source) override;
  int32_t GetDevicesSourceSettingsColor(bool Filtered, int32_t Source) override;
  int32_t GetDevicesSourceSettingsHue(bool Filtered, int32_t Source) override;
  TPoint GetDevicesSourceSettingsZoomPosition(bool Filtered, int32_t Source) override;
  TPoint GetDevicesSourceSettingsZoomSize(bool Filtered, int32_t Source) override;
  int32_t GetDevicesSourceSettingsPulldown(bool Filtered, int32_t Source, int32_t Kind) override;
  int32_t GetDevicesSourceSettingsFormat(bool Filtered, int32_t Source) override;
  int32_t GetDevicesSourceSettingsMotionCorrection(bool Filtered, int32_t Source) override;
  bool GetDevicesSourceSettingsKeyingGrabberEnable(bool Filtered, int32_t Source) override;
  TPoint GetDevicesSourceSettingsKeyingGrabberPosition(bool Filtered, int32_t Source) override;
  int32_t GetDevicesSourceSettingsKeyingChromaRedLevel(bool Filtered, int32_t Source) override;
  int32_t GetDevicesSourceSettingsKeyingChromaGreenLevel(bool Filtered, int32_t Source) override;
  int32_t GetDevicesSourceSettingsKeyingChromaBlueLevel(bool Filtered, int32_t Source) override;
  TPoint GetDevicesCaptureLogoPosition(bool Filtered) override;
  TPoint GetDevicesCaptureLogoSize(bool Filtered) override;
  int32_t GetDevicesCaptureKeyingType(bool Filtered) override;
  int32_t GetDevicesCaptureKeyingLumaLevel(bool Filtered, int32_t Kind) override;
  int32_t GetDevicesCaptureKeyingChromaRedLevel(bool Filtered) override;
  int32_t GetDevicesCaptureKeyingChromaGreenLevel(bool Filtered) override;
  int32_t GetDevicesCaptureKeyingChromaBlueLevel(bool Filtered) override;
  int32_t GetDevicesCaptureKeyingTolerance(bool Filtered) override;
  bool GetDevicesCaptureKeyingInvert(bool Filtered) override;
  bool GetDevicesCaptureKeyingGrabberEnable(bool Filtered) override;
  TPoint GetDevicesCaptureKeyingGrabberPosition(bool Filtered) override;
  int32_t GetDevicesCaptureBackgroundColor(bool Filtered, int32_t Index) override;
  int32_t GetDevicesCaptureTime(bool Filtered) override;
  int32_t GetDevicesCaptureFrameCount(bool Filtered) override;

protected:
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
  int32_t Mode(int32_t ScreenMode) const;
  // True when Test holds for every selected device; stops at the first that fails.
  bool All(bool Filtered, const std::function<bool(const TCommonDevice &)> &Test) const;
  // True when Test holds for a selected device; stops at the first.
  bool Any(bool Filtered, const std::function<bool(const TCommonDevice &)> &Test) const;
  // Start lowered to Value of every ready device.
  int32_t LowestOfReady(int32_t Start, const std::function<int32_t(const TFamilyModelCaps &)> &Value) const;
  // With Filtered, the first selected device; else device 0. Null when there is none.
  const TCommonDevice *FirstSelected(bool Filtered) const;
  // The switcher input (converted back and forth) that carries Source on Device; -1 for none.
  int32_t SourceDeviceInput(const TCommonDevice &Device, int32_t Source) const;
  uint16_t Var(const TCommonDevice &Device, int32_t VarNumber, const TIndexList &Indexes = {}) const {
    return Device.Driver()->GetVar(VarNumber, Indexes);
  }

private:
  struct TEntry {
    std::unique_ptr<TCommonDevice> device;
    uint64_t key; // never reused, unlike a position or an address
  };
  // "Getting KaleonDevice n°2"
  QString DeviceText(const char *Verb, int Index) const;
  void ClearDevices();
  std::vector<uint64_t> Keys() const;
  TCommonDevice *ByKey(uint64_t Key) const;
  int PositionOf(uint64_t Key) const;
  // Action on every device there is at the start, skipping those removed meanwhile.
  void ForEachDevice(const std::function<void(TCommonDevice &)> &Action);
  // Readers: Read of the first selected device, or Default.
  template <class T> T Read(bool Filtered, T Default, const std::function<T(const TCommonDevice &)> &Read) const;
  // Source readers: Read at the device input of Source, or Default.
  template <class T>
  T ReadSource(bool Filtered, int32_t Source, T Default,
               const std::function<T(const TCommonDevice &, const TIndexList &)> &Read) const;
  int32_t ReadSourceVar(bool Filtered, int32_t Source, int32_t VarNumber) const;
  TPoint ReadSourcePoint(bool Filtered, int32_t Source, int32_t VarX, int32_t VarY) const;
  TPoint GrabberPosition(bool Filtered, int32_t VarH, int32_t VarV) const;
  int32_t ReadVar(bool Filtered, int32_t VarNumber) const;
  bool SourceCheck(bool Filtered, int32_t Source, const std::function<bool(const TCommonDevice &, int32_t)> &Test) const;

  const TFamilySpec &fSpec;
  QString fFilePathName;
  bool fActivated = false;
  std::vector<TEntry> fDevices;
  std::vector<bool> fMask;
  TLogUnit *fLogger = nullptr;
  uint64_t fLastKey = 0;
};
