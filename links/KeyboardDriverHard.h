// The serial link to the console keyboard: Intel-HEX records over RS-232, one command in flight at a
// time, the reset and start-up handshake, and caches of the lights so that a light goes out only on change.
#pragma once
#include "links/KeyboardDriver.h"
#include "links/KeyboardRecord.h"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include <QByteArray>
#include <QString>

class TComPort2;
class TLogCommander;
class TLogUnit;

// A key's red and green blink patterns; 0 is off.
struct TKeyLight {
  uint16_t RedRythm = 0;
  uint16_t GreenRythm = 0;
  bool operator==(const TKeyLight &) const = default;
};

// The named lights (red / green rhythm words).
namespace keylights {
inline constexpr TKeyLight Off{0x0000, 0x0000};
inline constexpr TKeyLight GreenBlink{0x0000, 0xAAAA};
inline constexpr TKeyLight RedBlink{0xAAAA, 0x0000};
inline constexpr TKeyLight BothBlink{0xAAAA, 0xAAAA};
inline constexpr TKeyLight Green{0x0000, 0xFFFF};
inline constexpr TKeyLight Red{0xFFFF, 0x0000};
inline constexpr TKeyLight Both{0xFFFF, 0xFFFF};
inline constexpr TKeyLight PageMark{0x8080, 0xAAAA};
inline constexpr TKeyLight Pressed{0xEAEA, 0xEAEA};
} // namespace keylights

// The blink pattern of a key section.
struct TSectionLight {
  uint16_t Rythm = 0;
  bool operator==(const TSectionLight &) const = default;
};

// One queued command; only the head of the queue is on the wire.
class TKeyboardCommandObject {
public:
  TKeyboardCommand Command = VEK_CMD_INIT;
  uint16_t Address = 0;
  // The data bytes, already as hex digits.
  QByteArray Data;
  bool Sent = false;
  // NACK and NOT_READY answers so far, and time-outs so far.
  int Refusals = 0;
  int Timeouts = 0;
};

class TKeyboardDriverHard : public TKeyboardDriver {
public:
  // With a log manager, the link logs into the unit "KeyboardDriver", which starts inactive.
  explicit TKeyboardDriverHard(TLogCommander *LogManager = nullptr);
  ~TKeyboardDriverHard() override;

  // How often the keyboard may refuse one command before it is given up.
  static constexpr int MaxRefusals = 10;

  void SetPort(const QString &Name);
  // Opens the port; answers whether it is open.
  bool Connect();
  void Disconnect();
  // Resets the keyboard and runs the handshake; the waits keep the message loop running.
  bool Init();

  // Before INIT is acknowledged every command but INIT is dropped; an INIT empties the queue first.
  void SendCommand(TKeyboardCommand Command, uint16_t Address, const QByteArray &Data);

  void SetColorIntensity(TColorChannel Channel, uint8_t Value, bool Force);
  // Every key but Exit and Enter takes Light, then every section takes Rythm.
  void SetAllLights(const TKeyLight &Light, uint16_t Rythm, bool Force);
  void SetKeyLight(TKeyboardKey Key, const TKeyLight &Light, bool Force);
  void SetSectionLight(TKeyboardSection Section, uint16_t Rythm, bool Force);
  void SetScreenBacklight(bool On, bool Force);
  void StartChenillard(uint8_t Number);

  // The key (low 7 bits of Key) swallows its next state change; ignored when out of range.
  void SetKeyFlushNextEvent(int Key);
  // The cached light of the key has a red or green pattern.
  bool CheckKeyLightOn(int Key) const;
  TKeyState GetKeyState(int Key) const;

  // Every 25 ms: the long presses, the resend of a command that got no answer, the end of an event flush.
  void OnTimerUpdate();
  void UpdateKeyState();

  // The port's receive handler: a chunk of bytes as the port delivered it.
  void OnReceive(const QByteArray &Chunk);

  QString Port() const { return fPort; }
  bool Ready() const { return fReady; }
  QString Version() const { return fVersion; }
  QString Checksum() const { return fChecksum; }
  QString ID() const { return fID; }
  uint16_t Dev() const { return fDev; }
  QString UpdateVersion() const { return fUpdateVersion; }
  uint16_t Options() const { return fOptions; }
  bool Error() const { return fError; }
  bool PingAcknowledged() const { return fPingAcknowledged; }
  bool Initialized() const { return fInitialized; }
  TKeyLight KeyLight(int Key) const;
  TSectionLight SectionLight(int Section) const;
  uint8_t ColorIntensity(int Channel) const;
  bool flushEventRequest() const { return fFlushEventRequest; }
  void SetFlushEventRequest(bool Value) { fFlushEventRequest = Value; }

  // Commands waiting, the one on the wire included.
  int QueueCount() const { return int(Queue.size()); }
  // Received bytes not yet consumed.
  int ReceivedDataSize() const { return int(ReceivedData.size()); }

private:
  void Log(const QString &Name, const QString &Value);
  static QString CommandText(const TKeyboardCommandObject &Command);
  void Reset();
  // Runs the message loop until Done answers true or more than LimitMs have passed.
  bool WaitFor(uint64_t LimitMs, const std::function<bool()> &Done);
  void SendNextCommand(bool LogIt = true);
  // Removes the head, noting a series of time-outs when it had several.
  void RetireHead();
  void ClearQueue();
  bool CheckForAcknowledge(const TIntelHexCommand &Record);
  void Refused();
  void ProcessBatch(const std::vector<TIntelHexCommand> &Batch);
  void ProcessEvent(const TIntelHexCommand &Record, int32_t CoderDelta);
  void TrimReceivedData();
  // A light that could not be sent yet is remembered and goes out after the handshake.
  void MarkLightPending(TKeyboardCommand Command, uint16_t Address);
  void SendPendingLights();

  QByteArray ReceivedData;
  std::deque<std::unique_ptr<TKeyboardCommandObject>> Queue;
  std::unique_ptr<TComPort2> ComPort;
  QString fPort;
  bool fInit = false;
  bool fPingAcknowledged = false;
  bool fReady = true;
  QString fVersion, fChecksum, fID;
  uint16_t fDev = 0;
  QString fUpdateVersion;
  uint16_t fOptions = 0;
  bool fError = false;
  std::array<uint8_t, 4> fColorIntensityCache{7, 7, 7, 7};
  std::array<TKeyLight, KeyboardKeyCount> fKeyLightCache{};
  std::array<TSectionLight, 4> fSectionLightCache{};
  TLogCommander *fLogManager = nullptr;
  TLogUnit *Logger = nullptr;
  uint64_t fLastCommandSentTick = 0;
  bool fFlushEventRequest = false;
  bool fInitialized = false;
  bool fScreenBackLight = true;
  std::array<bool, 4> fColorIntensityPending{};
  std::array<bool, KeyboardKeyCount> fKeyLightPending{};
  std::array<bool, 4> fSectionLightPending{};
};
