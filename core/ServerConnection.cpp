#include "core/ServerConnection.h"

#include <QSocketNotifier>

#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

void TServerListener::incomingConnection(qintptr Descriptor) {
  if (OnIncoming)
    OnIncoming(Descriptor);
  else
    ::close(int(Descriptor));
}

TServerConnection::TServerConnection(int Descriptor)
    : fFd(Descriptor), fReadNotifier(std::make_unique<QSocketNotifier>(Descriptor, QSocketNotifier::Read)),
      fWriteNotifier(std::make_unique<QSocketNotifier>(Descriptor, QSocketNotifier::Write)) {
  ::fcntl(fFd, F_SETFL, ::fcntl(fFd, F_GETFL) | O_NONBLOCK);
  ::fcntl(fFd, F_SETFD, FD_CLOEXEC);
  // The lines are gathered before sending; a last small piece must not wait for the peer's ack.
  const int on = 1;
  ::setsockopt(fFd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  fWriteNotifier->setEnabled(false);
  QObject::connect(fReadNotifier.get(), &QSocketNotifier::activated, [this] {
    if (OnReadable)
      OnReadable();
  });
  QObject::connect(fWriteNotifier.get(), &QSocketNotifier::activated, [this] {
    platform::LifeGuard::Watch watch(fLife);
    const qsizetype before = Unsent();
    Flush();
    if (!watch.Dead() && Unsent() < before && OnSent)
      OnSent();
  });
}

TServerConnection::~TServerConnection() {
  // The notifiers may be the ones whose handler is running: they go once it has returned.
  fReadNotifier->setEnabled(false);
  fWriteNotifier->setEnabled(false);
  fReadNotifier.release()->deleteLater();
  fWriteNotifier.release()->deleteLater();
  if (fFd >= 0)
    ::close(fFd);
}

QByteArray TServerConnection::Read(qsizetype Max) {
  if (fOver || fInputEnded || Max <= 0)
    return {};
  QByteArray data(Max, Qt::Uninitialized);
  ssize_t n;
  do
    n = ::recv(fFd, data.data(), size_t(Max), MSG_DONTWAIT);
  while (n < 0 && errno == EINTR);
  if (n > 0) {
    data.truncate(n);
    return data;
  }
  if (n == 0) {
    fInputEnded = true;
    fReadNotifier->setEnabled(false);
  } else if (errno != EAGAIN && errno != EWOULDBLOCK) {
    End();
  }
  return {};
}

void TServerConnection::SetReading(bool On) {
  fReadNotifier->setEnabled(On && !fInputEnded && !fOver);
}

void TServerConnection::Write(const QByteArray &Data) {
  if (fOver || fClosing || Data.isEmpty())
    return;
  // Sent from the loop: the lines of one slice go out together.
  fOut += Data;
  fWriteNotifier->setEnabled(true);
}

void TServerConnection::Flush() {
  while (!fOver && Unsent() > 0) {
    // MSG_NOSIGNAL: a peer that has gone is a failed send, not a SIGPIPE.
    const ssize_t n = ::send(fFd, fOut.constData() + fOutStart, size_t(Unsent()), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n > 0) {
      fOutStart += n;
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      fWriteNotifier->setEnabled(true);
      break;
    } else {
      End();
      return;
    }
  }
  if (fOver)
    return;
  if (Unsent() == 0) {
    fOut.clear();
    fOutStart = 0;
    fWriteNotifier->setEnabled(false);
    if (fClosing)
      End();
  } else if (fOutStart > 65536 && fOutStart > fOut.size() / 2) {
    fOut.remove(0, fOutStart);
    fOutStart = 0;
  }
}

void TServerConnection::CloseWhenSent() {
  if (fOver || fClosing)
    return;
  fClosing = true;
  fReadNotifier->setEnabled(false);
  Flush();
}

void TServerConnection::Abort() {
  if (fOver)
    return;
  fOver = true;
  fReadNotifier->setEnabled(false);
  fWriteNotifier->setEnabled(false);
  ::close(fFd);
  fFd = -1;
}

void TServerConnection::End() {
  Abort();
  // Raised from the loop: the failure may have been met inside the owner's own write. The token tells
  // whether the connection is still there by then.
  QMetaObject::invokeMethod(
      fReadNotifier.get(),
      [this, alive = std::weak_ptr<int>(fAlive)] {
        if (!alive.expired() && OnGone)
          OnGone();
      },
      Qt::QueuedConnection);
}
