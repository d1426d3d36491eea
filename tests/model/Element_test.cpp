/*
 * Checks the settings of a window element in the two forms they are stored in: a compact string of
 * 29 pieces between slashes, and an item in the XML file of a list. The usual test fills an
 * element from one form, builds the expected one field by field, and compares names, exported
 * strings and equality. A compact string leaves the type and the id of an element alone, whereas
 * an XML item brings its own type and gives absent keys their defaults. The compact string has a
 * text reader, a UTF-8 reader and a plain ASCII reader, which have to agree.
 */
#include "model/Element.h"

#include "tests/support/QtPrinters.h"

#include <climits>
#include <functional>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::XmlDocument;
using platform::XmlNode;

namespace {

const QString kFixtures = QStringLiteral(VEK36_FIXTURES "/elements/");
// The string starts and ends with a slash, so splitting it gives an empty piece 0, the values as
// pieces 1 to 29, and an empty piece 30.
const QString kKnown = QStringLiteral("/1/1/2/0/10/2/0/10/0/0/0/640/480/32768/32768/0/0/0/10/10/0/60/2/0/3/0/1/0/-1/");
// Every field away from its default.
const QString kCustom = QStringLiteral("/2/0/3/2/25/4/14/30/1/-100/50/1920/1080/100/200/65535/40000/4/4/6/128/16711680/0/64/5/3/1/7/99/");

// The three checks complement each other: Equal does not look at the name or the clone fields, and
// the exported string does not hold the name.
void ExpectSameElement(const TobElement &actual, const TobElement &expected) {
  EXPECT_EQ(actual.Name(), expected.Name());
  EXPECT_EQ(actual.ExportToStr(), expected.ExportToStr()); // every stored field, type included
  EXPECT_TRUE(actual.Equal(&expected));
}

} // namespace

TEST(TobElement, DefaultsAndTheKnownCompactString) {
  TobElement e(aetBackgroundLive, 2);
  EXPECT_EQ(e.Name(), "Element");
  EXPECT_EQ(e.Id(), 2);
  EXPECT_EQ(e.SizeRatio(), 1.0);
  EXPECT_FALSE(e.LockSizeRatio());
  // These two differ from the defaults because the known string holds 3 and 1 in their places.
  e.sourceIndex = 3;
  e.screenDisplayIndex = 1;
  EXPECT_EQ(e.ExportToStr(), kKnown);

  TobElement back(aetBackgroundLive, 7);
  back.CopyFromStr(kKnown);
  EXPECT_TRUE(back.Equal(&e));
  EXPECT_EQ(back.sourceIndex, 3);
  EXPECT_EQ(back.screenDisplayIndex, 1);
  // The id is not part of the string, so the element keeps the one it was built with.
  EXPECT_EQ(back.Id(), 7);

  const TobElement named(QStringLiteral("memory 1"));
  EXPECT_EQ(named.eType, aetBackgroundLive);
  EXPECT_EQ(named.Id(), 0);
}

TEST(TobElement, CompactStringRoundTripsAndNeverChangesTheType) {
  TobElement source(aetPip, 4);
  source.CopyFromStr(kCustom);
  EXPECT_EQ(source.ExportToStr(), kCustom);
  EXPECT_EQ(source.cloneMode, aecmMirrorHVFull);
  EXPECT_EQ(source.cloneLinkId, 99);

  TobElement same(aetPip, 5);
  same.CopyFromStr(source.ExportToStr());
  EXPECT_TRUE(same.Equal(&source));
  // Compared one by one because Equal ignores the clone fields.
  EXPECT_EQ(same.cloneMode, source.cloneMode);
  EXPECT_EQ(same.cloneLinkId, source.cloneLinkId);

  TobElement logo(aetLogo, 6);
  logo.CopyFromStr(kCustom);
  // The string says type 2, yet the logo stays a logo; the window part is still taken over, so
  // only the type comparison fails.
  EXPECT_EQ(logo.eType, aetLogo);
  EXPECT_FALSE(logo.EqualType(&source));
  EXPECT_TRUE(logo.EqualWindow(&source));
}

TEST(TobElement, CompactPiecesChangeOnlyTheFieldsTheyReach) {
  struct Case {
    const char *text;
    std::function<void(TobElement &)> change; // applied to a default element
  } cases[] = {
      {"", [](TobElement &) {}},
      {"/", [](TobElement &) {}},
      {"/1/0/", [](TobElement &e) { e.smooth = false; }},
      {"/1/2/", [](TobElement &e) { e.smooth = false; }}, // only 1 is True
      {"/9/1/3/", [](TobElement &e) { e.transitionIn.effect = aeteSlide; }},
      {"/1/x/3//11/", [](TobElement &e) {
         // The pieces are type 1, smooth "x", effect 3, an empty direction and duration 11. The
         // ones that do not parse are passed over without shifting the later ones.
         e.transitionIn.effect = aeteSlide;
         e.transitionIn.duration = 11;
       }},
      {"x/1/0", [](TobElement &e) { e.smooth = false; }}, // piece 0 is whatever precedes the first "/"
      // Ordinals outside their types are skipped, like pieces that do not parse.
      {"/1/1/7/15/10/-1/2/10/0/0/0/640/480/32768/32768/0/0/5/10/10/0/60/4/0/-1/4/2/8/100/",
       [](TobElement &e) { e.transitionOut.direction = aetdLeft; }},
      {"/1/1/2/0/10/2/0/10/0/0/0/640/480/32768/32768/0/0/0/10/10/0/60/2/0/-1/0/-1/0/-2/", [](TobElement &) {}},
      // Pieces after the 29th are ignored.
      {"/1/1/2/0/10/2/0/10/0/0/0/640/480/32768/32768/0/0/0/10/10/0/60/2/0/3/0/1/0/-1/5/6/7/",
       [](TobElement &e) {
         e.sourceIndex = 3;
         e.screenDisplayIndex = 1;
       }},
      {"/0/1/2/0/10/2/0/10/0/2147483647/-2147483648/2147483648/", [](TobElement &e) {
         // The next piece, 2147483648, is one more than a 32-bit integer holds, so the width keeps
         // its default of 640.
         e.position = {INT_MAX, INT_MIN};
       }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    TobElement actual(aetPip, 0);
    // The expected element starts from the same defaults and gets only the listed change, so a
    // stray write to another field makes the two differ.
    actual.CopyFromStr(QString::fromLatin1(c.text));
    TobElement expected(aetPip, 0);
    c.change(expected);
    ExpectSameElement(actual, expected);
    EXPECT_EQ(actual.cloneMode, expected.cloneMode);
    EXPECT_EQ(actual.cloneLinkId, expected.cloneLinkId);
  }
}

TEST(TobElement, CompactStringWritesEachNumberInDecimalWhereverItStands) {
  // The numbers a window's fields can hold, by their piece of the string.
  const std::pair<int, std::function<void(TobElement &, int32_t)>> fields[] = {
      {4, [](TobElement &e, int32_t v) { e.transitionIn.duration = v; }},
      {7, [](TobElement &e, int32_t v) { e.transitionOut.duration = v; }},
      {9, [](TobElement &e, int32_t v) { e.position.rx() = v; }},
      {10, [](TobElement &e, int32_t v) { e.position.ry() = v; }},
      {11, [](TobElement &e, int32_t v) { e.size.rx() = v; }},
      {12, [](TobElement &e, int32_t v) { e.size.ry() = v; }},
      {13, [](TobElement &e, int32_t v) { e.cropPosition.rx() = v; }},
      {14, [](TobElement &e, int32_t v) { e.cropPosition.ry() = v; }},
      {15, [](TobElement &e, int32_t v) { e.cropSize.rx() = v; }},
      {16, [](TobElement &e, int32_t v) { e.cropSize.ry() = v; }},
      {18, [](TobElement &e, int32_t v) { e.border.size.rx() = v; }},
      {19, [](TobElement &e, int32_t v) { e.border.size.ry() = v; }},
      {20, [](TobElement &e, int32_t v) { e.border.alpha = v; }},
      {21, [](TobElement &e, int32_t v) { e.border.color = v; }},
      {23, [](TobElement &e, int32_t v) { e.alpha = v; }},
      {24, [](TobElement &e, int32_t v) { e.sourceIndex = v; }},
      {26, [](TobElement &e, int32_t v) { e.screenDisplayIndex = v; }},
      {28, [](TobElement &e, int32_t v) { e.cloneLinkId = v; }},
  };
  // Each length of digits at its bounds, with and without a sign.
  const int32_t values[] = {0,      9,       10,      99,       100,     999,     1000,     9999,
                            10000,  99999,   100000,  999999,   1000000, 1234567, 99999999, INT_MAX,
                            -1,     -9,      -10,     -99,      -100,    -9999,   -999999,  -1000000,
                            -12345, INT_MIN, 16711680, 2000000000};
  // Splitting keeps the empty piece before the first slash, hence the piece + 1 below: piece 4,
  // the duration, is at index 5.
  const QStringList defaults = TobElement(aetPip, 0).ExportToStr().split('/');
  for (const int32_t value : values) {
    for (const auto &[piece, set] : fields) {
      SCOPED_TRACE(testing::Message() << value << " in piece " << piece);
      TobElement e(aetPip, 0);
      set(e, value);
      // A fresh copy for each field, so that just one piece differs from the defaults at a time.
      QStringList expected = defaults;
      expected[piece + 1] = QString::number(value);
      // The field is set directly, without a reader that could refuse it, so even a clone link of
      // INT_MAX is expected to be written as it stands.
      EXPECT_EQ(e.ExportToStr(), expected.join('/'));
    }
    // All at once, the longest string there is among them.
    TobElement e(aetPip, 0);
    // Here one copy collects the changes of all the listed fields, which also shows that
    // neighbouring long numbers do not run into each other.
    QStringList expected = defaults;
    for (const auto &[piece, set] : fields) {
      set(e, value);
      expected[piece + 1] = QString::number(value);
    }
    EXPECT_EQ(e.ExportToStr(), expected.join('/'));
  }
}

TEST(TobElement, XmlItemRoundTripsAndMatchesTheStoredFile) {
  TobElementList list(aetPip, 1);
  ASSERT_TRUE(list.LoadFromFile(kFixtures + "full.xml"));
  TobElement *e = list.First();
  EXPECT_EQ(e->Name(), "Window A");
  // The stored file holds the same values as the compact string, which ties the two forms to each
  // other.
  EXPECT_EQ(e->ExportToStr(), kCustom);
  EXPECT_EQ(e->Id(), 0);

  QTemporaryDir dir;
  ASSERT_TRUE(list.SaveToFile(dir.filePath("Elements.xml")));
  XmlDocument written, stored;
  ASSERT_TRUE(written.LoadFromFile(dir.filePath("Elements.xml")));
  ASSERT_TRUE(stored.LoadFromFile(kFixtures + "full.xml"));
  // The same keys in the same order, with the same texts ("true" is written "True").
  const XmlNode w = written.DocumentElement().FirstChild().FirstChild();
  const XmlNode s = stored.DocumentElement().FirstChild().FirstChild();
  // Asserted before the loop, which reads 30 children from both items.
  ASSERT_EQ(w.ChildCount(), 30);
  ASSERT_EQ(s.ChildCount(), 30);
  for (int i = 0; i < 30; ++i) {
    EXPECT_EQ(w.ChildAt(i).Name(), s.ChildAt(i).Name());
    EXPECT_EQ(w.ChildAt(i).Text().toLower(), s.ChildAt(i).Text().toLower()) << s.ChildAt(i).Name().toStdString();
  }

  // Built with another type than the file holds, so a match proves that the type is read from the
  // XML item.
  TobElementList back(aetBackgroundFrame, 1);
  ASSERT_TRUE(back.LoadFromFile(dir.filePath("Elements.xml")));
  ExpectSameElement(*back.First(), *e);
  EXPECT_EQ(back.First()->cloneLinkId, 99);
}

TEST(TobElement, DamagedElementFilesLoadWithTheDefaults) {
  struct Case {
    // In these rows an item that is found starts again from the defaults, and only its usable keys
    // change it. An item that is not found, or is cut off, keeps the values it had before the
    // load.
    const char *file;
    bool loads;
    std::function<void(TobElement &)> expected0; // applied to a default element; null: item 0 keeps its values
    std::function<void(TobElement &)> expected1;
  } cases[] = {
      {"missing_keys.xml", true,
       [](TobElement &e) {
         e.position.rx() = 12;
         e.transitionOut.effect = aeteCut;
       },
       [](TobElement &) {}},
      {"unknown_names.xml", true,
       [](TobElement &e) {
         e.SetName("names");
         // Effects and positions are stored by name in XML, not by ordinal as in the compact
         // string.
         e.transitionIn.effect = aeteSlide; // names match in any letter case
         e.border.position = aebpTopRight;
         e.position.rx() = 7;
       },
       nullptr},
      {"bad_numbers.xml", true,
       [](TobElement &e) {
         e.SetName("numbers");
         // The bounds of a 32-bit integer are still accepted; numbers that cannot be used leave
         // the default.
         e.transitionOut.duration = INT_MIN;
         e.cropPosition.rx() = -1;
         e.alpha = 9;
         e.sourceIndex = INT_MAX;
       },
       [](TobElement &) {}},
      {"foreign_items.xml", true, nullptr,
       [](TobElement &e) {
         e.SetName("second");
         e.position.rx() = 3;
       }},
      // The item cut by the damage keeps its values; the one before it loads.
      {"truncated.xml", false,
       [](TobElement &e) {
         e.SetName("cut");
         e.position.rx() = 5;
       },
       nullptr},
      {"absent.xml", false, nullptr, nullptr},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.file);
    TobElementList list(aetPip, 2);
    for (int i = 0; i < 2; ++i) {
      // Both items start far from the defaults, so "kept its values" and "reset to the defaults"
      // give different results.
      list.GetItem(i)->CopyFromStr(kCustom);
      list.GetItem(i)->SetName("before");
    }
    // A damaged file is set aside: the fixture is loaded from a copy.
    QTemporaryDir dir;
    QFile::copy(kFixtures + c.file, dir.filePath(c.file));
    EXPECT_EQ(list.LoadFromFile(dir.filePath(c.file)), c.loads);
    // Pointers avoid copying the functions; an empty function tests as false below.
    const std::function<void(TobElement &)> *expected[] = {&c.expected0, &c.expected1};
    for (int i = 0; i < 2; ++i) {
      SCOPED_TRACE(i);
      TobElement want(aetPip, i);
      if (*expected[i]) {
        want.eType = aetBackgroundLive; // ReadObject's default, whatever the list holds
        (*expected[i])(want);
      } else {
        want.CopyFromStr(kCustom);
        want.SetName("before");
      }
      ExpectSameElement(*list.GetItem(i), want);
      EXPECT_EQ(list.GetItem(i)->cloneMode, want.cloneMode);
      EXPECT_EQ(list.GetItem(i)->cloneLinkId, want.cloneLinkId);
      // The id comes from the place in the list, and a load must not change it.
      EXPECT_EQ(list.GetItem(i)->Id(), i);
    }
  }
}

TEST(TobElement, AspectRatios) {
  struct Case {
    int w, h;
    // The match is approximate: 2048 / 1080 is about 1.896 and still counts as 19:10, and 2560 /
    // 1097 counts as 21:9, but 1300 / 1000 = 1.3 is too far from 4:3. A height of zero or less
    // gives the custom ratio.
    TVEKElementAspectRatio ratio;
  } cases[] = {{640, 480, aear4r3},    {1920, 1080, aear16r9}, {1000, 1000, aearCustom}, {640, 0, aearCustom},
               {640, -5, aearCustom},  {1280, 1024, aear5r4},  {1280, 800, aear16r10},   {2048, 1080, aear19r10},
               {2560, 1097, aear21r9}, {1300, 1000, aearCustom}};
  for (const Case &c : cases) {
    TobElement e(aetPip, 0);
    e.size = {c.w, c.h};
    EXPECT_EQ(e.GetAspectRatio(), c.ratio) << c.w << " x " << c.h;
  }
}

TEST(TobElement, LockingARatioTakesTheCurrentProportions) {
  TobElement e(aetPip, 0);
  // A width of 0 gives no proportion to take, so the ratio stays at 1.0 although the lock is set.
  e.size = {0, 480};
  e.SetLockSizeRatio(true);
  EXPECT_TRUE(e.LockSizeRatio());
  EXPECT_EQ(e.SizeRatio(), 1.0);
  // The lock has to be released first, because setting it to the value it already has does not
  // take the proportions again.
  e.SetLockSizeRatio(false);
  e.size = {640, 480};
  e.SetLockSizeRatio(true);
  // The ratio is height divided by width: 480 / 640 = 0.75.
  EXPECT_EQ(e.SizeRatio(), 0.75);
  e.size = {100, 100};
  e.SetLockSizeRatio(true); // unchanged lock: nothing
  EXPECT_EQ(e.SizeRatio(), 0.75);
  e.cropSize = {200, 100};
  e.SetLockCropSizeRatio(true);
  // The crop has a ratio of its own, again height by width: 100 / 200 = 0.5.
  EXPECT_EQ(e.CropSizeRatio(), 0.5);
}

TEST(TobElement, TransitionTextsAndTags) {
  TobElement e(aetPip, 0);
  // The values are effect, direction and duration; the duration does not appear in the text.
  e.transitionIn = {aeteSlide, aetdLeft, 10};
  e.transitionOut = {aeteFade, aetdUp, 10};
  EXPECT_EQ(e.GetTransitionInStr(), "In: Slide Left");
  // A fade has no direction to show, so the "up" set above is left out of the text.
  EXPECT_EQ(e.GetTransitionOutStr(), "Out: Fade");
  e.transitionOut = {aeteCircle, aetdCenterOut, 10};
  EXPECT_EQ(e.GetTransitionOutStr(), "Out: Circle H&V.Out");
  e.transitionIn.effect = aeteCleanCut;
  EXPECT_EQ(e.GetTransitionInStr(), "In: CleanCut");

  e.position = {100, 50};
  // The tag holds the type number, then what matters for that type: position and size for a pip,
  // the position alone for a logo, and nothing more for the two backgrounds.
  EXPECT_EQ(e.Tag(), "2/100/50/640/480");
  e.eType = aetLogo;
  EXPECT_EQ(e.Tag(), "3/100/50");
  e.eType = aetBackgroundFrame;
  EXPECT_EQ(e.Tag(), "0");
  e.eType = aetBackgroundLive;
  EXPECT_EQ(e.Tag(), "1");
}

TEST(TobElement, EqualityCopyAndClear) {
  TobElement a(aetPip, 1), b(aetPip, 2);
  a.CopyFromStr(kCustom);
  b.CopyFromStr(kCustom);
  b.cloneMode = aecmNone;
  b.cloneLinkId = 3;
  b.SetName("other");
  EXPECT_TRUE(a.Equal(&b)); // clone fields, id and name are not compared
  EXPECT_FALSE(a.Equal(nullptr));
  EXPECT_FALSE(a.EqualType(nullptr));
  b.border.color = 1;
  // A border colour breaks the border comparison and the full one, but not the source comparison;
  // the flip changed further down belongs to the source.
  EXPECT_FALSE(b.EqualBorder(&a));
  EXPECT_FALSE(b.Equal(&a));
  EXPECT_TRUE(b.EqualSource(&a));
  b.flipType = aeftNone;
  EXPECT_FALSE(b.EqualSource(&a));

  TobElement c(aetLogo, 9);
  c.SetName("keep");
  c.SetLockSizeRatio(true);
  // Takes the window settings, the display and the clone fields, but leaves the type, id, name and
  // ratio lock of the target.
  c.CopyFrom(&a);
  // Copying from null changes nothing, as the checks below still find the values of the first
  // copy.
  c.CopyFrom(nullptr);
  EXPECT_EQ(c.eType, aetLogo);
  EXPECT_EQ(c.Id(), 9);
  EXPECT_EQ(c.Name(), "keep");
  EXPECT_TRUE(c.LockSizeRatio());
  EXPECT_EQ(c.cloneLinkId, 99);
  EXPECT_EQ(c.screenDisplayIndex, 1);
  // The copy left this a logo, so the type is brought in line before the full comparison.
  c.eType = aetPip;
  EXPECT_TRUE(c.Equal(&a));

  c.Clear();
  TobElement cleared(aetPip, 0);
  cleared.screenDisplayIndex = 1; // the display stays
  EXPECT_TRUE(c.Equal(&cleared));
  // Checked apart from the comparison above, which does not cover the clone fields.
  EXPECT_EQ(c.cloneLinkId, -1);
  EXPECT_EQ(c.Id(), 9);
  EXPECT_EQ(c.Name(), "keep");
}

TEST(TobElementList, CreatesElementsWithConsecutiveIds) {
  TobElementList empty;
  EXPECT_EQ(empty.SectionName(), "Elements");
  EXPECT_EQ(empty.First(), nullptr);
  EXPECT_EQ(empty.Last(), nullptr);
  TobElementList list(aetPip, 3);
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list.First()->Id(), 0);
  EXPECT_EQ(list.Last()->Id(), 2);
  EXPECT_EQ(list.Last()->eType, aetPip);
  // No item is current until an index has been set.
  EXPECT_EQ(list.GetCurrent(), nullptr);
  list.SetItemIndex(1);
  EXPECT_EQ(list.GetCurrent(), list.GetItem(1));
  // Add takes the id as given: the new element is at index 3 but has id 42.
  EXPECT_EQ(list.Add(aetLogo, 42)->Id(), 42);
  EXPECT_EQ(list.GetItem(3)->eType, aetLogo);
}

TEST(TobElement, ARejectedCloneLinkDropsTheCloneModeAndALowSourceIndexIsNone) {
  // Compact pieces: 25 the source index, 28 the clone mode, 29 the clone link.
  auto withPieces = [](const char *source, const char *mode, const char *link) {
    // Here the pieces count from the empty one before the first slash, one higher than in the
    // table of number fields above.
    QStringList pieces = kKnown.split('/');
    pieces[25] = source;
    pieces[28] = mode;
    pieces[29] = link;
    return pieces.join('/');
  };
  // A clone link of 99 is accepted with its mode; 100 and -2 are refused, and the mode then falls
  // back to none with link -1, as a clone without a partner would mean nothing. Source indexes
  // below -1 all become -1.
  struct {
    QString text;
    int32_t source;
    TVEKElementCloneMode mode;
    int32_t link;
  } const cases[] = {
      {withPieces("3", "1", "100"), 3, aecmNone, -1},    {withPieces("3", "2", "-2"), 3, aecmNone, -1},
      {withPieces("3", "2", "99"), 3, aecmMirrorH, 99},  {withPieces("-7", "0", "-1"), -1, aecmNone, -1},
      {withPieces("-2", "0", "-1"), -1, aecmNone, -1},   {withPieces("-1", "0", "-1"), -1, aecmNone, -1},
      {withPieces(QString::number(INT_MIN).toLatin1(), "0", "-1"), -1, aecmNone, -1},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    TobElement e(aetPip, 4);
    e.CopyFromStr(c.text);
    EXPECT_EQ(e.sourceIndex, c.source);
    EXPECT_EQ(e.cloneMode, c.mode);
    EXPECT_EQ(e.cloneLinkId, c.link);

    // The same values as an XML item.
    TobElementList list(aetPip, 1);
    // Starts from a complete valid item, so that the three keys replaced below are the only
    // difference.
    list.GetItem(0)->CopyFromStr(kKnown);
    XmlDocument doc;
    list.WriteDocument(doc);
    // The item refers into the document, so the texts set through it are what LoadFromDocument
    // reads.
    XmlNode item = doc.DocumentElement().FirstChild().Child("Item0");
    const QStringList pieces = c.text.split('/');
    item.SetChildText("SourceIndex", pieces[25]);
    // XML holds the name of the mode, so the ordinal from the compact piece is turned into its
    // name first.
    item.SetChildText("CloneMode", VEKName(TVEKElementCloneMode(pieces[28].toInt())));
    item.SetChildText("CloneLinkId", pieces[29]);
    TobElementList back(aetPip, 1);
    ASSERT_TRUE(back.LoadFromDocument(doc));
    EXPECT_EQ(back.GetItem(0)->sourceIndex, c.source);
    EXPECT_EQ(back.GetItem(0)->cloneMode, c.mode);
    EXPECT_EQ(back.GetItem(0)->cloneLinkId, c.link);
  }
}

TEST(TobElementList, UserMemoriesOfAnOlderConsoleLoadAndSaveBackEqual) {
  // Windows-1252, CR LF, no indentation, lower-case Booleans and value names, missing and unknown keys,
  // items out of order.
  const QString old = QStringLiteral(VEK36_FIXTURES "/oldconsole/UserMemories.xml");
  TobElementList memories(aetPip, 3);
  ASSERT_TRUE(memories.LoadFromFile(old));
  TobElement want0(aetPip, 0);
  // The curly quotes and the euro sign below have codes in Windows-1252 that are control
  // characters in Latin-1, so these names come out right only if the encoding of the file is
  // respected.
  want0.SetName(QString::fromUtf8("\u201cA\u201d"));
  want0.position.rx() = -20;
  want0.border.bType = aebtShadow;
  want0.cloneMode = aecmCopy;
  want0.cloneLinkId = 3;
  // Equal to a freshly built element, because the list was filled with defaults before the load.
  TobElement want1(aetPip, 1); // no item: as it was
  TobElement want2(aetPip, 2);
  want2.SetName(QString::fromUtf8("M\u00e9moire \u20ac"));
  want2.smooth = false;
  want2.transitionIn = {aeteSlide, aetdLeft, 25};
  want2.extendFlying = true;
  want2.position = {100, 50};
  want2.size = {960, 540};
  want2.sourceIndex = 6;
  want2.screenDisplayIndex = 1;
  const TobElement *want[] = {&want0, &want1, &want2};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    ExpectSameElement(*memories.GetItem(i), *want[i]);
  }

  // Saving and loading again must give the same elements, although the file written need not look
  // like the old one.
  QTemporaryDir dir;
  ASSERT_TRUE(memories.SaveToFile(dir.filePath("UserMemories.xml")));
  TobElementList back(aetPip, 3);
  ASSERT_TRUE(back.LoadFromFile(dir.filePath("UserMemories.xml")));
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    ExpectSameElement(*back.GetItem(i), *memories.GetItem(i));
  }

  // One memory saved on its own: the unknown key stays.
  const QString edited = dir.filePath("Edited.xml");
  ASSERT_TRUE(QFile::copy(old, edited));
  // QFile::copy takes the permissions along, so a copy of a read-only fixture could not be written
  // to.
  QFile(edited).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
  TobElementList one(aetPip, 3);
  ASSERT_TRUE(one.LoadFromFile(edited));
  one.GetItem(2)->alpha = 40;
  // No path is passed: the item goes back into the file the list was loaded from.
  ASSERT_TRUE(one.SaveItemToFile(2));
  XmlDocument doc;
  ASSERT_TRUE(doc.LoadFromFile(edited));
  // The text stays "true" in lower case, as it was in the file, because the key is carried over
  // and not rewritten.
  EXPECT_EQ(doc.DocumentElement().FirstChild().Child("Item2").Child("Locked").Text(), "true");
  TobElementList again(aetPip, 3);
  ASSERT_TRUE(again.LoadFromFile(edited));
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    // Covers the neighbours too: items 0 and 1 must read as before, and item 2 with its new alpha.
    ExpectSameElement(*again.GetItem(i), *one.GetItem(i));
  }
}

TEST(TobElement, PlainCompactStringsAreReadWhereTheyLie) {
  // What this program writes, short strings and empty pieces are read without the text reader.
  for (const QString &t : {kKnown, kCustom, kKnown.left(kKnown.size() - 1), QStringLiteral("/2/1/"),
                           QStringLiteral("/"), QStringLiteral("//7//"), kCustom + "5/6/x y"}) {
    SCOPED_TRACE(t.toStdString());
    TobElement fromText(aetPip, 0);
    TobElement fromAscii(aetPip, 0);
    fromText.CopyFromStr(t);
    // The Latin-1 copy lives until the end of the statement, which is long enough for the pointer
    // passed here.
    ASSERT_TRUE(fromAscii.CopyFromCompactAscii(t.toLatin1().constData()));
    EXPECT_EQ(fromAscii.ExportToStr(), fromText.ExportToStr());
  }
  TobElement e(aetPip, 0);
  EXPECT_FALSE(e.CopyFromCompactAscii(nullptr));
  EXPECT_FALSE(e.CopyFromCompactAscii(""));
  // This reader wants a slash at the start, unlike CopyFromStr, which takes any text as piece 0.
  EXPECT_FALSE(e.CopyFromCompactAscii("7/1/"));
}

TEST(TobElement, CompactStringsReadTheSameAsTextAndAsUtf8) {
  // The UTF-8 reader of the preset files takes a fast way for plain numbers: every piece must read as the
  // text reader reads it.
  const char *pieces[] = {"0", "7", "-7", "-0", "007", "12345678", "123456789", "1234567890", "-123456789",
                          "2147483647", "2147483648", "-2147483648", "-2147483649", "99999999999", "+5", " 5",
                          "5 ", "\t5\n", "", "-", "--5", "5-", "1e3", "0x10", "5a", "a5", "\xC2\xA0" "5",
                          "5\xC2\xA0", "\xE2\x80\x83" "12", "\xEF\xBC\x95", "12345678/", "1/2",
                          "99", "100", "9999", "10000", "99999", "100000", "-12345", "12-", "123a", "1234-"};
  for (const char *piece : pieces) {
    // These are the type, the smooth flag, the horizontal position, the source index and the clone
    // link, so the first and last values are both covered.
    for (int at : {1, 2, 10, 25, 29}) {
      QStringList text = kCustom.split('/');
      text[at] = QString::fromUtf8(piece);
      const QString joined = text.join('/');
      // Without its closing slash the last piece ends with the string; with a tail, the text after
      // piece 29 must be ignored even where it is not ASCII.
      for (const QString &t : {joined, joined.left(joined.size() - 1), joined + "tail/\xC3\xA9"}) {
        SCOPED_TRACE(t.toStdString());
        TobElement fromText(aetPip, 0);
        TobElement fromUtf8(aetPip, 0);
        fromText.CopyFromStr(t);
        // Kept in a variable because the string view below does not own the bytes it refers to.
        const QByteArray utf8 = t.toUtf8();
        fromUtf8.CopyFromStr(std::string_view(utf8.constData(), size_t(utf8.size())));
        EXPECT_EQ(fromUtf8.ExportToStr(), fromText.ExportToStr());
        // The reader of plain strings either declines, reading nothing, or reads the same.
        TobElement fromAscii(aetPip, 0);
        // Taken before the call, so that a reader that gives up halfway and leaves some fields
        // changed is noticed.
        const QString untouched = fromAscii.ExportToStr();
        if (fromAscii.CopyFromCompactAscii(utf8.constData()))
          EXPECT_EQ(fromAscii.ExportToStr(), fromText.ExportToStr());
        else
          EXPECT_EQ(fromAscii.ExportToStr(), untouched);
      }
    }
  }
}
