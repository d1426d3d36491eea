/*
 * Maps the link enumerations to their value names or display text and reads connection types back
 * from names, keeping no state between calls.
 */
#include "links/ConnectionTypes.h"

QString ConnectionTypeName(TConnectionType Value) {
  switch (Value) {
  case ctNONE:
    return QStringLiteral("ctNONE");
  case ctRS232:
    return QStringLiteral("ctRS232");
  case ctUDP:
    return QStringLiteral("ctUDP");
  case ctTCP:
    return QStringLiteral("ctTCP");
  }
  // Reached only by a number outside the four types, such as 7 cast from a byte.
  return QString();
}

bool ConnectionTypeFromName(const QString &Name, TConnectionType &Value) {
  // Searching through ConnectionTypeName keeps both directions in step, but a new type must join
  // this list too, or its name will not read back. The match is exact: "cttcp" and an empty name
  // both fail.
  for (TConnectionType t : {ctNONE, ctRS232, ctUDP, ctTCP}) {
    if (ConnectionTypeName(t) == Name) {
      Value = t;
      return true;
    }
  }
  return false;
}

QString ConnectionModeName(TConnectionMode Value) {
  // Any value other than cmRAW reads as cmVAR, so an out-of-range mode gives no empty string here.
  return Value == cmRAW ? QStringLiteral("cmRAW") : QStringLiteral("cmVAR");
}

QString ConnectionStateName(TConnectionState Value) {
  switch (Value) {
  case csWAIT:
    return QStringLiteral("csWAIT");
  case csRETREIVING:
    return QStringLiteral("csRETREIVING");
  case csSEND:
    return QStringLiteral("csSEND");
  }
  return QString();
}

QString ConnectionInfoName(TConnectionInfo Value) {
  switch (Value) {
  case ciClosed:
    return QStringLiteral("ciClosed");
  case ciOpening:
    return QStringLiteral("ciOpening");
  case ciInitializing:
    return QStringLiteral("ciInitializing");
  case ciReady:
    return QStringLiteral("ciReady");
  case ciClosing:
    return QStringLiteral("ciClosing");
  }
  return QString();
}

QString ConnectionInfoText(TConnectionInfo Value) {
  switch (Value) {
  case ciOpening:
    return QStringLiteral("Connecting");
  case ciInitializing:
    return QStringLiteral("Waiting");
  case ciReady:
    return QStringLiteral("Ready");
  case ciClosed:
  case ciClosing:
    break;
  }
  return QString();
}
