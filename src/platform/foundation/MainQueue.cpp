/*
 * Wraps each task with guarded so it is skipped if its context has died. Delays are scheduled on
 * the current Clock, which lets a ManualClock drive them in tests.
 */
#include "platform/foundation/MainQueue.h"

#include "platform/foundation/Guarded.h"

#include <QCoreApplication>
#include <QMetaObject>

Clock::TimerId MainQueue::after(qint64 delayMs, const QObject* context, std::function<void()> task)
{
    return Clock::current().schedule(delayMs, guarded(context, std::move(task)));
}

void MainQueue::async(const QObject* context, std::function<void()> task)
{
    // Queued to the application object, so the task runs on its thread after the current event has
    // been handled.
    QMetaObject::invokeMethod(QCoreApplication::instance(), guarded(context, std::move(task)),
                              Qt::QueuedConnection);
}

void MainQueue::cancel(Clock::TimerId id)
{
    Clock::current().cancel(id);
}
