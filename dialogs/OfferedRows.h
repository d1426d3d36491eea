// The rows a settings list offers: which rows a rule lets the operator choose, the row the list settles
// on when its selection is not among them, and showing that on a combo box.
#pragma once
#include <vector>

class TobComboBox2;

// Row when it is offered, else the first offered row, else Fallback.
int SettledRow(const std::vector<bool> &Offered, int Row, int Fallback);
// Row i of the list shown while Offered[i] (rows past Offered's end hidden).
void ShowOfferedRows(TobComboBox2 &Combo, const std::vector<bool> &Offered);
