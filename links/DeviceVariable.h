// One protocol variable of a switcher: the console's copy of its cells and of the values it last asked for.
#pragma once
#include <cstdint>
#include <vector>

#include <QString>

using TIndexList = std::vector<int32_t>;

// One row of a family's variable table; the row number is the variable's number.
struct TDeviceVariableDescriptor {
  const char *Name;
  uint16_t Min;
  uint16_t Max;
  uint16_t Default;
  const char *ArrayDimensionSize; // "4,16": dimension sizes, first dimension first; "" for a scalar
  const char *Request;            // mnemonic that ends a read or write
  const char *Answer;             // mnemonic that begins the switcher's reply
};

class TDeviceVariable {
public:
  explicit TDeviceVariable(const TDeviceVariableDescriptor &Descriptor);

  const QString &Name() const { return fName; }
  uint16_t Min() const { return fMin; }
  uint16_t Max() const { return fMax; }
  uint16_t DefaultValue() const { return fDefaultValue; }
  const QString &Request() const { return fRequest; }
  const QString &Answer() const { return fAnswer; }
  const std::vector<int32_t> &ArrayDimensionSize() const { return fArrayDimensionSize; }
  int32_t CellCount() const { return int32_t(fValues.size()); }

  bool CheckListIndexValid(const TIndexList &Indexes) const;
  // The cell that Indexes address, -1 for a bad index list; what the cell operations below take.
  int32_t CellOf(const TIndexList &Indexes) const;
  uint16_t CellValue(int32_t Cell) const { return fValues[size_t(Cell)]; }
  // Both refuse a value outside the limits.
  void SetCellValue(int32_t Cell, uint16_t Value) {
    if (Value >= fMin && Value <= fMax)
      fValues[size_t(Cell)] = Value;
  }
  void SetCellLastRequest(int32_t Cell, uint16_t Value) {
    if (Value >= fMin && Value <= fMax)
      fLastRequests[size_t(Cell)] = Value;
  }
  int32_t GetLinearIndex(const TIndexList &Indexes) const;
  uint16_t GetValue(const TIndexList &Indexes) const;
  void SetValue(const TIndexList &Indexes, uint16_t Value);
  uint16_t GetLastRequest(const TIndexList &Indexes) const;
  void SetLastRequest(const TIndexList &Indexes, uint16_t Value);

private:
  friend class TDeviceDriver; // keeps the cells' addresses in its reply index
  // What every reply touches comes first, in one cache line: limits, the dimensions of a variable of up
  // to InlineDims of them, the cells.
  static constexpr size_t InlineDims = 4;
  uint16_t fMin, fMax;
  uint16_t fDefaultValue;
  uint32_t fDimCount = 0;
  int32_t fDims[InlineDims] = {};
  std::vector<uint16_t> fValues;
  std::vector<uint16_t> fLastRequests;
  std::vector<int32_t> fArrayDimensionSize;
  QString fName;
  QString fRequest, fAnswer;
};
