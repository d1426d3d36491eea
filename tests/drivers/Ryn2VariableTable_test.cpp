/*
 * Checks the static table that describes the variables of a Ryn2 switcher. One test compares the
 * rows with a fixture; the others hold rules a changed row could break even if the fixture were
 * changed with it: distinct names, requests and answers, defaults within their limits, and fixed
 * numbers for the variables other code addresses by constant. The last test passes a row to
 * TDeviceVariable to see its limit applied to stored values.
 */
#include "drivers/ryn2/Ryn2VariableTable.h"
#include "tests/drivers/VariableTableFixture.h"

#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

TEST(Ryn2VariableTable, EveryRowMatchesTheFixture) {
  EXPECT_EQ(Ryn2VariableCount, 281);
  drivertest::ExpectTableMatchesFixture(QStringLiteral(VEK36_FIXTURES "/ryn2/Ryn2VariableTable.tsv"),
                                        std::span(Ryn2VariableTable));
}

// A reply is matched by its answer and a request ends a line the switcher reads without a terminator, so
// neither may be mistaken for another.
TEST(Ryn2VariableTable, NamesAndMnemonicsTellRowsApart) {
  QSet<QByteArray> names, answers;
  QStringList differing;
  int cells = 0;
  for (int n = 0; n < Ryn2VariableCount; ++n) {
    const TDeviceVariableDescriptor &row = Ryn2VariableTable[n];
    EXPECT_FALSE(names.contains(row.Name)) << row.Name;
    names.insert(row.Name);
    const QByteArray answer(row.Answer);
    // "NULL" marks a row without an answer, so several rows may carry it, as AMX and XCR do.
    if (answer != "NULL") {
      EXPECT_FALSE(answers.contains(answer)) << row.Name;
      answers.insert(answer);
    }
    // Compares each pair in both directions, as a request may be the beginning of another only one
    // way round. Two equal requests fail too.
    for (int m = 0; m < Ryn2VariableCount; ++m)
      if (m != n)
        EXPECT_FALSE(QByteArray(Ryn2VariableTable[m].Request).startsWith(row.Request))
            << row.Name << " " << Ryn2VariableTable[m].Name;
    EXPECT_LE(row.Min, row.Default) << row.Name;
    EXPECT_LE(row.Default, row.Max) << row.Name;
    if (QByteArray(row.Request) != answer)
      differing << QStringLiteral("%1 %2 %3 %4").arg(n).arg(row.Name, row.Request, row.Answer);
    cells += TDeviceVariable(row).CellCount();
  }
  // The rows whose answer is not their request, by number; any new difference has to be added
  // here.
  EXPECT_EQ(differing, QStringList({"1 ADDRDBG @ ADBG", "3 DATADBG > DDBG", "7 ADDDBG XA ADD", "8 SUBDBG XS SUB",
                                    "9 MULDBG XM MUL", "15 DEV ? DEV", "16 AMX AM NULL", "17 XCR X,13 NULL"}));
  EXPECT_EQ(cells, 4003);
}

TEST(Ryn2VariableTable, NamedNumbers) {
  const struct {
    int32_t number;
    const char *name;
    int expected;
    uint16_t min, max, defaultValue;
  } rows[] = {
      {rv::DIESE, "DIESE", 13, 0, 2, 0},
      {rv::DEV, "DEV", 15, 0, 72, 0},
      {rv::COPKIND, "COPKIND", 26, 0, 7, 0},
      {rv::ORBEL, "ORBEL", 28, 0, 1, 0},
      {rv::SWITCHER_MODE, "SWITCHER_MODE", 29, 0, 3, 0},
      {rv::PE_INPUTNUM, "PE_INPUTNUM", 103, 0, 8, 0},
      {rv::TAKE, "TAKE", 154, 0, 1, 0},
      {rv::TAKEAVA, "TAKEAVA", 158, 0, 1, 0},
      {rv::TBAR, "TBAR", 161, 0, 1000, 0},
      {rv::OFORMAT, "OFORMAT", 181, 0, 38, 12},
      {rv::CARDDBG, "CARDDBG", 0, 0, 5, 0},
      {rv::STDBYREQUEST, "STDBYREQUEST", 280, 0, 1, 0},
  };
  for (const auto &r : rows) {
    EXPECT_EQ(r.number, r.expected) << r.name;
    // Looked up by the expected number, so a shifted constant and a shifted row are reported
    // separately.
    const TDeviceVariableDescriptor &row = Ryn2VariableTable[r.expected];
    EXPECT_STREQ(row.Name, r.name);
    EXPECT_EQ(row.Min, r.min) << r.name;
    EXPECT_EQ(row.Max, r.max) << r.name;
    EXPECT_EQ(row.Default, r.defaultValue) << r.name;
  }
}

// The T-bar runs to 1000 here: the common table's 10000 is out of range and not stored.
TEST(Ryn2VariableTable, TBarStoresUpTo1000) {
  TDeviceVariable tbar(Ryn2VariableTable[rv::TBAR]);
  tbar.SetValue({}, 1000);
  EXPECT_EQ(tbar.GetValue({}), 1000);
  // A value beyond the limit is dropped, not clamped; 1001 is the first one refused.
  tbar.SetValue({}, 1001);
  tbar.SetValue({}, 10000);
  EXPECT_EQ(tbar.GetValue({}), 1000);
}

} // namespace
