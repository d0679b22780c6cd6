/*
 * Watches every application event from construction onward and, at the first paint of any widget,
 * prints the time since construction and quits.
 */
#include "FirstPaintExit.h"

#include <QCoreApplication>
#include <QEvent>
#include <cstdio>

FirstPaintExit::FirstPaintExit(QObject* parent) : QObject(parent)
{
    elapsed_.start();
    QCoreApplication::instance()->installEventFilter(this);
}

bool FirstPaintExit::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
        QCoreApplication::instance()->removeEventFilter(this);
        // Queuing lets this paint finish before the time is printed; removing the filter first
        // means later paints queue nothing more.
        QMetaObject::invokeMethod(
            this,
            [this] {
                std::fprintf(stderr, "first frame after %lld ms\n",
                             static_cast<long long>(elapsed_.elapsed()));
                QCoreApplication::quit();
            },
            Qt::QueuedConnection);
    }
    return false;
}
