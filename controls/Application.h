// The program's widget application: a handler that throws does not end the program; its message goes
// to OnHandlerException and the event loop goes on.
#pragma once
#include <functional>

#include <QApplication>

class TobApplication : public QApplication {
  Q_OBJECT
public:
  TobApplication(int &Argc, char **Argv);

  bool notify(QObject *Receiver, QEvent *Event) override;

  // The message of what a handler threw; unbound, the failure is dropped.
  std::function<void(const QString &Message)> OnHandlerException;
};
