/*
 * Holds the common variable table to a tab-separated fixture and to rules of its own. One test
 * walks the fixture and the table in step, row by row; another scans the table alone for duplicate
 * names, limits out of order and totals; the last ties the named constants to their rows. The
 * tests share no state, so they can run in any order.
 */
#include "drivers/common/CommonVariableTable.h"

#include <QFile>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Every row of the fixture against the table: number, name, limits, default, dimensions, mnemonics.
TEST(CommonVariableTable, EveryRowMatchesTheFixture) {
  QFile file(QStringLiteral(VEK36_FIXTURES "/drivers/CommonVariableTable.tsv"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  int rows = 0;
  for (const QByteArray &raw : file.readAll().split('\n')) {
    if (raw.isEmpty() || raw.startsWith('#'))
      continue;
    const QList<QByteArray> f = raw.split('\t');
    ASSERT_EQ(f.size(), 8) << raw.constData();
    const int n = f[0].toInt();
    // The fixture must number its rows 0, 1, 2 and so on without a gap; blank lines and those
    // starting with # are not counted.
    ASSERT_EQ(n, rows) << raw.constData();
    // Stops the test before the table is read past its end.
    ASSERT_LT(n, CommonVariableCount);
    const TDeviceVariableDescriptor &row = CommonVariableTable[n];
    EXPECT_EQ(QByteArray(row.Name), f[1]) << n;
    EXPECT_EQ(row.Min, f[2].toUInt()) << n;
    EXPECT_EQ(row.Max, f[3].toUInt()) << n;
    EXPECT_EQ(row.Default, f[4].toUInt()) << n;
    EXPECT_EQ(QByteArray(row.ArrayDimensionSize), f[5]) << n;
    EXPECT_EQ(QByteArray(row.Request), f[6]) << n;
    EXPECT_EQ(QByteArray(row.Answer), f[7]) << n;
    ++rows;
  }
  // A fixture cut short would still pass the loop, so the number of rows read is checked as well.
  EXPECT_EQ(rows, 311);
}

TEST(CommonVariableTable, CountsAndUniqueness) {
  EXPECT_EQ(CommonVariableCount, 311);
  QSet<QByteArray> names, requests;
  QStringList differing;
  int cells = 0;
  for (int n = 0; n < CommonVariableCount; ++n) {
    const TDeviceVariableDescriptor &row = CommonVariableTable[n];
    EXPECT_FALSE(names.contains(row.Name)) << row.Name;
    EXPECT_FALSE(requests.contains(row.Request)) << row.Request;
    names.insert(row.Name);
    requests.insert(row.Request);
    EXPECT_LE(row.Min, row.Default) << row.Name;
    EXPECT_LE(row.Default, row.Max) << row.Name;
    // Compared as byte arrays, so by text; the bare pointers would compare addresses.
    if (QByteArray(row.Request) != QByteArray(row.Answer))
      differing << QStringLiteral("%1 %2 %3 %4").arg(n).arg(row.Name, row.Request, row.Answer);
    cells += TDeviceVariable(row).CellCount();
  }
  EXPECT_EQ(differing, QStringList({"1 ADDRDBG @ ADBG", "3 DATADBG > DDBG", "10 DEV ? DEV", "11 AMX AM NULL",
                                    "12 XCR X,13 NULL"}));
  EXPECT_EQ(cells, 4588);
}

TEST(CommonVariableTable, NamedNumbers) {
  // The numbers are written out, so a constant and its row moved together still fail.
  const struct {
    int32_t number;
    const char *name;
    int expected;
  } rows[] = {
      {cv::DIESE, "DIESE", 8},         {cv::DEV, "DEV", 10},           {cv::COPKIND, "COPKIND", 24},
      {cv::SWITCHER_MODE, "SWITCHER_MODE", 27}, {cv::ORBEL, "ORBEL", 29}, {cv::SET_FREEZE, "SET_FREEZE", 126},
      {cv::PE_INPUTNUM, "PE_INPUTNUM", 128}, {cv::TAKE, "TAKE", 155},   {cv::TAKEAVA, "TAKEAVA", 156},
      {cv::TBAR, "TBAR", 158},         {cv::OFORMAT, "OFORMAT", 170},
  };
  for (const auto &r : rows) {
    EXPECT_EQ(r.number, r.expected) << r.name;
    EXPECT_STREQ(CommonVariableTable[r.expected].Name, r.name);
  }
}

} // namespace
