/*
 * Checks the text records exchanged with the keyboard in three steps: building one, finding one in
 * a stream of received text, and decoding it. Finding looks only at the shape of the text, so
 * length and checksum are left to the decoder.
 */
#include "links/KeyboardRecord.h"

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

TEST(KeyboardRecordEncode, GivesTheRecordsByteForByte) {
  // A record is ":", the data length, a four-digit address, the command, the data and a checksum
  // that brings the sum of all bytes to 0 modulo 256. For the key light the bytes add up to 0x289,
  // so the checksum is 0x77. The data is passed as hex text and comes out in upper case.
  struct Row {
    uint8_t Command;
    uint16_t Address;
    QByteArray Data, Record;
  } rows[] = {
      {VEK_CMD_INIT, 0, "", ":00000028D8"},
      {VEK_CMD_KEY_LIGHT, 76, "FFFF0000", ":04004C3BFFFF000077"},
      {VEK_CMD_SCREEN_BACKLIGHT, 0, "00", ":0100004800B7"},
      {VEK_CMD_SCREEN_BACKLIGHT, 0, "01", ":0100004801B6"},
      {VEK_CMD_CHECKSUM, 0, "", ":00000033CD"},
      {VEK_CMD_EVENT_JOYSTICK_AXIS, 2, "", ":0000022BD3"},
      {VEK_CMD_SECTION, 0x1234, "55ff", ":0212343C55FF28"},
  };
  for (const Row &r : rows)
    EXPECT_EQ(IntelHexCmdEncode(r.Command, r.Address, r.Data), r.Record);
  EXPECT_EQ(Hex2(0xA), "0A");
  EXPECT_EQ(Hex4(0xBEEF), "BEEF");
}

TEST(KeyboardRecordDecode, ReadsKeyAndCoderRecords) {
  TIntelHexCommand key;
  ASSERT_TRUE(IntelHexCmdDecode(":0100062901CF\r", key));
  EXPECT_EQ(key.CommandType, VEK_CMD_EVENT_KB);
  EXPECT_EQ(key.Address, 6);
  EXPECT_EQ(key.DataSize, 1);
  EXPECT_EQ(key.Data[0], 1);

  TIntelHexCommand coder;
  ASSERT_TRUE(IntelHexCmdDecode(":0200022efffed1\r", coder)); // letter case does not matter on receive
  EXPECT_EQ(coder.CommandType, VEK_CMD_EVENT_CODER);
  EXPECT_EQ(coder.Address, 2);
  // Words are stored high byte first: FF FE is 0xFFFE, which is -2 as a signed value.
  EXPECT_EQ(int16_t(IntelHexExtractWord(coder.Data, 0)), -2);
  EXPECT_EQ(IntelHexExtractWord(coder.Data, 254), 0);

  TIntelHexCommand id;
  ASSERT_TRUE(IntelHexCmdDecode(":080000390011223344556677E3\r", id));
  EXPECT_EQ(HexBytes(id.Data, id.DataSize), "0011223344556677");
}

TEST(KeyboardRecordDecode, RefusesDamagedRecords) {
  // The third row passes a checksum test alone: its six pairs, the final 67 included, add up to
  // 0x99, whose complement is 67 again. Only the comparison of LL with the real length refuses it.
  const QByteArray rows[] = {
      ":0100062901CE\r",   // checksum off by one
      ":0100062901AACF\r", // one pair more than LL says, checksum over the first LL + 4 pairs
      ":020006290167\r",   // one pair fewer than LL says: the checksum would be read as data
      ":00D8\r",           // too short
      ":000000028D8\r",    // odd length
      ":00000028DX\r",     // not hex
      ":00000028D8",       // no CR
      "00000028D8\r\r",    // no ":"
      ":" + QByteArray(514, '0') + "\r", // longer than any record
  };
  for (const QByteArray &r : rows) {
    TIntelHexCommand c;
    EXPECT_FALSE(IntelHexCmdDecode(r, c)) << r.toStdString();
  }
  EXPECT_EQ(IntelHexCmdChecksum(":0"), 0);
  EXPECT_EQ(IntelHexCmdChecksum(":00000028"), 0xD8);
  // The checksum matches here although the record has a pair too many, so the decoder needs its
  // own length check.
  EXPECT_TRUE(IntelHexCmdChecksumValid(":0100062901AACF\r"));
}

TEST(KeyboardRecordFind, FindsTheFirstColonHexPairsAndCr) {
  // End is one past the CR: in the first row ":" is at 2 and CR at 15, which gives 16. A ":"
  // followed by an odd number of digits, or by none, is passed over.
  struct Row {
    QByteArray Text;
    qsizetype Start, End; // -1: none
  } rows[] = {
      {"xx:0100062901CF\r\n:00", 2, 16},
      {":12:0100062901CF\r", 3, 17},
      {":123\r:\r:ab\r", 7, 11},
      {":12G4\r", -1, -1},
      {"no record", -1, -1},
  };
  for (const Row &r : rows) {
    qsizetype s = -1, e = -1;
    const bool found = IntelHexFindRecord(r.Text, 0, s, e);
    EXPECT_EQ(found, r.Start >= 0) << r.Text.toStdString();
    if (found) {
      EXPECT_EQ(s, r.Start);
      EXPECT_EQ(e, r.End);
    }
  }
}
