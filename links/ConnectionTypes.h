// The kinds, modes and states of a device link, shared by the switcher links and the router links.
#pragma once
#include <cstdint>

#include <QString>

// The model code of a connected device; 0 while unknown.
using TDeviceType = uint8_t;

// Files store these by their value names ("ctTCP"). One byte wide wherever it is seen: the switcher family
// interface passes it by reference.
enum TConnectionType : uint8_t { ctNONE = 0, ctRS232 = 1, ctUDP = 2, ctTCP = 3 };
// cmVAR: received lines are parsed as variable records; cmRAW: received text goes to the owner as it is.
enum TConnectionMode { cmVAR = 0, cmRAW = 1 };
// The step of the 1000 ms connection machine.
enum TConnectionState { csWAIT = 0, csRETREIVING = 1, csSEND = 2 };
// The state shown to users and raised to owners.
enum TConnectionInfo { ciClosed = 0, ciOpening = 1, ciInitializing = 2, ciReady = 3, ciClosing = 4 };

QString ConnectionTypeName(TConnectionType Value);
// The type named Name; false (and Value untouched) for a name that is none of the four.
bool ConnectionTypeFromName(const QString &Name, TConnectionType &Value);
QString ConnectionModeName(TConnectionMode Value);
QString ConnectionStateName(TConnectionState Value);
// "ciReady": the value name, as the logs write it.
QString ConnectionInfoName(TConnectionInfo Value);
// "Ready": the text shown to users ("", "Connecting", "Waiting", "Ready", "").
QString ConnectionInfoText(TConnectionInfo Value);
