#include "links/UiServices.h"

namespace {
const TUiServices *gServices = nullptr;
}

const TUiServices *GetUiServices() { return gServices; }
void SetUiServices(const TUiServices *Services) { gServices = Services; }
