/*
 * Acts as a remote controller talking to a server in the same process over loopback. TCP and UDP
 * input both land in fReceived, from which Lines cuts complete lines, so a test using both sees
 * them mixed. Everything depends on the Qt event loop, which ConnectTcp and WaitForLines run while
 * they wait.
 */
#include "tests/peers/RemoteControlPeer.h"

#include "tests/peers/PseudoTerminal.h" // ProcessEventsUntil

#include <QNetworkDatagram>
#include <QTcpSocket>
#include <QUdpSocket>

#include <sys/socket.h>

namespace peers {

RemoteControlPeer::RemoteControlPeer()
    : fTcp(std::make_unique<QTcpSocket>()), fUdp(std::make_unique<QUdpSocket>()),
      fStranger(std::make_unique<QUdpSocket>()) {
  QObject::connect(fTcp.get(), &QTcpSocket::readyRead, fTcp.get(), [this] {
    if (fReading)
      fReceived += fTcp->readAll();
  });
  // Port 0 lets the system pick a free port, which UdpPort then reports.
  fUdp->bind(QHostAddress::LocalHost, 0);
  QObject::connect(fUdp.get(), &QUdpSocket::readyRead, fUdp.get(), [this] {
    while (fUdp->hasPendingDatagrams())
      fReceived += fUdp->receiveDatagram().data();
  });
  // No readyRead handler is attached, so replies to this socket never reach fReceived.
  fStranger->bind(QHostAddress(QStringLiteral("127.0.0.2")), 0);
}

RemoteControlPeer::~RemoteControlPeer() {
  // Signals are cut before abort, so no handler runs on a peer that is being torn down.
  fTcp->disconnect();
  fTcp->abort();
  fUdp->disconnect();
}

bool RemoteControlPeer::ConnectTcp(uint16_t Port, int Ms) {
  fTcp->connectToHost(QHostAddress::LocalHost, Port);
  // Only the connected state ends the wait early; a refused connection takes the full Ms and gives
  // false.
  return ProcessEventsUntil([this] { return TcpConnected(); }, Ms);
}

bool RemoteControlPeer::TcpConnected() const { return fTcp->state() == QAbstractSocket::ConnectedState; }

void RemoteControlPeer::DisconnectTcp() { fTcp->disconnectFromHost(); }

void RemoteControlPeer::HalfCloseTcp() {
  // Qt buffers writes, and data still in its buffer could not be sent after the shutdown.
  fTcp->flush();
  ::shutdown(int(fTcp->socketDescriptor()), SHUT_WR);
}

void RemoteControlPeer::ResetTcp() {
  // Lingering switched on with a time of 0 makes the close send a reset in place of the normal
  // ending.
  const linger reset{1, 0};
  ::setsockopt(int(fTcp->socketDescriptor()), SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
  fTcp->abort();
}

void RemoteControlPeer::SetReading(bool On) {
  fReading = On;
  // The socket's own buffer stops taking data once it holds one byte, so the rest stays with the server.
  fTcp->setReadBufferSize(On ? 0 : 1);
}

uint16_t RemoteControlPeer::UdpPort() const { return fUdp->localPort(); }

void RemoteControlPeer::SendTcp(const QByteArray &Data) {
  fTcp->write(Data);
  fTcp->flush();
}

void RemoteControlPeer::SendUdp(const QByteArray &Data) { fUdp->writeDatagram(Data, QHostAddress::LocalHost, fServerPort); }

void RemoteControlPeer::SendUdpFromOtherAddress(const QByteArray &Data) {
  fStranger->writeDatagram(Data, QHostAddress::LocalHost, fServerPort);
}

QList<QByteArray> RemoteControlPeer::Lines() const {
  QList<QByteArray> lines;
  qsizetype from = 0;
  // For "a\r\nb\r\nc" the ends are found at 1 and 4, giving a and b; c waits for its CR LF.
  for (qsizetype end; (end = fReceived.indexOf("\r\n", from)) >= 0; from = end + 2)
    lines.append(fReceived.mid(from, end - from));
  return lines;
}

bool RemoteControlPeer::WaitForLines(int Count, int Ms) {
  // Counts all lines since the last ClearReceived, not just those arriving during the wait.
  return ProcessEventsUntil([&] { return Lines().size() >= Count; }, Ms);
}

} // namespace peers
