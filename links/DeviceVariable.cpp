#include "links/DeviceVariable.h"

#include "links/Utils.h"

TDeviceVariable::TDeviceVariable(const TDeviceVariableDescriptor &Descriptor)
    : fName(QString::fromLatin1(Descriptor.Name)), fMin(Descriptor.Min), fMax(Descriptor.Max),
      fDefaultValue(Descriptor.Default), fRequest(QString::fromLatin1(Descriptor.Request)),
      fAnswer(QString::fromLatin1(Descriptor.Answer)) {
  int64_t cells = 1;
  for (const QString &piece : SplitString(QString::fromLatin1(Descriptor.ArrayDimensionSize), ",", true)) {
    bool ok = false;
    int32_t size = piece.toInt(&ok, 10);
    if (!ok)
      size = 0;
    fArrayDimensionSize.push_back(size);
    // A negative size addresses no cell, like a size of 0.
    cells = size > 0 ? cells * size : 0;
  }
  fValues.assign(size_t(cells), fDefaultValue);
  fLastRequests.assign(size_t(cells), fDefaultValue);
}

bool TDeviceVariable::CheckListIndexValid(const TIndexList &Indexes) const {
  if (Indexes.size() != fArrayDimensionSize.size())
    return false;
  for (size_t d = 0; d < Indexes.size(); ++d)
    if (Indexes[d] < 0 || Indexes[d] >= fArrayDimensionSize[d])
      return false;
  return true;
}

int32_t TDeviceVariable::GetLinearIndex(const TIndexList &Indexes) const {
  if (Indexes.empty() || !CheckListIndexValid(Indexes))
    return 0;
  int32_t cell = 0;
  int32_t stride = 1;
  for (size_t d = Indexes.size(); d-- > 0;) {
    cell += stride * Indexes[d];
    stride *= fArrayDimensionSize[d];
  }
  return cell;
}

uint16_t TDeviceVariable::GetValue(const TIndexList &Indexes) const {
  if (!CheckListIndexValid(Indexes))
    return fDefaultValue;
  return fValues[size_t(GetLinearIndex(Indexes))];
}

void TDeviceVariable::SetValue(const TIndexList &Indexes, uint16_t Value) {
  if (Value < fMin || Value > fMax || !CheckListIndexValid(Indexes))
    return;
  fValues[size_t(GetLinearIndex(Indexes))] = Value;
}

uint16_t TDeviceVariable::GetLastRequest(const TIndexList &Indexes) const {
  if (!CheckListIndexValid(Indexes))
    return fDefaultValue;
  return fLastRequests[size_t(GetLinearIndex(Indexes))];
}

void TDeviceVariable::SetLastRequest(const TIndexList &Indexes, uint16_t Value) {
  if (Value < fMin || Value > fMax || !CheckListIndexValid(Indexes))
    return;
  fLastRequests[size_t(GetLinearIndex(Indexes))] = Value;
}
