/*
 * Sends commands straight to the link, with no queue or pacing. An initial sequence goes out in
 * two halves around a pause, and a route is one command built by MatrixCommands. The two classes
 * differ only in the command functions they call.
 */
#include "routers/RynMatrix.h"

#include "platform/EventPump.h"
#include "routers/MatrixCommands.h"

using namespace MatrixCommands;

void SleepAndProcess(uint64_t Milliseconds) { platform::EventPump::Current().Sleep(Milliseconds); }

// ApplyKeepAlive runs in the final class's constructor body, where a virtual call reaches this
// class's KeepAlive; inside the base constructor it would not.
#define VEK_RYN_MATRIX_CONSTRUCTOR(Class)                                                                  \
  Class::Class(const QString &Name, TMatrixSupported MType, int32_t Id, TConnectionType ConType,           \
               const QString &RemoteAddress, int32_t RemotePort, int32_t LocalPort,                        \
               TLogCommander *LogCommander)                                                                \
      : TMatrixDevice(Name, MType, Id, ConType, RemoteAddress, RemotePort, LocalPort, LogCommander) {      \
    ApplyKeepAlive();                                                                                      \
  }                                                                                                        \
  QByteArray Class::KeepAlive(int32_t) const { return "?"; }

VEK_RYN_MATRIX_CONSTRUCTOR(TRynMatrix)
VEK_RYN_MATRIX_CONSTRUCTOR(TRyn2Matrix)

void TRynMatrix::SetInitialState() {
  for (const QByteArray &command : RynInitialSequenceBeforePause())
    SendBytes(command);
  // Events run during this wait, so a route requested meanwhile goes out between the two halves of
  // the sequence. The caller gets control back only after the second half.
  SleepAndProcess(RynInitialPauseMs);
  for (const QByteArray &command : RynInitialSequenceAfterPause())
    SendBytes(command);
}

void TRynMatrix::SetInputToOutput(const TMatrixLink &Route) {
  const QByteArray command = RynRoute(Route.input, Route.output);
  if (!command.isEmpty())
    SendBytes(command);
}

void TRyn2Matrix::SetInitialState() {
  for (const QByteArray &command : Ryn2InitialSequenceBeforePause())
    SendBytes(command);
  SleepAndProcess(RynInitialPauseMs);
  for (const QByteArray &command : Ryn2InitialSequenceAfterPause())
    SendBytes(command);
}

void TRyn2Matrix::SetInputToOutput(const TMatrixLink &Route) {
  const QByteArray command = Ryn2Route(Route.input, Route.output);
  if (!command.isEmpty())
    SendBytes(command);
}
