// A switcher family for the model, core and show root tests: records every call like
// TRecordingMultiDriver and answers what the test scripted, and keeps a device list of its own (names,
// addresses, placements in the wall) that its device file stores.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include <QString>

#include "tests/peers/RecordingMultiDriver.h"
#include "tests/peers/ScriptedSwitchers.h"

// One layer of a switcher's preset as the scripted family keeps it: the element on it (-1 for none) and
// what the screen last told of that element.
struct TScriptedLayer {
  int32_t Id = -1;
  QString Tag;
  int32_t Source = -1;
  int32_t Input = 0;
  bool Frozen = false;
  friend bool operator==(const TScriptedLayer &, const TScriptedLayer &) = default;
};

// The limits a scripted family answers; -1 in a rule matches every mode, kind or display.
enum class TScriptedLimit { Layers, PIPs, DisplayLayers, DisplayPIPs, FrameMasks };

struct TScriptedDevice {
  QString Name;
  QString Address;
  int32_t Placement = 0;
  friend bool operator==(const TScriptedDevice &, const TScriptedDevice &) = default;
};

class TScriptedFamilyDriver : public TRecordingMultiDriver {
public:
  using TRecordingMultiDriver::TRecordingMultiDriver;
  ~TScriptedFamilyDriver() override {
    if (OnDestroy)
      OnDestroy(*this);
  }

  // RemoveDevice is recorded but removes nothing, as a driver that holds on to its devices.
  bool KeepDevicesOnRemove = false;
  // Called as the driver is freed (its screen owns it), so a test can still read its calls.
  std::function<void(const TScriptedFamilyDriver &)> OnDestroy;

  const std::vector<TScriptedDevice> &Devices() const { return fDevices; }
  // Replaces the device list without recording a call.
  void SetDevices(std::vector<TScriptedDevice> Devices) { fDevices = std::move(Devices); }

  // "VEK", "Devices", "Item0" ... with Name, IP and Placement; false when it could not be written.
  bool SaveToFile(const QString &FileName) override;
  // Replaces the device list; false, with the list unchanged, for a missing or foreign file.
  bool LoadFromFile(const QString &FileName) override;

  // Limits: the last rule set that matches answers; without one, the scripted answer or 0.
  void SetLimit(TScriptedLimit Limit, int32_t Value, int32_t Mode = -1, int32_t Kind = -1, int32_t Display = -1);

  // Validity answers by argument; when unset, the scripted answer or the family default. Direction is
  // -1 for the effect check, In tells the transition in from the transition out.
  std::function<bool(int32_t SourceKind, int32_t Effect, int32_t Direction, bool In)> TransitionValid;
  std::function<bool(int32_t Input)> InputValid;
  std::function<bool(int32_t Frame)> FrameValid;
  std::function<bool(int32_t Logo)> LogoValid;
  // GetDevicesLogoSize by logo number; a number not listed answers as scripted.
  std::map<int32_t, TPoint> LogoSizes;

  // The layers of a switcher's preset (stage) for a source kind, layer 0 first.
  using TLayerKey = std::tuple<int32_t, int32_t, int32_t>; // device, stage, kind
  std::map<TLayerKey, std::vector<TScriptedLayer>> Layers;
  // The ids on those layers, -1 for an empty layer.
  std::vector<int32_t> LayerIds(int32_t Device, int32_t Stage, int32_t Kind) const;
  // The device the last FilterDevice call left selected; nullopt for all (FilterDeviceAll, BySource,
  // ByTBar), -2 for none.
  std::optional<int32_t> Filter() const { return fFilter; }

  int32_t GetMaxLayers(int32_t Mode, int32_t ElementType) override;
  int32_t GetMaxPIPs(int32_t Mode) override;
  int32_t GetMaxDisplayLayers(int32_t Mode, int32_t Display, int32_t ElementType) override;
  int32_t GetMaxDisplayPIPs(int32_t Mode, int32_t Display) override;
  int32_t GetMaxFrameMasks(int32_t Mode) override;
  bool CheckDevicesTransitionEffectValid(bool Filtered, int32_t ElementType, int32_t Transition) override;
  bool CheckDevicesTransitionInDirectionValid(bool Filtered, int32_t ElementType, int32_t Transition,
                                              int32_t Direction) override;
  bool CheckDevicesTransitionOutDirectionValid(bool Filtered, int32_t ElementType, int32_t Transition,
                                               int32_t Direction) override;
  bool CheckDevicesInputValid(bool Filtered, int32_t Input) override;
  bool GetFrameValid(int32_t Frame) override;
  bool GetLogoValid(int32_t Logo) override;
  TPoint GetDevicesLogoSize(bool Filtered, int32_t Logo) override;

  void FilterDeviceNone() override;
  void FilterDeviceAll() override;
  void FilterDeviceByIndex(int32_t Index) override;
  void FilterDeviceBySource(int32_t Source) override;
  void FilterDeviceByTBar() override;

  // The ids go on layers 0, 1 ... in list order, replacing the table of that device, stage and kind.
  void SetDeviceAssignPresetElementsToLayers(int32_t Index, int32_t Mode, int32_t Preset, int32_t ElementType,
                                             const TIntegerList &Displays, const TIntegerList &Ids,
                                             const QStringList &Tags, const TIntegerList &Sources,
                                             const TIntegerList &Inputs, const TIntegerList &DualHeads) override;
  // Empties the element's layer.
  void SetDeviceResetPresetElementAssignment(int32_t Index, int32_t Preset, int32_t ElementType,
                                             int32_t ElementId) override;
  void SetDeviceUpdatePresetElementInfo(int32_t Index, int32_t Preset, int32_t ElementType, int32_t ElementId,
                                        const QString &Tag, int32_t Source, int32_t Input) override;
  void SetDevicesCopyPresetElementsAssignment(bool Filtered, int32_t FromPreset, int32_t ToPreset) override;
  int32_t GetDevicePresetElementLayer(int32_t Index, int32_t Preset, int32_t ElementType,
                                      int32_t ElementId) override;
  int32_t GetDevicePresetLayerElement(int32_t Index, int32_t Preset, int32_t ElementType, int32_t Layer) override;
  bool GetDevicePresetLayerElementFreezed(int32_t Index, int32_t Preset, int32_t ElementType, int32_t Layer) override;
  // Freezes a live layer of the selected devices.
  void SetDevicesPresetLayerFreeze(bool Filtered, int32_t Preset, int32_t Layer, bool Freeze) override;

  // --- Soft edge, kept per switcher. A value never set answers as scripted; curve points never set
  // answer the family's default curve, as device -1 and set -1 do: (26, 129), then (128, 232).
  enum class TBlackValue { Size, R, G, B };
  using TPatternKey = std::pair<int32_t, int32_t>;                              // device, output
  using TBlackKey = std::tuple<int32_t, int32_t, int32_t, TBlackValue>;         // device, output, side
  using TCurveKey = std::tuple<int32_t, int32_t, int32_t>;                      // device, set, point
  std::map<TPatternKey, int32_t> Patterns;
  std::map<TBlackKey, int32_t> Blacks;
  std::map<TCurveKey, TPoint> CurvePoints;
  // GetMaxSEBCurveCV.
  int32_t CurvePointCount = 2;
  static constexpr TPoint DefaultCurvePoints[2] = {{26, 129}, {128, 232}};
  // Output patterns go to the switchers a call reaches; reads come from the first of them.
  void SetDevicesPatternOnOutput(bool Filtered, int32_t Output, int32_t Pattern) override;
  int32_t GetDevicesPatternOnOutput(bool Filtered, int32_t Output) override;
  void SetDeviceBlackSize(int32_t Index, int32_t Output, int32_t Side, int32_t Value) override;
  void SetDeviceBlackRLevel(int32_t Index, int32_t Output, int32_t Side, int32_t Value) override;
  void SetDeviceBlackGLevel(int32_t Index, int32_t Output, int32_t Side, int32_t Value) override;
  void SetDeviceBlackBLevel(int32_t Index, int32_t Output, int32_t Side, int32_t Value) override;
  int32_t GetDeviceBlackSize(int32_t Index, int32_t Output, int32_t Side) override;
  int32_t GetDeviceBlackRLevel(int32_t Index, int32_t Output, int32_t Side) override;
  int32_t GetDeviceBlackGLevel(int32_t Index, int32_t Output, int32_t Side) override;
  int32_t GetDeviceBlackBLevel(int32_t Index, int32_t Output, int32_t Side) override;
  int32_t GetMaxSEBCurveCV() override;
  void SetDevicesSoftEdgeCurveCV(bool Filtered, int32_t Curve, int32_t ControlValue, TPoint Value) override;
  TPoint GetDeviceSoftEdgeCurveCV(int32_t Index, int32_t Curve, int32_t ControlValue) override;

  // Answer from the device list (a scripted answer is ignored); still recorded.
  void AddDevice() override;
  void RemoveDevice(int32_t Index) override;
  int32_t GetNbDevices() override;
  QString GetDeviceName(int32_t Index) override;
  QString GetDeviceIP(int32_t Index) override;
  int32_t GetDevicePlacement(int32_t Index) override;
  // Moves the device in the wall; nothing for an index outside the list.
  void SetDevicePlacement(int32_t Index, int32_t Placement) override;

  // --- Switchers that take on the manual clock: off until a test sets Switchers; while off, the take
  // predicates answer as scripted. Every call is still recorded.
  std::optional<TScriptedSwitchers> Switchers;
  // The answer of SetDevicesOptimizePresetElementsAssignment (it may move layers of the table); unset,
  // the scripted one. A True answer starts a layer copy on the switchers.
  std::function<bool(int32_t Preset)> OptimizeAssignment;
  bool CheckDevicesTakeAvailable(bool Filtered) override;
  bool CheckDevicesWaiting(bool Filtered) override;
  bool CheckDevicesTakeRunning(bool Filtered) override;
  bool CheckDevicesTBarAvailable(bool Filtered) override;
  bool CheckDevicesTBarRunning(bool Filtered) override;
  bool CheckDevicesPresetCopy(bool Filtered) override;
  bool CheckDevicesPresetLayerCopy(bool Filtered) override;
  void SetDevicesTake(bool Filtered) override;
  void SetDevicesWaiting(bool Filtered, TDeviceWaiting Status) override;
  void SetDevicesPresetCopy(bool Filtered, int32_t FromPreset, int32_t ToPreset) override;
  bool SetDevicesOptimizePresetElementsAssignment(bool Filtered, int32_t Preset) override;
  void SetDevicesTBarStartPosition(bool Filtered) override;
  void SetDevicesTBarPosition(bool Filtered, int32_t Reading) override;

private:
  const TScriptedDevice *Device(int32_t Index) const;
  // The devices a Filtered call reaches.
  std::vector<int32_t> Targets(bool Filtered) const;
  std::optional<int32_t> Limit(TScriptedLimit Limit, int32_t Mode, int32_t Kind, int32_t Display) const;
  int32_t KeptBlack(const TBlackKey &Key, int32_t Scripted) const;
  TScriptedLayer *FindLayer(int32_t Device, int32_t Stage, int32_t Kind, int32_t Id, int32_t *LayerIndex = nullptr);

  struct TLimitRule {
    TScriptedLimit Limit;
    int32_t Mode, Kind, Display, Value;
  };
  std::vector<TLimitRule> fLimits;
  std::optional<int32_t> fFilter;
  std::vector<TScriptedDevice> fDevices;
};

// Registers a scripted family under a screen type of the program's factory while alive, and remembers
// the drivers it made (owned by their screens) in creation order.
class TScriptedFamilyRegistration {
public:
  explicit TScriptedFamilyRegistration(int32_t ScreenType);
  ~TScriptedFamilyRegistration();
  TScriptedFamilyRegistration(const TScriptedFamilyRegistration &) = delete;
  TScriptedFamilyRegistration &operator=(const TScriptedFamilyRegistration &) = delete;

  // Called on each new driver before the factory hands it out.
  std::function<void(TScriptedFamilyDriver &)> OnCreate;
  const std::vector<TScriptedFamilyDriver *> &Created() const { return fCreated; }
  TScriptedFamilyDriver *Last() const { return fCreated.empty() ? nullptr : fCreated.back(); }

private:
  int32_t fScreenType;
  std::vector<TScriptedFamilyDriver *> fCreated;
};
