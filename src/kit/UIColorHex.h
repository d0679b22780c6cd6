#pragma once

#include <QColor>
#include <QString>

// Colours written as hexadecimal texts, as the service and the designs give them.
namespace UIColor {

// Six hexadecimal digits, alone or after "#", "0X" (in either case) or "0X#", with white space around
// ignored; each pair is read up to its first character that is not a digit ("F F880" is 0FF880).
// Anything else gives the clear colour, never an error. The first form has alpha 1.
QColor colorWithHexString(const QString& text);
QColor colorWithHexString(const QString& text, qreal alpha);

} // namespace UIColor
