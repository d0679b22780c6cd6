/*
 * Keeps pending tasks in a map keyed by due time and id. advance pops due tasks from the front in
 * order, moving the time to each task's due time before running it, and finally sets the time to
 * the target.
 */
#include "platform/foundation/ManualClock.h"

ManualClock::ManualClock(qint64 startMs) : nowMs_(startMs) {}

Clock::TimerId ManualClock::schedule(qint64 delayMs, std::function<void()> task)
{
    const TimerId id = nextTimerId();
    // Negative delays count as zero. Example: at now 100, a delay of -5 makes the task due at 100.
    tasks_.emplace(std::make_pair(nowMs_ + std::max<qint64>(0, delayMs), id), std::move(task));
    return id;
}

void ManualClock::cancel(TimerId id)
{
    // The map is keyed by time first, so finding an id needs a full scan.
    std::erase_if(tasks_, [id](const auto& entry) { return entry.first.second == id; });
}

void ManualClock::advance(qint64 ms)
{
    const qint64 target = nowMs_ + ms;
    // The front is re-read on each pass, so a task scheduled by a running task that falls due
    // before the target also runs in this call.
    while (!tasks_.empty() && tasks_.begin()->first.first <= target) {
        auto node = tasks_.extract(tasks_.begin());
        // max keeps the time from moving backwards when a task was due before the current time,
        // for example after setNow.
        nowMs_ = std::max(nowMs_, node.key().first);
        node.mapped()();
    }
    nowMs_ = target;
}
