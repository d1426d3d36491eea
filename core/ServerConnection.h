// One TCP client of the remote-control server on its own non-blocking descriptor, and the listener that
// hands the server such descriptors. The client's half-close is the end of its text, not of the
// connection: what it sent before is still answered, and the answers are sent before the close.
#pragma once
#include <functional>
#include <memory>

#include <QByteArray>
#include <QTcpServer>

#include "platform/LifeGuard.h"

class QSocketNotifier;

// A TCP server that gives each accepted connection's descriptor to OnIncoming instead of making a
// QTcpSocket of it (whose reading of the peer's FIN would discard the answers not yet sent).
class TServerListener : public QTcpServer {
public:
  std::function<void(qintptr Descriptor)> OnIncoming;

protected:
  void incomingConnection(qintptr Descriptor) override;
};

class TServerConnection {
public:
  // Takes over Descriptor (closed with the object).
  explicit TServerConnection(int Descriptor);
  ~TServerConnection();
  TServerConnection(const TServerConnection &) = delete;
  TServerConnection &operator=(const TServerConnection &) = delete;

  // Up to Max bytes the peer has sent; empty when none is waiting now. Reading the end of the peer's
  // text sets InputEnded.
  QByteArray Read(qsizetype Max);
  bool InputEnded() const { return fInputEnded; }
  // While off, nothing waiting is announced (the server holds enough of this client's text).
  void SetReading(bool On);

  // Queued and sent from the loop as the peer takes it; nothing once the connection has failed or is
  // closing.
  void Write(const QByteArray &Data);
  qsizetype Unsent() const { return fOut.size() - fOutStart; }

  // Sends what is queued, then closes; OnGone when done.
  void CloseWhenSent();
  // Closes at once, dropping what is unsent. No OnGone.
  void Abort();

  // Text or the end of it waits to be read.
  std::function<void()> OnReadable;
  // Some queued bytes went out.
  std::function<void()> OnSent;
  // The connection is over: closed after sending, or failed (reset, peer gone). Raised once, from the
  // loop, never from inside a call of the owner's.
  std::function<void()> OnGone;

private:
  void Flush();
  // Closes and raises OnGone from the loop.
  void End();

  int fFd;
  std::unique_ptr<QSocketNotifier> fReadNotifier;
  std::unique_ptr<QSocketNotifier> fWriteNotifier;
  QByteArray fOut;
  qsizetype fOutStart = 0;
  bool fInputEnded = false;
  bool fClosing = false;
  bool fOver = false;
  platform::LifeGuard fLife;
  std::shared_ptr<int> fAlive = std::make_shared<int>(0);
};
