#include "links/DeviceComDriver.h"

#include <array>
#include <cstring>

#include "platform/Clock.h"
#include "platform/EventPump.h"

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
  OnReopened = nullptr;
  OnCommandReceived = nullptr;
  fReplySink = nullptr;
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
  if (!Open() && fConType != ctNONE) {
    ConnectionLost();
    return;
  }
  if (OnReopened)
    OnReopened(this);
}

bool TDeviceComDriver::Open() {
  TLinkChannel *channel = fChannels.Channel(fConType);
  if (!channel) {
    Close();
    return false;
  }
  return channel->Open();
}

void TDeviceComDriver::Close() {
  fChannels.Close(fConType);
  // A half line of the old connection must not join the first line of the next one. Inside a parse the
  // text is only skipped: the outer levels still read the buffer, and the outermost one compacts it.
  if (fParseDepth > 0) {
    fParsePos = fReceptionBuffer.size();
  } else {
    fReceptionBuffer.clear();
    fParsePos = 0;
  }
}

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
  // Copied, never shared: the line scan relies on the NUL behind the buffer's own bytes.
  fReceptionBuffer.append(Data.constData(), Data.size());
  fReceptionRounds = NoRounds;
  if (fConMode == cmVAR)
    ParseReception();
  else
    CapReceptionBuffer();
}

uint64_t TDeviceComDriver::ReadReceptionTick() {
  // The clock costs more than parsing a line: read it once per read, and again once a handler has run
  // the message loop, so every record still gets the time it was handled at.
  fReceptionTick = platform::TickCount();
  fReceptionRounds = platform::EventPump::Rounds();
  return fReceptionTick;
}

namespace {

// What the scan of the usual reply line tells apart, one table look-up per character.
enum : uint8_t { kDigit = 1, kStop = 2, kSign = 4 };
constexpr std::array<uint8_t, 256> kClasses = [] {
  std::array<uint8_t, 256> classes{};
  for (int c = '0'; c <= '9'; ++c)
    classes[size_t(c)] = kDigit;
  classes[size_t(',')] = classes[size_t('\r')] = classes[0] = kStop;
  classes[size_t('+')] = classes[size_t('-')] = kSign;
  return classes;
}();
inline uint8_t ClassOf(char c) { return kClasses[static_cast<unsigned char>(c)]; }

// The usual reply line, checked and parsed while its end is looked for: a mnemonic without digits, then
// numbers joined by ",", then CR LF. The CR of the line end, or nullptr for anything else (another form,
// a NUL in the line, a number of many digits, or no line end yet): the full parser decides those.
// *end must be a NUL, as behind every QByteArray's bytes, so the scan needs no bounds test of its own.
const char *ScanPlainRecord(const char *p, const char *end, QByteArrayView &Mnemonic, int32_t &Value,
                            TIndexList &Indexes) {
  const char *line = p;
  while (!(ClassOf(*p) & (kDigit | kStop)))
    ++p;
  if (!(ClassOf(*p) & kDigit))
    return nullptr;
  const char *mark = p;
  Indexes.clear();
  for (;;) {
    bool negative = false;
    uint32_t digit = uint8_t(*p) - uint8_t('0');
    if (digit > 9) {
      if (!(ClassOf(*p) & kSign))
        return nullptr;
      negative = *p == '-';
      digit = uint8_t(*++p) - uint8_t('0');
    }
    const char *digits = p;
    uint32_t magnitude = 0;
    while (digit <= 9) {
      magnitude = magnitude * 10 + digit;
      digit = uint8_t(*++p) - uint8_t('0');
    }
    // Up to 9 digits fit without a test of their own; none or more go to the full parser.
    if (size_t(p - digits) - 1 >= 9)
      return nullptr;
    const int32_t number = negative ? int32_t(uint32_t(0) - magnitude) : int32_t(magnitude);
    if (*p == ',') {
      if (p[1] != '\r') { // the common case: an index, the next number behind it
        Indexes.push_back(number);
        ++p;
        continue;
      }
      ++p; // a "," may end the line
    }
    if (p[0] == '\r' && p[1] == '\n') { // at the end: the NUL stops the test
      Mnemonic = QByteArrayView(line, mark - line);
      Value = number;
      return p;
    }
    return nullptr;
  }
}

// The CR of the first CR LF from p on; nullptr for none.
const char *FindLineEnd(const char *p, const char *end) {
  while (const char *cr = static_cast<const char *>(std::memchr(p, '\r', size_t(end - p)))) {
    if (cr + 1 >= end)
      return nullptr;
    if (cr[1] == '\n')
      return cr;
    p = cr + 1;
  }
  return nullptr;
}

} // namespace

void TDeviceComDriver::ParseReception() {
  // A handler may run the message loop, so a parse can nest: every level reads and advances fParsePos,
  // and only the outermost one compacts the buffer. A handler may also release the transport.
  const platform::LifeGuard::Watch life(fLife);
  if (fScratch.size() <= size_t(fParseDepth))
    fScratch.push_back(std::make_unique<TLineScratch>());
  TLineScratch &scratch = *fScratch[size_t(fParseDepth)];
  ++fParseDepth;
  for (;;) {
    const char *begin = fReceptionBuffer.constData();
    const char *end = begin + fReceptionBuffer.size();
    const char *line = begin + fParsePos;
    QByteArrayView mnemonic;
    int32_t value = 0;
    bool record = true;
    const char *cr = ScanPlainRecord(line, end, mnemonic, value, scratch.Indexes);
    if (!cr) {
      cr = FindLineEnd(line, end);
      if (!cr)
        break;
      record = ParseReplyLine(QByteArrayView(line, cr - line), mnemonic, value, scratch.Indexes);
    }
    fParsePos = (cr - begin) + 2;
    if (record && fReplySink)
      DeliverToSink(mnemonic, value, scratch, end);
    else if (record)
      DeliverRecord(mnemonic, value, scratch);
    else if (OnDebugReceived)
      OnDebugReceived(this, QString::fromLatin1(line, cr - line));
    if (life.Dead())
      return;
  }
  if (--fParseDepth > 0)
    return;
  fReceptionBuffer.remove(0, fParsePos);
  fParsePos = 0;
  fReceptionRounds = NoRounds;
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

inline void TDeviceComDriver::DeliverToSink(QByteArrayView Mnemonic, int32_t Value, TLineScratch &Scratch,
                                            const char *End) {
  // Copied out: a handler that runs the message loop may append to the buffer, which moves it.
  const qsizetype n = Mnemonic.size();
  char shortText[16];
  char *copy = shortText;
  if (n > qsizetype(sizeof shortText)) {
    Scratch.MnemonicBytes.assign(Mnemonic.data(), size_t(n));
    copy = Scratch.MnemonicBytes.data();
  } else if (End - Mnemonic.data() >= qsizetype(sizeof shortText)) {
    std::memcpy(shortText, Mnemonic.data(), sizeof shortText); // one move, whatever the length
  } else {
    std::memset(shortText, 0, sizeof shortText); // what the sink may read behind the text is defined
    for (qsizetype i = 0; i < n; ++i)
      shortText[i] = Mnemonic[i];
  }
  fReplySink->OnDeviceComDriverAfterCommandReceived(this, QLatin1StringView(copy, n), Value, Scratch.Indexes);
}

void TDeviceComDriver::DeliverRecord(QByteArrayView Mnemonic, int32_t Value, TLineScratch &Scratch) {
  if (!OnCommandReceived)
    return;
  // The text leaves the buffer before the event (a handler may append to it), into a string reused
  // from line to line.
  QString &text = Scratch.Mnemonic;
  if (text.size() != Mnemonic.size())
    text.resize(Mnemonic.size());
  QChar *out = text.data();
  for (qsizetype i = 0; i < Mnemonic.size(); ++i)
    out[i] = QLatin1Char(Mnemonic[i]);
  OnCommandReceived(this, text, Value, Scratch.Indexes);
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
  QByteArrayView mnemonic;
  int32_t value = 0;
  TIndexList indexes;
  if (!ParseReplyLine(Line, mnemonic, value, indexes))
    return false;
  Mnemonic = QString::fromLatin1(mnemonic);
  Value = value;
  Indexes = std::move(indexes);
  return true;
}

bool TDeviceComDriver::ParseReplyLine(QByteArrayView Line, QByteArrayView &Mnemonic, int32_t &Value,
                                      TIndexList &Indexes) {
  // The mark stands before the first digit among all characters but the last, else before the last one.
  // Everything in front of it is free of digits, so a "," there makes a piece that is no number: no
  // record. Behind it the pieces are the indexes and the value; a last piece counts only when not empty.
  const qsizetype n = Line.size();
  if (n == 0)
    return false;
  const char *text = Line.data();
  qsizetype mark = 0;
  while (mark + 1 < n && !IsDigit(text[mark])) {
    if (text[mark] == ',')
      return false;
    ++mark;
  }
  Indexes.clear();
  qsizetype at = mark;
  for (;;) {
    // One piece: an optional sign and at least one digit, up to a "," or the end.
    bool negative = false;
    if (at < n && (text[at] == '+' || text[at] == '-')) {
      negative = text[at] == '-';
      ++at;
    }
    const qsizetype digits = at;
    int64_t magnitude = 0;
    for (; at < n && IsDigit(text[at]); ++at) {
      magnitude = magnitude * 10 + (text[at] - '0');
      if (magnitude > int64_t(INT32_MAX) + 1)
        return false;
    }
    if (at == digits || (at < n && text[at] != ',') || (!negative && magnitude > INT32_MAX))
      return false;
    const int32_t number = int32_t(negative ? -magnitude : magnitude);
    if (at + 1 >= n) { // the line's end, or a "," that ends it
      Mnemonic = QByteArrayView(text, mark);
      Value = number;
      return true;
    }
    Indexes.push_back(number);
    ++at;
  }
}
