// The hub of the program: it creates and owns the shared services (settings, users, log manager, console
// keyboard link, remote-control server, demonstration robot), knows the program's folders from the INI
// file beside the program, and offers the system services several forms need: the console clock, the
// information line of the logs, disk checks, addresses for new devices, the console's own network, the
// secondary displays and the screen saver. One instance, reached through GetCoreVars().
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <QString>
#include <QStringList>

#include "core/Setup.h"
#include "core/Show.h"
#include "model/ShowHost.h"
#include "model/VEKTypes.h"

class QTime;
class TKeyboardDriverHard;
class TLogCommander;
class TMatrixMultiDriver;
class TobBot;
class TobScreen;
class TobServer;
class TobUser;
class TobUserList;

// The INI file's defaults.
inline constexpr char VEKDefaultDataPath[] = "D:\\VEK36\\Users\\";
inline constexpr char VEKDefaultUsbRoot[] = "E:\\";
inline constexpr char VEKDefaultKeyboardPort[] = "COM2";
// The registry store: a file in the data folder.
inline constexpr char VEKRegistryStoreFile[] = "Registry.ini";

// The addresses the address checks compare: every device of every screen of the open show, in screen and
// device order, and every router of it.
struct TShowAddresses {
  std::vector<QStringList> ScreenDevices;
  QStringList Routers;
};
// Read from the screens' switcher drivers (GetDeviceIP) and the routers' links; null routers: none.
TShowAddresses VEKShowAddresses(const std::vector<TobScreen *> &Screens, const TMatrixMultiDriver *Matrices);
// False for the console's own address, and for an address that a router or a device has unless it is
// also Except (the edited device's present address). Texts compare exactly.
bool VEKIPAddressAvailable(const TShowAddresses &Show, const QString &LocalIP, const QString &Address,
                           const QString &Except);
// The base is device 0 of the first screen that has devices, else LocalIP ("127.0.0.1" reads as
// "192.168.0.10"), cut after its last "."; the first of .1 to .253 that is available. Empty when none is.
QString VEKNewDeviceIPAddress(const TShowAddresses &Show, const QString &LocalIP);

// The console clock: Local shifted by Offset, modulo one day, "hh:mm:ss".
QString VEKShiftedTime(const QTime &Local, const TTimeOffset &Offset);
// major x 256 + minor.
int32_t VEKVersionFirmware(int32_t Major, int32_t Minor);
// The entries without a "." in their names in the folders of every user of Users (the show folders).
int VEKCountShowFolders(const TobUserList &Users);
// The data disk holds more than 27,000,000 free bytes and room for the shows (at most 48 show folders).
bool VEKDataSpaceEnough(int64_t FreeBytes, int ShowFolders);

class TobCoreVars : public ISetupTargets, public IShowHost, public IShowListHost {
public:
  using TNotifyEvent = std::function<void(TobCoreVars *Sender)>;

  // Records per unit for up to this long before a dump; bytes per unit in memory; bytes of log files.
  static constexpr uint32_t LogMaxDumpTime = 60000;
  static constexpr int32_t LogMaxRAM = 200000;
  static constexpr int64_t LogMaxHD = 25000000;

  // Reads IniFileName (empty: the INI beside the program, named after it) and creates the services in
  // this order: robot, settings (Setup.xml), users (Users.xml, with the Administrator when missing), log
  // manager, keyboard link, server. Registers itself as the show model's host.
  explicit TobCoreVars(const QString &IniFileName = QString());
  // Frees the keyboard link, the users, the settings, the robot, the server and the log manager, in
  // this order.
  ~TobCoreVars() override;
  TobCoreVars(const TobCoreVars &) = delete;
  TobCoreVars &operator=(const TobCoreVars &) = delete;

  // The INI file beside the running program.
  static QString ProgramIniFile();

  bool OnBoard() const { return fOnBoard; }
  // Folders, each ending in "/".
  const QString &AppPath() const { return fAppPath; }
  const QString &DataPath() const { return fDataPath; }
  const QString &UsbPath() const { return fUsbPath; }
  TKeyboardDriverHard *Keyboard() const { return fKeyboard.get(); }
  TobUserList *Users() const { return fUsers.get(); }
  TobSetup *Setup() const { return fSetup.get(); }
  TobBot *Bot() const { return fBot.get(); }
  TobServer *Server() const { return fServer.get(); }
  TLogCommander *LogCommander() const override { return fLogCommander.get(); }
  bool RefreshClock() const { return fRefreshClock; }
  void SetRefreshClock(bool Value) { fRefreshClock = Value; }
  // Tick counts (ms): the last console or mouse activity, and the screen-saver test's request.
  uint64_t LastUserEvent() const { return fLastUserEvent; }
  void SetLastUserEvent(uint64_t Value) { fLastUserEvent = Value; }
  uint64_t LastScreenSaverTestEvent() const { return fLastScreenSaverTestEvent; }
  void SetLastScreenSaverTestEvent(uint64_t Value) { fLastScreenSaverTestEvent = Value; }
  bool ScreenSaverActive() const { return fScreenSaverActive; }
  TVEKDisplayMode currentDisplayMode() const { return fCurrentDisplayMode; }
  TVEKDisplayResolution currentDisplayResolution() const { return fCurrentDisplayResolution; }
  // Raised after a display configuration, the hub as Sender.
  TNotifyEvent OnMultipleDisplayEvent;

  // Null when there is none.
  TobUser *GetCurrentUser() const;
  TobShow *GetCurrentShow() const;
  bool CheckMultipleDisplay() const;

  int32_t GetVEKVersionFirmware() const;
  // "Hard -> ... / Nb Display -> ... / KeyboardID -> ... / SoftPC -> ... / SoftCPLD -> ... / Time Offset -> ..."
  void GetVEKInfo(QString &Text) const;
  void GetVEKTime(QString &Text) const;
  bool CheckDiskDataFreeSpace() const override;
  // True only for the root of a mounted volume (a key, not a folder of the data disk) with room.
  bool CheckDiskUSBFreeSpace() const;
  // For tests without a volume to mount: the USB root folder stands in for a key's root.
  void SetUsbFolderStandsIn(bool Value) { fUsbFolderStandsIn = Value; }
  // Empty when no last number of the base is free.
  void GetNewDeviceIPAddress(QString &Address) const;
  bool CheckIPAddressAvailable(const QString &Address, const QString &ExceptAddress) const;
  // Applies the console's network only when it differs from the present one, with the server stopped
  // behind a waiting box; warns "No LAN connection" when the console is left without an address.
  void SetLocalIPConfig(const QString &Address, const QString &Mask, const QString &Gateway) override;
  // Keeps the message loop running (timers, keyboard, forms) for Ms of the tick count.
  void SleepAndProcess(uint64_t Ms);
  // On the console with more than one display: the secondary displays in Mode and Resolution, then a
  // display event.
  void ConfigureMultipleDisplay(TVEKDisplayMode Mode, TVEKDisplayResolution Resolution);
  // Key lights dimmed and backlight off, or the lights and backlight back; nothing when unchanged.
  void SetScreenSaver(bool On);

  // The processor's identifier from the registry store; empty when it has none.
  static void GetHardwareVersionVEK(const QString &DataPath, QString &Text);

  // --- ISetupTargets
  void SetServerConnectionType(TConnectionType Value) override;
  void SetServerLocalPort(int32_t Value) override;
  void SetServerRemoteIP(const QString &Value) override;
  void SetServerRemotePort(int32_t Value) override;
  void SetLogActivated(bool Value) override;

  // --- IShowHost
  bool HasCurrentShow() const override { return GetCurrentShow() != nullptr; }
  bool GetMatrixInfo(int32_t Id, TShowMatrixInfo &Info) const override;
  void SetMatrixInputToOutput(int32_t Id, int32_t Input, int32_t Output) override;
  // The show's state published to the remote peer (an internal write of the server).
  void SetServerVar(TVEKServerVariables Variable, const TIndexList &Indexes, uint16_t Value) override;

  // --- IShowListHost
  QString GetVEKInfo() const override;
  QString CurrentUserName() const override;
  bool LogActivated() const override { return fSetup->LogActivated(); }
  QString CurrentUserFolder() const override;
  QString UsbFolder() const override { return fUsbPath; }

  // The open show's screens in order, and its routers; empty and null while no show is open.
  std::vector<TobScreen *> ShowScreens() const;
  TMatrixMultiDriver *ShowMatrices() const;

private:
  bool fOnBoard = true;
  QString fAppPath;
  QString fDataPath;
  QString fUsbPath;
  bool fUsbFolderStandsIn = false;
  std::unique_ptr<TKeyboardDriverHard> fKeyboard;
  std::unique_ptr<TobUserList> fUsers;
  std::unique_ptr<TobSetup> fSetup;
  std::unique_ptr<TobBot> fBot;
  std::unique_ptr<TobServer> fServer;
  bool fRefreshClock = false;
  uint64_t fLastUserEvent = 0;
  uint64_t fLastScreenSaverTestEvent = 0;
  bool fScreenSaverActive = false;
  TVEKDisplayMode fCurrentDisplayMode = admClone;
  TVEKDisplayResolution fCurrentDisplayResolution = adrSXGA;
  std::unique_ptr<TLogCommander> fLogCommander;
};

// The program-wide hub, set by the dispatcher that creates it; null before and after.
TobCoreVars *GetCoreVars();
void SetProgramCoreVars(TobCoreVars *Hub);
