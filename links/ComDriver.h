// The link of the matrix routers: its own RS-232, UDP or TCP transport, a raw-text mode, a keep-alive text,
// a small list of value-and-mnemonic variables and the same three-step connection machine as the switchers.
#pragma once
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <vector>

#include <QByteArray>
#include <QString>

#include "links/ConnectionTypes.h"
#include "links/LinkChannel.h"
#include "platform/Timer.h"

class TLogCommander;
class TLogUnit;

// One simple variable of a router link. The slot of the plain Value may be chosen by another variable.
class TVariable {
public:
  TVariable(const QString &Name, uint16_t Min, uint16_t Max, uint16_t DefaultValue, const QString &Request,
            const QString &Answer, int32_t ArraySize = 1);

  const QString &Name() const { return fName; }
  uint16_t VarType() const { return fVarType; }
  void SetVarType(uint16_t Value) { fVarType = Value; }
  int32_t ArraySize() const { return fArraySize; }
  // Keeps the slots there are; new slots take the default.
  void SetArraySize(int32_t Value);
  int32_t ArrayIndex() const { return fArrayIndex; }
  void SetArrayIndex(int32_t Value) { fArrayIndex = Value; }
  TVariable *ArrayIndexVar() const { return fArrayIndexVar; }
  void SetArrayIndexVar(TVariable *Value) { fArrayIndexVar = Value; }
  uint16_t Min() const { return fMin; }
  uint16_t Max() const { return fMax; }
  uint16_t DefaultValue() const { return fDefaultValue; }
  const QString &Request() const { return fRequest; }
  const QString &Answer() const { return fAnswer; }

  // A value outside Min..Max is ignored. Throws std::runtime_error "Variable not initialized !" when the
  // slot is chosen by a variable that is missing, "Variable index out of bounds." when its value names no slot.
  uint16_t GetValue() const;
  void SetValue(uint16_t Value);
  // Slot I of an array (slot 0 of a scalar, whatever I); throws "Variable index out of bounds.".
  uint16_t GetIndexValue(int32_t I) const;
  void SetIndexValue(int32_t I, uint16_t Value);

private:
  int32_t SelectedSlot() const;
  int32_t IndexSlot(int32_t I) const;

  QString fName;
  uint16_t fVarType = 0;
  int32_t fArraySize = 1;
  int32_t fArrayIndex = 0;
  TVariable *fArrayIndexVar = nullptr;
  std::vector<uint16_t> fValues;
  uint16_t fMin, fMax, fDefaultValue;
  QString fRequest, fAnswer;
};

class TComDriver {
public:
  // Received text without CR LF keeps only this many characters (resynchronisation).
  static constexpr qsizetype ResyncLength = 10;
  static constexpr uint64_t ReceptionTimeout = 1000;
  static constexpr uint64_t ReconnectionDelay = 10000;

  TComDriver();
  // With a log unit "ComDriver_" and the remote address, requested active.
  explicit TComDriver(TLogCommander *LogCommander);
  virtual ~TComDriver();
  TComDriver(const TComDriver &) = delete;
  TComDriver &operator=(const TComDriver &) = delete;

  TDeviceType DeviceType() const { return fDeviceType; }
  bool Opened() const;
  QString ComPort() const { return fChannels.Settings.ComPort; }
  uint32_t BaudRate() const { return fChannels.Settings.BaudRate; }
  const QString &ReceivedString() const { return fRecString; }
  const QString &SentString() const { return fSentString; }
  TConnectionType ConType() const { return fConType; }
  TConnectionMode ConMode() const { return fConMode; }
  int32_t IPLocalPort() const { return fChannels.Settings.IpLocalPort; }
  QString IPRemoteAddress() const { return fChannels.Settings.IpRemoteAddress; }
  int32_t IPRemotePort() const { return fChannels.Settings.IpRemotePort; }
  bool Connected() const { return fConnected; }
  bool ForceConnection() const { return fForceConnection; }
  // True also sets Connected.
  void SetForceConnection(bool Value);
  const QString &QueryPingInformation() const { return fQueryPingInformation; }
  void SetQueryPingInformation(const QString &Value) { fQueryPingInformation = Value; }
  bool QueryAllVarsOnConnect() const { return fQueryAllVarsOnConnect; }
  void SetQueryAllVarsOnConnect(bool Value) { fQueryAllVarsOnConnect = Value; }
  TConnectionInfo ConnectionInfo() const { return fConnectionInfo; }
  TConnectionState ConnectionState() const { return fConnectionState; }
  // Index = variable number; the list only points at variables its filler owns.
  std::vector<TVariable *> &Vars() { return fVars; }
  TLogUnit *Logger() const { return fLogger; }
  const platform::Timer &Timer() const { return fTimer; }
  // The tick count at which a reconnection is due; 0 for none.
  uint64_t TimeToReconnect() const { return fTimeToReconnect; }
  // Received text not yet consumed.
  QByteArray RecBuf() const { return fRecBuf; }
  uint16_t UdpBoundPort() const { return fChannels.Udp.BoundPort(); }
  // Why the last open of the channel failed (a UDP local port in use, ...); empty after a successful open
  // and after Close.
  const QString &OpenError() const { return fOpenError; }

  // Close an open link, store and apply, raise the event, reopen when it was open.
  void SetConType(TConnectionType Value);
  void SetComPort(const QString &Value);
  void SetIPLocalPort(int32_t Value);
  // Also renames the log unit "Comdriver_" and the new address, before the event.
  void SetIPRemoteAddress(const QString &Value);
  void SetIPRemotePort(int32_t Value);
  // Takes effect from the next reception on, without a reopen.
  void SetConMode(TConnectionMode Value);

  // ciOpening, then the channel of ConType; false when it could not be opened (the link then counts as
  // dead and is retried) or for ctNONE. The machine starts over, so a reopened ready link is acknowledged,
  // queried and ready again. An owner that closes the link in the ciOpening event stops the open.
  bool Open();
  // ciClosing until the next open; no reconnection follows.
  void Close();
  // Logged ("Sent") and sent unchanged (Latin-1) while open; dropped while closed.
  void Send(const QString &Text);
  // The value in decimal immediately followed by the variable's request mnemonic; only in cmVAR.
  void SendVar(int32_t VarNumber, uint16_t Value);
  // The receive path of the active channel (also the entry of tests that feed bytes directly).
  void ReceiveData(const QByteArray &Data);

  // ---- the link's own behaviour, in slot order ----
  virtual void SendConnectionRequest();
  virtual bool IsConnectionAcknowledged();
  virtual void NotifyDisconnection();
  virtual void SetVar(int32_t VarNumber, uint16_t Value);
  virtual uint16_t GetVar(int32_t VarNumber);
  virtual void SetArrayVar(int32_t VarNumber, int32_t Index, uint16_t Value);
  virtual uint16_t GetArrayVar(int32_t VarNumber, int32_t Index);
  virtual uint16_t GetVarMin(int32_t VarNumber);
  virtual uint16_t GetVarMax(int32_t VarNumber);
  virtual uint16_t GetVarDefault(int32_t VarNumber);
  virtual TVariable *GetVarData(int32_t VarNumber);
  virtual void QueryAllVars();
  virtual bool DevSupported();
  virtual bool QueryAllVarsDone();

  // The connection machine; the timer runs it every 1000 ms.
  void ConnectionProcess();

  std::function<void(TComDriver *Sender)> OnRecString, OnSentString, OnConTypeChange, OnConModeChange,
      OnIPLocalPortChange, OnIPRemotePortChange, OnIPRemoteAddressChange;
  std::function<void(TComDriver *Sender, int32_t VarNumber, uint16_t NewValue)> OnBeforeVarChange;
  std::function<void(TComDriver *Sender, int32_t VarNumber)> OnAfterVarChange, OnVarReceived;
  std::function<void(TComDriver *Sender)> OnConnectedChange;
  std::function<void(TComDriver *Sender)> OnConnectionChange;

  // Stores Info and raises OnConnectionChange when it differs; no log record.
  void SetConnectionInfo(TConnectionInfo Info);

protected:
  void Log(const QString &Name, const QString &Value);
  TVariable *Var(int32_t VarNumber) const;

  platform::Timer fTimer{1000};

private:
  void Reception(TConnectionType Source, const QByteArray &Data);
  void AnalyseVarReception();
  void AnalyseRawReception();
  bool MatchLine(const QByteArray &Line);
  void UpdateVariable(int32_t VarNumber, uint16_t Value);
  void OnTcpConnected();
  // A dead link (TCP error or close by the peer, serial hang-up, failed send, failed open): ciClosed and
  // a new attempt ReconnectionDelay ms later.
  void ConnectionLost();
  bool OpenOrConnecting() const;
  // Stores the reason of a failed open (empty: none) and logs it when it changed.
  void NoteOpenError(const QString &Error);
  QString OpenFailure() const;
  void Reconfigure(const std::function<void()> &Apply);

  QByteArray fRecBuf;
  TLinkChannels fChannels;
  TConnectionState fConnectionState = csSEND;
  uint64_t fTime_LastReception = 0;
  TLogUnit *fLogger = nullptr;
  TDeviceType fDeviceType = 0;
  TConnectionType fConType = ctNONE;
  TConnectionMode fConMode = cmVAR;
  bool fPreviousConnected = false, fConnected = false, fForceConnection = false;
  QString fQueryPingInformation;
  bool fQueryAllVarsOnConnect = true;
  QString fRecString;
  QString fSentString;
  TConnectionInfo fConnectionInfo = ciClosed;
  std::vector<TVariable *> fVars;
  uint64_t fTimeToReconnect = 0;
  QString fOpenError;
  // Counts opens and closes: an open learns that its own event closed or reopened the link.
  uint64_t fOpenCloseCount = 0;
};
