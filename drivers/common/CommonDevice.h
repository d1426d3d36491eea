// One switcher of a screen for a family on the common core: it owns the switcher's protocol driver and
// keeps what the console knows beyond the protocol variables: the name and connection settings of the
// device file, the waiting status the take engine polls, and the preset elements on the switcher's
// layers in the two preset banks. It relays the driver's events to the multi-device driver.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include <QString>

#include "drivers/common/CommonDriver.h"
#include "drivers/common/FamilySpec.h"
#include "links/MultiDriverTypes.h"
#include "platform/XmlDocument.h"

class TLogCommander;

// One layer entry: the show element on a switcher layer.
struct TElementInfo {
  int32_t id = -1; // the element's identifier; -1: the layer is free
  QString tag;
  int32_t source = -1; // the device source number
  int32_t input = -1;  // the device input the layer shows, 1-based
  bool operator==(const TElementInfo &) const = default;
};

// The free layer entry.
inline TElementInfo EmptyElementInfo() { return TElementInfo{}; }

// The layer tables of one preset bank, with room for the largest family; a family uses the first
// LayerCounts entries of each.
struct TLayersElementInfo {
  std::array<TElementInfo, 4> live;
  std::array<TElementInfo, 2> frame;
  std::array<TElementInfo, 2> logo;
};

// Bank 0 (Current) is the switcher's preset 0, bank 1 (Next) its preset 1.
struct TPresetsLayers {
  TLayersElementInfo Current;
  TLayersElementInfo Next;
};

class TCommonDevice {
public:
  using TNotifyEvent = std::function<void(TDeviceDriver *Sender)>;
  using TVariableEvent = std::function<void(TDeviceDriver *Sender, int32_t VarNumber, const TIndexList &Indexes)>;

  static constexpr TConnectionType DefaultConnectionType = ctTCP;
  static constexpr int32_t DefaultPort = 10500;
  static const QString DefaultComPort;
  static const QString DefaultRemoteAddress;

  // An empty Name gives the family's device literal. Without a Driver the device makes the family's
  // common driver.
  TCommonDevice(const TFamilySpec &Spec, const QString &Name = QString(), TLogCommander *LogCommander = nullptr,
                std::unique_ptr<TCommonDriver> Driver = nullptr);
  virtual ~TCommonDevice();
  TCommonDevice(const TCommonDevice &) = delete;
  TCommonDevice &operator=(const TCommonDevice &) = delete;

  const TFamilySpec &Spec() const { return fSpec; }
  TCommonDriver *Driver() const { return fDriver.get(); }
  TDeviceWaiting WaitingStatus() const { return fWaitingStatus; }
  void SetWaitingStatus(TDeviceWaiting Value) { fWaitingStatus = Value; }
  const QString &Name() const { return fName; }
  void SetName(const QString &Value) { fName = Value; }
  int32_t TBarStartPosition() const { return fTBarStartPosition; }
  void SetTBarStartPosition(int32_t Value) { fTBarStartPosition = Value; }

  TNotifyEvent OnDeviceConnectionChange;
  TVariableEvent OnDeviceAfterVariableChange;
  TVariableEvent OnDeviceAfterVariableReceived;

  // The device's element of the device file: into a new child NodeName of Parent, or into Parent itself
  // when NodeName is empty.
  virtual void WriteObject(const QString &NodeName, platform::XmlNode Parent) const;
  // Every key on its own: a missing or unreadable one gives its default.
  virtual void ReadObject(const platform::XmlNode &Node);

  // Bank 0 or 1; Kind 1 live, 2 frame, 3 logo; Layer within the family's count. Anything else reads
  // the free entry and writes nothing.
  TElementInfo GetLayerElementInfo(int Bank, int Kind, int Layer) const;
  void SetLayerElementInfo(int Bank, int Kind, const TElementInfo &Info, int Layer);
  // Both banks' tables on one line, for the log.
  virtual QString GetLayersInfo() const;

  // From the switcher's PE_ variables of the live layers.
  bool CheckPresetInputUsed(int Bank, int32_t Input) const;
  bool CheckSourceUsed(int32_t Source) const;
  // The 0-based device input that shows Source; -1 for none.
  int32_t GetSourceInput(int32_t Source) const;
  // The same from the layer tables instead of the switcher's variables.
  int32_t GetLayerSourceInput(int32_t Source) const;

  // Nothing awaited, every layer entry free, the T-bar start at 0.
  virtual void Reset();

  // While the device relays one of its driver's events; its owner must not free it then.
  bool InOwnEvent() const { return fEventDepth > 0; }
  // For an owner that lets the device go: the link closes, nothing more is relayed, and the device
  // frees itself once its driver's code has left the stack (through the event loop).
  static void Release(std::unique_ptr<TCommonDevice> Device);

protected:
  static platform::XmlNode ItemNode(const QString &NodeName, platform::XmlNode Parent);
  void WriteCommonKeys(platform::XmlNode Node) const;
  void ReadCommonKeys(const platform::XmlNode &Node);

private:
  void OnDriverConnectionChange(TDeviceDriver *Sender);
  void OnDriverAfterVariableChange(TDeviceDriver *Sender, int32_t VarNumber, const TIndexList &Indexes);
  void OnDriverAfterVariableReceived(TDeviceDriver *Sender, int32_t VarNumber, const TIndexList &Indexes);
  // The entry at Bank, Kind, Layer of Layers; null out of range.
  template <class Layers> static auto *Entry(Layers &Layers_, const TFamilySpec &Spec, int Bank, int Kind, int Layer);
  const TLayersElementInfo &Bank(int Index) const { return Index == 0 ? fLayers.Current : fLayers.Next; }
  int LiveCount() const { return fSpec.LayerCounts[lkLive]; }

  // Counts the relay over a handler that may let the device go.
  class TEventScope;
  void ScheduleFree();

  const TFamilySpec &fSpec;
  std::unique_ptr<TCommonDriver> fDriver;
  int fEventDepth = 0;
  bool fReleased = false;
  bool fFreeScheduled = false;
  TDeviceWaiting fWaitingStatus = dwNothing;
  QString fName;
  TPresetsLayers fLayers;
  int32_t fTBarStartPosition = 0;
};
