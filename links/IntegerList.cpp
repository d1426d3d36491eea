/*
 * Keeps integers in insertion order and filters them on the way in: Add and Insert both ask
 * Accepts, which applies the two flags. Changing a flag later does not touch values already
 * stored.
 */
#include "links/IntegerList.h"

#include <algorithm>

TIntegerList::TIntegerList(bool AllowDuplicates, bool AllowNegatives)
    : fAllowDuplicates(AllowDuplicates), fAllowNegatives(AllowNegatives) {}

bool TIntegerList::CheckValueValid(int32_t V) const { return fAllowNegatives || V >= 0; }

int32_t TIntegerList::GetCount() const { return int32_t(fMyList.size()); }

int32_t TIntegerList::GetItem(int32_t I) const {
  if (I < 0 || I >= GetCount())
    return -1;
  return fMyList[size_t(I)];
}

int32_t TIntegerList::IndexOf(int32_t V) const {
  if (!CheckValueValid(V))
    return -1;
  const auto at = std::find(fMyList.begin(), fMyList.end(), V);
  return at == fMyList.end() ? -1 : int32_t(at - fMyList.begin());
}

void TIntegerList::Clear() { fMyList.clear(); }

// The duplicate test is a linear search, skipped when duplicates are allowed.
bool TIntegerList::Accepts(int32_t V) const {
  return CheckValueValid(V) && (fAllowDuplicates || IndexOf(V) < 0);
}

void TIntegerList::Add(int32_t V) {
  if (Accepts(V))
    fMyList.push_back(V);
}

void TIntegerList::Insert(int32_t I, int32_t V) {
  if (I < 0 || I >= GetCount()) {
    Add(V);
    return;
  }
  if (Accepts(V))
    fMyList.insert(fMyList.begin() + I, V);
}

void TIntegerList::Delete(int32_t V) {
  if (!CheckValueValid(V))
    return;
  // remove moves the kept values forward in their order; erase then cuts off the leftover tail.
  fMyList.erase(std::remove(fMyList.begin(), fMyList.end(), V), fMyList.end());
}

void TIntegerList::DeleteIndex(int32_t I) {
  if (I >= 0 && I < GetCount())
    fMyList.erase(fMyList.begin() + I);
}
