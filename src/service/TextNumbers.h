#pragma once

#include <QStringView>

// Numbers read from the start of a text the way the service's texts were always read: leading white
// space skipped, the longest number at the start taken, the rest ignored ("12abc" is 12), and a text
// that does not start with a number reads as 0.
namespace TextNumbers {

qint64 integerValue(QStringView text);
int intValue(QStringView text);
double doubleValue(QStringView text);
// True when the text starts with Y, y, T, t or a digit 1-9 (after white space, a sign and zeros).
bool boolValue(QStringView text);
// Saturates instead of overflowing; NaN reads as 0.
qint64 clampToInteger(double value);
int clampToInt(qint64 value);

} // namespace TextNumbers
