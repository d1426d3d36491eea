#include "links/IntegerList.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

std::vector<int32_t> Items(const TIntegerList &l) {
  std::vector<int32_t> items;
  for (int32_t i = 0; i < l.GetCount(); ++i)
    items.push_back(l.GetItem(i));
  return items;
}

TEST(TIntegerList, AppliesItsRulesToEveryChange) {
  struct Case {
    const char *what;
    bool duplicates, negatives;
    std::function<void(TIntegerList &)> run;
    std::vector<int32_t> items;
  };
  const Case cases[] = {
      {"refused duplicate", false, true, [](TIntegerList &l) { l.Add(3), l.Add(3); }, {3}},
      {"allowed duplicate", true, true, [](TIntegerList &l) { l.Add(3), l.Add(3); }, {3, 3}},
      {"refused negative", true, false, [](TIntegerList &l) { l.Add(-1), l.Add(0); }, {0}},
      {"allowed negative", true, true, [](TIntegerList &l) { l.Add(-1); }, {-1}},
      {"insert beyond the end appends", true, true,
       [](TIntegerList &l) { l.Add(1), l.Add(2), l.Insert(99, 7); }, {1, 2, 7}},
      {"insert at the end appends", true, true, [](TIntegerList &l) { l.Add(1), l.Insert(1, 7); }, {1, 7}},
      {"insert before a negative index appends", true, true,
       [](TIntegerList &l) { l.Add(1), l.Insert(-1, 7); }, {1, 7}},
      {"insert moves the later items up", true, true,
       [](TIntegerList &l) { l.Add(1), l.Add(2), l.Insert(0, 7), l.Insert(2, 8); }, {7, 1, 8, 2}},
      {"insert refuses a duplicate", false, true, [](TIntegerList &l) { l.Add(1), l.Add(2), l.Insert(0, 2); },
       {1, 2}},
      {"insert refuses a negative", true, false, [](TIntegerList &l) { l.Add(1), l.Insert(0, -2); }, {1}},
      {"delete removes every occurrence", true, true,
       [](TIntegerList &l) { l.Add(5), l.Add(1), l.Add(5), l.Delete(5); }, {1}},
      {"delete of a refused negative does nothing", true, false, [](TIntegerList &l) { l.Add(1), l.Delete(-1); },
       {1}},
      {"delete index", true, true, [](TIntegerList &l) { l.Add(1), l.Add(2), l.Add(3), l.DeleteIndex(1); },
       {1, 3}},
      {"delete index outside", true, true, [](TIntegerList &l) { l.Add(1), l.DeleteIndex(1), l.DeleteIndex(-1); },
       {1}},
      {"clear", true, true, [](TIntegerList &l) { l.Add(1), l.Clear(), l.Add(2); }, {2}},
  };
  for (const Case &c : cases) {
    TIntegerList l(c.duplicates, c.negatives);
    c.run(l);
    EXPECT_EQ(Items(l), c.items) << c.what;
    EXPECT_EQ(l.Count(), int32_t(c.items.size())) << c.what;
  }
}

TEST(TIntegerList, ReadsOutsideTheListGiveMinusOne) {
  TIntegerList l(true, false);
  l.Add(4);
  l.Add(8);
  l.Add(4);
  EXPECT_EQ(l.GetItem(-1), -1);
  EXPECT_EQ(l.GetItem(3), -1);
  EXPECT_EQ(l.Items(1), 8);
  EXPECT_EQ(l.IndexOf(4), 0);
  EXPECT_EQ(l.IndexOf(8), 1);
  EXPECT_EQ(l.IndexOf(5), -1);
  EXPECT_EQ(l.IndexOf(-1), -1);
  EXPECT_FALSE(l.CheckValueValid(-1));
  EXPECT_TRUE(l.CheckValueValid(0));
  TIntegerList negatives(false, true);
  negatives.Add(-3);
  EXPECT_EQ(negatives.IndexOf(-3), 0);
  EXPECT_TRUE(negatives.AllowNegatives());
  EXPECT_FALSE(negatives.AllowDuplicates());
}

} // namespace
