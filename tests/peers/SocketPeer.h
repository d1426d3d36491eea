// The listening side of a simulated device on loopback: a TCP server and a UDP socket on 127.0.0.1 (the
// system picks the ports) and, when asked, the master end of a pseudo-terminal. The switcher and router
// peers decide what the bytes mean; a reply goes back the way its request came.
#pragma once
#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <memory>

class QSocketNotifier;
class QTcpServer;
class QTcpSocket;
class QUdpSocket;

namespace peers {

class PseudoTerminal;

enum class PeerLink { Tcp, Udp, Serial };

// Where received bytes came from.
struct PeerClient {
  PeerLink Link = PeerLink::Tcp;
  QPointer<QTcpSocket> Socket; // TCP
  QHostAddress Address;        // UDP sender
  uint16_t Port = 0;           // UDP sender port
};

class SocketPeer {
public:
  SocketPeer();
  virtual ~SocketPeer();
  SocketPeer(const SocketPeer &) = delete;
  SocketPeer &operator=(const SocketPeer &) = delete;

  uint16_t TcpPort() const { return fTcpPort; }
  // The loopback address the peer listens on: 127.0.0.1 unless moved by BindTo.
  const QHostAddress &Address() const { return fAddress; }
  // Listens on Address instead (new ports, before any client connects): a peer at another loopback
  // address than the console's own, which the console refuses as a device's address.
  bool BindTo(const QHostAddress &Address);
  uint16_t UdpPort() const;
  // Serves the device end of Pty as well (the link opens Pty.SlavePath()).
  void ServeSerial(PseudoTerminal &Pty);

  // Closes every TCP connection; the server keeps listening.
  void CloseClients();
  // Stops accepting: connects to TcpPort() are refused until Listen() (same port again).
  void StopListening();
  bool Listen();
  // Connections accepted so far, and those still open.
  int TcpConnectionCount() const { return fAccepted; }
  int OpenTcpConnections() const;

  // Raw bytes to the client that spoke last (garbage, half lines, unsolicited reports).
  void SendToClient(const QByteArray &Data);
  // A datagram from another local port to the UDP client that spoke last: a sender the link must ignore.
  void SendUdpFromOtherPort(const QByteArray &Data);
  bool HasClient() const { return fHasClient; }
  const PeerClient &LastClient() const { return fLast; }
  // Everything received so far, from every link, in order.
  const QByteArray &Received() const { return fReceived; }
  void ClearReceived() { fReceived.clear(); }

protected:
  // One delivery from a client, in arrival order.
  virtual void OnData(const PeerClient &From, const QByteArray &Data) = 0;
  // A TCP client went away: subclasses drop what they kept of its stream.
  virtual void OnClientGone(QTcpSocket *Socket) {}
  void Reply(const PeerClient &To, const QByteArray &Data);

private:
  void Deliver(const PeerClient &From, const QByteArray &Data);

  std::unique_ptr<QTcpServer> fServer;
  std::unique_ptr<QUdpSocket> fUdp;
  std::unique_ptr<QUdpSocket> fOtherUdp;
  QList<QPointer<QTcpSocket>> fClients;
  PseudoTerminal *fPty = nullptr;
  std::unique_ptr<QSocketNotifier> fPtyNotifier;
  uint16_t fTcpPort = 0;
  QHostAddress fAddress = QHostAddress(QHostAddress::LocalHost);
  int fAccepted = 0;
  PeerClient fLast;
  bool fHasClient = false;
  QByteArray fReceived;
};

} // namespace peers
