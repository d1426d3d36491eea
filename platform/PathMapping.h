// Windows paths from INI files and defaults, mapped onto this machine: "X:\a\b\" becomes
// "<program folder>/drives/X/a/b/".
#pragma once
#include <QString>

namespace platform {

// Backslashes read as slashes. A drive path lands under ProgramFolder/drives/<letter in upper case>; a
// path starting with "/" is used as given; any other path is taken relative to ProgramFolder. A trailing
// separator is kept; "." and ".." parts are resolved.
QString MapWindowsPath(const QString &Path, const QString &ProgramFolder);

// Path with exactly one trailing "/".
QString WithTrailingSlash(const QString &Path);

} // namespace platform
