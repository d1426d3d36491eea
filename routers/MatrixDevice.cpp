#include "routers/MatrixDevice.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace {

bool ReadText(const platform::XmlNode &Node, const char *Key, QString &Text) {
  return Node.ChildText(Key, Text) && !Text.isEmpty();
}

bool ReadInteger(const platform::XmlNode &Node, const char *Key, int32_t &Value) {
  QString text;
  if (!ReadText(Node, Key, text))
    return false;
  bool ok = false;
  const int number = text.trimmed().toInt(&ok, 10);
  if (ok)
    Value = number;
  return ok;
}

} // namespace

bool ConnectionTypeFromNameNoCase(const QString &Name, TConnectionType &Value) {
  for (TConnectionType t : {ctNONE, ctRS232, ctUDP, ctTCP}) {
    if (SameTextAscii(Name, ConnectionTypeName(t))) {
      Value = t;
      return true;
    }
  }
  return false;
}

TMatrixItem ReadMatrixItem(const platform::XmlNode &Node) {
  TMatrixItem item;
  QString text;
  if (ReadText(Node, "Name", text))
    item.Name = text;
  if (ReadText(Node, "Type", text))
    item.MType = MatrixSupportedFromName(text.trimmed()).value_or(item.MType);
  ReadInteger(Node, "Id", item.Id);
  if (ReadText(Node, "ConnectionType", text))
    ConnectionTypeFromNameNoCase(text.trimmed(), item.ConType);
  if (ReadText(Node, "RemoteAddress", text))
    item.RemoteAddress = text;
  ReadInteger(Node, "RemotePort", item.RemotePort);
  ReadInteger(Node, "LocalPort", item.LocalPort);
  return item;
}

void WriteMatrixItem(const TMatrixItem &Item, const QString &ElementName, platform::XmlNode Node) {
  platform::XmlNode target = ElementName.isEmpty() ? Node : Node.AppendChild(ElementName);
  target.SetChildText("Name", Item.Name);
  target.SetChildText("Type", MatrixSupportedName(Item.MType));
  target.SetChildText("Id", QString::number(Item.Id));
  target.SetChildText("ConnectionType", ConnectionTypeName(Item.ConType));
  target.SetChildText("RemoteAddress", Item.RemoteAddress);
  target.SetChildText("RemotePort", QString::number(Item.RemotePort));
  target.SetChildText("LocalPort", QString::number(Item.LocalPort));
}

TMatrixDevice::TMatrixDevice(TLogCommander *LogCommander)
    : fDriver(LogCommander ? std::make_unique<TComDriver>(LogCommander) : std::make_unique<TComDriver>()) {
  fDriver->SetConType(ctTCP);
  fDriver->SetIPRemoteAddress(QStringLiteral("192.168.0.10"));
  fDriver->SetIPRemotePort(10500);
  fDriver->SetIPLocalPort(10500);
  fDriver->OnConnectionChange = [this](TComDriver *) { OnDriverConnectionChange(); };
}

TMatrixDevice::TMatrixDevice(const QString &Name, TMatrixSupported MType, int32_t Id, TConnectionType ConType,
                             const QString &RemoteAddress, int32_t RemotePort, int32_t LocalPort,
                             TLogCommander *LogCommander)
    : TMatrixDevice(LogCommander) {
  fName = Name;
  fMType = MType;
  fId = Id;
  fDriver->SetConType(ConType);
  fDriver->SetIPRemoteAddress(RemoteAddress);
  fDriver->SetIPRemotePort(RemotePort);
  fDriver->SetIPLocalPort(LocalPort);
}

TMatrixDevice::~TMatrixDevice() {
  fDriver->OnConnectionChange = nullptr;
  fDriver->OnRecString = nullptr;
}

void TMatrixDevice::SetId(int32_t Value) {
  fId = Value;
  ApplyKeepAlive();
}

void TMatrixDevice::SetInitialState() {}

void TMatrixDevice::SetInputToOutput(const TMatrixLink &) {}

QByteArray TMatrixDevice::KeepAlive(int32_t) const { return {}; }

void TMatrixDevice::ApplyKeepAlive() { fDriver->SetQueryPingInformation(QString::fromLatin1(KeepAlive(fId))); }

void TMatrixDevice::SendBytes(const QByteArray &Bytes) { fDriver->Send(QString::fromLatin1(Bytes)); }

TMatrixItem TMatrixDevice::Item() const {
  TMatrixItem item;
  item.Name = fName;
  item.MType = fMType;
  item.Id = fId;
  item.ConType = fDriver->ConType();
  item.RemoteAddress = fDriver->IPRemoteAddress();
  item.RemotePort = fDriver->IPRemotePort();
  item.LocalPort = fDriver->IPLocalPort();
  return item;
}

void TMatrixDevice::WriteObject(const QString &ElementName, platform::XmlNode Node) const {
  WriteMatrixItem(Item(), ElementName, Node);
}

void TMatrixDevice::ReadObject(const platform::XmlNode &Node) {
  const TMatrixItem item = ReadMatrixItem(Node);
  fName = item.Name;
  fMType = item.MType;
  SetId(item.Id);
  fDriver->SetConType(item.ConType);
  fDriver->SetIPRemoteAddress(item.RemoteAddress);
  fDriver->SetIPRemotePort(item.RemotePort);
  fDriver->SetIPLocalPort(item.LocalPort);
}

void TMatrixDevice::OnDriverConnectionChange() {
  if (fPendingFree)
    return;
  // Counted over the whole handler: the show's handler of the event may remove this router.
  ++fEventDepth;
  if (fDriver->ConnectionInfo() == ciReady)
    SetInitialState();
  if (!fPendingFree && OnDeviceConnectionChange)
    OnDeviceConnectionChange(this);
  --fEventDepth;
  if (fPendingFree && fEventDepth == 0)
    ScheduleFree();
}

void TMatrixDevice::FreeWhenIdle() {
  fPendingFree = true;
  OnDeviceConnectionChange = nullptr;
  // Closing also stops a reconnection that would otherwise bring the link up again while the router waits.
  fDriver->Close();
  if (fEventDepth == 0)
    ScheduleFree();
}

void TMatrixDevice::ScheduleFree() {
  // The link's own code is still on the stack here, so the router goes once control is back in the loop.
  if (fFreeScheduled || !QCoreApplication::instance())
    return;
  fFreeScheduled = true;
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [this] { delete this; }, Qt::QueuedConnection);
}
