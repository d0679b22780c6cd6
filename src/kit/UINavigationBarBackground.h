#pragma once

#include <QColor>
#include <QString>

class NavigationBar;
class QLabel;
class QWidget;

// A coloured overlay with a title of its own behind a navigation bar's content, for screens that
// colour the bar (or make it clear) while they show. It also covers the status bar. Screens that use
// it call cnReset as they leave, so that the next screen finds the bar's own look.
namespace UINavigationBar {

// The first call makes the bar's own background transparent and lays the overlay under the bar's
// content; every call sets the overlay's colour and its title.
void cnSetBackgroundColor(NavigationBar* bar, const QColor& color, const QString& title);
// Gives the bar its own background back and removes the overlay with its title.
void cnReset(NavigationBar* bar);

// The overlay and its title label, or nullptr. A new one is adopted (the overlay by the bar, under its
// content; a parentless label by the overlay) and the one it replaces is deleted.
QWidget* overlay(const NavigationBar* bar);
void setOverlay(NavigationBar* bar, QWidget* overlay);
QLabel* titleLeble(const NavigationBar* bar);
void setTitleLeble(NavigationBar* bar, QLabel* label);

} // namespace UINavigationBar
