/*
 * Serves a set of numbered variables to remote controllers as short text commands over UDP or TCP.
 * Arriving text is pulled into a buffer kept for its sender, and a zero-interval timer then
 * carries out a bounded slice of one sender's commands per pass of the event loop. Parse cuts the
 * buffer into commands, FormatCmd checks their numbers, and GetVar or SetVar answers through the
 * transport. While a pass runs, fReplyTo names the sender being served, so replies need no client
 * argument. Senders that leave too many answers unread are paused, and dropped if that lasts.
 */
#include "core/Server.h"

#include <QHostAddress>
#include <QNetworkDatagram>
#include <QTimer>
#include <QUdpSocket>

#include <cstdio>
#include <unistd.h>

#include "core/ServerConnection.h"
#include "platform/Clock.h"

#include "links/LogCommander.h"
#include "links/UiServices.h"
#include "links/Utils.h"

// clang-format off
const TVEKServerVariableDescriptor VEKServerVariableTable[VEKServerVariableCount] = {
    {{"DEV",                   77, 77,    77, "",       "?",  "DEV"}, true, false},
    {{"DIESE",                 0,  1,     0,  "",       "#",  "#"},   true, true},
    {{"READY_QLV",             0,  1,     0,  "",       "rO", "rO"},  true, false},
    {{"READY_SCREEN",          0,  1,     0,  "6",      "rS", "rS"},  true, false},
    {{"READY_MATRIX",          0,  1,     0,  "16",     "rM", "rM"},  true, false},
    {{"VERSION_FIRMWARE",      0,  65535, 0,  "",       "vF", "vF"},  true, false},
    {{"VERSION_COMMAND",       0,  65535, 4,  "",       "vC", "vC"},  true, false},
    {{"PRESET_LOADING_MODE",   0,  1,     0,  "",       "PM", "PM"},  true, true},
    {{"PRESET_FILTER_LOAD",    0,  64,    0,  "",       "PA", "PA"},  true, true},
    {{"PRESET_LOAD",           0,  64,    0,  "",       "PL", "PL"},  true, true},
    {{"PRESET_SWITCH_SOURCE",  0,  64,    0,  "6,4,16", "SS", "SS"},  true, true},
    {{"PRESET_AUTOCAD_SOURCE", 0,  1,     0,  "6,4,16", "SA", "SA"},  true, true},
    {{"SCREEN_FILTER",         0,  1,     0,  "6",      "SF", "SF"},  true, true},
    {{"TAKE",                  0,  1,     0,  "",       "TK", "TK"},  true, true},
    {{"PRESET_LOADING_FILTER", 0,  1,     0,  "6",      "PF", "PF"},  true, true},
};
// clang-format on

namespace {

// "2,1,5,": every index followed by a comma; empty for a scalar.
QString IndexText(const TIndexList &Indexes) {
  QString text;
  for (int32_t i : Indexes) {
    text += QString::number(i);
    text += QLatin1Char(',');
  }
  return text;
}

// A piece of a command: a decimal number that fits, else -1.
int32_t PieceValue(const QString &Piece) {
  bool ok = false;
  const int32_t v = Piece.toInt(&ok, 10);
  if (!ok || Piece.isEmpty())
    return -1;
  // toInt accepts a sign, so "+5" would pass as 5 without this digit check.
  for (const QChar c : Piece)
    if (c < u'0' || c > u'9')
      return -1;
  return v;
}

// Commas belong to the numeric part because indexes and value come first in a command, as in
// "2,1SF".
bool IsNumberChar(QChar c) { return (c >= u'0' && c <= u'9') || c == u','; }

// The most bytes read from a socket at a time.
constexpr qint64 kReadPiece = 255;

} // namespace

// --- TobServerVariable

TobServerVariable::TobServerVariable(const TVEKServerVariableDescriptor &Descriptor)
    : fCells(Descriptor.Cells), fDefaultValue(Descriptor.Cells.Default), fExternalRead(Descriptor.ExternalRead),
      fExternalWrite(Descriptor.ExternalWrite) {}

// Gives 0 for a dimension that does not exist.
int32_t TobServerVariable::GetIndexDimensionSize(int32_t I) const {
  const std::vector<int32_t> &sizes = fCells.ArrayDimensionSize();
  return I >= 0 && I < int32_t(sizes.size()) ? sizes[size_t(I)] : 0;
}

// An invalid index list yields the default, which a caller cannot tell from a stored value; GetVar
// therefore checks the list again before it answers.
uint16_t TobServerVariable::GetValue(const TIndexList &Indexes) const {
  return CheckListIndexValid(Indexes) ? fCells.GetValue(Indexes) : fDefaultValue;
}

// --- TobServerVariableList

TobServerVariableList::TobServerVariableList() {
  // A variable's number is its position in this table. Parse, GetVar and SetVar all use that
  // number, so the order of the list has to stay that of the table.
  for (const TVEKServerVariableDescriptor &d : VEKServerVariableTable)
    fItems.push_back(std::make_unique<TobServerVariable>(d));
}

TobServerVariable *TobServerVariableList::GetItem(int I) const {
  return I >= 0 && I < Count() ? fItems[size_t(I)].get() : nullptr;
}

// --- TobServerCom

TobServerCom::TobServerCom()
    : fUDPServer(std::make_unique<QUdpSocket>()), fTCPServer(std::make_unique<TServerListener>()),
      fGoneTimer(std::make_unique<QTimer>()), fRetryTimer(std::make_unique<platform::Timer>(RetryInterval)) {
  // Datagrams have no connection of their own, so they are all reported under the one client
  // number kServerUdpPeer.
  QObject::connect(fUDPServer.get(), &QUdpSocket::readyRead, fUDPServer.get(), [this] {
    if (OnReadable)
      OnReadable(this, kServerUdpPeer);
  });
  fTCPServer->OnIncoming = [this](qintptr Descriptor) { AcceptClient(Descriptor); };
  // Dropped connections are freed from the event loop. DropClient can run inside a connection's
  // own OnGone, and freeing the connection there would destroy the object whose code is still
  // running.
  fGoneTimer->setSingleShot(true);
  fGoneTimer->setInterval(0);
  QObject::connect(fGoneTimer.get(), &QTimer::timeout, [this] { fGone.clear(); });
  fRetryTimer->SetEnabled(false);
  fRetryTimer->OnTimer = [this] { Retry(); };
}

TobServerCom::~TobServerCom() {
  // The callbacks are cleared before the sockets close, because closing reports clients through
  // OnClientGone and would call into an owner that is itself being destroyed.
  OnReadable = nullptr;
  OnSent = nullptr;
  OnClientGone = nullptr;
  OnNotice = nullptr;
  StartUdp(false);
  StartTcp(false);
}

void TobServerCom::SetActive(bool Value) {
  // This records the wish, not the outcome: it stays true when listening fails, and Retry goes on
  // because of it.
  fActive = Value;
  fRetryTimer->SetEnabled(false);
  if (fConnectionType != ctUDP && fConnectionType != ctTCP)
    return;
  // The transport not chosen is closed first, so UDP and TCP are not open side by side.
  if (fConnectionType == ctUDP)
    StartTcp(false);
  else
    StartUdp(false);
  if (Value)
    Start();
  else if (fConnectionType == ctUDP)
    StartUdp(false);
  else
    StartTcp(false);
}

// Start also compares this text with fToldFailure to see whether a failure on the same port was
// already reported.
QString TobServerCom::PortName() const {
  return QStringLiteral("%1 port %2").arg(fConnectionType == ctUDP ? QStringLiteral("UDP") : QStringLiteral("TCP"))
      .arg(fLocalPort);
}

// Opens the chosen transport and, if that fails, leaves the retry timer running. A failure is told
// once per port name, however many retries follow.
void TobServerCom::Start() {
  const bool ok = fConnectionType == ctUDP ? StartUdp(true) : StartTcp(true);
  const QString port = PortName();
  if (ok) {
    fRetryTimer->SetEnabled(false);
    // Success is announced when it ends a failure told for this same port; a start that works at
    // once stays silent. Clearing fToldFailure afterwards lets a later failure be told again.
    if (fToldFailure == port && OnNotice)
      OnNotice(this, QStringLiteral("the remote-control server listens on %1").arg(port));
    fToldFailure.clear();
    return;
  }
  if (!fRetryTimer->Enabled())
    fRetryTimer->Start();
  if (fToldFailure == port)
    return;
  fToldFailure = port;
  if (OnNotice)
    OnNotice(this, QStringLiteral("the remote-control server cannot listen on %1 (%2); it tries again every %3 s")
                       .arg(port, fStartError)
                       .arg(RetryInterval / 1000));
}

void TobServerCom::Retry() {
  // The timer turns itself off once there is nothing left to retry: the server was switched off,
  // it already listens, or no transport is chosen.
  if (!fActive || Listening() || (fConnectionType != ctUDP && fConnectionType != ctTCP)) {
    fRetryTimer->SetEnabled(false);
    return;
  }
  Start();
}

void TobServerCom::SetConnectionType(TConnectionType Value) {
  if (Value == fConnectionType)
    return;
  // SetActive picks the socket by fConnectionType, so the old transport must be closed before the
  // type changes. The flag is saved because SetActive(false) overwrites it.
  const bool active = fActive;
  SetActive(false);
  fConnectionType = Value;
  SetActive(active);
}

void TobServerCom::SetLocalPort(int32_t Value) {
  if (Value == fLocalPort)
    return;
  // The start methods return early when the socket is already open, so a new port takes effect
  // only by closing and opening again.
  const bool active = fActive;
  SetActive(false);
  fLocalPort = Value;
  SetActive(active);
}

// Binds or closes the UDP socket and returns true when it ends in the wanted state. On failure
// fStartError holds the reason for Start's notice.
bool TobServerCom::StartUdp(bool Value) {
  const bool bound = fUDPServer->state() == QAbstractSocket::BoundState;
  if (Value == bound)
    return true;
  if (!Value) {
    fUDPServer->abort();
    // There is no connection to lose here, but the report makes TobServer discard the text it
    // still holds for the UDP peer.
    if (OnClientGone)
      OnClientGone(this, kServerUdpPeer);
    return true;
  }
  // Checked before the cast to 16 bits: 65536 would wrap to 0, which asks the system for a port of
  // its own choice.
  if (fLocalPort < 0 || fLocalPort > 65535) {
    fStartError = QStringLiteral("no such port");
    return false;
  }
  if (!fUDPServer->bind(QHostAddress(QHostAddress::AnyIPv4), quint16(fLocalPort), QAbstractSocket::DontShareAddress)) {
    fStartError = fUDPServer->errorString();
    // Puts the socket back into its unconnected state, so that the next retry can bind it again.
    fUDPServer->abort();
    return false;
  }
  return true;
}

bool TobServerCom::StartTcp(bool Value) {
  if (Value == fTCPServer->isListening())
    return true;
  if (Value) {
    if (fLocalPort < 0 || fLocalPort > 65535) {
      fStartError = QStringLiteral("no such port");
      return false;
    }
    if (fTCPServer->listen(QHostAddress(QHostAddress::AnyIPv4), quint16(fLocalPort)))
      return true;
    fStartError = fTCPServer->errorString();
    return false;
  }
  fTCPServer->close();
  // Closing the listener leaves accepted connections open, so they are dropped one by one. The
  // numbers are copied first because DropClient erases from fClients, which would break a loop
  // over it.
  std::vector<TServerClient> clients;
  for (const auto &entry : fClients)
    clients.push_back(entry.first);
  for (TServerClient client : clients)
    DropClient(client, true);
  return true;
}

bool TobServerCom::Listening() const {
  return fUDPServer->state() == QAbstractSocket::BoundState || fTCPServer->isListening();
}

// The port really in use, 0 when not listening. It differs from fLocalPort when that is 0 and the
// system chose one.
uint16_t TobServerCom::BoundPort() const {
  if (fUDPServer->state() == QAbstractSocket::BoundState)
    return fUDPServer->localPort();
  return fTCPServer->isListening() ? fTCPServer->serverPort() : 0;
}

void TobServerCom::AcceptClient(qintptr Descriptor) {
  // The descriptor is this method's to deal with: it is closed at once when ClientsMax is reached,
  // otherwise it goes to the new connection.
  if (int(fClients.size()) >= ClientsMax) {
    ::close(int(Descriptor));
    return;
  }
  // Clients are known by a running count, not by descriptor, since the system reuses descriptors
  // and a late callback could then reach a newer client.
  const TServerClient client = fNextClient++;
  auto connection = std::make_unique<TServerConnection>(int(Descriptor));
  connection->OnReadable = [this, client] {
    if (OnReadable)
      OnReadable(this, client);
  };
  connection->OnSent = [this, client] {
    if (OnSent)
      OnSent(this, client);
  };
  // A client's failure changes nothing but that client: it goes when its connection does.
  connection->OnGone = [this, client] { DropClient(client, false); };
  fClients[client] = std::move(connection);
}

// Takes the client out of the map before OnClientGone runs, so the handler already finds it gone.
// A repeated call for the same client finds no entry and does nothing.
void TobServerCom::DropClient(TServerClient Client, bool Abort) {
  const auto it = fClients.find(Client);
  if (it == fClients.end())
    return;
  if (Abort)
    it->second->Abort();
  fGone.push_back(std::move(it->second));
  fClients.erase(it);
  fGoneTimer->start();
  if (OnClientGone)
    OnClientGone(this, Client);
}

void TobServerCom::Drop(TServerClient Client) { DropClient(Client, true); }

void TobServerCom::CloseWhenSent(TServerClient Client) {
  if (const auto it = fClients.find(Client); it != fClients.end())
    it->second->CloseWhenSent();
}

bool TobServerCom::InputEnded(TServerClient Client) const {
  const auto it = fClients.find(Client);
  return it != fClients.end() && it->second->InputEnded();
}

void TobServerCom::SetReading(TServerClient Client, bool On) {
  if (const auto it = fClients.find(Client); it != fClients.end())
    it->second->SetReading(On);
}

// A client without a connection, such as the UDP peer, counts as having nothing unsent.
qsizetype TobServerCom::Unsent(TServerClient Client) const {
  const auto it = fClients.find(Client);
  return it != fClients.end() ? it->second->Unsent() : 0;
}

bool TobServerCom::FromRemote(const QHostAddress &Sender) const {
  // Compared as IPv4 values, so an IPv4-mapped sender or a differently written address still match.
  bool senderOk = false, remoteOk = false;
  // If either address does not convert, nothing matches, so a malformed fRemoteIP makes Read
  // discard the datagrams it takes.
  const quint32 sender = Sender.toIPv4Address(&senderOk);
  const quint32 remote = QHostAddress(fRemoteIP.trimmed()).toIPv4Address(&remoteOk);
  return senderOk && remoteOk && sender == remote;
}

// Latin-1 turns each byte into one character, so the limit in bytes here equals the room in
// characters that Pull works out.
QString TobServerCom::Read(TServerClient Client, qsizetype Max) {
  if (Client != kServerUdpPeer) {
    const auto it = fClients.find(Client);
    return it != fClients.end() ? QString::fromLatin1(it->second->Read(Max)) : QString();
  }
  QByteArray text;
  while (fUDPServer->state() == QAbstractSocket::BoundState && fUDPServer->hasPendingDatagrams()) {
    // A datagram that does not fit waits for room, in the socket.
    if (fUDPServer->pendingDatagramSize() > Max - text.size())
      break;
    const QNetworkDatagram datagram = fUDPServer->receiveDatagram();
    if (!datagram.isValid())
      break;
    // The datagram has already left the socket, so skipping it discards it and the loop goes on to
    // the next.
    if (!FromRemote(datagram.senderAddress()))
      continue;
    // Read in pieces; a NUL byte ends the text of its piece.
    const QByteArray data = datagram.data();
    // A 600-byte datagram is handled as pieces of 255, 255 and 90 bytes. A NUL at byte 10 drops
    // bytes 10 to 254, and the text resumes at byte 255.
    for (qsizetype at = 0; at < data.size(); at += kReadPiece) {
      const QByteArray piece = data.mid(at, kReadPiece);
      const qsizetype nul = piece.indexOf('\0');
      text += nul < 0 ? piece : piece.left(nul);
    }
  }
  return QString::fromLatin1(text);
}

void TobServerCom::SendTo(TServerClient Client, const QString &Line) {
  const QByteArray data = Line.toLatin1() + "\r\n";
  // Over UDP the Client argument plays no part: the line goes to the configured remote address and
  // port, not to the port a datagram came from. Without a usable address or port it is silently
  // not sent.
  if (fConnectionType == ctUDP) {
    QHostAddress remote;
    if (fUDPServer->state() != QAbstractSocket::BoundState || !remote.setAddress(fRemoteIP.trimmed()) ||
        fRemotePort <= 0 || fRemotePort > 65535)
      return;
    fUDPServer->writeDatagram(data, remote, quint16(fRemotePort));
  } else if (fConnectionType == ctTCP) {
    // Clients with too much unsent data are collected and dropped after the loop, as dropping one
    // erases it from the map being walked.
    std::vector<TServerClient> over;
    for (const auto &[client, connection] : fClients)
      if (Client == kServerAllClients || Client == client) {
        connection->Write(data);
        if (connection->Unsent() > UnsentMax)
          over.push_back(client);
      }
    for (TServerClient client : over)
      DropClient(client, true);
  }
}

// --- TobServer

TobServer::TobServer() { Init(nullptr); }

TobServer::TobServer(int32_t RemotePort, const QString &RemoteIP, int32_t LocalPort, TConnectionType ConnectionType)
    : TobServer(nullptr, RemotePort, RemoteIP, LocalPort, ConnectionType) {}

TobServer::TobServer(TLogCommander *LogManager, int32_t RemotePort, const QString &RemoteIP, int32_t LocalPort,
                     TConnectionType ConnectionType) {
  Init(LogManager);
  fServerCom->SetConnectionType(ConnectionType);
  fServerCom->SetLocalPort(LocalPort);
  fServerCom->SetRemoteIP(RemoteIP);
  fServerCom->SetRemotePort(RemotePort);
}

void TobServer::Init(TLogCommander *LogManager) {
  fServerCom = std::make_unique<TobServerCom>();
  fServerCom->OnReadable = [this](TobServerCom *, TServerClient Client) { Pull(Client); };
  fServerCom->OnSent = [this](TobServerCom *, TServerClient Client) {
    const auto it = fReceptions.find(Client);
    // A paused sender resumes once its unsent answers are down to PauseAbove. Schedule is called
    // besides Pull because commands may already lie in the buffer, and Pull schedules only when it
    // reads new text.
    if (it != fReceptions.end() && it->second->PausedSince != 0 && fServerCom->Unsent(Client) <= PauseAbove) {
      it->second->PausedSince = 0;
      Pull(Client);
      Schedule();
    }
  };
  // This erases the map's entry only; a pass still working on that reception holds its own shared
  // pointer.
  fServerCom->OnClientGone = [this](TobServerCom *, TServerClient Client) { fReceptions.erase(Client); };
  fServerCom->OnNotice = [this](TobServerCom *, const QString &Text) { Tell(Text); };
  fSliceTimer = std::make_unique<QTimer>();
  fSliceTimer->setSingleShot(true);
  fSliceTimer->setInterval(0);
  QObject::connect(fSliceTimer.get(), &QTimer::timeout, [this] { RunSlice(); });
  fPauseTimer = std::make_unique<platform::Timer>(1000);
  fPauseTimer->SetEnabled(false);
  fPauseTimer->OnTimer = [this] { CheckPausedSenders(); };
  if (LogManager)
    fLogger = LogManager->CreateLogUnit(QStringLiteral("Server"), false);
}

TobServer::~TobServer() {
  if (fLogger)
    fLogger->GetMyCommander()->DeleteLogUnit(fLogger);
  // Freed explicitly while the other members still exist, since its callbacks refer to this
  // object.
  fServerCom.reset();
}

void TobServer::Log(const QString &Name, const QString &Value) {
  if (fLogger)
    fLogger->AddToLog(Name, Value);
}

void TobServer::Tell(const QString &Text) {
  std::fprintf(stderr, "Vek36: %s\n", Text.toLocal8Bit().constData());
  std::fflush(stderr);
  Log(QStringLiteral("Notice"), Text);
}

void TobServer::Send(TServerClient To, const QString &Line) {
  // Counts lines handed over, even if the transport then sends nothing. Parse uses the count to
  // bound a slice.
  ++fLinesSent;
  fServerCom->SendTo(To, Line);
}

void TobServer::Reply(const QString &Line) { Send(fReplyTo, Line); }

// An answer puts the name first and the numbers after it: index 2 of SF with value 1 goes out as
// "SF2,1", while the command that sets it reads "2,1SF".
void TobServer::Answer(const TobServerVariable &Var, const TIndexList &Indexes, uint16_t Value, TServerClient To) {
  Send(To, Var.Answer() + IndexText(Indexes) + QString::number(Value));
}

uint16_t TobServer::GetVar(int32_t Variable, const TIndexList &Indexes, bool External) {
  const TobServerVariable *var = fServerVarList.GetItem(Variable);
  if (!var)
    return 0;
  const uint16_t value = var->GetValue(Indexes);
  // The value is returned in any case; the answer needs an external call, a readable variable and
  // a valid index list.
  if (External && var->ExternalRead() && var->CheckListIndexValid(Indexes)) {
    Answer(*var, Indexes, value, fReplyTo);
    Log(QStringLiteral("GetVar-External"), var->Answer() + IndexText(Indexes) + QString::number(value));
  }
  return value;
}

// An external call asks for a change and an internal call makes it. Unknown variables, bad indexes
// and values out of range are ignored without an answer; FormatCmd reports those errors
// beforehand.
void TobServer::SetVar(int32_t Variable, const TIndexList &Indexes, bool External, int32_t Value) {
  TobServerVariable *var = fServerVarList.GetItem(Variable);
  if (!var || !var->CheckListIndexValid(Indexes) || !var->CheckValueValid(Value))
    return;
  const uint16_t value = uint16_t(Value);
  const uint16_t old = var->GetValue(Indexes);
  const QString record = IndexText(Indexes) + QString::number(value) + var->Request();
  if (External) {
    Log(QStringLiteral("SetVar-External"), record);
    const TUiServices *ui = GetUiServices();
    // Nothing is stored on this path: a real change to a writable variable is handed to ShowRoot.
    // In the other cases the sender gets the current value back, which shows that its request
    // changed nothing.
    if (value != old && var->ExternalWrite() && ui && ui->ShowRoot)
      ui->ShowRoot->OnServerEvent(this, Variable, value, Indexes);
    else
      Answer(*var, Indexes, old, fReplyTo);
    return;
  }
  var->SetValue(Indexes, value);
  // Clients hear of an internal write only if the value differs, so writing the same value
  // repeatedly causes no traffic.
  if (value != old) {
    Log(QStringLiteral("SetVar-Internal"), record);
    Answer(*var, Indexes, value, kServerAllClients);
  }
}

uint16_t TobServer::GetVarDefault(int32_t Variable) const {
  const TobServerVariable *var = fServerVarList.GetItem(Variable);
  return var ? var->DefaultValue() : 0;
}

// A value out of range is ignored. ResetAllVar later writes the default into the cells.
void TobServer::SetVarDefault(int32_t Variable, int32_t Value) {
  TobServerVariable *var = fServerVarList.GetItem(Variable);
  if (var && var->CheckValueValid(Value))
    var->SetDefaultValue(uint16_t(Value));
}

namespace {
// Calls Visit with every index list of Var in row-major order (the last index fastest).
template <class F> void ForEachCell(const TobServerVariable &Var, F Visit) {
  const int32_t dims = Var.GetLengthListIndex();
  TIndexList indexes(size_t(dims), 0);
  // Visit runs before any bound is checked, so an empty dimension would otherwise be visited once
  // at index 0.
  for (int32_t d = 0; d < dims; ++d)
    if (Var.GetIndexDimensionSize(d) <= 0)
      return;
  while (true) {
    Visit(indexes);
    int32_t d = dims - 1;
    // Counts up like an odometer: with sizes 6,4,16 the list 0,0,15 is followed by 0,1,0, and
    // 5,3,15 is the last of 384. A scalar has an empty list, is visited once and leaves d at -1,
    // which ends the loop.
    while (d >= 0 && ++indexes[size_t(d)] >= Var.GetIndexDimensionSize(d))
      indexes[size_t(d--)] = 0;
    if (d < 0)
      return;
  }
}
} // namespace

void TobServer::SendAllVar() {
  Log(QStringLiteral("SendAllVar"), QString());
  // Going through the external read leaves out variables that may not be read and sends the
  // answers to whichever client fReplyTo names.
  for (int v = 0; v < fServerVarList.Count(); ++v)
    ForEachCell(*fServerVarList.GetItem(v), [&](const TIndexList &Indexes) { GetVar(v, Indexes, true); });
}

void TobServer::ResetAllVar() {
  Log(QStringLiteral("ResetAllVar"), QString());
  for (int v = 0; v < fServerVarList.Count(); ++v) {
    const TobServerVariable &var = *fServerVarList.GetItem(v);
    // Written as internal changes, so only cells that were not at their default are announced, and
    // to all clients.
    ForEachCell(var, [&](const TIndexList &Indexes) { SetVar(v, Indexes, false, var.DefaultValue()); });
  }
}

std::shared_ptr<TobServer::TReception> TobServer::ReceptionOf(TServerClient Client) {
  std::shared_ptr<TReception> &slot = fReceptions[Client];
  if (!slot)
    slot = std::make_shared<TReception>();
  return slot;
}

// Carries out the given text at once and without a slice limit, unlike text that arrives through
// Pull.
void TobServer::OnReception(TServerClient Client, const QString &Text) {
  // Held here: the sender may go (and its entry with it) while one of its commands is carried out.
  const std::shared_ptr<TReception> reception = ReceptionOf(Client);
  reception->Buffer += Text;
  reception->Waiting = false;
  CarryOut(Client, *reception, false);
}

void TobServer::CarryOut(TServerClient Client, TReception &Reception, bool Bounded) {
  // A command being carried out may wait in a nested loop that delivers more of the same sender's text:
  // that text is parsed by the pass already running.
  if (Reception.Parsing)
    return;
  // A command's nested event loop can start a pass for another sender. Restoring the outer client
  // lets the interrupted pass go on replying to its own sender.
  const TServerClient outer = fReplyTo;
  fReplyTo = Client;
  Reception.Parsing = true;
  Parse(Reception, Bounded);
  Reception.Parsing = false;
  fReplyTo = outer;
}

// Tops up a sender's buffer without parsing it, then decides whether its connection should go on
// reading. The parsing is left to RunSlice.
void TobServer::Pull(TServerClient Client) {
  const auto it = fReceptions.find(Client);
  const std::shared_ptr<TReception> reception = it != fReceptions.end() ? it->second : ReceptionOf(Client);
  TobServerCom &com = *fServerCom;
  if (CheckPaused(Client, *reception)) {
    com.SetReading(Client, false);
    return;
  }
  // At most ReadAheadMax characters are held per sender. With the buffer full, reading is switched
  // off below, and the Pull at the end of RunSlice switches it on again once commands have made
  // room.
  const qsizetype room = ReadAheadMax - reception->Buffer.size();
  const QString text = room > 0 ? com.Read(Client, room) : QString();
  if (fReceptions.find(Client) == fReceptions.end())
    return; // gone while reading
  if (!text.isEmpty()) {
    reception->Buffer += text;
    reception->Waiting = false;
    Schedule();
  }
  com.SetReading(Client, reception->Buffer.size() < ReadAheadMax);
  // Everything it sent is answered: the answers go out, then the connection closes.
  if (reception->Waiting && !reception->Parsing && com.InputEnded(Client))
    com.CloseWhenSent(Client);
}

bool TobServer::CheckPaused(TServerClient Client, TReception &Reception) {
  if (fServerCom->Unsent(Client) <= PauseAbove) {
    Reception.PausedSince = 0;
    return false;
  }
  // The time is set when the pause begins and then left alone, so it measures one unbroken
  // stretch; 0 means not paused.
  if (Reception.PausedSince == 0) {
    Reception.PausedSince = platform::TickCount();
    if (!fPauseTimer->Enabled())
      fPauseTimer->Start();
  }
  return true;
}

void TobServer::CheckPausedSenders() {
  const uint64_t now = platform::TickCount();
  // Collected first, because Drop leads to OnClientGone, which erases from the map being walked.
  std::vector<TServerClient> over;
  bool paused = false;
  for (const auto &[client, reception] : fReceptions) {
    if (reception->PausedSince == 0)
      continue;
    if (now - reception->PausedSince >= PauseMax)
      over.push_back(client);
    else
      paused = true;
  }
  for (TServerClient client : over)
    fServerCom->Drop(client);
  if (!paused)
    fPauseTimer->SetEnabled(false);
}

void TobServer::Schedule() {
  // Several requests before the timer fires result in one slice.
  if (!fSliceTimer->isActive())
    fSliceTimer->start();
}

void TobServer::RunSlice() {
  // The next sender after the one served last that has commands to carry out, in turn.
  std::vector<TServerClient> ready;
  for (const auto &[client, reception] : fReceptions)
    if (!reception->Waiting && !reception->Parsing && !CheckPaused(client, *reception))
      ready.push_back(client);
  // Paused senders are not among the ready ones; OnSent schedules a new slice when their answers
  // have drained.
  if (ready.empty())
    return;
  // Takes turns by client number: with 3, 5 and 9 ready and 5 served last, 9 is next, then 3 again
  // because no number is higher. This needs fReceptions to list its clients in ascending order.
  TServerClient client = ready.front();
  for (TServerClient c : ready)
    if (c > fLastServed) {
      client = c;
      break;
    }
  fLastServed = client;
  const std::shared_ptr<TReception> reception = fReceptions[client];
  CarryOut(client, *reception, true);
  if (ready.size() > 1 || !reception->Waiting)
    Schedule();
  // Checked because the sender may have gone during its own command, and Pull would create a fresh
  // entry for it.
  if (fReceptions.count(client))
    Pull(client);
}

void TobServer::Parse(TReception &Reception, bool Bounded) {
  // The buffer can grow while FormatCmd runs, when a nested loop pulls in more text. Text is only
  // appended then, so start stays valid, but the view of the rest must be taken anew for each
  // command.
  QString &buffer = Reception.Buffer;
  const uint64_t linesBefore = fLinesSent;
  int commands = 0;
  qsizetype start = 0; // consumed text lies before this; removed once at the end
  bool waiting = false;
  // Lines are limited as well as commands, since a single command may set off many answers.
  while (!Bounded || (commands < SliceCommands && fLinesSent - linesBefore < uint64_t(SliceLines))) {
    qsizetype p = start;
    while (p < buffer.size() && IsNumberChar(buffer[p]))
      ++p;
    // Nothing but digits and commas is left, so the name that completes the command has yet to
    // arrive.
    if (p >= buffer.size()) {
      waiting = true;
      break;
    }
    ++commands;
    const QStringView rest = QStringView(buffer).mid(p);
    int found = -1;
    bool begins = false;
    for (int v = 0; v < fServerVarList.Count() && found < 0; ++v) {
      const QString &request = fServerVarList.GetItem(v)->Request();
      if (rest.startsWith(request))
        found = v;
      else if (request.startsWith(rest))
        begins = true; // the rest of a command may still come
    }
    if (found >= 0) {
      // With "2,1SF#" in the buffer, p is 3, the command is "2,1SF" and start moves to 5; the next
      // round finds "#" with no numbers.
      const qsizetype end = p + fServerVarList.GetItem(found)->Request().size();
      const QString command = buffer.mid(start, end - start);
      start = end;
      FormatCmd(found, command);
    } else if (p == buffer.size() - 1 && begins) {
      // A lone last character that begins a known name is kept: after "2,1S" an "F" may still
      // follow.
      waiting = true;
      break;
    } else {
      // The numbers and one unknown character are given up together: "12x3,1SF" costs one E10 for
      // "12x", and "3,1SF" is then read normally.
      Reply(QStringLiteral("E10"));
      start = p + 1;
    }
  }
  buffer.remove(0, start);
  Reception.Waiting = waiting;
  // Finished commands have been removed by now, so the limit applies to a single unfinished one,
  // such as an endless run of digits.
  if (waiting && buffer.size() > ReceptionBufferMax) {
    Reply(QStringLiteral("E10"));
    buffer.clear();
  }
}

void TobServer::FormatCmd(int32_t Variable, const QString &Command) {
  const TobServerVariable *var = fServerVarList.GetItem(Variable);
  if (!var)
    return;
  QString numbers = Command;
  const qsizetype at = numbers.indexOf(var->Request());
  if (at >= 0)
    numbers.remove(at, var->Request().size());
  // A command without a value is a query: "2,SF" asks for index 2, while "2,1SF" sets it to 1. For
  // a scalar, "PM" asks and "1PM" sets.
  const bool query = numbers.isEmpty() || numbers.endsWith(QLatin1Char(','));
  const QStringList pieces = SplitString(numbers, QStringLiteral(","), true);
  TIndexList indexes;
  // When setting, the last piece is the value and not an index.
  const qsizetype indexCount = query ? pieces.size() : pieces.size() - 1;
  for (qsizetype i = 0; i < indexCount; ++i)
    indexes.push_back(PieceValue(pieces[i]));
  // Indexes are checked before the value, so a command wrong in both gets E12 alone.
  if (!var->CheckListIndexValid(indexes)) {
    Reply(QStringLiteral("E12"));
    return;
  }
  if (query) {
    GetVar(Variable, indexes, true);
    return;
  }
  const int32_t value = PieceValue(pieces.last());
  if (var->CheckValueValid(value))
    SetVar(Variable, indexes, true, value);
  else
    Reply(QStringLiteral("E13"));
}
