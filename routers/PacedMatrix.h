// The routers that must not receive commands back to back: route commands wait in a bounded queue and
// leave it one at a time, no sooner than the make's interval after the previous command.
#pragma once
#include <deque>

#include "platform/Timer.h"
#include "routers/MatrixDevice.h"

class TPacedMatrix : public TMatrixDevice {
public:
  // A 65th waiting command pushes the oldest out.
  static constexpr size_t MaxQueuedCommands = 64;

  ~TPacedMatrix() override;

  // Queues the make's route command and releases what the interval allows.
  void SetInputToOutput(const TMatrixLink &Route) final;
  // Sends the oldest waiting command when more than the interval has passed since the last one; at most one
  // per call. While commands wait, a one-shot timer calls it again once the interval has passed.
  void SendCommandFromBuffer();
  // The link's reception event: every chunk the router sends may release the next command.
  void OnReceive();
  void ResetTimer() { fTimeLastCommand = 0; }
  void ClearCommandSendBuffer();

  const std::deque<QByteArray> &CommandSendBuffer() const { return fCommandSendBuffer; }
  uint64_t TimeLastCommand() const { return fTimeLastCommand; }
  uint64_t IntervalMs() const { return fIntervalMs; }
  // The one-shot timer that releases a waiting command; tests fire it.
  platform::Timer &ReleaseTimer() { return fReleaseTimer; }

protected:
  TPacedMatrix(uint64_t IntervalMs, bool ReceptionResetsTimer, const QString &Name, TMatrixSupported MType,
               int32_t Id, TConnectionType ConType, const QString &RemoteAddress, int32_t RemotePort,
               int32_t LocalPort, TLogCommander *LogCommander);
  virtual QByteArray RouteCommand(const TMatrixLink &Route) const = 0;
  void NoteCommandSent();

private:
  void ArmReleaseTimer();

  std::deque<QByteArray> fCommandSendBuffer;
  // Tick count when the last command went out; 0 for none.
  uint64_t fTimeLastCommand = 0;
  uint64_t fIntervalMs;
  bool fReceptionResetsTimer;
  platform::Timer fReleaseTimer{1, true};
};

#define VEK_PACED_MATRIX(Class)                                                                            \
  class Class final : public TPacedMatrix {                                                                \
  public:                                                                                                  \
    void SetInitialState() override;                                                                       \
                                                                                                           \
  protected:                                                                                               \
    QByteArray KeepAlive(int32_t Id) const override;                                                       \
    QByteArray RouteCommand(const TMatrixLink &Route) const override;                                      \
                                                                                                           \
  private:                                                                                                 \
    friend class TMatrixMultiDriver;                                                                       \
    Class(const QString &Name, TMatrixSupported MType, int32_t Id, TConnectionType ConType,                \
          const QString &RemoteAddress, int32_t RemotePort, int32_t LocalPort,                             \
          TLogCommander *LogCommander = nullptr);                                                          \
  };

// Interval 50 ms; its initial commands go out directly and count as the last command.
VEK_PACED_MATRIX(TAltinexMatrix)
// Interval 15 ms; a reply releases the next command at once.
VEK_PACED_MATRIX(TBlackMagicMatrix)
// Interval 10 ms; a reply releases the next command at once. Commands are byte messages.
VEK_PACED_MATRIX(TNVisionMatrix)

#undef VEK_PACED_MATRIX
