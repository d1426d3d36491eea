// The system's store of machine facts and settings (the processor's identifier, the console's Windows
// settings): here an INI file whose sections are the key paths, led by their root ("HKEY_LOCAL_MACHINE\..."),
// and whose names are the values. A written value carries its type before its data ("REG_DWORD:255");
// a value without one reads as text.
#pragma once
#include <QString>

namespace platform {

enum class TRegistryType { rtString, rtExpandString, rtDWord };

// The value Name of Key in StoreFile, its type tag removed; empty when the file, the key or the value is
// missing.
QString ReadRegistryValue(const QString &StoreFile, const QString &Key, const QString &Name);
// The same with its type; false when the value is missing.
bool ReadRegistryValue(const QString &StoreFile, const QString &Key, const QString &Name, TRegistryType &Type,
                       QString &Data);

// Sets the value Name of Key (created when missing) to Data of Type: an existing value is overwritten in
// its place, keys and names matching in any letter case; every other line stays as it was. The file is
// rewritten whole (a temporary file renamed over it). False, with the file unchanged, when it cannot be
// read or written, or for a name or data the file cannot hold (a line end, a number that is no 32-bit one).
bool WriteRegistryValue(const QString &StoreFile, const QString &Key, const QString &Name, TRegistryType Type,
                        const QString &Data);

} // namespace platform
