#pragma once

#include <QFont>

// System fonts that grow on wider phones, by the width of the app's window: the plain size below 375
// points, a little more at exactly 375 and more again above.
namespace UIFont {

enum class Growth { Device, NavItem, TwoLine, InsuranceCell };

// The point size a font of that kind has on a screen of that width.
qreal scaledSize(Growth growth, qreal size, qreal screenWidth);

QFont fontWithDevice(qreal size);
QFont navItemFontWithDevice(qreal size);
QFont fontWithTwoLine(qreal size);
QFont insuranceCellFont(qreal size);

} // namespace UIFont
