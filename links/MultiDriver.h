// The switcher family interface: everything the show model, the show screens and the dialogs ask of the
// switchers of one screen goes through IMultiDriver, which each family's multi-device driver implements.
#pragma once
#include <array>
#include <cstdint>

#include "links/MultiDriverTypes.h"

// One operation per slot of links/MultiDriverOps.def. No operation blocks or waits for a reply. The
// screen owns and frees its driver; there is no reference counting.
class IMultiDriver {
public:
  virtual ~IMultiDriver() = default;

#define VEK_MULTIDRIVER_OP(Slot, Result, Name, Params, Args, Answer) virtual Result Name Params = 0;
#include "links/MultiDriverOps.def"
#undef VEK_MULTIDRIVER_OP
};

// The answers of a family without the feature: writers do nothing, predicates answer False (except
// CheckDevicesAudioOption, CheckDevicesOutputValid and CheckDevicesKeyingValid: True), counts and levels
// 0, element queries -1, points (0, 0), texts empty. Every family derives from it and overrides what it
// implements.
class TMultiDriverDefaults : public IMultiDriver {
public:
#define VEK_MULTIDRIVER_OP(Slot, Result, Name, Params, Args, Answer) Result Name Params override;
#include "links/MultiDriverOps.def"
#undef VEK_MULTIDRIVER_OP
};

// One row of the operation list, as text, for tests and for fakes that check names.
struct TMultiDriverOperation {
  int32_t Slot;
  const char *Result;
  const char *Name;
  const char *Parameters;
};

inline constexpr int32_t MultiDriverOperationCount = 0
#define VEK_MULTIDRIVER_OP(Slot, Result, Name, Params, Args, Answer) +1
#include "links/MultiDriverOps.def"
#undef VEK_MULTIDRIVER_OP
    ;

inline constexpr std::array<TMultiDriverOperation, MultiDriverOperationCount> MultiDriverOperations = {{
#define VEK_MULTIDRIVER_OP(Slot, Result, Name, Params, Args, Answer) {Slot, #Result, #Name, #Params},
#include "links/MultiDriverOps.def"
#undef VEK_MULTIDRIVER_OP
}};

static_assert(MultiDriverOperationCount == 393, "the interface has 393 operations after reference counting");
