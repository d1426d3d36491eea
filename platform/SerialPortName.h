// Serial port names from settings files: "COM2" or "2" name the second port of the machine.
#pragma once
#include <QString>

namespace platform {

// A path starting with "/" is used as given; "COMn" (any letter case, an optional "\\.\" before it)
// or a bare n maps to /dev/ttyS{n-1}; a bare device name such as "ttyUSB0" maps into /dev.
QString SerialPortPath(const QString &name);

} // namespace platform
