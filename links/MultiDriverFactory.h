// Where a screen gets the multi-device driver of its switcher family: each family registers a creator
// under its screen type, and the screen asks for the driver of its own.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include <QString>

#include "links/MultiDriver.h"

class TLogCommander;

// A family's multi-device driver as its screen holds it: the interface, plus the device file and the
// two events that the screen binds right after creating it. SetActivated, RemoveDevice and GetNbDevices
// are operations of the interface itself.
class TFamilyMultiDriver : public TMultiDriverDefaults {
public:
  using TNotifyEvent = std::function<void(void *Sender)>;

  // False when the file does not exist or is not a device file.
  virtual bool LoadFromFile(const QString &FileName) = 0;
  // False when the device file could not be written.
  virtual bool SaveToFile(const QString &FileName) = 0;

  // A device's connection state changed.
  TNotifyEvent OnMultiDriverConnectionChange;
  // A device variable that the family watches changed.
  TNotifyEvent OnMultiDriverEvent;
};

// Creators by screen type (the TVEKScreenType ordinal, 0 astRyn2 .. 7 astKaleon). A family that is not
// built has no creator and the factory answers nullptr for it.
class TMultiDriverFactory {
public:
  // LogCommander nullptr: the family's plain driver, without a log unit (Name is then not used);
  // otherwise the driver with a log unit of LogCommander named after the family's multi-driver and Name.
  using TCreator =
      std::function<std::unique_ptr<TFamilyMultiDriver>(const QString &Name, TLogCommander *LogCommander)>;

  static constexpr int32_t ScreenTypeCount = 8;

  // Replaces the creator of the screen type; an empty creator removes it. False for a screen type
  // outside 0..7.
  bool Register(int32_t ScreenType, TCreator Creator);
  bool IsRegistered(int32_t ScreenType) const;

  // The plain driver of the family, or nullptr when the family has no creator.
  std::unique_ptr<TFamilyMultiDriver> Create(int32_t ScreenType) const;
  // The driver with its log unit for the screen Name; with LogCommander nullptr the plain driver.
  std::unique_ptr<TFamilyMultiDriver> Create(int32_t ScreenType, const QString &Name,
                                             TLogCommander *LogCommander) const;

  // The program's factory, filled by the families at start-up.
  static TMultiDriverFactory &Instance();

private:
  std::array<TCreator, ScreenTypeCount> fCreators;
};
