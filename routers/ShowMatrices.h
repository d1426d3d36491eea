// The open show's routers as the show model sees them through its host: what a screen needs to know of a
// router, and a route on it. The core's host answers its IShowHost operations with these.
#pragma once
#include <cstdint>

#include "model/ShowHost.h"

class TMatrixMultiDriver;

// False for a null router list or an identifier that no router of it carries.
bool GetShowMatrixInfo(const TMatrixMultiDriver *Matrices, int32_t Id, TShowMatrixInfo &Info);
// Routes Input to Output on the first router with identifier Id; nothing for a null list or an unknown
// identifier.
void SetShowMatrixInputToOutput(TMatrixMultiDriver *Matrices, int32_t Id, int32_t Input, int32_t Output);
