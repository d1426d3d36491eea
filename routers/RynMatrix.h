// The routers of the maker's own two series, driven with fixed texts of its device variable protocol: an
// initial sequence with a short pause in it, and one route command per request for outputs 1 and 2.
#pragma once
#include "routers/MatrixDevice.h"

#define VEK_RYN_MATRIX(Class)                                                                              \
  class Class final : public TMatrixDevice {                                                               \
  public:                                                                                                  \
    void SetInitialState() override;                                                                       \
    /* Sends nothing for an output the unit does not have. */                                              \
    void SetInputToOutput(const TMatrixLink &Route) override;                                              \
                                                                                                           \
  protected:                                                                                               \
    QByteArray KeepAlive(int32_t Id) const override;                                                       \
                                                                                                           \
  private:                                                                                                 \
    friend class TMatrixMultiDriver;                                                                       \
    Class(const QString &Name, TMatrixSupported MType, int32_t Id, TConnectionType ConType,                \
          const QString &RemoteAddress, int32_t RemotePort, int32_t LocalPort,                             \
          TLogCommander *LogCommander = nullptr);                                                          \
  };

VEK_RYN_MATRIX(TRynMatrix)
VEK_RYN_MATRIX(TRyn2Matrix)

#undef VEK_RYN_MATRIX

// Waits while the program stays responsive: other events of the main thread run inside the wait.
void SleepAndProcess(uint64_t Milliseconds);
