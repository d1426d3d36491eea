// Remote-control text meets garbage: arbitrary chunks from two senders into the server's reception.
// Nothing crashes, and only a writable variable's valid cell with a value in its bounds is handed on.
#include "core/Server.h"
#include "tests/core/ShowRootStandIn.h"

#include <QCoreApplication>

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
  static QCoreApplication app(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  // The transport stays inactive: answers are formed and sent nowhere.
  static TobServer server;
  static coretest::ShowRootStandIn showRoot(&server);
  showRoot.Events.clear();
  if (size == 0)
    return 0;
  // The first byte picks the chunk size and the sender, so texts are split and interleaved.
  const size_t chunk = size_t(data[0] % 16) + 1;
  const TServerClient client = 2 + data[0] / 128;
  for (size_t at = 1; at < size; at += chunk) {
    const size_t n = std::min(chunk, size - at);
    server.OnReception(client, QString::fromLatin1(reinterpret_cast<const char *>(data + at), qsizetype(n)));
  }
  // A remote write goes to the show root only within the variable's bounds and index ranges.
  for (const coretest::ServerEvent &e : showRoot.Events) {
    const TobServerVariable *v = server.Variables().GetItem(e.Variable);
    if (!v || !v->ExternalWrite() || !v->CheckValueValid(e.Value) || !v->CheckListIndexValid(e.Indexes))
      abort();
  }
  return 0;
}
