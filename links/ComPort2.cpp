// The serial port of every serial link, on QSerialPort: received bytes arrive on the main loop through
// readyRead, so no reader thread is needed and every callback runs on the main thread.
#include "links/ComPort2.h"

#include "platform/SerialPortName.h"

#include <QSerialPort>

#include <cerrno>
#include <cstring>
#include <limits>

struct TComPort2::Impl {
  explicit Impl(TComPort2 *owner) : q(owner) {}

  TComPort2 *q;
  QString portId;
  uint32_t baud = 9600;
  uint8_t dataBits = 8;
  TParity parity = ptNONE;
  TStopBit stopBits = sbONE;
  TReceiveMode receiveMode = rmTERM;
  bool open = false;
  // Linux ttys have fixed driver queues: the sizes are kept for the owner but not applied.
  uint32_t winQSizeIn = 8192;
  uint32_t winQSizeOut = 8192;
  QByteArray terminator = QByteArrayLiteral("\r\n");
  QByteArray rxBuf;

  std::unique_ptr<QSerialPort> port;
  // A callback may close, reopen or destroy the component; these let the port's handlers notice.
  int inPortSignal = 0;
  bool delivering = false;
  uint64_t session = 0;
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);

  void ApplyLineSettings();
  void DropLines();
  void Receive();
  void PortError(QSerialPort::SerialPortError error);
};

namespace {

QSerialPort::Parity ToQt(TParity p) {
  switch (p) {
  case ptODD:
    return QSerialPort::OddParity;
  case ptEVEN:
    return QSerialPort::EvenParity;
  case ptMARK:
    return QSerialPort::MarkParity;
  case ptSPACE:
    return QSerialPort::SpaceParity;
  case ptNONE:
    break;
  }
  return QSerialPort::NoParity;
}

QSerialPort::StopBits ToQt(TStopBit s) {
  switch (s) {
  case sbONE5:
    return QSerialPort::OneAndHalfStop;
  case snTWO:
    return QSerialPort::TwoStop;
  case sbONE:
    break;
  }
  return QSerialPort::OneStop;
}

} // namespace

// Settings the line refuses (1.5 stop bits on Linux, odd data bit counts) are left as they were, as the
// driver would; nothing reports them.
void TComPort2::Impl::ApplyLineSettings() {
  if (baud <= uint32_t(std::numeric_limits<qint32>::max()))
    port->setBaudRate(qint32(baud));
  if (dataBits >= 5 && dataBits <= 8)
    port->setDataBits(QSerialPort::DataBits(dataBits));
  port->setParity(ToQt(parity));
  port->setStopBits(ToQt(stopBits));
  port->setFlowControl(QSerialPort::NoFlowControl);
  port->clearError();
}

// Pseudo-terminals and some adapters have no modem lines; their refusal is expected and ignored.
void TComPort2::Impl::DropLines() {
  port->setDataTerminalReady(false);
  port->setRequestToSend(false);
  port->clearError();
}

void TComPort2::Impl::Receive() {
  // A callback that runs the event loop gets no nested delivery; what arrives meanwhile is handed on
  // in order once it returns.
  if (delivering)
    return;
  const std::shared_ptr<bool> living = alive;
  const uint64_t mine = session;
  auto usable = [&] { return *living && open && session == mine; };
  delivering = true;
  ++inPortSignal;
  while (usable() && port->bytesAvailable() > 0) {
    const QByteArray data = port->readAll();
    if (!q->ReceiveCallBack)
      continue;
    if (receiveMode == rmRAW) {
      const auto callback = q->ReceiveCallBack;
      callback(data);
      continue;
    }
    rxBuf.append(data);
    for (;;) {
      const qsizetype at = rxBuf.indexOf(terminator);
      if (at < 0 || !q->ReceiveCallBack)
        break;
      const QByteArray message = rxBuf.left(at + terminator.size());
      rxBuf.remove(0, message.size());
      const auto callback = q->ReceiveCallBack;
      callback(message);
      if (!usable())
        break;
    }
  }
  if (*living) {
    delivering = false;
    --inPortSignal;
  }
}

// A device that hangs up (a pulled adapter, the far end of a pseudo-terminal gone) fails every read;
// Qt reports that on each loop turn without end, so the port closes as if its owner had closed it.
void TComPort2::Impl::PortError(QSerialPort::SerialPortError error) {
  if (!open || (error != QSerialPort::ReadError && error != QSerialPort::ResourceError))
    return;
  const std::shared_ptr<bool> living = alive;
  ++inPortSignal;
  q->Close();
  if (*living)
    --inPortSignal;
}

TComPort2::TComPort2() : d(std::make_unique<Impl>(this)) {}

// Closes without raising OnPortClose: the owner is being torn down and its handlers may not be usable.
TComPort2::~TComPort2() {
  *d->alive = false;
  if (!d->port)
    return;
  QObject::disconnect(d->port.get(), nullptr, nullptr, nullptr);
  if (d->port->isOpen()) {
    d->port->flush();
    d->port->close();
  }
  // Destroyed from inside one of the port's own signals: the port must outlive it.
  if (d->inPortSignal > 0)
    d->port.release()->deleteLater();
}

void TComPort2::Open() {
  if (d->open)
    return;
  if (!d->port) {
    d->port = std::make_unique<QSerialPort>();
    Impl *impl = d.get();
    QObject::connect(d->port.get(), &QSerialPort::readyRead, d->port.get(), [impl] { impl->Receive(); });
    QObject::connect(d->port.get(), &QSerialPort::errorOccurred, d->port.get(),
                     [impl](QSerialPort::SerialPortError error) { impl->PortError(error); });
  }
  const QString head = QStringLiteral("TCOMPORT : cannot open ") + d->portId + QStringLiteral("\r\n");
  const QString path = platform::SerialPortPath(d->portId);
  // A name that maps to no device ("", "COM0") would otherwise reach Qt, which opens "/dev/" itself.
  if (path.isEmpty())
    throw EComError(head + QString::fromLocal8Bit(std::strerror(ENOENT)));
  d->port->setPortName(path);
  if (!d->port->open(QIODevice::ReadWrite)) {
    const QString reason = d->port->errorString();
    d->port->clearError();
    throw EComError(head + reason);
  }
  d->port->clear(QSerialPort::AllDirections);
  d->DropLines();
  d->ApplyLineSettings();
  d->open = true;
  ++d->session;
  if (OnPortOpen)
    OnPortOpen();
}

void TComPort2::Close() {
  if (!d->open)
    return;
  // Hands what Send queued to the driver before the descriptor goes.
  d->port->flush();
  d->port->close();
  d->port->clearError();
  d->open = false;
  ++d->session;
  if (OnPortClose)
    OnPortClose();
}

bool TComPort2::Opened() const { return d->open; }

void TComPort2::SetPort(const QString &Port) { d->portId = Port; }
QString TComPort2::Port() const { return d->portId; }

void TComPort2::SetBaud(uint32_t Value) {
  d->baud = Value;
  if (d->open)
    d->ApplyLineSettings();
}
uint32_t TComPort2::Baud() const { return d->baud; }

void TComPort2::SetDataBits(uint8_t Value) { d->dataBits = Value; }
uint8_t TComPort2::DataBits() const { return d->dataBits; }
void TComPort2::SetParity(TParity Value) { d->parity = Value; }
TParity TComPort2::Parity() const { return d->parity; }
void TComPort2::SetStopBits(TStopBit Value) { d->stopBits = Value; }
TStopBit TComPort2::StopBits() const { return d->stopBits; }
void TComPort2::SetWinQSizeIn(uint32_t Value) { d->winQSizeIn = Value; }
uint32_t TComPort2::WinQSizeIn() const { return d->winQSizeIn; }
void TComPort2::SetWinQSizeOut(uint32_t Value) { d->winQSizeOut = Value; }
uint32_t TComPort2::WinQSizeOut() const { return d->winQSizeOut; }
void TComPort2::SetReceiveMode(TReceiveMode Value) { d->receiveMode = Value; }
TReceiveMode TComPort2::ReceiveMode() const { return d->receiveMode; }

QString TComPort2::GetTerminator() const {
  QString text;
  for (const char c : d->terminator)
    text += QLatin1Char('#') + QString::number(uint8_t(c));
  return text;
}

void TComPort2::SetTerminator(const QString &Text) {
  QByteArray terminator;
  QString rest = Text.mid(1);
  while (!rest.isEmpty()) {
    bool ok = false;
    const int code = NextToken(rest, QStringLiteral("#")).toInt(&ok);
    if (!ok) {
      d->terminator = QByteArrayLiteral("\r\n");
      throw EComError(QStringLiteral("Illegal terminator String.\r"
                                     "format : #<asciicode>#<asciicode>#<...>\r"
                                     "example: #13#10"));
    }
    terminator.append(char(code & 0xFF));
  }
  if (terminator.isEmpty()) {
    // An empty terminator would match at every position of the buffer.
    d->terminator = QByteArrayLiteral("\r\n");
    throw EComError(QStringLiteral("Terminator String cannot be empty!"));
  }
  d->terminator = terminator;
}

void TComPort2::ClearComm() {
  if (!d->open)
    return;
  d->port->clear(QSerialPort::AllDirections);
  d->DropLines();
}

void TComPort2::SetDTR(bool State) {
  if (!d->open)
    return;
  d->port->setDataTerminalReady(State);
  d->port->clearError();
}

void TComPort2::Send(const QByteArray &Data) {
  if (!d->open)
    return;
  d->port->write(Data);
  // Hands the bytes to the driver now rather than on the next loop turn; never waits.
  d->port->flush();
  d->port->clearError();
}

QString TComPort2::NextToken(QString &Text, const QString &Separator) {
  const qsizetype at = Separator.isEmpty() ? -1 : Text.indexOf(Separator);
  if (at < 0) {
    QString all = Text;
    Text.clear();
    return all;
  }
  QString token = Text.left(at);
  Text.remove(0, at + Separator.size());
  return token;
}
