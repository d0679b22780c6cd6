#pragma once

#include <QSizeF>
#include <functional>

// The size and scale of the screen the app is shown on: the window's phone size, at the scale of
// the display. Tests may install a source of their own.
namespace UIScreen {

struct Metrics
{
    QSizeF size;
    qreal scale = 1.0;
};

// The size of the screen, in points.
QSizeF ff_screenSize();
qreal ff_scale();
// True at a scale of 2 or more.
bool ff_isRetina();

// An empty source goes back to the window.
void setMetricsSource(std::function<Metrics()> source);

} // namespace UIScreen
