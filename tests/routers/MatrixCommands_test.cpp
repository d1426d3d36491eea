// The makes' worked examples as pure texts; the wire test shows the same bytes reach a router.
#include "routers/MatrixCommands.h"

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace MatrixCommands;

// Each row pairs a built command with its exact text. Arguments run identifier, input, output, or
// input, output where the make takes no identifier, while several texts put the output first:
// GefenRoute(3, 12) gives "R 12 3".
TEST(MatrixCommands, OutsideMakersExamples) {
  struct Row {
    QByteArray Got, Expected;
  };
  // Kramer answers hexadecimal text with 0x80 added to both numbers: input 3 becomes 83 and output
  // 12 becomes 8C, hence "01838CFF".
  const Row rows[] = {
      // Identifier 1, input 3, output 12.
      {PurelinkRoute(1, 3, 12), "!010101010312*"},
      {Purelink2Route(1, 3, 12), "*00100041203!"},
      {Purelink3Route(1, 3, 12), "*001CI03O12!\r\n"},
      {AMXRoute(3, 12), "ci3o12t"},
      {ExtronRoute(3, 12), "3*12!\n"},
      {FSRRoute(3, 12), "CON 3 (12)\r"},
      {GefenRoute(3, 12), "R 12 3\r\n"},
      {IsisRoute(3, 12), "X12,3\r"},
      {KramerRoute(3, 12), "01838CFF"},
      {LightwareRoute(3, 12), "{03@12}"},
      {OpticisRoute(1, 3, 12), "*00100041203!"},
      {SierraRoute(3, 12), "**Y12,3!!\n"},
      {VLCRoute(3), "goto 3\r\n"},
      // Identifier 7, input 10, output 9: output before input for the second set.
      {PurelinkRoute(7, 10, 9), "!010701011009*"},
      {Purelink2Route(7, 10, 9), "*00700040910!"},
      {KramerRoute(1, 1), "018181FF"},
      {KramerRoute(8, 8), "018888FF"},
      {AMXRoute(48, 64), "ci48o64t"},
      {ExtronRoute(64, 1), "64*1!\n"},
      // Wider values keep all their digits.
      {PurelinkRoute(123, 3, 100), "!01123010103100*"},
      {Purelink3KeepAlive(1234), "*1234H000!\r\n"},
      {PurelinkKeepAlive(1), "!010130*"},
      {Purelink2KeepAlive(1), "*0017000!"},
      {KramerKeepAlive(), "3D8180FF"},
  };
  // EXPECT rather than ASSERT, so one wrong row does not hide the rows after it.
  for (const Row &r : rows)
    EXPECT_EQ(r.Got, r.Expected);
}

TEST(MatrixCommands, PacedMakesExamples) {
  EXPECT_EQ(AltinexRoute(3, 12), "[I03O12]");
  // LF lines, and an empty line that ends the block.
  EXPECT_EQ(BlackMagicRoute(3, 12), "VIDEO OUTPUT ROUTING:\n11 2\n\n");
  // This make counts from 0, so input and output 1 become "0 0", and output 12 with input 3
  // becomes "11 2".
  EXPECT_EQ(BlackMagicRoute(1, 1), "VIDEO OUTPUT ROUTING:\n0 0\n\n");
  EXPECT_EQ(BlackMagicKeepAlive(), "PING:\n\n");

  const QByteArray route = NVisionRoute(3, 12);
  ASSERT_EQ(route.size(), 36);
  // Nine 32-bit words, high byte first. The third holds the whole length, 0x24 = 36, and the last
  // two the input 3 and the output 12.
  EXPECT_EQ(route.toHex(' '), QByteArray("00 00 00 0c 00 00 00 01 00 00 00 24 00 00 00 50 00 00 00 01 "
                                         "00 00 00 01 00 00 f0 00 00 00 00 03 00 00 00 0c"));
  const QByteArray ping = NVisionKeepAlive();
  ASSERT_EQ(ping.size(), 20);
  // The length word follows the shorter command here: 0x14 = 20.
  EXPECT_EQ(ping.toHex(' '), QByteArray("00 00 00 0c 00 00 00 01 00 00 00 14 00 00 50 00 00 00 00 02"));
}

TEST(MatrixCommands, MakersSeries) {
  // The output is told by letter case alone: CN for output 1, cn for output 2.
  EXPECT_EQ(RynRoute(3, 1), "3CN");
  EXPECT_EQ(RynRoute(3, 2), "3cn");
  EXPECT_EQ(RynRoute(8, 1), "8CN");
  // Output 2 shows as "1,3" in both halves and output 1 as "1,1"; the input is the number before
  // IN.
  EXPECT_EQ(Ryn2Route(3, 2), "1,3,0oT1,3,3IN");
  EXPECT_EQ(Ryn2Route(8, 1), "1,1,0oT1,1,8IN");
  // Only outputs 1 and 2 give a command. The values 0 and 3 stand just outside that range on
  // either side.
  for (int output : {0, 3, 5}) {
    EXPECT_TRUE(RynRoute(3, output).isEmpty()) << output;
    EXPECT_TRUE(Ryn2Route(3, output).isEmpty()) << output;
  }
  // The pause splits the 13 entries into 3 before it and 10 after it.
  EXPECT_EQ(RynInitialSequenceBeforePause().size() + RynInitialSequenceAfterPause().size(), 13);
  EXPECT_EQ(RynInitialSequenceBeforePause().size(), 3);
  EXPECT_EQ(Ryn2InitialSequenceBeforePause().size() + Ryn2InitialSequenceAfterPause().size(), 5);
  EXPECT_EQ(Ryn2InitialSequenceBeforePause().size(), 2);
}
