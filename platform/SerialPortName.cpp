/*
 * Turns a port name into a device path by text alone, without checking that the device exists.
 */
#include "platform/SerialPortName.h"

namespace platform {

QString SerialPortPath(const QString &name) {
  QString n = name.trimmed();
  if (n.startsWith('/'))
    return n;
  if (n.startsWith(QLatin1String("\\\\.\\")))
    n = n.mid(4);
  if (n.startsWith(QLatin1String("COM"), Qt::CaseInsensitive))
    n = n.mid(3);
  bool ok = false;
  const int number = n.toInt(&ok);
  // COM ports count from 1 and ttyS from 0; "COM0" gives an empty result.
  if (ok)
    return number >= 1 ? QStringLiteral("/dev/ttyS%1").arg(number - 1) : QString();
  if (n.isEmpty() || n.contains('/') || n == QLatin1String("..") || n == QLatin1String("."))
    return QString();
  return QStringLiteral("/dev/") + n;
}

} // namespace platform
