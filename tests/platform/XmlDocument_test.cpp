/*
 * Checks the XML wrapper from both ends: trees built in memory, saved and read back, and byte
 * strings or files loaded as they might be found on disk. Loading covers encodings, damage, deep
 * nesting and characters XML does not allow; saving covers failures and the exact bytes written.
 * Several tests use a second way to the same answer as their yardstick: pugixml's own save, a
 * plain document beside a read-only one, or Child() beside the index. The helpers in the unnamed
 * namespaces read and write raw bytes, so that the wrapper is not tested by itself.
 */
#include "platform/XmlDocument.h"

#include "tests/support/QtPrinters.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>


#include <sys/mman.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace platform;

namespace {

QByteArray ReadAll(const QString &path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteAll(const QString &path, const QByteArray &data) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(data);
}

} // namespace

TEST(XmlDocument, BuildsSavesAndReadsBackATree) {
  QTemporaryDir dir;
  const QString path = dir.filePath("List.xml");
  XmlDocument doc;
  XmlNode root = doc.CreateDocumentElement("VEK36");
  XmlNode list = root.AppendChild("Presets");
  XmlNode item = list.AppendChild("Item0");
  // The markup characters need escaping, and é and € take two and three bytes in UTF-8, so this
  // one text tests both on the way out and back.
  item.SetChildText("Name", QString::fromUtf8("Caf\u00e9 <1> & \u20ac"));
  item.SetChildText("Count", "3");
  item.SetChildText("Count", "4"); // rewrites the existing key
  list.AppendChild("Item1");
  ASSERT_TRUE(doc.SaveToFile(path));

  const QByteArray bytes = ReadAll(path);
  EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\"?>")) << bytes.left(60).toStdString();
  EXPECT_TRUE(IsValidUtf8(bytes.constData(), bytes.size()));

  XmlDocument back;
  ASSERT_TRUE(back.LoadFromFile(path));
  const XmlNode r = back.DocumentElement();
  EXPECT_EQ(r.Name(), "VEK36");
  const XmlNode l = r.FirstChild();
  EXPECT_EQ(l.Name(), "Presets");
  EXPECT_EQ(l.ChildCount(), 2);
  EXPECT_EQ(l.ChildAt(1).Name(), "Item1");
  // One past the last child gives a null node, which callers can go on using.
  EXPECT_TRUE(l.ChildAt(2).IsNull());
  const XmlNode i0 = l.Child("Item0");
  EXPECT_EQ(i0.ChildCount(), 2);
  EXPECT_EQ(i0.Child("Name").Text(), QString::fromUtf8("Caf\u00e9 <1> & \u20ac"));
  EXPECT_EQ(i0.Child("Count").Text(), "4");
  QString text;
  // ChildText tells a missing key from an empty one; Text() on a missing child gives an empty
  // string in both cases.
  EXPECT_FALSE(i0.ChildText("Missing", text));
  // A null node answers empty values and ignores writes.
  XmlNode none = l.Child("Item9");
  none.SetChildText("Name", "x");
  EXPECT_EQ(none.Child("Name").Text(), "");
  EXPECT_EQ(none.ChildCount(), 0);
}

TEST(XmlDocument, CommentsCountAsChildNodesAndTextSpansElements) {
  XmlDocument doc;
  // The text of K is gathered in document order from its plain text, the CDATA section and the
  // nested element: "a", "<b>" and "c".
  ASSERT_TRUE(doc.LoadFromData("<VEK36><L><!-- note --><Item0><K>a<![CDATA[<b>]]><x>c</x></K></Item0></L></VEK36>"));
  const XmlNode list = doc.DocumentElement().FirstChild();
  EXPECT_EQ(list.ChildCount(), 2);
  EXPECT_FALSE(list.FirstChild().IsElement());
  EXPECT_EQ(list.Child("Item0").Child("K").Text(), "a<b>c");
}

TEST(XmlDocument, TextUnderDeeplyNestedElementsIsReadWithoutExhaustingTheStack) {
  // A damaged or hostile file: one key holding a million nested elements.
  constexpr int kDepth = 1000000;
  QByteArray data = "<VEK36><Shows><Item0><Name>";
  for (int i = 0; i < kDepth; ++i)
    data += "<a>";
  data += "deep";
  for (int i = 0; i < kDepth; ++i)
    data += "</a>";
  data += "tail</Name></Item0></Shows></VEK36>";
  XmlDocument doc;
  ASSERT_TRUE(doc.LoadFromData(data));
  // "deep" lies in the innermost element and "tail" after the last closing tag, so the walk must
  // go all the way down and come back. A call per level would need a million stack frames.
  EXPECT_EQ(doc.DocumentElement().FirstChild().Child("Item0").Child("Name").Text(), "deeptail");
}

TEST(XmlDocument, ADeepTreeIsWrittenInASizeOfItsOwnOrder) {
  // Indentation grows with the depth of every line; a damaged file read back for a rewrite must not blow up.
  constexpr int kDepth = 3000;
  QByteArray data = "<VEK36><Shows><Item0><Name>";
  for (int i = 0; i < kDepth; ++i)
    data += "<a>";
  data += "deep";
  for (int i = 0; i < kDepth; ++i)
    data += "</a>";
  data += "</Name></Item0></Shows></VEK36>";
  XmlDocument doc;
  ASSERT_TRUE(doc.LoadFromData(data));
  const QByteArray saved = doc.SaveToData();
  // At two spaces a level, full indentation would take about 9 million bytes for the opening tags
  // and as many for the closing ones. The input has about 21,000 bytes, so the limit is near
  // 84,000 and the writer cannot indent every line in full.
  EXPECT_LT(saved.size(), 4 * data.size());
  XmlDocument back;
  ASSERT_TRUE(back.LoadFromData(saved));
  EXPECT_EQ(back.DocumentElement().FirstChild().Child("Item0").Child("Name").Text(), "deep");
}

TEST(XmlDocument, MissingAndDamagedFilesAnswerFalse) {
  QTemporaryDir dir;
  XmlDocument doc;
  EXPECT_FALSE(doc.LoadFromFile(dir.filePath("none.xml")));
  EXPECT_FALSE(doc.LoadFromFile(dir.path())); // a folder
  // The length 10 is given because the sample starts with a zero byte, which would otherwise end
  // it at once.
  const QByteArray damaged[] = {"", "<VEK36><Presets><Item0>", "<VEK36></VEK37>", QByteArray("\x00\x01\x02garbage", 10),
                                "<?xml version=\"1.0\"?><a b=></a>", "<a>&#xFFFFFFFF;</a"};
  for (const QByteArray &data : damaged) {
    WriteAll(dir.filePath("bad.xml"), data);
    EXPECT_FALSE(doc.LoadFromFile(dir.filePath("bad.xml"))) << data.toStdString();
    // After a failed load the document holds no tree, so a caller that ignores the result finds
    // nothing half read.
    EXPECT_TRUE(doc.DocumentElement().IsNull());
    EXPECT_FALSE(doc.Error().isEmpty());
  }
}

TEST(XmlDocument, ADamagedFileKeepsWhatItHoldsBeforeTheDamageButTheItemCutByIt) {
  // The head ends with one whole item while the section and the root are still open. The ">"
  // inside the attribute value must not be taken for the end of the tag when the last whole item
  // is looked for.
  const QByteArray head = "<?xml version=\"1.0\"?>\n<VEK36>\n <Users>\n  <Item0><N a=\"x>y\">a</N></Item0>\n  ";
  // An item counts only once its end tag has been read: "<Item1><N>b</N>" loses Item1 although N
  // is complete, while "<Item1><N>b</N></Item1><<" keeps it. The row with &bad; closes Item1 too,
  // but the damage lies inside the item, so the item goes. The comment and the CDATA section there
  // hold ">" and "<" that are no markup.
  const struct {
    QByteArray tail;
    const char *items; // the items under the section afterwards
  } cases[] = {
      {"<Item1><N>b", "Item0"},
      {"<Item1><N>b</N>", "Item0"},
      {"<Ite", "Item0"},
      {"<Item1 a='>", "Item0"},
      {"", "Item0"},
      {"<Item1><!-- > --><N><![CDATA[x<y]]></N>&bad;</Item1>", "Item0"},
      {"<Item1><N>b</N></Item1></Users></VEK", "Item0,Item1"},
      {"<Item1><N>b</N></Item1><<", "Item0,Item1"},
      {"</Item9>", "Item0"},
  };
  QTemporaryDir dir;
  const QString path = dir.filePath("Users.xml");
  for (const auto &c : cases) {
    SCOPED_TRACE(c.tail.toStdString());
    WriteAll(path, head + c.tail);
    XmlDocument doc;
    ASSERT_EQ(doc.LoadFromFileKeepingRest(path), xflDamaged);
    QStringList items;
    // The loop ends at the first null sibling; it also lists nodes that are not elements, so a
    // stray text left behind by the repair would show in the joined names.
    for (XmlNode n = doc.DocumentElement().Child("Users").FirstChild(); n; n = n.NextSibling())
      items << n.Name();
    EXPECT_EQ(items.join(','), c.items);
    EXPECT_EQ(doc.DocumentElement().Child("Users").Child("Item0").Child("N").Text(), "a");
  }
  // The same head properly closed must load as undamaged, which shows that the results above come
  // from the tails.
  WriteAll(path, head + "</Users></VEK36>");
  XmlDocument whole;
  EXPECT_EQ(whole.LoadFromFileKeepingRest(path), xflLoaded);
  // Missing and damaged are told apart, so a caller can treat a first start differently from a
  // file with something left to rescue.
  EXPECT_EQ(whole.LoadFromFileKeepingRest(dir.filePath("none.xml")), xflMissing);
  EXPECT_EQ(whole.LoadFromFileKeepingRest(dir.path()), xflDamaged); // there, but no file to read
}

TEST(XmlDocument, ReadsWindows1252WhenTheFileIsNotUtf8) {
  XmlDocument doc;
  // Written by an older console: é, €, ’ and œ as single bytes.
  ASSERT_TRUE(doc.LoadFromData("<?xml version=\"1.0\"?><a>Caf\xE9 \x80 l\x92\x9C" "uvre</a>"));
  // The bytes are E9, 80, 92 and 9C. They do not form valid UTF-8, and that, not a declaration,
  // makes the loader choose Windows-1252.
  EXPECT_EQ(doc.DocumentElement().Text(), QString::fromUtf8("Caf\u00e9 \u20ac l\u2019\u0153uvre"));
  // Valid UTF-8 (with or without its byte-order mark) is read as such.
  ASSERT_TRUE(doc.LoadFromData("\xEF\xBB\xBF<a>Caf\xC3\xA9</a>"));
  EXPECT_EQ(doc.DocumentElement().Text(), QString::fromUtf8("Caf\u00e9"));
  // UTF-16 with its byte-order mark.
  const QString wide = QStringLiteral("<a>Caf\u00e9</a>");
  QByteArray utf16("\xFF\xFE", 2);
  // utf16() gives the units in the byte order of the machine, and FF FE announces little-endian,
  // so this test needs a little-endian machine. The size is doubled because it counts units of two
  // bytes.
  utf16.append(reinterpret_cast<const char *>(wide.utf16()), wide.size() * 2);
  ASSERT_TRUE(doc.LoadFromData(utf16));
  EXPECT_EQ(doc.DocumentElement().Text(), QString::fromUtf8("Caf\u00e9"));
}

TEST(XmlDocument, Windows1252TableAndUtf8Check) {
  // Byte 81 has no character in Windows-1252 and passes through as U+0081. From A0 upward the
  // values equal the Unicode ones.
  EXPECT_EQ(DecodeWindows1252("\x80\x81\x8A\x9F\xA0\xFF"), QString::fromUtf16(u"\u20ac\u0081\u0160\u0178\u00a0\u00ff"));
  // One character each of one, two, three and four bytes: 1 + 2 + 3 + 4 = 10.
  EXPECT_TRUE(IsValidUtf8("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", 10));
  // In order: "/" in two bytes and in three where one is enough, a surrogate, a value above
  // U+10FFFF, a sequence cut short, and single bytes of Latin text.
  const char *invalid[] = {"\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xC3", "\xE9t\xE9"};
  for (const char *s : invalid)
    EXPECT_FALSE(IsValidUtf8(s, qsizetype(strlen(s)))) << s;
}

TEST(XmlDocument, Utf8CheckFindsAByteAnywhereInLongAsciiText) {
  // Long runs of ASCII are checked many bytes at a time: a stray byte at any place of a run is found.
  for (qsizetype at = 0; at < 200; ++at) {
    SCOPED_TRACE(at);
    QByteArray text(200, 'a');
    // E9 opens a sequence of three bytes, but an "a" or the end of the text follows, so it is
    // invalid at every position.
    text[at] = '\xE9';
    EXPECT_FALSE(IsValidUtf8(text.constData(), text.size()));
    // With C3 A9 in the same place the text is valid again. As the pair moves along, it also falls
    // across the border of any block the check reads at once.
    text.insert(at + 1, '\xA9');
    text[at] = '\xC3';
    EXPECT_TRUE(IsValidUtf8(text.constData(), text.size()));
  }
}

TEST(XmlDocument, ResolvesNoExternalEntity) {
  QTemporaryDir dir;
  WriteAll(dir.filePath("secret.txt"), "SECRET");
  const QByteArray xml = "<?xml version=\"1.0\"?><!DOCTYPE a [<!ENTITY x SYSTEM \"file://" +
                         dir.filePath("secret.txt").toUtf8() + "\">]><a>&x;</a>";
  XmlDocument doc;
  // Both outcomes are accepted, a refused document or one without the entity's content; only the
  // text of the other file must not appear.
  if (doc.LoadFromData(xml)) {
    EXPECT_FALSE(doc.DocumentElement().Text().contains("SECRET"));
  }
}

TEST(XmlDocument, AFailedSaveAnswersFalseAndKeepsTheOldFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath("List.xml");
  WriteAll(path, "<VEK36><Old/></VEK36>");
  XmlDocument doc;
  XmlNode root = doc.CreateDocumentElement("VEK36");
  // 200 items of 50 characters make more than 10,000 bytes, far beyond the limit of 256 set below,
  // so the save is sure to fail part way.
  for (int i = 0; i < 200; ++i)
    root.AppendChild("Item").SetText(QString(50, QChar('x')));
  {
    // The block ends the limit before the later saves, which must be able to write the whole file.
    testfiles::FileSizeLimit full(256); // the disk fills up in the middle of the new file
    EXPECT_FALSE(doc.SaveToFile(path));
  }
  EXPECT_EQ(ReadAll(path), "<VEK36><Old/></VEK36>");
  // Hidden files are listed too, so a temporary file left behind by the failed save would be
  // found.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"List.xml"});

  EXPECT_FALSE(doc.SaveToFile(dir.filePath("missing/List.xml")));
  EXPECT_FALSE(doc.SaveToFile(dir.path()));
  EXPECT_FALSE(doc.SaveToFile(QString()));
  // The same document saves after four failures, so a failed save must leave the tree as it was.
  EXPECT_TRUE(doc.SaveToFile(path));
  XmlDocument back;
  ASSERT_TRUE(back.LoadFromFile(path));
  EXPECT_EQ(back.DocumentElement().ChildCount(), 200);
}

TEST(XmlDocument, WhitespaceTextReadsBackAsWritten) {
  // XML readers often drop text that is only whitespace, as it cannot be told from indentation by
  // its look. The empty text must come back as an existing key with no content, which the child
  // count below confirms.
  const QString texts[] = {" ", "   ", "\t", "\n", " \t\n ", " a ", ""};
  for (const QString &text : texts) {
    SCOPED_TRACE(text.toStdString());
    XmlDocument doc;
    XmlNode root = doc.CreateDocumentElement("VEK36");
    XmlNode item = root.AppendChild("Shows").AppendChild("Item0");
    item.SetChildText("Name", text);
    item.SetChildText("Value", "1");
    XmlDocument back;
    ASSERT_TRUE(back.LoadFromData(doc.SaveToData()));
    const XmlNode i0 = back.DocumentElement().FirstChild().Child("Item0");
    EXPECT_EQ(i0.Child("Name").Text(), text);
    EXPECT_EQ(i0.ChildCount(), 2); // the indentation between keys is no text of its own
  }
}

// Characters XML 1.0 has no room for, even as a reference: a strict reader refuses the whole file.
bool HoldsOnlyXml10Characters(const QByteArray &Data) {
  // Every numeric reference is refused here, even one to an allowed character, which keeps the
  // check simple and stricter than XML itself.
  if (Data.contains("&#") || !IsValidUtf8(Data.constData(), Data.size()))
    return false;
  // Converted to UCS-4 so that a surrogate pair such as that of U+1F600 counts as one allowed
  // character.
  for (const char32_t c : QString::fromUtf8(Data).toUcs4())
    if ((c < 0x20 && c != 0x9 && c != 0xA && c != 0xD) || c == 0xFFFE || c == 0xFFFF || (c >= 0xD800 && c <= 0xDFFF))
      return false;
  return true;
}

TEST(XmlDocument, CharactersXmlCannotHoldAreNeverWritten) {
  // The zero is added as a QChar because fromUtf16 stops at it. D800 is followed by "h" and DC00
  // by "i", so neither half has a partner, while the pair of U+1F600 near the end is whole and
  // must stay, as must the tab.
  const QString bad = QString::fromUtf16(u"a\u0001b") + QChar(0) + QString::fromUtf16(u"c\u001Fd\u000Be\uFFFEf\uFFFFg") + QChar(0xD800) + "h" +
                      QChar(0xDC00) + QString::fromUtf16(u"i\t\u00e9\U0001F600j");
  const QString kept = QString::fromUtf16(u"abcdefghi\t\u00e9\U0001F600j");
  XmlDocument doc;
  XmlNode item = doc.CreateDocumentElement("VEK36").AppendChild("Shows").AppendChild("Item0");
  item.SetChildText("Name", bad);
  const QByteArray saved = doc.SaveToData();
  EXPECT_TRUE(HoldsOnlyXml10Characters(saved)) << saved.toStdString();
  XmlDocument back;
  ASSERT_TRUE(back.LoadFromData(saved));
  EXPECT_EQ(back.DocumentElement().FirstChild().Child("Item0").Child("Name").Text(), kept);

  // A file that holds such a character as a reference is written back without it.
  XmlDocument loaded;
  // The forbidden characters come both as references and as a raw byte, 0B, since a parser meets
  // them in different places.
  ASSERT_TRUE(loaded.LoadFromData("<VEK36><Shows><Item0><Name>x&#1;y&#x1F;z\x0B&#xFFFF;</Name></Item0></Shows></VEK36>"));
  // Read, it is dropped already, so that what a reader gets is what a save keeps.
  EXPECT_EQ(loaded.DocumentElement().FirstChild().Child("Item0").Child("Name").Text(), "xyz");
  const QByteArray again = loaded.SaveToData();
  EXPECT_TRUE(HoldsOnlyXml10Characters(again)) << again.toStdString();
  ASSERT_TRUE(back.LoadFromData(again));
  EXPECT_EQ(back.DocumentElement().FirstChild().Child("Item0").Child("Name").Text(), "xyz");
}

TEST(XmlDocument, ACharacterXmlCannotHoldIsDroppedWhereverItStandsInALongText) {
  const QString plain = "0123456789abcdefghij";
  // A reference to a control character, a raw one, a reference to U+FFFE and the three raw bytes
  // of U+FFFF.
  for (const char *bad : {"&#1;", "\x0B", "&#xFFFE;", "\xEF\xBF\xBF"}) {
    // The end is included: 20 characters have 21 places, from before the first to after the last.
    for (int at = 0; at <= plain.size(); ++at) {
      const QByteArray text = plain.left(at).toUtf8() + bad + plain.mid(at).toUtf8();
      XmlDocument doc;
      ASSERT_TRUE(doc.LoadFromData("<VEK36><Shows><Item0><Name>" + text + "</Name></Item0></Shows></VEK36>"));
      EXPECT_EQ(doc.DocumentElement().FirstChild().Child("Item0").Child("Name").Text(), plain) << text.toStdString();
    }
  }
}

TEST(XmlChildIndex, AnswersTheFirstElementOfANameInAnyOrderAsked) {
  XmlDocument doc;
  ASSERT_TRUE(doc.LoadFromData("<r><a>1</a><!--c--><b>2</b>text<c>3</c><b>4</b><d>5</d><e>6</e></r>"));
  const XmlNode r = doc.DocumentElement();
  struct Case {
    std::vector<const char *> asked;
  };
  // In order with a comment and text between, a key missing, keys out of order, the duplicate name.
  const Case cases[] = {{{"a", "b", "c", "d", "e"}},
                        {{"a", "x", "b", "c", "d", "e"}},
                        {{"e", "d", "c", "b", "a"}},
                        {{"b", "a", "c", "e", "d"}},
                        {{"a", "c", "b", "d", "x", "e"}},
                        {{"x", "", "r"}}};
  for (const Case &c : cases) {
    // A new index for every row, so that no answer depends on the order asked in the row before.
    XmlChildIndex index(r);
    for (const char *name : c.asked) {
      SCOPED_TRACE(name);
      const XmlNode found = index.Child(name);
      const XmlNode want = r.Child(name);
      EXPECT_EQ(found.IsNull(), want.IsNull());
      // Raw nodes are compared and not texts, so for the repeated name "b" only the first element,
      // the one holding 2, is right.
      EXPECT_EQ(found.Raw(), want.Raw());
    }
  }
  // An index over a null node is allowed and finds nothing.
  XmlChildIndex none{XmlNode()};
  EXPECT_TRUE(none.Child("a").IsNull());
}

TEST(XmlChildIndex, NamesOfEveryLengthAreFoundInOrderWhereverTheKeyLies) {
  // Names 1 to 40 long, each beside one that differs only in its last character or is one shorter.
  QByteArray xml = "<r>";
  std::vector<std::string> names;
  for (int length = 1; length <= 40; ++length) {
    std::string name(size_t(length), 'k');
    name[0] = 'n';
    std::string other = name;
    other.back() = 'z';
    // Length 3 gives nkk, nkz and nkq, and length 1 gives n, z and q. All names differ, so each
    // key has exactly one right element, and a comparison that leaves out the last character picks
    // a wrong one.
    for (const std::string &n : {name, other, name.substr(0, name.size() - 1) + "q"}) {
      names.push_back(n);
      xml += QByteArray("<") + n.c_str() + ">" + QByteArray::number(qsizetype(names.size())) + "</" + n.c_str() + ">";
    }
  }
  xml += "</r>";
  XmlDocument doc;
  ASSERT_TRUE(doc.LoadFromData(xml));
  const XmlNode r = doc.DocumentElement();
  // Each key is also asked from the last bytes of a page followed by one that cannot be read.
  const long page = sysconf(_SC_PAGESIZE);
  void *pages = mmap(nullptr, size_t(2 * page), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(pages, MAP_FAILED);
  // The second page is closed to reading, so a lookup that reads past the end of its key into it
  // stops the test at once.
  ASSERT_EQ(mprotect(static_cast<char *>(pages) + page, size_t(page), PROT_NONE), 0);
  for (bool atPageEnd : {false, true}) {
    XmlChildIndex index(r);
    for (const std::string &name : names) {
      SCOPED_TRACE(name);
      const char *key = name.c_str();
      if (atPageEnd) {
        // The key is placed so that its terminating zero is the last readable byte: "nkk" takes
        // the four bytes before the page border. This holds a fast comparison of many bytes at a
        // time to the true length of the key.
        char *at = static_cast<char *>(pages) + page - qsizetype(name.size()) - 1;
        std::memcpy(at, name.c_str(), name.size() + 1);
        key = at;
      }
      EXPECT_EQ(index.Child(key).Raw(), r.Child(name.c_str()).Raw());
    }
  }
  munmap(pages, size_t(2 * page));
  // Keys that stop short of the next element's name, or run past it, are other names.
  XmlDocument two;
  // The names have 17 and 15 letters. The keys below have 16, 18, 17 with another last letter, and
  // 14, so each one nearly matches and none may be found.
  ASSERT_TRUE(two.LoadFromData("<r><abcdefghijklmnopq>1</abcdefghijklmnopq><abcdefghijklmno>2</abcdefghijklmno></r>"));
  for (const char *key : {"abcdefghijklmnop", "abcdefghijklmnopqr", "abcdefghijklmnopQ", "abcdefghijklmn"}) {
    SCOPED_TRACE(key);
    EXPECT_TRUE(XmlChildIndex(two.DocumentElement()).Child(key).IsNull());
  }
  XmlChildIndex index(two.DocumentElement());
  EXPECT_EQ(index.Child("abcdefghijklmnopq").Text(), "1");
  EXPECT_EQ(index.Child("abcdefghijklmno").Text(), "2");
}

namespace {

// Everything the node answers, and the same of its children, reached both by position and in turn.
QString Describe(const XmlNode &Node, int Depth = 0) {
  QString out = QString(Depth * 2, ' ');
  if (Node.IsNull())
    return out + "null\n";
  // Null means there is no sole text, shown as "(none)", and so stays apart from a sole text that
  // is empty.
  const char *sole = Node.SoleTextRaw();
  out += QStringLiteral("element=%1 text=%2 name=[%3] text=[%4] sole=[%5] children=%6/%7\n")
             .arg(Node.IsElement())
             .arg(Node.IsText())
             .arg(Node.Name(), Node.Text(), sole ? QString::fromUtf8(sole) : QStringLiteral("(none)"))
             .arg(Node.HasChildNodes())
             .arg(Node.ChildCount());
  int i = 0;
  for (XmlNode child = Node.FirstChild(); child; child = child.NextSibling(), ++i) {
    EXPECT_EQ(child.Raw(), Node.ChildAt(i).Raw());
    EXPECT_EQ(child.IsText(), Node.ChildAt(i).IsText());
    // An element whose name came earlier prints the text of the first one in the name lines; that
    // is the rule for lookups by name and is the same for both documents compared.
    out += Describe(child, Depth + 1);
    if (child.IsElement())
      out += QStringLiteral("  by name: %1\n").arg(Node.Child(child.Name()).Text());
  }
  // The count must match the steps taken, and the position after the last must be null.
  EXPECT_EQ(i, Node.ChildCount());
  EXPECT_TRUE(Node.ChildAt(i).IsNull());
  XmlChildIndex index(Node);
  for (XmlNode child = Node.FirstChild(); child; child = child.NextSibling())
    if (child.IsElement())
      out += QStringLiteral("  indexed: %1\n").arg(index.Child(child.Name().toUtf8().constData()).Text());
  return out;
}

} // namespace

TEST(XmlDocument, ADocumentForReadingOnlyAnswersEveryReaderAsAnyOther) {
  // The samples mix the cases where an element has one text with those where text stands beside
  // comments, instructions, CDATA or elements, since a reading-only document may store these
  // differently but must not answer differently.
  const char *texts[] = {
      "<VEK36><Presets><Item0><Name>A &amp; B</Name><Count>5</Count><Empty></Empty><Gone/></Item0></Presets></VEK36>",
      "<VEK36><Presets>\n</Presets></VEK36>",
      "<VEK36>lead<Presets><Item0/></Presets></VEK36>",
      "<r><a> </a><b>x<!--c-->y</b><c><!--c-->x</c><d><![CDATA[<z>]]></d><e>1<f>2</f>3</e><g><?p q?>t</g></r>",
      "<r><a>x<b>y<c>z</c></b></a><a>second</a></r>",
      "<r><a>caf\xC3\xA9 \xEF\xBF\xBE end</a><b>&#1;&#x41;</b></r>",
      "<r>only text</r>",
  };
  for (const char *text : texts) {
    SCOPED_TRACE(text);
    const QTemporaryDir dir;
    const QString path = dir.filePath("f.xml");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    XmlDocument plain;
    XmlDocument reading;
    // Set before the load, as it governs how the file is read.
    reading.SetForReadingOnly(true);
    ASSERT_EQ(plain.LoadFromFileKeepingRest(path), platform::xflLoaded);
    ASSERT_EQ(reading.LoadFromFileKeepingRest(path), platform::xflLoaded);
    // The plain document is the yardstick; no expected text is written out by hand.
    EXPECT_EQ(Describe(reading.DocumentElement()).toStdString(), Describe(plain.DocumentElement()).toStdString());
  }
}

TEST(XmlDocument, ADocumentForReadingOnlyIsNeverWrittenNorItsTextsReplaced) {
  const QTemporaryDir dir;
  const QString path = dir.filePath("f.xml");
  {
    XmlDocument doc;
    doc.CreateDocumentElement("r").SetChildText("a", "old");
    ASSERT_TRUE(doc.SaveToFile(path));
  }
  XmlDocument reading;
  reading.SetForReadingOnly(true);
  ASSERT_EQ(reading.LoadFromFileKeepingRest(path), platform::xflLoaded);
  XmlNode a = reading.DocumentElement().Child("a");
  // The three writes go through the element, through its parent and through the text node itself,
  // so no route may replace a text. They are ignored without a report, and the old value is
  // checked afterwards.
  a.SetText("new");
  reading.DocumentElement().SetChildText("a", "new");
  a.FirstChild().SetText("new");
  EXPECT_TRUE(a.FirstChild().AppendChild("x").IsNull());
  EXPECT_EQ(a.Text(), "old");
  // The refused save must give an error text and create no file, not even an empty one.
  EXPECT_FALSE(reading.SaveToFile(dir.filePath("g.xml")));
  EXPECT_FALSE(reading.Error().isEmpty());
  EXPECT_FALSE(QFile::exists(dir.filePath("g.xml")));
  // A new tree in the same document is written as any other.
  reading.CreateDocumentElement("s").SetChildText("b", "1");
  // The flag is still set at this point, so the refusal belongs to the loaded tree and ends when a
  // new one takes its place.
  EXPECT_TRUE(reading.SaveToFile(dir.filePath("g.xml")));
}

TEST(XmlNode, SoleTextRawIsTheTextOfAnElementWithOneTextChild) {
  XmlDocument doc;
  // One CDATA section counts as the sole text, as d shows. A comment between two texts makes c
  // fail, since no single stored string holds the whole, and e has an element in place of text.
  // The missing x is a null node and answers null as well.
  ASSERT_TRUE(doc.LoadFromData("<r><a>1/2</a><b/><c>x<!--c-->y</c><d><![CDATA[z]]></d><e><f>1</f></e></r>"));
  const XmlNode r = doc.DocumentElement();
  EXPECT_STREQ(r.Child("a").SoleTextRaw(), "1/2");
  EXPECT_EQ(r.Child("b").SoleTextRaw(), nullptr);
  EXPECT_EQ(r.Child("c").SoleTextRaw(), nullptr);
  EXPECT_STREQ(r.Child("d").SoleTextRaw(), "z");
  EXPECT_EQ(r.Child("e").SoleTextRaw(), nullptr);
  EXPECT_EQ(r.Child("x").SoleTextRaw(), nullptr);
}

namespace {

// pugixml hands over its output in pieces of its own choosing, so each one is appended.
struct PugiBytes : pugi::xml_writer {
  QByteArray Data;
  void write(const void *data, size_t size) override { Data.append(static_cast<const char *>(data), qsizetype(size)); }
};

// What pugixml's own indented save writes for the document's tree as it stands.
QByteArray PugixmlSave(const XmlDocument &Doc) {
  pugi::xml_document copy;
  // All nodes at the top are copied, not only the document element, because comments, instructions
  // and declarations beside it belong to the saved bytes too.
  for (pugi::xml_node child = Doc.DocumentElement().Raw().root().first_child(); child; child = child.next_sibling())
    copy.append_copy(child);
  PugiBytes bytes;
  // Two spaces a level, and control characters are left out instead of being written as
  // references; the wrapper's own save must follow both.
  copy.save(bytes, "  ", pugi::format_indent | pugi::format_skip_control_chars, pugi::encoding_utf8);
  return bytes.Data;
}

} // namespace

TEST(XmlDocument, SavesTheBytesOfPugixmlsIndentedSave) {
  // Files read back: text among elements, every kind of node, attributes before and after text, nesting.
  const char *files[] = {
      "<r/>",
      "<r></r>",
      "<r>t</r>",
      "<r> </r>",
      "<VEK36><Presets><Item0><Name>a &amp; &lt;b&gt; \"c\" 'd'</Name><N>-2147483648</N></Item0><Item1/></Presets></VEK36>",
      "<r>a<b/>c<d>e</d><!--x-->f<?pi v?><![CDATA[<z>]]><e k='v'>t<f/></e>g</r>",
      "<!--top--><?pi top?><r><a x=\"1\"><b>t</b><c y='&quot;&amp;&#9;'/></a>text<a z='2'><y/>u</a></r><!--end-->",
      "<r><a>x<b>y<c>z</c></b></a><a><![CDATA[c]]><b/><![CDATA[d]]></a><!--only--></r>",
      "<r><a>caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80</a><\xC3\xA9l\xC3\xA9ment>\xC3\xA9</\xC3\xA9l\xC3\xA9ment><a>&#13;&#10;&#9;</a></r>",
      "<r><a>x&#1;y&#xFFFE;z</a><b><!--\x01--></b></r>",
  };
  for (const char *file : files) {
    SCOPED_TRACE(file);
    XmlDocument doc;
    ASSERT_TRUE(doc.LoadFromData(file));
    const QByteArray saved = doc.SaveToData();
    // The output is compared byte for byte, so any change to the wrapper's writer has to keep
    // pugixml's line breaks, indentation and escapes for every kind of node listed.
    EXPECT_EQ(saved, PugixmlSave(doc));
  }

  // Trees the program builds, also what only the library's own calls make: controls and empty names.
  XmlDocument doc;
  XmlNode list = doc.CreateDocumentElement("VEK36").AppendChild("Presets");
  // The long name puts the characters to escape after runs of 40, 20 and 17 plain ones, so a
  // writer that copies runs in blocks meets them at different offsets.
  const QString names[] = {"", " ", "a<b>&c", QString::fromUtf8("\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"), "\r\n\t",
                           QString(40, 'x') + ">" + QString(20, 'y') + "<" + QString(17, 'z') + "&", "-1"};
  for (int i = 0; i < int(std::size(names)); ++i)
    list.AppendChild(QStringLiteral("Item%1").arg(i)).SetChildText("Name", names[i]);
  // The raw node goes round SetChildText, which drops forbidden characters, so here the writer
  // itself has to deal with them.
  pugi::xml_node raw = list.Raw();
  raw.append_child(pugi::node_element).append_child(pugi::node_pcdata).set_value("0123456789abcdef\x01<\x1F>\x7F&x");
  raw.append_child("Empty").append_child(pugi::node_pcdata);
  raw.append_child("Ctl").append_child(pugi::node_pcdata).set_value("\x0B\x0C");
  raw.append_child("Ctl").append_child(pugi::node_pcdata).set_value("abcdefghij\x1Fklmnopqrstuvwxyz\x10" "0123456789abcdefghij");
  EXPECT_EQ(doc.SaveToData(), PugixmlSave(doc));
  // A declaration of the document's own replaces the standard one; after the document element it does not.
  pugi::xml_node top = doc.DocumentElement().Raw().root();
  top.append_child(pugi::node_declaration).append_attribute("version") = "1.2";
  top.append_child(pugi::node_doctype).set_value("VEK36");
  EXPECT_EQ(doc.SaveToData(), PugixmlSave(doc));
  // Now a declaration stands before the document element, while the one appended earlier is still
  // in the tree and must be written where it stands.
  top.prepend_child(pugi::node_declaration).append_attribute("version") = "1.1";
  EXPECT_EQ(doc.SaveToData(), PugixmlSave(doc));
  // And an empty document.
  doc.Clear();
  // Without a document element the yardstick copies nothing, so both sides must agree on what an
  // empty document saves.
  EXPECT_EQ(doc.SaveToData(), PugixmlSave(doc));
}
