// The protocol driver of one switcher of a family on the common core: the family's variables, the
// handshake by model code and the full query, and the flow control of writes (a history of writes that
// await their echo, a send buffer behind it, expiry, and no resend of a value the switcher holds).
#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "drivers/common/FamilySpec.h"
#include "links/DeviceDriver.h"

// One write of the flow control.
struct TCommandRecord {
  uint64_t tick = 0; // when it was handed to the link, or buffered until then
  int32_t varNumber = 0;
  TIndexList listIndex;
  uint16_t value = 0;
};

class TCommonDriver : public TDeviceDriver {
public:
  // Writes sent ahead of their echoes: a direct send while at most this many wait (so one more may go),
  // and the buffer drains while fewer wait.
  static constexpr size_t MaxHistory = 40;
  // A buffer that holds more than this many loses one before the next write joins it.
  static constexpr size_t MaxSendBuffer = 120;
  // The history is dropped whole once its oldest write is older than this.
  static constexpr uint64_t HistoryExpiry = 5000;

  explicit TCommonDriver(const TFamilySpec &Spec, TLogCommander *LogCommander = nullptr);
  ~TCommonDriver() override;

  const TFamilySpec &Spec() const { return fSpec; }
  // True while a write awaits its echo.
  bool waitingAnswer() const { return CheckCommandHistory(); }
  bool filterSend() const { return fFilterSend; }
  void setFilterSend(bool Value) { fFilterSend = Value; }
  bool filterReceive() const { return fFilterReceive; }
  void setFilterReceive(bool Value) { fFilterReceive = Value; }
  const std::deque<TCommandRecord> &CommandHistory() const { return fCommandHistory; }
  const std::deque<TCommandRecord> &CommandSendBuffer() const { return fCommandSendBuffer; }
  // The connection timer; tests fire it themselves.
  platform::Timer &Timer() { return fTimer; }
  const platform::Timer &Timer() const { return fTimer; }

  bool CheckCommandHistory() const { return !fCommandHistory.empty(); }
  void ClearCommandHistory() { fCommandHistory.clear(); }
  void ClearCommandSendBuffer() { fCommandSendBuffer.clear(); }
  // Moves buffered writes to the link while fewer than MaxHistory await their echo.
  void SendBufferVar();

  bool CheckConnectionAcknowledged() override;
  bool CheckQueryAllVarsDone() override;
  void SendConnectionRequest() override;
  void SendQueryAllVars() override;
  void OnDeviceComDriverAfterCommandReceived(TDeviceComDriver *Sender, QLatin1StringView Mnemonic, int32_t Value,
                                             const TIndexList &Indexes) override;
  void OnTimerUpdate() override;
  void SendVar(int32_t VarNumber, const TIndexList &Indexes, uint16_t Value) override;
  bool CheckDeviceSupported(TDeviceType DeviceType) override;

private:
  // Goes out at once and awaits no echo: the probe's variable, and the rows the switcher never answers.
  bool SentWithoutRecord(int32_t VarNumber) const;
  // A reply to the base and then the buffer's turn, each unless filtered.
  void ReceiveReply(TDeviceComDriver *Sender, QLatin1StringView Mnemonic, int32_t Value, const TIndexList &Indexes);
  // The same while writes await their echo: first the oldest leaves the history when this is its echo.
  void ReceiveAwaitedReply(TDeviceComDriver *Sender, QLatin1StringView Mnemonic, int32_t Value,
                           const TIndexList &Indexes);
  // The frame text of a write, as the link sends it.
  QString WriteFrame(const TCommandRecord &Record) const;
  // Makes room in a full buffer for Incoming: a write that a newer one to the same cell replaces goes
  // first, else the oldest.
  void DropFromFullBuffer(const TCommandRecord &Incoming);

  const TFamilySpec &fSpec;
  std::vector<std::unique_ptr<TDeviceVariable>> fVariables;
  std::vector<bool> fNeverAnswered;
  std::deque<TCommandRecord> fCommandHistory;
  std::deque<TCommandRecord> fCommandSendBuffer;
  bool fFilterSend = true;
  bool fFilterReceive = false;
};
