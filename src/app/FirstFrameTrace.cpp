/*
 * Times the first paint: the constructor starts the clock and watches every object's events, and
 * the first paint event whose receiver EventReceiver::widget accepts stops the watching and queues
 * the log line, which therefore runs only after that paint returns.
 */
#include "app/FirstFrameTrace.h"

#include "platform/foundation/Log.h"
#include "platform/ui/EventReceiver.h"

#include <QCoreApplication>
#include <QEvent>

FirstFrameTrace::FirstFrameTrace(QObject* parent) : QObject(parent)
{
    elapsed_.start();
    QCoreApplication::instance()->installEventFilter(this);
}

bool FirstFrameTrace::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && EventReceiver::widget(watched)) {
        QCoreApplication::instance()->removeEventFilter(this);
        QMetaObject::invokeMethod(
            this, [this] { Log::write(QStringLiteral("first frame after %1 ms").arg(elapsed_.elapsed())); },
            Qt::QueuedConnection);
    }
    // False lets the paint go on to its receiver.
    return false;
}
