/*
 * Binds the outside makers' router classes to the text builders of MatrixCommands: KeepAlive
 * returns a builder's bytes for the base class to apply, and SetInputToOutput builds a route and
 * passes it straight to SendBytes. The classes add no state of their own; identifier and link live
 * in TMatrixDevice. Four of them put the identifier into both texts, the others ignore it.
 */
#include "routers/MatrixMakes.h"

#include "routers/MatrixCommands.h"

using namespace MatrixCommands;

// ApplyKeepAlive has to run in this body and not in the TMatrixDevice constructor: while the base
// is being built, a virtual call to KeepAlive reaches the base's version, so the make's own text
// would not be used.
#define VEK_OUTSIDE_MATRIX_CONSTRUCTOR(Class)                                                              \
  Class::Class(const QString &Name, TMatrixSupported MType, int32_t Id, TConnectionType ConType,           \
               const QString &RemoteAddress, int32_t RemotePort, int32_t LocalPort,                        \
               TLogCommander *LogCommander)                                                                \
      : TMatrixDevice(Name, MType, Id, ConType, RemoteAddress, RemotePort, LocalPort, LogCommander) {      \
    ApplyKeepAlive();                                                                                      \
  }

VEK_OUTSIDE_MATRIX_CONSTRUCTOR(TPurelinkMatrix)
QByteArray TPurelinkMatrix::KeepAlive(int32_t Id) const { return PurelinkKeepAlive(Id); }
// Id() is read at each send, so a route sent after SetId carries the new identifier, in step with
// the keep-alive. Input and output are handed on unchanged, counted from 1.
void TPurelinkMatrix::SetInputToOutput(const TMatrixLink &Route) { SendBytes(PurelinkRoute(Id(), Route.input, Route.output)); }

VEK_OUTSIDE_MATRIX_CONSTRUCTOR(TPurelinkMatrix2)
QByteArray TPurelinkMatrix2::KeepAlive(int32_t Id) const { return Purelink2KeepAlive(Id); }
void TPurelinkMatrix2::SetInputToOutput(const TMatrixLink &Route) { SendBytes(Purelink2Route(Id(), Route.input, Route.output)); }

VEK_OUTSIDE_MATRIX_CONSTRUCTOR(TPurelinkMatrix3)
QByteArray TPurelinkMatrix3::KeepAlive(int32_t Id) const { return Purelink3KeepAlive(Id); }
void TPurelinkMatrix3::SetInputToOutput(const TMatrixLink &Route) { SendBytes(Purelink3Route(Id(), Route.input, Route.output)); }

// This make's texts carry no identifier, so KeepAlive leaves its parameter unnamed and a changed
// identifier alters nothing in the route.
VEK_OUTSIDE_MATRIX_CONSTRUCTOR(TAMXMatrix)
QByteArray TAMXMatrix::KeepAlive(int32_t) const { return AMXKeepAlive(); }
void TAMXMatrix::SetInputToOutput(const TMatrixLink &Route) { SendBytes(AMXRoute(Route.input, Route.output)); }

VEK_OUTSIDE_MATRIX_CONSTRUCTOR(TExtronMatrix)
QByteArray TExtronMatrix::KeepAlive(int32_t) const { return ExtronKeepAlive(); }
void TExtronMatrix::SetInputToOutput(const TMatrixLink &Route) { SendBytes(ExtronRoute(Route.input, Route.output)); }

VEK_OUTSIDE_MATRIX_CONSTRUCTOR(TFSRMatrix)
QByteArray TFSRMatrix::KeepAlive(int32_t) const { return FSRKeepAlive(); }
void TFSRMatrix::SetInputToOutput(const TMatrixLink &Route) { SendBytes(FSRRoute(Route.input, Route.output)); }

VEK_OUTSIDE_MATRIX_CONSTRUCTOR(TGefenMatrix)
QByteArray TGefenMatrix::KeepAlive(int32_t) const { return GefenKeepAlive(); }
void TGefenMatrix::SetInputToOutput(const TMatrixLink &Route) { SendBytes(GefenRoute(Route.input, Route.output)); }

VEK_OUTSIDE_MATRIX_CONSTRUCTOR(TIsisMatrix)
QByteArray TIsisMatrix::KeepAlive(int32_t) const { return IsisKeepAlive(); }
void TIsisMatrix::SetInputToOutput(const TMatrixLink &Route) { SendBytes(IsisRoute(Route.input, Route.output)); }

VEK_OUTSIDE_MATRIX_CONSTRUCTOR(TKramerMatrix)
QByteArray TKramerMatrix::KeepAlive(int32_t) const { return KramerKeepAlive(); }
void TKramerMatrix::SetInputToOutput(const TMatrixLink &Route) { SendBytes(KramerRoute(Route.input, Route.output)); }

VEK_OUTSIDE_MATRIX_CONSTRUCTOR(TLightwareMatrix)
QByteArray TLightwareMatrix::KeepAlive(int32_t) const { return LightwareKeepAlive(); }
void TLightwareMatrix::SetInputToOutput(const TMatrixLink &Route) { SendBytes(LightwareRoute(Route.input, Route.output)); }

// Identifier-bound like the Purelink classes: both the keep-alive and the route are built with it.
VEK_OUTSIDE_MATRIX_CONSTRUCTOR(TOpticisMatrix)
QByteArray TOpticisMatrix::KeepAlive(int32_t Id) const { return OpticisKeepAlive(Id); }
void TOpticisMatrix::SetInputToOutput(const TMatrixLink &Route) { SendBytes(OpticisRoute(Id(), Route.input, Route.output)); }

VEK_OUTSIDE_MATRIX_CONSTRUCTOR(TSierraMatrix)
QByteArray TSierraMatrix::KeepAlive(int32_t) const { return SierraKeepAlive(); }
void TSierraMatrix::SetInputToOutput(const TMatrixLink &Route) { SendBytes(SierraRoute(Route.input, Route.output)); }

VEK_OUTSIDE_MATRIX_CONSTRUCTOR(TVLCMatrix)
QByteArray TVLCMatrix::KeepAlive(int32_t) const { return VLCKeepAlive(); }
// Route.output is dropped: the routes {3, 1} and {3, 2} send the same bytes, those for input 3.
void TVLCMatrix::SetInputToOutput(const TMatrixLink &Route) { SendBytes(VLCRoute(Route.input)); }
