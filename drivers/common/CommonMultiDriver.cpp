#include "drivers/common/CommonMultiDriver.h"

#include <QFileInfo>

#include <algorithm>
#include <array>

#include "drivers/common/CommonConverters.h"
#include "drivers/common/CommonVariableTable.h"
#include "links/LogCommander.h"

namespace {


std::vector<platform::XmlNode> ChildNodes(const platform::XmlNode &Node) {
  std::vector<platform::XmlNode> nodes;
  for (platform::XmlNode child = Node.FirstChild(); child; child = child.NextSibling())
    nodes.push_back(child);
  return nodes;
}

} // namespace

TCommonMultiDriver::TCommonMultiDriver(const TFamilySpec &Spec) : fSpec(Spec) {}

TCommonMultiDriver::TCommonMultiDriver(const TFamilySpec &Spec, const QString &ScreenName,
                                       TLogCommander *LogCommander)
    : fSpec(Spec) {
  if (LogCommander)
    fLogger = LogCommander->CreateLogUnit(
        QString::fromLatin1(Spec.FamilyWord) + QStringLiteral("Multidriver_") + ScreenName, true);
}

TCommonMultiDriver::~TCommonMultiDriver() {
  if (fLogger)
    fLogger->GetMyCommander()->DeleteLogUnit(fLogger);
  fLogger = nullptr;
  ClearDevices();
}

void TCommonMultiDriver::Log(const QString &Name, const QString &Value) const {
  if (fLogger)
    fLogger->AddToLog(Name, Value);
}

QString TCommonMultiDriver::DeviceText(const char *Verb, int Index) const {
  const char *word = *fSpec.LogDeviceWord ? fSpec.LogDeviceWord : fSpec.DeviceLiteral;
  return QString::fromLatin1(Verb) + QString::fromLatin1(word) + QString::fromUtf8(" n°") +
         QString::number(Index);
}

// ---- the device list

std::unique_ptr<TCommonDevice> TCommonMultiDriver::CreateDevice(TLogCommander *LogCommander) {
  return std::make_unique<TCommonDevice>(fSpec, QString(), LogCommander);
}

void TCommonMultiDriver::OnRemovingDevice(TCommonDevice &) {}

void TCommonMultiDriver::ClearDevices() {
  std::vector<TEntry> devices;
  devices.swap(fDevices);
  for (TEntry &entry : devices)
    TCommonDevice::Release(std::move(entry.device));
}

std::vector<uint64_t> TCommonMultiDriver::Keys() const {
  std::vector<uint64_t> keys;
  keys.reserve(fDevices.size());
  for (const TEntry &entry : fDevices)
    keys.push_back(entry.key);
  return keys;
}

int TCommonMultiDriver::PositionOf(uint64_t Key) const {
  for (size_t i = 0; i < fDevices.size(); ++i)
    if (fDevices[i].key == Key)
      return int(i);
  return -1;
}

TCommonDevice *TCommonMultiDriver::ByKey(uint64_t Key) const {
  const int i = PositionOf(Key);
  return i < 0 ? nullptr : fDevices[size_t(i)].device.get();
}

void TCommonMultiDriver::ForEachDevice(const std::function<void(TCommonDevice &)> &Action) {
  // A handler of a device's event may remove or add devices; a position would then skip one.
  for (uint64_t key : Keys())
    if (TCommonDevice *device = ByKey(key))
      Action(*device);
}

TCommonDevice *TCommonMultiDriver::GetItem(int Index) const {
  Log(QStringLiteral("GetItem()"), DeviceText("Getting ", Index));
  return Index >= 0 && Index < Count() ? fDevices[size_t(Index)].device.get() : nullptr;
}

void TCommonMultiDriver::AddDevice() {
  TLogCommander *commander = nullptr;
  if (fLogger) {
    Log(QStringLiteral("AddDevice()"), QStringLiteral("Adding ") + QString::fromLatin1(fSpec.FamilyWord) +
                                    QString::fromUtf8("device n°") + QString::number(Count()));
    commander = fLogger->GetMyCommander();
  }
  std::unique_ptr<TCommonDevice> device = CreateDevice(commander);
  device->SetName(QString::asprintf("%s%d", fSpec.DeviceLiteral, Count() + 1));
  device->OnDeviceConnectionChange = [this](TDeviceDriver *Sender) { OnDeviceConnectionChange(Sender); };
  device->OnDeviceAfterVariableChange = [this](TDeviceDriver *Sender, int32_t VarNumber, const TIndexList &Indexes) {
    OnDeviceAfterVariableChange(Sender, VarNumber, Indexes);
  };
  device->OnDeviceAfterVariableReceived = [this](TDeviceDriver *Sender, int32_t VarNumber,
                                                 const TIndexList &Indexes) {
    OnDeviceAfterVariableReceived(Sender, VarNumber, Indexes);
  };
  fDevices.push_back(TEntry{std::move(device), ++fLastKey});
  fMask.resize(fDevices.size(), false);
}

void TCommonMultiDriver::RemoveDevice(int32_t Index) {
  if (Index < 0 || Index >= Count())
    return;
  Log(QStringLiteral("RemoveDevice()"), DeviceText("Deleting ", Index));
  const uint64_t key = fDevices[size_t(Index)].key;
  fDevices[size_t(Index)].device->Driver()->CloseConnection();
  // Closing raises the device's event, whose handler may already have changed the list.
  const int position = PositionOf(key);
  if (position < 0)
    return;
  OnRemovingDevice(*fDevices[size_t(position)].device);
  std::unique_ptr<TCommonDevice> removed = std::move(fDevices[size_t(position)].device);
  fDevices.erase(fDevices.begin() + position);
  if (size_t(position) < fMask.size())
    fMask.erase(fMask.begin() + position);
  fMask.resize(fDevices.size(), false);
  TCommonDevice::Release(std::move(removed));
}

int32_t TCommonMultiDriver::GetNbDevices() { return Count(); }
bool TCommonMultiDriver::GetActivated() { return fActivated; }

void TCommonMultiDriver::SetActivated(bool Value) {
  if (Value == fActivated)
    return;
  fActivated = Value;
  if (Value)
    ConnectAllDevices();
  else
    DisconnectAllDevices();
}

void TCommonMultiDriver::ConnectAllDevices() {
  if (Count() > 0)
    Log(QStringLiteral("ConnectAllDevices()"), QString());
  ForEachDevice([](TCommonDevice &Device) {
    if (Device.Driver()->ConnectionInfo() != ciOpening)
      Device.Driver()->OpenConnection();
  });
}

void TCommonMultiDriver::DisconnectAllDevices() {
  if (Count() > 0)
    Log(QStringLiteral("DisconnectAllDevices()"), QString());
  ForEachDevice([](TCommonDevice &Device) {
    if (Device.Driver()->ConnectionInfo() != ciClosing)
      Device.Driver()->CloseConnection();
  });
}

// ---- the device file

bool TCommonMultiDriver::LoadFromFile(const QString &Path) {
  if (Path.isEmpty() || !QFileInfo(Path).isFile())
    return false;
  // Everything is checked before the list is touched: a damaged file keeps the devices there are, so
  // the next save does not write an empty list over it.
  platform::XmlDocument doc;
  if (!doc.LoadFromFile(Path))
    return false;
  const platform::XmlNode root = doc.DocumentElement();
  if (root.IsNull() || root.Name() != QLatin1String("VEK") || !root.HasChildNodes())
    return false;
  std::vector<platform::XmlNode> items = ChildNodes(root);
  if (items.front().Name() == QLatin1String("Devices"))
    items = ChildNodes(items.front());

  fFilePathName = Path;
  ClearDevices();
  ClearMaskForLoad();
  for (size_t i = 0; i < items.size(); ++i) {
    AddDevice();
    if (items[i].Name() == QStringLiteral("Item%1").arg(i))
      fDevices.back().device->ReadObject(items[i]);
  }
  return true;
}

bool TCommonMultiDriver::SaveToFile(const QString &Path) {
  if (Path.isEmpty())
    return false;
  fFilePathName = Path;
  platform::XmlDocument doc;
  platform::XmlNode devices = doc.CreateDocumentElement(QStringLiteral("VEK")).AppendChild(QStringLiteral("Devices"));
  for (int i = 0; i < Count(); ++i)
    GetItem(i)->WriteObject(QStringLiteral("Item%1").arg(i), devices);
  return doc.SaveToFile(Path);
}

// ---- one device by index

QString TCommonMultiDriver::GetDeviceName(int32_t Index) {
  const TCommonDevice *d = Index >= 0 && Index < Count() ? fDevices[size_t(Index)].device.get() : nullptr;
  return d ? d->Name() : QString::fromLatin1(fSpec.DeviceLiteral);
}

QString TCommonMultiDriver::GetDeviceIP(int32_t Index) {
  if (Index < 0 || Index >= Count())
    return TCommonDevice::DefaultRemoteAddress;
  return fDevices[size_t(Index)].device->Driver()->ComDriver()->IPRemoteAddress();
}

int32_t TCommonMultiDriver::GetDeviceConnectionStatus(int32_t Index) {
  if (Index < 0 || Index >= Count())
    return ciClosed;
  return int32_t(fDevices[size_t(Index)].device->Driver()->ConnectionInfo());
}

QString TCommonMultiDriver::GetDeviceTypeStatus(int32_t Index) {
  if (Index < 0 || Index >= Count())
    return fSpec.ModelName(0);
  return fSpec.ModelName(fDevices[size_t(Index)].device->Driver()->DeviceType());
}

void TCommonMultiDriver::GetDeviceConnectionSettings(int32_t Index, TConnectionType &ConnectionType, int32_t &ComPort,
                                                     int32_t &LocalPort, QString &RemoteAddress, int32_t &RemotePort) {
  if (Index < 0 || Index >= Count()) {
    ConnectionType = TCommonDevice::DefaultConnectionType;
    ComPort = TCommonDevice::DefaultComPort.toInt();
    LocalPort = TCommonDevice::DefaultPort;
    RemoteAddress = TCommonDevice::DefaultRemoteAddress;
    RemotePort = TCommonDevice::DefaultPort;
    return;
  }
  const TDeviceComDriver *link = fDevices[size_t(Index)].device->Driver()->ComDriver();
  ConnectionType = link->ConType();
  // A device file may hold a port text that is no number ("/dev/ttyS3"): the default port then.
  bool decimal = false;
  ComPort = link->ComPort().toInt(&decimal, 10);
  if (!decimal)
    ComPort = TCommonDevice::DefaultComPort.toInt();
  LocalPort = link->IPLocalPort();
  RemoteAddress = link->IPRemoteAddress();
  RemotePort = link->IPRemotePort();
}

void TCommonMultiDriver::SetDeviceName(int32_t Index, const QString &Name) {
  if (Index >= 0 && Index < Count())
    fDevices[size_t(Index)].device->SetName(Name);
}

void TCommonMultiDriver::SetDeviceIP(int32_t Index, const QString &Address) {
  if (Index >= 0 && Index < Count())
    fDevices[size_t(Index)].device->Driver()->ComDriver()->SetIPRemoteAddress(Address);
}

void TCommonMultiDriver::SetDeviceConnectionSettings(int32_t Index, TConnectionType ConnectionType, int32_t ComPort,
                                                     int32_t LocalPort, const QString &RemoteAddress,
                                                     int32_t RemotePort) {
  if (Index < 0 || Index >= Count())
    return;
  // Each setter may reopen the link and so raise the device's events: the device is looked up again.
  const uint64_t key = fDevices[size_t(Index)].key;
  const auto link = [&]() -> TDeviceComDriver * {
    TCommonDevice *d = ByKey(key);
    return d ? d->Driver()->ComDriver() : nullptr;
  };
  if (TDeviceComDriver *l = link())
    l->SetConType(ConnectionType);
  if (TDeviceComDriver *l = link())
    l->SetComPort(QString::number(ComPort));
  if (TDeviceComDriver *l = link())
    l->SetIPLocalPort(LocalPort);
  if (TDeviceComDriver *l = link())
    l->SetIPRemoteAddress(RemoteAddress);
  if (TDeviceComDriver *l = link())
    l->SetIPRemotePort(RemotePort);
}

// ---- selection

bool TCommonMultiDriver::Selected(bool Filtered, int Index) const {
  return !Filtered || (Index >= 0 && size_t(Index) < fMask.size() && fMask[size_t(Index)]);
}

void TCommonMultiDriver::FilterDeviceNone() { std::fill(fMask.begin(), fMask.end(), true); }
void TCommonMultiDriver::FilterDeviceAll() { std::fill(fMask.begin(), fMask.end(), false); }

void TCommonMultiDriver::FilterDeviceByIndex(int32_t Index) {
  FilterDeviceAll();
  if (Index >= 0 && size_t(Index) < fMask.size())
    fMask[size_t(Index)] = true;
}

void TCommonMultiDriver::FilterDeviceBySource(int32_t Source) {
  FilterDeviceAll();
  for (size_t i = 0; i < fDevices.size() && i < fMask.size(); ++i)
    if (fDevices[i].device->CheckSourceUsed(CETISourceIndex(Source)))
      fMask[i] = true;
}

void TCommonMultiDriver::FilterDeviceByTBar() { FilterDeviceAll(); }

// ---- events

bool TCommonMultiDriver::IsWatched(int32_t VarNumber) const {
  return std::find(fSpec.WatchedVars.begin(), fSpec.WatchedVars.end(), VarNumber) != fSpec.WatchedVars.end();
}

void TCommonMultiDriver::OnDeviceConnectionChange(TDeviceDriver *Sender) {
  if (OnMultiDriverConnectionChange)
    OnMultiDriverConnectionChange(Sender);
}

void TCommonMultiDriver::OnDeviceAfterVariableChange(TDeviceDriver *Sender, int32_t VarNumber, const TIndexList &) {
  if (IsWatched(VarNumber) && OnMultiDriverEvent)
    OnMultiDriverEvent(Sender);
}

void TCommonMultiDriver::OnDeviceAfterVariableReceived(TDeviceDriver *, int32_t, const TIndexList &) {}

int32_t TCommonMultiDriver::CETITBarPosition(int32_t Index, int32_t Reading) const {
  if (Index < 0 || Index >= Count())
    return 0;
  return ::CETITBarPosition(fDevices[size_t(Index)].device->TBarStartPosition(), Reading);
}
