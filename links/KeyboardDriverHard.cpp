/*
 * Drives the keyboard over a serial port with text records, one command in flight at a time.
 * SendCommand queues a command, and the head stays in the queue until it is acknowledged, refused
 * too often or cleared; OnTimerUpdate repeats it when no answer comes. OnReceive cuts the incoming
 * bytes into records, offers each to CheckForAcknowledge and passes the others on as a batch that
 * updates the key, coder, joystick and T-bar objects. Init must succeed in getting INIT
 * acknowledged before other commands go out; until then light settings are only marked as pending.
 * The light caches hold the wanted values, which is what allows them to be sent later.
 */
#include "links/KeyboardDriverHard.h"

#include "links/ComPort2.h"
#include "links/LogCommander.h"
#include "platform/Clock.h"
#include "platform/EventPump.h"

#include <algorithm>
#include <limits>
#include <map>
#include <utility>

namespace {

constexpr uint32_t Baud = 115200;
constexpr uint64_t ResendAfterMs = 100;
constexpr uint64_t ResetPulseMs = 50;
constexpr uint64_t ResetSettleMs = 1500;
constexpr uint64_t InitAnswerMs = 250;
constexpr uint64_t IdentityAnswerMs = 2000;
// Beyond this, text that waits for a command's answer is cut back to the last record start.
constexpr qsizetype ReceiveCap = 1024;

QString Latin1(const QByteArray &Bytes) { return QString::fromLatin1(Bytes); }

// Adds in 64 bits and clamps, so a long run of coder steps stops at the int32_t limits instead of
// overflowing.
int32_t SaturatingAdd(int32_t a, int32_t b) {
  const int64_t s = int64_t(a) + int64_t(b);
  return int32_t(std::clamp<int64_t>(s, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

} // namespace

TKeyboardDriverHard::TKeyboardDriverHard(TLogCommander *LogManager)
    : ComPort(std::make_unique<TComPort2>()), fLogManager(LogManager) {
  ComPort->SetBaud(Baud);
  ComPort->SetReceiveMode(rmRAW);
  // Chunks may begin or end anywhere in a record; OnReceive joins them.
  ComPort->ReceiveCallBack = [this](const QByteArray &Data) { OnReceive(Data); };
  if (fLogManager)
    Logger = fLogManager->CreateLogUnit("KeyboardDriver", false);
}

TKeyboardDriverHard::~TKeyboardDriverHard() {
  // The log unit goes back to the manager that made it. Logger is then cleared before Disconnect,
  // which logs and would otherwise use the deleted unit.
  if (fLogManager && Logger)
    fLogManager->DeleteLogUnit(Logger);
  Logger = nullptr;
  Disconnect();
  ComPort->ReceiveCallBack = nullptr;
  Queue.clear();
}

void TKeyboardDriverHard::Log(const QString &Name, const QString &Value) {
  if (Logger)
    Logger->AddToLog(Name, Value);
}

QString TKeyboardDriverHard::CommandText(const TKeyboardCommandObject &Command) {
  return QString::asprintf("Cmd : %x / @ : %d / Data : ", unsigned(Command.Command), int(Command.Address)) +
         Latin1(Command.Data);
}

void TKeyboardDriverHard::SetPort(const QString &Name) {
  Log("SetPort", "Setting ComPort to :" + Name);
  fPort = Name;
  ComPort->SetPort(Name);
}

bool TKeyboardDriverHard::Connect() {
  try {
    ComPort->Open();
  } catch (const EComError &) {
    // Reported below; later sends go to a closed port and Init fails.
  }
  // The port's own state decides the result, whether or not Open threw.
  const bool Open = ComPort->Opened();
  Log("Connect", QString("Connected : ") + (Open ? "True" : "False"));
  return Open;
}

void TKeyboardDriverHard::Disconnect() {
  Log("Disconnect", QString());
  ComPort->Close();
}

// ---- Waits and handshake

bool TKeyboardDriverHard::WaitFor(uint64_t LimitMs, const std::function<bool()> &Done) {
  platform::EventPump &Pump = platform::EventPump::Current();
  const uint64_t Start = platform::TickCount();
  for (;;) {
    if (Done())
      return true;
    if (platform::TickCount() - Start > LimitMs)
      return false;
    Pump.ProcessEvents();
    Pump.Idle();
  }
}

void TKeyboardDriverHard::Reset() {
  Log("Reset", QString());
  ComPort->SetDTR(true);
  // A condition that never holds makes WaitFor a plain delay that still serves events: first the
  // length of the DTR pulse, then the time to settle.
  WaitFor(ResetPulseMs, [] { return false; });
  ComPort->SetDTR(false);
  WaitFor(ResetSettleMs, [] { return false; });
}

bool TKeyboardDriverHard::Init() {
  Log("Init", QString());
  fLastCommandSentTick = 0;
  fFlushEventRequest = false;
  fInitialized = false;
  fScreenBackLight = true;
  Reset();
  // From here until the INIT answer, SendCommand lets only INIT through.
  fInit = false;
  SendCommand(VEK_CMD_INIT, 0, QByteArray());
  // The limit is longer than ResendAfterMs, so OnTimerUpdate can repeat INIT if it runs during the
  // wait. On failure the queue is emptied, or the timer would go on repeating INIT.
  if (!WaitFor(InitAnswerMs, [this] { return fInit; })) {
    ClearQueue();
    return false;
  }
  // Cleared so that answers from an earlier handshake cannot satisfy the wait below.
  fVersion.clear();
  fChecksum.clear();
  SendCommand(VEK_CMD_CHECKSUM, 0, QByteArray());
  SendCommand(VEK_CMD_VERSION, 0, QByteArray());
  SendCommand(VEK_CMD_EVENT_TBAR, 0, QByteArray());
  SendCommand(VEK_CMD_EVENT_JOYSTICK_AXIS, 0, QByteArray());
  SendCommand(VEK_CMD_EVENT_JOYSTICK_AXIS, 1, QByteArray());
  SendCommand(VEK_CMD_EVENT_JOYSTICK_AXIS, 2, QByteArray());
  SendCommand(VEK_CMD_GET_ID, 0, QByteArray());
  // Only version and checksum are required; the identity and the control positions may arrive
  // later. On failure fInit stays true while fInitialized stays false, so commands still flow
  // although the handshake is reported as failed.
  if (!WaitFor(IdentityAnswerMs, [this] { return !fVersion.isEmpty() && !fChecksum.isEmpty(); })) {
    // The keyboard took INIT, so lights set meanwhile still go out behind the unanswered queries.
    SendPendingLights();
    return false;
  }
  SendCommand(VEK_CMD_SCREEN_BACKLIGHT, 0, "00");
  fInitialized = true;
  SendPendingLights();
  return true;
}

// ---- Queue

void TKeyboardDriverHard::SendCommand(TKeyboardCommand Command, uint16_t Address, const QByteArray &Data) {
  // Before the handshake a light command leaves only a mark, as its value is in the cache. Any
  // other command is dropped here.
  if (!fInit && Command != VEK_CMD_INIT) {
    MarkLightPending(Command, Address);
    return;
  }
  // INIT starts the exchange afresh, so whatever was waiting is removed first, with its lights
  // marked for later.
  if (Command == VEK_CMD_INIT)
    ClearQueue();
  auto Object = std::make_unique<TKeyboardCommandObject>();
  Object->Command = Command;
  Object->Address = Address;
  Object->Data = Data;
  Queue.push_back(std::move(Object));
  // A queue of one means that nothing is in flight, so the command goes out now. Otherwise it
  // waits for the commands ahead of it to leave.
  if (Queue.size() == 1)
    SendNextCommand();
}

void TKeyboardDriverHard::SendNextCommand(bool LogIt) {
  if (Queue.empty())
    return;
  TKeyboardCommandObject &Head = *Queue.front();
  if (LogIt)
    Log("SendNextCmd", CommandText(Head));
  // The head is sent but not removed, which is why the same call serves for the first transmission
  // and for every repeat. The tick restarts the time-out each time.
  ComPort->Send(IntelHexCmdEncode(Head.Command, Head.Address, Head.Data) + "\r\n");
  Head.Sent = true;
  fLastCommandSentTick = platform::TickCount();
}

void TKeyboardDriverHard::RetireHead() {
  if (Queue.empty())
    return;
  const TKeyboardCommandObject &Head = *Queue.front();
  // The first time-out was logged when it happened; only a longer series needs this closing line
  // with its count.
  if (Head.Timeouts > 1)
    Log("!TIMEOUT!", CommandText(Head) + QString(" / Count : %1").arg(Head.Timeouts));
  Queue.pop_front();
}

void TKeyboardDriverHard::ClearQueue() {
  // Lights thrown away here were never seen by the keyboard; they go out again after the handshake.
  for (const auto &Object : Queue)
    MarkLightPending(Object->Command, Object->Address);
  // Retiring the head separately lets its time-out count reach the log before everything is
  // cleared.
  RetireHead();
  Queue.clear();
}

// True means the record was an answer and is used up; false hands it on as an event or as query
// data. OnReceive has already compared its size with what KeyboardRecordDataNeeded asks for,
// before Data is read here.
bool TKeyboardDriverHard::CheckForAcknowledge(const TIntelHexCommand &Record) {
  if (Queue.empty())
    return false;
  TKeyboardCommandObject &Head = *Queue.front();
  // A command not yet sent cannot have been answered, so it is sent now and the record is treated
  // as something else.
  if (!Head.Sent) {
    SendNextCommand();
    return false;
  }
  switch (Record.CommandType) {
  case VEK_CMD_NOT_READY:
    Refused();
    return true;
  case VEK_CMD_NACK:
    // An INIT that is refused waits for its time-out.
    if (Head.Command != VEK_CMD_INIT)
      Refused();
    return true;
  case VEK_CMD_ACK: {
    // The acknowledgement names its command in the first data byte. One for a different command
    // leaves the head waiting.
    if (Record.Data[0] != Head.Command)
      return false;
    // Must be read before RetireHead, which destroys the object that Head refers to.
    const bool WasInit = Head.Command == VEK_CMD_INIT;
    RetireHead();
    SendNextCommand();
    if (WasInit) {
      fPingAcknowledged = true;
      // This releases the first wait in Init and opens SendCommand to all other commands.
      fInit = true;
    }
    return true;
  }
  default:
    return false;
  }
}

void TKeyboardDriverHard::Refused() {
  TKeyboardCommandObject &Head = *Queue.front();
  ++Head.Refusals;
  // INIT is bounded by the handshake's own time-out; anything else must not block the queue for good.
  if (Head.Command != VEK_CMD_INIT && Head.Refusals > MaxRefusals) {
    // The log text is built while Head still exists; RetireHead would leave the reference
    // dangling.
    Log("CheckForAcknowledge", QString("Refused %1 times, dropped : ").arg(Head.Refusals) + CommandText(Head));
    RetireHead();
  }
  // Repeats the same head at once, or sends its successor if the head was just dropped.
  SendNextCommand();
}

// Expected to be called periodically: it drives long presses, repeats unanswered commands and ends
// the event flush. Time-outs alone never remove a command; it is repeated until an answer comes or
// the queue is cleared.
void TKeyboardDriverHard::OnTimerUpdate() {
  UpdateKeyState();
  if (!Queue.empty() && platform::TickCount() - fLastCommandSentTick > ResendAfterMs) {
    TKeyboardCommandObject &Head = *Queue.front();
    ++Head.Timeouts;
    // A series of time-outs is noted at its first and, with its count, when the command leaves.
    if (Head.Timeouts == 1)
      Log("!TIMEOUT!", CommandText(Head));
    const qsizetype Colon = ReceivedData.indexOf(':');
    // Buffer "xy:10" logs "xy"; without a colon the whole buffer is logged. It is then emptied
    // completely, so the answer to the repeat starts clean.
    const QByteArray Lost = Colon < 0 ? ReceivedData : ReceivedData.left(Colon);
    if (!Lost.isEmpty())
      Log("!TIMEOUT!",
          QString("Discarded data [\"%1\", (length = %2)]").arg(Latin1(Lost), QString::number(Lost.size())));
    ReceivedData.clear();
    // Only the first repeat is logged, which keeps a silent keyboard from filling the log.
    SendNextCommand(Head.Timeouts == 1);
  }
  // A flush request therefore lasts until the next timer call.
  fFlushEventRequest = false;
}

void TKeyboardDriverHard::UpdateKeyState() {
  for (int i = 0; i < KeyCount(); ++i)
    Key(i)->UpdateState();
}

// ---- Reception

void TKeyboardDriverHard::OnReceive(const QByteArray &Chunk) {
  ReceivedData += Chunk;
  std::vector<TIntelHexCommand> Batch;
  qsizetype Pos = 0, Start = 0, End = 0;
  while (IntelHexFindRecord(ReceivedData, Pos, Start, End)) {
    TIntelHexCommand Record;
    const bool Decoded = IntelHexCmdDecode(ReceivedData.mid(Start, End - Start), Record) &&
                         Record.DataSize >= KeyboardRecordDataNeeded(Record.CommandType);
    // Moves past the record even when decoding failed, so a damaged one is skipped and the loop
    // always advances.
    Pos = End;
    // The acknowledgement test stands before the flush test: dropping events must not drop the
    // answers that keep the queue moving.
    if (Decoded && !CheckForAcknowledge(Record) && !fFlushEventRequest)
      Batch.push_back(Record);
  }
  // What remains is the unfinished tail, which the next chunk may complete.
  ReceivedData.remove(0, Pos);
  TrimReceivedData();
  // The buffer is settled before any event runs: a handler may run the message loop and so receive again.
  ProcessBatch(Batch);
}

void TKeyboardDriverHard::TrimReceivedData() {
  // While a command waits, up to ReceiveCap bytes are kept whole, so that a time-out can log what
  // came instead of an answer.
  if (!Queue.empty() && ReceivedData.size() <= ReceiveCap)
    return;
  // Nothing before the last ":" can still become a record.
  const qsizetype Colon = ReceivedData.lastIndexOf(':');
  // For example, "ab:12:34" is cut to ":34".
  if (Colon < 0)
    ReceivedData.clear();
  else
    ReceivedData.remove(0, Colon);
  // A tail longer than the longest record can never become a valid one.
  if (ReceivedData.size() > IntelHexMaxRecordLength)
    ReceivedData.clear();
}

void TKeyboardDriverHard::ProcessBatch(const std::vector<TIntelHexCommand> &Batch) {
  // A fast T-bar gives one event with its last position; coder steps are summed so none is lost.
  std::map<uint16_t, size_t> LastTBar, LastCoder;
  std::map<uint16_t, int32_t> CoderSum;
  // The first pass only notes, for each address, the last T-bar and coder record and the coder's
  // sum. The second pass handles the records in order and skips those that were superseded, so key
  // and button events keep their place.
  for (size_t i = 0; i < Batch.size(); ++i) {
    const TIntelHexCommand &R = Batch[i];
    if (R.CommandType == VEK_CMD_EVENT_TBAR)
      LastTBar[R.Address] = i;
    else if (R.CommandType == VEK_CMD_EVENT_CODER) {
      LastCoder[R.Address] = i;
      // The word is signed: 0xFFFF counts as -1. Steps of +1, +1 and -3 from one coder give a
      // single event of -1, placed at the last record.
      CoderSum[R.Address] = SaturatingAdd(CoderSum[R.Address], int16_t(IntelHexExtractWord(R.Data, 0)));
    }
  }
  for (size_t i = 0; i < Batch.size(); ++i) {
    const TIntelHexCommand &R = Batch[i];
    if (R.CommandType == VEK_CMD_EVENT_TBAR && LastTBar[R.Address] != i) {
      Log("ProcessReceivedData", "Crunch TBar Event");
      continue;
    }
    if (R.CommandType == VEK_CMD_EVENT_CODER && LastCoder[R.Address] != i) {
      Log("ProcessReceivedData", "Crunch Coder Event");
      continue;
    }
    ProcessEvent(R, R.CommandType == VEK_CMD_EVENT_CODER ? CoderSum[R.Address] : 0);
  }
}

// Applies one record to the model or to a stored answer. Addresses and states come from the link,
// so they are compared with the element counts and enum limits before use; a record that does not
// fit is ignored.
void TKeyboardDriverHard::ProcessEvent(const TIntelHexCommand &R, int32_t CoderDelta) {
  const uint16_t Word = IntelHexExtractWord(R.Data, 0);
  switch (R.CommandType) {
  case VEK_CMD_EVENT_KB:
    if (R.Address < KeyCount() && R.Data[0] <= ksPressedLong)
      Key(R.Address)->SetKeyState(TKeyState(R.Data[0]));
    break;
  case VEK_CMD_EVENT_TBAR:
    if (R.Address < TBarCount())
      TBar(R.Address)->SetPosition(Word);
    break;
  case VEK_CMD_EVENT_JOYSTICK_AXIS:
    // All axis and button records go to joystick 0. The low address byte selects the axis, and the
    // position is a single byte, 0 to 255, around the default centre of 128.
    if (JoystickCount() > 0)
      Joystick(0)->SetAxisPosition(R.Address & 0xFF, R.Data[0]);
    break;
  case VEK_CMD_EVENT_JOYSTICK_BUTTON:
    if (JoystickCount() > 0 && R.Data[0] <= jbsPressed)
      Joystick(0)->SetButtonState(TJoystickButtonState(R.Data[0]));
    break;
  case VEK_CMD_EVENT_CODER_START:
    // Start records are not summed in ProcessBatch, so each brings its own signed step here.
    if (R.Address < CoderCount())
      Coder(R.Address)->SetDelta(int16_t(Word));
    break;
  case VEK_CMD_EVENT_CODER:
    if (R.Address < CoderCount())
      Coder(R.Address)->SetDelta(CoderDelta);
    break;
  case VEK_CMD_CHECKSUM:
    // Filling fChecksum and fVersion is what ends the second wait in Init.
    fChecksum = Latin1(HexBytes(R.Data, R.DataSize));
    break;
  case VEK_CMD_VERSION:
    fVersion = Latin1(HexBytes(R.Data, R.DataSize));
    break;
  case VEK_CMD_GET_ID:
    fID = Latin1(HexBytes(R.Data, R.DataSize));
    break;
  case VEK_CMD_CHENILLARD:
    fReady = true;
    break;
  case VEK_CMD_GET_ERROR:
    // Records for other addresses leave the error flag as it was.
    if (R.Address == 0xFFFF)
      fError = R.Data[0] != 0;
    break;
  case VEK_CMD_GET_DEV:
    fDev = Word;
    break;
  case VEK_CMD_GET_UPDATE_VERSION:
    fUpdateVersion = QString::asprintf("%d.%d", int(R.Data[0]), int(R.Data[1]));
    break;
  case VEK_CMD_GET_OPTIONS_VERSION:
    fOptions = Word;
    break;
  default:
    break;
  }
}

// ---- Lights

void TKeyboardDriverHard::MarkLightPending(TKeyboardCommand Command, uint16_t Address) {
  // Only a mark is stored, never a value, so several changes to one light before the handshake
  // become one command with the latest value. Commands that are not lights leave no mark.
  if (Command == VEK_CMD_KEY_LIGHT && Address < fKeyLightPending.size())
    fKeyLightPending[Address] = true;
  else if (Command == VEK_CMD_SECTION && Address < fSectionLightPending.size())
    fSectionLightPending[Address] = true;
  else if (Command == VEK_CMD_COLOR_INTENSITY && Address < fColorIntensityPending.size())
    fColorIntensityPending[Address] = true;
}

// Each mark is cleared before its command is sent; if SendCommand cannot queue it, it sets the
// mark again and the light is not lost.
void TKeyboardDriverHard::SendPendingLights() {
  if (!fInit)
    return;
  for (uint16_t c = 0; c < fColorIntensityPending.size(); ++c)
    if (std::exchange(fColorIntensityPending[c], false))
      SendCommand(VEK_CMD_COLOR_INTENSITY, c, Hex2(fColorIntensityCache[c]));
  for (uint16_t k = 0; k < fKeyLightPending.size(); ++k)
    if (std::exchange(fKeyLightPending[k], false))
      SendCommand(VEK_CMD_KEY_LIGHT, k, Hex4(fKeyLightCache[k].RedRythm) + Hex4(fKeyLightCache[k].GreenRythm));
  for (uint16_t s = 0; s < fSectionLightPending.size(); ++s)
    if (std::exchange(fSectionLightPending[s], false))
      SendCommand(VEK_CMD_SECTION, s, Hex4(fSectionLightCache[s].Rythm));
}

void TKeyboardDriverHard::SetKeyLight(TKeyboardKey Key, const TKeyLight &Light, bool Force) {
  const int k = int(Key);
  if (k < 0 || k >= KeyboardKeyCount)
    return;
  // An unchanged light costs no traffic; Force sends it anyway, for instance when the keyboard may
  // have lost its state.
  if (!Force && fKeyLightCache[size_t(k)] == Light)
    return;
  // The cache is written before SendCommand, because a light held back until after the handshake
  // takes its value from there.
  fKeyLightCache[size_t(k)] = Light;
  SendCommand(VEK_CMD_KEY_LIGHT, uint16_t(k), Hex4(Light.RedRythm) + Hex4(Light.GreenRythm));
}

void TKeyboardDriverHard::SetSectionLight(TKeyboardSection Section, uint16_t Rythm, bool Force) {
  const int s = int(Section);
  if (s < 0 || size_t(s) >= fSectionLightCache.size())
    return;
  if (!Force && fSectionLightCache[size_t(s)].Rythm == Rythm)
    return;
  fSectionLightCache[size_t(s)].Rythm = Rythm;
  SendCommand(VEK_CMD_SECTION, uint16_t(s), Hex4(Rythm));
}

// Leaves the Exit and Enter keys as they are. Without Force only lights that differ from the cache
// are sent, so repeating the call adds nothing to the queue.
void TKeyboardDriverHard::SetAllLights(const TKeyLight &Light, uint16_t Rythm, bool Force) {
  for (int k = 0; k < KeyboardKeyCount; ++k)
    if (k != kkSettingsCancel && k != kkSettingsOk)
      SetKeyLight(TKeyboardKey(k), Light, Force);
  for (int s = ksPresetMemory; s <= ksSourcePreview; ++s)
    SetSectionLight(TKeyboardSection(s), Rythm, Force);
}

void TKeyboardDriverHard::SetColorIntensity(TColorChannel Channel, uint8_t Value, bool Force) {
  const int c = int(Channel);
  if (c < 0 || size_t(c) >= fColorIntensityCache.size())
    return;
  if (!Force && fColorIntensityCache[size_t(c)] == Value)
    return;
  fColorIntensityCache[size_t(c)] = Value;
  SendCommand(VEK_CMD_COLOR_INTENSITY, uint16_t(c), Hex2(Value));
}

void TKeyboardDriverHard::SetScreenBacklight(bool On, bool Force) {
  if (!Force && fScreenBackLight == On)
    return;
  fScreenBackLight = On;
  // The value is inverted on the link: "00" turns the backlight on, "01" turns it off.
  SendCommand(VEK_CMD_SCREEN_BACKLIGHT, 0, On ? "00" : "01");
}

void TKeyboardDriverHard::StartChenillard(uint8_t Number) {
  // Cleared before sending, so that a later true can only come from a record received after this
  // call.
  fReady = false;
  SendCommand(VEK_CMD_CHENILLARD, 0, Hex2(Number));
}

// ---- Keys

void TKeyboardDriverHard::SetKeyFlushNextEvent(int Key) {
  // Only the low seven bits count, so 0x85 addresses key 5; a number without a key object is
  // ignored. The class name is needed because the parameter hides the Key method.
  if (TKey *k = TKeyboardDriver::Key(Key & 0x7F))
    k->flushNextEvent = true;
}

// Answers from the cache, so it tells what was last requested, not what the keyboard has
// confirmed.
bool TKeyboardDriverHard::CheckKeyLightOn(int Key) const {
  const TKeyLight Light = KeyLight(Key);
  return Light.RedRythm != 0 || Light.GreenRythm != 0;
}

// A key that does not exist counts as released.
TKeyState TKeyboardDriverHard::GetKeyState(int Key) const {
  const TKey *k = TKeyboardDriver::Key(Key);
  return k ? k->State() : ksReleased;
}

TKeyLight TKeyboardDriverHard::KeyLight(int Key) const {
  if (Key < 0 || Key >= KeyboardKeyCount)
    return TKeyLight();
  return fKeyLightCache[size_t(Key)];
}

TSectionLight TKeyboardDriverHard::SectionLight(int Section) const {
  if (Section < 0 || size_t(Section) >= fSectionLightCache.size())
    return TSectionLight();
  return fSectionLightCache[size_t(Section)];
}

uint8_t TKeyboardDriverHard::ColorIntensity(int Channel) const {
  if (Channel < 0 || size_t(Channel) >= fColorIntensityCache.size())
    return 0;
  return fColorIntensityCache[size_t(Channel)];
}
