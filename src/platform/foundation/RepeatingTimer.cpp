/*
 * Keeps at most one pending main-queue task. Each firing schedules the next interval before
 * running the tick, and pausing turns the time left until dueMs_ into leftMs_.
 */
#include "platform/foundation/RepeatingTimer.h"

#include "platform/foundation/MainQueue.h"

#include <algorithm>

RepeatingTimer::RepeatingTimer(QObject* parent) : QObject(parent) {}

RepeatingTimer::~RepeatingTimer()
{
    stop();
}

void RepeatingTimer::start(qint64 intervalMs, std::function<void()> tick)
{
    // Stopping first keeps a restart from leaving two pending tasks.
    stop();
    intervalMs_ = intervalMs;
    tick_ = std::move(tick);
    scheduleAfter(intervalMs_);
    // The hold is checked after scheduling because pause needs a pending task; a held start keeps
    // the whole interval as leftMs_.
    if (held_ && held_())
        pause();
}

void RepeatingTimer::stop()
{
    if (pending_ != 0)
        MainQueue::cancel(pending_);
    pending_ = 0;
    paused_ = false;
}

void RepeatingTimer::pause()
{
    if (pending_ == 0)
        return;
    // With an interval of 1000 ms and a pause 300 ms after scheduling, leftMs_ is 700. It is
    // clamped at 0 if the due time has passed.
    leftMs_ = std::max<qint64>(0, dueMs_ - Clock::current().nowMs());
    MainQueue::cancel(pending_);
    pending_ = 0;
    paused_ = true;
}

void RepeatingTimer::resume()
{
    if (!paused_)
        return;
    paused_ = false;
    scheduleAfter(leftMs_);
}

void RepeatingTimer::scheduleAfter(qint64 delayMs)
{
    dueMs_ = Clock::current().nowMs() + delayMs;
    pending_ = MainQueue::after(delayMs, this, [this]() {
        pending_ = 0;
        scheduleAfter(intervalMs_);
        // The tick may stop or restart the timer; it runs last so that its choice stands.
        tick_();
    });
}
