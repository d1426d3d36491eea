#include "model/List.h"

#include <array>
#include <charconv>
#include <cstring>
#include <type_traits>

#include <QFileInfo>

#include "model/StoredFile.h"

using platform::XmlChildIndex;
using platform::XmlDocument;
using platform::XmlNode;

namespace {

// "Item<Index>" without building a text.
std::array<char, 16> ItemKeyUtf8(int Index) {
  std::array<char, 16> key{'I', 't', 'e', 'm'};
  *std::to_chars(key.data() + 4, key.data() + key.size() - 1, Index).ptr = '\0';
  return key;
}

} // namespace

// --- TobListItem

TobListItem::TobListItem(const QString &Name) : fName(Name) {}
TobListItem::~TobListItem() = default;

void TobListItem::Assign(const TobListItem *Source) {
  if (Source)
    fName = Source->fName;
}

void TobListItem::SetName(const QString &Value) { fName = Value; }

XmlNode TobListItem::ItemNode(const QString &Name, XmlNode Node) {
  return Name.isEmpty() ? Node : Node.AppendChild(Name);
}

// --- TobList

namespace {

const QString kDocumentElement = QStringLiteral("VEK36");

// An empty list element written with a line break inside holds only that blank text.
bool HoldsOnlyBlankText(const XmlNode &Node) {
  const XmlNode first = Node.FirstChild();
  return first.IsText() && !first.NextSibling() && first.Text().trimmed().isEmpty();
}

} // namespace

TobList::TobList() = default;
TobList::~TobList() = default;

void TobList::Clear() {
  fItems.clear();
  SetItemIndex(-1);
}

void TobList::SetItemIndex(int Value) {
  if (Value < -1 || Value >= Count())
    return;
  if (OnBeforeItemIndexChange)
    OnBeforeItemIndexChange(this);
  fItemIndex = Value;
  if (OnAfterItemIndexChange)
    OnAfterItemIndexChange(this);
}

TobListItem *TobList::GetCurrent() const { return fItemIndex < 0 ? nullptr : GetItem(fItemIndex); }

TobListItem *TobList::AddItem(std::unique_ptr<TobListItem> Item) {
  if (!Item)
    return nullptr;
  fItems.push_back(std::move(Item));
  return fItems.back().get();
}

void TobList::Delete(int Index) {
  if (Index < 0 || Index >= Count())
    return;
  if (Index == fItemIndex)
    SetItemIndex(-1);
  // The item is freed only after it has left the list, so nothing can reach it while it goes.
  std::unique_ptr<TobListItem> gone = std::move(fItems[size_t(Index)]);
  fItems.erase(fItems.begin() + Index);
}

void TobList::Exchange(int A, int B) {
  if (A < 0 || A >= Count() || B < 0 || B >= Count() || A == B)
    return;
  std::swap(fItems[size_t(A)], fItems[size_t(B)]);
  if (fItemIndex == A)
    fItemIndex = B;
  else if (fItemIndex == B)
    fItemIndex = A;
}

std::unique_ptr<TobListItem> TobList::Extract(int Index) {
  if (Index < 0 || Index >= Count())
    return nullptr;
  std::unique_ptr<TobListItem> item = std::move(fItems[size_t(Index)]);
  fItems.erase(fItems.begin() + Index);
  return item;
}

TobListItem *TobList::GetItem(int Index) const {
  return Index >= 0 && Index < Count() ? fItems[size_t(Index)].get() : nullptr;
}

int TobList::IndexOf(const TobListItem *Item) const {
  for (int i = 0; i < Count(); ++i)
    if (fItems[size_t(i)].get() == Item)
      return i;
  return -1;
}

bool TobList::IsRebuiltFromFile() const {
  return fSectionName == QLatin1String("Users") || fSectionName == QLatin1String("Shows");
}

XmlNode TobList::ListElement(const XmlDocument &Document) const {
  const XmlNode root = Document.DocumentElement();
  if (!root || root.Name() != kDocumentElement || !root.HasChildNodes())
    return XmlNode();
  const XmlNode list = root.FirstChild();
  if (!list || !list.IsElement() || list.Name() != fSectionName || !list.HasChildNodes() || HoldsOnlyBlankText(list))
    return XmlNode();
  return list;
}

bool TobList::LoadFromFile(const QString &FileName) {
  // Kept even when the load fails, so that a later save goes to the same place.
  fFilePathName = FileName;
  TStoredFilesReport report;
  XmlDocument document;
  // What could be read is written back from the list, never from this document.
  document.SetForReadingOnly(true);
  const platform::TXmlFileLoad read =
      VEKLoadStoredFile(document, FileName, "VEK36", fSectionName.toUtf8().constData());
  if (read == platform::xflMissing)
    return false;
  const bool loaded = LoadFromDocument(document);
  const bool dropped = DropUnusableItems();
  if (read == platform::xflLoaded && !dropped)
    return loaded;
  if (read == platform::xflLoaded)
    VEKSetStoredFileAside(FileName);
  // What could be read becomes the file at once; a file that could not be moved refuses the write.
  if (!document.DocumentElement().IsNull())
    SaveToFile(FileName);
  return loaded && read == platform::xflLoaded;
}

bool TobList::LoadFromDocument(const XmlDocument &Document) {
  const XmlNode list = ListElement(Document);
  if (!list)
    return false;
  const int n = list.ChildCount();
  XmlChildIndex items(list);
  if (IsRebuiltFromFile()) {
    Clear();
    for (int r = 0; r < n; ++r) {
      const XmlNode child = items.Child(ItemKeyUtf8(r).data());
      if (!child)
        continue;
      std::unique_ptr<TobListItem> item = NewItem();
      if (!item)
        break;
      item->ReadObject(child);
      AddItem(std::move(item));
    }
  } else {
    for (int r = 0; r < n && r < Count(); ++r) {
      const XmlNode child = items.Child(ItemKeyUtf8(r).data());
      if (child)
        fItems[size_t(r)]->ReadObject(child);
    }
  }
  return true;
}

void TobList::WriteDocument(XmlDocument &Document) const {
  XmlNode root = Document.CreateDocumentElement(kDocumentElement);
  XmlNode list = root.AppendChild(fSectionName);
  for (int i = 0; i < Count(); ++i)
    fItems[size_t(i)]->WriteObject(ItemKey(i), list);
}

bool TobList::SaveToFile(const QString &FileName) {
  if (FileName.isEmpty())
    return false;
  fFilePathName = FileName;
  XmlDocument document;
  WriteDocument(document);
  return Save(document, FileName);
}

bool TobList::Save(const XmlDocument &Document, const QString &FileName) {
  const bool saved = Document.SaveToFile(FileName, fFileMode < 0 ? unsigned(-1) : unsigned(fFileMode));
  fSaveError = saved ? QString() : Document.Error();
  return saved;
}

bool TobList::SaveItemToFile(int Index) {
  if (fFilePathName.isEmpty() || Index < 0 || Index >= Count() || !QFileInfo(fFilePathName).isFile())
    return false;
  XmlDocument document;
  if (!document.LoadFromFile(fFilePathName))
    return false;
  XmlNode list = ListElement(document);
  if (!list)
    return false;
  // By name, not by position: in a file with gaps the child at position Index may be another item.
  const QString key = ItemKey(Index);
  if (XmlNode child = list.Child(key))
    fItems[size_t(Index)]->WriteObject(QString(), child);
  else
    fItems[size_t(Index)]->WriteObject(key, list);
  // A load reads only indexes below the list element's child count: the lower items the file lacks are
  // written too, so that Item0 .. Item<Index> all exist and the saved item is reached.
  for (int r = 0; r < Index; ++r)
    if (!list.Child(ItemKey(r)))
      fItems[size_t(r)]->WriteObject(ItemKey(r), list);
  return Save(document, fFilePathName);
}

// --- value conventions

namespace listfile {

QString BoolText(bool Value) { return Value ? QStringLiteral("True") : QStringLiteral("False"); }

QString IntText(int64_t Value) { return QString::number(Value); }

bool ParseBool(const QString &Text, bool &Value) {
  const QString t = Text.trimmed();
  if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) {
    Value = true;
    return true;
  }
  if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
    Value = false;
    return true;
  }
  return false;
}

bool ParseInt(const QString &Text, int32_t &Value) {
  bool ok = false;
  const int v = Text.trimmed().toInt(&ok, 10);
  if (ok)
    Value = v;
  return ok;
}

bool ParseUInt(const QString &Text, uint32_t &Value) {
  bool ok = false;
  const QString t = Text.trimmed();
  if (t.startsWith(QLatin1Char('-')))
    return false;
  const uint v = t.toUInt(&ok, 10);
  if (ok)
    Value = v;
  return ok;
}

QString StringOf(const XmlNode &Key, const QString &Default) { return Key ? Key.Text() : Default; }

namespace {
// Values as this program writes them, alone in their element: "True" and "False", and decimals of an
// optional "-" and up to nine digits. They are read where they lie; any other text goes through its
// parser, which answers the same for these.
bool RawBool(const char *S, bool &Value) {
  if (std::strcmp(S, "True") == 0)
    Value = true;
  else if (std::strcmp(S, "False") == 0)
    Value = false;
  else
    return false;
  return true;
}

template <class T> bool RawInteger(const char *S, T &Value) {
  const bool negative = std::is_signed_v<T> && *S == '-';
  S += negative;
  const char *const digits = S;
  uint32_t v = 0;
  for (uint32_t d; (d = uint32_t(uint8_t(*S)) - '0') < 10 && S - digits < 9; ++S)
    v = v * 10 + d;
  if (S == digits || *S != '\0')
    return false;
  Value = negative ? T(-int32_t(v)) : T(v);
  return true;
}

// A key's value through its parser; a missing key or unreadable text answers the default.
template <class T>
T ParsedOf(const XmlNode &Key, T Default, bool (*Raw)(const char *, T &), bool (*Parse)(const QString &, T &)) {
  T value = Default;
  if (const char *raw = Key.SoleTextRaw(); raw && Raw(raw, value))
    return value;
  return Key && Parse(Key.Text(), value) ? value : Default;
}
} // namespace

bool BoolOf(const XmlNode &Key, bool Default) { return ParsedOf(Key, Default, RawBool, ParseBool); }
int32_t IntOf(const XmlNode &Key, int32_t Default) { return ParsedOf(Key, Default, RawInteger<int32_t>, ParseInt); }
uint32_t UIntOf(const XmlNode &Key, uint32_t Default) {
  return ParsedOf(Key, Default, RawInteger<uint32_t>, ParseUInt);
}

QString ReadString(const XmlNode &Node, const char *Key, const QString &Default) {
  return StringOf(Node.Child(Key), Default);
}
bool ReadBool(const XmlNode &Node, const char *Key, bool Default) { return BoolOf(Node.Child(Key), Default); }
int32_t ReadInt(const XmlNode &Node, const char *Key, int32_t Default) { return IntOf(Node.Child(Key), Default); }
uint32_t ReadUInt(const XmlNode &Node, const char *Key, uint32_t Default) { return UIntOf(Node.Child(Key), Default); }

} // namespace listfile
