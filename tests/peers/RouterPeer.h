// A simulated matrix router over TCP, UDP or a pseudo-terminal: it records every byte the console sends
// and answers from a script (a reply to each occurrence of a trigger text).
#pragma once
#include "tests/peers/SocketPeer.h"

#include <QList>
#include <QPair>

#include <functional>
#include <optional>

namespace peers {

class RouterPeer : public SocketPeer {
public:
  RouterPeer();

  // Runs the event loop until `Done` accepts what was received, or `Ms` real milliseconds have passed.
  bool WaitForReceived(const std::function<bool(const QByteArray &)> &Done, int Ms = 2000);
  // Until Text has been received `Times` times in all.
  bool WaitForCount(const QByteArray &Text, int Times, int Ms = 2000);

  // Each time Trigger arrives (scripts are tried in the order given, on the bytes not yet consumed), the
  // peer answers Reply.
  void Script(const QByteArray &Trigger, const QByteArray &Reply);
  void ClearScripts() { fScripts.clear(); }
  // A make's own logic: called with each delivery; what it returns is sent back.
  std::function<std::optional<QByteArray>(const QByteArray &Data)> OnReceive;
  // Silent: everything is recorded, nothing is answered.
  void SetSilent(bool Value) { fSilent = Value; }

protected:
  void OnData(const PeerClient &From, const QByteArray &Data) override;

private:
  QList<QPair<QByteArray, QByteArray>> fScripts;
  QByteArray fUnconsumed;
  bool fSilent = false;
};

} // namespace peers
