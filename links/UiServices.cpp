/*
 * Holds one borrowed pointer to the service table, which must outlive its registration, and
 * answers null for whatever is not there.
 */
#include "links/UiServices.h"

namespace {
const TUiServices *gServices = nullptr;
}

const TUiServices *GetUiServices() { return gServices; }
void SetUiServices(const TUiServices *Services) { gServices = Services; }

std::unique_ptr<IMessageBox> CreateUiMessageBox() {
  return gServices && gServices->MessageBoxes ? gServices->MessageBoxes->CreateMessageBox() : nullptr;
}

IShowRoot *UiShowRoot() { return gServices ? gServices->ShowRoot : nullptr; }
