/*
 * Simulates a router that answers over a byte stream. OnData offers incoming bytes to three
 * responders in turn: the block protocol if enabled, the OnReceive callback, then the scripted
 * triggers, and more than one may reply to the same data. fSilent holds back replies only; blocks
 * are still logged, routes still change and triggers are still consumed.
 */
#include "tests/peers/RouterPeer.h"

#include "tests/peers/PseudoTerminal.h"

#include <algorithm>

namespace peers {

RouterPeer::RouterPeer() = default;

bool RouterPeer::WaitForReceived(const std::function<bool(const QByteArray &)> &Done, int Ms) {
  return ProcessEventsUntil([&] { return Done(Received()); }, Ms);
}

bool RouterPeer::WaitForCount(const QByteArray &Text, int Times, int Ms) {
  // QByteArray::count includes overlapping matches: "aa" occurs twice in "aaa".
  return WaitForReceived([&](const QByteArray &r) { return r.count(Text) >= Times; }, Ms);
}

void RouterPeer::Script(const QByteArray &Trigger, const QByteArray &Reply) { fScripts.append({Trigger, Reply}); }

void RouterPeer::ServeBlock(const PeerClient &From, const QByteArray &Block) {
  fBlockLog.append(Block);
  QList<QByteArray> lines = Block.split('\n');
  QByteArray answer = "NAK\n\n";
  if (lines.size() == 1 && lines[0] == "PING:") {
    answer = "ACK\n\n";
  } else if (lines.size() > 1 && lines[0] == "VIDEO OUTPUT ROUTING:") {
    // Routes are collected here first so that a bad line changes nothing: "0 5" followed by "1 x"
    // gets NAK and output 0 keeps its old input. A repeated output takes its last input.
    std::map<int, int> routes;
    bool ok = true;
    for (qsizetype i = 1; i < lines.size() && ok; ++i) {
      const QList<QByteArray> pair = lines[i].split(' ');
      bool okOut = false, okIn = false;
      const int output = pair.size() == 2 ? pair[0].toInt(&okOut) : 0;
      const int input = pair.size() == 2 ? pair[1].toInt(&okIn) : 0;
      ok = okOut && okIn && output >= 0 && input >= 0;
      routes[output] = input;
    }
    if (ok) {
      for (const auto &[output, input] : routes)
        fRoutes[output] = input;
      answer = "ACK\n\n" + Block + "\n\n";
    }
  }
  if (!fSilent)
    Reply(From, answer);
}

void RouterPeer::OnData(const PeerClient &From, const QByteArray &Data) {
  if (fBlocks) {
    fBlockText += Data;
    // Blocks may arrive in pieces; an unfinished one stays in fBlockText for the next call.
    for (qsizetype end; (end = fBlockText.indexOf("\n\n")) >= 0;) {
      const QByteArray block = fBlockText.left(end);
      fBlockText.remove(0, end + 2);
      if (!block.isEmpty()) // a stray empty line between blocks
        ServeBlock(From, block);
    }
  }
  if (OnReceive) {
    // The callback sees only this chunk, not earlier data. No value or an empty one sends nothing.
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
      // An empty trigger would match at 0 forever and the loop would not end.
      const qsizetype at = fScripts[i].first.isEmpty() ? -1 : fUnconsumed.indexOf(fScripts[i].first);
      // The earliest match wins, and on a tie the script added first. With triggers AB and B,
      // "xAB" fires AB at 1 and removes all 3 bytes, so B does not fire.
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
