/*
 * Turns a base point size into a system font whose size depends on the window width, with a
 * separate pair of increases for each Growth kind. The four public font functions differ only in
 * the kind they pass.
 */
#include "kit/UIFontExtension.h"

#include "platform/ui/Font.h"
#include "platform/ui/Window.h"

namespace UIFont {

namespace {
constexpr qreal kMiddleWidth = 375;

struct Increase
{
    qreal wide;
    qreal middle;
};

// The first value applies above 375 points and the second at exactly 375; the last return is
// reached only for a value outside the enum.
Increase increaseOf(Growth growth)
{
    switch (growth) {
    case Growth::Device:
        return {3, 1.5};
    case Growth::NavItem:
    case Growth::TwoLine:
        return {2, 1};
    case Growth::InsuranceCell:
        return {3.5, 2};
    }
    return {0, 0};
}

QFont scaledFont(Growth growth, qreal size)
{
    return Font::systemFontOfSize(scaledSize(growth, size, Window::screenSize().width()));
}
} // namespace

qreal scaledSize(Growth growth, qreal size, qreal screenWidth)
{
    const Increase increase = increaseOf(growth);
    // For Device at size 14, a width of 414 gives 17, 375 gives 15.5, and 320 gives 14.
    if (screenWidth > kMiddleWidth)
        return size + increase.wide;
    // qFuzzyCompare is used because the width is a real number; a width a hair either side of 375
    // still counts as 375.
    if (qFuzzyCompare(screenWidth, kMiddleWidth))
        return size + increase.middle;
    return size;
}

QFont fontWithDevice(qreal size)
{
    return scaledFont(Growth::Device, size);
}

QFont navItemFontWithDevice(qreal size)
{
    return scaledFont(Growth::NavItem, size);
}

QFont fontWithTwoLine(qreal size)
{
    return scaledFont(Growth::TwoLine, size);
}

QFont insuranceCellFont(qreal size)
{
    return scaledFont(Growth::InsuranceCell, size);
}

} // namespace UIFont
