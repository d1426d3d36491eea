// Checks for names that become folders (users, shows) and for paths that a delete or copy may touch.
#pragma once
#include <QString>

namespace platform {

// Empty when Name can be used as one folder name; otherwise why not. Refused: the empty name, "." and
// "..", a path separator ("/" or "\"), a drive or stream marker (":"), control characters and a name
// longer than a folder name may be (NAME_MAX bytes, encoded).
QString CheckFolderName(const QString &Name);

// True when Path lies strictly below Folder. Both are made absolute and cleaned of "." and "..", and
// no symbolic link is followed: a link between Folder and Path's last part makes Path lie outside, since
// what it leads to may be anywhere. The last part may itself be a link (removing it removes the link).
bool IsInsideFolder(const QString &Path, const QString &Folder);

// Parent + "/" + Name when Name passes CheckFolderName and the result lies inside Parent; else empty.
QString ChildFolder(const QString &Parent, const QString &Name);

// Two names of folders compare equal ignoring the letter case of A to Z, and of nothing else.
bool SameFolderName(const QString &A, const QString &B);

} // namespace platform
