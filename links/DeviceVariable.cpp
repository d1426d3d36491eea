/*
 * Keeps a grid of 16-bit values in one flat array, with a second array of the same shape for the
 * last requested values. The constructor parses the dimension sizes and fills both arrays with the
 * default. CellOf then turns an index list into the cell number that the getters and setters
 * share. A bad index list is no error: value reads give the default and writes do nothing.
 */
#include "links/DeviceVariable.h"

#include "links/Utils.h"

TDeviceVariable::TDeviceVariable(const TDeviceVariableDescriptor &Descriptor)
    : fMin(Descriptor.Min), fMax(Descriptor.Max), fDefaultValue(Descriptor.Default),
      fName(QString::fromLatin1(Descriptor.Name)), fRequest(QString::fromLatin1(Descriptor.Request)),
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
  fDimCount = uint32_t(fArrayDimensionSize.size());
  for (size_t d = 0; d < fArrayDimensionSize.size() && d < InlineDims; ++d)
    fDims[d] = fArrayDimensionSize[d];
  // Sizes 4 and 16 give 64 cells. Without dimensions the product stays 1, and one size that is
  // unreadable, 0 or negative leaves no cells at all.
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

int32_t TDeviceVariable::CellOf(const TIndexList &Indexes) const {
  const size_t dims = fDimCount;
  if (Indexes.size() != dims)
    return -1;
  // fDims holds just the first InlineDims sizes, so a variable with more dimensions has to read
  // the full vector.
  const int32_t *sizes = dims <= InlineDims ? fDims : fArrayDimensionSize.data();
  // First dimension first: the last index moves fastest.
  int32_t cell = 0;
  // With sizes 4 and 16, indexes {2, 3} give 2 * 16 + 3 = 35.
  for (size_t d = 0; d < dims; ++d) {
    const int32_t size = sizes[d];
    if (Indexes[d] < 0 || Indexes[d] >= size)
      return -1;
    cell = cell * size + Indexes[d];
  }
  return cell;
}

int32_t TDeviceVariable::GetLinearIndex(const TIndexList &Indexes) const {
  const int32_t cell = CellOf(Indexes);
  // A bad list gives 0, which is also the first cell's number; CellOf tells the two apart.
  return cell < 0 ? 0 : cell;
}

uint16_t TDeviceVariable::GetValue(const TIndexList &Indexes) const {
  const int32_t cell = CellOf(Indexes);
  return cell < 0 ? fDefaultValue : fValues[size_t(cell)];
}

void TDeviceVariable::SetValue(const TIndexList &Indexes, uint16_t Value) {
  const int32_t cell = CellOf(Indexes);
  if (cell >= 0)
    SetCellValue(cell, Value);
}

uint16_t TDeviceVariable::GetLastRequest(const TIndexList &Indexes) const {
  const int32_t cell = CellOf(Indexes);
  return cell < 0 ? fDefaultValue : fLastRequests[size_t(cell)];
}

void TDeviceVariable::SetLastRequest(const TIndexList &Indexes, uint16_t Value) {
  const int32_t cell = CellOf(Indexes);
  if (cell >= 0)
    SetCellLastRequest(cell, Value);
}
