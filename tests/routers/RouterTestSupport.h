// Helpers shared by the router tests: a manual clock with an event pump that advances it, a router peer
// on loopback, and a show's router list whose routers are brought up against that peer.
#pragma once
#include "tests/support/TestFiles.h"
#include "platform/Clock.h"
#include "platform/EventPump.h"
#include "routers/MatrixMultiDriver.h"
#include "links/LogCommander.h"
#include "routers/PacedMatrix.h"
#include "tests/peers/PseudoTerminal.h"
#include "tests/peers/RouterPeer.h"
#include "tests/support/ClockPump.h"
#include "tests/support/QtPrinters.h"

#include <QCoreApplication>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <functional>

namespace routertest {

inline QString Fixture(const QString &Name) { return QStringLiteral(VEK36_FIXTURES "/routers/") + Name; }

// Pauses inside start-up sequences pass manual time; OnProcess runs inside each round (a nested event).
using ManualPump = testsupport::ClockPump;

class RouterRig {
public:
  explicit RouterRig(TLogCommander *Log = nullptr) : scoped(pump), multi(QString(), Log) {}

  // A router of the model with the peer's loopback address, set before anything opens.
  TMatrixDevice *Add(TMatrixSupported Model, int32_t Id = 1, TConnectionType ConType = ctTCP) {
    const int32_t port = ConType == ctUDP ? int32_t(peer.UdpPort()) : int32_t(peer.TcpPort());
    multi.AddMatrix(QStringLiteral("Router"), Model, Id, ConType, QStringLiteral("127.0.0.1"), port,
                    ConType == ctUDP ? 0 : 10500);
    return multi.GetItem(multi.Count() - 1);
  }

  // Opens the link and waits for the channel to be open.
  bool Open(TMatrixDevice *Router) {
    Router->Driver().Open();
    return peers::ProcessEventsUntil([&] { return Router->Driver().Opened(); });
  }

  // The link's connection machine, tick by tick: keep-alive, acknowledged, ready (which runs the
  // initial sequence).
  void TicksToReady(TMatrixDevice *Router) {
    for (int i = 0; i < 3 && Router->Driver().ConnectionInfo() != ciReady; ++i) {
      clock.Advance(1000);
      Router->Driver().ConnectionProcess();
    }
  }

  bool OpenAndReady(TMatrixDevice *Router) {
    if (!Open(Router))
      return false;
    TicksToReady(Router);
    return Router->Driver().ConnectionInfo() == ciReady;
  }

  // Waits until the peer holds at least Size bytes.
  bool WaitBytes(qsizetype Size, int Ms = 2000) {
    return peer.WaitForReceived([Size](const QByteArray &r) { return r.size() >= Size; }, Ms);
  }

  platform::ManualClock clock;
  ManualPump pump{clock};
  platform::ScopedEventPump scoped;
  peers::RouterPeer peer;
  TMatrixMultiDriver multi;
};

// Runs what the event loop has queued (deferred frees) without waiting for anything.
inline void DrainPostedEvents() {
  for (int i = 0; i < 3; ++i)
    QCoreApplication::processEvents();
}

using testfiles::ReadLogs;

} // namespace routertest
