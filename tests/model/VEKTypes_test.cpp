#include "model/VEKTypes.h"

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

TEST(VEKTypes, IrregularStoredNamesRoundTrip) {
  EXPECT_EQ(VEKName(asstSTDV_YC_PAL), "asstSTDV_YC_PAL");
  EXPECT_EQ(VEKValueOf<TVEKOutputReferenceFactor>("aorf05"), aorf05);
  EXPECT_EQ(VEKValueOf<TVEKElementType>("aetNothing"), std::nullopt);
}
