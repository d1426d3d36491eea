/*
 * Expands the operation list into one default body per operation, each returning its row's Answer.
 */
#include "links/MultiDriver.h"

namespace {

// A family without devices reports no transport.
void ClearConnectionSettings(TConnectionType &ConnectionType, int32_t &ComPort, int32_t &LocalPort,
                             QString &RemoteAddress, int32_t &RemotePort) {
  ConnectionType = ctNONE;
  ComPort = 0;
  LocalPort = 0;
  RemoteAddress.clear();
  RemotePort = 0;
}

} // namespace

// A void operation's row may leave Answer empty or make it a void call; both are valid after
// return.
#define VEK_MULTIDRIVER_OP(Slot, Result, Name, Params, Args, Answer)                                            \
  Result TMultiDriverDefaults::Name Params { return Answer; }
#include "links/MultiDriverOps.def"
#undef VEK_MULTIDRIVER_OP
