// A source as one line of every stored field, so that one comparison shows what differs.
#pragma once
#include <QStringList>

#include "model/List.h"
#include "model/Source.h"

namespace testsupport {

inline QString DescribeSource(const TobSource &s) {
  return QStringList{s.Name(),
                     VEKName(s.SType()),
                     VEKName(s.SignalType()),
                     QString::number(s.MatrixId()),
                     QString::number(s.Value()),
                     listfile::BoolText(s.Extended()),
                     listfile::BoolText(s.Enabled()),
                     listfile::BoolText(s.DualHead()),
                     QString::number(s.DualHeadValue()),
                     VEKName(s.KeyingType()),
                     QString::number(s.KeyingLumaWhiteLevel()),
                     QString::number(s.KeyingLumaBlackLevel()),
                     QString::number(s.KeyingChromaRedLevel()),
                     QString::number(s.KeyingChromaGreenLevel()),
                     QString::number(s.KeyingChromaBlueLevel()),
                     QString::number(s.KeyingTolerance()),
                     listfile::BoolText(s.KeyingInvert()),
                     QString::number(s.KeyingShadow())}
      .join(QLatin1Char('|'));
}

} // namespace testsupport
