// Text, folder and program routines shared across the system.
#pragma once
#include <cstdint>

#include <QString>
#include <QStringList>

// The folder of the running program's file, without a trailing separator.
QString GetApplicationDirectory();

// The four numbers of a program file's version. Only the running program carries one (from the build's
// version constants): FileName must name its own file; any other file answers false and leaves the
// outputs as they were.
bool GetApplicationVersion(const QString &FileName, int32_t &Major, int32_t &Minor, int32_t &Release,
                           int32_t &Build);

// The pieces of Text between occurrences of Delimiter, empty pieces included; the text after the last
// delimiter only when KeepLast is true and it is not empty.
QStringList SplitString(const QString &Text, const QString &Delimiter, bool KeepLast);

// True when Text is four "."-separated decimal numbers, each 0..255, stored in A, B, C, D. On a bad part
// the outputs of the parts before it are already set.
bool SplitIPAddress(const QString &Text, int32_t &A, int32_t &B, int32_t &C, int32_t &D);

// The number of 1 bits among the 8 bits of Value.
int GetBitCount(uint8_t Value);

// Removes Folder with everything in it. Symbolic links are removed as links, never followed. True when
// every sub-folder and the folder itself could be removed (a file that cannot be deleted is skipped).
bool RemoveFullDir(const QString &Folder);

// Copies the files and sub-folders of Source into Dest (created with its parents), replacing files of
// the same name. Symbolic links and special files are not copied. True when everything was copied.
bool CopyFullDir(const QString &Source, const QString &Dest);
