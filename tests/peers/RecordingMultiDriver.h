// A switcher family for tests: records every call of the interface with its arguments and answers what
// the test scripted, or what a family without the feature answers.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <variant>
#include <vector>

#include <QString>
#include <QStringList>

#include "links/MultiDriverFactory.h"

// The output values of GetDeviceConnectionSettings, as a test scripts them.
struct TDeviceConnectionSettings {
  TConnectionType ConnectionType = ctNONE;
  int32_t ComPort = 0;
  int32_t LocalPort = 0;
  QString RemoteAddress;
  int32_t RemotePort = 0;
};

// The answer of one operation: its result type (bool, int32_t, QString, TPoint), or the output values of
// GetDeviceConnectionSettings.
using TScriptedAnswer = std::variant<bool, int32_t, QString, TPoint, TDeviceConnectionSettings>;

struct TRecordedCall {
  QString Name;
  QStringList Arguments; // as text: True/False, decimal numbers, "quoted texts", (x, y), value names

  // "Name(argument, argument)"
  QString Text() const;
};

class TRecordingMultiDriver : public TFamilyMultiDriver {
public:
  TRecordingMultiDriver() = default;
  // As a family's constructor with a log unit: keeps what it was given, for the test to check.
  TRecordingMultiDriver(const QString &Name, TLogCommander *LogCommander);

  // Every later call of Operation answers Answer. Throws std::invalid_argument for a name that is not an
  // operation (of the interface, LoadFromFile or SaveToFile) or an answer of the wrong type.
  void Script(const QString &Operation, TScriptedAnswer Answer);
  void Script(const QString &Operation, const char *Text) { Script(Operation, TScriptedAnswer(QString(Text))); }
  // The next call only; queued answers come before the one set by Script.
  void ScriptOnce(const QString &Operation, TScriptedAnswer Answer);
  void ScriptOnce(const QString &Operation, const char *Text) {
    ScriptOnce(Operation, TScriptedAnswer(QString(Text)));
  }
  void ClearScript();

  const std::vector<TRecordedCall> &Calls() const { return fCalls; }
  // The calls as text, in call order; with an operation name, only the calls of that operation.
  QStringList Log() const;
  QStringList Log(const QString &Operation) const;
  int32_t CallCount(const QString &Operation) const;
  void ClearLog() { fCalls.clear(); }

  const QString &Name() const { return fName; }
  TLogCommander *LogCommander() const { return fLogCommander; }

  bool LoadFromFile(const QString &FileName) override;
  bool SaveToFile(const QString &FileName) override;

#define VEK_MULTIDRIVER_OP(Slot, Result, Name, Params, Args, Answer) Result Name Params override;
#include "links/MultiDriverOps.def"
#undef VEK_MULTIDRIVER_OP

private:
  void Record(const char *Operation, QStringList Arguments);
  template <class... A> QStringList FormatArguments(const A &...Arguments) const {
    return QStringList{Format(Arguments)...};
  }
  template <class R, class F> R Reply(const char *Operation, F Default);
  const TScriptedAnswer *NextAnswer(const QString &Operation);

  QString Format(bool Value) const;
  QString Format(int32_t Value) const;
  QString Format(const QString &Value) const;
  QString Format(const QStringList &Value) const;
  QString Format(const TPoint &Value) const;
  QString Format(TConnectionType Value) const;
  QString Format(TDeviceWaiting Value) const;
  QString Format(const TIntegerList &Value) const;

  QString fName;
  TLogCommander *fLogCommander = nullptr;
  std::vector<TRecordedCall> fCalls;
  std::map<QString, TScriptedAnswer> fAnswers;
  std::map<QString, std::deque<TScriptedAnswer>> fQueuedAnswers;
  TScriptedAnswer fCurrent; // the answer being returned, kept while a queued one is popped
};
