/*
 * Plays the keyboard's side of a serial link for driver tests. Bytes from the program pass through
 * Poll, which cuts them into CR LF records, and Handle, which answers each decoded one as
 * scripted; the Send methods write unrequested records down the same pty. RecordEvents captures
 * what the driver makes of them. KeyboardPump joins both ends, stepping manual time only after
 * real bytes have had a chance to cross.
 */
#include "tests/peers/KeyboardPeer.h"

#include "links/KeyboardDriverHard.h"

#include <QSocketNotifier>

#include <poll.h>

namespace peers {

void PrintTo(const SeenEvent &Event, std::ostream *os) {
  *os << "{type " << Event.Type << ", #" << Event.Number << ", value " << Event.Value << ", axis " << Event.Axis
      << "}";
}

void RecordEvents(TKeyboardDriver &Driver, std::vector<SeenEvent> &Events) {
  // Replaces the handler set before. The lambda holds a reference, so Events must outlive the
  // binding. The casts rely on EventType matching the event's real class, and a type without a
  // case here is dropped.
  Driver.OnKeyboardEvent = [&Events](TKeyboardDriver *, const TKeyboardEvent &e) {
    switch (e.EventType) {
    case evKey: {
      const auto &k = static_cast<const TKeyboardEventKey &>(e);
      Events.push_back({evKey, k.KeyNumber, k.KeyState});
      break;
    }
    case evCoder: {
      const auto &c = static_cast<const TKeyboardEventCoder &>(e);
      Events.push_back({evCoder, c.CoderNumber, c.Delta});
      break;
    }
    case evJoystickPos: {
      const auto &j = static_cast<const TKeyboardEventJoystickPos &>(e);
      Events.push_back({evJoystickPos, j.JoystickNumber, j.Delta, j.AxisNumber});
      break;
    }
    case evJoystickBtn: {
      const auto &j = static_cast<const TKeyboardEventJoystickBtn &>(e);
      Events.push_back({evJoystickBtn, j.JoystickNumber, j.State});
      break;
    }
    case evTBar: {
      const auto &t = static_cast<const TKeyboardEventTBar &>(e);
      Events.push_back({evTBar, t.TBarNumber, t.Position});
      break;
    }
    }
  };
}

KeyboardPeer::KeyboardPeer() {
  if (!fPty.IsOpen())
    return;
  // fNotifier is declared after fPty, so it is destroyed before the descriptor it watches is
  // closed.
  fNotifier = std::make_unique<QSocketNotifier>(fPty.MasterFd(), QSocketNotifier::Read);
  QObject::connect(fNotifier.get(), &QSocketNotifier::activated, [this] { Poll(); });
}

KeyboardPeer::~KeyboardPeer() = default;

void KeyboardPeer::SetAnswerFor(uint8_t Command, Answer Value, int Times) { fSpecial[Command] = {Value, Times}; }

KeyboardPeer::Answer KeyboardPeer::AnswerFor(uint8_t Command) {
  auto it = fSpecial.find(Command);
  if (it == fSpecial.end())
    return fAnswer;
  const Answer Value = it->second.Value;
  // With Times 2 the first arrival leaves 1, the second reaches 0 and drops the entry, and the
  // third gets fAnswer. Zero or a negative count is not decremented, so that answer stays.
  if (it->second.Times > 0 && --it->second.Times == 0)
    fSpecial.erase(it);
  return Value;
}

QByteArray KeyboardPeer::Record(uint8_t Command, uint16_t Address, const QByteArray &HexData) {
  return IntelHexCmdEncode(Command, Address, HexData) + "\r\n";
}

void KeyboardPeer::SendRecord(uint8_t Command, uint16_t Address, const QByteArray &HexData) {
  SendRaw(Record(Command, Address, HexData));
}

void KeyboardPeer::SendKey(int Key, int State) { SendRecord(VEK_CMD_EVENT_KB, uint16_t(Key), Hex2(uint8_t(State))); }

void KeyboardPeer::SendCoder(int Coder, int16_t Delta, bool Start) {
  // The cast keeps the sign as two's complement: a Delta of -1 is sent as 0xFFFF.
  SendRecord(Start ? VEK_CMD_EVENT_CODER_START : VEK_CMD_EVENT_CODER, uint16_t(Coder), Hex4(uint16_t(Delta)));
}

void KeyboardPeer::SendAxis(int Axis, uint8_t Position) {
  SendRecord(VEK_CMD_EVENT_JOYSTICK_AXIS, uint16_t(Axis), Hex2(Position));
}

void KeyboardPeer::SendButton(int State) { SendRecord(VEK_CMD_EVENT_JOYSTICK_BUTTON, 0, Hex2(uint8_t(State))); }

void KeyboardPeer::SendTBar(int TBar, uint16_t Position) {
  SendRecord(VEK_CMD_EVENT_TBAR, uint16_t(TBar), Hex4(Position));
}

void KeyboardPeer::SendRaw(const QByteArray &Bytes) { fPty.Write(Bytes); }

int KeyboardPeer::Count(const QByteArray &Record) const { return int(fReceived.count(Record)); }

void KeyboardPeer::Poll() {
  fBuffer += fPty.ReadAvailable();
  for (;;) {
    // A record split across reads waits in fBuffer until its CR LF arrives.
    const qsizetype End = fBuffer.indexOf("\r\n");
    if (End < 0)
      break;
    const QByteArray Line = fBuffer.left(End + 2);
    fBuffer.remove(0, End + 2);
    // Logged before decoding, so Received() also holds lines that Handle ignores or leaves
    // unanswered.
    fReceived.append(Line);
    Handle(Line);
  }
}

void KeyboardPeer::Handle(const QByteArray &Line) {
  TIntelHexCommand C;
  // Only the LF is cut off; the decoder still gets the CR.
  if (!IntelHexCmdDecode(Line.left(Line.size() - 1), C))
    return;
  switch (AnswerFor(C.CommandType)) {
  case Answer::Silent:
    return;
  case Answer::Nack:
    SendRecord(VEK_CMD_NACK, 0, QByteArray());
    return;
  case Answer::NotReady:
    SendRecord(VEK_CMD_NOT_READY, 0, QByteArray());
    return;
  case Answer::Garbage:
    // No CR LF ends these 10 bytes, so they run straight into whatever is sent next.
    SendRaw(QByteArray("\x01\x7f#garbage", 10));
    return;
  case Answer::Ack:
    break;
  }
  // The acknowledgement carries the command code as its data, and a query's result follows it in
  // the same write.
  QByteArray Out = Record(VEK_CMD_ACK, 0, Hex2(C.CommandType));
  switch (C.CommandType) {
  case VEK_CMD_CHECKSUM:
    Out += Record(VEK_CMD_CHECKSUM, 0, Checksum);
    break;
  case VEK_CMD_VERSION:
    Out += Record(VEK_CMD_VERSION, 0, Version);
    break;
  case VEK_CMD_GET_ID:
    Out += Record(VEK_CMD_GET_ID, 0, Id);
    break;
  case VEK_CMD_EVENT_TBAR:
    Out += Record(VEK_CMD_EVENT_TBAR, 0, Hex4(TBarPosition));
    break;
  case VEK_CMD_EVENT_JOYSTICK_AXIS:
    // Axes has 3 entries, so address 3 or above gets the bare acknowledgement.
    if (C.Address < Axes.size())
      Out += Record(VEK_CMD_EVENT_JOYSTICK_AXIS, C.Address, Hex2(Axes[C.Address]));
    break;
  default:
    break;
  }
  SendRaw(Out);
}

KeyboardPump::KeyboardPump(platform::ManualClock &Clock, KeyboardPeer *Peer, TKeyboardDriverHard *Driver)
    : fClock(Clock), fPeer(Peer), fDriver(Driver), fLastTick(Clock.Now()) {}

void KeyboardPump::ProcessEvents() {
  EventPump::ProcessEvents();
  if (fPeer)
    fPeer->Poll();
}

void KeyboardPump::Idle() {
  if (fPeer) {
    // Real bytes are given real time: manual time moves on only once the program has read what the
    // peer wrote, and a command in flight gets a moment to reach the peer.
    fPeer->Pty().WaitConsumed(500);
    if (fDriver && fDriver->QueueCount() > 0) {
      pollfd p{fPeer->Pty().MasterFd(), POLLIN, 0};
      poll(&p, 1, 1);
    }
    fPeer->Poll();
  }
  fClock.Advance(1);
  // The interval counts from the last tick run: from 1000, ticks come at 1025 and 1050. A clock
  // jump of 60 gives one tick, with no catching up.
  if (fDriver && fClock.Now() - fLastTick >= 25) {
    fLastTick = fClock.Now();
    fDriver->OnTimerUpdate();
  }
}

} // namespace peers
