// An ordered list of integers that can refuse duplicates and negative values; reads outside it give -1.
#pragma once
#include <cstdint>
#include <vector>

class TIntegerList {
public:
  TIntegerList(bool AllowDuplicates, bool AllowNegatives);

  bool AllowDuplicates() const { return fAllowDuplicates; }
  void SetAllowDuplicates(bool Allow) { fAllowDuplicates = Allow; }
  bool AllowNegatives() const { return fAllowNegatives; }
  void SetAllowNegatives(bool Allow) { fAllowNegatives = Allow; }

  bool CheckValueValid(int32_t V) const;
  int32_t GetCount() const;
  int32_t Count() const { return GetCount(); }
  int32_t GetItem(int32_t I) const;
  int32_t Items(int32_t I) const { return GetItem(I); }
  int32_t IndexOf(int32_t V) const;
  void Clear();
  void Add(int32_t V);
  // Outside 0..Count-1 the same as Add.
  void Insert(int32_t I, int32_t V);
  // Removes every occurrence of V.
  void Delete(int32_t V);
  void DeleteIndex(int32_t I);

private:
  bool Accepts(int32_t V) const;

  std::vector<int32_t> fMyList;
  bool fAllowDuplicates;
  bool fAllowNegatives;
};
