// The system's store of machine facts (the processor's identifier and the like): here an INI file whose
// sections are the key paths and whose names are the values.
#pragma once
#include <QString>

namespace platform {

// The value Name of Key in StoreFile; empty when the file, the key or the value is missing.
QString ReadRegistryValue(const QString &StoreFile, const QString &Key, const QString &Name);

} // namespace platform
