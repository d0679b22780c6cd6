#pragma once

#include <QDateTime>
#include <functional>
#include <memory>

// The one source of time: every delay, timer and time stamp of the app reads it, so that tests can
// install a manual clock and advance time at once instead of sleeping.
class Clock
{
public:
    using TimerId = quint64;

    virtual ~Clock() = default;

    // Milliseconds since 1970-01-01 00:00 UTC.
    virtual qint64 nowMs() const = 0;
    // Runs the task once, on the main thread, after the delay; returns an id for cancel().
    virtual TimerId schedule(qint64 delayMs, std::function<void()> task) = 0;
    virtual void cancel(TimerId id) = 0;

    QDateTime now() const { return QDateTime::fromMSecsSinceEpoch(nowMs(), Qt::UTC); }

    static Clock& current();
    // Ids are unique across clocks, so cancelling the id of a task of an earlier clock is harmless.
    static TimerId nextTimerId();
    // Makes the clock the process's clock; nullptr goes back to the system clock.
    static void install(std::unique_ptr<Clock> clock);
};
