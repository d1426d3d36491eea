// Unpacking the keyboard updater's archive into its folder and emptying that folder again. Both work
// below one open folder, component by component, and never follow a symbolic link.
#pragma once
#include <QString>

namespace updater {

// Unpacks the tar at ArchivePath into Folder (created with its parents when missing), in archive order:
// a folder entry makes that folder with its missing parents, a regular file is written new (mode 0755
// when its owner may execute it, else 0644) into a folder that must exist already. False at once for an
// empty Folder; stops with false at the first entry that is no folder or regular file, whose path is
// unsafe or leads through a link, or that cannot be written; what was unpacked before stays.
bool ExtractTarToFolder(const QString &ArchivePath, const QString &Folder);

// Deletes everything inside Folder, the folder itself kept: links are removed, never followed; a folder
// that forbids writing is made writable so that its entries can go. Failures of single entries are
// ignored; false only when Folder cannot be listed.
bool DeleteFolderContents(const QString &Folder);

} // namespace updater
