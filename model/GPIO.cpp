/*
 * Saves each output as an XML item and loads it back, with a freshly built object supplying the
 * value for whatever cannot be used. The counted list constructor fills itself with items that are
 * already named.
 */
#include "model/GPIO.h"

#include <memory>

#include "model/Source.h"

using platform::XmlNode;

namespace {
const QString kGPIOName = QStringLiteral("GPIO");
} // namespace

// --- TobGPIO

TobGPIO::TobGPIO(const QString &Name) : TobListItem(Name) {}

void TobGPIO::WriteObject(const QString &Name, XmlNode Node) const {
  using namespace listfile;
  XmlNode n = ItemNode(Name, Node);
  n.SetChildText("Name", this->Name());
  n.SetChildText("Type", VEKName(fGPIOType));
  n.SetChildText("TrigEvent", VEKName(fTrigEvent));
  n.SetChildText("TrigSource", IntText(fTrigSource));
}

void TobGPIO::ReadObject(const XmlNode &Node) {
  using namespace listfile;
  const TobGPIO d; // the defaults
  SetName(ReadString(Node, "Name", kGPIOName));
  fGPIOType = ReadEnum(Node, "Type", d.fGPIOType);
  fTrigEvent = ReadEnum(Node, "TrigEvent", d.fTrigEvent);
  fTrigSource = ReadInt(Node, "TrigSource", d.fTrigSource);
  // Both ends are allowed: 0 stands for no source, and sources count from 1, so VEKLiveSourceCount
  // itself is the last one.
  if (fTrigSource < 0 || fTrigSource > VEKLiveSourceCount)
    fTrigSource = d.fTrigSource;
}

// --- TobGPIOList

TobGPIOList::TobGPIOList() { SetSectionName(QStringLiteral("GPIOs")); }

TobGPIOList::TobGPIOList(int N) : TobGPIOList() {
  for (int i = 0; i < N; ++i)
    Add(std::make_unique<TobGPIO>(QStringLiteral("%1 %2").arg(kGPIOName).arg(i + 1)));
}
