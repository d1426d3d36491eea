// The routers of the outside makers that take one route text per request, sent at once; each fixes its
// keep-alive text and reads nothing back.
#pragma once
#include "routers/MatrixDevice.h"

// Constructors are private: only the router factory of TMatrixMultiDriver builds routers.
#define VEK_OUTSIDE_MATRIX(Class)                                                                          \
  class Class final : public TMatrixDevice {                                                               \
  public:                                                                                                  \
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

VEK_OUTSIDE_MATRIX(TPurelinkMatrix)
VEK_OUTSIDE_MATRIX(TPurelinkMatrix2)
VEK_OUTSIDE_MATRIX(TPurelinkMatrix3)
VEK_OUTSIDE_MATRIX(TAMXMatrix)
VEK_OUTSIDE_MATRIX(TExtronMatrix)
VEK_OUTSIDE_MATRIX(TFSRMatrix)
VEK_OUTSIDE_MATRIX(TGefenMatrix)
VEK_OUTSIDE_MATRIX(TIsisMatrix)
VEK_OUTSIDE_MATRIX(TKramerMatrix)
VEK_OUTSIDE_MATRIX(TLightwareMatrix)
VEK_OUTSIDE_MATRIX(TOpticisMatrix)
VEK_OUTSIDE_MATRIX(TSierraMatrix)
// The player has a single output: the route names only the input.
VEK_OUTSIDE_MATRIX(TVLCMatrix)

#undef VEK_OUTSIDE_MATRIX
