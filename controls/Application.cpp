/*
 * Wraps Qt's event delivery in a catch-all: an event whose handler throws counts as not handled,
 * and the error text goes to a callback.
 */
#include "controls/Application.h"

#include <exception>

TobApplication::TobApplication(int &Argc, char **Argv) : QApplication(Argc, Argv) {}

bool TobApplication::notify(QObject *Receiver, QEvent *Event) {
  QString message;
  try {
    return QApplication::notify(Receiver, Event);
  } catch (const std::exception &e) {
    message = QString::fromUtf8(e.what());
  } catch (...) {
    message = QStringLiteral("Unknown exception");
  }
  if (OnHandlerException)
    OnHandlerException(message);
  return false;
}
