/*
 * Bytes from TCP, UDP and the serial line all pass through Deliver, which remembers the sender,
 * appends to the received log and then hands the data to the subclass's OnData. The subclass
 * answers with Reply, which picks the way out from the PeerClient it is given. Sockets and
 * notifier work by signals, so nothing arrives unless the thread's event loop runs.
 */
#include "tests/peers/SocketPeer.h"

#include "tests/peers/PseudoTerminal.h"

#include <QNetworkDatagram>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>

namespace peers {

SocketPeer::SocketPeer()
    : fServer(std::make_unique<QTcpServer>()), fUdp(std::make_unique<QUdpSocket>()),
      fOtherUdp(std::make_unique<QUdpSocket>()) {
  QObject::connect(fServer.get(), &QTcpServer::newConnection, fServer.get(), [this] {
    while (QTcpSocket *s = fServer->nextPendingConnection()) {
      ++fAccepted;
      fClients.append(s);
      QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
        PeerClient from;
        from.Link = PeerLink::Tcp;
        from.Socket = s;
        Deliver(from, s->readAll());
      });
      QObject::connect(s, &QTcpSocket::disconnected, s, [this, s] {
        // The subclass hears of it while the socket still exists, so it can use the pointer as a
        // key to drop its data.
        OnClientGone(s);
        fClients.removeAll(s);
        s->deleteLater();
      });
    }
  });
  Listen();
  fUdp->bind(fAddress, 0);
  fOtherUdp->bind(fAddress, 0);
  QObject::connect(fUdp.get(), &QUdpSocket::readyRead, fUdp.get(), [this] {
    while (fUdp->hasPendingDatagrams()) {
      const QNetworkDatagram d = fUdp->receiveDatagram();
      PeerClient from;
      from.Link = PeerLink::Udp;
      from.Address = d.senderAddress();
      from.Port = uint16_t(d.senderPort());
      Deliver(from, d.data());
    }
  });
}

SocketPeer::~SocketPeer() {
  for (const QPointer<QTcpSocket> &s : fClients) {
    if (s) {
      // Signals are cut first: abort() would otherwise emit disconnected, whose handler changes
      // fClients during this loop and calls a virtual when the subclass is already destroyed.
      s->disconnect();
      s->abort();
      delete s.data();
    }
  }
}

uint16_t SocketPeer::UdpPort() const { return fUdp->localPort(); }

bool SocketPeer::Listen() {
  if (fServer->isListening())
    return true;
  if (!fServer->listen(fAddress, fTcpPort))
    return false;
  // Port 0 lets the system choose; keeping its choice makes a later Listen() reopen the same port.
  fTcpPort = fServer->serverPort();
  return true;
}

void SocketPeer::StopListening() { fServer->close(); }

bool SocketPeer::BindTo(const QHostAddress &Address) {
  fServer->close();
  fUdp->close();
  fOtherUdp->close();
  fAddress = Address;
  // Forgets the old port so that Listen() asks for a new one at the new address.
  fTcpPort = 0;
  return Listen() && fUdp->bind(fAddress, 0) && fOtherUdp->bind(fAddress, 0);
}

int SocketPeer::OpenTcpConnections() const {
  int n = 0;
  for (const QPointer<QTcpSocket> &s : fClients)
    if (s && s->state() == QAbstractSocket::ConnectedState)
      ++n;
  return n;
}

void SocketPeer::ServeSerial(PseudoTerminal &Pty) {
  fPty = &Pty;
  fPtyNotifier = std::make_unique<QSocketNotifier>(Pty.MasterFd(), QSocketNotifier::Read);
  QObject::connect(fPtyNotifier.get(), &QSocketNotifier::activated, fPtyNotifier.get(), [this] {
    const QByteArray data = fPty->ReadAvailable();
    if (data.isEmpty())
      return;
    PeerClient from;
    from.Link = PeerLink::Serial;
    Deliver(from, data);
  });
}

void SocketPeer::CloseClients() {
  // Iterates over a copy, because disconnectFromHost() can emit disconnected at once and the
  // handler then removes the socket from fClients.
  const QList<QPointer<QTcpSocket>> clients = fClients;
  for (const QPointer<QTcpSocket> &s : clients)
    if (s)
      s->disconnectFromHost();
}

void SocketPeer::Deliver(const PeerClient &From, const QByteArray &Data) {
  if (Data.isEmpty())
    return;
  // Set before OnData, so that SendToClient called from there already reaches this sender.
  fLast = From;
  fHasClient = true;
  fReceived += Data;
  OnData(From, Data);
}

void SocketPeer::Reply(const PeerClient &To, const QByteArray &Data) {
  switch (To.Link) {
  case PeerLink::Tcp:
    if (To.Socket && To.Socket->state() == QAbstractSocket::ConnectedState) {
      To.Socket->write(Data);
      To.Socket->flush();
    }
    break;
  case PeerLink::Udp:
    fUdp->writeDatagram(Data, To.Address, To.Port);
    break;
  case PeerLink::Serial:
    if (fPty)
      fPty->Write(Data);
    break;
  }
}

void SocketPeer::SendToClient(const QByteArray &Data) {
  if (fHasClient)
    Reply(fLast, Data);
}

void SocketPeer::SendUdpFromOtherPort(const QByteArray &Data) {
  if (fHasClient && fLast.Link == PeerLink::Udp)
    fOtherUdp->writeDatagram(Data, fLast.Address, fLast.Port);
}

} // namespace peers
