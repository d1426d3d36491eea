// Router items of Matrices.xml meet garbage: every element reads as an item whose model and connection
// type index the tables safely, and an item written back reads as the same values.
#include "routers/MatrixDevice.h"

#include <cstdlib>

namespace {

void Check(const platform::XmlNode &Node, int Depth) {
  if (Depth > 64)
    return;
  for (platform::XmlNode child = Node.FirstChild(); child; child = child.NextSibling()) {
    if (!child.IsElement())
      continue;
    const TMatrixItem item = ReadMatrixItem(child);
    if (int(item.MType) >= MatrixSupportedCount || item.ConType < ctNONE || item.ConType > ctTCP)
      abort();
    (void)MatrixLimits[item.MType];
    (void)MatrixNames[item.MType];
    platform::XmlDocument copy;
    WriteMatrixItem(item, QString(), copy.CreateDocumentElement(QStringLiteral("Item0")));
    const TMatrixItem again = ReadMatrixItem(copy.DocumentElement());
    // An empty name or address reads as its default; everything else survives the round trip.
    if (again.MType != item.MType || again.Id != item.Id || again.ConType != item.ConType ||
        again.RemotePort != item.RemotePort || again.LocalPort != item.LocalPort ||
        (!item.Name.trimmed().isEmpty() && again.Name != item.Name))
      abort();
    Check(child, Depth + 1);
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  (void)MatrixSupportedFromName(QString::fromLatin1(bytes));
  platform::XmlDocument doc;
  if (doc.LoadFromData(bytes))
    Check(doc.DocumentElement(), 0);
  return 0;
}
