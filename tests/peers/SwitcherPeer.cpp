/*
 * Incoming bytes are cut into frames by Parse, which keeps an unfinished tail per TCP socket and
 * one for the serial line, while a datagram stands alone. Handle records each frame, stores a
 * valid write in the variable table and then picks the answer: a script first, then OnFrame, then
 * the table's own reply line. Answer is the last gate, where silence and half lines take effect,
 * so neither changes what is recorded or stored.
 */
#include "tests/peers/SwitcherPeer.h"

#include "tests/peers/PseudoTerminal.h"

#include <QTcpSocket>

#include <algorithm>
#include <cctype>

namespace peers {

SwitcherPeer::SwitcherPeer(const TDeviceVariableDescriptor *Table, int Count) {
  for (int i = 0; i < Count; ++i)
    fVariables.push_back(std::make_unique<TDeviceVariable>(Table[i]));
}

SwitcherPeer::~SwitcherPeer() = default;

QList<QByteArray> SwitcherPeer::FrameTexts() const {
  QList<QByteArray> texts;
  for (const SwitcherFrame &f : fFrames)
    texts << f.Text;
  return texts;
}

bool SwitcherPeer::WaitForFrames(int Count, int Ms) {
  return ProcessEventsUntil([&] { return fFrames.size() >= Count; }, Ms);
}

uint16_t SwitcherPeer::Value(int VarNumber, const TIndexList &Indexes) const {
  if (VarNumber < 0 || VarNumber >= int(fVariables.size()))
    return 0;
  return fVariables[size_t(VarNumber)]->GetValue(Indexes);
}

void SwitcherPeer::SetValue(int VarNumber, const TIndexList &Indexes, uint16_t Value) {
  if (VarNumber >= 0 && VarNumber < int(fVariables.size()))
    fVariables[size_t(VarNumber)]->SetValue(Indexes, Value);
}

// VarNumber must be a row of the table; unlike Value and SetValue, nothing is checked here. Index
// 3 with value 140 gives the answer mnemonic followed by "3,140" and CR LF.
QByteArray SwitcherPeer::ReplyLine(int VarNumber, const TIndexList &Indexes, int32_t Value) const {
  QByteArray line = fVariables[size_t(VarNumber)]->Answer().toLatin1();
  for (int32_t i : Indexes)
    line += QByteArray::number(i) + ',';
  return line + QByteArray::number(Value) + "\r\n";
}

QByteArray SwitcherPeer::AllVariablesReply() const {
  QByteArray all;
  for (size_t n = 0; n < fVariables.size(); ++n) {
    const TDeviceVariable &v = *fVariables[n];
    const std::vector<int32_t> &dims = v.ArrayDimensionSize();
    TIndexList cell(dims.size(), 0);
    for (int32_t c = 0; c < v.CellCount(); ++c) {
      // Row-major: the last index varies fastest.
      int32_t rest = c;
      // With dimensions 2 and 3, cell 4 gives 4 % 3 = 1 for the last index and then 1 % 2 = 1 for
      // the first, so {1, 1}.
      for (size_t d = dims.size(); d-- > 0;) {
        cell[d] = rest % dims[d];
        rest /= dims[d];
      }
      all += ReplyLine(int(n), cell, v.GetValue(cell));
    }
  }
  return all;
}

void SwitcherPeer::Script(const QByteArray &Frame, const QByteArray &Reply) { fScripts.insert(Frame, Reply); }

void SwitcherPeer::SendRest() {
  if (fRest.isEmpty())
    return;
  // Taken out before sending, so the same bytes cannot go out twice.
  const QByteArray rest = fRest;
  fRest.clear();
  Reply(fRestTo, rest);
}

void SwitcherPeer::OnClientGone(QTcpSocket *Socket) { fTcpPending.remove(Socket); }

void SwitcherPeer::OnData(const PeerClient &From, const QByteArray &Data) {
  switch (From.Link) {
  case PeerLink::Tcp: {
    QByteArray &pending = fTcpPending[From.Socket.data()];
    pending += Data;
    Parse(From, pending, false);
    break;
  }
  case PeerLink::Udp: {
    // One datagram holds whole frames; what ends no frame is dropped with it.
    QByteArray pending = Data;
    Parse(From, pending, true);
    break;
  }
  case PeerLink::Serial:
    fSerialPending += Data;
    Parse(From, fSerialPending, false);
    break;
  }
}

// Goes through the whole table, since a later row may hold a longer match. If the table had "S"
// and "Sg", a stream ending in "S" would give -2 even though "S" matches already; in a datagram,
// where nothing more can come, "S" is taken.
int SwitcherPeer::MatchRequest(const QByteArray &Text, qsizetype At, bool Final, qsizetype &Length) const {
  int best = -1;
  Length = 0;
  const QByteArrayView rest = QByteArrayView(Text).sliced(At);
  for (size_t n = 0; n < fVariables.size(); ++n) {
    const QByteArray request = fVariables[n]->Request().toLatin1();
    if (request.isEmpty())
      continue;
    if (rest.startsWith(request)) {
      if (request.size() > Length) {
        best = int(n);
        Length = request.size();
      }
    } else if (!Final && request.size() > rest.size() && request.startsWith(rest)) {
      return -2; // a longer mnemonic may still be arriving
    }
  }
  return best;
}

void SwitcherPeer::Parse(const PeerClient &From, QByteArray &Pending, bool Final) {
  qsizetype start = 0;
  while (start < Pending.size()) {
    // The console's numbers are unsigned: digits and commas, then the mnemonic.
    qsizetype at = start;
    while (at < Pending.size() && (std::isdigit(uchar(Pending[at])) || Pending[at] == ','))
      ++at;
    if (at == Pending.size() && !Final)
      break; // the mnemonic has not come yet
    qsizetype length = 0;
    const int var = at < Pending.size() ? MatchRequest(Pending, at, Final, length) : -1;
    if (var == -2)
      break;
    SwitcherFrame frame;
    frame.Link = From.Link;
    if (var < 0) {
      // Bytes that end no frame are recorded on their own, one character at a time.
      const qsizetype end = std::min(at + 1, Pending.size());
      // Digits and commas already passed go along with the character that matched nothing: "12x"
      // is recorded as one piece.
      frame.Text = Pending.mid(start, end - start);
      start = end;
      Handle(From, frame);
      continue;
    }
    frame.Text = Pending.mid(start, at + length - start);
    frame.VarNumber = var;
    QList<int32_t> numbers;
    bool wellFormed = true;
    const QByteArray arguments = Pending.mid(start, at - start);
    if (!arguments.isEmpty()) {
      // An empty piece, as in "3,,1", fails toInt and makes the whole frame malformed.
      for (const QByteArray &piece : arguments.split(',')) {
        bool ok = false;
        numbers << piece.toInt(&ok);
        wellFormed = wellFormed && ok;
      }
    }
    const qsizetype dims = qsizetype(fVariables[size_t(var)]->ArrayDimensionSize().size());
    // For a variable with one dimension, "3,140" gives two numbers: 140 is taken off as the value
    // and 3 stays as the index. With two dimensions the same text is a read of cell {3, 140}.
    if (wellFormed && numbers.size() == dims + 1) {
      frame.Write = true;
      frame.Value = numbers.takeLast();
    }
    frame.WellFormed = wellFormed && numbers.size() == dims;
    if (frame.WellFormed)
      frame.Indexes.assign(numbers.begin(), numbers.end());
    else
      frame.Write = false;
    start = at + length;
    Handle(From, frame);
  }
  // Only handled bytes go; an unfinished frame stays at the front for the next delivery.
  Pending.remove(0, start);
}

void SwitcherPeer::Handle(const PeerClient &From, SwitcherFrame &Frame) {
  // Recorded before any answer is chosen, so silent, scripted and malformed frames show up in
  // Frames() too.
  fFrames << Frame;
  TDeviceVariable *v = Frame.VarNumber >= 0 ? fVariables[size_t(Frame.VarNumber)].get() : nullptr;
  if (v && Frame.Write && Frame.Value >= 0 && Frame.Value <= 0xFFFF)
    v->SetValue(Frame.Indexes, uint16_t(Frame.Value));
  // A script overrides the family's logic as well as the peer's own answer.
  const auto script = fScripts.constFind(Frame.Text);
  if (script != fScripts.constEnd()) {
    Answer(From, script.value());
    return;
  }
  if (OnFrame) {
    if (std::optional<QByteArray> own = OnFrame(Frame)) {
      Answer(From, *own);
      return;
    }
  }
  // Unknown bytes, a wrong number of indexes or a cell outside the table get no answer from the
  // peer itself.
  if (!v || !Frame.WellFormed || !v->CheckListIndexValid(Frame.Indexes))
    return;
  Answer(From, ReplyLine(Frame.VarNumber, Frame.Indexes, Frame.Write ? Frame.Value : v->GetValue(Frame.Indexes)));
}

void SwitcherPeer::Answer(const PeerClient &From, const QByteArray &Data) {
  if (fSilent || Data.isEmpty())
    return;
  if (fHalfLines) {
    const qsizetype half = Data.size() / 2;
    // Of 7 bytes, 3 go out now and 4 are held. Several answers add up in fRest, and the whole rest
    // goes to the client answered last.
    fRest += Data.mid(half);
    fRestTo = From;
    Reply(From, Data.left(half));
    return;
  }
  Reply(From, Data);
}

} // namespace peers
