/*
 * Keeps one router link alive and turns its text into variable values. Bytes from the selected
 * transport gather in one buffer; in variable mode each finished line is matched against the
 * variables' answer prefixes, in raw mode the whole buffer goes to the owner's handler. A timer
 * drives the connection machine, which sends keep-alives, waits for the acknowledgement, queries
 * the variables and retries a dead link. Owner events run synchronously in the middle of these
 * steps and may open or close the link themselves, so the order of state changes around them
 * matters.
 */
#include "links/ComDriver.h"

#include <algorithm>

#include <QHostAddress>
#include <QUdpSocket>

#include "links/LogCommander.h"
#include "platform/Clock.h"

// ---- TVariable ----

TVariable::TVariable(const QString &Name, uint16_t Min, uint16_t Max, uint16_t DefaultValue, const QString &Request,
                     const QString &Answer, int32_t ArraySize)
    : fName(Name), fMin(Min), fMax(Max), fDefaultValue(DefaultValue), fRequest(Request), fAnswer(Answer) {
  // Must run after the initialisers, because the new slots are filled from fDefaultValue.
  SetArraySize(ArraySize);
}

void TVariable::SetArraySize(int32_t Value) {
  fArraySize = Value;
  // At least one slot exists even for a size of 0 or less, so slot 0 can be read whatever the
  // size. A smaller size drops the values at the end.
  fValues.resize(size_t(std::max(Value, 1)), fDefaultValue);
}

// fArrayIndex only switches the selection on; the slot itself is the current value of
// fArrayIndexVar. With three slots, a selector value of 2 picks the last one and 3 throws. The
// value is unsigned, so only the upper bound needs a test.
int32_t TVariable::SelectedSlot() const {
  if (fArrayIndex <= 0)
    return 0;
  if (!fArrayIndexVar)
    throw std::runtime_error("Variable not initialized !");
  const int32_t slot = fArrayIndexVar->GetValue();
  if (slot >= int32_t(fValues.size()))
    throw std::runtime_error("Variable index out of bounds.");
  return slot;
}

int32_t TVariable::IndexSlot(int32_t I) const {
  if (fArraySize < 2)
    return 0;
  if (I < 0 || I >= fArraySize)
    throw std::runtime_error("Variable index out of bounds.");
  return I;
}

uint16_t TVariable::GetValue() const { return fValues[size_t(SelectedSlot())]; }

void TVariable::SetValue(uint16_t Value) {
  if (Value < fMin || Value > fMax)
    return;
  fValues[size_t(SelectedSlot())] = Value;
}

uint16_t TVariable::GetIndexValue(int32_t I) const { return fValues[size_t(IndexSlot(I))]; }

void TVariable::SetIndexValue(int32_t I, uint16_t Value) { fValues[size_t(IndexSlot(I))] = Value; }

// ---- TComDriver ----

TComDriver::TComDriver() {
  fChannels.Serial.OnReceived = [this](const QByteArray &Data) { Reception(ctRS232, Data); };
  fChannels.Udp.OnReceived = [this](const QByteArray &Data) { Reception(ctUDP, Data); };
  fChannels.Tcp.OnReceived = [this](const QByteArray &Data) { Reception(ctTCP, Data); };
  // The TCP and serial state events count only while their transport is the selected one;
  // otherwise a late event from the former transport would disturb the timer or the reconnection
  // of the present one.
  fChannels.Tcp.OnConnected = [this] {
    if (fConType == ctTCP)
      OnTcpConnected();
  };
  fChannels.Tcp.OnLost = [this] {
    if (fConType == ctTCP)
      ConnectionLost();
  };
  fChannels.Serial.OnLost = [this] {
    if (fConType == ctRS232)
      ConnectionLost();
  };
  fTimer.SetEnabled(false);
  fTimer.OnTimer = [this] { ConnectionProcess(); };
}

// The address in the unit's name is the one the settings start with; SetIPRemoteAddress renames
// the unit later.
TComDriver::TComDriver(TLogCommander *LogCommander) : TComDriver() {
  if (LogCommander)
    fLogger = LogCommander->CreateLogUnit(QStringLiteral("ComDriver_") + IPRemoteAddress(), true);
}

TComDriver::~TComDriver() {
  if (fLogger)
    fLogger->GetMyCommander()->DeleteLogUnit(fLogger);
  fLogger = nullptr;
  fTimer.Stop();
  // The callbacks capture this, so they are cleared before the channels close; an event raised by
  // the closing then finds no handler in an object that is being destroyed.
  fTimer.OnTimer = nullptr;
  fChannels.Serial.OnReceived = nullptr;
  fChannels.Udp.OnReceived = nullptr;
  fChannels.Tcp.OnReceived = nullptr;
  fChannels.Tcp.OnConnected = nullptr;
  fChannels.Tcp.OnLost = nullptr;
  fChannels.Serial.OnLost = nullptr;
  fChannels.Close(ctNONE);
}

void TComDriver::Log(const QString &Name, const QString &Value) {
  if (fLogger)
    fLogger->AddToLog(Name, Value);
}

// The one bounds check for variable numbers. Callers test for nullptr, so an unknown number is
// ignored or reads as 0 instead of failing.
TVariable *TComDriver::Var(int32_t VarNumber) const {
  if (VarNumber < 0 || VarNumber >= int32_t(fVars.size()))
    return nullptr;
  return fVars[size_t(VarNumber)];
}

bool TComDriver::Opened() const { return fChannels.Opened(fConType); }

bool TComDriver::OpenOrConnecting() const {
  // A connect under way counts as open, so a new address or port never leaves it running to the old one.
  return Opened() || (fConType == ctTCP && fChannels.Tcp.Connecting());
}

// While forced, ConnectionProcess sends no keep-alive and never re-evaluates fConnected, but a due
// reconnection still runs. Clearing the flag leaves fConnected as it is until the machine next
// checks the acknowledgement.
void TComDriver::SetForceConnection(bool Value) {
  fForceConnection = Value;
  if (Value)
    fConnected = true;
}

// A connection setting changes on a closed link: close, apply, reopen when it was open.
void TComDriver::Reconfigure(const std::function<void()> &Apply) {
  // Read before Close, which would make it false. A link that is only waiting for its reconnection
  // is not open here, so its schedule stays and the retry uses the new setting.
  const bool wasOpen = OpenOrConnecting();
  if (wasOpen)
    Close();
  Apply();
  if (wasOpen)
    Open();
}

void TComDriver::SetConType(TConnectionType Value) {
  // The type changes between Close and Open, so Close still acts on the old transport and Open on
  // the new one.
  Reconfigure([&] {
    fConType = Value;
    if (OnConTypeChange)
      OnConTypeChange(this);
  });
}

void TComDriver::SetComPort(const QString &Value) {
  Reconfigure([&] {
    fChannels.Settings.ComPort = Value;
    fChannels.Serial.ApplyPort();
  });
}

void TComDriver::SetIPLocalPort(int32_t Value) {
  Reconfigure([&] {
    fChannels.Settings.IpLocalPort = Value;
    if (OnIPLocalPortChange)
      OnIPLocalPortChange(this);
  });
}

void TComDriver::SetIPRemoteAddress(const QString &Value) {
  Reconfigure([&] {
    fChannels.Settings.IpRemoteAddress = Value;
    if (fLogger)
      fLogger->SetSource(QStringLiteral("Comdriver_") + Value);
    if (OnIPRemoteAddressChange)
      OnIPRemoteAddressChange(this);
  });
}

void TComDriver::SetIPRemotePort(int32_t Value) {
  Reconfigure([&] {
    fChannels.Settings.IpRemotePort = Value;
    if (OnIPRemotePortChange)
      OnIPRemotePortChange(this);
  });
}

void TComDriver::SetConMode(TConnectionMode Value) {
  fConMode = Value;
  if (OnConModeChange)
    OnConModeChange(this);
}

void TComDriver::SetConnectionInfo(TConnectionInfo Info) {
  if (Info == fConnectionInfo)
    return;
  // Stored before the event, so a handler that reads ConnectionInfo sees the new state, and one
  // that sets the same state again does not recurse.
  fConnectionInfo = Info;
  if (OnConnectionChange)
    OnConnectionChange(this);
}

bool TComDriver::Open() {
  // The number identifies this open. If it is 5 and the handler of the next line calls Close, the
  // counter becomes 6 and this call gives way.
  const uint64_t call = ++fOpenCloseCount;
  SetConnectionInfo(ciOpening);
  // The owner's handler closed the link (its router was removed) or reopened it itself: that decides.
  if (call != fOpenCloseCount)
    return OpenOrConnecting();
  // Also from csSEND: a ready link reopened as it stands would never be acknowledged again.
  fPreviousConnected = false;
  fConnectionState = csSEND;
  TLinkChannel *channel = fChannels.Channel(fConType);
  if (!channel) {
    Close();
    return false;
  }
  if (!channel->Open()) {
    // The reason is noted before ConnectionLost raises ciClosed, so the owner's handler can
    // already read it from OpenError.
    NoteOpenError(OpenFailure());
    ConnectionLost();
    return false;
  }
  NoteOpenError(QString());
  // A TCP link starts its timer once the connect succeeds (or fails).
  if (fConType != ctTCP)
    fTimer.SetEnabled(true);
  return true;
}

void TComDriver::Close() {
  ++fOpenCloseCount;
  fOpenError.clear();
  // The owner hears of the closing while the channel is still open. Clearing fTimeToReconnect
  // further down is what prevents a retry.
  SetConnectionInfo(ciClosing);
  fPreviousConnected = false;
  fConnectionState = csSEND;
  fChannels.Close(fConType);
  fTimer.Stop();
  fTimeToReconnect = 0;
}

void TComDriver::NoteOpenError(const QString &Error) {
  if (Error == fOpenError)
    return;
  fOpenError = Error;
  // Once per reason: a link retried every 10 s does not repeat it.
  if (!Error.isEmpty())
    Log(QStringLiteral("Open"), Error);
}

// Works the reason out after the failure, from the settings alone. A host name counts as an
// invalid TCP address, since QHostAddress parses only numeric ones. Port 0 is refused for a TCP
// remote but passes as a UDP local port.
QString TComDriver::OpenFailure() const {
  const TLinkSettings &s = fChannels.Settings;
  switch (fConType) {
  case ctRS232:
    return QStringLiteral("serial port %1 cannot be opened").arg(s.ComPort);
  case ctTCP:
    if (QHostAddress(s.IpRemoteAddress).isNull() || s.IpRemotePort <= 0 || s.IpRemotePort > 65535)
      return QStringLiteral("TCP remote address %1:%2 is not valid").arg(s.IpRemoteAddress).arg(s.IpRemotePort);
    return QStringLiteral("TCP connect to %1:%2 failed").arg(s.IpRemoteAddress).arg(s.IpRemotePort);
  case ctUDP: {
    if (s.IpLocalPort < 0 || s.IpLocalPort > 65535)
      return QStringLiteral("UDP local port %1 is out of range").arg(s.IpLocalPort);
    // The channel keeps no reason; a second bind of the same kind tells it (a port in use, a privileged one).
    QUdpSocket probe;
    // The probe bound, so whatever blocked the port has gone meanwhile and only the general text
    // is left. The probe gives the port back when it leaves this block.
    if (probe.bind(QHostAddress(QHostAddress::AnyIPv4), quint16(s.IpLocalPort), QAbstractSocket::DontShareAddress))
      return QStringLiteral("UDP local port %1 cannot be bound").arg(s.IpLocalPort);
    if (probe.error() == QAbstractSocket::AddressInUseError)
      return QStringLiteral("UDP local port %1 is in use by another link or program").arg(s.IpLocalPort);
    return QStringLiteral("UDP local port %1 cannot be bound: %2").arg(s.IpLocalPort).arg(probe.errorString());
  }
  case ctNONE:
    break;
  }
  return QString();
}

void TComDriver::ConnectionLost() {
  // The acknowledgement went with the link: an owner that opens it again itself gets it back.
  fPreviousConnected = false;
  // Scheduled before the event, so that an owner that closes the link on it cancels the reconnection.
  fTimeToReconnect = platform::TickCount() + ReconnectionDelay;
  // Needed for TCP, whose first connect may fail before the timer was ever started. The timer
  // checks once a second: a loss at tick 5000 is due at 15000 and is retried on the first run from
  // then on.
  fTimer.SetEnabled(true);
  SetConnectionInfo(ciClosed);
}

void TComDriver::OnTcpConnected() {
  fTimeToReconnect = 0;
  fTimer.SetEnabled(true);
}

void TComDriver::Send(const QString &Text) {
  if (!Opened())
    return;
  Log(QStringLiteral("Sent"), Text);
  // A failed send closes the channel and schedules the reconnection before returning. Callers get
  // no result; ConnectionProcess tells by fTimeToReconnect.
  if (fChannels.Channel(fConType)->Send(Text.toLatin1()))
    return;
  fChannels.Close(fConType);
  ConnectionLost();
}

// Sends only; the stored value changes when the router's answer reaches UpdateVariable. Value 12
// with the request "MX" goes out as "12MX".
void TComDriver::SendVar(int32_t VarNumber, uint16_t Value) {
  const TVariable *v = Var(VarNumber);
  if (fConMode != cmVAR || !v)
    return;
  const QString text = QString::number(Value) + v->Request();
  Send(text);
  fSentString = text;
  if (OnSentString)
    OnSentString(this);
}

void TComDriver::Reception(TConnectionType Source, const QByteArray &Data) {
  if (Source != fConType)
    return;
  ReceiveData(Data);
}

void TComDriver::ReceiveData(const QByteArray &Data) {
  fRecBuf.append(Data);
  if (fConMode == cmVAR)
    AnalyseVarReception();
  else
    AnalyseRawReception();
}

void TComDriver::AnalyseVarReception() {
  Log(QStringLiteral("Received"), QString::fromLatin1(fRecBuf));
  for (;;) {
    // Searched afresh on each pass, since a handler may have changed the buffer. "AB1\r\nCD" gives
    // the line "AB1" and leaves "CD" for the next reception.
    const qsizetype end = fRecBuf.indexOf("\r\n");
    if (end >= 0) {
      // Removed before it is handled: a handler may receive more.
      const QByteArray line = fRecBuf.left(end);
      fRecBuf.remove(0, end + 2);
      MatchLine(line);
      continue;
    }
    // Dropping the first character until ResyncLength remain, in one step.
    if (fRecBuf.size() > ResyncLength)
      fRecBuf.remove(0, fRecBuf.size() - ResyncLength);
    break;
  }
  // Any reception counts as a sign of life, even text that matches no variable.
  fTime_LastReception = platform::TickCount();
}

void TComDriver::AnalyseRawReception() {
  Log(QStringLiteral("Received"), QString::fromLatin1(fRecBuf));
  // The handler reads the text from RecBuf, so the buffer is cleared only afterwards; fRecString
  // is not set in this mode.
  if (OnRecString)
    OnRecString(this);
  fRecBuf.clear();
  fTime_LastReception = platform::TickCount();
}

// The first variable whose answer is followed by digits alone takes the line, so list order
// matters: with "A" before "A1", the line "A15" gives 15 to "A".
bool TComDriver::MatchLine(const QByteArray &Line) {
  const QString line = QString::fromLatin1(Line);
  for (size_t i = 0; i < fVars.size(); ++i) {
    const QString &answer = fVars[i]->Answer();
    if (answer.isEmpty() || !line.startsWith(answer) || line.size() == answer.size())
      continue;
    // The rest must read as a decimal integer that starts with a digit (so no sign), 32 bits at most.
    int64_t value = 0;
    bool number = true;
    for (qsizetype k = answer.size(); k < line.size() && number; ++k) {
      const QChar c = line[k];
      number = c >= QLatin1Char('0') && c <= QLatin1Char('9');
      value = value * 10 + (c.unicode() - '0');
      // Tested after each digit, so the loop stops long before the 64-bit value could overflow,
      // however long the line.
      number = number && value <= INT32_MAX;
    }
    if (!number)
      continue;
    fRecString = line;
    if (OnRecString)
      OnRecString(this);
    // Only a 16-bit value may reach a variable (65546 is not 10).
    if (value <= 0xFFFF)
      UpdateVariable(int32_t(i), uint16_t(value));
    return true;
  }
  return false;
}

void TComDriver::UpdateVariable(int32_t VarNumber, uint16_t Value) {
  TVariable *v = Var(VarNumber);
  if (!v)
    return;
  if (OnBeforeVarChange)
    OnBeforeVarChange(this, VarNumber, Value);
  // Read after OnBeforeVarChange, so a change made by that handler counts as the old value.
  // OnVarReceived comes with each reception, OnAfterVarChange only when the received value differs
  // from the old one.
  const uint16_t old = v->GetValue();
  v->SetValue(Value);
  if (OnVarReceived)
    OnVarReceived(this, VarNumber);
  if (Value != old) {
    Log(QStringLiteral("UpdateVariable"), v->Name() + QStringLiteral(" -> ") + QString::number(v->GetValue()));
    if (OnAfterVarChange)
      OnAfterVarChange(this, VarNumber);
  }
}

// With the default slots and a quiet router, a freshly opened link needs three runs: the first
// sends the keep-alive, the second sees the acknowledgement and queries, the third finds the query
// done and reports ciReady.
void TComDriver::ConnectionProcess() {
  const uint64_t now = platform::TickCount();
  if (fTimeToReconnect != 0) {
    if (now >= fTimeToReconnect) {
      // Cleared before Open, which schedules the next attempt itself if it fails.
      fTimeToReconnect = 0;
      fConnectionState = csWAIT;
      Open();
    }
    return;
  }
  if (!Opened() || fForceConnection)
    return;
  switch (fConnectionState) {
  case csSEND:
    if (now > fTime_LastReception + ReceptionTimeout) {
      SendConnectionRequest();
      // A keep-alive that killed the link leaves the machine to the reconnection.
      if (fTimeToReconnect == 0)
        fConnectionState = csWAIT;
    } else if (!fPreviousConnected) {
      // Not yet acknowledged, and the router talks: its reception counts as the keep-alive it holds back,
      // or a router that talks at least once a second would never be ready.
      fConnectionState = csWAIT;
    }
    break;
  case csWAIT:
    fConnected = IsConnectionAcknowledged();
    if (fConnected == fPreviousConnected) {
      fConnectionState = csSEND;
      break;
    }
    fPreviousConnected = fConnected;
    if (!fConnected) {
      NotifyDisconnection();
      SetConnectionInfo(ciClosed);
      fConnectionState = csSEND;
    } else if (fQueryAllVarsOnConnect) {
      QueryAllVars();
      // Unless the query killed the link, or an owner closed it meanwhile.
      if (fTimeToReconnect == 0 && fConnectionInfo != ciClosing) {
        SetConnectionInfo(ciInitializing);
        fConnectionState = csRETREIVING;
      }
    } else {
      fConnectionState = csSEND;
    }
    if (OnConnectedChange)
      OnConnectedChange(this);
    break;
  case csRETREIVING:
    if (QueryAllVarsDone()) {
      SetConnectionInfo(ciReady);
      fConnectionState = csSEND;
    } else if (now > fTime_LastReception + ReceptionTimeout) {
      // Forgetting the acknowledgement makes the next one count as new, so the variables are
      // queried again. The transport itself stays open and the keep-alive goes on.
      fPreviousConnected = false;
      NotifyDisconnection();
      SetConnectionInfo(ciClosed);
      fConnectionState = csSEND;
    }
    break;
  }
}

// ---- the link's own slots ----

void TComDriver::SendConnectionRequest() { Send(fQueryPingInformation); }
bool TComDriver::IsConnectionAcknowledged() { return true; }
void TComDriver::NotifyDisconnection() {}
void TComDriver::SetVar(int32_t VarNumber, uint16_t Value) { SendVar(VarNumber, Value); }

uint16_t TComDriver::GetVar(int32_t VarNumber) {
  const TVariable *v = Var(VarNumber);
  return v ? v->GetValue() : 0;
}

// Stores locally and sends nothing, the reverse of SetVar. An index past the end is ignored here
// rather than thrown by IndexSlot.
void TComDriver::SetArrayVar(int32_t VarNumber, int32_t Index, uint16_t Value) {
  TVariable *v = Var(VarNumber);
  if (v && Index < v->ArraySize())
    v->SetIndexValue(Index, Value);
}

uint16_t TComDriver::GetArrayVar(int32_t VarNumber, int32_t Index) {
  const TVariable *v = Var(VarNumber);
  if (v && Index < v->ArraySize())
    return v->GetIndexValue(Index);
  return 0;
}

uint16_t TComDriver::GetVarMin(int32_t VarNumber) {
  const TVariable *v = Var(VarNumber);
  return v ? v->Min() : 0;
}

uint16_t TComDriver::GetVarMax(int32_t VarNumber) {
  const TVariable *v = Var(VarNumber);
  return v ? v->Max() : 0;
}

uint16_t TComDriver::GetVarDefault(int32_t VarNumber) {
  const TVariable *v = Var(VarNumber);
  return v ? v->DefaultValue() : 0;
}

TVariable *TComDriver::GetVarData(int32_t VarNumber) { return Var(VarNumber); }
void TComDriver::QueryAllVars() {}
bool TComDriver::DevSupported() { return true; }
// Together with the empty QueryAllVars, this lets the retrieving step end on its first run.
bool TComDriver::QueryAllVarsDone() { return true; }
