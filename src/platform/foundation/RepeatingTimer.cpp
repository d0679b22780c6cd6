#include "platform/foundation/RepeatingTimer.h"

#include "platform/foundation/MainQueue.h"

RepeatingTimer::RepeatingTimer(QObject* parent) : QObject(parent) {}

RepeatingTimer::~RepeatingTimer()
{
    stop();
}

void RepeatingTimer::start(qint64 intervalMs, std::function<void()> tick)
{
    stop();
    intervalMs_ = intervalMs;
    tick_ = std::move(tick);
    scheduleNext();
}

void RepeatingTimer::stop()
{
    if (pending_ != 0)
        MainQueue::cancel(pending_);
    pending_ = 0;
}

void RepeatingTimer::scheduleNext()
{
    pending_ = MainQueue::after(intervalMs_, this, [this]() {
        pending_ = 0;
        scheduleNext();
        // The tick may stop or restart the timer; it runs last so that its choice stands.
        tick_();
    });
}
