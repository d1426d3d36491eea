// The persistent lists of the show model and the core, and their list files: document element "VEK36",
// one list element, and one "Item<n>" child per item holding one child element per field.
#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <QString>

#include "model/VEKTypes.h"
#include "platform/XmlDocument.h"

// An item of a persistent list. Derived items add their fields and their own WriteObject and ReadObject.
class TobListItem {
public:
  explicit TobListItem(const QString &Name = QString());
  virtual ~TobListItem();
  TobListItem(const TobListItem &) = delete;
  TobListItem &operator=(const TobListItem &) = delete;

  const QString &Name() const { return fName; }
  bool Selected() const { return fSelected; }
  void SetSelected(bool Value) { fSelected = Value; }

  // Copies the name of Source (nothing when Source is null); derived items copy their fields too.
  virtual void Assign(const TobListItem *Source);
  virtual void SetName(const QString &Value);
  // Writes the fields into a new child element Name of Node, or into Node itself when Name is empty.
  // Writing a field sets the text of its key's element, creating it when missing; other children stay.
  virtual void WriteObject(const QString &Name, platform::XmlNode Node) const = 0;
  // Reads every field on its own: a missing key or an unreadable value leaves that field's default.
  virtual void ReadObject(const platform::XmlNode &Node) = 0;

protected:
  // The node the fields of WriteObject go into.
  static platform::XmlNode ItemNode(const QString &Name, platform::XmlNode Node);

private:
  QString fName;
  bool fSelected = false;
};

// An owning list of items with a current item and its file. The user list and the show lists are rebuilt
// from their files; every other list has a fixed number of items that loading only fills.
class TobList {
public:
  using TNotifyEvent = std::function<void(TobList *Sender)>;

  TobList();
  virtual ~TobList();
  TobList(const TobList &) = delete;
  TobList &operator=(const TobList &) = delete;

  const QString &SectionName() const { return fSectionName; }
  int ItemIndex() const { return fItemIndex; }
  const QString &FilePathName() const { return fFilePathName; }
  int Count() const { return int(fItems.size()); }

  TNotifyEvent OnBeforeItemIndexChange;
  TNotifyEvent OnAfterItemIndexChange;

  // Frees every item, then SetItemIndex(-1).
  virtual void Clear();
  // Ignored, without events, unless Value is in -1 .. Count - 1; fires both events even when the
  // value does not change.
  virtual void SetItemIndex(int Value);
  // Null when ItemIndex names no item.
  virtual TobListItem *GetCurrent() const;
  // A file that is there but does not load whole (or that held entries DropUnusableItems dropped) is set
  // aside, and what could be read is written back at once.
  virtual bool LoadFromFile(const QString &FileName);
  // False when FileName is empty or the file could not be written; the old file then stays whole.
  virtual bool SaveToFile(const QString &FileName);
  // Rewrites item Index in the file last used: the child named "Item<Index>", appended when missing.
  // Items below Index that the file lacks are appended too, or the next load would not reach Index.
  // False when nothing was written (no file, index out of range, foreign file, write failure).
  virtual bool SaveItemToFile(int Index);

  // Frees item Index; when it is the current item, SetItemIndex(-1) first. Out of range: nothing.
  void Delete(int Index);
  // Swaps items A and B; the current item stays current at its new place. Out of range: nothing.
  void Exchange(int A, int B);
  bool ItemIndexInBoundaries() const { return fItemIndex >= 0 && fItemIndex < Count(); }
  TobListItem *GetItem(int Index) const;
  int IndexOf(const TobListItem *Item) const;
  // Room for Count items without growing, for a reader that knows how many it adds.
  void Reserve(int Count) { fItems.reserve(size_t(std::max(Count, 0))); }

  // Reads an already parsed list file into the list, as LoadFromFile does after parsing.
  bool LoadFromDocument(const platform::XmlDocument &Document);
  // The list file of the current items.
  void WriteDocument(platform::XmlDocument &Document) const;

  // Why the last SaveToFile or SaveItemToFile failed.
  const QString &SaveError() const { return fSaveError; }

  // The item element name of index i.
  static QString ItemKey(int Index) { return QStringLiteral("Item%1").arg(Index); }

protected:
  void SetSectionName(const QString &Value) { fSectionName = Value; }
  // A new item with the defaults of the list's item class, for the lists rebuilt from their files.
  virtual std::unique_ptr<TobListItem> NewItem() const { return nullptr; }
  // The user list and the show lists ("Users", "Shows") are rebuilt from their files.
  virtual bool IsRebuiltFromFile() const;
  // After a load: drops the items read that must not be used; true when it dropped any.
  virtual bool DropUnusableItems() { return false; }
  // The permissions every save gives the file (0600 for one holding secrets); -1 keeps the old file's.
  void SetFileMode(int Mode) { fFileMode = Mode; }
  int FileMode() const { return fFileMode; }
  // Takes item Index out of the list without freeing it.
  std::unique_ptr<TobListItem> Extract(int Index);
  // The items in order, for a derived list that takes or frees them all at once; Clear after that.
  std::vector<std::unique_ptr<TobListItem>> &ItemSlots() { return fItems; }
  // Appends the item; the list owns it. Answers the item. Public only through TobListOf, whose item
  // type makes sure every item of a list is of the list's kind.
  TobListItem *AddItem(std::unique_ptr<TobListItem> Item);

private:
  platform::XmlNode ListElement(const platform::XmlDocument &Document) const;
  bool Save(const platform::XmlDocument &Document, const QString &FileName);

  QString fSectionName;
  int fItemIndex = -1;
  QString fFilePathName;
  QString fSaveError;
  int fFileMode = -1;
  std::vector<std::unique_ptr<TobListItem>> fItems;
};

// A list whose items are all of type T: the only way items get in, so the typed reads are sound.
template <class T> class TobListOf : public TobList {
public:
  T *Add(std::unique_ptr<T> Item) { return static_cast<T *>(AddItem(std::move(Item))); }
  T *GetItem(int Index) const { return static_cast<T *>(TobList::GetItem(Index)); }
  T *GetCurrent() const override { return static_cast<T *>(TobList::GetCurrent()); }
  // Null for an empty list.
  T *First() const { return GetItem(0); }
  T *Last() const { return GetItem(Count() - 1); }

protected:
  // Items built for a load must be of the list's type too.
  virtual std::unique_ptr<T> NewTypedItem() const { return nullptr; }

private:
  std::unique_ptr<TobListItem> NewItem() const final { return NewTypedItem(); }
};

// Value conventions of the item readers and writers.
namespace listfile {

QString BoolText(bool Value);
QString IntText(int64_t Value);
// "True" or "False" in any letter case.
bool ParseBool(const QString &Text, bool &Value);
// Decimal, in the type's range.
bool ParseInt(const QString &Text, int32_t &Value);
bool ParseUInt(const QString &Text, uint32_t &Value);

// Field readers of ReadObject: the key's value, or Default when the key is missing or its text does
// not convert.
QString ReadString(const platform::XmlNode &Node, const char *Key, const QString &Default);
bool ReadBool(const platform::XmlNode &Node, const char *Key, bool Default);
int32_t ReadInt(const platform::XmlNode &Node, const char *Key, int32_t Default);
uint32_t ReadUInt(const platform::XmlNode &Node, const char *Key, uint32_t Default);
// The same for a key's element already found; a null node is a missing key.
QString StringOf(const platform::XmlNode &Key, const QString &Default);
bool BoolOf(const platform::XmlNode &Key, bool Default);
int32_t IntOf(const platform::XmlNode &Key, int32_t Default);
uint32_t UIntOf(const platform::XmlNode &Key, uint32_t Default);
// An enumeration stored by value name; names match in any letter case, like the Boolean words.
template <VEKEnumeration E> E ReadEnum(const platform::XmlNode &Node, const char *Key, E Default) {
  QString text;
  if (!Node.ChildText(Key, text))
    return Default;
  const std::optional<E> value = VEKValueOf<E>(text.trimmed(), Qt::CaseInsensitive);
  return value ? *value : Default;
}

} // namespace listfile
