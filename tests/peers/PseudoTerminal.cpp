/*
 * Gives tests a raw serial line made of a pty pair, with the test on the non-blocking master end
 * and the program on the slave path. The waiting functions keep Qt events running in short slices,
 * because the program under test shares this thread's event loop and could not read or answer
 * otherwise. HangUp ends the pair for good.
 */
#include "tests/peers/PseudoTerminal.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace peers {

PseudoTerminal::PseudoTerminal() {
  char name[256] = {};
  int master = -1, slave = -1;
  // On failure both descriptors stay -1, which is what IsOpen reports.
  if (openpty(&master, &slave, name, nullptr, nullptr) != 0)
    return;
  termios t{};
  tcgetattr(slave, &t);
  // Without raw mode the line would echo the test's bytes back to the master and translate CR and
  // LF inside records.
  cfmakeraw(&t);
  tcsetattr(slave, TCSANOW, &t);
  fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
  fMaster = master;
  // Kept open so the master end never reads EIO while the program has its port closed.
  fSlave = slave;
  fSlavePath = QString::fromLocal8Bit(name);
}

PseudoTerminal::~PseudoTerminal() { HangUp(); }

bool PseudoTerminal::Write(const QByteArray &bytes) {
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fMaster, bytes.constData() + done, size_t(bytes.size() - done));
    if (n < 0) {
      // A full queue is waited on in 100 ms steps and the write resumes at done, so partial writes
      // lose nothing. Other errors, such as a closed master, end it with false.
      if (errno == EAGAIN || errno == EINTR) {
        pollfd p{fMaster, POLLOUT, 0};
        poll(&p, 1, 100);
        continue;
      }
      return false;
    }
    done += n;
  }
  return true;
}

QByteArray PseudoTerminal::ReadAvailable() {
  QByteArray out;
  char buf[4096];
  for (;;) {
    const ssize_t n = ::read(fMaster, buf, sizeof buf);
    // The non-blocking master fails with EAGAIN once drained; a real error ends the loop the same
    // way.
    if (n <= 0)
      break;
    out.append(buf, n);
  }
  return out;
}

QByteArray PseudoTerminal::ReadUntil(const std::function<bool(const QByteArray &)> &done, int ms) {
  QByteArray got;
  QElapsedTimer timer;
  timer.start();
  for (;;) {
    got += ReadAvailable();
    // Checked after reading, so even ms 0 reads once. A timeout returns the partial data, and a
    // success may hold more than was asked for.
    if (done(got) || timer.elapsed() >= ms)
      return got;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    pollfd p{fMaster, POLLIN, 0};
    poll(&p, 1, 2);
  }
}

QByteArray PseudoTerminal::ReadBytes(int count, int ms) {
  return ReadUntil([count](const QByteArray &b) { return b.size() >= count; }, ms);
}

void PseudoTerminal::HangUp() {
  if (fSlave >= 0)
    close(fSlave);
  if (fMaster >= 0)
    close(fMaster);
  // Makes a second HangUp, or the destructor after one, do nothing.
  fSlave = fMaster = -1;
}

bool PseudoTerminal::WaitConsumed(int ms) {
  // Polling the slave end pushes bytes still on their way from the master into its input queue, so an
  // empty answer means the program's read has taken them.
  return ProcessEventsUntil(
      [this] {
        // After HangUp fSlave is -1, which poll skips, so this counts as consumed at once.
        pollfd p{fSlave, POLLIN, 0};
        return poll(&p, 1, 0) == 0;
      },
      ms);
}

bool PseudoTerminal::WaitQueued(int ms) {
  pollfd p{fSlave, POLLIN, 0};
  return poll(&p, 1, ms) == 1;
}

bool ProcessEventsUntil(const std::function<bool()> &done, int ms) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() >= ms)
      return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    usleep(500);
  }
  return true;
}

} // namespace peers
