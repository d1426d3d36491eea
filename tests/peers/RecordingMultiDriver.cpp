/*
 * Stands in for a switcher family and lets a test check which operations were called and choose
 * their results. Each operation first logs its name and formatted arguments, then takes a queued
 * answer, else the lasting one, else the TMultiDriverDefaults result. Answer types are checked
 * when a test scripts them, so a mismatch shows up there and not in the middle of a call. Most
 * bodies are generated from the operations table, which AnswerIndex also reads to validate names.
 */
#include "tests/peers/RecordingMultiDriver.h"

#include "links/IntegerList.h"

#include <stdexcept>
#include <type_traits>

namespace {

// Indexed by the ordinal of TDeviceWaiting, so the order here must follow the enum: ordinal 2
// prints as dwSwitchPreview.
constexpr const char *DeviceWaitingNames[] = {"dwNothing",     "dwSwitchMode", "dwSwitchPreview", "dwTakeAvailable",
                                              "dwTakeStarted", "dwPIPOut",     "dwPIPIn"};

// No variant index equals this, so Script and ScriptOnce reject every answer for such an
// operation.
constexpr int32_t NotScriptable = -1;

// The alternative of TScriptedAnswer that an operation answers with.
int32_t AnswerIndex(const QString &Operation) {
  // These two are accepted before the table is searched, as both answer a bool.
  if (Operation == "LoadFromFile" || Operation == "SaveToFile")
    return 0;
  for (const TMultiDriverOperation &Op : MultiDriverOperations) {
    if (Operation != QLatin1String(Op.Name))
      continue;
    // The returned numbers are positions in TScriptedAnswer: bool 0, int32_t 1, QString 2, TPoint
    // 3, settings 4. Reordering that variant means changing them here too.
    const QLatin1String Result(Op.Result);
    if (Result == QLatin1String("bool"))
      return 0;
    if (Result == QLatin1String("int32_t"))
      return 1;
    if (Result == QLatin1String("QString"))
      return 2;
    if (Result == QLatin1String("TPoint"))
      return 3;
    // Its results leave through reference parameters, so it is recognised by name, not by result
    // type.
    if (Operation == QLatin1String("GetDeviceConnectionSettings"))
      return 4;
    return NotScriptable;
  }
  throw std::invalid_argument("not an operation of the switcher interface: " + Operation.toStdString());
}

} // namespace

QString TRecordedCall::Text() const { return Name + '(' + Arguments.join(", ") + ')'; }

TRecordingMultiDriver::TRecordingMultiDriver(const QString &Name, TLogCommander *LogCommander)
    : fName(Name), fLogCommander(LogCommander) {}

void TRecordingMultiDriver::Script(const QString &Operation, TScriptedAnswer Answer) {
  const int32_t Index = AnswerIndex(Operation);
  // An int32_t answer has index 1, so scripting it for an operation that returns bool, index 0,
  // throws. This check is what lets Reply use std::get without testing the type.
  if (Index != int32_t(Answer.index()))
    throw std::invalid_argument("wrong answer type for " + Operation.toStdString());
  fAnswers[Operation] = std::move(Answer);
}

void TRecordingMultiDriver::ScriptOnce(const QString &Operation, TScriptedAnswer Answer) {
  const int32_t Index = AnswerIndex(Operation);
  if (Index != int32_t(Answer.index()))
    throw std::invalid_argument("wrong answer type for " + Operation.toStdString());
  // Answers queue up in order: after queuing A and B, the next two calls get A and B, and the
  // third falls back to Script's answer or the default.
  fQueuedAnswers[Operation].push_back(std::move(Answer));
}

void TRecordingMultiDriver::ClearScript() {
  // Only the answers go; the recorded calls stay until ClearLog.
  fAnswers.clear();
  fQueuedAnswers.clear();
}

QStringList TRecordingMultiDriver::Log() const {
  QStringList Texts;
  for (const TRecordedCall &Call : fCalls)
    Texts << Call.Text();
  return Texts;
}

QStringList TRecordingMultiDriver::Log(const QString &Operation) const {
  QStringList Texts;
  for (const TRecordedCall &Call : fCalls)
    if (Call.Name == Operation)
      Texts << Call.Text();
  return Texts;
}

// Names are compared exactly and not validated, so a misspelt operation counts 0 here, whereas
// Script would throw.
int32_t TRecordingMultiDriver::CallCount(const QString &Operation) const { return int32_t(Log(Operation).size()); }

const TScriptedAnswer *TRecordingMultiDriver::NextAnswer(const QString &Operation) {
  auto Queued = fQueuedAnswers.find(Operation);
  // A used-up queue stays in the map, hence the test for empty.
  if (Queued != fQueuedAnswers.end() && !Queued->second.empty()) {
    // Moved out first because pop_front destroys the element. The returned pointer therefore holds
    // only until the next queued answer is taken.
    fCurrent = std::move(Queued->second.front());
    Queued->second.pop_front();
    return &fCurrent;
  }
  auto Found = fAnswers.find(Operation);
  return Found == fAnswers.end() ? nullptr : &Found->second;
}

void TRecordingMultiDriver::Record(const char *Operation, QStringList Arguments) {
  fCalls.push_back({QString::fromLatin1(Operation), std::move(Arguments)});
}

template <class R, class F> R TRecordingMultiDriver::Reply(const char *Operation, F Default) {
  // A void operation looks up no answer and just runs the default. For the others, R must be one
  // of the variant's types or std::get will not compile.
  if constexpr (std::is_void_v<R>) {
    Default();
  } else {
    if (const TScriptedAnswer *Answer = NextAnswer(QString::fromLatin1(Operation)))
      return std::get<R>(*Answer);
    return Default();
  }
}

QString TRecordingMultiDriver::Format(bool Value) const { return Value ? "True" : "False"; }
QString TRecordingMultiDriver::Format(int32_t Value) const { return QString::number(Value); }
QString TRecordingMultiDriver::Format(const QString &Value) const { return '"' + Value + '"'; }
// Items go through the QString overload, so a list of a and b reads ["a", "b"], while an integer
// list has no quotes.
QString TRecordingMultiDriver::Format(const QStringList &Value) const {
  QStringList Items;
  for (const QString &Item : Value)
    Items << Format(Item);
  return '[' + Items.join(", ") + ']';
}
QString TRecordingMultiDriver::Format(const TPoint &Value) const {
  return QString("(%1, %2)").arg(Value.x()).arg(Value.y());
}
QString TRecordingMultiDriver::Format(TConnectionType Value) const {
  const QString Name = ConnectionTypeName(Value);
  // A value without a name is still logged, as its number.
  return Name.isEmpty() ? QString::number(int(Value)) : Name;
}
QString TRecordingMultiDriver::Format(TDeviceWaiting Value) const {
  const auto Ordinal = size_t(Value);
  return Ordinal < std::size(DeviceWaitingNames) ? DeviceWaitingNames[Ordinal] : QString::number(Ordinal);
}
QString TRecordingMultiDriver::Format(const TIntegerList &Value) const {
  QStringList Items;
  for (int32_t I = 0; I < Value.GetCount(); ++I)
    Items << QString::number(Value.GetItem(I));
  return QStringLiteral("[") + Items.join(QStringLiteral(", ")) + QStringLiteral("]");
}

bool TRecordingMultiDriver::LoadFromFile(const QString &FileName) {
  Record("LoadFromFile", FormatArguments(FileName));
  return Reply<bool>("LoadFromFile", [] { return false; });
}

bool TRecordingMultiDriver::SaveToFile(const QString &FileName) {
  Record("SaveToFile", FormatArguments(FileName));
  return Reply<bool>("SaveToFile", [] { return false; });
}

void TRecordingMultiDriver::GetDeviceConnectionSettings(int32_t Index, TConnectionType &ConnectionType,
                                                        int32_t &ComPort, int32_t &LocalPort,
                                                        QString &RemoteAddress, int32_t &RemotePort) {
  // Only Index is an input; the reference parameters hold nothing worth logging yet.
  Record("GetDeviceConnectionSettings", FormatArguments(Index));
  if (const TScriptedAnswer *Answer = NextAnswer("GetDeviceConnectionSettings")) {
    const auto &Settings = std::get<TDeviceConnectionSettings>(*Answer);
    ConnectionType = Settings.ConnectionType;
    ComPort = Settings.ComPort;
    LocalPort = Settings.LocalPort;
    RemoteAddress = Settings.RemoteAddress;
    RemotePort = Settings.RemotePort;
  } else {
    // The qualified call bypasses virtual dispatch; a plain one would come back to this override
    // and recurse.
    TMultiDriverDefaults::GetDeviceConnectionSettings(Index, ConnectionType, ComPort, LocalPort, RemoteAddress,
                                                      RemotePort);
  }
}

// Every other operation: recorded, then the scripted answer or the family default.
#define VEK_MULTIDRIVER_OP_OUT(...)
// Params and Args come with their own parentheses, so FormatArguments Args is a complete call.
// #Name turns the identifier into the text that is logged and looked up, which keeps it equal to
// the table name that AnswerIndex accepts.
#define VEK_MULTIDRIVER_OP(Slot, Result, Name, Params, Args, Answer)                                            \
  Result TRecordingMultiDriver::Name Params {                                                                   \
    Record(#Name, FormatArguments Args);                                                                        \
    return Reply<Result>(#Name, [&]() -> Result { return TMultiDriverDefaults::Name Args; });                   \
  }
#include "links/MultiDriverOps.def"
#undef VEK_MULTIDRIVER_OP
#undef VEK_MULTIDRIVER_OP_OUT
