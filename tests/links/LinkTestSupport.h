// Helpers shared by the link tests: the log files a manager wrote, and the events a transport raised.
#pragma once
#include "tests/support/TestFiles.h"
#include "links/DeviceComDriver.h"

#include <QFile>
#include <QString>

#include <vector>

namespace linktest {

using testfiles::ReadLogs;

// Every record line of every log file under Folder, in no particular file order.

// One event of a transport: a record, or a debug line (Debug true, Mnemonic holds the line).
struct Event {
  bool Debug = false;
  QString Mnemonic;
  int32_t Value = 0;
  TIndexList Indexes;
  bool operator==(const Event &o) const {
    return Debug == o.Debug && Mnemonic == o.Mnemonic && Value == o.Value && Indexes == o.Indexes;
  }
};

inline std::ostream &operator<<(std::ostream &os, const Event &e) {
  os << (e.Debug ? "debug \"" : "record \"") << e.Mnemonic.toStdString() << "\"";
  if (!e.Debug) {
    os << " [";
    for (size_t i = 0; i < e.Indexes.size(); ++i)
      os << (i ? "," : "") << e.Indexes[i];
    os << "] " << e.Value;
  }
  return os;
}

inline Event Record(const QString &Mnemonic, TIndexList Indexes, int32_t Value) {
  return Event{false, Mnemonic, Value, std::move(Indexes)};
}
inline Event Debug(const QString &Line) { return Event{true, Line, 0, {}}; }

// Collects what a transport hands up.
inline void Collect(TDeviceComDriver &Transport, std::vector<Event> &Events) {
  Transport.OnCommandReceived = [&Events](TDeviceComDriver *, const QString &Mnemonic, int32_t Value,
                                          const TIndexList &Indexes) {
    Events.push_back(Record(Mnemonic, Indexes, Value));
  };
  Transport.OnDebugReceived = [&Events](TDeviceComDriver *, const QString &Line) { Events.push_back(Debug(Line)); };
}

} // namespace linktest
