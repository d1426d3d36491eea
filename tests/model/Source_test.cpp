/*
 * Checks the source model: the defaults of a lone source, the numbering a list gives per family,
 * the effect of Reset, and loading and saving as XML. Whole sources are compared through the one
 * text that DescribeSource builds, so a difference in a single field fails the comparison.
 * Customise fills sources with recognisable values first, so a reset or load that skips a field
 * leaves a trace. The routing test also depends on the registered show host, which FakeShowHost
 * sets and clears with its own lifetime.
 */
#include "model/Source.h"

#include "tests/model/ShowHostFake.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/SourceFields.h"

#include <functional>
#include <vector>

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::XmlDocument;
using platform::XmlNode;

namespace {

const QString kFixtures = QStringLiteral(VEK36_FIXTURES "/sources/");

using testsupport::DescribeSource;

// Every field away from its default, different per source.
void Customise(TobSource &s, int seed) {
  s.SetName(QStringLiteral("Custom %1").arg(seed));
  // The modulo wraps the seed into the enumeration, so a list of any length can use its index as
  // the seed.
  s.SetSignalType(TVEKSourceSignalType(seed % VEKCount<TVEKSourceSignalType>()));
  // Router ids stay within 1 to 16 and numbers within 1 to 64, because loading replaces values
  // outside those ranges with defaults and the round trip would then fail.
  s.SetMatrixId(1 + seed % 16);
  s.SetValue(1 + seed % 64);
  s.SetExtended(false);
  // Odd seeds disable the source and even ones leave it enabled, so a list holds both values.
  s.SetEnabled(seed % 2 == 0);
  s.SetDualHead(true);
  s.SetDualHeadValue(2 + seed % 60);
  s.SetKeyingType(TVEKSourceKeyingType(1 + seed % 4));
  s.SetKeyingLumaWhiteLevel(200 - seed);
  s.SetKeyingLumaBlackLevel(seed + 1);
  s.SetKeyingChromaRedLevel(seed + 2);
  s.SetKeyingChromaGreenLevel(seed + 3);
  s.SetKeyingChromaBlueLevel(seed + 4);
  s.SetKeyingTolerance(seed + 5);
  s.SetKeyingInvert(true);
  s.SetKeyingShadow(seed + 6);
}

// Reads the numbers of the first n sources. n must not exceed the list's count, since GetItem
// returns null past the end and the result is dereferenced here.
std::vector<int32_t> Values(const TobSourceList &list, int n) {
  std::vector<int32_t> values;
  for (int i = 0; i < n; ++i)
    values.push_back(list.GetItem(i)->Value());
  return values;
}

} // namespace

TEST(TobSource, DefaultsOfAFreshSource) {
  const TobSource s;
  EXPECT_EQ(DescribeSource(s),
            "Source|astLive|asstComputer_RGB_HVC_TTLANA|-1|0|True|True|False|1|asktNone|255|0|0|255|0|16|False|0");
}

TEST(TobSourceList, FreshListsCarryTheFirstFamilysNumbering) {
  const TobSourceList live(astLive, VEKLiveSourceCount);
  // An assertion rather than an expectation: the lines below dereference items up to index 63,
  // which would be null in a shorter list.
  ASSERT_EQ(live.Count(), 64);
  EXPECT_EQ(live.SectionName(), "Sources");
  EXPECT_EQ(live.GetItem(0)->Name(), "Source Live 1");
  EXPECT_EQ(live.GetItem(63)->Name(), "Source Live 64");
  for (int i = 0; i < 64; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(live.GetItem(i)->SType(), astLive);
    // Numbers run 1 to 8 and start again: index 7 gives 8, index 8 gives 1, index 63 gives 8.
    EXPECT_EQ(live.GetItem(i)->Value(), i % 8 + 1);
    // A list sets the second input to 2, while a source made on its own starts with 1.
    EXPECT_EQ(live.GetItem(i)->DualHeadValue(), 2);
  }
  const TobSourceList frames(astFrame, VEKFrameSourceCount);
  EXPECT_EQ(frames.GetItem(7)->Name(), "Source Frame 8");
  EXPECT_EQ(frames.GetItem(7)->SType(), astFrame);
  EXPECT_EQ(frames.GetItem(7)->Value(), 8);
  const TobSourceList logos(astLogo, VEKLogoSourceCount);
  EXPECT_EQ(logos.GetItem(0)->Name(), "Source Logo 1");
  EXPECT_EQ(TobSourceList().Count(), 0);
  EXPECT_EQ(live.GetItem(64), nullptr);
  EXPECT_EQ(live.GetItem(-1), nullptr);
}

TEST(TobSourceList, ResetNumbersTheSourcesByFamily) {
  struct Case {
    TVEKScreenType family;
    // Thirteen entries are enough to show the wrap even for families that number up to 12. Numbers
    // may skip: astFennik runs 1, 2, 3, 4, 9, 11, 12 and is back at 1 with the eighth source.
    std::vector<int32_t> live;   // live sources 1 to 13
    std::vector<int32_t> frames; // frame sources 1 to 8
  } cases[] = {
      {astRyn2, {1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5}, {1, 2, 3, 4, 5, 6, 7, 8}},
      {astLirat, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1}, {1, 2, 3, 4, 5, 6, 7, 8}},
      {astDorvik, {1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 1, 2, 3}, {1, 2, 3, 4, 5, 6, 1, 2}},
      {astFennik, {1, 2, 3, 4, 9, 11, 12, 1, 2, 3, 4, 9, 11}, {1, 2, 3, 4, 1, 2, 3, 4}},
      {astTavrin, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1}, {1, 2, 3, 4, 5, 6, 7, 8}},
      {astHolbrant, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1}, {1, 2, 3, 4, 5, 6, 7, 8}},
      {astWendrel, {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 1, 2}, {1, 2, 3, 4, 5, 6, 7, 1}},
      {astKaleon, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1}, {1, 2, 3, 4, 1, 2, 3, 4}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(VEKName(c.family).toStdString());
    TobSourceList live(astLive, VEKLiveSourceCount);
    TobSourceList frames(astFrame, VEKFrameSourceCount);
    TobSourceList logos(astLogo, VEKLogoSourceCount);
    live.Reset(c.family);
    frames.Reset(c.family);
    logos.Reset(c.family);
    EXPECT_EQ(Values(live, 13), c.live);
    EXPECT_EQ(Values(frames, 8), c.frames);
    // Logo sources are held to the frame numbering, so the table needs no column for them.
    EXPECT_EQ(Values(logos, 8), c.frames);
  }
}

TEST(TobSourceList, ResetKeepsNameKindSignalAndRouterAndClearsTheRest) {
  TobSourceList live(astLive, 4);
  for (int i = 0; i < 4; ++i)
    Customise(*live.GetItem(i), i);
  // The kind and number are set after Customise so that Reset meets a black source. 33 is a number
  // that no family's live numbering gives, so a renumbering would show.
  live.GetItem(3)->SetSType(astBlack);
  live.GetItem(3)->SetValue(33);
  live.Reset(astDorvik);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    TobSource expected;
    // The same seed rebuilds the name, signal type and router id that must survive; the setters
    // after it overwrite what Reset changes.
    Customise(expected, i);
    expected.SetSType(i == 3 ? astBlack : astLive);
    expected.SetValue(i == 3 ? 33 : i + 1); // a black source keeps its number
    expected.SetExtended(true);
    expected.SetEnabled(true);
    expected.SetDualHead(false);
    // Reset goes back to the list's second input of 2, not to the 1 of a fresh source.
    expected.SetDualHeadValue(2);
    expected.SetKeyingType(asktNone);
    expected.SetKeyingLumaWhiteLevel(255);
    expected.SetKeyingLumaBlackLevel(0);
    expected.SetKeyingChromaRedLevel(0);
    expected.SetKeyingChromaGreenLevel(255);
    expected.SetKeyingChromaBlueLevel(0);
    expected.SetKeyingTolerance(16);
    expected.SetKeyingInvert(false);
    expected.SetKeyingShadow(0);
    EXPECT_EQ(DescribeSource(*live.GetItem(i)), DescribeSource(expected));
  }

  // Outside the families nothing changes.
  const QString before = DescribeSource(*live.GetItem(1));
  // Reset would clear this flag, so finding it still set shows that the two calls below did
  // nothing.
  live.GetItem(1)->SetDualHead(true);
  const QString changed = DescribeSource(*live.GetItem(1));
  // 8 and -1 lie just past either end of the eight families.
  live.Reset(TVEKScreenType(8));
  live.Reset(TVEKScreenType(-1));
  EXPECT_EQ(DescribeSource(*live.GetItem(1)), changed);
  EXPECT_NE(changed, before);
}

TEST(TobSource, UseMatrixNeedsAnOpenShowAndARouter) {
  TobSource routed;
  routed.SetMatrixId(7); // no router of that id needs to exist
  TobSource direct;
  EXPECT_FALSE(routed.UseMatrix()); // no host
  {
    // Registers itself as the show host until the block ends, so the last check runs without a
    // host again.
    FakeShowHost host(false);
    EXPECT_FALSE(routed.UseMatrix());
    host.open = true;
    EXPECT_TRUE(routed.UseMatrix());
    EXPECT_FALSE(direct.UseMatrix());
  }
  EXPECT_FALSE(routed.UseMatrix());
}

TEST(TobSourceList, FullListsRoundTripInTheStoredKeyOrder) {
  TobSourceList live(astLive, VEKLiveSourceCount);
  for (int i = 0; i < live.Count(); ++i)
    Customise(*live.GetItem(i), i);
  QTemporaryDir dir;
  const QString path = dir.filePath(VEKLiveSourcesFile);
  ASSERT_TRUE(live.SaveToFile(path));

  // The second list still holds its defaults, so matching texts can only come from the file.
  TobSourceList back(astLive, VEKLiveSourceCount);
  ASSERT_TRUE(back.LoadFromFile(path));
  for (int i = 0; i < live.Count(); ++i)
    EXPECT_EQ(DescribeSource(*back.GetItem(i)), DescribeSource(*live.GetItem(i))) << i;

  XmlDocument doc;
  ASSERT_TRUE(doc.LoadFromFile(path));
  EXPECT_EQ(doc.DocumentElement().FirstChild().Name(), "Sources");
  // Item names count from zero: Item5 is the source customised with seed 5.
  const XmlNode item = doc.DocumentElement().FirstChild().Child("Item5");
  const QStringList keys = {"Name",
                            "Type",
                            "SignalType",
                            "MatrixId",
                            "Value",
                            "Extended",
                            "Enabled",
                            "DualHead",
                            "DualHeadValue",
                            "KeyingType",
                            "KeyingLumaWhiteLevel",
                            "KeyingLumaBlackLevel",
                            "KeyingChromaRedLevel",
                            "KeyingChromaGreenLevel",
                            "KeyingChromaBlueLevel",
                            "KeyingTolerance",
                            "KeyingInvert",
                            "KeyingShadow"};
  // Stops the test on a wrong count, before the loop asks for children that may not exist.
  ASSERT_EQ(item.ChildCount(), keys.size());
  QStringList texts;
  for (int k = 0; k < keys.size(); ++k) {
    EXPECT_EQ(item.ChildAt(k).Name(), keys[k]);
    texts << item.ChildAt(k).Text();
  }
  // Traced from seed 5: number 1 + 5 = 6, odd so disabled, second input 2 + 5 = 7, keying type 1 +
  // 5 % 4 = 2, white level 200 - 5 = 195.
  EXPECT_EQ(texts.join('|'),
            "Custom 5|astLive|asstSDTV_YC_Auto|6|6|False|False|True|7|asktChroma|195|6|7|8|9|10|True|11");
}

TEST(TobSourceList, DamagedItemsReadTheirDefaults) {
  struct Case {
    int item;
    std::function<void(TobSource &)> expected; // applied to a fresh frame source
  } cases[] = {
      // No key at all: the defaults, "Source", a DualHeadValue of 1, and the list's kind.
      {0, [](TobSource &) {}},
      // Names and Booleans in any letter case; an unknown keying type and "1" for a Boolean keep defaults.
      {1,
       [](TobSource &s) {
         s.SetName("Camera left");
         s.SetSType(astLive);
         s.SetSignalType(asstVideo_SDI);
         s.SetMatrixId(3);
         s.SetValue(5);
         s.SetExtended(false);
         s.SetEnabled(false);
         s.SetDualHead(true);
         s.SetKeyingTolerance(40);
       }},
      // Numbers that do not parse, an ordinal for a name; a negative level is a number and is kept.
      {2,
       [](TobSource &s) {
         s.SetName("numbers");
         s.SetKeyingLumaWhiteLevel(-7);
       }},
      // Router ids, source numbers and second inputs outside their ranges.
      {3, [](TobSource &s) { s.SetName("bounds high"); }},
      {4, [](TobSource &s) { s.SetName("bounds low"); }},
      {5,
       [](TobSource &s) {
         // The upper limits themselves, 16 for a router id and 64 for both inputs, are accepted.
         s.SetName("bounds kept");
         s.SetSType(astLogo);
         s.SetMatrixId(16);
         s.SetValue(64);
         s.SetDualHeadValue(64);
       }},
  };
  TobSourceList list(astFrame, 6);
  // Filled with other values first, so a default found after loading must have been written by the
  // load and not left over.
  for (int i = 0; i < list.Count(); ++i)
    Customise(*list.GetItem(i), i + 20);
  // Damage inside the items does not make the load fail; it costs the affected keys only.
  ASSERT_TRUE(list.LoadFromFile(kFixtures + "damaged_sources.xml"));
  for (const Case &c : cases) {
    SCOPED_TRACE(c.item);
    TobSource expected;
    // An item without a usable kind takes the kind of its list, here astFrame, not the astLive of
    // a fresh source.
    expected.SetSType(astFrame);
    c.expected(expected);
    EXPECT_EQ(DescribeSource(*list.GetItem(c.item)), DescribeSource(expected));
  }
}
