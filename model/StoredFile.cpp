/*
 * Loads stored XML files, sets damaged ones aside and tells the operator. Each problem opens a
 * TStoredFilesReport of its own, so it is shown at once when it stands alone and joins the outer
 * report when one is running.
 */
#include "model/StoredFile.h"

#include <cstdio>

#include <QStringList>

#include "links/UiServices.h"
#include "platform/DamagedFiles.h"

using platform::XmlDocument;
using platform::XmlNode;

namespace {

// The number of reports now alive; only the return to 0 shows anything.
int gReportDepth = 0;
QStringList gProblems;

// An empty root passes even when Section is given; otherwise the first child decides.
bool Recognised(const XmlDocument &Document, const char *Root, const char *Section) {
  const XmlNode root = Document.DocumentElement();
  if (!root || root.Name() != QLatin1String(Root))
    return false;
  if (!Section || !root.HasChildNodes())
    return true;
  const XmlNode section = root.FirstChild();
  return section.IsElement() && section.Name() == QLatin1String(Section);
}

void PrintLine(const QString &Text) {
  std::fprintf(stderr, "Vek36: %s\n", Text.toLocal8Bit().constData());
  std::fflush(stderr);
}

// What is told of each file met since the last report.
void Report() {
  // The list is emptied before the box opens, so no problem is told twice.
  QStringList lines = gProblems;
  gProblems.clear();
  for (const platform::TDamagedFile &file : platform::TakeDamagedFiles()) {
    const QString line =
        file.AsideName.isEmpty()
            ? QStringLiteral("%1 is damaged and could not be set aside (%2): it is not overwritten.")
                  .arg(file.FileName, file.Error)
            : QStringLiteral("%1 is damaged: it was kept as %2.").arg(file.FileName, file.AsideName);
    PrintLine(line);
    lines << line;
  }
  if (lines.isEmpty())
    return;
  if (std::unique_ptr<IMessageBox> box = CreateUiMessageBox())
    box->ShowDialog(lines.join(QStringLiteral("\r\n")), amtWarning, {amcOk});
}

} // namespace

platform::TXmlFileLoad VEKLoadStoredFile(XmlDocument &Document, const QString &FileName, const char *Root,
                                         const char *Section) {
  const platform::TXmlFileLoad read = Document.LoadFromFileKeepingRest(FileName);
  if (read == platform::xflMissing)
    return read;
  const bool recognised = Recognised(Document, Root, Section);
  if (read == platform::xflLoaded && recognised)
    return read;
  // A foreign document is discarded, so that the caller cannot write it back as the fresh file.
  if (!recognised)
    Document.Clear();
  VEKSetStoredFileAside(FileName);
  return platform::xflDamaged;
}

bool VEKWriteFreshFile(const XmlDocument &Document, const QString &FileName) {
  return !Document.DocumentElement().IsNull() && Document.SaveToFile(FileName);
}

void VEKSetStoredFileAside(const QString &FileName) {
  TStoredFilesReport report;
  platform::SetDamagedFileAside(FileName);
}

void VEKReportStoredFileProblem(const QString &Text) {
  TStoredFilesReport report;
  PrintLine(Text);
  gProblems << Text;
}

TStoredFilesReport::TStoredFilesReport() { ++gReportDepth; }

TStoredFilesReport::~TStoredFilesReport() {
  // A report nested in another takes the depth from 2 to 1 and stays silent.
  if (--gReportDepth == 0)
    Report();
}
