/*
 * Looks a router up by identifier for the show model, and either copies its name and its model's
 * limits or passes a route on to it.
 */
#include "routers/ShowMatrices.h"

#include "routers/MatrixMultiDriver.h"

bool GetShowMatrixInfo(const TMatrixMultiDriver *Matrices, int32_t Id, TShowMatrixInfo &Info) {
  const TMatrixDevice *router = Matrices ? Matrices->GetMatrixById(Id) : nullptr;
  // MatrixLimits is indexed by the model's ordinal, so a value past its end is refused here,
  // before Info is touched.
  if (!router || router->MType() >= MatrixSupportedCount)
    return false;
  const TMatrixLimit &limit = MatrixLimits[router->MType()];
  Info.name = router->Name();
  Info.maxInputs = limit.maxInputs;
  Info.maxOutputs = limit.maxOutputs;
  Info.tempoSwitch = limit.tempoSwitch;
  return true;
}

void SetShowMatrixInputToOutput(TMatrixMultiDriver *Matrices, int32_t Id, int32_t Input, int32_t Output) {
  if (TMatrixDevice *router = Matrices ? Matrices->GetMatrixById(Id) : nullptr)
    router->SetInputToOutput({Input, Output});
}
