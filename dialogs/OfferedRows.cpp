/*
 * Keeps a selection on an offered row and hides the rows that are not offered.
 */
#include "dialogs/OfferedRows.h"

#include <algorithm>

#include "controls/ComboBox.h"

// With Offered {false, true, true}, Row 2 stays 2, while 0 or -1 becomes 1.
int SettledRow(const std::vector<bool> &Offered, int Row, int Fallback) {
  if (Row >= 0 && Row < int(Offered.size()) && Offered[size_t(Row)])
    return Row;
  const auto first = std::find(Offered.begin(), Offered.end(), true);
  return first == Offered.end() ? Fallback : int(first - Offered.begin());
}

void ShowOfferedRows(TobComboBox2 &Combo, const std::vector<bool> &Offered) {
  TobListBox *list = Combo.List();
  if (!list)
    return;
  for (int i = 0; i < list->Count(); ++i)
    list->SetVisibleItem(i, i < int(Offered.size()) && Offered[size_t(i)]);
}
