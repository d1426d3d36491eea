#include "links/LinkChannel.h"

#include <QHostAddress>
#include <QNetworkDatagram>
#include <QTcpSocket>
#include <QUdpSocket>

QByteArray ReplaceNulBytes(QByteArray Data) {
  if (Data.contains('\0'))
    Data.replace('\0', '.');
  return Data;
}

// ---- RS-232 ----

TSerialChannel::TSerialChannel(const TLinkSettings &Settings) : TLinkChannel(Settings) {
  fPort.SetReceiveMode(rmRAW);
  fPort.ReceiveCallBack = [this](const QByteArray &Data) {
    if (OnReceived)
      OnReceived(Data);
  };
  // The port closes by itself when the device hangs up (a pulled adapter).
  fPort.OnPortClose = [this] {
    if (!fClosing && OnLost)
      OnLost();
  };
  fPort.SetBaud(fSettings.BaudRate);
  fPort.SetPort(fSettings.ComPort);
}

bool TSerialChannel::Open() {
  // No port name: nothing to open, and not a failure; the link simply never becomes open.
  if (fSettings.ComPort.isEmpty())
    return true;
  try {
    fPort.Open();
  } catch (const EComError &) {
    return false;
  }
  fPort.ClearComm();
  return true;
}

void TSerialChannel::Close() {
  fClosing = true;
  fPort.ClearComm();
  fPort.Close();
  fClosing = false;
}

bool TSerialChannel::Opened() const { return fPort.Opened(); }

bool TSerialChannel::Send(const QByteArray &Data) {
  fPort.Send(Data);
  return true;
}

void TSerialChannel::ApplyPort() {
  fPort.ClearComm();
  fPort.SetPort(fSettings.ComPort);
}

// ---- UDP ----

TUdpChannel::TUdpChannel(const TLinkSettings &Settings) : TLinkChannel(Settings), fSocket(new QUdpSocket()) {
  QObject::connect(fSocket, &QUdpSocket::readyRead, fSocket, [this] { ReadDatagrams(); });
}

TUdpChannel::~TUdpChannel() {
  fSocket->disconnect();
  fSocket->abort();
  fSocket->deleteLater();
}

bool TUdpChannel::Open() {
  if (Opened())
    return true;
  const int32_t port = fSettings.IpLocalPort;
  // Any IPv4 address: the console's own address list may name one the switcher never reaches. The port
  // is not shared, so a second link on it fails here instead of losing datagrams to the first.
  if (port < 0 || port > 65535 ||
      !fSocket->bind(QHostAddress(QHostAddress::AnyIPv4), quint16(port), QAbstractSocket::DontShareAddress)) {
    fSocket->abort();
    return false;
  }
  return true;
}

void TUdpChannel::Close() { fSocket->abort(); }

bool TUdpChannel::Opened() const { return fSocket->state() == QAbstractSocket::BoundState; }

uint16_t TUdpChannel::BoundPort() const { return Opened() ? fSocket->localPort() : 0; }

bool TUdpChannel::Send(const QByteArray &Data) {
  QHostAddress remote;
  const int32_t port = fSettings.IpRemotePort;
  if (!remote.setAddress(fSettings.IpRemoteAddress) || port <= 0 || port > 65535)
    return false;
  return fSocket->writeDatagram(Data, remote, quint16(port)) == Data.size();
}

bool TUdpChannel::FromRemote(const QHostAddress &Sender, uint16_t SenderPort) const {
  if (SenderPort != fSettings.IpRemotePort)
    return false;
  // Compared as IPv4 values, so "127.000.000.001" and an IPv4-mapped sender still match.
  bool senderOk = false, remoteOk = false;
  const quint32 sender = Sender.toIPv4Address(&senderOk);
  const quint32 remote = QHostAddress(fSettings.IpRemoteAddress).toIPv4Address(&remoteOk);
  return senderOk && remoteOk && sender == remote;
}

void TUdpChannel::ReadDatagrams() {
  const platform::LifeGuard::Watch life(fLife);
  while (fSocket->state() == QAbstractSocket::BoundState && fSocket->hasPendingDatagrams()) {
    const QNetworkDatagram datagram = fSocket->receiveDatagram(MaxRead);
    if (!datagram.isValid())
      break;
    if (!FromRemote(datagram.senderAddress(), uint16_t(datagram.senderPort())))
      continue;
    if (OnReceived)
      OnReceived(ReplaceNulBytes(datagram.data().left(MaxRead)));
    if (life.Dead())
      return;
  }
}

// ---- TCP ----

TTcpChannel::TTcpChannel(const TLinkSettings &Settings) : TLinkChannel(Settings) { NewSocket(); }

TTcpChannel::~TTcpChannel() {
  fSocket->disconnect();
  fSocket->abort();
  // Deferred: the channel may go while the socket is inside one of its own notifications.
  fSocket->deleteLater();
}

void TTcpChannel::NewSocket() {
  QTcpSocket *s = new QTcpSocket();
  fSocket = s;
  QObject::connect(s, &QTcpSocket::connected, s, [this, s] {
    if (s != fSocket)
      return;
    fConnecting = false;
    if (OnConnected)
      OnConnected();
  });
  QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] { ReadSocket(s); });
  QObject::connect(s, &QAbstractSocket::errorOccurred, s, [this, s](QAbstractSocket::SocketError) { Lost(s); });
  // A close by the peer comes as an error first; this catches a disconnection that comes without one.
  QObject::connect(s, &QTcpSocket::disconnected, s, [this, s] {
    if (!fClosing)
      Lost(s);
  });
}

void TTcpChannel::ReplaceSocket() {
  QTcpSocket *old = fSocket;
  old->disconnect();
  old->deleteLater();
  NewSocket();
}

void TTcpChannel::Lost(QTcpSocket *Socket) {
  // Notifications of a socket that was already replaced are only absorbed.
  if (Socket != fSocket)
    return;
  ReplaceSocket();
  fConnecting = false;
  if (OnLost)
    OnLost();
}

bool TTcpChannel::Open() {
  if (Opened() || fConnecting)
    return true;
  QHostAddress remote;
  const int32_t port = fSettings.IpRemotePort;
  if (!remote.setAddress(fSettings.IpRemoteAddress) || port <= 0 || port > 65535) {
    fSocket->abort();
    return false;
  }
  fConnecting = true;
  QTcpSocket *s = fSocket;
  s->connectToHost(remote, quint16(port));
  // A connect that fails at once has already been reported and its socket replaced.
  return s == fSocket;
}

void TTcpChannel::Close() {
  fConnecting = false;
  fClosing = true;
  fSocket->abort();
  fClosing = false;
}

bool TTcpChannel::Opened() const { return fSocket->state() == QAbstractSocket::ConnectedState; }

bool TTcpChannel::Send(const QByteArray &Data) { return fSocket->write(Data) == Data.size(); }

void TTcpChannel::ReadSocket(QTcpSocket *Socket) {
  // Reads of at most MaxRead bytes, as many as there is data: the socket does not notify again for what
  // is already buffered.
  const platform::LifeGuard::Watch life(fLife);
  while (Socket == fSocket && Socket->state() == QAbstractSocket::ConnectedState && Socket->bytesAvailable() > 0) {
    const QByteArray data = Socket->read(MaxRead);
    if (data.isEmpty())
      break;
    if (OnReceived)
      OnReceived(ReplaceNulBytes(data));
    if (life.Dead())
      return;
  }
}

// ---- the set ----

TLinkChannels::TLinkChannels() : Serial(Settings), Udp(Settings), Tcp(Settings) {}

TLinkChannel *TLinkChannels::Channel(TConnectionType Type) {
  switch (Type) {
  case ctRS232:
    return &Serial;
  case ctUDP:
    return &Udp;
  case ctTCP:
    return &Tcp;
  case ctNONE:
    break;
  }
  return nullptr;
}

bool TLinkChannels::Opened(TConnectionType Type) const {
  switch (Type) {
  case ctRS232:
    return Serial.Opened();
  case ctUDP:
    return Udp.Opened();
  case ctTCP:
    return Tcp.Opened();
  case ctNONE:
    break;
  }
  return false;
}

void TLinkChannels::Close(TConnectionType Type) {
  if (Type == ctNONE) {
    Serial.Close();
    Udp.Close();
    Tcp.Close();
    return;
  }
  Channel(Type)->Close();
}
