/*
 * Turns each requested route into the make's bytes, queues it and lets three events drain the
 * queue: a new request, a chunk from the router and the one-shot release timer. All three end in
 * SendCommandFromBuffer, which checks the clock against fTimeLastCommand, sends at most the front
 * command and arms the timer again. The makes at the end supply their interval, their reception
 * rule, their command bytes and their initial state.
 */
#include "routers/PacedMatrix.h"

#include <algorithm>

#include "platform/Clock.h"
#include "routers/MatrixCommands.h"

using namespace MatrixCommands;

TPacedMatrix::TPacedMatrix(uint64_t IntervalMs, bool ReceptionResetsTimer, const QString &Name,
                           TMatrixSupported MType, int32_t Id, TConnectionType ConType,
                           const QString &RemoteAddress, int32_t RemotePort, int32_t LocalPort,
                           TLogCommander *LogCommander)
    : TMatrixDevice(Name, MType, Id, ConType, RemoteAddress, RemotePort, LocalPort, LogCommander),
      fIntervalMs(IntervalMs), fReceptionResetsTimer(ReceptionResetsTimer) {
  Driver().SetConMode(cmRAW);
  Driver().OnRecString = [this](TComDriver *) { OnReceive(); };
  fReleaseTimer.OnTimer = [this] { SendCommandFromBuffer(); };
}

// The timer is stopped and loses its handler first, so no tick can call into an object that is
// being destroyed.
TPacedMatrix::~TPacedMatrix() {
  fReleaseTimer.Stop();
  fReleaseTimer.OnTimer = nullptr;
  ClearCommandSendBuffer();
}

void TPacedMatrix::SetInputToOutput(const TMatrixLink &Route) {
  if (fCommandSendBuffer.size() >= MaxQueuedCommands)
    fCommandSendBuffer.pop_front();
  fCommandSendBuffer.push_back(RouteCommand(Route));
  // With nothing else waiting and the interval over, this sends the route just queued; otherwise
  // older commands go first.
  SendCommandFromBuffer();
}

void TPacedMatrix::SendCommandFromBuffer() {
  if (!fCommandSendBuffer.empty() && platform::TickCount() > fTimeLastCommand + fIntervalMs) {
    // Copied and removed before SendBytes, so the command has left the queue by the time anything
    // reacts to it.
    const QByteArray command = fCommandSendBuffer.front();
    fCommandSendBuffer.pop_front();
    SendBytes(command);
    NoteCommandSent();
  }
  ArmReleaseTimer();
}

void TPacedMatrix::ArmReleaseTimer() {
  if (fCommandSendBuffer.empty()) {
    fReleaseTimer.Stop();
    return;
  }
  // The first tick past the interval; a timer that fires early is simply armed again.
  const uint64_t now = platform::TickCount();
  // SendCommandFromBuffer wants strictly more than the interval, hence the 1. With an interval of
  // 50, a last command at 1000 and now at 1020, due is 1051 and the timer waits 31 ms.
  const uint64_t due = fTimeLastCommand + fIntervalMs + 1;
  fReleaseTimer.SetInterval(int(due > now ? std::min<uint64_t>(due - now, fIntervalMs + 1) : 1));
  fReleaseTimer.Start();
}

void TPacedMatrix::OnReceive() {
  // Must precede the send, which would otherwise still measure from the old command.
  if (fReceptionResetsTimer)
    ResetTimer();
  SendCommandFromBuffer();
}

void TPacedMatrix::ClearCommandSendBuffer() {
  fCommandSendBuffer.clear();
  fReleaseTimer.Stop();
}

void TPacedMatrix::NoteCommandSent() { fTimeLastCommand = platform::TickCount(); }

#define VEK_PACED_MATRIX_CONSTRUCTOR(Class, Interval, ResetOnReception)                                    \
  Class::Class(const QString &Name, TMatrixSupported MType, int32_t Id, TConnectionType ConType,           \
               const QString &RemoteAddress, int32_t RemotePort, int32_t LocalPort,                        \
               TLogCommander *LogCommander)                                                                \
      : TPacedMatrix(Interval, ResetOnReception, Name, MType, Id, ConType, RemoteAddress, RemotePort,      \
                     LocalPort, LogCommander) {                                                            \
    ApplyKeepAlive();                                                                                      \
  }

VEK_PACED_MATRIX_CONSTRUCTOR(TAltinexMatrix, 50, false)
QByteArray TAltinexMatrix::KeepAlive(int32_t) const { return AltinexKeepAlive(); }
QByteArray TAltinexMatrix::RouteCommand(const TMatrixLink &Route) const {
  return AltinexRoute(Route.input, Route.output);
}
void TAltinexMatrix::SetInitialState() {
  ClearCommandSendBuffer();
  for (const QByteArray &command : AltinexInitialSequence())
    SendBytes(command);
  // Counts the direct sends as the last command, so the next route keeps its distance from them.
  NoteCommandSent();
}

VEK_PACED_MATRIX_CONSTRUCTOR(TBlackMagicMatrix, 15, true)
QByteArray TBlackMagicMatrix::KeepAlive(int32_t) const { return BlackMagicKeepAlive(); }
QByteArray TBlackMagicMatrix::RouteCommand(const TMatrixLink &Route) const {
  return BlackMagicRoute(Route.input, Route.output);
}
void TBlackMagicMatrix::SetInitialState() {
  // Forgets the last command, so the next route need not wait for it.
  ResetTimer();
  ClearCommandSendBuffer();
}

VEK_PACED_MATRIX_CONSTRUCTOR(TNVisionMatrix, 10, true)
QByteArray TNVisionMatrix::KeepAlive(int32_t) const { return NVisionKeepAlive(); }
QByteArray TNVisionMatrix::RouteCommand(const TMatrixLink &Route) const {
  return NVisionRoute(Route.input, Route.output);
}
void TNVisionMatrix::SetInitialState() {
  ResetTimer();
  ClearCommandSendBuffer();
}
