// A simulated switcher over TCP, UDP or a pseudo-terminal. It holds a variable table (the family's
// descriptor rows), splits the console's frames by their request mnemonics, answers a read with the
// cell's value and echoes every write as the switcher's reply line (answer mnemonic, indexes, value,
// CR LF). What a family adds (the probe's answer, the full query) the test or the family scripts.
#pragma once
#include "links/DeviceVariable.h"
#include "tests/peers/SocketPeer.h"

#include <QHash>
#include <QList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace peers {

// One frame the console sent.
struct SwitcherFrame {
  QByteArray Text;         // as received, "3,140Sg"
  int VarNumber = -1;      // the row whose request mnemonic ended the frame; -1 for bytes that end none
  TIndexList Indexes;      // the cell
  bool Write = false;      // a write carries one number more than the variable has dimensions
  bool WellFormed = false; // as many indexes as the variable has dimensions
  int32_t Value = 0;       // the written value
  PeerLink Link = PeerLink::Tcp;
};

class SwitcherPeer : public SocketPeer {
public:
  SwitcherPeer(const TDeviceVariableDescriptor *Table, int Count);
  ~SwitcherPeer() override;

  // The frames received so far, in order (texts only, or whole).
  QList<QByteArray> FrameTexts() const;
  const QList<SwitcherFrame> &Frames() const { return fFrames; }
  void ClearFrames() { fFrames.clear(); }
  // Runs the event loop until `Count` frames in all have arrived, or `Ms` real milliseconds have passed.
  bool WaitForFrames(int Count, int Ms = 2000);

  uint16_t Value(int VarNumber, const TIndexList &Indexes = {}) const;
  void SetValue(int VarNumber, const TIndexList &Indexes, uint16_t Value);

  // The reply line of one cell: answer mnemonic, indexes and value joined by ",", CR LF.
  QByteArray ReplyLine(int VarNumber, const TIndexList &Indexes, int32_t Value) const;
  // One reply line per cell of every variable, in table order: what a full query reports.
  QByteArray AllVariablesReply() const;

  // Instead of its own answer and of OnFrame's, the peer sends Reply whenever a frame reads exactly
  // Frame ("?", "1#"). An empty Reply makes the frame go unanswered. The frame still updates the table.
  void Script(const QByteArray &Frame, const QByteArray &Reply);
  void ClearScripts() { fScripts.clear(); }
  // A family's own logic: return the bytes to answer with, or nothing to let the peer answer itself.
  std::function<std::optional<QByteArray>(const SwitcherFrame &)> OnFrame;

  // Silent: frames are recorded and stored, nothing is answered.
  void SetSilent(bool Value) { fSilent = Value; }
  // Half lines: each answer goes out only up to its middle; SendRest() sends what was held back.
  void SetHalfLines(bool Value) { fHalfLines = Value; }
  void SendRest();

protected:
  void OnData(const PeerClient &From, const QByteArray &Data) override;
  void OnClientGone(QTcpSocket *Socket) override;

private:
  // Final: Pending holds whole frames (a datagram); otherwise an unfinished frame waits for more bytes.
  void Parse(const PeerClient &From, QByteArray &Pending, bool Final);
  // The longest request mnemonic of the table at Text[At]; -1 for none, -2 when more bytes could still
  // make a longer one.
  int MatchRequest(const QByteArray &Text, qsizetype At, bool Final, qsizetype &Length) const;
  void Handle(const PeerClient &From, SwitcherFrame &Frame);
  void Answer(const PeerClient &From, const QByteArray &Data);

  std::vector<std::unique_ptr<TDeviceVariable>> fVariables;
  QList<SwitcherFrame> fFrames;
  QHash<QByteArray, QByteArray> fScripts;
  QHash<QTcpSocket *, QByteArray> fTcpPending;
  QByteArray fSerialPending;
  QByteArray fRest;
  PeerClient fRestTo;
  bool fSilent = false;
  bool fHalfLines = false;
};

} // namespace peers
