/*
 * Two hashes map task ids to single-shot Qt timers of this object and back. timerEvent clears both
 * entries before running the task, so a task may schedule or cancel freely.
 */
#include "platform/foundation/SystemClock.h"

#include <QTimerEvent>
#include <algorithm>

qint64 SystemClock::nowMs() const
{
    return QDateTime::currentMSecsSinceEpoch();
}

Clock::TimerId SystemClock::schedule(qint64 delayMs, std::function<void()> task)
{
    const TimerId id = nextTimerId();
    // Negative delays are clamped to 0.
    const int timer = startTimer(static_cast<int>(std::max<qint64>(0, delayMs)), Qt::PreciseTimer);
    // startTimer returns 0 on failure; the id is still returned, but its task is never stored or
    // run.
    if (timer == 0)
        return id;
    tasks_.insert(timer, {id, std::move(task)});
    timerOfTask_.insert(id, timer);
    return id;
}

void SystemClock::cancel(TimerId id)
{
    const auto timer = timerOfTask_.constFind(id);
    if (timer == timerOfTask_.cend())
        return;
    killTimer(*timer);
    tasks_.remove(*timer);
    timerOfTask_.erase(timer);
}

void SystemClock::timerEvent(QTimerEvent* event)
{
    const int timer = event->timerId();
    // Qt timers repeat, so each one is killed on its first event to make it single-shot.
    killTimer(timer);
    const Task task = tasks_.take(timer);
    timerOfTask_.remove(task.id);
    if (task.run)
        task.run();
}
