// Text, folder and program routines shared across the system.
#pragma once
#include <QString>
#include <QStringList>

// The pieces of Text between occurrences of Delimiter, empty pieces included; the text after the last
// delimiter only when KeepLast is true and it is not empty.
QStringList SplitString(const QString &Text, const QString &Delimiter, bool KeepLast);
