/*
 * Checks the blocks that a layout computes from its template, box, gaps and mirror flags. Each
 * setter rebuilds the blocks at once, so the tests set the inputs in any order and read the result
 * through Blocks, which copies position and size into a type that can be compared and printed. The
 * later tests cover rounding, mirroring, negative sizes and overflow.
 */
#include "model/Layout.h"

#include <climits>
#include <vector>

#include <gtest/gtest.h>

namespace {

struct Block {
  int x, y, w, h;
  friend bool operator==(const Block &, const Block &) = default;
  friend std::ostream &operator<<(std::ostream &os, const Block &b) {
    return os << "(" << b.x << ", " << b.y << ", " << b.w << ", " << b.h << ")";
  }
};

// Keeps the order of the layout, so a comparison also checks which block comes first and not just
// where the blocks lie.
std::vector<Block> Blocks(const TobLayout &layout) {
  std::vector<Block> out;
  for (int i = 0; i < layout.Count(); ++i) {
    const TobLayoutBlock *b = layout.GetItem(i);
    out.push_back({b->position.X, b->position.Y, b->size.X, b->size.Y});
  }
  return out;
}

struct Example {
  TVEKLayoutTemplate tmpl;
  std::vector<Block> blocks;
};

} // namespace

TEST(TobLayout, TemplatesGiveTheBlocksOfTheWorkedExamples) {
  // Box (0, 0, 1024, 768), horizontal gap 10, vertical gap 8.
  const Example examples[] = {
      {altEmpty, {}},
      {altCenter, {{10, 8, 1004, 752}}},
      {altCorner, {{10, 8, 492, 368}}},
      {altBanner, {{10, 8, 1004, 240}}},
      {altBiSplitH, {{10, 8, 497, 752}, {517, 8, 497, 752}}},
      {altBiSplitV, {{10, 8, 1004, 372}, {10, 388, 1004, 372}}},
      {altTriSplitHRightSplitV, {{10, 8, 497, 752}, {517, 8, 497, 372}, {517, 388, 497, 372}}},
      {altTriSplitVBottomSplitH, {{10, 8, 1004, 372}, {10, 388, 497, 372}, {517, 388, 497, 372}}},
      {altTriSplitH, {{10, 8, 328, 752}, {348, 8, 328, 752}, {686, 8, 328, 752}}},
      {altTriSplitV, {{10, 8, 1004, 245}, {10, 261, 1004, 245}, {10, 514, 1004, 245}}},
      {altTriTopLeft, {{10, 8, 242, 240}, {262, 8, 242, 240}, {514, 8, 242, 240}}},
      {altTriDiagonal, {{10, 8, 328, 245}, {348, 261, 328, 245}, {686, 514, 328, 245}}},
      {altTriDiagonalOver, {{10, 8, 502, 376}, {261, 196, 502, 376}, {512, 384, 502, 376}}},
      {altQuadMosaicIn, {{10, 8, 497, 372}, {517, 8, 497, 372}, {10, 388, 497, 372}, {517, 388, 497, 372}}},
      {altQuadMosaicOut, {{-507, -380, 497, 372}, {1034, -380, 497, 372}, {-507, 776, 497, 372}, {1034, 776, 497, 372}}},
      {altQuadMosaicFullTopLeft, {{10, 8, 1004, 752}, {1034, 8, 1004, 752}, {10, 776, 1004, 752}, {1034, 776, 1004, 752}}},
      {altQuadMosaicFullTopRight, {{-1014, 8, 1004, 752}, {10, 8, 1004, 752}, {-1014, 776, 1004, 752}, {10, 776, 1004, 752}}},
      {altQuadMosaicFullBottomLeft, {{10, -760, 1004, 752}, {1034, -760, 1004, 752}, {10, 8, 1004, 752}, {1034, 8, 1004, 752}}},
      {altQuadMosaicFullBottomRight, {{-1014, -760, 1004, 752}, {10, -760, 1004, 752}, {-1014, 8, 1004, 752}, {10, 8, 1004, 752}}},
      {altQuadSplitHRightTriSplitV, {{10, 8, 744, 752}, {764, 8, 248, 245}, {764, 261, 248, 245}, {764, 514, 248, 245}}},
      {altQuadDiagonalOver, {{10, 8, 502, 376}, {177, 133, 502, 376}, {344, 258, 502, 376}, {511, 383, 502, 376}}},
  };
  // Adding a template without an example here stops the build.
  static_assert(int(std::size(examples)) == VEKCount<TVEKLayoutTemplate>());
  // The same layout goes through every template, so each one must also clear the blocks of the one
  // before.
  TobLayout layout;
  layout.SetBBox({0, 0, 1024, 768});
  layout.SetGapH(10);
  layout.SetGapV(8);
  // Gaps surround the blocks as well as separate them. For altBiSplitH the width is (1024 - 3 *
  // 10) / 2 = 497 and the second block starts at 10 + 497 + 10 = 517. For altTriSplitV the height
  // is (768 - 4 * 8) / 3, rounded down to 245.
  for (const Example &e : examples) {
    SCOPED_TRACE(VEKName(e.tmpl).toStdString());
    layout.SetTemplate(e.tmpl);
    EXPECT_EQ(Blocks(layout), e.blocks);
  }
}

TEST(TobLayout, StartsEmptyAndLosesTheOddPixelWithoutGaps) {
  TobLayout layout;
  EXPECT_EQ(layout.Template(), altEmpty);
  EXPECT_EQ(layout.BBox(), (TRect{0, 0, 0, 0}));
  EXPECT_EQ(layout.Count(), 0);
  layout.SetTemplate(altBiSplitH);
  layout.SetBBox({0, 0, 1023, 767});
  // 1023 / 2 is rounded down to 511, so the blocks end at 1022 and the last column stays unused.
  EXPECT_EQ(Blocks(layout), (std::vector<Block>{{0, 0, 511, 767}, {511, 0, 511, 767}}));
  EXPECT_EQ(layout.GetItem(2), nullptr);
}

TEST(TobLayout, MirroringReflectsEachBlockInTheBox) {
  TobLayout layout;
  layout.SetBBox({0, 0, 1024, 768});
  layout.SetGapH(10);
  layout.SetGapV(8);
  layout.SetTemplate(altBiSplitH);
  layout.SetMirrorH(true);
  // The first block moves to x = 1024 - 10 - 497 = 517. The blocks keep their order, so the first
  // one is now on the right.
  EXPECT_EQ(Blocks(layout), (std::vector<Block>{{517, 8, 497, 752}, {10, 8, 497, 752}}));
  layout.SetTemplate(altTriSplitVBottomSplitH);
  layout.SetMirrorH(false);
  layout.SetMirrorV(true);
  // Vertically the first block goes to y = 768 - 8 - 372 = 388, and the lower two come up to 8.
  EXPECT_EQ(Blocks(layout), (std::vector<Block>{{10, 388, 1004, 372}, {10, 8, 497, 372}, {517, 8, 497, 372}}));
}

TEST(TobLayout, NegativeSizesAreStoredAsZeroWhilePositionsStillAdvance) {
  TobLayout layout;
  layout.SetBBox({0, 0, 100, 50});
  layout.SetGapH(40);
  layout.SetGapV(30);
  layout.SetTemplate(altTriSplitH);
  // S = (100 - 160, 50 - 60) = (-60, -10): w = -20, h = -10; x advances by w + gh = 20.
  EXPECT_EQ(Blocks(layout), (std::vector<Block>{{40, 30, 0, 0}, {60, 30, 0, 0}, {80, 30, 0, 0}}));
  // Mirroring uses the size as computed: x = 100 - 40 - (-20).
  layout.SetMirrorH(true);
  // With the stored width of 0 the result would be 60, so this tells the two apart.
  EXPECT_EQ(layout.GetItem(0)->position.X, 80);
}

TEST(TobLayout, EverySetterRebuildsTheBlocks) {
  TobLayout layout;
  layout.SetBBox({0, 0, 1024, 768});
  layout.SetTemplate(altCenter);
  layout.GetItem(0)->size = {1, 1}; // a stale block is replaced, also when the value is the same
  layout.SetTemplate(altCenter);
  // With no gaps the centre block fills the box.
  EXPECT_EQ(layout.GetItem(0)->size, (TPoint{1024, 768}));
  layout.GetItem(0)->size = {1, 1};
  // The gap was already 0, so this too is a call that changes no value but must rebuild.
  layout.SetGapH(0);
  EXPECT_EQ(layout.GetItem(0)->size, (TPoint{1024, 768}));
}

TEST(TobLayout, AnOverflowLeavesTheLayoutWithoutBlocks) {
  TobLayout layout;
  layout.SetTemplate(altTriSplitH);
  layout.SetBBox({INT_MIN, 0, INT_MAX, 100});
  EXPECT_EQ(layout.Count(), 0);
  layout.SetBBox({0, 0, 1024, 768});
  // Three columns need four gaps, about twice INT_MAX in all, which an int can't hold.
  layout.SetGapH(INT_MAX / 2);
  EXPECT_EQ(layout.Count(), 0);
  EXPECT_FALSE(layout.UpdateTemplate());
  // The box and the template outlive the overflow, so a gap that fits is enough to bring the three
  // blocks back.
  layout.SetGapH(0);
  EXPECT_TRUE(layout.UpdateTemplate());
  EXPECT_EQ(layout.Count(), 3);
}
