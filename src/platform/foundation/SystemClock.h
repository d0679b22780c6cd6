#pragma once

#include "platform/foundation/Clock.h"

#include <QHash>
#include <QObject>

// Wall time, and tasks on the main thread run from timers of this one object: a task costs no object of
// its own to create and to delete later, which matters to animations that schedule every frame.
class SystemClock : public QObject, public Clock
{
public:
    qint64 nowMs() const override;
    TimerId schedule(qint64 delayMs, std::function<void()> task) override;
    void cancel(TimerId id) override;

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    struct Task
    {
        TimerId id;
        std::function<void()> run;
    };

    // By Qt's timer id.
    QHash<int, Task> tasks_;
    QHash<TimerId, int> timerOfTask_;
};
