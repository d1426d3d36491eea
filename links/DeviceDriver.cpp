#include "links/DeviceDriver.h"

#include "links/LogCommander.h"
#include "platform/Clock.h"

#include <algorithm>
#include <bit>
#include <cstring>

TDeviceDriver::TDeviceDriver() : fComDriver(std::make_unique<TDeviceComDriver>()) {
  // Bound to the object's own class: a family override receives the transport's records.
  fComDriver->OnIPRemoteAddressChange = [this](TDeviceComDriver *Sender) { OnDeviceComDriverAfterIPChange(Sender); };
  fComDriver->OnConnectionError = [this](TDeviceComDriver *Sender) { OnDeviceComDriverConnectionError(Sender); };
  fComDriver->OnReopened = [this](TDeviceComDriver *Sender) { OnDeviceComDriverReopened(Sender); };
  fComDriver->SetReplySink(this);
  fComDriver->OnDebugReceived = [this](TDeviceComDriver *Sender, const QString &Line) {
    OnDeviceComDriverAfterDebugReceived(Sender, Line);
  };
  fTimer.SetEnabled(false);
  fTimer.OnTimer = [this] { OnTimerUpdate(); };
}

TDeviceDriver::TDeviceDriver(TLogCommander *LogCommander) : TDeviceDriver() {
  if (LogCommander)
    fLogger = LogCommander->CreateLogUnit(QStringLiteral("DeviceDriver_") + fComDriver->IPRemoteAddress(), true);
}

TDeviceDriver::~TDeviceDriver() {
  if (fLogger)
    fLogger->GetMyCommander()->DeleteLogUnit(fLogger);
  fLogger = nullptr;
  fTimer.Stop();
  fTimer.OnTimer = nullptr;
  // The transport goes first: none of its events may reach a half-destroyed driver.
  fComDriver.reset();
}

void TDeviceDriver::Log(const QString &Name, const QString &Value) {
  if (fLogger)
    fLogger->AddToLog(Name, Value);
}

uint16_t TDeviceDriver::GetVarDefaultValue(int32_t VarNumber) const {
  const TDeviceVariable *v = Variable(VarNumber);
  return v ? v->DefaultValue() : 0;
}

uint16_t TDeviceDriver::GetVar(int32_t VarNumber, const TIndexList &Indexes) const {
  const TDeviceVariable *v = Variable(VarNumber);
  return v ? v->GetValue(Indexes) : 0;
}

void TDeviceDriver::SetVar(int32_t VarNumber, const TIndexList &Indexes, uint16_t Value) {
  if (TDeviceVariable *v = Variable(VarNumber))
    v->SetValue(Indexes, Value);
}

uint16_t TDeviceDriver::GetLastRequest(int32_t VarNumber, const TIndexList &Indexes) const {
  const TDeviceVariable *v = Variable(VarNumber);
  return v ? v->GetLastRequest(Indexes) : 0;
}

void TDeviceDriver::SetLastRequest(int32_t VarNumber, const TIndexList &Indexes, uint16_t Value) {
  if (TDeviceVariable *v = Variable(VarNumber))
    v->SetLastRequest(Indexes, Value);
}

QString TDeviceDriver::ConvertListIndexToString(const TIndexList &Indexes, bool TrailingComma) {
  QString text;
  for (size_t i = 0; i < Indexes.size(); ++i) {
    if (i > 0)
      text += QLatin1Char(',');
    text += QString::number(Indexes[i]);
  }
  if (TrailingComma && !Indexes.empty())
    text += QLatin1Char(',');
  return text;
}

void TDeviceDriver::QueryVar(int32_t VarNumber, const TIndexList &Indexes) {
  const TDeviceVariable *v = Variable(VarNumber);
  if (!v || fComDriver->ConMode() != cmVAR)
    return;
  const QString frame = ConvertListIndexToString(Indexes, false) + v->Request();
  fComDriver->Send(frame);
  Log(QStringLiteral("Q"), frame);
}

void TDeviceDriver::SendVar(int32_t VarNumber, const TIndexList &Indexes, uint16_t Value) {
  TDeviceVariable *v = Variable(VarNumber);
  if (fConnectionInfo != ciReady || !v || fComDriver->ConMode() != cmVAR)
    return;
  v->SetLastRequest(Indexes, Value);
  const QString frame = ConvertListIndexToString(Indexes, true) + QString::number(Value) + v->Request();
  fComDriver->Send(frame);
  Log(QStringLiteral("S"), frame);
}

[[gnu::always_inline]] inline bool TDeviceDriver::ApplyReply(const TAnswerSlot &Hot, int32_t Value,
                                                             const TIndexList &Indexes,
                                                             const platform::LifeGuard::Watch &Life) {
  const size_t count = Indexes.size();
  int32_t cell = -1;
  if (Hot.DimCount > InlineDims) {
    cell = Hot.Variable->CellOf(Indexes);
  } else if (count == Hot.DimCount) {
    // First dimension first: the last index moves fastest. Tested all at once: one branch, not one
    // per index; and one jump by the count (the same from line to line of a variable), not a loop.
    const uint32_t *size = Hot.Dims;
    const auto index = [&Indexes](size_t d) { return uint32_t(Indexes[d]); };
    uint32_t at = 0;
    bool inside = true;
    switch (count) {
    case 4:
      inside = (index(0) < size[0]) & (index(1) < size[1]) & (index(2) < size[2]) & (index(3) < size[3]);
      at = ((index(0) * size[1] + index(1)) * size[2] + index(2)) * size[3] + index(3);
      break;
    case 3:
      inside = (index(0) < size[0]) & (index(1) < size[1]) & (index(2) < size[2]);
      at = (index(0) * size[1] + index(1)) * size[2] + index(2);
      break;
    case 2:
      inside = (index(0) < size[0]) & (index(1) < size[1]);
      at = index(0) * size[1] + index(1);
      break;
    case 1:
      inside = index(0) < size[0];
      at = index(0);
      break;
    default:
      break;
    }
    cell = inside ? int32_t(at) : -1;
  }
  const uint16_t old = cell < 0 ? Hot.Default : Hot.Cells[cell];
  if (fLogger)
    LogReply(Hot, Indexes, old, Value);
  // The parser delivers any 32-bit number; only a 16-bit one may reach a cell (65546 is not 10), and
  // only one within the limits. A refused reply changed nothing, so it raises no change.
  if (cell < 0 || Value < Hot.Min || Value > Hot.Max)
    return true;
  Hot.Cells[cell] = uint16_t(Value);
  if (fConnectionState == csRETREIVING)
    Hot.LastRequests[cell] = uint16_t(Value);
  if (Value != old && OnAfterVariableChange) {
    OnAfterVariableChange(this, Hot.Number, Indexes);
    if (Life.Dead())
      return false;
  }
  return true;
}

// Out of line, with its own copies of the values: the log takes them by reference, and values whose
// address escapes live on the stack of every reply, logged or not.
[[gnu::noinline]] void TDeviceDriver::LogReply(const TAnswerSlot &Hot, const TIndexList &Indexes, uint16_t Old,
                                               int32_t Value) {
  if (Hot.LogName >= 0) {
    // The record of this reading of the transport's clock.
    fLogger->AddReceived(fComDriver->ReceptionTick(), Hot.LogName, Indexes, Old, Value);
  } else if (Value == Old) {
    fLogger->AddToLogParts(u"R", Hot.Variable->Name(), u" [", Indexes, u"] ", Value);
  } else {
    fLogger->AddToLogParts(u"R", Hot.Variable->Name(), u" [", Indexes, u"] ", Old, u" -> ", Value);
  }
}

void TDeviceDriver::OnDeviceComDriverAfterCommandReceived(TDeviceComDriver *Sender, QLatin1StringView Mnemonic,
                                                          int32_t Value, const TIndexList &Indexes) {
  // An owner may release the driver from either event.
  const platform::LifeGuard::Watch life(fLife);
  int32_t number = -1;
  const TAnswerSlot *found = FindAnswerSlot<true>(Mnemonic, number);
  if (number < 0) {
    if (fLogger)
      Log(QStringLiteral("R"), QStringLiteral("Unknown: ") + Mnemonic);
    fTime_LastReception = fComDriver->ReceptionTick();
    return;
  }
  // A handler may run the message loop, change the list, and a nested reply index it again: then the
  // slot is taken again from the variable itself.
  const uint64_t generation = fAnswerGeneration;
  if (OnAfterVariableReceived) {
    OnAfterVariableReceived(this, number, Indexes);
    if (life.Dead())
      return;
  }
  if (found && generation == fAnswerGeneration && generation == flistVariables.Generation()) {
    if (!ApplyReply(*found, Value, Indexes, life))
      return;
  } else if (!ApplyUnindexedReply(number, Value, Indexes, life)) {
    return;
  }
  fTime_LastReception = fComDriver->ReceptionTick();
}

// Out of line: its slot on the stack is cache-line aligned, which would cost every reply a realigned frame.
[[gnu::noinline]] bool TDeviceDriver::ApplyUnindexedReply(int32_t Number, int32_t Value, const TIndexList &Indexes,
                                                          const platform::LifeGuard::Watch &Life) {
  TDeviceVariable *v = Variable(Number);
  return !v || ApplyReply(HotPart(v, Number, 0), Value, Indexes, Life);
}

namespace {
constexpr uint64_t NoKey = ~uint64_t(0);

// Answer mnemonics are a few Latin-1 letters: packed into one number (length in the low byte), they are
// hashed and compared without touching the texts. NoKey for a longer text.
uint64_t KeyOf(QLatin1StringView Text) {
  const qsizetype n = Text.size();
  if (n > 7)
    return NoKey;
  uint64_t key = uint64_t(n);
  for (qsizetype i = 0; i < n; ++i)
    key |= uint64_t(static_cast<unsigned char>(Text.data()[i])) << (8 * (i + 1));
  return key;
}

// The same for a text with at least 8 readable bytes from its start, as the transport hands a reply's
// mnemonic up: one load, no loop.
uint64_t PaddedKeyOf(QLatin1StringView Text) {
  const size_t n = size_t(Text.size());
  if (n > 7)
    return NoKey;
  uint64_t bytes;
  std::memcpy(&bytes, Text.data(), 8);
  if constexpr (std::endian::native == std::endian::big)
    bytes = __builtin_bswap64(bytes);
  return (bytes & ((uint64_t(1) << (8 * n)) - 1)) << 8 | n;
}

uint64_t KeyOf(const QString &Text) {
  if (Text.size() > 7)
    return NoKey;
  char bytes[7];
  for (qsizetype i = 0; i < Text.size(); ++i) {
    if (Text[i].unicode() > 0xFF)
      return NoKey; // no reply is matched to it: the transport hands up Latin-1 only
    bytes[i] = char(Text[i].unicode());
  }
  return KeyOf(QLatin1StringView(bytes, Text.size()));
}
} // namespace

TDeviceDriver::TAnswerSlot TDeviceDriver::HotPart(TDeviceVariable *Variable, int32_t Number, uint64_t Key) {
  TAnswerSlot slot;
  slot.Key = Key;
  slot.Variable = Variable;
  slot.Number = Number;
  slot.Cells = Variable->fValues.data();
  slot.LastRequests = Variable->fLastRequests.data();
  slot.Min = Variable->fMin;
  slot.Max = Variable->fMax;
  slot.Default = Variable->fDefaultValue;
  const uint32_t dims = Variable->fDimCount;
  slot.DimCount = uint16_t(dims <= InlineDims ? dims : InlineDims + 1);
  // A negative size addresses no cell, like 0.
  for (uint32_t d = 0; d < dims && d < InlineDims; ++d)
    slot.Dims[d] = uint32_t(std::max(Variable->fDims[d], 0));
  return slot;
}

void TDeviceDriver::BuildAnswerIndex() {
  // Filled to at most a quarter: nearly every mnemonic sits in its first slot, so the probe seldom
  // takes a second (mispredicted) step.
  size_t size = 16;
  while (size < 4 * flistVariables.size())
    size *= 2;
  fAnswerSlots.assign(size, TAnswerSlot{});
  fAnswerShift = 64;
  for (size_t s = size; s > 1; s /= 2)
    --fAnswerShift;
  fAnswerGeneration = flistVariables.Generation();
  // In number order, so a mnemonic that two variables share finds the lower number.
  for (size_t i = 0; i < flistVariables.size(); ++i) {
    const uint64_t key = KeyOf(flistVariables[i]->Answer());
    if (key == NoKey) {
      if (flistVariables[i]->Answer().size() <= 7)
        continue; // matches no reply
      // Not indexed: every lookup searches the list.
      fAnswerSlots.clear();
      return;
    }
    for (size_t at = AnswerSlot(key);; at = (at + 1) & (size - 1)) {
      TAnswerSlot &slot = fAnswerSlots[at];
      if (slot.Number < 0) {
        slot = HotPart(flistVariables[i], int32_t(i), key);
        if (fLogger)
          slot.LogName = fLogger->ReceivedName(flistVariables[i]->Name());
        break;
      }
      if (slot.Key == key)
        break;
    }
  }
}

template <bool Padded>
inline const TDeviceDriver::TAnswerSlot *TDeviceDriver::FindAnswerSlot(QLatin1StringView Mnemonic, int32_t &Number) {
  if (fAnswerGeneration != flistVariables.Generation())
    BuildAnswerIndex();
  const uint64_t key = fAnswerSlots.empty() ? NoKey : Padded ? PaddedKeyOf(Mnemonic) : KeyOf(Mnemonic);
  if (key != NoKey) {
    const size_t mask = fAnswerSlots.size() - 1;
    for (size_t at = AnswerSlot(key);; at = (at + 1) & mask) {
      const TAnswerSlot &slot = fAnswerSlots[at];
      if (slot.Number < 0) {
        Number = -1;
        return nullptr;
      }
      if (slot.Key != key)
        continue;
      Number = slot.Number;
      return &slot;
    }
  }
  Number = -1;
  for (size_t i = 0; i < flistVariables.size(); ++i)
    if (flistVariables[i]->Answer() == Mnemonic) {
      Number = int32_t(i);
      break;
    }
  return nullptr;
}

int32_t TDeviceDriver::FindAnswer(QLatin1StringView Mnemonic) {
  int32_t number = -1;
  FindAnswerSlot<false>(Mnemonic, number);
  return number;
}

void TDeviceDriver::OnDeviceComDriverAfterDebugReceived(TDeviceComDriver *Sender, const QString &Line) {
  Log(QStringLiteral("DebugReceived"), Line);
}

void TDeviceDriver::OnTimerUpdate() {
  const uint64_t now = platform::TickCount();
  if (fTime_Reconnection != 0) {
    if (now >= fTime_Reconnection) {
      fTime_Reconnection = 0;
      fConnectionState = csWAIT;
      OpenConnection();
    }
    return;
  }
  if (!fComDriver->Opened() || fForceConnection)
    return;
  switch (fConnectionState) {
  case csSEND:
    if (now > fTime_LastReception + ReceptionTimeout) {
      SendConnectionRequest();
      // A probe that killed the link leaves the machine to the reconnection.
      if (fTime_Reconnection == 0)
        fConnectionState = csWAIT;
    }
    break;
  case csWAIT:
    fConnected = CheckConnectionAcknowledged();
    if (fConnected == fPreviousConnected) {
      fConnectionState = csSEND;
      break;
    }
    fPreviousConnected = fConnected;
    if (fConnected)
      fAcknowledgedType = fDeviceType;
    if (!fConnected) {
      SetConnectionInfo(ciClosed);
      fConnectionState = csSEND;
    } else if (fQueryAllVarsOnConnect) {
      SendQueryAllVars();
      // The query killed the link, or an owner closed it meanwhile.
      if (fTime_Reconnection != 0 || fConnectionInfo == ciClosing)
        break;
      SetConnectionInfo(ciInitializing);
      fConnectionState = csRETREIVING;
    } else {
      fConnectionState = csSEND;
    }
    break;
  case csRETREIVING:
    if (CheckQueryAllVarsDone()) {
      SetConnectionInfo(ciReady);
      fConnectionState = csSEND;
    } else if (now > fTime_LastReception + ReceptionTimeout) {
      fPreviousConnected = false;
      SetConnectionInfo(ciClosed);
      fConnectionState = csSEND;
    }
    break;
  }
}

void TDeviceDriver::OpenConnection() {
  BeginConnection();
  ConnectionOpened(fComDriver->Open());
}

void TDeviceDriver::BeginConnection() {
  Log(QStringLiteral("OpenConnection"), QString());
  SetConnectionInfo(ciOpening);
  if (fConnectionState != csSEND) {
    fPreviousConnected = false;
    fConnectionState = csSEND;
  }
  fTime_Reconnection = 0;
}

void TDeviceDriver::OnDeviceComDriverReopened(TDeviceComDriver *Sender) {
  // Nothing heard on the new link counts yet: it is probed at the next tick, and its acknowledgement
  // starts the full query even when the old link's was given.
  fPreviousConnected = false;
  fAcknowledgedType = 0;
  fTime_LastReception = 0;
  BeginConnection();
  ConnectionOpened(fComDriver->ConType() != ctNONE);
}

void TDeviceDriver::ConnectionOpened(bool Opened) {
  if (Opened) {
    fTimer.SetEnabled(true);
    return;
  }
  if (fComDriver->ConType() == ctNONE) {
    // No link to retry.
    SetConnectionInfo(ciClosed);
    fTimer.Stop();
    return;
  }
  ScheduleReconnection();
}

void TDeviceDriver::CloseConnection() {
  Log(QStringLiteral("CloseConnection"), QString());
  SetConnectionInfo(ciClosing);
  fPreviousConnected = false;
  fAcknowledgedType = 0;
  fConnectionState = csSEND;
  fTimer.Stop();
  fComDriver->Close();
  fTime_Reconnection = 0;
}

void TDeviceDriver::ScheduleReconnection() {
  // The acknowledgement went with the link: an owner that opens it again itself gets the full query.
  fPreviousConnected = false;
  // Scheduled before the event, so that an owner that closes the link on it cancels the reconnection.
  fTime_Reconnection = platform::TickCount() + ReconnectionDelay;
  fTimer.SetEnabled(true);
  SetConnectionInfo(ciClosed);
}

void TDeviceDriver::RestartLink() {
  fComDriver->Close();
  ScheduleReconnection();
}

void TDeviceDriver::SetConnectionInfo(TConnectionInfo Info) {
  if (Info == fConnectionInfo)
    return;
  fConnectionInfo = Info;
  Log(QStringLiteral("SetConnectionInfo"), QStringLiteral("Status: ") + ConnectionInfoName(Info));
  if (OnConnectionChange)
    OnConnectionChange(this);
}

void TDeviceDriver::OnDeviceComDriverAfterIPChange(TDeviceComDriver *Sender) {
  if (fLogger)
    fLogger->SetSource(QStringLiteral("DeviceDriver_") + fComDriver->IPRemoteAddress());
}

void TDeviceDriver::OnDeviceComDriverConnectionError(TDeviceComDriver *Sender) {
  Log(QStringLiteral("OnConnectionError"), QString());
  ScheduleReconnection();
}
