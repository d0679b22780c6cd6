#pragma once

#include "platform/ui/BarStyle.h"

#include <QColor>
#include <QFont>
#include <QPixmap>

// Everything a screen may change of the navigation bar's look, kept so that the bar can be given
// back to a screen as it left it.
struct NavigationBarLook
{
    QColor tintColor = QColor(0, 122, 255);
    QColor barTintColor;
    bool translucent = true;
    BarStyle barStyle = BarStyle::Default;
    QPixmap backgroundImage;
    QPixmap shadowImage;
    bool shadowHidden = false;
    // An invalid colour gives the bar style's own.
    QColor titleColor;
    QFont titleFont;

    // This look with what changed from `before` to `after` laid over it.
    NavigationBarLook withChanges(const NavigationBarLook& before, const NavigationBarLook& after) const;
};
