// Switcher reply bytes meet garbage: the line cutter hands up every CR LF line exactly once and keeps the
// rest, and the one-pass reply parser agrees with InsertToken, the split at "," and FormatCmd.
#include "links/DeviceComDriver.h"
#include "links/Utils.h"

#include <QCoreApplication>

#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
  static QCoreApplication app(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

  // Every line, whole input included: the two parsers agree.
  QList<QByteArray> lines = bytes.split('\n');
  lines << bytes;
  for (QByteArray line : lines) {
    if (line.endsWith('\r'))
      line.chop(1);
    QString m1, m2;
    int32_t v1 = 0, v2 = 0;
    TIndexList i1, i2;
    const bool fast = TDeviceComDriver::ParseReplyLine(line, m1, v1, i1);
    const QString text = QString::fromLatin1(line);
    const QString marked = TDeviceComDriver::InsertToken(text);
    if (marked.size() != text.size() + 1 || !marked.contains(QLatin1Char(',')))
      abort();
    const bool reference = TDeviceComDriver::FormatCmd(SplitString(marked, ",", true), m2, v2, i2);
    if (fast != reference || (fast && (m1 != m2 || v1 != v2 || i1 != i2)))
      abort();
  }

  // The cutter, fed in chunks whose size the first byte picks; its records are the one-pass parser's.
  struct Event {
    bool record;
    QString text;
    int32_t value;
    TIndexList indexes;
  };
  static TDeviceComDriver transport;
  static std::vector<Event> seen;
  static bool bound = false;
  if (!bound) {
    transport.OnCommandReceived = [](TDeviceComDriver *, const QString &m, int32_t v, const TIndexList &i) {
      seen.push_back({true, m, v, i});
    };
    transport.OnDebugReceived = [](TDeviceComDriver *, const QString &l) { seen.push_back({false, l, 0, {}}); };
    bound = true;
  }
  seen.clear();
  const qsizetype chunk = size ? 1 + data[0] % 16 : 1;
  for (qsizetype at = 0; at < bytes.size(); at += chunk)
    transport.ReceiveData(bytes.mid(at, chunk));
  const int64_t events = int64_t(seen.size());
  if (bytes.size() <= TDeviceComDriver::MaxPendingText) {
    const qsizetype last = bytes.lastIndexOf("\r\n");
    if (events != bytes.count("\r\n") || transport.ReceptionBuffer() != bytes.mid(last < 0 ? 0 : last + 2))
      abort();
    qsizetype at = 0;
    for (const Event &e : seen) {
      const qsizetype end = bytes.indexOf("\r\n", at);
      const QByteArray line = bytes.mid(at, end - at);
      at = end + 2;
      QString m;
      int32_t v = 0;
      TIndexList i;
      const bool record = TDeviceComDriver::ParseReplyLine(line, m, v, i);
      if (record != e.record || (record ? (m != e.text || v != e.value || i != e.indexes)
                                        : e.text != QString::fromLatin1(line)))
        abort();
    }
  }
  // End the pending text as a line, so the next input starts from an empty buffer.
  transport.ReceiveData("\r\n");
  if (!transport.ReceptionBuffer().isEmpty())
    abort();
  return 0;
}
