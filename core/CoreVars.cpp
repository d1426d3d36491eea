/*
 * Builds the shared services from the INI file and the data folder, each after those it needs, and
 * answers for them through the host interfaces it implements. What concerns the open show is
 * looked up afresh on each call, from the current user to the current show to its screens and
 * routers, so a closed show gives null or empty. The address, clock and disk rules are free
 * routines that take their inputs as arguments; the members gather the present values and pass
 * them on. The destructor takes the services down in an order of its own.
 */
#include "core/CoreVars.h"

#include <cstdio>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTime>

#include "core/Bot.h"
#include "core/Server.h"
#include "core/Show.h"
#include "core/User.h"
#include "links/MultiDriver.h"
#include "links/KeyboardDriverHard.h"
#include "links/LogCommander.h"
#include "links/UiServices.h"
#include "links/Utils.h"
#include "links/UtilsNetwork.h"
#include "model/Screen.h"
#include "model/ScreenList.h"
#include "model/StoredFile.h"
#include "model/VEKTables.h"
#include "platform/Clock.h"
#include "platform/DisplaySettings.h"
#include "platform/EventPump.h"
#include "platform/IniFile.h"
#include "platform/PathMapping.h"
#include "platform/RegistryStore.h"
#include "routers/MatrixMultiDriver.h"
#include "routers/ShowMatrices.h"

namespace {

TobCoreVars *gCoreVars = nullptr;

const QString kLoopback = QStringLiteral("127.0.0.1");
// The base a console without a network proposes from.
const QString kFallbackBase = QStringLiteral("192.168.0.10");
constexpr int kLastNumberMax = 253;

constexpr int64_t kDataFreeMin = 27000000;
constexpr int64_t kShowSpaceBase = 25000000;
constexpr int64_t kShowSpaceEach = 2000000;
constexpr int64_t kShowSpaceLimit = 123000000;
constexpr int64_t kUsbFreeMin = 2000000;

constexpr uint8_t kScreenSaverLightIntensity = 1;
constexpr uint16_t kKeyboardKeys = 77;
constexpr uint16_t kKeyboardCoders = 5;

// Free bytes of the drive that holds Path; -1 when they cannot be read.
int64_t FreeBytes(const QString &Path) {
  QStorageInfo storage(Path);
  // The -1 lies below both minimums, so a drive that cannot be read counts as full.
  if (!storage.isValid() || !storage.isReady())
    return -1;
  return storage.bytesAvailable();
}

// A waiting box without buttons; null without a message box service.
std::unique_ptr<IMessageBox> ShowWaitingBox(const QString &Text) {
  std::unique_ptr<IMessageBox> box = CreateUiMessageBox();
  if (box)
    box->ShowSplash(Text, amtInformation, {});
  return box;
}

} // namespace

TobCoreVars *GetCoreVars() { return gCoreVars; }
void SetProgramCoreVars(TobCoreVars *Hub) { gCoreVars = Hub; }

// --- Free routines

TShowAddresses VEKShowAddresses(const std::vector<TobScreen *> &Screens, const TMatrixMultiDriver *Matrices) {
  TShowAddresses show;
  for (TobScreen *screen : Screens) {
    // A null screen or one without a driver still adds its empty list, so positions match those in
    // Screens.
    QStringList devices;
    if (IMultiDriver *driver = screen ? screen->GetIMultiDriver() : nullptr)
      for (int32_t i = 0, n = driver->GetNbDevices(); i < n; ++i)
        devices << driver->GetDeviceIP(i);
    show.ScreenDevices.push_back(devices);
  }
  if (Matrices)
    for (int i = 0; i < Matrices->Count(); ++i)
      show.Routers << Matrices->GetMatrixIP(i);
  return show;
}

bool VEKIPAddressAvailable(const TShowAddresses &Show, const QString &LocalIP, const QString &Address,
                           const QString &Except) {
  // Tested before Except, so the console's own address is refused even when the edited device has
  // it now.
  if (Address == LocalIP)
    return false;
  const auto taken = [&](const QString &Other) { return Other == Address && Other != Except; };
  for (const QString &router : Show.Routers)
    if (taken(router))
      return false;
  for (const QStringList &devices : Show.ScreenDevices)
    for (const QString &device : devices)
      if (taken(device))
        return false;
  return true;
}

QString VEKNewDeviceIPAddress(const TShowAddresses &Show, const QString &LocalIP) {
  QString base;
  bool found = false;
  for (const QStringList &devices : Show.ScreenDevices)
    if (!devices.isEmpty()) {
      base = devices.first();
      found = true;
      break;
    }
  if (!found)
    base = LocalIP == kLoopback ? kFallbackBase : LocalIP;
  // A base ending in .42 loses the 42 and keeps the dot, ready for the number appended below.
  while (!base.isEmpty() && !base.endsWith(QLatin1Char('.')))
    base.chop(1);
  for (int last = 1; last <= kLastNumberMax; ++last) {
    const QString address = base + QString::number(last);
    if (VEKIPAddressAvailable(Show, LocalIP, address, QString()))
      return address;
  }
  // No address at all rather than the base, which is no address a device can have.
  return QString();
}

QString VEKShiftedTime(const QTime &Local, const TTimeOffset &Offset) {
  constexpr int64_t kDay = 24 * 60;
  // Counted in whole minutes; the seconds pass through unshifted. 23:30 with an offset of 1 h
  // gives 1410 + 60 = 1470, which wraps to 30, or 00:30.
  const int64_t total = int64_t(Local.hour()) * 60 + Local.minute() + int64_t(Offset.Hour) * 60 + Offset.Minute;
  // In C++ % keeps the sign of the dividend, so a negative total needs the day added: 00:10 less
  // one hour is -50, then 1390, or 23:10.
  const int64_t minutes = ((total % kDay) + kDay) % kDay;
  return QStringLiteral("%1:%2:%3")
      .arg(minutes / 60, 2, 10, QLatin1Char('0'))
      .arg(minutes % 60, 2, 10, QLatin1Char('0'))
      .arg(Local.second(), 2, 10, QLatin1Char('0'));
}

// Version 3.6 gives 3 x 256 + 6 = 774; values stay distinct and in order as long as Minor is from
// 0 to 255.
int32_t VEKVersionFirmware(int32_t Major, int32_t Minor) { return Major * 256 + Minor; }

int VEKCountShowFolders(const TobUserList &Users) {
  int count = 0;
  for (int i = 0; i < Users.Count(); ++i) {
    const QString folder = Users.UserFolder(i);
    // QDir takes an empty path for the working directory, whose entries would then be counted.
    if (folder.isEmpty())
      continue;
    const QStringList entries =
        QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QString &entry : entries)
      if (!entry.contains(QLatin1Char('.')))
        ++count;
  }
  return count;
}

bool VEKDataSpaceEnough(int64_t FreeBytes, int ShowFolders) {
  // With 48 folders the reckoning is 25,000,000 + 96,000,000 = 121,000,000 and passes; with 49 it
  // reaches 123,000,000, which is no longer below the limit. The free bytes are tested apart from
  // this, and both must hold.
  return FreeBytes > kDataFreeMin && kShowSpaceBase + kShowSpaceEach * int64_t(ShowFolders) < kShowSpaceLimit;
}

// --- TobCoreVars

QString TobCoreVars::ProgramIniFile() {
  // completeBaseName drops only the last suffix, so a program named a.b.exe reads a.b.ini.
  const QString program = QCoreApplication::applicationFilePath();
  return GetApplicationDirectory() + QLatin1Char('/') + QFileInfo(program).completeBaseName() +
         QStringLiteral(".ini");
}

TobCoreVars::TobCoreVars(const QString &IniFileName) {
  platform::IniFile ini;
  ini.Load(IniFileName.isEmpty() ? ProgramIniFile() : IniFileName);
  fOnBoard = ini.ReadBool(QStringLiteral("RUN"), QStringLiteral("On_Board"), true);
  fAppPath = platform::WithTrailingSlash(GetApplicationDirectory());
  // Each folder comes out mapped to this platform and ending in a slash, so file names are
  // appended to it directly below.
  const auto folder = [&](const char *Key, const char *Default) {
    return platform::WithTrailingSlash(platform::MapWindowsPath(
        ini.ReadString(QStringLiteral("PATH"), QLatin1String(Key), QLatin1String(Default)), fAppPath));
  };
  fDataPath = folder("Data", VEKDefaultDataPath);
  // Made before the loads below; the USB folder is only named, not created, since it stands for a
  // volume that may be absent.
  QDir().mkpath(fDataPath);
  fUsbPath = folder("Usb_Root", VEKDefaultUsbRoot);

  fBot = std::make_unique<TobBot>();
  // Looked up at each call, so the robot follows a change of show and gets null while none is
  // open.
  fBot->Screens = [this] {
    const TobShow *show = GetCurrentShow();
    return show ? show->Screens() : nullptr;
  };

  {
    // The files of the start are one load: whatever of them was set aside is told in one box.
    TStoredFilesReport report;
    fSetup = std::make_unique<TobSetup>();
    fSetup->LoadFromFile(fDataPath + QLatin1String(VEKSetupFile));

    fUsers = std::make_unique<TobUserList>();
    // Registered before the user list loads, so the host is in place meanwhile; LogCommander() is
    // still null then.
    SetShowListHost(this);
    fUsers->LoadFromFile(fDataPath + QLatin1String(VEKUsersFile));
    const TPasswordForm initial = VEKInitialAdministratorPassword();
    if (fUsers->AddAdministratorWhenMissing(initial) && initial.Empty()) {
      std::fprintf(stderr, "Vek36: warning: the account \"%s\" was created without a password; the build sets "
                           "none (VEK36_ADMIN_PASSWORD_SALT, VEK36_ADMIN_PASSWORD_HASH).\n",
                   VEKAdministratorName);
      std::fflush(stderr);
    }
  }

  // Comes after the settings, which say whether logging is on, and before the keyboard link and
  // the server, which take a plain pointer to it.
  fLogCommander = std::make_unique<TLogCommander>(fSetup->LogActivated(), fDataPath, LogMaxHD, LogMaxRAM,
                                                  LogMaxDumpTime);

  fKeyboard = std::make_unique<TKeyboardDriverHard>(fLogCommander.get());
  fKeyboard->SetPort(ini.ReadString(QStringLiteral("COM"), QStringLiteral("Port"),
                                    QLatin1String(VEKDefaultKeyboardPort)));
  fKeyboard->SetKeyCount(kKeyboardKeys);
  fKeyboard->SetCoderCount(kKeyboardCoders);
  fKeyboard->SetJoystickCount(1);
  fKeyboard->SetTBarCount(1);

  fServer = std::make_unique<TobServer>(fLogCommander.get(), fSetup->RemotePort(), fSetup->RemoteIPAddress(),
                                        fSetup->Port(), fSetup->ConnectionType());
  if (fSetup->PortZeroReplaced())
    fServer->Tell(QStringLiteral("%1 gives the remote-control server port 0; it listens on %2 instead")
                      .arg(QLatin1String(VEKSetupFile))
                      .arg(TobSetup::DefaultPort));
  const int32_t firmware = GetVEKVersionFirmware();
  fServer->SetVarDefault(asvVERSION_FIRMWARE, firmware);
  fServer->SetVar(asvVERSION_FIRMWARE, {}, false, firmware);

  fCurrentDisplayMode = fSetup->DisplayMode();
  fCurrentDisplayResolution = fSetup->DisplayResolution();
  fRefreshClock = false;
  // Idle time counts from the start; left at 0, it would count from the origin of the tick count
  // and could start the screen saver at the first tick.
  fLastUserEvent = platform::TickCount();
  fLastScreenSaverTestEvent = 0;
  fScreenSaverActive = false;
  // Last, when the services that the host methods use without a check exist.
  SetShowHost(this);
}

TobCoreVars::~TobCoreVars() {
  // Cleared only when it is still this hub, so a registration made since by another one stays.
  if (GetShowHost() == this)
    SetShowHost(nullptr);
  if (GetShowListHost() == this)
    SetShowListHost(nullptr);
  // Freed by hand because members go in reverse order of declaration: fLogCommander, declared
  // last, would go first, while the keyboard link and the server were still there with the pointer
  // they were given.
  fKeyboard.reset();
  fUsers.reset();
  fSetup.reset();
  fBot.reset();
  fServer.reset();
  fLogCommander.reset();
}

TobUser *TobCoreVars::GetCurrentUser() const { return fUsers ? fUsers->GetCurrent() : nullptr; }

TobShow *TobCoreVars::GetCurrentShow() const {
  TobUser *user = GetCurrentUser();
  return user && user->Shows() ? user->Shows()->GetCurrent() : nullptr;
}

std::vector<TobScreen *> TobCoreVars::ShowScreens() const {
  std::vector<TobScreen *> screens;
  const TobShow *show = GetCurrentShow();
  if (const TobScreenList *list = show ? show->Screens() : nullptr)
    for (int i = 0; i < list->Count(); ++i)
      screens.push_back(list->GetItem(i));
  return screens;
}

TMatrixMultiDriver *TobCoreVars::ShowMatrices() const {
  const TobShow *show = GetCurrentShow();
  return show ? show->Matrices() : nullptr;
}

QString TobCoreVars::GetVEKInfo() const {
  QString text;
  GetVEKInfo(text);
  return text;
}

QString TobCoreVars::CurrentUserName() const {
  const TobUser *user = GetCurrentUser();
  return user ? user->Name() : QString();
}

QString TobCoreVars::CurrentUserFolder() const { return fUsers ? fUsers->UserFolder(fUsers->ItemIndex()) : QString(); }

bool TobCoreVars::CheckMultipleDisplay() const { return platform::DisplaySettings::Current().Count() > 1; }

int32_t TobCoreVars::GetVEKVersionFirmware() const {
  int32_t major = 0, minor = 0, release = 0, build = 0;
  if (!GetApplicationVersion(QCoreApplication::applicationFilePath(), major, minor, release, build))
    return 0;
  return VEKVersionFirmware(major, minor);
}

void TobCoreVars::GetHardwareVersionVEK(const QString &DataPath, QString &Text) {
  Text = platform::ReadRegistryValue(platform::WithTrailingSlash(DataPath) + QLatin1String(VEKRegistryStoreFile),
                                     QStringLiteral("HKEY_LOCAL_MACHINE\\HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0"),
                                     QStringLiteral("Identifier"));
}

// Uses the settings and the keyboard link unchecked, so both must exist. The build number is
// fetched because the call gives four numbers, but it is not written.
void TobCoreVars::GetVEKInfo(QString &Text) const {
  QString hard;
  GetHardwareVersionVEK(fDataPath, hard);
  int32_t major = 0, minor = 0, release = 0, build = 0;
  GetApplicationVersion(QCoreApplication::applicationFilePath(), major, minor, release, build);
  const TTimeOffset offset = fSetup->TimeOffset();
  Text = QStringLiteral("Hard -> %1 / Nb Display -> %2 / KeyboardID -> %3 / SoftPC -> %4.%5.%6 / SoftCPLD -> %7"
                        " / Time Offset -> %8h%9m")
             .arg(hard)
             .arg(platform::DisplaySettings::Current().Count())
             .arg(fKeyboard->ID())
             .arg(major)
             .arg(minor)
             .arg(release)
             .arg(fKeyboard->Version())
             .arg(offset.Hour)
             .arg(offset.Minute);
}

void TobCoreVars::GetVEKTime(QString &Text) const { Text = VEKShiftedTime(QTime::currentTime(), fSetup->TimeOffset()); }

bool TobCoreVars::CheckDiskDataFreeSpace() const {
  return VEKDataSpaceEnough(FreeBytes(fDataPath), VEKCountShowFolders(*fUsers));
}

bool TobCoreVars::CheckDiskUSBFreeSpace() const {
  // A folder that is no volume's root is no key: its space would be the disk it lies on.
  const QStorageInfo storage(fUsbPath);
  // canonicalFilePath is empty for a folder that does not exist, so the check fails then even when
  // the folder stands in for a key. Resolving both sides lets a link to the root, or another
  // spelling of it, compare equal.
  const QString folder = QFileInfo(fUsbPath).canonicalFilePath();
  const bool root = !folder.isEmpty() && (fUsbFolderStandsIn || folder == QDir(storage.rootPath()).canonicalPath());
  return storage.isValid() && root && FreeBytes(fUsbPath) > kUsbFreeMin;
}

void TobCoreVars::GetNewDeviceIPAddress(QString &Address) const {
  Address = VEKNewDeviceIPAddress(VEKShowAddresses(ShowScreens(), ShowMatrices()), GetLocalIP());
}

bool TobCoreVars::CheckIPAddressAvailable(const QString &Address, const QString &ExceptAddress) const {
  return VEKIPAddressAvailable(VEKShowAddresses(ShowScreens(), ShowMatrices()), GetLocalIP(), Address,
                               ExceptAddress);
}

void TobCoreVars::SetLocalIPConfig(const QString &Address, const QString &Mask, const QString &Gateway) {
  QString address, mask, gateway;
  GetIpConfig(address, mask, gateway);
  // Loopback is no address to set on the network, so with the same mask and gateway it counts as
  // unchanged.
  const bool unchanged = Mask == mask && Gateway == gateway && (Address == address || Address == kLoopback);
  if (!unchanged) {
    TobServerCom &com = fServer->ServerCom();
    // The server is put back as it was: one that was stopped stays stopped after the change.
    const bool active = com.Active();
    com.SetActive(false);
    std::unique_ptr<IMessageBox> box = ShowWaitingBox(QStringLiteral("Configuring Network\r\nOne moment please..."));
    SetIpConfig(Address, Mask, Gateway);
    if (box)
      box->CloseSplash();
    com.SetActive(active);
  }
  // Read again here, after any change, and also when nothing was changed.
  if (GetLocalIP() == kLoopback)
    if (std::unique_ptr<IMessageBox> box = CreateUiMessageBox())
      box->ShowDialog(QStringLiteral("No LAN connection"), amtWarning, {amcOk});
}

void TobCoreVars::SleepAndProcess(uint64_t Ms) { platform::EventPump::Current().Sleep(Ms); }

void TobCoreVars::ConfigureMultipleDisplay(TVEKDisplayMode Mode, TVEKDisplayResolution Resolution) {
  // On this early return the present mode and resolution keep their values and no display event is
  // raised.
  if (!fOnBoard || !CheckMultipleDisplay())
    return;
  std::unique_ptr<IMessageBox> box = ShowWaitingBox(QStringLiteral("Configuring Display\r\nOne moment please..."));
  // Set before the waits: SleepAndProcess runs the message loop, so timers and forms work
  // meanwhile and already read the new values. For the same reason this method can be entered
  // again before it ends.
  fCurrentDisplayMode = Mode;
  fCurrentDisplayResolution = Resolution;
  SleepAndProcess(2000);
  const QSize size = VEKDisplayResolutionSize(Resolution);
  platform::DisplaySettings::Current().SetExtendedDesktop(Mode == admExtended, size.width(), size.height());
  SleepAndProcess(3000);
  if (OnMultipleDisplayEvent)
    OnMultipleDisplayEvent(this);
  if (box)
    box->CloseSplash();
}

void TobCoreVars::SetScreenSaver(bool On) {
  // The dispatcher calls this at each internal tick; without this test the lights would be sent
  // again each time.
  if (On == fScreenSaverActive)
    return;
  fScreenSaverActive = On;
  if (On) {
    fKeyboard->SetColorIntensity(ccALL, kScreenSaverLightIntensity, false);
    fKeyboard->SetScreenBacklight(false, false);
  } else {
    // Read from the settings at this moment, so an intensity changed while the saver was on is the
    // one that comes back.
    fKeyboard->SetColorIntensity(ccALL, uint8_t(fSetup->LightIntensity()), false);
    fKeyboard->SetScreenBacklight(true, false);
  }
}

// --- ISetupTargets

void TobCoreVars::SetServerConnectionType(TConnectionType Value) { fServer->ServerCom().SetConnectionType(Value); }
void TobCoreVars::SetServerLocalPort(int32_t Value) { fServer->ServerCom().SetLocalPort(Value); }
void TobCoreVars::SetServerRemoteIP(const QString &Value) { fServer->ServerCom().SetRemoteIP(Value); }
void TobCoreVars::SetServerRemotePort(int32_t Value) { fServer->ServerCom().SetRemotePort(Value); }
void TobCoreVars::SetLogActivated(bool Value) { fLogCommander->SetActivated(Value); }

// --- IShowHost

bool TobCoreVars::GetMatrixInfo(int32_t Id, TShowMatrixInfo &Info) const {
  // ShowMatrices() is null while no show is open and is passed on as it is.
  return GetShowMatrixInfo(ShowMatrices(), Id, Info);
}

void TobCoreVars::SetMatrixInputToOutput(int32_t Id, int32_t Input, int32_t Output) {
  SetShowMatrixInputToOutput(ShowMatrices(), Id, Input, Output);
}

void TobCoreVars::SetServerVar(TVEKServerVariables Variable, const TIndexList &Indexes, uint16_t Value) {
  fServer->SetVar(Variable, Indexes, false, Value);
}
