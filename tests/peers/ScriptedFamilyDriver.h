// A switcher family for the model, core and show root tests: records every call like
// TRecordingMultiDriver and answers what the test scripted, and keeps a device list of its own (names,
// addresses, placements in the wall) that its device file stores.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include <QString>

#include "tests/peers/RecordingMultiDriver.h"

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

  // Answer from the device list (a scripted answer is ignored); still recorded.
  void AddDevice() override;
  void RemoveDevice(int32_t Index) override;
  int32_t GetNbDevices() override;
  QString GetDeviceName(int32_t Index) override;
  QString GetDeviceIP(int32_t Index) override;
  int32_t GetDevicePlacement(int32_t Index) override;

private:
  const TScriptedDevice *Device(int32_t Index) const;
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
