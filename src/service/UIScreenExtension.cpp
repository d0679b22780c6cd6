#include "service/UIScreenExtension.h"

#include "platform/ui/Window.h"

#include <QGuiApplication>
#include <QScreen>

namespace UIScreen {

namespace {
std::function<Metrics()>& installedSource()
{
    static std::function<Metrics()> source;
    return source;
}

// The phone the window stands for, at the scale of the display it is shown on.
Metrics phoneScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return {QSizeF(Window::screenSize()), screen ? screen->devicePixelRatio() : 1.0};
}

Metrics metrics()
{
    const std::function<Metrics()>& source = installedSource();
    return source ? source() : phoneScreen();
}
} // namespace

QSizeF ff_screenSize()
{
    return metrics().size;
}

qreal ff_scale()
{
    return metrics().scale;
}

bool ff_isRetina()
{
    return ff_scale() >= 2.0;
}

void setMetricsSource(std::function<Metrics()> source)
{
    installedSource() = std::move(source);
}

} // namespace UIScreen
