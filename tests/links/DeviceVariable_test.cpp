#include "links/DeviceVariable.h"

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <cctype>

namespace {

struct Access {
  const char *what;
  TDeviceVariableDescriptor row;
  TIndexList indexes;
  uint16_t write;       // written with SetValue and SetLastRequest
  bool valid;           // CheckListIndexValid
  int32_t linear;       // GetLinearIndex
  uint16_t readBack;    // GetValue and GetLastRequest after the write
};

const Access kAccesses[] = {
    {"array cell", {"Mix", 0, 100, 7, "4,16", "Mx", "MX"}, {2, 5}, 42, true, 37, 42},
    {"first index past its size", {"Mix", 0, 100, 7, "4,16", "Mx", "MX"}, {4, 0}, 42, false, 0, 7},
    {"last index past its size", {"Mix", 0, 100, 7, "4,16", "Mx", "MX"}, {0, 16}, 42, false, 0, 7},
    {"negative index", {"Mix", 0, 100, 7, "4,16", "Mx", "MX"}, {-1, 3}, 42, false, 0, 7},
    {"too few indexes", {"Mix", 0, 100, 7, "4,16", "Mx", "MX"}, {2}, 42, false, 0, 7},
    {"too many indexes", {"Mix", 0, 100, 7, "4,16", "Mx", "MX"}, {1, 2, 3}, 42, false, 0, 7},
    {"last cell", {"Mix", 0, 100, 7, "4,16", "Mx", "MX"}, {3, 15}, 1, true, 63, 1},
    {"three dimensions", {"Cube", 0, 9, 0, "2,3,4", "Cu", "CU"}, {1, 2, 3}, 9, true, 23, 9},
    {"scalar, empty list", {"Mode", 0, 5, 2, "", "Mo", "MO"}, {}, 4, true, 0, 4},
    {"scalar, one index", {"Mode", 0, 5, 2, "", "Mo", "MO"}, {0}, 4, false, 0, 2},
    {"dimension not a number", {"Bad", 0, 5, 3, "x,3", "Bd", "BD"}, {0, 1}, 4, false, 0, 3},
    {"dimension not a number, empty list", {"Bad", 0, 5, 3, "x,3", "Bd", "BD"}, {}, 4, false, 0, 3},
    {"final comma keeps one dimension", {"One", 0, 5, 3, "4,", "On", "ON"}, {3}, 5, true, 3, 5},
    {"above Max", {"Lim", 10, 20, 15, "", "Li", "LI"}, {}, 21, true, 0, 15},
    {"below Min", {"Lim", 10, 20, 15, "", "Li", "LI"}, {}, 9, true, 0, 15},
    {"Min stored", {"Lim", 10, 20, 15, "", "Li", "LI"}, {}, 10, true, 0, 10},
    {"Max stored", {"Lim", 10, 20, 15, "", "Li", "LI"}, {}, 20, true, 0, 20},
    {"limits are unsigned", {"Wide", 0, 65535, 0, "2", "Wd", "WD"}, {1}, 65535, true, 1, 65535},
    {"default outside the limits cannot be written", {"Off", 1, 9, 0, "", "Of", "OF"}, {}, 0, true, 0, 0},
};

void PrintTo(const Access &c, std::ostream *os) { *os << c.what; }

class DeviceVariableAccess : public ::testing::TestWithParam<Access> {};

TEST_P(DeviceVariableAccess, ChecksIndexesAndLimits) {
  const Access &c = GetParam();
  TDeviceVariable v(c.row);
  EXPECT_EQ(v.CheckListIndexValid(c.indexes), c.valid);
  EXPECT_EQ(v.GetLinearIndex(c.indexes), c.linear);
  EXPECT_EQ(v.GetValue(c.indexes), c.row.Default);
  EXPECT_EQ(v.GetLastRequest(c.indexes), c.row.Default);

  v.SetValue(c.indexes, c.write);
  EXPECT_EQ(v.GetValue(c.indexes), c.readBack);
  EXPECT_EQ(v.GetLastRequest(c.indexes), c.row.Default) << "the two cell arrays are separate";
  v.SetLastRequest(c.indexes, c.write);
  EXPECT_EQ(v.GetLastRequest(c.indexes), c.readBack);

  // No access touches a neighbouring cell.
  for (int32_t cell = 0; cell < v.CellCount(); ++cell)
    if (!c.valid || cell != c.linear) {
      // Walk back from the cell number to an index list.
      TIndexList at(v.ArrayDimensionSize().size());
      int32_t rest = cell;
      for (size_t d = at.size(); d-- > 0;) {
        at[d] = rest % v.ArrayDimensionSize()[d];
        rest /= v.ArrayDimensionSize()[d];
      }
      ASSERT_EQ(v.GetValue(at), c.row.Default) << "cell " << cell;
      ASSERT_EQ(v.GetLastRequest(at), c.row.Default) << "cell " << cell;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, DeviceVariableAccess, ::testing::ValuesIn(kAccesses),
                         [](const auto &info) {
                           std::string name;
                           for (const char *p = info.param.what; *p; ++p)
                             if (std::isalnum(static_cast<unsigned char>(*p)))
                               name += *p;
                           return name;
                         });

TEST(DeviceVariable, CopiesTheRowAndSizesItsCells) {
  struct Shape {
    const char *sizes;
    std::vector<int32_t> dimensions;
    int32_t cells;
  };
  const Shape shapes[] = {
      {"4,16", {4, 16}, 64}, {"", {}, 1},      {"4,", {4}, 4},       {"x,3", {0, 3}, 0},
      {"0", {0}, 0},         {"-2,3", {-2, 3}, 0}, {"2,3,4", {2, 3, 4}, 24},
  };
  for (const Shape &s : shapes) {
    TDeviceVariable v({"Name", 1, 2, 3, s.sizes, "Rq", "AN"});
    EXPECT_EQ(v.ArrayDimensionSize(), s.dimensions) << s.sizes;
    EXPECT_EQ(v.CellCount(), s.cells) << s.sizes;
  }
  TDeviceVariable v({"Volume", 1, 200, 250, "8", "Vo", "VO"});
  EXPECT_EQ(v.Name(), "Volume");
  EXPECT_EQ(v.Min(), 1);
  EXPECT_EQ(v.Max(), 200);
  EXPECT_EQ(v.DefaultValue(), 250);
  EXPECT_EQ(v.Request(), "Vo");
  EXPECT_EQ(v.Answer(), "VO");
  for (int32_t i = 0; i < 8; ++i)
    EXPECT_EQ(v.GetValue({i}), 250) << "the default is stored even outside the limits";
  v.SetValue({3}, 100);
  v.SetValue({3}, 250);
  EXPECT_EQ(v.GetValue({3}), 100) << "once replaced, the default is refused like any value outside the limits";
}

} // namespace
