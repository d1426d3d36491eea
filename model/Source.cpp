/*
 * Fills, numbers and stores the sources of a screen. A new list creates its sources, gives them
 * their kind and calls Reset, which takes the numbers from a table indexed by screen type. Reading
 * and writing go through one XML node per source, and values outside their range fall back to the
 * defaults of a newly built source.
 */
#include "model/Source.h"

#include <iterator>

#include "model/ShowHost.h"

using platform::XmlNode;

namespace {

const QString kSourceName = QStringLiteral("Source");

// The switcher input connectors (0-based) that carry live sources, in the order live sources take them,
// and how many stored frames and logos the family numbers, per TVEKScreenType ordinal.
struct TFamilyNumbering {
  // Only the first count entries of connectors are meaningful; the rest are zeros from the
  // initialiser and must not be read as connector 0.
  int count;
  int connectors[12];
  int pictures;
};
// The rows must follow the order of TVEKScreenType, as Reset indexes them by its value.
const TFamilyNumbering kNumbering[] = {
    {8, {0, 1, 2, 3, 4, 5, 6, 7}, 8},                // astRyn2
    {12, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 8}, // astLirat
    {10, {0, 1, 2, 3, 4, 5, 8, 9, 10, 11}, 6},       // astDorvik
    {7, {0, 1, 2, 3, 8, 10, 11}, 4},                 // astFennik
    {12, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 8}, // astTavrin
    {12, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 8}, // astHolbrant
    {11, {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11}, 7},    // astWendrel
    {12, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 4}, // astKaleon
};
// This catches a missing or extra row, but not two rows in the wrong order.
static_assert(std::size(kNumbering) == size_t(VEKCount<TVEKScreenType>()));

// A value out of range is replaced, not clamped: 70 exceeds VEKSourceValueMax (64) and gives
// Default, not 64.
int32_t BoundedValue(int32_t Value, int32_t Lowest, int32_t Default) {
  return Value >= Lowest && Value <= VEKSourceValueMax ? Value : Default;
}

} // namespace

// --- TobSource

TobSource::TobSource(const QString &Name) : TobListItem(Name) {}

bool TobSource::UseMatrix() const { return ShowIsOpen() && fMatrixId != -1; }

// The node names must match those in ReadObject; a name changed on one side only makes the setting
// come back as its default.
void TobSource::WriteObject(const QString &Name, XmlNode Node) const {
  using namespace listfile;
  XmlNode n = ItemNode(Name, Node);
  n.SetChildText("Name", this->Name());
  n.SetChildText("Type", VEKName(fSType));
  n.SetChildText("SignalType", VEKName(fSignalType));
  n.SetChildText("MatrixId", IntText(fMatrixId));
  n.SetChildText("Value", IntText(fValue));
  n.SetChildText("Extended", BoolText(fExtended));
  n.SetChildText("Enabled", BoolText(fEnabled));
  n.SetChildText("DualHead", BoolText(fDualHead));
  n.SetChildText("DualHeadValue", IntText(fDualHeadValue));
  n.SetChildText("KeyingType", VEKName(fKeyingType));
  n.SetChildText("KeyingLumaWhiteLevel", IntText(fKeyingLumaWhiteLevel));
  n.SetChildText("KeyingLumaBlackLevel", IntText(fKeyingLumaBlackLevel));
  n.SetChildText("KeyingChromaRedLevel", IntText(fKeyingChromaRedLevel));
  n.SetChildText("KeyingChromaGreenLevel", IntText(fKeyingChromaGreenLevel));
  n.SetChildText("KeyingChromaBlueLevel", IntText(fKeyingChromaBluelevel));
  n.SetChildText("KeyingTolerance", IntText(fKeyingTolerance));
  n.SetChildText("KeyingInvert", BoolText(fKeyingInvert));
  n.SetChildText("KeyingShadow", IntText(fKeyingShadow));
}

void TobSource::ReadObject(const XmlNode &Node) {
  using namespace listfile;
  // Falling back to a fresh source rather than to the present fields keeps old settings from
  // surviving when an object is read again.
  const TobSource d; // the defaults
  SetName(ReadString(Node, "Name", kSourceName));
  // The exception to the defaults: the list has already given the source its kind.
  fSType = ReadEnum(Node, "Type", fSType);
  fSignalType = ReadEnum(Node, "SignalType", d.fSignalType);
  fMatrixId = ReadInt(Node, "MatrixId", d.fMatrixId);
  // An identifier such as 0 or 17 becomes -1, and the source then counts as not routed.
  if (!VEKMatrixIdValid(fMatrixId))
    fMatrixId = d.fMatrixId;
  // 0 is accepted here as "none", whereas the second dual-head input below must be at least 1.
  fValue = BoundedValue(ReadInt(Node, "Value", d.fValue), 0, d.fValue);
  fExtended = ReadBool(Node, "Extended", d.fExtended);
  fEnabled = ReadBool(Node, "Enabled", d.fEnabled);
  fDualHead = ReadBool(Node, "DualHead", d.fDualHead);
  fDualHeadValue = BoundedValue(ReadInt(Node, "DualHeadValue", d.fDualHeadValue), 1, d.fDualHeadValue);
  fKeyingType = ReadEnum(Node, "KeyingType", d.fKeyingType);
  fKeyingLumaWhiteLevel = ReadInt(Node, "KeyingLumaWhiteLevel", d.fKeyingLumaWhiteLevel);
  fKeyingLumaBlackLevel = ReadInt(Node, "KeyingLumaBlackLevel", d.fKeyingLumaBlackLevel);
  fKeyingChromaRedLevel = ReadInt(Node, "KeyingChromaRedLevel", d.fKeyingChromaRedLevel);
  fKeyingChromaGreenLevel = ReadInt(Node, "KeyingChromaGreenLevel", d.fKeyingChromaGreenLevel);
  fKeyingChromaBluelevel = ReadInt(Node, "KeyingChromaBlueLevel", d.fKeyingChromaBluelevel);
  fKeyingTolerance = ReadInt(Node, "KeyingTolerance", d.fKeyingTolerance);
  fKeyingInvert = ReadBool(Node, "KeyingInvert", d.fKeyingInvert);
  fKeyingShadow = ReadInt(Node, "KeyingShadow", d.fKeyingShadow);
}

// --- TobSourceList

TobSourceList::TobSourceList() { SetSectionName(QStringLiteral("Sources")); }

TobSourceList::TobSourceList(TVEKSourceType Type, int N) : TobSourceList() {
  for (int i = 0; i < N; ++i) {
    auto source =
        std::make_unique<TobSource>(QStringLiteral("%1 %2 %3").arg(kSourceName, VEKDisplayName(Type)).arg(i + 1));
    // The kind has to be set before Reset runs, because Reset chooses the numbering by it.
    source->SetSType(Type);
    Add(std::move(source));
  }
  Reset(astRyn2);
}

// Renumbers by position in the list and restores the keying and dual-head settings. Name, signal
// type and router are left alone.
void TobSourceList::Reset(TVEKScreenType ScreenType) {
  // The check guards the table lookup that follows.
  if (ScreenType < 0 || ScreenType >= VEKCount<TVEKScreenType>())
    return;
  const TFamilyNumbering &family = kNumbering[ScreenType];
  for (int i = 0; i < Count(); ++i) {
    TobSource *s = GetItem(i);
    switch (s->SType()) {
    case astLive:
      // Connectors count from 0 and source values from 1, and a list longer than the family's
      // inputs starts over. On astFennik the fifth source takes connector 8 and gets value 9; the
      // eighth wraps to connector 0 and gets 1.
      s->SetValue(family.connectors[i % family.count] + 1);
      break;
    case astFrame:
    case astLogo:
      // With the 6 pictures of astDorvik, the seventh source gets 1 again.
      s->SetValue(i % family.pictures + 1);
      break;
    // A black source has no number to assign but still takes the settings below.
    case astBlack:
      break;
    }
    s->SetExtended(true);
    s->SetEnabled(true);
    s->SetDualHead(false);
    s->SetDualHeadValue(2);
    s->SetKeyingType(asktNone);
    s->SetKeyingLumaWhiteLevel(255);
    s->SetKeyingLumaBlackLevel(0);
    s->SetKeyingChromaRedLevel(0);
    s->SetKeyingChromaGreenLevel(255);
    s->SetKeyingChromaBlueLevel(0);
    s->SetKeyingTolerance(16);
    s->SetKeyingInvert(false);
    s->SetKeyingShadow(0);
  }
}
