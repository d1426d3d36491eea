#include "drivers/common/CommonDriver.h"

#include "platform/Clock.h"

namespace {
const QString kNeverAnswered = QStringLiteral("NULL");
} // namespace

TCommonDriver::TCommonDriver(const TFamilySpec &Spec, TLogCommander *LogCommander)
    : TDeviceDriver(LogCommander), fSpec(Spec) {
  fVariables.reserve(size_t(Spec.Count));
  for (int32_t n = 0; n < Spec.Count; ++n) {
    fVariables.push_back(std::make_unique<TDeviceVariable>(Spec.Table[n]));
    flistVariables.push_back(fVariables.back().get());
    fNeverAnswered.push_back(fVariables.back()->Answer() == kNeverAnswered);
  }
}

TCommonDriver::~TCommonDriver() {
  ClearCommandHistory();
  ClearCommandSendBuffer();
  // The base still logs and closes the link; the list must not point at freed variables meanwhile.
  flistVariables.clear();
}

bool TCommonDriver::SentWithoutRecord(int32_t VarNumber) const {
  return VarNumber == fSpec.VarDEV || fNeverAnswered[size_t(VarNumber)];
}

QString TCommonDriver::WriteFrame(const TCommandRecord &Record) const {
  return ConvertListIndexToString(Record.listIndex, true) + QString::number(Record.value) +
         flistVariables[size_t(Record.varNumber)]->Request();
}

void TCommonDriver::SendVar(int32_t VarNumber, const TIndexList &Indexes, uint16_t Value) {
  if (fFilterSend)
    return;
  SendBufferVar();
  if (VarNumber < 0 || VarNumber >= VariableCount())
    return;
  const uint16_t current = GetVar(VarNumber, Indexes);
  if (VarNumber != fSpec.NeverDroppedVar && GetLastRequest(VarNumber, Indexes) == current && Value == current)
    return;
  if (SentWithoutRecord(VarNumber)) {
    TDeviceDriver::SendVar(VarNumber, Indexes, Value);
    return;
  }
  TCommandRecord record{platform::TickCount(), VarNumber, Indexes, Value};
  if (fCommandHistory.size() <= MaxHistory && fCommandSendBuffer.empty()) {
    TDeviceDriver::SendVar(VarNumber, Indexes, Value);
    fCommandHistory.push_back(std::move(record));
    return;
  }
  if (fCommandSendBuffer.size() > MaxSendBuffer)
    DropFromFullBuffer(record);
  SetLastRequest(VarNumber, Indexes, Value);
  fCommandSendBuffer.push_back(std::move(record));
  Log(QStringLiteral("SendVar"), QStringLiteral("Buffering"));
}

void TCommonDriver::DropFromFullBuffer(const TCommandRecord &Incoming) {
  const auto sameCell = [](const TCommandRecord &a, const TCommandRecord &b) {
    return a.varNumber == b.varNumber && a.listIndex == b.listIndex;
  };
  auto dropped = fCommandSendBuffer.begin();
  for (auto it = fCommandSendBuffer.begin(); it != fCommandSendBuffer.end(); ++it) {
    bool superseded = sameCell(*it, Incoming);
    for (auto later = it + 1; !superseded && later != fCommandSendBuffer.end(); ++later)
      superseded = sameCell(*it, *later);
    if (superseded) {
      dropped = it;
      break;
    }
  }
  Log(QStringLiteral("SendVar"), QStringLiteral("Buffer full, dropped ") + WriteFrame(*dropped));
  fCommandSendBuffer.erase(dropped);
}

void TCommonDriver::SendBufferVar() {
  while (fCommandHistory.size() < MaxHistory && !fCommandSendBuffer.empty()) {
    TCommandRecord record = std::move(fCommandSendBuffer.front());
    fCommandSendBuffer.pop_front();
    TDeviceDriver::SendVar(record.varNumber, record.listIndex, record.value);
    record.tick = platform::TickCount();
    fCommandHistory.push_back(std::move(record));
  }
}

[[gnu::always_inline]] inline void TCommonDriver::ReceiveReply(TDeviceComDriver *Sender, QLatin1StringView Mnemonic,
                                                                int32_t Value, const TIndexList &Indexes) {
  if (!fFilterReceive)
    TDeviceDriver::OnDeviceComDriverAfterCommandReceived(Sender, Mnemonic, Value, Indexes);
  if (!fFilterSend)
    SendBufferVar();
}

// Out of line: the comparison of texts would cost every reply, echo or not, the frame it needs.
[[gnu::noinline]] void TCommonDriver::ReceiveAwaitedReply(TDeviceComDriver *Sender, QLatin1StringView Mnemonic,
                                                          int32_t Value, const TIndexList &Indexes) {
  if (flistVariables[size_t(fCommandHistory.front().varNumber)]->Answer() == Mnemonic)
    fCommandHistory.pop_front();
  ReceiveReply(Sender, Mnemonic, Value, Indexes);
}

void TCommonDriver::OnDeviceComDriverAfterCommandReceived(TDeviceComDriver *Sender, QLatin1StringView Mnemonic,
                                                          int32_t Value, const TIndexList &Indexes) {
  if (fCommandHistory.empty())
    ReceiveReply(Sender, Mnemonic, Value, Indexes);
  else
    ReceiveAwaitedReply(Sender, Mnemonic, Value, Indexes);
}

void TCommonDriver::OnTimerUpdate() {
  TDeviceDriver::OnTimerUpdate();
  if (!fCommandHistory.empty() && platform::TickCount() - fCommandHistory.front().tick > HistoryExpiry)
    ClearCommandHistory();
}

bool TCommonDriver::CheckConnectionAcknowledged() {
  fDeviceType = TDeviceType(GetVar(fSpec.VarDEV, {}) & 0xFF);
  const bool result = ComDriver()->Opened() && CheckDeviceSupported(fDeviceType);
  // A code still 0 is only no answer yet.
  if (fDeviceType == 0)
    return result;
  // Once the link has answered a model, another code is a stray line or a damaged one (a digit lost),
  // not a switcher this family does not drive: the link starts over.
  if (fAcknowledgedType != 0 && (!result || fDeviceType != fAcknowledgedType)) {
    RestartLink();
    return false;
  }
  // At the first acknowledgement: a model this family does not drive.
  if (!result)
    CloseConnection();
  return result;
}

bool TCommonDriver::CheckQueryAllVarsDone() {
  // Writes made before the link was ready would wait for echoes that never come.
  ClearCommandHistory();
  ClearCommandSendBuffer();
  return GetVar(fSpec.VarDIESE, {}) == 0;
}

void TCommonDriver::SendConnectionRequest() {
  SetVar(fSpec.VarDEV, {}, 0);
  QueryVar(fSpec.VarDEV, {});
}

void TCommonDriver::SendQueryAllVars() {
  if (ComDriver()->ConMode() == cmRAW)
    return;
  // Pending until the switcher's "#0": a switcher that never reports its variables is never ready.
  SetVar(fSpec.VarDIESE, {}, 1);
  // Nothing of the old link's writes waits for an echo from this one.
  ClearCommandHistory();
  ClearCommandSendBuffer();
  ComDriver()->Send(QStringLiteral("1#"));
}

bool TCommonDriver::CheckDeviceSupported(TDeviceType DeviceType) { return fSpec.IsSupported(DeviceType); }
