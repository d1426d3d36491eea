// The numbers the controls show as text.
#pragma once
#include <QString>

// X with Decimals digits after the point, a tie rounded away from zero (3.125 shows "3.13"), as the
// console's texts always were; printf's rounding of the binary value would give "3.12".
QString FormatDecimals(double X, int Decimals);
