// Shared by the list fuzz targets: a list written to a document and read back from its bytes.
#pragma once
#include "model/List.h"
#include "platform/XmlDocument.h"

inline void RoundTrip(TobList &List) {
  platform::XmlDocument out;
  List.WriteDocument(out);
  platform::XmlDocument back;
  if (back.LoadFromData(out.SaveToData()))
    List.LoadFromDocument(back);
}
