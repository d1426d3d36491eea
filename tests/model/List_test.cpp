/*
 * Checks a list container on two small lists that store the same item type under the same section
 * name. One keeps its items and lets a load fill them, the other throws them away and builds new
 * ones, so a single fixture can show both ways of loading. The early tests cover the current
 * index, its events, deletion and exchange in memory. The later ones go through XML: what a load
 * reads from gapped, damaged or foreign files, and what saving a whole list or one item leaves on
 * disk.
 */
#include "model/List.h"
#include "model/Element.h"
#include "model/Preset.h"

#include "tests/support/QtPrinters.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>


#include <gtest/gtest.h>

using platform::XmlDocument;
using platform::XmlNode;

namespace {

const QString kFixtures = QStringLiteral(VEK36_FIXTURES "/lists/");

// Has one text, one number and one flag, so a test can tell which fields a load reached. The
// initial values 7 and false equal the fallbacks in ReadObject, which makes an unread item and an
// item read without those keys look alike in these two fields.
class TTestItem : public TobListItem {
public:
  explicit TTestItem(const QString &Name = QStringLiteral("Item")) : TobListItem(Name) {}
  int32_t Value = 7;
  bool Flag = false;
  // Not owned. While it is null the destructor counts nothing; once set, the counter must outlive
  // the item, because the destructor writes through it.
  int *Freed = nullptr;
  ~TTestItem() override {
    if (Freed)
      ++*Freed;
  }
  void WriteObject(const QString &Name, XmlNode Node) const override {
    XmlNode n = ItemNode(Name, Node);
    n.SetChildText("Name", this->Name());
    n.SetChildText("Value", listfile::IntText(Value));
    n.SetChildText("Flag", listfile::BoolText(Flag));
  }
  // A key that is absent sets its field to the fallback instead of leaving the old value. An item
  // keeps its values only when the load finds no element for it and so does not call this at all.
  void ReadObject(const XmlNode &Node) override {
    SetName(listfile::ReadString(Node, "Name", QStringLiteral("Item")));
    Value = listfile::ReadInt(Node, "Value", 7);
    Flag = listfile::ReadBool(Node, "Flag", false);
  }
};

// A list with a fixed number of items that loading only fills; it reads the same files as the show list.
class TFixedList : public TobListOf<TTestItem> {
public:
  // The numbered names mark items a load has not touched: item 1 still called "Screen 2" was not
  // read.
  explicit TFixedList(int Count = 6) {
    SetSectionName(QStringLiteral("Shows"));
    for (int i = 0; i < Count; ++i)
      Add(std::make_unique<TTestItem>(QStringLiteral("Screen %1").arg(i + 1)));
  }
  TTestItem *Item(int i) const { return GetItem(i); }

protected:
  // Answering false makes a load write into the items already here, so their count and the current
  // index survive it.
  bool IsRebuiltFromFile() const override { return false; }
};

// The show list: rebuilt from its file.
class TRebuiltList : public TobListOf<TTestItem> {
public:
  TRebuiltList() { SetSectionName(QStringLiteral("Shows")); }
  TTestItem *Item(int i) const { return GetItem(i); }

protected:
  // The load calls this for an item it finds in the file and then reads the element into it. The
  // fixed list has no such override because it gains no items from a file.
  std::unique_ptr<TTestItem> NewTypedItem() const override { return std::make_unique<TTestItem>(); }
};

// A file that cannot be opened gives the same empty array as an empty file.
QByteArray ReadAll(const QString &path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(TobList, ItemIndexAcceptsOnlyValuesInTheListAndFiresAroundTheChange) {
  TFixedList list(3);
  std::vector<std::string> events;
  // Both handlers record the index the list reports at that moment, so the order of the texts and
  // their numbers show whether the index had already changed.
  list.OnBeforeItemIndexChange = [&](TobList *s) { events.push_back("before " + std::to_string(s->ItemIndex())); };
  list.OnAfterItemIndexChange = [&](TobList *s) { events.push_back("after " + std::to_string(s->ItemIndex())); };
  EXPECT_EQ(list.ItemIndex(), -1);
  EXPECT_EQ(list.GetCurrent(), nullptr);
  // With three items the valid positions are 0 to 2, so 3 is the first value too high. A refused
  // value fires neither event.
  list.SetItemIndex(3);
  list.SetItemIndex(-2);
  EXPECT_TRUE(events.empty());
  list.SetItemIndex(1);
  // Setting the index it already has still fires both events, hence the second pair "before 1",
  // "after 1".
  list.SetItemIndex(1);
  EXPECT_EQ(events, (std::vector<std::string>{"before -1", "after 1", "before 1", "after 1"}));
  EXPECT_EQ(list.GetCurrent(), list.GetItem(1));
  EXPECT_TRUE(list.ItemIndexInBoundaries());
  EXPECT_EQ(list.GetItem(3), nullptr);
  EXPECT_EQ(list.GetItem(-1), nullptr);
}

TEST(TobList, DeleteResetsTheCurrentItemBeforeFreeingItAndLeavesOtherIndexes) {
  TFixedList list(4);
  // This counter is declared after the list and is therefore destroyed first. The test has to
  // delete all four items before it ends, which Delete(0), Delete(2) and the two later Delete(0)
  // calls do.
  int freed = 0;
  for (int i = 0; i < 4; ++i)
    list.Item(i)->Freed = &freed;
  list.SetItemIndex(2);
  list.Delete(0); // before the current one: the index stays
  // The index is a position, not a link to an item. With "Screen 1" gone, position 2 holds "Screen
  // 4" instead of "Screen 3".
  EXPECT_EQ(list.ItemIndex(), 2);
  EXPECT_EQ(list.GetCurrent()->Name(), "Screen 4");
  int countSeen = -1, freedSeen = -1;
  // Runs while the current item is being deleted. Seeing 3 items and 1 freed proves that the item
  // is still in the list and alive when the handler is called, so a handler may still look at it.
  list.OnBeforeItemIndexChange = [&](TobList *s) {
    countSeen = s->Count();
    freedSeen = freed;
  };
  list.Delete(2);
  EXPECT_EQ(countSeen, 3);
  EXPECT_EQ(freedSeen, 1);
  EXPECT_EQ(freed, 2);
  EXPECT_EQ(list.ItemIndex(), -1);
  // Two items are left. The first Delete(0) leaves one and the second none, yet the index remains
  // 1, so code using it has to expect a null current item.
  list.SetItemIndex(1);
  list.Delete(0);
  list.Delete(0); // the current index now names no item
  EXPECT_EQ(list.ItemIndex(), 1);
  EXPECT_EQ(list.GetCurrent(), nullptr);
  EXPECT_FALSE(list.ItemIndexInBoundaries());
  list.Delete(5); // out of range: nothing
  EXPECT_EQ(list.Count(), 0);
  // Clear resets the index even when the list is already empty, which Delete does not do for an
  // index that names no item.
  list.Clear();
  EXPECT_EQ(list.ItemIndex(), -1);
}

// A list takes only items of its own kind, so its typed reads can never meet a foreign item.
template <class L, class T>
constexpr bool kAccepts = requires(L &l, std::unique_ptr<T> p) { l.Add(std::move(p)); };
// The requires expression turns a call that would not compile into false, so a refused item type
// can be tested here without breaking the build.
static_assert(kAccepts<TobElementList, TobElement> && kAccepts<TobPresetList, TobPreset>);
static_assert(!kAccepts<TobElementList, TobPreset> && !kAccepts<TobPresetList, TobElement>);
// The untyped base offers no such Add, so an item cannot get past the typed lists by way of a base
// reference.
static_assert(!kAccepts<TobList, TobElement>);

TEST(TobList, ExchangeSwapsTwoItemsAndTheCurrentItemFollowsIt) {
  TFixedList list(4);
  TTestItem *a = list.Item(0);
  TTestItem *c = list.Item(2);
  // The first two rows move the current index with its item, from 0 to 2 and from 2 to 0. In the
  // third the current item takes no part, in the fourth there is none. The last two pass 4, one
  // past the end, and -1, and nothing may move.
  struct {
    int current, a, b, currentAfter;
  } const cases[] = {{0, 0, 2, 2}, {2, 0, 2, 0}, {1, 0, 2, 1}, {-1, 0, 2, -1}, {0, 0, 4, 0}, {0, -1, 0, 0}};
  for (const auto &k : cases) {
    TFixedList l(4);
    TTestItem *first = l.Item(0);
    l.SetItemIndex(k.current);
    l.Exchange(k.a, k.b);
    EXPECT_EQ(l.ItemIndex(), k.currentAfter) << k.a << "<->" << k.b;
    // Picks the rows whose two positions both exist. There the former first item must now be at
    // k.b, otherwise it must still be at 0.
    if (k.b < 4 && k.a >= 0)
      EXPECT_EQ(l.Item(k.b), first);
    else
      EXPECT_EQ(l.Item(0), first);
  }
  // The larger position comes first here, so the swap must not depend on the order of its
  // arguments.
  list.Exchange(2, 0);
  EXPECT_EQ(list.Item(0), c);
  EXPECT_EQ(list.Item(2), a);
}

TEST(TobList, LoadingAFileWithGapsReadsOnlyIndexesBelowTheChildCount) {
  // Item0, a comment and Item2: the comment counts as a child, so N is 3 and Item2 is read.
  TFixedList fixed;
  ASSERT_TRUE(fixed.LoadFromFile(kFixtures + "gaps.xml"));
  EXPECT_EQ(fixed.Item(0)->Name(), "first");
  EXPECT_EQ(fixed.Item(0)->Value, 10);
  EXPECT_TRUE(fixed.Item(0)->Flag);
  EXPECT_EQ(fixed.Item(1)->Name(), "Screen 2"); // no element: keeps its values
  EXPECT_EQ(fixed.Item(2)->Name(), "third");
  EXPECT_TRUE(fixed.Item(2)->Flag); // "TRUE"
  EXPECT_EQ(fixed.Item(3)->Name(), "Screen 4");

  // The old item is dropped and the current index reset. Item1 is absent and leaves no hole, so
  // Item2 ends up at position 1 and the count is 2.
  TRebuiltList rebuilt;
  rebuilt.Add(std::make_unique<TTestItem>("old"));
  rebuilt.SetItemIndex(0);
  ASSERT_TRUE(rebuilt.LoadFromFile(kFixtures + "gaps.xml"));
  ASSERT_EQ(rebuilt.Count(), 2);
  EXPECT_EQ(rebuilt.Item(0)->Name(), "first");
  EXPECT_EQ(rebuilt.Item(1)->Name(), "third");
  EXPECT_EQ(rebuilt.ItemIndex(), -1);

  // Without the comment N is 2: index 2 is never looked for.
  XmlDocument doc;
  ASSERT_TRUE(doc.LoadFromData("<VEK36><Shows><Item0><Name>a</Name></Item0><Item2><Name>c</Name></Item2></Shows></VEK36>"));
  TFixedList fixed2;
  ASSERT_TRUE(fixed2.LoadFromDocument(doc));
  // Only Item0 and Item1 are looked up. Item2 exists in the document but lies beyond the limit, so
  // the third item keeps its constructor name.
  EXPECT_EQ(fixed2.Item(0)->Name(), "a");
  EXPECT_EQ(fixed2.Item(2)->Name(), "Screen 3");
  TRebuiltList rebuilt2;
  ASSERT_TRUE(rebuilt2.LoadFromDocument(doc));
  EXPECT_EQ(rebuilt2.Count(), 1);
}

TEST(TobList, AFixedListReadsAsManyItemsAsItHasAndKeepsTheRest) {
  TRebuiltList source;
  for (int i = 0; i < 8; ++i) {
    // The list owns the item. The pointer Add returns is for filling it in and holds only until
    // the item is deleted.
    auto *item = source.Add(std::make_unique<TTestItem>(QString("file %1").arg(i)));
    item->Value = 100 + i;
  }
  QTemporaryDir dir;
  ASSERT_TRUE(source.SaveToFile(dir.filePath("eight.xml")));
  TFixedList six;
  // Six items meet eight in the file: 0 to 5 are filled, the last with 100 + 5 = 105, and the
  // elements Item6 and Item7 are ignored.
  six.SetItemIndex(4);
  ASSERT_TRUE(six.LoadFromFile(dir.filePath("eight.xml")));
  EXPECT_EQ(six.Count(), 6);
  EXPECT_EQ(six.Item(5)->Value, 105);
  EXPECT_EQ(six.ItemIndex(), 4); // loading does not restore the index

  // Deleting from the end leaves "file 0" to "file 2" at their positions, so the shorter file
  // differs from the first only in its length.
  while (source.Count() > 3)
    source.Delete(source.Count() - 1);
  ASSERT_TRUE(source.SaveToFile(dir.filePath("three.xml")));
  TFixedList other;
  ASSERT_TRUE(other.LoadFromFile(dir.filePath("three.xml")));
  EXPECT_EQ(other.Item(2)->Name(), "file 2");
  EXPECT_EQ(other.Item(3)->Name(), "Screen 4");
  EXPECT_EQ(other.Item(5)->Value, 7);
}

TEST(TobList, ForeignMissingOrTruncatedFilesAnswerFalseAndChangeNoItemTheyDoNotHold) {
  // The items a damaged file holds before its damage load; nothing else changes.
  const struct {
    const char *file;
    const char *rebuilt; // the rebuilt list's only item afterwards
    const char *fixed;   // the fixed list's item 0 afterwards
  } cases[] = {{"truncated.xml", "first", "first"},
               {"foreign_root.xml", "kept", "Screen 1"},
               {"foreign_section.xml", "kept", "Screen 1"},
               {"empty_section.xml", "kept", "Screen 1"},
               {"missing.xml", "kept", "Screen 1"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.file);
    QTemporaryDir dir;
    const QString file = dir.filePath(c.file);
    TRebuiltList rebuilt;
    rebuilt.Add(std::make_unique<TTestItem>("kept"));
    rebuilt.SetItemIndex(0);
    // The load runs on a copy because a failed load can set the file aside, which must not happen
    // to the fixture.
    QFile::copy(kFixtures + c.file, file);
    EXPECT_FALSE(rebuilt.LoadFromFile(file));
    ASSERT_EQ(rebuilt.Count(), 1);
    EXPECT_EQ(rebuilt.Item(0)->Name(), c.rebuilt);
    // The index tells whether the rebuild began. A list that took "first" from the damaged file
    // lost its current item, while a list left alone still has index 0.
    EXPECT_EQ(rebuilt.ItemIndex(), QString(c.rebuilt) == "kept" ? 0 : -1);
    EXPECT_EQ(rebuilt.FilePathName(), file);

    TFixedList fixed(2);
    // QFile::copy does not overwrite, so whatever the first load left under this name has to go
    // before the second list gets a fresh copy.
    QFile::remove(file);
    QFile::copy(kFixtures + c.file, file);
    EXPECT_FALSE(fixed.LoadFromFile(file));
    EXPECT_EQ(fixed.Item(0)->Name(), c.fixed);
    EXPECT_EQ(fixed.Item(1)->Name(), "Screen 2");
    EXPECT_EQ(fixed.Item(1)->Value, 7);
  }
}

TEST(TobList, ItemReadersFallBackFieldByField) {
  TRebuiltList list;
  ASSERT_TRUE(list.LoadFromFile(kFixtures + "fields.xml"));
  ASSERT_EQ(list.Count(), 7);
  // Each field falls back by itself. Row "e" shows the default 7 next to a name and a true flag
  // that were read, and row "d" has its own -5.
  struct Row {
    const char *name;
    int value;
    bool flag;
  } expected[] = {{"a", 12, false}, {"Item", 7, false}, {"", 7, true},  {"d", -5, false},
                  {"e", 7, true},   {"Caf\u00e9 & co", 7, false},      {"g", 8, false}};
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(list.Item(i)->Name(), QString::fromUtf8(expected[i].name));
    EXPECT_EQ(list.Item(i)->Value, expected[i].value);
    EXPECT_EQ(list.Item(i)->Flag, expected[i].flag);
  }
}

// Values as the program writes them are read where they lie; every other text as its parser reads it.
TEST(ListValues, NumbersAndFlagsReadAsTheirTextParsersReadThem) {
  // The defaults -7 and 9 differ from the numbers in the table, so a refused text is visible.
  // 2147483648 is too large for the signed reader but fits the unsigned one, and 4294967296 fits
  // neither. The unsigned reader refuses a minus sign even in "-0". Outer blanks are ignored,
  // inner ones are not, and text split by CDATA, an entity, a child element or a comment is joined
  // first, so "4<b/>2" is 42.
  struct Row {
    const char *xml; // the element's content
    int32_t asInt;   // default -7
    uint32_t asUInt; // default 9
    bool asBool;     // default true
  } rows[] = {
      {"5", 5, 5, true},
      {"-5", -5, 9, true},
      {"007", 7, 7, true},
      {"-0", 0, 9, true},
      {"123456789", 123456789, 123456789, true},
      {"1234567890", 1234567890, 1234567890, true},
      {"2147483647", 2147483647, 2147483647u, true},
      {"2147483648", -7, 2147483648u, true},
      {"-2147483648", INT32_MIN, 9, true},
      {"4294967295", -7, 4294967295u, true},
      {"4294967296", -7, 9, true},
      {" 12 ", 12, 12, true},
      {"+3", 3, 3, true},
      {"-", -7, 9, true},
      {"", -7, 9, true},
      {"1 2", -7, 9, true},
      {"12x", -7, 9, true},
      {"<![CDATA[42]]>", 42, 42, true},
      {"4&#50;", 42, 42, true},
      {"4<b/>2", 42, 42, true},
      {"True", -7, 9, true},
      {"False", -7, 9, false},
      {"false", -7, 9, false},
      {" False ", -7, 9, false},
      {"FalseX", -7, 9, true},
      {"Fal<!--x-->se", -7, 9, false},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.xml);
    XmlDocument doc;
    ASSERT_TRUE(doc.LoadFromData(QByteArray("<V>") + row.xml + "</V>"));
    const XmlNode key = doc.DocumentElement();
    EXPECT_EQ(listfile::IntOf(key, -7), row.asInt);
    EXPECT_EQ(listfile::UIntOf(key, 9), row.asUInt);
    EXPECT_EQ(listfile::BoolOf(key, true), row.asBool);
  }
  // A null node, which is what a lookup of an absent key would lead to, gives the default as well.
  EXPECT_EQ(listfile::IntOf(XmlNode(), -7), -7);
  EXPECT_EQ(listfile::BoolOf(XmlNode(), false), false);
}

TEST(TobList, ReadsListsWrittenInWindows1252) {
  TRebuiltList list;
  ASSERT_TRUE(list.LoadFromFile(kFixtures + "windows1252.xml"));
  ASSERT_EQ(list.Count(), 1);
  // The euro sign separates Windows-1252 from Latin-1, which has no such character, so a reader
  // that mixed them up would fail here.
  EXPECT_EQ(list.Item(0)->Name(), QString::fromUtf8("Caf\u00e9 \u20ac"));
}

TEST(TobList, SaveWritesTheListFileAndAMissingFileCanBeCreatedAfterAFailedLoad) {
  QTemporaryDir dir;
  const QString path = dir.filePath("Shows.xml");
  TRebuiltList list;
  // The load fails but its path is remembered, and that is what lets the SaveToFile call below
  // create the file.
  EXPECT_FALSE(list.LoadFromFile(path));
  EXPECT_EQ(list.FilePathName(), path);
  auto *a = list.Add(std::make_unique<TTestItem>("a <&>"));
  a->Value = -3;
  a->Flag = true;
  list.Add(std::make_unique<TTestItem>("b"));
  ASSERT_TRUE(list.SaveToFile(list.FilePathName()));
  // Compares the exact bytes: two-space indentation, LF line ends, escaped markup and capitalised
  // True and False. A change to the writer that alters the layout shows up here.
  EXPECT_EQ(ReadAll(path),
            "<?xml version=\"1.0\"?>\n<VEK36>\n  <Shows>\n    <Item0>\n      <Name>a &lt;&amp;&gt;</Name>\n"
            "      <Value>-3</Value>\n      <Flag>True</Flag>\n    </Item0>\n    <Item1>\n      <Name>b</Name>\n"
            "      <Value>7</Value>\n      <Flag>False</Flag>\n    </Item1>\n  </Shows>\n</VEK36>\n");
  TRebuiltList back;
  ASSERT_TRUE(back.LoadFromFile(path));
  ASSERT_EQ(back.Count(), 2);
  EXPECT_EQ(back.Item(0)->Name(), "a <&>");
  EXPECT_EQ(back.Item(0)->Value, -3);
  EXPECT_TRUE(back.Item(0)->Flag);
  // A refused save must not replace the remembered path.
  EXPECT_FALSE(list.SaveToFile(QString()));
  EXPECT_EQ(list.FilePathName(), path);
}

TEST(TobList, AFailedSaveAnswersFalseAndLeavesTheOldFileWhole) {
  QTemporaryDir dir;
  const QString path = dir.filePath("Shows.xml");
  QFile::copy(kFixtures + "gaps.xml", path);
  const QByteArray before = ReadAll(path);
  // Forty items need far more room than the fixture, so the full save runs into the size limit set
  // below.
  TFixedList list(40);
  ASSERT_TRUE(list.LoadFromFile(path));
  {
    testfiles::FileSizeLimit full(before.size() + 10);
    EXPECT_FALSE(list.SaveToFile(path));
    // A one-item save changes little of the file and could fit into the 10 spare bytes, so the
    // name is made 400 characters long.
    list.Item(0)->SetName(QString(400, QChar('n')));
    EXPECT_FALSE(list.SaveItemToFile(0));
  }
  EXPECT_EQ(ReadAll(path), before);
  // Hidden files are listed too, so a temporary file left behind by a failed save would be
  // noticed.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Shows.xml"});
}

TEST(TobList, SaveItemToFileRewritesTheItemOfThatNameOrAppendsIt) {
  QTemporaryDir dir;
  const QString path = dir.filePath("Shows.xml");
  QFile::copy(kFixtures + "gaps.xml", path);
  // QFile::copy takes over the permissions of the source. Without this a read-only fixture would
  // give a copy that cannot be saved.
  QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
  TFixedList list(4);
  ASSERT_TRUE(list.LoadFromFile(path));
  list.Item(2)->SetName("third, edited");
  list.Item(2)->Value = 33;
  ASSERT_TRUE(list.SaveItemToFile(2)); // position 2 holds Item2; by name it is Item2 too
  list.Item(1)->SetName("second");
  ASSERT_TRUE(list.SaveItemToFile(1)); // position 1 holds the comment and there is no Item1: appended
  list.Item(3)->SetName("fourth");
  ASSERT_TRUE(list.SaveItemToFile(3));

  XmlDocument doc;
  ASSERT_TRUE(doc.LoadFromFile(path));
  const XmlNode shows = doc.DocumentElement().FirstChild();
  // The original three children, Item0, the comment and Item2, plus Item1 and Item3, appended in
  // the order they were saved.
  EXPECT_EQ(shows.ChildCount(), 5);
  EXPECT_EQ(shows.Child("Item0").Child("Name").Text(), "first");
  EXPECT_EQ(shows.Child("Item2").Child("Name").Text(), "third, edited");
  EXPECT_EQ(shows.Child("Item2").Child("Value").Text(), "33");
  EXPECT_EQ(shows.Child("Item2").Child("Extra").Text(), "kept"); // keys no writer writes stay
  EXPECT_EQ(shows.Child("Item1").Child("Name").Text(), "second");
  EXPECT_EQ(shows.ChildAt(3).Name(), "Item1");
  EXPECT_EQ(shows.ChildAt(4).Name(), "Item3");

  TFixedList back(4);
  ASSERT_TRUE(back.LoadFromFile(path));
  EXPECT_EQ(back.Item(1)->Name(), "second");
  EXPECT_EQ(back.Item(2)->Value, 33);
  EXPECT_EQ(back.Item(3)->Name(), "fourth");
}

TEST(TobList, SaveItemToFileNeverOverwritesTheItemThatFollowsAGap) {
  QTemporaryDir dir;
  const QString path = dir.filePath("Shows.xml");
  QFile::copy(kFixtures + "gaps_plain.xml", path);
  QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
  TFixedList list(3);
  ASSERT_TRUE(list.LoadFromFile(path));
  list.Item(1)->SetName("second");
  // Choosing the element by position would replace "third". Chosen by name, Item1 is appended,
  // which also raises the child count to 3 and keeps Item2 within reach of the next load.
  ASSERT_TRUE(list.SaveItemToFile(1)); // the child at position 1 is Item2
  TFixedList back(3);
  ASSERT_TRUE(back.LoadFromFile(path));
  EXPECT_EQ(back.Item(1)->Name(), "second");
  EXPECT_EQ(back.Item(2)->Name(), "third");
}

TEST(TobList, SaveItemToFileWritesNothingWithoutAUsableFile) {
  QTemporaryDir dir;
  TFixedList list(2);
  EXPECT_FALSE(list.SaveItemToFile(0)); // no file used yet
  const QString foreign = dir.filePath("foreign.xml");
  QFile::copy(kFixtures + "foreign_section.xml", foreign);
  EXPECT_FALSE(list.LoadFromFile(foreign)); // set aside
  // The file has to be put back because the failed load moved it away. The one-item save must then
  // refuse it and leave its bytes alone.
  QFile::copy(kFixtures + "foreign_section.xml", foreign);
  const QByteArray before = ReadAll(foreign);
  EXPECT_FALSE(list.SaveItemToFile(0));
  EXPECT_EQ(ReadAll(foreign), before);
  EXPECT_FALSE(list.LoadFromFile(dir.filePath("none.xml")));
  EXPECT_FALSE(list.SaveItemToFile(0));
  // Unlike SaveToFile, a one-item save does not create the file.
  EXPECT_FALSE(QFile::exists(dir.filePath("none.xml")));
  // A successful save makes its path the one in use, so the valid item 1 can be saved there below
  // while positions 2 and -1 are refused.
  ASSERT_TRUE(list.SaveToFile(dir.filePath("ok.xml")));
  EXPECT_FALSE(list.SaveItemToFile(2));
  EXPECT_FALSE(list.SaveItemToFile(-1));
  EXPECT_TRUE(list.SaveItemToFile(1));
}

TEST(TobList, AnItemSavedOnItsOwnIsReadByTheNextLoad) {
  // User memories holding only Item0, or only an item the load never reaches: the saved item must be read back.
  struct {
    const char *file;
    int index;
  } const cases[] = {
      {"<VEK36><Elements><Item0><Name>m1</Name></Item0></Elements></VEK36>", 2},
      {"<VEK36><Elements><Item2><Name>m3</Name></Item2></Elements></VEK36>", 2},
      {"<VEK36><Elements><Item1><Name>m2</Name></Item1><Item0><Name>m1</Name></Item0></Elements></VEK36>", 2},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.file);
    QTemporaryDir dir;
    const QString path = dir.filePath("UserMemories.xml");
    {
      // The inner block closes the file, so its content is on disk before the list loads it.
      QFile f(path);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(c.file);
    }
    TobElementList memories(aetPip, 3);
    ASSERT_TRUE(memories.LoadFromFile(path));
    memories.GetItem(c.index)->position = {123, 45};
    memories.GetItem(c.index)->SetName("saved");
    ASSERT_TRUE(memories.SaveItemToFile(c.index));

    TobElementList back(aetPip, 3);
    ASSERT_TRUE(back.LoadFromFile(path));
    // All three items are compared, not just the saved one, so whatever the save adds to make
    // index 2 readable must agree with the items in memory.
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(back.GetItem(i)->Name(), memories.GetItem(i)->Name());
      EXPECT_EQ(back.GetItem(i)->ExportToStr(), memories.GetItem(i)->ExportToStr());
    }
  }
}

TEST(TobList, AListElementHoldingOnlyALineBreakIsEmpty) {
  XmlDocument doc;
  ASSERT_TRUE(doc.LoadFromData("<?xml version=\"1.0\"?>\r\n<VEK36>\r\n<Shows>\r\n</Shows>\r\n</VEK36>\r\n"));
  TRebuiltList rebuilt;
  rebuilt.Add(std::make_unique<TTestItem>("kept"));
  // The line break is text and not an item, so the section counts as empty: the load answers false
  // and a list that would otherwise be rebuilt keeps its item.
  EXPECT_FALSE(rebuilt.LoadFromDocument(doc));
  EXPECT_EQ(rebuilt.Count(), 1);
}
