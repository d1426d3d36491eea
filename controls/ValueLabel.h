// The value labels of the controls: their look, and the numbers they show as text.
#pragma once
#include <QString>

class TGlyphLabel;

// Centred text of 16 points in the highlight colour in a lowered single-line frame, showing Initial.
void StyleValueLabel(TGlyphLabel *Label, const QString &Initial);

// X with Decimals digits after the point, a tie rounded away from zero (3.125 shows "3.13"), as the
// console's texts always were; printf's rounding of the binary value would give "3.12".
QString FormatDecimals(double X, int Decimals);
