/*
 * Turns a number into fixed-point text, never with an exponent.
 */
#include "controls/ValueText.h"

QString FormatDecimals(double X, int Decimals) { return QString::number(X, 'f', Decimals); }
