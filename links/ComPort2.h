// The serial port of every serial link (switchers, routers, console keyboard), on the main loop.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>

#include <QByteArray>
#include <QString>

enum TParity { ptNONE, ptODD, ptEVEN, ptMARK, ptSPACE };
enum TStopBit { sbONE, sbONE5, snTWO };
enum TReceiveMode { rmRAW, rmTERM };

// Every error the serial port raises: a port that cannot be opened, a bad terminator text.
class EComError : public std::runtime_error {
public:
  explicit EComError(const QString &Message) : std::runtime_error(Message.toStdString()), fMessage(Message) {}
  const QString &Message() const { return fMessage; }

private:
  QString fMessage;
};

class TComPort2 {
public:
  TComPort2();
  ~TComPort2(); // closes an open port without raising OnPortClose
  TComPort2(const TComPort2 &) = delete;
  TComPort2 &operator=(const TComPort2 &) = delete;

  // Throws EComError "TCOMPORT : cannot open <port>\r\n<system message>"; nothing when already open.
  void Open();
  void Close();
  bool Opened() const;

  // "COM2", "2" or a device path (see platform::SerialPortPath).
  void SetPort(const QString &Port);
  QString Port() const;
  void SetBaud(uint32_t Value);
  uint32_t Baud() const;
  void SetDataBits(uint8_t Value);
  uint8_t DataBits() const;
  void SetParity(TParity Value);
  TParity Parity() const;
  void SetStopBits(TStopBit Value);
  TStopBit StopBits() const;
  void SetWinQSizeIn(uint32_t Value);
  uint32_t WinQSizeIn() const;
  void SetWinQSizeOut(uint32_t Value);
  uint32_t WinQSizeOut() const;
  void SetReceiveMode(TReceiveMode Value);
  TReceiveMode ReceiveMode() const;

  // The terminator as "#13#10"; SetTerminator throws EComError on a bad or empty text.
  QString GetTerminator() const;
  void SetTerminator(const QString &Text);

  void ClearComm();
  void SetDTR(bool State);
  void Send(const QByteArray &Data);

  // The part of Text before the first Separator, removed from Text with the separator.
  static QString NextToken(QString &Text, const QString &Separator);

  std::function<void(const QByteArray &Data)> ReceiveCallBack;
  std::function<void(bool Status)> OnCTSChanged, OnDSRChanged, OnRingChanged, OnRLSDChanged;
  std::function<void()> OnError, OnPortOpen, OnPortClose;

private:
  struct Impl;
  std::unique_ptr<Impl> d;
};
