// A simulated matrix router over TCP, UDP or a pseudo-terminal: it records every byte the console sends
// and answers from a script (a reply to each occurrence of a trigger text).
#pragma once
#include "tests/peers/SocketPeer.h"

#include <QList>
#include <QPair>

#include <functional>
#include <map>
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

  // Speaks the block protocol of the "VIDEO OUTPUT ROUTING:" routers: lines end in LF and a block ends at
  // an empty line, so blocks are cut at LF LF and nothing else. "PING:" is acknowledged; a routing block
  // ("VIDEO OUTPUT ROUTING:", then lines "output input", counted from 0) is applied, acknowledged and
  // echoed; any other block gets "NAK".
  void ServeBlocks() { fBlocks = true; }
  // Output -> input, as the routing blocks set them.
  const std::map<int, int> &Routes() const { return fRoutes; }
  // Every block cut so far, without its empty line.
  const QList<QByteArray> &Blocks() const { return fBlockLog; }

protected:
  void OnData(const PeerClient &From, const QByteArray &Data) override;
  void OnClientGone(QTcpSocket *) override { fBlockText.clear(); }

private:
  void ServeBlock(const PeerClient &From, const QByteArray &Block);

  QList<QPair<QByteArray, QByteArray>> fScripts;
  QByteArray fUnconsumed;
  bool fSilent = false;
  bool fBlocks = false;
  QByteArray fBlockText;
  QList<QByteArray> fBlockLog;
  std::map<int, int> fRoutes;
};

} // namespace peers
