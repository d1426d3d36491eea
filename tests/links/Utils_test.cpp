#include "links/Utils.h"

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

TEST(SplitString, KeepsEmptyPiecesAndTheLastOnlyWhenAsked) {
  EXPECT_EQ(SplitString("a,,b", ",", true), QStringList({"a", "", "b"}));
  EXPECT_EQ(SplitString("a,,b", ",", false), QStringList({"a", ""}));
  EXPECT_EQ(SplitString("a,", ",", true), QStringList({"a"}));
  EXPECT_EQ(SplitString("", ",", true), QStringList());
  EXPECT_EQ(SplitString("x--y--z", "--", true), QStringList({"x", "y", "z"}));
}
