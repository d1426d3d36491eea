#include "links/DeviceComDriver.h"

#include <QVarLengthArray>

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
} // namespace

TDeviceComDriver::TDeviceComDriver() {
  fChannels.Settings.ComPort = QStringLiteral("1");
  fChannels.Serial.ApplyPort();
  fChannels.Serial.OnReceived = [this](const QByteArray &Data) { Reception(ctRS232, Data); };
  fChannels.Udp.OnReceived = [this](const QByteArray &Data) { Reception(ctUDP, Data); };
  fChannels.Tcp.OnReceived = [this](const QByteArray &Data) { Reception(ctTCP, Data); };
  fChannels.Tcp.OnLost = [this] {
    if (fConType == ctTCP)
      ConnectionLost();
  };
  fChannels.Serial.OnLost = [this] {
    if (fConType == ctRS232)
      ConnectionLost();
  };
}

TDeviceComDriver::~TDeviceComDriver() {
  // Nothing reaches the owner while the channels go.
  OnConnectionError = nullptr;
  OnCommandReceived = nullptr;
  OnDebugReceived = nullptr;
  fChannels.Tcp.OnLost = nullptr;
  fChannels.Serial.OnLost = nullptr;
  fChannels.Close(ctNONE);
}

bool TDeviceComDriver::Opened() const { return fChannels.Opened(fConType); }

bool TDeviceComDriver::OpenOrConnecting() const {
  // A connect under way counts as open here, so a new address or port never leaves it running to the old one.
  return Opened() || (fConType == ctTCP && fChannels.Tcp.Connecting());
}

// A connection setting changes on a closed link: close, apply, reopen when it was open.
void TDeviceComDriver::Reconfigure(const std::function<void()> &Apply) {
  const bool wasOpen = OpenOrConnecting();
  if (wasOpen)
    Close();
  Apply();
  if (wasOpen)
    Reopen();
}

void TDeviceComDriver::SetConType(TConnectionType Value) {
  Reconfigure([&] {
    fConType = Value;
    if (OnConTypeChange)
      OnConTypeChange(this);
  });
}

void TDeviceComDriver::SetComPort(const QString &Value) {
  Reconfigure([&] {
    fChannels.Settings.ComPort = Value;
    fChannels.Serial.ApplyPort();
  });
}

void TDeviceComDriver::SetIPLocalPort(int32_t Value) {
  Reconfigure([&] {
    fChannels.Settings.IpLocalPort = Value;
    if (OnIPLocalPortChange)
      OnIPLocalPortChange(this);
  });
}

void TDeviceComDriver::SetIPRemoteAddress(const QString &Value) {
  Reconfigure([&] {
    fChannels.Settings.IpRemoteAddress = Value;
    if (OnIPRemoteAddressChange)
      OnIPRemoteAddressChange(this);
  });
}

void TDeviceComDriver::SetIPRemotePort(int32_t Value) {
  Reconfigure([&] {
    fChannels.Settings.IpRemotePort = Value;
    if (OnIPRemotePortChange)
      OnIPRemotePortChange(this);
  });
}

void TDeviceComDriver::Reopen() {
  // A link that cannot be reopened with its new setting is dead, as after any failed open.
  if (!Open() && fConType != ctNONE)
    ConnectionLost();
}

bool TDeviceComDriver::Open() {
  TLinkChannel *channel = fChannels.Channel(fConType);
  if (!channel) {
    Close();
    return false;
  }
  return channel->Open();
}

void TDeviceComDriver::Close() { fChannels.Close(fConType); }

void TDeviceComDriver::Send(const QString &Text) {
  if (!Opened())
    return;
  if (fChannels.Channel(fConType)->Send(Text.toLatin1()))
    return;
  Close();
  ConnectionLost();
}

void TDeviceComDriver::ConnectionLost() {
  if (OnConnectionError)
    OnConnectionError(this);
}

void TDeviceComDriver::Reception(TConnectionType Source, const QByteArray &Data) {
  if (Source != fConType)
    return;
  ReceiveData(Data);
}

void TDeviceComDriver::ReceiveData(const QByteArray &Data) {
  if (Data.isEmpty())
    return;
  fReceptionBuffer.append(Data);
  if (fConMode == cmVAR)
    ParseReception();
  else
    CapReceptionBuffer();
}

void TDeviceComDriver::ParseReception() {
  // A handler may run the message loop, so a parse can nest: every level reads and advances fParsePos,
  // and only the outermost one compacts the buffer.
  ++fParseDepth;
  for (;;) {
    const qsizetype end = fReceptionBuffer.indexOf("\r\n", fParsePos);
    if (end < 0)
      break;
    const qsizetype start = fParsePos;
    fParsePos = end + 2;
    HandleLine(QByteArrayView(fReceptionBuffer.constData() + start, end - start));
  }
  if (--fParseDepth > 0)
    return;
  fReceptionBuffer.remove(0, fParsePos);
  fParsePos = 0;
  CapReceptionBuffer();
}

void TDeviceComDriver::CapReceptionBuffer() {
  if (fReceptionBuffer.size() - fParsePos <= MaxPendingText)
    return;
  // A peer that never ends its line: hand the text up as a debug line instead of keeping it for ever.
  const QString dropped = QString::fromLatin1(fReceptionBuffer.mid(fParsePos));
  fReceptionBuffer.clear();
  fParsePos = 0;
  if (OnDebugReceived)
    OnDebugReceived(this, dropped);
}

void TDeviceComDriver::HandleLine(QByteArrayView Line) {
  // Everything the events need is copied out of the buffer first: a handler may append to it.
  QString mnemonic;
  int32_t value = 0;
  TIndexList indexes;
  if (ParseReplyLine(Line, mnemonic, value, indexes)) {
    if (OnCommandReceived)
      OnCommandReceived(this, mnemonic, value, indexes);
  } else if (OnDebugReceived) {
    OnDebugReceived(this, QString::fromLatin1(Line));
  }
}

qsizetype TDeviceComDriver::InsertTokenPosition(QByteArrayView Line) {
  const qsizetype n = Line.size();
  if (n == 0)
    return 0;
  for (qsizetype i = 0; i + 1 < n; ++i)
    if (IsDigit(Line[i]))
      return i;
  return n - 1;
}

QString TDeviceComDriver::InsertToken(const QString &Line) {
  const qsizetype n = Line.size();
  qsizetype at = n == 0 ? 0 : n - 1;
  for (qsizetype i = 0; i + 1 < n; ++i) {
    const QChar c = Line[i];
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
      at = i;
      break;
    }
  }
  QString marked = Line;
  marked.insert(at, QLatin1Char(','));
  return marked;
}

bool TDeviceComDriver::ParseInt32(QByteArrayView Text, int32_t &Value) {
  qsizetype i = 0;
  const qsizetype n = Text.size();
  bool negative = false;
  if (n > 0 && (Text[0] == '+' || Text[0] == '-')) {
    negative = Text[0] == '-';
    i = 1;
  }
  if (i == n)
    return false;
  int64_t magnitude = 0;
  for (; i < n; ++i) {
    if (!IsDigit(Text[i]))
      return false;
    magnitude = magnitude * 10 + (Text[i] - '0');
    if (magnitude > int64_t(INT32_MAX) + 1)
      return false;
  }
  if (!negative && magnitude > INT32_MAX)
    return false;
  Value = int32_t(negative ? -magnitude : magnitude);
  return true;
}

bool TDeviceComDriver::FormatCmd(const QStringList &Tokens, QString &Mnemonic, int32_t &Value, TIndexList &Indexes) {
  if (Tokens.size() < 2)
    return false;
  int32_t value = 0;
  if (!ParseInt32(Tokens.last().toLatin1(), value))
    return false;
  TIndexList indexes;
  for (qsizetype i = 1; i + 1 < Tokens.size(); ++i) {
    int32_t index = 0;
    if (!ParseInt32(Tokens[i].toLatin1(), index))
      return false;
    indexes.push_back(index);
  }
  Mnemonic = Tokens.first();
  Value = value;
  Indexes = std::move(indexes);
  return true;
}

bool TDeviceComDriver::ParseReplyLine(QByteArrayView Line, QString &Mnemonic, int32_t &Value, TIndexList &Indexes) {
  // The pieces of the line split at "," and at the mark, which stands before character `mark`; a last
  // piece counts only when it is not empty.
  const qsizetype n = Line.size();
  const qsizetype mark = InsertTokenPosition(Line);
  QVarLengthArray<QByteArrayView, 8> pieces;
  qsizetype start = 0;
  for (qsizetype i = 0; i <= n; ++i) {
    if (i == mark) {
      pieces.append(Line.sliced(start, mark - start));
      start = mark;
    }
    if (i < n && Line[i] == ',') {
      pieces.append(Line.sliced(start, i - start));
      start = i + 1;
    }
  }
  if (start < n)
    pieces.append(Line.sliced(start));
  if (pieces.size() < 2)
    return false;
  int32_t value = 0;
  if (!ParseInt32(pieces.back(), value))
    return false;
  Indexes.clear();
  for (qsizetype i = 1; i + 1 < pieces.size(); ++i) {
    int32_t index = 0;
    if (!ParseInt32(pieces[i], index))
      return false;
    Indexes.push_back(index);
  }
  Mnemonic = QString::fromLatin1(pieces.front());
  Value = value;
  return true;
}
