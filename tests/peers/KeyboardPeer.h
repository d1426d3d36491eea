// The console keyboard's firmware on a pseudo-terminal: it acknowledges commands, answers the identity,
// T-bar and joystick queries, and sends key, coder, joystick and T-bar records when the test asks.
#pragma once
#include "links/KeyboardDriver.h"
#include "links/KeyboardRecord.h"
#include "platform/Clock.h"
#include "platform/EventPump.h"
#include "tests/peers/PseudoTerminal.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <vector>

class QSocketNotifier;
class TKeyboardDriver;
class TKeyboardDriverHard;

namespace peers {

// A copy of a keyboard event's fields: the event itself lives only during the handler's call.
struct SeenEvent {
  TobEventType Type;
  int Number;
  int Value;
  int Axis = -1;
  bool operator==(const SeenEvent &) const = default;
};
void PrintTo(const SeenEvent &Event, std::ostream *os);

// Binds the driver's event handler to append a copy of every event to Events.
void RecordEvents(TKeyboardDriver &Driver, std::vector<SeenEvent> &Events);

class KeyboardPeer {
public:
  // What the peer answers to a command.
  enum class Answer { Ack, Silent, Nack, NotReady, Garbage };

  KeyboardPeer();
  ~KeyboardPeer();
  KeyboardPeer(const KeyboardPeer &) = delete;
  KeyboardPeer &operator=(const KeyboardPeer &) = delete;

  bool IsOpen() const { return fPty.IsOpen(); }
  QString SlavePath() const { return fPty.SlavePath(); }
  PseudoTerminal &Pty() { return fPty; }

  // The answer to every command without an answer of its own.
  void SetAnswer(Answer Value) { fAnswer = Value; }
  // The answer to one command code for its next Times arrivals (-1: for good), then the general one.
  void SetAnswerFor(uint8_t Command, Answer Value, int Times = -1);

  // Identity and positions the peer reports.
  QByteArray Checksum = "A1B2C3";
  QByteArray Version = "0103";
  QByteArray Id = "0011223344556677";
  uint16_t TBarPosition = 0x0200;
  std::array<uint8_t, 3> Axes{128, 128, 128};

  // Scripted records, each with CR LF, written at once.
  void SendRecord(uint8_t Command, uint16_t Address, const QByteArray &HexData);
  void SendKey(int Key, int State);
  void SendCoder(int Coder, int16_t Delta, bool Start = false);
  void SendAxis(int Axis, uint8_t Position);
  void SendButton(int State);
  void SendTBar(int TBar, uint16_t Position);
  void SendRaw(const QByteArray &Bytes);
  // The record text as the peer would send it, without writing it.
  static QByteArray Record(uint8_t Command, uint16_t Address, const QByteArray &HexData);

  // Reads what the program sent and answers it; also runs from the event loop on its own.
  void Poll();

  // Every record the program sent, in order, each with its CR LF.
  const QList<QByteArray> &Received() const { return fReceived; }
  // How often a record was received.
  int Count(const QByteArray &Record) const;
  void ClearReceived() { fReceived.clear(); }

private:
  void Handle(const QByteArray &Line);
  Answer AnswerFor(uint8_t Command);

  PseudoTerminal fPty;
  std::unique_ptr<QSocketNotifier> fNotifier;
  QByteArray fBuffer;
  QList<QByteArray> fReceived;
  Answer fAnswer = Answer::Ack;
  struct Special {
    Answer Value;
    int Times;
  };
  std::map<uint8_t, Special> fSpecial;
};

// The message loop of a keyboard test: every idle round lets 1 ms of the manual clock pass, runs the
// driver's 25 ms tick as the dispatcher would, and first lets bytes on their way through the pty arrive.
class KeyboardPump : public platform::EventPump {
public:
  KeyboardPump(platform::ManualClock &Clock, KeyboardPeer *Peer, TKeyboardDriverHard *Driver);

  void ProcessEvents() override;
  void Idle() override;
  // Runs the loop for Ms of manual time.
  void Run(uint64_t Ms) { Sleep(Ms); }
  // Runs the loop until Done or Ms of manual time have passed.
  bool RunUntil(const std::function<bool()> &Done, uint64_t Ms) { return WaitUntil(Done, Ms); }

private:
  platform::ManualClock &fClock;
  KeyboardPeer *fPeer;
  TKeyboardDriverHard *fDriver;
  uint64_t fLastTick;
};

} // namespace peers
