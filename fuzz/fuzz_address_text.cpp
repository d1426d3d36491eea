// Typed address texts and the routing table meet garbage: the two address readers must agree, and
// nothing the settings would apply may carry more than the checked numbers.
#include "links/Utils.h"
#include "links/UtilsConvert.h"
#include "platform/NetworkSettings.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  const QString text = QString::fromLatin1(bytes);

  int32_t a = -1, b = -1, c = -1, d = -1;
  const bool split = SplitIPAddress(text, a, b, c, d);
  const auto parsed = platform::ParseIPv4(text);
  if (split != parsed.has_value())
    abort();
  if (split && *parsed != (uint32_t(a) << 24 | uint32_t(b) << 16 | uint32_t(c) << 8 | uint32_t(d)))
    abort();

  (void)Hex2Int(text);
  (void)platform::DefaultGatewayFromRouteTable(bytes, QStringLiteral("eth0"));

  QString error;
  const auto commands = platform::NmcliApplyCommands(QStringLiteral("u"), text, QStringLiteral("255.255.255.0"),
                                                     QString(), error);
  if (!commands.isEmpty() && !text.isEmpty() && !commands[0].last().startsWith(QString::number(a) + '.'))
    abort();
  return 0;
}
