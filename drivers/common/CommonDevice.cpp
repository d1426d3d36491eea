#include "drivers/common/CommonDevice.h"

#include "model/List.h"

#include <QCoreApplication>

#include <type_traits>

using platform::XmlNode;

const QString TCommonDevice::DefaultComPort = QStringLiteral("2");
const QString TCommonDevice::DefaultRemoteAddress = QStringLiteral("192.168.0.10");

namespace {

// The entry a zero-filled layer table holds until Reset.
const TElementInfo kZeroElementInfo{0, QString(), 0, 0};

// A port of the device file: decimal in 0..65535, else the default.
int32_t ReadPort(const XmlNode &Node, const char *Key) {
  const int32_t port = listfile::ReadInt(Node, Key, TCommonDevice::DefaultPort);
  return port >= 0 && port <= 0xFFFF ? port : TCommonDevice::DefaultPort;
}

} // namespace

TCommonDevice::TCommonDevice(const TFamilySpec &Spec, const QString &Name, TLogCommander *LogCommander,
                             std::unique_ptr<TCommonDriver> Driver)
    : fSpec(Spec), fDriver(Driver ? std::move(Driver) : std::make_unique<TCommonDriver>(Spec, LogCommander)),
      fName(Name.isEmpty() ? QString::fromLatin1(Spec.DeviceLiteral) : Name) {
  const TElementInfo &initial = Spec.LayersFreeAtCreation ? EmptyElementInfo() : kZeroElementInfo;
  for (TLayersElementInfo *bank : {&fLayers.Current, &fLayers.Next}) {
    bank->live.fill(initial);
    bank->frame.fill(initial);
    bank->logo.fill(initial);
  }
  TDeviceComDriver *link = fDriver->ComDriver();
  link->SetConType(DefaultConnectionType);
  link->SetComPort(DefaultComPort);
  link->SetIPLocalPort(DefaultPort);
  link->SetIPRemotePort(DefaultPort);
  link->SetIPRemoteAddress(DefaultRemoteAddress);
  fDriver->OnConnectionChange = [this](TDeviceDriver *Sender) { OnDriverConnectionChange(Sender); };
  fDriver->OnAfterVariableChange = [this](TDeviceDriver *Sender, int32_t VarNumber, const TIndexList &Indexes) {
    OnDriverAfterVariableChange(Sender, VarNumber, Indexes);
  };
  fDriver->OnAfterVariableReceived = [this](TDeviceDriver *Sender, int32_t VarNumber, const TIndexList &Indexes) {
    OnDriverAfterVariableReceived(Sender, VarNumber, Indexes);
  };
}

TCommonDevice::~TCommonDevice() {
  // Closing the link while the driver goes may still raise its events; none may reach this device.
  fDriver->OnConnectionChange = nullptr;
  fDriver->OnAfterVariableChange = nullptr;
  fDriver->OnAfterVariableReceived = nullptr;
}

// ---- device file

XmlNode TCommonDevice::ItemNode(const QString &NodeName, XmlNode Parent) {
  return NodeName.isEmpty() ? Parent : Parent.AppendChild(NodeName);
}

void TCommonDevice::WriteObject(const QString &NodeName, XmlNode Parent) const {
  WriteCommonKeys(ItemNode(NodeName, Parent));
}

void TCommonDevice::ReadObject(const XmlNode &Node) { ReadCommonKeys(Node); }

void TCommonDevice::WriteCommonKeys(XmlNode Node) const {
  using listfile::IntText;
  const TDeviceComDriver *link = fDriver->ComDriver();
  Node.SetChildText("Name", fName);
  Node.SetChildText("ConnectionType", ConnectionTypeName(link->ConType()));
  Node.SetChildText("Port", link->ComPort());
  Node.SetChildText("LocalPort", IntText(link->IPLocalPort()));
  Node.SetChildText("RemotePort", IntText(link->IPRemotePort()));
  Node.SetChildText("RemoteAddress", link->IPRemoteAddress());
}

void TCommonDevice::ReadCommonKeys(const XmlNode &Node) {
  using namespace listfile;
  TDeviceComDriver *link = fDriver->ComDriver();
  fName = ReadString(Node, "Name", QString::fromLatin1(fSpec.DeviceLiteral));
  TConnectionType type = DefaultConnectionType;
  QString typeName;
  // A name that is none of the four types gives the default, never an undefined type.
  if (!Node.ChildText("ConnectionType", typeName) || !ConnectionTypeFromName(typeName.trimmed(), type))
    type = DefaultConnectionType;
  link->SetConType(type);
  link->SetComPort(ReadString(Node, "Port", DefaultComPort));
  link->SetIPLocalPort(ReadPort(Node, "LocalPort"));
  link->SetIPRemotePort(ReadPort(Node, "RemotePort"));
  link->SetIPRemoteAddress(ReadString(Node, "RemoteAddress", DefaultRemoteAddress));
}

// ---- release

class TCommonDevice::TEventScope {
public:
  explicit TEventScope(TCommonDevice &Device) : fDevice(Device) { ++fDevice.fEventDepth; }
  ~TEventScope() {
    if (--fDevice.fEventDepth == 0 && fDevice.fReleased)
      fDevice.ScheduleFree();
  }
  TEventScope(const TEventScope &) = delete;
  TEventScope &operator=(const TEventScope &) = delete;

private:
  TCommonDevice &fDevice;
};

void TCommonDevice::Release(std::unique_ptr<TCommonDevice> Device) {
  if (!Device || Device->fReleased)
    return;
  if (!Device->InOwnEvent())
    return; // the device and its driver go here
  TCommonDevice *device = Device.release();
  device->fReleased = true;
  // Closing also stops a reconnection that would bring the link up again while the device waits.
  device->fDriver->CloseConnection();
}

void TCommonDevice::ScheduleFree() {
  // The driver's own code is still on the stack, so the device goes once control is back in the loop.
  if (fFreeScheduled)
    return;
  fFreeScheduled = true;
  if (QCoreApplication *app = QCoreApplication::instance())
    QMetaObject::invokeMethod(app, [this] { delete this; }, Qt::QueuedConnection);
}

// ---- driver events

void TCommonDevice::OnDriverConnectionChange(TDeviceDriver *Sender) {
  if (fReleased)
    return;
  TEventScope scope(*this);
  if (OnDeviceConnectionChange)
    OnDeviceConnectionChange(Sender);
}

void TCommonDevice::OnDriverAfterVariableChange(TDeviceDriver *Sender, int32_t VarNumber, const TIndexList &Indexes) {
  if (fReleased)
    return;
  TEventScope scope(*this);
  // The switcher keeps the console's presence flag set.
  if (VarNumber == fSpec.VarORBEL && fDriver->GetVar(VarNumber, Indexes) == 0)
    fDriver->SendVar(VarNumber, Indexes, 1);
  const bool idle = !fDriver->CheckCommandHistory();
  switch (fWaitingStatus) {
  case dwNothing:
    break;
  case dwSwitchMode:
    if (VarNumber == fSpec.VarCOPKIND && fDriver->GetVar(VarNumber, Indexes) == 0 && idle)
      fWaitingStatus = dwNothing;
    break;
  case dwTakeAvailable:
    if (VarNumber == fSpec.VarTAKEAVA && fDriver->GetVar(VarNumber, Indexes) == 1 && idle)
      fWaitingStatus = dwNothing;
    break;
  case dwTakeStarted:
    if (VarNumber == fSpec.VarTAKE && fDriver->GetVar(VarNumber, Indexes) == 1 && idle)
      fWaitingStatus = dwNothing;
    break;
  case dwSwitchPreview:
  case dwPIPOut:
  case dwPIPIn:
    fWaitingStatus = dwNothing;
    break;
  }
  if (OnDeviceAfterVariableChange)
    OnDeviceAfterVariableChange(Sender, VarNumber, Indexes);
}

void TCommonDevice::OnDriverAfterVariableReceived(TDeviceDriver *Sender, int32_t VarNumber,
                                                  const TIndexList &Indexes) {
  if (fReleased)
    return;
  TEventScope scope(*this);
  if (OnDeviceAfterVariableReceived)
    OnDeviceAfterVariableReceived(Sender, VarNumber, Indexes);
}

// ---- layer tables

template <class Layers>
auto *TCommonDevice::Entry(Layers &Layers_, const TFamilySpec &Spec, int BankIndex, int Kind, int Layer) {
  using Info = std::conditional_t<std::is_const_v<Layers>, const TElementInfo, TElementInfo>;
  if (BankIndex < 0 || BankIndex > 1 || Kind < 1 || Kind > LayerKindCount || Layer < 0 ||
      Layer >= Spec.LayerCounts[Kind - 1])
    return static_cast<Info *>(nullptr);
  auto &bank = BankIndex == 0 ? Layers_.Current : Layers_.Next;
  switch (Kind - 1) {
  case lkLive:
    return static_cast<Info *>(&bank.live[size_t(Layer)]);
  case lkFrame:
    return static_cast<Info *>(&bank.frame[size_t(Layer)]);
  default:
    return static_cast<Info *>(&bank.logo[size_t(Layer)]);
  }
}

TElementInfo TCommonDevice::GetLayerElementInfo(int BankIndex, int Kind, int Layer) const {
  const TElementInfo *entry = Entry(fLayers, fSpec, BankIndex, Kind, Layer);
  return entry ? *entry : EmptyElementInfo();
}

void TCommonDevice::SetLayerElementInfo(int BankIndex, int Kind, const TElementInfo &Info, int Layer) {
  if (TElementInfo *entry = Entry(fLayers, fSpec, BankIndex, Kind, Layer))
    *entry = Info;
}

QString TCommonDevice::GetLayersInfo() const {
  const auto entries = [](const auto &Table, int Count) {
    QString text;
    for (int i = 0; i < Count; ++i) {
      const TElementInfo &e = Table[size_t(i)];
      text += QStringLiteral(" %1(%2/%3)").arg(e.id).arg(e.tag).arg(e.source);
    }
    return text;
  };
  QString text;
  for (int b = 0; b < 2; ++b) {
    const TLayersElementInfo &bank = Bank(b);
    text += (b == 0 ? QStringLiteral("[C: Live(") : QStringLiteral("[N: Live(")) +
            entries(bank.live, fSpec.LayerCounts[lkLive]) + QStringLiteral(") Frame(") +
            entries(bank.frame, fSpec.LayerCounts[lkFrame]) + QStringLiteral(") Logo(") +
            entries(bank.logo, fSpec.LayerCounts[lkLogo]) + QStringLiteral(")]");
  }
  return text;
}

void TCommonDevice::Reset() {
  fWaitingStatus = dwNothing;
  for (TLayersElementInfo *bank : {&fLayers.Current, &fLayers.Next}) {
    bank->live.fill(EmptyElementInfo());
    bank->frame.fill(EmptyElementInfo());
    bank->logo.fill(EmptyElementInfo());
  }
  fTBarStartPosition = 0;
}

// ---- where sources and inputs are used

bool TCommonDevice::CheckPresetInputUsed(int BankIndex, int32_t Input) const {
  if (BankIndex < 0 || BankIndex > 1)
    return false;
  for (int l = 0; l < LiveCount(); ++l)
    if (fDriver->GetVar(fSpec.VarPE_INPUTNUM, {BankIndex, fSpec.FirstLiveLayer + l}) == Input)
      return true;
  return false;
}

bool TCommonDevice::CheckSourceUsed(int32_t Source) const {
  for (int b = 0; b < 2; ++b)
    for (int l = 0; l < LiveCount(); ++l) {
      const TIndexList cell{b, fSpec.FirstLiveLayer + l};
      if (fDriver->GetVar(fSpec.VarPE_INPUTNUM, cell) != 0 && fDriver->GetVar(fSpec.VarPE_SOURCENUM, cell) == Source)
        return true;
    }
  return false;
}

int32_t TCommonDevice::GetSourceInput(int32_t Source) const {
  for (int b = 0; b < 2; ++b)
    for (int l = 0; l < LiveCount(); ++l) {
      const TIndexList cell{b, fSpec.FirstLiveLayer + l};
      if (fDriver->GetVar(fSpec.VarPE_SOURCENUM, cell) != Source)
        continue;
      const int32_t input = fDriver->GetVar(fSpec.VarPE_INPUTNUM, cell);
      if (input == 0 && fSpec.SourceInputSkipsNoInput)
        continue;
      return input - 1;
    }
  return -1;
}

int32_t TCommonDevice::GetLayerSourceInput(int32_t Source) const {
  const auto &current = fLayers.Current.live;
  for (int i = 0; i < LiveCount(); ++i) {
    if (current[size_t(i)].source != Source)
      continue;
    const int32_t input = current[size_t(i)].input - 1;
    if (input == -1 && fSpec.SourceInputSkipsNoInput)
      continue;
    return input;
  }
  // An input of Next may be taken when Current shows nothing else on it.
  const auto freeInCurrent = [&](int32_t Input) {
    for (int i = 0; i < LiveCount(); ++i) {
      const TElementInfo &e = current[size_t(i)];
      if (e.input == Input && e.source != -1 && e.source != Source)
        return false;
    }
    return true;
  };
  for (int i = 0; i < LiveCount(); ++i) {
    const TElementInfo &e = fLayers.Next.live[size_t(i)];
    if (e.source == Source && freeInCurrent(e.input))
      return e.input - 1;
  }
  return -1;
}
