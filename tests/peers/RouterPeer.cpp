#include "tests/peers/RouterPeer.h"

#include "tests/peers/PseudoTerminal.h"

#include <algorithm>

namespace peers {

RouterPeer::RouterPeer() = default;

bool RouterPeer::WaitForReceived(const std::function<bool(const QByteArray &)> &Done, int Ms) {
  return ProcessEventsUntil([&] { return Done(Received()); }, Ms);
}

bool RouterPeer::WaitForCount(const QByteArray &Text, int Times, int Ms) {
  return WaitForReceived([&](const QByteArray &r) { return r.count(Text) >= Times; }, Ms);
}

void RouterPeer::Script(const QByteArray &Trigger, const QByteArray &Reply) { fScripts.append({Trigger, Reply}); }

void RouterPeer::OnData(const PeerClient &From, const QByteArray &Data) {
  if (OnReceive) {
    if (std::optional<QByteArray> reply = OnReceive(Data)) {
      if (!fSilent && !reply->isEmpty())
        Reply(From, *reply);
    }
  }
  fUnconsumed += Data;
  for (;;) {
    qsizetype bestAt = -1;
    int best = -1;
    for (int i = 0; i < fScripts.size(); ++i) {
      const qsizetype at = fScripts[i].first.isEmpty() ? -1 : fUnconsumed.indexOf(fScripts[i].first);
      if (at >= 0 && (bestAt < 0 || at < bestAt)) {
        bestAt = at;
        best = i;
      }
    }
    if (best < 0)
      break;
    fUnconsumed.remove(0, bestAt + fScripts[best].first.size());
    if (!fSilent && !fScripts[best].second.isEmpty())
      Reply(From, fScripts[best].second);
  }
  // Nothing older than the longest trigger can still start one.
  qsizetype keep = 0;
  for (const auto &s : fScripts)
    keep = std::max(keep, s.first.size());
  if (fUnconsumed.size() > keep)
    fUnconsumed.remove(0, fUnconsumed.size() - keep);
}

} // namespace peers
