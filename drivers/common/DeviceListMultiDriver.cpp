/*
 * Owns the devices of one screen and runs operations on one of them by index, or on those that the
 * mask selects. AddDevice ties a device's events to this object, and RemoveDevice or ClearDevices
 * lets it go. An event handler may change the list and shift positions, so ForEachDevice,
 * RemoveDevice, SendPlanned and SetDeviceConnectionSettings hold a device's key and look it up
 * again. Family operations write through SendPlanned, which checks the values before anything is
 * sent, and read through All, Any and LowestOfReady. The description in fSpec supplies the counts,
 * words and variable numbers that differ between families.
 */
#include "drivers/common/DeviceListMultiDriver.h"

#include <QFileInfo>

#include <algorithm>
#include <array>

#include "drivers/common/CommonConverters.h"
#include "drivers/common/SoftEdgeDevice.h"
#include "links/LogCommander.h"

namespace {


// The largest value SendPlanned lets through: values are planned in a wider type and cast to
// uint16_t when sent, so a larger one would wrap, 65536 becoming 0.
constexpr int64_t kMaxValue = 65535;
bool Within(int64_t Value, int64_t Low, int64_t High) { return Value >= Low && Value <= High; }
// Element types count from 1, and the layer tables are indexed with ElementType - 1. Methods that
// take a type from outside check it here before they touch LayerCounts.
bool ValidType(int32_t ElementType) { return Within(ElementType, 1, LayerKindCount); }
QString BoolName(bool Value) { return Value ? QStringLiteral("True") : QStringLiteral("False"); }

std::vector<platform::XmlNode> ChildNodes(const platform::XmlNode &Node) {
  std::vector<platform::XmlNode> nodes;
  for (platform::XmlNode child = Node.FirstChild(); child; child = child.NextSibling())
    nodes.push_back(child);
  return nodes;
}

} // namespace

TDeviceListMultiDriver::TDeviceListMultiDriver(const TFamilySpec &Spec) : fSpec(Spec) {}

TDeviceListMultiDriver::TDeviceListMultiDriver(const TFamilySpec &Spec, const QString &ScreenName,
                                       TLogCommander *LogCommander)
    : fSpec(Spec) {
  // Without a commander fLogger is not set here, and Log() does nothing while it is null.
  if (LogCommander)
    fLogger = LogCommander->CreateLogUnit(
        QString::fromLatin1(Spec.FamilyWord) + QStringLiteral("Multidriver_") + ScreenName, true);
}

TDeviceListMultiDriver::~TDeviceListMultiDriver() {
  // The log unit goes first and the pointer is cleared, so anything that still calls Log() while
  // the devices are released finds no logger instead of a deleted one.
  if (fLogger)
    fLogger->GetMyCommander()->DeleteLogUnit(fLogger);
  fLogger = nullptr;
  ClearDevices();
}

void TDeviceListMultiDriver::Log(const QString &Name, const QString &Value) const {
  if (fLogger)
    fLogger->AddToLog(Name, Value);
}

QString TDeviceListMultiDriver::DeviceText(const char *Verb, int Index) const {
  // An empty LogDeviceWord falls back to the family's ordinary device literal. The test reads the
  // first character, so the pointer itself must not be null.
  const char *word = *fSpec.LogDeviceWord ? fSpec.LogDeviceWord : fSpec.DeviceLiteral;
  return QString::fromLatin1(Verb) + QString::fromLatin1(word) + QString::fromUtf8(" n°") +
         QString::number(Index);
}

// ---- the device list

std::unique_ptr<TCommonDevice> TDeviceListMultiDriver::CreateDevice(TLogCommander *LogCommander) {
  return std::make_unique<TCommonDevice>(fSpec, QString(), LogCommander);
}

// RemoveDevice calls this once the connection is closed but while the device is still in the list.
// ClearDevices does not call it.
void TDeviceListMultiDriver::OnRemovingDevice(TCommonDevice &) {}

void TDeviceListMultiDriver::ClearDevices() {
  std::vector<TEntry> devices;
  // The entries are moved out before any device is released, so code that runs during a release
  // sees an empty list and not one that is half destroyed.
  devices.swap(fDevices);
  for (TEntry &entry : devices)
    TCommonDevice::Release(std::move(entry.device));
}

// A snapshot of the keys in list order, which stays usable while the list itself changes.
std::vector<uint64_t> TDeviceListMultiDriver::Keys() const {
  std::vector<uint64_t> keys;
  keys.reserve(fDevices.size());
  for (const TEntry &entry : fDevices)
    keys.push_back(entry.key);
  return keys;
}

// Turns a key back into the present position, or -1 once the device has gone. The search is
// linear, and the answer holds only until the list next changes.
int TDeviceListMultiDriver::PositionOf(uint64_t Key) const {
  for (size_t i = 0; i < fDevices.size(); ++i)
    if (fDevices[i].key == Key)
      return int(i);
  return -1;
}

TCommonDevice *TDeviceListMultiDriver::ByKey(uint64_t Key) const {
  const int i = PositionOf(Key);
  return i < 0 ? nullptr : fDevices[size_t(i)].device.get();
}

// Works from a snapshot of keys: a device removed on the way is skipped, and one added on the way
// is not visited.
void TDeviceListMultiDriver::ForEachDevice(const std::function<void(TCommonDevice &)> &Action) {
  // A handler of a device's event may remove or add devices; a position would then skip one.
  for (uint64_t key : Keys())
    if (TCommonDevice *device = ByKey(key))
      Action(*device);
}

// Each call writes a log line, even for an index out of range, which then returns null. Most
// methods here read fDevices directly and leave no such line.
TCommonDevice *TDeviceListMultiDriver::GetItem(int Index) const {
  Log(QStringLiteral("GetItem()"), DeviceText("Getting ", Index));
  return Index >= 0 && Index < Count() ? fDevices[size_t(Index)].device.get() : nullptr;
}

void TDeviceListMultiDriver::AddDevice() {
  TLogCommander *commander = nullptr;
  if (fLogger) {
    Log(QStringLiteral("AddDevice()"), QStringLiteral("Adding ") + QString::fromLatin1(fSpec.FamilyWord) +
                                    QString::fromUtf8("device n°") + QString::number(Count()));
    // The device shares this list's log commander, and gets null when the list has no log.
    commander = fLogger->GetMyCommander();
  }
  std::unique_ptr<TCommonDevice> device = CreateDevice(commander);
  // A soft-edge device takes the lowest free place before it joins the list.
  if (auto *softEdge = dynamic_cast<TSoftEdgeDevice *>(device.get()))
    softEdge->SetPlacement(GetFirstFreePlacement());
  // Names count from 1 while the log line above counts from 0: the first device is logged as
  // number 0 and gets a name ending in 1.
  device->SetName(QString::asprintf("%s%d", fSpec.DeviceLiteral, Count() + 1));
  // The handlers capture this object, so a device must not raise events after the list is gone;
  // the destructor clears the devices for that reason too.
  device->OnDeviceConnectionChange = [this](TDeviceDriver *Sender) { OnDeviceConnectionChange(Sender); };
  device->OnDeviceAfterVariableChange = [this](TDeviceDriver *Sender, int32_t VarNumber, const TIndexList &Indexes) {
    OnDeviceAfterVariableChange(Sender, VarNumber, Indexes);
  };
  device->OnDeviceAfterVariableReceived = [this](TDeviceDriver *Sender, int32_t VarNumber,
                                                 const TIndexList &Indexes) {
    OnDeviceAfterVariableReceived(Sender, VarNumber, Indexes);
  };
  // The counter only goes up, so a key is not given to a second device, and a key kept from a
  // removed device finds nothing.
  fDevices.push_back(TEntry{std::move(device), ++fLastKey});
  // The mask runs parallel to the list. A place added by this resize starts as false, so the new
  // device stays out of filtered operations until a filter picks it.
  fMask.resize(fDevices.size(), false);
}

void TDeviceListMultiDriver::RemoveDevice(int32_t Index) {
  if (Index < 0 || Index >= Count())
    return;
  Log(QStringLiteral("RemoveDevice()"), DeviceText("Deleting ", Index));
  // The key is taken before the connection closes, because afterwards the index may point to
  // another device.
  const uint64_t key = fDevices[size_t(Index)].key;
  fDevices[size_t(Index)].device->Driver()->CloseConnection();
  // Closing raises the device's event, whose handler may already have changed the list.
  const int position = PositionOf(key);
  // A handler has already removed this device, so there is nothing left to do.
  if (position < 0)
    return;
  if (const auto *softEdge = dynamic_cast<const TSoftEdgeDevice *>(fDevices[size_t(position)].device.get()))
    SetPlacementOnRemoval(softEdge->Placement());
  OnRemovingDevice(*fDevices[size_t(position)].device);
  // The device leaves the list and the mask before it is released, so code that runs during the
  // release finds both in step and without it.
  std::unique_ptr<TCommonDevice> removed = std::move(fDevices[size_t(position)].device);
  fDevices.erase(fDevices.begin() + position);
  // Erasing the same position keeps each later flag with its device. With flags 0,1,1 and position
  // 0 removed, the remaining two devices keep 1,1.
  if (size_t(position) < fMask.size())
    fMask.erase(fMask.begin() + position);
  fMask.resize(fDevices.size(), false);
  TCommonDevice::Release(std::move(removed));
}

int32_t TDeviceListMultiDriver::GetNbDevices() { return Count(); }
bool TDeviceListMultiDriver::GetActivated() { return fActivated; }

void TDeviceListMultiDriver::SetActivated(bool Value) {
  if (Value == fActivated)
    return;
  // The flag is stored before the connections change, so a handler that reads it sees the new
  // state, and one that sets the same value again returns at once.
  fActivated = Value;
  if (Value)
    ConnectAllDevices();
  else
    DisconnectAllDevices();
}

void TDeviceListMultiDriver::ConnectAllDevices() {
  if (Count() > 0)
    Log(QStringLiteral("ConnectAllDevices()"), QString());
  ForEachDevice([](TCommonDevice &Device) {
    // A connection that is already being opened is left alone, so that the attempt is not started
    // twice.
    if (Device.Driver()->ConnectionInfo() != ciOpening)
      Device.Driver()->OpenConnection();
  });
}

void TDeviceListMultiDriver::DisconnectAllDevices() {
  if (Count() > 0)
    Log(QStringLiteral("DisconnectAllDevices()"), QString());
  ForEachDevice([](TCommonDevice &Device) {
    if (Device.Driver()->ConnectionInfo() != ciClosing)
      Device.Driver()->CloseConnection();
  });
}

// ---- the device file

bool TDeviceListMultiDriver::LoadFromFile(const QString &Path) {
  if (Path.isEmpty() || !QFileInfo(Path).isFile())
    return false;
  // Everything is checked before the list is touched: a damaged file keeps the devices there are, so
  // the next save does not write an empty list over it.
  platform::XmlDocument doc;
  if (!doc.LoadFromFile(Path))
    return false;
  const platform::XmlNode root = doc.DocumentElement();
  // The root must have at least one child, because items.front() below would be undefined on an
  // empty list.
  if (root.IsNull() || root.Name() != QLatin1String("VEK") || !root.HasChildNodes())
    return false;
  std::vector<platform::XmlNode> items = ChildNodes(root);
  // The items may sit in a Devices node, as SaveToFile writes them, or directly under the root. An
  // empty Devices node is accepted and leaves a list without devices.
  if (items.front().Name() == QLatin1String("Devices"))
    items = ChildNodes(items.front());

  // The path is remembered only once the file has passed the checks, so a failed load keeps the
  // former one.
  fFilePathName = Path;
  ClearDevices();
  ClearMaskForLoad();
  for (size_t i = 0; i < items.size(); ++i) {
    AddDevice();
    // An item has to carry the name of its own position. If the third child is not called Item2, a
    // device is still added for it but keeps its initial settings, so the later items stay at
    // their positions.
    if (items[i].Name() == QStringLiteral("Item%1").arg(i))
      fDevices.back().device->ReadObject(items[i]);
  }
  return true;
}

bool TDeviceListMultiDriver::SaveToFile(const QString &Path) {
  if (Path.isEmpty())
    return false;
  // The path is remembered even when writing the file then fails.
  fFilePathName = Path;
  platform::XmlDocument doc;
  platform::XmlNode devices = doc.CreateDocumentElement(QStringLiteral("VEK")).AppendChild(QStringLiteral("Devices"));
  for (int i = 0; i < Count(); ++i)
    GetItem(i)->WriteObject(QStringLiteral("Item%1").arg(i), devices);
  return doc.SaveToFile(Path);
}

// ---- one device by index

QString TDeviceListMultiDriver::GetDeviceName(int32_t Index) {
  // Goes to the list directly instead of through GetItem, so asking for a name leaves no line in
  // the log.
  const TCommonDevice *d = Index >= 0 && Index < Count() ? fDevices[size_t(Index)].device.get() : nullptr;
  return d ? d->Name() : QString::fromLatin1(fSpec.DeviceLiteral);
}

QString TDeviceListMultiDriver::GetDeviceIP(int32_t Index) {
  if (Index < 0 || Index >= Count())
    return TCommonDevice::DefaultRemoteAddress;
  return fDevices[size_t(Index)].device->Driver()->ComDriver()->IPRemoteAddress();
}

int32_t TDeviceListMultiDriver::GetDeviceConnectionStatus(int32_t Index) {
  // An index without a device reads as a closed connection, so a caller needs no separate range
  // check.
  if (Index < 0 || Index >= Count())
    return ciClosed;
  return int32_t(fDevices[size_t(Index)].device->Driver()->ConnectionInfo());
}

QString TDeviceListMultiDriver::GetDeviceTypeStatus(int32_t Index) {
  // Model 0 supplies the text for an index without a device.
  if (Index < 0 || Index >= Count())
    return fSpec.ModelName(0);
  return fSpec.ModelName(fDevices[size_t(Index)].device->Driver()->DeviceType());
}

void TDeviceListMultiDriver::GetDeviceConnectionSettings(int32_t Index, TConnectionType &ConnectionType, int32_t &ComPort,
                                                     int32_t &LocalPort, QString &RemoteAddress, int32_t &RemotePort) {
  if (Index < 0 || Index >= Count()) {
    // All five outputs are filled with the defaults, so the caller never reads a variable that was
    // left unset.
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

void TDeviceListMultiDriver::SetDeviceName(int32_t Index, const QString &Name) {
  if (Index >= 0 && Index < Count())
    fDevices[size_t(Index)].device->SetName(Name);
}

void TDeviceListMultiDriver::SetDeviceIP(int32_t Index, const QString &Address) {
  if (Index >= 0 && Index < Count())
    fDevices[size_t(Index)].device->Driver()->ComDriver()->SetIPRemoteAddress(Address);
}

void TDeviceListMultiDriver::SetDeviceConnectionSettings(int32_t Index, TConnectionType ConnectionType, int32_t ComPort,
                                                     int32_t LocalPort, const QString &RemoteAddress,
                                                     int32_t RemotePort) {
  if (Index < 0 || Index >= Count())
    return;
  // Each setter may reopen the link and so raise the device's events: the device is looked up again.
  const uint64_t key = fDevices[size_t(Index)].key;
  // Finds the link afresh for each setter and gives null once the device has gone, in which case
  // the remaining settings are dropped.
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

bool TDeviceListMultiDriver::Selected(bool Filtered, int Index) const {
  // Without the filter each index counts as selected. With it, an index beyond the mask counts as
  // not selected, so a mask shorter than the list does no harm.
  return !Filtered || (Index >= 0 && size_t(Index) < fMask.size() && fMask[size_t(Index)]);
}

// True in the mask means selected. None therefore filters nobody out and selects the whole list,
// while All filters everybody out; the other filters start from All and then set single flags.
void TDeviceListMultiDriver::FilterDeviceNone() { std::fill(fMask.begin(), fMask.end(), true); }
void TDeviceListMultiDriver::FilterDeviceAll() { std::fill(fMask.begin(), fMask.end(), false); }

// An index out of range leaves no device selected.
void TDeviceListMultiDriver::FilterDeviceByIndex(int32_t Index) {
  FilterDeviceAll();
  if (Index >= 0 && size_t(Index) < fMask.size())
    fMask[size_t(Index)] = true;
}

void TDeviceListMultiDriver::FilterDeviceBySource(int32_t Source) {
  FilterDeviceAll();
  // The source number is converted to the devices' own numbering before each device is asked.
  // Several devices may use the same source, and each of them is selected.
  for (size_t i = 0; i < fDevices.size() && i < fMask.size(); ++i)
    if (fDevices[i].device->CheckSourceUsed(CETISourceIndex(Source)))
      fMask[i] = true;
}

void TDeviceListMultiDriver::FilterDeviceByTBar() { FilterDeviceAll(); }

// ---- events

bool TDeviceListMultiDriver::IsWatched(int32_t VarNumber) const {
  return std::find(fSpec.WatchedVars.begin(), fSpec.WatchedVars.end(), VarNumber) != fSpec.WatchedVars.end();
}

void TDeviceListMultiDriver::OnDeviceConnectionChange(TDeviceDriver *Sender) {
  if (OnMultiDriverConnectionChange)
    OnMultiDriverConnectionChange(Sender);
}

void TDeviceListMultiDriver::OnDeviceAfterVariableChange(TDeviceDriver *Sender, int32_t VarNumber, const TIndexList &) {
  // Changes of variables outside the family's watched list are dropped here, so the outer handler
  // hears only of those that matter to it.
  if (IsWatched(VarNumber) && OnMultiDriverEvent)
    OnMultiDriverEvent(Sender);
}

void TDeviceListMultiDriver::OnDeviceAfterVariableReceived(TDeviceDriver *, int32_t, const TIndexList &) {}

int32_t TDeviceListMultiDriver::CETITBarPosition(int32_t Index, int32_t Reading) const {
  if (Index < 0 || Index >= Count())
    return 0;
  // The leading colons are needed: without them the name would find this member, which hides the
  // free function of the same name.
  return ::CETITBarPosition(fDevices[size_t(Index)].device->TBarStartPosition(), Reading);
}

// ---- helpers of the family operations

bool TDeviceListMultiDriver::All(bool Filtered, const std::function<bool(const TCommonDevice &)> &Test) const {
  for (int i = 0; i < Count(); ++i)
    if (Selected(Filtered, i) && !Test(*fDevices[size_t(i)].device))
      return false;
  return true;
}

// The counterpart of All: it stops at the first selected device that passes, and answers false
// when none is selected.
bool TDeviceListMultiDriver::Any(bool Filtered, const std::function<bool(const TCommonDevice &)> &Test) const {
  for (int i = 0; i < Count(); ++i)
    if (Selected(Filtered, i) && Test(*fDevices[size_t(i)].device))
      return true;
  return false;
}

// Looks at ready devices only and ignores the mask. Starting from 8 with ready models of 6 and 10
// it gives 6; with none ready it gives 8.
int32_t TDeviceListMultiDriver::LowestOfReady(int32_t Start,
                                          const std::function<int32_t(const TFamilyModelCaps &)> &Value) const {
  int32_t lowest = Start;
  for (const TEntry &entry : fDevices)
    if (IsReady(*entry.device))
      lowest = std::min(lowest, Value(Caps(*entry.device)));
  return lowest;
}

const TCommonDevice *TDeviceListMultiDriver::FirstSelected(bool Filtered) const {
  for (int i = 0; i < Count(); ++i)
    if (Selected(Filtered, i))
      return fDevices[size_t(i)].device.get();
  return nullptr;
}

bool TDeviceListMultiDriver::CheckDevicesSupported(bool Filtered) {
  const bool result =
      All(Filtered, [](const TCommonDevice &d) { return d.Driver()->CheckDeviceSupported(d.Driver()->DeviceType()); });
  if (Count() > 0)
    Log(QStringLiteral("CheckDevicesSupported()"), BoolName(result));
  return result;
}

bool TDeviceListMultiDriver::CheckDevicesReady(bool Filtered) {
  const bool result = All(Filtered, [this](const TCommonDevice &d) { return IsReady(d); });
  if (Count() > 0)
    Log(QStringLiteral("CheckDevicesReady()"), BoolName(result));
  return result;
}

bool TDeviceListMultiDriver::CheckDevicesWaiting(bool Filtered) {
  return Any(Filtered, [](const TCommonDevice &d) { return d.WaitingStatus() != dwNothing; });
}

void TDeviceListMultiDriver::RangeError(const char *Operation, int64_t Value) const {
  Log(QStringLiteral("RangeError"), QStringLiteral("%1: %2").arg(QLatin1String(Operation)).arg(Value));
}

// Works in two passes. The planner first fills a list of writes for each selected device, then the
// lists are sent. One value outside 0 to 65535 ends the call before anything has been sent, so the
// devices do not end up with half an operation. With no device selected it returns true.
bool TDeviceListMultiDriver::SendPlanned(bool Filtered, const char *Operation, const TPlanner &Planner) {
  std::vector<std::pair<uint64_t, TPlan>> plans;
  for (int i = 0; i < Count(); ++i) {
    if (!Selected(Filtered, i))
      continue;
    TPlan writes;
    Planner(*fDevices[size_t(i)].device, i, writes);
    for (const TPlannedWrite &w : writes)
      if (!Within(w.value, 0, kMaxValue)) {
        RangeError(Operation, w.value);
        return false;
      }
    // The plan is stored under the device's key and not its position, since the list may change
    // once sending starts.
    plans.emplace_back(fDevices[size_t(i)].key, std::move(writes));
  }
  for (const auto &[key, writes] : plans)
    if (TCommonDevice *device = ByKey(key))
      for (const TPlannedWrite &w : writes)
        device->Driver()->SendVar(w.var, w.indexes, uint16_t(w.value));
  return true;
}

bool TDeviceListMultiDriver::SendToSelected(bool Filtered, const char *Operation, const TPlan &Writes) {
  // Each selected device gets its own copy of the same writes. With none selected the writes are
  // not range-checked either, and the call succeeds.
  return SendPlanned(Filtered, Operation, [&](TCommonDevice &, int, TPlan &W) { W = Writes; });
}

// Passes the position along with the device and walks the live list, so unlike with ForEachDevice
// the action must not add or remove devices.
void TDeviceListMultiDriver::ForEachSelected(bool Filtered, const std::function<void(TCommonDevice &, int)> &Action) {
  for (int i = 0; i < Count(); ++i)
    if (Selected(Filtered, i))
      Action(*fDevices[size_t(i)].device, i);
}

void TDeviceListMultiDriver::SetDevicesVarFilter(bool Filtered, bool FilterSend, bool FilterReceive) {
  ForEachSelected(Filtered, [&](TCommonDevice &d, int) {
    d.Driver()->setFilterSend(FilterSend);
    d.Driver()->setFilterReceive(FilterReceive);
  });
}

void TDeviceListMultiDriver::SetDevicesWaiting(bool Filtered, TDeviceWaiting Status) {
  ForEachSelected(Filtered, [&](TCommonDevice &d, int) { d.SetWaitingStatus(Status); });
}

QString TDeviceListMultiDriver::RateText(uint16_t Value) {
  // Hundredths of a hertz: 5005 is 50.05, not 50.5; a whole rate keeps one zero.
  const int whole = Value / 100, hundredths = Value % 100;
  if (hundredths == 0)
    return QStringLiteral("%1.0Hz").arg(whole);
  // Two digits are kept even when the last is zero: 5990 becomes 59.90Hz, while 6000 takes the
  // branch above and becomes 60.0Hz.
  return QStringLiteral("%1.%2Hz").arg(whole).arg(hundredths, 2, 10, QLatin1Char('0'));
}

// ---- the layer tables: the console's own record, nothing is sent

int32_t TDeviceListMultiDriver::LayerOfPosition(int32_t ElementType, int32_t Position) const {
  return CITELayerIndex(ElementType, Position);
}

int32_t TDeviceListMultiDriver::PositionOfLayer(int32_t ElementType, int32_t Layer) const {
  return CETILayerIndex(ElementType, Layer);
}

void TDeviceListMultiDriver::LogLayers(const char *Name, int Index) const {
  if (const TCommonDevice *d = Device(Index))
    Log(QLatin1String(Name), QStringLiteral("D%1: %2").arg(Index).arg(d->GetLayersInfo()));
}

void TDeviceListMultiDriver::ResetBank(TCommonDevice &Device_, int32_t Preset, int32_t ElementType) {
  // Empties each position of one type in one preset. ElementType must already be valid, because it
  // indexes LayerCounts here without a check.
  for (int p = 0; p < fSpec.LayerCounts[ElementType - 1]; ++p)
    Device_.SetLayerElementInfo(CETIPresetIndex(Preset), ElementType, EmptyElementInfo(), p);
}

int32_t TDeviceListMultiDriver::GetDevicePresetElementLayer(int32_t Index, int32_t Preset, int32_t ElementType,
                                                        int32_t ElementId) {
  const TCommonDevice *d = Device(Index);
  if (!d || !ValidType(ElementType))
    return -1;
  // The lowest position holding the element wins if it is stored more than once. The answer is the
  // layer number, not the position, and -1 means that the element is not there.
  for (int p = 0; p < fSpec.LayerCounts[ElementType - 1]; ++p)
    if (d->GetLayerElementInfo(CETIPresetIndex(Preset), ElementType, p).id == ElementId)
      return LayerOfPosition(ElementType, p);
  return -1;
}

int32_t TDeviceListMultiDriver::GetDevicePresetLayerElement(int32_t Index, int32_t Preset, int32_t ElementType,
                                                        int32_t Layer) {
  const TCommonDevice *d = Device(Index);
  if (!d || !ValidType(ElementType))
    return -1;
  const int32_t p = PositionOfLayer(ElementType, Layer);
  // The converted position is checked too, since a valid type may still come with a layer the
  // family does not have.
  if (!Within(p, 0, fSpec.LayerCounts[ElementType - 1] - 1))
    return -1;
  return d->GetLayerElementInfo(CETIPresetIndex(Preset), ElementType, p).id;
}

void TDeviceListMultiDriver::SetDeviceResetPresetElementAssignment(int32_t Index, int32_t Preset, int32_t ElementType,
                                                               int32_t ElementId) {
  TCommonDevice *d = Device(Index);
  if (!d || !ValidType(ElementType))
    return;
  const int32_t bank = CETIPresetIndex(Preset);
  // There is no break: an element that is stored at several positions is removed from all of them.
  for (int p = 0; p < fSpec.LayerCounts[ElementType - 1]; ++p)
    if (d->GetLayerElementInfo(bank, ElementType, p).id == ElementId)
      d->SetLayerElementInfo(bank, ElementType, EmptyElementInfo(), p);
  LogLayers("ResetAssignment", Index);
}

void TDeviceListMultiDriver::SetDeviceResetPresetElementsAssignment(int32_t Index, int32_t Preset, int32_t ElementType) {
  TCommonDevice *d = Device(Index);
  if (!d || !ValidType(ElementType))
    return;
  ResetBank(*d, Preset, ElementType);
  LogLayers("ResetLayers", Index);
}

void TDeviceListMultiDriver::SetDeviceUpdatePresetElementInfo(int32_t Index, int32_t Preset, int32_t ElementType,
                                                          int32_t ElementId, const QString &Tag, int32_t Source,
                                                          int32_t Input) {
  TCommonDevice *d = Device(Index);
  if (!d || !ValidType(ElementType))
    return;
  const int32_t bank = CETIPresetIndex(Preset);
  for (int p = 0; p < fSpec.LayerCounts[ElementType - 1]; ++p)
    if (d->GetLayerElementInfo(bank, ElementType, p).id == ElementId) {
      // The whole entry is replaced, with the source converted to the devices' numbering and the
      // input stored as given. An element that is not in the table is not added.
      d->SetLayerElementInfo(bank, ElementType, TElementInfo{ElementId, Tag, CETISourceIndex(Source), Input}, p);
      // Families differ here: either the first matching position alone is updated, or each one
      // that holds the element.
      if (!fSpec.UpdatesEveryEntry)
        break;
    }
  LogLayers("UpdateLayers", Index);
}

void TDeviceListMultiDriver::SetDevicesResetPresetElementsAssignment(bool Filtered, int32_t Preset) {
  ForEachSelected(Filtered, [&](TCommonDevice &d, int i) {
    for (int32_t type = 1; type <= LayerKindCount; ++type)
      ResetBank(d, Preset, type);
    LogLayers("ResetLayers", i);
  });
}

void TDeviceListMultiDriver::SetDevicesCopyPresetElementsAssignment(bool Filtered, int32_t FromPreset, int32_t ToPreset) {
  const int32_t from = CETIPresetIndex(FromPreset), to = CETIPresetIndex(ToPreset);
  ForEachSelected(Filtered, [&](TCommonDevice &d, int i) {
    for (int32_t type = 1; type <= LayerKindCount; ++type)
      for (int p = 0; p < fSpec.LayerCounts[type - 1]; ++p)
        d.SetLayerElementInfo(to, type, d.GetLayerElementInfo(from, type, p), p);
    LogLayers("CopyLayers", i);
  });
}

TPoint TDeviceListMultiDriver::GetDevicesScreenSize(bool Filtered) {
  const auto &size = fSpec.ScreenSize;
  // As with the version variable, a negative index means that the size variables take no index.
  const TIndexList cell = size.Index < 0 ? TIndexList{} : TIndexList{size.Index};
  const TCommonDevice *d = FirstSelected(Filtered);
  // The size comes from the first selected device alone; the others are not compared with it. With
  // none selected the result is a default TPoint.
  return d ? TPoint(Var(*d, size.VarH, cell), Var(*d, size.VarV, cell)) : TPoint();
}

void TDeviceListMultiDriver::SendDevices(bool Filtered, const QString &Text) {
  ForEachSelected(Filtered, [&](TCommonDevice &d, int) { d.Driver()->ComDriver()->Send(Text); });
}

// ---- placement of soft-edge devices

int32_t TDeviceListMultiDriver::Placement(int32_t Index) const {
  // A device that is not a soft-edge one, like an index without a device, gives -1, which no real
  // placement matches.
  const auto *d = dynamic_cast<const TSoftEdgeDevice *>(Device(Index));
  return d ? d->Placement() : -1;
}

int32_t TDeviceListMultiDriver::GetFirstFreePlacement() const {
  // Tries 0, 1, 2 and so on: with 0 and 2 taken it returns 1. The loop needs no upper bound,
  // because a list of n devices can block at most n values.
  for (int32_t placement = 0;; ++placement) {
    bool used = false;
    for (int i = 0; i < Count() && !used; ++i)
      used = Placement(i) == placement;
    if (!used)
      return placement;
  }
}

void TDeviceListMultiDriver::SetPlacementOnRemoval(int32_t Placement_) {
  for (int i = 0; i < Count(); ++i)
    if (auto *d = dynamic_cast<TSoftEdgeDevice *>(Device(i)); d && d->Placement() > Placement_)
      d->SetPlacement(d->Placement() - 1);
}

void TDeviceListMultiDriver::SetPlacement(int32_t Index, int32_t Placement_) {
  // A placement outside 0 to MaxPlacement, or a device of another kind, leaves things unchanged.
  // Whether another device already holds the placement is not checked here.
  if (auto *d = dynamic_cast<TSoftEdgeDevice *>(Device(Index)); d && Within(Placement_, 0, fSpec.MaxPlacement))
    d->SetPlacement(Placement_);
}
