// Arbitrary bytes read as each kind of list file: an element list, a preset list and plain lists (rebuilt
// and fixed), then written back and read again. Nothing may crash, whatever a USB key holds.
#include "fuzz/ListRoundTrip.h"
#include "model/Element.h"
#include "model/Preset.h"

#include <cstddef>
#include <cstdint>

namespace {

class TPlainItem : public TobListItem {
public:
  TPlainItem() : TobListItem(QStringLiteral("Item")) {}
  int32_t Value = 0;
  bool Flag = false;
  void WriteObject(const QString &Name, platform::XmlNode Node) const override {
    platform::XmlNode n = ItemNode(Name, Node);
    n.SetChildText("Name", this->Name());
    n.SetChildText("Value", listfile::IntText(Value));
    n.SetChildText("Flag", listfile::BoolText(Flag));
  }
  void ReadObject(const platform::XmlNode &Node) override {
    SetName(listfile::ReadString(Node, "Name", QStringLiteral("Item")));
    Value = listfile::ReadInt(Node, "Value", 0);
    Flag = listfile::ReadBool(Node, "Flag", false);
  }
};

class TPlainList : public TobListOf<TPlainItem> {
public:
  TPlainList(const QString &Section, int Fixed) {
    SetSectionName(Section);
    for (int i = 0; i < Fixed; ++i)
      Add(std::make_unique<TPlainItem>());
  }

protected:
  std::unique_ptr<TPlainItem> NewTypedItem() const override { return std::make_unique<TPlainItem>(); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size) {
  const QByteArray bytes(reinterpret_cast<const char *>(Data), qsizetype(Size));
  platform::XmlDocument doc;
  const bool parsed = doc.LoadFromData(bytes);

  TobElementList elements(aetPip, 3);
  TobPresetList presets(aptMemory, 4);
  TPlainList shows(QStringLiteral("Shows"), 0);
  TPlainList screens(QStringLiteral("Screens"), 6);
  if (parsed) {
    elements.LoadFromDocument(doc);
    presets.LoadFromDocument(doc);
    shows.LoadFromDocument(doc);
    screens.LoadFromDocument(doc);
  }
  // A document loaded for reading only gives every list what the plain one gives.
  platform::XmlDocument reading;
  reading.SetForReadingOnly(true);
  if (reading.LoadFromData(bytes) != parsed)
    __builtin_trap();
  if (parsed) {
    const auto same = [&](TobList &Fresh, const TobList &Loaded) {
      Fresh.LoadFromDocument(reading);
      platform::XmlDocument a, b;
      Fresh.WriteDocument(a);
      Loaded.WriteDocument(b);
      if (a.SaveToData() != b.SaveToData())
        __builtin_trap();
    };
    TobElementList elementsAgain(aetPip, 3);
    TobPresetList presetsAgain(aptMemory, 4);
    TPlainList showsAgain(QStringLiteral("Shows"), 0);
    TPlainList screensAgain(QStringLiteral("Screens"), 6);
    same(elementsAgain, elements);
    same(presetsAgain, presets);
    same(showsAgain, shows);
    same(screensAgain, screens);
  }
  // The raw bytes as a compact element string too; the reader of plain strings reads what the text
  // reader reads, or declines.
  TobElement element(aetLogo, 0);
  element.CopyFromStr(QString::fromUtf8(bytes));
  element.ExportToStr();
  const QByteArray plain(bytes.constData()); // up to the first zero byte
  TobElement fromText(aetLogo, 0);
  TobElement fromAscii(aetLogo, 0);
  fromText.CopyFromStr(QString::fromUtf8(plain));
  if (fromAscii.CopyFromCompactAscii(plain.constData()) && fromAscii.ExportToStr() != fromText.ExportToStr())
    __builtin_trap();

  for (int i = 0; i < presets.Count(); ++i) {
    TobPreset *p = presets.GetItem(i);
    p->GetTransitionInMaxDuration(presets.GetItem((i + 1) % presets.Count()));
    p->SetSelectedElementValid();
    p->ClearSelectedElement();
    p->AddElement(aetPip, 0);
    p->GetFreeCloneLinkId(aetPip);
  }
  RoundTrip(elements);
  RoundTrip(presets);
  RoundTrip(shows);
  RoundTrip(screens);
  return 0;
}
