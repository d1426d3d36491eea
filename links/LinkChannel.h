// The three ways of reaching a switcher or a router (RS-232, UDP, TCP), one small class each, behind one
// interface; the switcher transport and the router link each hold one set of them.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include <QByteArray>
#include <QString>

#include "links/ComPort2.h"
#include "links/ConnectionTypes.h"
#include "platform/LifeGuard.h"

class QTcpSocket;
class QUdpSocket;

// The connection settings of one link; its channels read them when they open, send and receive.
struct TLinkSettings {
  QString ComPort;
  uint32_t BaudRate = 9600;
  int32_t IpLocalPort = 10500;
  QString IpRemoteAddress = QStringLiteral("192.168.0.10");
  int32_t IpRemotePort = 10500;
};

// One channel. Notifications arrive on the main loop; a handler may close the channel.
class TLinkChannel {
public:
  // The most one datagram or one socket read delivers; the rest of a longer datagram is dropped.
  static constexpr int MaxRead = 8192;

  explicit TLinkChannel(const TLinkSettings &Settings) : fSettings(Settings) {}
  virtual ~TLinkChannel() = default;
  TLinkChannel(const TLinkChannel &) = delete;
  TLinkChannel &operator=(const TLinkChannel &) = delete;

  // False when the channel could not be opened (or, for TCP, the connect could not be started).
  virtual bool Open() = 0;
  virtual void Close() = 0;
  virtual bool Opened() const = 0;
  // False when the channel failed to send. Called only while Opened().
  virtual bool Send(const QByteArray &Data) = 0;

  std::function<void(const QByteArray &Data)> OnReceived;
  // TCP only: the connect has succeeded.
  std::function<void()> OnConnected;
  // TCP: the current connection failed or the peer closed it; RS-232: the device hung up. The channel
  // is closed again.
  std::function<void()> OnLost;

protected:
  const TLinkSettings &fSettings;
  // A handler may release the link that owns the channel; a notification stops when it did.
  platform::LifeGuard fLife;
};

// RS-232 through the serial port, raw receive mode.
class TSerialChannel : public TLinkChannel {
public:
  explicit TSerialChannel(const TLinkSettings &Settings);
  bool Open() override;
  void Close() override;
  bool Opened() const override;
  bool Send(const QByteArray &Data) override;
  // Clears the port and gives it the settings' port name.
  void ApplyPort();
  TComPort2 &Port() { return fPort; }

private:
  TComPort2 fPort;
  bool fClosing = false;
};

// Datagrams to and from the remote address and port, from a local port bound on every IPv4 address.
class TUdpChannel : public TLinkChannel {
public:
  explicit TUdpChannel(const TLinkSettings &Settings);
  ~TUdpChannel() override;
  bool Open() override;
  void Close() override;
  bool Opened() const override;
  bool Send(const QByteArray &Data) override;
  // The port the channel is bound to while open (the settings may ask for 0, any port).
  uint16_t BoundPort() const;

private:
  void ReadDatagrams();
  bool FromRemote(const class QHostAddress &Sender, uint16_t SenderPort) const;
  // Released with deleteLater: the channel may go while the socket is inside its own notification.
  QUdpSocket *fSocket;
};

// A non-blocking TCP client. A failed socket is replaced by a fresh one and released after its own
// notification has returned.
class TTcpChannel : public TLinkChannel {
public:
  explicit TTcpChannel(const TLinkSettings &Settings);
  ~TTcpChannel() override;
  bool Open() override;
  void Close() override;
  bool Opened() const override;
  bool Send(const QByteArray &Data) override;
  bool Connecting() const { return fConnecting; }

private:
  void NewSocket();
  void ReplaceSocket();
  void ReadSocket(QTcpSocket *Socket);
  void Lost(QTcpSocket *Socket);
  QTcpSocket *fSocket = nullptr;
  bool fConnecting = false;
  bool fClosing = false;
};

// The three channels of one link with their shared settings; the link's type picks the one in use.
class TLinkChannels {
public:
  TLinkChannels();
  TLinkSettings Settings;
  TSerialChannel Serial;
  TUdpChannel Udp;
  TTcpChannel Tcp;

  // nullptr for ctNONE.
  TLinkChannel *Channel(TConnectionType Type);
  bool Opened(TConnectionType Type) const;
  // Closes the channel of Type, all three for ctNONE.
  void Close(TConnectionType Type);
};

// Socket bytes as they enter a reception buffer: each NUL byte becomes ".".
QByteArray ReplaceNulBytes(QByteArray Data);
