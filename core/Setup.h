// The console's own settings (network address, remote-control link, key lights, screen saver, joystick
// rest position, log switch, clock offset, secondary displays, automatic log-on and show loading) and
// their file "Setup.xml" in the data folder.
#pragma once
#include <cstdint>

#include <QString>

#include "links/ConnectionTypes.h"
#include "links/KeyboardDriver.h"
#include "model/VEKTypes.h"

namespace platform {
class XmlDocument;
}

inline constexpr char VEKSetupFile[] = "Setup.xml";

// Offset of the console clock from the system clock.
struct TTimeOffset {
  int32_t Hour = 0;
  int32_t Minute = 0;
  bool operator==(const TTimeOffset &) const = default;
};

// What a change of the settings acts on at once: the remote-control server, the console's network
// (through the hub, which changes it only when it differs from the present one) and the log manager.
class ISetupTargets {
public:
  virtual ~ISetupTargets() = default;
  virtual void SetServerConnectionType(TConnectionType Value) = 0;
  virtual void SetServerLocalPort(int32_t Value) = 0;
  virtual void SetServerRemoteIP(const QString &Value) = 0;
  virtual void SetServerRemotePort(int32_t Value) = 0;
  virtual void SetLocalIPConfig(const QString &Address, const QString &Mask, const QString &Gateway) = 0;
  virtual void SetLogActivated(bool Value) = 0;
};

class TobSetup {
public:
  // Bounds of the values read from the file; a value outside them loads as its default.
  static constexpr int32_t PortMax = 65535;
  static constexpr int32_t DefaultPort = 10000;
  static constexpr int32_t LightIntensityMin = 1;
  static constexpr int32_t LightIntensityMax = 7;
  static constexpr int32_t ScreenSaverDelayMin = 5; // minutes
  static constexpr int32_t ScreenSaverDelayMax = 480;
  static constexpr int32_t JoystickPositionMax = 255;
  static constexpr int32_t TimeOffsetHourMax = 23;   // -23 .. 23
  static constexpr int32_t TimeOffsetMinuteMax = 59; // -59 .. 59

  TobSetup() = default;

  // The server transport: ctUDP or ctTCP.
  TConnectionType ConnectionType() const { return fConnectionType; }
  void SetConnectionType(TConnectionType Value) { fConnectionType = Value; }
  // The console's network. Until the file or a setter gives one of the three, it holds the factory value,
  // which is never applied to the network (NetworkGiven).
  const QString &IPAddress() const { return fIPAddress; }
  void SetIPAddress(const QString &Value) {
    fIPAddress = Value;
    fIPAddressGiven = true;
  }
  const QString &SubNetMask() const { return fSubNetMask; }
  void SetSubNetMask(const QString &Value) {
    fSubNetMask = Value;
    fSubNetMaskGiven = true;
  }
  const QString &GatewayAddress() const { return fGatewayAddress; }
  void SetGatewayAddress(const QString &Value) {
    fGatewayAddress = Value;
    fGatewayAddressGiven = true;
  }
  // True when address, mask and gateway all came from the file, a setter or an edit: only then may they
  // go to the console's network. A missing or unreadable address leaves the factory one, which would
  // move the console away from the network it is on.
  bool NetworkGiven() const { return fIPAddressGiven && fSubNetMaskGiven && fGatewayAddressGiven; }
  // The server's local port, UDP and TCP alike.
  int32_t Port() const { return fPort; }
  void SetPort(int32_t Value) { fPort = Value; }
  // The file's Port was 0 and loaded as DefaultPort.
  bool PortZeroReplaced() const { return fPortZeroReplaced; }
  // Where UDP answers go.
  const QString &RemoteIPAddress() const { return fRemoteIPAddress; }
  void SetRemoteIPAddress(const QString &Value) { fRemoteIPAddress = Value; }
  int32_t RemotePort() const { return fRemotePort; }
  void SetRemotePort(int32_t Value) { fRemotePort = Value; }
  // Key-light intensity of every colour channel.
  int32_t LightIntensity() const { return fLightIntensity; }
  void SetLightIntensity(int32_t Value) { fLightIntensity = Value; }
  // Minutes without console or mouse activity before the screen saver starts.
  int32_t ScreenSaverDelay() const { return fScreenSaverDelay; }
  void SetScreenSaverDelay(int32_t Value) { fScreenSaverDelay = Value; }
  const TJoystickVector &JoystickNeutralPosition() const { return fJoystickNeutralPosition; }
  void SetJoystickNeutralPosition(const TJoystickVector &Value) { fJoystickNeutralPosition = Value; }
  bool LogActivated() const { return fLogActivated; }
  void SetLogActivated(bool Value) { fLogActivated = Value; }
  const TTimeOffset &TimeOffset() const { return fTimeOffset; }
  void SetTimeOffset(const TTimeOffset &Value) { fTimeOffset = Value; }
  TVEKDisplayMode DisplayMode() const { return fDisplayMode; }
  void SetDisplayMode(TVEKDisplayMode Value) { fDisplayMode = Value; }
  TVEKDisplayResolution DisplayResolution() const { return fDisplayResolution; }
  void SetDisplayResolution(TVEKDisplayResolution Value) { fDisplayResolution = Value; }
  bool AutoLogin() const { return fAutoLogin; }
  void SetAutoLogin(bool Value) { fAutoLogin = Value; }
  const QString &UserName() const { return fUserName; }
  void SetUserName(const QString &Value) { fUserName = Value; }
  bool AutoLoad() const { return fAutoLoad; }
  void SetAutoLoad(bool Value) { fAutoLoad = Value; }
  const QString &ShowName() const { return fShowName; }
  void SetShowName(const QString &Value) { fShowName = Value; }

  // Reads every setting on its own; a setting that is missing, unreadable or out of its bounds keeps
  // the value it had. A missing, foreign or damaged file reads nothing. Never fails as a whole: true
  // when a settings file was found and read.
  bool LoadFromFile(const QString &Path);
  // The same from a parsed document.
  bool LoadFromDocument(const platform::XmlDocument &Document);
  // Writes the whole file, replacing the old one only once the new one is complete. False when Path
  // is empty or the file could not be written.
  bool SaveToFile(const QString &Path) const;

  struct TApplyResult {
    bool Changed = false; // at least one setting differed
    bool Saved = false;   // the file was written (only tried when something changed)
  };
  // Takes the edited copy of the settings dialog: stores every value that differs, hands the ones that
  // act at once to Targets, and saves the file once when anything changed. The display mode and
  // resolution are not edited there and stay as stored. The network goes to Targets only when
  // NetworkGiven; an edit of any of its three values gives all three, as the dialog showed them.
  TApplyResult ApplyChanges(const TobSetup &Edited, ISetupTargets &Targets, const QString &Path);

private:
  TConnectionType fConnectionType = ctTCP;
  QString fIPAddress = QStringLiteral("192.168.0.9");
  QString fSubNetMask = QStringLiteral("255.255.255.0");
  QString fGatewayAddress = QStringLiteral("192.168.0.1");
  bool fIPAddressGiven = false;
  bool fSubNetMaskGiven = false;
  bool fGatewayAddressGiven = false;
  int32_t fPort = DefaultPort;
  bool fPortZeroReplaced = false;
  QString fRemoteIPAddress = QStringLiteral("192.168.0.11");
  int32_t fRemotePort = 11000;
  int32_t fLightIntensity = 4;
  int32_t fScreenSaverDelay = 60;
  TJoystickVector fJoystickNeutralPosition{128, 128, 128};
  bool fLogActivated = true;
  TTimeOffset fTimeOffset;
  TVEKDisplayMode fDisplayMode = admClone;
  TVEKDisplayResolution fDisplayResolution = adrSXGA;
  bool fAutoLogin = false;
  QString fUserName;
  bool fAutoLoad = false;
  QString fShowName;
};
