// A remote controller on loopback: a TCP client of the console's remote-control server, or a UDP socket
// on 127.0.0.1 whose own port the server is given as RemotePort. Tests assert the lines it receives.
#pragma once
#include <QByteArray>
#include <QHostAddress>
#include <QList>

#include <cstdint>
#include <memory>

class QTcpSocket;
class QUdpSocket;

namespace peers {

class RemoteControlPeer {
public:
  RemoteControlPeer();
  ~RemoteControlPeer();
  RemoteControlPeer(const RemoteControlPeer &) = delete;
  RemoteControlPeer &operator=(const RemoteControlPeer &) = delete;

  // TCP: connects to 127.0.0.1:Port, handling events until connected (or Ms real milliseconds).
  bool ConnectTcp(uint16_t Port, int Ms = 2000);
  bool TcpConnected() const;
  void DisconnectTcp();
  // Ends this peer's sending only (shutdown SHUT_WR), after what it has written: it still reads.
  void HalfCloseTcp();
  // Drops the connection with a reset, as a peer that crashed would.
  void ResetTcp();
  // Off: nothing more is read from the connection, so the server's answers pile up on its side.
  void SetReading(bool On);
  // UDP: the port this peer listens on (bound at construction); give it to the server as RemotePort.
  uint16_t UdpPort() const;
  // Datagrams go to 127.0.0.1:ServerPort from UdpPort().
  void SetUdpServerPort(uint16_t ServerPort) { fServerPort = ServerPort; }

  // Raw text to the server over TCP, or as one datagram over UDP.
  void SendTcp(const QByteArray &Data);
  void SendUdp(const QByteArray &Data);
  // One datagram to the server from another loopback address (127.0.0.2), as a stranger would send.
  void SendUdpFromOtherAddress(const QByteArray &Data);

  // Everything received so far, and the CR LF lines in it (a line without its CR LF is not counted).
  const QByteArray &Received() const { return fReceived; }
  QList<QByteArray> Lines() const;
  void ClearReceived() { fReceived.clear(); }
  // Handles events until at least Count complete lines have arrived (or Ms real milliseconds).
  bool WaitForLines(int Count, int Ms = 2000);

private:
  std::unique_ptr<QTcpSocket> fTcp;
  std::unique_ptr<QUdpSocket> fUdp;
  std::unique_ptr<QUdpSocket> fStranger;
  uint16_t fServerPort = 0;
  bool fReading = true;
  QByteArray fReceived;
};

} // namespace peers
