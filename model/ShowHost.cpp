#include "model/ShowHost.h"

namespace {
// Touched on the main thread only, like the rest of the model.
IShowHost *gShowHost = nullptr;
} // namespace

IShowHost *GetShowHost() { return gShowHost; }

void SetShowHost(IShowHost *Host) { gShowHost = Host; }

bool ShowIsOpen() { return gShowHost && gShowHost->HasCurrentShow(); }

TLogCommander *ShowLogCommander() { return gShowHost ? gShowHost->LogCommander() : nullptr; }
