// The base of every switcher family's protocol driver: numbered variables read and written as text over the
// transport, replies matched by answer mnemonic, and the 1000 ms connection machine that probes the
// switcher, asks for every variable after a (re)connection and reconnects a dead link.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <QString>

#include "links/ConnectionTypes.h"
#include "links/DeviceComDriver.h"
#include "links/DeviceVariable.h"
#include "platform/LifeGuard.h"
#include "platform/Timer.h"

class TLogCommander;
class TLogUnit;

// A driver's variables by number, as pointers. Every change goes through here and is counted, so that
// what was taken from the list knows whether it still is the list's.
class TVariableList {
public:
  TDeviceVariable *operator[](size_t Number) const { return fItems[Number]; }
  size_t size() const { return fItems.size(); }
  bool empty() const { return fItems.empty(); }
  auto begin() const { return fItems.cbegin(); }
  auto end() const { return fItems.cend(); }
  void push_back(TDeviceVariable *Variable) {
    fItems.push_back(Variable);
    ++fGeneration;
  }
  void clear() {
    fItems.clear();
    ++fGeneration;
  }
  // Changes with every change of the list.
  uint64_t Generation() const { return fGeneration; }

private:
  std::vector<TDeviceVariable *> fItems;
  uint64_t fGeneration = 0;
};

class TDeviceDriver : public TReplySink {
public:
  static constexpr int TimerInterval = 1000;
  // How long the machine waits for a reply before it probes, and for the next reply of a full query.
  static constexpr uint64_t ReceptionTimeout = 1000;
  static constexpr uint64_t ReconnectionDelay = 10000;

  TDeviceDriver();
  // With a log unit "DeviceDriver_" and the remote address, requested active.
  explicit TDeviceDriver(TLogCommander *LogCommander);
  virtual ~TDeviceDriver();
  TDeviceDriver(const TDeviceDriver &) = delete;
  TDeviceDriver &operator=(const TDeviceDriver &) = delete;

  TDeviceType DeviceType() const { return fDeviceType; }
  TDeviceComDriver *ComDriver() const { return fComDriver.get(); }
  bool Connected() const { return fConnected; }
  bool ForceConnection() const { return fForceConnection; }
  void SetForceConnection(bool Value) { fForceConnection = Value; }
  TConnectionInfo ConnectionInfo() const { return fConnectionInfo; }
  TConnectionState ConnectionState() const { return fConnectionState; }
  bool QueryAllVarsOnConnect() const { return fQueryAllVarsOnConnect; }
  void SetQueryAllVarsOnConnect(bool Value) { fQueryAllVarsOnConnect = Value; }
  TLogUnit *Logger() const { return fLogger; }
  const platform::Timer &Timer() const { return fTimer; }
  // The tick count at which a reconnection is due; 0 for none.
  uint64_t TimeReconnection() const { return fTime_Reconnection; }
  int32_t VariableCount() const { return int32_t(flistVariables.size()); }
  TDeviceVariable *Variable(int32_t VarNumber) const {
    return VarNumber < 0 || VarNumber >= VariableCount() ? nullptr : flistVariables[size_t(VarNumber)];
  }

  // Raised on every change of ConnectionInfo (Sender: this driver).
  std::function<void(TDeviceDriver *Sender)> OnConnectionChange;
  // A reply changed a stored value (one refused by the limits or the index list changes none).
  std::function<void(TDeviceDriver *Sender, int32_t VarNumber, const TIndexList &Indexes)> OnAfterVariableChange;
  // A reply for a known variable arrived (raised before OnAfterVariableChange).
  std::function<void(TDeviceDriver *Sender, int32_t VarNumber, const TIndexList &Indexes)> OnAfterVariableReceived;

  // Local copies only; a number outside the list reads 0 and writes nothing.
  uint16_t GetVarDefaultValue(int32_t VarNumber) const;
  uint16_t GetVar(int32_t VarNumber, const TIndexList &Indexes) const;
  void SetVar(int32_t VarNumber, const TIndexList &Indexes, uint16_t Value);
  uint16_t GetLastRequest(int32_t VarNumber, const TIndexList &Indexes) const;
  void SetLastRequest(int32_t VarNumber, const TIndexList &Indexes, uint16_t Value);

  // A read: the indexes joined by "," then the request mnemonic ("2,7Sg"), sent in any connection state.
  void QueryVar(int32_t VarNumber, const TIndexList &Indexes);

  void OpenConnection();
  void CloseConnection();

  // "2,7" for the cell (2, 7), with TrailingComma "2,7,"; the empty list gives "" either way.
  static QString ConvertListIndexToString(const TIndexList &Indexes, bool TrailingComma);
  void SetConnectionInfo(TConnectionInfo Info);

  void OnDeviceComDriverAfterIPChange(TDeviceComDriver *Sender);
  void OnDeviceComDriverConnectionError(TDeviceComDriver *Sender);
  // A setter reopened the link: whatever answers now is probed and fully queried, as after a reconnection.
  void OnDeviceComDriverReopened(TDeviceComDriver *Sender);

  // ---- what a family fills in, in slot order ----
  // Whether the switcher answered the probe and is a supported model.
  virtual bool CheckConnectionAcknowledged() = 0;
  // Whether the full query has ended.
  virtual bool CheckQueryAllVarsDone() = 0;
  virtual void SendConnectionRequest() = 0;
  virtual void SendQueryAllVars() = 0;
  // One reply record of the transport: matched to the first variable whose answer mnemonic it is.
  void OnDeviceComDriverAfterCommandReceived(TDeviceComDriver *Sender, QLatin1StringView Mnemonic, int32_t Value,
                                             const TIndexList &Indexes) override;
  // One received line that is not a reply record.
  virtual void OnDeviceComDriverAfterDebugReceived(TDeviceComDriver *Sender, const QString &Line);
  // The connection machine; the timer runs it every 1000 ms.
  virtual void OnTimerUpdate();
  // A write: the indexes each followed by ",", the value, the request mnemonic ("2,7,300Sg"); only while
  // ConnectionInfo is ciReady.
  virtual void SendVar(int32_t VarNumber, const TIndexList &Indexes, uint16_t Value);
  virtual bool CheckDeviceSupported(TDeviceType DeviceType) = 0;

protected:
  void Log(const QString &Name, const QString &Value);
  // Marks the link dead: ciClosed and a reconnection in ReconnectionDelay ms.
  void ScheduleReconnection();
  // Closes the transport and reconnects as after a dead link: probe and full query again.
  void RestartLink();
  // The start of every open: ciOpening, the machine back at its first step, no reconnection pending.
  void BeginConnection();
  // The timer for a link that opened; for one that did not, ciClosed (no link type) or a reconnection.
  void ConnectionOpened(bool Opened);
  // The lowest number whose answer mnemonic is Mnemonic; -1 for none.
  int32_t FindAnswer(QLatin1StringView Mnemonic);

  TDeviceType fDeviceType = 0;
  std::unique_ptr<TDeviceComDriver> fComDriver;
  // Index = variable number. The family creates and frees the variables; the list only points at them.
  // It is filled once, before the link opens; replies are looked up through an index of it.
  TVariableList flistVariables;
  TLogUnit *fLogger = nullptr;
  platform::Timer fTimer{TimerInterval};
  uint64_t fTime_LastReception = 0;
  uint64_t fTime_Reconnection = 0;
  bool fConnected = false;
  bool fPreviousConnected = false;
  bool fForceConnection = false;
  TConnectionState fConnectionState = csSEND;
  TConnectionInfo fConnectionInfo = ciClosed;
  bool fQueryAllVarsOnConnect = true;
  // The model of the link's last acknowledgement since its owner opened it or a setter reopened it;
  // 0 for none. Reconnections keep it: the same switcher is expected back.
  TDeviceType fAcknowledgedType = 0;

private:
  // What a reply touches of its variable, kept in the answer index so that matching a line reads one
  // cache line and the cell: the variable's cells, limits and (up to InlineDims) dimensions.
  static constexpr uint32_t InlineDims = 4;
  struct alignas(64) TAnswerSlot {
    uint64_t Key = 0;
    TDeviceVariable *Variable = nullptr;
    uint16_t *Cells = nullptr;
    uint16_t *LastRequests = nullptr;
    int32_t Number = -1; // -1 marks a free slot
    uint16_t Min = 0, Max = 0, Default = 0;
    uint16_t DimCount = 0; // above InlineDims: the variable computes its cells itself
    uint32_t Dims[InlineDims] = {};
    int32_t LogName = -1; // the variable's name in the log unit's received records; -1: as text
  };
  // The cell the reply addresses, its log record, the store and OnAfterVariableChange; false when an
  // event handler released the driver.
  inline bool ApplyReply(const TAnswerSlot &Hot, int32_t Value, const TIndexList &Indexes,
                         const platform::LifeGuard::Watch &Life);
  // The received record of a reply; only with a log unit.
  void LogReply(const TAnswerSlot &Hot, const TIndexList &Indexes, uint16_t Old, int32_t Value);
  // The same for a variable the index does not hold now.
  bool ApplyUnindexedReply(int32_t Number, int32_t Value, const TIndexList &Indexes,
                           const platform::LifeGuard::Watch &Life);
  static TAnswerSlot HotPart(TDeviceVariable *Variable, int32_t Number, uint64_t Key);
  void BuildAnswerIndex();
  // The index slot of Mnemonic's variable; nullptr when it is not in the index (then Number is the
  // list's lowest such number, or -1). Padded: at least 8 bytes from Mnemonic's start are readable.
  template <bool Padded> inline const TAnswerSlot *FindAnswerSlot(QLatin1StringView Mnemonic, int32_t &Number);

  // Answer mnemonic -> lowest variable number, for the list as it was when the index was built: an open
  // table of packed mnemonics probed from the top bits of their hash.
  size_t AnswerSlot(uint64_t Key) const { return size_t((Key * 0x9E3779B97F4A7C15u) >> fAnswerShift); }
  std::vector<TAnswerSlot> fAnswerSlots;
  int fAnswerShift = 60;
  // The list's generation the index was built from; another one means the list changed since.
  uint64_t fAnswerGeneration = ~uint64_t(0);
  platform::LifeGuard fLife;
};
