#include "core/Server.h"

#include <QHostAddress>
#include <QNetworkDatagram>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>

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
  for (const QChar c : Piece)
    if (c < u'0' || c > u'9')
      return -1;
  return v;
}

bool IsNumberChar(QChar c) { return (c >= u'0' && c <= u'9') || c == u','; }

// The most bytes read from a socket at a time.
constexpr qint64 kReadPiece = 255;

} // namespace

// --- TobServerVariable

TobServerVariable::TobServerVariable(const TVEKServerVariableDescriptor &Descriptor)
    : fCells(Descriptor.Cells), fDefaultValue(Descriptor.Cells.Default), fExternalRead(Descriptor.ExternalRead),
      fExternalWrite(Descriptor.ExternalWrite) {}

int32_t TobServerVariable::GetIndexDimensionSize(int32_t I) const {
  const std::vector<int32_t> &sizes = fCells.ArrayDimensionSize();
  return I >= 0 && I < int32_t(sizes.size()) ? sizes[size_t(I)] : 0;
}

uint16_t TobServerVariable::GetValue(const TIndexList &Indexes) const {
  return CheckListIndexValid(Indexes) ? fCells.GetValue(Indexes) : fDefaultValue;
}

// --- TobServerVariableList

TobServerVariableList::TobServerVariableList() {
  for (const TVEKServerVariableDescriptor &d : VEKServerVariableTable)
    fItems.push_back(std::make_unique<TobServerVariable>(d));
}

TobServerVariable *TobServerVariableList::GetItem(int I) const {
  return I >= 0 && I < Count() ? fItems[size_t(I)].get() : nullptr;
}

// --- TobServerCom

TobServerCom::TobServerCom()
    : fUDPServer(std::make_unique<QUdpSocket>()), fTCPServer(std::make_unique<QTcpServer>()) {
  QObject::connect(fUDPServer.get(), &QUdpSocket::readyRead, fUDPServer.get(), [this] { ReadDatagrams(); });
  QObject::connect(fTCPServer.get(), &QTcpServer::newConnection, fTCPServer.get(), [this] { AcceptClients(); });
}

TobServerCom::~TobServerCom() {
  OnReceiveEvent = nullptr;
  OnClientGone = nullptr;
  StartUdp(false);
  StartTcp(false);
}

void TobServerCom::SetActive(bool Value) {
  fActive = Value;
  if (fConnectionType == ctUDP) {
    StartTcp(false);
    StartUdp(Value);
  } else if (fConnectionType == ctTCP) {
    StartUdp(false);
    StartTcp(Value);
  }
}

void TobServerCom::SetConnectionType(TConnectionType Value) {
  if (Value == fConnectionType)
    return;
  const bool active = fActive;
  SetActive(false);
  fConnectionType = Value;
  SetActive(active);
}

void TobServerCom::SetLocalPort(int32_t Value) {
  if (Value == fLocalPort)
    return;
  const bool active = fActive;
  SetActive(false);
  fLocalPort = Value;
  SetActive(active);
}

void TobServerCom::StartUdp(bool Value) {
  const bool bound = fUDPServer->state() == QAbstractSocket::BoundState;
  if (Value == bound)
    return;
  if (!Value) {
    fUDPServer->abort();
    if (OnClientGone)
      OnClientGone(this, kServerUdpPeer);
    return;
  }
  if (fLocalPort < 0 || fLocalPort > 65535 ||
      !fUDPServer->bind(QHostAddress(QHostAddress::AnyIPv4), quint16(fLocalPort), QAbstractSocket::DontShareAddress))
    fUDPServer->abort();
}

void TobServerCom::StartTcp(bool Value) {
  if (Value == fTCPServer->isListening())
    return;
  if (Value) {
    if (fLocalPort >= 0 && fLocalPort <= 65535)
      fTCPServer->listen(QHostAddress(QHostAddress::AnyIPv4), quint16(fLocalPort));
    return;
  }
  fTCPServer->close();
  const std::map<TServerClient, QPointer<QTcpSocket>> clients = std::move(fClients);
  fClients.clear();
  for (const auto &[client, socket] : clients) {
    if (socket) {
      socket->disconnect();
      socket->abort();
      // Deferred: this may run inside one of the socket's own notifications.
      socket->deleteLater();
    }
    if (OnClientGone)
      OnClientGone(this, client);
  }
}

bool TobServerCom::Listening() const {
  return fUDPServer->state() == QAbstractSocket::BoundState || fTCPServer->isListening();
}

uint16_t TobServerCom::BoundPort() const {
  if (fUDPServer->state() == QAbstractSocket::BoundState)
    return fUDPServer->localPort();
  return fTCPServer->isListening() ? fTCPServer->serverPort() : 0;
}

void TobServerCom::AcceptClients() {
  while (QTcpSocket *socket = fTCPServer->nextPendingConnection()) {
    const TServerClient client = fNextClient++;
    fClients[client] = socket;
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, client, socket] { ReadClient(client, socket); });
    QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, client] { DropClient(client); });
    // A client's socket error changes nothing but that client: it goes when its connection does.
  }
}

void TobServerCom::ReadClient(TServerClient Client, QTcpSocket *Socket) {
  QByteArray data;
  while (Socket->bytesAvailable() > 0) {
    const QByteArray piece = Socket->read(kReadPiece);
    if (piece.isEmpty())
      break;
    data += piece;
  }
  if (!data.isEmpty() && OnReceiveEvent)
    OnReceiveEvent(this, Client, QString::fromLatin1(data));
}

void TobServerCom::DropClient(TServerClient Client) {
  const auto it = fClients.find(Client);
  if (it == fClients.end())
    return;
  if (it->second)
    it->second->deleteLater();
  fClients.erase(it);
  if (OnClientGone)
    OnClientGone(this, Client);
}

bool TobServerCom::FromRemote(const QHostAddress &Sender) const {
  // Compared as IPv4 values, so an IPv4-mapped sender or a differently written address still match.
  bool senderOk = false, remoteOk = false;
  const quint32 sender = Sender.toIPv4Address(&senderOk);
  const quint32 remote = QHostAddress(fRemoteIP.trimmed()).toIPv4Address(&remoteOk);
  return senderOk && remoteOk && sender == remote;
}

void TobServerCom::ReadDatagrams() {
  while (fUDPServer->state() == QAbstractSocket::BoundState && fUDPServer->hasPendingDatagrams()) {
    const QNetworkDatagram datagram = fUDPServer->receiveDatagram();
    if (!datagram.isValid())
      break;
    if (!FromRemote(datagram.senderAddress()))
      continue;
    // Read in pieces; a NUL byte ends the text of its piece.
    const QByteArray data = datagram.data();
    QByteArray text;
    for (qsizetype at = 0; at < data.size(); at += kReadPiece) {
      const QByteArray piece = data.mid(at, kReadPiece);
      const qsizetype nul = piece.indexOf('\0');
      text += nul < 0 ? piece : piece.left(nul);
    }
    if (!text.isEmpty() && OnReceiveEvent)
      OnReceiveEvent(this, kServerUdpPeer, QString::fromLatin1(text));
  }
}

void TobServerCom::SendTo(TServerClient Client, const QString &Line) {
  const QByteArray data = Line.toLatin1() + "\r\n";
  if (fConnectionType == ctUDP) {
    QHostAddress remote;
    if (fUDPServer->state() != QAbstractSocket::BoundState || !remote.setAddress(fRemoteIP.trimmed()) ||
        fRemotePort <= 0 || fRemotePort > 65535)
      return;
    fUDPServer->writeDatagram(data, remote, quint16(fRemotePort));
  } else if (fConnectionType == ctTCP) {
    // Copied: a write may end in a disconnection that changes the map.
    const std::map<TServerClient, QPointer<QTcpSocket>> clients = fClients;
    for (const auto &[client, socket] : clients)
      if ((Client == kServerAllClients || Client == client) && socket &&
          socket->state() == QAbstractSocket::ConnectedState)
        socket->write(data);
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
  fServerCom->OnReceiveEvent = [this](TobServerCom *, TServerClient Client, const QString &Text) {
    OnReception(Client, Text);
  };
  fServerCom->OnClientGone = [this](TobServerCom *, TServerClient Client) { fReceptions.erase(Client); };
  if (LogManager)
    fLogger = LogManager->CreateLogUnit(QStringLiteral("Server"), false);
}

TobServer::~TobServer() {
  if (fLogger)
    fLogger->GetMyCommander()->DeleteLogUnit(fLogger);
  fServerCom.reset();
}

void TobServer::Log(const QString &Name, const QString &Value) {
  if (fLogger)
    fLogger->AddToLog(Name, Value);
}

void TobServer::Reply(const QString &Line) { fServerCom->SendTo(fReplyTo, Line); }

void TobServer::Answer(const TobServerVariable &Var, const TIndexList &Indexes, uint16_t Value, TServerClient To) {
  fServerCom->SendTo(To, Var.Answer() + IndexText(Indexes) + QString::number(Value));
}

uint16_t TobServer::GetVar(int32_t Variable, const TIndexList &Indexes, bool External) {
  const TobServerVariable *var = fServerVarList.GetItem(Variable);
  if (!var)
    return 0;
  const uint16_t value = var->GetValue(Indexes);
  if (External && var->ExternalRead() && var->CheckListIndexValid(Indexes)) {
    Answer(*var, Indexes, value, fReplyTo);
    Log(QStringLiteral("GetVar-External"), var->Answer() + IndexText(Indexes) + QString::number(value));
  }
  return value;
}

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
    if (value != old && var->ExternalWrite() && ui && ui->ShowRoot)
      ui->ShowRoot->OnServerEvent(this, Variable, value, Indexes);
    else
      Answer(*var, Indexes, old, fReplyTo);
    return;
  }
  var->SetValue(Indexes, value);
  if (value != old) {
    Log(QStringLiteral("SetVar-Internal"), record);
    Answer(*var, Indexes, value, kServerAllClients);
  }
}

uint16_t TobServer::GetVarDefault(int32_t Variable) const {
  const TobServerVariable *var = fServerVarList.GetItem(Variable);
  return var ? var->DefaultValue() : 0;
}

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
  for (int32_t d = 0; d < dims; ++d)
    if (Var.GetIndexDimensionSize(d) <= 0)
      return;
  while (true) {
    Visit(indexes);
    int32_t d = dims - 1;
    while (d >= 0 && ++indexes[size_t(d)] >= Var.GetIndexDimensionSize(d))
      indexes[size_t(d--)] = 0;
    if (d < 0)
      return;
  }
}
} // namespace

void TobServer::SendAllVar() {
  Log(QStringLiteral("SendAllVar"), QString());
  for (int v = 0; v < fServerVarList.Count(); ++v)
    ForEachCell(*fServerVarList.GetItem(v), [&](const TIndexList &Indexes) { GetVar(v, Indexes, true); });
}

void TobServer::ResetAllVar() {
  Log(QStringLiteral("ResetAllVar"), QString());
  for (int v = 0; v < fServerVarList.Count(); ++v) {
    const TobServerVariable &var = *fServerVarList.GetItem(v);
    ForEachCell(var, [&](const TIndexList &Indexes) { SetVar(v, Indexes, false, var.DefaultValue()); });
  }
}

void TobServer::OnReception(TServerClient Client, const QString &Text) {
  std::shared_ptr<TReception> &slot = fReceptions[Client];
  if (!slot)
    slot = std::make_shared<TReception>();
  // Held here: the sender may go (and its entry with it) while one of its commands is carried out.
  const std::shared_ptr<TReception> reception = slot;
  reception->Buffer += Text;
  // A command being carried out may wait in a nested loop that delivers more of the same sender's text:
  // that text is parsed by the pass already running.
  if (reception->Parsing)
    return;
  const TServerClient outer = fReplyTo;
  fReplyTo = Client;
  reception->Parsing = true;
  Parse(*reception);
  reception->Parsing = false;
  fReplyTo = outer;
}

void TobServer::Parse(TReception &Reception) {
  QString &buffer = Reception.Buffer;
  qsizetype start = 0; // consumed text lies before this; removed once at the end
  while (true) {
    qsizetype p = start;
    while (p < buffer.size() && IsNumberChar(buffer[p]))
      ++p;
    if (p >= buffer.size())
      break;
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
      const qsizetype end = p + fServerVarList.GetItem(found)->Request().size();
      const QString command = buffer.mid(start, end - start);
      start = end;
      FormatCmd(found, command);
    } else if (p == buffer.size() - 1 && begins) {
      break;
    } else {
      Reply(QStringLiteral("E10"));
      start = p + 1;
    }
  }
  buffer.remove(0, start);
  if (buffer.size() > ReceptionBufferMax) {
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
  const bool query = numbers.isEmpty() || numbers.endsWith(QLatin1Char(','));
  const QStringList pieces = SplitString(numbers, QStringLiteral(","), true);
  TIndexList indexes;
  const qsizetype indexCount = query ? pieces.size() : pieces.size() - 1;
  for (qsizetype i = 0; i < indexCount; ++i)
    indexes.push_back(PieceValue(pieces[i]));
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
