// A transcribed variable table against its fixture file: tab-separated number, name, Min, Max, Default,
// dimensions, request and answer, one row a line, '#' lines ignored.
#pragma once
#include "links/DeviceVariable.h"

#include <QFile>
#include <QList>

#include <gtest/gtest.h>

#include <span>

namespace drivertest {

// Every row of the file in order, every column, and no row of the table left over.
inline void ExpectTableMatchesFixture(const QString &Path, std::span<const TDeviceVariableDescriptor> Table) {
  QFile file(Path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << Path.toStdString();
  size_t rows = 0;
  for (const QByteArray &raw : file.readAll().split('\n')) {
    if (raw.isEmpty() || raw.startsWith('#'))
      continue;
    const QList<QByteArray> f = raw.split('\t');
    ASSERT_EQ(f.size(), 8) << raw.constData();
    ASSERT_EQ(f[0].toULongLong(), rows) << raw.constData();
    ASSERT_LT(rows, Table.size());
    const TDeviceVariableDescriptor &row = Table[rows];
    EXPECT_EQ(QByteArray(row.Name), f[1]) << rows;
    EXPECT_EQ(row.Min, f[2].toUInt()) << rows;
    EXPECT_EQ(row.Max, f[3].toUInt()) << rows;
    EXPECT_EQ(row.Default, f[4].toUInt()) << rows;
    EXPECT_EQ(QByteArray(row.ArrayDimensionSize), f[5]) << rows;
    EXPECT_EQ(QByteArray(row.Request), f[6]) << rows;
    EXPECT_EQ(QByteArray(row.Answer), f[7]) << rows;
    ++rows;
  }
  EXPECT_EQ(rows, Table.size());
}

} // namespace drivertest
