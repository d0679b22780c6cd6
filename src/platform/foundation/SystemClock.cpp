#include "platform/foundation/SystemClock.h"

#include <QCoreApplication>

SystemClock::~SystemClock()
{
    for (const QPointer<QTimer>& timer : std::as_const(timers_)) {
        if (timer)
            timer->deleteLater();
    }
}

qint64 SystemClock::nowMs() const
{
    return QDateTime::currentMSecsSinceEpoch();
}

Clock::TimerId SystemClock::schedule(qint64 delayMs, std::function<void()> task)
{
    const TimerId id = nextTimerId();
    auto* timer = new QTimer(QCoreApplication::instance());
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer, &QTimer::timeout, timer, [this, id, timer, task = std::move(task)]() {
        timers_.remove(id);
        timer->deleteLater();
        task();
    });
    timers_.insert(id, timer);
    timer->start(static_cast<int>(std::max<qint64>(0, delayMs)));
    return id;
}

void SystemClock::cancel(TimerId id)
{
    const QPointer<QTimer> timer = timers_.take(id);
    if (timer) {
        timer->stop();
        timer->deleteLater();
    }
}
