// The types of the switcher family interface that the family core uses (TDeviceWaiting, TPoint), beside
// the connection types of the links.
#pragma once
#include "links/ConnectionTypes.h"

// The interface's types header declares TConnectionType once more, with an underlying type that the
// links' declaration does not state; that line is renamed here so both headers can meet in one unit.
// Harmless once the two declarations agree.
#define TConnectionType TConnectionType_DeclaredAgain
#include "links/MultiDriverTypes.h"
#undef TConnectionType
