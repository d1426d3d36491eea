// The one way the stored XML files (the user and show lists, the console settings, the screens, their
// list files, device and router files) are read: a file that is there but does not load is set aside as
// "<name>.damaged-<UTC stamp>" before anything rewrites it, and the operator is told once per load.
#pragma once
#include <QString>

#include "platform/XmlDocument.h"

// Reads FileName into Document. A file that is there but cannot be read whole, whose document element
// is not Root, or whose first child is not an element named Section (when Section is given) is damaged:
// it is set aside and reported, and Document keeps what could be read before the damage, or nothing when
// its document element or section is not the one asked for. A missing file and a document element or
// section without children are no damage. The caller writes the fresh file (see VEKWriteFreshFile).
platform::TXmlFileLoad VEKLoadStoredFile(platform::XmlDocument &Document, const QString &FileName, const char *Root,
                                         const char *Section = nullptr);
// After a damaged load, for a file whose reader does not write it back itself: what could be read is
// written as the fresh file at once. Nothing when nothing could be read.
bool VEKWriteFreshFile(const platform::XmlDocument &Document, const QString &FileName);
// Sets aside and reports a file that loaded but held entries that had to be dropped.
void VEKSetStoredFileAside(const QString &FileName);

// While one lives, the files set aside are told together when the outermost one ends: one line each on
// standard error and one warning box naming each file and its new name.
class TStoredFilesReport {
public:
  TStoredFilesReport();
  ~TStoredFilesReport();
  TStoredFilesReport(const TStoredFilesReport &) = delete;
  TStoredFilesReport &operator=(const TStoredFilesReport &) = delete;
};

// Tells the operator, the same way, of a problem with a stored file that is no damage (a rewrite that
// failed): on standard error at once and in the box of the running report.
void VEKReportStoredFileProblem(const QString &Text);
