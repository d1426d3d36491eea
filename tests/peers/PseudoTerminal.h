// A pseudo-terminal pair: the program opens the slave path as its serial port, the test reads and writes
// the master end as the device would.
#pragma once
#include <QByteArray>
#include <QString>

#include <functional>

namespace peers {

class PseudoTerminal {
public:
  PseudoTerminal();
  ~PseudoTerminal();
  PseudoTerminal(const PseudoTerminal &) = delete;
  PseudoTerminal &operator=(const PseudoTerminal &) = delete;

  bool IsOpen() const { return fMaster >= 0; }
  QString SlavePath() const { return fSlavePath; }
  int MasterFd() const { return fMaster; }

  // Writes to the master end: the program reads it from its port.
  bool Write(const QByteArray &bytes);
  // What the program has written so far and the test has not read yet; never blocks.
  QByteArray ReadAvailable();
  // Reads, handling Qt events meanwhile, until `done` accepts what was read or `ms` real milliseconds
  // have passed; answers everything read.
  QByteArray ReadUntil(const std::function<bool(const QByteArray &)> &done, int ms = 2000);
  QByteArray ReadBytes(int count, int ms = 2000);
  // Handles Qt events until the program has read everything written to it so far (or `ms` real
  // milliseconds have passed); answers whether it has.
  bool WaitConsumed(int ms = 2000);
  // Waits, without handling Qt events, until what was written has reached the program's input queue.
  bool WaitQueued(int ms = 2000);
  // Closes the device end, as a pulled cable or adapter would: the program's reads fail from now on.
  void HangUp();

private:
  int fMaster = -1;
  int fSlave = -1;
  QString fSlavePath;
};

// Handles Qt events for up to `ms` real milliseconds or until `done` answers true.
bool ProcessEventsUntil(const std::function<bool()> &done, int ms = 2000);

} // namespace peers
