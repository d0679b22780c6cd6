/*
 * Sits over the bar without taking its clicks and changes size by exactly as much as the bar does,
 * by watching the bar's resize events.
 */
#include "kit/NavigationBarOverlay.h"

#include <QResizeEvent>

NavigationBarOverlay::NavigationBarOverlay(QWidget* bar) : QWidget(bar)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAutoFillBackground(true);
    bar->installEventFilter(this);
}

bool NavigationBarOverlay::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::Resize) {
        const auto* resize = static_cast<QResizeEvent*>(event);
        // The first resize has no valid old size, so the starting size stays as it was set.
        if (resize->oldSize().isValid())
            this->resize(size() + resize->size() - resize->oldSize());
    }
    return QWidget::eventFilter(watched, event);
}
