// The transport of one switcher link: RS-232, UDP or TCP, frames out as they are, reply lines in, cut at
// CR LF and parsed into records (mnemonic, indexes, value).
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QByteArray>
#include <QByteArrayView>
#include <QLatin1StringView>
#include <QString>
#include <QStringList>

#include "links/ConnectionTypes.h"
#include "links/DeviceVariable.h"
#include "links/LinkChannel.h"
#include "platform/EventPump.h"
#include "platform/LifeGuard.h"

class TDeviceComDriver;

// Where a link's reply records go when one object handles them all (the protocol driver): a direct call
// per line, without the conversion and the indirection of OnCommandReceived.
class TReplySink {
public:
  // The mnemonic is valid during the call only; at least 8 bytes from its start are readable (those
  // behind the mnemonic, whatever they hold, are no part of it).
  virtual void OnDeviceComDriverAfterCommandReceived(TDeviceComDriver *Sender, QLatin1StringView Mnemonic,
                                                     int32_t Value, const TIndexList &Indexes) = 0;

protected:
  ~TReplySink() = default;
};

class TDeviceComDriver {
public:
  // Text without CR LF is kept up to this many bytes while the rest of its line is awaited.
  static constexpr qsizetype MaxPendingText = 64 * 1024;

  TDeviceComDriver();
  ~TDeviceComDriver();
  TDeviceComDriver(const TDeviceComDriver &) = delete;
  TDeviceComDriver &operator=(const TDeviceComDriver &) = delete;

  // ctRS232: the port is open; ctUDP: bound; ctTCP: connected (not while the connect runs); ctNONE: false.
  bool Opened() const;
  TConnectionType ConType() const { return fConType; }
  TConnectionMode ConMode() const { return fConMode; }
  QString ComPort() const { return fChannels.Settings.ComPort; }
  uint32_t BaudRate() const { return fChannels.Settings.BaudRate; }
  int32_t IPLocalPort() const { return fChannels.Settings.IpLocalPort; }
  QString IPRemoteAddress() const { return fChannels.Settings.IpRemoteAddress; }
  int32_t IPRemotePort() const { return fChannels.Settings.IpRemotePort; }
  bool TCPConnecting() const { return fChannels.Tcp.Connecting(); }

  // Each setter closes an open link, stores and applies the value, raises its event (even for an equal
  // value) and reopens the link when it was open; a reopen that fails raises OnConnectionError.
  void SetConType(TConnectionType Value);
  void SetComPort(const QString &Value);
  void SetIPLocalPort(int32_t Value);
  void SetIPRemoteAddress(const QString &Value);
  void SetIPRemotePort(int32_t Value);

  // False when the channel could not be opened; a TCP link answers true while its connect runs.
  bool Open();
  void Close();
  // The text goes out unchanged (Latin-1), nothing appended. Dropped while not open. A send that fails
  // closes the link and raises OnConnectionError, so the owner reconnects.
  void Send(const QString &Text);

  // The receive path of the active channel: appends the bytes and, in cmVAR, parses the complete lines.
  // Also the entry of the benchmark and the fuzz target.
  void ReceiveData(const QByteArray &Data);
  // The tick count for a record being handled now: read once per read, and again after a handler has
  // run the message loop.
  uint64_t ReceptionTick() {
    if (platform::EventPump::Rounds() == fReceptionRounds)
      return fReceptionTick;
    return ReadReceptionTick();
  }
  // Received text not yet cut into lines.
  QByteArray ReceptionBuffer() const { return fReceptionBuffer.mid(fParsePos); }

  // Where the "," that ends the mnemonic goes in Line: before the first digit among all characters but
  // the last, else before the last character; 0 for the empty line.
  static qsizetype InsertTokenPosition(QByteArrayView Line);
  // Line with the "," inserted; the empty line gives ",".
  static QString InsertToken(const QString &Line);
  // Tokens of a marked line to a record: token 0 the mnemonic, the last the value, the indexes between;
  // false with fewer than 2 tokens or a value or index that is not a 32-bit decimal integer.
  static bool FormatCmd(const QStringList &Tokens, QString &Mnemonic, int32_t &Value, TIndexList &Indexes);
  // InsertToken, the split at "," and FormatCmd in one pass over one line (without its CR LF).
  static bool ParseReplyLine(QByteArrayView Line, QString &Mnemonic, int32_t &Value, TIndexList &Indexes);
  // The same with the mnemonic left in the line. Indexes may be changed when the line is no record.
  static bool ParseReplyLine(QByteArrayView Line, QByteArrayView &Mnemonic, int32_t &Value, TIndexList &Indexes);
  // A 32-bit decimal integer with an optional sign, nothing else.
  static bool ParseInt32(QByteArrayView Text, int32_t &Value);

  std::function<void(TDeviceComDriver *Sender)> OnConTypeChange, OnConModeChange, OnIPLocalPortChange,
      OnIPRemoteAddressChange, OnIPRemotePortChange;
  // A setter closed the open link and opened it again with the new setting (for TCP: the connect runs;
  // for ctNONE nothing opens): it may lead to another switcher now.
  std::function<void(TDeviceComDriver *Sender)> OnReopened;
  // The link died: a TCP socket error, a close by the TCP peer, a serial device that hung up, a failed
  // UDP or TCP send, or a setter's failed reopen.
  std::function<void(TDeviceComDriver *Sender)> OnConnectionError;
  // Raised for each record while no sink is set.
  std::function<void(TDeviceComDriver *Sender, const QString &Mnemonic, int32_t Value, const TIndexList &Indexes)>
      OnCommandReceived;
  // Takes every record in place of OnCommandReceived; nullptr gives them back to the event.
  void SetReplySink(TReplySink *Sink) { fReplySink = Sink; }
  std::function<void(TDeviceComDriver *Sender, const QString &Line)> OnDebugReceived;

  // The UDP channel's bound port while open (tests ask for port 0).
  uint16_t UdpBoundPort() const { return fChannels.Udp.BoundPort(); }

private:
  // What one nesting level of the parse hands to the events, kept from line to line so that a line
  // costs no allocation.
  struct TLineScratch {
    QString Mnemonic;
    std::string MnemonicBytes;
    TIndexList Indexes;
  };

  void Reception(TConnectionType Source, const QByteArray &Data);
  void ParseReception();
  // End: the end of the received bytes that hold the mnemonic.
  inline void DeliverToSink(QByteArrayView Mnemonic, int32_t Value, TLineScratch &Scratch, const char *End);
  // To OnCommandReceived, while no sink is set.
  void DeliverRecord(QByteArrayView Mnemonic, int32_t Value, TLineScratch &Scratch);
  void CapReceptionBuffer();
  uint64_t ReadReceptionTick();
  void ConnectionLost();
  bool OpenOrConnecting() const;
  void Reconfigure(const std::function<void()> &Apply);
  void Reopen();

  TLinkChannels fChannels;
  // Bytes before fParsePos are consumed lines, dropped at the end of a parse.
  QByteArray fReceptionBuffer;
  qsizetype fParsePos = 0;
  int fParseDepth = 0;
  std::vector<std::unique_ptr<TLineScratch>> fScratch;
  uint64_t fReceptionTick = 0;
  // The message loop's round fReceptionTick was read in; NoRounds, which the loop never reaches, for a
  // tick that must be read again.
  static constexpr uint64_t NoRounds = ~uint64_t(0);
  uint64_t fReceptionRounds = NoRounds;
  TReplySink *fReplySink = nullptr;
  platform::LifeGuard fLife;
  TConnectionType fConType = ctNONE;
  TConnectionMode fConMode = cmVAR;
};
