/*
 * withChanges merges two snapshots over a base look: a field that changed from before to after
 * takes after's value, any other field keeps this look's. If before and after both have blue tint
 * and this look has red, red is kept.
 */
#include "platform/ui/NavigationBarLook.h"

namespace {
template <typename T> T changed(const T& base, const T& before, const T& after)
{
    return before == after ? base : after;
}

// Pictures compare by identity: a screen sets a picture, it does not edit one.
QPixmap changed(const QPixmap& base, const QPixmap& before, const QPixmap& after)
{
    // Copies of one pixmap share a cache key; two pixmaps set separately count as different even
    // with equal pixels.
    return before.cacheKey() == after.cacheKey() ? base : after;
}
} // namespace

NavigationBarLook NavigationBarLook::withChanges(const NavigationBarLook& before,
                                                 const NavigationBarLook& after) const
{
    // Aggregate initialisation, so this order must follow the fields' order in the struct.
    return {changed(tintColor, before.tintColor, after.tintColor),
            changed(barTintColor, before.barTintColor, after.barTintColor),
            changed(translucent, before.translucent, after.translucent),
            changed(barStyle, before.barStyle, after.barStyle),
            changed(backgroundImage, before.backgroundImage, after.backgroundImage),
            changed(shadowImage, before.shadowImage, after.shadowImage),
            changed(shadowHidden, before.shadowHidden, after.shadowHidden),
            changed(titleColor, before.titleColor, after.titleColor),
            changed(titleFont, before.titleFont, after.titleFont)};
}
